#include "KORExtrudeDefCircular.h"

#include "ExtrusionDefinitions/KORExtrudeGeometry.h"
#include "Frame/KOROperatorCreation.h"
#include "KORCircle.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORGeometricObjectsInputError.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORPlane.h"
#include "KORRevolutionSurface.h"
#include "KORPCircle.h"
#include "KORPoint.h"
#include "KORPointOnCurve.h"
#include "KORSurParam.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double kCircularTwoPi = 2. * std::numbers::pi;
// The factory's id of a value below its minimum (a circle shorter than the resolution).
constexpr unsigned int kValueBelowMinimumId = 0x20008;
} // namespace

KORExtrudeDefCircular::KORExtrudeDefCircular(KORGeoFactory* iFactory, const KORMathAxis& iAxis)
  : KORExtrudeDefMatrix(iFactory), _axis(iAxis)
{
  const KORMathPoint& o = iAxis.GetOrigin();
  const KORMathDirection& x = iAxis.GetFirstDirection();
  const KORMathDirection& y = iAxis.GetSecondDirection();
  const KORMathDirection& z = iAxis.GetThirdDirection();
  KORCheckFinite({o.GetX(), o.GetY(), o.GetZ(), x.GetX(), x.GetY(), x.GetZ(), y.GetX(), y.GetY(), y.GetZ(), z.GetX(),
                  z.GetY(), z.GetZ()},
                 "KORMathAxis", "KORExtrudeDefCircular", "KORExtrudeDefCircular");
}

KORExtrudeDefCircular::~KORExtrudeDefCircular() = default;

double KORExtrudeDefCircular::GetAngleFromPoint(const KORMathPoint& iPoint) const
{
  const KORMathDirection& z = _axis.GetThirdDirection();
  const KORMathVector v = iPoint - _axis.GetOrigin();
  const KORMathVector w = v - (z * v) * z;
  if (w * w == 0.)
    return 0.;
  return std::atan2(w * _axis.GetSecondDirection(), w * _axis.GetFirstDirection());
}

void KORExtrudeDefCircular::GetParams(const KORCurve* iCenter, double& oStart, double& oEnd) const
{
  const auto* circle = KORGeometryAs<KORCircle>(KORExtrudeFirstMember(iCenter), KORCurveTypeCode::Circle);
  if (!circle)
    KORGeoThrowInputError(0x2000E, "KORCurve *iCenter", "KORCircle");
  KORCrvLimits limits;
  circle->GetLimits(limits);
  oStart = GetAngleFromPoint(KORExtrudePointAt(circle, limits, 0.));
  oEnd = GetAngleFromPoint(KORExtrudePointAt(circle, limits, 0.5));
  if (oEnd < oStart)
    oEnd += kCircularTwoPi;
  // The arc spans twice the angle to its middle point.
  oEnd = 2. * oEnd - oStart;
  if (oStart < 0.)
  {
    oStart += kCircularTwoPi;
    oEnd += kCircularTwoPi;
  }
  oEnd = std::min(oEnd, oStart + kCircularTwoPi);
}

void KORExtrudeDefCircular::ComputeCircle(KORPoint* iPoint, KORCurve* iCenter, KORMathPlane& oPlane,
                                          double& oRadius, double& oStart, double& oEnd) const
{
  GetParams(iCenter, oStart, oEnd);
  KORMathPoint place;
  iPoint->GetMathPoint(place);
  const KORMathLine line(_axis.GetOrigin(), _axis.GetThirdDirection());
  const KORMathPoint foot = line.EvalPoint(line.GetParam(place));
  oPlane = KORMathPlane(foot, _axis.GetFirstDirection(), _axis.GetSecondDirection());
  oRadius = place.DistanceTo(foot);
  const double angle = GetAngleFromPoint(place);
  oStart += angle;
  oEnd += angle;
  if (oStart < 0.)
  {
    oStart += kCircularTwoPi;
    oEnd += kCircularTwoPi;
  }
  if (oStart > kCircularTwoPi)
  {
    oStart -= kCircularTwoPi;
    oEnd -= kCircularTwoPi;
  }
}

void KORExtrudeDefCircular::CheckOffTheAxis(const KORCurve* iLine, const KORCrvLimits& iLimits) const
{
  // A line on the axis sweeps nothing: a cylinder of radius 0, or a surface of revolution of no width.
  const KORMathLine axis(_axis.GetOrigin(), _axis.GetThirdDirection());
  const double resolution = GetFactory()->GetResolution();
  for (double fraction : {0., 1.})
  {
    const KORMathPoint p = KORExtrudePointAt(iLine, iLimits, fraction);
    if (p.DistanceTo(axis.EvalPoint(axis.GetParam(p))) >= resolution)
      return;
  }
  KORGeoThrowInputError(0x20008, "profile distance to the axis", resolution);
}

void KORExtrudeDefCircular::GetParams(KORPoint* iCenter, KORMathTransformation& oTransformation)
{
  KORMathPoint place;
  iCenter->GetMathPoint(place);
  oTransformation =
    KORMathTransformation(GetAngleFromPoint(place), KORMathLine(_axis.GetOrigin(), _axis.GetThirdDirection()));
}

KORMathDirection KORExtrudeDefCircular::GetDeriv(const KORSurface* iSurface, const KORSurParam& iParam,
                                                 const KORCurve*)
{
  KORMathPoint place;
  iSurface->EvalPoint(iParam, place);
  return KORMathDirection(_axis.GetThirdDirection() ^ (place - _axis.GetOrigin()));
}

KORCurve* KORExtrudeDefCircular::Multiply(KORPoint* iProfile, KORCurve* iCenter)
{
  KORMathPlane plane;
  double radius = 0.;
  double start = 0.;
  double end = 0.;
  ComputeCircle(iProfile, iCenter, plane, radius, start, end);
  try
  {
    return GetFactory()->CreateCircle(radius, plane, start, end);
  }
  catch (const KORGeometricObjectsInputError& error)
  {
    // A point on or very near the axis traces no circle.
    if (error.GetId() != kValueBelowMinimumId)
      throw;
  }
  return nullptr;
}

KORPCurve* KORExtrudeDefCircular::PMultiply(KORPointOnCurve* iProfile, KORCurve* iCenter, KORPlane* iPlane)
{
  KORMathPlane plane;
  double radius = 0.;
  double a0 = 0.;
  double a1 = 0.;
  ComputeCircle(iProfile, iCenter, plane, radius, a0, a1);
  const double angles[3] = {a0, a0 + (a1 - a0) / 2., a1};
  KORSurParam params[3];
  for (int i = 0; i < 3; ++i)
  {
    const KORMathPoint q = plane.EvalPoint(radius * std::cos(angles[i]), radius * std::sin(angles[i]));
    if (!iPlane->GetParam(q, params[i]))
      KORGeoThrowInternalError(0x2000B, q.GetX(), q.GetY(), q.GetZ());
  }
  return GetFactory()->CreatePCircle(params[0], params[1], params[2], iPlane);
}

KORSurface* KORExtrudeDefCircular::Multiply(KORCurve* iProfile, KORCurve* iCenter,
                                            KORExtrudeParametrization& oParametrization)
{
  double a0 = 0.;
  double a1 = 0.;
  GetParams(iCenter, a0, a1);
  KORCrvLimits limits;
  short orientation = 1;
  auto* rep = const_cast<KORCurve*>(iProfile->GetGeometricRep(limits, orientation));
  if (KORExtrudeIsStraight(rep))
    CheckOffTheAxis(rep, limits);
  oParametrization.ProfileOrientation = orientation;
  KORSurface* surface = nullptr;
  if (KORExtrudeIsStraight(rep))
    surface = MultiplyStraight(rep, limits, a0, a1, oParametrization);
  else if (KORExtrudeIsRound(rep))
    surface = MultiplyRound(rep, limits, a0, a1, oParametrization);
  if (surface)
    return surface;
  KORCrvLimits own;
  rep->GetLimits(own);
  if (!own.IsContaining(limits, 0.))
    KORGeoThrowInternalError(0x20002, "Extruded EdgeCurve");
  // The profile's part of its representation, without touching the representation's limits.
  unsigned char reversed = 0;
  surface = GetFactory()->CreateRevolutionSurface(rep, limits, _axis, a0, a1, reversed);
  if (reversed)
    oParametrization.ProfileOrientation = static_cast<short>(-oParametrization.ProfileOrientation);
  return surface;
}
