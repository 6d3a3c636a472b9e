#include "KORConnectConfusionPairs.h"

#include "Confusions/KORConfusionCrvCrvMk2.h"
#include "KORGeoFactory.h"

KORMathSetOfPointsND KORConnectConfusionPairs(KORGeoFactory* iFactory, const KORCurve* iFirst,
                                              const KORCrvParam& iStart1, const KORCrvParam& iEnd1,
                                              const KORCurve* iSecond, const KORCrvParam& iStart2,
                                              const KORCrvParam& iEnd2)
{
  KORMathSetOfPointsND pairs(2);
  double tolerance = 2.0 * iFactory->GetResolution();
  // Doubling from nothing never reaches 1.
  if (!(tolerance > 0.0))
    tolerance = 1.0;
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
  if (!confusion.GetConfusion())
    pairs.Reset();
  return pairs;
}
