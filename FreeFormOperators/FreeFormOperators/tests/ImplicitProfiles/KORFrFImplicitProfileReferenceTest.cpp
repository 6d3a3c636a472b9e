#include "KORFrFCircleProfileMk2.h"
#include "KORFrFImplicitProfileTestScene.h"
#include "KORFrFRefElement.h"
#include "KORMathConstants.h"
#include "KORPlane.h"
#include "KORRaisedId.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const KORImplProfGuide KORImplRefGuide{1.5, -0.5, 2.5, 1.0};
const KORImplProfGuide KORImplRefOther{-1.0, 2.0, 0.5, 3.5};

// A reference plane whose normal is local y, and a sweep constraint measuring against it.
struct KORImplRefFixture
{
  KORImplRefFixture(std::vector<KORImplProfGuide> iLimits, std::vector<KORImplProfGuide> iMiddles, double iPhi,
                    double iTheta, double iBefore, double iAfter, double iRadius)
    : scene(std::move(iLimits), std::move(iMiddles))
  {
    const KORMathPlane plane(KORImplProfPlace(3, 7, -2), KORImplProfPlace.Direction(0, 0, 1),
                             KORImplProfPlace.Direction(1, 0, 0));
    element = CreateGeomRefElement(scene.Factory(), scene.Factory()->CreatePlane(plane));
    constraint.reset(CreateSweepConstraint(element, scene.Law(iPhi), scene.Law(iTheta),
                                           iBefore ? scene.Law(iBefore) : nullptr,
                                           iAfter ? scene.Law(iAfter) : nullptr,
                                           iRadius ? scene.Law(iRadius) : nullptr, ContinuityPosition));
    constraints[0] = constraint.get();
  }
  ~KORImplRefFixture() { Remove(element); }
  KORImplRefFixture(const KORImplRefFixture&) = delete;
  KORImplRefFixture& operator=(const KORImplRefFixture&) = delete;

  KORImplProfScene scene;
  KORFrFRefElement* element = nullptr;
  KORImplProfConstraintHandle constraint;
  KORFrFShapeConstraint* constraints[1] = {nullptr};
};

KORMathVector KORImplRefUnit(KORMathVector iVector)
{
  iVector.Normalize();
  return iVector;
}
} // namespace

// A centre guide, a radius, two angles and a reference surface: the arc of radius R about the guide point
// from angle phi to theta, measured from the surface normal (reversed by choices 2 and 4) towards
// N' x normal, N' being the section normal reversed by choices 3 and 4.
TEST(KORFrFImplicitProfileReference, CircleAnglesCountFromTheReferenceNormal)
{
  const double phi = 0.3;
  const double theta = 2.0;
  for (long choice = 1; choice <= 4; ++choice)
  {
    KORImplRefFixture fixture({}, {KORImplRefGuide}, phi, theta, 0.0, 0.0, 1.5);
    KORImplProfHandle profile(CreateCircleProfile(fixture.scene.Factory(), fixture.scene.Guides(),
                                                  fixture.scene.Frame(), fixture.scene.Coupling(), choice,
                                                  fixture.constraints, 1));
    EXPECT_EQ(KORRaisedId(([&] { profile->SetProfileType(5); })), 0u);
    const KORMathVector reference = (choice % 2 == 0 ? -1.0 : 1.0) * KORImplProfPlace.Direction(0, 1, 0);
    for (double w : {0.0, 0.4, 1.0})
    {
      const KORMathPoint centre = fixture.scene.GuidePoint(0, w);
      const KORMathVector normal = (choice > 2 ? -1.0 : 1.0) * fixture.scene.SectionNormal(w);
      const KORMathVector across = KORImplRefUnit(normal ^ reference);
      const std::unique_ptr<KORFrFNurbsMultiForm> section = KORImplProfSection(*profile, w);
      ASSERT_TRUE(section) << choice << " " << w;
      const std::vector<KORMathPoint> points = KORImplProfSample(*section, 200);
      for (const KORMathPoint& point : points)
        EXPECT_NEAR(point.DistanceTo(centre), 1.5, 1e-9);
      const KORMathPoint start = centre + 1.5 * (std::cos(phi) * reference + std::sin(phi) * across);
      const KORMathPoint end = centre + 1.5 * (std::cos(theta) * reference + std::sin(theta) * across);
      EXPECT_LT(points.front().DistanceTo(start), 1e-9) << choice << " " << w;
      EXPECT_LT(points.back().DistanceTo(end), 1e-9) << choice << " " << w;
    }
  }
}

// One limit guide and a reference surface: from the guide point along normal x frame normal, turned by
// the angle (degrees) about the frame normal, a1 before and a2 after.
TEST(KORFrFImplicitProfileReference, SegmentTurnsFromTheReferenceNormal)
{
  for (double angle : {0.0, 40.0, -120.0})
  {
    KORImplRefFixture fixture({KORImplRefGuide}, {}, angle, 0.0, 0.25, 1.75, 0.0);
    KORImplProfHandle profile(CreateSegmentProfile(fixture.scene.Factory(), fixture.scene.Guides(),
                                                   fixture.scene.Frame(), fixture.scene.Coupling(),
                                                   fixture.constraints, 1));
    EXPECT_EQ(KORRaisedId(([&] { profile->SetProfileType(4); })), 0u);
    // The guide runs along local x, the frame normal too: normal x frame normal is -z, turned about x.
    const KORMathVector x = KORImplProfPlace.Direction(1, 0, 0);
    const KORMathVector minusZ = KORImplProfPlace.Direction(0, 0, -1);
    const double a = angle * KORDegreeToRadian;
    const KORMathVector e = std::cos(a) * minusZ + std::sin(a) * (x ^ minusZ);
    for (double w : {0.0, 0.4, 1.0})
    {
      const KORMathPoint p0 = fixture.scene.GuidePoint(0, w);
      double ends[6];
      ASSERT_TRUE(profile->Eval(w, nullptr, 1, ends)) << angle << " " << w;
      EXPECT_LT(KORMathPoint(ends).DistanceTo(p0 - 0.25 * e), 1e-9) << angle << " " << w;
      EXPECT_LT(KORMathPoint(ends + 3).DistanceTo(p0 + 1.75 * e), 1e-9) << angle << " " << w;
    }
  }
}

// A copy takes the references, the case and the laws over, with a work circle and no curve of its own:
// its sections are the source's, its curve a different object.
TEST(KORFrFImplicitProfileReference, CircleCopyGivesTheSameSections)
{
  KORImplProfScene scene({KORImplRefGuide, KORImplRefOther}, {});
  KORImplProfHandle source(
    CreateCircleProfile(scene.Factory(), scene.Guides(), scene.Frame(), scene.Coupling(), 2, nullptr, 0));
  KORLaw* radius = scene.Law(5.0);
  KORImplProfConstraintHandle constraint(CreateSweepConstraint(static_cast<KORGeometry*>(nullptr), nullptr, nullptr,
                                                               nullptr, nullptr, radius, ContinuityPosition));
  KORFrFShapeConstraint* constraints[1] = {constraint.get()};
  source->SetShapeConstraints(1, constraints);
  KORCurve* sourceCurve = source->GetOneCurve(0);
  ASSERT_NE(sourceCurve, nullptr);
  KORImplProfHandle copy(new KORFrFCircleProfileMk2(static_cast<const KORFrFCircleProfileMk2*>(source.get())));
  EXPECT_EQ(KORRaisedId(([&] { copy->SetProfileType(2); })), 0u);
  for (double w : {0.0, 0.5, 1.0})
  {
    double expected[18];
    double actual[18];
    ASSERT_TRUE(source->Eval(w, nullptr, 1, expected));
    ASSERT_TRUE(copy->Eval(w, nullptr, 1, actual));
    for (int i = 0; i < 18; ++i)
      EXPECT_EQ(actual[i], expected[i]);
  }
  KORCurve* copyCurve = copy->GetOneCurve(0);
  EXPECT_NE(copyCurve, nullptr);
  EXPECT_NE(copyCurve, sourceCurve);
}
