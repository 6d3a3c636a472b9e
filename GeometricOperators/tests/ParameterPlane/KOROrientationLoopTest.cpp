#include "KOROrientationLoop.h"

#include "../Support/KOROperatorTestSupport.h"
#include "KORParameterPlaneLoops.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
long LoopOrientationOf(KORGeoFactory* iFactory, const KORTestLoop& iLoop, std::string* oOutput = nullptr)
{
  KOROrientationLoop orientation(iFactory, iLoop.Count(), iLoop.pcurves.data(), iLoop.starts.data(),
                                 iLoop.ends.data());
  const std::string output = KORTestOutputOf([&] { orientation.Run(); });
  if (oOutput)
    *oOutput = output;
  return orientation.GetOrientation();
}
} // namespace

TEST(KOROrientationLoopTest, SignOfTheEnclosedArea)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORTestLoop square;
  const double corners[5][2] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}};
  for (int k = 0; k < 4; ++k)
    square.AddWhole(KORTestPLine(factory, plane, corners[k][0], corners[k][1], corners[k + 1][0], corners[k + 1][1]));
  // Two half circles whose chords cancel: only the refinement sees the area.
  KORTestLoop halves;
  halves.AddWhole(KORTestPCircle(factory, plane, 1.0, 1.0, 0.5, 0.0, M_PI));
  halves.AddWhole(KORTestPCircle(factory, plane, 1.0, 1.0, 0.5, M_PI, 2.0 * M_PI));
  KORTestLoop circle;
  circle.AddWhole(KORTestPCircle(factory, plane, 5.0, -3.0, 0.01, 0.0, 2.0 * M_PI));
  // A lens: shallow arcs below and above, joined by gaps.
  KORTestLoop lens;
  const double radius = 50.0, half = 0.05;
  lens.AddWhole(KORTestPCircle(factory, plane, 0.0, radius - 1.0, radius, -M_PI / 2 - half, -M_PI / 2 + half));
  lens.AddWhole(KORTestPCircle(factory, plane, 0.0, 1.0 - radius, radius, M_PI / 2 - half, M_PI / 2 + half));
  // Out and back along one segment: no area.
  KORTestLoop flat;
  flat.AddWhole(KORTestPLine(factory, plane, 0.0, 0.0, 1.0, 1.0));
  flat.AddWhole(KORTestPLine(factory, plane, 1.0, 1.0, 0.0, 0.0));
  // Arcs and a p-line with gaps shorter than any tolerance and a real one.
  KORTestLoop mixed;
  mixed.AddWhole(KORTestPLine(factory, plane, -1.0, 0.0, 1.0, 0.0));
  mixed.AddWhole(KORTestPCircle(factory, plane, 0.0, 0.0, 1.0, 0.0, M_PI / 2));
  mixed.AddWhole(KORTestPCircle(factory, plane, 0.0, 0.0, 1.0, M_PI / 2 + 0.2, M_PI));
  struct Case
  {
    const char* name;
    KORTestLoop loop;
    long orientation;
  } cases[] = {
    {"square", square, 1},
    {"reversed square", square.Reversed(), -1},
    {"two half circles", halves, 1},
    {"two half circles reversed", halves.Reversed(), -1},
    {"small whole circle", circle, 1},
    {"small whole circle reversed", circle.Reversed(), -1},
    {"lens", lens, 1},
    {"lens reversed", lens.Reversed(), -1},
    {"out and back", flat, 0},
    {"no arcs", KORTestLoop(), 0},
    {"half disc with a gap", mixed, 1},
    {"half disc with a gap reversed", mixed.Reversed(), -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::string output;
    EXPECT_EQ(LoopOrientationOf(factory, c.loop, &output), c.orientation);
    EXPECT_EQ(output, "");
  }
}

// A loop of fifty arcs, each alone turning either way, is counter-clockwise as a whole.
TEST(KOROrientationLoopTest, FiftyArcsWalkedEitherWay)
{
  KOROperatorTestContainer container;
  const KORTestLoop loop = KORTestWavyLoop(container.Factory(), container.PlaneZ0(), 50, 3.0, 2.0);
  EXPECT_EQ(LoopOrientationOf(container.Factory(), loop), 1);
  EXPECT_EQ(LoopOrientationOf(container.Factory(), loop.Reversed()), -1);
}
