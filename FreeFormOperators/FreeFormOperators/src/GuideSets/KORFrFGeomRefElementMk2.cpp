#include "KORFrFGeomRefElementMk2.h"

#include "KORCartesianPoint.h"
#include "KORCreateDistance.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector2D.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <cmath>
#include <new>

namespace
{
// How far the search reaches past the surface's limits, in parameter.
constexpr double FrFRefLimitMargin = 0.001;

KORSurface* FrFSurfaceOf(const KORGeometry* iGeometry)
{
  return const_cast<KORSurface*>(dynamic_cast<const KORSurface*>(iGeometry));
}

KORSurLimits FrFWidenedLimits(const KORSurface& iSurface)
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  KORSurParam low, high;
  limits.GetLow(low);
  limits.GetHigh(high);
  low += KORMathVector2D(-FrFRefLimitMargin, -FrFRefLimitMargin);
  high += KORMathVector2D(FrFRefLimitMargin, FrFRefLimitMargin);
  return KORSurLimits(low, high, KORVerifyOrder);
}
} // namespace

KORFrFGeomRefElementMk2::KORFrFGeomRefElementMk2(KORGeoFactory* iFactory, const KORGeometry* iSurface)
  : _Factory(iFactory), _Surface(iSurface)
{
  const auto* plane = dynamic_cast<const KORPlane*>(iSurface);
  if (!plane)
    return;
  KORMathPoint origin;
  _ConstantNormal = new KORMathVector;
  plane->GetNormal(origin, *_ConstantNormal);
}

KORFrFGeomRefElementMk2::~KORFrFGeomRefElementMk2()
{
  delete _ConstantNormal;
  if (_WorkPoint && _Factory)
    _Factory->Remove(_WorkPoint, KORITOVContainer::KORRemoveObjectOnly);
  Remove(_DistanceOperator);
}

void KORFrFGeomRefElementMk2::StartSearch(const KORMathPoint& iPoint)
{
  KORSurface* surface = FrFSurfaceOf(_Surface);
  _WorkPoint = _Factory->CreateCartesianPoint(iPoint);
  _DistanceOperator = CreateDistanceMin(_Factory, _WorkPoint, surface, 1, ADVANCED);
  _DistanceOperator->SetLimits(FrFWidenedLimits(*surface));
}

void KORFrFGeomRefElementMk2::EvalNormal(const KORMathPoint& iPoint, KORMathVector& oNormal)
{
  if (!std::isfinite(iPoint.GetX()) || !std::isfinite(iPoint.GetY()) || !std::isfinite(iPoint.GetZ()))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Point");
  if (_ConstantNormal)
  {
    oNormal = *_ConstantNormal;
    return;
  }
  if (!_DistanceOperator)
  {
    StartSearch(iPoint);
  }
  else
  {
    _WorkPoint->SetCoord(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
    _DistanceOperator->SetPointAndInit(_WorkPoint, _LastParam);
  }
  _DistanceOperator->Run();
  _LastParam = _DistanceOperator->GetSurParam();
  KORMathDirection normal;
  FrFSurfaceOf(_Surface)->EvalNormal(_LastParam, normal);
  oNormal = normal;
}

KORFrFRefElement* CreateGeomRefElement(KORGeoFactory* iFactory, const KORGeometry* iGeometry)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFGeomRefElement", "KORGeoFactory");
  if (!iGeometry)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFGeomRefElement", "KORGeometry");
  if (!FrFSurfaceOf(iGeometry))
    KORFrFRaise(0x20002, __FILE__, __LINE__, "Reference Element have to be a Surface");
  KORFrFRefElement* element = new (std::nothrow) KORFrFGeomRefElementMk2(iFactory, iGeometry);
  if (!element)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORFrFGeomRefElement");
  return element;
}

void Remove(KORFrFRefElement*& ioElement)
{
  delete ioElement;
  ioElement = nullptr;
}
