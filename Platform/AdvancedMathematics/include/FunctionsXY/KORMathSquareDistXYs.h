#ifndef KORMathSquareDistXYs_h
#define KORMathSquareDistXYs_h

#include "KORMathFunctionXY.h"
#include "KORMathSharedAngleX.h"

#include <vector>

class KORMathFunctionX;

// |C1(x) - C2(y)|^2, the squared distance between a point of a first curve at x and a point of a
// second at y, each curve given by iDimension coordinate functions; refers to them.
class KORMathSquareDistXYs : public KORMathFunctionXY
{
public:
  KORMathSquareDistXYs(long iDimension, const KORMathFunctionX* const* iFirst, const KORMathFunctionX* const* iSecond);

  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;
  const char* IsA() const override;

  long GetDimension() const { return static_cast<long>(_first.size()); }

  using KORMathFunctionXY::Eval;
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override;
  // Grid form: each curve evaluated once per node of its own axis.
  void Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFx, double* oFy,
            double* oFxx, double* oFxy, double* oFyy) const override;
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
  void Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
            KORMathInterval* oFx, KORMathInterval* oFy, KORMathInterval* oFxx, KORMathInterval* oFxy,
            KORMathInterval* oFyy) const override;
  KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const override;

  KORMathFunctionXY* Duplicate() const override;
  // A copy that owns copies of the coordinate functions.
  KORMathFunctionXY* DeepDuplicate() const override;
  int GetSize() const override;

protected:
  std::vector<const KORMathFunctionX*> _first;
  std::vector<const KORMathFunctionX*> _second;

private:
  // A circle's coordinates share the cosine and sine of their angle.
  KORMathSharedAngleX _firstAngle;
  KORMathSharedAngleX _secondAngle;
};

#endif
