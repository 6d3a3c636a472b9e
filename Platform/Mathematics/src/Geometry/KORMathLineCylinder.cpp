#include "KORMathLineCylinder.h"

#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <algorithm>
#include <cmath>

int KORMathIntersectLineCylinder(const KORMathLine& iLine, const KORMathPoint& iOrigin, const KORMathVector& iFirst,
                                 const KORMathVector& iSecond, double iRadius, double iTolerance, double oParams[2])
{
  // In the cross section: |delta + t d|^2 = R^2, a t^2 + 2 b t + c = 0.
  const KORMathVector d = iLine.GetVector();
  const KORMathVector delta = iLine.GetOrigin() - iOrigin;
  const double d1 = d * iFirst;
  const double d2 = d * iSecond;
  const double p1 = delta * iFirst;
  const double p2 = delta * iSecond;
  const double a = d1 * d1 + d2 * d2;
  const double b = p1 * d1 + p2 * d2;
  const double c = p1 * p1 + p2 * p2 - iRadius * iRadius;
  if (a < KORSquareEpsg)
  {
    const double radial = p1 * p1 + p2 * p2;
    const double inner = std::max(iRadius - iTolerance, 0.);
    return inner * inner <= radial && radial <= (iRadius + iTolerance) * (iRadius + iTolerance) ? -1 : 0;
  }
  const double discriminant = b * b - a * c;
  // A line passing within the tolerance outside the cylinder still touches it.
  if (discriminant < -2. * iRadius * a * iTolerance)
    return 0;
  const double root = std::sqrt(std::max(discriminant, 0.));
  oParams[0] = (-b - root) / a;
  oParams[1] = (-b + root) / a;
  if (iTolerance * iTolerance > (oParams[1] - oParams[0]) * (oParams[1] - oParams[0]) * d.SquareNorm())
  {
    oParams[0] = -b / a;
    return 1;
  }
  return 2;
}
