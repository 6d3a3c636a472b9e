#ifndef KORFitCurveToPtsAndDeriv_h
#define KORFitCurveToPtsAndDeriv_h

class KORKnotVector;
class KORMathDirection;
class KORMathPoint;
class KORMathVector;
class KORNurbsCurve;

// Fit of the poles of a NURBS curve, on the caller's knot vector, to points given at known parameters
// with their derivatives, or with tangent directions only (the end tangent lengths are then unknowns
// of the fit). The poles are solved anew on each Run and written into the caller's curve. Arrays,
// knot vector and curve are borrowed and must outlive the operator.
class KORFitCurveToPtsAndDeriv
{
public:
  virtual ~KORFitCurveToPtsAndDeriv() = default;
  virtual void Run() = 0;
  virtual void SetOtherArrays(const KORMathPoint* iPoints, const KORMathDirection* iTangents) = 0;
  virtual void SetOtherArrays(const KORMathPoint* iPoints, const KORMathVector* iDerivatives) = 0;
  // The scale keeps the parameter range of the former vector.
  virtual void SetOtherKnotVectors(const KORKnotVector* iKnots) = 0;
  virtual void SetOtherWeights(double iWeight) = 0;
  virtual long PointToleranceIsExceeded(double iTolerance) = 0;
  virtual long TangencyToleranceIsExceeded(double iTolerance) = 0;
  virtual void GetPointErrors(double& oMaxError, long* oIndex) = 0;
  virtual void GetTangencyErrors(double& oMaxError, long* oIndex) = 0;
};

KORFitCurveToPtsAndDeriv* CreateKORFitCurveToPtsAndDeriv(const KORMathPoint* iPoints,
                                                         const KORMathVector* iDerivatives, double iWeight,
                                                         const KORKnotVector* iKnots, long iCount,
                                                         const double* iParams, KORNurbsCurve* ioCurve);
KORFitCurveToPtsAndDeriv* CreateKORFitCurveToPtsAndDeriv(const KORMathPoint* iPoints,
                                                         const KORMathDirection* iTangents, double iWeight,
                                                         const KORKnotVector* iKnots, long iCount,
                                                         const double* iParams, KORNurbsCurve* ioCurve);
void Remove(KORFitCurveToPtsAndDeriv*& ioOperator);

#endif
