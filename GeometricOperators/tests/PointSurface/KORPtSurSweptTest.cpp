#include "KORPtSurRevol.h"
#include "KORPtSurTabCyl.h"

#include "PointSurface/KORPtSurTestSupport.h"
#include "Support/KOROperatorTestSupport.h"

#include "KORTabulatedCylinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{

std::unique_ptr<KORPtSur> EngineFor(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface)
{
  if (iSurface->IsATypeOf(0x060D0004u))
    return std::make_unique<KORPtSurTabCyl>(iFactory, iPoint, iSurface);
  return std::make_unique<KORPtSurRevol>(iFactory, iPoint, iSurface);
}
} // namespace

// All normal feet in projection mode, on both sides of the axis, against the closed forms of the shapes
// they sweep; a partial revolution keeps the feet of its angles only; the nearest alone in best mode.
TEST(KORPtSurSwept, NormalFeetAgainstClosedForms)
{
  KOROperatorTestContainer container;
  const KORSweptShapes shapes(container);
  struct Case
  {
    const char* what;
    KORSurface* surface;
    KORMathPoint point;
    std::vector<double> feet;
    double nearest = -1.; // when the nearest point is on the boundary, not a foot
  };
  const Case cases[] = {
    {"tube, inside", shapes.tube, {1.8, 2.4, 1.}, {2., 8.}},
    {"tube, outside", shapes.tube, {6., 8., -2.}, {5., 15.}},
    {"tube, on the axis", shapes.tube, {0., 0., 1.}, {5.}},
    {"partial tube, near side only", shapes.partialTube, {1.8, 2.4, 1.}, {2.}},
    {"partial tube, far side only", shapes.partialTube, {-1.8, -2.4, 1.}, {8.}, std::hypot(6.8, 2.4)},
    {"ball, outside", shapes.ball, {0., 3., 4.}, {3., 7.}},
    {"ball, inside", shapes.ball, {0.36, 0.48, 0.}, {1.4, 2.6}},
    {"pushed circle, outside", shapes.pushed, {3., 4., 1.}, {3., 7.}},
    {"pushed circle, inside", shapes.pushed, {0.6, -0.8, 4.}, {1., 3.}},
  };
  for (const Case& k : cases)
  {
    std::unique_ptr<KORPtSur> engine = EngineFor(container.Factory(), k.point, k.surface);
    engine->SetProjMode(true);
    engine->Run();
    ExpectFeet(*engine, k.surface, k.point, k.feet, false, k.what);

    std::unique_ptr<KORPtSur> best = EngineFor(container.Factory(), k.point, k.surface);
    best->SetBestSolution(true);
    best->Run();
    ASSERT_EQ(best->GetNumberOfPoints(), 1) << k.what;
    const double nearest = k.nearest >= 0. ? k.nearest : *std::min_element(k.feet.begin(), k.feet.end());
    EXPECT_NEAR(best->GetDistance(), nearest, 1e-9) << k.what;
  }
}

// A point beyond the profile's end: the end of the profile is the nearest, on the boundary; beyond the
// v limits of the pushed circle, the nearest point is clamped onto them; with a maximum value, nothing
// farther and no evaluation outside the enlarged box.
TEST(KORPtSurSwept, BoundariesAndMaximumValue)
{
  KOROperatorTestContainer container;
  const KORSweptShapes shapes(container);
  struct Case
  {
    const char* what;
    KORSurface* surface;
    KORMathPoint point;
    double maximum; // 0: best mode
    long points;
    double distance;
  };
  const Case cases[] = {
    {"tube, above its end", shapes.tube, {6., 8., 7.}, 0., 1, std::hypot(5., 4.)},
    {"pushed circle, beyond its v limit", shapes.pushed, {3., 4., 8.}, 0., 1, std::hypot(3., 3.)},
    {"tube, within the maximum value", shapes.tube, {6., 8., 1.}, 5.5, 1, 5.},
    {"tube, beyond the maximum value", shapes.tube, {6., 8., 1.}, 4.5, 0, 0.},
    {"tube, far outside the box", shapes.tube, {60., 80., 1.}, 4.5, 0, 0.},
  };
  for (const Case& k : cases)
  {
    std::unique_ptr<KORPtSur> engine = EngineFor(container.Factory(), k.point, k.surface);
    if (k.maximum > 0.)
      engine->SetMaximumValue(k.maximum);
    else
      engine->SetBestSolution(true);
    engine->Run();
    ASSERT_EQ(engine->GetNumberOfPoints(), k.points) << k.what;
    if (!k.points)
      continue;
    EXPECT_NEAR(engine->GetDistance(), k.distance, 1e-9) << k.what;
    EXPECT_EQ(engine->IsAnInteriorSolution(), k.maximum > 0.) << k.what;
  }
}
