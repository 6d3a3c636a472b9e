#include "Allocator/KORFFitKernelMemory.h"

#include "Allocator/KORFFitPools.h"

namespace
{
constexpr long KORFFitKernelPool = 1;
constexpr long KORFFitKernelType = 0;
} // namespace

int FRFWLGETM(const void* iBase, const long& iKind, const long& iCount, std::ptrdiff_t& oOffset, void*& ioHandle)
{
  return frfmemalloc(KORFFitKernelPool, KORFFitKernelType, iBase, iKind, iCount, oOffset, ioHandle);
}

void FRFWLRELM(void*& ioHandle)
{
  frfmemfree(KORFFitKernelPool, ioHandle);
}
