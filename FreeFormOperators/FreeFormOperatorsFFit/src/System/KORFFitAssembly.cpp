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
constexpr long KORFFitMaxOrder = 32;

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

// Gauss-Legendre nodes and weights of iCount points on [0, 1].
void KORFFitGaussLegendre(long iCount, double* oNodes, double* oWeights)
{
  const long m = iCount;
  for (long i = 0; i < (m + 1) / 2; ++i)
  {
    double x = std::cos(M_PI * (static_cast<double>(i) + 0.75) / (static_cast<double>(m) + 0.5));
    double slope = 1.;
    for (int iteration = 0; iteration < 100; ++iteration)
    {
      double p0 = 1.;
      double p1 = x;
      for (long k = 2; k <= m; ++k)
      {
        const double p2 = ((2. * static_cast<double>(k) - 1.) * x * p1 - (static_cast<double>(k) - 1.) * p0) /
                          static_cast<double>(k);
        p0 = p1;
        p1 = p2;
      }
      slope = static_cast<double>(m) * (x * p1 - p0) / (x * x - 1.);
      const double step = p1 / slope;
      x -= step;
      if (std::fabs(step) <= 1e-15)
        break;
    }
    const double weight = 1. / ((1. - x * x) * slope * slope);
    oNodes[i] = 0.5 * (1. - x);
    oNodes[m - 1 - i] = 0.5 * (1. + x);
    oWeights[i] = weight;
    oWeights[m - 1 - i] = weight;
  }
}

// The values and the first three derivatives at iTau of the d + 1 B-splines non-zero on the span
// [iKnots[d], iKnots[d + 1]] of the 2d + 2 knots: row k of oDerivatives holds the k-th derivatives.
// Built by the knot recurrences, whose terms do not cancel, unlike power-basis coefficients at high
// degree.
void KORFFitBasisDerivatives(long iDegree, const double* iKnots, double iTau, double* oDerivatives)
{
  const long d = iDegree;
  const long order = d + 1;
  double table[KORFFitMaxOrder * KORFFitMaxOrder]; // values above the diagonal, knot differences below
  double left[KORFFitMaxOrder];
  double right[KORFFitMaxOrder];
  table[0] = 1.;
  for (long j = 1; j <= d; ++j)
  {
    left[j] = iTau - iKnots[d + 1 - j];
    right[j] = iKnots[d + j] - iTau;
    double saved = 0.;
    for (long r = 0; r < j; ++r)
    {
      table[j * order + r] = right[r + 1] + left[j - r];
      const double ratio = table[r * order + j - 1] / table[j * order + r];
      table[r * order + j] = saved + right[r + 1] * ratio;
      saved = left[j - r] * ratio;
    }
    table[j * order + j] = saved;
  }
  std::fill(oDerivatives, oDerivatives + 4 * order, 0.);
  for (long j = 0; j <= d; ++j)
    oDerivatives[j] = table[j * order + d];
  double a[2][KORFFitMaxOrder];
  for (long r = 0; r <= d; ++r)
  {
    long s1 = 0;
    long s2 = 1;
    a[0][0] = 1.;
    for (long k = 1; k <= std::min(3L, d); ++k)
    {
      double value = 0.;
      const long rk = r - k;
      const long pk = d - k;
      if (r >= k)
      {
        a[s2][0] = a[s1][0] / table[(pk + 1) * order + rk];
        value = a[s2][0] * table[rk * order + pk];
      }
      const long j1 = rk >= -1 ? 1 : -rk;
      const long j2 = r - 1 <= pk ? k - 1 : d - r;
      for (long j = j1; j <= j2; ++j)
      {
        a[s2][j] = (a[s1][j] - a[s1][j - 1]) / table[(pk + 1) * order + rk + j];
        value += a[s2][j] * table[(rk + j) * order + pk];
      }
      if (r <= pk)
      {
        a[s2][k] = -a[s1][k - 1] / table[(pk + 1) * order + r];
        value += a[s2][k] * table[r * order + pk];
      }
      oDerivatives[k * order + r] = value;
      std::swap(s1, s2);
    }
  }
  // The recurrences give the derivative of the basis divided by the falling factorial of the degree.
  double factor = static_cast<double>(d);
  for (long k = 1; k <= std::min(3L, d); ++k)
  {
    for (long j = 0; j <= d; ++j)
      oDerivatives[k * order + j] *= factor;
    factor *= static_cast<double>(d - k);
  }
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
  const bool terms[3] = {(iMode & 1) != 0, (iMode & 2) != 0, (iMode & 4) != 0};
  if (!terms[0] && !terms[1] && !terms[2])
    return 0;
  if (order > KORFFitMaxOrder)
    return KORFFitFail(oError, KORFFitTooManyCoordinates, 20, "FRFWLESMO ;");
  // The integrands have degree at most 2d - 2: d + 1 Gauss points are exact.
  double nodes[KORFFitMaxOrder];
  double gauss[KORFFitMaxOrder];
  KORFFitGaussLegendre(order, nodes, gauss);
  long firstSpan = 0;
  long lastSpan = 0;
  KORFFitSpansOf(iData, iFirstColumn, iLastColumn, firstSpan, lastSpan);
  double knots[2 * KORFFitMaxOrder];
  double derivatives[4 * KORFFitMaxOrder];
  double energy[KORFFitMaxOrder * KORFFitMaxOrder];
  for (long span = firstSpan; span <= lastSpan; ++span)
  {
    const double length = iData.breakpoints[3 * span + 1] - iData.breakpoints[3 * (span - 1) + 1];
    const double c = length != 0. ? 1. / length : 0.;
    double scales[3] = {};
    const double* weights = iData.spanWeights + (span - 1) * (terms[0] + terms[1] + terms[2]);
    for (long t = 0, weight = 0; t < 3; ++t)
      if (terms[t])
        scales[t] = weights[weight++] * std::pow(c, static_cast<int>(2 * t + 1));
    // The span's knots on [0, 1], as the power-basis table has them.
    const long mu = iData.lastBasis[span - 1];
    const double start = iData.knots[mu - 1];
    const double unit = iData.knots[mu] - start;
    if (c == 0. || !(unit >= KORFFitEqualReals))
      continue;
    for (long r = 0; r < 2 * order; ++r)
      knots[r] = (iData.knots[mu - 1 - d + r] - start) / unit;
    std::fill(energy, energy + order * order, 0.);
    for (long g = 0; g < order; ++g)
    {
      KORFFitBasisDerivatives(d, knots, nodes[g], derivatives);
      for (long t = 0; t < 3; ++t)
      {
        if (scales[t] == 0.)
          continue;
        const double* row = derivatives + (t + 1) * order;
        const double factor = gauss[g] * scales[t];
        for (long a = 0; a <= d; ++a)
          for (long b = a; b <= d; ++b)
            energy[a * order + b] += factor * row[a] * row[b];
      }
    }
    const long column0 = mu - d;
    for (long a = 0; a <= d; ++a)
      for (long b = a; b <= d; ++b)
      {
        const long column = column0 + b;
        if (column < iFirstColumn || column > iLastColumn)
          continue;
        KORFFitBand(iData, column, column0 + a) += energy[a * order + b];
      }
  }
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
