#include "KORCombiViewPCrv.h"

#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KOROperatorMaker.h"
#include "KORCurveToCanonic.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMathBox.h"
#include "KORMathLine.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORPoint.h"
#include "KORPointOnSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTabulatedCylinder.h"

namespace
{
KORPCurve* AsViewPCurve(KORGeometry* iView)
{
  return iView && iView->IsATypeOf(KORCurveTypeCode::PCurve) ? dynamic_cast<KORPCurve*>(iView) : nullptr;
}

const KORPoint* AsViewPoint(KORGeometry* iView)
{
  return iView && iView->IsATypeOf(KORCurveTypeCode::Point) ? dynamic_cast<const KORPoint*>(iView) : nullptr;
}

KORMathPoint PointOf(const KORPoint* iPoint)
{
  KORMathPoint point;
  iPoint->GetMathPoint(point);
  return point;
}

void RemoveFrom(KORGeoFactory* iFactory, KORITOVObject* iObject)
{
  if (iObject)
    iFactory->Remove(iObject, KORITOVContainer::KORRemoveObjectOnly);
}
} // namespace

KORCombiViewPCrv::KORCombiViewPCrv(KORGeoFactory* iFactory, KORGeometry* iView1, KORGeometry* iView2,
                                   KORPlane* iPlane1, KORPlane* iPlane2, KORPlane* iPlane3,
                                   const KOROperatorMaker* iMaker)
  : KORTOVOperator(iFactory), _maker(iMaker ? iMaker : &KOROperatorMaker::Standard()), _views{iView1, iView2},
    _plane3(iPlane3)
{
  for (int k = 0; k < 2; ++k)
    if (const KORPCurve* pcurve = AsViewPCurve(_views[k]))
      pcurve->GetLimits(_limits[k]);
  iPlane1->GetAxis(_planes[0]);
  iPlane2->GetAxis(_planes[1]);
}

KORCombiViewPCrv::~KORCombiViewPCrv() { Clear(); }

void KORCombiViewPCrv::SetLimits(const KORPCurve* iPCurve, const KORCrvLimits& iLimits)
{
  for (int k = 0; k < 2; ++k)
    if (iPCurve && AsViewPCurve(_views[k]) == iPCurve)
      _limits[k] = iLimits;
}

void KORCombiViewPCrv::Clear()
{
  KORGeoFactory* factory = GetFactory();
  for (KORTabulatedCylinder*& extrusion : _extrusions)
  {
    RemoveFrom(factory, extrusion);
    extrusion = nullptr;
  }
  RemoveFrom(factory, _projecting);
  _projecting = nullptr;
  _curve3D = nullptr;
  _point3D.reset();
  std::fill(std::begin(_results), std::end(_results), nullptr);
  _count = 0;
  _current = -1;
  _point = nullptr;
}

int KORCombiViewPCrv::Run()
{
  Clear();
  KORPCurve* curves[2] = {AsViewPCurve(_views[0]), AsViewPCurve(_views[1])};
  const KORPoint* points[2] = {AsViewPoint(_views[0]), AsViewPoint(_views[1])};
  const KORMathVector normals[2] = {_planes[0].GetNormal(), _planes[1].GetNormal()};
  if (curves[0] && curves[1])
    CurveCurve();
  else if (curves[0] && points[1])
    PointCurve(PointOf(points[1]), normals[1], curves[0], _limits[0], normals[0]);
  else if (curves[1] && points[0])
    PointCurve(PointOf(points[0]), normals[0], curves[1], _limits[1], normals[1]);
  else if (points[0] && points[1])
    PointPoint(PointOf(points[0]), PointOf(points[1]));

  if (_curve3D)
    ProjectCurve();
  else if (_point3D)
  {
    KORMathPlane third;
    _plane3->GetAxis(third);
    double u = 0.;
    double v = 0.;
    third.Project(*_point3D, u, v);
    KORSurParam param;
    _plane3->CreateParam(u, v, param);
    _point = GetFactory()->CreatePointOnSurface(param, _plane3);
  }
  return 1;
}

// The sum of the box's sizes along the three axes: extrusions run that far on both sides.
double KORCombiViewPCrv::Extent(const KORMathBox& iBox) const
{
  KORMathPoint low;
  KORMathPoint high;
  iBox.GetExtremities(low, high);
  const KORMathVector size = high - low;
  return size.GetX() + size.GetY() + size.GetZ();
}

KORTabulatedCylinder* KORCombiViewPCrv::Extrude(KORPCurve* iPCurve, const KORCrvLimits& iLimits,
                                                const KORMathVector& iDirection, double iExtent)
{
  unsigned char reversed = 0;
  return GetFactory()->CreateTabulatedCylinder(iPCurve, iLimits, KORMathDirection(iDirection), -iExtent, iExtent,
                                               reversed);
}

void KORCombiViewPCrv::CurveCurve()
{
  KORPCurve* curves[2] = {AsViewPCurve(_views[0]), AsViewPCurve(_views[1])};
  KORMathBox box;
  for (int k = 0; k < 2; ++k)
  {
    KORMathBox own;
    curves[k]->GetBox(_limits[k], own);
    box.AddInside(own);
  }
  const double extent = Extent(box);
  for (int k = 0; k < 2; ++k)
    _extrusions[k] = Extrude(curves[k], _limits[k], _planes[k].GetNormal(), extent);
  const KOROwnedOperator<KORIntersectionSurSur> intersection(
    _maker->CreateIntersection(GetFactory(), _extrusions[0], _extrusions[1]));
  intersection->Run();
  if (intersection->NextCurve())
    _curve3D = intersection->GetEdgeCurve();
}

void KORCombiViewPCrv::PointCurve(const KORMathPoint& iPoint, const KORMathVector& iPointNormal, KORPCurve* iPCurve,
                                  const KORCrvLimits& iLimits, const KORMathVector& iCurveNormal)
{
  KORMathBox box;
  iPCurve->GetBox(iLimits, box);
  const double extent = Extent(box);
  _extrusions[0] = Extrude(iPCurve, iLimits, iCurveNormal, extent);
  _projecting = GetFactory()->CreateLine(iPoint - extent * iPointNormal, iPoint + extent * iPointNormal);
  const KOROwnedOperator<KORIntersectionCrvSur> intersection(
    _maker->CreateIntersection(GetFactory(), _projecting, _extrusions[0]));
  intersection->Run();
  if (intersection->NextCurve())
    _curve3D = intersection->GetEdgeCurve();
}

// The projecting lines of the two points; where they come closest, the point of the second line.
void KORCombiViewPCrv::PointPoint(const KORMathPoint& iPoint1, const KORMathPoint& iPoint2)
{
  const KORMathLine first(iPoint1, KORMathVector(_planes[0].GetNormal()));
  const KORMathLine second(iPoint2, KORMathVector(_planes[1].GetNormal()));
  double onFirst = 0.;
  double onSecond = 0.;
  if (first.DistanceTo(second, onFirst, onSecond) == 1)
    _point3D = second.EvalPoint(onSecond);
}

// The 3-D curve projected onto the third plane: its p-curve, simplified to a line or a circle when it is
// one, or the point it projects to.
void KORCombiViewPCrv::ProjectCurve()
{
  KORGeoFactory* factory = GetFactory();
  KORCrvLimits curveLimits;
  _curve3D->GetLimits(curveLimits);
  KORSurLimits planeLimits;
  _plane3->GetMaxLimits(planeLimits);
  const KOROwnedOperator<KORProjectionCrvSur> projection(
    _maker->CreateProjection(factory, _curve3D, &curveLimits, _plane3, &planeLimits));
  projection->Run();
  if (!projection->NextCurve())
  {
    if (projection->NextPoint())
      _point = projection->GetPointOnSurface();
    return;
  }
  KORPCurve* projected = projection->GetPCurve();
  KORPCurve* canonical = nullptr;
  {
    KORCrvLimits limits;
    projected->GetLimits(limits);
    KORCurveToCanonic recognition(factory, projected, limits, _plane3, _maker);
    recognition.Run();
    long unused = 0;
    KORCrvLimits canonicalLimits;
    canonical = recognition.GetPResult(unused, canonicalLimits);
  }
  if (canonical)
    RemoveFrom(factory, projected);
  _results[0] = canonical ? canonical : projected;
  _count = 1;
}

unsigned char KORCombiViewPCrv::NextCurve()
{
  if (_current < _count)
    ++_current;
  return _current < _count ? 1 : 0;
}

KORPCurve* KORCombiViewPCrv::GetPCurve(KORCrvLimits&) const
{
  return _current >= 0 && _current < _count ? _results[_current] : nullptr;
}
