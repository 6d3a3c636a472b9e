#ifndef KORVariableFilletSpineRange_h
#define KORVariableFilletSpineRange_h

#include "KORCrvParam.h"
#include "KORCurve.h"

#include <algorithm>

// The range of the spine parameter the start systems search: each end the connect's spine limit when
// set, else the spine's own limit; in increasing order.
inline void KORVariableFilletSpineRange(const KORCurve& iSpine, const KORCrvParam* iStart, const KORCrvParam* iEnd,
                                        double& oLow, double& oHigh)
{
  KORCrvParam start;
  KORCrvParam end;
  iSpine.GetStartLimit(start);
  iSpine.GetEndLimit(end);
  const double a = iStart ? iStart->GetParam() : start.GetParam();
  const double b = iEnd ? iEnd->GetParam() : end.GetParam();
  oLow = std::min(a, b);
  oHigh = std::max(a, b);
}

#endif
