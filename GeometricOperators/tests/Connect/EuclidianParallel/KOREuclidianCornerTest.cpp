#include "KOREuclidianTestSupport.h"
#include "KORCartesianPoint.h"
#include "KORCreateConnect.h"
#include "KOREuclidianCornerTool.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsND.h"
#include "KORSphere.h"
#include "Support/KOREquationLocks.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
// The sense in which a curve turns about the axis (iCentre, iAxis): the sign of the summed turn.
double KORCornerTurn(const std::vector<KORMathPoint>& iPoints, const KORMathPoint& iCentre, const KORMathVector& iAxis)
{
  double turn = 0.;
  for (std::size_t i = 1; i < iPoints.size(); ++i)
    turn += ((iPoints[i - 1] - iCentre) ^ (iPoints[i] - iCentre)) * iAxis;
  return turn;
}
} // namespace

// The sphere of radius r about P meets the plane z = 0 at height h < r over it in the circle of radius
// sqrt(r^2 - h^2) about P's foot, and the sphere of radius R about O (|P - O| = c) in the circle at
// (R^2 + c^2 - r^2) / 2c from O towards P; the whole circle comes as one closed track, turning with the
// side about the surface normal.
TEST(KOREuclidianCornerTest, TheCornerIsTheSphereAboutThePointCutByTheSurface)
{
  struct Case
  {
    bool sphere;
    KORMathPoint point;
    double radius;
    long side;
  };
  const Case cases[] = {
    {false, KORMathPoint(1., -2., 3.), 5., 1},     {false, KORMathPoint(1., -2., 3.), 5., -1},
    {false, KORMathPoint(0.5, 0.25, -1.), 2.5, 1}, {true, KORMathPoint(0., 0., 6.), 3., 1},
    {true, KORMathPoint(2., 2., 2.), 4., -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << (c.sphere ? "sphere" : "plane") << " r " << c.radius << " side " << c.side);
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    const double bigRadius = 5.;
    KORSurface* surface = c.sphere ? static_cast<KORSurface*>(factory->CreateSphere(KORMathAxis(), bigRadius))
                                   : KOREuclidianTestPlane(factory, 20.);
    KORCartesianPoint* point = factory->CreateCartesianPoint(c.point);
    const int locks = KORTestEquationLocks(surface);
    const KOREuclidianCornerTool tool(c.side, c.radius);
    {
      KOREuclidianConnectPtr connect(CreateConnect(factory, point, surface, 1, &tool, BASIC));
      // A circle across the sphere's seam comes in two pieces.
      std::vector<long> orientations;
      const std::vector<KORCurve*> curves = KOREuclidianSupportCurves(*connect, 1, &orientations);
      ASSERT_EQ(curves.size(), c.sphere && c.point.GetX() != 0. ? 2u : 1u);
      const KORMathPoint centre = c.sphere ? KORMathPoint(0., 0., 0.) : KORMathPoint(c.point.GetX(), c.point.GetY(), 0.);
      const KORMathVector toPoint = c.point - KORMathPoint(0., 0., 0.);
      const KORMathVector axis = c.sphere ? toPoint : KORMathVector(0., 0., 1.);
      std::vector<KORMathPoint> samples;
      double length = 0.;
      double trackTurn = 0.;
      for (std::size_t k = 0; k < curves.size(); ++k)
      {
        ASSERT_NE(curves[k], nullptr);
        const std::vector<KORMathPoint> some = KOREuclidianCurveSamples(*curves[k], 200);
        trackTurn += KORCornerTurn(some, centre, axis) * static_cast<double>(orientations[k]);
        for (std::size_t i = 1; i < some.size(); ++i)
          length += some[i].DistanceTo(some[i - 1]);
        samples.insert(samples.end(), some.begin(), some.end());
      }
      const double distance = toPoint.Norm();
      for (const KORMathPoint& x : samples)
      {
        EXPECT_NEAR(x.DistanceTo(c.point), c.radius, 1e-4);
        if (c.sphere)
        {
          EXPECT_NEAR(x.DistanceTo(KORMathPoint(0., 0., 0.)), bigRadius, 1e-6);
          EXPECT_NEAR((x - KORMathPoint(0., 0., 0.)) * toPoint / distance,
                      (bigRadius * bigRadius + distance * distance - c.radius * c.radius) / (2. * distance), 1e-4);
        }
        else
        {
          EXPECT_NEAR(x.GetZ(), 0., 1e-12);
          const double h = c.point.GetZ();
          EXPECT_NEAR(x.DistanceTo(KORMathPoint(c.point.GetX(), c.point.GetY(), 0.)),
                      std::sqrt(c.radius * c.radius - h * h), 1e-4);
        }
      }
      // The whole circle.
      const double along = c.sphere ? bigRadius * bigRadius - std::pow((bigRadius * bigRadius + distance * distance -
                                                                         c.radius * c.radius) / (2. * distance), 2.)
                                    : c.radius * c.radius - c.point.GetZ() * c.point.GetZ();
      EXPECT_NEAR(length, 2. * KORPI * std::sqrt(along), 5e-3);
      // Side +1 runs along N x (S - P): counter-clockwise about the normal.
      EXPECT_GT(trackTurn * static_cast<double>(c.side), 0.);

      connect->BeginningPiece();
      ASSERT_TRUE(connect->NextPiece());
      KORConnectPiece* piece = connect->GetPiece();
      KORSurface* made = nullptr;
      long status = 0;
      KORCrvParam start;
      KORCrvParam end;
      KORGeometry* borders[4] = {};
      KORCrvLimits limits[4];
      const KORRaised surfaceRefused{"KORGeoOpeInternError", 0x20005, {"KOREuclidianCornerPieceMk2::CreateSurface"}};
      EXPECT_EQ(KORRaisedBy([&] { piece->CreateSurface(made, status, start, end, 1, 0, borders, limits); }),
                surfaceRefused);
      EXPECT_EQ(KORRaisedBy([&] { piece->CreateSurface(made, status, start, end, 1, 0, borders); }), surfaceRefused);
      KORCrvParam to;
      EXPECT_EQ(KORRaisedBy([&] { piece->Report(1, start, 1, to); }),
                (KORRaised{"KORGeoOpeInternError", 0x20005, {"KOREuclidianCornerPieceMk2::Report with these arguments"}}));

      // The corner curve survives save and load.
      const KORReloadedContainer reloaded(factory);
      const auto* again = reloaded.Find<KORCurve>(curves[0]);
      ASSERT_NE(again, nullptr);
      const std::vector<KORMathPoint> reread = KOREuclidianCurveSamples(*again, 17);
      const std::vector<KORMathPoint> original = KOREuclidianCurveSamples(*curves[0], 17);
      for (std::size_t i = 0; i < reread.size(); ++i)
        EXPECT_LT(reread[i].DistanceTo(original[i]), 1e-12);
    }
    EXPECT_EQ(KORTestEquationLocks(surface), locks);
  }
}

// A caller's start point is moved onto the corner along the line through P's foot, and marches one
// track that begins exactly there; the tool keeps its side to +1 or -1.
TEST(KOREuclidianCornerTest, AGivenStartGivesOneTrackFromIt)
{
  EXPECT_EQ(KOREuclidianCornerTool(0, 1.).GetSide(), 1);
  EXPECT_EQ(KOREuclidianCornerTool(2, 1.).GetSide(), 1);
  EXPECT_EQ(KOREuclidianCornerTool(-1, 1.).GetSide(), -1);
  KOREuclidianCornerTool tool(-1, 1.);
  tool.SetSide(0);
  EXPECT_EQ(tool.GetSide(), -1);

  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = KOREuclidianTestPlane(factory, 10.);
  KORCartesianPoint* point = factory->CreateCartesianPoint(KORMathPoint(0., 0., 3.));
  const KOREuclidianCornerTool corner(1, 5.);
  KOREuclidianConnectPtr connect(CreateConnect(factory, point, plane, 1, &corner, ADVANCED));
  KORMathSetOfPointsND starts(2);
  const double start[2] = {4., 0.};
  starts.AddPoint(start);
  connect->SetInitPoints(starts, 0, 0);
  connect->Run();
  ASSERT_EQ(connect->GetNumberOfPieces(), 1);
  const std::vector<KORCurve*> curves = KOREuclidianSupportCurves(*connect, 1);
  ASSERT_NE(curves[0], nullptr);
  for (const KORMathPoint& x : KOREuclidianCurveSamples(*curves[0], 50))
    EXPECT_NEAR(x.DistanceTo(KORMathPoint(0., 0., 0.)), 4., 1e-4);
}

// A corner's radius is a distance: a negative, zero, NaN or infinite one is refused before the
// container changes (a radius of -2 is not the circle of radius 2); 2 gives the circle of radius
// sqrt(4 - 1) about the foot of P, 1 over the plane.
TEST(KOREuclidianCornerTest, ARadiusThatIsNoDistanceIsRefused)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  for (double radius : {2., -2., 0., nan, infinity, -infinity})
  {
    SCOPED_TRACE(radius);
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORSurface* plane = KOREuclidianTestPlane(factory, 20.);
    KORCartesianPoint* point = factory->CreateCartesianPoint(KORMathPoint(0.5, -1., 1.));
    const KOREuclidianCornerTool tool(1, radius);
    KOREuclidianConnectPtr connect;
    const bool made = KOREuclidianMadeOrRefused(factory, plane, connect,
                                                [&] { return CreateConnect(factory, point, plane, 1, &tool, BASIC); });
    ASSERT_EQ(made, radius == 2.);
    if (!made)
      continue;
    const std::vector<KORCurve*> curves = KOREuclidianSupportCurves(*connect, 1);
    ASSERT_EQ(curves.size(), 1u);
    for (const KORMathPoint& x : KOREuclidianCurveSamples(*curves[0], 40))
      EXPECT_NEAR(std::hypot(x.GetX() - 0.5, x.GetY() + 1.), std::sqrt(3.), 1e-4);
  }
}
