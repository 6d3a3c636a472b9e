#include "KORKnotParamConversion.h"

#include "KORKnotVector.h"
#include "KORMathConstants.h"

#include <cmath>

double KORKnotParamConversion::ComputeGlobalParam(const KORKnotVector* iKnots, const KORParamData& iParam)
{
  if (!iKnots)
    return iParam.localParam;
  double global = 0.0;
  iKnots->ConvertLocalToGlobalParameter(iParam.localParam, iParam.arcNumber, global);
  return global;
}

void KORKnotParamConversion::ComputeLocalPosition(const KORKnotVector* iKnots, double iGlobal, KORParamData& oParam)
{
  if (!iKnots)
  {
    oParam = KORParamData{iGlobal, 1};
    return;
  }
  iKnots->ConvertGlobalToLocalParameter(iGlobal, oParam.localParam, oParam.arcNumber);
}

void KORKnotParamConversion::ComputeLocalPositions(const KORKnotVector* iKnots, double iGlobal1,
                                                   KORParamData& oParam1, double iGlobal2, KORParamData& oParam2)
{
  ComputeLocalPosition(iKnots, iGlobal1, oParam1);
  ComputeLocalPosition(iKnots, iGlobal2, oParam2);
  if (!iKnots || oParam1.arcNumber >= oParam2.arcNumber)
    return;

  if (std::fabs(iGlobal1 - ArcEnd(*iKnots, oParam1.arcNumber)) < KOREpsilon)
    oParam1 = KORParamData{0.0, oParam1.arcNumber + 1};
  if (oParam1.arcNumber < oParam2.arcNumber && std::fabs(oParam2.localParam) < KOREpsilon)
  {
    const long previous = oParam2.arcNumber - 1;
    oParam2 = KORParamData{ArcEnd(*iKnots, previous) - ArcEnd(*iKnots, previous - 1), previous};
  }
}

double KORKnotParamConversion::ArcEnd(const KORKnotVector& iKnots, long iArc)
{
  // Arc a runs up to knot a + offset: arcs added in front keep the numbers of the earlier ones.
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  const long index = iArc + iKnots.GetIndexOffset();
  if (!iKnots.IsPeriodic())
    return knots[index];
  // A periodic vector repeats its arcs with the period.
  const long arcCount = iKnots.GetNumberOfArcs();
  const long real = iKnots.VirtualToReal(index);
  const double period = knots[arcCount] - knots[0];
  return knots[real] + static_cast<double>((index - real) / arcCount) * period;
}
