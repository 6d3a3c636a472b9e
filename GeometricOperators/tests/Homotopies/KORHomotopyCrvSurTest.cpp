#include "Distances/KORDistanceTestGeometry.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Homotopies/KORHomotopyCrvSurMk2.h"
#include "KORChildProcess.h"
#include "KORCreateConstructionOperators.h"
#include "KORCreateDistance.h"
#include "KORCrvLimits.h"
#include "KORCurvePointAt.h"
#include "KORDistanceMinPtSur.h"
#include "KORInitialPointCrvSur.h"
#include "KORMathDirection.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORSimCurve.h"
#include "Homotopies/KORHomotopyTestSupport.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestOperatorMaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
struct HomotopyCrvSurRemover
{
  void operator()(KORHomotopyCrvSur* iOperator) const { Remove(iOperator); }
};
using HomotopyCrvSur = std::unique_ptr<KORHomotopyCrvSur, HomotopyCrvSurRemover>;

// An edge along the x axis from x = -5 to x = 5, on the plane z = 0 (normal +z) through its p-line.
struct EdgeOnGround
{
  KOROperatorTestContainer container;
  KORSurface* ground = container.PlaneZ0();
  KORPLine* pline = container.Factory()->CreatePLine(ParamOnGround(-5.), ParamOnGround(5.), ground);
  KORSimCurve* edge = container.Factory()->CreateSimCurve(pline);

  KORSurParam ParamOnGround(double iX) const
  {
    KORSurParam param;
    ground->GetParam(KORMathPoint(iX, 0., 0.), param);
    return param;
  }
  // The edge's parameter at the point of abscissa x.
  KORCrvParam EdgeParamAt(double iX) const
  {
    KORCrvLimits limits;
    edge->GetLimits(limits);
    return KORCrvParam((iX + 5.) / 10., limits);
  }
  double AbscissaOf(const KORCrvParam& iParam) const { return KORPointAt(edge, iParam).GetX(); }

  // The sphere of radius 2 about (0, 1, 0), which the edge crosses at x = sqrt(3), and that start.
  KORSurface* sphere = container.Sphere(KORMathPoint(0., 1., 0.), 2.);
  KORInitialPointCrvSur StartOnSphere() const
  {
    KORCrvParam onEdge = EdgeParamAt(std::sqrt(3.));
    KORSurParam onSphere;
    sphere->GetParam(KORMathPoint(std::sqrt(3.), 0., 0.), onSphere);
    return KORInitialPointCrvSur(onEdge, onSphere);
  }
};
} // namespace

// A plane across the edge: the closed form. The ball centre lies at the edge offset above the ground (the
// side factor choosing above or below) and at the surface offset from the plane x = 1; the edge's
// radius stop keeps the caller's sign.
TEST(KORHomotopyCrvSur, LineEdgeOnAPlane)
{
  EdgeOnGround fixture;
  KORSurface* wall = fixture.container.Plane(KORMathPoint(1., 0., 0.), KORMathVector(1., 0., 0.));
  const double wallSense = KORTestUnitNormalAt(*wall, fixture.ParamOnGround(0.)) * KORMathVector(1., 0., 0.);
  ASSERT_NEAR(std::fabs(wallSense), 1., 1e-12);
  ASSERT_NEAR(KORTestUnitNormalAt(*fixture.ground, fixture.ParamOnGround(0.)).GetZ(), 1., 1e-12);
  for (const long side : {1L, -1L})
  {
    SCOPED_TRACE(side);
    KORCrvParam onEdge = fixture.EdgeParamAt(1.);
    KORSurParam onWall;
    wall->GetParam(KORMathPoint(1., 0., 0.), onWall);
    KORInitialPointCrvSur start(onEdge, onWall);
    HomotopyCrvSur homotopy(CreateHomotopyCrvSur(fixture.container.Factory(), wall, 0., 0.5, fixture.edge,
                                                 fixture.ground, nullptr, side, 0, 0., 0.25, &start));
    EXPECT_EQ(homotopy->GetHomotopyDiag(), 0);
    EXPECT_EQ(homotopy->GetRadiusEdgeStop(), 0.25);
    EXPECT_EQ(homotopy->GetRadiusSurStop(), 0.5);
    const KORMathPoint centre(1. + 0.5 * wallSense, 0., 0.25 * static_cast<double>(side));
    EXPECT_NEAR(fixture.AbscissaOf(homotopy->GetCrvParam()), centre.GetX(), 1e-12);
    const KORSurParam reached = homotopy->GetSurParam();
    EXPECT_LT((KORSurfacePointAt(*wall, reached) + 0.5 * KORTestUnitNormalAt(*wall, reached)).DistanceTo(centre), 1e-12);
  }
}

// A sphere across the edge, followed by marching: the centre (x, 0, e) of the ball at the edge offset e
// above the ground lies at R + s from the sphere's centre (outward normal).
TEST(KORHomotopyCrvSur, SphereAcrossTheEdge)
{
  EdgeOnGround fixture;
  KORSurface* sphere = fixture.sphere;
  struct Case
  {
    double edge;
    double surface;
  };
  for (const Case& c : {Case{0.5, 0.3}, Case{0.4, -0.5}, Case{0., 0.6}})
  {
    SCOPED_TRACE(c.edge);
    KORInitialPointCrvSur start = fixture.StartOnSphere();
    HomotopyCrvSur homotopy(CreateHomotopyCrvSur(fixture.container.Factory(), sphere, 0., c.surface, fixture.edge,
                                                 fixture.ground, nullptr, 1, 0, 0., c.edge, &start));
    EXPECT_EQ(homotopy->GetHomotopyDiag(), 0);
    const double r = 2. + c.surface;
    const double x = std::sqrt(r * r - 1. - c.edge * c.edge);
    EXPECT_NEAR(fixture.AbscissaOf(homotopy->GetCrvParam()), x, 1e-9);
    const KORSurParam reached = homotopy->GetSurParam();
    const KORMathPoint ball = KORSurfacePointAt(*sphere, reached) + c.surface * KORTestUnitNormalAt(*sphere, reached);
    EXPECT_LT(ball.DistanceTo(KORMathPoint(x, 0., c.edge)), 1e-9);
    EXPECT_EQ(KORTestEquationLocks(sphere), 0);
    EXPECT_EQ(KORTestEquationLocks(fixture.ground), 0);
  }
}

// With every offset 0 nothing moves; a start where the edge is tangent to the surface with equal
// increments has no solution (diagnostic 1, nothing reached).
TEST(KORHomotopyCrvSur, StartsThatDoNotMove)
{
  EdgeOnGround fixture;
  KORSurface* sphere = fixture.sphere;
  KORInitialPointCrvSur start = fixture.StartOnSphere();
  HomotopyCrvSur still(CreateHomotopyCrvSur(fixture.container.Factory(), sphere, 0., 0., fixture.edge, fixture.ground,
                                            nullptr, 1, 0, 0., 0., &start));
  EXPECT_EQ(still->GetHomotopyDiag(), 0);
  EXPECT_EQ(still->GetCrvParam().GetParam(), start.GetCrvParam().GetParam());

  KORSurface* touching = fixture.container.Sphere(KORMathPoint(0., 2., 0.), 2.);
  KORCrvParam atTouch = fixture.EdgeParamAt(0.);
  KORSurParam onTouching;
  touching->GetParam(KORMathPoint(0., 0., 0.), onTouching);
  KORInitialPointCrvSur tangent(atTouch, onTouching);
  HomotopyCrvSur none(CreateHomotopyCrvSur(fixture.container.Factory(), touching, 0., 0.5, fixture.edge,
                                           fixture.ground, nullptr, 1, 0, 0., 0.5, &tangent));
  EXPECT_EQ(none->GetHomotopyDiag(), 1);
  EXPECT_EQ(none->GetRadiusEdgeStop(), 0.);
  EXPECT_EQ(none->GetRadiusSurStop(), 0.);
}

// Limits of the caller on the edge, short of its end, stop the path there without asking for an extension:
// the last step is halved down to the limit, and the stop is a limit contact with the target not reached.
TEST(KORHomotopyCrvSur, StopsAtTheCallersLimits)
{
  EdgeOnGround fixture;
  KORSurface* sphere = fixture.sphere;
  KORInitialPointCrvSur start = fixture.StartOnSphere();
  KORTestOperatorMaker maker;
  KORHomotopyCrvSurMk2 homotopy(fixture.container.Factory(), sphere, 0., 0.3, fixture.edge, fixture.ground, nullptr, 1,
                                0, 0., 0.5, &start);
  homotopy.SetOperatorMaker(maker);
  const double limit = 1.9;
  homotopy.SetCrvLimits(KORCrvLimits(fixture.EdgeParamAt(-5.), fixture.EdgeParamAt(limit), KORNoVerification));
  EXPECT_EQ(homotopy.Run(), 0);
  EXPECT_TRUE(maker.extrapolations.empty());
  EXPECT_EQ(homotopy.GetHomotopyDiag(), 3);
  EXPECT_EQ(homotopy.GetEdgeDiag(), 2);
  EXPECT_NEAR(fixture.AbscissaOf(homotopy.GetCrvParam()), limit, 1e-6);
  // The offsets reached keep their ratio and put the ball on the sphere's offset.
  const double e = homotopy.GetRadiusEdgeStop();
  const double s = homotopy.GetRadiusSurStop();
  EXPECT_NEAR(e / 0.5, s / 0.3, 1e-6);
  EXPECT_NEAR(limit * limit + 1. + e * e, (2. + s) * (2. + s), 1e-6);
  EXPECT_EQ(KORTestEquationLocks(sphere), 0);
  EXPECT_EQ(KORTestEquationLocks(fixture.ground), 0);
}

// A start at a sphere's pole with the edge along the pole's normal: with no edge increment the ball slides
// up the edge; with one it lifts off the pole. Either way the start at a pole is reported (32) and the
// ball lies at R + s from the centre and at the edge offset from the support x = 0.
TEST(KORHomotopyCrvSur, StartAtThePoleOfTheSurface)
{
  KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 2.);
  KORSurface* support = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.));
  KORSurParam low;
  KORSurParam high;
  support->GetParam(KORMathPoint(0., 0., -5.), low);
  support->GetParam(KORMathPoint(0., 0., 5.), high);
  KORSimCurve* edge = container.Factory()->CreateSimCurve(container.Factory()->CreatePLine(low, high, support));
  KORCrvLimits limits;
  edge->GetLimits(limits);
  const double side = KORTestUnitNormalAt(*support, low).GetX();
  for (const double edgeOffset : {0., 0.4})
  {
    SCOPED_TRACE(edgeOffset);
    KORCrvParam atPole(0.7, limits);
    KORSurParam pole;
    sphere->GetParam(KORMathPoint(0., 0., 2.), pole);
    KORInitialPointCrvSur start(atPole, pole);
    HomotopyCrvSur homotopy(
      CreateHomotopyCrvSur(container.Factory(), sphere, 0., 1., edge, support, nullptr, 1, 0, 0., edgeOffset, &start));
    EXPECT_EQ(homotopy->GetHomotopyDiag(), 32);
    const KORMathPoint onEdge = KORPointAt(edge, homotopy->GetCrvParam());
    const KORMathPoint ball(side * edgeOffset, onEdge.GetY(), onEdge.GetZ());
    EXPECT_NEAR(onEdge.GetX(), 0., 1e-12);
    EXPECT_NEAR(ball.DistanceTo(KORMathPoint(0., 0., 0.)), 3., 1e-9);
    const KORSurParam reached = homotopy->GetSurParam();
    EXPECT_LT((KORSurfacePointAt(*sphere, reached) + KORTestUnitNormalAt(*sphere, reached)).DistanceTo(ball), 1e-9);
  }
}

namespace
{
// A wavy NURBS surface over [0, 8] x [0, 8], and an upright edge at x = 7 on the plane y = 4 (normal +y)
// that crosses it: the edge offset drives the ball beyond the surface's border at y = 8.
struct EdgeLeavingTheSurface
{
  KOROperatorTestContainer container;
  KORSurface* nurbs = KORWavySurface(container.Factory(), 6);
  KORSurface* wall = container.Plane(KORMathPoint(0., 4., 0.), KORMathVector(0., 1., 0.));
  KORSimCurve* edge = container.Factory()->CreateSimCurve(
    container.Factory()->CreatePLine(ParamOnWall(KORMathPoint(7., 4., -5.)), ParamOnWall(KORMathPoint(7., 4., 5.)), wall));

  KORSurParam ParamOnWall(const KORMathPoint& iPoint) const
  {
    KORSurParam param;
    wall->GetParam(iPoint, param);
    return param;
  }
  std::unique_ptr<KORHomotopyCrvSurMk2> Homotopy(const KOROperatorMaker& iMaker) const
  {
    KORDistanceMinPtSur* foot = CreateDistanceMin(container.Factory(), KORMathPoint(7., 4., 0.), nurbs, 0, BASIC);
    KORSurParam onNurbs = foot->GetSurParam();
    Remove(foot);
    KORCrvLimits limits;
    edge->GetLimits(limits);
    KORCrvParam onEdge((KORSurfacePointAt(*nurbs, onNurbs).GetZ() + 5.) / 10., limits);
    KORInitialPointCrvSur start(onEdge, onNurbs);
    auto homotopy = std::make_unique<KORHomotopyCrvSurMk2>(container.Factory(), nurbs, 0., 0., edge, wall, nullptr,
                                                           1, 0, 0., 5., &start);
    homotopy->SetOperatorMaker(iMaker);
    return homotopy;
  }
};
} // namespace

// The path leaving the surface asks to extend it across that side; when it does not grow, the path stops
// on the border with the border's bits, and the equations are released.
TEST(KORHomotopyCrvSur, LeavingTheSurfaceAsksForAnExtension)
{
  EdgeLeavingTheSurface fixture;
  KORTestOperatorMaker maker;
  const auto homotopy = fixture.Homotopy(maker);
  EXPECT_EQ(homotopy->Run(), 0);
  ASSERT_FALSE(maker.extrapolations.empty());
  EXPECT_EQ(maker.extrapolations.front().geometry, fixture.nurbs);
  EXPECT_EQ(maker.extrapolations.front().side, KORExtrapolSurface::HighV);
  EXPECT_EQ(homotopy->GetHomotopyDiag(), 1);
  EXPECT_EQ(homotopy->GetSurDiag(3), 8);
  EXPECT_NEAR(KORSurfacePointAt(*fixture.nurbs, homotopy->GetSurParam()).GetY(), 8., 1e-6);
  EXPECT_NEAR(homotopy->GetRadiusEdgeStop(), 4., 1e-6);
  EXPECT_EQ(KORTestEquationLocks(fixture.nurbs), 0);
  EXPECT_EQ(KORTestEquationLocks(fixture.wall), 0);

  maker.extrapolationsFail = true;
  EXPECT_EQ(KORRaisedBy([&] { fixture.Homotopy(maker)->Run(); }).id, 0x20005);
  EXPECT_EQ(KORTestEquationLocks(fixture.nurbs), 0);
  EXPECT_EQ(KORTestEquationLocks(fixture.wall), 0);
}

// With the library's extrapolation the NURBS surface is extended in place and the path reaches its target:
// the ball at the edge offset 5 from the wall, at y = 9, on the extended surface.
TEST(KORHomotopyCrvSur, ExtendsTheSurfaceAndGoesOn)
{
  EdgeLeavingTheSurface fixture;
  const auto homotopy = fixture.Homotopy(KOROperatorMaker::Standard());
  EXPECT_EQ(homotopy->Run(), 0);
  EXPECT_EQ(homotopy->GetHomotopyDiag(), 0);
  EXPECT_EQ(homotopy->GetRadiusEdgeStop(), 5.);
  const KORMathPoint onNurbs = KORSurfacePointAt(*fixture.nurbs, homotopy->GetSurParam());
  const KORMathPoint onEdge = KORPointAt(fixture.edge, homotopy->GetCrvParam());
  EXPECT_LT(onNurbs.DistanceTo(KORMathPoint(7., 9., onEdge.GetZ())), 1e-9);
  EXPECT_EQ(KORTestEquationLocks(fixture.nurbs), 0);
}

// With "CheckHomotopy" set when the library loads, the extension and its refusal are traced.
TEST(KORHomotopyCrvSur, TracesTheExtension)
{
  const KORTestEnvironment trace{{"CheckHomotopy", "1"}};
  const KORChildRun run = KORRunInChildProcess([] {
    EdgeLeavingTheSurface fixture;
    const KORTestOperatorMaker maker;
    fixture.Homotopy(maker)->Run();
    KORTestPrintTraceName(*fixture.nurbs);
  });
  KORTestExpectExtensionTraced(run, "KORHomotopyCrvSur", 4);
}

namespace
{
// An edge of bounded maximal limits, a straight cubic p-NURBS from x = -5 to x = 5 on the ground, and the
// wall x = 1: the wall's offset 7 drives the ball beyond the edge's end, so the edge must be extended.
struct BoundedEdgeAcrossAWall : EdgeOnGround
{
  KORSimCurve* bounded = nullptr;
  KORSurface* wall = container.Plane(KORMathPoint(1., 0., 0.), KORMathVector(1., 0., 0.));
  KORSurParam onWall;
  KORCrvParam onEdge;

  BoundedEdgeAcrossAWall()
  {
    KORGeoFactory* factory = container.Factory();
    KORKnotVector knots(3, 0, 1, 0., 1.);
    double uv[8];
    for (int i = 0; i < 4; ++i)
      ParamOnGround(-5. + 10. * i / 3.).GetParams(uv[2 * i], uv[2 * i + 1]);
    bounded = factory->CreateSimCurve(factory->CreatePNurbs(knots, 0, uv, nullptr, ground, KORParameterizationAsGiven));
    KORCrvLimits limits;
    bounded->GetLimits(limits);
    onEdge = KORCrvParam(0.6, limits);
    wall->GetParam(KORMathPoint(1., 0., 0.), onWall);
  }
  std::unique_ptr<KORHomotopyCrvSurMk2> Homotopy(const KOROperatorMaker& iMaker)
  {
    KORInitialPointCrvSur start(onEdge, onWall);
    auto homotopy = std::make_unique<KORHomotopyCrvSurMk2>(container.Factory(), wall, 0., 7., bounded, ground, nullptr,
                                                           1, 0, 0., 0.5, &start);
    homotopy->SetOperatorMaker(iMaker);
    return homotopy;
  }
};
} // namespace

// The edge extended, the ball reaches x = 1 + 7 (along the wall's normal), at the edge offset 0.5 above the
// ground.
TEST(KORHomotopyCrvSur, ExtendsABoundedEdgeAndGoesOn)
{
  BoundedEdgeAcrossAWall fixture;
  const double sense = KORTestUnitNormalAt(*fixture.wall, fixture.onWall).GetX();
  const auto homotopy = fixture.Homotopy(KOROperatorMaker::Standard());
  EXPECT_EQ(homotopy->Run(), 0);
  EXPECT_EQ(homotopy->GetHomotopyDiag(), 0);
  EXPECT_NEAR(homotopy->GetRadiusSurStop(), 7., 1e-12);
  EXPECT_NEAR(homotopy->GetRadiusEdgeStop(), 0.5, 1e-12);
  EXPECT_LT(KORPointAt(fixture.bounded, homotopy->GetCrvParam()).DistanceTo(KORMathPoint(1. + 7. * sense, 0., 0.)), 1e-9);
  const KORSurParam onWallAtEnd = homotopy->GetSurParam();
  const KORMathPoint centre =
    KORSurfacePointAt(*fixture.wall, onWallAtEnd) + 7. * KORTestUnitNormalAt(*fixture.wall, onWallAtEnd);
  EXPECT_LT(centre.DistanceTo(KORMathPoint(1. + 7. * sense, 0., 0.5)), 1e-9);
  EXPECT_EQ(KORTestEquationLocks(fixture.wall), 0);
  EXPECT_EQ(KORTestEquationLocks(fixture.ground), 0);
}

// An extension of the edge that answers a curve other than the edge itself is refused with 0x20005 (the
// path would go on along a curve the homotopy does not follow), the equations released; one that answers
// the edge without extending it stops the path at the edge's end.
TEST(KORHomotopyCrvSur, AnEdgeExtensionAnsweringAnotherCurveIsRefused)
{
  BoundedEdgeAcrossAWall fixture;
  KORTestOperatorMaker maker;
  const auto homotopy = fixture.Homotopy(maker);
  EXPECT_EQ(homotopy->Run(), 0);
  ASSERT_FALSE(maker.extrapolations.empty());
  EXPECT_EQ(maker.extrapolations.front().geometry, fixture.bounded);
  EXPECT_EQ(homotopy->GetEdgeDiag(), 2);
  EXPECT_NE(homotopy->GetHomotopyDiag() & 1, 0);

  maker.extrapolationResult = fixture.edge;
  EXPECT_EQ(KORRaisedBy([&] { fixture.Homotopy(maker)->Run(); }),
            (KORRaised{"KORGeoOpeInternError", 0x20005, {"KORHomotopy::Extrapolation"}}));
  EXPECT_EQ(KORTestEquationLocks(fixture.wall), 0);
  EXPECT_EQ(KORTestEquationLocks(fixture.ground), 0);
}

// An edge tangent to the surface with only the edge offset growing: the ball slides up the ground's normal
// at x = 0.5 and must stay on a strip of the plane y = 0 that ends at z = 0.5; the strip is extended
// under the ball, which reaches the edge offset 2 above the start.
TEST(KORHomotopyCrvSur, SlideExtendsTheSurfaceUnderTheBall)
{
  EdgeOnGround fixture;
  const KORKnotVector knotsU(3, 0, 1, -1., 2.);
  const KORKnotVector knotsV(3, 0, 1, -0.5, 1.);
  KORMathGridOfPoints grid(4, 4);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
      grid.SetPoint(KORMathPoint(-1. + 2. * i / 3., 0., -0.5 + j / 3.), i, j);
  KORSurface* strip =
    fixture.container.Factory()->CreateNurbsSurface(knotsU, knotsV, 0, grid, nullptr, KORParameterizationAsGiven);
  KORCrvParam onEdge = fixture.EdgeParamAt(0.5);
  KORSurParam onStrip;
  strip->CreateParam(0.5, 0., onStrip);
  KORInitialPointCrvSur start(onEdge, onStrip);
  const double up = KORTestUnitNormalAt(*fixture.ground, fixture.ParamOnGround(0.5)).GetZ();
  KORTestOperatorMaker maker;
  KORHomotopyCrvSurMk2 held(fixture.container.Factory(), strip, 0., 0., fixture.edge, fixture.ground, nullptr, 1, 0,
                            0., 2., &start);
  held.SetOperatorMaker(maker);
  held.Run();
  ASSERT_FALSE(maker.extrapolations.empty());
  EXPECT_EQ(maker.extrapolations.front().geometry, strip);
  EXPECT_EQ(maker.extrapolations.front().side, up > 0. ? KORExtrapolSurface::HighV : KORExtrapolSurface::LowV);
  EXPECT_NEAR(held.GetRadiusEdgeStop(), 0.5, 1e-6);

  KORHomotopyCrvSurMk2 homotopy(fixture.container.Factory(), strip, 0., 0., fixture.edge, fixture.ground, nullptr, 1,
                                0, 0., 2., &start);
  EXPECT_EQ(homotopy.Run(), 0);
  EXPECT_EQ(homotopy.GetHomotopyDiag(), 0);
  EXPECT_EQ(homotopy.GetRadiusEdgeStop(), 2.);
  EXPECT_LT(KORSurfacePointAt(*strip, homotopy.GetSurParam()).DistanceTo(KORMathPoint(0.5, 0., 2. * up)), 1e-9);
  EXPECT_NEAR(fixture.AbscissaOf(homotopy.GetCrvParam()), 0.5, 1e-12);
  EXPECT_EQ(KORTestEquationLocks(strip), 0);
  EXPECT_EQ(KORTestEquationLocks(fixture.ground), 0);
}

// A meridian of the sphere of radius 2 about the origin, in the plane y = 0, ending at the pole (0, 0, 2)
// where the edge starts, and a vertical strip of the plane x = 0 over |y| <= 1, 1.5 <= z <= 2.5, which holds
// the pole's normal line. With only the edge offset growing the ball slides along that line out of the
// strip, which is extended under it (each refused step tried again as one more step): the ball reaches the
// edge offset 2 from the sphere along its normal at the pole, and stays on the strip (surface offset 0).
TEST(KORHomotopyCrvSur, SlideFromTheSupportsPoleExtendsTheSurface)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 2.);
  KORSurLimits maximal;
  sphere->GetMaxLimits(maximal);
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  maximal.GetExtremities(uMin, vMin, uMax, vMax);
  ASSERT_LT(vMin, vMax);
  KORSurParam equator;
  sphere->GetParam(KORMathPoint(2., 0., 0.), equator);
  KORSurParam pole(equator.GetParamU(), vMax, equator);
  KORSimCurve* meridian = factory->CreateSimCurve(factory->CreatePLine(equator, pole, sphere));
  ASSERT_LT(KORSurfacePointAt(*sphere, pole).DistanceTo(KORMathPoint(0., 0., 2.)), 1e-12);
  KORMathDirection outward;
  sphere->EvalNormal(pole, outward);
  const double sense = outward.GetZ() > 0. ? 1. : -1.;

  const KORKnotVector knotsU(3, 0, 1, -1., 1.);
  const KORKnotVector knotsV(3, 0, 1, 1.5, 2.5);
  KORMathGridOfPoints grid(4, 4);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
      grid.SetPoint(KORMathPoint(0., -1. + 2. * i / 3., 1.5 + j / 3.), i, j);
  KORSurface* strip = factory->CreateNurbsSurface(knotsU, knotsV, 0, grid, nullptr, KORParameterizationAsGiven);
  KORCrvLimits limits;
  meridian->GetLimits(limits);
  KORCrvParam atPole(1., limits);
  KORSurParam onStrip;
  strip->CreateParam(0., 2., onStrip);
  KORInitialPointCrvSur start(atPole, onStrip);

  KORTestOperatorMaker maker;
  KORHomotopyCrvSurMk2 held(factory, strip, 0., 0., meridian, sphere, nullptr, 1, 0, 0., 2., &start);
  held.SetOperatorMaker(maker);
  held.Run();
  ASSERT_FALSE(maker.extrapolations.empty());
  EXPECT_EQ(maker.extrapolations.front().geometry, strip);
  EXPECT_EQ(maker.extrapolations.front().side, sense > 0. ? KORExtrapolSurface::HighV : KORExtrapolSurface::LowV);
  EXPECT_NEAR(std::fabs(held.GetRadiusEdgeStop()), 0.5, 1e-6);
  EXPECT_EQ(KORTestEquationLocks(strip), 0);
  EXPECT_EQ(KORTestEquationLocks(sphere), 0);

  maker.extrapolationsFail = true;
  KORHomotopyCrvSurMk2 failing(factory, strip, 0., 0., meridian, sphere, nullptr, 1, 0, 0., 2., &start);
  failing.SetOperatorMaker(maker);
  EXPECT_EQ(KORRaisedBy([&] { failing.Run(); }).id, 0x20005);
  EXPECT_EQ(KORTestEquationLocks(strip), 0);
  EXPECT_EQ(KORTestEquationLocks(sphere), 0);

  KORHomotopyCrvSurMk2 homotopy(factory, strip, 0., 0., meridian, sphere, nullptr, 1, 0, 0., 2., &start);
  EXPECT_EQ(homotopy.Run(), 0);
  EXPECT_EQ(homotopy.GetHomotopyDiag(), 32);
  EXPECT_EQ(homotopy.GetRadiusEdgeStop(), 2.);
  EXPECT_EQ(homotopy.GetRadiusSurStop(), 0.);
  const KORMathPoint ball = KORSurfacePointAt(*strip, homotopy.GetSurParam());
  EXPECT_LT(ball.DistanceTo(KORMathPoint(0., 0., 2. + 2. * sense)), 1e-9);
  EXPECT_NEAR(std::fabs(ball.DistanceTo(KORMathPoint(0., 0., 0.)) - 2.), 2., 1e-9);
  EXPECT_LT(KORPointAt(meridian, homotopy.GetCrvParam()).DistanceTo(KORMathPoint(0., 0., 2.)), 1e-9);
  EXPECT_EQ(KORTestEquationLocks(strip), 0);
  EXPECT_EQ(KORTestEquationLocks(sphere), 0);
}

namespace
{
// The sphere of radius 2 about the origin and an edge along the z axis on the plane x = 0: a start at the
// pole (0, 0, 2), from which both offsets drive the ball up the edge (z = sqrt((2 + s)^2 - e^2) > 2).
struct LiftOffUpTheEdge
{
  KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 2.);
  KORSurface* support = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.));

  KORSurParam OnSupport(double iZ) const
  {
    KORSurParam param;
    support->GetParam(KORMathPoint(0., 0., iZ), param);
    return param;
  }
  // A straight cubic p-NURBS from z = -5 up to z = iTop, its parameter being (z + 5) / (iTop + 5).
  KORSimCurve* Edge(double iTop) const
  {
    KORKnotVector knots(3, 0, 1, 0., 1.);
    double uv[8];
    for (int i = 0; i < 4; ++i)
      OnSupport(-5. + (iTop + 5.) * i / 3.).GetParams(uv[2 * i], uv[2 * i + 1]);
    KORGeoFactory* factory = container.Factory();
    return factory->CreateSimCurve(
      factory->CreatePNurbs(knots, 0, uv, nullptr, support, KORParameterizationAsGiven));
  }
  // Started at the edge's parameter iAtPole, where it passes through the pole.
  std::unique_ptr<KORHomotopyCrvSurMk2> Homotopy(KORSimCurve* iEdge, double iAtPole)
  {
    KORCrvLimits limits;
    iEdge->GetLimits(limits);
    KORCrvParam onEdge(iAtPole, limits);
    KORSurParam pole;
    sphere->GetParam(KORMathPoint(0., 0., 2.), pole);
    starts.push_back(std::make_unique<KORInitialPointCrvSur>(onEdge, pole));
    return std::make_unique<KORHomotopyCrvSurMk2>(container.Factory(), sphere, 0., 1., iEdge, support, nullptr, 1, 0,
                                                  0., 0.4, starts.back().get());
  }
  std::vector<std::unique_ptr<KORInitialPointCrvSur>> starts;
};
} // namespace

// The caller's limits end the edge at the pole, where the first lift-off step must cross: the border check
// stops the lift-off before any halving, so it gains nothing (16 beside the pole's 32) and stays at the
// start instead of creeping along the limit.
TEST(KORHomotopyCrvSur, LiftOffFromALimitItCannotCrossGainsNothing)
{
  LiftOffUpTheEdge fixture;
  KORSimCurve* edge = fixture.Edge(5.);
  const auto homotopy = fixture.Homotopy(edge, 0.7);
  KORTestOperatorMaker maker;
  homotopy->SetOperatorMaker(maker);
  KORCrvLimits limits;
  edge->GetLimits(limits);
  homotopy->SetCrvLimits(KORCrvLimits(KORCrvParam(0., limits), KORCrvParam(0.7, limits), KORNoVerification));
  EXPECT_EQ(homotopy->Run(), 0);
  EXPECT_TRUE(maker.extrapolations.empty());
  EXPECT_EQ(homotopy->GetHomotopyDiag(), 48);
  EXPECT_EQ(homotopy->GetRadiusEdgeStop(), 0.);
  EXPECT_EQ(homotopy->GetRadiusSurStop(), 0.);
  EXPECT_NEAR(KORPointAt(edge, homotopy->GetCrvParam()).GetZ(), 2., 1e-9);
  EXPECT_EQ(KORTestEquationLocks(fixture.sphere), 0);
  EXPECT_EQ(KORTestEquationLocks(fixture.support), 0);
}

// An edge that ends at the pole: the first lift-off step leaves it there, so the edge is extended and the
// step tried again; the ball then reaches its target, at R + s = 3 from the centre and e = 0.4 off the
// support.
TEST(KORHomotopyCrvSur, LiftOffExtendsTheEdgeItLeaves)
{
  LiftOffUpTheEdge fixture;
  KORSimCurve* edge = fixture.Edge(2.);
  const auto homotopy = fixture.Homotopy(edge, 1.);
  KORTestOperatorMaker maker;
  homotopy->SetOperatorMaker(maker);
  homotopy->Run();
  ASSERT_FALSE(maker.extrapolations.empty());
  EXPECT_EQ(maker.extrapolations.front().geometry, edge);
  maker.extrapolationsFail = true;
  const auto failing = fixture.Homotopy(edge, 1.);
  failing->SetOperatorMaker(maker);
  EXPECT_EQ(KORRaisedBy([&] { failing->Run(); }).id, 0x20005);
  EXPECT_EQ(KORTestEquationLocks(fixture.sphere), 0);
  EXPECT_EQ(KORTestEquationLocks(fixture.support), 0);

  const auto extended = fixture.Homotopy(edge, 1.);
  EXPECT_EQ(extended->Run(), 0);
  EXPECT_EQ(extended->GetHomotopyDiag(), 32);
  EXPECT_NEAR(extended->GetRadiusSurStop(), 1., 1e-12);
  EXPECT_NEAR(extended->GetRadiusEdgeStop(), 0.4, 1e-12);
  const KORMathPoint onEdge = KORPointAt(edge, extended->GetCrvParam());
  EXPECT_NEAR(onEdge.GetZ(), std::sqrt(9. - 0.16), 1e-9);
  const KORSurParam onSphere = extended->GetSurParam();
  const KORMathPoint ball = KORSurfacePointAt(*fixture.sphere, onSphere) + KORTestUnitNormalAt(*fixture.sphere, onSphere);
  EXPECT_NEAR(ball.DistanceTo(onEdge), 0.4, 1e-9);
  EXPECT_EQ(KORTestEquationLocks(fixture.sphere), 0);
  EXPECT_EQ(KORTestEquationLocks(fixture.support), 0);
}

// Edges through the pole on the support x = 0, rising along (0, cos a, sin a): the ball at R + s = 3 from
// the centre and e = 0.4 off the support lies at t = -2 sin a + sqrt(4 sin^2 a + 4.84) along the edge. A
// shallow edge carries the first lift-off step far along the tangent plane, beyond the box it starts in:
// the box widens (the surface itself is not touched) and the lift-off goes on.
TEST(KORHomotopyCrvSur, LiftOffAlongEdgesThroughThePole)
{
  for (const double degrees : {30., 2.})
  {
    SCOPED_TRACE(degrees);
    LiftOffUpTheEdge fixture;
    const double a = degrees * std::numbers::pi / 180.;
    const KORMathVector along(0., std::cos(a), std::sin(a));
    const KORMathPoint pole(0., 0., 2.);
    KORGeoFactory* factory = fixture.container.Factory();
    KORSurParam low;
    KORSurParam high;
    fixture.support->GetParam(pole - 5. * along, low);
    fixture.support->GetParam(pole + 5. * along, high);
    KORSimCurve* edge = factory->CreateSimCurve(factory->CreatePLine(low, high, fixture.support));
    const auto homotopy = fixture.Homotopy(edge, 0.5);
    KORTestOperatorMaker maker;
    homotopy->SetOperatorMaker(maker);
    EXPECT_EQ(homotopy->Run(), 0);
    EXPECT_TRUE(maker.extrapolations.empty());
    EXPECT_EQ(homotopy->GetHomotopyDiag(), 32);
    EXPECT_NEAR(homotopy->GetRadiusSurStop(), 1., 1e-12);
    EXPECT_NEAR(homotopy->GetRadiusEdgeStop(), 0.4, 1e-12);
    const double t = -2. * std::sin(a) + std::sqrt(4. * std::sin(a) * std::sin(a) + 4.84);
    const KORMathPoint onEdge = KORPointAt(edge, homotopy->GetCrvParam());
    EXPECT_LT(onEdge.DistanceTo(pole + t * along), 1e-9);
    const KORSurParam onSphere = homotopy->GetSurParam();
    const KORMathPoint ball =
      KORSurfacePointAt(*fixture.sphere, onSphere) + KORTestUnitNormalAt(*fixture.sphere, onSphere);
    EXPECT_NEAR(ball.DistanceTo(onEdge), 0.4, 1e-9);
    EXPECT_NEAR(std::fabs(ball.GetX()), 0.4, 1e-9);
    EXPECT_EQ(KORTestEquationLocks(fixture.sphere), 0);
    EXPECT_EQ(KORTestEquationLocks(fixture.support), 0);
  }
}
