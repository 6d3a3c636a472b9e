#ifndef KORFunctionInitReflectBorder_h
#define KORFunctionInitReflectBorder_h

#include "KORMathFunctionX.h"
#include "KORReflectNormal.h"

// The reflect condition N.D - cos a along one border of the domain: u varies at fixed v (iUVaries 1),
// or v varies at fixed u (0).
class KORFunctionInitReflectBorder : public KORMathFunctionX
{
public:
  KORFunctionInitReflectBorder(const KORReflectNormal& iCondition, double iFixed, int iUVaries)
    : _condition(iCondition), _fixed(iFixed), _uVaries(iUVaries)
  {
  }

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override { return (iMask & ~OptionValue) == 0; }

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  // Bit 1 the value, bit 2 the derivative along the border.
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  KORMathFunctionX* Duplicate() const override { return new KORFunctionInitReflectBorder(*this); }

private:
  KORReflectNormal _condition;
  double _fixed;
  int _uVaries;
};

#endif
