#ifndef KORSolComparable_h
#define KORSolComparable_h

#include "KORExtensionAdapter.h"

// The measures of a legacy solid (late types "KOR_17_1" and "KOR_17_2"), served as KORIComparable:
// the volume, centre and area of its analysis at density 1. A failed analysis raises the internal
// error.
class KORSolComparable : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORSolComparable(KORBaseUnknown* iSolid) : KORExtensionAdapter(iSolid) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iSolid) { return new KORSolComparable(iSolid); }

  // KORIComparable.
  int GetBrepInfos(double& oVolume, double oCentre[3], int& oUseCentre, double& oSurface, double& oLength);
};

#endif
