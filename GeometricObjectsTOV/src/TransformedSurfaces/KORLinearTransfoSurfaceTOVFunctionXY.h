#ifndef KORLinearTransfoSurfaceTOVFunctionXY_h
#define KORLinearTransfoSurfaceTOVFunctionXY_h

#include "KORMathFunctionXY.h"

#include <memory>

// One coordinate of the image of a patch by an affine map: c0 + c1 fx + c2 fy + c3 fz, fx, fy, fz the
// coordinate functions of the reference's patch. Every derivative, point or interval, is the same
// combination of the functions' own. The function owns copies of fx, fy, fz, so that it stays valid
// when the reference drops or rebuilds its equations.
class KORLinearTransfoSurfaceTOVFunctionXY : public KORMathFunctionXY
{
public:
  // iWeights[0] the constant, then the weights of fx, fy, fz; the functions are deep-duplicated.
  KORLinearTransfoSurfaceTOVFunctionXY(const KORMathFunctionXY* const iFunctions[3], const double iWeights[4]);
  KORLinearTransfoSurfaceTOVFunctionXY(const KORLinearTransfoSurfaceTOVFunctionXY& iOther);
  KORLinearTransfoSurfaceTOVFunctionXY& operator=(const KORLinearTransfoSurfaceTOVFunctionXY&) = delete;
  ~KORLinearTransfoSurfaceTOVFunctionXY() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // What the three functions all serve.
  int IsOption(long iMask) const override;
  KORMathFunctionXY* Duplicate() const override;

  using KORMathFunctionXY::Eval;
  double Eval(const double& iX, const double& iY) const override;
  KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  double EvalFirstDerivX(const double& iX, const double& iY) const override;
  KORMathInterval EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  double EvalFirstDerivY(const double& iX, const double& iY) const override;
  KORMathInterval EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  double EvalSecondDerivX2(const double& iX, const double& iY) const override;
  KORMathInterval EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  double EvalSecondDerivXY(const double& iX, const double& iY) const override;
  KORMathInterval EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  double EvalSecondDerivY2(const double& iX, const double& iY) const override;
  KORMathInterval EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  double EvalThirdDerivX3(const double& iX, const double& iY) const override;
  double EvalThirdDerivX2Y(const double& iX, const double& iY) const override;
  double EvalThirdDerivXY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivY3(const double& iX, const double& iY) const override;

private:
  template <class Value, class Evaluator>
  Value Combine(double iConstant, Evaluator iEvaluator) const;

  std::unique_ptr<KORMathFunctionXY> _functions[3];
  double _weights[4];
};

#endif
