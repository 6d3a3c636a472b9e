#include "KOROlvConicFrame.h"

#include "KOROlvRoutines.h"

#include <cmath>

namespace
{
// First and second direction, frame point, eccentricity, size, centre in the plane, axis angle.
constexpr int kConicWords = 14;
// The directions must be perpendicular: the modeler's conics are not skewed.
constexpr double kSkewTolerance = 1e-12;
} // namespace

bool KOROlvReadConicFrame(int iElement, int iType, KOROlvConicFrame& oFrame)
{
  if (iType != 20 && iType != 21)
    return false;
  int length = 0, code = 0;
  ypulon(iElement, 2, length, code);
  if (code || length < kConicWords)
    return false;
  double b[kConicWords] = {};
  ymrdes(iElement, 2, kConicWords, b, code);
  if (code)
    return false;
  for (double value : b)
  {
    if (!std::isfinite(value))
      return false;
  }
  KORMathVector d1(b[0], b[1], b[2]), d2(b[3], b[4], b[5]);
  if (!(d1.Norm() > 0.0) || !(d2.Norm() > 0.0))
    return false;
  d1.Normalize();
  d2.Normalize();
  if (std::fabs(d1 * d2) > kSkewTolerance)
    return false;
  const double e = b[9], a = b[10], c1 = b[11], c2 = b[12], theta = b[13];
  const double minor = iType == 20 ? a : a * std::sqrt(1.0 - e * e);
  if (!(a > 0.0) || !(minor > 0.0) || !(a >= minor))
    return false;
  oFrame.centre = KORMathPoint(b[6], b[7], b[8]) + c1 * d1 + c2 * d2;
  oFrame.e1 = std::cos(theta) * d1 + std::sin(theta) * d2;
  oFrame.e2 = -std::sin(theta) * d1 + std::cos(theta) * d2;
  oFrame.a = a;
  oFrame.b = minor;
  return true;
}
