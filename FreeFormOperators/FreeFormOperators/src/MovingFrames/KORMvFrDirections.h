#ifndef KORMvFrDirections_h
#define KORMvFrDirections_h

#include "KORMathDirection.h"

#include <cmath>

// The canonical axis least aligned with iAxis, I before J before K on ties.
inline KORMathDirection KORMvFrLeastAlignedAxis(const KORMathVector& iAxis)
{
  const KORMathDirection axes[3] = {KORMathI, KORMathJ, KORMathK};
  int best = 0;
  for (int k = 1; k < 3; ++k)
    if (std::fabs(axes[k] * iAxis) < std::fabs(axes[best] * iAxis))
      best = k;
  return axes[best];
}

// The direction a kind crosses with iAxis: iView, or when iView is parallel to iAxis (their cross
// product vanishes) the canonical axis least aligned with iAxis, so that the frame stays orthonormal.
inline KORMathVector KORMvFrViewAcross(const KORMathVector& iView, const KORMathVector& iAxis)
{
  if (!KORMathDirection(iView ^ iAxis).IsNull() || iAxis.IsNull())
    return iView;
  return KORMvFrLeastAlignedAxis(iAxis);
}

#endif
