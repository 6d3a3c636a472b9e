#include "Fitting/KORFitToPtsAndDerivMk2.h"

#include "Fitting/KORFitSupport.h"

#include "KORKnotVector.h"
#include "KORMathInputError.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"
#include "KORNurbsBasisMatrices.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORSurParam.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{
constexpr const char* KORFitGenericName = "KORFitToPtsAndDeriv";
} // namespace

KORFitToPtsAndDerivMk2::KORFitToPtsAndDerivMk2(const KORMathPoint* iPoints, const KORMathVector* iDerivatives,
                                               double iWeight, const KORKnotVector* iKnots, long iCount,
                                               const double* iParams, KORNurbsCurve* ioCurve)
  : _points(iPoints), _derivU(iDerivatives), _paramsU(iParams), _knotsU(iKnots), _nU(iCount), _curveMode(1),
    _curve(ioCurve)
{
  if (iCount <= 0 || !iParams || !iKnots || !ioCurve)
    KORFitRaise(KORFitGenericName, __FILE__, __LINE__);
  KORFitRequireFinite(KORFitGenericName, iParams, iCount);
  KORFitRequireFinite(KORFitGenericName, iKnots);
  _q.Resize(2 * _nU, 1);
  SetScaling(iWeight, 0.0);
  BuildMatrices();
}

KORFitToPtsAndDerivMk2::KORFitToPtsAndDerivMk2(const KORMathPoint* iPoints, const KORMathVector* iDerivativesU,
                                               const KORMathVector* iDerivativesV, double iWeightU,
                                               double iWeightV, const KORKnotVector* iKnotsU,
                                               const KORKnotVector* iKnotsV, long iCountU, long iCountV,
                                               const double* iParamsU, const double* iParamsV,
                                               KORNurbsSurface* ioSurface)
  : _points(iPoints), _derivU(iDerivativesU), _derivV(iDerivativesV), _paramsU(iParamsU), _paramsV(iParamsV),
    _knotsU(iKnotsU), _knotsV(iKnotsV), _nU(iCountU), _nV(iCountV), _surfaceMode(1), _surface(ioSurface)
{
  if (iCountU <= 0 || iCountV <= 0 || !iParamsU || !iParamsV || !iKnotsU || !iKnotsV || !ioSurface)
    KORFitRaise(KORFitGenericName, __FILE__, __LINE__);
  KORFitRequireFinite(KORFitGenericName, iParamsU, iCountU);
  KORFitRequireFinite(KORFitGenericName, iParamsV, iCountV);
  KORFitRequireFinite(KORFitGenericName, iKnotsU);
  KORFitRequireFinite(KORFitGenericName, iKnotsV);
  _q.Resize(2 * _nU, 2 * _nV);
  SetScaling(iWeightU, iWeightV);
  BuildMatrices();
}

void KORFitToPtsAndDerivMk2::SetScaling(double iWeightU, double iWeightV)
{
  const double weights[2] = {iWeightU, _surfaceMode ? iWeightV : 0.0};
  KORFitRequireFinite(KORFitGenericName, weights, 2);
  _weightU = iWeightU;
  _scaleU = KORFitScale(iWeightU, _knotsU);
  if (_surfaceMode)
  {
    _weightV = iWeightV;
    _scaleV = KORFitScale(iWeightV, _knotsV);
  }
}

void KORFitToPtsAndDerivMk2::BuildMatrices()
{
  if (!_surfaceMode)
  {
    InitCurveMat(_nU, _paramsU, _knotsU, _scaleU, &_mU);
    _gU = _knotsU->GetNumberOfControlPoints();
    return;
  }
  KORFitPoleMats(_nU, _paramsU, _knotsU, _scaleU, _nV, _paramsV, _knotsV, _scaleV, _mU, _mVt);
  _gU = _knotsU->GetNumberOfControlPoints();
  _gV = _knotsV->GetNumberOfControlPoints();
  KORFitCrossMats(_nU, _paramsU, _knotsU, _nV, _paramsV, _knotsV, _cU, _cVt);
}

void KORFitToPtsAndDerivMk2::InvalidateCache()
{
  _cacheValid = 0;
  _storeOnNextFill = _cache ? 1 : 0;
}

void KORFitToPtsAndDerivMk2::SetOptimizingWillBeDone(long iFlag)
{
  if (!iFlag)
  {
    _cache.reset();
    _storeOnNextFill = _cacheValid = 0;
    return;
  }
  if (!_cache)
    _cache = std::make_unique<KORFitPlanarGrid>(_q);
  _storeOnNextFill = 1;
  _cacheValid = 0;
}

void KORFitToPtsAndDerivMk2::SetOtherKnotVectors(const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV)
{
  if (!iKnotsU || (_surfaceMode && !iKnotsV))
    KORFitRaise(KORFitGenericName, __FILE__, __LINE__);
  KORFitRequireFinite(KORFitGenericName, iKnotsU);
  KORFitRequireFinite(KORFitGenericName, _surfaceMode ? iKnotsV : nullptr);
  // The scales and the cross matrices stay: they do not depend on the knot vectors.
  if (!_surfaceMode)
  {
    InitCurveMat(_nU, _paramsU, iKnotsU, _scaleU, &_mU);
    _knotsU = iKnotsU;
    _gU = iKnotsU->GetNumberOfControlPoints();
    return;
  }
  KORMathMxNMatrix mU, mVt;
  KORFitPoleMats(_nU, _paramsU, iKnotsU, _scaleU, _nV, _paramsV, iKnotsV, _scaleV, mU, mVt);
  _mU = std::move(mU);
  _mVt = std::move(mVt);
  _knotsU = iKnotsU;
  _knotsV = iKnotsV;
  _gU = iKnotsU->GetNumberOfControlPoints();
  _gV = iKnotsV->GetNumberOfControlPoints();
}

void KORFitToPtsAndDerivMk2::SetOtherArrays(const KORMathPoint* iPoints, const KORMathVector* iDerivativesU,
                                            const KORMathVector* iDerivativesV)
{
  _points = iPoints;
  _derivU = iDerivativesU;
  if (_surfaceMode)
    _derivV = iDerivativesV;
  InvalidateCache();
}

void KORFitToPtsAndDerivMk2::SetOtherWeights(double iWeightU, double iWeightV)
{
  SetScaling(iWeightU, iWeightV);
  InvalidateCache();
  BuildMatrices();
}

void KORFitToPtsAndDerivMk2::FillCurveQGrid()
{
  const double s = KORFitDataScale(_scaleU);
  for (long i = 0; i < _nU; ++i)
  {
    _q.SetRow(i, 0, 1, _points + i);
    _q.SetRow(_nU + i, 0, 1, _derivU + i, s);
  }
}

void KORFitToPtsAndDerivMk2::FillSurfQGrid()
{
  const long nu = _nU, nv = _nV;
  const double su = KORFitDataScale(_scaleU), sv = KORFitDataScale(_scaleV);
  for (long i = 0; i < nu; ++i)
  {
    const long k = i * nv;
    _q.SetRow(i, 0, nv, _points + k);
    _q.SetRow(nu + i, 0, nv, _derivU + k, su);
    _q.SetRow(i, nv, nv, _derivV + k, sv);
  }
  // Twist block: s_u s_v (C_u DV + DU C_v^T - C_u P C_v^T), the cross matrices being unscaled.
  KORFitEstimateTwists(nu, nv, _cU, _cVt, _points, _derivU, _derivV, _product[0], _twists);
  _q.SetBlock(nu, nv, _twists, su * sv);
}

void KORFitToPtsAndDerivMk2::Run()
{
  if (!_points || !_derivU || (_surfaceMode && !_derivV))
    KORFitRaise(KORFitGenericName, __FILE__, __LINE__);
  // Data that is not finite is refused before the curve or surface changes.
  const long count = _nU * (_surfaceMode ? _nV : 1);
  KORFitRequireFinite(KORFitGenericName, _points, count);
  KORFitRequireFinite(KORFitGenericName, _derivU, count);
  KORFitRequireFinite(KORFitGenericName, _surfaceMode ? _derivV : nullptr, count);
  if (_cache && _cacheValid)
    _q = *_cache;
  else
  {
    if (_surfaceMode)
      FillSurfQGrid();
    else
      FillCurveQGrid();
    if (_cache && _storeOnNextFill)
    {
      *_cache = _q;
      _storeOnNextFill = 0;
      _cacheValid = 1;
    }
  }
  if (_surfaceMode)
    SetSurface();
  else
    SetCurve();
}

void KORFitToPtsAndDerivMk2::SetCurve()
{
  if (_curvePoles.GetNumberOfPoints() != _gU)
    _curvePoles = KORMathSetOfPoints(_gU);
  const long rows = 2 * _nU;
  for (long a = 0; a < _gU; ++a)
  {
    double pole[3] = {0.0, 0.0, 0.0};
    for (long r = 0; r < rows; ++r)
    {
      const double m = _mU.GetCoef(a, r);
      if (m == 0.0)
        continue;
      for (int c = 0; c < 3; ++c)
        pole[c] += m * _q.Line(r, c)[0];
    }
    _curvePoles.SetPoint(KORMathPoint(pole), a);
  }
  _curve->Set(*_knotsU, 0, _curvePoles, nullptr);
}

void KORFitToPtsAndDerivMk2::SetSurface()
{
  KORFitSurfacePoles(_mU, _q, _mVt, _product[0], _product[1], _poles);
  _surface->Set(*_knotsU, *_knotsV, 0, _poles, nullptr);
}

KORFitWorst KORFitToPtsAndDerivMk2::ScanPoints(double iStop) const
{
  if (!_surfaceMode)
    return KORFitCurveErrors(*_curve, _nU, _paramsU, _points, nullptr, iStop);
  return KORFitSurfaceErrors(*_surface, _nU, _nV, _paramsU, _paramsV, _points, nullptr, nullptr, iStop);
}

KORFitWorst KORFitToPtsAndDerivMk2::ScanTangents(double iStop) const
{
  if (!_surfaceMode)
    return KORFitCurveErrors(*_curve, _nU, _paramsU, _points, _derivU, iStop);
  return KORFitSurfaceErrors(*_surface, _nU, _nV, _paramsU, _paramsV, _points, _derivU, _derivV, iStop);
}

long KORFitToPtsAndDerivMk2::PointToleranceIsExceeded(double iTolerance)
{
  const double limit = KORFitLimit(iTolerance);
  const KORFitWorst worst = ScanPoints(limit);
  return worst.i >= 0 && worst.squared > limit ? 1 : 0;
}

long KORFitToPtsAndDerivMk2::TangencyToleranceIsExceeded(double iTolerance)
{
  const double limit = KORFitLimit(iTolerance);
  const KORFitWorst worst = ScanTangents(limit);
  return worst.i >= 0 && worst.squared > limit ? 1 : 0;
}

void KORFitToPtsAndDerivMk2::GetPointErrors(double& oMaxError, long* oIndexU, long* oIndexV)
{
  const KORFitWorst worst = ScanPoints(std::nan(""));
  oMaxError = worst.i >= 0 ? std::sqrt(worst.squared) : 0.0;
  if (oIndexU)
    *oIndexU = worst.i;
  if (oIndexV)
    *oIndexV = worst.j;
}

void KORFitToPtsAndDerivMk2::GetTangencyErrors(double& oMaxError, long* oIndexU, long* oIndexV, double* oDu,
                                               double* oDv)
{
  const KORFitWorst worst = ScanTangents(std::nan(""));
  oMaxError = worst.i >= 0 ? std::sqrt(worst.squared) : 0.0;
  if (oIndexU)
    *oIndexU = worst.i;
  if (oIndexV)
    *oIndexV = worst.j;
  if (_surfaceMode)
    KORFitTangencyComponents(worst, oDu, oDv);
}

KORFitToPtsAndDeriv* CreateKORFitToPtsAndDeriv(const KORMathPoint* iPoints, const KORMathVector* iDerivatives,
                                               double iWeight, const KORKnotVector* iKnots, long iCount,
                                               const double* iParams, KORNurbsCurve* ioCurve)
{
  return new (std::nothrow)
    KORFitToPtsAndDerivMk2(iPoints, iDerivatives, iWeight, iKnots, iCount, iParams, ioCurve);
}

KORFitToPtsAndDeriv* CreateKORFitToPtsAndDeriv(const KORMathPoint* iPoints, const KORMathVector* iDerivativesU,
                                               const KORMathVector* iDerivativesV, double iWeightU, double iWeightV,
                                               const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV,
                                               long iCountU, long iCountV, const double* iParamsU,
                                               const double* iParamsV, KORNurbsSurface* ioSurface)
{
  return new (std::nothrow) KORFitToPtsAndDerivMk2(iPoints, iDerivativesU, iDerivativesV, iWeightU, iWeightV,
                                                   iKnotsU, iKnotsV, iCountU, iCountV, iParamsU, iParamsV,
                                                   ioSurface);
}

void Remove(KORFitToPtsAndDeriv*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
