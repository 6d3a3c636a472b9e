#ifndef DM_exception_save_h
#define DM_exception_save_h

#include "DM_error_save.h"

// Scope guard of one error frame: opens it and keeps the mark it found; gives that mark back and closes
// the frame when left, by return or by exception, so nested frames leave the mark as the outer one set it.
class DM_exception_save
{
public:
  DM_exception_save();
  ~DM_exception_save();
  DM_exception_save(const DM_exception_save&) = delete;
  DM_exception_save& operator=(const DM_exception_save& iOther);

  int active;
  int context[16];
};

#endif
