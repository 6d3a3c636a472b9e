#include "ColorOlvToRGB.h"

#include <array>

namespace
{
struct Rgb
{
  int red, green, blue;
};

constexpr int kShades = 15;
constexpr int kFirstRange = 6;
constexpr int kLastColor = 125;

constexpr std::array<Rgb, 6> kPlainColors{{{0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255},
                                           {255, 255, 0}}};
// Each range runs from its dark end to its light end in equal steps.
struct Range
{
  Rgb dark, light;
};
constexpr std::array<Range, 8> kRanges{{
  {{128, 128, 128}, {255, 255, 255}}, // grey to white
  {{80, 0, 0}, {255, 0, 0}},          // red
  {{0, 80, 0}, {0, 255, 0}},          // green
  {{0, 0, 40}, {0, 0, 139}},          // dark blue
  {{80, 80, 0}, {255, 255, 0}},       // yellow
  {{120, 50, 85}, {255, 182, 193}},   // pink
  {{40, 70, 90}, {173, 216, 230}},    // light blue
  {{0, 0, 80}, {0, 0, 205}},          // medium blue
}};

constexpr int Step(int iDark, int iLight, int iShade)
{
  return iDark + ((iLight - iDark) * iShade + (kShades - 1) / 2) / (kShades - 1);
}

constexpr std::array<Rgb, kLastColor + 1> MakeTable()
{
  std::array<Rgb, kLastColor + 1> table{};
  for (int i = 0; i < kFirstRange; ++i)
    table[i] = kPlainColors[i];
  for (int r = 0; r < static_cast<int>(kRanges.size()); ++r)
    for (int s = 0; s < kShades; ++s)
    {
      const Range& range = kRanges[r];
      table[kFirstRange + r * kShades + s] = {Step(range.dark.red, range.light.red, s),
                                              Step(range.dark.green, range.light.green, s),
                                              Step(range.dark.blue, range.light.blue, s)};
    }
  return table;
}

constexpr std::array<Rgb, kLastColor + 1> kTable = MakeTable();
} // namespace

int ColorOlvToRGB(int iColor, int& oRed, int& oGreen, int& oBlue)
{
  if (iColor < 1 || iColor > kLastColor)
    return 0;
  const Rgb& color = kTable[iColor];
  oRed = color.red;
  oGreen = color.green;
  oBlue = color.blue;
  return 1;
}
