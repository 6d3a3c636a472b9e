#include "Refinement/KORFFitKnotPlacement.h"

#include "Allocator/KORFFitBuffer.h"
#include "Numerics/KORFFitBreakpoint.h"
#include "Numerics/KORFFitConventions.h"
#include "Numerics/KORFFitUtilities.h"
#include "Parameters/KORFFitDensity.h"
#include "Refinement/KORFFitRangeList.h"
#include "Spans/KORFFitSpanTables.h"
#include "Spans/KORFFitKnotData.h"

#include <algorithm>
#include <cmath>

namespace
{
void KORFFitEqualSteps(double iA, double iB, long iPieces, double* oBoundaries)
{
  for (long k = 0; k <= iPieces; ++k)
    oBoundaries[k] = iA + (iB - iA) * static_cast<double>(k) / static_cast<double>(iPieces);
  oBoundaries[iPieces] = iB;
}

double KORFFitIntegral(const KORFFitKnotDensity& iDensity, double iA, double iB)
{
  return KORFFitDensityIntegral(iDensity.count, iDensity.parameters, iDensity.values, iDensity.cumulative, true, iA,
                                iB);
}

// The density flattened where the pieces crowd, in position space (t_j = j), each point's mass (its
// density times half its two intervals) as its value: positions, values, cumulative values and the
// marks of the crowded points, n reals each.
class KORFFitFlattening
{
public:
  bool Reserve(long iPoints)
  {
    _count = iPoints;
    return _work.Reserve(4 * iPoints + iPoints / 2 + 1);
  }

  void Start(const KORFFitKnotDensity& iDensity)
  {
    double* positions = _work.Data();
    double* values = positions + _count;
    for (long j = 0; j < _count; ++j)
    {
      positions[j] = static_cast<double>(j + 1);
      const double before = j > 0 ? iDensity.parameters[j] - iDensity.parameters[j - 1] : 0.;
      const double after = j + 1 < iDensity.count ? iDensity.parameters[j + 1] - iDensity.parameters[j] : 0.;
      values[j] = iDensity.values[j] * 0.5 * (before + after);
    }
    Rebuild();
  }

  // The points of [iA, iB] whose cell holds more than 0.8 of a fair share of the integral take the
  // density phi that leaves room for iPieces pieces of iMinimum points; the end points blend it with
  // the value they came in with.
  void Flatten(double iA, double iB, double iMinimum, long iPieces)
  {
    double* values = _work.Data() + _count;
    double* crowded = _work.Data() + 3 * _count;
    const KORFFitKnotDensity density = Density();
    const double total = KORFFitIntegral(density, iA, iB);
    const double slots = iMinimum * static_cast<double>(iPieces);
    const double share = 0.8 * total / slots;
    const long first = std::max(1L, static_cast<long>(std::ceil(iA)));
    const long last = std::min(_count, static_cast<long>(std::floor(iB)));
    double sparseMass = 0.;
    double sparseLength = 0.;
    double crowdedLength = 0.;
    for (long j = first; j <= last; ++j)
    {
      const double start = std::max(iA, static_cast<double>(j) - 0.5);
      const double end = std::min(iB, static_cast<double>(j) + 0.5);
      const double length = std::max(0., end - start);
      const double mass = KORFFitIntegral(density, start, end);
      crowded[j - 1] = mass - share * length >= KORFFitEqualReals ? 1. : 0.;
      if (crowded[j - 1] > 0.)
        crowdedLength += length;
      else
      {
        sparseMass += mass;
        sparseLength += length;
      }
    }
    const double phi = slots - crowdedLength <= KORFFitEqualReals
                         ? total / slots
                         : (sparseLength > 0. ? 0.2 * sparseMass / sparseLength : 0.) +
                             0.8 * sparseMass / (slots - crowdedLength);
    const double entryFirst = values[first - 1];
    const double entryLast = values[last - 1];
    for (long j = first; j <= last; ++j)
      if (crowded[j - 1] > 0.)
        values[j - 1] = phi;
    const auto blend = [](double iValue, double iEntry, double iLength) {
      if (!(iLength > KORFFitEqualReals))
        return iEntry;
      const double weight = std::min(1., 0.5 / iLength);
      return weight * iEntry + (1. - weight) * iValue;
    };
    values[first - 1] = blend(values[first - 1], entryFirst, std::min(iB, first + 0.5) - std::max(iA, first - 0.5));
    values[last - 1] = blend(values[last - 1], entryLast, std::min(iB, last + 0.5) - std::max(iA, last - 0.5));
    Rebuild();
  }

  KORFFitKnotDensity Density() const
  {
    double* positions = _work.Data();
    return KORFFitKnotDensity{_count, positions, positions + _count, positions + 2 * _count, 0.};
  }

private:
  void Rebuild()
  {
    double* positions = _work.Data();
    double end = static_cast<double>(_count);
    double value = 0.;
    int error = 0;
    FRFWLCNLD(_count, positions, positions + _count, 9, positions + 2 * _count, 1., end, value, error);
  }

  long _count = 0;
  KORFFitBuffer<double> _work;
};
} // namespace

int FRFWLCNLA(double iA, double iB, const KORFFitKnotDensity& iDensity, double iMinimum, long iPieces,
              double* oBoundaries, int& oError)
{
  oError = 0;
  const double total = KORFFitIntegral(iDensity, iA, iB);
  const double share = total / static_cast<double>(iPieces);
  oBoundaries[0] = iA;
  oBoundaries[iPieces] = iB;
  for (long k = 1; k < iPieces; ++k)
  {
    double position = iB;
    if (KORFFitDensityInverse(iDensity.count, iDensity.parameters, iDensity.values, iDensity.cumulative, true,
                              oBoundaries[k - 1], share, position) != 0)
      position = iB;
    oBoundaries[k] = std::min(position, iB);
  }
  for (long k = 1; k <= iPieces; ++k)
    if (std::round(oBoundaries[k] - oBoundaries[k - 1]) < iMinimum - iMinimum * KORFFitEqualReals)
    {
      oError = 1;
      return 1;
    }
  return 0;
}

int FRFWLAJLA(double iA, double iB, const KORFFitKnotDensity& iDensity, double iMinimum, long iPieces,
              double* oBoundaries, int& oError)
{
  oError = 0;
  long steps = 0;
  int error = 0;
  FRFWLNSTP(iA, iB, iMinimum, steps, error);
  if (iPieces >= 2 && steps == iPieces)
  {
    KORFFitEqualSteps(iA, iB, iPieces, oBoundaries);
    return 0;
  }
  if (FRFWLCNLA(iA, iB, iDensity, iMinimum, iPieces, oBoundaries, error) == 0)
    return 0;
  KORFFitFlattening flattening;
  const long points = std::min(iDensity.count, static_cast<long>(std::ceil(iB)));
  if (!flattening.Reserve(points))
    return KORFFitFail(oError, KORFFitPoolExhausted, 5, "FRFWLAJLA ;");
  KORFFitKnotDensity limited = iDensity;
  limited.count = points;
  flattening.Start(limited);
  for (int retry = 0; retry < 10; ++retry)
  {
    flattening.Flatten(iA, iB, iMinimum, iPieces);
    if (FRFWLCNLA(iA, iB, flattening.Density(), iMinimum, iPieces, oBoundaries, error) == 0)
      return 0;
  }
  // Pieces of equal steps always hold the minimum: the caller never asks for more pieces than that.
  KORFFitEqualSteps(iA, iB, iPieces, oBoundaries);
  return 0;
}

namespace
{
// The new arc count of a run of iOld arcs on [iA, iB].
long KORFFitArcCount(long iMode, long iOld, double iTurning, bool iWholeCurve, long iPoles, double iA, double iB)
{
  const double arcs = 2. * iTurning / M_PI;
  if (iMode == 0)
    return 1;
  if (iMode == 1)
    return std::max(1L, std::lround(std::min(arcs, 1e9)));
  long count = std::max(iOld + 1, std::lround(std::min(arcs, 1e9) + static_cast<double>(iOld)));
  count = std::min(count, static_cast<long>(1.5 * static_cast<double>(iOld)));
  count = std::max(count, iOld + 1);
  // Nearly as many control points as points: one arc more.
  const long points = static_cast<long>(std::ceil(iB)) - static_cast<long>(iA);
  if (iWholeCurve && iPoles >= points - 1 && iPoles <= points + 3)
    ++count;
  return count;
}

// The old span (from 1) holding a position, among the old boundaries iFirst .. iLast.
int KORFFitOldSpanAt(const KORFFitKnotData& iData, long iFirst, long iLast, double iPosition)
{
  long span = iFirst + 1;
  while (span < iLast && iData.breakpoints[3 * span] <= iPosition)
    ++span;
  return static_cast<int>(span);
}
} // namespace

int FRFWLDNLA(const KORFFitKnotData& iData, const KORFFitRangeList& iRanges, long iMode,
              const KORFFitKnotDensity& iDensity, double iMinimum, int iContinuity, long iCapacity,
              double* oBreakpoints, long& oSpans, int* oOldSpans, int& oError)
{
  oError = 0;
  const long w = iData.spans;
  const double* old = iData.breakpoints;
  const bool wholeCurve = iRanges.count == 1 && iRanges.first[0] == 1 && iRanges.last[0] == w;
  long written = 0;
  const auto write = [&](const double* iRecord, int iOldSpan) {
    if (written >= iCapacity)
      return false;
    std::copy(iRecord, iRecord + 3, oBreakpoints + 3 * written);
    if (written > 0)
      oOldSpans[written - 1] = iOldSpan;
    ++written;
    return true;
  };
  KORFFitBuffer<double> boundaries;
  long next = 0;
  for (long r = 0; r < iRanges.count; ++r)
  {
    const long first = std::max(static_cast<long>(iRanges.first[r]), next > 0 ? next : 1L);
    const long last = std::min(static_cast<long>(iRanges.last[r]), w);
    if (first > last)
      continue;
    for (; next <= first - 1; ++next)
      if (!write(old + 3 * next, static_cast<int>(next)))
        return KORFFitFail(oError, KORFFitPoolExhausted, 1, "FRFWLDNLA ;");
    long start = first - 1;
    for (long g = first; g <= last; ++g)
    {
      if (g < last && KORFFitBoundaryFlag(old + 3 * g) == 0)
        continue;
      const long arcs = g - start;
      const double a = old[3 * start];
      const double b = old[3 * g];
      const double parameterLength = KORFFitParameterAt(iDensity.parameters, iDensity.count, b) -
                                     KORFFitParameterAt(iDensity.parameters, iDensity.count, a);
      const double turning = std::max(0., KORFFitIntegral(iDensity, a, b) - iDensity.floor * parameterLength);
      long count = KORFFitArcCount(iMode, arcs, turning, wholeCurve, iData.poles, a, b);
      double minimum = std::max(1., iMinimum);
      long steps = 0;
      int error = 0;
      FRFWLNSTP(a, b, minimum, steps, error);
      if (steps < count || steps == arcs)
      {
        long single = 0;
        FRFWLNSTP(a, b, 1., single, error);
        count = std::min(count, std::max(1L, single));
        minimum = 1.;
      }
      if (!boundaries.Reserve(count + 1))
        return KORFFitFail(oError, KORFFitPoolExhausted, 2, "FRFWLDNLA ;");
      boundaries[0] = a;
      boundaries[count] = b;
      if (count > 1 && FRFWLAJLA(a, b, iDensity, minimum, count, boundaries.Data(), error) != 0)
        return KORFFitFail(oError, error, 3, "FRFWLDNLA ;");
      for (long k = 1; k <= count; ++k)
      {
        double record[3];
        if (k < count)
          KORFFitSetBoundary(record, boundaries[k], 0., iContinuity, 0);
        else
          std::copy(old + 3 * g, old + 3 * g + 3, record);
        const double middle = 0.5 * (boundaries[k - 1] + boundaries[k]);
        if (!write(record, KORFFitOldSpanAt(iData, start, g, middle)))
          return KORFFitFail(oError, KORFFitPoolExhausted, 4, "FRFWLDNLA ;");
      }
      start = g;
    }
    next = last + 1;
  }
  for (; next <= w; ++next)
    if (!write(old + 3 * next, static_cast<int>(next)))
      return KORFFitFail(oError, KORFFitPoolExhausted, 5, "FRFWLDNLA ;");
  oSpans = written - 1;
  return 0;
}
