#ifndef KORDraftCrvMk2Function4_h
#define KORDraftCrvMk2Function4_h

#include "KORDraftCrvMk2Function2.h"

// F4(t) = |(C' + lb V') ^ V|^2 with lb the upper bound where V'.C' <= 0, else the lower bound: the
// squared area element along the boundary line on the side of the edge of regression.
class KORDraftCrvMk2Function4 : public KORMathFunctionX
{
public:
  KORDraftCrvMk2Function4(KORDraftCrvMk2Data* iData, double iLowerBound, double iUpperBound);

  const char* IsA() const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  KORMathFunctionX* Duplicate() const override;

  double lowerBound;
  double upperBound;

private:
  KORDraftCrvMk2Data* _data;
  KORDraftCrvMk2Function2 _frame;
};

#endif
