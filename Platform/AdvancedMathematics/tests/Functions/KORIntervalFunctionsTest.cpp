#include "Functions/KORIntervalFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace
{
std::uint64_t BitsOf(double iValue)
{
  std::uint64_t bits = 0;
  std::memcpy(&bits, &iValue, sizeof bits);
  return bits;
}
} // namespace

// The stepped bit patterns must be the library's neighbours bit for bit, signed zeros, subnormals,
// the largest finite values and the infinities included.
TEST(KORIntervalFunctions, NeighboursMatchTheLibrary)
{
  using limits = std::numeric_limits<double>;
  const double values[] = {0.0,         -0.0,          1.0,           -1.0,          0.1,
                           -2.5e-300,   limits::min(), -limits::min(), limits::denorm_min(), -limits::denorm_min(),
                           limits::max(), -limits::max(), limits::infinity(), -limits::infinity(), 1e308,
                           3.0 * limits::denorm_min(), -limits::epsilon()};
  for (const double value : values)
  {
    SCOPED_TRACE(value);
    EXPECT_EQ(BitsOf(KORNextUp(value)), BitsOf(std::nextafter(value, limits::infinity())));
    EXPECT_EQ(BitsOf(KORNextDown(value)), BitsOf(std::nextafter(value, -limits::infinity())));
  }
  EXPECT_TRUE(std::isnan(KORNextUp(limits::quiet_NaN())));
  EXPECT_TRUE(std::isnan(KORNextDown(limits::quiet_NaN())));
}
