#ifndef KORParamOrder_h
#define KORParamOrder_h

#include "KORParamData.h"

// Exact order of stored parameters: by arc number, then by local value. No tolerance, no reference.
class KORParamOrder
{
public:
  static bool IsLess(const KORParamData& iParam1, const KORParamData& iParam2)
  {
    if (iParam1.arcNumber != iParam2.arcNumber)
      return iParam1.arcNumber < iParam2.arcNumber;
    return iParam1.localParam < iParam2.localParam;
  }
  static bool IsSame(const KORParamData& iParam1, const KORParamData& iParam2)
  {
    return iParam1.arcNumber == iParam2.arcNumber && iParam1.localParam == iParam2.localParam;
  }
};

#endif
