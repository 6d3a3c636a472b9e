#ifndef KORFFitBlocks_h
#define KORFFitBlocks_h

// The block layer of the fitting kernel's allocator: blocks of the heap with guard words before the
// caller's area, counted and reported as the KORALLOC_* switches ask (read from the environment on
// the first allocation). Every live block is registered: freeing or resizing a registered block whose
// guard words were overwritten reports it and aborts the process; a pointer that is not a live block
// of this layer is handed to the heap (frffree) or left alone (frfrealoc) without touching the counters.
// One thread at a time: the counters and settings are process-wide and unguarded.

// A new block of iSize bytes, 8-aligned, or null (iSize <= 0, too large, or refused by the heap).
void* frfalloc(long iSize);
// The block resized to iSize bytes, its content kept up to the smaller size, or null (left as it was).
void* frfrealoc(void* iPointer, long iSize);
void frffree(void* iPointer);

// The counters of the block layer.
struct KORFFitBlockCounters
{
  long allocations = 0;
  long smallest = 0;       // smallest size asked (0 before the first allocation)
  long largest = 0;        // largest size asked
  long long total = 0;     // current total, sizes plus headers
  long long peak = 0;      // peak of the total
  long liveBlocks = 0;     // blocks allocated and not yet freed
};
KORFFitBlockCounters KORFFitGetBlockCounters();

// For the pool layer: the pool of the running pool operation, whose sizes the statistics count when
// it is the watched pool.
void KORFFitSetCurrentPool(long iPool);
// Starts (iStart true: counters cleared) or stops the size statistics of one pool; oStatistics receives
// the 20 integers (per bucket: allocations, their mean size, frees, their mean size) when stopping.
bool KORFFitWatchPool(long iPool, bool iStart, long* oStatistics);

#endif
