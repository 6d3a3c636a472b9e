#include "Support/KORCurveTestSupport.h"

#include "KORHelix.h"
#include "KORHelixTOV.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const KORMathLine kAxisZ(KORMathO, KORMathVector(0.0, 0.0, 1.0));

class KORHelixTOVTest : public KORCurveTest
{
protected:
  KORHelix* Helix(double iPitch, long iOrientation, double iRadiusEvolution, double iEnd = 4.0 * KORPI)
  {
    return Factory()->CreateHelix(kAxisZ, KORMathPoint(2.0, 0.0, 0.0), 0.0, iEnd, iPitch, iOrientation,
                                  iRadiusEvolution);
  }
  static double DistanceToZ(const KORMathPoint& iPoint) { return std::hypot(iPoint.GetX(), iPoint.GetY()); }
};
} // namespace

TEST_F(KORHelixTOVTest, OneRevolutionAdvancesByThePitchAndGrowsByTheRadiusEvolution)
{
  KORHelix* helix = Helix(3.0, 1, 0.0);
  KORCrvLimits limits;
  helix->GetLimits(limits);
  EXPECT_DOUBLE_EQ(limits.GetLowParam(), 0.0);
  EXPECT_DOUBLE_EQ(limits.GetHighParam(), 8.0 * KORPI);
  KORExpectNearPoint(KOREvalAt(helix, 4.0 * KORPI).point, KORMathPoint(2.0, 0.0, 3.0), 1e-13);
  for (double w = 0.0; w < 8.0 * KORPI; w += 0.7)
  {
    const KORMathPoint point = KOREvalAt(helix, w).point;
    EXPECT_NEAR(DistanceToZ(point), 2.0, 1e-13);
    EXPECT_NEAR(point.GetZ(), 3.0 * w / (4.0 * KORPI), 1e-13);
    EXPECT_NEAR(std::atan2(point.GetY(), point.GetX()), std::remainder(w / 2.0, KOR2PI), 1e-12);
    KORExpectConsistentDerivatives(helix, w, 1e-4, 1e-7);
  }
  // One turn is sqrt((2 pi R)^2 + pitch^2) long.
  EXPECT_NEAR(KORArcLength(helix, 0.0, 4.0 * KORPI), std::hypot(4.0 * KORPI, 3.0), 1e-10);

  KORHelix* clockwise = Helix(3.0, -1, 0.0);
  KORExpectNearPoint(KOREvalAt(clockwise, KORPI).point, KORMathPoint(0.0, -2.0, 0.75), 1e-13);

  KORHelix* spiral = Helix(3.0, 1, 1.0);
  for (double w : {1.0, 4.0 * KORPI, 9.0})
  {
    EXPECT_NEAR(DistanceToZ(KOREvalAt(spiral, w).point), 2.0 + w / (4.0 * KORPI), 1e-12);
    KORExpectConsistentDerivatives(spiral, w, 1e-4, 1e-7);
  }
}

TEST_F(KORHelixTOVTest, OnlyAFlatHelixIsClosedAndNoHelixInvertsPoints)
{
  EXPECT_EQ(Helix(0.0, 1, 0.0)->IsClosed(), 1);
  EXPECT_EQ(Helix(1.0, 1, 0.0)->IsClosed(), 0);
  EXPECT_EQ(Helix(0.0, 1, 0.5)->IsClosed(), 0);
  KORHelix* helix = Helix(1.0, 1, 0.0);
  KORCrvParam param;
  const KORRaised raised = KORRaisedBy([&] { helix->GetParam(KORMathPoint(2.0, 0.0, 0.0), param); });
  EXPECT_EQ(raised.id, 0x20008u);
  EXPECT_EQ(raised.text, "KORCurveTOV::GetParam");

  // Limits are stored as given, reversed ones included.
  helix->SetLimits(KORCrvLimits(KORParamData{5.0, 1}, KORParamData{1.0, 1}, helix->GetParamReference(),
                                KORNoVerification));
  KORCrvLimits limits;
  helix->GetLimits(limits);
  EXPECT_EQ(limits.GetLowLocalParam(), 5.0);
  EXPECT_EQ(limits.GetHighLocalParam(), 1.0);
}

TEST_F(KORHelixTOVTest, AHelixWithoutRadiusOrOutsideTheModelIsRefusedAndLeavesNothing)
{
  const long before = ObjectCount();
  struct Case
  {
    const char* name;
    KORMathPoint start;
    KORMathLine axis;
    unsigned int id;
  };
  const double far = 2.0 * _working->GetInfinite() + 2.0 * _working->GetModelSize();
  const Case cases[] = {
    {"on the axis", KORMathPoint(0.0, 0.0, 5.0), kAxisZ, 0x20008},
    {"axis without direction", KORMathPoint(1.0, 0.0, 0.0), KORMathLine(KORMathO, KORMathVector()), 0x20008},
    {"outside", KORMathPoint(far, 0.0, 0.0), kAxisZ, 0x2000d},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateHelix(c.axis, c.start, 0.0, 1.0, 1.0, 1, 0.0); }).id, c.id)
      << c.name;
  EXPECT_EQ(ObjectCount(), before);
}

TEST_F(KORHelixTOVTest, BoxesFromTheEquationsHoldDenseSamples)
{
  KORHelix* helix = Helix(3.0, 1, 0.8);
  KORMathBox box;
  helix->GetBoundingBox(box);
  KORCrvLimits limits;
  helix->GetLimits(limits);
  KORMathBox sampled;
  for (int i = 0; i <= 4000; ++i)
    sampled.AddInside(KOREvalAt(helix, limits.GetHighParam() * i / 4000.0).point);
  EXPECT_TRUE(box.IsContaining(sampled));
  EXPECT_TRUE(sampled.IsContaining(box, 1e-3 * sampled.GetDiagonalLength()));
}

TEST_F(KORHelixTOVTest, ASimilitudeMovesTheHelixOntoItsImage)
{
  struct Case
  {
    const char* name;
    KORMathTransformation transformation;
  };
  // A homothety of ratio 2 and a mirror in the plane x = 1.
  const Case cases[] = {
    {"homothety", KORMathTransformation(KORMathPoint(1.0, 2.0, 3.0), 2.0)},
    {"mirror", KORMathTransformation(-1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 2.0, 0.0, 0.0)},
  };
  for (const Case& c : cases)
  {
    KORHelix* helix = Helix(3.0, 1, 0.5);
    KORMathPoint before[9];
    for (int i = 0; i < 9; ++i)
      before[i] = KOREvalAt(helix, 1.5 * i).point;
    KORTransfoManager manager(c.transformation, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(helix, nullptr);
    manager.Run();
    ASSERT_EQ(manager.ReadImage(helix), helix) << c.name;
    KORMathTransformation1D* map = nullptr;
    const bool mapped = manager.RetrieveTransfoW(helix, map) && map;
    for (int i = 0; i < 9; ++i)
    {
      const double w = mapped ? map->Apply(1.5 * i) : 1.5 * i;
      KORExpectNearPoint(KOREvalAt(helix, w).point, c.transformation.Apply(before[i]), 1e-11);
    }
    EXPECT_DOUBLE_EQ(helix->GetStartAngle(), 0.0);
    EXPECT_NEAR(helix->GetEndAngle(), 4.0 * KORPI, 1e-12);
  }
}
