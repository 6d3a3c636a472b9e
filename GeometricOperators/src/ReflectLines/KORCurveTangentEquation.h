#ifndef KORCurveTangentEquation_h
#define KORCurveTangentEquation_h

#include "KORMathFunctionX.h"

// f(t) = (C'.U)^2 + (C'.V)^2 on one arc of a curve C = (X, Y, Z), with U and V an orthonormal pair
// across a direction D: f = |C'|^2 sin^2 of the angle between the tangent and D, zero where the tangent
// is along D. The coordinate functions are borrowed.
class KORCurveTangentEquation : public KORMathFunctionX
{
public:
  KORCurveTangentEquation(const KORMathFunctionX* iX, const KORMathFunctionX* iY, const KORMathFunctionX* iZ,
                          const double iU[3], const double iV[3]);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // Value and two derivatives; their interval forms when the coordinates enclose their derivatives.
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  using KORMathFunctionX::EvalSecondDeriv;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const override;
  void Eval(const KORMathInterval& iDomain, long iMask, KORMathInterval* oF, KORMathInterval* oD1,
            KORMathInterval* oD2) const override;
  KORMathFunctionX* Duplicate() const override;

  // |C'(t)|^2.
  double SquareSpeed(double iT) const;

private:
  // The derivatives of order 1 to iOrder of C projected on U and V: oU[k - 1] = C^(k).U.
  template <class Number>
  void Project(const Number* iDerivs, Number* oU, Number* oV) const;
  void Derivatives(const double& iT, int iOrder, double* oU, double* oV) const;
  void Derivatives(const KORMathInterval& iT, int iOrder, KORMathInterval* oU, KORMathInterval* oV) const;

  const KORMathFunctionX* _coordinates[3];
  double _u[3];
  double _v[3];
};

#endif
