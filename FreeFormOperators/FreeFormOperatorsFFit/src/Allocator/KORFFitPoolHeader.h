#ifndef KORFFitPoolHeader_h
#define KORFFitPoolHeader_h

#include <cstdint>

// The header of a pool block, at the start of its heap block: pointer-sized fields, so that a block
// carries whole addresses. The elements follow the header at a whole number of elements from the
// caller's base; an 8-character end marker follows the last element.
struct KORFFitPoolHeader
{
  KORFFitPoolHeader* next;
  KORFFitPoolHeader* previous;
  std::intptr_t size;            // S, the bytes of the heap block
  const void* self;              // the header's own address
  char name[8];                  // the allocating routine, blank padded
  std::intptr_t type;
  std::intptr_t pool;            // 0 once freed
  std::intptr_t elementDistance; // bytes from the header's end to the first element
  char* marker;                  // the end marker
};
static_assert(sizeof(KORFFitPoolHeader) == 9 * sizeof(void*), "pool header of pointer-sized fields");

// The text after the last element of a live pool block; a freed block's marker is blanked.
inline constexpr char KORFFitEndMarker[8] = {'*', 'F', 'R', 'F', 'E', 'N', 'D', '*'};

#endif
