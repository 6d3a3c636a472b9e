#ifndef KORMathPeriodicXDel_h
#define KORMathPeriodicXDel_h

#include "KORMathFunctionX.h"

#include <vector>

// f repeated with a period: at t, f at the abscissa of [origin, origin + period) that differs from t by
// whole periods. Owns and deletes f. No record form: it writes the kind -1.
class KORMathPeriodicXDel : public KORMathFunctionX
{
public:
  KORMathPeriodicXDel(const KORMathFunctionX* iFunction, double iPeriod, double iOrigin);
  KORMathPeriodicXDel(const KORMathPeriodicXDel&) = delete;
  KORMathPeriodicXDel& operator=(const KORMathPeriodicXDel&) = delete;
  ~KORMathPeriodicXDel() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  const KORMathFunctionX* GetFunction() const { return _function; }
  double GetPeriod() const { return _period; }
  double GetOrigin() const { return _origin; }

  using KORMathFunctionX::Eval;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  double EvalThirdDeriv(const double& iT) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const override;
  // Period by period, on f.
  KORMathInterval ComputeOptimalImage(const KORMathInterval& iDomain) const override;
  KORMathDiagnostic Solve(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioRoots,
                          const KORMathAttrList* iOptions = nullptr) const override;

  KORMathFunctionX* Duplicate() const override;
  KORMathFunctionX* DeepDuplicate() const override;
  int GetSize() const override;

private:
  // One period's part of an interval, moved into [origin, origin + period], and the shift back.
  struct Part
  {
    double low;
    double high;
    double shift;
  };
  // One part per period met, or a single part of one whole period when iWhole and the interval spans one.
  std::vector<Part> PartsOf(const KORMathInterval& iDomain, bool iWhole) const;
  double Fold(double iT) const;
  // The union of f's interval form of the given order over the folded parts of the interval; a
  // derivative form is the whole line across a period end where f or a lower derivative jumps.
  KORMathInterval FoldedOn(const KORMathInterval& iDomain, int iOrder) const;

  const KORMathFunctionX* _function;
  double _period;
  double _origin;
};

#endif
