#include "QuadricPairs/KORCoaxialRevolutionPair.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORTorus.h"
#include "SurfaceIntersections/KORSurSurDomainValues.h"

#include <algorithm>
#include <cmath>

namespace
{
// Frames and angles must agree to rounding: the tracks are compared with the marched ones to 1e-8.
constexpr double kSame = 1e-13;
// A circle's point found from the parameters is the exact point to this, relative to the geometry's size.
constexpr double kOnBoth = 1e-12;

// A surface's meridian in its half-plane (rho about the axis, z along it): the circle of centre (centreRho, centreZ)
// and radius, angle alpha from the rho direction; theta about the axis from the first direction. U and V run linearly
// with theta and alpha over the surface's limits.
struct Meridian
{
  KORMathPoint origin;
  KORMathVector first;
  KORMathVector second;
  KORMathVector axis;
  double centreRho = 0.0;
  double centreZ = 0.0;
  double radius = 0.0;
  double thetaStart = 0.0;
  double thetaEnd = 0.0;
  double alphaStart = 0.0;
  double alphaEnd = 0.0;
  struct
  {
    double uMin = 0.0;
    double vMin = 0.0;
    double uMax = 0.0;
    double vMax = 0.0;
  } limits;
};

bool ReadMeridian(const KORSurface& iSurface, Meridian& oMeridian)
{
  if (iSurface.IsATypeOf(KORSurfaceTypeCode::Sphere))
  {
    const auto& sphere = static_cast<const KORSphere&>(iSurface);
    sphere.GetAxis(oMeridian.origin, oMeridian.first, oMeridian.second, oMeridian.axis);
    oMeridian.radius = sphere.GetRadius();
    oMeridian.thetaStart = sphere.GetMeridianStartAngle();
    oMeridian.thetaEnd = sphere.GetMeridianEndAngle();
    oMeridian.alphaStart = sphere.GetParallelStartAngle();
    oMeridian.alphaEnd = sphere.GetParallelEndAngle();
  }
  else if (iSurface.IsATypeOf(KORSurfaceTypeCode::Torus))
  {
    const auto& torus = static_cast<const KORTorus&>(iSurface);
    torus.GetAxis(oMeridian.origin, oMeridian.first, oMeridian.second, oMeridian.axis);
    oMeridian.centreRho = torus.GetMajorRadius();
    oMeridian.radius = torus.GetMinorRadius();
    oMeridian.thetaStart = torus.GetMajorStartAngle();
    oMeridian.thetaEnd = torus.GetMajorEndAngle();
    oMeridian.alphaStart = torus.GetMinorStartAngle();
    oMeridian.alphaEnd = torus.GetMinorEndAngle();
  }
  else
    return false;
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  limits.GetExtremities(oMeridian.limits.uMin, oMeridian.limits.vMin, oMeridian.limits.uMax, oMeridian.limits.vMax);
  const double angles = std::fabs(oMeridian.alphaEnd - oMeridian.alphaStart);
  return oMeridian.radius > 0.0 && angles > 0.0 && oMeridian.limits.vMax > oMeridian.limits.vMin &&
         std::fabs(oMeridian.thetaEnd - oMeridian.thetaStart - 2.0 * KORPI) <= kSame * 2.0 * KORPI &&
         oMeridian.limits.uMax > oMeridian.limits.uMin;
}

bool SameDirection(const KORMathVector& iA, const KORMathVector& iB)
{
  return (iA - iB).Norm() <= kSame * (iA.Norm() + iB.Norm()) && std::fabs(iA.Norm() - 1.0) <= kSame;
}

bool SameValue(double iA, double iB) { return std::fabs(iA - iB) <= kSame * (1.0 + std::fabs(iA) + std::fabs(iB)); }

// U on the surface at the angle theta about the axis, V at the meridian angle alpha.
double UAt(const Meridian& iMeridian, double iTheta)
{
  const auto& l = iMeridian.limits;
  return l.uMin + (iTheta - iMeridian.thetaStart) * ((l.uMax - l.uMin) / (iMeridian.thetaEnd - iMeridian.thetaStart));
}

double VAt(const Meridian& iMeridian, double iAlpha)
{
  const auto& l = iMeridian.limits;
  return l.vMin + (iAlpha - iMeridian.alphaStart) * ((l.vMax - l.vMin) / (iMeridian.alphaEnd - iMeridian.alphaStart));
}

// The meridian angle of the point (rho, z) on the surface, within its angles; false when it lies outside them.
bool AlphaOf(const Meridian& iMeridian, double iRho, double iZ, double& oAlpha)
{
  const double low = std::min(iMeridian.alphaStart, iMeridian.alphaEnd);
  const double high = std::max(iMeridian.alphaStart, iMeridian.alphaEnd);
  oAlpha = std::atan2(iZ - iMeridian.centreZ, iRho - iMeridian.centreRho);
  while (oAlpha < low)
    oAlpha += 2.0 * KORPI;
  while (oAlpha > high)
    oAlpha -= 2.0 * KORPI;
  return oAlpha >= low;
}
} // namespace

bool KORCoaxialRevolutionPair::Read(const KORSurface& iFirst, const KORSurLimits& iFirstDomain,
                                    const KORSurface& iSecond, const KORSurLimits& iSecondDomain, double iResolution)
{
  _count = 0;
  Meridian meridians[2];
  if (!ReadMeridian(iFirst, meridians[0]) || !ReadMeridian(iSecond, meridians[1]))
    return false;
  const Meridian& m0 = meridians[0];
  if (!SameDirection(m0.first, meridians[1].first) || !SameDirection(m0.second, meridians[1].second) ||
      !SameDirection(m0.axis, meridians[1].axis) || !SameValue(m0.thetaStart, meridians[1].thetaStart))
    return false;
  const KORMathVector offset = meridians[1].origin - m0.origin;
  const double size = std::max({m0.centreRho + m0.radius, meridians[1].centreRho + meridians[1].radius, offset.Norm()});
  const double along = offset * m0.axis;
  if ((offset - along * m0.axis).Norm() > kSame * (1.0 + size))
    return false;
  meridians[1].centreZ = along;

  // Whole turns over the working domains too: the circles cross the seams, which both sit at the start angle.
  const KORSurSurDomainValues domains[2] = {KORSurSurDomainValues(iFirstDomain), KORSurSurDomainValues(iSecondDomain)};
  for (int s = 0; s < 2; ++s)
    if (!SameValue(domains[s].uMin, meridians[s].limits.uMin) || !SameValue(domains[s].uMax, meridians[s].limits.uMax))
      return false;

  // The two meridian circles meet in the half-plane.
  const double dRho = meridians[1].centreRho - m0.centreRho;
  const double dZ = meridians[1].centreZ - m0.centreZ;
  const double distance = std::hypot(dRho, dZ);
  if (!(distance > kSame * size))
    return false;
  const double r0 = m0.radius;
  const double r1 = meridians[1].radius;
  const double foot = (r0 * r0 - r1 * r1 + distance * distance) / (2.0 * distance);
  const double squareHalf = r0 * r0 - foot * foot;
  // Near a tangency the marching meets a singular track: not for the closed form.
  const double sinOneDegree = std::sin(KORPI / 180.0);
  if (!(squareHalf > 4.0 * sinOneDegree * sinOneDegree * r0 * r0))
    return false;
  const double half = std::sqrt(squareHalf);
  // The sine of the angle between the meridians at the crossing is half / r0 on the first: both give it.
  if (!(half / r1 > 2.0 * sinOneDegree))
    return false;
  const double eRho = dRho / distance;
  const double eZ = dZ / distance;
  for (const double side : {-1.0, 1.0})
  {
    const double rho = m0.centreRho + foot * eRho - side * half * eZ;
    const double z = m0.centreZ + foot * eZ + side * half * eRho;
    if (rho <= 0.0)
      continue;
    // Near the axis the circle shrinks to a pole of the parameterisation.
    if (rho < 1e3 * iResolution)
      return false;
    Circle circle;
    for (int s = 0; s < 2; ++s)
    {
      double alpha = 0.0;
      if (!AlphaOf(meridians[s], rho, z, alpha))
      {
        circle.v[s] = HUGE_VAL;
        continue;
      }
      circle.v[s] = VAt(meridians[s], alpha);
      const double margin = std::max(1e-6 * (domains[s].vMax - domains[s].vMin), 100.0 * iResolution);
      if (circle.v[s] < domains[s].vMin - margin || circle.v[s] > domains[s].vMax + margin)
        circle.v[s] = HUGE_VAL;
      else if (circle.v[s] < domains[s].vMin + margin || circle.v[s] > domains[s].vMax - margin)
        return false;
    }
    if (circle.v[0] == HUGE_VAL || circle.v[1] == HUGE_VAL)
      continue;
    // The parameters give the circle's points on both surfaces, at the seam and across the turn.
    for (const double turn : {0.0, 2.0})
    {
      const double theta = m0.thetaStart + turn;
      const KORMathPoint exact =
        m0.origin + z * m0.axis + (rho * std::cos(theta)) * m0.first + (rho * std::sin(theta)) * m0.second;
      const KORSurface* surfaces[2] = {&iFirst, &iSecond};
      for (int s = 0; s < 2; ++s)
      {
        const KORMathPoint onSurface =
          KORSurfacePointAt(*surfaces[s], KORSurParamAt(*surfaces[s], UAt(meridians[s], theta), circle.v[s]));
        if ((onSurface - exact).Norm() > kOnBoth * (1.0 + size + (m0.origin - KORMathPoint()).Norm()))
          return false;
      }
    }
    _circles[_count++] = circle;
  }
  for (int s = 0; s < 2; ++s)
  {
    const auto& l = meridians[s].limits;
    _uRate[s] = (l.uMax - l.uMin) / (meridians[s].thetaEnd - meridians[s].thetaStart);
  }
  return true;
}
