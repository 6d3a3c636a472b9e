#ifndef KORMvFrPseudoOrthoFunctionX_h
#define KORMvFrPseudoOrthoFunctionX_h

#include "KORMathFunctionX.h"

class KORFrFCompositeCurve;
class KORFrFCompositeCurveMapping;
class KORMathDirection;
class KORMathPoint;

// f(s) = D.(C1 - (C1.V) V) with D = X - C(s): zero where the point X lies in the pseudo-orthogonal
// section plane of the guide at the global parameter s (C and its derivatives with respect to the
// arc parameter). The mapping is borrowed.
class KORMvFrPseudoOrthoFunctionX : public KORMathFunctionX
{
public:
  KORMvFrPseudoOrthoFunctionX(const KORFrFCompositeCurveMapping* iMapping, const KORMathPoint& iPoint,
                              const KORMathDirection& iV);
  KORMvFrPseudoOrthoFunctionX(const KORMvFrPseudoOrthoFunctionX&) = default;
  KORMvFrPseudoOrthoFunctionX& operator=(const KORMvFrPseudoOrthoFunctionX&) = default;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  using KORMathFunctionX::EvalSecondDeriv;
  double Eval(const double& iS) const override;
  double EvalFirstDeriv(const double& iS) const override;
  double EvalSecondDeriv(const double& iS) const override;
  void Eval(const double& iS, long iMask, double* oF, double* oD1, double* oD2) const override;
  KORMathFunctionX* Duplicate() const override;

private:
  const KORFrFCompositeCurveMapping* _mapping;
  const KORFrFCompositeCurve* _guide;
  double _v[3];
  double _x[3];
};

#endif
