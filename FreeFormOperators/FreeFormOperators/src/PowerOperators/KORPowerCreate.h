#ifndef KORPowerCreate_h
#define KORPowerCreate_h

#include "KORFrFOpeInputError.h"

#include <new>
#include <utility>

// A new implementation of a power operator; an allocation failure raises 0x20002 with the operator's
// name.
template <class Implementation, class... Arguments>
Implementation* KORPowerNew(const char* iName, Arguments&&... iArguments)
{
  try
  {
    return new Implementation(std::forward<Arguments>(iArguments)...);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, iName);
  }
}

#endif
