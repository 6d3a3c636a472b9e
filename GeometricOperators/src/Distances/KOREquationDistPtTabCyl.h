#ifndef KOREquationDistPtTabCyl_h
#define KOREquationDistPtTabCyl_h

#include "KORMathFunctionX.h"

class KORMathDirection;
class KORMathPoint;

// The squared distance from a point P to the ruling line through the directrix point C(t) along a
// unit direction D: |E|^2 - (E.D)^2 with E = C(t) - P. It refers to the directrix's coordinate
// functions, which the caller keeps locked.
class KOREquationDistPtTabCyl : public KORMathFunctionX
{
public:
  KOREquationDistPtTabCyl(const KORMathPoint& iPoint, const KORMathDirection& iDirection, const KORMathFunctionX* iX,
                          const KORMathFunctionX* iY, const KORMathFunctionX* iZ);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // Value, first and second derivatives.
  int IsOption(long iMask) const override;
  KORMathFunctionX* Duplicate() const override;

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  using KORMathFunctionX::EvalSecondDeriv;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;

private:
  struct Terms;
  Terms TermsAt(double iT, long iMask) const;

  double _point[3];
  double _direction[3];
  const KORMathFunctionX* _coordinates[3];
};

// A new KOREquationDistPtTabCyl owned by the caller (null when memory is exhausted).
KORMathFunctionX* CreateEquationDistPtTabCyl(const KORMathPoint& iPoint, const KORMathDirection& iDirection,
                                             const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                             const KORMathFunctionX* iZ);

#endif
