#include "KORRollingEdgeBorderPairs.h"

#include "Confusions/KORConfusionPointOnArc.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORGeoFactory.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"

#include <cmath>

namespace
{
bool RollingEdgeBorderStopsAt(const KORCurve& iBorder, const KORCrvParam& iEnd, double iResolution)
{
  KORMathVector derivative;
  iBorder.Eval(iEnd, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &derivative, nullptr, nullptr);
  return derivative.Norm() < 0.01 * iResolution;
}

long RollingEdgePairNearest(const KORMathSetOfPointsND& iPairs, double iBorderValue)
{
  long nearest = -1;
  double gap = 0.0;
  for (long i = 0; i < iPairs.GetNumberOfPoints(); ++i)
  {
    const double d = std::fabs(iPairs.GetPoint(i)[1] - iBorderValue);
    if (nearest < 0 || d < gap)
    {
      nearest = i;
      gap = d;
    }
  }
  return nearest;
}
} // namespace

void KORMoveVanishingEndPairs(KORGeoFactory* iFactory, const KORCurve& iSupport, const KORCrvLimits& iSupportLimits,
                              const KORCurve& iBorder, const KORCrvParam iBorderEnds[2], double iTolerance,
                              KORMathSetOfPointsND& ioPairs)
{
  if (!iFactory || ioPairs.GetDimension() != 2)
    return;
  const double resolution = iFactory->GetResolution();
  for (int end = 0; end < 2; ++end)
  {
    if (!RollingEdgeBorderStopsAt(iBorder, iBorderEnds[end], resolution))
      continue;
    const long index = RollingEdgePairNearest(ioPairs, iBorderEnds[end].GetParam());
    if (index < 0)
      continue;
    const double from = iBorderEnds[end].GetParam();
    KORCrvParam moved;
    iBorder.CreateParam(from + 0.01 * (iBorderEnds[1 - end].GetParam() - from), moved);
    KORCrvParam onSupport;
    if (!KORIsPointOnArc(iFactory, KORPointAt(iBorder, moved), &iSupport, iSupportLimits, iTolerance, &onSupport))
      continue;
    const double pair[2] = {onSupport.GetParam(), moved.GetParam()};
    ioPairs.SetPoint(index, pair);
  }
}
