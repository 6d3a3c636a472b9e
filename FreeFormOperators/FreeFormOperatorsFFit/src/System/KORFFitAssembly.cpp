#include "System/KORFFitAssembly.h"

#include "Allocator/KORFFitKernelMemory.h"
#include "Numerics/KORFFitBreakpoint.h"
#include "Numerics/KORFFitConventions.h"
#include "Numerics/KORFFitPointSet.h"
#include "Spans/KORFFitKnotData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
double KORFFitFalling(long iA, long iK)
{
  double product = 1.;
  for (long j = 0; j < iK; ++j)
    product *= static_cast<double>(iA - j);
  return product;
}

void KORFFitFreeSlot(KORFFitEnergySlot& ioSlot)
{
  if (ioSlot.handle)
    FRFWLRELM(ioSlot.handle);
  ioSlot.data = ioSlot.own;
  ioSlot.capacity = 36;
}

// The spans acting on the columns iFirst to iLast.
void KORFFitSpansOf(const KORFFitKnotData& iData, long iFirst, long iLast, long& oFirstSpan, long& oLastSpan)
{
  oFirstSpan = iData.firstSpan[iFirst - 1];
  oLastSpan = iData.lastSpan[iLast - 1];
}

double& KORFFitBand(const KORFFitKnotData& iData, long iRow, long iColumn)
{
  return iData.normal[(iColumn - 1) * (iData.degree + 1) + (iRow - iColumn)];
}
} // namespace

int FRFWLMSMO(long iOrder, long iDerivative, KORFFitEnergySlot& ioSlot, int& oError)
{
  oError = 0;
  const long m = iOrder;
  if (ioSlot.capacity < m * m)
  {
    KORFFitFreeSlot(ioSlot);
    std::ptrdiff_t offset = 0;
    static const double base = 0.;
    if (FRFWLGETM(&base, 3, m * m, offset, ioSlot.handle) != 0)
      return KORFFitFail(oError, KORFFitPoolExhausted, 10, "FRFWLMSMO ;");
    ioSlot.data = reinterpret_cast<double*>(reinterpret_cast<std::uintptr_t>(&base) +
                                            static_cast<std::uintptr_t>((offset - 1) * 8));
    ioSlot.capacity = m * m;
  }
  std::fill(ioSlot.data, ioSlot.data + m * m, 0.);
  const long k = iDerivative;
  for (long i = k + 1; i <= m; ++i)
    for (long j = i; j <= m; ++j)
    {
      const double value = KORFFitFalling(i - 1, k) * KORFFitFalling(j - 1, k) / static_cast<double>(i + j - 2 * k - 1);
      ioSlot.data[(i - 1) * m + (j - 1)] = value;
      ioSlot.data[(j - 1) * m + (i - 1)] = value;
    }
  return 0;
}

int FRFWLESMO(const KORFFitKnotData& iData, long iFirstColumn, long iLastColumn, long iMode, int& oError)
{
  oError = 0;
  const long d = iData.degree;
  const long order = d + 1;
  const long terms[3] = {iMode & 1, iMode & 2, iMode & 4};
  long active = 0;
  for (long term : terms)
    active += term ? 1 : 0;
  if (active == 0)
    return 0;
  KORFFitEnergySlot slots[3];
  const auto release = [&slots] {
    for (KORFFitEnergySlot& slot : slots)
      KORFFitFreeSlot(slot);
  };
  for (long t = 0; t < 3; ++t)
    if (terms[t] && FRFWLMSMO(order, t + 1, slots[t], oError) != 0)
    {
      release();
      return KORFFitFail(oError, oError, static_cast<int>(5 * (t + 1)), "FRFWLESMO ;");
    }
  long firstSpan = 0;
  long lastSpan = 0;
  KORFFitSpansOf(iData, iFirstColumn, iLastColumn, firstSpan, lastSpan);
  double energy[32 * 32];
  double products[32 * 32];
  if (order > 32)
  {
    release();
    return KORFFitFail(oError, KORFFitTooManyCoordinates, 20, "FRFWLESMO ;");
  }
  for (long span = firstSpan; span <= lastSpan; ++span)
  {
    const double length = iData.breakpoints[3 * span + 1] - iData.breakpoints[3 * (span - 1) + 1];
    const double c = length != 0. ? 1. / length : 0.;
    std::fill(energy, energy + order * order, 0.);
    const double* weights = iData.spanWeights + (span - 1) * active;
    long weight = 0;
    for (long t = 0; t < 3; ++t)
    {
      if (!terms[t])
        continue;
      const double scale = weights[weight++] * std::pow(c, static_cast<int>(2 * t + 1));
      for (long e = 0; e < order * order; ++e)
        energy[e] += scale * slots[t].data[e];
    }
    // F p_a for every column a of the span, then p_b . (F p_a).
    const long column0 = iData.lastBasis[span - 1] - d;
    for (long a = 0; a <= d; ++a)
    {
      const double* pa = iData.Piece(column0 + a, span - iData.firstSpan[column0 + a - 1] + 1);
      for (long j = 0; j < order; ++j)
      {
        double sum = 0.;
        for (long l = 0; l < order; ++l)
          sum += energy[j * order + l] * pa[l];
        products[a * order + j] = sum;
      }
    }
    for (long a = 0; a <= d; ++a)
      for (long b = a; b <= d; ++b)
      {
        const long column = column0 + b;
        if (column < iFirstColumn || column > iLastColumn)
          continue;
        const double* pb = iData.Piece(column, span - iData.firstSpan[column - 1] + 1);
        double sum = 0.;
        for (long j = 0; j < order; ++j)
          sum += pb[j] * products[a * order + j];
        KORFFitBand(iData, column, column0 + a) += sum;
      }
  }
  release();
  return 0;
}

int FRFWLDTRM(const KORFFitKnotData& iData, long iFirstColumn, long iLastColumn, const KORFFitPointSet& iPoints,
              int& oError)
{
  oError = 0;
  const long d = iData.degree;
  const long n = iData.poles;
  long firstSpan = 0;
  long lastSpan = 0;
  KORFFitSpansOf(iData, iFirstColumn, iLastColumn, firstSpan, lastSpan);
  for (long span = firstSpan; span <= lastSpan; ++span)
  {
    const long first = KORFFitFirstPointOfSpan(iData.breakpoints[3 * (span - 1)]);
    const long last = KORFFitLastPointOfSpan(iData.breakpoints[3 * span], span == iData.spans, iPoints.count);
    const long column0 = iData.lastBasis[span - 1] - d;
    double* band = iData.normal + (column0 - 1) * (d + 1);
    for (long q = first; q <= last; ++q)
    {
      const double weight = iPoints.weights[q - 1];
      const double* basis = iPoints.basisValues + (q - 1) * (d + 1);
      for (long a = 0; a <= d; ++a)
      {
        const double wa = weight * basis[a];
        double* column = band + a * (d + 1);
        for (long b = a; b <= d; ++b)
          if (column0 + b >= iFirstColumn && column0 + b <= iLastColumn)
            column[b - a] += wa * basis[b];
        const long pole = column0 + a;
        if (pole < iFirstColumn || pole > iLastColumn || (iData.fixed[pole - 1] & 1U))
          continue;
        for (long j = 1; j <= iPoints.columns; ++j)
          iData.rhs[(j - 1) * n + pole - 1] += wa * iPoints.values[(j - 1) * iPoints.count + q - 1];
      }
    }
  }
  return 0;
}

int FRFWLEMSL(const KORFFitKnotData& iData, long iGroups, const int* iFirstSpans, const int* iLastSpans, long iMode,
              const KORFFitPointSet& iPoints, int& oError)
{
  oError = 0;
  const long d = iData.degree;
  const long n = iData.poles;
  for (long g = 0; g < iGroups; ++g)
  {
    const long firstColumn = iData.lastBasis[iFirstSpans[g] - 1] - d;
    const long lastColumn = iData.lastBasis[iLastSpans[g] - 1];
    for (long c = std::max(1L, firstColumn - d); c <= lastColumn; ++c)
      for (long r = 0; r <= d; ++r)
        if (c + r >= firstColumn && c + r <= lastColumn)
          iData.normal[(c - 1) * (d + 1) + r] = 0.;
    for (long j = 0; j < iPoints.columns; ++j)
      std::fill(iData.rhs + j * n + firstColumn - 1, iData.rhs + j * n + lastColumn, 0.);
    int error = 0;
    if (FRFWLESMO(iData, firstColumn, lastColumn, iMode, error) != 0)
      return KORFFitFail(oError, error, 10, "FRFWLEMSL ;");
    if (FRFWLDTRM(iData, firstColumn, lastColumn, iPoints, error) != 0)
      return KORFFitFail(oError, error, 20, "FRFWLEMSL ;");
  }
  return 0;
}
