#include "Distances/KORDistanceMinPtSurMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Distances/KORDistMinIncPtSur.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORGeoFactory.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathMinimizeXY.h"
#include "KORPoint.h"
#include "KORProcOffsetSurface.h"
#include "KORSurface.h"

#include <cmath>
#include <memory>

namespace
{
KORMathPoint MathPointOf(const KORPoint* iPoint)
{
  KORMathPoint point(0.0, 0.0, 0.0);
  if (iPoint)
    iPoint->GetMathPoint(point);
  return point;
}

} // namespace

KORDistanceMinPtSurMk2::KORDistanceMinPtSurMk2(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                               unsigned char iSearchOnBoundary)
  : KORDistanceMinPtSurMk2(iFactory, MathPointOf(iPoint), iSurface, iSearchOnBoundary)
{
}

KORDistanceMinPtSurMk2::KORDistanceMinPtSurMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint,
                                               KORSurface* iSurface, unsigned char iSearchOnBoundary)
  : KORDistanceMinPtSur(iFactory), _point(iPoint), _surface(iSurface), _representation(KORRepresentationOf(iSurface)),
    _searchOnBoundary(iSearchOnBoundary)
{
  iSurface->GetStartLimit(_low);
  iSurface->GetEndLimit(_high);
}

KORPointOnSurface* KORDistanceMinPtSurMk2::GetPointOnSurface()
{
  return GetFactory()->CreatePointOnSurface(_result, _surface);
}

void KORDistanceMinPtSurMk2::SetLimits(KORSurLimits iLimits)
{
  iLimits.GetExtremities(_low, _high);
  _limitsChanged = 1;
}

void KORDistanceMinPtSurMk2::SetPoint(const KORMathPoint& iPoint)
{
  _point = iPoint;
  _initGiven = 0;
}

void KORDistanceMinPtSurMk2::SetPoint(KORPoint* iPoint) { SetPoint(MathPointOf(iPoint)); }

void KORDistanceMinPtSurMk2::SetPointAndInit(const KORMathPoint& iPoint, KORSurParam iInit)
{
  _point = iPoint;
  _init = iInit;
  _initGiven = 1;
}

void KORDistanceMinPtSurMk2::SetPointAndInit(KORPoint* iPoint, KORSurParam iInit)
{
  SetPointAndInit(MathPointOf(iPoint), iInit);
}

double KORDistanceMinPtSurMk2::GetAbsoluteMinDistance() { return KORMathInfinite; }

const KORSurface* KORDistanceMinPtSurMk2::SearchedSurface() const
{
  if (_representation->IsATypeOf(KORSurfaceTypeCode::ProcOffset))
    return static_cast<const KORProcOffsetSurface*>(_representation)->GetReference();
  return _surface;
}

int KORDistanceMinPtSurMk2::Run()
{
  // Nothing of an earlier run answers for this one.
  _result = KORSurParam();
  _distance = 0.0;
  _solution = 1;
  const KORSurLimits limits(_low, _high, KORVerificationMode(1));
  KORDistMinIncPtSur closedForm(_point, _surface, limits, _searchOnBoundary);
  if (closedForm.RunCanonic())
  {
    if (_searchOnBoundary || closedForm.GetNumberOfPoints())
    {
      _result = closedForm.GetSurParam();
      _distance = closedForm.GetDistance();
    }
    else
      _solution = 0;
    return 0;
  }
  const KORSurface* searched = SearchedSurface();
  if (_initGiven)
  {
    RunLocal(searched);
    return 0;
  }
  if (_fastDistance && closedForm.RunFast())
  {
    _result = closedForm.GetSurParam();
    _distance = closedForm.GetDistance();
    if (!_searchOnBoundary)
    {
      // The foot of an interior minimum lies along the normal.
      const KORMathVector toPoint = _point - KORSurfacePointAt(*_surface, _result);
      const double e = std::fabs(toPoint * KORSurfaceNormalAt(*_surface, _result));
      if (std::fabs(e - _distance) > KOREpsg)
        _solution = 0;
    }
    return 0;
  }
  RunGeneral(searched);
  return 0;
}

void KORDistanceMinPtSurMk2::RunLocal(const KORSurface* iSearched)
{
  const KOREquationUse<KORSurface> use(iSearched);
  const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
  iSearched->GetGlobalEquation(xyz[0], xyz[1], xyz[2]);
  const KOREquationDistancePtSur distance(_point, xyz[0], xyz[1], xyz[2]);
  double uMin, vMin, uMax, vMax;
  _low.GetParams(uMin, vMin);
  _high.GetParams(uMax, vMax);
  double start[2], minimum[2];
  _init.GetParams(start[0], start[1]);
  KORMathMinimizeXY(&distance).LocalMinimization(KORMathInterval2D(uMin, uMax, vMin, vMax), start, minimum);
  _result = KORSurParamAt(*iSearched, minimum[0], minimum[1]);
  _distance = KORSurfacePointAt(*_surface, _result).DistanceTo(_point);
  _solution = 1;
}

void KORDistanceMinPtSurMk2::RunGeneral(const KORSurface* iSearched)
{
  if (!_grid.IsBuilt() || _limitsChanged)
  {
    _grid.Build(iSearched, _low, _high);
    _limitsChanged = 0;
  }
  KORSurParam best(0.5, 0.5, _low, _high);
  double bound = KORSurfacePointAt(*iSearched, best).SquareDistanceTo(_point);
  {
    const KOREquationUse<KORSurface> use(iSearched);
    if (!_searchOnBoundary)
      _solution = 0;
    _grid.Lower(_point, bound, best);
    bound += 1e-12;
    KORMathAttrDoubleValue limit(AttrLimitValue, bound);
    const KORMathAttrString absolute(AttrAbsoluteExtremum), interior(AttrInteriorExtremum);
    KORMathAttrList options(limit);
    options.AddAttribute(absolute);
    options.AddAttribute(interior);
    bool counted = false;
    // Nearest patches first: the bound soon shuts out the others.
    KORListPatches(_point, iSearched, _low, _high, true, _patches);
    KORSearchPatches(_point, iSearched, _low, _high, _patches, true, options, bound,
                     [&](const KORSurParam& iParam, double iSquare) {
                       if (iSquare >= bound)
                         return;
                       bound = iSquare;
                       best = iParam;
                       limit.SetValue(iSquare);
                       counted = true;
                     });
    if (counted)
      _solution = 1;
  }
  if (iSearched != _surface)
    bound = KORSurfacePointAt(*_surface, best).SquareDistanceTo(_point);
  _distance = std::sqrt(bound);
  _result = best;
  if (!_searchOnBoundary)
    return;
  if (KORSearchBorders(_surface, _point, _low, _high, bound, best) &&
      bound < _distance * _distance)
  {
    _distance = std::sqrt(bound);
    _result = best;
    _solution = 0;
  }
}
