#ifndef KORFitToPtsAndDeriv_h
#define KORFitToPtsAndDeriv_h

class KORKnotVector;
class KORMathMxNMatrix;
class KORMathPoint;
class KORMathVector;
class KORNurbsCurve;
class KORNurbsSurface;

// Linear fit of the poles of a NURBS curve or surface, on the caller's knot vectors, to points and
// first derivatives given at known parameters. The map from data to poles is built at creation (and
// when weights or knot vectors change); each Run applies it and sets the caller's curve or surface.
// Every array, knot vector, curve and surface is borrowed and must outlive the operator.
class KORFitToPtsAndDeriv
{
public:
  virtual ~KORFitToPtsAndDeriv() = default;
  virtual void Run() = 0;
  virtual void SetOptimizingWillBeDone(long iFlag) = 0;
  virtual void SetOtherKnotVectors(const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV) = 0;
  virtual void SetOtherArrays(const KORMathPoint* iPoints, const KORMathVector* iDerivativesU,
                              const KORMathVector* iDerivativesV) = 0;
  virtual void SetOtherWeights(double iWeightU, double iWeightV) = 0;
  virtual long PointToleranceIsExceeded(double iTolerance) = 0;
  virtual long TangencyToleranceIsExceeded(double iTolerance) = 0;
  virtual void GetPointErrors(double& oMaxError, long* oIndexU, long* oIndexV) = 0;
  virtual void GetTangencyErrors(double& oMaxError, long* oIndexU, long* oIndexV, double* oDu, double* oDv) = 0;
};

// Curve mode: n points with their derivatives at increasing parameters.
KORFitToPtsAndDeriv* CreateKORFitToPtsAndDeriv(const KORMathPoint* iPoints, const KORMathVector* iDerivatives,
                                               double iWeight, const KORKnotVector* iKnots, long iCount,
                                               const double* iParams, KORNurbsCurve* ioCurve);
// Surface mode: nU x nV points in row order (entry (i, j) at i nV + j) with their u and v derivatives.
KORFitToPtsAndDeriv* CreateKORFitToPtsAndDeriv(const KORMathPoint* iPoints, const KORMathVector* iDerivativesU,
                                               const KORMathVector* iDerivativesV, double iWeightU, double iWeightV,
                                               const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV,
                                               long iCountU, long iCountV, const double* iParamsU,
                                               const double* iParamsV, KORNurbsSurface* ioSurface);
void Remove(KORFitToPtsAndDeriv*& ioOperator);

// The g x 2n map from the data vector (n points, then n derivatives times iScale) to the poles:
// Hermite end poles, inner poles by least squares. oMatrix is resized to g x 2n.
void InitCurveMat(long iCount, const double* iParams, const KORKnotVector* iKnots, double iScale,
                  KORMathMxNMatrix* oMatrix);
// Power-basis coefficients of the p + 1 degree-p basis functions on [t_(p-1), t_p], from the 2p local
// knots: oCoefs[i (p + 1) + k] is the coefficient of s^k in function i.
void BasePolynomials(long iDegree, const double* iLocalKnots, double* oCoefs);
// The basis polynomials of arc iArc (from knot iArc to knot iArc + 1, from 0), mapped onto [-1, 1].
// ioWork receives the 2p local knots. iKnotCount is not used.
void Polynomials(const double* iKnots, const long* iMultiplicities, long iKnotCount, long iDegree, long iArc,
                 double* oCoefs, double* ioWork);
// Values and first derivatives of every basis function at n increasing parameters (n x g each);
// parameters outside the knot range leave zero rows.
void BasisValuesForAllArcsDJ(const KORKnotVector* iKnots, long iCount, const double* iParams,
                             KORMathMxNMatrix* oValues, KORMathMxNMatrix* oDerivs);

#endif
