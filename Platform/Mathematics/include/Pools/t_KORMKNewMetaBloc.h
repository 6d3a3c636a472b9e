#ifndef t_KORMKNewMetaBloc_h
#define t_KORMKNewMetaBloc_h

#include <cstdint>

// Descriptor of one pool of equal blocks. The first seven fields are read and written by the pooled
// operator new and delete of the classes (KORPUXMEMPool); the others belong to KORPUXMEM.
// A zero-initialised descriptor is an empty pool: KORPUXMEM::init sets it up on the first request.
struct t_KORMKNewMetaBloc
{
  // Distance between two blocks in 8-byte units; 0 until KORPUXMEM::init has run.
  uint32_t blockSize;
  // Lowest block of the current chunk.
  double* lowestBlock;
  // Next block of the current chunk to hand out (from the top of the chunk downward); null when the
  // chunk is used up.
  double* nextBlock;
  // Head of the pool's own free list.
  double* freeList;
  int32_t releaseCount;
  int32_t allocationCount;
  // Largest number of live blocks seen at a release.
  int32_t peak;

  // Allocator's own fields.
  uint32_t blocksPerChunk;
  // Chunks carved for this pool, newest first (each chunk starts with the link to the previous one).
  void* chunks;
  // Blocks given back by desallocate, reused by allocate before a new chunk is carved.
  double* givenBack;
  // Next pool known to the allocator.
  t_KORMKNewMetaBloc* nextPool;
  // Allocations and releases recorded by lognew and logdel.
  int32_t loggedNews;
  int32_t loggedDeletes;
  // Pool name, a bounded copy of the name given to init.
  char name[64];
};

#endif
