#include "KORCurveToCanonic.h"

#include "Frame/KORCurveKinds.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KOROperatorCreation.h"
#include "Frame/KOROperatorMaker.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCreateRecognition.h"
#include "KORCurveAffineSupport.h"
#include "KOREdgeCurve.h"
#include "KOREdgeCurveIterator.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORMathFitting.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
// Samples of a recognition: 15 at the ratios i / 14 of the limits.
constexpr int kCanonicSamples = 15;

// A radius this close to an integer, relative to its size, is that integer: what the fit's rounding
// leaves of a round radius is far below it.
constexpr double kRoundRadius = 1e-10;

double RoundedRadius(double iRadius)
{
  const double nearest = std::floor(iRadius + 0.5);
  return std::fabs(iRadius - nearest) <= iRadius * kRoundRadius ? nearest : iRadius;
}

bool IsPlanar(const KORSurface* iSurface)
{
  const KORSurface* rep = iSurface ? iSurface->GetGeometricRep() : nullptr;
  return rep && rep->IsATypeOf(KORSurfaceTypeCode::Plane);
}

KORCrvLimits LimitsBetween(KOREdgeCurve* iEdgeCurve, const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd)
{
  KORCrvParam start;
  KORCrvParam end;
  iStart->GetParamOn(iEdgeCurve, start);
  iEnd->GetParamOn(iEdgeCurve, end);
  return KORCrvLimits(start, end, KORVerifyOrder);
}
} // namespace

KORCurveToCanonic::KORCurveToCanonic(KORGeoFactory* iFactory, KORCurve* iCurve, const KORCrvLimits& iLimits,
                                     KORSurface* iSupport, const KOROperatorMaker* iMaker)
  : KORCanonicalProjectionCrvSur(iFactory, iCurve),
    _maker(iMaker ? iMaker : &KOROperatorMaker::Standard()),
    _resolution(iFactory->GetResolution())
{
  SetLimits(iLimits);
  SetSupportSurface(iSupport);
}

KORCurveToCanonic::KORCurveToCanonic(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPointOnEdgeCurve* iStart,
                                     KORPointOnEdgeCurve* iEnd, KORSurface* iSupport, const KOROperatorMaker* iMaker)
  : KORCanonicalProjectionCrvSur(iFactory, iEdgeCurve),
    _maker(iMaker ? iMaker : &KOROperatorMaker::Standard()),
    _edgeCurve(iEdgeCurve),
    _start(iStart),
    _end(iEnd),
    _resolution(iFactory->GetResolution())
{
  SetLimits(LimitsBetween(iEdgeCurve, iStart, iEnd));
  SetSupportSurface(iSupport);
}

int KORCurveToCanonic::Run()
{
  _kind = Kind::None;
  if (_edgeCurve)
    RunOnEdgeCurve();
  else
    RunOnCurve(GetProjectedCurve());
  return 1;
}

void KORCurveToCanonic::RunOnCurve(KORCurve* iCurve)
{
  const KORPCurve* pcurve = KORAsPCurve(iCurve);
  if (pcurve && IsPlanar(pcurve->GetSurface()))
  {
    SetSupportSurface(pcurve->GetSurface());
    ComputeMathPlaneFromSurface();
    KORCrvParam low;
    KORCrvParam high;
    GetCurveLimits().GetLow(low);
    GetCurveLimits().GetHigh(high);
    ParameterPlaneTest(pcurve, low, high);
    GoToFirstResult();
    return;
  }
  RunOnAffineSupport(iCurve);
}

// A 3-D curve: straight when its affine support is a line, a circle candidate when it is a plane.
void KORCurveToCanonic::RunOnAffineSupport(KORCurve* iCurve)
{
  const KOROwnedOperator<KORCurveAffineSupport> support(
    _maker->CreateCurveAffineSupport(GetFactory(), iCurve));
  support->SetLimits(GetCurveLimits());
  support->Run();
  const KORCurveAffineSupport::AffineSpace space = support->GetAffineSpace();
  if (space == KORCurveAffineSupport::AffineLine)
  {
    KORCrvParam low;
    KORCrvParam high;
    GetCurveLimits().GetLow(low);
    GetCurveLimits().GetHigh(high);
    _ends[0] = KORPointAt(iCurve, low);
    _ends[1] = KORPointAt(iCurve, high);
    _kind = Kind::Line;
    return;
  }
  if (space != KORCurveAffineSupport::AffinePlane)
    return;
  KORMathPlane plane;
  support->GetMathPlane(plane);
  SetTargetPlane(plane);
  std::vector<KORMathPoint2D> points;
  for (int i = 0; i < kCanonicSamples; ++i)
  {
    double u = 0.;
    double v = 0.;
    plane.Project(KORPointAt(iCurve, KORCrvParam(i / (kCanonicSamples - 1.), GetCurveLimits())), u, v);
    points.emplace_back(u, v);
  }
  if (CircleTest(points))
    _kind = Kind::Circle;
}

void KORCurveToCanonic::RunOnEdgeCurve()
{
  KORSurface* support = GetSupportSurface();
  const KORPCurve* remembered = nullptr;
  KOREdgeCurveIterator walk(_edgeCurve);
  for (KORCurve* piece = walk.Next(); piece; piece = walk.Next())
  {
    const KORPCurve* pcurve = KORAsPCurve(piece);
    if (!pcurve)
      continue;
    if (!support && IsPlanar(pcurve->GetSurface()))
    {
      support = pcurve->GetSurface();
      remembered = pcurve;
    }
    else if (support && pcurve->GetSurface() == support)
      remembered = pcurve;
  }
  if (!support)
  {
    RunOnCurve(_edgeCurve);
    return;
  }
  SetSupportSurface(support);
  ComputeMathPlaneFromSurface();
  KORCanonicalProjectionCrvSur::Run();
  if (NextCurve())
  {
    _kind = Kind::Circle;
    return;
  }
  if (!remembered)
    return;
  KORCrvParam start;
  KORCrvParam end;
  _start->GetParamOn(remembered, start);
  _end->GetParamOn(remembered, end);
  ParameterPlaneTest(remembered, start, end);
}

void KORCurveToCanonic::ParameterPlaneTest(const KORPCurve* iPCurve, const KORCrvParam& iStart, const KORCrvParam& iEnd)
{
  std::vector<KORMathPoint2D> points;
  for (int i = 0; i < kCanonicSamples; ++i)
  {
    const KORSurParam uv = KORUVAt(iPCurve, KORCrvParam(i / (kCanonicSamples - 1.), iStart, iEnd));
    points.emplace_back(uv.GetParamU(), uv.GetParamV());
  }
  if (LineTest(points))
    _kind = Kind::PLine;
  else if (CircleTest(points))
    _kind = Kind::Circle;
}

// Every point within the resolution of the least-squares line; the ends are the feet of the first and
// last points on it.
bool KORCurveToCanonic::LineTest(const std::vector<KORMathPoint2D>& iPoints)
{
  double f = 0.;
  double g = 0.;
  double d = 0.;
  if (!KORMathFitLine2D(static_cast<long>(iPoints.size()), iPoints.data(), f, g, d))
    return false;
  const double squareNorm = f * f + g * g;
  double worst = 0.;
  for (const KORMathPoint2D& point : iPoints)
  {
    const double residual = f * point.GetX() + g * point.GetY() + d;
    worst = std::max(worst, residual * residual);
  }
  if (worst > _resolution * _resolution * squareNorm)
    return false;
  auto foot = [&](const KORMathPoint2D& iPoint) {
    const double residual = (f * iPoint.GetX() + g * iPoint.GetY() + d) / squareNorm;
    return KORMathPoint2D(iPoint.GetX() - residual * f, iPoint.GetY() - residual * g);
  };
  _uvEnds[0] = foot(iPoints.front());
  _uvEnds[1] = foot(iPoints.back());
  return true;
}

// The algebraic least-squares circle, its radius rounded to an integer it is very close to; every point
// must lie within the square root of the resolution of it (its squared gap below the resolution). The
// circle is handed to the canonical projection.
bool KORCurveToCanonic::CircleTest(const std::vector<KORMathPoint2D>& iPoints)
{
  KORMathPoint2D centre;
  double radius = 0.;
  if (!KORMathFitCircle2D(static_cast<long>(iPoints.size()), iPoints.data(), centre, radius))
    return false;
  radius = RoundedRadius(radius);
  for (const KORMathPoint2D& point : iPoints)
  {
    const double gap = point.DistanceTo(centre) - radius;
    if (gap * gap > _resolution)
      return false;
  }
  KORMathPlane plane = GetTargetPlane();
  plane.SetOrigin(plane.EvalPoint(centre.GetX(), centre.GetY()));
  SetTargetPlane(plane);
  ProjectCanonical(radius, radius, plane);
  return true;
}

KORCurve* KORCurveToCanonic::GetResult(KORCrvLimits& oLimits)
{
  KORGeoFactory* factory = GetFactory();
  switch (_kind)
  {
    case Kind::Circle:
    {
      GoToFirstResult();
      KORCurve* curve = GetCurve();
      if (curve)
        curve->GetLimits(oLimits);
      return curve;
    }
    case Kind::PLine:
    {
      KORMathPoint ends[2];
      for (int k = 0; k < 2; ++k)
      {
        KORSurParam param;
        GetSupportSurface()->CreateParam(_uvEnds[k].GetX(), _uvEnds[k].GetY(), param);
        GetSupportSurface()->EvalPoint(param, ends[k]);
      }
      return factory->CreateLine(ends[0], ends[1], oLimits);
    }
    case Kind::Line:
      return factory->CreateLine(_ends[0], _ends[1], oLimits);
    case Kind::None:
      break;
  }
  return nullptr;
}

KORPCurve* KORCurveToCanonic::GetPResult(long&, KORCrvLimits& oLimits)
{
  if (_kind == Kind::Circle)
  {
    GoToFirstResult();
    KORPCurve* pcurve = GetPCurve();
    if (pcurve)
      pcurve->GetLimits(oLimits);
    return pcurve;
  }
  if (_kind != Kind::PLine)
    return nullptr;
  KORSurface* support = GetSupportSurface();
  KORSurParam ends[2];
  for (int k = 0; k < 2; ++k)
    support->CreateParam(_uvEnds[k].GetX(), _uvEnds[k].GetY(), ends[k]);
  KORPLine* line = GetFactory()->CreatePLine(ends[0], ends[1], support);
  line->GetLimits(oLimits);
  return line;
}

void Remove(KORCurveToCanonic* iOperator) { KORRemoveOperator(iOperator); }

KORCurveToCanonic* CreateCurveToCanonic(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPointOnEdgeCurve* iStart,
                                        KORPointOnEdgeCurve* iEnd, KORSurface* iSupport, KORSkillValue iSkill)
{
  KORCheckInput(iFactory, "KORCurveToCanonic", "KORGeoFactory");
  KORCheckInput(iEdgeCurve, "KORCurveToCanonic", "KOREdgeCurve");
  KORCheckInput(iStart, "KORCurveToCanonic", "KORPointOnEdgeCurve");
  KORCheckInput(iEnd, "KORCurveToCanonic", "KORPointOnEdgeCurve");
  return KORRunAndReturn<KORCurveToCanonic>(
    KORNewOperator<KORCurveToCanonic>(iFactory, iEdgeCurve, iStart, iEnd, iSupport, nullptr), iSkill,
    "KORCurveToCanonic");
}

KORCurveToCanonic* CreateCurveToCanonic(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvLimits& iLimits,
                                        KORSurface* iSupport, KORSkillValue iSkill)
{
  KORCheckInput(iFactory, "KORCurveToCanonic", "KORGeoFactory");
  KORCheckInput(iCurve, "KORCurveToCanonic", "KORCurve");
  return KORRunAndReturn<KORCurveToCanonic>(
    KORNewOperator<KORCurveToCanonic>(iFactory, iCurve, iLimits, iSupport, nullptr), iSkill, "KORCurveToCanonic");
}
