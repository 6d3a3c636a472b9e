#ifndef KORCircularSweepTOVFunctionXY_h
#define KORCircularSweepTOVFunctionXY_h

#include "KORMathFunctionXY.h"

class KORMathFunctionX;

// One coordinate of a circular sweep on one U arc, as a function of the local u
// (x) and of v (y): f = C(x) + E(x) cos(phi) + H(x) sin(phi), phi = sigma(x) y
// + pi / 4, from one coordinate of the centre C, of the first axis E and of the
// second axis H, and the half opening sigma.
class KORCircularSweepTOVFunctionXY : public KORMathFunctionXY
{
public:
  // What the function releases when destroyed.
  enum class Ownership
  {
    Shared,      // nothing: the functions belong to the surface's equation cache
    Combination, // C, E and H; sigma stays shared
    DeepCopy     // all four
  };

  KORCircularSweepTOVFunctionXY(const KORMathFunctionX* iC, const KORMathFunctionX* iE, const KORMathFunctionX* iH,
                                const KORMathFunctionX* iSigma, Ownership iOwnership = Ownership::Shared);
  ~KORCircularSweepTOVFunctionXY() override;
  KORCircularSweepTOVFunctionXY(const KORCircularSweepTOVFunctionXY&) = delete;
  KORCircularSweepTOVFunctionXY& operator=(const KORCircularSweepTOVFunctionXY&) = delete;

  int IsAKindOf(const char* iClassName) const override;
  // Each of the four functions must report the option.
  int IsOption(long iMask) const override;
  const char* IsA() const override;
  // Shares the functions.
  KORMathFunctionXY* Duplicate() const override;
  KORMathFunctionXY* DeepDuplicate() const override;

  using KORMathFunctionXY::Eval;
  // Enclosures over a box, by interval arithmetic on the closed form.
  void Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF, KORMathInterval* oFx,
            KORMathInterval* oFy, KORMathInterval* oFxx, KORMathInterval* oFxy, KORMathInterval* oFyy) const override;
  KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override;
  double Eval(const double& iX, const double& iY) const override;
  // Grid of iCounts[0] x iCounts[1] nodes over the box, node (i, j) at index i
  // nY + j: the components once per abscissa, the angle advanced along y by a
  // constant rotation.
  void Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFx, double* oFy,
            double* oFxx, double* oFxy, double* oFyy) const override;
  double EvalFirstDerivX(const double& iX, const double& iY) const override;
  double EvalFirstDerivY(const double& iX, const double& iY) const override;
  double EvalSecondDerivX2(const double& iX, const double& iY) const override;
  double EvalSecondDerivXY(const double& iX, const double& iY) const override;
  double EvalSecondDerivY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivX3(const double& iX, const double& iY) const override;
  double EvalThirdDerivX2Y(const double& iX, const double& iY) const override;
  double EvalThirdDerivXY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivY3(const double& iX, const double& iY) const override;
  // Null unless every operand is a circular sweep function on the same sigma
  // function.
  KORMathFunctionXY* FormalCombination(long iCount, const KORMathFunctionXY* const* iFunctions,
                                       const double* iCoefficients, double iConstant) const override;

  const KORMathFunctionX* GetSigma() const { return _sigma; }

private:
  // All the partial derivatives up to order iOrder (1, 2 or 3) at (iX, iY).
  void Derivatives(double iX, double iY, int iOrder, double* oDerivs) const;

  const KORMathFunctionX* _c;
  const KORMathFunctionX* _e;
  const KORMathFunctionX* _h;
  const KORMathFunctionX* _sigma;
  Ownership _ownership;
};

#endif
