#ifndef KORParamDataArray_h
#define KORParamDataArray_h

#include "KORParamData.h"

#include <memory>

// Storage of the parameter sets.
class KORParamDataArray
{
public:
  // A new array of iCapacity records holding the first iKept records of iOld (at most iCapacity);
  // null when iCapacity is not positive.
  static std::unique_ptr<KORParamData[]> Resize(const KORParamData* iOld, long iKept, long iCapacity);
};

#endif
