#include "KORFrFImplicitProfileTestScene.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPoints.h"
#include "KORRaisedId.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const KORImplProfGuide KORSegProfA{2.0, 0.5, 3.0, -1.0};
const KORImplProfGuide KORSegProfB{-1.0, 2.0, 0.5, 3.5};

const double KORSegProfWs[] = {0.0, 0.25, 0.6, 1.0};

// A segment profile on a scene; with iConstrained, one sweep constraint with the given laws (a law of
// value 0 is absent).
struct KORSegProfFixture
{
  KORSegProfFixture(std::vector<KORImplProfGuide> iLimits, std::vector<KORImplProfGuide> iMiddles, bool iConstrained,
                    double iAngle, double iBefore, double iAfter, long iCoupled = -1)
    : scene(std::move(iLimits), std::move(iMiddles), iCoupled)
  {
    if (iConstrained)
    {
      constraint.reset(CreateSweepConstraint(static_cast<KORGeometry*>(nullptr), iAngle ? scene.Law(iAngle) : nullptr,
                                             nullptr, iBefore ? scene.Law(iBefore) : nullptr,
                                             iAfter ? scene.Law(iAfter) : nullptr, nullptr, ContinuityPosition));
      constraints[0] = constraint.get();
    }
    profile.reset(CreateSegmentProfile(scene.Factory(), scene.Guides(), scene.Frame(), scene.Coupling(),
                                       iConstrained ? constraints : nullptr, iConstrained ? 1 : 0));
  }
  // Both ends through output type 1.
  bool Ends(double iW, KORMathPoint& oStart, KORMathPoint& oEnd) const
  {
    double values[6];
    if (!profile->Eval(iW, nullptr, 1, values))
      return false;
    oStart = KORMathPoint(values);
    oEnd = KORMathPoint(values + 3);
    return true;
  }
  KORImplProfScene scene;
  KORImplProfConstraintHandle constraint;
  KORFrFShapeConstraint* constraints[1] = {nullptr};
  KORImplProfHandle profile;
};

KORMathVector KORSegProfUnit(KORMathVector iVector)
{
  iVector.Normalize();
  return iVector;
}

// Rodrigues' rotation of a vector about a unit axis.
KORMathVector KORSegProfRotate(const KORMathVector& iV, const KORMathVector& iAxis, double iAngle)
{
  return std::cos(iAngle) * iV + std::sin(iAngle) * (iAxis ^ iV) + ((iAxis * iV) * (1 - std::cos(iAngle))) * iAxis;
}
} // namespace

// Two limit guides: the segment between the guide points, stretched by the length laws along its own
// direction; output type 3 is the degree-1 form on knots 0 and its length, types 1 and 2 its poles.
TEST(KORFrFSegmentProfile, BetweenTwoGuidesStretchedByTheLengthLaws)
{
  struct Row
  {
    bool constrained;
    double before, after;
  };
  for (const Row& row : {Row{false, 0.0, 0.0}, Row{true, 0.5, 0.75}})
  {
    KORSegProfFixture fixture({KORSegProfA, KORSegProfB}, {}, row.constrained, 0.0, row.before, row.after);
    EXPECT_EQ(KORRaisedId(([&] { fixture.profile->SetProfileType(1); })), 0u);
    EXPECT_EQ(fixture.profile->GetNumberOfPoints(), 2);
    EXPECT_FALSE(fixture.profile->IsRational());
    for (double w : KORSegProfWs)
    {
      const KORMathPoint p0 = fixture.scene.GuidePoint(0, w);
      const KORMathPoint p1 = fixture.scene.GuidePoint(1, w);
      const KORMathVector d = KORSegProfUnit(p1 - p0);
      const KORMathPoint start = p0 - row.before * d;
      const KORMathPoint end = p1 + row.after * d;
      KORMathPoint s, e;
      ASSERT_TRUE(fixture.Ends(w, s, e)) << w;
      EXPECT_LT(s.DistanceTo(start), 1e-9) << w;
      EXPECT_LT(e.DistanceTo(end), 1e-9) << w;
      KORMathSetOfPoints set(2);
      ASSERT_TRUE(fixture.profile->Eval(w, nullptr, 2, &set));
      EXPECT_LT(set.GetPoint(0).DistanceTo(start), 1e-9);
      EXPECT_LT(set.GetPoint(1).DistanceTo(end), 1e-9);
      const std::unique_ptr<KORFrFNurbsMultiForm> section = KORImplProfSection(*fixture.profile, w);
      ASSERT_TRUE(section);
      EXPECT_EQ(section->GetKnotVector()->GetDegree(), 1);
      EXPECT_FALSE(section->IsRational());
      const KORKnotVector* knots = section->GetKnotVector();
      ASSERT_EQ(knots->GetNumberOfKnots(), 2);
      const double* values = nullptr;
      knots->GetKnots(values);
      EXPECT_EQ(values[0], 0.0);
      EXPECT_NEAR(values[1], start.DistanceTo(end), 1e-9);
      EXPECT_EQ(knots->GetKnotMultiplicity(1), 2);
      const std::vector<KORMathPoint> points = KORImplProfSample(*section, 200);
      for (std::size_t k = 0; k < points.size(); ++k)
        EXPECT_LT(points[k].DistanceTo(start + (k / 200.0) * (end - start)), 1e-9);
    }
    double homogeneous[8];
    EXPECT_FALSE(fixture.profile->Eval(0.5, nullptr, 4, homogeneous));
    KORCurve* curve = fixture.profile->GetOneCurve(0);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(fixture.profile->GetOneCurve(0), curve);
  }
}

// One limit and one middle guide without constraint: the segment centred on the middle guide's point.
TEST(KORFrFSegmentProfile, CentredOnTheMiddleGuide)
{
  KORSegProfFixture fixture({KORSegProfA}, {KORSegProfB}, false, 0.0, 0.0, 0.0);
  EXPECT_EQ(KORRaisedId(([&] { fixture.profile->SetProfileType(3); })), 0u);
  for (double w : KORSegProfWs)
  {
    const KORMathPoint p0 = fixture.scene.GuidePoint(0, w);
    const KORMathPoint middle = fixture.scene.GuidePoint(1, w);
    KORMathPoint s, e;
    ASSERT_TRUE(fixture.Ends(w, s, e));
    EXPECT_LT(s.DistanceTo(p0), 1e-9);
    EXPECT_LT((0.5 * (s + e)).DistanceTo(middle), 1e-9);
  }
}

// One limit and one middle guide with a constraint: from the limit point, the direction to the middle
// point turned by the angle (degrees) about the frame normal along the guide, a1 before and a2 after;
// without length laws the segment collapses, which type 1 returns and type 3 refuses.
TEST(KORFrFSegmentProfile, FromAGuideAtAnAngle)
{
  for (double angle : {30.0, -75.0})
  {
    KORSegProfFixture fixture({KORSegProfA}, {KORSegProfB}, true, angle, 0.5, 2.0);
    EXPECT_EQ(KORRaisedId(([&] { fixture.profile->SetProfileType(2); })), 0u);
    // The section planes are x = 10 w: their normal is local x, the way the guides run.
    const KORMathVector normal = KORImplProfPlace.Direction(1, 0, 0);
    for (double w : KORSegProfWs)
    {
      const KORMathPoint p0 = fixture.scene.GuidePoint(0, w);
      const KORMathVector d = KORSegProfUnit(fixture.scene.GuidePoint(1, w) - p0);
      const KORMathVector e = KORSegProfRotate(d, normal, angle * KORDegreeToRadian);
      KORMathPoint s, t;
      ASSERT_TRUE(fixture.Ends(w, s, t)) << angle << " " << w;
      EXPECT_LT(s.DistanceTo(p0 - 0.5 * e), 1e-9) << angle << " " << w;
      EXPECT_LT(t.DistanceTo(p0 + 2.0 * e), 1e-9) << angle << " " << w;
    }
  }
  KORSegProfFixture collapsed({KORSegProfA}, {KORSegProfB}, true, 30.0, 0.0, 0.0);
  KORMathPoint s, e;
  ASSERT_TRUE(collapsed.Ends(0.4, s, e));
  EXPECT_LT(s.DistanceTo(collapsed.scene.GuidePoint(0, 0.4)), 1e-9);
  EXPECT_EQ(s, e);
  EXPECT_FALSE(KORImplProfSection(*collapsed.profile, 0.4));
  EXPECT_EQ(KORImplProfKeyOf([&] { collapsed.profile->GetOneCurve(0); }),
            "KORGeometricOperators:GeoOpInLoftIdenticalGuides_ERR_3009");
}

// Configurations without a segment: a functional guide, one plain limit guide without reference, and a
// case needing the second coupled point that the coupling lacks.
TEST(KORFrFSegmentProfile, UnevaluableConfigurationsFail)
{
  KORSegProfFixture lone({KORSegProfA}, {}, false, 0.0, 0.0, 0.0);
  EXPECT_EQ(KORRaisedId(([&] { lone.profile->SetProfileType(0); })), 0u);
  EXPECT_FALSE(KORImplProfSection(*lone.profile, 0.5));

  KORSegProfFixture uncoupled({KORSegProfA, KORSegProfB}, {}, false, 0.0, 0.0, 0.0, 1);
  EXPECT_EQ(KORRaisedId(([&] { uncoupled.profile->SetProfileType(1); })), 0u);
  KORMathPoint s, e;
  EXPECT_FALSE(uncoupled.Ends(0.5, s, e));
  EXPECT_EQ(KORImplProfKeyOf([&] { uncoupled.profile->GetOneCurve(0); }),
            "KORGeometricOperators:GeoOpInLoftIdenticalGuides_ERR_3009");

  KORFrFCompositeCurve* limit[2] = {uncoupled.scene.LimitCcv(0), uncoupled.scene.LimitCcv(1)};
  KORGeometry* functional[1] = {uncoupled.scene.LimitCcv(0)->GetOneCurve(0)};
  KORFrFSetOfGuides* withFunctional = CreateSetOfGuides(2, limit, 0, nullptr, 1, functional);
  KORImplProfHandle profile(CreateSegmentProfile(uncoupled.scene.Factory(), withFunctional, uncoupled.scene.Frame(),
                                                 uncoupled.scene.Coupling(), nullptr, 0));
  EXPECT_EQ(KORRaisedId(([&] { profile->SetProfileType(0); })), 0u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(([&] { profile->SetProfileType(1); })), 0x20002u);
  profile.reset();
  Remove(withFunctional);
}
