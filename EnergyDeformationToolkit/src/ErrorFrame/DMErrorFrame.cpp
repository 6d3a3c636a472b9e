#include "DMErrorFrame.h"

#include "DM_error_save.h"
#include "DM_exception.h"
#include "DM_exception_save.h"

#include <cfenv>
#include <cstdlib>
#include <cstring>
#include <new>

DM_error_save dm_error_mark;

namespace
{
int gFrameDepth = 0;
// What of the floating-point environment the outermost frame found comes back when it closes: the rounding
// and the enabled traps, so a trap masked before stays masked. Read and written only when they differ: a
// whole environment saved and loaded per call costs more than most calls.
int gOuterRounding = FE_TONEAREST;
#if defined(__GLIBC__)
int gOuterTraps = 0;
#endif
// Allocations left before the one the test hook fails; 0 when disarmed.
int gAllocationsBeforeFailure = 0;

void SaveOuterControl()
{
  gOuterRounding = std::fegetround();
#if defined(__GLIBC__)
  gOuterTraps = fegetexcept();
#endif
}

// The outer rounding and traps back, and a clear status.
void RestoreOuterControl()
{
  if (std::fegetround() != gOuterRounding)
    std::fesetround(gOuterRounding);
#if defined(__GLIBC__)
  if (fegetexcept() != gOuterTraps)
  {
    fedisableexcept(FE_ALL_EXCEPT);
    feenableexcept(gOuterTraps);
  }
#endif
  if (std::fetestexcept(FE_ALL_EXCEPT) != 0)
    std::feclearexcept(FE_ALL_EXCEPT);
}

void ResetFloatingPoint()
{
  if (gFrameDepth > 0)
    RestoreOuterControl();
  else if (std::fetestexcept(FE_ALL_EXCEPT) != 0)
    std::feclearexcept(FE_ALL_EXCEPT);
}
} // namespace

void DM_error_begin()
{
  if (gFrameDepth++ == 0)
    SaveOuterControl();
}

void DM_error_end()
{
  if (gFrameDepth <= 0)
    return;
  if (gFrameDepth == 1)
    RestoreOuterControl();
  --gFrameDepth;
}

int DM_error_depth()
{
  return gFrameDepth;
}

void DM_sys_error(int /*iCode*/)
{
  if (gFrameDepth != 0 && dm_error_mark.active == 0)
    std::abort();
}

int DM_translate_system_exception(unsigned iExceptionCode)
{
  struct Entry
  {
    unsigned status;
    int code;
    bool floatingPoint;
  };
  static constexpr Entry kTable[] = {
    {0xC0000005u, -1, false},  {0x80000002u, -2, false},  {0x80000003u, -3, false},  {0x80000004u, -4, false},
    {0xC000008Cu, -5, false},  {0xC000008Du, -6, true},   {0xC000008Eu, -7, true},   {0xC000008Fu, -8, true},
    {0xC0000090u, -9, true},   {0xC0000091u, -10, true},  {0xC0000092u, -11, true},  {0xC0000093u, -12, true},
    {0xC0000094u, -13, false}, {0xC0000095u, -14, false}, {0xC0000096u, -15, false}, {0xC0000006u, -16, false},
    {0xC000013Au, -17, false},
  };
  for (const Entry& entry : kTable)
  {
    if (entry.status != iExceptionCode)
      continue;
    if (entry.floatingPoint)
      ResetFloatingPoint();
    return entry.code;
  }
  return -18;
}

int DM_new_handler(std::size_t /*iSize*/)
{
  DM_sys_error(-24);
  return 0;
}

void* DM_allocate(std::size_t iBytes)
{
  bool fail = false;
  if (gAllocationsBeforeFailure > 0)
    fail = --gAllocationsBeforeFailure == 0;
  void* block = fail ? nullptr : ::operator new(iBytes == 0 ? 1 : iBytes, std::nothrow);
  if (!block)
  {
    DM_sys_error(-24);
    throw DM_exception(-24);
  }
  return block;
}

void DM_free(void* iBlock)
{
  ::operator delete(iBlock);
}

void DM_fail_allocation_after(int iNth)
{
  gAllocationsBeforeFailure = iNth > 0 ? iNth : 0;
}

DM_exception_save::DM_exception_save() : active(0)
{
  DM_error_begin();
  active = dm_error_mark.active;
  std::memcpy(context, dm_error_mark.context, sizeof context);
}

DM_exception_save::~DM_exception_save()
{
  dm_error_mark.active = active;
  std::memcpy(dm_error_mark.context, context, sizeof context);
  DM_error_end();
}

DM_exception_save& DM_exception_save::operator=(const DM_exception_save& iOther)
{
  active = iOther.active;
  std::memcpy(context, iOther.context, sizeof context);
  return *this;
}
