#include "KORFrFImplicitProfileTestScene.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPoints.h"
#include "KORRaisedId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Slanted guides so that the section changes with w.
const KORImplProfGuide KORCircProfA{2.0, 0.5, 3.0, -1.0};
const KORImplProfGuide KORCircProfB{-1.0, 2.0, 0.5, 3.5};
const KORImplProfGuide KORCircProfC{-2.0, -1.5, -1.0, -3.0};

const double KORCircProfWs[] = {0.0, 0.3, 0.77, 1.0};

// The circumcentre of three points.
KORMathPoint KORCircProfCircumcentre(const KORMathPoint& iP0, const KORMathPoint& iP1, const KORMathPoint& iP2)
{
  const KORMathVector a = iP0 - iP2;
  const KORMathVector b = iP1 - iP2;
  const KORMathVector axb = a ^ b;
  return iP2 + (((a * a) * b - (b * b) * a) ^ axb) / (2.0 * (axb * axb));
}

double KORCircProfMaxRadiusError(const std::vector<KORMathPoint>& iPoints, const KORMathPoint& iCentre, double iRadius)
{
  double error = 0.0;
  for (const KORMathPoint& point : iPoints)
    error = std::max(error, std::fabs(point.DistanceTo(iCentre) - iRadius));
  return error;
}

// The ends of an arc are the two points, in either order.
bool KORCircProfEndsAre(const std::vector<KORMathPoint>& iPoints, const KORMathPoint& iA, const KORMathPoint& iB,
                        double iTolerance)
{
  const KORMathPoint& s = iPoints.front();
  const KORMathPoint& e = iPoints.back();
  return (s.DistanceTo(iA) < iTolerance && e.DistanceTo(iB) < iTolerance) ||
         (s.DistanceTo(iB) < iTolerance && e.DistanceTo(iA) < iTolerance);
}

// A circle profile on a scene, with one sweep constraint of the given laws (none when all are null and
// there is no geometry).
struct KORCircProfFixture
{
  KORCircProfFixture(std::vector<KORImplProfGuide> iLimits, std::vector<KORImplProfGuide> iMiddles, long iChoice,
                     double iRadius, bool iAngles, double iPhi = 0.0, double iTheta = 0.0, long iCoupled = -1)
    : scene(std::move(iLimits), std::move(iMiddles), iCoupled)
  {
    profile.reset(CreateCircleProfile(scene.Factory(), scene.Guides(), scene.Frame(), scene.Coupling(), iChoice,
                                      nullptr, 0));
    KORLaw* radius = iRadius > 0.0 ? scene.Law(iRadius) : nullptr;
    KORLaw* phi = iAngles ? scene.Law(iPhi) : nullptr;
    KORLaw* theta = iAngles ? scene.Law(iTheta) : nullptr;
    if (radius || phi)
    {
      constraint.reset(CreateSweepConstraint(static_cast<KORGeometry*>(nullptr), phi, theta, nullptr, nullptr, radius,
                                             ContinuityPosition));
      constraints[0] = constraint.get();
      profile->SetShapeConstraints(1, constraints);
    }
  }
  KORImplProfScene scene;
  KORImplProfConstraintHandle constraint;
  KORFrFShapeConstraint* constraints[1] = {nullptr};
  KORImplProfHandle profile;
};
} // namespace

// Three guides: at every w the section is the circumcircle of the three guide points (closed form), a
// rational quintic of 6 poles from the first point to the last through the middle one; the other output
// types give the same poles.
TEST(KORFrFCircleProfile, ThroughThreeGuidesIsTheirCircumcircle)
{
  KORCircProfFixture fixture({KORCircProfA, KORCircProfB, KORCircProfC}, {}, 1, 0.0, false);
  KORFrFImplicitProfile& profile = *fixture.profile;
  EXPECT_EQ(KORRaisedId(([&] { profile.SetProfileType(1); })), 0u);
  EXPECT_EQ(profile.GetNumberOfPoints(), 6);
  EXPECT_TRUE(profile.IsRational());
  for (double w : KORCircProfWs)
  {
    const KORMathPoint p0 = fixture.scene.GuidePoint(0, w);
    const KORMathPoint p1 = fixture.scene.GuidePoint(1, w);
    const KORMathPoint p2 = fixture.scene.GuidePoint(2, w);
    const KORMathPoint centre = KORCircProfCircumcentre(p0, p1, p2);
    const double radius = centre.DistanceTo(p0);
    const std::unique_ptr<KORFrFNurbsMultiForm> section = KORImplProfSection(profile, w);
    ASSERT_TRUE(section) << w;
    EXPECT_EQ(section->GetKnotVector()->GetDegree(), 5);
    ASSERT_EQ(section->GetNumberOfCPs(), 6);
    const std::vector<KORMathPoint> points = KORImplProfSample(*section, 400);
    EXPECT_LT(KORCircProfMaxRadiusError(points, centre, radius), 1e-9 * radius) << w;
    EXPECT_TRUE(KORCircProfEndsAre(points, p0, p2, 1e-9)) << w;
    double nearest = 1e300;
    for (const KORMathPoint& point : points)
      nearest = std::min(nearest, point.DistanceTo(p1));
    EXPECT_LT(nearest, 0.02 * radius) << w;

    double poles[18];
    double homogeneous[24];
    KORMathSetOfPoints set(6);
    ASSERT_TRUE(profile.Eval(w, nullptr, 1, poles));
    ASSERT_TRUE(profile.Eval(w, nullptr, 4, homogeneous));
    ASSERT_TRUE(profile.Eval(w, nullptr, 2, &set));
    for (long i = 0; i < 6; ++i)
    {
      const KORMathPoint pole = section->GetControlPoints()[i];
      const double weight = section->GetWeights()[i];
      EXPECT_LT(pole.DistanceTo(KORMathPoint(poles + 3 * i)), 1e-12);
      EXPECT_LT(pole.DistanceTo(set.GetPoint(i)), 1e-12);
      EXPECT_NEAR(homogeneous[4 * i + 3], weight, 1e-15);
      EXPECT_LT(pole.DistanceTo(KORMathPoint(homogeneous[4 * i] / weight, homogeneous[4 * i + 1] / weight,
                                             homogeneous[4 * i + 2] / weight)),
                1e-12);
    }
  }
  KORMathSetOfPoints tooSmall(5);
  EXPECT_FALSE(profile.Eval(0.5, nullptr, 2, &tooSmall));
  for (long type : {0L, 5L, -1L})
    EXPECT_FALSE(profile.Eval(0.5, nullptr, type, fixture.constraints));

  KORCurve* curve = profile.GetOneCurve(0);
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(profile.GetOneCurve(0), curve);
  EXPECT_EQ(profile.GetOneCurve(1), nullptr);
  EXPECT_EQ(profile.GetOneCurve(-1), nullptr);
}

// Two guides and a radius R above half the chord h: the circle of radius R through both points, its
// centre at sqrt(R^2 - h^2) on the side each choice gives, the arc longer than a half circle for choices
// 1 and 3, bulging to N x chord for choices 1 and 2 and to the other side for 3 and 4.
TEST(KORFrFCircleProfile, TwoGuidesAndARadiusGiveTheChosenArc)
{
  struct Row
  {
    long choice;
    double centreSide;
    bool longArc;
    double bulgeSide;
  };
  const Row rows[] = {{1, 1.0, true, 1.0}, {2, -1.0, false, 1.0}, {3, -1.0, true, -1.0}, {4, 1.0, false, -1.0}};
  for (const Row& row : rows)
  {
    KORCircProfFixture fixture({KORCircProfA, KORCircProfB}, {}, row.choice, 4.0, false);
    EXPECT_EQ(KORRaisedId(([&] { fixture.profile->SetProfileType(2); })), 0u);
    for (double w : KORCircProfWs)
    {
      const KORMathPoint p0 = fixture.scene.GuidePoint(0, w);
      const KORMathPoint p1 = fixture.scene.GuidePoint(1, w);
      const KORMathVector chord = p1 - p0;
      KORMathVector side = fixture.scene.SectionNormal(w) ^ chord;
      side.Normalize();
      const double h = 0.5 * chord.Norm();
      const KORMathPoint middle = 0.5 * (p0 + p1);
      const KORMathPoint centre = middle + row.centreSide * std::sqrt(16.0 - h * h) * side;
      const std::unique_ptr<KORFrFNurbsMultiForm> section = KORImplProfSection(*fixture.profile, w);
      ASSERT_TRUE(section) << row.choice << " " << w;
      const std::vector<KORMathPoint> points = KORImplProfSample(*section, 400);
      EXPECT_LT(KORCircProfMaxRadiusError(points, centre, 4.0), 1e-9) << row.choice << " " << w;
      EXPECT_TRUE(KORCircProfEndsAre(points, p0, p1, 1e-9)) << row.choice << " " << w;
      double farthest = -1e300;
      for (const KORMathPoint& point : points)
        farthest = std::max(farthest, row.bulgeSide * ((point - middle) * side));
      EXPECT_GT(farthest, row.longArc ? 4.0 : 0.0) << row.choice << " " << w;
      EXPECT_LT(farthest, row.longArc ? 8.0 + 1e-9 : 4.0) << row.choice << " " << w;
    }
  }
}

// R equal to half the chord: the half circle centred on the chord's middle, the limit of the arcs of
// slightly larger radii (same side, same ends in the same order); a smaller R is refused.
TEST(KORFrFCircleProfile, HalfChordRadiusIsTheHalfCircleAndBelowIsRefused)
{
  // Guides 2 apart in y, so that half the chord is 1 at every w.
  const KORImplProfGuide upper{1.0, 0.5, 1.0, 0.5};
  const KORImplProfGuide lower{-1.0, 0.5, -1.0, 0.5};
  for (long choice = 1; choice <= 4; ++choice)
  {
    KORCircProfFixture exact({upper, lower}, {}, choice, 1.0, false);
    KORCircProfFixture larger({upper, lower}, {}, choice, 1.0 + 1e-10, false);
    for (double w : KORCircProfWs)
    {
      const KORMathPoint p0 = exact.scene.GuidePoint(0, w);
      const KORMathPoint p1 = exact.scene.GuidePoint(1, w);
      const KORMathPoint middle = 0.5 * (p0 + p1);
      const std::unique_ptr<KORFrFNurbsMultiForm> section = KORImplProfSection(*exact.profile, w);
      const std::unique_ptr<KORFrFNurbsMultiForm> limit = KORImplProfSection(*larger.profile, w);
      ASSERT_TRUE(section && limit) << choice << " " << w;
      const std::vector<KORMathPoint> points = KORImplProfSample(*section, 400);
      const std::vector<KORMathPoint> near = KORImplProfSample(*limit, 400);
      EXPECT_LT(KORCircProfMaxRadiusError(points, middle, 1.0), 1e-9) << choice << " " << w;
      EXPECT_TRUE(KORCircProfEndsAre(points, p0, p1, 1e-9)) << choice << " " << w;
      for (std::size_t k : {std::size_t(0), std::size_t(200), std::size_t(400)})
        EXPECT_LT(points[k].DistanceTo(near[k]), 1e-4) << choice << " " << w << " " << k;
    }
  }
  KORCircProfFixture smaller({upper, lower}, {}, 1, 0.999, false);
  EXPECT_EQ(KORImplProfKeyOf([&] { KORImplProfSection(*smaller.profile, 0.5); }),
            "KORGeometricOperators:GeoOpInSweepInvalidRadius_ERR_3007");
}

// A centre guide and a passing guide with start and end angles: radius |P1 - P0| without a radius law,
// the arc starting at the passing point and turning about N (choice 1) or -N (choice 2).
TEST(KORFrFCircleProfile, CentreAndPassingPointTurnFromThePassingPoint)
{
  for (long choice : {1L, 2L})
  {
    KORCircProfFixture fixture({}, {KORCircProfA, KORCircProfB}, choice, 0.0, true, 0.0, KORPIBY2);
    EXPECT_EQ(KORRaisedId(([&] { fixture.profile->SetProfileType(3); })), 0u);
    for (double w : KORCircProfWs)
    {
      const KORMathPoint centre = fixture.scene.GuidePoint(0, w);
      const KORMathPoint passing = fixture.scene.GuidePoint(1, w);
      const double radius = centre.DistanceTo(passing);
      KORMathVector quarter = (choice == 1 ? 1.0 : -1.0) * fixture.scene.SectionNormal(w) ^ (passing - centre);
      quarter.Normalize();
      const std::unique_ptr<KORFrFNurbsMultiForm> section = KORImplProfSection(*fixture.profile, w);
      ASSERT_TRUE(section) << choice << " " << w;
      const std::vector<KORMathPoint> points = KORImplProfSample(*section, 200);
      EXPECT_LT(KORCircProfMaxRadiusError(points, centre, radius), 1e-9 * radius);
      EXPECT_LT(points.front().DistanceTo(passing), 1e-9);
      EXPECT_LT(points.back().DistanceTo(centre + radius * quarter), 1e-9);
    }
  }
}

// One middle guide and a radius: the full circle about the guide point in the section plane, starting on
// the plane's first direction.
TEST(KORFrFCircleProfile, CentreAndRadiusGiveTheFullCircle)
{
  KORCircProfFixture fixture({}, {KORCircProfB}, 1, 2.5, false);
  EXPECT_EQ(KORRaisedId(([&] { fixture.profile->SetProfileType(4); })), 0u);
  for (double w : KORCircProfWs)
  {
    const KORMathPoint centre = fixture.scene.GuidePoint(0, w);
    const std::unique_ptr<KORMathPlane> plane = fixture.scene.SectionPlane(w);
    const std::unique_ptr<KORFrFNurbsMultiForm> section = KORImplProfSection(*fixture.profile, w);
    ASSERT_TRUE(section) << w;
    const std::vector<KORMathPoint> points = KORImplProfSample(*section, 400);
    EXPECT_LT(KORCircProfMaxRadiusError(points, centre, 2.5), 1e-9);
    for (const KORMathPoint& point : points)
      EXPECT_LT(std::fabs((point - centre) * plane->GetNormal()), 1e-9);
    EXPECT_LT(points.front().DistanceTo(centre + 2.5 * plane->GetFirstDirection()), 1e-9);
    EXPECT_LT(points.back().DistanceTo(points.front()), 1e-9);
  }
}

// Configurations without a circle: Eval answers 0 at every w and GetOneCurve raises the keyed error;
// so does a case whose coupling lacks a coupled point the case needs.
TEST(KORFrFCircleProfile, UnevaluableConfigurationsFailAtEveryParameter)
{
  struct Row
  {
    const char* name;
    std::vector<KORImplProfGuide> limits;
    std::vector<KORImplProfGuide> middles;
    double radius;
    bool angles;
    long coupled;
    long expectedCase;
  };
  const Row rows[] = {
    {"two limit guides, no constraint", {KORCircProfA, KORCircProfB}, {}, 0.0, false, -1, 0},
    {"three limits, two coupled", {KORCircProfA, KORCircProfB, KORCircProfC}, {}, 0.0, false, 2, 1},
    {"radius on two limits, one coupled", {KORCircProfA, KORCircProfB}, {}, 3.0, false, 1, 2},
    {"angles on two middles, one coupled", {}, {KORCircProfA, KORCircProfB}, 0.0, true, 1, 3},
    {"angles on one limit", {KORCircProfA}, {}, 0.0, true, -1, 0},
    {"three aligned limits",
     {{1.0, 1.0, 2.0, 2.0}, {0.0, 0.0, 0.0, 0.0}, {-1.0, -1.0, -2.0, -2.0}},
     {},
     0.0,
     false,
     -1,
     1},
  };
  for (const Row& row : rows)
  {
    KORCircProfFixture fixture(row.limits, row.middles, 1, row.radius, row.angles, 0.0, 1.0, row.coupled);
    EXPECT_EQ(KORRaisedId(([&] { fixture.profile->SetProfileType(row.expectedCase); })), 0u) << row.name;
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(([&] { fixture.profile->SetProfileType(row.expectedCase + 1); })),
              0x20002u)
      << row.name;
    for (double w : {0.0, 0.5, 1.0})
      EXPECT_FALSE(KORImplProfSection(*fixture.profile, w)) << row.name;
    EXPECT_EQ(KORImplProfKeyOf([&] { fixture.profile->GetOneCurve(0); }),
              "KORGeometricOperators:GeoOpInLoftIdenticalGuides_ERR_3009")
      << row.name;
  }
}

// Null references are refused before anything is made; a configuration without a case is still made.
TEST(KORFrFCircleProfile, CreationRefusesNullReferencesOnly)
{
  KORImplProfScene scene({KORCircProfA}, {});
  KORGeoFactory* factory = scene.Factory();
  KORFrFSetOfGuides* guides = scene.Guides();
  KORFrFMovingFrame* frame = scene.Frame();
  KORFrFCoupling* coupling = scene.Coupling();
  KORFrFShapeConstraint* none[1] = {nullptr};
  struct Row
  {
    KORGeoFactory* factory;
    KORFrFSetOfGuides* guides;
    KORFrFMovingFrame* frame;
    KORFrFCoupling* coupling;
    KORFrFShapeConstraint** constraints;
    long count;
    unsigned int id;
  };
  const Row rows[] = {
    {nullptr, guides, frame, coupling, nullptr, 0, 0x20003}, {factory, nullptr, frame, coupling, nullptr, 0, 0x20003},
    {factory, guides, nullptr, coupling, nullptr, 0, 0x20003}, {factory, guides, frame, nullptr, nullptr, 0, 0x20003},
    {factory, guides, frame, coupling, nullptr, 1, 0x20003},   {factory, guides, frame, coupling, none, 1, 0x20003},
    {factory, guides, frame, coupling, nullptr, -1, 0x20008},
  };
  for (const Row& row : rows)
  {
    KORFrFImplicitProfile* circle = nullptr;
    KORFrFImplicitProfile* segment = nullptr;
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] {
                circle = CreateCircleProfile(row.factory, row.guides, row.frame, row.coupling, 1, row.constraints,
                                             row.count);
              }),
              row.id);
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] {
                segment = CreateSegmentProfile(row.factory, row.guides, row.frame, row.coupling, row.constraints,
                                               row.count);
              }),
              row.id);
    EXPECT_EQ(circle, nullptr);
    EXPECT_EQ(segment, nullptr);
  }
  KORImplProfHandle caseless(CreateCircleProfile(factory, guides, frame, coupling, 1, nullptr, 0));
  ASSERT_TRUE(caseless);
  EXPECT_EQ(KORRaisedId(([&] { caseless->SetProfileType(0); })), 0u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { caseless->SetShapeConstraints(1, none); }), 0x20003u);
  EXPECT_EQ(KORRaisedId(([&] { caseless->SetProfileType(0); })), 0u);
}

// A sweep parameter that is not a number gives no section, and a radius whose square overflows gives
// no circle, never poles that are not numbers.
TEST(KORFrFCircleProfile, NotANumberGivesNoSection)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  KORCircProfFixture three({KORCircProfA, KORCircProfB, KORCircProfC}, {}, 1, 0.0, false);
  KORCircProfFixture twoWithRadius({KORCircProfA, KORCircProfB}, {}, 1, 3.0, false);
  KORCircProfFixture full({}, {KORCircProfB}, 1, 1.0, false);
  KORImplProfScene scene({KORCircProfA, KORCircProfB}, {});
  KORImplProfHandle segment(
    CreateSegmentProfile(scene.Factory(), scene.Guides(), scene.Frame(), scene.Coupling(), nullptr, 0));
  double values[24];
  for (KORFrFImplicitProfile* profile :
       {three.profile.get(), twoWithRadius.profile.get(), full.profile.get(), segment.get()})
  {
    EXPECT_FALSE(profile->Eval(nan, nullptr, 1, values));
    EXPECT_TRUE(profile->Eval(0.5, nullptr, 1, values));
  }
  for (long choice : {1L, 2L})
  {
    KORCircProfFixture huge({KORCircProfA, KORCircProfB}, {}, choice, 1e200, false);
    EXPECT_FALSE(huge.profile->Eval(0.5, nullptr, 1, values)) << choice;
  }
}

// Beyond the guides' ends the section plane misses them: no section, whatever the output type, and the
// sections within the guides are still made.
TEST(KORFrFCircleProfile, PlaneMissingAGuideGivesNoSection)
{
  KORCircProfFixture three({KORCircProfA, KORCircProfB, KORCircProfC}, {}, 1, 0.0, false);
  KORCircProfFixture twoWithRadius({KORCircProfA, KORCircProfB}, {}, 1, 3.0, false);
  KORImplProfScene scene({KORCircProfA, KORCircProfB}, {});
  KORImplProfHandle segment(
    CreateSegmentProfile(scene.Factory(), scene.Guides(), scene.Frame(), scene.Coupling(), nullptr, 0));
  double values[24];
  for (KORFrFImplicitProfile* profile : {three.profile.get(), twoWithRadius.profile.get(), segment.get()})
  {
    for (double w : {-0.5, 1.5, 3.0})
    {
      for (long type : {1L, 4L})
        EXPECT_FALSE(profile->Eval(w, nullptr, type, values)) << w << " " << type;
      EXPECT_FALSE(KORImplProfSection(*profile, w)) << w;
    }
    EXPECT_TRUE(profile->Eval(0.5, nullptr, 1, values));
  }
}
