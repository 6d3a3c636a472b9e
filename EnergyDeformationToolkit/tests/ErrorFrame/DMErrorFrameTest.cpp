#include "DMErrorFrame.h"
#include "DM_error_save.h"
#include "DM_exception_save.h"

#include <gtest/gtest.h>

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
      EXPECT_EQ(DM_error_depth(), depth + 2);
    }
    EXPECT_EQ(dm_error_mark.active, 1);
    EXPECT_EQ(dm_error_mark.context[15], 7);
  }
  EXPECT_EQ(DM_error_depth(), depth);
  EXPECT_EQ(dm_error_mark.active, before.active);
  EXPECT_EQ(dm_error_mark.context[15], before.context[15]);
}
