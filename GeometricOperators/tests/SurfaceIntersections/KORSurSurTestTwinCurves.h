#ifndef KORSurSurTestTwinCurves_h
#define KORSurSurTestTwinCurves_h

#include "Frame/KORCurveEvaluation.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORIntersectionSurSurGen.h"
#include "KORMathPoint.h"
#include "KORSurSurResultCurve.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using KORSurSurTestPolylines = std::vector<std::vector<KORMathPoint>>;

// iSamples + 1 evenly spaced samples of each result curve's edge curve (none for a curve without one).
inline KORSurSurTestPolylines KORSurSurTestEdgeCurveSamples(KORIntersectionSurSurGen& iOperator, int iSamples)
{
  KORSurSurTestPolylines polylines;
  for (long c = 0; c < iOperator.GetNumberOfCurves(); ++c)
  {
    const KORCurve* edge = iOperator.GetCurveSolution(c)->GetEdgeCurve(0);
    EXPECT_NE(edge, nullptr);
    if (!edge)
      continue;
    KORCrvLimits limits;
    edge->GetLimits(limits);
    std::vector<KORMathPoint>& points = polylines.emplace_back();
    for (int k = 0; k <= iSamples; ++k)
      points.push_back(KORPointAt(edge, KORCrvParam(double(k) / iSamples, limits)));
  }
  return polylines;
}

// The distance from iPoint to the dense polyline iTo: to the segments beside its nearest vertex.
inline double KORSurSurTestDistanceTo(const KORMathPoint& iPoint, const std::vector<KORMathPoint>& iTo)
{
  size_t nearest = 0;
  double nearestSquare = 1e40;
  for (size_t k = 0; k < iTo.size(); ++k)
  {
    const double square = iPoint.SquareDistanceTo(iTo[k]);
    if (square < nearestSquare)
    {
      nearestSquare = square;
      nearest = k;
    }
  }
  double distance = std::sqrt(nearestSquare);
  for (size_t k = nearest > 0 ? nearest - 1 : 0; k <= nearest && k + 1 < iTo.size(); ++k)
    distance = std::min(distance, KORTestDistanceToSegment(iPoint, iTo[k], iTo[k + 1]));
  return distance;
}

// The largest distance from a point of iFrom to the polyline iTo; the search stops once it exceeds iEnough.
inline double KORSurSurTestLargestGapTo(const std::vector<KORMathPoint>& iFrom, const std::vector<KORMathPoint>& iTo,
                                        double iEnough = 1e20)
{
  double largest = 0.;
  for (const KORMathPoint& p : iFrom)
  {
    largest = std::max(largest, KORSurSurTestDistanceTo(p, iTo));
    if (largest > iEnough)
      break;
  }
  return largest;
}

// How far the curves of iFrom stray from their twins in iTo: for each curve, the largest distance of
// its samples to the one curve of iTo that it follows best; the worst curve's.
inline double KORSurSurTestLargestGapToTwins(const KORSurSurTestPolylines& iFrom, const KORSurSurTestPolylines& iTo)
{
  double largest = 0.;
  for (const std::vector<KORMathPoint>& curve : iFrom)
  {
    double twin = 1e20;
    for (const std::vector<KORMathPoint>& other : iTo)
      twin = std::min(twin, KORSurSurTestLargestGapTo(curve, other, twin));
    largest = std::max(largest, twin);
  }
  return largest;
}

// The runs with the operands in both orders found the same curves: as many, each densely sampled within
// iTolerance of its twin, both ways.
inline void KORSurSurTestExpectTwinRuns(const KORSurSurTestPolylines iRuns[2], double iTolerance)
{
  EXPECT_EQ(iRuns[0].size(), iRuns[1].size());
  EXPECT_LE(KORSurSurTestLargestGapToTwins(iRuns[0], iRuns[1]), iTolerance);
  EXPECT_LE(KORSurSurTestLargestGapToTwins(iRuns[1], iRuns[0]), iTolerance);
}

#endif
