#include "KORCouplingArcPoint.h"

#include "KORCrvEvalCommand.h"
#include "KORFrFCompositeCurve.h"

void KORCouplingArcPoint(const KORFrFCompositeCurve* iGuide, long iArc, double iS, int iOrder, double* oC,
                         double* oC1, double* oC2)
{
  KORCrvParam start;
  iGuide->GetOneCrvLimit(iArc, 0, start);
  const double u = iGuide->GetOneCrvOrientation(iArc) >= 0 ? start.GetParam() + iS : start.GetParam() - iS;
  const KORFrFCCvParam param(iArc, KORCrvParam(u, start), 0.0);
  // The chain turns odd derivatives with the arc's orientation: they are already derivatives in s.
  KORMathPoint point;
  KORMathVector first;
  KORMathVector second;
  const KORCrvEvalCommand& command = iOrder >= 2   ? KORCrvEvalCommand::EvalUpToSecondDerivative
                                     : iOrder == 1 ? KORCrvEvalCommand::EvalUpToFirstDerivative
                                                   : KORCrvEvalCommand::EvalPoint;
  iGuide->Eval(param, command, &point, iOrder >= 1 ? &first : nullptr, iOrder >= 2 ? &second : nullptr, nullptr);
  point.GetCoord(oC);
  if (iOrder >= 1 && oC1)
    first.GetCoord(oC1);
  if (iOrder >= 2 && oC2)
    second.GetCoord(oC2);
}
