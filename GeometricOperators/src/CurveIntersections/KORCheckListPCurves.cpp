#include "KORCheckListPCurves.h"

#include "Confusions/KORConfusionCrvCrvMk2.h"
#include "Frame/KORCurveEvaluation.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathDirection.h"
#include "KORSurface.h"

#include <utility>

namespace
{
// The ends of a p-curve with their places and the unit normals of its surface there.
struct PCurveEnds
{
  explicit PCurveEnds(const KORPCurve* iPCurve) : pcurve(iPCurve)
  {
    iPCurve->GetStartLimit(start);
    iPCurve->GetEndLimit(end);
    const KORSurface* surface = iPCurve->GetSurface();
    const KORSurParam uv[2] = {KORUVAt(iPCurve, start), KORUVAt(iPCurve, end)};
    for (int k = 0; k < 2; ++k)
    {
      surface->EvalPoint(uv[k], place[k]);
      surface->EvalNormal(uv[k], normal[k]);
    }
  }

  const KORPCurve* pcurve;
  KORCrvParam start;
  KORCrvParam end;
  KORMathPoint place[2];
  KORMathDirection normal[2];
};

constexpr double kNormalsTogether = 1.;

// The largest gap of a and b when they are confused within iTolerance, b taken from iStartB to iEndB.
bool AreConfused(KORGeoFactory* iFactory, const PCurveEnds& iA, const PCurveEnds& iB, const KORCrvParam& iStartB,
                 const KORCrvParam& iEndB, double iTolerance, double& oGap)
{
  KORConfusionCrvCrvMk2 confusion(iFactory, iA.pcurve, iB.pcurve, iTolerance, iA.start, iA.end, iStartB, iEndB);
  confusion.Run();
  oGap = confusion.GetMaxDistance();
  return confusion.GetConfusion() != 0;
}

void CheckPair(KORGeoFactory* iFactory, const PCurveEnds& iA, const PCurveEnds& iB, double iResolution)
{
  const auto near = [&](int iEndA, int iEndB) { return iA.place[iEndA].DistanceTo(iB.place[iEndB]) < iResolution; };
  const auto together = [&](int iEndA, int iEndB) {
    return iA.normal[iEndA].GetAngleTo(iB.normal[iEndB]) < kNormalsTogether;
  };
  const bool headToTail = near(0, 1) && near(1, 0);
  double gap = 0.;
  if (headToTail ? AreConfused(iFactory, iA, iB, iB.end, iB.start, iResolution, gap)
                 : AreConfused(iFactory, iA, iB, iB.start, iB.end, iResolution, gap))
    KORGeoOpeThrowInternalError(0x20007, gap);
  // Surfaces nearly tangent at the common ends make the curves imprecise: a wider tolerance.
  const double wide = 100. * iResolution;
  if (near(0, 0) && near(1, 1) && (together(0, 0) || together(1, 1)) &&
      AreConfused(iFactory, iA, iB, iB.start, iB.end, wide, gap))
    KORGeoOpeThrowInternalError(0x20007, gap);
  if (headToTail && (together(0, 1) || together(1, 0)) && AreConfused(iFactory, iA, iB, iB.end, iB.start, wide, gap))
    KORGeoOpeThrowInternalError(0x20007, gap);
}
} // namespace

void KORCheckListPCurves(KORPCurve* const* iA, KORPCurve* const* iB, long iCount)
{
  if (iCount < 2 || !iA || !iB || !iA[0])
    return;
  KORGeoFactory* factory = iA[0]->GetContainer();
  const double resolution = factory->GetResolution(KORResolutionC0);
  for (long i = 0; i + 1 < iCount; ++i)
  {
    if (!iA[i])
      continue;
    const PCurveEnds a(iA[i]);
    for (long j = i + 1; j < iCount; ++j)
      if (iB[j])
        CheckPair(factory, a, PCurveEnds(iB[j]), resolution);
  }
}
