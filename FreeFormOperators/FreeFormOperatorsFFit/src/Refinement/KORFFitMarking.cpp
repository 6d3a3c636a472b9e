#include "Refinement/KORFFitMarking.h"

#include "Allocator/KORFFitBuffer.h"
#include "Numerics/KORFFitBreakpoint.h"
#include "Numerics/KORFFitConventions.h"
#include "Numerics/KORFFitUtilities.h"
#include "Refinement/KORFFitRangeList.h"
#include "Spans/KORFFitKnotData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
double KORFFitPosition(const KORFFitKnotData& iData, long iBoundary)
{
  return iData.breakpoints[3 * iBoundary];
}

// The points from a position rounded up (a hair above a whole one counts as it) to one truncated.
void KORFFitPointsBetween(double iStart, double iEnd, long iPoints, long& oFirst, long& oLast)
{
  double whole = std::floor(iStart);
  oFirst = static_cast<long>(iStart - whole <= KORFFitEqualReals ? whole : whole + 1.);
  oFirst = std::clamp(oFirst, 1L, iPoints);
  oLast = std::clamp(static_cast<long>(iEnd), 1L, iPoints);
}
} // namespace

int FRFWLKMRK(double iPopulation, const KORFFitKnotData& iData, long iPoints, const double* iRatios,
              double iThreshold, KORFFitRangeList& ioRanges, int& oError)
{
  oError = 0;
  const long w = iData.spans;
  KORFFitBuffer<unsigned char> marks;
  if (!marks.Reserve(w + 1))
    return KORFFitFail(oError, KORFFitPoolExhausted, 1, "FRFWLKMRK ;");
  std::memset(marks.Data(), 0, static_cast<std::size_t>(w + 1));
  for (long r = 0; r < ioRanges.count; ++r)
  {
    const long first = ioRanges.first[r];
    const long last = ioRanges.last[r];
    for (long g = first; g <= last; ++g)
    {
      long from = 0;
      long to = 0;
      KORFFitPointsBetween(KORFFitPosition(iData, g - 1), KORFFitPosition(iData, g), iPoints, from, to);
      for (long i = from; i <= to && !marks[g]; ++i)
        if (iRatios[i - 1] > iThreshold)
          marks[g] = 1;
    }
    if (last == first)
      continue;
    for (long g = first; g <= last; ++g)
    {
      if (marks[g] != 1 || KORFFitPosition(iData, g) - KORFFitPosition(iData, g - 1) > iPopulation)
        continue;
      if (g == first)
      {
        if (!marks[g + 1])
          marks[g + 1] = 2;
      }
      else if (g == last)
      {
        if (!marks[g - 1])
          marks[g - 1] = 2;
      }
      else if (!marks[g - 1] && !marks[g + 1])
        marks[g - 1] = marks[g + 1] = 2;
    }
  }
  long runs = 0;
  for (long g = 1; g <= w; ++g)
    if (marks[g] && (g == 1 || !marks[g - 1]))
      ++runs;
  if (runs == 0)
    return 0;
  if (ioRanges.Reserve(runs, oError) != 0)
    return KORFFitFail(oError, oError, 4, "FRFWLKMRK ;");
  ioRanges.count = 0;
  for (long g = 1; g <= w; ++g)
  {
    if (!marks[g])
      continue;
    if (g == 1 || !marks[g - 1])
    {
      ioRanges.first[ioRanges.count] = static_cast<int>(g);
      ioRanges.flags[ioRanges.count] = 0;
      ++ioRanges.count;
    }
    ioRanges.last[ioRanges.count - 1] = static_cast<int>(g);
  }
  return 0;
}

int FRFWLWUPD(const KORFFitKnotData& iData, const double* iSpanRatios, const KORFFitRangeList& iRanges,
              long iWeightsPerSpan, double& oWorstFactor, int& oError)
{
  oError = 0;
  oWorstFactor = 1.;
  double worst = -1.;
  for (long r = 0; r < iRanges.count; ++r)
  {
    if (!iRanges.flags[r])
      continue;
    const long first = std::clamp(static_cast<long>(iRanges.first[r]), 1L, iData.spans);
    const long last = std::clamp(static_cast<long>(iRanges.last[r]), 1L, iData.spans);
    const bool whole = first == 1 && last == iData.spans;
    for (long j = first; j <= last; ++j)
    {
      const double ratio = iSpanRatios[j - 1];
      if (!(ratio > 1. - KORFFitEqualReals))
        continue;
      double factor = std::min(2. * std::pow(std::max(ratio, 1.), 2) - 1., 10.);
      if (whole)
        factor = std::max(factor, 2.);
      for (long k = 0; k < iWeightsPerSpan; ++k)
        iData.spanWeights[(j - 1) * iWeightsPerSpan + k] /= factor;
      if (ratio > worst)
      {
        worst = ratio;
        oWorstFactor = 1. / factor;
      }
    }
  }
  return 0;
}

int FRFWLVAWP(long iPoints, const KORFFitKnotData& iData, double iStep, double iShare, const double* iBefore,
              const double* iBackup, const double* iAfter, KORFFitRangeList& ioRanges, double* ioWeights,
              bool& oGlobal, int& oError)
{
  oError = 0;
  double globalBefore = 0.;
  double globalAfter = 0.;
  double marked = 0.;
  for (long r = 0; r < ioRanges.count; ++r)
  {
    const long firstSpan = ioRanges.first[r];
    const long lastSpan = ioRanges.last[r];
    long first = 0;
    long last = 0;
    KORFFitPointsBetween(KORFFitPosition(iData, firstSpan - 1), KORFFitPosition(iData, lastSpan), iPoints, first, last);
    double before = 0.;
    double after = 0.;
    for (long i = first; i <= last; ++i)
    {
      before = std::max(before, iBefore[i - 1]);
      after = std::max(after, iAfter[i - 1]);
    }
    globalBefore = std::max(globalBefore, before);
    globalAfter = std::max(globalAfter, after);
    bool keep = true;
    if (!(before - after > iShare * (before - 1.)))
    {
      long steps = 0;
      long start = firstSpan - 1;
      for (long g = firstSpan; g <= lastSpan; ++g)
      {
        if (g < lastSpan && KORFFitBoundaryFlag(iData.breakpoints + 3 * g) == 0)
          continue;
        long whole = 0;
        int error = 0;
        FRFWLNSTP(KORFFitPosition(iData, start), KORFFitPosition(iData, g), iStep, whole, error);
        steps += whole;
        start = g;
      }
      keep = last - first + 1 >= steps;
    }
    if (keep)
    {
      ioRanges.flags[r] = -1;
      marked = std::max(marked, after);
    }
    else
    {
      ioRanges.flags[r] = 0;
      std::copy(iBackup + first - 1, iBackup + last, ioWeights + first - 1);
    }
  }
  oGlobal = globalBefore - globalAfter > iShare * (globalBefore - 1.) || marked >= globalAfter - KORFFitEqualReals;
  return 0;
}
