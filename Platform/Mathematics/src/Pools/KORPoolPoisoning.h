#ifndef KORPoolPoisoning_h
#define KORPoolPoisoning_h

#include <cstddef>

// Under AddressSanitizer, the parts of the pools' chunks that no live object owns are poisoned, so
// that a use of a released modeler object is caught as it would be on the general heap.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
inline void KORPoolPoison(const void* iAddress, std::size_t iSize) { ASAN_POISON_MEMORY_REGION(iAddress, iSize); }
inline void KORPoolUnpoison(const void* iAddress, std::size_t iSize) { ASAN_UNPOISON_MEMORY_REGION(iAddress, iSize); }
#else
inline void KORPoolPoison(const void*, std::size_t) {}
inline void KORPoolUnpoison(const void*, std::size_t) {}
#endif

// Bytes of room in front of every block, and bytes of a block that the free lists use.
constexpr std::size_t KORPoolRoom = 2 * sizeof(void*);
constexpr std::size_t KORPoolLinkWords = 2 * sizeof(void*);

// Bytes that a block of the pool can hold.
inline std::size_t KORPoolCapacity(unsigned int iBlockSize) { return std::size_t(iBlockSize) * 8 - KORPoolRoom; }

#endif
