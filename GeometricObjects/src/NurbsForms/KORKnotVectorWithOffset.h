#ifndef KORKnotVectorWithOffset_h
#define KORKnotVectorWithOffset_h

#include "KORKnotVector.h"

// A copy of a knot vector whose arcs are numbered from 1 - iIndexOffset (the copy as it is for 0), as
// the curves and surfaces made from multi-forms and bi-parametric forms number theirs.
inline KORKnotVector KORKnotVectorWithOffset(const KORKnotVector& iKnotVector, long iIndexOffset)
{
  KORKnotVector knotVector(iKnotVector);
  if (iIndexOffset != 0)
    knotVector.SetIndexOffset(iIndexOffset);
  return knotVector;
}

#endif
