#include "KORConfusionPtOnPCrv1PtOnPCrv2.h"

#include "Analysis/KOREquationUse.h"
#include "Frame/KORCrvParamOrder.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KOROperatorCreation.h"
#include "KORCrvLimits.h"
#include "KORPCrvLengthUV.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "ParameterPlane/KORUVDistance.h"

#include <cmath>

namespace
{
// The part of an arc inside [iLow, iHigh], as local values.
void ArcPartWithin(const KORPCurve* iPCurve, long iArc, const KORCrvParam& iLow, const KORCrvParam& iHigh,
                   double& oFrom, double& oTo)
{
  KORCrvLimits limits;
  iPCurve->GetInternalLimits(iArc, limits);
  oFrom = iArc == iLow.GetArcNumber() ? iLow.GetLocalParam() : limits.GetLowLocalParam();
  oTo = iArc == iHigh.GetArcNumber() ? iHigh.GetLocalParam() : limits.GetHighLocalParam();
}
} // namespace

KORConfusionPtOnPCrv1PtOnPCrv2::KORConfusionPtOnPCrv1PtOnPCrv2(const KORCrvParam& iVertex1,
                                                               const KORCrvParam& iPoint1,
                                                               const KORPCurve* iPCurve1,
                                                               const KORCrvParam& iVertex2,
                                                               const KORCrvParam& iPoint2,
                                                               const KORPCurve* iPCurve2, double iTolerance)
  : _tolerance(iTolerance)
{
  const auto range = [](const KORCrvParam& iVertex, const KORCrvParam& iPoint, const KORPCurve* iPCurve) {
    Range made{KORCrvParam(), KORCrvParam(), iVertex, iPCurve};
    KOROrderParams(iVertex, iPoint, made.low, made.high);
    return made;
  };
  _ranges[0] = range(iVertex1, iPoint1, iPCurve1);
  _ranges[1] = range(iVertex2, iPoint2, iPCurve2);
}

void KORConfusionPtOnPCrv1PtOnPCrv2::Run() { _confusion = IsConfused(); }

bool KORConfusionPtOnPCrv1PtOnPCrv2::IsConfused()
{
  const KOREquationUse<KORPCurve> use1(_ranges[0].pcurve);
  const KOREquationUse<KORPCurve> use2(_ranges[1].pcurve);
  _gap = _discontinuity ? KORUVDistance(KORUVAt(_ranges[0].pcurve, _ranges[0].vertex),
                                        KORUVAt(_ranges[1].pcurve, _ranges[1].vertex))
                        : 0.0;
  double lower = 0.0;
  for (const Range& range : _ranges)
  {
    AddLowerBound(range, lower);
    if (lower + _gap > _tolerance)
      return false;
  }
  if (UpperBound(_ranges[0]) + UpperBound(_ranges[1]) + _gap <= _tolerance)
    return true;
  return Length(_ranges[0]) + Length(_ranges[1]) + _gap <= _tolerance;
}

void KORConfusionPtOnPCrv1PtOnPCrv2::AddLowerBound(const Range& iRange, double& ioSum)
{
  if (iRange.low == iRange.high)
    return;
  const long lastArc = iRange.high.GetArcNumber();
  KORSurParam a, b, previousEnd;
  double from = 0.0;
  double to = 0.0;
  for (long arc = iRange.low.GetArcNumber(); arc <= lastArc; ++arc)
  {
    ArcPartWithin(iRange.pcurve, arc, iRange.low, iRange.high, from, to);
    a = KORUVAt(iRange.pcurve, KORCrvParam(arc, from, iRange.low));
    b = KORUVAt(iRange.pcurve, KORCrvParam(arc, to, iRange.low));
    if (_discontinuity && arc != iRange.low.GetArcNumber())
      _gap += KORUVDistance(previousEnd, a);
    previousEnd = b;
    ioSum += KORUVDistance(a, b);
    if (ioSum > _tolerance)
      return;
  }
  // Two half chords of the last part bound its length more tightly than its chord.
  const KORSurParam m = KORUVAt(iRange.pcurve, KORCrvParam(lastArc, 0.5 * (from + to), iRange.low));
  ioSum += KORUVDistance(a, m) + KORUVDistance(m, b) - KORUVDistance(a, b);
}

double KORConfusionPtOnPCrv1PtOnPCrv2::UpperBound(const Range& iRange) const
{
  double sum = 0.0;
  double from = 0.0;
  double to = 0.0;
  for (long arc = iRange.low.GetArcNumber(); arc <= iRange.high.GetArcNumber(); ++arc)
  {
    ArcPartWithin(iRange.pcurve, arc, iRange.low, iRange.high, from, to);
    if (to <= from)
      continue;
    const KORMathFunctionX* u = nullptr;
    const KORMathFunctionX* v = nullptr;
    iRange.pcurve->GetEquationUV(arc, u, v);
    sum += KORUVSpeedBound(u, v, KORMathInterval(from, to)) * (to - from);
  }
  return sum;
}

double KORConfusionPtOnPCrv1PtOnPCrv2::Length(const Range& iRange) const
{
  KORPCrvLengthUV length(iRange.low, iRange.high, iRange.pcurve, 0.01 * _tolerance);
  length.Run();
  return std::fabs(length.GetLength());
}

KORConfusionPtOnPCrv1PtOnPCrv2* CreateConfusionOnSurface(KORGeoFactory*, KORPointOnEdgeCurve* iVertex1,
                                                         KORPointOnEdgeCurve* iPoint1, KORPCurve* iPCurve1,
                                                         KORPointOnEdgeCurve* iVertex2, KORPointOnEdgeCurve* iPoint2,
                                                         KORPCurve* iPCurve2, double iTolerance, KORSkillValue iSkill)
{
  constexpr const char* name = "KORConfusionPtOnPCrv1PtOnPCrv2";
  for (const KORPointOnEdgeCurve* point : {iVertex1, iPoint1, iVertex2, iPoint2})
    KORCheckInput(point, name, "KORPointOnEdgeCurve");
  KORCheckInput(iPCurve1, name, "KORPCurve");
  KORCheckInput(iPCurve2, name, "KORPCurve");
  // Locals, so that concurrent calls share nothing.
  KORCrvParam params[4];
  iVertex1->GetParamOn(iPCurve1, params[0]);
  iPoint1->GetParamOn(iPCurve1, params[1]);
  iVertex2->GetParamOn(iPCurve2, params[2]);
  iPoint2->GetParamOn(iPCurve2, params[3]);
  return KORRunAndReturn<KORConfusionPtOnPCrv1PtOnPCrv2>(
    KORNewOperator<KORConfusionPtOnPCrv1PtOnPCrv2>(params[0], params[1], iPCurve1, params[2], params[3], iPCurve2,
                                                   iTolerance),
    iSkill, name);
}

void Remove(KORConfusionPtOnPCrv1PtOnPCrv2* iOperator) { delete iOperator; }
