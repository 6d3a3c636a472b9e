#ifndef KORFitSurfToPtsAndDeriv_h
#define KORFitSurfToPtsAndDeriv_h

class KORKnotVector;
class KORMathPoint;
class KORMathVector;
class KORNurbsSurface;

// Fit of the poles of a NURBS surface, on the caller's knot vectors, to a grid of points with their u
// and v derivatives, and twist vectors given or estimated from the data. Grids hold nU x nV entries in
// row order, (i, j) at i nV + j. Arrays, knot vectors and surface are borrowed.
class KORFitSurfToPtsAndDeriv
{
public:
  virtual ~KORFitSurfToPtsAndDeriv() = default;
  virtual void Run() = 0;
  virtual void SetOtherKnotVectors(const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV) = 0;
  // Null twists: they are estimated from the new data.
  virtual void SetOtherArrays(const KORMathPoint* iPoints, const KORMathVector* iDerivativesU,
                              const KORMathVector* iDerivativesV, const KORMathVector* iTwists) = 0;
  virtual void SetOtherWeights(double iWeightU, double iWeightV) = 0;
  virtual long PointToleranceIsExceeded(double iTolerance) = 0;
  virtual long TangencyToleranceIsExceeded(double iTolerance) = 0;
  virtual void GetPointErrors(double& oMaxError, long* oIndexU, long* oIndexV) = 0;
  virtual void GetTangencyErrors(double& oMaxError, long* oIndexU, long* oIndexV, double* oDu, double* oDv) = 0;
};

KORFitSurfToPtsAndDeriv* CreateKORFitSurfToPtsAndDeriv(const KORMathPoint* iPoints, const KORMathVector* iDerivativesU,
                                                       const KORMathVector* iDerivativesV, double iWeightU,
                                                       double iWeightV, const KORKnotVector* iKnotsU,
                                                       const KORKnotVector* iKnotsV, long iCountU, long iCountV,
                                                       const double* iParamsU, const double* iParamsV,
                                                       KORNurbsSurface* ioSurface);
KORFitSurfToPtsAndDeriv* CreateKORFitSurfToPtsAndDeriv(const KORMathPoint* iPoints, const KORMathVector* iDerivativesU,
                                                       const KORMathVector* iDerivativesV, const KORMathVector* iTwists,
                                                       double iWeightU, double iWeightV, const KORKnotVector* iKnotsU,
                                                       const KORKnotVector* iKnotsV, long iCountU, long iCountV,
                                                       const double* iParamsU, const double* iParamsV,
                                                       KORNurbsSurface* ioSurface);
void Remove(KORFitSurfToPtsAndDeriv*& ioOperator);

#endif
