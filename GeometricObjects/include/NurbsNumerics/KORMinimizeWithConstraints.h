#ifndef KORMinimizeWithConstraints_h
#define KORMinimizeWithConstraints_h

class KORMathMxNFullMatrix;
class KORMathNxNFullSymMatrix;

// Minimises 1/2 x^T A x - b^T x under C x <= d, for several right-hand sides (b, d) sharing A and C,
// by a projected dual (Uzawa) iteration on the constraint multipliers.
//
// A is N x N symmetric positive definite, C is M x N; b holds nbRHS vectors of N values and d nbRHS
// vectors of M values, one after another, either of them null for zero. x receives nbRHS vectors of N
// values. Nothing is owned: the matrices and arrays must outlive Run.
//
// A matrix whose Cholesky inversion fails leaves x unwritten and GetError unchanged (1 after
// construction): that is how a caller sees the failure. Each right-hand side iterates from a fresh
// error, so that later ones and later runs are solved as well as the first.
class KORMinimizeWithConstraints
{
public:
  KORMinimizeWithConstraints(const KORMathNxNFullSymMatrix* iEnergy, const double* iRightHandSides,
                             const KORMathMxNFullMatrix* iConstraints, const double* iBounds, long iNbRHS,
                             double* oSolutions);
  KORMinimizeWithConstraints(const KORMinimizeWithConstraints&) = default;
  KORMinimizeWithConstraints& operator=(const KORMinimizeWithConstraints&) = default;
  ~KORMinimizeWithConstraints() = default;

  // Accepted from 1 to 99 only.
  void SetMaxIterations(long iMaxIterations);
  // Each accepted only when positive.
  void SetTolerance(double iTolerance);
  void SetEllipticity(double iEllipticity);
  void SetConstraintNorm(double iConstraintNorm);

  // Square root of the last relative change of the multipliers.
  double GetError() const { return _error; }

  void Run();

private:
  // Multipliers of one right-hand side, iterated from the residual of the unconstrained minimum.
  void IterateMultipliers(const double* iResidual, const double* iSchur, double iStep, double* ioMultipliers);

  const KORMathNxNFullSymMatrix* _energy;
  const KORMathMxNFullMatrix* _constraints;
  const double* _rightHandSides;
  const double* _bounds;
  double* _solutions;
  double _tolerance;
  double _error = 1.0;
  // Negative: computed by Run.
  double _ellipticity = -1.0;
  double _constraintNorm = -1.0;
  long _maxIterations = 10;
  long _nbRHS;
  long _nbUnknowns = 0;
  long _nbConstraints = 0;
};

#endif
