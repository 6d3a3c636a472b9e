#ifndef KOREquationDistPtRevol_h
#define KOREquationDistPtRevol_h

#include "KORMathFunctionX.h"

class KORCurve;
class KORMathAxis;
class KORMathPoint;

// The squared distance from a point P to the circle that the profile point C(t) sweeps around an
// axis: (rho - r)^2 + (z - h)^2, where (x, y, z) is C(t) in the axis frame, rho = sqrt(x^2 + y^2), r
// the distance of P from the axis and h its height. It owns the three coordinates of the profile in
// the axis frame; they refer to the profile's global equation, which the caller keeps locked. The
// derivatives raise KORResourceError 0x20001 for a profile point on the axis, where they do not exist.
class KOREquationDistPtRevol : public KORMathFunctionX
{
public:
  // Takes ownership of the three coordinate functions.
  KOREquationDistPtRevol(const KORMathFunctionX* iX, const KORMathFunctionX* iY, const KORMathFunctionX* iZ,
                         double iRadius, double iHeight);
  // The copy owns copies of the coordinate functions.
  KOREquationDistPtRevol(const KOREquationDistPtRevol& iOther);
  KOREquationDistPtRevol& operator=(const KOREquationDistPtRevol&) = delete;
  ~KOREquationDistPtRevol() override;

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
  const KORMathFunctionX* _coordinates[3];
  double _radius;
  double _height;
};

// A new KOREquationDistPtRevol of iPoint and the profile written in the frame of iAxis, owned by the
// caller (null when memory is exhausted or the axis is degenerate).
KORMathFunctionX* CreateEquationDistPtRevol(const KORMathPoint& iPoint, const KORCurve* iProfile,
                                            const KORMathAxis& iAxis);

#endif
