#include "Parameters/KORKnotPositions.h"

#include "KORKnotVector.h"
#include "KORMathConstants.h"

#include <cmath>

double KORKnotPositions::Global(const KORKnotVector* iKnots, const KORParamData& iParam)
{
  if (!iKnots)
    return iParam.localParam;
  double global = 0.0;
  iKnots->ConvertLocalToGlobalParameter(iParam.localParam, iParam.arcNumber, global);
  return global;
}

void KORKnotPositions::Local(const KORKnotVector* iKnots, double iGlobal, KORParamData& oParam)
{
  if (!iKnots)
  {
    oParam = KORParamData{iGlobal, 1};
    return;
  }
  iKnots->ConvertGlobalToLocalParameter(iGlobal, oParam.localParam, oParam.arcNumber);
}

void KORKnotPositions::Range(const KORKnotVector* iKnots, double iLow, KORParamData& oLow, double iHigh,
                             KORParamData& oHigh)
{
  Local(iKnots, iLow, oLow);
  Local(iKnots, iHigh, oHigh);
  if (!iKnots || oLow.arcNumber >= oHigh.arcNumber)
    return;
  // The knot that ends the low end's arc is where the next arc starts.
  const double knot = Global(iKnots, KORParamData{0.0, oLow.arcNumber + 1});
  if (std::fabs(iLow - knot) < KOREpsilon * (std::fabs(iLow) + 1.0))
    oLow = KORParamData{0.0, oLow.arcNumber + 1};
  if (oLow.arcNumber < oHigh.arcNumber && std::fabs(oHigh.localParam) < KOREpsilon * (std::fabs(iHigh) + 1.0))
  {
    const long previous = oHigh.arcNumber - 1;
    const double length =
      Global(iKnots, KORParamData{0.0, oHigh.arcNumber}) - Global(iKnots, KORParamData{0.0, previous});
    oHigh = KORParamData{length, previous};
  }
}
