#ifndef DSErrorBlock_h
#define DSErrorBlock_h

#include "DMErrorFrame.h"
#include "DM_exception.h"
#include "DM_exception_save.h"

// The kernel's error block: runs iBody in an error frame with the mark active. A caught DM_exception
// runs iRelease (free what the body allocated, reset what it changed); the frame then closes and the
// code goes to DM_sys_error. Returns the caught code, 0 after a normal end.
template <class Body, class Release> int DS_error_block(const Body& iBody, const Release& iRelease)
{
  int code = 0;
  {
    DM_exception_save saved;
    dm_error_mark.active = 1;
    try
    {
      iBody();
    }
    catch (DM_exception exception)
    {
      code = exception.code;
    }
    if (code != 0)
      iRelease();
  }
  if (code != 0)
    DM_sys_error(code);
  return code;
}

#endif
