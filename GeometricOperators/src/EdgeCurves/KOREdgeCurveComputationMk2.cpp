#include "EdgeCurves/KOREdgeCurveComputationMk2.h"

#include "Confusions/KORConfusionCrvCrvMk2.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMergedCurve.h"

#include <algorithm>

namespace
{
constexpr long kMappingRoom = 10;
// Tolerances are tried below this many resolutions, growing by kToleranceGrowth.
constexpr double kToleranceCeiling = 2000.0;
constexpr double kToleranceGrowth = 4.0;
} // namespace

KOREdgeCurveComputationMk2::KOREdgeCurveComputationMk2(KORGeoFactory* iFactory, const KORCurve* iCurve1,
                                                       const KORCurve* iCurve2)
  : KOREdgeCurveComputation(iFactory), _curve1(iCurve1), _curve2(iCurve2), _mapping(2, kMappingRoom)
{
  iCurve1->GetStartLimit(_start1);
  iCurve1->GetEndLimit(_end1);
  iCurve2->GetStartLimit(_start2);
  iCurve2->GetEndLimit(_end2);
}

void KOREdgeCurveComputationMk2::SetParameters(const KORCrvParam& iStart1, const KORCrvParam& iEnd1,
                                               const KORCrvParam& iStart2, const KORCrvParam& iEnd2)
{
  _start1 = iStart1;
  _end1 = iEnd1;
  _start2 = iStart2;
  _end2 = iEnd2;
  _pairingFixed = 1;
}

void KOREdgeCurveComputationMk2::SetLimits(const KORCrvLimits& iLimits1, const KORCrvLimits& iLimits2)
{
  iLimits1.GetExtremities(_start1, _end1);
  iLimits2.GetExtremities(_start2, _end2);
  _pairingFixed = 0;
}

void KOREdgeCurveComputationMk2::SetTolerance(double iTolerance)
{
  _tolerance = std::max(iTolerance, KOREpsg);
  _toleranceGiven = 1;
}

int KOREdgeCurveComputationMk2::Run()
{
  const double resolution = GetFactory()->GetResolution(KORResolutionC0);
  _edgeCurve = nullptr;
  for (double tolerance = _toleranceGiven ? _tolerance : resolution;
       !_edgeCurve && tolerance < kToleranceCeiling * resolution;
       tolerance = _toleranceGiven ? 2.0 * kToleranceCeiling * resolution : kToleranceGrowth * tolerance)
  {
    _edgeCurve = Try(tolerance, _start1, _end1, _start2, _end2);
    if (!_edgeCurve && !_pairingFixed)
      _edgeCurve = Try(tolerance, _start1, _end1, _end2, _start2);
  }
  return 0;
}

KOREdgeCurve* KOREdgeCurveComputationMk2::Try(double iTolerance, const KORCrvParam& iStart1, const KORCrvParam& iEnd1,
                                              const KORCrvParam& iStart2, const KORCrvParam& iEnd2)
{
  KORConfusionCrvCrvMk2 confusion(GetFactory(), _curve1, _curve2, iTolerance, iStart1, iEnd1, iStart2, iEnd2);
  confusion.FillParamMapping(&_mapping);
  confusion.Run();
  if (!confusion.GetConfusion())
    return nullptr;
  return GetFactory()->CreateMergedCurve(_curve1, KORCrvLimits(iStart1, iEnd1, KORVerifyOrder), _curve2,
                                         KORCrvLimits(iStart2, iEnd2, KORVerifyOrder), _mapping, iTolerance);
}
