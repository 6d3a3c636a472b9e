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

namespace
{
// The factorisation and solve for an order known at compile time (kOrder > 0) or given (0): the same
// operations in the same order either way, the fixed orders unrolled by the compiler.
template <long kOrder>
bool FactorOfOrder(long iOrder, double* ioMatrix, long* oPivots)
{
  const long order = kOrder > 0 ? kOrder : iOrder;
  double largest = 0.0;
  for (long k = 0; k < order * order; ++k)
    largest = std::max(largest, std::fabs(ioMatrix[k]));
  if (!(largest > 0.0) || !std::isfinite(largest))
    return false;
  const double negligible = largest * DBL_EPSILON * static_cast<double>(order);
  for (long k = 0; k < order; ++k)
  {
    long pivot = k;
    for (long i = k + 1; i < order; ++i)
      if (std::fabs(ioMatrix[i * order + k]) > std::fabs(ioMatrix[pivot * order + k]))
        pivot = i;
    oPivots[k] = pivot;
    if (std::fabs(ioMatrix[pivot * order + k]) <= negligible)
      return false;
    if (pivot != k)
      for (long j = 0; j < order; ++j)
        std::swap(ioMatrix[k * order + j], ioMatrix[pivot * order + j]);
    const double diagonal = ioMatrix[k * order + k];
    for (long i = k + 1; i < order; ++i)
    {
      const double factor = ioMatrix[i * order + k] / diagonal;
      ioMatrix[i * order + k] = factor;
      for (long j = k + 1; j < order; ++j)
        ioMatrix[i * order + j] -= factor * ioMatrix[k * order + j];
    }
  }
  return true;
}

template <long kOrder>
void SolveOfOrder(long iOrder, const double* iFactors, const long* iPivots, double* ioVector)
{
  const long order = kOrder > 0 ? kOrder : iOrder;
  for (long k = 0; k < order; ++k)
    std::swap(ioVector[k], ioVector[iPivots[k]]);
  for (long i = 1; i < order; ++i)
    for (long j = 0; j < i; ++j)
      ioVector[i] -= iFactors[i * order + j] * ioVector[j];
  for (long i = order - 1; i >= 0; --i)
  {
    for (long j = i + 1; j < order; ++j)
      ioVector[i] -= iFactors[i * order + j] * ioVector[j];
    ioVector[i] /= iFactors[i * order + i];
  }
}
} // namespace

bool KORSmallDense::Factor(long iOrder, double* ioMatrix, long* oPivots)
{
  switch (iOrder)
  {
  case 3:
    return FactorOfOrder<3>(iOrder, ioMatrix, oPivots);
  case 4:
    return FactorOfOrder<4>(iOrder, ioMatrix, oPivots);
  default:
    return FactorOfOrder<0>(iOrder, ioMatrix, oPivots);
  }
}

void KORSmallDense::Solve(long iOrder, const double* iFactors, const long* iPivots, double* ioVector)
{
  switch (iOrder)
  {
  case 3:
    SolveOfOrder<3>(iOrder, iFactors, iPivots, ioVector);
    return;
  case 4:
    SolveOfOrder<4>(iOrder, iFactors, iPivots, ioVector);
    return;
  default:
    SolveOfOrder<0>(iOrder, iFactors, iPivots, ioVector);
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
