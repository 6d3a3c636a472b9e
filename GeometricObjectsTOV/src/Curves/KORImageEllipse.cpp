#include "KORImageEllipse.h"

#include "KORMathConstants.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr int kDegenerate = 3;

// The ellipse once its axes are found: rotation (c, s) of the first axis and the two semi-axes.
struct Axes
{
  double c;
  double s;
  double r1;
  double r2;

  // Eccentric angle of the image of the direction of angle x.
  double EccentricAngle(double iM11, double iM21, double iM12, double iM22, double iX) const
  {
    const double y1 = iM11 * std::cos(iX) + iM12 * std::sin(iX);
    const double y2 = iM21 * std::cos(iX) + iM22 * std::sin(iX);
    return std::atan2((-s * y1 + c * y2) / r2, (c * y1 + s * y2) / r1);
  }
};

// Moves iValue by whole turns (two at most) towards iExpected.
double TowardsExpected(double iValue, double iExpected)
{
  double value = iValue;
  for (int turn = 0; turn < 2; ++turn)
  {
    if (value - iExpected > KORPI)
      value -= KOR2PI;
    else if (iExpected - value > KORPI)
      value += KOR2PI;
  }
  return value;
}
} // namespace

int KORImageEllipse::Compute(double iM11, double iM21, double iM12, double iM22, double iE0, double iE1, double& oR1,
                             double& oR2, double& oTheta, double& oB0, double& oB1, long iCount, double* ioAngles)
{
  const double det = iM11 * iM22 - iM12 * iM21;
  double f = iM11 * iM11 + iM12 * iM12;
  double g = iM21 * iM21 + iM22 * iM22;
  const double e = iM11 * iM21 + iM12 * iM22;
  if (!(std::fabs(det) >= (f + g) * KOREpsilon))
    return kDegenerate;

  double theta = 0.0;
  if (std::fabs(e) > (f + g) * KOREpsilon)
  {
    const double q = (f - g) / (2.0 * e);
    theta = std::atan2(std::sqrt(q * q + 1.0) - q, 1.0);
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double rotatedF = s * s * g + c * c * f + 2.0 * c * s * e;
    const double rotatedG = s * s * f + c * c * g - 2.0 * c * s * e;
    f = rotatedF;
    g = rotatedG;
  }
  if (!(f > 0.0) || !(g > 0.0))
    return kDegenerate;
  Axes axes{std::cos(theta), std::sin(theta), std::fabs(det) / std::sqrt(g), std::fabs(det) / std::sqrt(f)};

  double b0 = axes.EccentricAngle(iM11, iM21, iM12, iM22, iE0);
  double b1 = 0.0;
  if (iE1 - iE0 > KOR2PI || std::fabs(iE1 - iE0 - KOR2PI) < KOREpsilon)
    b1 = b0 + KOR2PI;
  else
  {
    b1 = axes.EccentricAngle(iM11, iM21, iM12, iM22, iE1);
    if (det < 0.0)
      std::swap(b0, b1);
    while (!(b1 > b0))
      b1 += KOR2PI;
  }

  double shift = 0.0;
  if (axes.r1 < axes.r2)
  {
    theta += KORPIBY2;
    shift = KORPIBY2;
    b0 -= shift;
    b1 -= shift;
  }
  const double turns = std::floor(b0 / KOR2PI);
  b0 -= turns * KOR2PI;
  b1 -= turns * KOR2PI;

  const double span = iE1 - iE0;
  for (long i = 0; i < iCount; ++i)
  {
    const double x = ioAngles[i];
    const double ratio = span != 0.0 ? (x - iE0) / span : 0.0;
    const double expected = det > 0.0 ? b0 + ratio * (b1 - b0) : b1 + ratio * (b0 - b1);
    ioAngles[i] = TowardsExpected(axes.EccentricAngle(iM11, iM21, iM12, iM22, x) - shift, expected);
  }

  oR1 = std::max(axes.r1, axes.r2);
  oR2 = std::min(axes.r1, axes.r2);
  oTheta = theta;
  oB0 = b0;
  oB1 = b1;
  return 0;
}
