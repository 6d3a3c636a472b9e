#include "Smoothing/KORLissBandDeterminant.h"

#include "KORMathNxNBandSymMatrix.h"
#include "KORMathNxNFullSymMatrix.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

// The band determinant is the dense LU's, bit for bit, on band matrices of every small order and width:
// normal matrices (positive), indefinite ones that make the LU swap rows, and singular ones.
TEST(KORLissBandDeterminant, EqualsTheDenseDeterminant)
{
  std::mt19937 random(71);
  std::uniform_real_distribution<double> entry(-1.0, 1.0);
  std::vector<double> dense, scale;
  long cases = 0;
  for (long order = 1; order <= 24; ++order)
    for (long width = 1; width <= 7; ++width)
      for (int kind = 0; kind < 4; ++kind)
      {
        SCOPED_TRACE(testing::Message() << order << " " << width << " " << kind);
        std::vector<double> band(static_cast<size_t>(order * width), 0.0);
        for (long a = 0; a < order; ++a)
          for (long b = a; b < std::min(order, a + width); ++b)
          {
            double value = entry(random);
            // Kind 0: diagonally heavy (no swap); 1: small diagonal (swaps); 2: a zero row; 3: scaled up.
            if (b == a)
              value = kind == 0 ? 4.0 + value : (kind == 1 ? 1e-3 * value : value);
            if (kind == 2 && (a == order / 2 || b == order / 2))
              value = 0.0;
            band[static_cast<size_t>(a * width + b - a)] = kind == 3 ? 1e6 * value : value;
          }
        KORMathNxNBandSymMatrix matrix(order, width);
        for (long a = 0; a < order; ++a)
          for (long b = a; b < std::min(order, a + width); ++b)
            matrix.SetCoef(a, b, band[static_cast<size_t>(a * width + b - a)]);
        const double expected = KORMathNxNFullSymMatrix(matrix).Determinant();
        const double found = LissBandDeterminant(band.data(), order, width, dense, scale);
        EXPECT_EQ(found, expected);
        cases += expected != 0.0 ? 1 : 0;
      }
  // Most matrices are regular: the comparison is not one of zeros.
  EXPECT_GT(cases, 500);
}
