#ifndef KORMathArctanCosX_h
#define KORMathArctanCosX_h

#include "KORMathFunctionX.h"

// a atan(b cos(c t + d)) + e: the latitude of a great circle of a sphere against the longitude.
class KORMathArctanCosX : public KORMathFunctionX
{
public:
  KORMathArctanCosX(double iA, double iB, double iC, double iD, double iE);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  // The five coefficients a, b, c, d, e.
  void GetCoefficients(double* oCoefficients) const;

  using KORMathFunctionX::Eval;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const override;

  KORMathFunctionX* Duplicate() const override;
  short GetStreamType() const override;
  void Stream(KORMathStream& ioStream) const override;
  int GetSize() const override;

private:
  double _a;
  double _b;
  double _c;
  double _d;
  double _e;
};

#endif
