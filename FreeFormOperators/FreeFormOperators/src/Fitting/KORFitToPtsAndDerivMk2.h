#ifndef KORFitToPtsAndDerivMk2_h
#define KORFitToPtsAndDerivMk2_h

#include "Fitting/KORFitPlanarGrid.h"
#include "Fitting/KORFitSupport.h"
#include "KORFitToPtsAndDeriv.h"
#include "KORMathGridOfPoints.h"
#include "KORMathMxNMatrix.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"

#include <memory>

class KORFitToPtsAndDerivMk2 : public KORFitToPtsAndDeriv
{
public:
  KORFitToPtsAndDerivMk2(const KORMathPoint* iPoints, const KORMathVector* iDerivatives, double iWeight,
                         const KORKnotVector* iKnots, long iCount, const double* iParams, KORNurbsCurve* ioCurve);
  KORFitToPtsAndDerivMk2(const KORMathPoint* iPoints, const KORMathVector* iDerivativesU,
                         const KORMathVector* iDerivativesV, double iWeightU, double iWeightV,
                         const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV, long iCountU, long iCountV,
                         const double* iParamsU, const double* iParamsV, KORNurbsSurface* ioSurface);

  void Run() override;
  void SetOptimizingWillBeDone(long iFlag) override;
  void SetOtherKnotVectors(const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV) override;
  void SetOtherArrays(const KORMathPoint* iPoints, const KORMathVector* iDerivativesU,
                      const KORMathVector* iDerivativesV) override;
  void SetOtherWeights(double iWeightU, double iWeightV) override;
  long PointToleranceIsExceeded(double iTolerance) override;
  long TangencyToleranceIsExceeded(double iTolerance) override;
  void GetPointErrors(double& oMaxError, long* oIndexU, long* oIndexV) override;
  void GetTangencyErrors(double& oMaxError, long* oIndexU, long* oIndexV, double* oDu, double* oDv) override;

private:
  KORFitWorst ScanPoints(double iStop) const;
  KORFitWorst ScanTangents(double iStop) const;
  void SetScaling(double iWeightU, double iWeightV);
  void BuildMatrices();
  void FillCurveQGrid();
  void FillSurfQGrid();
  void SetCurve();
  void SetSurface();
  void InvalidateCache();

  const KORMathPoint* _points;
  const KORMathVector* _derivU;
  const KORMathVector* _derivV = nullptr;
  double _scaleU = 0.0, _scaleV = 0.0;
  double _weightU = 0.0, _weightV = 0.0;
  const double* _paramsU;
  const double* _paramsV = nullptr;
  const KORKnotVector* _knotsU;
  const KORKnotVector* _knotsV = nullptr;
  long _nU, _nV = 1;
  long _gU = 0, _gV = 1;
  long _storeOnNextFill = 0, _cacheValid = 0;
  long _surfaceMode = 0, _curveMode = 0;
  std::unique_ptr<KORFitPlanarGrid> _cache;
  KORMathMxNMatrix _mU, _mVt, _cU, _cVt;
  KORNurbsCurve* _curve = nullptr;
  KORNurbsSurface* _surface = nullptr;
  // Buffers kept between runs.
  KORFitPlanarGrid _q, _twists, _product[2];
  KORMathGridOfPoints _poles;
  KORMathSetOfPoints _curvePoles;
};

#endif
