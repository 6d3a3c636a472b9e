#ifndef KORAllocationCount_h
#define KORAllocationCount_h

// The test executable replaces the global operator new and delete (KORAllocationCount.cpp) to count
// the allocations that the counting thread makes, so other threads do not disturb a test.
void KORStartCountingAllocations();
// Stops counting; the number of allocations since the start.
long KORStopCountingAllocations();

template <class Work>
long KORCountAllocations(const Work& iWork)
{
  KORStartCountingAllocations();
  iWork();
  return KORStopCountingAllocations();
}

#endif
