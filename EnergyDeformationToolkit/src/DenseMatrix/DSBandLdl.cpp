#include "DSBandLdl.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace
{
std::size_t At(int iRow, int iWidth)
{
  return static_cast<std::size_t>(iRow) * static_cast<std::size_t>(iWidth);
}

bool SameRow(const double* iA, const double* iB, int iCount)
{
  return std::memcmp(iA, iB, static_cast<std::size_t>(iCount) * sizeof(double)) == 0;
}
} // namespace

void DSBandLdl::ShiftRows(std::vector<double>& ioRows, int n, int iWidth, int iLast, int iShift)
{
  const int moved = n - (iLast + 1);
  if (iShift > 0)
    ioRows.resize(At(n, iWidth));
  if (moved > 0 && iShift != 0)
    std::memmove(ioRows.data() + At(iLast + 1, iWidth), ioRows.data() + At(iLast + 1 - iShift, iWidth),
                 At(moved, iWidth) * sizeof(double));
  if (iShift <= 0)
    ioRows.resize(At(n, iWidth));
}

bool DSBandLdl::Solve(int n, int iBand, int iColumns, double iTol, const double* iMatrix, const double* iRhs)
{
  Clear();
  return Resolve(n, iBand, iColumns, iTol, iMatrix, iRhs, 0, n - 1, 0);
}

bool DSBandLdl::Resolve(int n, int iBand, int iColumns, double iTol, const double* iMatrix, const double* iRhs,
                        int iFirst, int iLast, int iShift)
{
  const bool kept = _n > 0 && _n == n - iShift && _band == iBand && _columns == iColumns && iFirst >= 0 &&
                    iFirst <= iLast + 1 && iLast < n;
  if (kept)
    ShiftKept(n, iLast, iShift);
  else
  {
    iFirst = 0;
    iLast = n - 1;
    _n = n;
    _band = iBand;
    _columns = iColumns;
    const int w = iBand + 1;
    _reduced.assign(At(n, w), 0.0);
    _factor.assign(At(n, w), 0.0);
    _forward.assign(At(n, iColumns), 0.0);
    _x.assign(At(n, iColumns), 0.0);
  }
  _row.resize(static_cast<std::size_t>(std::max(iBand + 1, iColumns)));
  const int factorHolds = Factor(iMatrix, iFirst, iLast, kept);
  if (!PivotsAbove(iTol))
  {
    Clear();
    return false;
  }
  const int forwardHolds = Forward(iRhs, iFirst, iLast, factorHolds, kept);
  Backward(iFirst, forwardHolds, kept);
  return true;
}

void DSBandLdl::ShiftKept(int n, int iLast, int iShift)
{
  const int w = _band + 1;
  ShiftRows(_reduced, n, w, iLast, iShift);
  ShiftRows(_factor, n, w, iLast, iShift);
  ShiftRows(_forward, n, _columns, iLast, iShift);
  ShiftRows(_x, n, _columns, iLast, iShift);
  _n = n;
}

int DSBandLdl::Factor(const double* iMatrix, int iFirst, int iLast, bool iKept)
{
  const int n = _n;
  const int band = _band;
  const int w = band + 1;
  const int run = std::max(band, 1);
  double* row = _row.data();
  int equal = 0;
  for (int i = iFirst; i < n; ++i)
  {
    const int width = std::min(n - 1, i + band) - i + 1;
    std::copy(iMatrix + At(i, w), iMatrix + At(i, w) + w, row);
    // Entry (i, j) takes the updates of the rows k above it that reach j, k ascending, as the right-looking
    // elimination applies them.
    for (int k = std::max(0, i - band); k < i; ++k)
    {
      const double* rk = _reduced.data() + At(k, w);
      const double aki = rk[i - k];
      if (aki == 0.0)
        continue;
      const double factor = aki / rk[0];
      const int reach = std::min(n - 1, k + band) - i + 1;
      for (int b = 0; b < reach; ++b)
        row[b] -= factor * rk[i - k + b];
    }
    double* reduced = _reduced.data() + At(i, w);
    if (iKept && i > iLast)
    {
      if (SameRow(row, reduced, w))
      {
        if (++equal >= run)
          return i - run + 1;
        continue;
      }
      equal = 0;
    }
    std::copy(row, row + w, reduced);
    double* factor = _factor.data() + At(i, w);
    factor[0] = row[0];
    for (int b = 1; b < w; ++b)
      factor[b] = b < width ? row[b] / row[0] : row[b];
  }
  return n;
}

bool DSBandLdl::PivotsAbove(double iTol) const
{
  const int w = _band + 1;
  for (int k = 0; k < _n; ++k)
  {
    const double d = _reduced[At(k, w)];
    if (!(d > iTol) || !std::isfinite(d))
      return false;
  }
  return true;
}

int DSBandLdl::Forward(const double* iRhs, int iFirst, int iLast, int iFactorHolds, bool iKept)
{
  const int n = _n;
  const int band = _band;
  const int w = band + 1;
  const int cols = _columns;
  const int run = std::max(band, 1);
  double* row = _row.data();
  int equal = 0;
  for (int j = iFirst; j < n; ++j)
  {
    std::copy(iRhs + At(j, cols), iRhs + At(j, cols) + cols, row);
    for (int k = std::max(0, j - band); k < j; ++k)
    {
      const double f = _factor[At(k, w) + (j - k)];
      const double* yk = _forward.data() + At(k, cols);
      for (int c = 0; c < cols; ++c)
        row[c] -= f * yk[c];
    }
    double* forward = _forward.data() + At(j, cols);
    // Past the changed rows and the changed factor, band equal rows in a row give the same rows after them.
    if (iKept && j > iLast && j >= iFactorHolds)
    {
      if (SameRow(row, forward, cols))
      {
        if (++equal >= run)
          return j - run + 1;
        continue;
      }
      equal = 0;
    }
    std::copy(row, row + cols, forward);
  }
  return n;
}

void DSBandLdl::Backward(int iFirst, int iForwardHolds, bool iKept)
{
  const int n = _n;
  const int band = _band;
  const int w = band + 1;
  const int cols = _columns;
  const int run = std::max(band, 1);
  double* row = _row.data();
  int equal = 0;
  _firstChanged = iKept ? n : 0;
  _lastChanged = iKept ? -1 : n - 1;
  // The rows from iForwardHolds on read only rows that hold: they are the kept ones.
  for (int k = (iKept ? iForwardHolds : n) - 1; k >= 0; --k)
  {
    const double* factor = _factor.data() + At(k, w);
    const double* forward = _forward.data() + At(k, cols);
    for (int c = 0; c < cols; ++c)
      row[c] = forward[c] / factor[0];
    const int last = std::min(n - 1, k + band);
    for (int j = k + 1; j <= last; ++j)
    {
      const double* xj = _x.data() + At(j, cols);
      for (int c = 0; c < cols; ++c)
        row[c] -= factor[j - k] * xj[c];
    }
    double* x = _x.data() + At(k, cols);
    if (iKept)
    {
      if (SameRow(row, x, cols))
      {
        // Above the changed rows, band equal rows in a row give the same rows before them.
        if (k < iFirst && ++equal >= run)
          return;
        continue;
      }
      equal = 0;
      _firstChanged = std::min(_firstChanged, k);
      _lastChanged = std::max(_lastChanged, k);
    }
    std::copy(row, row + cols, x);
  }
}
