#include "KORCoaxialRevolutionPair.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCone.h"
#include "KORCylinder.h"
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

// A surface's meridian in its half-plane (rho about the axis, z along it), at the meridian parameter alpha: the
// circle of centre base and radius, alpha its angle from the rho direction (sphere, torus), or the line through
// base along the unit direction, alpha its length (cylinder, cone). Theta runs about the axis from the first
// direction. U and V run linearly with theta and alpha over the surface's limits.
struct Meridian
{
  KORMathPoint origin;
  KORMathVector first;
  KORMathVector second;
  KORMathVector axis;
  bool line = false;
  double base[2] = {0.0, 0.0};
  double radius = 0.0;
  double direction[2] = {0.0, 1.0};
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

void ReadCircleMeridian(const KORSurface& iSurface, Meridian& oMeridian)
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
    return;
  }
  const auto& torus = static_cast<const KORTorus&>(iSurface);
  torus.GetAxis(oMeridian.origin, oMeridian.first, oMeridian.second, oMeridian.axis);
  oMeridian.base[0] = torus.GetMajorRadius();
  oMeridian.radius = torus.GetMinorRadius();
  oMeridian.thetaStart = torus.GetMajorStartAngle();
  oMeridian.thetaEnd = torus.GetMajorEndAngle();
  oMeridian.alphaStart = torus.GetMinorStartAngle();
  oMeridian.alphaEnd = torus.GetMinorEndAngle();
}

void ReadLineMeridian(const KORSurface& iSurface, Meridian& oMeridian)
{
  oMeridian.line = true;
  if (iSurface.IsATypeOf(KORSurfaceTypeCode::Cylinder))
  {
    const auto& cylinder = static_cast<const KORCylinder&>(iSurface);
    cylinder.GetAxis(oMeridian.origin, oMeridian.first, oMeridian.second, oMeridian.axis);
    oMeridian.base[0] = cylinder.GetRadius();
    oMeridian.thetaStart = cylinder.GetStartAngle();
    oMeridian.thetaEnd = cylinder.GetEndAngle();
    oMeridian.alphaStart = cylinder.GetStartLength();
    oMeridian.alphaEnd = cylinder.GetEndLength();
    return;
  }
  const auto& cone = static_cast<const KORCone&>(iSurface);
  cone.GetAxis(oMeridian.origin, oMeridian.first, oMeridian.second, oMeridian.axis);
  oMeridian.base[0] = cone.GetStartRadius();
  oMeridian.direction[0] = std::cos(cone.GetConeAngle());
  oMeridian.direction[1] = std::sin(cone.GetConeAngle());
  oMeridian.thetaStart = cone.GetStartAngle();
  oMeridian.thetaEnd = cone.GetEndAngle();
  oMeridian.alphaStart = cone.GetStartRuleLength();
  oMeridian.alphaEnd = cone.GetEndRuleLength();
}

bool ReadMeridian(const KORSurface& iSurface, Meridian& oMeridian)
{
  if (iSurface.IsATypeOf(KORSurfaceTypeCode::Sphere) || iSurface.IsATypeOf(KORSurfaceTypeCode::Torus))
    ReadCircleMeridian(iSurface, oMeridian);
  else if (iSurface.IsATypeOf(KORSurfaceTypeCode::Cylinder) || iSurface.IsATypeOf(KORSurfaceTypeCode::Cone))
    ReadLineMeridian(iSurface, oMeridian);
  else
    return false;
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  limits.GetExtremities(oMeridian.limits.uMin, oMeridian.limits.vMin, oMeridian.limits.uMax, oMeridian.limits.vMax);
  return (oMeridian.line || oMeridian.radius > 0.0) && oMeridian.alphaEnd != oMeridian.alphaStart &&
         oMeridian.limits.vMax > oMeridian.limits.vMin && oMeridian.limits.uMax > oMeridian.limits.uMin &&
         std::fabs(oMeridian.thetaEnd - oMeridian.thetaStart - 2.0 * KORPI) <= kSame * 2.0 * KORPI;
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

// The meridian parameter of the point (rho, z) of the meridian; an angle is taken nearest the middle of the range.
double AlphaOf(const Meridian& iMeridian, double iRho, double iZ)
{
  const double rho = iRho - iMeridian.base[0];
  const double z = iZ - iMeridian.base[1];
  if (iMeridian.line)
    return rho * iMeridian.direction[0] + z * iMeridian.direction[1];
  const double middle = 0.5 * (iMeridian.alphaStart + iMeridian.alphaEnd);
  const double alpha = std::atan2(z, rho);
  return alpha + 2.0 * KORPI * std::round((middle - alpha) / (2.0 * KORPI));
}

// The size of a meridian's geometry about the axis.
double SizeOf(const Meridian& iMeridian)
{
  const double reach =
    iMeridian.line ? std::max(std::fabs(iMeridian.alphaStart), std::fabs(iMeridian.alphaEnd)) : iMeridian.radius;
  return std::hypot(iMeridian.base[0], iMeridian.base[1]) + reach;
}

// Where two meridians cross, at an angle of 2 degrees at least: false near a tangency (the marching meets a
// singular track there) or where they lie on one another.
bool Crossings(const Meridian& iFirst, const Meridian& iSecond, double iSize, double oPoints[2][2], int& oCount)
{
  oCount = 0;
  const double sinLeast = 2.0 * std::sin(KORPI / 180.0);
  if (iFirst.line && iSecond.line)
  {
    const double* d0 = iFirst.direction;
    const double* d1 = iSecond.direction;
    const double cross = d0[0] * d1[1] - d0[1] * d1[0];
    if (std::fabs(cross) <= sinLeast)
      return std::fabs(cross) <= kSame && std::fabs((iSecond.base[0] - iFirst.base[0]) * d0[1] -
                                                    (iSecond.base[1] - iFirst.base[1]) * d0[0]) > 1e-6 * iSize;
    const double s = ((iSecond.base[0] - iFirst.base[0]) * d1[1] - (iSecond.base[1] - iFirst.base[1]) * d1[0]) / cross;
    oPoints[0][0] = iFirst.base[0] + s * d0[0];
    oPoints[0][1] = iFirst.base[1] + s * d0[1];
    oCount = 1;
    return true;
  }
  if (iFirst.line != iSecond.line)
  {
    const Meridian& line = iFirst.line ? iFirst : iSecond;
    const Meridian& circle = iFirst.line ? iSecond : iFirst;
    const double p[2] = {line.base[0] - circle.base[0], line.base[1] - circle.base[1]};
    const double b = p[0] * line.direction[0] + p[1] * line.direction[1];
    const double gap = b * b - (p[0] * p[0] + p[1] * p[1] - circle.radius * circle.radius);
    // The squared sine of the crossing angle is gap over the squared radius, negative where they stay apart.
    const double squareSine = gap / (circle.radius * circle.radius);
    if (!(squareSine > sinLeast * sinLeast))
      return squareSine < -sinLeast * sinLeast;
    for (const double side : {-1.0, 1.0})
    {
      const double s = -b + side * std::sqrt(gap);
      oPoints[oCount][0] = line.base[0] + s * line.direction[0];
      oPoints[oCount][1] = line.base[1] + s * line.direction[1];
      ++oCount;
    }
    return true;
  }
  const double dRho = iSecond.base[0] - iFirst.base[0];
  const double dZ = iSecond.base[1] - iFirst.base[1];
  const double distance = std::hypot(dRho, dZ);
  if (!(distance > kSame * iSize))
    return false;
  const double r0 = iFirst.radius;
  const double r1 = iSecond.radius;
  const double foot = (r0 * r0 - r1 * r1 + distance * distance) / (2.0 * distance);
  const double squareHalf = r0 * r0 - foot * foot;
  // The squared sine of the crossing angle, negative where the circles stay apart.
  const double squareSine = distance * distance * squareHalf / (r0 * r0 * r1 * r1);
  if (!(squareSine > sinLeast * sinLeast))
    return squareSine < -sinLeast * sinLeast;
  const double half = std::sqrt(squareHalf);
  for (const double side : {-1.0, 1.0})
  {
    oPoints[oCount][0] = iFirst.base[0] + (foot * dRho - side * half * dZ) / distance;
    oPoints[oCount][1] = iFirst.base[1] + (foot * dZ + side * half * dRho) / distance;
    ++oCount;
  }
  return true;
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
  const double size = std::max({SizeOf(m0), SizeOf(meridians[1]), offset.Norm()});
  const double along = offset * m0.axis;
  if ((offset - along * m0.axis).Norm() > kSame * (1.0 + size))
    return false;
  meridians[1].base[1] += along;

  // Whole turns over the working domains too: the circles cross the seams, which both sit at the start angle.
  const KORSurSurDomainValues domains[2] = {KORSurSurDomainValues(iFirstDomain), KORSurSurDomainValues(iSecondDomain)};
  for (int s = 0; s < 2; ++s)
    if (!SameValue(domains[s].uMin, meridians[s].limits.uMin) || !SameValue(domains[s].uMax, meridians[s].limits.uMax))
      return false;

  double crossings[2][2];
  int count = 0;
  if (!Crossings(m0, meridians[1], size, crossings, count))
    return false;
  const KORSurface* surfaces[2] = {&iFirst, &iSecond};
  for (int k = 0; k < count; ++k)
  {
    const double rho = crossings[k][0];
    const double z = crossings[k][1];
    // Across the axis the point belongs to the other side of the meridian (a cone's other nappe); on the axis, to a
    // pole or an apex.
    if (rho < 10.0 * iResolution)
    {
      if (rho > -10.0 * iResolution)
        return false;
      continue;
    }
    Circle circle;
    bool inside = true;
    for (int s = 0; s < 2; ++s)
    {
      circle.v[s] = VAt(meridians[s], AlphaOf(meridians[s], rho, z));
      const double margin = std::max(1e-6 * (domains[s].vMax - domains[s].vMin), 100.0 * iResolution);
      if (circle.v[s] < domains[s].vMin - margin || circle.v[s] > domains[s].vMax + margin)
        inside = false;
      else if (circle.v[s] < domains[s].vMin + margin || circle.v[s] > domains[s].vMax - margin)
        return false;
    }
    if (!inside)
      continue;
    // The parameters give the circle's points on both surfaces, at the seam and across the turn.
    for (const double turn : {0.0, 2.0})
    {
      const double theta = m0.thetaStart + turn;
      const KORMathPoint exact =
        m0.origin + z * m0.axis + (rho * std::cos(theta)) * m0.first + (rho * std::sin(theta)) * m0.second;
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
