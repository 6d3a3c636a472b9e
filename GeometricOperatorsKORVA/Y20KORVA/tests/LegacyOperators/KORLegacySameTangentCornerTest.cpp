#include "KORCartesianPoint.h"
#include "KORCornerPCrvPCrvMk1.h"
#include "KORCurve.h"
#include "KORExtractSameTangentKORVA.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORLegacyOperatorTestSupport.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "KORMathPoint2D.h"
#include "KORPLine.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace KORLegacyOperatorTest;

namespace
{
double SameTangentGap(const KORMathPoint& iA, const KORMathPoint& iB) { return (iA - iB).Norm(); }
} // namespace

// The kernel's points come back as points on the curve at its arcs and local parameters, with no
// change of unit; each Cartesian point asked for is a new point of the factory at that place.
TEST(KORLegacySameTangentTest, ScriptedPointsComeBackOnTheCurve)
{
  LegacyScene scene;
  Xyz d1, d2;
  KORLegacyCurveTest::TiltedFrame(d1, d2);
  const int element = scene.builder.Conic(20, {-8.0, 15.0, 22.0}, d1, d2, 0.0, 4.0, 1.0, 2.0, 0.9, 0.0, 2.0 * M_PI);
  Served<KORCurve> circle(element, "KORCircle");
  ASSERT_NE(circle.it, nullptr);
  const double locals[2] = {0.4, 3.54};
  scene.model.Script("yssptl", {0, {2, 1, 1}, {locals[0], locals[1]}});
  KORMathDirection direction(0.2, -0.5, 0.7);
  KORExtractSameTangentKORVA extract(scene.Factory(), circle.it, direction);
  for (int run = 0; run < 2; ++run)
  {
    if (run)
      scene.model.Script("yssptl", {0, {2, 1, 1}, {locals[0], locals[1]}});
    EXPECT_EQ(extract.Run(), 0);
    ASSERT_EQ(extract.GetNumberOfPoints(), 2);
    EXPECT_EQ(extract.GetPointOnCurve(), nullptr);
    for (double local : locals)
    {
      ASSERT_TRUE(extract.NextPoint());
      const KORCrvParam param = extract.GetCrvParam();
      EXPECT_EQ(param.GetArcNumber(), 1);
      EXPECT_DOUBLE_EQ(param.GetLocalParam(), local);
      KORCrvParam truth;
      circle->CreateParam(local, 1, truth);
      const KORMathPoint expected = circle->EvalPoint(truth);
      ASSERT_NE(extract.GetPointOnCurve(), nullptr);
      EXPECT_LT(SameTangentGap(extract.GetPointOnCurve()->GetMathPoint(), expected), 1e-9);
      KORCartesianPoint* first = extract.GetCartesianPoint();
      KORCartesianPoint* second = extract.GetCartesianPoint();
      ASSERT_TRUE(first && second);
      EXPECT_NE(first, second);
      KORMathPoint firstPoint;
      first->GetMathPoint(firstPoint);
      EXPECT_LT(SameTangentGap(firstPoint, expected), 1e-9);
    }
    EXPECT_FALSE(extract.NextPoint());
    EXPECT_EQ(extract.GetPointOnCurve(), nullptr);
    EXPECT_EQ(extract.GetCartesianPoint(), nullptr);
  }
}

// More points than the room given raise 4812, a failed kernel raises its code, and neither leaves a
// point behind; a curve that is no legacy element has none, without a call of the kernel.
TEST(KORLegacySameTangentTest, FailuresRaiseAndLeaveNoPoint)
{
  LegacyScene scene;
  const int element = scene.builder.Line({1.0, 2.0, 3.0}, {0.0, 0.6, 0.8}, -5.0, 5.0);
  Served<KORCurve> line(element, "KORLine");
  KORMathDirection direction(0.0, 0.6, 0.8);
  KORExtractSameTangentKORVA extract(scene.Factory(), line.it, direction);
  scene.model.Script("yssptl", {0, {1, 1}, {2.0}});
  extract.Run();
  ASSERT_EQ(extract.GetNumberOfPoints(), 1);

  std::vector<int> integers{13};
  integers.insert(integers.end(), 12, 1);
  scene.model.Script("yssptl", {0, integers, std::vector<double>(12, 0.5)});
  EXPECT_EQ(LegacyCodeOf([&] { extract.Run(); }), 4812);
  EXPECT_EQ(extract.GetNumberOfPoints(), 0);
  EXPECT_FALSE(extract.NextPoint());

  scene.model.Script("yssptl", {1009, {}, {}});
  EXPECT_EQ(LegacyCodeOf([&] { extract.Run(); }), 1009);
  EXPECT_EQ(extract.GetNumberOfPoints(), 0);

  // Without a factory to make them in, no point is found.
  KORExtractSameTangentKORVA noFactory(nullptr, line.it, direction);
  EXPECT_EQ(noFactory.Run(), 0);
  EXPECT_EQ(noFactory.GetNumberOfPoints(), 0);

  scene.model.SetLogging(true);
  KORLine* modelerLine = scene.Root()->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(1, 1, 1));
  KORExtractSameTangentKORVA notLegacy(scene.Factory(), modelerLine, direction);
  EXPECT_EQ(notLegacy.Run(), 0);
  EXPECT_EQ(notLegacy.GetNumberOfPoints(), 0);
  EXPECT_EQ(scene.model.CountCalls("yssptl"), 0);
}

// Curves that are no legacy elements make no corner and raise nothing; the temporary point element
// of the near point is erased and the current model is the one found.
TEST(KORLegacyCornerTest, NonLegacyCurvesMakeNoCornerAndLeaveTheModelAsFound)
{
  LegacyScene scene;
  KORGeoFactory* root = scene.Root();
  KORPLine* first = root->CreatePLine(KORMathPoint2D(0.0, 0.0), KORMathPoint2D(1.0, 0.0));
  KORPLine* second = root->CreatePLine(KORMathPoint2D(0.0, 0.0), KORMathPoint2D(0.0, 1.0));
  KORPointOnSurface* near = root->CreatePointOnSurface(KORMathPoint2D(0.2, 0.2));
  ASSERT_TRUE(first && second && near);
  const int elements = scene.model.GetElementCount(scene.builder.Model());
  scene.model.SetLogging(true);
  {
    KORCornerPCrvPCrvMk1 corner(scene.Factory(), first, second, near, 0.1);
    EXPECT_EQ(corner.Run(), 0);
    EXPECT_EQ(corner.GetNumberOfCorners(), 0);
    EXPECT_FALSE(corner.NextCorner());
    EXPECT_EQ(corner.Get3DCircle(), nullptr);
    EXPECT_EQ(corner.GetCircle(), nullptr);
    EXPECT_EQ(scene.model.CountCalls("giwpt"), 1);
    EXPECT_EQ(scene.model.CountCalls("gieras"), 1);
    EXPECT_EQ(scene.model.CountCalls("gsobcc"), 0);
    EXPECT_EQ(scene.model.GetElementCount(scene.builder.Model()), elements);
    EXPECT_EQ(scene.model.GetCurrentModel(), scene.builder.Model());

    // The erase that ends a run is tested; a point element that was not made is not erased.
    scene.model.InjectFailure("gieras", 1, 1002);
    EXPECT_EQ(LegacyCodeOf([&] { corner.Run(); }), 1002);
    scene.model.InjectFailure("giwpt", 1, 1006);
    EXPECT_EQ(corner.Run(), 0);
    EXPECT_EQ(corner.GetNumberOfCorners(), 0);
  }
  KORCornerPCrvPCrvMk1 none(scene.Factory(), nullptr, nullptr, nullptr, 0.1);
  EXPECT_EQ(none.Run(), 0);
  EXPECT_FALSE(none.NextCorner());
}
