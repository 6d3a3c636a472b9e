#include "KORCrossingCylinderPair.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCylinder.h"
#include "KORMathConstants.h"
#include "KORSurLimits.h"
#include "SurfaceIntersections/KORSurSurDomainValues.h"

#include <algorithm>
#include <cmath>

namespace
{
// Radii, frames and turns must agree to rounding: the ellipses are compared with the marched curves to 1e-8.
constexpr double kSameCylinder = 1e-13;
// An ellipse's point found from the parameters is the exact point to this, relative to the geometry's size.
constexpr double kOnBothCylinders = 1e-12;
// Nearly parallel axes give long ellipses whose marching the closed form does not follow.
constexpr double kLeastAxesAngle = 20.0 * KORPI / 180.0;
// Points per ellipse at which the parameters are checked on both surfaces.
constexpr int kEllipseChecks = 12;

struct CrossingCylinder
{
  KORMathPoint origin;
  KORMathVector axes[3];
  double radius = 0.0;
  double thetaStart = 0.0;
  double thetaEnd = 0.0;
  double lengthStart = 0.0;
  double lengthEnd = 0.0;
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
};

bool ReadCrossingCylinder(const KORSurface& iSurface, CrossingCylinder& oCylinder)
{
  if (!iSurface.IsATypeOf(KORSurfaceTypeCode::Cylinder))
    return false;
  const auto& cylinder = static_cast<const KORCylinder&>(iSurface);
  cylinder.GetAxis(oCylinder.origin, oCylinder.axes[0], oCylinder.axes[1], oCylinder.axes[2]);
  oCylinder.radius = cylinder.GetRadius();
  oCylinder.thetaStart = cylinder.GetStartAngle();
  oCylinder.thetaEnd = cylinder.GetEndAngle();
  oCylinder.lengthStart = cylinder.GetStartLength();
  oCylinder.lengthEnd = cylinder.GetEndLength();
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  limits.GetExtremities(oCylinder.uMin, oCylinder.vMin, oCylinder.uMax, oCylinder.vMax);
  for (const KORMathVector& axis : oCylinder.axes)
    if (!(std::fabs(axis.Norm() - 1.0) <= kSameCylinder))
      return false;
  return oCylinder.radius > 0.0 && oCylinder.lengthEnd != oCylinder.lengthStart && oCylinder.vMax > oCylinder.vMin &&
         oCylinder.uMax > oCylinder.uMin &&
         std::fabs(oCylinder.thetaEnd - oCylinder.thetaStart - 2.0 * KORPI) <= kSameCylinder * 2.0 * KORPI;
}

bool SameCylinderValue(double iA, double iB)
{
  return std::fabs(iA - iB) <= kSameCylinder * (1.0 + std::fabs(iA) + std::fabs(iB));
}

// Whether the lengths [iLow, iHigh] along the cylinder's axis lie inside the working domain's second parameters,
// with a margin.
bool EllipsesWellInside(const CrossingCylinder& iCylinder, const KORSurSurDomainValues& iDomain, double iLow,
                        double iHigh, double iResolution)
{
  const double rate = (iCylinder.vMax - iCylinder.vMin) / (iCylinder.lengthEnd - iCylinder.lengthStart);
  const double low = iCylinder.vMin + (iLow - iCylinder.lengthStart) * rate;
  const double high = iCylinder.vMin + (iHigh - iCylinder.lengthStart) * rate;
  const double margin = std::max(1e-6 * (iDomain.vMax - iDomain.vMin), 100.0 * iResolution);
  return std::min(low, high) > iDomain.vMin + margin && std::max(low, high) < iDomain.vMax - margin;
}
} // namespace

bool KORCrossingCylinderPair::Read(const KORSurface& iFirst, const KORSurLimits& iFirstDomain,
                                   const KORSurface& iSecond, const KORSurLimits& iSecondDomain, double iResolution)
{
  CrossingCylinder cylinders[2];
  if (!ReadCrossingCylinder(iFirst, cylinders[0]) || !ReadCrossingCylinder(iSecond, cylinders[1]))
    return false;
  const CrossingCylinder& a = cylinders[0];
  const CrossingCylinder& b = cylinders[1];
  _radius = a.radius;
  if (std::fabs(a.radius - b.radius) > kSameCylinder * a.radius)
    return false;
  const KORSurSurDomainValues domains[2] = {KORSurSurDomainValues(iFirstDomain), KORSurSurDomainValues(iSecondDomain)};
  for (int s = 0; s < 2; ++s)
    if (!SameCylinderValue(domains[s].uMin, cylinders[s].uMin) ||
        !SameCylinderValue(domains[s].uMax, cylinders[s].uMax))
      return false;

  // The axes' crossing, the middle of their closest points.
  const double cosine = a.axes[2] * b.axes[2];
  const KORMathVector across = a.axes[2] ^ b.axes[2];
  const double sine = across.Norm();
  if (!(sine >= std::sin(kLeastAxesAngle)))
    return false;
  const KORMathVector offset = b.origin - a.origin;
  const double square = sine * sine;
  const double alongFirst = ((offset * a.axes[2]) - cosine * (offset * b.axes[2])) / square;
  const double alongSecond = (cosine * (offset * a.axes[2]) - (offset * b.axes[2])) / square;
  const KORMathPoint onFirst = a.origin + alongFirst * a.axes[2];
  const KORMathPoint onSecond = b.origin + alongSecond * b.axes[2];
  const double size =
      a.radius + offset.Norm() + (a.origin - KORMathPoint()).Norm() + std::fabs(alongFirst) + std::fabs(alongSecond);
  if (!((onFirst - onSecond).Norm() <= kSameCylinder * size))
    return false;
  _crossingLength[0] = alongFirst;
  _crossingLength[1] = alongSecond;
  for (int k = 0; k < 3; ++k)
  {
    _firstAxes[k] = a.axes[k];
    _secondAxes[k] = b.axes[k];
  }

  // Ellipse 0 lies in the plane across a1 - a2, ellipse 1 across a1 + a2: the length along the first axis is
  // -(alpha cos + beta sin) theta there.
  double reach = 0.0;
  for (int e = 0; e < 2; ++e)
  {
    const KORMathVector normal = e == 0 ? a.axes[2] - b.axes[2] : a.axes[2] + b.axes[2];
    const double height = a.axes[2] * normal;
    _ellipses[e].alpha = a.radius * (a.axes[0] * normal) / height;
    _ellipses[e].beta = a.radius * (a.axes[1] * normal) / height;
    reach = std::max(reach, std::hypot(_ellipses[e].alpha, _ellipses[e].beta));
    const KORMathVector p = a.radius * a.axes[0] - _ellipses[e].alpha * a.axes[2];
    const KORMathVector q = a.radius * a.axes[1] - _ellipses[e].beta * a.axes[2];
    const KORMathVector* along[4] = {&a.axes[2], &b.axes[0], &b.axes[1], &b.axes[2]};
    for (int k = 0; k < 4; ++k)
    {
      _ellipses[e].cosine[k] = p * *along[k];
      _ellipses[e].sine[k] = q * *along[k];
    }
  }
  // Both ellipses reach along either axis as far as they reach along the first.
  if (!EllipsesWellInside(a, domains[0], alongFirst - reach, alongFirst + reach, iResolution) ||
      !EllipsesWellInside(b, domains[1], alongSecond - reach, alongSecond + reach, iResolution))
    return false;

  _thetaStart = a.thetaStart;
  _secondThetaStart = b.thetaStart;
  for (int s = 0; s < 2; ++s)
  {
    const CrossingCylinder& c = cylinders[s];
    _uMin[s] = c.uMin;
    _uRate[s] = (c.uMax - c.uMin) / (c.thetaEnd - c.thetaStart);
    _uPeriod[s] = c.uMax - c.uMin;
    _vMin[s] = c.vMin;
    _vStart[s] = c.lengthStart;
    _vRate[s] = (c.vMax - c.vMin) / (c.lengthEnd - c.lengthStart);
  }
  if (!(_uRate[0] > 0.0) || !(_uRate[1] > 0.0))
    return false;
  // The singular points lie on the common perpendicular, at the radius from the crossing.
  const KORMathVector unit = (1.0 / sine) * across;
  const double theta = std::atan2(unit * a.axes[1], unit * a.axes[0]);
  for (int k = 0; k < 2; ++k)
  {
    const double angle = theta + k * KORPI;
    _singularTheta[k] = angle + 2.0 * KORPI * std::floor((_thetaStart - angle) / (2.0 * KORPI) + 1.0);
    if (_singularTheta[k] >= _thetaStart + 2.0 * KORPI)
      _singularTheta[k] -= 2.0 * KORPI;
    // Both ellipses pass there.
    if (!((FromCrossing(0, _singularTheta[k]) - FromCrossing(1, _singularTheta[k])).Norm() <= kOnBothCylinders * size))
      return false;
  }

  // The tracks' placement asks for the speed bounds at every step near a singular point.
  for (int e = 0; e < 2; ++e)
    _speedBounds[e] = ComputeSpeedBound(e);

  // The parameters give the ellipses' points on both surfaces.
  const KORSurface* surfaces[2] = {&iFirst, &iSecond};
  for (int e = 0; e < 2; ++e)
    for (int k = 0; k < kEllipseChecks; ++k)
    {
      const double angle = _thetaStart + (2.0 * KORPI * k) / kEllipseChecks + 0.1;
      double x[4];
      double derivative[4];
      Eval(e, angle, 0.0, x, derivative);
      const KORMathPoint exact = onFirst + FromCrossing(e, angle);
      for (int s = 0; s < 2; ++s)
      {
        const KORMathPoint point = KORSurfacePointAt(*surfaces[s], KORSurParamAt(*surfaces[s], x[2 * s], x[2 * s + 1]));
        if (!((point - exact).Norm() <= kOnBothCylinders * (1.0 + size)))
          return false;
      }
    }
  return true;
}

KORMathVector KORCrossingCylinderPair::FromCrossing(int iEllipse, double iTheta) const
{
  const Ellipse& ellipse = _ellipses[iEllipse];
  const double c = std::cos(iTheta);
  const double s = std::sin(iTheta);
  return (_radius * c) * _firstAxes[0] + (_radius * s) * _firstAxes[1] -
         (ellipse.alpha * c + ellipse.beta * s) * _firstAxes[2];
}

double KORCrossingCylinderPair::SpeedBound(int iEllipse) const { return _speedBounds[iEllipse]; }

double KORCrossingCylinderPair::ComputeSpeedBound(int iEllipse) const
{
  // Each component from the crossing is c cos + s sin, whose derivative stays within hypot(c, s); the second
  // cylinder's angle turns at the speed of the point across its axis over the radius.
  const Ellipse& ellipse = _ellipses[iEllipse];
  double reach[4];
  for (int k = 0; k < 4; ++k)
    reach[k] = std::hypot(ellipse.cosine[k], ellipse.sine[k]);
  const double across = std::hypot(reach[1], reach[2]) / _radius;
  const double speeds[4] = {_uRate[0], _vRate[0] * reach[0], _uRate[1] * across, _vRate[1] * reach[3]};
  return std::sqrt(speeds[0] * speeds[0] + speeds[1] * speeds[1] + speeds[2] * speeds[2] + speeds[3] * speeds[3]);
}

void KORCrossingCylinderPair::Eval(int iEllipse, double iTheta, double iNearU2, double oX[4],
                                   double oDerivative[4]) const
{
  const Ellipse& ellipse = _ellipses[iEllipse];
  const double c = std::cos(iTheta);
  const double s = std::sin(iTheta);
  // The point's components from the crossing along the first axis, the second cylinder's two directions and its
  // axis, and their derivatives.
  double x[4];
  double dx[4];
  for (int k = 0; k < 4; ++k)
  {
    x[k] = c * ellipse.cosine[k] + s * ellipse.sine[k];
    dx[k] = c * ellipse.sine[k] - s * ellipse.cosine[k];
  }
  oX[0] = _uMin[0] + (iTheta - _thetaStart) * _uRate[0];
  oDerivative[0] = _uRate[0];
  oX[1] = _vMin[0] + (_crossingLength[0] + x[0] - _vStart[0]) * _vRate[0];
  oDerivative[1] = dx[0] * _vRate[0];
  const double phi = std::atan2(x[2], x[1]);
  double u2 = _uMin[1] + (phi - _secondThetaStart) * _uRate[1];
  u2 += _uPeriod[1] * std::round((iNearU2 - u2) / _uPeriod[1]);
  oX[2] = u2;
  oDerivative[2] = _uRate[1] * (x[1] * dx[2] - x[2] * dx[1]) / (x[1] * x[1] + x[2] * x[2]);
  oX[3] = _vMin[1] + (_crossingLength[1] + x[3] - _vStart[1]) * _vRate[1];
  oDerivative[3] = dx[3] * _vRate[1];
}
