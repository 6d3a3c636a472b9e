#include "KORSmallDense.h"

#include <algorithm>
#include <cmath>
#include <cfloat>

namespace
{
double OneNorm(long iOrder, const double* iMatrix)
{
  double norm = 0.0;
  for (long j = 0; j < iOrder; ++j)
  {
    double column = 0.0;
    for (long i = 0; i < iOrder; ++i)
      column += std::fabs(iMatrix[i * iOrder + j]);
    norm = std::max(norm, column);
  }
  return norm;
}
} // namespace

bool KORSmallDense::Factor(long iOrder, double* ioMatrix, long* oPivots)
{
  double largest = 0.0;
  for (long k = 0; k < iOrder * iOrder; ++k)
    largest = std::max(largest, std::fabs(ioMatrix[k]));
  if (!(largest > 0.0) || !std::isfinite(largest))
    return false;
  const double negligible = largest * DBL_EPSILON * static_cast<double>(iOrder);
  for (long k = 0; k < iOrder; ++k)
  {
    long pivot = k;
    for (long i = k + 1; i < iOrder; ++i)
      if (std::fabs(ioMatrix[i * iOrder + k]) > std::fabs(ioMatrix[pivot * iOrder + k]))
        pivot = i;
    oPivots[k] = pivot;
    if (std::fabs(ioMatrix[pivot * iOrder + k]) <= negligible)
      return false;
    if (pivot != k)
      for (long j = 0; j < iOrder; ++j)
        std::swap(ioMatrix[k * iOrder + j], ioMatrix[pivot * iOrder + j]);
    const double diagonal = ioMatrix[k * iOrder + k];
    for (long i = k + 1; i < iOrder; ++i)
    {
      const double factor = ioMatrix[i * iOrder + k] / diagonal;
      ioMatrix[i * iOrder + k] = factor;
      for (long j = k + 1; j < iOrder; ++j)
        ioMatrix[i * iOrder + j] -= factor * ioMatrix[k * iOrder + j];
    }
  }
  return true;
}

void KORSmallDense::Solve(long iOrder, const double* iFactors, const long* iPivots, double* ioVector)
{
  for (long k = 0; k < iOrder; ++k)
    std::swap(ioVector[k], ioVector[iPivots[k]]);
  for (long i = 1; i < iOrder; ++i)
    for (long j = 0; j < i; ++j)
      ioVector[i] -= iFactors[i * iOrder + j] * ioVector[j];
  for (long i = iOrder - 1; i >= 0; --i)
  {
    for (long j = i + 1; j < iOrder; ++j)
      ioVector[i] -= iFactors[i * iOrder + j] * ioVector[j];
    ioVector[i] /= iFactors[i * iOrder + i];
  }
}

double KORSmallDense::ReciprocalCondition(long iOrder, const double* iMatrix, double* iWork, long* iPivots)
{
  const long size = iOrder * iOrder;
  double* factors = iWork;
  double* inverse = iWork + size;
  double* column = inverse + size;
  std::copy(iMatrix, iMatrix + size, factors);
  if (!Factor(iOrder, factors, iPivots))
    return 0.0;
  for (long j = 0; j < iOrder; ++j)
  {
    std::fill(column, column + iOrder, 0.0);
    column[j] = 1.0;
    Solve(iOrder, factors, iPivots, column);
    for (long i = 0; i < iOrder; ++i)
      inverse[i * iOrder + j] = column[i];
  }
  const double product = OneNorm(iOrder, iMatrix) * OneNorm(iOrder, inverse);
  return product > 0.0 && std::isfinite(product) ? 1.0 / product : 0.0;
}

bool KORSmallDense::SolveSymmetric(long iOrder, double* ioMatrix, double iShift, double* ioVector)
{
  for (long i = 0; i < iOrder; ++i)
    ioMatrix[i * iOrder + i] += iShift;
  for (long j = 0; j < iOrder; ++j)
  {
    double diagonal = ioMatrix[j * iOrder + j];
    for (long k = 0; k < j; ++k)
      diagonal -= ioMatrix[j * iOrder + k] * ioMatrix[j * iOrder + k];
    if (!(diagonal > 0.0))
      return false;
    diagonal = std::sqrt(diagonal);
    ioMatrix[j * iOrder + j] = diagonal;
    for (long i = j + 1; i < iOrder; ++i)
    {
      double value = ioMatrix[i * iOrder + j];
      for (long k = 0; k < j; ++k)
        value -= ioMatrix[i * iOrder + k] * ioMatrix[j * iOrder + k];
      ioMatrix[i * iOrder + j] = value / diagonal;
    }
  }
  for (long i = 0; i < iOrder; ++i)
  {
    for (long k = 0; k < i; ++k)
      ioVector[i] -= ioMatrix[i * iOrder + k] * ioVector[k];
    ioVector[i] /= ioMatrix[i * iOrder + i];
  }
  for (long i = iOrder - 1; i >= 0; --i)
  {
    for (long k = i + 1; k < iOrder; ++k)
      ioVector[i] -= ioMatrix[k * iOrder + i] * ioVector[k];
    ioVector[i] /= ioMatrix[i * iOrder + i];
  }
  return true;
}
