#include "Solvers/KORFFitBandSolver.h"

#include <algorithm>
#include <cmath>

namespace
{
bool KORFFitIsFixed(const unsigned char* iFixed, long iUnknown)
{
  return iFixed && (iFixed[iUnknown] & 1U);
}
} // namespace

int FRFWLBMOV(const double* iA, long iN, long iB, const unsigned char* iFixed, unsigned char, long iColumns,
              long iLeading, double* ioX)
{
  for (long column = 0; column < iColumns; ++column)
  {
    double* x = ioX + column * iLeading;
    for (long i = 0; i < iN; ++i)
    {
      if (!KORFFitIsFixed(iFixed, i))
        continue;
      for (long l = 1; l < iB; ++l)
      {
        const long before = i - l;
        if (before >= 0 && !KORFFitIsFixed(iFixed, before))
          x[before] -= iA[before * iB + l] * x[i];
        const long after = i + l;
        if (after < iN && !KORFFitIsFixed(iFixed, after))
          x[after] -= iA[i * iB + l] * x[i];
      }
    }
  }
  return 0;
}

int FRFWLBFAC(double* ioA, long iN, long iB, const unsigned char* iFixed, unsigned char, double iPivotFloor)
{
  for (long i = 0; i < iN; ++i)
  {
    if (KORFFitIsFixed(iFixed, i))
      continue;
    double rest = ioA[i * iB];
    for (long k = std::max(0L, i - iB + 1); k < i; ++k)
      if (!KORFFitIsFixed(iFixed, k))
        rest -= ioA[k * iB + (i - k)] * ioA[k * iB + (i - k)];
    double pivot = std::sqrt(std::fabs(rest));
    if (!(pivot >= iPivotFloor))
      pivot = iPivotFloor;
    ioA[i * iB] = pivot;
    const long last = std::min(iN - 1, i + iB - 1);
    for (long j = i + 1; j <= last; ++j)
    {
      if (KORFFitIsFixed(iFixed, j))
        continue;
      double value = ioA[i * iB + (j - i)];
      for (long k = std::max(0L, j - iB + 1); k < i; ++k)
        if (!KORFFitIsFixed(iFixed, k))
          value -= ioA[k * iB + (i - k)] * ioA[k * iB + (j - k)];
      ioA[i * iB + (j - i)] = value / pivot;
    }
  }
  return 0;
}

int FRFWLBSUB(const double* iU, long iN, long iB, const unsigned char* iFixed, unsigned char, long iColumns,
              long iLeading, double* ioX)
{
  for (long column = 0; column < iColumns; ++column)
  {
    double* x = ioX + column * iLeading;
    for (long i = 0; i < iN; ++i)
    {
      if (KORFFitIsFixed(iFixed, i))
        continue;
      double value = x[i];
      for (long k = std::max(0L, i - iB + 1); k < i; ++k)
        if (!KORFFitIsFixed(iFixed, k))
          value -= iU[k * iB + (i - k)] * x[k];
      x[i] = value / iU[i * iB];
    }
    for (long i = iN - 1; i >= 0; --i)
    {
      if (KORFFitIsFixed(iFixed, i))
        continue;
      double value = x[i];
      const long last = std::min(iN - 1, i + iB - 1);
      for (long j = i + 1; j <= last; ++j)
        if (!KORFFitIsFixed(iFixed, j))
          value -= iU[i * iB + (j - i)] * x[j];
      x[i] = value / iU[i * iB];
    }
  }
  return 0;
}
