#include "KORMathFrame.h"

#include <cmath>

KORMathDirection KORMathAnyOrthogonal(const KORMathVector& iVector)
{
  // Crossing with the axis least aligned with the vector keeps the product well conditioned.
  const double x = std::fabs(iVector.GetX());
  const double y = std::fabs(iVector.GetY());
  const double z = std::fabs(iVector.GetZ());
  if (x <= y && x <= z)
    return iVector ^ KORMathI;
  if (y <= z)
    return iVector ^ KORMathJ;
  return iVector ^ KORMathK;
}

void KORMathOrthonormalize(const KORMathVector& iFirst, const KORMathVector& iSecond, KORMathDirection& oFirst,
                           KORMathDirection& oSecond)
{
  oFirst = iFirst.IsNull() ? KORMathI : KORMathDirection(iFirst);
  const KORMathVector orthogonal = iSecond - (iSecond * oFirst) * oFirst;
  if (orthogonal.Norm() <= KOREpsg * iSecond.Norm() || iSecond.IsNull())
    oSecond = KORMathAnyOrthogonal(oFirst);
  else
    oSecond = orthogonal;
}
