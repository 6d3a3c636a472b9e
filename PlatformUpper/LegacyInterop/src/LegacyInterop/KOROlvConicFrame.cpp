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

namespace
{
// The frame and the eccentricity of any conic; false when the description is refused.
bool ReadFrame(int iElement, KOROlvConicFrame& oFrame, double& oEccentricity)
{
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
  const double c1 = b[11], c2 = b[12], theta = b[13];
  oEccentricity = b[9];
  oFrame.a = b[10];
  oFrame.centre = KORMathPoint(b[6], b[7], b[8]) + c1 * d1 + c2 * d2;
  oFrame.e1 = std::cos(theta) * d1 + std::sin(theta) * d2;
  oFrame.e2 = -std::sin(theta) * d1 + std::cos(theta) * d2;
  return true;
}
} // namespace

bool KOROlvReadConicFrame(int iElement, int iType, KOROlvConicFrame& oFrame)
{
  double e = 0.0;
  if ((iType != 20 && iType != 21) || !ReadFrame(iElement, oFrame, e))
    return false;
  const double a = oFrame.a;
  oFrame.b = iType == 20 ? a : a * std::sqrt(1.0 - e * e);
  return a > 0.0 && oFrame.b > 0.0 && a >= oFrame.b;
}

bool KOROlvReadOpenConicFrame(int iElement, int iType, KOROlvConicFrame& oFrame)
{
  double e = 0.0;
  if ((iType != 22 && iType != 23) || !ReadFrame(iElement, oFrame, e))
    return false;
  // The stored e of a hyperbola gives its minor semi-axis (e^2 - 1) a; a parabola of negative focal
  // distance opens the other way.
  oFrame.b = iType == 23 ? (e * e - 1.0) * oFrame.a : 0.0;
  if (iType == 22)
    return oFrame.a != 0.0;
  return oFrame.a > 0.0 && e > 1.0 && std::isfinite(oFrame.b);
}
