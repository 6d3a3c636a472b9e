#ifndef KORMathSumXYs_h
#define KORMathSumXYs_h

#include "KORMathFunctionXY.h"

class KORMathFunctionX;

// f(x) + g(y), referring to both functions of one variable (the coordinates of a cylinder are a
// trigonometric function of u plus a linear function of v). Record 103: the records of f and g.
class KORMathSumXYs : public KORMathFunctionXY
{
public:
  KORMathSumXYs(const KORMathFunctionX* iF, const KORMathFunctionX* iG);

  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;
  const char* IsA() const override;

  const KORMathFunctionX* GetFunctionX() const { return _f; }
  const KORMathFunctionX* GetFunctionY() const { return _g; }

  using KORMathFunctionXY::Eval;
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override;
  double Eval(const double& iX, const double& iY) const override;
  double EvalFirstDerivX(const double& iX, const double& iY) const override;
  double EvalFirstDerivY(const double& iX, const double& iY) const override;
  double EvalSecondDerivX2(const double& iX, const double& iY) const override;
  double EvalSecondDerivXY(const double& iX, const double& iY) const override;
  double EvalSecondDerivY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivX3(const double& iX, const double& iY) const override;
  double EvalThirdDerivX2Y(const double& iX, const double& iY) const override;
  double EvalThirdDerivXY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivY3(const double& iX, const double& iY) const override;
  KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  // The sum of the two optimal images: the terms vary independently.
  KORMathInterval ComputeOptimalImage(const KORMathInterval& iX, const KORMathInterval& iY) const override;

  KORMathFunctionXY* Duplicate() const override;
  KORMathFunctionXY* DeepDuplicate() const override;
  short GetStreamType() const override;
  void Stream(KORMathStream& ioStream) const override;
  int GetSize() const override;

protected:
  const KORMathFunctionX* _f;
  const KORMathFunctionX* _g;
};

#endif
