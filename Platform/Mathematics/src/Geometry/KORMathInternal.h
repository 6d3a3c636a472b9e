#ifndef KORMathInternal_h
#define KORMathInternal_h

#include <algorithm>

// Relative size below which geometric quantities count as zero against the size of the data
// (coincidence of planes, collinearity and coplanarity of point sets); KOREpsg is its absolute floor.
inline constexpr double KORMathRelativeTolerance = 1e-10;

// A curve parameter accepted in [iLow, iHigh] widened by iTolerance, brought inside the range.
inline bool KORMathAcceptInRange(double iParam, double iLow, double iHigh, double iTolerance, double& oParam)
{
  if (iParam < iLow - iTolerance || iParam > iHigh + iTolerance)
    return false;
  oParam = iLow <= iHigh ? std::clamp(iParam, iLow, iHigh) : iParam;
  return true;
}

#endif
