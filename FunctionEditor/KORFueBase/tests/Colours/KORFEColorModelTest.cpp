#include "KORFEColorModel.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
struct ColorModelCase
{
  int r, g, b, hue, lightness, saturation;
};
}

TEST(KORFEColorModel, KnownColoursGiveTheirHueLightnessAndSaturation)
{
  const ColorModelCase cases[] = {
    {255, 0, 0, 239, 120, 240},     // the red sector ends at a full turn, kept below 240
    {0, 0, 0, 0, 0, 0},             {255, 255, 255, 0, 240, 0}, {128, 128, 128, 0, 120, 0},
    {0, 255, 0, 80, 120, 240},      {0, 0, 255, 160, 120, 240}, {255, 255, 0, 40, 120, 240},
    {0, 255, 255, 120, 120, 240},   {255, 0, 255, 200, 120, 240},
    {128, 0, 0, 239, 60, 240},      {255, 128, 128, 239, 180, 240},
  };
  for (const ColorModelCase& c : cases)
  {
    int h = -1, l = -1, s = -1;
    KORFEColorModel::RGBToHLS(c.r, c.g, c.b, h, l, s);
    EXPECT_EQ(h, c.hue) << c.r << " " << c.g << " " << c.b;
    EXPECT_EQ(l, c.lightness) << c.r << " " << c.g << " " << c.b;
    EXPECT_EQ(s, c.saturation) << c.r << " " << c.g << " " << c.b;
  }
}

TEST(KORFEColorModel, RedComesBackWithTheLastHueStep)
{
  int h = 0, l = 0, s = 0;
  KORFEColorModel::RGBToHLS(255, 0, 0, h, l, s);
  int r = -1, g = -1, b = -1;
  KORFEColorModel::HLSToRGB(h, l, s, r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 6);
}

TEST(KORFEColorModel, RoundTripOnAColourGridStaysWithinSevenUnits)
{
  for (int r = 0; r <= 255; r += 15)
    for (int g = 0; g <= 255; g += 15)
      for (int b = 0; b <= 255; b += 15)
      {
        int h = 0, l = 0, s = 0;
        KORFEColorModel::RGBToHLS(r, g, b, h, l, s);
        ASSERT_GE(h, 0);
        ASSERT_LE(h, 239);
        ASSERT_GE(l, 0);
        ASSERT_LE(l, 240);
        ASSERT_GE(s, 0);
        ASSERT_LE(s, 240);
        int r2 = 0, g2 = 0, b2 = 0;
        KORFEColorModel::HLSToRGB(h, l, s, r2, g2, b2);
        ASSERT_LE(std::abs(r2 - r), 7) << r << " " << g << " " << b;
        ASSERT_LE(std::abs(g2 - g), 7) << r << " " << g << " " << b;
        ASSERT_LE(std::abs(b2 - b), 7) << r << " " << g << " " << b;
      }
}

TEST(KORFEColorModel, OutOfRangeInputIsClampedAndZeroLightnessIsBlack)
{
  int r = -1, g = -1, b = -1;
  KORFEColorModel::HLSToRGB(100, 0, 240, r, g, b);
  EXPECT_EQ(r + g + b, 0);
  KORFEColorModel::HLSToRGB(-50, 500, 999, r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(b, 255);
  int h = -1, l = -1, s = -1;
  KORFEColorModel::RGBToHLS(300, -20, 0, h, l, s);
  EXPECT_EQ(h, 239);
  EXPECT_EQ(l, 120);
  EXPECT_EQ(s, 240);
}
