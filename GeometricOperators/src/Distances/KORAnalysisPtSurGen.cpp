#include "Distances/KORAnalysisPtSurGen.h"

#include "Analysis/KOREquationUse.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathMinimizeXY.h"
#include "KORMathScalarFunctions.h"
#include "KORProcOffsetSurface.h"
#include "KORSurface.h"
#include "PointSurface/KORPtSurChoice.h"

#include <algorithm>
#include <cmath>

KORAnalysisPtSurGen::KORAnalysisPtSurGen(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface)
  : KORPtSur(iFactory, iPoint, iSurface)
{
}

void KORAnalysisPtSurGen::SetLimits(const KORSurLimits& iLimits)
{
  KORPtSur::SetLimits(iLimits);
  _limitsChanged = 1;
}

KORAnalysisPtSurGen::Searched KORAnalysisPtSurGen::SearchedSurface() const
{
  if (!_representation->IsATypeOf(KORSurfaceTypeCode::ProcOffset))
    return {_surface, 0.0};
  const auto* offset = static_cast<const KORProcOffsetSurface*>(_representation);
  return {offset->GetReference(), std::fabs(offset->GetOffset())};
}

long KORAnalysisPtSurGen::SignatureAt(const KORSurface* iNormalSurface, const KORSurParam& iParam, double iZero) const
{
  const double d = (_point - KORSurfacePointAt(*_surface, iParam)) * KORSurfaceNormalAt(*iNormalSurface, iParam);
  if (std::fabs(d) < iZero)
    return 0;
  return d > 0.0 ? 1 : -1;
}

double KORAnalysisPtSurGen::SquareDistanceAt(const KORSurParam& iParam) const
{
  return KORSurfacePointAt(*_surface, iParam).SquareDistanceTo(_point);
}

bool KORAnalysisPtSurGen::IsOutsideMaximum()
{
  if (!_maximumValueSet)
    return false;
  if (!_boxSet)
  {
    _surface->GetBox(_limits, _box);
    _boxSet = true;
  }
  return !_box.IsContaining(_point, _maximumValue);
}

void KORAnalysisPtSurGen::Run()
{
  Reset();
  const Searched searched = SearchedSurface();
  if (IsOutsideMaximum())
    return;
  if (_initialised)
    RunLocal(searched);
  else if (_fastMode)
    RunFast(searched);
  else
    RunGeneral(searched);
}

void KORAnalysisPtSurGen::RunLocal(const Searched& iSearched)
{
  const KOREquationUse<KORSurface> use(iSearched.equations);
  const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
  iSearched.equations->GetGlobalEquation(xyz[0], xyz[1], xyz[2]);
  if (!_localDistance)
  {
    _localDistance = std::make_unique<KOREquationDistancePtSur>(_point, xyz[0], xyz[1], xyz[2]);
    _localMinimizer = std::make_unique<KORMathMinimizeXY>(_localDistance.get());
  }
  // The coordinate functions are those of this use of the equations.
  _localDistance->SetPoint(_point);
  _localDistance->SetCoordinates(xyz[0], xyz[1], xyz[2]);
  double uMin, vMin, uMax, vMax;
  _limits.GetExtremities(uMin, vMin, uMax, vMax);
  double start[2], minimum[2];
  _startParam.GetParams(start[0], start[1]);
  _localMinimizer->LocalMinimization(KORMathInterval2D(uMin, uMax, vMin, vMax), start, minimum);
  const KORSurParam param = KORSurParamAt(*iSearched.equations, minimum[0], minimum[1]);
  _interiorSolution = true;
  StorePointSolution(param, SquareDistanceAt(param), SignatureAt(iSearched.equations, param, KOREpsg));
}

void KORAnalysisPtSurGen::RunFast(const Searched& iSearched)
{
  const KORSurface* equations = iSearched.offset > 0.0 ? iSearched.equations : _representation;
  const KOREquationUse<KORSurface> use(equations);
  const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
  equations->GetGlobalEquation(xyz[0], xyz[1], xyz[2]);
  const KOREquationDistancePtSur distance(_point, xyz[0], xyz[1], xyz[2]);
  KORSurParam low, high;
  _limits.GetExtremities(low, high);
  const long sU = static_cast<long>(std::sqrt(double(high.GetPatchNumberU() - low.GetPatchNumberU() + 1)));
  const long sV = static_cast<long>(std::sqrt(double(high.GetPatchNumberV() - low.GetPatchNumberV() + 1)));
  long perPatchU = 7, perPatchV = 7;
  if (iSearched.offset == 0.0 && equations->IsATypeOf(KORSurfaceTypeCode::Nurbs))
  {
    perPatchU = std::max<long>(equations->GetKnotVectorU()->GetDegree(), 5L) + 2;
    perPatchV = std::max<long>(equations->GetKnotVectorV()->GetDegree(), 5L) + 2;
  }
  const KORMathAttrString grid(AttrGridGlobalOptimum);
  const KORMathAttrIntegerValue samplesU(AttrSamplingPointsX, perPatchU * sU);
  const KORMathAttrIntegerValue samplesV(AttrSamplingPointsY, perPatchV * sV);
  const KORMathAttrDoubleValue limit(AttrLimitValue,
                                     KORMathSquare(iSearched.offset + (_maximumValueSet ? _maximumValue : 0.0)));
  KORMathAttrList options(grid);
  options.AddAttribute(samplesU);
  options.AddAttribute(samplesV);
  if (iSearched.offset > 0.0)
    options.AddAttribute(limit);
  double uMin, vMin, uMax, vMax;
  _limits.GetExtremities(uMin, vMin, uMax, vMax);
  KORMathSetOfPointsND minima(2);
  distance.Minimize(KORMathInterval2D(uMin, uMax, vMin, vMax), minima, &options);
  const KORSurface* evaluated = iSearched.offset > 0.0 ? _surface : _representation;
  for (long k = 0; k < minima.GetNumberOfPoints(); ++k)
  {
    const double* uv = minima.GetPoint(k);
    const KORSurParam param = KORSurParamAt(*evaluated, uv[0], uv[1]);
    const KORMathVector toPoint = _point - KORSurfacePointAt(*evaluated, param);
    const double square = toPoint.SquareNorm();
    const double length = std::sqrt(square);
    if (_maximumValueSet && square > _maximumValue * _maximumValue)
      continue;
    const double d = toPoint * KORSurfaceNormalAt(*evaluated, param);
    if (_interiorSolutions && std::fabs(std::fabs(d) - length) > KOREpsg)
    {
      _interiorSolution = false;
      continue;
    }
    const long signature = std::fabs(d) < KOREpsg * length ? 0 : (d > 0.0 ? 1 : -1);
    StorePointSolution(KORSurParamAt(*_surface, uv[0], uv[1]), square, signature);
  }
}

void KORAnalysisPtSurGen::RunGeneral(const Searched& iSearched)
{
  const KORSurface* equations = iSearched.equations;
  const bool offset = equations != _surface;
  KORSurParam low, high;
  _limits.GetExtremities(low, high);
  KORSurParam bestParam(0.5, 0.5, low, high);
  double best = KORMathInfinite;
  if (_bestSolution || offset)
    best = KORSurfacePointAt(*equations, bestParam).SquareDistanceTo(_point);
  bool found = false;
  const bool useGrid = !_maximumValueSet && (_bestSolution || offset);
  if (useGrid && (!_grid.IsBuilt() || _limitsChanged))
  {
    _grid.Build(equations, low, high);
    _limitsChanged = 0;
  }
  if (_interiorSolutions)
    _interiorSolution = false;
  {
    const KOREquationUse<KORSurface> use(equations);
    if (useGrid)
    {
      found = _grid.Lower(_point, best, bestParam);
      best += 1e-12;
    }
    const KORMathAttrString interior(AttrInteriorExtremum), absolute(AttrAbsoluteExtremum);
    const double maxSquare = KORMathSquare(_maximumValue + iSearched.offset);
    KORMathAttrDoubleValue limit(AttrLimitValue, _maximumValueSet ? maxSquare : best);
    KORMathAttrList options(interior);
    if (_bestSolution && !offset)
      options.AddAttribute(absolute);
    if (_bestSolution || _maximumValueSet || offset)
      options.AddAttribute(limit);
    bool counted = false;
    // In a search for the absolute minimum, nearest patches first: the bound soon shuts out the others.
    KORListPatches(_point, equations, low, high, _bestSolution, _patches);
    KORSearchPatches(_point, equations, low, high, _patches, _bestSolution, options, best, [&](const KORSurParam& iParam, double iSquare) {
      const double square = offset ? SquareDistanceAt(iParam) : iSquare;
      if (!_bestSolution)
      {
        StorePointSolution(iParam, square, SignatureAt(equations, iParam, KOREpsg));
        counted = true;
        return;
      }
      if (square >= best)
        return;
      best = square;
      bestParam = iParam;
      limit.SetValue(square);
      found = counted = true;
    });
    if (counted)
      _interiorSolution = true;
  }
  if (!_interiorSolutions)
  {
    // Only a border point nearer than what is known can change the answer.
    double square = _numberOfPoints ? _absoluteMinimum : KORMathInfinite;
    if (_bestSolution)
      square = std::min(square, best);
    KORSurParam borderParam = bestParam;
    if (KORSearchBorders(_surface, _point, low, high, square, borderParam))
    {
      if (offset)
        square = SquareDistanceAt(borderParam);
      const bool wanted = !_maximumValueSet || square <= _maximumValue * _maximumValue;
      if (wanted && _bestSolution)
      {
        if (square < best)
        {
          _interiorSolution = false;
          best = square;
          bestParam = borderParam;
          found = true;
        }
      }
      else if (wanted)
      {
        _interiorSolution = false;
        StorePointSolution(borderParam, square, SignatureAt(_surface, borderParam, KOREpsg));
      }
    }
  }
  if (_bestSolution && found)
    StorePointSolution(bestParam, offset ? SquareDistanceAt(bestParam) : best, SignatureAt(equations, bestParam, KOREpsg));
}

std::unique_ptr<KORPtSur> KORCreatePtSur(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface)
{
  std::unique_ptr<KORPtSur> engine = KORCreatePtSurForKind(iFactory, iPoint, iSurface);
  if (!engine)
    engine = std::make_unique<KORAnalysisPtSurGen>(iFactory, iPoint, iSurface);
  return engine;
}
