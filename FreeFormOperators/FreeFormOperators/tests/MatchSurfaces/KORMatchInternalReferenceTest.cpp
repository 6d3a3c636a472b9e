#include "KORMatchInternalReference.h"

#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Two bicubic patches facing each other across a gap of 0.2 along z, drawn in a tilted frame off the
// origin: the first (two arcs along its border) ends on its v-maximum border, the segment x in
// [0, 3] of y = z = 0; the second (one arc) starts on its v-minimum border, the same segment raised
// to z = 0.2. Their rows leave the borders in opposite directions and bend differently.
struct MatchRefScene
{
  KORFrFTestContainer container;
  KORMathAxis frame;
  KORNurbsSurface* surfaces[2] = {nullptr, nullptr};
  KORPLine* borders[2] = {nullptr, nullptr};

  MatchRefScene()
  {
    const KORMathDirection first(2. / 3., 1. / 3., -2. / 3.);
    const KORMathDirection second(1. / 3., 2. / 3., 2. / 3.);
    frame = KORMathAxis(KORMathPoint(4., -3., 7.), first, second, first ^ second);
    KORGeoFactory* factory = container.Factory();
    KORMathGridOfPoints lower(5, 4), upper(4, 4);
    for (long i = 0; i < 5; ++i)
      for (long j = 0; j < 4; ++j)
      {
        const double back = 3.0 - j;
        lower.SetPoint(frame.EvalPoint(0.75 * i, -0.5 * back, 0.05 * back * back + 0.02 * i * back), i, j);
      }
    for (long i = 0; i < 4; ++i)
      for (long j = 0; j < 4; ++j)
        upper.SetPoint(frame.EvalPoint(1.0 * i, 0.5 * j, 0.2 + 0.1 * j + 0.03 * j * j - 0.01 * i * j), i, j);
    const double knots[] = {0.0, 1.0, 2.0};
    const long multiplicities[] = {4, 1, 4};
    const KORKnotVector twoArcs(3, 0, 3, knots, multiplicities);
    const KORKnotVector cubic(3);
    surfaces[0] = factory->CreateNurbsSurface(twoArcs, cubic, 0, lower, nullptr, KORParameterizationAsGiven);
    surfaces[1] = factory->CreateNurbsSurface(cubic, cubic, 0, upper, nullptr, KORParameterizationAsGiven);
    for (int k = 0; k < 2; ++k)
    {
      KORSurLimits limits;
      surfaces[k]->GetLimits(limits);
      double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
      limits.GetExtremities(u0, v0, u1, v1);
      const double v = k == 0 ? v1 : v0;
      KORSurParam a, b;
      surfaces[k]->CreateParam(u0, v, a);
      surfaces[k]->CreateParam(u1, v, b);
      borders[k] = factory->CreatePLine(a, b, surfaces[k]);
    }
  }

  KORMathVector Local(const KORMathPoint& iPoint) const
  {
    const KORMathVector d = iPoint - frame.GetOrigin();
    return KORMathVector(d * frame.GetFirstDirection(), d * frame.GetSecondDirection(), d * frame.GetThirdDirection());
  }
};
} // namespace

// The reference border lies where the position factor puts it between the two borders (halfway for
// 0.5, on the first border for 0), whatever the row count, from end to end.
TEST(KORMatchInternalReference, PositionFactorPlacesTheBorderBetweenTheBorders)
{
  const struct
  {
    long rows;
    double position;
  } cases[] = {{2, 0.5}, {3, 0.5}, {2, 0.0}, {3, 0.0}};
  for (const auto& c : cases)
  {
    MatchRefScene scene;
    const double factors[3] = {c.position, 0.5, 0.5};
    const long flags[2] = {0, 0};
    KORMatchInternalReference reference(scene.container.Factory(), scene.borders[0], 2, scene.surfaces[0],
                                        scene.borders[1], 0, scene.surfaces[1], c.rows, factors, 0, 0, flags);
    reference.Run();
    KORNurbsSurface* surface = nullptr;
    KORPLine* line = nullptr;
    KORCrvLimits limits;
    reference.GetResult(surface, line, limits);
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(line, nullptr);
    const double tolerance = scene.container.Resolution();
    double low = 0.0, high = 0.0;
    limits.GetExtremities(low, high);
    for (int k = 0; k < 50; ++k)
    {
      const KORMathVector local = scene.Local(line->EvalPoint(line->CreateParam(low + (high - low) * k / 49.0)));
      EXPECT_NEAR(local.GetY(), 0.0, tolerance) << c.rows << " " << c.position << " " << k;
      EXPECT_NEAR(local.GetZ(), 0.2 * c.position, tolerance) << c.rows << " " << c.position << " " << k;
      if (k == 0 || k == 49)
      {
        EXPECT_NEAR(local.GetX(), k == 0 ? 0.0 : 3.0, tolerance) << c.rows << " " << c.position;
      }
    }
    // The caller's surfaces are left as they were.
    KORMathPoint corner;
    scene.surfaces[1]->GetOneControlPoint(1, 1, corner);
    EXPECT_NEAR(scene.Local(corner).GetZ(), 0.2, 1e-12);
  }
}

// The factors are kept by value: a change made in the caller's array is a change of parameter.
TEST(KORMatchInternalReference, FactorsAreCopied)
{
  MatchRefScene scene;
  double factors[3] = {0.5, 0.5, 0.5};
  KORMatchInternalReference reference(scene.container.Factory(), scene.borders[0], 2, scene.surfaces[0],
                                      scene.borders[1], 0, scene.surfaces[1], 2, factors, 0, 0, nullptr);
  EXPECT_EQ(reference.SetParameter(2, factors, 0, 0, nullptr), 0);
  factors[0] = 0.25;
  EXPECT_EQ(reference.SetParameter(2, factors, 0, 0, nullptr), 1);
  EXPECT_EQ(reference.SetParameter(2, factors, 0, 0, nullptr), 0);
  EXPECT_EQ(reference.SetParameter(3, factors, 0, 0, nullptr), 1);
  const long flags[2] = {0, 1};
  EXPECT_EQ(reference.SetParameter(3, factors, 0, 0, flags), 1);
}
