#include "KORCheckIntCurve.h"

#include "Confusions/KORConfusionPtOnCrvPtOnCrvMk2.h"
#include "KORCheckGeometry.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"

#include <algorithm>

namespace
{
constexpr int kIntCurveStations = 100;

double LargestGapBetween(const KORCurve* iCurve1, const KORCurve* iCurve2)
{
  KORCrvLimits limits1;
  KORCrvLimits limits2;
  iCurve1->GetLimits(limits1);
  iCurve2->GetLimits(limits2);
  double gap = 0.;
  for (int j = 0; j < kIntCurveStations; ++j)
  {
    const double ratio = static_cast<double>(j) / (kIntCurveStations - 1);
    gap = std::max(gap, KORPointAt(iCurve1, KORCrvParam(ratio, limits1))
                          .DistanceTo(KORPointAt(iCurve2, KORCrvParam(ratio, limits2))));
  }
  return gap;
}

// The ends of the curve confused: the arc between them, not only their places, so a closed curve passes.
bool ShrinksToAPoint(const KORCurve* iCurve, double iResolution)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  KORConfusionPtOnCrvPtOnCrvMk2 ends(limits.GetStartParam(), limits.GetEndParam(), iCurve, iResolution);
  ends.Run();
  return ends.GetConfusion() != 0;
}
} // namespace

void KORCheckIntCurve(const KOREdgeCurve* iEdgeCurve)
{
  if (GetCheckGeometry() != 1 || !iEdgeCurve)
    return;
  const double resolution = iEdgeCurve->GetContainer()->GetResolution(KORResolutionC0);
  const KORCurve* first = iEdgeCurve->Next(nullptr);
  const KORCurve* second = first ? iEdgeCurve->Next(first) : nullptr;
  if (!second)
    return;
  const double gap = LargestGapBetween(first, second);
  if (gap > resolution)
    KORGeoOpeThrowInternalError(0x20007, gap);
  for (const KORCurve* curve : {first, second})
    if (ShrinksToAPoint(curve, resolution))
      KORGeoOpeThrowInternalError(0x20008);
}
