#include "KORLUDecomposition.h"

#include "KORMathConstants.h"

#include <algorithm>
#include <cmath>
#include <numeric>

KORLUDecomposition::KORLUDecomposition(const double* iMatrix, long iOrder)
  : _order(iOrder), _lu(iMatrix, iMatrix + iOrder * iOrder), _permutation(static_cast<size_t>(iOrder))
{
  std::iota(_permutation.begin(), _permutation.end(), 0L);
  Factor();
}

void KORLUDecomposition::Factor()
{
  const long n = _order;
  std::vector<double> rowScale(static_cast<size_t>(n), 0.0);
  for (long i = 0; i < n; ++i)
  {
    for (long j = 0; j < n; ++j)
      rowScale[i] = std::max(rowScale[i], std::fabs(_lu[i * n + j]));
    if (!(rowScale[i] > 0.0) || !std::isfinite(rowScale[i]))
    {
      _singular = true;
      return;
    }
  }
  for (long k = 0; k < n; ++k)
  {
    long pivotRow = k;
    double pivotSize = -1.0;
    for (long i = k; i < n; ++i)
    {
      const double size = std::fabs(_lu[i * n + k]) / rowScale[i];
      if (size > pivotSize)
      {
        pivotSize = size;
        pivotRow = i;
      }
    }
    if (pivotSize <= KOREpsg)
    {
      _singular = true;
      return;
    }
    if (pivotRow != k)
    {
      std::swap_ranges(_lu.begin() + k * n, _lu.begin() + (k + 1) * n, _lu.begin() + pivotRow * n);
      std::swap(rowScale[k], rowScale[pivotRow]);
      std::swap(_permutation[k], _permutation[pivotRow]);
      _permutationSign = -_permutationSign;
    }
    const double pivot = _lu[k * n + k];
    for (long i = k + 1; i < n; ++i)
    {
      const double factor = _lu[i * n + k] / pivot;
      _lu[i * n + k] = factor;
      if (factor == 0.0)
        continue;
      for (long j = k + 1; j < n; ++j)
        _lu[i * n + j] -= factor * _lu[k * n + j];
    }
  }
}

void KORLUDecomposition::Solve(double* ioB) const
{
  const long n = _order;
  std::vector<double> x(static_cast<size_t>(n));
  for (long i = 0; i < n; ++i)
  {
    double sum = ioB[_permutation[i]];
    for (long j = 0; j < i; ++j)
      sum -= _lu[i * n + j] * x[j];
    x[i] = sum;
  }
  for (long i = n - 1; i >= 0; --i)
  {
    double sum = x[i];
    for (long j = i + 1; j < n; ++j)
      sum -= _lu[i * n + j] * x[j];
    x[i] = sum / _lu[i * n + i];
  }
  std::copy(x.begin(), x.end(), ioB);
}

void KORLUDecomposition::Solve(const double* iB, double* oX, long iCount) const
{
  for (long k = 0; k < iCount; ++k)
  {
    if (oX != iB)
      std::copy_n(iB + k * _order, _order, oX + k * _order);
    Solve(oX + k * _order);
  }
}

double KORLUDecomposition::Determinant() const
{
  if (_singular)
    return 0.0;
  double determinant = _permutationSign;
  for (long i = 0; i < _order; ++i)
    determinant *= _lu[i * _order + i];
  return determinant;
}
