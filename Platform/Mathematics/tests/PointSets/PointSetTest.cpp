#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathInputError.h"
#include "KORMathPoint.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathSetOfVectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
KORMathSetOfPointsND MakeSet(long iDimension, const std::vector<double>& iCoords)
{
  KORMathSetOfPointsND set(iDimension);
  for (std::size_t i = 0; i < iCoords.size(); i += static_cast<std::size_t>(iDimension))
    set.AddPoint(&iCoords[i]);
  return set;
}

// Samples t -> (f(t), g(t)) at the given parameters.
KORMathSetOfPointsND SampledSet(const std::vector<double>& iParams, const std::function<double(double)>& iF,
                                const std::function<double(double)>& iG)
{
  KORMathSetOfPointsND set(2);
  for (double t : iParams)
  {
    const double point[2] = {iF(t), iG(t)};
    set.AddPoint(point);
  }
  return set;
}
} // namespace

TEST(MathSetOfPointsND, ChordLengthParameters)
{
  const KORMathSetOfPointsND set = MakeSet(2, {0., 0., 3., 4., 3., 4., 3., 6.});
  double params[4];
  set.InitializeParameters(params);
  EXPECT_EQ(params[0], 0.);
  EXPECT_DOUBLE_EQ(params[1], 5.);
  // A repeated point still moves the parameter on, by a tiny step.
  EXPECT_GT(params[2], params[1]);
  EXPECT_LT(params[2] - params[1], 1e-8);
  EXPECT_NEAR(params[3], 7., 1e-8);

  const KORMathSetOfPointsND same = MakeSet(1, {2., 2., 2.});
  same.InitializeParameters(params);
  EXPECT_EQ(params[2], 2.);
}

TEST(MathSetOfPointsND, TangentsReproducePolynomials)
{
  // The not-a-knot spline reproduces cubics; three points give the parabola.
  struct Case
  {
    std::vector<double> params;
    std::function<double(double)> f, df, g, dg;
  };
  const Case cases[] = {
    {{0., 0.5, 1.7, 2., 3.1},
     [](double t) { return t * t * t - 2. * t; },
     [](double t) { return 3. * t * t - 2.; },
     [](double t) { return 4. - t * t; },
     [](double t) { return -2. * t; }},
    {{-1., 0.2, 2.},
     [](double t) { return 3. * t * t + t; },
     [](double t) { return 6. * t + 1.; },
     [](double t) { return 2. * t; },
     [](double) { return 2.; }},
    {{1., 4.},
     [](double t) { return 2. * t; },
     [](double) { return 2.; },
     [](double t) { return -t; },
     [](double) { return -1.; }},
  };
  for (const Case& c : cases)
  {
    const KORMathSetOfPointsND set = SampledSet(c.params, c.f, c.g);
    const long n = static_cast<long>(c.params.size());
    std::vector<double> tangents(2 * n);
    ASSERT_EQ(set.ComputeTangents(c.params.data(), tangents.data()), 0);
    for (long k = 0; k < n; ++k)
    {
      // Coordinate-major: the x values of all points first.
      EXPECT_NEAR(tangents[k], c.df(c.params[k]), 1e-10);
      EXPECT_NEAR(tangents[n + k], c.dg(c.params[k]), 1e-10);
    }
  }
}

TEST(MathSetOfPointsND, TangentsOfALineWithChordParametersAreUnit)
{
  const KORMathSetOfPointsND line = MakeSet(3, {1., 1., 1., 2., 3., 3., 2.5, 4., 4., 5., 9., 9.});
  std::vector<double> tangents(12);
  ASSERT_EQ(line.ComputeTangents(nullptr, tangents.data()), 0);
  for (long k = 0; k < 4; ++k)
  {
    EXPECT_NEAR(tangents[k], 1. / 3., 1e-12);
    EXPECT_NEAR(tangents[4 + k], 2. / 3., 1e-12);
    EXPECT_NEAR(tangents[8 + k], 2. / 3., 1e-12);
  }
  const double badParams[4] = {0., 1., 1., 2.};
  EXPECT_EQ(line.ComputeTangents(badParams, tangents.data()), 1);
  EXPECT_EQ(tangents[0], 0.);
}

TEST(MathSetOfPointsND, PeriodicTangentsFollowTheCircle)
{
  const int n = 17;
  std::vector<double> params;
  for (int k = 0; k < n; ++k)
    params.push_back(KOR2PI * k / (n - 1));
  KORMathSetOfPointsND circle = SampledSet(
    params, [](double t) { return std::cos(t); }, [](double t) { return std::sin(t); });
  circle.SetPeriodic();
  std::vector<double> tangents(2 * n);
  ASSERT_EQ(circle.ComputeTangents(params.data(), tangents.data()), 0);
  for (int k = 0; k < n; ++k)
  {
    EXPECT_NEAR(tangents[k], -std::sin(params[k]), 2e-4);
    EXPECT_NEAR(tangents[n + k], std::cos(params[k]), 2e-4);
  }
  EXPECT_EQ(tangents[0], tangents[n - 1]);
}

TEST(MathSetOfPointsNDTwoTangents, ClampedEndsAreHonoured)
{
  // With the true end tangents the clamped spline reproduces any cubic, even from two points.
  const std::vector<double> params = {0., 1., 1.5, 3.};
  auto f = [](double t) { return t * t * t; };
  auto df = [](double t) { return 3. * t * t; };
  for (std::size_t count : {2u, 4u})
  {
    const std::vector<double> used(params.begin(), params.begin() + static_cast<long>(count));
    KORMathSetOfPointsNDTwoTangents set(SampledSet(used, f, f));
    const double first[2] = {df(used.front()), df(used.front())};
    const double last[2] = {df(used.back()), df(used.back())};
    set.SetFirstTangent(first);
    set.SetLastTangent(last);
    std::vector<double> tangents(2 * count);
    ASSERT_EQ(set.ComputeTangents(used.data(), tangents.data()), 0);
    for (std::size_t k = 0; k < count; ++k)
      EXPECT_NEAR(tangents[k], df(used[k]), 1e-10);
  }

  KORMathSetOfPointsNDTwoTangents set(1);
  const double values[2] = {1., 2.};
  set.AddPoint(values);
  set.AddPoint(values + 1);
  const double start = 7.;
  set.SetFirstTangent(&start);
  EXPECT_EQ(set.GetLastTangent(), nullptr);
  set.AutoInvert();
  EXPECT_EQ(set.GetFirstTangent(), nullptr);
  ASSERT_NE(set.GetLastTangent(), nullptr);
  EXPECT_EQ(set.GetLastTangent()[0], -7.);
  EXPECT_EQ(set.GetPoint(0)[0], 2.);
  EXPECT_TRUE(set.IsAKindOf("KORMathSetOfPointsND"));
}

TEST(MathSetOfPointsND, EditingAndMerging)
{
  KORMathSetOfPointsND set = MakeSet(1, {0., 1., 2.});
  const double near = 1.05, far = 5.;
  EXPECT_EQ(set.AddNewPoint(&near, 0.1), 0);
  EXPECT_EQ(set.AddNewPoint(&far, 0.1), 1);
  EXPECT_EQ(set.GetNumberOfPoints(), 4);

  const double inserted = -1.;
  set.InsertPoint(0, &inserted);
  const long removed[] = {2, 0, 2};
  set.RemovePoints(3, removed);
  EXPECT_EQ(set.GetNumberOfPoints(), 3);
  EXPECT_EQ(set.GetPoint(0)[0], 0.);
  EXPECT_EQ(set.GetPoint(1)[0], 2.);

  // AddSet(s, 1) skips the shared first point of s.
  const KORMathSetOfPointsND tail = MakeSet(1, {5., 6., 7.});
  set.AddSet(tail, 1);
  EXPECT_EQ(set.GetNumberOfPoints(), 5);
  EXPECT_EQ(set.GetPoint(4)[0], 7.);
  EXPECT_THROW(set.AddSet(KORMathSetOfPointsND(2)), KORMathInputError);
  EXPECT_THROW(KORMathSetOfPointsND(0), KORMathInputError);

  struct Case
  {
    long flag;
    std::vector<double> kept;
  };
  const Case cases[] = {{0, {3., 1., 3.3}}, {1, {1., 2.95, 3.3}}};
  for (const Case& c : cases)
  {
    KORMathSetOfPointsND merged = MakeSet(1, {3., 1., 2.95, 1.02, 3.3});
    merged.RemoveMultiplePoints(0.1, c.flag);
    ASSERT_EQ(merged.GetNumberOfPoints(), static_cast<long>(c.kept.size()));
    for (std::size_t k = 0; k < c.kept.size(); ++k)
      EXPECT_EQ(merged.GetPoint(static_cast<long>(k))[0], c.kept[k]);
  }

  KORMathSetOfPointsND dense = MakeSet(1, {0., 1e-10, 0.5, 0.5 + 1e-10, 1. - 1e-10, 1.});
  dense.Simplify(1e-9);
  ASSERT_EQ(dense.GetNumberOfPoints(), 3);
  EXPECT_EQ(dense.GetPoint(1)[0], 0.5);
  EXPECT_EQ(dense.GetPoint(2)[0], 1.);
}

TEST(MathSetOfPointsND, IterationAndCurrentPoint)
{
  KORMathSetOfPointsNDWithVectors set(2);
  const double p[2] = {1., 2.}, q[2] = {3., 4.}, v[2] = {0., 1.}, r[2] = {9., 9.};
  set.AddPointWithVector(p, v);
  set.AddPoint(q);
  // Without iteration the current point is the last one added.
  set.ReplacePoint(r);
  set.ReplaceVector(v);
  EXPECT_EQ(set.GetPoint(1)[0], 9.);
  EXPECT_EQ(set.GetVector(1)[1], 1.);
  std::vector<double> seen;
  set.Beginning();
  while (set.Next())
    seen.push_back(set.GetPoint()[0]);
  EXPECT_EQ(seen, (std::vector<double>{1., 9.}));
}

TEST(MathSetOfPointsNDWithVectors, VectorsFollowThePoints)
{
  KORMathSetOfPointsNDWithVectors track(1);
  for (double x : {0., 1., 2., 3.})
  {
    const double vector = 10. + x;
    track.AddPointWithVector(&x, &vector);
  }
  track.AutoInvert();
  EXPECT_EQ(track.GetPoint(0)[0], 3.);
  EXPECT_EQ(track.GetVector(0)[0], -13.);
  track.RemovePoint(1);
  EXPECT_EQ(track.GetVector(1)[0], -11.);
  const double x = 7.;
  track.InsertPoint(1, &x);
  EXPECT_EQ(track.GetVector(1)[0], 0.);
  EXPECT_EQ(track.GetVector(2)[0], -11.);

  KORMathSetOfPointsNDWithVectors other(1);
  const double y = 8., w = 1.;
  other.AddPointWithVector(&x, &w);
  other.AddPointWithVector(&y, &w);
  track.AddSet(other, 1);
  EXPECT_EQ(track.GetNumberOfPoints(), 5);
  EXPECT_EQ(track.GetVector(4)[0], 1.);

  const KORMathSetOfPointsNDWithVectors fromPlain(MakeSet(1, {4., 5.}));
  EXPECT_EQ(fromPlain.GetVector(1)[0], 0.);
  EXPECT_STREQ(fromPlain.IsA(), "KORMathSetOfPointsNDWithVectors");
}

TEST(MathSetOfPointsND, NearestPointsAndContainment)
{
  const KORMathSetOfPointsND polyline = MakeSet(2, {0., 0., 2., 0., 2., 2., 0., 2.});
  const double probe[2] = {1., 0.9};
  double distance = 0.;
  EXPECT_EQ(polyline.DistanceMin(probe, &distance), 0);
  EXPECT_NEAR(distance, std::hypot(1., 0.9), 1e-15);
  long first = 0, second = 0;
  polyline.GetClosestPoints(probe, first, second);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  const double onSide[2] = {2.0005, 1.};
  long segment = -1;
  EXPECT_TRUE(polyline.IsContaining(onSide, 1e-3, &segment));
  EXPECT_EQ(segment, 1);
  EXPECT_FALSE(polyline.IsContaining(probe, 1e-3));

  double foot[2];
  const double a[2] = {0., 0.}, b[2] = {4., 0.}, p[2] = {5., 3.};
  EXPECT_EQ(KORProjectPointOnSegmentND(2, p, a, b, foot), 1.);
  EXPECT_EQ(foot[0], 4.);
  EXPECT_EQ(KORSquareDistanceND(2, p, foot), 10.);
}

// The containment of a polyline answers as the foot of every segment does, the segments far from the
// point in one coordinate skipped or not: points a hair inside and outside the tolerance of a 4-d
// helix-like polyline off the origin, and points far from it.
TEST(MathSetOfPointsND, ContainmentAsTheSegmentsFeetTell)
{
  KORMathSetOfPointsND polyline(4);
  for (int k = 0; k <= 40; ++k)
  {
    const double t = 0.15 * k;
    const double point[4] = {1e3 + std::cos(t), -7. + std::sin(t), 0.3 * t, 2. - 0.05 * t * t};
    polyline.AddPoint(point);
  }
  const auto byFeet = [&](const double* iPoint, double iTolerance, long& oSegment)
  {
    for (long i = 0; i + 1 < polyline.GetNumberOfPoints(); ++i)
    {
      double foot[4];
      KORProjectPointOnSegmentND(4, iPoint, polyline.GetPoint(i), polyline.GetPoint(i + 1), foot);
      if (KORSquareDistanceND(4, iPoint, foot) <= iTolerance * iTolerance)
      {
        oSegment = i;
        return true;
      }
    }
    return false;
  };
  int inside = 0;
  int outside = 0;
  for (int k = 0; k < 400; ++k)
  {
    // Off the polyline along a direction normal to none of its segments in particular, by a distance
    // that straddles the tolerance.
    const double* a = polyline.GetPoint(k % 40);
    const double* b = polyline.GetPoint(k % 40 + 1);
    const double ratio = 0.37 + 0.001 * k;
    const double offset[4] = {std::sin(1.3 * k), std::cos(0.7 * k), std::sin(0.3 * k + 1.), 0.5};
    const double scale = (k % 4 == 0 ? 1. - 1e-12 : k % 4 == 1 ? 1. + 1e-12 : k % 4 == 2 ? 0.5 : 40.) * 0.01 /
                         std::sqrt(offset[0] * offset[0] + offset[1] * offset[1] + offset[2] * offset[2] + 0.25);
    double point[4];
    for (int c = 0; c < 4; ++c)
      point[c] = a[c] + ratio * (b[c] - a[c]) + scale * offset[c];
    for (double tolerance : {0.01, -0.01, 0.2, 0.})
    {
      long expected = -1;
      long segment = -1;
      const bool contained = polyline.IsContaining(point, tolerance, &segment);
      ASSERT_EQ(contained, byFeet(point, tolerance, expected)) << k << " " << tolerance;
      if (contained)
      {
        EXPECT_EQ(segment, expected) << k;
      }
      (contained ? inside : outside) += 1;
    }
  }
  // Both answers were tested.
  EXPECT_GT(inside, 100);
  EXPECT_GT(outside, 100);
}

TEST(MathSetOfPointsND, LinearityCirclesAndMonotony)
{
  // Coordinates 0-2 on a line, 3-5 on the unit circle of the plane z = 1.
  KORMathSetOfPointsND set(6);
  for (double t : {0., 0.7, 1.9, 3.})
  {
    const double point[6] = {1. + t, 2. - 2. * t, 0.5 * t, std::cos(t), std::sin(t), 1.};
    set.AddPoint(point);
  }
  const long line[3] = {0, 1, 2};
  const long circle[3] = {3, 4, 5};
  EXPECT_TRUE(set.IsLinear(line, 3, 0.));
  EXPECT_TRUE(set.IsLinear(3L, line, 0.));
  EXPECT_TRUE(set.IsLinear(0L, 2L, 0.));
  EXPECT_TRUE(set.IsLinear(0L, 0.));
  EXPECT_FALSE(set.IsLinear(3L, 0.));
  EXPECT_FALSE(set.IsLinear(0.));

  const KORMathSetOfPointsND bent = MakeSet(2, {0., 0., 1., 0.01, 2., 0.});
  EXPECT_TRUE(bent.IsLinear(0.02));
  EXPECT_FALSE(bent.IsLinear(0.005));

  double radius = 0.;
  KORMathPoint center;
  KORMathDirection a, b;
  ASSERT_TRUE(set.FindCircle(circle, radius, center, a, b));
  EXPECT_NEAR(radius, 1., 1e-12);
  EXPECT_NEAR(center.DistanceTo(KORMathPoint(0., 0., 1.)), 0., 1e-12);
  EXPECT_NEAR(a.GetX(), 1., 1e-12);
  EXPECT_NEAR(b.GetY(), 1., 1e-12) << "counterclockwise from the first point";
  EXPECT_FALSE(set.FindCircle(line, radius, center, a, b));

  EXPECT_EQ(set.IsMonotonousAlong(0), 1);
  EXPECT_EQ(set.IsMonotonousAlong(1), 2);
  EXPECT_EQ(set.IsMonotonousAlong(5), 0);
  EXPECT_EQ(set.IsMonotonousAlong(6), 0);
}

TEST(MathSetOfPoints, AffineSpaceDimension)
{
  struct Case
  {
    std::vector<KORMathPoint> points;
    long dimension;
  };
  const double tiny = 1e-12;
  const Case cases[] = {
    {{}, 0},
    {{{1., 1., 1.}, {1., 1., 1. + tiny}}, 1},
    {{{1e6, 1e6, 1e6}, {1e6, 1e6, 1e6 + 1e-9}}, 0}, // rounding noise far from the origin
    {{{0., 0., 0.}, {1., 1., 1.}, {3., 3., 3. + tiny}}, 1},
    {{{0., 0., 0.}, {1., 0., 0.}, {0., 1., 0.}, {5., 7., tiny}}, 2},
    {{{0., 0., 0.}, {1., 0., 0.}, {0., 1., 0.}, {0., 0., 1e-3}}, 3},
  };
  for (const Case& c : cases)
  {
    const KORMathSetOfPoints set(static_cast<long>(c.points.size()), c.points.data());
    KORMathPoint origin;
    KORMathVector first, second, third;
    EXPECT_EQ(set.GetAffineSpace(origin, first, second, third), c.dimension);
    EXPECT_NEAR(first * second, 0., 1e-15);
    EXPECT_NEAR((first ^ second) * third, 1., 1e-15);
    if (c.dimension == 2)
    {
      EXPECT_NEAR(std::fabs(third.GetZ()), 1., 1e-10);
    }
  }
}

TEST(MathGrids, ResizeAndTransposeKeepPlaces)
{
  KORMathGridOfPoints grid(2, 3);
  for (long i = 0; i < 2; ++i)
    for (long j = 0; j < 3; ++j)
      grid.SetPoint(KORMathPoint(i, j, 0.), i, j);
  grid.TransposeGrid();
  EXPECT_EQ(grid.GetNumberOfRows(), 3);
  EXPECT_EQ(grid.GetNumberOfColumns(), 2);
  EXPECT_EQ(grid.GetPoint(2, 1), KORMathPoint(1., 2., 0.));
  grid.SetNumberOfElements(4, 1);
  EXPECT_EQ(grid.GetPoint(2, 0), KORMathPoint(0., 2., 0.));
  EXPECT_EQ(grid.GetPoint(3, 0), KORMathO);

  KORMathGridOfVectors derivatives(1, 4);
  derivatives.SetPoint(KORMathVector(1., 2., 3.), 0, 3);
  EXPECT_EQ(derivatives.GetVector(0, 3), KORMathVector(1., 2., 3.));

  KORMathSetOfVectors vectors(2);
  vectors.SetVector(KORMathK, 1);
  vectors.SetNumberOfElements(3);
  EXPECT_EQ(vectors.GetVector(1), KORMathK);
  EXPECT_TRUE(vectors.GetVector(2).IsNull());
  KORMathSetOfLongs longs(2);
  longs.AddLong(7);
  EXPECT_EQ(longs.GetNumberOfLongs(), 3);
  EXPECT_EQ(longs[2], 7);
}

// Coordinates taken whole make the set AddPoint makes of them; a broken last point is refused.
TEST(MathSetOfPointsND, CoordinatesTakenWhole)
{
  const std::vector<double> coords = {1.0, 2.0, 3.0, -4.0, 5.5, 6.0, 0.25, -8.0, 9.0};
  const KORMathSetOfPointsND whole(3, std::vector<double>(coords));
  const KORMathSetOfPointsND added = MakeSet(3, coords);
  ASSERT_EQ(whole.GetNumberOfPoints(), 3);
  EXPECT_EQ(whole.GetDimension(), 3);
  for (long i = 0; i < 3; ++i)
    for (long c = 0; c < 3; ++c)
      EXPECT_EQ(whole.GetPoint(i)[c], added.GetPoint(i)[c]) << i << " " << c;
  EXPECT_FALSE(whole.IsPeriodic());
  EXPECT_EQ(KORMathSetOfPointsND(2, std::vector<double>()).GetNumberOfPoints(), 0);
  EXPECT_THROW(KORMathSetOfPointsND(2, std::vector<double>(coords)), KORMathInputError);
  EXPECT_THROW(KORMathSetOfPointsND(0, std::vector<double>()), KORMathInputError);
}
