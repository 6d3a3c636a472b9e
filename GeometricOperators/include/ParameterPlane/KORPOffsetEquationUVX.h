#ifndef KORPOffsetEquationUVX_h
#define KORPOffsetEquationUVX_h

#include "KORMathFunctionX.h"

// F(t) = A(t) + k B'(t) / sqrt(A'(t)^2 + B'(t)^2): one coordinate of the offset of a parameter-plane
// curve. With A = u, B = v and k = -r it is the u of the offset by r to the left of the curve; with
// A = v, B = u and k = r its v. A and B are borrowed, except in the copy DeepDuplicate makes, which
// owns copies of them.
class KORPOffsetEquationUVX : public KORMathFunctionX
{
public:
  KORPOffsetEquationUVX(const KORMathFunctionX* iA, const KORMathFunctionX* iB, double iK);
  KORPOffsetEquationUVX(const KORPOffsetEquationUVX&) = delete;
  KORPOffsetEquationUVX& operator=(const KORPOffsetEquationUVX&) = delete;
  ~KORPOffsetEquationUVX() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // Values, first derivatives and their interval forms, where A and B serve what they need.
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  KORMathInterval Eval(const KORMathInterval& iT) const override;
  // Value and first derivative together (mask 3) in one pass.
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  // Where the speed may vanish the interval is split, ten times at most; beyond, the whole line.
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;

  KORMathFunctionX* Duplicate() const override;
  KORMathFunctionX* DeepDuplicate() const override;

private:
  KORPOffsetEquationUVX(const KORMathFunctionX* iA, const KORMathFunctionX* iB, double iK, bool iOwned);
  KORMathInterval FirstDerivOn(const KORMathInterval& iT, int iDepth) const;

  double _k;
  const KORMathFunctionX* _a;
  const KORMathFunctionX* _b;
  bool _owned = false;
};

#endif
