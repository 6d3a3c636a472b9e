#ifndef KORMathCompositionXYX_h
#define KORMathCompositionXYX_h

#include "KORMathFunctionX.h"

class KORMathFunctionXY;

// F(f(t), g(t)), a function of two variables along two functions of one, referring to the three.
// Record kind 9: the record of F, then those of f and g.
class KORMathCompositionXYX : public KORMathFunctionX
{
public:
  KORMathCompositionXYX(const KORMathFunctionXY* iOuter, const KORMathFunctionX* iX, const KORMathFunctionX* iY);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  const KORMathFunctionXY* GetOuter() const { return _outer; }
  const KORMathFunctionX* GetInnerX() const { return _x; }
  const KORMathFunctionX* GetInnerY() const { return _y; }

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  using KORMathFunctionX::EvalSecondDeriv;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  double EvalThirdDeriv(const double& iT) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const override;

  KORMathFunctionX* Duplicate() const override;
  KORMathFunctionX* DeepDuplicate() const override;
  short GetStreamType() const override;
  void Stream(KORMathStream& ioStream) const override;
  int GetSize() const override;

protected:
  const KORMathFunctionXY* _outer;
  const KORMathFunctionX* _x;
  const KORMathFunctionX* _y;
};

// The composition that owns and deletes its three functions.
class KORMathCompositionXYXDel : public KORMathCompositionXYX
{
public:
  KORMathCompositionXYXDel(const KORMathFunctionXY* iOuter, const KORMathFunctionX* iX, const KORMathFunctionX* iY);
  KORMathCompositionXYXDel(const KORMathCompositionXYXDel&) = delete;
  KORMathCompositionXYXDel& operator=(const KORMathCompositionXYXDel&) = delete;
  ~KORMathCompositionXYXDel() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  KORMathFunctionX* Duplicate() const override;
  int GetSize() const override;
};

#endif
