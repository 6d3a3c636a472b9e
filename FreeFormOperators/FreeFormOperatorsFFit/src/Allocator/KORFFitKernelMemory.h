#ifndef KORFFitKernelMemory_h
#define KORFFitKernelMemory_h

#include <cstddef>

// The fitting kernel's memory: pool 1 of the allocator. A block of iCount elements of kind iKind (as
// the pool layer reads it) addressed by the 1-based element offset oOffset from iBase; a null handle
// allocates, a live one is resized in place of the old block. 0, or 1 when the pool refuses.
int FRFWLGETM(const void* iBase, const long& iKind, const long& iCount, std::ptrdiff_t& oOffset, void*& ioHandle);
// Frees a block of FRFWLGETM and nulls the handle.
void FRFWLRELM(void*& ioHandle);

#endif
