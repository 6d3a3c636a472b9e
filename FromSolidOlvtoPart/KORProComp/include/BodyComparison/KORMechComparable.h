#ifndef KORMechComparable_h
#define KORMechComparable_h

#include "KORExtensionAdapter.h"

// The measures of a feature of a part, served as KORIComparable on every feature: a shape feature
// gives the volume, wet area and centre of gravity of the body it outputs; a face feature (Fsur,
// Rsur) the area and centre of its faces; an edge feature (Redge) the length of its edges and the mean
// of their end points (0, 0, 0 without edges). Another feature raises the internal error.
class KORMechComparable : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORMechComparable(KORBaseUnknown* iFeature) : KORExtensionAdapter(iFeature) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iFeature) { return new KORMechComparable(iFeature); }

  // KORIComparable.
  int GetBrepInfos(double& oVolume, double oCentre[3], int& oUseCentre, double& oSurface, double& oLength);
};

#endif
