#ifndef KORDraftEndDifferences_h
#define KORDraftEndDifferences_h

#include "KORDraftCrvMk2Data.h"
#include "KORMathFunctionX.h"

// Derivatives of the draft functions near the ends of their record's interval: one-sided differences
// of the function's own values with the step 1e-4 into the interval.
inline constexpr double KORDraftEndStep = 0.0001;

// True where t lies in [start + 1e-4, end - 1e-4] of the record's interval.
inline bool KORDraftIsInside(const KORDraftCrvMk2Data& iData, double iT)
{
  return iT >= iData.intervalStart + KORDraftEndStep && iT <= iData.intervalEnd - KORDraftEndStep;
}

inline double KORDraftEndStepAt(const KORDraftCrvMk2Data& iData, double iT)
{
  return iT < iData.intervalStart + KORDraftEndStep ? KORDraftEndStep : -KORDraftEndStep;
}

inline double KORDraftEndFirstDeriv(const KORMathFunctionX& iF, const KORDraftCrvMk2Data& iData, double iT)
{
  const double h = KORDraftEndStepAt(iData, iT);
  return (-3.0 * iF.Eval(iT) + 4.0 * iF.Eval(iT + h) - iF.Eval(iT + 2.0 * h)) / (2.0 * h);
}

inline double KORDraftEndSecondDeriv(const KORMathFunctionX& iF, const KORDraftCrvMk2Data& iData, double iT)
{
  const double h = KORDraftEndStepAt(iData, iT);
  return (2.0 * iF.Eval(iT) - 5.0 * iF.Eval(iT + h) + 4.0 * iF.Eval(iT + 2.0 * h) - iF.Eval(iT + 3.0 * h)) / (h * h);
}

// The combined evaluation of Functions 2 and 3 for every option set but the one each does at once:
// inside the interval the library's, near the ends the one-sided differences; other sets bit by bit.
inline void KORDraftCombinedEval(const KORMathFunctionX& iF, const KORDraftCrvMk2Data& iData, double iT, long iMask,
                                 double* oF, double* oD1, double* oD2)
{
  const bool withDerivs = iMask == 3 || iMask == 6 || iMask == 7;
  if (withDerivs && KORDraftIsInside(iData, iT))
  {
    iF.KORMathFunctionX::Eval(iT, iMask, oF, oD1, oD2);
    return;
  }
  if ((iMask & 1) && oF)
    *oF = iF.Eval(iT);
  if ((iMask & 2) && oD1)
    *oD1 = iF.EvalFirstDeriv(iT);
  if ((iMask & 4) && oD2)
    *oD2 = iF.EvalSecondDeriv(iT);
}

#endif
