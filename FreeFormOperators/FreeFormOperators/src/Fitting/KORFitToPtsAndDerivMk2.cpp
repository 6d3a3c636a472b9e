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
// Factor of the derivatives in the data vector. A zero weight leaves them unscaled: the pole matrix
// then takes the end derivatives as they are and gives the derivative rows no weight, instead of
// losing the end tangents to a product by 0.
double KORFitDataScale(double iScale) { return iScale != 0.0 ? iScale : 1.0; }

// n x n map from values at the parameters to iScale times their derivatives there, through a copy
// of the knot vector raised in degree until it has about as many poles as parameters.
void KORFitCrossMat(long iCount, const double* iParams, const KORKnotVector* iKnots, double iScale,
                    KORMathMxNMatrix& oCross)
{
  KORKnotVector copy(*iKnots);
  const long poles = copy.GetNumberOfControlPoints();
  if (poles < iCount)
  {
    const long k = copy.GetNumberOfKnots(), degree = copy.GetDegree();
    const long cap = std::max(7L, 12L - static_cast<long>(std::floor(std::sqrt(static_cast<double>(k)))));
    const long e = (iCount - poles) / (k - 1);
    const long raised = std::min(degree < e ? 2 * degree : degree + e, cap);
    if (raised > degree)
      copy.SetDegree(raised);
  }
  const long b = copy.GetNumberOfControlPoints();
  KORMathMxNFullMatrix values(iCount, b), slopes(iCount, b);
  BasisValuesForAllArcs(&copy, iParams, &values, &slopes, nullptr, nullptr);
  KORMathMxNMatrix inverse;
  if (values.GeneralizedInverse(inverse) != 0)
    KORFitRaise("KORFitToPtsAndDeriv", __FILE__, __LINE__);
  slopes.Multiply(inverse, oCross);
  oCross *= iScale;
}

void KORFitCoords(const KORMathPoint& iPoint, double oXyz[3]) { iPoint.GetCoord(oXyz); }
void KORFitCoords(const KORMathVector& iVector, double oXyz[3]) { iVector.GetCoord(oXyz); }

double KORFitDot(const double* iA, const double* iB) { return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2]; }

void KORFitCross(const double* iA, const double* iB, double* oC)
{
  oC[0] = iA[1] * iB[2] - iA[2] * iB[1];
  oC[1] = iA[2] * iB[0] - iA[0] * iB[2];
  oC[2] = iA[0] * iB[1] - iA[1] * iB[0];
}

// Difference of the unit vectors of iA and iB; false when either is zero.
bool KORFitUnitGap(const double* iA, const double* iB, double* oGap)
{
  const double la = std::sqrt(KORFitDot(iA, iA)), lb = std::sqrt(KORFitDot(iB, iB));
  if (la == 0.0 || lb == 0.0)
    return false;
  for (int c = 0; c < 3; ++c)
    oGap[c] = iA[c] / la - iB[c] / lb;
  return true;
}
} // namespace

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
  KORFitCrossMat(_nU, _paramsU, _knotsU, KORFitDataScale(_scaleU), _cU);
  KORFitCrossMat(_nV, _paramsV, _knotsV, KORFitDataScale(_scaleV), _cVt);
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
  // Twist block: C_u (s_v DV) + (s_u DU) C_v^T - C_u P C_v^T.
  std::vector<double> pc(static_cast<size_t>(3 * nu * nv), 0.0);
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
    {
      double twist[3] = {0.0, 0.0, 0.0}, sum[3] = {0.0, 0.0, 0.0};
      for (long l = 0; l < nv; ++l)
      {
        double p[3], du[3];
        KORFitCoords(_q.GetPoint(i, l), p);
        KORFitCoords(_q.GetPoint(nu + i, l), du);
        const double c = _cVt.GetCoef(l, j);
        for (int x = 0; x < 3; ++x)
        {
          sum[x] += p[x] * c;
          twist[x] += du[x] * c;
        }
      }
      for (int x = 0; x < 3; ++x)
        pc[static_cast<size_t>(3 * at(i, j) + x)] = sum[x];
      _q.SetPoint(KORMathPoint(twist), nu + i, nv + j);
    }
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
    {
      double twist[3];
      KORFitCoords(_q.GetPoint(nu + i, nv + j), twist);
      for (long l = 0; l < nu; ++l)
      {
        double dv[3];
        KORFitCoords(_q.GetPoint(l, nv + j), dv);
        const double c = _cU.GetCoef(i, l);
        for (int x = 0; x < 3; ++x)
          twist[x] += c * (dv[x] - pc[static_cast<size_t>(3 * at(l, j) + x)]);
      }
      _q.SetPoint(KORMathPoint(twist), nu + i, nv + j);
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
  const long rows = 2 * _nU, columns = 2 * _nV;
  // T = M_u Q, then poles = T M_v^T.
  std::vector<double> t(static_cast<size_t>(3 * _gU * columns), 0.0);
  for (long a = 0; a < _gU; ++a)
    for (long r = 0; r < rows; ++r)
    {
      const double m = _mU.GetCoef(a, r);
      if (m == 0.0)
        continue;
      for (long c = 0; c < columns; ++c)
      {
        double q[3];
        KORFitCoords(_q.GetPoint(r, c), q);
        for (int x = 0; x < 3; ++x)
          t[static_cast<size_t>(3 * (a * columns + c) + x)] += m * q[x];
      }
    }
  KORMathGridOfPoints poles(_gU, _gV);
  for (long a = 0; a < _gU; ++a)
    for (long b = 0; b < _gV; ++b)
    {
      double pole[3] = {0.0, 0.0, 0.0};
      for (long c = 0; c < columns; ++c)
      {
        const double m = _mVt.GetCoef(c, b);
        for (int x = 0; x < 3; ++x)
          pole[x] += t[static_cast<size_t>(3 * (a * columns + c) + x)] * m;
      }
      poles.SetPoint(KORMathPoint(pole), a, b);
    }
  _surface->Set(*_knotsU, *_knotsV, 0, poles, nullptr);
}

// Stops after the first squared error above iStop unless iStop is NaN.
KORFitWorst KORFitToPtsAndDerivMk2::ScanPoints(double iStop) const
{
  if (!_surfaceMode)
    return KORFitCurveErrors(*_curve, _nU, _paramsU, _points, nullptr, iStop);
  KORFitWorst worst;
  for (long i = 0; i < _nU; ++i)
    for (long j = 0; j < _nV; ++j)
    {
      KORMathPoint result;
      _surface->EvalPoint(_surface->CreateParam(_paramsU[i], _paramsV[j]), result);
      double p[3], s[3], gap[3];
      KORFitCoords(_points[i * _nV + j], p);
      KORFitCoords(result, s);
      for (int x = 0; x < 3; ++x)
        gap[x] = p[x] - s[x];
      const double squared = KORFitDot(gap, gap);
      if (squared > worst.squared || worst.i < 0)
      {
        worst.squared = squared;
        worst.i = i;
        worst.j = j;
      }
      if (!std::isnan(iStop) && squared > iStop)
        return worst;
    }
  return worst;
}

KORFitWorst KORFitToPtsAndDerivMk2::ScanTangents(double iStop) const
{
  if (!_surfaceMode)
    return KORFitCurveErrors(*_curve, _nU, _paramsU, _points, _derivU, iStop);
  KORFitWorst worst;
  for (long i = 0; i < _nU; ++i)
    for (long j = 0; j < _nV; ++j)
    {
      double given[3], result[3], gap[3], su[3], sv[3], du[3], dv[3];
      const long k = i * _nV + j;
      KORFitCoords(_derivU[k], du);
      KORFitCoords(_derivV[k], dv);
      KORFitCross(du, dv, given);
      KORMathVector u, v;
      _surface->EvalFirstDeriv(_surface->CreateParam(_paramsU[i], _paramsV[j]), u, v);
      KORFitCoords(u, su);
      KORFitCoords(v, sv);
      KORFitCross(su, sv, result);
      if (!KORFitUnitGap(given, result, gap))
        continue;
      const double squared = KORFitDot(gap, gap);
      if (squared > worst.squared || worst.i < 0)
      {
        worst.squared = squared;
        worst.i = i;
        worst.j = j;
        std::copy(gap, gap + 3, worst.error);
        std::copy(su, su + 3, worst.su);
        std::copy(sv, sv + 3, worst.sv);
      }
      if (!std::isnan(iStop) && squared > iStop)
        return worst;
    }
  return worst;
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
  if (!_surfaceMode || !oDu || !oDv)
    return;
  *oDu = *oDv = 0.0;
  const double a = KORFitDot(worst.su, worst.su), b = KORFitDot(worst.su, worst.sv), c = KORFitDot(worst.sv, worst.sv);
  const double det = a * c - b * b;
  if (oMaxError == 0.0 || det == 0.0)
    return;
  const double ru = KORFitDot(worst.su, worst.error), rv = KORFitDot(worst.sv, worst.error);
  *oDu = (ru * c - rv * b) / det;
  *oDv = (a * rv - b * ru) / det;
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
