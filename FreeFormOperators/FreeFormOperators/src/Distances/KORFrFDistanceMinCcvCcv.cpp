#include "KORFrFDistanceMinCcvCcv.h"

#include "KORCurvePointAt.h"
#include "KORCreateDistance.h"
#include "KORDistanceMinCrvCrv.h"
#include "KORFrFCompositeCurve.h"
#include "KORGeoOpInError.h"
#include "KORMassProperties1D.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
// The curves of a chain longer than the resolution.
std::vector<long> FrFCurvesTakingPart(const KORFrFCompositeCurve* iCcv)
{
  std::vector<long> taking;
  for (long i = 0; i < iCcv->GetNumberOfCurves(); ++i)
  {
    const KORFrFCCvParam start(i, iCcv->GetOneCrvLimits(i).GetStartParam(), 0.0);
    const KORFrFCCvParam end(i, iCcv->GetOneCrvLimits(i).GetEndParam(), 0.0);
    if (std::labs(iCcv->CompareWithResolution(start, end)) == 3)
      taking.push_back(i);
  }
  return taking;
}

// The parameter clamped into the chain's limits of its curve.
KORCrvParam FrFClampedInto(const KORCrvLimits& iLimits, const KORCrvParam& iParam)
{
  KORCrvParam low, high;
  iLimits.GetExtremities(low, high);
  if (iParam < low)
    return low;
  if (iParam > high)
    return high;
  return iParam;
}
} // namespace

KORFrFDistanceMinCcvCcv::KORFrFDistanceMinCcvCcv(KORGeoFactory* iFactory, KORFrFCompositeCurve* iFirst,
                                                 KORFrFCompositeCurve* iSecond)
  : _factory(iFactory), _first(iFirst), _second(iSecond)
{
}

KORFrFDistanceMinCcvCcv::~KORFrFDistanceMinCcvCcv()
{
  delete _result1;
  delete _result2;
}

void KORFrFDistanceMinCcvCcv::Run()
{
  const std::vector<long> first = FrFCurvesTakingPart(_first);
  const std::vector<long> second = FrFCurvesTakingPart(_second);
  KORDistanceMinCrvCrv* best = nullptr;
  long bestI = -1, bestJ = -1;
  for (long i : first)
  {
    for (long j : second)
    {
      KORDistanceMinCrvCrv* op = CreateDistanceMin(_factory, _first->GetOneCurve(i), _second->GetOneCurve(j), ADVANCED);
      try
      {
        op->SetLimits(_first->GetOneCrvLimits(i), _second->GetOneCrvLimits(j));
        op->Run();
      }
      catch (...)
      {
        Remove(op);
        if (best)
          Remove(best);
        throw;
      }
      if (best && op->GetDistance() >= best->GetDistance())
      {
        Remove(op);
        continue;
      }
      if (best)
        Remove(best);
      best = op;
      bestI = i;
      bestJ = j;
    }
  }
  if (!best)
    KORGeoOpInError("GeoOpIntSweepInvalidError_ERR_3500", "KORGeometricOperators").Throw(__FILE__, __LINE__);
  _distance = best->GetDistance();
  KORCrvParam p1, p2;
  best->GetCurveParam(_first->GetOneCurve(bestI), p1);
  best->GetCurveParam(_second->GetOneCurve(bestJ), p2);
  Remove(best);
  delete _result1;
  delete _result2;
  _result1 = new KORFrFCCvParam(bestI, FrFClampedInto(_first->GetOneCrvLimits(bestI), p1), 0.0);
  _result2 = new KORFrFCCvParam(bestJ, FrFClampedInto(_second->GetOneCrvLimits(bestJ), p2), 0.0);
  if (!_testEnds)
    return;
  _flags[0] = IsEnd(_first, *_result1, true);
  _flags[1] = IsEnd(_first, *_result1, false);
  _flags[2] = IsEnd(_second, *_result2, true);
  _flags[3] = IsEnd(_second, *_result2, false);
}

bool KORFrFDistanceMinCcvCcv::IsEnd(const KORFrFCompositeCurve* iCcv, const KORFrFCCvParam& iResult,
                                    bool iStart) const
{
  KORFrFCCvParam start, end;
  iCcv->GetExtremities(start, end);
  const KORFrFCCvParam& extremity = iStart ? start : end;
  if (iResult.GetCrvIndex() != extremity.GetCrvIndex())
    return false;
  const KORCurve* curve = iCcv->GetOneCurve(extremity.GetCrvIndex());
  const double gap = KORPointAt(curve, iResult.GetCrvParam()).DistanceTo(KORPointAt(curve, extremity.GetCrvParam()));
  KORMassProperties1D lengths(curve);
  return gap <= _tolerance &&
         std::fabs(lengths.GetLengthFromParams(iResult.GetCrvParam(), extremity.GetCrvParam())) <= _tolerance;
}
