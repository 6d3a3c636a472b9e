#ifndef KORCrvParamOrder_h
#define KORCrvParamOrder_h

#include "KORCrvParam.h"

// Two parameters of one curve in increasing order; equal ones keep theirs.
inline void KOROrderParams(const KORCrvParam& iParam1, const KORCrvParam& iParam2, KORCrvParam& oLow,
                           KORCrvParam& oHigh)
{
  const bool ordered = !(iParam2 < iParam1);
  oLow = ordered ? iParam1 : iParam2;
  oHigh = ordered ? iParam2 : iParam1;
}

#endif
