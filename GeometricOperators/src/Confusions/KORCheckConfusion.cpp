#include "KORTryConfusionCrvCrv.h"

#include "Frame/KORTemporaryObject.h"
#include "KORCreateInclusion.h"
#include "KORCrvLimits.h"
#include "KORPCurve.h"
#include "KORPointOnCurve.h"

#include <algorithm>
#include <memory>

namespace
{
struct InclusionPtCrvRemover
{
  void operator()(KORInclusionPtCrv* iOperator) const { Remove(iOperator); }
};

constexpr int kConfusionSamples = 16;

// 2 when every sample of arc A lies on arc B within half the tolerance, 1 within the tolerance, else 0.
int CheckArcOnArc(KORGeoFactory* iFactory, double iTolerance, const KORPCurve* iCurveA, const KORCrvParam& iStartA,
                  const KORCrvParam& iEndA, const KORPCurve* iCurveB, const KORCrvLimits& iLimitsB)
{
  // The factory makes points and inclusions on non-const curves; neither is changed.
  KORCurve* curveA = const_cast<KORPCurve*>(iCurveA);
  KORCurve* curveB = const_cast<KORPCurve*>(iCurveB);
  int result = 2;
  double largest = 0.;
  for (int i = 0; i < kConfusionSamples && result > 0; ++i)
  {
    const double ratio = static_cast<double>(i) / (kConfusionSamples - 1);
    KORPointOnCurve* sample = iFactory->CreatePointOnCurve(KORCrvParam(ratio, iStartA, iEndA), curveA);
    const KORTemporaryObject sampleGoes{iFactory, sample};
    const std::unique_ptr<KORInclusionPtCrv, InclusionPtCrvRemover> inclusion(
      CreateInclusion(iFactory, sample, curveB, iTolerance, ADVANCED));
    inclusion->SetLimits(iLimitsB);
    inclusion->Run();
    inclusion->BeginningPoint();
    while (inclusion->NextPoint())
      largest = std::max(largest, inclusion->GetDistance());
    if (largest > 0.5 * iTolerance)
      result = 1;
    if (inclusion->GetNumberOfPoints() == 0)
      result = 0;
  }
  return result;
}
} // namespace

int KORCheckConfusion(KORGeoFactory* iFactory, double iTolerance, const KORPCurve* iCurve1, const KORCrvParam& iStart1,
                      const KORCrvParam& iEnd1, const KORPCurve* iCurve2, const KORCrvParam& iStart2,
                      const KORCrvParam& iEnd2)
{
  const KORCrvLimits limits1(iStart1, iEnd1, KORVerifyOrder);
  const KORCrvLimits limits2(iStart2, iEnd2, KORVerifyOrder);
  const int oneOnTwo = CheckArcOnArc(iFactory, iTolerance, iCurve1, iStart1, iEnd1, iCurve2, limits2);
  if (oneOnTwo == 0)
    return 0;
  const int twoOnOne = CheckArcOnArc(iFactory, iTolerance, iCurve2, iStart2, iEnd2, iCurve1, limits1);
  return std::min(oneOnTwo, twoOnOne);
}
