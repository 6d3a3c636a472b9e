#ifndef KORStarterBackup_h
#define KORStarterBackup_h

#include "KORExtensionAdapter.h"

class KORDocument;

// KORIBackup of a starter document (late type "starter"). Its file lists the documents rolled in, each
// written beside it as "DOC<n>.roll" with its storage name, type and flags; a roll-out makes them again
// in that order, then puts the starter after them.
class KORStarterBackup : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORStarterBackup(KORBaseUnknown* iStarter);

  // Registers the extension on "starter" once.
  static void Register();

  int Rollout();
  int Rollin();

private:
  KORDocument* GetStarter() const;
};

#endif
