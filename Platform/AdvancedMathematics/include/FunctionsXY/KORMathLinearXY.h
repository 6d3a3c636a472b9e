#ifndef KORMathLinearXY_h
#define KORMathLinearXY_h

#include "KORMathFunctionXY.h"

// a x + b y + c.
class KORMathLinearXY : public KORMathFunctionXY
{
public:
  KORMathLinearXY(double iA, double iB, double iC);

  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;
  const char* IsA() const override;

  void GetCoefficients(double& oA, double& oB, double& oC) const;
  void SetCoefficients(double iA, double iB, double iC);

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
  // Exact to rounding: the interval form of a linear function is its range.
  KORMathInterval ComputeOptimalImage(const KORMathInterval& iX, const KORMathInterval& iY) const override;

  KORMathFunctionXY* Duplicate() const override;
  // The record of the equal polynomial of degrees (1, 1) (kind 101): there is no kind of its own.
  short GetStreamType() const override;
  void Stream(KORMathStream& ioStream) const override;
  int GetSize() const override;

  KORMathFunctionXY* CreateDerivX() const override;
  KORMathFunctionXY* CreateDerivY() const override;
  // The linear function when every function is linear.
  KORMathFunctionXY* FormalCombination(long iCount, const KORMathFunctionXY* const* iFunctions,
                                       const double* iCoefficients, double iConstant) const override;

private:
  double _a;
  double _b;
  double _c;
};

#endif
