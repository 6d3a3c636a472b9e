#ifndef KORGenericFilletEquation_h
#define KORGenericFilletEquation_h

#include "KORMathFunctionXY.h"

class KORMathFunctionX;

// One coordinate of a generic fillet on one U arc, as a function of the local u (x) and of v (y):
// P = C + [sin(s - theta) (T1 - C) + sin(theta) (T2 - C)] / sin(s), theta = s v / R, from the
// coordinate functions of the centre C, trace 1 T1 and trace 2 T2 and the sector angle s. A section
// whose s^2 is below KORSquareEpsg is the point T1.
//
// The functions are not owned, except the centre and trace functions of a formal combination; the
// sector function is never owned (the three coordinates of an arc share it).
class KORGenericFilletEquation : public KORMathFunctionXY
{
public:
  KORGenericFilletEquation(const KORMathFunctionX* iCentre, const KORMathFunctionX* iTrace1,
                           const KORMathFunctionX* iTrace2, const KORMathFunctionX* iSector, double iInverseRadius,
                           bool iOwnsCoordinates = false);
  ~KORGenericFilletEquation() override;
  KORGenericFilletEquation(const KORGenericFilletEquation&) = delete;
  KORGenericFilletEquation& operator=(const KORGenericFilletEquation&) = delete;

  int IsAKindOf(const char* iClassName) const override;
  // Bits 1, 2, 4 and 16 only, each served by the four functions.
  int IsOption(long iMask) const override;
  const char* IsA() const override;
  // Shares the functions; a combined equation's copy owns copies of its own.
  KORMathFunctionXY* Duplicate() const override;

  using KORMathFunctionXY::Eval;
  KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  void Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFx, double* oFy,
            double* oFxx, double* oFxy, double* oFyy) const override;
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override;
  double Eval(const double& iX, const double& iY) const override;
  KORMathInterval EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  double EvalFirstDerivX(const double& iX, const double& iY) const override;
  KORMathInterval EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  double EvalFirstDerivY(const double& iX, const double& iY) const override;
  double EvalSecondDerivX2(const double& iX, const double& iY) const override;
  double EvalSecondDerivXY(const double& iX, const double& iY) const override;
  double EvalSecondDerivY2(const double& iX, const double& iY) const override;
  // Null unless every operand is a generic fillet equation on the same sector function.
  KORMathFunctionXY* FormalCombination(long iCount, const KORMathFunctionXY* const* iFunctions,
                                       const double* iCoefficients, double iConstant) const override;

  const KORMathFunctionX* GetSector() const { return _sector; }

  // The value and derivatives of one coordinate from the four functions' values and derivatives
  // (iC, iT1, iT2, iS: value, first, second derivative in u) at v: outputs f, fu, fv, fuu, fuv, fvv as
  // asked by iMask (1, 2, 4), others untouched.
  static void Section(const double* iC, const double* iT1, const double* iT2, const double* iS, double iV,
                      double iInverseRadius, long iMask, double* oF, double* oFu, double* oFv, double* oFuu,
                      double* oFuv, double* oFvv);
  // An enclosure of sin(x) / x over [iX].
  static KORMathInterval Sinc(const KORMathInterval& iX);

private:
  // Value, first and second derivative of the four functions at iU, as many orders as iMask needs.
  void Functions(double iU, long iMask, double* oC, double* oT1, double* oT2, double* oS) const;

  const KORMathFunctionX* _centre;
  const KORMathFunctionX* _trace1;
  const KORMathFunctionX* _trace2;
  const KORMathFunctionX* _sector;
  double _inverseRadius;
  bool _ownsCoordinates;
};

#endif
