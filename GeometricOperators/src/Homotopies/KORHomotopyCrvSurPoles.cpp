#include "Homotopies/KORHomotopyCrvSurMk2.h"

#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORTemporaryObject.h"
#include "Homotopies/KORHomotopySupport.h"
#include "Homotopies/KORHomotopyUtilities.h"
#include "Homotopies/KORPoleLiftOff.h"
#include "Homotopies/KORSystem3x3s.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCreateDistance.h"
#include "KORCrvLimits.h"
#include "KORDistanceMinPtCrv.h"
#include "KORDistanceMinPtSur.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr int kMaxSlideExtensions = 20;
} // namespace

template <class Follows, class Grow>
void KORHomotopyCrvSurMk2::FinishSlide(int iMoving, Follows iFollows, Grow iGrow, double* ioX)
{
  const double starts[2] = {_edgeStart, _surfaceStart};
  const double along[2] = {iMoving == 0 ? _edgeIncrement : 0., iMoving == 1 ? _surfaceIncrement : 0.};
  double offsets[2] = {_edgeStart, _surfaceStart};
  const double steps = static_cast<double>(_steps);
  const long failedAt = KORHomotopySlide<2>(_steps, starts, along, offsets, iFollows, iGrow);
  if (failedAt)
  {
    double increments[2] = {along[0] / steps, along[1] / steps};
    KORHomotopyBisect(2, offsets, increments, iFollows);
    const double edgeStop = _edgeStop;
    const double surfaceStop = _surfaceStop;
    SetStops(offsets);
    (iMoving == 0 ? _surfaceStop : _edgeStop) = iMoving == 0 ? surfaceStop : edgeStop;
    if (std::fabs(offsets[iMoving] - starts[iMoving]) < KOREpsg)
      _diagnostic += 16;
  }
  StoreResults(ioX);
  if (failedAt)
    SelectDiagnostic(ioX, false);
}

int KORHomotopyCrvSurMk2::DetectPoleAtInitPoint(KORHomotopyLocks& ioLocks, double* oOffsets, double& oStep)
{
  oOffsets[0] = _edgeStart;
  oOffsets[1] = _surfaceStart;
  oStep = 1. / static_cast<double>(_steps);
  if (!_edgePole)
  {
    KORMathPoint pole;
    _surface->EvalPoint(_surfaceParam, pole);
    const KORMathVector normal = KORHomotopyNormal(*_surface, _surfaceParam);
    const KORMathDirection axis(normal.GetX(), normal.GetY(), normal.GetZ());
    if (_edgeIncrement == 0. && KORHomotopyHasPoleAxis(*_surface) && IsPoleSliding(_surface, axis) &&
        EdgeRunsAlong(pole, normal))
    {
      RunOnSurfacePoleSliding(normal, pole);
      return 0;
    }
    return RunOnPoleLiftOff(ioLocks, oOffsets, oStep);
  }
  KORCrvParam onCurve;
  _curve->CreateParam(_t, onCurve);
  const KORMathPoint point = KORPointAt(_curve, onCurve);
  const KORSurParam onSupport = KORUVAt(_curve, onCurve);
  const KORMathVector n1 = KORHomotopyNormal(*_support1, onSupport);
  const KORMathVector n = KORHomotopyNormal(*_surface, _surfaceParam);
  const bool sliding = n.IsOrthogonal(n1) ? std::fabs(_surfaceIncrement) <= KOREpsilon &&
                                              KORNormalLineLiesOn(GetFactory(), point, n1,
                                                                  const_cast<KORSurface*>(_surface), _working)
                                          : n.IsParallel(n1);
  const KORSurface* support = _support1->GetGeometricRep();
  const KORMathDirection direction(n1.GetX(), n1.GetY(), n1.GetZ());
  const bool slides = KORHomotopyHasPoleAxis(*support) && IsPoleSliding(support, direction);
  if (sliding && slides)
  {
    RunOnPoleSliding(ioLocks, n1, point);
    return 0;
  }
  if (!slides)
  {
    // Off the curve's end, where the support's pole lies.
    KORMathVector tangent;
    _curve->Eval(onCurve, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &tangent, nullptr, nullptr);
    const double speed = tangent.Norm();
    const double move = speed > 0. ? _resolution / speed : 0.;
    if (std::fabs(_t - _domain[0]) <= KORSqrtEpsg * (std::fabs(_domain[0]) + 1.))
      _x[0] = _t + move;
    else if (std::fabs(_t - _domain[1]) <= KORSqrtEpsg * (std::fabs(_domain[1]) + 1.))
      _x[0] = _t - move;
  }
  return 1;
}

void KORHomotopyCrvSurMk2::RunOnPoleSliding(KORHomotopyLocks& ioLocks, const KORMathVector& iDirection,
                                            const KORMathPoint& iPoint)
{
  const KOROwnedOperator<KORDistanceMinPtSur> distance(
    CreateDistanceMin(GetFactory(), iPoint, const_cast<KORSurface*>(_surface), 1, ADVANCED));
  distance->SetLimits(_working);
  double x[3] = {_t, _x[1], _x[2]};
  double foot[2] = {0., 0.};
  double gap = 0.;
  // The point along the direction at the edge offset stays at the surface's start offset from it.
  const auto follows = [&](const double* iOffsets) {
    distance->SetPoint(iPoint + iOffsets[0] * iDirection);
    distance->Run();
    gap = std::fabs(distance->GetDistance() - std::fabs(_surfaceStart));
    distance->GetSurParam().GetParams(foot[0], foot[1]);
    if (gap > 1e-8)
      return false;
    x[1] = foot[0];
    x[2] = foot[1];
    return true;
  };
  // A foot held on the border of the working limits extends the surface there; the step is then tried
  // again as one more step (a bounded number of times, in case the extensions never catch the ball up).
  int extensions = 0;
  const auto grow = [&](long iK) {
    const double remaining = static_cast<double>(std::max(_steps - iK, 1L));
    if (++extensions > kMaxSlideExtensions || !ExtendUnderSlide(ioLocks, foot[0], foot[1], x[1], x[2], gap, remaining))
      return false;
    distance->SetLimits(_working);
    return true;
  };
  FinishSlide(0, follows, grow, x);
}

bool KORHomotopyCrvSurMk2::EdgeRunsAlong(const KORMathPoint& iPoint, const KORMathVector& iDirection) const
{
  // A p-line of a plane is straight: along the line when its chord is and the point lies on it.
  if (!_curve->IsATypeOf(KORCurveTypeCode::PLine) || !_support1->IsATypeOf(KORSurfaceTypeCode::Plane))
    return false;
  KORCrvLimits limits;
  _curve->GetLimits(limits);
  const KORMathPoint a = KORPointAt(_curve, limits.GetStartParam());
  KORMathVector chord = KORPointAt(_curve, limits.GetEndParam()) - a;
  if (chord.IsNull())
    return false;
  chord.Normalize();
  return chord.IsParallel(iDirection) && ((iPoint - a) ^ chord).Norm() <= _resolution;
}

void KORHomotopyCrvSurMk2::RunOnSurfacePoleSliding(const KORMathVector& iDirection, const KORMathPoint& iPoint)
{
  const KOROwnedOperator<KORDistanceMinPtCrv> foot(
    CreateDistanceMin(GetFactory(), iPoint, const_cast<KORPCurve*>(_curve), ADVANCED));
  KORCrvLimits working;
  working.SetExtremities(_curveWorking[0], _curveWorking[1], _curve->GetParamReference());
  foot->SetLimits(working);
  double x[3] = {_t, _x[1], _x[2]};
  // The point along the pole's normal at the surface offset stays on the edge's start offset from C.
  const auto follows = [&](const double* iOffsets) {
    foot->SetPoint(iPoint + iOffsets[1] * iDirection);
    foot->Run();
    if (std::fabs(foot->GetDistance() - std::fabs(_edgeStart)) > 1e-8)
      return false;
    x[0] = foot->GetCrvParam().GetParam();
    return true;
  };
  FinishSlide(1, follows, [](long) { return false; }, x);
}

int KORHomotopyCrvSurMk2::RunOnPoleLiftOff(KORHomotopyLocks& ioLocks, double* oOffsets, double& oStep)
{
  const double rhoMin = std::min(_rhoEdge, _rhoSurface);
  const double dMax = std::max(std::fabs(_edgeIncrement), std::fabs(_surfaceIncrement));
  KORGeoFactory* implicit = GetFactory()->GetImplicitGeoFactory();
  KORMathPoint pole;
  _surface->EvalPoint(_surfaceParam, pole);
  const KORMathVector normal = KORHomotopyNormal(*_surface, _surfaceParam);
  const KORTemporaryObject plane{implicit, KORTangentPlaneAtPole(implicit, pole, normal)};
  const auto* tangent = static_cast<const KORPlane*>(plane.object);
  KORHomotopyLocks planeLock;
  planeLock.Add(tangent);
  KORSystem3x3s system(tangent, _curve, _support1, _edgeStart, _surfaceStart);
  double domain[6] = {_domain[0], _domain[1], -2. * dMax, 2. * dMax, -2. * dMax, 2. * dMax};
  double x[3] = {_x[0], 0., 0.};
  long liftSteps = std::min(std::max(static_cast<long>(std::floor(3. * dMax / rhoMin)), 2 * _steps), 40L);
  const auto solveAt = [&](double iDivisor) {
    oOffsets[0] = _edgeStart + _edgeIncrement / iDivisor;
    oOffsets[1] = _surfaceStart + _surfaceIncrement / iDivisor;
    double trial[3] = {x[0], x[1], x[2]};
    if (!SolveAt(system, domain, oOffsets, trial))
      return false;
    std::copy(trial, trial + 3, x);
    return true;
  };
  const double starts[2] = {_edgeStart, _surfaceStart};
  const bool solved = KORHomotopyLiftOffSolve(
    liftSteps, solveAt, [&] { return ExtendInLiftOff(ioLocks, system, domain, x); },
    [&] { return CheckForSolution(system, domain, starts, x); });
  if (!solved)
  {
    _diagnostic += 16;
    _edgeStop = 0.;
    _surfaceStop = 0.;
    return 0;
  }
  KORSurParam onPlane;
  tangent->CreateParam(x[1], x[2], onPlane);
  KORMathPoint lifted;
  tangent->EvalPoint(onPlane, lifted);
  const KORPoleLanding landing =
    KORLandOffPole(GetFactory(), const_cast<KORSurface*>(_surface), _working, _callerSurfaceLimits.get(), lifted, _x[1],
                   _x[2], _resolution);
  if (landing.failure)
  {
    _diagnostic = landing.failure;
    _surfaceDiagnostics[2] = landing.surfaceDiagnostic;
    _poleU = landing.u;
    _poleV = landing.v;
    _edgeStop = 0.;
    _surfaceStop = 0.;
    return 0;
  }
  _x[0] = x[0];
  _x[1] = landing.u;
  _x[2] = landing.v;
  oStep = static_cast<double>(liftSteps - 1) / (static_cast<double>(liftSteps) * static_cast<double>(_steps));
  _liftedOff = true;
  return 1;
}

namespace
{
double AngleOfNormalsInDegrees(const KORMathVector& iFirst, const KORMathVector& iSecond)
{
  return iFirst.GetAngleTo(iSecond) * 180. / std::numbers::pi;
}

void ReportHomotopyGap(const char* iWhat, double iDistance, double iTolerance, const char* iIndent, double iAngle,
               const double* iMaxGap)
{
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << "KORHomotopyCrvSur::Run() - Distance between " << iWhat << " = " << iDistance << " > Tol = " << iTolerance
      << KORTOVOutput::endl << iIndent << "Angle between normals is " << iAngle << " degrees" << KORTOVOutput::endl;
  if (iMaxGap)
    out << iIndent << "MaxGap of EdgeCurve is " << *iMaxGap << KORTOVOutput::endl;
}
} // namespace

void KORHomotopyCrvSurMk2::CheckHomotopyCrvSur() const
{
  const double edgeOffset = _edgeStart + KORHomotopySign(_side) * KORHomotopySign(_callerEdgeIncrement) * std::fabs(_edgeStop);
  const double surfaceOffset = _surfaceStart + _surfaceStop;
  KORCrvParam onCurve;
  _curve->CreateParam(_t, onCurve);
  const KORMathPoint c = KORPointAt(_curve, onCurve);
  const KORSurParam onSupport = KORUVAt(_curve, onCurve);
  const KORMathVector n1 = KORHomotopyNormal(*_support1, onSupport);
  KORMathPoint s;
  _surface->EvalPoint(_surfaceParam, s);
  const KORMathVector n = KORHomotopyNormal(*_surface, _surfaceParam);
  const KORMathPoint pc = c + edgeOffset * n1;
  const KORMathPoint ps = s + surfaceOffset * n;
  double tolerance = ps.DistanceTo(s) + pc.DistanceTo(c) + 1.;
  KORMathPoint pr;
  KORMathVector n2;
  const bool report = _support2 && _curve2;
  if (report)
  {
    KORCrvParam onSecond;
    _edge->GetEquivalentPoint(onCurve, _curve, _curve2, onSecond, 1);
    const KORMathPoint c2 = KORPointAt(_curve2, onSecond);
    const KORSurParam onSupport2 = KORUVAt(_curve2, onSecond);
    n2 = KORHomotopyNormal(*_support2, onSupport2);
    if (n2 * n1 < 0.)
      n2 = -n2;
    pr = c2 + edgeOffset * n2;
    tolerance += pr.DistanceTo(c2);
  }
  tolerance *= KOREpsg;
  constexpr const char* kIndent = "                           ";
  if (pc.DistanceTo(ps) > tolerance)
    ReportHomotopyGap("PointOnPCurve and PointOnSurface", pc.DistanceTo(ps), tolerance, "    ", AngleOfNormalsInDegrees(n1, n), nullptr);
  if (!report)
    return;
  const double maxGap = _edge->GetMaxGap();
  if (pc.DistanceTo(pr) > tolerance)
    ReportHomotopyGap("PointOnPCurve and PointOnReport", pc.DistanceTo(pr), tolerance, kIndent, AngleOfNormalsInDegrees(n1, n2), &maxGap);
  if (ps.DistanceTo(pr) > tolerance)
    ReportHomotopyGap("PointOnSurface and PointOnReport", ps.DistanceTo(pr), tolerance, kIndent, AngleOfNormalsInDegrees(n, n2),
              &maxGap);
}

bool KORHomotopyCrvSurMk2::ExtendInLiftOff(KORHomotopyLocks& ioLocks, KORSystem3x3s& ioSystem, double* ioDomain,
                                           const double* iX)
{
  double previous[3] = {iX[0], iX[1], iX[2]};
  double next[3];
  if (ioSystem.NewtonStep(previous, next) == 5)
    return false;
  // The tangent plane stands for the surface: being unbounded, it grows by widening its box across the side
  // left, by the reach an extension of the surface would have.
  const auto needs = [&](long iBound) { return iBound >= 2 || NeedsAnExtrapol(ioDomain, iBound, 1e-8); };
  const auto extend = [&](long iBound, double iFraction) {
    if (iBound >= 2)
    {
      const long axis = iBound / 2;
      const double length = static_cast<double>(_steps) + (1. - iFraction);
      const double reach = 1.2 * length * std::fabs(next[axis] - previous[axis]);
      ioDomain[iBound] += iBound % 2 ? reach : -reach;
      return reach > 0.;
    }
    if (!TryExtrapolation(ioLocks, ioSystem, 0, iBound, iFraction, previous, next))
      return false;
    ioDomain[0] = _domain[0];
    ioDomain[1] = _domain[1];
    return true;
  };
  if (!KORHomotopyEscape(3, ioDomain, previous, next, needs, [](long, const double*) {}, extend))
    return false;
  // As in the main loop, the step tried again is one more step.
  ++_steps;
  return true;
}
