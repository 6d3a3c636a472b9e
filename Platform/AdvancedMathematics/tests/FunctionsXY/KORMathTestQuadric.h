#ifndef KORMathTestQuadric_h
#define KORMathTestQuadric_h

#include "KORMathFunctionRN.h"
#include "KORMathIntervalND.h"

// A test function of three variables with closed-form partials: F(a, b, c) = a^2 + b c + c^3.
// With iValuesOnly it gives its value alone and leaves every partial to the base's numerical ones.
class KORMathTestQuadric : public KORMathFunctionRN
{
public:
  explicit KORMathTestQuadric(bool iValuesOnly = false)
    : KORMathFunctionRN(3)
    , _valuesOnly(iValuesOnly)
  {
  }

  static long double Truth(long double a, long double b, long double c) { return a * a + b * c + c * c * c; }

  KORMathFunctionRN* Duplicate() const override { return new KORMathTestQuadric(_valuesOnly); }
  int IsOption(long iMask) const override
  {
    return _valuesOnly ? KORMathFunctionRN::IsOption(iMask) : (iMask & ~(OptionAll & ~OptionIntervalThirdDeriv)) == 0;
  }

  using KORMathFunctionRN::Eval;
  double Eval(const double* x) const override { return x[0] * x[0] + x[1] * x[2] + x[2] * x[2] * x[2]; }
  double EvalFirstDeriv(long i, const double* x) const override
  {
    if (_valuesOnly)
      return KORMathFunctionRN::EvalFirstDeriv(i, x);
    const double gradient[3] = {2.0 * x[0], x[2], x[1] + 3.0 * x[2] * x[2]};
    return gradient[i];
  }
  double EvalSecondDeriv(long i, long j, const double* x) const override
  {
    if (_valuesOnly)
      return KORMathFunctionRN::EvalSecondDeriv(i, j, x);
    const double hessian[3][3] = {{2.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, {0.0, 1.0, 6.0 * x[2]}};
    return hessian[i][j];
  }
  double EvalThirdDeriv(long i, long j, long k, const double* x) const override
  {
    if (_valuesOnly)
      return KORMathFunctionRN::EvalThirdDeriv(i, j, k, x);
    return i == 2 && j == 2 && k == 2 ? 6.0 : 0.0;
  }
  KORMathInterval Eval(const KORMathIntervalND& iBox) const override
  {
    if (_valuesOnly)
      return KORMathFunctionRN::Eval(iBox);
    const KORMathInterval a = iBox.GetInterval(0), b = iBox.GetInterval(1), c = iBox.GetInterval(2);
    return a.Square() + b * c + c.Power(3);
  }
  KORMathInterval EvalFirstDeriv(long i, const KORMathIntervalND& iBox) const override
  {
    if (_valuesOnly)
      return KORMathFunctionRN::EvalFirstDeriv(i, iBox);
    const KORMathInterval a = iBox.GetInterval(0), b = iBox.GetInterval(1), c = iBox.GetInterval(2);
    const KORMathInterval gradient[3] = {2.0 * a, c, b + 3.0 * c.Square()};
    return gradient[i];
  }
  KORMathInterval EvalSecondDeriv(long i, long j, const KORMathIntervalND& iBox) const override
  {
    if (_valuesOnly)
      return KORMathFunctionRN::EvalSecondDeriv(i, j, iBox);
    const KORMathInterval c = iBox.GetInterval(2);
    const KORMathInterval hessian[3][3] = {{KORMathInterval(2.0), KORMathInterval(0.0), KORMathInterval(0.0)},
                                           {KORMathInterval(0.0), KORMathInterval(0.0), KORMathInterval(1.0)},
                                           {KORMathInterval(0.0), KORMathInterval(1.0), 6.0 * c}};
    return hessian[i][j];
  }

private:
  bool _valuesOnly;
};

#endif
