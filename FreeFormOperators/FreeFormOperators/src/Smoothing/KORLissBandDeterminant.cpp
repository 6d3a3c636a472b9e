#include "KORLissBandDeterminant.h"

#include "KORMathConstants.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

double LissBandDeterminant(const double* iBand, long iOrder, long iWidth, std::vector<double>& ioDense,
                           std::vector<double>& ioScale)
{
  const long n = iOrder, band = iWidth - 1;
  const std::size_t order = static_cast<std::size_t>(n);
  ioDense.assign(order * order, 0.0);
  double* lu = ioDense.data();
  for (long a = 0; a < n; ++a)
    for (long b = a; b < std::min(n, a + iWidth); ++b)
      lu[a * n + b] = lu[b * n + a] = iBand[a * iWidth + b - a];
  ioScale.assign(order, 0.0);
  for (long i = 0; i < n; ++i)
  {
    double& scale = ioScale[static_cast<std::size_t>(i)];
    for (long j = std::max(0L, i - band); j <= std::min(n - 1, i + band); ++j)
      scale = std::max(scale, std::fabs(lu[i * n + j]));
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
      const double size = std::fabs(lu[i * n + k]) / ioScale[static_cast<std::size_t>(i)];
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
      std::swap_ranges(lu + k * n + k, lu + k * n + lastColumn + 1, lu + pivotRow * n + k);
      std::swap(ioScale[static_cast<std::size_t>(k)], ioScale[static_cast<std::size_t>(pivotRow)]);
      sign = -sign;
    }
    const double pivot = lu[k * n + k];
    for (long i = k + 1; i <= lastRow; ++i)
    {
      const double factor = lu[i * n + k] / pivot;
      if (factor == 0.0)
        continue;
      for (long j = k + 1; j <= lastColumn; ++j)
        lu[i * n + j] -= factor * lu[k * n + j];
    }
  }
  double determinant = sign;
  for (long i = 0; i < n; ++i)
    determinant *= lu[i * n + i];
  return determinant;
}
