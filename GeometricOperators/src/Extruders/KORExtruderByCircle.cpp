#include "KORExtruderByCircle.h"

#include "Extruders/KORExtruderGeometry.h"
#include "KORCircle.h"
#include "KORCone.h"
#include "KORCrvEvalCommand.h"
#include "KORCylinder.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORGeometricObjectsInputError.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathCurve.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORPCircle.h"
#include "KORPlane.h"
#include "KORPoint.h"
#include "KORPointOnEdgeCurve.h"
#include "KORRevolutionSurface.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTorus.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace
{
constexpr double kByCirclePi = std::numbers::pi;
constexpr double kByCircleTwoPi = 2. * std::numbers::pi;
constexpr double kByCircleDegree = std::numbers::pi / 180.;
// The factory's id of a value below its minimum (a circle of radius 0).
constexpr unsigned int kByCircleBelowMinimumId = 0x20008;

// Both angles less a turn when the first has passed it.
void KORByCircleReduce(double& ioFirst, double& ioSecond)
{
  if (ioFirst > kByCircleTwoPi - KOREpsilon)
  {
    ioFirst -= kByCircleTwoPi;
    ioSecond -= kByCircleTwoPi;
  }
}

// Both angles plus a turn when the first is below zero.
void KORByCircleRaise(double& ioFirst, double& ioSecond)
{
  if (ioFirst < KOREpsilon)
  {
    ioFirst += kByCircleTwoPi;
    ioSecond += kByCircleTwoPi;
  }
}

// The foot of a point on the axis line.
KORMathPoint KORByCircleFoot(const KORMathAxis& iAxis, const KORMathPoint& iPoint)
{
  const KORMathDirection& z = iAxis.GetThirdDirection();
  return iAxis.GetOrigin() + ((iPoint - iAxis.GetOrigin()) * z) * z;
}

// The canonical surface of a straight profile; null when none applies.
KORSurface* KORByCircleStraight(KORGeoFactory* iFactory, const KORMathAxis& iAxis, const KORMathVector& iTangent,
                                const KORMathPoint& iP0, const KORMathPoint& iP1, double iStart, double iEnd,
                                short& oLinear, short& oProfileSense, short& oCenterSense, short& oSwap)
{
  const KORMathPoint& a = iAxis.GetOrigin();
  const KORMathDirection& x = iAxis.GetFirstDirection();
  const KORMathDirection& y = iAxis.GetSecondDirection();
  const KORMathDirection& z = iAxis.GetThirdDirection();
  const double resolution = iFactory->GetResolution();
  const double length = iP0.DistanceTo(iP1);
  const double u = iTangent.GetAngleTo(z);
  const double deviation = std::fabs(u - kByCirclePi / 2.) / kByCircleDegree;
  if (deviation < 0.5 && std::fabs(std::cos(u)) * length < resolution)
  {
    oLinear = 0;
    const double s = (iTangent ^ (z ^ ((iP0 - a) + (iP1 - a)))) * z;
    oProfileSense = static_cast<short>(oProfileSense * ((s > 0.) - (s < 0.)));
    KORPlane* plane = iFactory->CreatePlane(KORMathPlane(iP0, x, y));
    const double n = iP0.DistanceTo(KORByCircleFoot(iAxis, iP0)) + length;
    KORSurParam low;
    KORSurParam high;
    plane->GetParam(iP0 - n * (x + y), low);
    plane->GetParam(iP0 + n * (x + y), high);
    plane->SetLimits(KORSurLimits(low, high, KORVerifyOrder));
    return plane;
  }
  if (deviation > 89.5 && std::fabs(std::sin(u)) * length < resolution)
  {
    oSwap = 1;
    double h0 = (iP0 - a) * z;
    double h1 = (iP1 - a) * z;
    const KORMathVector radial = iP0 - KORByCircleFoot(iAxis, iP0);
    const double r = radial.Norm();
    const double angle = x.GetAngleTo(radial, z);
    double first = angle + iStart;
    double second = angle + iEnd;
    KORByCircleReduce(first, second);
    if (h1 < h0)
    {
      std::swap(h0, h1);
      oProfileSense = static_cast<short>(-oProfileSense);
    }
    if (std::fabs(first - second) * r < resolution)
      return nullptr;
    return iFactory->CreateCylinder(iAxis, r, h0, h1, first, second);
  }
  // A cone only when the line lies in a plane through the axis.
  if (std::fabs((z ^ (iP1 - iP0)) * ((0.5 * (iP0 + iP1)) - a)) > resolution)
    return nullptr;
  oSwap = 1;
  const KORMathPoint f0 = KORByCircleFoot(iAxis, iP0);
  const KORMathPoint f1 = KORByCircleFoot(iAxis, iP1);
  const double r0 = iP0.DistanceTo(f0);
  const double r1 = iP1.DistanceTo(f1);
  if (r0 > KORSqrtEpsilon && r1 > KORSqrtEpsilon && (r0 + r1) * KOREpsg * 0.5 > (iP0 - f0) * (iP1 - f1))
    KORGeoThrowInError(0, "GeoObInConeSelfIntersecting_ERR_1100");
  double alpha = iTangent.GetAngleTo(z);
  if (alpha > kByCirclePi / 2.)
    alpha = kByCirclePi - alpha;
  const double coneAngle = kByCirclePi / 2. - alpha;
  const bool nearEnd = r0 >= r1;
  if (nearEnd)
    oProfileSense = static_cast<short>(-oProfileSense);
  const KORMathPoint& apex = nearEnd ? f1 : f0;
  const double radius = nearEnd ? r1 : r0;
  const KORMathVector reference = nearEnd ? iP0 - f0 : iP1 - f1;
  const bool rising = iTangent * z > 0.;
  // The frame turns over when the ruling from the apex goes against the axis.
  const bool flipped = nearEnd == rising;
  double first = 0.;
  double second = 0.;
  if (!flipped)
  {
    const double angle = x.GetAngleTo(reference, z);
    first = angle + iStart;
    second = angle + iEnd;
    KORByCircleReduce(first, second);
    return iFactory->CreateCone(KORMathAxis(apex, x, y, z), radius, coneAngle, first, second, 0., length);
  }
  const double angle = x.GetAngleTo(reference, -z);
  first = angle - iEnd;
  second = angle - iStart;
  KORByCircleRaise(first, second);
  oCenterSense = static_cast<short>(-oCenterSense);
  return iFactory->CreateCone(KORMathAxis(apex, x, -y, -z), radius, coneAngle, first, second, 0., length);
}

// The sphere or torus of a round profile in a plane through the axis; null when none applies.
KORSurface* KORByCircleRound(KORGeoFactory* iFactory, const KORMathAxis& iAxis, const KORMathCircle& iCircle,
                             const KORMathPoint& iP0, const KORMathPoint& iP1, const KORMathPoint& iPm, double iStart,
                             double iEnd, short& oProfileSense, short& oSwap)
{
  const KORMathPoint& a = iAxis.GetOrigin();
  const KORMathDirection& x = iAxis.GetFirstDirection();
  const KORMathDirection& y = iAxis.GetSecondDirection();
  const KORMathDirection& z = iAxis.GetThirdDirection();
  const KORMathPoint& c = iCircle.GetCenter();
  const KORMathDirection normal = iCircle.GetNormal();
  const double largest = std::max((a - KORMathO).Norm(), (c - KORMathO).Norm());
  if (!normal.IsOrthogonal(z) || !(c.DistanceTo(a) < (largest + 1.) * KOREpsg || normal.IsOrthogonal(c - a)))
    return nullptr;
  const double sweep = 2. * (iP0 - c).GetAngleTo(iPm - c, normal);
  const KORMathVector h = (c - a) - ((c - a) * z) * z;
  const KORMathPoint foot = c - h;
  const double dc = h.Norm();
  const double radius = iCircle.GetRadius();
  if (dc <= 0.1 * iFactory->GetResolution())
  {
    const KORMathVector w = (iPm - c) - ((iPm - c) * z) * z;
    if (w.IsNull())
      return nullptr;
    const double lambda = x.GetAngleTo(w, z);
    double first = lambda + iStart;
    double second = lambda + iEnd;
    if (first >= kByCircleTwoPi)
    {
      first -= kByCircleTwoPi;
      second -= kByCircleTwoPi;
    }
    const KORMathVector e = (w ^ z) / w.Norm();
    const double tau = ((c - KORMathO).Norm() + 1.) * KORSqrtEpsilon;
    const bool rising = (iP1 - iP0) * z > 0.;
    double phi0 = w.GetAngleTo(rising ? iP0 - c : iP1 - c, e);
    if (phi0 > kByCirclePi)
      phi0 -= kByCircleTwoPi;
    if (!rising)
      oProfileSense = static_cast<short>(-oProfileSense);
    double phi1 = phi0 + sweep;
    if (std::fabs(phi0 + kByCirclePi / 2.) < tau)
      phi0 = -kByCirclePi / 2.;
    if (std::fabs(phi1 - kByCirclePi / 2.) < tau)
      phi1 = kByCirclePi / 2.;
    oSwap = 1;
    return iFactory->CreateSphere(KORMathAxis(c, x, y, z), radius, first, second, phi0, phi1);
  }
  if ((iPm - foot) * h <= -KOREpsilon)
    return nullptr;
  const double lambda = x.GetAngleTo(h, z);
  const KORMathVector g = (h ^ z) / dc;
  double phi0 = 0.;
  if (g * normal > 0.)
    phi0 = h.GetAngleTo(iP0 - c, g);
  else
  {
    phi0 = h.GetAngleTo(iP1 - c, g);
    oProfileSense = static_cast<short>(-oProfileSense);
  }
  oSwap = 1;
  return iFactory->CreateTorus(KORMathAxis(foot, x, y, z), dc, lambda + iStart, lambda + iEnd, radius, phi0,
                               phi0 + sweep);
}
} // namespace

KORExtruderByCircle::KORExtruderByCircle(KORGeoFactory* iFactory, const KORMathAxis& iAxis)
  : KORExtruderByMatrix(iFactory), _axis(iAxis)
{
  KORExtruderCheckFinite(iAxis, "KORExtruderByCircle");
}

KORExtruderByCircle::~KORExtruderByCircle() = default;

double KORExtruderByCircle::GetAngleFromPoint(const KORMathAxis& iAxis, const KORMathPoint& iPoint)
{
  const KORMathDirection& z = iAxis.GetThirdDirection();
  const KORMathVector v = (iPoint - iAxis.GetOrigin()) - ((iPoint - iAxis.GetOrigin()) * z) * z;
  if (v.IsNull())
    return 0.;
  return std::atan2(v * iAxis.GetSecondDirection(), v * iAxis.GetFirstDirection());
}

void KORExtruderByCircle::GetParams(const KORMathAxis& iAxis, const KORCurve* iCenter, const KORCrvLimits& iLimits,
                                    double& oStart, double& oEnd)
{
  oStart = GetAngleFromPoint(iAxis, KORExtruderPointAt(iCenter, iLimits, 0.));
  double middle = GetAngleFromPoint(iAxis, KORExtruderPointAt(iCenter, iLimits, 0.5));
  if (middle < oStart)
    middle += kByCircleTwoPi;
  oEnd = 2. * middle - oStart;
  if (oStart < 0.)
  {
    oStart += kByCircleTwoPi;
    oEnd += kByCircleTwoPi;
  }
  oEnd = std::min(oEnd, oStart + kByCircleTwoPi);
}

void KORExtruderByCircle::ComputeCircle(const KORMathAxis& iAxis, KORPoint* iPoint, KORCurve* iCenter,
                                        const KORCrvLimits& iLimits, KORMathPlane& oPlane, double& oRadius,
                                        double& oStart, double& oEnd)
{
  GetParams(iAxis, iCenter, iLimits, oStart, oEnd);
  KORMathPoint place;
  iPoint->GetMathPoint(place);
  const KORMathPoint foot = KORByCircleFoot(iAxis, place);
  oPlane = KORMathPlane(foot, iAxis.GetFirstDirection(), iAxis.GetSecondDirection());
  oRadius = place.DistanceTo(foot);
  const double angle = GetAngleFromPoint(iAxis, place);
  oStart += angle;
  oEnd += angle;
  if (oStart < 0.)
  {
    oStart += kByCircleTwoPi;
    oEnd += kByCircleTwoPi;
  }
  if (oStart > kByCircleTwoPi)
  {
    oStart -= kByCircleTwoPi;
    oEnd -= kByCircleTwoPi;
  }
}

void KORExtruderByCircle::GetTransformation(KORPoint* iCenterPoint, KORMathTransformation& oTransformation)
{
  KORMathPoint place;
  iCenterPoint->GetMathPoint(place);
  oTransformation = KORMathTransformation(GetAngleFromPoint(_axis, place),
                                          KORMathLine(_axis.GetOrigin(), _axis.GetThirdDirection()));
}

void KORExtruderByCircle::GetDeriv(const KORSurface* iSurface, const KORSurParam& iParam, const KOREdgeCurve*,
                                   KORMathDirection& oDirection)
{
  KORMathPoint place;
  iSurface->EvalPoint(iParam, place);
  oDirection = KORMathDirection(_axis.GetThirdDirection() ^ (place - _axis.GetOrigin()));
}

void KORExtruderByCircle::FilterExistingSurfaces()
{
  // A surface stays when it has an isoparametric circle about the axis's direction.
  KeepExistingSurfaces(&KORSurface::IsCircular,
                       [this](const KORSurface* iSurface, KORIsoParameter iIso, const KORSurParam& iMiddle) {
                         std::unique_ptr<KORMathCurve> math(iSurface->GetMathCurve(iIso, iMiddle));
                         return math && math->IsAKindOf("KORMathCircle") &&
                                static_cast<const KORMathCircle&>(*math).GetNormal().IsParallel(
                                  _axis.GetThirdDirection());
                       });
}

KORSurface* KORExtruderByCircle::CreateParallelSurface(KORGeoFactory* iFactory, KOREdgeCurve* iProfile,
                                                       const KORCrvLimits& iProfileLimits, const KORMathAxis& iAxis,
                                                       double iStart, double iEnd, short& oLinear,
                                                       short& oProfileSense, short& oCenterSense, short& oSwap)
{
  oLinear = 1;
  oProfileSense = 1;
  oCenterSense = 1;
  oSwap = 0;
  if (!iFactory || !iProfile)
    KORGeoThrowInputError(0x20001, "KOREdgeCurve* iProfile");
  KORExtruderCheckFinite(iAxis, "CreateParallelSurface");
  KORExtruderCheckSweep(iStart, iEnd, 0., "CreateParallelSurface");
  const KORMathPoint p0 = KORExtruderPointAt(iProfile, iProfileLimits, 0.);
  const KORMathPoint p1 = KORExtruderPointAt(iProfile, iProfileLimits, 1.);
  KORSurface* surface = nullptr;
  std::unique_ptr<KORMathCurve> math(iProfile->HasMathCurve() ? iProfile->GetMathCurve() : nullptr);
  if (math && math->IsAKindOf("KORMathLine"))
  {
    KORMathVector tangent;
    iProfile->Eval(KORCrvParam(0., iProfileLimits), KORCrvEvalCommand::EvalFirstDerivative, nullptr, &tangent, nullptr,
                   nullptr);
    surface = KORByCircleStraight(iFactory, iAxis, tangent, p0, p1, iStart, iEnd, oLinear, oProfileSense,
                                  oCenterSense, oSwap);
    // A cylinder of no swept width is no surface at all.
    if (!surface && oSwap && tangent.IsParallel(iAxis.GetThirdDirection()))
      return nullptr;
  }
  else if (math && math->IsAKindOf("KORMathCircle"))
    surface = KORByCircleRound(iFactory, iAxis, static_cast<const KORMathCircle&>(*math), p0, p1,
                               KORExtruderPointAt(iProfile, iProfileLimits, 0.5), iStart, iEnd, oProfileSense, oSwap);
  if (!surface)
  {
    oSwap = 0;
    unsigned char reversed = 0;
    surface = iFactory->CreateRevolutionSurface(iProfile, iProfileLimits, iAxis, iStart, iEnd, reversed);
    if (reversed)
      oProfileSense = static_cast<short>(-oProfileSense);
  }
  if (oLinear)
  {
    const KORIsoParameter circular = surface->IsCircular();
    if (circular != KORIsoParameterUV && circular != (oSwap ? KORIsoParameterV : KORIsoParameterU))
    {
      iFactory->Remove(surface, KORITOVContainer::KORRemoveObjectOnly);
      KORGeoThrowInternalError(0x20007, "Extruded Surface Isoparametrics", "Circle");
    }
  }
  return surface;
}

void KORExtruderByCircle::CreateParallelSurfaces(KORListPtrKOREdgeCurve& iProfiles,
                                                 KORListPtrKORCrvLimits& iProfileLimits,
                                                 KORListPtrKOREdgeCurve& iCenters,
                                                 KORListPtrKORCrvLimits& iCenterLimits)
{
  for (int i = 1; i <= iCenters.Size(); ++i)
  {
    double start = 0.;
    double end = 0.;
    GetParams(_axis, iCenters[i], *iCenterLimits[i], start, end);
    for (int j = 1; j <= iProfiles.Size(); ++j)
    {
      short linear = 1;
      short profileSense = 1;
      short centerSense = 1;
      short swap = 0;
      KORSurface* surface = CreateParallelSurface(GetFactory(), iProfiles[j], *iProfileLimits[j], _axis, start, end,
                                                  linear, profileSense, centerSense, swap);
      WriteBackParallelSurface(j, i, surface, linear, profileSense, centerSense, swap);
    }
  }
}

KORCircle* KORExtruderByCircle::CreateParallelCurve(KORGeoFactory* iFactory, KORPoint* iPoint, KORMathAxis& iAxis,
                                                    KOREdgeCurve* iCenter, KORCrvLimits& iCenterLimits)
{
  KORExtruderCheckFinite(iAxis, "CreateParallelCurve");
  KORMathPlane plane;
  double radius = 0.;
  double start = 0.;
  double end = 0.;
  ComputeCircle(iAxis, iPoint, iCenter, iCenterLimits, plane, radius, start, end);
  try
  {
    return iFactory->CreateCircle(radius, plane, start, end);
  }
  catch (const KORGeometricObjectsInputError& error)
  {
    // A point on the axis traces no circle.
    if (error.GetId() != kByCircleBelowMinimumId)
      throw;
  }
  return nullptr;
}

void KORExtruderByCircle::CreateParallelCurves(KORListPtrKORPoint& iPoints, KORListPtrKOREdgeCurve& iCenters,
                                               KORListPtrKORCrvLimits& iCenterLimits)
{
  for (int i = 1; i <= iCenters.Size(); ++i)
  {
    for (int j = 1; j <= iPoints.Size(); ++j)
    {
      SetResult(j, i, CreateParallelCurve(GetFactory(), iPoints[j], _axis, iCenters[i], *iCenterLimits[i]));
      SetParametrization(j, i, nullptr);
    }
  }
}

KORPCircle* KORExtruderByCircle::CreateParallelPCurve(KORGeoFactory* iFactory, KORPointOnEdgeCurve* iPoint,
                                                      const KORMathAxis& iAxis, KOREdgeCurve* iCenter,
                                                      KORCrvLimits& iCenterLimits, KORSurface* iSurface,
                                                      short& oSense)
{
  KORExtruderCheckFinite(iAxis, "CreateParallelPCurve");
  KORMathPlane plane;
  double radius = 0.;
  double start = 0.;
  double end = 0.;
  ComputeCircle(iAxis, iPoint, iCenter, iCenterLimits, plane, radius, start, end);
  const KORMathPoint& origin = plane.GetOrigin();
  KORSurParam centre;
  if (!iSurface->GetParam(origin, centre))
    KORGeoThrowInternalError(0x2000B, origin.GetX(), origin.GetY(), origin.GetZ());
  KORMathVector su;
  KORMathVector sv;
  iSurface->EvalFirstDeriv(centre, su, sv);
  const KORMathVector normal = su ^ sv;
  const double side = normal * (plane.GetFirstDirection() ^ plane.GetSecondDirection());
  oSense = static_cast<short>((side > 0.) - (side < 0.));
  const double theta = su.GetAngleTo(plane.GetFirstDirection(), normal);
  double q = theta + oSense * start;
  double r = theta + oSense * end;
  if (oSense < 0)
    std::swap(q, r);
  while (q < 0.)
  {
    q += kByCircleTwoPi;
    r += kByCircleTwoPi;
  }
  while (q >= kByCircleTwoPi)
  {
    q -= kByCircleTwoPi;
    r -= kByCircleTwoPi;
  }
  const double rho = radius / su.Norm();
  if (iFactory->GetResolution() > rho * (r - q))
    return nullptr;
  return iFactory->CreatePCircle(rho, centre, q, r, iSurface);
}

void KORExtruderByCircle::CreateParallelPCurves(KORListPtrKORPointOnEdgeCurve& iPoints, KOREdgeCurve* iCenter,
                                                KORCrvLimits* iCenterLimits, KORSurface* iSurface)
{
  for (int i = 1; i <= iPoints.Size(); ++i)
  {
    short sense = 1;
    KORPCircle* pcircle =
      CreateParallelPCurve(GetFactory(), iPoints[i], _axis, iCenter, *iCenterLimits, iSurface, sense);
    SetResult(i, 1, pcircle);
    if (!pcircle)
      continue;
    double c0 = 0.;
    double c1 = 0.;
    iCenterLimits->GetExtremities(c0, c1);
    KORCrvLimits limits;
    pcircle->GetLimits(limits);
    double p0 = 0.;
    double p1 = 0.;
    limits.GetExtremities(p0, p1);
    if (sense < 0)
      std::swap(p0, p1);
    SetParametrization(i, 1, std::make_unique<KORMathTransformation1D>(c0, p0, c1, p1));
  }
}
