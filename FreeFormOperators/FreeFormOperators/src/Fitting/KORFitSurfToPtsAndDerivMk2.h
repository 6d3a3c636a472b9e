#ifndef KORFitSurfToPtsAndDerivMk2_h
#define KORFitSurfToPtsAndDerivMk2_h

#include "Fitting/KORFitPlanarGrid.h"
#include "KORFitSurfToPtsAndDeriv.h"
#include "KORMathGridOfPoints.h"
#include "KORMathMxNMatrix.h"
#include "KORMathVector.h"

#include <memory>

class KORFitSurfToPtsAndDerivMk2 : public KORFitSurfToPtsAndDeriv
{
public:
  KORFitSurfToPtsAndDerivMk2(const KORMathPoint* iPoints, const KORMathVector* iDerivativesU,
                             const KORMathVector* iDerivativesV, const KORMathVector* iTwists, double iWeightU,
                             double iWeightV, const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV,
                             long iCountU, long iCountV, const double* iParamsU, const double* iParamsV,
                             KORNurbsSurface* ioSurface);

  void Run() override;
  void SetOtherKnotVectors(const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV) override;
  void SetOtherArrays(const KORMathPoint* iPoints, const KORMathVector* iDerivativesU,
                      const KORMathVector* iDerivativesV, const KORMathVector* iTwists) override;
  void SetOtherWeights(double iWeightU, double iWeightV) override;
  long PointToleranceIsExceeded(double iTolerance) override;
  long TangencyToleranceIsExceeded(double iTolerance) override;
  void GetPointErrors(double& oMaxError, long* oIndexU, long* oIndexV) override;
  void GetTangencyErrors(double& oMaxError, long* oIndexU, long* oIndexV, double* oDu, double* oDv) override;

private:
  void SetScaling(double iWeightU, double iWeightV);
  void BuildPoleMatrices(const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV);
  void EstimateCrossDeriv();

  const KORMathPoint* _points;
  const KORMathVector* _derivU;
  const KORMathVector* _derivV;
  const KORMathVector* _twists;
  KORFitPlanarGrid _estimated; // the estimated twists W, while no twist is given
  bool _hasEstimate = false;
  double _scaleU = 0.0, _scaleV = 0.0;
  const double* _paramsU;
  const double* _paramsV;
  const KORKnotVector* _knotsU = nullptr;
  const KORKnotVector* _knotsV = nullptr;
  long _nU, _nV;
  long _gU = 0, _gV = 0;
  KORMathMxNMatrix _mU, _mVt;
  std::unique_ptr<KORMathMxNMatrix> _cU, _cVt; // present while the twists are estimated
  KORNurbsSurface* _surface;
  // Buffers kept between runs and estimates.
  KORFitPlanarGrid _q, _product[2];
  KORMathGridOfPoints _poles;
};

#endif
