#ifndef KORPUXMEM_h
#define KORPUXMEM_h

#include "KORMemoryStrategy.h"
#include "t_KORMKNewMetaBloc.h"

class KORTOVOutput;

// The pooled block allocator behind the per-class operator new and delete of the modeler
// (KORPUXMEMPool). It carves chunks of equal blocks for a pool, takes blocks back, and keeps the
// allocation flags that the pools read.
//
// Every block handed out has two pointer-sized words of room in front of it, which the holes bag
// uses, and holds at least two pointer-sized words, which the free lists use. Blocks are aligned
// for any type. Chunks are never given back to the system: a pool only grows.
class KORPUXMEM
{
public:
  // Sets up an empty pool: block stride (in 8-byte units) that holds iSize bytes, blocks per chunk,
  // name (a bounded copy). Nothing happens for a pool already set up.
  static void init(t_KORMKNewMetaBloc* ioPool, unsigned int iSize, int iBlocksPerChunk, const char* iName);
  // One block of the pool, or null when no memory is left (system refusal or memory limit). A block
  // given back by desallocate comes first; otherwise a new chunk is carved: its top block is returned
  // and the others are left for the pool in lowestBlock and nextBlock.
  static double* allocate(t_KORMKNewMetaBloc* ioPool);
  // Takes a block of the pool back; allocate hands it out again.
  static void desallocate(t_KORMKNewMetaBloc* ioPool, double* iBlock);
  // Takes the pool off the allocator's list (its chunks stay: objects may still live in them).
  static void close(t_KORMKNewMetaBloc* ioPool);
  // Record an allocation and a release of the pool (when needfollow is 1).
  static void lognew(double* iBlock, t_KORMKNewMetaBloc* ioPool);
  static void logdel(double* iBlock, t_KORMKNewMetaBloc* ioPool);

  // Puts a released block in the holes bag: the word just before the block receives the pool, the
  // word before that the current head, and the head becomes the address of that word. The bag is
  // shared by every pool and has a lock of its own, taken when the thread manager's mode is on.
  // Blocks in the bag are not handed out again.
  static void PutInHolesHandbag(t_KORMKNewMetaBloc* iPool, double* iBlock);

  // Marks an event for the memory sampler; with needfollow at 1 the text and the statistics of every
  // pool go to the modeler's standard output.
  static void EventforSample(const char* iText);
  // One line per pool set up so far: name (at most 32 characters), live and peak blocks.
  static void PrintStatistics(KORTOVOutput& ioOutput);

  // Blocks of the pool in use now, and the largest number ever in use (exact at any time, whereas the
  // descriptor's peak field only follows the releases).
  static long GetLiveCount(const t_KORMKNewMetaBloc* iPool);
  static long GetPeakCount(const t_KORMKNewMetaBloc* iPool);

  // Caps the bytes of all chunks together (0: no cap); returns the previous cap. A chunk that would
  // pass the cap is refused and allocate returns null.
  static unsigned long SetMemoryLimit(unsigned long iBytes);
  // Bytes of all chunks carved so far.
  static unsigned long GetChunkBytes();

  // 1: every allocation and release of the pools is recorded (lognew, logdel).
  static unsigned char needfollow;
  // What the pools do with released blocks; the class free lists by default.
  static KORMemoryStrategy strategy;
  // Head of the holes bag (see PutInHolesHandbag).
  static double* TheHolesHandbag;
  // 1 when the process runs under a memory-checking tool.
  static unsigned char ExecutionUnderPurify;
};

// Registers a function to run when the process ends, after the others registered later (last
// registered, first run). The code that a function returns is ignored.
void KORPUXMEM_AtExit(int (*iFunction)());

#endif
