#include "KOROlvRoutines.h"

#include "KOROlvCurveGeometry.h"
#include "KOROlvRoutineSupport.h"
#include "KOROlvVector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
int SelectedCount(int iSelection) { return (iSelection & 1) + ((iSelection >> 1) & 1) + ((iSelection >> 2) & 1) + ((iSelection >> 3) & 1); }

// Bits 1 to 8, in space or (with 32) in a support's parameter plane.
// Three directions of non-zero length, no two of them parallel.
bool KOROlvIsFrame(const double* iDirections)
{
  const KOROlvVec x = KOROlvAt(iDirections), y = KOROlvAt(iDirections + 3), z = KOROlvAt(iDirections + 6);
  const double tolerance = 1e-12 * KOROlvNorm(x) * KOROlvNorm(y) * KOROlvNorm(z);
  return KOROlvNorm(KOROlvCross(x, y)) * KOROlvNorm(z) > tolerance &&
         KOROlvNorm(KOROlvCross(y, z)) * KOROlvNorm(x) > tolerance &&
         KOROlvNorm(KOROlvCross(z, x)) * KOROlvNorm(y) > tolerance;
}

bool ValidSelection(int iSelection) { return (iSelection > 0 && iSelection < 16) || (iSelection > 32 && iSelection < 48); }

int ValueCount(int iSelection) { return (iSelection & 32 ? 2 : 3) * SelectedCount(iSelection & 15); }
} // namespace

void girmat(const int& iModel, const int& iElement, int& ioCount, double* oValues, int& oCode)
{
  if (KOROlvInjected("girmat", oCode))
    return;
  const KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode);
  if (!element)
    return;
  double matrix[12];
  int count = 0;
  const int type = KOROlvTypeOf(*element);
  int kind = 2;
  int needed = 0;
  switch (type)
  {
  case 1:
    needed = 3;
    break;
  case 2:
    needed = 6;
    break;
  case 4:
    needed = 9;
    break;
  case 8:
    needed = 12;
    break;
  default:
    oCode = KOROlvCode::WrongType;
    return;
  }
  auto block = element->blocks.find(kind);
  if (block == element->blocks.end() || block->second.size() < static_cast<size_t>(needed))
  {
    oCode = KOROlvCode::BadBlock;
    return;
  }
  const double* b = block->second.data();
  if (!KOROlvFinite(b, needed))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  if (type == 8 && !KOROlvIsFrame(b))
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  if (type == 2)
  {
    int firstArc = 0, lastArc = 0;
    double start = 0.0, end = 0.0;
    const int limits = KOROlvCurveLimits(*element, firstArc, start, lastArc, end);
    if (limits && limits != KOROlvCode::Unbounded)
    {
      oCode = limits;
      return;
    }
    const double length = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    if (!(length > 0.0))
    {
      oCode = KOROlvCode::BadShape;
      return;
    }
    matrix[0] = start, matrix[1] = end;
    for (int i = 0; i < 3; ++i)
      matrix[2 + i] = b[i] / length, matrix[5 + i] = b[3 + i];
    count = 8;
  }
  else
  {
    std::copy_n(b, needed, matrix);
    count = needed;
  }
  if (!oValues || ioCount < count)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  std::copy_n(matrix, count, oValues);
  ioCount = count;
}

void ysrsel(const int& iElement, int& oArcs, int& oCode)
{
  if (KOROlvInjected("ysrsel", oCode))
    return;
  if (const KOROlvElement* element = KOROlvAnyElement(iElement, oCode))
    oCode = KOROlvCurveArcs(*element, oArcs);
}

namespace
{
void ArcRange(const char* iRoutine, bool iDefined, const int& iElement, const int& iArc, double& oLow, double& oHigh,
              int& oCode)
{
  if (KOROlvInjected(iRoutine, oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  double low = 0.0, high = 0.0;
  oCode = KOROlvArcRange(*element, iArc, iDefined, low, high);
  if (oCode == KOROlvCode::Ok || oCode == KOROlvCode::Unbounded)
    oLow = low, oHigh = high;
}
} // namespace

void yprlim(const int& iElement, const int& iArc, double& oLow, double& oHigh, int& oCode)
{
  ArcRange("yprlim", false, iElement, iArc, oLow, oHigh, oCode);
}

void yprdef(const int& iElement, const int& iArc, double& oLow, double& oHigh, int& oCode)
{
  ArcRange("yprdef", true, iElement, iArc, oLow, oHigh, oCode);
}

void yprlel(const int& iElement, int& oFirstArc, double& oStart, int& oLastArc, double& oEnd, int& oCode)
{
  if (KOROlvInjected("yprlel", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  int firstArc = 0, lastArc = 0;
  double start = 0.0, end = 0.0;
  oCode = KOROlvCurveLimits(*element, firstArc, start, lastArc, end);
  // An unbounded element leaves valid arcs with its code.
  if (oCode == KOROlvCode::Ok || oCode == KOROlvCode::Unbounded)
    oFirstArc = firstArc, oStart = start, oLastArc = lastArc, oEnd = end;
}

void ypreva(const int& iElement, const int& iArc, const int& iCount, const double& iLocal, const int& iSelection,
            double* oValues, int& oCode)
{
  if (KOROlvInjected("ypreva", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (iCount != 1 || !ValidSelection(iSelection) || !oValues)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  double values[12];
  oCode = KOROlvEvalCurve(*element, iArc, iLocal, iSelection, values);
  if (oCode)
    return;
  // A point alone, the usual request, value by value: a block move costs more than three values.
  const int count = ValueCount(iSelection);
  if (count == 3)
    oValues[0] = values[0], oValues[1] = values[1], oValues[2] = values[2];
  else
    std::copy_n(values, count, oValues);
}

void yprevf(const int& iElement, const int& iArc, const int& iCount, const double& iStart, const double& iEnd,
            const int& iSelection, double* oValues, int& oCode)
{
  if (KOROlvInjected("yprevf", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (iCount < 1 || !ValidSelection(iSelection) || !oValues)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  if (!std::isfinite(iStart) || !std::isfinite(iEnd))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  // Every parameter is evaluated before anything is written.
  const int width = ValueCount(iSelection);
  std::vector<double> values(static_cast<size_t>(iCount) * static_cast<size_t>(width));
  for (int i = 0; i < iCount; ++i)
  {
    const double t = iCount == 1 ? iStart : (i == iCount - 1 ? iEnd : iStart + (iEnd - iStart) * i / (iCount - 1));
    oCode = KOROlvEvalCurve(*element, iArc, t, iSelection, values.data() + static_cast<size_t>(i) * width);
    if (oCode)
      return;
  }
  std::copy(values.begin(), values.end(), oValues);
}

namespace
{
double SquaredDistance(const double* iA, const double* iB)
{
  const double x = iA[0] - iB[0], y = iA[1] - iB[1], z = iA[2] - iB[2];
  return x * x + y * y + z * z;
}

// Newton steps on (C(t) - P) . C'(t) = 0 within [iLow, iHigh] from iStart.
int RefineFoot(const KOROlvElement& iElement, int iArc, const double* iPoint, double iLow, double iHigh, double& ioT)
{
  for (int step = 0; step < 30; ++step)
  {
    double v[9];
    if (int code = KOROlvEvalCurve(iElement, iArc, ioT, 1 | 2 | 4, v))
      return code;
    const double r[3] = {v[0] - iPoint[0], v[1] - iPoint[1], v[2] - iPoint[2]};
    const double f = r[0] * v[3] + r[1] * v[4] + r[2] * v[5];
    const double df = v[3] * v[3] + v[4] * v[4] + v[5] * v[5] + r[0] * v[6] + r[1] * v[7] + r[2] * v[8];
    if (!(std::fabs(df) > 0.0))
      return KOROlvCode::Ok;
    const double next = std::clamp(ioT - f / df, iLow, iHigh);
    const bool done = std::fabs(next - ioT) <= 1e-15 * std::max(1.0, std::fabs(ioT));
    ioT = next;
    if (done)
      return KOROlvCode::Ok;
  }
  return KOROlvCode::Ok;
}
} // namespace

void wsddow(const double* iPoint, const int& iElement, double& oDistance, int& oArc, double& oLocal, int& oCode)
{
  if (KOROlvInjected("wsddow", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (!iPoint || !KOROlvFinite(iPoint, 3))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  int firstArc = 0, lastArc = 0;
  double start = 0.0, end = 0.0;
  oCode = KOROlvCurveLimits(*element, firstArc, start, lastArc, end);
  if (oCode)
    return;
  // Every local minimum of the samples of every arc is refined between its neighbouring samples: the
  // nearest sample alone may sit on a junction or a closed curve's seam while the foot lies on the
  // other side of it.
  constexpr int kSamples = 64;
  double best = std::numeric_limits<double>::infinity(), bestT = start;
  int bestArc = firstArc;
  for (int arc = firstArc; arc <= lastArc; ++arc)
  {
    double low = 0.0, high = 0.0;
    if ((oCode = KOROlvArcRange(*element, arc, false, low, high)))
      return;
    double distances[kSamples + 1];
    for (int i = 0; i <= kSamples; ++i)
    {
      double p[3];
      if ((oCode = KOROlvEvalCurve(*element, arc, low + (high - low) * i / kSamples, 1, p)))
        return;
      distances[i] = SquaredDistance(p, iPoint);
    }
    for (int i = 0; i <= kSamples; ++i)
    {
      if ((i > 0 && distances[i - 1] < distances[i]) || (i < kSamples && distances[i + 1] < distances[i]))
        continue;
      double t = low + (high - low) * i / kSamples;
      const double from = low + (high - low) * std::max(i - 1, 0) / kSamples;
      const double to = low + (high - low) * std::min(i + 1, kSamples) / kSamples;
      if ((oCode = RefineFoot(*element, arc, iPoint, from, to, t)))
        return;
      double p[3];
      if ((oCode = KOROlvEvalCurve(*element, arc, t, 1, p)))
        return;
      const double d = SquaredDistance(p, iPoint);
      if (d < best)
        best = d, bestT = t, bestArc = arc;
    }
  }
  oDistance = std::sqrt(best);
  oArc = bestArc;
  oLocal = bestT;
}

void girenc(const int& iModel, const int& iElement, double* oLow, double* oHigh, int& oCode)
{
  if (KOROlvInjected("girenc", oCode))
    return;
  const KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode);
  if (!element)
    return;
  if (!oLow || !oHigh)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  double low[3], high[3];
  auto take = [&](const double* iP, bool iFirst) {
    for (int k = 0; k < 3; ++k)
    {
      low[k] = iFirst ? iP[k] : std::min(low[k], iP[k]);
      high[k] = iFirst ? iP[k] : std::max(high[k], iP[k]);
    }
  };
  const int type = KOROlvTypeOf(*element);
  if (type == 1)
  {
    double p[3];
    int count = 3;
    girmat(iModel, iElement, count, p, oCode);
    if (oCode)
      return;
    take(p, true);
  }
  else
  {
    // Curves: the box of dense samples of their limits.
    int firstArc = 0, lastArc = 0;
    double start = 0.0, end = 0.0;
    if ((oCode = KOROlvCurveLimits(*element, firstArc, start, lastArc, end)))
      return;
    bool first = true;
    for (int arc = firstArc; arc <= lastArc; ++arc)
    {
      double lo = 0.0, hi = 0.0;
      if ((oCode = KOROlvArcRange(*element, arc, false, lo, hi)))
        return;
      for (int i = 0; i <= 64; ++i)
      {
        double p[3];
        if ((oCode = KOROlvEvalCurve(*element, arc, lo + (hi - lo) * i / 64, 1, p)))
          return;
        take(p, first);
        first = false;
      }
    }
  }
  std::copy_n(low, 3, oLow);
  std::copy_n(high, 3, oHigh);
}
