#ifndef KORFFitSpanSetup_h
#define KORFFitSpanSetup_h

#include "Numerics/KORFFitBreakpoint.h"
#include "Spans/KORFFitKnotData.h"
#include "Spans/KORFFitSpanTables.h"
#include "Spans/KORFFitWorkArrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// A knot vector set up in the kernel's work arrays over points of parameters 0, 1, 2, ... (point i at
// parameter i - 1): boundaries at point positions with the continuity of each inner one (-1 at the
// ends), the span data computed for every arc.
class KORFFitSpanSetup
{
public:
  KORFFitSpanSetup(long iDegree, const std::vector<double>& iPositions, const std::vector<int>& iInnerContinuities,
                   long iColumns = 1)
  {
    const long d = iDegree;
    const long arcs = static_cast<long>(iPositions.size()) - 1;
    points = static_cast<long>(iPositions.back());
    for (long i = 0; i < points; ++i)
      parameters.push_back(static_cast<double>(i));
    long smallest = d + 1;
    for (int continuity : iInnerContinuities)
      smallest = std::min(smallest, d - continuity);
    data.degree = d;
    data.columns = iColumns;
    data.supportSpans = d / std::max(1L, smallest) + 1;
    data.base = &base;
    long units = 0;
    int error = 0;
    FRFWLWSIZ(d, std::max(1L, smallest), 0, nullptr, data.supportSpans, 2, iColumns, data.perUnit, units, error);
    EXPECT_EQ(FRFWLALDN(arcs, units + arcs * (d + 1), data, error), 0);
    data.spans = arcs;
    for (long k = 0; k <= arcs; ++k)
    {
      const bool end = k == 0 || k == arcs;
      KORFFitSetBoundary(data.breakpoints + 3 * k, iPositions[static_cast<std::size_t>(k)],
                         iPositions[static_cast<std::size_t>(k)] - 1., end ? -1 : iInnerContinuities[k - 1], end ? 1 : 0);
    }
    spanCoordinates.assign(static_cast<std::size_t>(points), -1.);
    basisValues.assign(static_cast<std::size_t>(points * (d + 1)), 0.);
    const int first = 1;
    const int last = static_cast<int>(arcs);
    EXPECT_EQ(FRFWLCBSP(data, 1, &first, &last, parameters.data(), points, spanCoordinates.data(), basisValues.data(),
                        error),
              0);
  }
  ~KORFFitSpanSetup() { data.Release(); }
  KORFFitSpanSetup(const KORFFitSpanSetup&) = delete;
  KORFFitSpanSetup& operator=(const KORFFitSpanSetup&) = delete;

  double base = 0.;
  KORFFitKnotData data;
  long points = 0;
  std::vector<double> parameters;
  std::vector<double> spanCoordinates;
  std::vector<double> basisValues;
};

#endif
