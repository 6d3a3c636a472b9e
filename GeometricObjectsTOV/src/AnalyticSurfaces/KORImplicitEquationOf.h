#ifndef KORImplicitEquationOf_h
#define KORImplicitEquationOf_h

#include "KORMathFunctionRN.h"
#include "KORMathImplicitImage.h"
#include "KORMathInterval.h"
#include "KORMathIntervalND.h"

#include <cstring>

// The implicit equation of a surface as a function of the three space coordinates: its value and its
// derivatives up to the third order, at a point and over a box, all computed by the one set of
// formulas of the surface's implicit form (Form, a KORMath...Implicit class). Derived, the concrete
// class, gives its name and the options it answers for.
template <class Derived, class Form>
class KORImplicitEquationOf : public KORMathFunctionRN
{
public:
  const Form& GetForm() const { return _form; }

  KORMathFunctionRN* Duplicate() const override { return new Derived(static_cast<const Derived&>(*this)); }
  int IsAKindOf(const char* iClassName) const override
  {
    return (iClassName && !std::strcmp(iClassName, IsA())) || KORMathFunctionRN::IsAKindOf(iClassName);
  }

  using KORMathFunctionRN::Eval;
  double Eval(const double* iX) const override { return _form.Eval(iX); }
  // By the mask: 1 the value, 2 the gradient, 4 the Hessian (3 x 3, row by row).
  void Eval(const double* iX, long iMask, double* oF, double* oGradient, double* oHessian) const override
  {
    if ((iMask & OptionValue) && oF)
      *oF = _form.Eval(iX);
    if ((iMask & OptionFirstDeriv) && oGradient)
      for (long i = 0; i < 3; ++i)
        oGradient[i] = _form.EvalFirstDeriv(i, iX);
    if ((iMask & OptionSecondDeriv) && oHessian)
      for (long i = 0; i < 3; ++i)
        for (long j = 0; j < 3; ++j)
          oHessian[3 * i + j] = _form.EvalSecondDeriv(i, j, iX);
  }
  KORMathInterval Eval(const KORMathIntervalND& iBox) const override
  {
    return KORMathImplicitImage(_form, Box(iBox).x);
  }
  double EvalFirstDeriv(long iI, const double* iX) const override { return _form.EvalFirstDeriv(iI, iX); }
  KORMathInterval EvalFirstDeriv(long iI, const KORMathIntervalND& iBox) const override
  {
    return _form.EvalFirstDeriv(iI, Box(iBox).x);
  }
  double EvalSecondDeriv(long iI, long iJ, const double* iX) const override
  {
    return _form.EvalSecondDeriv(iI, iJ, iX);
  }
  KORMathInterval EvalSecondDeriv(long iI, long iJ, const KORMathIntervalND& iBox) const override
  {
    return _form.EvalSecondDeriv(iI, iJ, Box(iBox).x);
  }
  double EvalThirdDeriv(long iI, long iJ, long iK, const double* iX) const override
  {
    return _form.EvalThirdDeriv(iI, iJ, iK, iX);
  }
  KORMathInterval EvalThirdDeriv(long iI, long iJ, long iK, const KORMathIntervalND& iBox) const override
  {
    return _form.EvalThirdDeriv(iI, iJ, iK, Box(iBox).x);
  }

protected:
  explicit KORImplicitEquationOf(const Form& iForm) : KORMathFunctionRN(3), _form(iForm) {}

private:
  // The three intervals of a box.
  struct Box
  {
    explicit Box(const KORMathIntervalND& iBox) : x{iBox.GetInterval(0), iBox.GetInterval(1), iBox.GetInterval(2)} {}
    KORMathInterval x[3];
  };

  Form _form;
};

#endif
