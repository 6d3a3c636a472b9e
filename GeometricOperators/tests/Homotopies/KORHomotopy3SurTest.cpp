#include "Distances/KORDistanceTestGeometry.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Homotopies/KORHomotopy3SurMk2.h"
#include "KORChildProcess.h"
#include "KORCreateConstructionOperators.h"
#include "KORCreateDistance.h"
#include "KORDistanceMinPtSur.h"
#include "KORInitialPoint3Sur.h"
#include "Homotopies/KORHomotopyTestSupport.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestOperatorMaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace
{
struct Homotopy3SurRemover
{
  void operator()(KORHomotopy3Sur* iOperator) const { Remove(iOperator); }
};
using Homotopy3Sur = std::unique_ptr<KORHomotopy3Sur, Homotopy3SurRemover>;

// The point at the offset from the surface at the parameter that the homotopy reached.
KORMathPoint OffsetPointOf(const KORHomotopy3Sur& iHomotopy, const KORSurface& iSurface, long iIndex, double iOffset)
{
  const KORSurParam param = iHomotopy.GetSurParam(iIndex);
  return KORSurfacePointAt(iSurface, param) + iOffset * KORTestUnitNormalAt(iSurface, param);
}

KORInitialPoint3Sur ThreeSurfaceStartAt(KORSurface* const (&iSurfaces)[3], const KORMathPoint& iPoint)
{
  KORSurParam params[3];
  for (int i = 0; i < 3; ++i)
    iSurfaces[i]->GetParam(iPoint, params[i]);
  return KORInitialPoint3Sur(params[0], params[1], params[2]);
}
} // namespace

// Three planes in general position: the point of their offset planes, in closed form, with the targets
// reached; with parallel normals there is none (diagnostic 1, nothing reached).
TEST(KORHomotopy3Sur, ThreePlanes)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  // Tilted against each other, none along an axis.
  const KORMathVector normals[3] = {KORMathVector(0.36, 0.48, 0.8), KORMathVector(-0.8, 0., 0.6),
                                    KORMathVector(0., -0.6, 0.8)};
  const KORMathPoint origins[3] = {KORMathPoint(2., -1., 0.5), KORMathPoint(-3., 1., 1.), KORMathPoint(1., 4., -2.)};
  KORSurface* planes[3];
  for (int i = 0; i < 3; ++i)
    planes[i] = container.Plane(origins[i], normals[i]);
  KORInitialPoint3Sur start = ThreeSurfaceStartAt(planes, KORMathPoint(0., 0., 0.));
  const double starts[3] = {0.5, 0., -0.25};
  const double increments[3] = {1., -2., 0.75};
  Homotopy3Sur homotopy(CreateHomotopy3Sur(factory, planes[0], starts[0], increments[0], planes[1], starts[1],
                                           increments[1], planes[2], starts[2], increments[2], &start));
  EXPECT_EQ(homotopy->GetHomotopyDiag(), 0);
  // The point on every offset plane n_i . X = n_i . O_i + r_i.
  const KORMathPoint expected = OffsetPointOf(*homotopy, *planes[0], 1, starts[0] + increments[0]);
  for (int i = 0; i < 3; ++i)
  {
    SCOPED_TRACE(i);
    const KORMathVector n = KORTestUnitNormalAt(*planes[i], homotopy->GetSurParam(i + 1));
    EXPECT_NEAR(std::fabs(n * normals[i]), 1., 1e-12);
    EXPECT_NEAR(n * (expected - origins[i]), starts[i] + increments[i], 1e-12);
    EXPECT_LT(OffsetPointOf(*homotopy, *planes[i], i + 1, starts[i] + increments[i]).DistanceTo(expected), 1e-12);
    EXPECT_EQ(homotopy->GetRadiusStop(i + 1), increments[i]);
  }

  KORSurface* parallel[3] = {planes[0], planes[1], container.Plane(KORMathPoint(0., 0., 4.), normals[0])};
  KORInitialPoint3Sur apart = ThreeSurfaceStartAt(parallel, KORMathPoint(0., 0., 0.));
  Homotopy3Sur none(CreateHomotopy3Sur(factory, parallel[0], 0., 1., parallel[1], 0., 1., parallel[2], 0., 1., &apart));
  EXPECT_EQ(none->GetHomotopyDiag(), 1);
  for (long i = 1; i <= 3; ++i)
    EXPECT_EQ(none->GetRadiusStop(i), 0.);
}

// Three spheres through the origin: the point followed from there lies at R_i + start_i + inc_i from each
// centre, the offsets along the outward normals; with no increments the origin itself is found.
TEST(KORHomotopy3Sur, ThreeSpheres)
{
  KOROperatorTestContainer container;
  const double radii[3] = {2., 3., 2.5};
  KORMathVector directions[3] = {KORMathVector(1., 0., 0.3), KORMathVector(-0.2, 1., 0.1),
                                 KORMathVector(-0.6, -0.7, 0.2)};
  for (KORMathVector& d : directions)
    d.Normalize();
  struct Case
  {
    const char* name;
    double starts[3];
    double increments[3];
  };
  const Case cases[] = {{"growing", {0., 0., 0.}, {0.4, 0.8, 0.3}},
                        {"one shrinking", {0., 0., 0.}, {-0.3, 0.5, 0.2}},
                        {"from start offsets", {0.5, -0.25, 0.2}, {0.4, 0.3, -0.1}},
                        {"no increments", {0.3, 0.2, 0.1}, {0., 0., 0.}}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The origin lies at the start offsets from the three spheres: their centres at R_i + start_i from it.
    KORMathPoint centres[3];
    KORSurface* spheres[3];
    KORSurParam feet[3];
    for (int i = 0; i < 3; ++i)
    {
      centres[i] = KORMathPoint(0., 0., 0.) + (radii[i] + c.starts[i]) * directions[i];
      spheres[i] = container.Sphere(centres[i], radii[i]);
      spheres[i]->GetParam(centres[i] - radii[i] * directions[i], feet[i]);
    }
    KORInitialPoint3Sur start(feet[0], feet[1], feet[2]);
    Homotopy3Sur homotopy(CreateHomotopy3Sur(container.Factory(), spheres[0], c.starts[0], c.increments[0], spheres[1],
                                             c.starts[1], c.increments[1], spheres[2], c.starts[2], c.increments[2],
                                             &start));
    EXPECT_EQ(homotopy->GetHomotopyDiag(), 0);
    const KORMathPoint p = OffsetPointOf(*homotopy, *spheres[0], 1, c.starts[0] + c.increments[0]);
    for (int i = 0; i < 3; ++i)
    {
      EXPECT_NEAR(p.DistanceTo(centres[i]), radii[i] + c.starts[i] + c.increments[i], 1e-9);
      EXPECT_LT(OffsetPointOf(*homotopy, *spheres[i], i + 1, c.starts[i] + c.increments[i]).DistanceTo(p), 1e-9);
      EXPECT_EQ(KORTestEquationLocks(spheres[i]), 0);
    }
    // The branch followed: the one near the origin.
    EXPECT_LT(p.DistanceTo(KORMathPoint(0., 0., 0.)), 1.5);
  }
}

namespace
{
// A wavy NURBS surface over [0, 8] x [0, 8] and the planes x = 7 and y = 4 through one of its points: the
// offset of the first plane drives the point beyond the NURBS surface's border at x = 8.
struct LeavingTheBorder
{
  KOROperatorTestContainer container;
  KORSurface* nurbs = KORWavySurface(container.Factory(), 6);
  KORSurface* across = container.Plane(KORMathPoint(7., 0., 0.), KORMathVector(1., 0., 0.));
  KORSurface* along = container.Plane(KORMathPoint(0., 4., 0.), KORMathVector(0., 1., 0.));
  KORSurface* surfaces[3] = {across, along, nurbs};

  // The homotopy driving the first plane by 2, its extensions asked of the maker.
  std::unique_ptr<KORHomotopy3SurMk2> Homotopy(KORInitialPoint3Sur& ioStart, const KORTestOperatorMaker& iMaker) const
  {
    auto homotopy = std::make_unique<KORHomotopy3SurMk2>(container.Factory(), across, 0., 2., along, 0., 0., nurbs, 0.,
                                                         0., &ioStart);
    homotopy->SetOperatorMaker(iMaker);
    return homotopy;
  }

  KORInitialPoint3Sur Start() const
  {
    // The NURBS point nearest to (7, 4) on its control net.
    KORDistanceMinPtSur* foot = CreateDistanceMin(container.Factory(), KORMathPoint(7., 4., std::sin(0.7 * 7.) * std::cos(0.4 * 4.)),
                                                  nurbs, 0, BASIC);
    KORSurParam onNurbs = foot->GetSurParam();
    Remove(foot);
    const KORMathPoint onSurface = KORSurfacePointAt(*nurbs, onNurbs);
    KORSurParam params[3];
    across->GetParam(onSurface, params[0]);
    along->GetParam(onSurface, params[1]);
    return KORInitialPoint3Sur(params[0], params[1], onNurbs);
  }
};
} // namespace

// A path that leaves a NURBS surface asks to extend it across that side, in the direction of the march; an
// extension that does not grow the surface stops the path on the border, the offset reached by halving
// the last step, with the border's bits; the equations are released on every exit, errors included.
TEST(KORHomotopy3Sur, LeavingTheDomainAsksForAnExtension)
{
  LeavingTheBorder fixture;
  KORInitialPoint3Sur start = fixture.Start();
  KORTestOperatorMaker maker;
  const auto homotopy = fixture.Homotopy(start, maker);
  EXPECT_EQ(homotopy->Run(), 0);
  ASSERT_FALSE(maker.extrapolations.empty());
  EXPECT_EQ(maker.extrapolations.front().geometry, fixture.nurbs);
  EXPECT_EQ(maker.extrapolations.front().side, KORExtrapolSurface::HighU);
  EXPECT_GT(maker.extrapolations.front().extensionU, 0.);
  EXPECT_EQ(homotopy->GetHomotopyDiag(), 1);
  EXPECT_EQ(homotopy->GetSurDiag(3), 2);
  EXPECT_NEAR(homotopy->GetRadiusStop(1), 1., 1e-6);
  EXPECT_NEAR(KORSurfacePointAt(*fixture.nurbs, homotopy->GetSurParam(3)).GetX(), 8., 1e-6);
  for (KORSurface* surface : fixture.surfaces)
    EXPECT_EQ(KORTestEquationLocks(surface), 0);

  maker.extrapolationsFail = true;
  const auto failing = fixture.Homotopy(start, maker);
  EXPECT_EQ(KORRaisedBy([&] { failing->Run(); }).id, 0x20005);
  for (KORSurface* surface : fixture.surfaces)
    EXPECT_EQ(KORTestEquationLocks(surface), 0);
}

// With the library's extrapolation the NURBS surface is extended in place and the path goes on to the
// target: the plane's offset point at x = 9 lies on the extended surface.
TEST(KORHomotopy3Sur, ExtendsTheSurfaceAndGoesOn)
{
  LeavingTheBorder fixture;
  KORInitialPoint3Sur start = fixture.Start();
  Homotopy3Sur homotopy(CreateHomotopy3Sur(fixture.container.Factory(), fixture.across, 0., 2., fixture.along, 0., 0.,
                                           fixture.nurbs, 0., 0., &start));
  EXPECT_EQ(homotopy->GetHomotopyDiag(), 0);
  EXPECT_EQ(homotopy->GetRadiusStop(1), 2.);
  const KORMathPoint onNurbs = KORSurfacePointAt(*fixture.nurbs, homotopy->GetSurParam(3));
  EXPECT_NEAR(onNurbs.GetX(), 9., 1e-9);
  EXPECT_NEAR(onNurbs.GetY(), 4., 1e-9);
  EXPECT_LT(OffsetPointOf(*homotopy, *fixture.across, 1, 2.).DistanceTo(onNurbs), 1e-9);
  for (KORSurface* surface : fixture.surfaces)
    EXPECT_EQ(KORTestEquationLocks(surface), 0);
}

// With "CheckHomotopy" set when the library loads, the extension and its refusal are traced.
TEST(KORHomotopy3Sur, TracesTheExtension)
{
  const KORTestEnvironment trace{{"CheckHomotopy", "1"}};
  const KORChildRun run = KORRunInChildProcess([] {
    LeavingTheBorder fixture;
    KORInitialPoint3Sur start = fixture.Start();
    const KORTestOperatorMaker maker;
    fixture.Homotopy(start, maker)->Run();
    KORTestPrintTraceName(*fixture.nurbs);
  });
  KORTestExpectExtensionTraced(run, "KORHomotopy3Sur", 2);
}

// A start at a sphere's pole between two planes through its axis: with the planes' increments 0 the point
// slides up the axis; with an increment on a plane it lifts off the pole, and the success says so (32).
TEST(KORHomotopy3Sur, StartAtAPole)
{
  KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 2.);
  KORSurface* front = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.));
  KORSurface* side = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(0., 1., 0.));
  KORSurface* surfaces[3] = {sphere, front, side};
  struct Case
  {
    const char* name;
    double frontIncrement;
    long diagnostic;
  };
  for (const Case& c : {Case{"sliding", 0., 0}, Case{"lifting off", 0.5, 32}})
  {
    SCOPED_TRACE(c.name);
    KORInitialPoint3Sur start = ThreeSurfaceStartAt(surfaces, KORMathPoint(0., 0., 2.));
    Homotopy3Sur homotopy(CreateHomotopy3Sur(container.Factory(), sphere, 0., 1., front, 0., c.frontIncrement, side, 0.,
                                             0., &start));
    EXPECT_EQ(homotopy->GetHomotopyDiag(), c.diagnostic);
    const double x = c.frontIncrement * KORTestUnitNormalAt(*front, homotopy->GetSurParam(2)).GetX();
    const KORMathPoint expected(x, 0., std::sqrt(9. - x * x));
    EXPECT_LT(OffsetPointOf(*homotopy, *sphere, 1, 1.).DistanceTo(expected), 1e-9);
    EXPECT_LT(OffsetPointOf(*homotopy, *front, 2, c.frontIncrement).DistanceTo(expected), 1e-9);
    EXPECT_LT(OffsetPointOf(*homotopy, *side, 3, 0.).DistanceTo(expected), 1e-9);
  }
}

// A start where two surfaces touch (parallel normals) is replaced by the genetic search: a cylinder of
// radius 1 about z, the plane x = 1 along it and the plane z = 0; the ball of the offsets 0.5, 0.2 and 0.3
// has its centre at x = 1.2, z = 0.3 and 1.5 from the axis.
TEST(KORHomotopy3Sur, TouchingStartSearchedGenetically)
{
  KOROperatorTestContainer container;
  KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.);
  KORSurface* wall = container.Plane(KORMathPoint(1., 0., 0.), KORMathVector(1., 0., 0.));
  KORSurface* ground = container.PlaneZ0();
  KORSurface* surfaces[3] = {cylinder, wall, ground};
  KORInitialPoint3Sur start = ThreeSurfaceStartAt(surfaces, KORMathPoint(1., 0., 0.));
  const double senses[3] = {KORTestUnitNormalAt(*cylinder, start.GetSurParam(1)).GetX(),
                            KORTestUnitNormalAt(*wall, start.GetSurParam(2)).GetX(),
                            KORTestUnitNormalAt(*ground, start.GetSurParam(3)).GetZ()};
  KORHomotopy3SurMk2 homotopy(container.Factory(), cylinder, 0., 0.5 * senses[0], wall, 0., 0.2 * senses[1], ground,
                              0., 0.3 * senses[2], &start);
  KORSurLimits square;
  square.SetExtremities(-3., -3., 3., 3., wall->GetParamReference());
  homotopy.SetLimits(1, square, 0);
  square.SetExtremities(-3., -3., 3., 3., ground->GetParamReference());
  homotopy.SetLimits(2, square, 0);
  EXPECT_EQ(homotopy.Run(), 0);
  EXPECT_EQ(homotopy.GetHomotopyDiag(), 0);
  const KORMathPoint p = OffsetPointOf(homotopy, *cylinder, 1, 0.5 * senses[0]);
  EXPECT_NEAR(p.GetX(), 1.2, 1e-9);
  EXPECT_NEAR(p.GetZ(), 0.3, 1e-9);
  EXPECT_NEAR(std::hypot(p.GetX(), p.GetY()), 1.5, 1e-9);
  EXPECT_LT(OffsetPointOf(homotopy, *wall, 2, 0.2 * senses[1]).DistanceTo(p), 1e-9);
  EXPECT_LT(OffsetPointOf(homotopy, *ground, 3, 0.3 * senses[2]).DistanceTo(p), 1e-9);
}

namespace
{
// A sphere of radius 2 about the origin, the plane x = 0 and the plane y = 0 as a flat bicubic NURBS patch
// over x in [iLowX, iHighX], z in [1, 4] (its u is x): a start at the sphere's pole on the patch's narrow
// strip, the plane's offset driving the point along x.
struct LiftOffAcrossAStrip
{
  explicit LiftOffAcrossAStrip(double iLowX, double iHighX)
  {
    const KORKnotVector knotsU(3, 0, 1, iLowX, iHighX - iLowX);
    const KORKnotVector knotsV(3, 0, 1, 1., 3.);
    KORMathGridOfPoints grid(4, 4);
    for (long i = 0; i < 4; ++i)
      for (long j = 0; j < 4; ++j)
        grid.SetPoint(KORMathPoint(iLowX + (iHighX - iLowX) * i / 3., 0., 1. + j), i, j);
    strip = container.Factory()->CreateNurbsSurface(knotsU, knotsV, 0, grid, nullptr, KORParameterizationAsGiven);
    surfaces[2] = strip;
  }

  // At the pole (0, 0, 2); the strip's (u, v) are (x, z).
  KORInitialPoint3Sur Start() const
  {
    KORSurParam params[3];
    sphere->GetParam(KORMathPoint(0., 0., 2.), params[0]);
    front->GetParam(KORMathPoint(0., 0., 2.), params[1]);
    strip->CreateParam(0., 2., params[2]);
    return KORInitialPoint3Sur(params[0], params[1], params[2]);
  }

  std::unique_ptr<KORHomotopy3SurMk2> Homotopy(KORInitialPoint3Sur& ioStart, const KOROperatorMaker& iMaker) const
  {
    auto homotopy = std::make_unique<KORHomotopy3SurMk2>(container.Factory(), sphere, 0., 1., front, 0., 0.5, strip,
                                                         0., 0., &ioStart);
    homotopy->SetOperatorMaker(iMaker);
    return homotopy;
  }

  KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 2.);
  KORSurface* front = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.));
  KORSurface* strip = nullptr;
  KORSurface* surfaces[3] = {sphere, front, nullptr};
};
} // namespace

// The first lift-off step leaves the strip: the strip itself is extended then, by 1.2 times the part of
// the Newton step beyond its border (the system is linear on the tangent plane: for six lift-off steps the
// step reaches x = 0.5 / 6, z = 2 + 1 / 6); with the library's extension the path reaches the closed-form
// point and reports the lift-off (32).
TEST(KORHomotopy3Sur, LiftOffExtendsTheSurfaceItLeaves)
{
  LiftOffAcrossAStrip fixture(-0.02, 0.02);
  KORInitialPoint3Sur start = fixture.Start();
  const double sense = KORTestUnitNormalAt(*fixture.front, start.GetSurParam(2)).GetX();
  KORTestOperatorMaker maker;
  fixture.Homotopy(start, maker)->Run();
  ASSERT_FALSE(maker.extrapolations.empty());
  const KORTestOperatorMaker::Extrapolation& first = maker.extrapolations.front();
  EXPECT_EQ(first.geometry, fixture.strip);
  EXPECT_EQ(first.side, sense > 0. ? KORExtrapolSurface::HighU : KORExtrapolSurface::LowU);
  // The step moves (0.5 / 6, 1 / 6) in (u, v) = (x, z); the part beyond x = 0.02 is asked, 1.2 times.
  const double beyond = 1. - 0.02 / (0.5 / 6.);
  EXPECT_NEAR(std::fabs(first.extensionU), 1.2 * beyond * 0.5 / 6., 1e-9);
  EXPECT_NEAR(first.extensionV, 1.2 * beyond / 6., 1e-9);

  const auto homotopy = fixture.Homotopy(start, KOROperatorMaker::Standard());
  EXPECT_EQ(homotopy->Run(), 0);
  EXPECT_EQ(homotopy->GetHomotopyDiag(), 32);
  const KORMathPoint expected(0.5 * sense, 0., std::sqrt(9. - 0.25));
  EXPECT_LT(OffsetPointOf(*homotopy, *fixture.sphere, 1, 1.).DistanceTo(expected), 1e-9);
  EXPECT_LT(KORSurfacePointAt(*fixture.strip, homotopy->GetSurParam(3)).DistanceTo(expected), 1e-9);
  for (KORSurface* surface : fixture.surfaces)
    EXPECT_EQ(KORTestEquationLocks(surface), 0);
}

// A start on the border that the first lift-off step must cross, the strip not growing: the border check
// fails before any halving, so the lift-off gains nothing (16) instead of creeping along the border.
TEST(KORHomotopy3Sur, LiftOffFromABorderItCannotCrossGainsNothing)
{
  const LiftOffAcrossAStrip probe(-0.02, 0.02);
  const double sense = KORTestUnitNormalAt(*probe.front, KORTestSurParamAt(probe.front, 0., 0.)).GetX();
  // The strip ends at x = 0 on the side the plane's offset drives into.
  LiftOffAcrossAStrip fixture(sense > 0. ? -0.04 : 0., sense > 0. ? 0. : 0.04);
  KORInitialPoint3Sur start = fixture.Start();
  const KORTestOperatorMaker maker;
  const auto homotopy = fixture.Homotopy(start, maker);
  EXPECT_EQ(homotopy->Run(), 0);
  EXPECT_EQ(homotopy->GetHomotopyDiag(), 16);
  for (long i = 1; i <= 3; ++i)
    EXPECT_EQ(homotopy->GetRadiusStop(i), 0.) << i;
  for (KORSurface* surface : fixture.surfaces)
    EXPECT_EQ(KORTestEquationLocks(surface), 0);
}
