#include "Frame/KORSurfaceEvaluation.h"
#include "Homotopies/KORHomotopyCrvSurMk2.h"
#include "KORCreateConstructionOperators.h"
#include "KORCrvLimits.h"
#include "KORCurvePointAt.h"
#include "KORInitialPointCrvSur.h"
#include "KORPLine.h"
#include "KORSimCurve.h"
#include "Homotopies/KORHomotopyTestSupport.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestOperatorMaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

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
