#ifndef KORDraftCrvMk2Function3_h
#define KORDraftCrvMk2Function3_h

#include "KORDraftCrvMk2Function2.h"

// F3(t) = |C'perp|^2 / |V'|^2 = G^2, C'perp = C' - (C'.V) V: its minima are where the edge of
// regression comes closest to the curve. G is the signed distance along the rule to that edge.
class KORDraftCrvMk2Function3 : public KORMathFunctionX
{
public:
  explicit KORDraftCrvMk2Function3(KORDraftCrvMk2Data* iData);

  const char* IsA() const override;
  int IsOption(long iMask) const override;
  using KORMathFunctionX::Eval;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  KORMathFunctionX* Duplicate() const override;

  // G(t).
  double EvalSignedDistance(const double& iT) const;

private:
  KORDraftCrvMk2Data* _data;
  KORDraftCrvMk2Function2 _frame;
};

#endif
