#ifndef KORMathInternal_h
#define KORMathInternal_h

#include <algorithm>
#include <cstring>

// True when a class-name query names iClassName (a null query names nothing).
inline bool KORMathSameName(const char* iQuery, const char* iClassName)
{
  return iQuery != nullptr && std::strcmp(iQuery, iClassName) == 0;
}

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
