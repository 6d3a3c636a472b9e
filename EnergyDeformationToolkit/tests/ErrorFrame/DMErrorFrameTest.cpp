#include "DMErrorFrame.h"
#include "DM_error_save.h"
#include "DM_exception.h"
#include "DM_exception_save.h"
#include "DSErrorBlock.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <csignal>

TEST(DMErrorFrame, NestedFramesRestoreTheMarkTheyFound)
{
  const DM_error_save before = dm_error_mark;
  const int depth = DM_error_depth();
  {
    DM_exception_save outer;
    dm_error_mark.active = 1;
    dm_error_mark.context[15] = 7;
    {
      DM_exception_save inner;
      dm_error_mark.context[15] = 9;
      dm_error_mark.active = 0;
      EXPECT_EQ(DM_error_depth(), depth + 2);
    }
    EXPECT_EQ(dm_error_mark.active, 1);
    EXPECT_EQ(dm_error_mark.context[15], 7);
    // Left by an exception, a frame gives the mark back all the same.
    try
    {
      DM_exception_save thrown;
      dm_error_mark.context[0] = 5;
      throw DM_exception(-9);
    }
    catch (DM_exception exception)
    {
      EXPECT_EQ(exception.code, -9);
    }
    EXPECT_EQ(dm_error_mark.context[0], before.context[0]);
    EXPECT_EQ(DM_error_depth(), depth + 1);
  }
  EXPECT_EQ(DM_error_depth(), depth);
  EXPECT_EQ(dm_error_mark.active, before.active);
  EXPECT_EQ(dm_error_mark.context[15], before.context[15]);
}

TEST(DMErrorFrame, OutermostCloseRestoresTheFloatingPointEnvironmentWithClearStatus)
{
  ASSERT_EQ(DM_error_depth(), 0);
  const int rounding = std::fegetround();
  DM_error_begin();
  DM_error_begin();
  std::fesetround(FE_UPWARD);
  std::feraiseexcept(FE_DIVBYZERO | FE_INEXACT);
  DM_error_end();
  // An inner close only counts.
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
  EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
  DM_error_end();
  EXPECT_EQ(std::fegetround(), rounding);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
  // A close without an open frame changes nothing.
  DM_error_end();
  EXPECT_EQ(DM_error_depth(), 0);
}

#if defined(__GLIBC__)
// Traps enabled inside a frame are masked again when the outermost frame closes (nothing raised meanwhile).
TEST(DMErrorFrame, OutermostCloseMasksTrapsEnabledInside)
{
  ASSERT_EQ(DM_error_depth(), 0);
  const int traps = fegetexcept();
  DM_error_begin();
  feenableexcept(FE_DIVBYZERO);
  DM_error_end();
  EXPECT_EQ(fegetexcept(), traps);
}
#endif

TEST(DMErrorFrame, SystemExceptionCodesMapToFaultCodes)
{
  struct Case
  {
    unsigned status;
    int code;
    bool floatingPoint;
  };
  const Case cases[] = {
    {0xC0000005u, -1, false},  {0x80000002u, -2, false}, {0x80000003u, -3, false},  {0x80000004u, -4, false},
    {0xC000008Cu, -5, false},  {0xC000008Du, -6, true},  {0xC000008Eu, -7, true},   {0xC000008Fu, -8, true},
    {0xC0000090u, -9, true},   {0xC0000091u, -10, true}, {0xC0000092u, -11, true},  {0xC0000093u, -12, true},
    {0xC0000094u, -13, false}, {0xC0000095u, -14, false}, {0xC0000096u, -15, false}, {0xC0000006u, -16, false},
    {0xC000013Au, -17, false}, {0u, -18, false},          {0xC0000097u, -18, false}, {0xFFFFFFFFu, -18, false},
  };
  for (const Case& entry : cases)
  {
    std::feraiseexcept(FE_OVERFLOW);
    EXPECT_EQ(DM_translate_system_exception(entry.status), entry.code) << std::hex << entry.status;
    // A floating-point fault leaves the status clear for whoever catches it; others leave it alone.
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW) == 0, entry.floatingPoint) << std::hex << entry.status;
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(DMErrorFrame, ReportPointEndsTheProcessOnlyInsideAFrameWhoseMarkIsInactive)
{
  // No frame open: returns whatever the code; the new handler reports and declines a retry.
  for (const int code : {0, -1, -24, -151})
    DM_sys_error(code);
  EXPECT_EQ(DM_new_handler(64), 0);
  {
    DM_exception_save frame;
    dm_error_mark.active = 1;
    DM_sys_error(-24);
  }
  const KORChildRun run = KORRunInChildProcess([] {
    DM_exception_save frame;
    dm_error_mark.active = 0;
    DM_sys_error(-24);
  });
  EXPECT_EQ(run.signal, SIGABRT) << run.Report();
}

TEST(DMErrorFrame, FailedAllocationEndsTheErrorBlockWithItsCode)
{
  const DM_error_save before = dm_error_mark;
  void* first = nullptr;
  void* second = nullptr;
  bool released = false;
  DM_fail_allocation_after(2);
  const int code = DS_error_block(
    [&] {
      first = DM_allocate(16);
      second = DM_allocate(16);
      ADD_FAILURE() << "the block went on after a failed allocation";
    },
    [&] {
      released = true;
      DM_free(first);
    });
  EXPECT_EQ(code, -24);
  EXPECT_TRUE(released);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(dm_error_mark.active, before.active);
  EXPECT_EQ(DM_error_depth(), 0);
  // The hook fails one allocation only.
  void* later = DM_allocate(8);
  EXPECT_NE(later, nullptr);
  DM_free(later);

  // Hardware-fault codes pass through the block the same way.
  EXPECT_EQ(DS_error_block([] { throw DM_exception(-7); }, [] {}), -7);
  EXPECT_EQ(DS_error_block([] {}, [] { ADD_FAILURE(); }), 0);
}
