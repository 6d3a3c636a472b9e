#ifndef KORSameLimitParam_h
#define KORSameLimitParam_h

#include "KORCrvParam.h"

#include <algorithm>
#include <cmath>

// A confusion boundary found by the curve/surface search against a limit point's parameter: equal up
// to the rounding of the search over an arc of length iSpan.
inline bool KORSameLimitParam(const KORCrvParam& iBoundary, const KORCrvParam& iLimit, double iSpan)
{
  return std::fabs(iBoundary.GetParam() - iLimit.GetParam()) <= 1e-9 * std::max(1., iSpan);
}

#endif
