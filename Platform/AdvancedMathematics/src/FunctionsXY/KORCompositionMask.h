#ifndef KORCompositionMask_h
#define KORCompositionMask_h

#include <initializer_list>

// The evaluations that the parts of a composition must serve for the composition to serve iMask:
// every order up to the highest asked, point (1, 2, 4, 8) and interval (0x10, 0x20, 0x40) alike.
inline long KORCompositionMask(long iMask)
{
  long needed = 0;
  for (long bit : {0x8L, 0x4L, 0x2L, 0x1L})
    if ((iMask & bit) || (needed & (bit << 1)))
      needed |= bit;
  for (long bit : {0x40L, 0x20L, 0x10L})
    if ((iMask & bit) || (needed & (bit << 1)))
      needed |= bit;
  return needed;
}

#endif
