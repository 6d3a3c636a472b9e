#include "BaseImplTestGeometry.h"

#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORCone.h"
#include "KORCrvEvalCommand.h"
#include "KORCylinder.h"
#include "KORLine.h"
#include "KORPlane.h"
#include "TIE_KORCartesianPoint.h"
#include "TIE_KORCircle.h"
#include "TIE_KORCone.h"
#include "TIE_KORCylinder.h"
#include "TIE_KORLine.h"
#include "TIE_KORPlane.h"

#include <cmath>

namespace
{
const KORCrvParamRefMonoArc kMonoArc;
const KORSurParamRefMonoPatch kMonoPatch;
} // namespace

KORImplementClass(BaseImplLine, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORLine, BaseImplLine)
KORImplementClass(BaseImplCircle, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORCircle, BaseImplCircle)
KORImplementClass(BaseImplPlane, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORPlane, BaseImplPlane)
KORImplementClass(BaseImplPlanePoint, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORPlane, BaseImplPlanePoint)
KORImplementTIE(KORCartesianPoint, BaseImplPlanePoint)
KORImplementClass(BaseImplPoint, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORCartesianPoint, BaseImplPoint)
KORImplementClass(BaseImplCylinder, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORCylinder, BaseImplCylinder)
KORImplementClass(BaseImplCone, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORCone, BaseImplCone)

int BaseImplLine::alive = 0;
int BaseImplPlane::alive = 0;

BaseImplLine::BaseImplLine(const KORMathPoint& iOrigin, const KORMathVector& iDirection)
  : _origin(iOrigin), _direction(iDirection)
{
  ++alive;
}

BaseImplLine::~BaseImplLine() { --alive; }

int BaseImplLine::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x3000002 || iTypeCode == 0x3500003;
}

void BaseImplLine::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                    KORMathVector* oFirstDeriv, KORMathVector*, KORMathVector*) const
{
  if (oPoint && iCommand.IsSetToEvalPoint())
    *oPoint = _origin + iParam.GetParam() * _direction;
  if (oFirstDeriv && iCommand.IsSetToEvalFirstDeriv())
    *oFirstDeriv = _direction;
}

KORCurve::KORSolutionDiagnostic BaseImplLine::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const
{
  oParam = KORCrvParam(((iPoint - _origin) * _direction) / _direction.SquareNorm(), &kMonoArc);
  return KORCurve::KOROneSolution;
}

const KORCrvParamReference* BaseImplLine::GetParamReference() const { return &kMonoArc; }
void BaseImplLine::GetLimits(KORCrvLimits& oLimits) const { oLimits = KORCrvLimits(0.0, 1.0, &kMonoArc); }

void BaseImplLine::Set(const KORMathPoint& iOrigin, const KORMathDirection& iDirection)
{
  _origin = iOrigin;
  _direction = iDirection;
}

void BaseImplLine::Set(const KORMathPoint& iStart, const KORMathPoint& iEnd)
{
  _origin = iStart;
  _direction = iEnd - iStart;
}

BaseImplCircle::BaseImplCircle(const KORMathPlane& iPlane, double iRadius, double iStart, double iEnd)
  : _plane(iPlane), _radius(iRadius), _start(iStart), _end(iEnd)
{
}

KORMathPoint BaseImplCircle::PointAt(double iAngle) const
{
  return _plane.GetOrigin() + _radius * (std::cos(iAngle) * _plane.GetFirstDirection() +
                                         std::sin(iAngle) * _plane.GetSecondDirection());
}

void BaseImplCircle::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                      KORMathVector*, KORMathVector*, KORMathVector*) const
{
  if (oPoint && iCommand.IsSetToEvalPoint())
    *oPoint = PointAt(iParam.GetParam());
}

void BaseImplCircle::GetLimits(KORCrvLimits& oLimits) const { oLimits = KORCrvLimits(_start, _end, &kMonoArc); }

void BaseImplCircle::Set(double iRadius, const KORMathPlane& iPlane, double iStart, double iEnd)
{
  _radius = iRadius;
  _plane = iPlane;
  _start = iStart;
  _end = iEnd;
}

BaseImplPlane::BaseImplPlane(const KORMathPlane& iPlane) : _plane(iPlane) { ++alive; }
BaseImplPlane::~BaseImplPlane() { --alive; }

int BaseImplPlane::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x6000002 || iTypeCode == 0x6090004;
}

void BaseImplPlane::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  oPoint = _plane.EvalPoint(iParam.GetParamU(), iParam.GetParamV());
}

KORSurface::KORSolutionDiagnostic BaseImplPlane::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const
{
  double u = 0.0;
  double v = 0.0;
  _plane.Project(iPoint, u, v);
  oParam = KORSurParam(u, v, &kMonoPatch);
  return KORSurface::KOROneSolution;
}

const KORSurParamReference* BaseImplPlane::GetParamReference() const { return &kMonoPatch; }

void BaseImplPlane::GetAxis(KORMathPoint& oOrigin, KORMathDirection& oFirst, KORMathDirection& oSecond) const
{
  oOrigin = _plane.GetOrigin();
  _plane.GetDirections(oFirst, oSecond);
}

void BaseImplPlane::GetNormal(KORMathPoint& oPoint, KORMathVector& oNormal) const
{
  oPoint = _plane.GetOrigin();
  oNormal = _plane.GetNormal();
}

void BaseImplCylinder::GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond,
                           KORMathVector& oThird) const
{
  oOrigin = _axis.GetOrigin();
  oFirst = _axis.GetFirstDirection();
  oSecond = _axis.GetSecondDirection();
  oThird = _axis.GetThirdDirection();
}

void BaseImplCone::GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond,
                           KORMathVector& oThird) const
{
  oOrigin = _axis.GetOrigin();
  oFirst = _axis.GetFirstDirection();
  oSecond = _axis.GetSecondDirection();
  oThird = _axis.GetThirdDirection();
}

KORMathPoint BaseImplCone::GetApex() const
{
  return _axis.GetOrigin() - (_startRadius / std::tan(_semiAngle)) * KORMathVector(_axis.GetThirdDirection());
}
