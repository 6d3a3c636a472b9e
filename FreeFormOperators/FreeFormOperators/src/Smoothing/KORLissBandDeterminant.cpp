#include "KORLissBandDeterminant.h"

#include "KORMathConstants.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

double LissBandDeterminant(const double* iBand, long iOrder, long iWidth, std::vector<double>& ioDense,
                           std::vector<double>& ioScale)
{
  // The dense LU with scaled partial pivoting, on the rows' reach only: row i is read and written from
  // column i - band (its multipliers) to i + 2 band (the fill of the swaps), so each row keeps those
  // 3 band + 1 places, the same operations in the same order.
  const long n = iOrder, band = iWidth - 1, stride = 3 * band + 1;
  const std::size_t order = static_cast<std::size_t>(n);
  ioDense.assign(order * static_cast<std::size_t>(stride), 0.0);
  double* lu = ioDense.data();
  // Place (i, j) of the matrix.
  const auto at = [lu, stride, band](long i, long j) -> double& { return lu[i * stride + j - i + band]; };
  for (long a = 0; a < n; ++a)
    for (long b = a; b < std::min(n, a + iWidth); ++b)
      at(a, b) = at(b, a) = iBand[a * iWidth + b - a];
  ioScale.assign(order, 0.0);
  for (long i = 0; i < n; ++i)
  {
    double& scale = ioScale[static_cast<std::size_t>(i)];
    for (long j = std::max(0L, i - band); j <= std::min(n - 1, i + band); ++j)
      scale = std::max(scale, std::fabs(at(i, j)));
    if (!(scale > 0.0) || !std::isfinite(scale))
      return 0.0;
  }
  double sign = 1.0;
  for (long k = 0; k < n; ++k)
  {
    const long lastRow = std::min(n - 1, k + band), lastColumn = std::min(n - 1, k + 2 * band);
    long pivotRow = k;
    double pivotSize = -1.0;
    for (long i = k; i <= lastRow; ++i)
    {
      const double size = std::fabs(at(i, k)) / ioScale[static_cast<std::size_t>(i)];
      if (size > pivotSize)
      {
        pivotSize = size;
        pivotRow = i;
      }
    }
    if (pivotSize <= KOREpsg)
      return 0.0;
    if (pivotRow != k)
    {
      // The multipliers left of column k no longer count for the determinant.
      std::swap_ranges(&at(k, k), &at(k, lastColumn) + 1, &at(pivotRow, k));
      std::swap(ioScale[static_cast<std::size_t>(k)], ioScale[static_cast<std::size_t>(pivotRow)]);
      sign = -sign;
    }
    const double pivot = at(k, k);
    const double* pivotRowValues = &at(k, 0);
    for (long i = k + 1; i <= lastRow; ++i)
    {
      double* row = &at(i, 0);
      const double factor = row[k] / pivot;
      if (factor == 0.0)
        continue;
      for (long j = k + 1; j <= lastColumn; ++j)
        row[j] -= factor * pivotRowValues[j];
    }
  }
  double determinant = sign;
  for (long i = 0; i < n; ++i)
    determinant *= at(i, i);
  return determinant;
}
