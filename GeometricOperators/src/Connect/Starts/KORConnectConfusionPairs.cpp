#include "Connect/Starts/KORConnectConfusionPairs.h"

#include "Confusions/KORConfusionCrvCrvMk2.h"
#include "KORCrvParam.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"

#include <cmath>

KORMathSetOfPointsND KORConfusedParameterPairs(KORGeoFactory* iFactory, const KORCurve* iFirst,
                                               const KORCrvParam& iStart1, const KORCrvParam& iEnd1,
                                               const KORCurve* iSecond, const KORCrvParam& iStart2,
                                               const KORCrvParam& iEnd2, bool iEndsWhenNone, double* oTolerance)
{
  KORMathSetOfPointsND pairs(2);
  // A tolerance that does not grow would never reach 1.
  double tolerance = 2.0 * iFactory->GetResolution();
  if (!(tolerance > 0.0) || !std::isfinite(tolerance))
    tolerance = KORSqrtEpsg;
  KORConfusionCrvCrvMk2 confusion(iFactory, iFirst, iSecond, tolerance, iStart1, iEnd1, iStart2, iEnd2);
  while (true)
  {
    pairs.Reset();
    confusion.FillParamMapping(&pairs);
    confusion.Run();
    if (confusion.GetConfusion() || tolerance >= 1.0)
      break;
    tolerance *= 2.0;
    confusion.SetTolerance(tolerance);
  }
  if (oTolerance)
    *oTolerance = tolerance;
  if (confusion.GetConfusion())
    return pairs;
  pairs.Reset();
  if (iEndsWhenNone)
  {
    const double ends[4] = {iStart1.GetParam(), iStart2.GetParam(), iEnd1.GetParam(), iEnd2.GetParam()};
    pairs.AddPoint(ends);
    pairs.AddPoint(ends + 2);
  }
  return pairs;
}
