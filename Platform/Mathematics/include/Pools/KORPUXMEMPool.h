#ifndef KORPUXMEMPool_h
#define KORPUXMEMPool_h

#include "KORTOVMutex.h"
#include "t_KORMKNewMetaBloc.h"

#include <cstddef>

// The pool of one class: its descriptor and its mutex, with the allocation and release that the
// class's operator new and delete are made of. Both take the pool's mutex when the thread manager's
// mode is on (read once per call). Fresh blocks of the current chunk are handed out before released
// ones; released ones come back last in, first out.
// A pool is meant to live as long as the process (a static of its class): its chunks are never given
// back, and its destruction only takes it off the allocator's list.
class KORPUXMEMPool
{
public:
  // iName must live as long as the pool (a class name literal).
  KORPUXMEMPool(const char* iName, int iBlocksPerChunk);
  ~KORPUXMEMPool();
  KORPUXMEMPool(const KORPUXMEMPool&) = delete;
  KORPUXMEMPool& operator=(const KORPUXMEMPool&) = delete;

  // A block; iSize fixes the block size at the first allocation only. Null when the allocator has
  // no memory left (nothing is counted then).
  void* Allocate(std::size_t iSize);
  // Gives a block of this pool back, as KORPUXMEM::strategy says; a null block does nothing.
  void Release(void* iBlock);

  const t_KORMKNewMetaBloc& GetDescriptor() const { return _descriptor; }
  const char* GetName() const { return _name; }
  int GetBlocksPerChunk() const { return _blocksPerChunk; }

private:
  double* TakeBlock(std::size_t iSize);

  t_KORMKNewMetaBloc _descriptor{};
  KORTOVMutex _mutex;
  const char* _name;
  int _blocksPerChunk;
};

#endif
