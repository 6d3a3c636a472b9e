#include "KORMathSetOfPoints.h"

#include "Geometry/KORMathFrame.h"
#include "Geometry/KORMathInternal.h"
#include "KORClassNameMacros.h"
#include "KORMathDirection.h"

#include <algorithm>
#include <cmath>

KORImplementRootIsA(KORMathSetOfPoints)

long KORMathSetOfPoints::GetAffineSpace(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond,
                                        KORMathVector& oThird) const
{
  oOrigin = GetNumberOfPoints() > 0 ? GetPoint(0) : KORMathO;
  oFirst = KORMathI;
  oSecond = KORMathJ;
  oThird = KORMathK;
  const KORMathPoint* begin = GetPoints();
  const KORMathPoint* end = begin + GetNumberOfPoints();
  if (begin == end)
    return 0;
  // Each step takes the point farthest from the hull found so far.
  auto farthest = [&](auto iDistance) {
    return *std::max_element(begin, end, [&](const KORMathPoint& iA, const KORMathPoint& iB) {
      return iDistance(iA) < iDistance(iB);
    });
  };
  const KORMathPoint far = farthest([&](const KORMathPoint& iP) { return oOrigin.SquareDistanceTo(iP); });
  const double size = oOrigin.DistanceTo(far);
  // Rounding grows with the coordinates too: far from the origin equal points differ by more.
  const double magnitude = std::max((oOrigin - KORMathO).Norm(), (far - KORMathO).Norm());
  const double tolerance = std::max(KORMathRelativeTolerance * size, KOREpsg * (1. + magnitude));
  if (size <= tolerance)
    return 0;
  const KORMathDirection first(far - oOrigin);
  auto offLine = [&](const KORMathPoint& iP) {
    const KORMathVector w = iP - oOrigin;
    return w - (w * first) * first;
  };
  const KORMathVector across = offLine(farthest([&](const KORMathPoint& iP) { return offLine(iP).SquareNorm(); }));
  oFirst = first;
  if (across.Norm() <= tolerance)
  {
    oSecond = KORMathAnyOrthogonal(first);
    oThird = first ^ oSecond;
    return 1;
  }
  const KORMathDirection second(across);
  const KORMathDirection third(first ^ second);
  oSecond = second;
  oThird = third;
  const KORMathPoint high = farthest([&](const KORMathPoint& iP) { return std::fabs((iP - oOrigin) * third); });
  return std::fabs((high - oOrigin) * third) <= tolerance ? 2 : 3;
}
