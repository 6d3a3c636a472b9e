#include "KORParamDataArray.h"

#include <algorithm>
#include <cstddef>

std::unique_ptr<KORParamData[]> KORParamDataArray::Resize(const KORParamData* iOld, long iKept, long iCapacity)
{
  if (iCapacity <= 0)
    return nullptr;
  auto positions = std::make_unique<KORParamData[]>(static_cast<std::size_t>(iCapacity));
  if (iOld && iKept > 0)
    std::copy_n(iOld, std::min(iKept, iCapacity), positions.get());
  return positions;
}
