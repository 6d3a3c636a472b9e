#include "Numerics/KORFFitUtilities.h"

#include "Allocator/KORFFitBuffer.h"
#include "Numerics/KORFFitConventions.h"

#include "KORMathSortedArray.h"

#include <algorithm>
#include <cmath>
#include <cstring>

double FRFWLSQDF(const double* iX, const double* iY, long iN)
{
  double sum = 0.;
  for (long i = 0; i < iN; ++i)
    sum += (iY[i] - iX[i]) * (iY[i] - iX[i]);
  return sum;
}

double FRFWLHRNR(const double* iC, long iN, double iX)
{
  double value = 0.;
  for (long k = iN - 1; k >= 0; --k)
    value = value * iX + iC[k];
  return value;
}

void FRFWLHRB2(const double* iC, const double* iE, long iN, long iM, double iX, double& oValue1, double& oValue2)
{
  if (iN != iM)
  {
    oValue1 = FRFWLHRNR(iC, iN, iX);
    oValue2 = FRFWLHRNR(iE, iM, iX);
    return;
  }
  oValue1 = oValue2 = 0.;
  for (long k = iN - 1; k >= 0; --k)
  {
    oValue1 = oValue1 * iX + iC[k];
    oValue2 = oValue2 * iX + iE[k];
  }
}

void FRFWLHRB3(const double* iC, const double* iE, const double* iG, long iN, long iM, long iK, double iX,
               double& oValue1, double& oValue2, double& oValue3)
{
  FRFWLHRB2(iC, iE, iN, iM, iX, oValue1, oValue2);
  oValue3 = FRFWLHRNR(iG, iK, iX);
}

int FRFWLMOVE(const void* iSource, long iBytes, void* oDestination)
{
  if (iBytes < 0)
    return 1;
  if (iBytes == 0 || iSource == oDestination)
    return 0;
  std::memmove(oDestination, iSource, static_cast<std::size_t>(iBytes));
  return 0;
}

void FRFWLFILL(void* oDestination, long iBytes, int iByte)
{
  if (iBytes > 0)
    std::memset(oDestination, iByte, static_cast<std::size_t>(iBytes));
}

int FRFWLZERO(long iN, double* oDestination)
{
  if (iN > 0)
    std::fill(oDestination, oDestination + iN, 0.);
  return 0;
}

double FRFWLACOS(double iX)
{
  return std::acos(std::clamp(iX, -1., 1.));
}

double FRFWLASIN(double iX)
{
  return std::asin(std::clamp(iX, -1., 1.));
}

int FRFWLMINR(long iN, const double* iA, const double* iB, double* oMinors, int& oError)
{
  oError = 0;
  if (iN < 2)
    return KORFFitFail(oError, KORFFitInputTooSmall, 1, "FRFWLMINR ;");
  long k = 0;
  for (long i = 0; i < iN; ++i)
    for (long j = i + 1; j < iN; ++j)
      oMinors[k++] = iA[i] * iB[j] - iA[j] * iB[i];
  return 0;
}

std::uintptr_t FRFWLLOC(const void* iX)
{
  return reinterpret_cast<std::uintptr_t>(iX);
}

double FRFWLSQNR(const double* iV, long iN)
{
  double sum = 0.;
  for (long i = 0; i < iN; ++i)
    sum += iV[i] * iV[i];
  return sum;
}

double FRFWLNORM(double* ioV, long iN)
{
  const double square = FRFWLSQNR(ioV, iN);
  if (square > 0.)
  {
    const double length = std::sqrt(square);
    for (long i = 0; i < iN; ++i)
      ioV[i] /= length;
  }
  return square;
}

int FRFWLSORT(double* ioRecords, long iN, long iCount, long iK)
{
  if (iCount < 2 || iN < 1 || iK < 1 || iK > iN)
    return 0;
  KORFFitBuffer<double> keys;
  KORFFitBuffer<long> order;
  KORFFitBuffer<double> copy;
  if (!keys.Reserve(iCount) || !order.Reserve(iCount) || !copy.Reserve(iN * iCount))
    return 0;
  for (long r = 0; r < iCount; ++r)
    keys[r] = ioRecords[r * iN + iK - 1];
  std::memcpy(copy.Data(), ioRecords, sizeof(double) * static_cast<std::size_t>(iN * iCount));
  KORMathSortedArray(1).SortedOrder(iCount, keys.Data(), order.Data());
  for (long r = 0; r < iCount; ++r)
    std::memcpy(ioRecords + r * iN, copy.Data() + order[r] * iN, sizeof(double) * static_cast<std::size_t>(iN));
  return 0;
}

int FRFWLCOPI(const long& iA, long& oB)
{
  oB = iA;
  return 0;
}

int FRFWLNSTP(double iLower, double iUpper, double iStep, long& oSteps, int& oError)
{
  oError = 0;
  oSteps = 0;
  if (!(iStep > 0.) || !std::isfinite(iUpper - iLower))
    return 0;
  const double whole = std::trunc((iUpper - iLower) / iStep);
  if (!(whole > -1e15 && whole < 1e15))
    return 0;
  long steps = static_cast<long>(whole);
  if (iLower + iStep * static_cast<double>(steps + 1) - iUpper <= iStep * KORFFitEqualReals)
    ++steps;
  oSteps = steps;
  return 0;
}
