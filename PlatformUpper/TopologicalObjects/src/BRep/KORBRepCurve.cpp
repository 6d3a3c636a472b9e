#include "KORBRepCurve.h"

#include "KORBRepJournal.h"
#include "KORCrvParam.h"

#include <cmath>

KORMathPoint KORBRepFreeCurvePoint(const KORBRepCurve& iCurve, double iFraction)
{
  // The ends exactly: no rounding of start + (end - start).
  const double w = iFraction <= 0. ? iCurve.start
                   : iFraction >= 1. ? iCurve.end
                                     : iCurve.start + iFraction * (iCurve.end - iCurve.start);
  KORCrvParam parameter;
  iCurve.curve->CreateParam(w, parameter);
  return iCurve.curve->EvalPoint(parameter);
}

KORBRepCurve KORBRepFreeCurve(KORCurve* iCurve, double iStart, double iEnd)
{
  if (!iCurve || !std::isfinite(iStart) || !std::isfinite(iEnd) || !(iStart < iEnd))
    KORBRepRaiseInput("KORBRepFreeCurve", "a curve between two finite parameters in order");
  KORBRepCurve free;
  free.kind = KORBRepCurve::Free;
  free.curve = KORCurve_var(iCurve);
  free.start = iStart;
  free.end = iEnd;
  return free;
}
