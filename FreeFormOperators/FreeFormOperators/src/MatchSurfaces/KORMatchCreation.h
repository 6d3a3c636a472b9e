#ifndef KORMatchCreation_h
#define KORMatchCreation_h

#include "KORFrFOpeInputError.h"
#include "KORSkillValue.h"

#include <new>
#include <utility>

// The tail of the match creators: allocate the operator (0x20002 with the operator's name when it
// cannot be), and in mode BASIC run it; an operator whose run fails is deleted before the error goes
// on, so that no caller is left holding it.
template <class Operator, class... Arguments>
Operator* KORMatchCreate(const char* iName, KORSkillValue iMode, Arguments&&... iArguments)
{
  auto* match = new (std::nothrow) Operator(std::forward<Arguments>(iArguments)...);
  if (!match)
    KORFrFRaise(0x20002, __FILE__, __LINE__, iName);
  if (iMode != BASIC)
    return match;
  try
  {
    match->Run();
  }
  catch (...)
  {
    delete match;
    throw;
  }
  return match;
}

#endif
