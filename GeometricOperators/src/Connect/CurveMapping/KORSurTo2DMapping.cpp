#include "KORSurTo2DMapping.h"

#include "KORGeoOpeThrow.h"
#include "KORMathAxis.h"
#include "KORMathFunctionXY.h"
#include "KORMathVector2D.h"
#include "KORSurParam.h"
#include "KORSurTo2DGlobalMapping.h"
#include "KORSurTo2DGlobalPlanarMapping.h"
#include "KORSurTo2DPlanarMapping.h"
#include "KORSurface.h"

#include <new>

KORSurTo2DMapping::KORSurTo2DMapping(KORGeoFactory* iFactory, const KORSurface* iSurface)
  : _reference(iSurface ? iSurface->GetGeometricRep() : nullptr), _factory(iFactory)
{
  if (!_reference)
    _reference = iSurface;
  if (!_reference)
    KORGeoOpeThrowInputError(0x20001, "Due to inconsistent Input KORSurTo2DPlanarMapping");
  const_cast<KORSurface*>(_reference)->Lock();
  _reference->GetGlobalEquation(_x, _y, _z);
}

KORSurTo2DMapping::~KORSurTo2DMapping()
{
  const_cast<KORSurface*>(_reference)->Unlock();
  _reference = nullptr;
  _factory = nullptr;
  _x = _y = _z = nullptr;
}

void KORSurTo2DMapping::Eval(const KORSurParam& iParam, double& oX, double& oY, double& oDxDu, double& oDxDv,
                             double& oDyDu, double& oDyDv) const
{
  double u = 0.0;
  double v = 0.0;
  iParam.GetParams(u, v);
  Eval(u, v, oX, oY, oDxDu, oDxDv, oDyDu, oDyDv);
}

void KORSurTo2DMapping::Eval(const KORSurParam& iParam, double& oX, double& oY) const
{
  double u = 0.0;
  double v = 0.0;
  iParam.GetParams(u, v);
  Eval(u, v, oX, oY);
}

void KORSurTo2DMapping::InvEval(const double& iX, const double& iY, KORSurParam*& ioParam, KORMathVector2D*& ioByX,
                                KORMathVector2D*& ioByY) const
{
  double u = 0.0;
  double v = 0.0;
  double dudx = 0.0;
  double dudy = 0.0;
  double dvdx = 0.0;
  double dvdy = 0.0;
  InvEval(iX, iY, u, v, dudx, dudy, dvdx, dvdy);
  _reference->CreateParam(u, v, *ioParam);
  *ioByX = KORMathVector2D(dudx, dvdx);
  *ioByY = KORMathVector2D(dudy, dvdy);
}

void KORSurTo2DMapping::InvEval(const double& iX, const double& iY, KORSurParam*& ioParam) const
{
  double u = 0.0;
  double v = 0.0;
  InvEval(iX, iY, u, v);
  _reference->CreateParam(u, v, *ioParam);
}

KORSurTo2DGlobalMapping::KORSurTo2DGlobalMapping(KORGeoFactory* iFactory) : _factory(iFactory) {}

KORSurTo2DGlobalMapping::~KORSurTo2DGlobalMapping() { _factory = nullptr; }

void KORSurTo2DGlobalMapping::RemoveLocalMapping(KORSurTo2DMapping* iMapping) const { delete iMapping; }

KORSurTo2DGlobalPlanarMapping::KORSurTo2DGlobalPlanarMapping(KORGeoFactory* iFactory, const KORMathAxis& iAxis)
  : KORSurTo2DGlobalMapping(iFactory), _axis(iAxis)
{
}

KORSurTo2DGlobalPlanarMapping::~KORSurTo2DGlobalPlanarMapping() = default;

KORSurTo2DMapping* KORSurTo2DGlobalPlanarMapping::CreateLocalMapping(KORSurface* iSurface, const double&,
                                                                     const KORSurLimits&) const
{
  auto* mapping = new (std::nothrow) KORSurTo2DPlanarMapping(_factory, iSurface, _axis);
  if (!mapping)
    KORGeoOpeThrowInputError(0x20001, "KORSurTo2DPlanarMapping");
  return mapping;
}

KORSurTo2DGlobalPlanarMapping* CreatePlanarMapping(KORGeoFactory* iFactory, KORMathAxis iAxis)
{
  auto* mapping = new (std::nothrow) KORSurTo2DGlobalPlanarMapping(iFactory, iAxis);
  if (!mapping)
    KORGeoOpeThrowInputError(0x20001, "KORSurTo2DGlobalPlanarMapping");
  return mapping;
}

void RemoveMapping(KORSurTo2DGlobalPlanarMapping*& ioMapping)
{
  delete ioMapping;
  ioMapping = nullptr;
}
