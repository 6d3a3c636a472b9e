#ifndef KORDraftCrvMk2Function1_h
#define KORDraftCrvMk2Function1_h

#include "KORMathFunctionX.h"

class KORDraftCrvMk2Data;

// F1(t) = cos^2(theta) - cos^2(alpha), theta the angle between the tangent and D: a draft exists where
// F1 < 0. A vanishing tangent gives -cos^2(alpha).
class KORDraftCrvMk2Function1 : public KORMathFunctionX
{
public:
  explicit KORDraftCrvMk2Function1(KORDraftCrvMk2Data* iData);

  const char* IsA() const override;
  int IsOption(long iMask) const override;
  using KORMathFunctionX::Eval;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  KORMathFunctionX* Duplicate() const override;

private:
  // F1 and F1' from C' and C''; false (nothing written) for a vanishing tangent.
  bool ValueAndDeriv(double iT, double& oValue, double* oDeriv) const;

  KORDraftCrvMk2Data* _data;
  double _cosSquare;
};

#endif
