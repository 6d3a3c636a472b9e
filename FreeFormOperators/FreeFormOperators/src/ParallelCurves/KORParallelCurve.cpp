#include "KORParallelCurve.h"

#include "KORCircle.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORPCircle.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORPoint.h"
#include "KORParallelVectFunctX.h"
#include "KORSurParam.h"

#include <cmath>

namespace
{
const KORPlane* ParallelPlaneOf(const KORSurface* iPlane)
{
  const auto* plane = dynamic_cast<const KORPlane*>(iPlane);
  if (!plane)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  return plane;
}

KORMathVector ParallelPlaneNormal(const KORSurface* iPlane)
{
  KORMathPoint origin;
  KORMathVector normal;
  static_cast<const KORPlane*>(iPlane)->GetNormal(origin, normal);
  normal.Normalize();
  return normal;
}

// The parameter of the plane at a point of space (its projection).
KORSurParam ParallelPlaneParam(const KORSurface* iPlane, const KORMathPoint& iPoint)
{
  KORMathPlane axis;
  static_cast<const KORPlane*>(iPlane)->GetAxis(axis);
  double u = 0.0, v = 0.0;
  axis.Project(iPoint, u, v);
  KORSurParam param;
  iPlane->CreateParam(u, v, param);
  return param;
}

double ParallelSign(double iValue) { return iValue < 0.0 ? -1.0 : 1.0; }
} // namespace

KORParallelCurve::KORParallelCurve(KORGeoFactory* iFactory, const KORGeometry* iGeometry, short iOrientation,
                                   const KORSurface* iPlane, short iSide, double iOffset, KORSurLimits* iSurLimits)
  : _geometry(iGeometry), _plane(iPlane), _surLimits(iSurLimits), _factory(iFactory),
    _side(iSide < 0 ? short(-1) : short(1)), _orientation(iOrientation < 0 ? short(-1) : short(1)), _offset(iOffset)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORParallelCurve", "KORGeoFactory");
  if (!iGeometry)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORParallelCurve", "KORGeometry");
  if (!iPlane)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORParallelCurve", "KORSurface");
  ParallelPlaneOf(iPlane);
  if (!std::isfinite(iOffset))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Offset");
  // A parallel farther than the model's diagonal lies outside the model, where its points are no longer
  // computed soundly.
  const double modelSize = iFactory->GetModelSize();
  if (modelSize > 0.0 && std::fabs(iOffset) > KORSQRT3 * modelSize)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "OffsetToLarge");
  if (const auto* curve = dynamic_cast<const KORCurve*>(iGeometry))
    curve->GetLimits(_limits);
}

void KORParallelCurve::SetLimits(KORCrvLimits iLimits) { _limits = iLimits; }

void KORParallelCurve::SetLaw(KORLaw* iLaw, KORFrFCompositeCurveMapping* iMapping, int iOption)
{
  _law = iLaw;
  _mapping = iMapping;
  _option = iOption;
}

void KORParallelCurve::Run()
{
  if (const auto* pcurve = dynamic_cast<const KORPCurve*>(_geometry))
    return RunOnPCurve(pcurve);
  const auto* point = dynamic_cast<const KORPoint*>(_geometry);
  if (!point)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "ParallelWithBadType");
  if (std::fabs(_offset) <= _factory->GetResolution())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Offset");
  KORMathPoint centre;
  point->GetMathPoint(centre);
  _result = _factory->CreateCircle(std::fabs(_offset), KORMathPlane(centre, ParallelPlaneNormal(_plane)));
}

void KORParallelCurve::OffsetDirection(const KORPCurve* iPCurve, double iRatio, const KORMathVector& iNormal,
                                       double* oPoint, KORMathVector& oDirection) const
{
  const double low = _limits.GetLowParam();
  const double high = _limits.GetHighParam();
  KORCrvParam param;
  iPCurve->CreateParam(low + iRatio * (high - low), param);
  KORMathPoint point;
  KORMathVector tangent;
  iPCurve->Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &tangent, nullptr, nullptr);
  point.GetCoord(oPoint);
  tangent *= double(_orientation);
  if (tangent.Normalize() <= KOREpsg)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "ZeroLengthCurve");
  oDirection = (double(_side) * iNormal) ^ tangent;
  oDirection.Normalize();
  oDirection *= ParallelSign(_offset);
}

void KORParallelCurve::RunOnPCurve(const KORPCurve* iPCurve)
{
  const auto* line = dynamic_cast<const KORPLine*>(iPCurve);
  const auto* circle = dynamic_cast<const KORPCircle*>(iPCurve);
  if (_law || (!line && !circle))
  {
    KORParallelVectFunctX function(_factory, const_cast<KORPCurve*>(iPCurve), _offset, _orientation);
    function.SetLaw(_law, _mapping, _option);
    function.SetLimits(_limits);
    _result = function.GetResult();
    return;
  }
  const KORMathVector normal = ParallelPlaneNormal(_plane);
  const double size = std::fabs(_offset);
  double start[3], middle[3], end[3];
  KORMathVector dStart, dMiddle, dEnd;
  OffsetDirection(iPCurve, 0.0, normal, start, dStart);
  OffsetDirection(iPCurve, 1.0, normal, end, dEnd);
  KORSurface* plane = const_cast<KORSurface*>(_plane);
  OffsetDirection(iPCurve, 0.5, normal, middle, dMiddle);
  // A curve that stays at one point has no side to offset to.
  const double resolution = _factory->GetResolution();
  if ((KORMathPoint(start) - KORMathPoint(middle)).Norm() <= resolution &&
      (KORMathPoint(end) - KORMathPoint(middle)).Norm() <= resolution)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "ZeroLengthCurve");
  if (line)
  {
    const KORMathPoint a = KORMathPoint(start) + size * dStart;
    const KORMathPoint b = KORMathPoint(end) + size * dEnd;
    _result = _factory->CreatePLine(ParallelPlaneParam(_plane, a), ParallelPlaneParam(_plane, b), plane);
    return;
  }
  KORSurParam centreUV;
  circle->GetCenter(centreUV);
  KORMathPoint centre;
  _plane->EvalPoint(centreUV, centre);
  const double radius = circle->GetRadius();
  const double s = ParallelSign((KORMathPoint(start) - centre) * dStart);
  if (s < 0.0 && radius <= size)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "OffsetToLarge");
  const double newRadius = std::fabs(radius + s * size);
  auto onRay = [&](const double* iPoint) {
    KORMathVector ray = KORMathPoint(iPoint) - centre;
    ray.Normalize();
    return ParallelPlaneParam(_plane, centre + newRadius * ray);
  };
  // Three points cannot carry a whole circle: it keeps its angles.
  if ((KORMathPoint(start) - KORMathPoint(end)).Norm() <= resolution)
  {
    _result = _factory->CreatePCircle(newRadius, centreUV, circle->GetStartAngle(), circle->GetEndAngle(), plane);
    return;
  }
  _result = _factory->CreatePCircle(onRay(start), onRay(middle), onRay(end), plane);
}
