#ifndef KORCurveMarching_h
#define KORCurveMarching_h

#include "KORMathSharedAngleCombinationX.h"
#include "KORMathVectorialFunctionX.h"

class KORCurve;
class KORMathFunctionX;

// The global equation of a curve as a vector function of its parameter, for the sampling and the
// marching of the mathematics library: (x, y, z) in dimension 3, (u, v) of a p-curve in dimension 2.
// Its domain is the curve's limits. The curve's equations stay open while the function lives.
class KORCurveMarching : public KORMathVectorialFunctionX
{
public:
  // Dimension 2 needs a curve of a parameter plane; other dimensions and null curves are refused.
  KORCurveMarching(const KORCurve* iCurve, long iDimension);
  ~KORCurveMarching() override;

  const char* IsA() const override;
  // Every mask of the value and the two derivatives (0 to 7).
  int IsOption(long iMask) const override;
  using KORMathVectorialFunctionX::Eval;
  void Eval(const double& iT, double* oValue) const override;
  void EvalFirstDeriv(const double& iT, double* oFirst) const override;
  void EvalSecondDeriv(const double& iT, double* oSecond) const override;

private:
  const KORCurve* _curve;
  long _dimension;
  const KORMathFunctionX* _equations[3] = {nullptr, nullptr, nullptr};
  // A helix's coordinates from one cosine and sine per parameter.
  KORMathSharedAngleCombinationX _sharedAngle;
};

#endif
