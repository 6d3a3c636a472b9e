#include "Support/KORAllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
thread_local bool gCountingAllocations = false;
std::atomic<long> gAllocationCount{0};

void* CountedAllocation(std::size_t iSize) noexcept
{
  if (gCountingAllocations)
    ++gAllocationCount;
  return std::malloc(iSize ? iSize : 1);
}

void* CountedAllocationOrThrow(std::size_t iSize)
{
  if (void* block = CountedAllocation(iSize))
    return block;
  throw std::bad_alloc();
}
} // namespace

void KORStartCountingAllocations()
{
  gAllocationCount = 0;
  gCountingAllocations = true;
}

long KORStopCountingAllocations()
{
  gCountingAllocations = false;
  return gAllocationCount;
}

// Every plain and nothrow form is replaced, so that each block is freed by the family that made it.
void* operator new(std::size_t iSize) { return CountedAllocationOrThrow(iSize); }
void* operator new[](std::size_t iSize) { return CountedAllocationOrThrow(iSize); }
void* operator new(std::size_t iSize, const std::nothrow_t&) noexcept { return CountedAllocation(iSize); }
void* operator new[](std::size_t iSize, const std::nothrow_t&) noexcept { return CountedAllocation(iSize); }
void operator delete(void* iBlock) noexcept { std::free(iBlock); }
void operator delete[](void* iBlock) noexcept { std::free(iBlock); }
void operator delete(void* iBlock, std::size_t) noexcept { std::free(iBlock); }
void operator delete[](void* iBlock, std::size_t) noexcept { std::free(iBlock); }
void operator delete(void* iBlock, const std::nothrow_t&) noexcept { std::free(iBlock); }
void operator delete[](void* iBlock, const std::nothrow_t&) noexcept { std::free(iBlock); }
