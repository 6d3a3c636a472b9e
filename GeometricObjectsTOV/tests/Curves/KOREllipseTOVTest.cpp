#include "Support/KORCurveTestSupport.h"

#include "KORCircle.h"
#include "KOREllipse.h"
#include "KOREllipseTOV.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORTOVOutput.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const KORMathPlane kEllipsePlane(KORMathPoint(-1.0, 0.5, 2.0), KORMathVector(0.0, 1.0, 1.0),
                                 KORMathVector(1.0, 0.0, 0.0));

class KOREllipseTOVTest : public KORCurveTest
{
protected:
  KOREllipse* Ellipse(double iMajor, double iMinor, double iStart, double iEnd)
  {
    return Factory()->CreateEllipse(iMajor, iMinor, kEllipsePlane, iStart, iEnd);
  }
  static KORMathPoint OnEllipse(double iMajor, double iMinor, double iAngle)
  {
    return kEllipsePlane.GetOrigin() + (iMajor * std::cos(iAngle)) * KORMathVector(kEllipsePlane.GetFirstDirection()) +
           (iMinor * std::sin(iAngle)) * KORMathVector(kEllipsePlane.GetSecondDirection());
  }
};
} // namespace

TEST_F(KOREllipseTOVTest, TheParameterIsTheEccentricAngleTimesTheAxesNorm)
{
  KOREllipse* ellipse = Ellipse(4.0, 3.0, 0.0, KORPIBY2);
  KORCrvLimits limits;
  ellipse->GetLimits(limits);
  EXPECT_DOUBLE_EQ(limits.GetLowParam(), 0.0);
  EXPECT_DOUBLE_EQ(limits.GetHighParam(), 2.5 * KORPI);
  KORExpectNearPoint(KOREvalAt(ellipse, 2.5 * KORPI).point,
                     kEllipsePlane.GetOrigin() + 3.0 * KORMathVector(kEllipsePlane.GetSecondDirection()), 1e-14);
  for (double w = -3.0; w < 20.0; w += 0.9)
  {
    KORExpectNearPoint(KOREvalAt(ellipse, w).point, OnEllipse(4.0, 3.0, w / 5.0), 1e-13);
    KORExpectConsistentDerivatives(ellipse, w, 1e-4, 1e-7);
  }
  // Arc length of a quarter: a E(e) with e = sqrt(7) / 4 (complete elliptic integral of the second kind).
  EXPECT_NEAR(KORArcLength(ellipse, 0.0, 2.5 * KORPI), 5.525873040177317, 1e-9);

  // Negative angles stay negative.
  KOREllipse* negative = Ellipse(4.0, 3.0, -1.0, 1.0);
  negative->GetLimits(limits);
  EXPECT_DOUBLE_EQ(limits.GetLowParam(), -5.0);
  EXPECT_DOUBLE_EQ(negative->GetStartAngle(), -1.0);
}

TEST_F(KOREllipseTOVTest, AxesAreCheckedAndRefusedEllipsesLeaveNothing)
{
  struct Case
  {
    double major;
    double minor;
    const char* text;
  };
  const long before = ObjectCount();
  for (const Case& c : {Case{3.0, 4.0, "Major Axis - Minor Axis"}, Case{3.0, 0.0, "Minor Axis and Major Axis"},
                        Case{3.0, -1.0, "Minor Axis and Major Axis"}})
  {
    const KORRaised raised = KORRaisedBy([&] { Ellipse(c.major, c.minor, 0.0, 1.0); });
    EXPECT_EQ(raised.id, 0x20008u);
    EXPECT_EQ(raised.text, c.text);
  }
  EXPECT_EQ(KORRaisedBy([&] { Ellipse(3.0, 2.0, 1.0, 1.0); }).id, 0x20008u);
  EXPECT_EQ(ObjectCount(), before);
  KOREllipse* round = Ellipse(3.0, 3.0, 0.0, 1.0);
  EXPECT_DOUBLE_EQ(round->GetEccentricity(), 0.0);

  // A refused change leaves the ellipse as it was.
  KOREllipse* ellipse = Ellipse(4.0, 3.0, 0.0, 1.0);
  EXPECT_EQ(KORRaisedBy([&] { ellipse->SetMinorAxis(5.0); }).id, 0x20008u);
  EXPECT_EQ(ellipse->GetMinorAxis(), 3.0);
}

TEST_F(KOREllipseTOVTest, InversionGivesTheEccentricAngleAndSurvivesResizing)
{
  KOREllipse* ellipse = Ellipse(4.0, 3.0, 0.0, KOR2PI);
  KORCrvParam param;
  ASSERT_EQ(ellipse->GetParam(OnEllipse(4.0, 3.0, KORPI / 3.0), param), KORCurve::KOROneSolution);
  EXPECT_NEAR(param.GetParam(), 5.0 * KORPI / 3.0, 1e-12);
  EXPECT_EQ(ellipse->GetParam(kEllipsePlane.GetOrigin(), param), KORCurve::KORInfiniteSolutions);
  EXPECT_EQ(ellipse->GetParam(OnEllipse(4.0, 3.0, 0.0), param), KORCurve::KORSolutionOnSeam);

  ellipse->SetMajorAxis(6.0);
  ASSERT_EQ(ellipse->GetParam(OnEllipse(6.0, 3.0, KORPI / 3.0), param), KORCurve::KOROneSolution);
  EXPECT_NEAR(param.GetParam(), 5.0 * KORPI / 3.0, 1e-12);
  KORTOVOutput dump;
  dump.CollectString();
  KORImplOf<KOREllipseTOV>(ellipse)->Dump(dump);
  EXPECT_NE(dump.GetString().find(" Major & Minor axis are 6 & 3\n"), std::string::npos) << dump.GetString();
  EXPECT_NE(dump.GetString().find(" Parametrization unit is 1.34164\n"), std::string::npos) << dump.GetString();
}

TEST_F(KOREllipseTOVTest, AHalfTurnKeepsTheEllipseAQuarterTurnDoesNot)
{
  KOREllipse* ellipse = Ellipse(4.0, 3.0, 0.0, KOR2PI);
  const KORMathLine axis(kEllipsePlane.GetOrigin(), KORMathVector(kEllipsePlane.GetNormal()));
  KORMathTransformation1D map;
  ASSERT_EQ(ellipse->IsInvariant(KORMathTransformation(KORPI, axis), &map), 1);
  EXPECT_DOUBLE_EQ(map.GetMatrix1D(), 1.0);
  EXPECT_NEAR(map.GetVector1D(), 5.0 * KORPI, 1e-12);
  EXPECT_EQ(ellipse->IsInvariant(KORMathTransformation(KORPIBY2, axis), &map), 0);
  KOREllipse* round = Ellipse(3.0, 3.0, 0.0, KOR2PI);
  EXPECT_EQ(round->IsInvariant(KORMathTransformation(KORPIBY2, axis), &map), 1);

  // Without a closed form, confusion compares ends, tangents and samples.
  KOREllipse* same = Ellipse(4.0, 3.0, 0.0, KOR2PI);
  EXPECT_EQ(ellipse->IsConfused(KORMathTransformation(), same, &map), 1);
  EXPECT_TRUE(map.IsIdentity(1e-12));
  KOREllipse* other = Ellipse(4.0, 2.0, 0.0, KOR2PI);
  EXPECT_EQ(ellipse->IsConfused(KORMathTransformation(), other, &map), 0);
}

TEST_F(KOREllipseTOVTest, BoxesHoldDenseSamples)
{
  KOREllipse* ellipse = Ellipse(4.0, 1.5, 0.3, 2.0);
  KORMathBox box;
  ellipse->GetBoundingBox(box);
  KORMathBox sampled;
  KORCrvLimits limits;
  ellipse->GetLimits(limits);
  const double low = limits.GetLowParam();
  const double high = limits.GetHighParam();
  for (int i = 0; i <= 4000; ++i)
    sampled.AddInside(KOREvalAt(ellipse, low + (high - low) * i / 4000.0).point);
  EXPECT_TRUE(box.IsContaining(sampled));
  EXPECT_TRUE(sampled.IsContaining(box, 1e-4));
}

TEST_F(KOREllipseTOVTest, AStretchAlongTheMinorAxisCanMakeItACircle)
{
  KOREllipse* ellipse = Ellipse(4.0, 3.0, 0.5, 2.0);
  // Scaling by 4/3 along V (the X axis here) about the centre.
  const KORMathPoint c = kEllipsePlane.GetOrigin();
  const double s = 4.0 / 3.0;
  const KORMathTransformation stretch(s, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, c.GetX() * (1.0 - s), 0.0, 0.0);
  KORTransfoManager manager(stretch, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
  manager.Add(ellipse, nullptr);
  manager.Run();
  auto* image = dynamic_cast<KORCircle*>(manager.ReadImage(ellipse));
  ASSERT_NE(image, nullptr);
  EXPECT_NEAR(image->GetRadius(), 4.0, 1e-12);
  KORMathTransformation1D* map = nullptr;
  ASSERT_TRUE(manager.RetrieveTransfoW(ellipse, map));
  ASSERT_NE(map, nullptr);
  KORCrvLimits limits;
  ellipse->GetLimits(limits);
  for (double ratio = 0.0; ratio <= 1.0; ratio += 0.125)
  {
    const double w = limits.GetLowParam() + ratio * (limits.GetHighParam() - limits.GetLowParam());
    KORExpectNearPoint(KOREvalAt(image, map->Apply(w)).point, stretch.Apply(KOREvalAt(ellipse, w).point), 1e-10);
  }
}
