#ifndef KORMathLinearX_h
#define KORMathLinearX_h

#include "KORMathFunctionX.h"

// c0 + c1 t.
class KORMathLinearX : public KORMathFunctionX
{
public:
  KORMathLinearX(double iConstant = 0.0, double iSlope = 0.0)
    : _constant(iConstant)
    , _slope(iSlope)
  {
  }

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  double GetConstant() const { return _constant; }
  double GetSlope() const { return _slope; }
  void SetCoefficients(double iConstant, double iSlope);

  using KORMathFunctionX::Eval;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  double EvalThirdDeriv(const double& iT) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalThirdDeriv(const KORMathInterval& iDomain) const override;

  KORMathFunctionX* Duplicate() const override;
  short GetStreamType() const override;
  void Stream(KORMathStream& ioStream) const override;
  int GetSize() const override;
  KORMathFunctionX* CreateDeriv() const override;

private:
  double _constant;
  double _slope;
};

#endif
