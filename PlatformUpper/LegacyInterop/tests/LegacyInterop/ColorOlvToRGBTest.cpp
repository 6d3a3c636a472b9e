#include "ColorOlvToRGB.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace
{
using Rgb = std::array<int, 3>;

Rgb ColorOf(int iIndex)
{
  Rgb rgb{-1, -1, -1};
  EXPECT_EQ(ColorOlvToRGB(iIndex, rgb[0], rgb[1], rgb[2]), 1) << iIndex;
  return rgb;
}
} // namespace

TEST(ColorOlvToRGB, PlainColoursAndRangesOfFifteenShadesDarkestFirst)
{
  EXPECT_EQ(ColorOf(1), (Rgb{255, 255, 255}));
  EXPECT_EQ(ColorOf(2), (Rgb{255, 0, 0}));
  EXPECT_EQ(ColorOf(3), (Rgb{0, 255, 0}));
  EXPECT_EQ(ColorOf(4), (Rgb{0, 0, 255}));
  EXPECT_EQ(ColorOf(5), (Rgb{255, 255, 0}));
  // First index of each range; which channels the range may use (grey: all equal).
  struct RangeCase
  {
    const char* name;
    int first;
    Rgb uses;
  };
  const RangeCase ranges[] = {{"grey", 6, {1, 1, 1}},       {"red", 21, {1, 0, 0}},
                              {"green", 36, {0, 1, 0}},     {"dark blue", 51, {0, 0, 1}},
                              {"yellow", 66, {1, 1, 0}},    {"pink", 81, {1, 1, 1}},
                              {"light blue", 96, {1, 1, 1}}, {"medium blue", 111, {0, 0, 1}}};
  for (const RangeCase& range : ranges)
  {
    Rgb previous{-1, -1, -1};
    for (int i = range.first; i < range.first + 15; ++i)
    {
      const Rgb rgb = ColorOf(i);
      int sum = 0, previousSum = 0;
      for (int c = 0; c < 3; ++c)
      {
        EXPECT_GE(rgb[c], 0) << range.name << " " << i;
        EXPECT_LE(rgb[c], 255) << range.name << " " << i;
        if (!range.uses[c])
        {
          EXPECT_EQ(rgb[c], 0) << range.name << " " << i;
        }
        sum += rgb[c];
        previousSum += previous[c];
      }
      EXPECT_GT(sum, previousSum) << range.name << " " << i;
      previous = rgb;
    }
  }
  EXPECT_EQ(ColorOf(20), (Rgb{255, 255, 255}));
  const Rgb grey = ColorOf(13);
  EXPECT_TRUE(grey[0] == grey[1] && grey[1] == grey[2]);
  EXPECT_EQ(ColorOf(35), (Rgb{255, 0, 0}));
}

TEST(ColorOlvToRGB, NoColourAndUndefinedIndicesLeaveTheCallersValues)
{
  for (int index : {0, -1, 126, 255, INT_MIN, INT_MAX})
  {
    int red = 255, green = 255, blue = 255;
    EXPECT_EQ(ColorOlvToRGB(index, red, green, blue), 0) << index;
    EXPECT_EQ(red + green + blue, 3 * 255) << index;
  }
}
