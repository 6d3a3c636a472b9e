#ifndef KORMvFrChord_h
#define KORMvFrChord_h

#include "KORCrvParam.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFOpeInputError.h"
#include "KORMathPoint.h"

// The points of the first and the last coupled guide at the coupling parameter x, which the
// two-curve frames join by their chord.
inline void KORMvFrCoupledEnds(const KORFrFCoupling* iCoupling, double iX, KORMathPoint& oFirst, KORMathPoint& oLast)
{
  const long count = iCoupling ? iCoupling->GetNumberOfCurve() : 0;
  const KORFrFCompositeCurve* first = count > 0 ? iCoupling->GetOneCompositeCurve(0) : nullptr;
  const KORFrFCompositeCurve* last = count > 0 ? iCoupling->GetOneCompositeCurve(count - 1) : nullptr;
  if (!first || !last)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORMvFrCoupledEnds", "KORFrFCompositeCurve");
  long arc = 0;
  KORCrvParam param;
  iCoupling->EvalCouplingParameters(iX, 0, arc, param);
  first->EvalPoint(KORFrFCCvParam(arc, param, 0.0), &oFirst);
  iCoupling->EvalCouplingParameters(iX, count - 1, arc, param);
  last->EvalPoint(KORFrFCCvParam(arc, param, 0.0), &oLast);
}

#endif
