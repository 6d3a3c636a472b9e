#ifndef KOREquationProjPtTabCyl_h
#define KOREquationProjPtTabCyl_h

#include "KORMathFunctionX.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

// The derivative in t of the squared distance from a point P to the ruling of direction D through the
// profile point C(t): 2 (E . C' - (C' . D)(E . D)), E = C(t) - P. Its roots are the normal
// projections of P onto the tabulated cylinder. The profile's functions are borrowed.
class KOREquationProjPtTabCyl : public KORMathFunctionX
{
public:
  KOREquationProjPtTabCyl(const KORMathFunctionX* iX, const KORMathFunctionX* iY, const KORMathFunctionX* iZ,
                          const KORMathVector& iUnitDirection, const KORMathPoint& iPoint);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  KORMathFunctionX* Duplicate() const override;

private:
  // C(t) - P, C'(t) and C''(t).
  void Profile(double iT, KORMathVector& oE, KORMathVector& oD1, KORMathVector* oD2) const;

  const KORMathFunctionX* _x;
  const KORMathFunctionX* _y;
  const KORMathFunctionX* _z;
  KORMathVector _direction;
  KORMathPoint _point;
};

KOREquationProjPtTabCyl* CreateEquationProjPtTabCyl(const KORMathPoint& iPoint, const KORMathFunctionX* iX,
                                                    const KORMathFunctionX* iY, const KORMathFunctionX* iZ,
                                                    const KORMathVector& iDirection);

#endif
