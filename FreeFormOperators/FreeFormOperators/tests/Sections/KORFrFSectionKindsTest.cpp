#include "KORCrvLimits.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFSetOfGuides.h"
#include "KORGeoOpInError.h"
#include "KORListPtrKORCurve.h"
#include "KORMathLine.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "Sections/KORFrFSectionTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace
{
// Coordinates of a point relative to P1 along the tilted frame's directions.
struct FrFKindsLocal
{
  double x, y, z;
};

FrFKindsLocal FrFKindsLocalOf(const KORMathPoint& iPoint, const KORMathPoint& iP1)
{
  const KORMathVector d = iPoint - iP1;
  return {d * KORSectionDir(1, 0, 0), d * KORSectionDir(0, 1, 0), d * KORSectionDir(0, 0, 1)};
}

// Two straight rails along the tilted z from z = -5 to 5: rail 1 on the axis, rail 2 from x = 6 to x = 9,
// so that the rails are 6 + 3t apart at t.
struct FrFKindsRails
{
  explicit FrFKindsRails(const KORFrFTestContainer& iContainer)
    : rail1(KORSectionChain(iContainer.Segment(KORSectionAt(0, 0, -5), KORSectionAt(0, 0, 5)))),
      rail2(KORSectionChain(iContainer.Segment(KORSectionAt(6, 0, -5), KORSectionAt(9, 0, 5))))
  {
  }
  static KORMathPoint A(double iT) { return KORSectionAt(0, 0, -5 + 10 * iT); }
  static double Gap(double iT) { return 6. + 3. * iT; }
  KORSectionCcv rail1;
  KORSectionCcv rail2;
};

// The image a two-rail section gives: the chord of length iChord laid along the rails' gap from rail 1,
// the profile's plane scaled by gap / chord and its thickness kept.
KORMathPoint FrFKindsBiRailImage(const KORMathPoint& iPoint, const KORMathPoint& iP1, double iChord, double iT)
{
  const FrFKindsLocal local = FrFKindsLocalOf(iPoint, iP1);
  const double scale = FrFKindsRails::Gap(iT) / iChord;
  return FrFKindsRails::A(iT) + KORSectionDir(scale * local.x, scale * local.y, local.z);
}
} // namespace

TEST(KORFrFUnspecSectionBiRail, TheProfileSpansTheRailsScaledByTheirDistanceWithItsThicknessKept)
{
  KORFrFTestContainer container;
  FrFKindsRails rails(container);
  const KORMathPoint p1 = KORSectionAt(10, 20, 3);
  auto from = [&](double iX, double iY, double iZ) { return p1 + KORSectionDir(iX, iY, iZ); };
  // Flat and bulging to +y (so that the derived normal is +z), then thick along z for the given normal.
  std::vector<KORCurve*> flat = {container.Nurbs(3, {from(0, 0, 0), from(1, 1.5, 0), from(2.5, 1, 0), from(3, 0, 0)})};
  std::vector<KORCurve*> thick = {
    container.Nurbs(3, {from(0, 0, 0), from(1, 1.5, 0.5), from(2.5, 1, -0.4), from(3, 0, 0)})};

  KORSectionPtr derived(
    CreateUnspecSectionBiRail(container.Factory(), rails.rail1.get(), rails.rail2.get(), flat.data(), 1));
  KORFrFCompositeCurve* railArray[2] = {rails.rail1.get(), rails.rail2.get()};
  KORListPtrKORCurve railCurves;
  railCurves.Append(rails.rail1->GetOneCurve(0));
  railCurves.Append(rails.rail2->GetOneCurve(0));
  KORCrvLimits limits[2] = {KORFrFLimitsOf(rails.rail1->GetOneCurve(0)), KORFrFLimitsOf(rails.rail2->GetOneCurve(0))};
  KORSectionPtr given(CreateUnspecSectionBiRail(
    CreateParametricCoupling(&railCurves, limits), CreateSetOfGuides(2, railArray, 0, nullptr, 0, nullptr),
    CreateOrthoMovingFrame(rails.rail1.get()), nullptr, 0, nullptr, CreateProfile(container.Factory(), 1, thick.data(), nullptr),
    p1, from(3, 0, 0), KORSectionDir(0, 0, 1), 1));

  for (KORFrFSection* section : {derived.get(), given.get()})
  {
    const std::vector<KORMathPoint> drawn = KORSectionDrawn(*section);
    for (int k = 0; k <= 200; ++k)
    {
      const double t = k / 200.;
      std::vector<KORMathPoint> expected;
      for (const KORMathPoint& point : drawn)
        expected.push_back(FrFKindsBiRailImage(point, p1, 3., t));
      EXPECT_LT(KORSectionGap(KORSectionPlaced(*section, t), expected), 1e-9) << t;
    }
  }
}

TEST(KORFrFUnspecSectionBiRail, AStraightProfileRunsFromRailToRailWhateverItsDirection)
{
  KORFrFTestContainer container;
  FrFKindsRails rails(container);
  // Its tangent lies along its chord, so the normal falls back to K, or to I for a profile along K.
  const KORMathPoint start(1., 2., 3.);
  for (const KORMathVector& chord : {KORSectionDir(3, 0, 0), KORMathVector(0., 0., 2.), KORMathVector(1., 1., 0.)})
  {
    std::vector<KORCurve*> curves = {container.Segment(start, start + chord)};
    KORSectionPtr section(
      CreateUnspecSectionBiRail(container.Factory(), rails.rail1.get(), rails.rail2.get(), curves.data(), 1));
    for (int k = 0; k <= 200; ++k)
    {
      const double t = k / 200.;
      const std::vector<KORMathPoint> placed = KORSectionPlaced(*section, t);
      ASSERT_EQ(placed.size(), 2u);
      EXPECT_LT(placed[0].DistanceTo(FrFKindsRails::A(t)), 1e-9) << t;
      EXPECT_LT(placed[1].DistanceTo(KORSectionAt(6 + 3 * t, 0, -5 + 10 * t)), 1e-9) << t;
    }
  }
}

TEST(KORFrFCrvUnspecSectionSurC1, TheProfileTurnsWithTheNormalOfTheSupport)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathPoint centre(2., -1., 3.);
  const KORMathAxis axis(centre, KORMathVector(1, 0, 0), KORMathVector(0, 1, 0), KORMathVector(0, 0, 1));
  KORSurface* cylinder = factory->CreateCylinder(axis, 2.0, -1.0, 1.0, 0.0, std::numbers::pi);
  KORSurLimits limits;
  cylinder->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  KORSurParam corner, alongV, alongU;
  cylinder->CreateParam(u0, v0, corner);
  cylinder->CreateParam(u0, v1, alongV);
  cylinder->CreateParam(u1, v0, alongU);
  KORMathPoint first, second;
  cylinder->EvalPoint(corner, first);
  cylinder->EvalPoint(alongV, second);
  const bool vIsHeight = std::fabs(second.GetZ() - first.GetZ()) > 1.0;
  // Half a turn about the axis at one height.
  KORPLine* around = factory->CreatePLine(corner, vIsHeight ? alongU : alongV, cylinder);
  auto onSupport = KORSectionChain(around);

  // A segment along a horizontal direction, then one along K x it (the profile's V); NURBS, so that
  // parameter 0 is the start of the first.
  const KORMathPoint p(30., 5., -4.);
  const KORMathVector along(0.6, 0.8, 0.);
  const KORMathVector v = KORMathVector(0, 0, 1) ^ along;
  std::vector<KORCurve*> curves = {container.Nurbs(1, {p, p + 2. * along}),
                                   container.Nurbs(1, {p + 2. * along, p + 2. * along + v})};
  KORSectionPtr section(CreateCrvUnspecSectionSurC1(factory, onSupport.get(), curves.data(), 2));
  const KORCrvLimits aroundLimits = KORFrFLimitsOf(around);
  for (int k = 0; k <= 200; ++k)
  {
    const double t = k / 200.;
    const KORMathPoint origin = KORSectionPointOf(*around, KORCrvParam(t, aroundLimits));
    KORMathVector radial = origin - centre;
    radial = KORMathVector(radial.GetX(), radial.GetY(), 0.);
    radial.Normalize();
    const std::vector<KORMathPoint> placed = KORSectionPlaced(*section, t);
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_LT(placed[0].DistanceTo(origin), 1e-9) << t;
    // The profile's U runs along the axis of the cylinder, its V along the normal of the support.
    const KORMathVector u = placed[1] - placed[0];
    EXPECT_NEAR(u.Norm(), 2., 1e-9) << t;
    EXPECT_NEAR(std::fabs(u.GetZ()), 2., 1e-9) << t;
    const KORMathVector normal = placed[3] - placed[2];
    EXPECT_NEAR(normal.Norm(), 1., 1e-9) << t;
    EXPECT_NEAR(std::fabs(normal * radial), 1., 1e-9) << t;
  }
}

namespace
{
// A straight guide along the tilted z and a support plane at tilted x = iDistance.
struct FrFKindsCurveToSurface
{
  FrFKindsCurveToSurface(const KORFrFTestContainer& iContainer, double iDistance)
    : guide(KORSectionChain(iContainer.Segment(KORSectionAt(0, 0, -5), KORSectionAt(0, 0, 5))))
  {
    support = iContainer.Factory()->CreatePlane(
      KORMathPlane(KORSectionAt(iDistance, 0, 0), KORSectionDir(0, 1, 0), KORSectionDir(0, 0, 1)));
    KORFrFCompositeCurve* limit[1] = {guide.get()};
    KORGeometry* functional[1] = {support};
    guides = CreateSetOfGuides(1, limit, 0, nullptr, 1, functional);
    frame = CreateOrthoMovingFrame(guide.get());
  }
  ~FrFKindsCurveToSurface()
  {
    Remove(guides);
    Remove(frame);
  }
  FrFKindsCurveToSurface(const FrFKindsCurveToSurface&) = delete;
  FrFKindsCurveToSurface& operator=(const FrFKindsCurveToSurface&) = delete;

  KORSectionCcv guide;
  KORPlane* support = nullptr;
  KORFrFSetOfGuides* guides = nullptr;
  KORFrFMovingFrame* frame = nullptr;
};
} // namespace

TEST(KORFrFUnspecSectionCrvC0SurC0, TheProfileStartsOnTheGuideAndEndsOnTheSupport)
{
  KORFrFTestContainer container;
  FrFKindsCurveToSurface scene(container, 4.);
  // Chords of length 5 drawn far from the guide: one curve, and a profile whose first curve runs along
  // its chord (its end is no help for the plane).
  const KORMathPoint p1(-7., 12., 2.);
  const KORMathVector e(0., 0.6, 0.8);
  const KORMathVector n(1., 0., 0.);
  struct Case
  {
    const char* name;
    std::vector<KORCurve*> curves;
  };
  const Case cases[] = {
    {"one curve", {container.Nurbs(3, {p1, p1 + e + n, p1 + 3. * e + 2. * n, p1 + 5. * e})}},
    {"first curve on the chord",
     {container.Segment(p1, p1 + 2. * e), container.Nurbs(2, {p1 + 2. * e, p1 + 3. * e - n, p1 + 5. * e})}},
  };
  for (const Case& c : cases)
  {
    std::vector<KORCurve*> curves = c.curves;
    KORSectionPtr section(CreateUnspecSectionCrvC0SurC0(container.Factory(), scene.frame, scene.guides, curves.data(),
                                                        static_cast<long>(curves.size())));
    const std::vector<KORMathPoint> drawn = KORSectionDrawn(*section);
    for (int k = 0; k <= 200; ++k)
    {
      const double t = k / 200.;
      const std::vector<KORMathPoint> placed = KORSectionPlaced(*section, t);
      const KORMathPoint a = KORSectionAt(0, 0, -5 + 10 * t);
      EXPECT_LT(placed.front().DistanceTo(a), 1e-9) << c.name << " " << t;
      EXPECT_NEAR(FrFKindsLocalOf(placed.back(), KORSectionAt(0, 0, 0)).x, 4., 1e-9) << c.name << " " << t;
      EXPECT_NEAR(placed.back().DistanceTo(a), 5., 1e-9) << c.name << " " << t;
      // Rigid, and in the section plane at t.
      for (size_t i = 0; i < drawn.size(); ++i)
      {
        EXPECT_NEAR(FrFKindsLocalOf(placed[i], a).z, 0., 1e-9) << c.name << " " << t;
        EXPECT_NEAR(placed[i].DistanceTo(placed.front()), drawn[i].DistanceTo(drawn.front()), 1e-9) << c.name;
      }
    }
  }
}

TEST(KORFrFUnspecSectionCrvC0SurC0, ASupportOutOfReachOrAProfileOnItsChordIsRefused)
{
  KORFrFTestContainer container;
  FrFKindsCurveToSurface farScene(container, 6.);
  const KORMathPoint p1(-7., 12., 2.);
  const KORMathVector e(0., 0.6, 0.8);
  std::vector<KORCurve*> bent = {container.Nurbs(2, {p1, p1 + 2. * e + KORMathVector(1, 0, 0), p1 + 5. * e})};
  KORSectionPtr section(
    CreateUnspecSectionCrvC0SurC0(container.Factory(), farScene.frame, farScene.guides, bent.data(), 1));
  std::string key;
  try
  {
    KORSectionPlaced(*section, 0.5);
  }
  catch (const KORGeoOpInError& error)
  {
    key = error.GetMsgId();
  }
  EXPECT_EQ(key, "GeoOpInSweepNoIntersectionWithGuides_ERR_3002");

  std::vector<KORCurve*> straight = {container.Segment(p1, p1 + 2. * e), container.Segment(p1 + 2. * e, p1 + 5. * e)};
  EXPECT_EQ(KORRaisedId([&] {
              delete CreateUnspecSectionCrvC0SurC0(container.Factory(), farScene.frame, farScene.guides,
                                                   straight.data(), 2);
            }),
            0x20008u);
}
