#include "PocketBorder/KORBorderForPocketOffsetMk2.h"

#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCylinder.h"
#include "KORDirectionalSurface.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORPCircle.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
using namespace KORSurfaceTypeCode;

double PocketBorderGlobal(const KORCrvParam& iParam)
{
  return iParam.GetParam();
}
} // namespace

KORBorderForPocketOffsetMk2::KORBorderForPocketOffsetMk2(KORGeoFactory* iFactory, KORPCurve* iPCurve,
                                                         KORCrvLimits* iLimits, double iAngle, double iLength)
  : _factory(iFactory)
  , _pcurve(iPCurve)
  , _support(iPCurve->GetSurface())
  , _angle(iAngle)
{
  if (iLength == 0.)
    KORGeoOpeThrowInternalError(0x20005);
  if (std::fabs(iAngle) > KOREpsilon)
    KORGeoOpeThrowInternalError(0x20005, "KORBorderForPocketOffset temporary restriction. Angle different from 0");
  _start = std::min(0., iLength);
  _end = std::max(0., iLength);
  if (iLimits)
    _limits = *iLimits;
  else
    // The curve's own limits: the maximal limits of a line reach about 1e6 away, where the wall's
    // origin would cost its precision.
    _pcurve->GetLimits(_limits);
  while (_support->IsATypeOf(KORSurfaceTypeCode::Offset))
    _support = const_cast<KORSurface*>(_support->GetGeometricRep());
  SelectMode();
}

KORBorderForPocketOffsetMk2::~KORBorderForPocketOffsetMk2()
{
  if (_mappingOwned)
    delete _mapping;
}

void KORBorderForPocketOffsetMk2::SelectMode()
{
  const bool line = _pcurve->IsATypeOf(KORCurveTypeCode::PLine);
  if (_support->IsATypeOf(Plane))
  {
    _mode = line ? PlaneMode : _pcurve->IsATypeOf(KORCurveTypeCode::PCircle) ? CylinderMode : DirectionalMode;
    return;
  }
  if (!line)
    return;
  const long iso = static_cast<const KORPLine*>(_pcurve)->IsIsoParametric();
  if (iso != 1 && iso != 2)
    return;
  if (_support->IsATypeOf(Cylinder))
    _mode = PlaneMode;
  else if (iso == 1 && (_support->IsATypeOf(TabulatedCylinder) || _support->IsATypeOf(Cone) ||
                        _support->IsATypeOf(Fillet) || _support->IsATypeOf(Chamfer) || _support->IsATypeOf(Draft)))
    _mode = PlaneMode;
}

void KORBorderForPocketOffsetMk2::SetSurfaceMode(long iMode)
{
  if (iMode == 1 && _mode == PlaneMode)
    _mode = DirectionalMode;
}

void KORBorderForPocketOffsetMk2::ChangeLength(double iStart, double iEnd)
{
  _start = iStart;
  _end = iEnd;
}

KORMathSetOfPointsND* KORBorderForPocketOffsetMk2::GetMappingForDirectionalSurface()
{
  _mappingOwned = false;
  return _mapping;
}

void KORBorderForPocketOffsetMk2::CurveFrame(const KORCrvParam& iParam, KORMathPoint& oPoint, KORMathVector& oTangent,
                                             KORMathVector& oNormal) const
{
  _pcurve->Eval(iParam, KORCrvEvalCommand::EvalUpToFirstDerivative, &oPoint, &oTangent, nullptr, nullptr);
  // Unit: the plane through P, P + N and P + T takes its parameter scale from T.
  oTangent = KORMathDirection(oTangent);
  KORMathDirection normal;
  KORSurParam uv;
  _pcurve->EvalUV(iParam, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  _support->EvalNormal(uv, normal);
  oNormal = normal;
}

void KORBorderForPocketOffsetMk2::Run()
{
  _previousReused = false;
  if (_mode == PlaneMode)
    RunPlane();
  else if (_mode == CylinderMode)
    RunCylinder();
  else
    RunDirectional();
}

void KORBorderForPocketOffsetMk2::RunDirectional()
{
  if (_mappingOwned)
    delete _mapping;
  _mapping = new KORMathSetOfPointsND(2);
  _mappingOwned = true;
  KORSurface* wall = _factory->CreateDirectionalSurface(_pcurve, &_limits, _angle, 1., *_mapping);
  KORSurLimits limits;
  wall->GetLimits(limits);
  double u0, v0, u1, v1;
  limits.GetExtremities(u0, v0, u1, v1);
  limits.SetExtremities(u0, _start, u1, _end, limits.GetReference());
  wall->SetLimits(limits);
  _wall = wall;
}

void KORBorderForPocketOffsetMk2::RunPlane()
{
  KORMathPoint point;
  KORMathVector tangent, normal;
  CurveFrame(_limits.GetStartParam(), point, tangent, normal);
  if (_previous && _previous->IsATypeOf(Plane))
  {
    KORMathPoint origin;
    KORMathVector planeNormal;
    static_cast<const KORPlane*>(_previous)->GetNormal(origin, planeNormal);
    if (planeNormal.IsOrthogonal(point - origin) && planeNormal.IsParallel(normal ^ tangent))
    {
      _wall = _previous;
      _previousReused = true;
      return;
    }
  }
  _wall = _factory->CreatePlane(point, point + normal, point + tangent);
}

void KORBorderForPocketOffsetMk2::RunCylinder()
{
  const KORPCircle* circle = static_cast<const KORPCircle*>(_pcurve);
  KORMathPoint point;
  KORMathVector tangent, normal;
  CurveFrame(KORCrvParam(0., _limits.GetStartParam()), point, tangent, normal);
  const double radius = circle->GetRadius();
  KORSurParam centreUV;
  circle->GetCenter(centreUV);
  KORMathPoint centre;
  _support->EvalPoint(centreUV, centre);
  const double startAngle = circle->GetStartAngle(), endAngle = circle->GetEndAngle();
  if (_previous && _previous->IsATypeOf(Cylinder))
  {
    KORCylinder* cylinder = static_cast<KORCylinder*>(_previous);
    KORMathAxis axis;
    cylinder->GetAxis(axis);
    if (std::fabs(cylinder->GetRadius() - radius) < KOREpsilon &&
        (axis.GetOrigin() - centre).SquareNorm() < KORSquareEpsilon && axis.GetThirdDirection().IsParallel(normal))
    {
      cylinder->SetAngle(std::min(cylinder->GetStartAngle(), startAngle), std::max(cylinder->GetEndAngle(), endAngle));
      _wall = _previous;
      _previousReused = true;
      return;
    }
  }
  const KORMathDirection first(tangent ^ normal), second(tangent), third(normal);
  _wall = _factory->CreateCylinder(KORMathAxis(centre, first, second, third), radius, _start, _end, startAngle, endAngle);
}

void KORBorderForPocketOffsetMk2::GetSurParamFromCrvParam(const KORCrvParam& iParam, KORSurParam& oParam)
{
  if (_mode == DirectionalMode)
    WallParamThroughMapping(iParam, oParam);
  else
    WallParamOfAnalyticWall(iParam, oParam);
}

void KORBorderForPocketOffsetMk2::WallParamOfAnalyticWall(const KORCrvParam& iParam, KORSurParam& oParam) const
{
  const KORSurface* wall = _previousReused ? _previous : _wall;
  KORMathPoint point;
  _pcurve->Eval(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  if (wall->GetParam(point, oParam) < KORSurface::KORSolutionOnSeam)
    return;
  // On a seam: the side is the one of the curve's middle, towards the end of the curve the parameter is nearer.
  double low, high;
  _limits.GetExtremities(low, high);
  KORMathPoint middle;
  _pcurve->Eval(KORCrvParam(0.5, _limits), KORCrvEvalCommand::EvalPoint, &middle, nullptr, nullptr, nullptr);
  KORSurParam atMiddle;
  wall->GetParam(middle, atMiddle);
  KORSurLimits wallLimits;
  wall->GetLimits(wallLimits);
  const double t = PocketBorderGlobal(iParam);
  const KORSurParam corner = std::fabs(t - high) < std::fabs(t - low) ? wallLimits.GetEndParam() : wallLimits.GetStartParam();
  KORSurLimits box;
  box.SetExtremities(std::min(atMiddle.GetParamU(), corner.GetParamU()), std::min(atMiddle.GetParamV(), corner.GetParamV()),
                     std::max(atMiddle.GetParamU(), corner.GetParamU()), std::max(atMiddle.GetParamV(), corner.GetParamV()),
                     wallLimits.GetReference());
  wall->GetParam(point, oParam, box);
}

void KORBorderForPocketOffsetMk2::WallParamThroughMapping(const KORCrvParam& iParam, KORSurParam& oParam) const
{
  const long count = _mapping ? _mapping->GetNumberOfPoints() : 0;
  const double t = PocketBorderGlobal(iParam);
  double w = 0.;
  if (count == 1)
    w = _mapping->GetPoint(0)[1];
  else if (count > 1)
  {
    long d = 0;
    bool exact = false;
    if (t < _mapping->GetPoint(0)[0] - KORSqrtEpsg)
      d = 0;
    else if (t > _mapping->GetPoint(count - 1)[0] + KORSqrtEpsg)
      d = count - 2;
    else
    {
      for (long i = 0; i < count && !exact; ++i)
        if (std::fabs(t - _mapping->GetPoint(i)[0]) <= KORSqrtEpsg)
          exact = true, w = _mapping->GetPoint(i)[1];
      while (!exact && d + 2 < count && t > _mapping->GetPoint(d + 1)[0])
        ++d;
    }
    if (!exact)
    {
      const double* a = _mapping->GetPoint(d);
      const double* b = _mapping->GetPoint(d + 1);
      w = a[1] + (t - a[0]) * (b[1] - a[1]) / (b[0] - a[0]);
      KORMathPoint point;
      _pcurve->Eval(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
      w = Reconverge(point, a[1], w);
    }
  }
  _wall->CreateParam(w, 0., oParam);
}

double KORBorderForPocketOffsetMk2::Reconverge(const KORMathPoint& iPoint, double iLow, double iStart) const
{
  double x = iStart - iLow;
  double step = 1.;
  for (int k = 0; k < 3 && std::fabs(step) > KORSqrtEpsg; ++k)
  {
    KORSurParam param;
    _wall->CreateParam(iLow + x, 0., param);
    KORMathPoint q;
    KORMathVector qu, qv, quu, quv, qvv;
    _wall->EvalPoint(param, q);
    _wall->EvalFirstDeriv(param, qu, qv);
    _wall->EvalSecondDeriv(param, quu, quv, qvv);
    const KORMathVector gap = q - iPoint;
    const double s = qu * qu + gap * quu;
    if (std::fabs(s) <= KOREpsilon)
      break;
    step = (qu * gap) / s;
    if (std::fabs(step) >= 0.1 * std::fabs(x))
      break;
    x -= step;
  }
  return iLow + x;
}

KORPCurve* KORBorderForPocketOffsetMk2::CreateRuleLine(const KORCrvParam& iParam)
{
  KORSurface* wall = GetDirectionalSurface();
  if (!wall)
    return nullptr;
  KORSurParam onWall;
  GetSurParamFromCrvParam(iParam, onWall);
  if (_mode == DirectionalMode)
  {
    KORSurParam low, high;
    wall->CreateParam(onWall.GetParamU(), _start, low);
    wall->CreateParam(onWall.GetParamU(), _end, high);
    return LimitedToLengths(_factory->CreatePLine(low, high, wall));
  }
  KORMathPoint point;
  KORMathVector tangent, normal;
  CurveFrame(iParam, point, tangent, normal);
  KORSurParam a, b, c;
  if (wall->GetParam(point + _start * normal, a) == KORSurface::KORNoSolution ||
      wall->GetParam(point, b) == KORSurface::KORNoSolution ||
      wall->GetParam(point + _end * normal, c) == KORSurface::KORNoSolution)
    return nullptr;
  // Onto the period of the curve's own wall parameter (a seam may have sent the lookups to the other
  // end), measured at the curve's point: the rule does not rise symmetrically about it.
  const double du = onWall.GetParamU() - b.GetParamU();
  const double dv = onWall.GetParamV() - b.GetParamV();
  if (std::fabs(du) > KOREpsg || std::fabs(dv) > KOREpsg)
  {
    a.SetParam(a.GetParamU() + du, a.GetParamV() + dv);
    c.SetParam(c.GetParamU() + du, c.GetParamV() + dv);
  }
  return LimitedToLengths(_factory->CreatePLine(a, c, wall));
}

// On the walls made here the rule line's local parameter is the length along the normal (the plane's
// first direction is the unit normal, the cylinder's and directional surface's v the height), so its
// ends are set to the lengths exactly. A reused wall with other axes keeps the line from a to c: the
// lengths would move it off the curve there.
KORPCurve* KORBorderForPocketOffsetMk2::LimitedToLengths(KORPCurve* iLine) const
{
  if (!iLine)
    return nullptr;
  KORCrvLimits limits;
  iLine->GetLimits(limits);
  const KORCrvParam& low = limits.GetStartParam();
  const KORCrvParam& high = limits.GetEndParam();
  const double tolerance = KOREpsg * (1. + std::fabs(_start) + std::fabs(_end));
  if (low.GetArcNumber() != 1 || high.GetArcNumber() != 1 || std::fabs(low.GetLocalParam() - _start) > tolerance ||
      std::fabs(high.GetLocalParam() - _end) > tolerance)
    return iLine;
  iLine->SetLimits(KORCrvLimits(KORCrvParam(1, _start, low), KORCrvParam(1, _end, low), KORNoVerification));
  return iLine;
}

long KORBorderForPocketOffsetMk2::GetOrientation()
{
  KORMathPoint point;
  KORMathVector tangent, normal;
  const KORCrvParam start = _limits.GetStartParam();
  CurveFrame(start, point, tangent, normal);
  KORSurParam onWall;
  GetSurParamFromCrvParam(start, onWall);
  KORMathDirection wallNormal;
  GetDirectionalSurface()->EvalNormal(onWall, wallNormal);
  const double det = (tangent ^ normal) * wallNormal;
  return det > KOREpsg ? 1 : det < -KOREpsg ? -1 : 0;
}

KORBorderForPocketOffset* CreateBorderForPocketOffset(KORGeoFactory* iFactory, KORPCurve* iPCurve,
                                                      KORCrvLimits* iLimits, double iAngle, double iLength,
                                                      KORSkillValue iSkill)
{
  KORBorderForPocketOffset* border = new KORBorderForPocketOffsetMk2(iFactory, iPCurve, iLimits, iAngle, iLength);
  if (iSkill == BASIC)
  {
    try
    {
      border->Run();
    }
    catch (...)
    {
      delete border;
      throw;
    }
  }
  return border;
}

void Remove(KORBorderForPocketOffset*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
