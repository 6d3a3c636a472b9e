#include "Frame/KORCurveEvaluation.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "KORConnectStartHomotopy.h"

#include "Analysis/KOREquationUse.h"
#include "KORChamferTool.h"
#include "KORCircle.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "KORConstantFilletTool.h"
#include "KORCreateDistance.h"
#include "KORCurve.h"
#include "KORDistanceMinPtCrv.h"
#include "KORDistanceMinPtSur.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathImplicitSystem.h"
#include "KORMathIntervalND.h"
#include "KORMathPlane.h"
#include "KORPCurve.h"
#include "KORPointOnSurface.h"
#include "KORSurface.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
KORSurLimits MaxLimitsOf(const KORPCurve* iPCurve)
{
  KORSurLimits limits;
  iPCurve->GetSurface()->GetMaxLimits(limits);
  return limits;
}

double Dot(const double* iA, const double* iB, long iCount)
{
  double sum = 0.0;
  for (long i = 0; i < iCount; ++i)
    sum += iA[i] * iB[i];
  return sum;
}
} // namespace

KORConnectStartHomotopy::KORConnectStartHomotopy(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORCrvParam iParam1,
                                                 long iOrientation1, KORPCurve* iPCurve2, KORCrvParam iParam2,
                                                 long iOrientation2, const KORConnectTool* iTool,
                                                 KORSkillValue iSkill, double* iOffset, const KORConnectToolKit* iKit)
  : KORConnectStartHomotopy(iFactory, iPCurve1, iParam1, iOrientation1, MaxLimitsOf(iPCurve1), iPCurve2, iParam2,
                            iOrientation2, MaxLimitsOf(iPCurve2), iTool, iSkill, iOffset, iKit)
{
}

KORConnectStartHomotopy::KORConnectStartHomotopy(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORCrvParam iParam1,
                                                 long iOrientation1, KORSurLimits iLimits1, KORPCurve* iPCurve2,
                                                 KORCrvParam iParam2, long iOrientation2, KORSurLimits iLimits2,
                                                 const KORConnectTool* iTool, KORSkillValue iSkill, double* iOffset,
                                                 const KORConnectToolKit* iKit)
  : _pcurve1(iPCurve1), _pcurve2(iPCurve2), _orientation1(iOrientation1), _orientation2(iOrientation2),
    _edgeParam1(iParam1), _edgeParam2(iParam2), _limits1(iLimits1), _limits2(iLimits2),
    _surface1(iPCurve1->GetSurface()), _surface2(iPCurve2->GetSurface()), _factory(iFactory), _tool(iTool),
    _kit(iKit ? *iKit : KORConnectBuiltInToolKit())
{
  if (iOffset)
    _offset.assign(iOffset, iOffset + Dimension());
  if (iSkill == BASIC)
    Run();
}

KORConnectStartHomotopy::~KORConnectStartHomotopy() = default;

long KORConnectStartHomotopy::ToolType() const { return _tool ? _tool->GetType() : -1; }

long KORConnectStartHomotopy::Dimension() const
{
  return ToolType() == KORConnectToolType::VariableFillet ? 5 : 4;
}

void KORConnectStartHomotopy::SetSpineLimits(const KORCrvParam* iStart, const KORCrvParam* iEnd)
{
  _spineStart = iStart;
  _spineEnd = iEnd;
}

int KORConnectStartHomotopy::SolveOnCrossPlane(const double* iNormal, double iConstant, double* ioX,
                                               bool iRetryReduced)
{
  const KORConnectToolMakers* makers = _kit.Find(_tool);
  if (!makers || !makers->surSurEquation)
    return 9;
  const long n = Dimension();
  KORMathIntervalND domain(n);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  _limits1.GetExtremities(uMin, vMin, uMax, vMax);
  domain.SetInterval(0, KORMathInterval(uMin, uMax));
  domain.SetInterval(1, KORMathInterval(vMin, vMax));
  _limits2.GetExtremities(uMin, vMin, uMax, vMax);
  domain.SetInterval(2, KORMathInterval(uMin, uMax));
  domain.SetInterval(3, KORMathInterval(vMin, vMax));
  if (n == 5)
  {
    double wMin = 0.0;
    double wMax = 0.0;
    if (_spineStart && _spineEnd)
    {
      wMin = _spineStart->GetParam();
      wMax = _spineEnd->GetParam();
    }
    else if (KORCurve* spine = makers->spine ? makers->spine(_tool) : nullptr)
    {
      KORCrvLimits limits;
      spine->GetLimits(limits);
      limits.GetExtremities(wMin, wMax);
    }
    domain.SetInterval(4, KORMathInterval(std::min(wMin, wMax), std::max(wMin, wMax)));
  }
  KORConnectEquationArgs args;
  args.surface[0] = _surface1;
  args.surface[1] = _surface2;
  args.orientation[0] = _orientation1;
  args.orientation[1] = _orientation2;
  args.tool = _tool;
  if (ToolType() == KORConnectToolType::ConstantFillet)
    args.radius = static_cast<const KORConstantFilletTool*>(_tool)->GetRadius();
  std::unique_ptr<KORMathImplicitSystem> system(makers->surSurEquation(args));
  if (!system)
    return 9;
  std::vector<double> x(ioX, ioX + n);
  int diagnostic = system->SolveOnHyperPlane(domain, iNormal, iConstant, x.data());
  if (diagnostic != 0 && iRetryReduced && ToolType() == KORConnectToolType::ConstantFillet)
  {
    // A radius a hundredth of the resolution smaller may converge where the radius itself does not.
    args.radius -= _factory->GetResolution() / 100.0;
    system.reset(makers->surSurEquation(args));
    x.assign(ioX, ioX + n);
    diagnostic = system ? system->SolveOnHyperPlane(domain, iNormal, iConstant, x.data()) : 9;
  }
  if (ToolType() == KORConnectToolType::VariableFillet)
  {
    _spineParam.SetParam(x[4]);
    const KORMathFunctionX* law = makers->radiusLaw ? makers->radiusLaw(_tool) : nullptr;
    _radius = law ? law->Eval(x[4]) : 0.0;
  }
  if (diagnostic == 0)
    std::copy(x.begin(), x.end(), ioX);
  return diagnostic;
}

void KORConnectStartHomotopy::KeepResult(const double* iX)
{
  _surface1->CreateParam(iX[0], iX[1], _result1);
  _surface2->CreateParam(iX[2], iX[3], _result2);
  _direction1 = static_cast<double>(_orientation1) * KORMathVector(KORSurfaceNormalAt(*_surface1, _result1));
  _direction2 = static_cast<double>(_orientation2) * KORMathVector(KORSurfaceNormalAt(*_surface2, _result2));
  _contact1 = KORPointAt(*_surface1, _result1);
  _contact2 = KORPointAt(*_surface2, _result2);
  const long type = ToolType();
  if (type == KORConnectToolType::ConstantFillet || type == KORConnectToolType::VariableFillet)
    _centre = _contact1 + _radius * _direction1;
  std::copy(iX, iX + Dimension(), _start);
  _diagnostic = 1;
}

bool KORConnectStartHomotopy::EstimateSection(double* ioX)
{
  const KORSurParam edge1 = KORUVAt(_pcurve1, _edgeParam1);
  const KORSurParam edge2 = KORUVAt(_pcurve2, _edgeParam2);
  const KORMathVector d1 = static_cast<double>(_orientation1) * KORMathVector(KORSurfaceNormalAt(*_surface1, edge1));
  const KORMathVector d2 = static_cast<double>(_orientation2) * KORMathVector(KORSurfaceNormalAt(*_surface2, edge2));
  const KORMathPoint e = KORPointAt(*_surface1, edge1);
  KORMathPoint targets[2];
  const long type = ToolType();
  if (type == KORConnectToolType::ConstantFillet || type == KORConnectToolType::VariableFillet)
  {
    const double k = std::sqrt(std::max((d1 * d2 + 1.0) / 2.0, 0.0));
    if (k < KOREpsg)
      return false;
    const KORMathDirection b(d1 + d2);
    const KORMathPoint centre = e + (_radius / k) * b;
    targets[0] = centre - _radius * d1;
    targets[1] = centre - _radius * d2;
  }
  else if (type == KORConnectToolType::ChamferDistances || type == KORConnectToolType::ChamferDistanceAngle)
  {
    if (d1.IsParallel(d2))
      return false;
    const auto* chamfer = static_cast<const KORChamferTool*>(_tool);
    const KORMathDirection across(d1 ^ d2);
    const KORMathDirection t1(across ^ d1);
    const KORMathDirection t2((-1.0 * across) ^ d2);
    const double distance2 = type == KORConnectToolType::ChamferDistances
                               ? chamfer->GetSecondValue()
                               : chamfer->GetFirstValue() * std::tan(chamfer->GetSecondValue());
    targets[0] = e + chamfer->GetFirstValue() * t1;
    targets[1] = e + distance2 * t2;
  }
  else
    return false;
  KORSurface* surfaces[2] = {_surface1, _surface2};
  const KORSurLimits* limits[2] = {&_limits1, &_limits2};
  for (int i = 0; i < 2; ++i)
  {
    std::unique_ptr<KORDistanceMinPtSur> distance(CreateDistanceMin(_factory, targets[i], surfaces[i], 1, ADVANCED));
    distance->SetLimits(*limits[i]);
    distance->Run();
    const KORSurParam foot = distance->GetSurParam();
    ioX[2 * i] = foot.GetParamU();
    ioX[2 * i + 1] = foot.GetParamV();
  }
  return true;
}

void KORConnectStartHomotopy::Run()
{
  _diagnostic = 0;
  const long n = Dimension();
  const long type = ToolType();
  const KORConnectToolMakers* makers = _kit.Find(_tool);
  if (type == KORConnectToolType::ConstantFillet)
    _radius = static_cast<const KORConstantFilletTool*>(_tool)->GetRadius();

  // The edge point.
  const KORSurParam edge1 = KORUVAt(_pcurve1, _edgeParam1);
  const KORSurParam edge2 = KORUVAt(_pcurve2, _edgeParam2);
  _contact1 = KORPointAt(*_surface1, edge1);
  _contact2 = KORPointAt(*_surface2, edge2);
  double x[5] = {edge1.GetParamU(), edge1.GetParamV(), edge2.GetParamU(), edge2.GetParamV(), 0.0};
  if (type == KORConnectToolType::VariableFillet)
  {
    KORCurve* spine = makers && makers->spine ? makers->spine(_tool) : nullptr;
    if (!spine)
    {
      _diagnostic = 2;
      return;
    }
    const KORMathPoint middle = _contact1 + 0.5 * (_contact2 - _contact1);
    std::unique_ptr<KORDistanceMinPtCrv> distance(CreateDistanceMin(_factory, middle, spine, ADVANCED));
    if (_spineStart && _spineEnd)
      distance->SetLimits(KORCrvLimits(*_spineStart, *_spineEnd, KORVerifyOrder));
    distance->Run();
    _spineParam = distance->GetCrvParam();
    x[4] = _spineParam.GetParam();
  }
  if (!_offset.empty())
  {
    std::vector<double> offset = _offset;
    if (type == KORConnectToolType::VariableFillet)
    {
      // Each support's offset scaled to the radius at the spine parameter.
      const KORMathFunctionX* law = makers && makers->radiusLaw ? makers->radiusLaw(_tool) : nullptr;
      const double radius = law ? law->Eval(x[4]) : 0.0;
      const KORSurParam* params[2] = {&edge1, &edge2};
      KORSurface* surfaces[2] = {_surface1, _surface2};
      for (int i = 0; i < 2; ++i)
      {
        KORMathVector su;
        KORMathVector sv;
        surfaces[i]->EvalFirstDeriv(*params[i], su, sv);
        const double length = (offset[2 * i] * su + offset[2 * i + 1] * sv).Norm();
        if (length > KOREpsg)
        {
          offset[2 * i] *= radius / length;
          offset[2 * i + 1] *= radius / length;
        }
      }
    }
    for (long i = 0; i < n; ++i)
      x[i] += offset[static_cast<std::size_t>(i)];
  }

  // The direction of the edge in parameter space, which the solves keep X across.
  double q[5] = {};
  {
    KOREquationUse<KORSurface> use1(_surface1);
    KOREquationUse<KORSurface> use2(_surface2);
    if (type == KORConnectToolType::VariableFillet)
    {
      KORConnectEquationArgs args;
      args.surface[0] = _surface1;
      args.surface[1] = _surface2;
      args.orientation[0] = _orientation1;
      args.orientation[1] = _orientation2;
      args.tool = _tool;
      std::unique_ptr<KORMathImplicitSystem> system(makers && makers->surSurEquation ? makers->surSurEquation(args)
                                                                                     : nullptr);
      if (system)
        system->EvalTangent(x, q);
    }
    else
    {
      const KORMathFunctionXY* first[3] = {};
      const KORMathFunctionXY* second[3] = {};
      _surface1->GetGlobalEquation(first[0], first[1], first[2]);
      _surface2->GetGlobalEquation(second[0], second[1], second[2]);
      KORFunctionIntersectionSurSur intersection(first, second, _factory->GetResolution(), 0.0);
      intersection.EvalTangent(x, q);
    }
  }
  double c = -Dot(q, x, n);

  const bool known = type == KORConnectToolType::ConstantFillet || type == KORConnectToolType::VariableFillet ||
                     type == KORConnectToolType::ChamferDistances ||
                     type == KORConnectToolType::ChamferDistanceAngle;
  if (SolveOnCrossPlane(q, c, x, true) == 0)
    KeepResult(x);
  else if (!known)
    _diagnostic = 2; // no estimate for a tool it has no section of: nothing converged
  else if (EstimateSection(x))
  {
    c = -Dot(q, x, n);
    if (SolveOnCrossPlane(q, c, x, false) == 0)
      KeepResult(x);
    else
      _diagnostic = 2;
  }
  const double resolution = _factory->GetResolution();
  if (resolution * resolution >= _contact1.SquareDistanceTo(_contact2))
    _diagnostic = 0;
}

void KORConnectStartHomotopy::CheckFound(const char* iMethod) const
{
  if (_diagnostic != 1)
    KORGeoOpeThrowInputError(0x20005, "Run", iMethod);
}

void KORConnectStartHomotopy::GetStartPoint(double* oValues) const
{
  CheckFound("GetStartPoint");
  std::copy(_start, _start + Dimension(), oValues);
}

KORSurParam KORConnectStartHomotopy::GetSurfaceParam(const KORSurface* iSurface) const
{
  CheckFound("GetSurfaceParam");
  return iSurface == _surface1 ? _result1 : _result2;
}

KORCrvParam KORConnectStartHomotopy::GetCrvParam(const KORCurve*) const
{
  CheckFound("GetCrvParam");
  return _spineParam;
}

KORCurve* KORConnectStartHomotopy::GetCurve() const
{
  CheckFound("GetCurve");
  const long type = ToolType();
  if (type == KORConnectToolType::ChamferDistances || type == KORConnectToolType::ChamferDistanceAngle)
    return _factory->CreateLine(_contact1, _contact2);
  if (type != KORConnectToolType::ConstantFillet && type != KORConnectToolType::VariableFillet)
    return nullptr;
  const KORMathPoint edge = KORPointAt(*_surface1, KORUVAt(_pcurve1, _edgeParam1));
  const KORMathDirection across(_direction1 ^ (edge - _centre));
  KORMathDirection third(across ^ (-1.0 * _direction1));
  if ((_contact2 - _centre) * third < 0.0)
    third = -third;
  const KORMathPlane plane(_centre, -1.0 * _direction1, third);
  const double opening = std::acos(std::clamp(_direction1 * _direction2, -1.0, 1.0));
  return _factory->CreateCircle(_radius, plane, 0.0, opening);
}

KORPointOnSurface* KORConnectStartHomotopy::GetPointOnSurface(const KORSurface* iSurface) const
{
  if (_diagnostic != 1)
    return nullptr;
  if (iSurface == _surface1)
    return _factory->CreatePointOnSurface(_result1, _surface1);
  return _factory->CreatePointOnSurface(_result2, _surface2);
}
