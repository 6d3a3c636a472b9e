#include "DSBinomial.h"

#include <array>

namespace
{
using BinomialTable = std::array<std::array<std::int64_t, DS_BINOMIAL_ROWS>, DS_BINOMIAL_ROWS>;

BinomialTable gBinomialTable{};
// Set until the table is built.
bool gBinomialTableNotBuilt = true;
} // namespace

void DS_fill_binomial_table()
{
  for (int i = 0; i < DS_BINOMIAL_ROWS; ++i)
    for (int k = 0; k <= i; ++k)
      gBinomialTable[i][k] = (k == 0 || k == i) ? 1 : gBinomialTable[i - 1][k - 1] + gBinomialTable[i - 1][k];
  gBinomialTableNotBuilt = false;
}

std::int64_t DS_binomial(int n, int k)
{
  if (n < 0 || k < 0 || n >= DS_BINOMIAL_ROWS || k > n)
    return 0;
  if (gBinomialTableNotBuilt)
    DS_fill_binomial_table();
  return gBinomialTable[n][k];
}

double DS_binomial_product_sum(int end, int n, int a, int b)
{
  const double sign = ((a + b) % 2 != 0) ? -1.0 : 1.0;
  double sum = 0.0;
  for (int i = n; i < end; ++i)
    sum += sign * static_cast<double>(DS_binomial(n, i - a)) * static_cast<double>(DS_binomial(n, i - b));
  return sum;
}
