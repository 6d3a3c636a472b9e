#include "KORProjectionCrvSurMk2.h"

#include "Frame/KOROperatorMaker.h"
#include "Frame/KORTemporaryObject.h"
#include "KORCreateDistance.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathInterval2D.h"
#include "KORMathIntervalND.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSystemXYs.h"
#include "KORTOVOutput.h"
#include "Projections/KOREquationsProjectionCrvSur.h"
#include "Projections/KORProjectionGAOptimizer.h"
#include "Projections/KORSystemProjCrvIsoparU.h"
#include "Projections/KORSystemProjCrvIsoparV.h"
#include "KORPointOnCurve.h"
#include "KORCreateProjection.h"
#include "KORMathDirection.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <array>
#include <chrono>
#include <memory>

namespace
{
constexpr long kAxisT = 2;
} // namespace

KORProjectionPtSur* KORProjectionCrvSurMk2::MakePointProjection(double iT, unsigned char iInterior,
                                                               KORSurLimits* iLimits) const
{
  KORCrvParam param;
  _curve->CreateParam(iT, param);
  const KORTemporaryObject point{_implicitFactory, _implicitFactory->CreatePointOnCurve(param, _curve)};
  // The operator reads the direction only.
  std::unique_ptr<KORProjectionPtSur> projection(
    CreateProjection(_implicitFactory, static_cast<KORPointOnCurve*>(point.object), _surface,
                     const_cast<KORMathDirection*>(_direction), ADVANCED));
  projection->SetInteriorSolutions(iInterior);
  projection->UseLimits(iLimits ? iLimits : _surfaceLimits.get());
  projection->Run();
  return projection.release();
}

void KORProjectionCrvSurMk2::FindInits(const KORMathIntervalND&, unsigned char iInterior,
                                       KORProjectionPtSur*& oOperator, unsigned char& oFound)
{
  Remove(oOperator);
  oOperator = MakePointProjection((*_start)[kAxisT], iInterior);
  oFound = oOperator->NextPoint();
}

void KORProjectionCrvSurMk2::ReadCandidate(KORProjectionPtSur& ioOperator, double* oStart) const
{
  const KORSurParam param = ioOperator.GetParam();
  oStart[0] = param.GetParamU();
  oStart[1] = param.GetParamV();
}

bool KORProjectionCrvSurMk2::AcceptCandidate(KORProjectionPtSur& ioOperator, double* ioStart) const
{
  ReadCandidate(ioOperator, ioStart);
  return ResidualAt(ioStart) <= KOREpsg;
}

void KORProjectionCrvSurMk2::FindAllInits(const KORMathIntervalND& iDomain, double iReference, long iSearch,
                                          KORProjectionPtSur*& oOperator, unsigned char& oFound, double& oDistance)
{
  const double tmin = iDomain.GetMin(kAxisT);
  const double tmax = iDomain.GetMax(kAxisT);
  const unsigned char interior = _interfaceMode ? 0 : 1;
  const double middle[3] = {0., 0., 0.5 * (tmin + tmax)};
  SetInitialPoint(middle);
  oDistance = -1.;
  oFound = 0;
  if (iSearch == 1)
  {
    for (const double t : {0.5 * (tmin + tmax), tmin, tmax})
    {
      (*_start)[kAxisT] = t;
      FindInits(iDomain, interior, oOperator, oFound);
      if (oFound && AcceptCandidate(*oOperator, _start->data()))
      {
        if (_closestMode)
          KeepClosestSolution(*oOperator);
        return;
      }
      Remove(oOperator);
      oFound = 0;
    }
  }
  if (_interfaceMode)
  {
    SetGAInitPoint(iDomain, iReference, _start->data(), oDistance);
    FindInits(iDomain, interior, oOperator, oFound);
    if (oFound)
      oDistance = -1.;
  }
  else if (FindBorderInits(iDomain))
  {
    FindInits(iDomain, 0, oOperator, oFound);
    if (oFound)
      oDistance = -1.;
    else if (!FindEndInits(iDomain, oOperator, oFound, oDistance))
      CornerStart(iDomain, oDistance);
  }
  else if (!FindEndInits(iDomain, oOperator, oFound, oDistance))
    CornerStart(iDomain, oDistance);
  if (_closestMode && oFound)
    KeepClosestSolution(*oOperator);
}

bool KORProjectionCrvSurMk2::FindEndInits(const KORMathIntervalND& iDomain, KORProjectionPtSur*& oOperator,
                                          unsigned char& oFound, double& oDistance)
{
  for (const double t : {iDomain.GetMin(kAxisT), iDomain.GetMax(kAxisT)})
  {
    const double end[3] = {0., 0., t};
    ResetInitialPoint(end);
    FindInits(iDomain, 0, oOperator, oFound);
    if (oFound)
      break;
  }
  if (!oFound)
    return false;
  ReadCandidate(*oOperator, _start->data());
  if (oOperator->GetNumberOfPoints() == 1)
    oFound = oOperator->NextPoint();
  oDistance = 2. * _resolution;
  return oFound != 0;
}

void KORProjectionCrvSurMk2::CornerStart(const KORMathIntervalND&, double& oDistance)
{
  double umin = 0.;
  double vmin = 0.;
  double umax = 0.;
  double vmax = 0.;
  _surfaceLimits->GetExtremities(umin, vmin, umax, vmax);
  const std::array<std::array<double, 2>, 4> corners{{{umin, vmin}, {umax, vmax}, {umin, vmax}, {umax, vmin}}};
  KORMathPoint point;
  SurfacePoint(umin, vmin, point);
  const KOROwnedOperator<KORDistanceMinPtCrv> distance(CreateDistanceMin(_implicitFactory, point, _curve, BASIC));
  double measured = distance->GetDistance();
  for (std::size_t k = 0; k < corners.size(); ++k)
  {
    if (k > 0)
    {
      SurfacePoint(corners[k][0], corners[k][1], point);
      distance->SetPoint(point);
      distance->Run();
      measured = distance->GetDistance();
    }
    if (measured <= _resolution)
    {
      const double start[3] = {corners[k][0], corners[k][1], distance->GetCrvParam().GetParam()};
      ResetInitialPoint(start);
      break;
    }
  }
  oDistance = measured < _resolution ? 2. * _resolution : measured;
}

void KORProjectionCrvSurMk2::KeepClosestSolution(KORProjectionPtSur& ioOperator)
{
  KORMathPoint onCurve;
  CurvePoint((*_start)[kAxisT], onCurve);
  ioOperator.BeginningPoint();
  long kept = -1;
  double nearest = 0.;
  KORSurParam keptParam;
  for (long position = 0; ioOperator.NextPoint(); ++position)
  {
    const KORSurParam param = ioOperator.GetParam();
    KORMathPoint onSurface;
    _surface->EvalPoint(param, onSurface);
    const double distance = onSurface.SquareDistanceTo(onCurve);
    if (kept < 0 || distance < nearest)
    {
      kept = position;
      nearest = distance;
      keptParam = param;
    }
  }
  ioOperator.BeginningPoint();
  if (kept < 0)
    return;
  (*_start)[0] = keptParam.GetParamU();
  (*_start)[1] = keptParam.GetParamV();
  for (long position = 0; position <= kept; ++position)
    ioOperator.NextPoint();
}

void KORProjectionCrvSurMk2::SetGAInitPoint(const KORMathIntervalND& iDomain, double iReference, double* ioStart,
                                            double& oFitness)
{
  KORProjectionGAOptimizer search(*_system);
  search.SetIdemFitnessCount(15);
  search.SetNumParams(3);
  double mins[3];
  double maxs[3];
  for (long axis = 0; axis < 3; ++axis)
  {
    mins[axis] = iDomain.GetMin(axis);
    maxs[axis] = iDomain.GetMax(axis);
  }
  search.SetParamValLimits(mins, maxs);
  search.SetFitnessReference(iReference);
  search.SetProcess(3);
  search.SetCrossValue(0.9);
  search.SetMutatValue(1.);
  search.SetMaxNumber(150);
  search.SetPopulationSize(_direction ? 28 : 24);
  search.SetRefresh(2);
  search.Minimize();
  search.GetOptimumParams(ioStart);
  oFitness = search.GetOptimumFitness();
}

bool KORProjectionCrvSurMk2::FindBorderInits(const KORMathIntervalND& iDomain)
{
  const auto begin = std::chrono::steady_clock::now();
  const KORMathFunctionXY* surface[3];
  const KORMathFunctionX* curve[3];
  KOREquationsProjectionCrvSur::ReadEquations(_surface, _curve, surface, curve);
  KORMathSetOfPointsND triples(3);
  for (long axis = 0; axis < 2; ++axis)
    for (const double fixed : {iDomain.GetMin(axis), iDomain.GetMax(axis)})
    {
      const long free = 1 - axis;
      const KORMathInterval2D box(iDomain.GetMin(free), iDomain.GetMax(free), iDomain.GetMin(kAxisT),
                                  iDomain.GetMax(kAxisT));
      KORMathSetOfPointsND roots(2);
      BorderCrossings(surface, curve, axis, fixed, box, roots);
      for (long i = 0; i < roots.GetNumberOfPoints(); ++i)
      {
        double triple[3];
        triple[axis] = fixed;
        triple[free] = roots.GetPoint(i)[0];
        triple[kAxisT] = roots.GetPoint(i)[1];
        triples.AddPoint(triple);
      }
    }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
  KORTOVOutput::_std_out << " Time for ProjCrvIsopar inits      :" << elapsed.count() << KORTOVOutput::endl;
  if (triples.GetNumberOfPoints() == 0)
    return false;
  ResetInitialPoint(triples.GetPoint(0));
  return true;
}

void KORProjectionCrvSurMk2::BorderCrossings(const KORMathFunctionXY* const iSurface[3],
                                             const KORMathFunctionX* const iCurve[3], long iAxis, double iFixed,
                                             const KORMathInterval2D& iBox, KORMathSetOfPointsND& oRoots) const
{
  if (!_direction)
  {
    if (iAxis == 0)
      KORSystemProjCrvIsoparU(iSurface, iCurve, iFixed).Solve(iBox, oRoots);
    else
      KORSystemProjCrvIsoparV(iSurface, iCurve, iFixed).Solve(iBox, oRoots);
    return;
  }
  // S(border, x) - C(t) parallel to D: equal coordinates across D.
  const KORMathPlane across(KORMathPoint(0., 0., 0.), *_direction);
  std::unique_ptr<const KORMathFunctionX> border[3];
  for (int c = 0; c < 3; ++c)
    border[c].reset(iAxis == 0 ? iSurface[c]->CreateIsoparX(iFixed) : iSurface[c]->CreateIsoparY(iFixed));
  const KORMathFunctionX* const onBorder[3] = {border[0].get(), border[1].get(), border[2].get()};
  std::unique_ptr<const KORMathFunctionX> combinations[4];
  int k = 0;
  for (const KORMathVector& e : {KORMathVector(across.GetFirstDirection()), KORMathVector(across.GetSecondDirection())})
  {
    const double coefficients[3] = {e.GetX(), e.GetY(), e.GetZ()};
    combinations[k].reset(CreateCombination(3, onBorder, coefficients, 0.));
    combinations[k + 2].reset(CreateCombination(3, iCurve, coefficients, 0.));
    ++k;
  }
  KORMathSystemXYs system(combinations[0].get(), combinations[1].get(), combinations[2].get(),
                          combinations[3].get());
  system.Solve(iBox, oRoots);
}
