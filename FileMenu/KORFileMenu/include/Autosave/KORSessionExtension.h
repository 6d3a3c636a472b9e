#ifndef KORSessionExtension_h
#define KORSessionExtension_h

#include "KORExtensionAdapter.h"

// KORIBackup of the session (late type "KORSession"): rolls the session in and out through its starter
// document, the first document of a rolled session, which lists the others and keeps their contents.
class KORSessionExtension : public KORExtensionAdapter
{
  KORDeclareClass

public:
  KORSessionExtension();

  // Registers the extension on "KORSession" once.
  static void Register();

  // 0 restored, 1 failed (no roll manager, no starter backup, its roll-out failed).
  int Rollout();
  // Always 0; failures go to the roll trace.
  int Rollin();
};

#endif
