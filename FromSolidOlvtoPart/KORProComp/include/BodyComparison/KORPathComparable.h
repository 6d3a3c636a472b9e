#ifndef KORPathComparable_h
#define KORPathComparable_h

#include "KORClassMacros.h"

// The measures of a legacy path in its context, served as KORIComparable: the centre, area and length
// that the legacy kernel gives for the path's pile; no body (1) when there is no pile. A failed kernel
// call raises the internal error.
class KORPathComparable : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORPathComparable(int iPath, int iContext) : _path(iPath), _context(iContext) {}

  // KORIComparable.
  int GetBrepInfos(double& oVolume, double oCentre[3], int& oUseCentre, double& oSurface, double& oLength);

private:
  int _path;
  int _context;
};

#endif
