#include "KORPositionPtLoop.h"

#include "../Support/KOROperatorTestSupport.h"
#include "KORComputeUVTolerance.h"
#include "KORParameterPlaneLoops.h"
#include "KORSurLimits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace
{
// What a run tells about one point, with what it wrote to the modeler's output.
struct LoopAnswer
{
  long position = 0;
  long orientation = 0;
  long index = -1;
  KORCrvParam param;
  std::string output;
};

LoopAnswer LoopPositionOf(KORGeoFactory* iFactory, const KORTestLoop& iLoop, double iU, double iV,
                      const KORSurLimits* iBox = nullptr)
{
  KORSurParam point;
  iLoop.pcurves[0]->GetSurface()->CreateParam(iU, iV, point);
  KORPositionPtLoop position(iFactory, point, iLoop.Count(), iLoop.pcurves.data(), iLoop.starts.data(),
                             iLoop.ends.data());
  if (iBox)
    position.SetBoxUV(*iBox);
  LoopAnswer answer;
  answer.output = KORTestOutputOf([&] { position.Run(); });
  answer.position = position.GetPosition();
  answer.orientation = position.GetOrientation();
  if (answer.position == 0)
    position.GetPositionOnFrontier(answer.index, answer.param);
  return answer;
}

class KORPositionPtLoopTest : public ::testing::Test
{
protected:
  KORGeoFactory* Factory() const { return container.Factory(); }

  KOROperatorTestContainer container;
  KORPlane* plane = container.PlaneZ0();
  // The plane's UV tolerance of the container's resolution.
  double t = container.Resolution();
};
} // namespace

// Loops of one or several arcs, walked either way, against points inside, outside and on them.
TEST_F(KORPositionPtLoopTest, PointsInsideOutsideAndOnLoops)
{
  KORTestLoop circle;
  circle.AddWhole(KORTestPCircle(Factory(), plane, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI));
  KORTestLoop quarters;
  const KORPCurve* whole = KORTestPCircle(Factory(), plane, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
  KORCrvLimits limits;
  whole->GetLimits(limits);
  for (int k = 0; k < 4; ++k)
    quarters.Add(whole, KORCrvParam(k / 4.0, limits), KORCrvParam((k + 1) / 4.0, limits));
  const KORTestLoop reversed = quarters.Reversed();
  KORTestLoop square;
  const double corners[5][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  for (int k = 0; k < 4; ++k)
    square.AddWhole(KORTestPLine(Factory(), plane, corners[k][0], corners[k][1], corners[k + 1][0], corners[k + 1][1]));
  const KORTestLoop reversedSquare = square.Reversed();
  const double angle = 1.0;
  struct Case
  {
    const char* name;
    const KORTestLoop* loop;
    double u, v;
    long position, orientation, index;
  } cases[] = {
    {"circle, centre", &circle, 0.0, 0.0, 1, 1, -1},
    {"circle, near its rim", &circle, 0.99, 0.0, 1, 1, -1},
    {"circle, outside", &circle, 1.5, 0.3, -1, 0, -1},
    {"circle, within t of its rim", &circle, (1.0 + 0.5 * t) * std::cos(angle), (1.0 + 0.5 * t) * std::sin(angle), 0, 0, 0},
    {"quarters, inside", &quarters, 0.2, -0.3, 1, 1, -1},
    {"quarters, outside in the box", &quarters, 0.9, 0.9, -1, 0, -1},
    {"quarters, within t of the first", &quarters, (1.0 - 0.5 * t) * std::cos(angle), (1.0 - 0.5 * t) * std::sin(angle), 0, 0, 0},
    {"quarters, within t of the third", &quarters, -std::cos(angle), -std::sin(angle), 0, 0, 2},
    {"reversed quarters, inside", &reversed, 0.2, -0.3, 1, -1, -1},
    {"reversed quarters, outside", &reversed, -3.0, 0.0, -1, 0, -1},
    {"reversed quarters, on the first quarter", &reversed, std::cos(angle), std::sin(angle), 0, 0, 3},
    {"square, inside", &square, 0.5, 0.7, 1, 1, -1},
    {"square, outside", &square, 1.5, 0.7, -1, 0, -1},
    {"square, on its third side", &square, 0.3, 1.0 + 0.5 * t, 0, 0, 2},
    {"reversed square, inside", &reversedSquare, 0.5, 0.7, 1, -1, -1},
    {"reversed square, on its first side", &reversedSquare, -1.0, 0.2, 0, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KORTestLoop& loop = *c.loop;
    const LoopAnswer answer = LoopPositionOf(Factory(), loop, c.u, c.v);
    EXPECT_EQ(answer.position, c.position);
    EXPECT_EQ(answer.orientation, c.orientation);
    EXPECT_EQ(answer.output, "");
    if (c.position != 0)
      continue;
    EXPECT_EQ(answer.index, c.index);
    double u, v;
    KORUVAt(loop.pcurves[answer.index], answer.param).GetParams(u, v);
    EXPECT_LE(std::hypot(u - c.u, v - c.v), t);
  }
}

// Points on the gaps left between the sides of a square: the frontier is the end nearer the point,
// the closing gap leading back to arc 0.
TEST_F(KORPositionPtLoopTest, PointsOnGapsTakeTheNearerEnd)
{
  KORTestLoop square;
  square.AddWhole(KORTestPLine(Factory(), plane, 0.1, 0.0, 0.9, 0.0));
  square.AddWhole(KORTestPLine(Factory(), plane, 1.0, 0.1, 1.0, 0.9));
  square.AddWhole(KORTestPLine(Factory(), plane, 0.9, 1.0, 0.1, 1.0));
  square.AddWhole(KORTestPLine(Factory(), plane, 0.0, 0.9, 0.0, 0.1));
  const KORTestLoop circled = [&] {
    KORTestLoop loop;
    for (int k = 0; k < 4; ++k)
    {
      const double a = k * M_PI / 2.0;
      loop.AddWhole(KORTestPCircle(Factory(), plane, 0.0, 0.0, 1.0, a + 0.1, a + M_PI / 2.0 - 0.1));
    }
    return loop;
  }();
  struct Case
  {
    const char* name;
    const KORTestLoop* loop;
    double ratio;
    long gapAfter;
    long index;
    bool atStart;
  } cases[] = {
    {"square, near the end of side 0", &square, 0.2, 0, 0, false},
    {"square, near the start of side 1", &square, 0.8, 0, 1, true},
    {"square, closing gap near side 3", &square, 0.3, 3, 3, false},
    {"square, closing gap near side 0", &square, 0.7, 3, 0, true},
    {"arcs, near the end of arc 1", &circled, 0.4, 1, 1, false},
    {"arcs, closing gap near arc 0", &circled, 0.6, 3, 0, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KORTestLoop& loop = *c.loop;
    const long next = (c.gapAfter + 1) % loop.Count();
    double u0, v0, u1, v1;
    KORUVAt(loop.pcurves[c.gapAfter], loop.ends[c.gapAfter]).GetParams(u0, v0);
    KORUVAt(loop.pcurves[next], loop.starts[next]).GetParams(u1, v1);
    const LoopAnswer answer = LoopPositionOf(Factory(), loop, u0 + c.ratio * (u1 - u0), v0 + c.ratio * (v1 - v0));
    EXPECT_EQ(answer.position, 0);
    EXPECT_EQ(answer.index, c.index);
    EXPECT_TRUE(answer.param == (c.atStart ? loop.starts[c.index] : loop.ends[c.index]));
  }
  // Off the gaps the loop still winds: inside and outside as for a whole square.
  EXPECT_EQ(LoopPositionOf(Factory(), square, 0.5, 0.5).position, 1);
  EXPECT_EQ(LoopPositionOf(Factory(), square, 0.99, 0.02).position, -1);
}

// A given box that misses the point settles it outside without the walk, even for a point the loop
// holds.
TEST_F(KORPositionPtLoopTest, ABoxMissingThePointDecidesAtOnce)
{
  KORTestLoop circle;
  circle.AddWhole(KORTestPCircle(Factory(), plane, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI));
  KORSurLimits box;
  box.SetExtremities(0.5, -1.0, 1.0, 1.0, plane->GetParamReference());
  EXPECT_EQ(LoopPositionOf(Factory(), circle, 0.0, 0.0, &box).position, -1);
  EXPECT_EQ(LoopPositionOf(Factory(), circle, 0.7, 0.0, &box).position, 1);
}

TEST_F(KORPositionPtLoopTest, AnEmptyLoopHoldsNothing)
{
  KORSurParam point;
  plane->CreateParam(0.0, 0.0, point);
  KORPositionPtLoop position(Factory(), point, 0, nullptr, nullptr, nullptr, 0.001);
  position.Run();
  EXPECT_EQ(position.GetPosition(), -1);
  EXPECT_EQ(position.GetOrientation(), 0);
}

// Fifty arcs against the winding number of a dense polygon along them, at random points off the loop,
// one operator moved from point to point.
TEST_F(KORPositionPtLoopTest, FiftyArcsMatchTheWindingOfADensePolygon)
{
  const KORTestLoop loop = KORTestWavyLoop(Factory(), plane, 50, 3.0, 2.0);
  const std::vector<KORMathPoint2D> polygon = loop.Polygon(200);
  KORSurParam first;
  plane->CreateParam(0.0, 0.0, first);
  KORPositionPtLoop position(Factory(), first, loop.Count(), loop.pcurves.data(), loop.starts.data(), loop.ends.data());
  std::mt19937 random(1234);
  std::uniform_real_distribution<double> u(0.3, 5.7), v(-0.7, 4.7);
  int tested = 0, inside = 0;
  for (int k = 0; k < 1000; ++k)
  {
    const double pu = u(random), pv = v(random);
    if (KORTestDistanceToPolygon(polygon, pu, pv) < 0.01)
      continue;
    KORSurParam point;
    plane->CreateParam(pu, pv, point);
    position.SetSurParam(point);
    position.Run();
    const int winding = KORTestWinding(polygon, pu, pv);
    ASSERT_EQ(position.GetPosition(), winding == 0 ? -1 : 1) << pu << ", " << pv;
    ASSERT_EQ(position.GetOrientation(), winding) << pu << ", " << pv;
    ++tested;
    inside += winding != 0;
  }
  EXPECT_GT(tested, 900);
  EXPECT_GT(inside, 200);
}

// The UV tolerance is the 3D one over the speed of the surface at the point; at a pole the 3D one.
TEST(KORComputeUVToleranceTest, ToleranceOverTheSurfaceSpeed)
{
  KOROperatorTestContainer container;
  const KORSphere* sphere = container.Sphere(KORMathPoint(1, 2, 3), 3.0);
  const double latitude[3] = {0.0, M_PI / 3.0, M_PI / 2.0};
  const double expected[3] = {0.01, 0.02, 0.01};
  for (int k = 0; k < 3; ++k)
  {
    KORComputeUVTolerance tolerance(container.Factory(), sphere, KORTestSurParamAt(sphere, 0.5, 3.0 * latitude[k]),
                                    0.01);
    tolerance.Run();
    EXPECT_NEAR(tolerance.GetUVTolerance(), expected[k], 1e-9) << k;
    EXPECT_EQ(tolerance.IsAPole(), k == 2 ? 1 : 0) << k;
  }
  KORComputeUVTolerance onPlane(container.Factory(), container.PlaneZ0(), KORTestSurParamAt(container.PlaneZ0(), 1, 1),
                                0.01);
  onPlane.Run();
  EXPECT_DOUBLE_EQ(onPlane.GetUVTolerance(), 0.01);
}
