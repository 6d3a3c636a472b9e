#ifndef KORCSGFacePaths_h
#define KORCSGFacePaths_h

#include "KORCSGPath.h"
#include "KORCSGRsur.h"
#include "KORCSGServices.h"

class KORCSGSolid;

// The path node of a legacy face path an operation at iOwner refers to: a rolling surface gets its own
// kind, any other face path the plain one. A refused read raises "Impossible".
inline KORCSGPath* KORCSGNewFacePath(int iElement, KORCSGSolid* iSolid, int iOwner)
{
  if (KORCSGIsRsur(iSolid, iElement))
    return new KORCSGRsur(iElement, iSolid, iOwner);
  return new KORCSGPath(iElement, iSolid, iOwner);
}

#endif
