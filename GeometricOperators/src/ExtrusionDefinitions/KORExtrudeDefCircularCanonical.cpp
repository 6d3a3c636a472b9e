// The canonical surfaces that the circular definition makes of straight and round profiles.
#include "KORExtrudeDefCircular.h"

#include "ExtrusionDefinitions/KORExtrudeGeometry.h"
#include "KORCircle.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORPCircle.h"
#include "KORPlane.h"
#include "KORCone.h"
#include "KORCylinder.h"
#include "KORSphere.h"
#include "KORTorus.h"
#include "KORSurParam.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double kCanonicalPi = std::numbers::pi;
constexpr double kCanonicalTwoPi = 2. * std::numbers::pi;

short KORNegated(short iValue) { return static_cast<short>(-iValue); }

// The frame, centre and radius of a circle or of a p-circle of a plane.
void KORRoundFrame(const KORCurve* iRep, KORMathPlane& oFrame, KORMathPoint& oCentre, double& oRadius)
{
  if (const auto* circle = KORGeometryAs<KORCircle>(iRep, KORCurveTypeCode::Circle))
  {
    circle->GetSupport(oFrame);
    oCentre = oFrame.GetOrigin();
    oRadius = circle->GetRadius();
    return;
  }
  const auto* pcircle = static_cast<const KORPCircle*>(iRep);
  const auto* plane = static_cast<const KORPlane*>(KORExtrudePlaneOf(iRep));
  plane->GetAxis(oFrame);
  KORSurParam centre;
  pcircle->GetCenter(centre);
  plane->EvalPoint(centre, oCentre);
  oRadius = pcircle->GetRadius();
}
} // namespace

KORSurface* KORExtrudeDefCircular::MultiplyStraight(const KORCurve* iRep, const KORCrvLimits& iLimits, double iA0,
                                                    double iA1, KORExtrudeParametrization& ioParametrization)
{
  const KORMathPoint& o = _axis.GetOrigin();
  const KORMathDirection& x = _axis.GetFirstDirection();
  const KORMathDirection& y = _axis.GetSecondDirection();
  const KORMathDirection& z = _axis.GetThirdDirection();
  const KORMathVector t = KORExtrudeTangentAt(iRep, iLimits, 0.);
  const KORMathPoint p0 = KORExtrudePointAt(iRep, iLimits, 0.);
  const KORMathPoint p1 = KORExtrudePointAt(iRep, iLimits, 1.);
  const double length = p0.DistanceTo(p1);
  KORGeoFactory* factory = GetFactory();

  if (t.IsOrthogonal(z))
  {
    // A disk: its parametrization does not follow profile and center.
    ioParametrization.RegularParametrization = 0;
    const KORMathVector m = (p0 - o) + (p1 - o);
    const double s = (t ^ (z ^ m)) * z;
    ioParametrization.ProfileOrientation = static_cast<short>((s > 0.) - (s < 0.));
    return factory->CreatePlane(KORMathPlane(p0, x, y));
  }

  if (t.IsParallel(z))
  {
    const double h0 = (p0 - o) * z;
    const double h1 = (p1 - o) * z;
    const KORMathVector radial = p0 - (o + h0 * z);
    const double theta = x.GetAngleTo(radial, z);
    ioParametrization.SwapUV = 1;
    double b0 = theta + iA0;
    double b1 = theta + iA1;
    if (b0 > kCanonicalTwoPi - KOREpsilon)
    {
      b0 -= kCanonicalTwoPi;
      b1 -= kCanonicalTwoPi;
    }
    if (h1 - h0 < 0.)
    {
      ioParametrization.ProfileOrientation = KORNegated(ioParametrization.ProfileOrientation);
      return factory->CreateCylinder(_axis, radial.Norm(), h1, h0, b0, b1);
    }
    return factory->CreateCylinder(_axis, radial.Norm(), h0, h1, b0, b1);
  }

  // A cone only when the line and the axis are coplanar.
  if (!((p0 - o) ^ (p1 - o)).IsOrthogonal(z))
    return nullptr;
  ioParametrization.SwapUV = 1;
  const KORMathPoint q0 = o + ((p0 - o) * z) * z;
  const KORMathPoint q1 = o + ((p1 - o) * z) * z;
  const double r0 = p0.DistanceTo(q0);
  const double r1 = p1.DistanceTo(q1);
  double beta = t.GetAngleTo(z);
  if (beta > kCanonicalPi / 2.)
    beta = kCanonicalPi - beta;
  const double gamma = kCanonicalPi / 2. - beta;
  // The cone starts at the end nearer to the axis; its frame is flipped when the ruling goes against Z.
  const bool nearStart = r0 < r1;
  const bool rising = z * t > 0.;
  const bool flipped = nearStart != rising;
  const KORMathPoint& apex = nearStart ? q0 : q1;
  const double radius = nearStart ? r0 : r1;
  const KORMathVector far = nearStart ? p1 - q1 : p0 - q0;
  const KORMathDirection about = flipped ? -z : z;
  const double phi = x.GetAngleTo(far, about);
  double c0 = flipped ? phi - iA1 : phi + iA0;
  double c1 = flipped ? phi - iA0 : phi + iA1;
  if (!flipped && c0 > kCanonicalTwoPi - KOREpsilon)
  {
    c0 -= kCanonicalTwoPi;
    c1 -= kCanonicalTwoPi;
  }
  if (flipped && c0 < KOREpsilon)
  {
    c0 += kCanonicalTwoPi;
    c1 += kCanonicalTwoPi;
  }
  if (flipped)
    ioParametrization.CenterOrientation = KORNegated(ioParametrization.CenterOrientation);
  if (!nearStart)
    ioParametrization.ProfileOrientation = KORNegated(ioParametrization.ProfileOrientation);
  const KORMathAxis frame = flipped ? KORMathAxis(apex, x, -y, -z) : KORMathAxis(apex, x, y, z);
  return factory->CreateCone(frame, radius, gamma, c0, c1, 0., length);
}

KORSurface* KORExtrudeDefCircular::MultiplyRound(const KORCurve* iRep, const KORCrvLimits& iLimits, double iA0,
                                                 double iA1, KORExtrudeParametrization& ioParametrization)
{
  const KORMathPoint& o = _axis.GetOrigin();
  const KORMathDirection& x = _axis.GetFirstDirection();
  const KORMathDirection& z = _axis.GetThirdDirection();
  KORMathPlane support;
  KORMathPoint c;
  double radius = 0.;
  KORRoundFrame(iRep, support, c, radius);
  const KORMathVector n = support.GetFirstDirection() ^ support.GetSecondDirection();
  // Only a circle whose plane holds the axis sweeps a torus or a sphere.
  if (!n.IsOrthogonal(c - o) || !n.IsOrthogonal(z))
    return nullptr;
  const KORMathPoint p0 = KORExtrudePointAt(iRep, iLimits, 0.);
  const KORMathPoint p1 = KORExtrudePointAt(iRep, iLimits, 1.);
  const KORMathPoint pm = KORExtrudePointAt(iRep, iLimits, 0.5);
  const double span = 2. * (p0 - c).GetAngleTo(pm - c, n);
  const KORMathPoint cp = o + ((c - o) * z) * z;
  const KORMathVector v = c - cp;
  const double d = v.Norm();
  KORGeoFactory* factory = GetFactory();

  if (d <= ((c - KORMathO).Norm() + 1.) * KOREpsg)
  {
    const KORMathVector w = (pm - c) - ((pm - c) * z) * z;
    // A middle point on the axis gives no meridian direction.
    if (w.IsNull())
      return nullptr;
    const double theta = x.GetAngleTo(w, z);
    const bool rising = (p1 - p0) * z > 0.;
    double b0 = theta + iA0;
    double b1 = theta + iA1;
    if (b0 >= kCanonicalTwoPi)
    {
      b0 -= kCanonicalTwoPi;
      b1 -= kCanonicalTwoPi;
    }
    const KORMathVector k = (w ^ z) / w.Norm();
    double lambda0 = w.GetAngleTo(rising ? p0 - c : p1 - c, k);
    if (lambda0 > kCanonicalPi)
      lambda0 -= kCanonicalTwoPi;
    double lambda1 = lambda0 + span;
    if (std::fabs(lambda0 + kCanonicalPi / 2.) < KOREpsg)
      lambda0 = -kCanonicalPi / 2.;
    if (std::fabs(lambda1 - kCanonicalPi / 2.) < KOREpsg)
      lambda1 = kCanonicalPi / 2.;
    ioParametrization.SwapUV = 1;
    if (!rising)
      ioParametrization.ProfileOrientation = KORNegated(ioParametrization.ProfileOrientation);
    return factory->CreateSphere(KORMathAxis(c, x, _axis.GetSecondDirection(), z), radius, b0, b1, lambda0, lambda1);
  }

  // The middle of the arc beyond the axis sweeps no torus.
  if ((pm - cp) * v <= -KOREpsilon)
    return nullptr;
  const double t = x.GetAngleTo(v, z);
  const KORMathVector u = (v ^ z) / d;
  double s0 = 0.;
  if (u * n > 0.)
    s0 = v.GetAngleTo(p0 - c, u);
  else
  {
    s0 = v.GetAngleTo(p1 - c, u);
    ioParametrization.ProfileOrientation = KORNegated(ioParametrization.ProfileOrientation);
  }
  ioParametrization.SwapUV = 1;
  return factory->CreateTorus(KORMathAxis(cp, x, _axis.GetSecondDirection(), z), d, t + iA0, t + iA1, radius, s0,
                              s0 + span);
}
