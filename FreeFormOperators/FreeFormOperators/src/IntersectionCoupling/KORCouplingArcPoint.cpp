#include "KORCouplingArcPoint.h"

#include "KORCrvEvalCommand.h"
#include "KORFrFCompositeCurve.h"

#include <cmath>

KORFrFCCvParam KORCouplingArcParam(const KORFrFCompositeCurve* iGuide, long iArc, double iS)
{
  KORCrvParam start;
  iGuide->GetOneCrvLimit(iArc, 0, start);
  return KORCouplingArcParam(iArc, start, start.GetParam(), iGuide->GetOneCrvOrientation(iArc) >= 0, iS);
}

KORFrFCCvParam KORCouplingArcParam(long iArc, const KORCrvParam& iStart, double iStartValue, bool iForward, double iS)
{
  const double u = iForward ? iStartValue + iS : iStartValue - iS;
  return KORFrFCCvParam(iArc, KORCrvParam(u, iStart), 0.0);
}

double KORCouplingArcOffset(const KORFrFCompositeCurve* iGuide, long iArc, double iU)
{
  KORCrvParam start;
  iGuide->GetOneCrvLimit(iArc, 0, start);
  return iGuide->GetOneCrvOrientation(iArc) >= 0 ? iU - start.GetParam() : start.GetParam() - iU;
}

double KORCouplingArcRange(const KORFrFCompositeCurve* iGuide, long iArc)
{
  const KORCrvLimits limits = iGuide->GetOneCrvLimits(iArc);
  double low = 0.0;
  double high = 0.0;
  limits.GetExtremities(low, high);
  return std::fabs(high - low);
}

void KORCouplingArcPoint(const KORFrFCompositeCurve* iGuide, long iArc, double iS, int iOrder, double* oC,
                         double* oC1, double* oC2)
{
  KORCrvParam start;
  iGuide->GetOneCrvLimit(iArc, 0, start);
  KORCouplingArcPoint(iGuide, iArc, start, start.GetParam(), iGuide->GetOneCrvOrientation(iArc) >= 0, iS, iOrder, oC,
                      oC1, oC2);
}

void KORCouplingArcPoint(const KORFrFCompositeCurve* iGuide, long iArc, const KORCrvParam& iStart, double iStartValue,
                         bool iForward, double iS, int iOrder, double* oC, double* oC1, double* oC2)
{
  const KORFrFCCvParam param = KORCouplingArcParam(iArc, iStart, iStartValue, iForward, iS);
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
