#ifndef KORIComparable_h
#define KORIComparable_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIComparable;

// The measures of a body, to compare a converted body with its legacy source: volume, centre (and
// whether it means something), area and length. What a source cannot give reads -1 (centre 0, 0, 0,
// useCentre 0); every output is set on every return.
class KORIComparable : public KORBaseUnknown
{
  KORDeclareInterface(KORIComparable)

public:
  // 0 when the measures were given, 1 when the source has no body.
  virtual int GetBrepInfos(double& oVolume, double oCentre[3], int& oUseCentre, double& oSurface, double& oLength) = 0;
};

KORDeclareHandler(KORIComparable, KORBaseUnknown);

#endif
