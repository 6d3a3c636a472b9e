#include "Extruders/KORExtruderSupport.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORCurvePointAt.h"
#include "KORExtruderByLine.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORPointOnEdgeCurve.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
constexpr double kByLinePi = std::numbers::pi;

class KORExtruderByLineTest : public ::testing::Test
{
protected:
  KORGeoFactory* Factory() const { return _container.Factory(); }
  KORExtruderTestEdge Edge(KORCurve* iCurve) const { return KORExtruderTestEdge(Factory(), iCurve); }
  KORExtruderTestEdge Segment(const KORMathPoint& iStart, const KORMathPoint& iEnd) const
  {
    return Edge(Factory()->CreateLine(iStart, iEnd));
  }
  // The parallel surface along z over [0, 3].
  KORSurface* Sweep(const KORExtruderTestEdge& iProfile, short& oLinear, short& oProfileSense, short& oCenterSense,
                    short& oSwap) const
  {
    return KORExtruderByLine::CreateParallelSurface(Factory(), iProfile.edge, iProfile.limits,
                                                    KORMathDirection(0., 0., 1.), 0., 3., oLinear, oProfileSense,
                                                    oCenterSense, oSwap);
  }

  KOROperatorTestContainer _container;
};
} // namespace

TEST_F(KORExtruderByLineTest, ParallelSurfacesOfCirclesLinesAndSplines)
{
  short linear = 0;
  short profileSense = 0;
  short centerSense = 0;
  short swap = 0;
  // A circle of radius 2 about (1, 1) whose normal is the direction: the cylinder on its axis.
  KORSurface* cylinder =
    Sweep(Edge(Factory()->CreateCircle(2., KORMathPlane(KORMathPoint(1., 1., 0.), KORMathVector(1., 0., 0.),
                                                        KORMathVector(0., 1., 0.)),
                                       0., 2. * kByLinePi)),
          linear, profileSense, centerSense, swap);
  ASSERT_TRUE(cylinder && cylinder->IsATypeOf(KORSurfaceTypeCode::Cylinder));
  EXPECT_EQ(linear, 1);
  EXPECT_LT(KORLargestDeviationOnGrid(
              cylinder, [](const KORMathPoint& p) { return std::hypot(p.GetX() - 1., p.GetY() - 1.) - 2.; }),
            1e-9);
  EXPECT_LT(KORLargestDeviationOnGrid(
              cylinder, [](const KORMathPoint& p) { return std::max(-p.GetZ(), 0.) + std::max(p.GetZ() - 3., 0.); }),
            1e-9);

  // Tilted beyond the resolution: a tabulated cylinder of points C(t) + s.D.
  const double tilt = 0.01;
  KORSurface* tabulated = Sweep(
    Edge(Factory()->CreateCircle(2., KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(std::cos(tilt), 0., std::sin(tilt)),
                                                  KORMathVector(0., 1., 0.)),
                                 0., 2. * kByLinePi)),
    linear, profileSense, centerSense, swap);
  ASSERT_TRUE(tabulated && tabulated->IsATypeOf(KORSurfaceTypeCode::TabulatedCylinder));
  EXPECT_LT(KORLargestDeviationOnGrid(tabulated,
                                            [&](const KORMathPoint& p) {
                                              return std::hypot(p.GetX() / std::cos(tilt), p.GetY()) - 2.;
                                            }),
            1e-7);

  // Straight edges: normal to the direction a plane with a linear parametrization, at 45 degrees not.
  struct Case
  {
    KORMathPoint start, end;
    short linear;
  };
  const Case cases[] = {{KORMathPoint(1., 0., 0.), KORMathPoint(3., 0., 0.), 1},
                        {KORMathPoint(1., 0., 0.), KORMathPoint(2., 0., 1.), 0}};
  for (const Case& c : cases)
  {
    KORSurface* plane = Sweep(Segment(c.start, c.end), linear, profileSense, centerSense, swap);
    ASSERT_TRUE(plane && plane->IsATypeOf(KORSurfaceTypeCode::Plane));
    EXPECT_EQ(linear, c.linear);
    EXPECT_LT(KORLargestDeviationOnGrid(plane, [](const KORMathPoint& p) { return p.GetY(); }), 1e-12);
  }

  // A spline: a tabulated cylinder whose every point is a curve point moved along z.
  KORCurve* spline = KORTestNurbsThrough(Factory(), 3,
                                         {KORMathPoint(0., 0., 0.), KORMathPoint(1., 1., 0.), KORMathPoint(2., 0., 0.),
                                          KORMathPoint(3., 1., 0.)});
  KORSurface* swept = Sweep(Edge(spline), linear, profileSense, centerSense, swap);
  ASSERT_TRUE(swept && swept->IsATypeOf(KORSurfaceTypeCode::TabulatedCylinder));
  // Dense samples of the spline: a swept point lies above one of them within the sampling step.
  KORCrvLimits splineLimits;
  spline->GetLimits(splineLimits);
  std::vector<KORMathPoint> samples;
  for (int k = 0; k <= 4000; ++k)
    samples.push_back(KORPointAt(spline, KORCrvParam(k / 4000., splineLimits)));
  EXPECT_LT(KORLargestDeviationOnGrid(swept,
                                            [&](const KORMathPoint& p) {
                                              double nearest = 1e300;
                                              for (const KORMathPoint& q : samples)
                                                nearest = std::min(nearest, q.DistanceTo(KORMathPoint(p.GetX(), p.GetY(), 0.)));
                                              return nearest;
                                            }),
            2e-3);
}

TEST_F(KORExtruderByLineTest, CenterAbscissasComeOutOrderedAndPointsGiveTheirSegments)
{
  KORExtruderByLine extruder(Factory(), KORMathPoint(0., 0., 0.));
  for (const bool reversed : {false, true})
  {
    const KORExtruderTestEdge center = reversed ? Segment(KORMathPoint(0., 0., 12.), KORMathPoint(0., 0., 5.))
                                                : Segment(KORMathPoint(0., 0., 5.), KORMathPoint(0., 0., 12.));
    KORMathDirection direction;
    double start = 0.;
    double end = 0.;
    extruder.GetParams(center.edge, center.limits, direction, start, end);
    EXPECT_NEAR(direction.GetZ(), reversed ? -1. : 1., 1e-12);
    EXPECT_NEAR(start, reversed ? -12. : 5., 1e-12);
    EXPECT_NEAR(end, reversed ? -5. : 12., 1e-12);
    KORLine* line =
      KORExtruderByLine::CreateParallelCurve(Factory(), Factory()->CreateCartesianPoint(1., 2., 0.), direction, start, end);
    KORCrvLimits limits;
    line->GetLimits(limits);
    const KORMathPoint a = KORPointAt(line, KORCrvParam(0., limits));
    const KORMathPoint b = KORPointAt(line, KORCrvParam(1., limits));
    EXPECT_NEAR(a.DistanceTo(KORMathPoint(1., 2., reversed ? 12. : 5.)), 0., 1e-12);
    EXPECT_NEAR(b.DistanceTo(KORMathPoint(1., 2., reversed ? 5. : 12.)), 0., 1e-12);
  }
  const KORExtruderTestEdge arc(Factory(), Factory()->CreateCircle(1., KORMathPlane(), 0., 1.));
  KORMathDirection direction;
  double start = 0.;
  double end = 0.;
  EXPECT_EQ(KORRaisedBy([&] { extruder.GetParams(arc.edge, arc.limits, direction, start, end); }),
            (KORRaised{"KORGeometricObjectsInputError", 0x2000E, {"KORCurve *Center", "KORLine"}}));
}

TEST_F(KORExtruderByLineTest, ParallelPLineOnAPlaneAndATooShortOneLeavesNothing)
{
  KORPlane* plane = _container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(0., 1., 0.));
  const KORExtruderTestEdge profile = Segment(KORMathPoint(0., 0., 0.), KORMathPoint(4., 0., 0.));
  KORCrvParam param(0.5, profile.limits);
  KORPointOnEdgeCurve* point = Factory()->CreatePointOnEdgeCurve(profile.edge, param, profile.edge);
  KORPLine* pline = KORExtruderByLine::CreateParallelPCurve(Factory(), point, KORMathDirection(0., 0., 1.), 1., 3., plane);
  ASSERT_NE(pline, nullptr);
  KORCrvLimits limits;
  pline->GetLimits(limits);
  EXPECT_NEAR(KORPointAt(pline, KORCrvParam(0., limits)).DistanceTo(KORMathPoint(2., 0., 1.)), 0., 1e-12);
  EXPECT_NEAR(KORPointAt(pline, KORCrvParam(1., limits)).DistanceTo(KORMathPoint(2., 0., 3.)), 0., 1e-12);

  const long before = KORTestCountOf(Factory(), KORCurveTypeCode::PLine);
  EXPECT_EQ(KORExtruderByLine::CreateParallelPCurve(Factory(), point, KORMathDirection(0., 0., 1.), 1., 1. + 1e-6,
                                                    plane),
            nullptr);
  EXPECT_EQ(KORTestCountOf(Factory(), KORCurveTypeCode::PLine), before);
}
