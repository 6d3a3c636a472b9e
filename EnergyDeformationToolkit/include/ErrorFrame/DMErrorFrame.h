#ifndef DMErrorFrame_h
#define DMErrorFrame_h

#include <cstddef>

// Opens a frame: counts its depth; the outermost one keeps the floating-point environment to put back.
void DM_error_begin();
// Closes a frame; the outermost close clears the floating-point status and restores the environment
// the outermost open found.
void DM_error_end();
// The error report point: ends the process inside a frame whose mark is not active, else returns.
void DM_sys_error(int iCode);
// The fault code of a system exception status (-1 to -18); the floating-point ones also leave the
// floating-point status clear.
int DM_translate_system_exception(unsigned iExceptionCode);
// The handler for a failed allocation: reports -24 and declines a retry. Never installed: every kernel
// allocation goes through DM_allocate, which tests for null itself.
int DM_new_handler(std::size_t iSize);

// Number of open frames.
int DM_error_depth();

// Every kernel allocation: iBytes from new (std::nothrow); a failure reports DM_sys_error(-24) and
// throws DM_exception(-24) for the nearest frame. Free with DM_free.
void* DM_allocate(std::size_t iBytes);
void DM_free(void* iBlock);

// Arrays of the kernel, through DM_allocate.
template <class T> T* DM_allocate_array(std::size_t iCount)
{
  return static_cast<T*>(DM_allocate(iCount * sizeof(T)));
}

// Test hook: the iNth allocation from now on fails (1 is the next one); 0 disarms it.
void DM_fail_allocation_after(int iNth);

#endif
