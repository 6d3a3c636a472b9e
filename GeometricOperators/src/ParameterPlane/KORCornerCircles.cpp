#include "KORCornerCircles.h"

#include "Frame/KORCurveEvaluation.h"
#include "KORCircle.h"
#include "KORCreateInclusion.h"
#include "KORCrvParamPairResult.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORIntersectionPCrvPCrv.h"
#include "KORPCircle.h"
#include "KORPCurve.h"
#include "KORPCurveEquation.h"
#include "KORPOffsetEquationUVX.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"
#include "KORParameterPlaneLogItem.h"
#include "KORSurface.h"
#include "KORTOVLogItems.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void KORInsertByFirstParam(KORCrvParamPairResult*& ioHead, KORCrvParamPairResult* iNode)
{
  KOROperatorResult* previous = nullptr;
  KOROperatorResult* next = ioHead;
  for (; next; previous = next, next = next->GetNext())
    if (iNode->First() < static_cast<KORCrvParamPairResult*>(next)->First())
      break;
  iNode->SetNext(next);
  if (previous)
    previous->SetNext(iNode);
  else
    ioHead = iNode;
}

namespace
{
// Angle of (iDu, iDv) scaled by 1 / iLength, in [-pi, pi]; the cosine is clamped against rounding.
double CornerAngle(double iDu, double iDv, double iLength)
{
  const double angle = std::acos(std::clamp(iDu / iLength, -1.0, 1.0));
  return iDv / iLength < 0.0 ? -angle : angle;
}

// Removes a temporary curve from the factory on every exit.
struct TemporaryCurve
{
  KORGeoFactory* factory;
  KORPCurve* pCurve;
  ~TemporaryCurve()
  {
    if (pCurve)
      factory->Remove(pCurve, KORITOVContainer::KORRemoveObjectOnly);
  }
};
} // namespace

KORCornerCircles::KORCornerCircles(KORGeoFactory* iFactory, KORPCurve* iPCurve1, int iSide1, KORPCurve* iPCurve2,
                                   int iSide2, KORPointOnSurface* iPoint, KORPointOnSurface* iNear, double iRadius)
  : _factory(iFactory), _point(iPoint), _near(iNear), _radius(iRadius)
{
  _curves[0].pCurve = iPCurve1;
  _curves[0].side = iSide1;
  _curves[1].pCurve = iPCurve2;
  _curves[1].side = iSide2;
  for (Curve& curve : _curves)
    if (curve.pCurve)
    {
      curve.pCurve->AddRef();
      curve.pCurve->Lock();
      curve.pCurve->GetGlobalEquationUV(curve.u, curve.v);
    }
  for (KORPointOnSurface* point : {_point, _near})
    if (point)
      point->AddRef();
}

KORCornerCircles::~KORCornerCircles()
{
  Clear();
  for (Curve& curve : _curves)
    if (curve.pCurve)
    {
      curve.pCurve->Unlock();
      curve.pCurve->Release();
    }
  for (KORPointOnSurface* point : {_point, _near})
    if (point)
      point->Release();
}

void KORCornerCircles::Clear()
{
  Destroy(_results);
  _results = _current = nullptr;
  _count = 0;
  for (Curve& curve : _curves)
  {
    curve.offsetU.reset();
    curve.offsetV.reset();
  }
}

int KORCornerCircles::SideFromNear(const Curve& iCurve) const
{
  KORGeoFactory* implicit = _factory->GetImplicitGeoFactory();
  KORSurParam near;
  _near->GetParam(near);
  std::unique_ptr<KORInclusionPtPCrv, void (*)(KORInclusionPtPCrv*)> inclusion(
    CreateInclusion(implicit, near, iCurve.pCurve, 1e10, BASIC), [](KORInclusionPtPCrv* iOp) { Remove(iOp); });
  double closest = 1e10;
  KORCrvParam param;
  bool found = false;
  inclusion->BeginningPoint();
  while (inclusion->NextPoint())
    if (inclusion->GetDistance() < closest)
    {
      closest = inclusion->GetDistance();
      inclusion->GetCrvParam(param);
      found = true;
    }
  // Nothing near: left of the curve.
  if (!found)
    return 1;
  double cu, cv, pu, pv;
  KORUVAt(iCurve.pCurve, param).GetParams(cu, cv);
  near.GetParams(pu, pv);
  const KORMathVector2D tangent = KORTangentUVAt(iCurve.pCurve, param);
  return tangent.GetX() * (pv - cv) - tangent.GetY() * (pu - cu) >= 0.0 ? 1 : -1;
}

KORPCurve* KORCornerCircles::CreateOffsetCurve(KORGeoFactory* iImplicit, Curve& ioCurve) const
{
  const double shift = _radius * ioCurve.offsetSide;
  ioCurve.offsetU = std::make_unique<KORPOffsetEquationUVX>(ioCurve.u, ioCurve.v, -shift);
  ioCurve.offsetV = std::make_unique<KORPOffsetEquationUVX>(ioCurve.v, ioCurve.u, shift);
  KORCrvLimits limits, maxLimits;
  if (ioCurve.limitsSet)
    limits = ioCurve.limits;
  else
    ioCurve.pCurve->GetLimits(limits);
  ioCurve.pCurve->GetMaxLimits(maxLimits);
  double start, end, maxStart, maxEnd;
  limits.GetExtremities(start, end);
  maxLimits.GetExtremities(maxStart, maxEnd);
  return iImplicit->CreatePCurveEquation(ioCurve.offsetU.get(), ioCurve.offsetV.get(), start, end, maxStart, maxEnd,
                                         ioCurve.pCurve->GetSurface());
}

void KORCornerCircles::Run(const char* iLogId)
{
  const KORParameterPlaneLogItem item;
  item.LogCall("    ", iLogId, "->Run();");
  Clear();
  KORGeoFactory* implicit = _factory->GetImplicitGeoFactory();
  const int loci = _curves[1].pCurve ? 2 : 1;
  // A side of 0 comes from the near point; without one the centre goes left.
  for (int i = 0; i < loci; ++i)
    _curves[i].offsetSide = _curves[i].side ? _curves[i].side : _near ? SideFromNear(_curves[i]) : 1;
  TemporaryCurve first{implicit, CreateOffsetCurve(implicit, _curves[0])};
  KORSurParam centre;
  if (_point)
    _point->GetParam(centre);
  TemporaryCurve second{implicit, loci == 2 ? CreateOffsetCurve(implicit, _curves[1])
                                            : implicit->CreatePCircle(_radius, centre, _curves[0].pCurve->GetSurface())};

  std::unique_ptr<KORIntersectionPCrvPCrv, void (*)(KORIntersectionPCrvPCrv*)> intersection(
    CreateIntersection(implicit, first.pCurve, second.pCurve, BASIC),
    [](KORIntersectionPCrvPCrv* iOp) { Remove(iOp); });
  while (intersection->NextPoint())
  {
    KORCrvParam p1, p2;
    intersection->GetCurveParam(first.pCurve, p1);
    intersection->GetCurveParam(second.pCurve, p2);
    Store(p1, p2);
  }
  _current = nullptr;
}

long KORCornerCircles::GetNumberOfCorners(const char* iLogId) const
{
  const KORParameterPlaneLogItem item;
  item.LogCall("   ", iLogId, "->GetNumberOfCorners ();");
  return _count;
}

void KORCornerCircles::BeginningCorner(const char* iLogId)
{
  const KORParameterPlaneLogItem item;
  item.LogCall("    ", iLogId, "->BeginningCorner();");
  _current = nullptr;
}

void KORCornerCircles::Store(const KORCrvParam& iFirst, const KORCrvParam& iSecond)
{
  ++_count;
  KORCrvParam first, second = iSecond;
  _curves[0].pCurve->CreateParam(iFirst.GetParam(), first);
  if (_curves[1].pCurve)
    _curves[1].pCurve->CreateParam(iSecond.GetParam(), second);
  KORInsertByFirstParam(_results, new KORCrvParamPairResult(first, second));
}

unsigned char KORCornerCircles::NextCorner(const char* iLogId)
{
  const KORParameterPlaneLogItem item;
  item.LogCall("    ", iLogId, "->NextCorner();");
  _current = static_cast<KORCrvParamPairResult*>(_current ? _current->GetNext() : _results);
  return _current ? 1 : 0;
}

KORPointOnCurve* KORCornerCircles::GetPointOnPCurve(const KORPCurve* iPCurve, const char* iLogId) const
{
  const KORParameterPlaneLogItem item;
  KORPointOnCurve* point = PointOn(iPCurve);
  if (item.Opened())
    item.LogGetter(point, "KORPointOnCurve", iLogId, "->GetPointOnPCurve(",
                   KORTOVInitItem(iPCurve, nullptr).CastToCharPtr());
  return point;
}

KORPointOnCurve* KORCornerCircles::PointOn(const KORPCurve* iPCurve) const
{
  if (!_current)
    KORGeoOpeThrowInputError(0x20005, "NextCorner", "GetPointOnPCurve");
  if (!iPCurve)
    return nullptr;
  for (int i = 0; i < 2; ++i)
    if (_curves[i].pCurve == iPCurve)
    {
      KORCrvParam param;
      _current->GetParam(i + 1, param);
      return _factory->CreatePointOnCurve(param, _curves[i].pCurve);
    }
  return nullptr;
}

KORPCircle* KORCornerCircles::GetCircle(const char* iLogId) const
{
  const KORParameterPlaneLogItem item;
  KORPCircle* circle = Circle();
  item.LogGetter(circle, "KORPCircle", iLogId, "->GetCircle(");
  return circle;
}

KORPCircle* KORCornerCircles::Circle() const
{
  if (!_current)
    KORGeoOpeThrowInputError(0x20005, "NextCorner", "GetCircle");
  const Curve& curve1 = _curves[0];
  const double t1 = _current->First().GetParam();
  const double cu = curve1.offsetU->Eval(t1);
  const double cv = curve1.offsetV->Eval(t1);
  KORSurface* support = curve1.pCurve->GetSurface();
  KORSurParam centre;
  support->CreateParam(cu, cv, centre);

  double au, av, bu, bv;
  KORUVAt(curve1.pCurve, _current->First()).GetParams(au, av);
  if (_curves[1].pCurve)
    KORUVAt(_curves[1].pCurve, _current->Second()).GetParams(bu, bv);
  else
  {
    KORSurParam point;
    _point->GetParam(point);
    point.GetParams(bu, bv);
  }
  const double a = CornerAngle(au - cu, av - cv, _radius);
  const double b = CornerAngle(bu - cu, bv - cv, _radius);
  const double lo = std::min(a, b);
  const double hi = std::max(a, b);
  bool lowToHigh = hi - lo < std::numbers::pi;
  if (hi - lo == std::numbers::pi)
  {
    // Opposite contacts: the half toward the near point, or else toward curve 1's direction.
    if (_near)
    {
      KORSurParam nearParam;
      _near->GetParam(nearParam);
      double nu, nv;
      nearParam.GetParams(nu, nv);
      const double n = CornerAngle(nu - cu, nv - cv, std::hypot(nu - cu, nv - cv));
      lowToHigh = lo < n && n < hi;
    }
    else
    {
      const KORMathVector2D tangent = KORTangentUVAt(curve1.pCurve, _current->First());
      const double middle = 0.5 * (lo + hi);
      lowToHigh = std::cos(middle) * tangent.GetX() + std::sin(middle) * tangent.GetY() >= 0.0;
    }
  }
  const double start = lowToHigh ? lo : hi;
  const double end = lowToHigh ? hi : lo + 2.0 * std::numbers::pi;
  return _factory->CreatePCircle(_radius, centre, start, end, support);
}

KORCircle* KORCornerCircles::Get3DCircle(const char* iLogId) const
{
  const KORParameterPlaneLogItem item;
  if (!_current)
    KORGeoOpeThrowInputError(0x20005, "NextCorner", "GetCircle");
  // Not a circle when the surface bends it: null then.
  auto* circle = dynamic_cast<KORCircle*>(Circle()->Create3DCurve(_factory, nullptr, nullptr));
  item.LogGetter(circle, "KORCircle", iLogId, "->Get3DCircle(");
  return circle;
}

void KORCornerCircles::SetLimits(const KORPCurve* iPCurve, const KORCrvLimits& iLimits)
{
  for (Curve& curve : _curves)
    if (curve.pCurve && curve.pCurve == iPCurve)
    {
      curve.limits = iLimits;
      curve.limitsSet = 1;
      return;
    }
}
