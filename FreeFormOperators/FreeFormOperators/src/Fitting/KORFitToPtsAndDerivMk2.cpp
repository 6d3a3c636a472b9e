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

KORFitToPtsAndDerivMk2::KORFitToPtsAndDerivMk2(const KORMathPoint* iPoints, const KORMathVector* iDerivatives,
                                               double iWeight, const KORKnotVector* iKnots, long iCount,
                                               const double* iParams, KORNurbsCurve* ioCurve)
  : _points(iPoints), _derivU(iDerivatives), _paramsU(iParams), _knotsU(iKnots), _nU(iCount), _curveMode(1),
    _curve(ioCurve)
{
  if (iCount <= 0 || !iParams || !iKnots || !ioCurve)
    KORFitRaise("KORFitToPtsAndDeriv", __FILE__, __LINE__);
  _q = KORMathGridOfPoints(2 * _nU, 1);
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
    KORFitRaise("KORFitToPtsAndDeriv", __FILE__, __LINE__);
  _q = KORMathGridOfPoints(2 * _nU, 2 * _nV);
  SetScaling(iWeightU, iWeightV);
  BuildMatrices();
}

void KORFitToPtsAndDerivMk2::SetScaling(double iWeightU, double iWeightV)
{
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
  InitCurveMat(_nU, _paramsU, _knotsU, _scaleU, &_mU);
  _gU = _knotsU->GetNumberOfControlPoints();
  if (!_surfaceMode)
    return;
  InitCurveMat(_nV, _paramsV, _knotsV, _scaleV, &_mVt);
  _mVt.Transpose();
  _gV = _knotsV->GetNumberOfControlPoints();
  KORFitCrossMat(_nU, _paramsU, _knotsU, 1.0, _cU);
  KORFitCrossMat(_nV, _paramsV, _knotsV, 1.0, _cVt);
  _cVt.Transpose();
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
    _cache = std::make_unique<KORMathGridOfPoints>(_q);
  _storeOnNextFill = 1;
  _cacheValid = 0;
}

void KORFitToPtsAndDerivMk2::SetOtherKnotVectors(const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV)
{
  if (!iKnotsU || (_surfaceMode && !iKnotsV))
    KORFitRaise("KORFitToPtsAndDeriv", __FILE__, __LINE__);
  // The scales and the cross matrices stay: they do not depend on the knot vectors.
  InitCurveMat(_nU, _paramsU, iKnotsU, _scaleU, &_mU);
  KORMathMxNMatrix mV;
  if (_surfaceMode)
  {
    InitCurveMat(_nV, _paramsV, iKnotsV, _scaleV, &mV);
    mV.Transpose();
    _mVt = std::move(mV);
    _knotsV = iKnotsV;
    _gV = iKnotsV->GetNumberOfControlPoints();
  }
  _knotsU = iKnotsU;
  _gU = iKnotsU->GetNumberOfControlPoints();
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
  InvalidateCache();
  SetScaling(iWeightU, iWeightV);
  BuildMatrices();
}

void KORFitToPtsAndDerivMk2::FillCurveQGrid()
{
  const double s = KORFitDataScale(_scaleU);
  for (long i = 0; i < _nU; ++i)
  {
    double d[3];
    KORFitCoords(_derivU[i], d);
    _q.SetPoint(_points[i], i, 0);
    _q.SetPoint(KORMathPoint(s * d[0], s * d[1], s * d[2]), _nU + i, 0);
  }
}

void KORFitToPtsAndDerivMk2::FillSurfQGrid()
{
  const long nu = _nU, nv = _nV;
  auto at = [nv](long i, long j) { return i * nv + j; };
  const double su = KORFitDataScale(_scaleU), sv = KORFitDataScale(_scaleV);
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
    {
      double du[3], dv[3];
      KORFitCoords(_derivU[at(i, j)], du);
      KORFitCoords(_derivV[at(i, j)], dv);
      _q.SetPoint(_points[at(i, j)], i, j);
      _q.SetPoint(KORMathPoint(su * du[0], su * du[1], su * du[2]), nu + i, j);
      _q.SetPoint(KORMathPoint(sv * dv[0], sv * dv[1], sv * dv[2]), i, nv + j);
    }
  // Twist block: s_u s_v (C_u DV + DU C_v^T - C_u P C_v^T), the cross matrices being unscaled.
  KORFitEstimateTwists(nu, nv, _cU, _cVt, _points, _derivU, _derivV, su * sv, _twists);
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
    {
      double w[3];
      KORFitCoords(_twists[static_cast<size_t>(at(i, j))], w);
      _q.SetPoint(KORMathPoint(w), nu + i, nv + j);
    }
}

void KORFitToPtsAndDerivMk2::Run()
{
  if (!_points || !_derivU || (_surfaceMode && !_derivV))
    KORFitRaise("KORFitToPtsAndDeriv", __FILE__, __LINE__);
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
  KORMathSetOfPoints poles(_gU);
  for (long a = 0; a < _gU; ++a)
  {
    double pole[3] = {0.0, 0.0, 0.0};
    for (long r = 0; r < 2 * _nU; ++r)
    {
      const double m = _mU.GetCoef(a, r);
      if (m == 0.0)
        continue;
      double q[3];
      KORFitCoords(_q.GetPoint(r, 0), q);
      for (int x = 0; x < 3; ++x)
        pole[x] += m * q[x];
    }
    poles.SetPoint(KORMathPoint(pole), a);
  }
  _curve->Set(*_knotsU, 0, poles, nullptr);
}

void KORFitToPtsAndDerivMk2::SetSurface()
{
  KORFitSurfacePoles(_mU, _q, _mVt, _work, _poles);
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
