#include "KORPUXMEMPool.h"

#include "KORPUXMEM.h"
#include "KORPoolPoisoning.h"
#include "KORTOVMutexLock.h"

#include <cstdint>

namespace
{
// Marker of a block on a class free list (word 0; word 1 holds the next free block).
constexpr uintptr_t FreedBlockMarker = 0xFACADE17u;
} // namespace

KORPUXMEMPool::KORPUXMEMPool(const char* iName, int iBlocksPerChunk) : _name(iName), _blocksPerChunk(iBlocksPerChunk) {}

KORPUXMEMPool::~KORPUXMEMPool() { KORPUXMEM::close(&_descriptor); }

void* KORPUXMEMPool::Allocate(std::size_t iSize)
{
  KORTOVMutexLock lock(_mutex);
  double* block = TakeBlock(iSize);
  if (!block)
    return nullptr;
  ++_descriptor.allocationCount;
  if (KORPUXMEM::needfollow == 1)
    KORPUXMEM::lognew(block, &_descriptor);
  return block;
}

double* KORPUXMEMPool::TakeBlock(std::size_t iSize)
{
  t_KORMKNewMetaBloc& pool = _descriptor;
  // A request larger than the pool's blocks (a class without a pool of its own inheriting this
  // one) is refused rather than given a block too small for it.
  if (pool.blockSize && iSize > KORPoolCapacity(pool.blockSize))
    return nullptr;
  if (double* block = pool.nextBlock)
  {
    pool.nextBlock = block == pool.lowestBlock ? nullptr : block - pool.blockSize;
    KORPoolUnpoison(block, KORPoolCapacity(pool.blockSize));
    return block;
  }
  if (double* block = pool.freeList)
  {
    KORPoolUnpoison(block, KORPoolCapacity(pool.blockSize));
    pool.freeList = reinterpret_cast<double**>(block)[1];
    return block;
  }
  if (!pool.blockSize)
    KORPUXMEM::init(&pool, static_cast<unsigned int>(iSize), _blocksPerChunk, _name);
  return KORPUXMEM::allocate(&pool);
}

void KORPUXMEMPool::Release(void* iBlock)
{
  if (!iBlock)
    return;
  KORTOVMutexLock lock(_mutex);
  t_KORMKNewMetaBloc& pool = _descriptor;
  const int32_t live = pool.allocationCount - pool.releaseCount;
  if (live > pool.peak)
    pool.peak = live;
  ++pool.releaseCount;

  auto* block = static_cast<double*>(iBlock);
  if (KORPUXMEM::needfollow == 1)
    KORPUXMEM::logdel(block, &pool);
  switch (KORPUXMEM::strategy)
  {
  case KORMemoryFreeList:
  {
    auto* words = static_cast<uintptr_t*>(iBlock);
    words[0] = FreedBlockMarker;
    words[1] = reinterpret_cast<uintptr_t>(pool.freeList);
    pool.freeList = block;
    KORPoolPoison(words + 2, KORPoolCapacity(pool.blockSize) - KORPoolLinkWords);
    break;
  }
  case KORMemoryGiveBack:
    KORPUXMEM::desallocate(&pool, block);
    break;
  default:
    KORPUXMEM::PutInHolesHandbag(&pool, block);
    break;
  }
}
