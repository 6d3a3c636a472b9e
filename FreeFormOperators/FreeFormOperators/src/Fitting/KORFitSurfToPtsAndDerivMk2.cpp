#include "Fitting/KORFitSurfToPtsAndDerivMk2.h"

#include "Fitting/KORFitSupport.h"
#include "KORFitToPtsAndDeriv.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORNurbsSurface.h"

#include <cmath>
#include <new>

namespace
{
constexpr const char* KORFitSurfName = "KORFitSurfToPtsAndDeriv";
} // namespace

KORFitSurfToPtsAndDerivMk2::KORFitSurfToPtsAndDerivMk2(const KORMathPoint* iPoints, const KORMathVector* iDerivativesU,
                                                       const KORMathVector* iDerivativesV,
                                                       const KORMathVector* iTwists, double iWeightU, double iWeightV,
                                                       const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV,
                                                       long iCountU, long iCountV, const double* iParamsU,
                                                       const double* iParamsV, KORNurbsSurface* ioSurface)
  : _points(iPoints), _derivU(iDerivativesU), _derivV(iDerivativesV), _twists(iTwists), _paramsU(iParamsU),
    _paramsV(iParamsV), _knotsU(iKnotsU), _knotsV(iKnotsV), _nU(iCountU), _nV(iCountV), _surface(ioSurface)
{
  if (iCountU <= 0 || iCountV <= 0 || !iParamsU || !iParamsV || !iKnotsU || !iKnotsV || !ioSurface)
    KORFitRaise(KORFitSurfName, __FILE__, __LINE__);
  KORFitRequireFinite(KORFitSurfName, iParamsU, iCountU);
  KORFitRequireFinite(KORFitSurfName, iParamsV, iCountV);
  SetScaling(iWeightU, iWeightV);
  BuildPoleMatrices(iKnotsU, iKnotsV);
  if (!_twists)
    EstimateCrossDeriv();
}

void KORFitSurfToPtsAndDerivMk2::SetScaling(double iWeightU, double iWeightV)
{
  const double weights[2] = {iWeightU, iWeightV};
  KORFitRequireFinite(KORFitSurfName, weights, 2);
  _scaleU = KORFitScale(iWeightU, _knotsU);
  _scaleV = KORFitScale(iWeightV, _knotsV);
}

void KORFitSurfToPtsAndDerivMk2::BuildPoleMatrices(const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV)
{
  if (!iKnotsU || !iKnotsV)
    KORFitRaise(KORFitSurfName, __FILE__, __LINE__);
  KORFitRequireFinite(KORFitSurfName, iKnotsU);
  KORFitRequireFinite(KORFitSurfName, iKnotsV);
  KORMathMxNMatrix mU, mVt;
  KORFitPoleMats(_nU, _paramsU, iKnotsU, _scaleU, _nV, _paramsV, iKnotsV, _scaleV, mU, mVt);
  _mU = std::move(mU);
  _mVt = std::move(mVt);
  _knotsU = iKnotsU;
  _knotsV = iKnotsV;
  _gU = iKnotsU->GetNumberOfControlPoints();
  _gV = iKnotsV->GetNumberOfControlPoints();
}

void KORFitSurfToPtsAndDerivMk2::EstimateCrossDeriv()
{
  if (!_cU)
  {
    auto cU = std::make_unique<KORMathMxNMatrix>(), cVt = std::make_unique<KORMathMxNMatrix>();
    KORFitCrossMats(_nU, _paramsU, _knotsU, _nV, _paramsV, _knotsV, *cU, *cVt);
    _cU = std::move(cU);
    _cVt = std::move(cVt);
  }
  _hasEstimate = false;
  if (!_points || !_derivU || !_derivV)
    return; // estimated on the first Run with data
  KORFitEstimateTwists(_nU, _nV, *_cU, *_cVt, _points, _derivU, _derivV, _product[0], _estimated);
  _hasEstimate = true;
}

void KORFitSurfToPtsAndDerivMk2::SetOtherKnotVectors(const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV)
{
  BuildPoleMatrices(iKnotsU, iKnotsV);
}

void KORFitSurfToPtsAndDerivMk2::SetOtherArrays(const KORMathPoint* iPoints, const KORMathVector* iDerivativesU,
                                                const KORMathVector* iDerivativesV, const KORMathVector* iTwists)
{
  _points = iPoints;
  _derivU = iDerivativesU;
  _derivV = iDerivativesV;
  _twists = iTwists;
  if (iTwists)
  {
    _cU.reset();
    _cVt.reset();
    _hasEstimate = false;
    return;
  }
  EstimateCrossDeriv();
}

void KORFitSurfToPtsAndDerivMk2::SetOtherWeights(double iWeightU, double iWeightV)
{
  SetScaling(iWeightU, iWeightV);
  BuildPoleMatrices(_knotsU, _knotsV);
}

void KORFitSurfToPtsAndDerivMk2::Run()
{
  if (!_points || !_derivU || !_derivV)
    KORFitRaise(KORFitSurfName, __FILE__, __LINE__);
  // Data that is not finite is refused before the surface changes.
  const long count = _nU * _nV;
  KORFitRequireFinite(KORFitSurfName, _points, count);
  KORFitRequireFinite(KORFitSurfName, _derivU, count);
  KORFitRequireFinite(KORFitSurfName, _derivV, count);
  KORFitRequireFinite(KORFitSurfName, _twists, count);
  if (!_twists && !_hasEstimate)
    EstimateCrossDeriv();
  const long nu = _nU, nv = _nV;
  // A zero weight keeps the derivatives unscaled, as the pole matrices then expect.
  const double su = KORFitDataScale(_scaleU), sv = KORFitDataScale(_scaleV);
  _q.Resize(2 * nu, 2 * nv);
  for (long i = 0; i < nu; ++i)
  {
    const long k = i * nv;
    _q.SetRow(i, 0, nv, _points + k);
    _q.SetRow(nu + i, 0, nv, _derivU + k, su);
    _q.SetRow(i, nv, nv, _derivV + k, sv);
    if (_twists)
      _q.SetRow(nu + i, nv, nv, _twists + k, su * sv);
  }
  if (!_twists)
    _q.SetBlock(nu, nv, _estimated, su * sv);
  KORFitSurfacePoles(_mU, _q, _mVt, _product[0], _product[1], _poles);
  _surface->Set(*_knotsU, *_knotsV, 0, _poles, nullptr);
}

long KORFitSurfToPtsAndDerivMk2::PointToleranceIsExceeded(double iTolerance)
{
  const double limit = KORFitLimit(iTolerance);
  const KORFitWorst worst =
    KORFitSurfaceErrors(*_surface, _nU, _nV, _paramsU, _paramsV, _points, nullptr, nullptr, limit);
  return worst.i >= 0 && worst.squared > limit ? 1 : 0;
}

long KORFitSurfToPtsAndDerivMk2::TangencyToleranceIsExceeded(double iTolerance)
{
  const double limit = KORFitLimit(iTolerance);
  const KORFitWorst worst =
    KORFitSurfaceErrors(*_surface, _nU, _nV, _paramsU, _paramsV, _points, _derivU, _derivV, limit);
  return worst.i >= 0 && worst.squared > limit ? 1 : 0;
}

void KORFitSurfToPtsAndDerivMk2::GetPointErrors(double& oMaxError, long* oIndexU, long* oIndexV)
{
  const KORFitWorst worst =
    KORFitSurfaceErrors(*_surface, _nU, _nV, _paramsU, _paramsV, _points, nullptr, nullptr, std::nan(""));
  oMaxError = worst.i >= 0 ? std::sqrt(worst.squared) : 0.0;
  if (oIndexU)
    *oIndexU = worst.i;
  if (oIndexV)
    *oIndexV = worst.j;
}

void KORFitSurfToPtsAndDerivMk2::GetTangencyErrors(double& oMaxError, long* oIndexU, long* oIndexV, double* oDu,
                                                   double* oDv)
{
  const KORFitWorst worst =
    KORFitSurfaceErrors(*_surface, _nU, _nV, _paramsU, _paramsV, _points, _derivU, _derivV, std::nan(""));
  oMaxError = worst.i >= 0 ? std::sqrt(worst.squared) : 0.0;
  if (oIndexU)
    *oIndexU = worst.i;
  if (oIndexV)
    *oIndexV = worst.j;
  KORFitTangencyComponents(worst, oDu, oDv);
}

KORFitSurfToPtsAndDeriv* CreateKORFitSurfToPtsAndDeriv(const KORMathPoint* iPoints, const KORMathVector* iDerivativesU,
                                                       const KORMathVector* iDerivativesV, double iWeightU,
                                                       double iWeightV, const KORKnotVector* iKnotsU,
                                                       const KORKnotVector* iKnotsV, long iCountU, long iCountV,
                                                       const double* iParamsU, const double* iParamsV,
                                                       KORNurbsSurface* ioSurface)
{
  return new (std::nothrow) KORFitSurfToPtsAndDerivMk2(iPoints, iDerivativesU, iDerivativesV, nullptr, iWeightU,
                                                       iWeightV, iKnotsU, iKnotsV, iCountU, iCountV, iParamsU,
                                                       iParamsV, ioSurface);
}

KORFitSurfToPtsAndDeriv* CreateKORFitSurfToPtsAndDeriv(const KORMathPoint* iPoints, const KORMathVector* iDerivativesU,
                                                       const KORMathVector* iDerivativesV, const KORMathVector* iTwists,
                                                       double iWeightU, double iWeightV, const KORKnotVector* iKnotsU,
                                                       const KORKnotVector* iKnotsV, long iCountU, long iCountV,
                                                       const double* iParamsU, const double* iParamsV,
                                                       KORNurbsSurface* ioSurface)
{
  return new (std::nothrow) KORFitSurfToPtsAndDerivMk2(iPoints, iDerivativesU, iDerivativesV, iTwists, iWeightU,
                                                       iWeightV, iKnotsU, iKnotsV, iCountU, iCountV, iParamsU,
                                                       iParamsV, ioSurface);
}

void Remove(KORFitSurfToPtsAndDeriv*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
