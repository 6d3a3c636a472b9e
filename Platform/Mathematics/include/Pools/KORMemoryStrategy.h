#ifndef KORMemoryStrategy_h
#define KORMemoryStrategy_h

// What the pooled operator delete does with a released block.
enum KORMemoryStrategy
{
  // Put it in the allocator's holes bag (every value other than the two below means this).
  KORMemoryHolesHandbag = 0,
  // Keep it on the class's own free list, for the next allocation of the class.
  KORMemoryFreeList = 1,
  // Give it back to the allocator (KORPUXMEM::desallocate).
  KORMemoryGiveBack = 2
};

#endif
