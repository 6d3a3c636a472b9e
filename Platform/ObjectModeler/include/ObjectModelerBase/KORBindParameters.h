#ifndef KORBindParameters_h
#define KORBindParameters_h

// How names are bound in the session: a restore forbids loading the pointed documents from their
// files while the documents it made are the ones to use, until the defaults come back.
class KORBindParameters
{
public:
  static void ProhibitLoad();
  static void ResetDefault();
  static bool IsLoadProhibited();
};

#endif
