#ifndef KORFrFRunAtCreation_h
#define KORFrFRunAtCreation_h

#include "KORSkillValue.h"

// What a creation function does with a new operator: run it at once with BASIC; an operator whose run
// fails is deleted before the error goes on.
template <class Operator>
Operator* KORFrFRunAtCreation(Operator* iOperator, KORSkillValue iSkill)
{
  if (iSkill != BASIC)
    return iOperator;
  try
  {
    iOperator->Run();
  }
  catch (...)
  {
    delete iOperator;
    throw;
  }
  return iOperator;
}

#endif
