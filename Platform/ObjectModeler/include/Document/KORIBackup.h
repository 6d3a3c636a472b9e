#ifndef KORIBackup_h
#define KORIBackup_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIBackup;

// Rolling work in progress out of and into the roll work space (autosave and its recovery).
class KORIBackup : public KORBaseUnknown
{
  KORDeclareInterface(KORIBackup)

public:
  // Restores what the last roll-in kept: 0 restored, 1 failed.
  virtual int Rollout() = 0;
  // Keeps the current work in the roll work space: 0 rolled in, else a failure.
  virtual int Rollin() = 0;
};

KORDeclareHandler(KORIBackup, KORBaseUnknown);

#endif
