#ifndef KORPointFunctionTestHelpers_h
#define KORPointFunctionTestHelpers_h

#include "KORFEListTypes.h"
#include "KORFunction.h"
#include "KORPrimaryFunction.h"
#include "KORRawColldouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kor_ptpt_test
{
struct Point
{
  double x;
  double y;
};

// The polyline through sorted points by hand: 0 outside, the ordinate on a point, the chord between.
inline double Interpolate(const std::vector<Point>& iPoints, double iX)
{
  if (iPoints.empty() || iX < iPoints.front().x || iX > iPoints.back().x)
    return 0.0;
  for (size_t i = 0; i + 1 < iPoints.size(); ++i)
  {
    const Point& a = iPoints[i];
    const Point& b = iPoints[i + 1];
    if (iX == a.x)
      return a.y;
    if (iX < b.x)
      return a.y + (b.y - a.y) * ((iX - a.x) / (b.x - a.x));
  }
  return iPoints.back().y;
}

// Each piece's start and last coefficient.
inline std::vector<Point> PointsOf(KORFunction& iFunction)
{
  std::vector<Point> points;
  for (KORPrimaryFunction* piece : *iFunction.GetPrimaryFunctions())
  {
    KORRawColldouble* coefficients = piece->GetCoefficients();
    points.push_back({piece->GetIntervalStart(), coefficients ? (*coefficients)[coefficients->Size()] : 0.0});
  }
  return points;
}

// The function is the polyline through the points: one piece per point, the last the end marker, and
// its values match the hand interpolation densely, ends and points included.
inline void ExpectPolyline(KORFunction& iFunction, const std::vector<Point>& iPoints)
{
  const std::vector<Point> held = PointsOf(iFunction);
  ASSERT_EQ(held.size(), iPoints.size());
  for (size_t i = 0; i < held.size(); ++i)
  {
    EXPECT_EQ(held[i].x, iPoints[i].x) << i;
    EXPECT_EQ(held[i].y, iPoints[i].y) << i;
  }
  if (iPoints.empty())
    return;
  const double start = iPoints.front().x;
  const double end = iPoints.back().x;
  double scale = 1.0;
  for (const Point& p : iPoints)
    scale = std::max(scale, std::fabs(p.y));
  for (int k = 0; k <= 997; ++k)
  {
    const double x = start + (end - start) * k / 997.0;
    EXPECT_NEAR(iFunction.Evaluate(x, 0), Interpolate(iPoints, x), 1e-12 * scale) << x;
  }
  for (const Point& p : iPoints)
    EXPECT_NEAR(iFunction.Evaluate(p.x, 0), p.y, 1e-12 * scale) << p.x;
  EXPECT_EQ(iFunction.Evaluate(end + (end - start + 1.0), 0), 0.0);
}
} // namespace kor_ptpt_test

#endif
