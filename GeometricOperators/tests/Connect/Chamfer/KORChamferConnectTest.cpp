#include "KORChamferTestSupport.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORChamferSurface.h"
#include "KORChamferTool.h"
#include "KORCreateConnect.h"
#include "KORCurve.h"
#include "Support/KOREquationLocks.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// The two ends of a chamfer's border curve.
void ChamferBorderEnds(const KORGeometry* iBorder, KORMathPoint& oStart, KORMathPoint& oEnd)
{
  const auto* curve = dynamic_cast<const KORCurve*>(iBorder);
  ASSERT_NE(curve, nullptr);
  KORCrvParam low;
  KORCrvParam high;
  KORTestCurveEnds(*curve, low, high);
  oStart = KORPointAt(*curve, low);
  oEnd = KORPointAt(*curve, high);
}
} // namespace

// Between the floor z = 0 and the wall x = 0 two distances put P1 = (s2 d1, y, 0) and P2 = (0, y, s1 d2),
// a distance D and an angle alpha at D and D tan(alpha): the chamfer is the strip of the plane
// x / x1 + z / z2 = 1 between them, its borders on the supports the lines of P1 and P2.
TEST(KORChamferConnectTest, TheChamferOfTwoPlanesIsTheStripBetweenItsDistances)
{
  struct Case
  {
    long type;
    bool orientationsGiven;
    long o1;
    long o2;
    double first;
    double second;
  };
  const Case cases[] = {
    {3, true, -1, -1, 0.4, 0.7},        {3, false, 1, 1, 0.4, 0.7}, {3, true, 1, -1, 0.5, 0.25},
    {4, true, -1, -1, 0.6, KORPI / 4.}, {4, false, 1, 1, 0.6, 0.3},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " orientations " << c.o1 << ", " << c.o2);
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORPlane* floor = KORTestChamferPlane(factory, KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                                          std::min(0., 2. * c.o2), -1., std::max(0., 2. * c.o2), 3.);
    KORPlane* wall = KORTestChamferPlane(factory, KORMathVector(0., 1., 0.), KORMathVector(0., 0., 1.), -1.,
                                         std::min(0., 2. * c.o1), 3., std::max(0., 2. * c.o1));
    const KORChamferTool tool(c.first, c.second, c.type);
    KORTestConnectPtr connect(c.orientationsGiven ? CreateConnect(factory, floor, c.o1, wall, c.o2, &tool, BASIC)
                                                  : CreateConnect(factory, floor, wall, &tool, BASIC));
    const double x1 = c.o2 * c.first;
    const double z2 = c.o1 * (c.type == 3 ? c.second : c.first * std::tan(c.second));
    const auto pieces = KORTestChamferPieces(*connect);
    ASSERT_EQ(pieces.size(), 1u);
    const KORChamferPieceSurSurMk2& piece = *pieces[0];
    double yLow = 10.;
    double yHigh = -10.;
    for (long i = 0; i < piece.GetNumberOfSamples(); ++i)
    {
      const double* x = piece.GetTrackPoints().GetPoint(i);
      EXPECT_NEAR(x[4], x1, 1e-9);
      EXPECT_NEAR(x[6], 0., 1e-12);
      EXPECT_NEAR(x[7], 0., 1e-12);
      EXPECT_NEAR(x[9], z2, 1e-9);
      EXPECT_NEAR(x[5], x[8], 1e-9);
      // The section's ends are the supports' points at the sample's parameters.
      EXPECT_LT(KORSurfacePointAt(*floor, KORSurParamAt(*floor, x[0], x[1])).DistanceTo(KORMathPoint(x + 4)), 1e-12);
      EXPECT_LT(KORSurfacePointAt(*wall, KORSurParamAt(*wall, x[2], x[3])).DistanceTo(KORMathPoint(x + 7)), 1e-12);
      yLow = std::min(yLow, x[5]);
      yHigh = std::max(yHigh, x[5]);
    }
    EXPECT_NEAR(yLow, -1., 1e-9);
    EXPECT_NEAR(yHigh, 3., 1e-9);

    KORTestChamferSurface made(*pieces[0], 15);
    ASSERT_NE(made.surface, nullptr);
    EXPECT_TRUE(made.surface->GetGeometricRep()->IsATypeOf(KORSurfaceTypeCode::Plane));
    for (const KORMathPoint& p : KORTestSurfaceGrid(*made.surface, 5))
    {
      EXPECT_NEAR(p.GetX() / x1 + p.GetZ() / z2, 1., 1e-9);
      EXPECT_GE(p.GetX() / x1, -1e-9);
      EXPECT_LE(p.GetX() / x1, 1. + 1e-9);
    }
    KORMathPoint start;
    KORMathPoint end;
    ChamferBorderEnds(made.borders[0], start, end);
    EXPECT_LT(start.DistanceTo(KORMathPoint(x1, start.GetY(), 0.)), 1e-9);
    EXPECT_NEAR(std::fabs(end.GetY() - start.GetY()), 4., 1e-9);
    ChamferBorderEnds(made.borders[1], start, end);
    EXPECT_LT(end.DistanceTo(KORMathPoint(0., end.GetY(), z2)), 1e-9);
    ASSERT_NE(made.borders[2], nullptr);
    ASSERT_NE(made.borders[3], nullptr);
  }
}

// A drum of radius 1 standing on the floor: the chamfer touches the floor on the circle of radius
// 1 + x1 and the drum on its circle at the height z2, and is the cone strip (r - 1) / x1 + z / z2 = 1.
TEST(KORChamferConnectTest, TheChamferOfADrumOnTheFloorIsAConeStrip)
{
  struct Case
  {
    long type;
    double first;
    double second;
  };
  for (const Case& c : {Case{3, 0.3, 0.5}, Case{4, 0.3, KORPI / 3.}})
  {
    SCOPED_TRACE(c.type);
    KOROperatorTestContainer container;
    const KORTestChamferDrum shapes(container.Factory());
    const KORChamferTool tool(c.first, c.second, c.type);
    KORTestConnectPtr connect(CreateConnect(container.Factory(), shapes.floor, shapes.drum, &tool, BASIC));
    const double x1 = c.first;
    const double z2 = c.type == 3 ? c.second : c.first * std::tan(c.second);
    const auto pieces = KORTestChamferPieces(*connect);
    ASSERT_EQ(pieces.size(), 1u);
    const KORMathSetOfPointsND& samples = pieces[0]->GetTrackPoints();
    for (long i = 0; i < samples.GetNumberOfPoints(); ++i)
    {
      const double* x = samples.GetPoint(i);
      EXPECT_NEAR(std::hypot(x[4], x[5]), 1. + x1, 1e-9);
      EXPECT_NEAR(x[6], 0., 1e-12);
      EXPECT_NEAR(std::hypot(x[7], x[8]), 1., 1e-12);
      EXPECT_NEAR(x[9], z2, 1e-9);
      // One meridian plane holds the section.
      EXPECT_NEAR(x[4] * x[8] - x[5] * x[7], 0., 1e-9);
    }
    // Once round the drum: the ends meet, the contacts move.
    EXPECT_EQ(pieces[0]->GetConfiguration(), 1);
    const double* first = samples.GetPoint(0);
    const double* last = samples.GetPoint(samples.GetNumberOfPoints() - 1);
    EXPECT_LT(KORMathPoint(first + 4).DistanceTo(KORMathPoint(last + 4)), 1e-9);

    KORTestChamferSurface made(*pieces[0], 15);
    ASSERT_NE(made.surface, nullptr);
    EXPECT_TRUE(made.surface->GetGeometricRep()->IsATypeOf(KORSurfaceTypeCode::Cone));
    for (const KORMathPoint& p : KORTestSurfaceGrid(*made.surface, 5))
    {
      EXPECT_NEAR((std::hypot(p.GetX(), p.GetY()) - 1.) / x1 + p.GetZ() / z2, 1., 1e-9);
      EXPECT_GE(p.GetZ(), -1e-9);
      EXPECT_LE(p.GetZ(), z2 + 1e-9);
    }
  }
}

// Two distances are symmetric: the drum and the floor with their distances exchanged give the chamfer
// of the floor and the drum.
TEST(KORChamferConnectTest, SwappedSupportsGiveTheSameChamfer)
{
  KOROperatorTestContainer container;
  const KORTestChamferDrum shapes(container.Factory());
  const KORChamferTool forward(0.3, 0.5, nullptr);
  const KORChamferTool backward(0.5, 0.3, nullptr);
  KORTestConnectPtr one(CreateConnect(container.Factory(), shapes.floor, 1, shapes.drum, 1, &forward, BASIC));
  KORTestConnectPtr other(CreateConnect(container.Factory(), shapes.drum, 1, shapes.floor, 1, &backward, BASIC));
  const auto onePieces = KORTestChamferPieces(*one);
  const auto otherPieces = KORTestChamferPieces(*other);
  ASSERT_EQ(onePieces.size(), 1u);
  ASSERT_EQ(otherPieces.size(), 1u);
  const KORTestChamferSurface oneSurface(*onePieces[0], 15);
  const KORTestChamferSurface otherSurface(*otherPieces[0], 15);
  for (const auto& [from, to] :
       {std::pair{oneSurface.surface, otherSurface.surface}, std::pair{otherSurface.surface, oneSurface.surface}})
  {
    for (const KORMathPoint& p : KORTestSurfaceGrid(*from, 6))
    {
      KORSurParam foot;
      to->GetParam(p, foot);
      EXPECT_LT(KORSurfacePointAt(*to, foot).DistanceTo(p), 1e-9);
    }
  }
}

// The chamfer surface, its supports and contacts, its borders and the support curves come back from a
// saved container: a cone on a p-circle and a p-line, and a generic ruled surface on p-splines.
TEST(KORChamferConnectTest, AChamferSurvivesSaveAndLoad)
{
  struct Case
  {
    const char* name;
    double tilt;
    unsigned int representation;
  };
  for (const Case& c : {Case{"upright drum", 0., KORSurfaceTypeCode::Cone},
                        Case{"leaning drum", 0.3, KORSurfaceTypeCode::GenericRuled}})
  {
    SCOPED_TRACE(c.name);
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORPlane* floor =
      KORTestChamferPlane(factory, KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.), -3., -3., 3., 3.);
    KORCylinder* drum = factory->CreateCylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), c.tilt), 1., -1.,
                                                5., 0., 2. * KORPI);
    const KORChamferTool tool(0.3, 0.5, nullptr);
    KORTestConnectPtr connect(CreateConnect(factory, floor, drum, &tool, BASIC));
    const auto pieces = KORTestChamferPieces(*connect);
    ASSERT_EQ(pieces.size(), 1u);
    const KORTestChamferSurface made(*pieces[0], 15);
    ASSERT_NE(made.surface, nullptr);
    ASSERT_TRUE(made.surface->GetGeometricRep()->IsATypeOf(c.representation));
    KORGeometry* supportCurves[2] = {};
    for (long s = 0; s < 2; ++s)
    {
      long orientation = 0;
      pieces[0]->GetSupportCurve(s, supportCurves[s], orientation);
      ASSERT_NE(supportCurves[s], nullptr);
    }

    const KORReloadedContainer reloaded(factory);
    auto* again = reloaded.Find<KORChamferSurface>(made.surface);
    ASSERT_NE(again, nullptr);
    const std::vector<KORMathPoint> before = KORTestSurfaceGrid(*made.surface, 4);
    const std::vector<KORMathPoint> after = KORTestSurfaceGrid(*again, 4);
    for (std::size_t i = 0; i < before.size(); ++i)
      EXPECT_LT(before[i].DistanceTo(after[i]), 1e-12);
    KORSurface* support = nullptr;
    int orientation = 0;
    again->GetSurface(0, support, orientation);
    EXPECT_EQ(support, reloaded.Find<KORSurface>(floor));
    again->GetSurface(1, support, orientation);
    EXPECT_EQ(support, reloaded.Find<KORSurface>(drum));
    for (long s = 0; s < 2; ++s)
    {
      KORGeometry* contact = nullptr;
      again->GetContact(s, contact);
      ASSERT_NE(contact, nullptr);
      EXPECT_EQ(contact, reloaded.Find<KORGeometry>(pieces[0]->GetSupportRecord(s)->pcurve));
    }
    // Borders and support curves, point for point at their ends.
    std::vector<KORGeometry*> curves(made.borders, made.borders + 4);
    curves.insert(curves.end(), supportCurves, supportCurves + 2);
    for (KORGeometry* curve : curves)
    {
      auto* original = dynamic_cast<KORCurve*>(curve);
      ASSERT_NE(original, nullptr);
      auto* read = reloaded.Find<KORCurve>(original);
      ASSERT_NE(read, nullptr);
      KORCrvParam low;
      KORCrvParam high;
      KORTestCurveEnds(*original, low, high);
      KORCrvParam readLow;
      KORCrvParam readHigh;
      KORTestCurveEnds(*read, readLow, readHigh);
      EXPECT_LT(KORPointAt(*original, low).DistanceTo(KORPointAt(*read, readLow)), 1e-12);
      EXPECT_LT(KORPointAt(*original, high).DistanceTo(KORPointAt(*read, readHigh)), 1e-12);
    }
  }
}

// Whatever a run ends in, the supports' equations are given back once the connect goes; values that
// make no chamfer are refused before any marching.
TEST(KORChamferConnectTest, TheConnectGivesBackTheEquationsItTookErrorsIncluded)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  struct Case
  {
    long type;
    double first;
    double second;
    bool refused;
  };
  const Case cases[] = {
    {3, 0.4, 0.7, false}, {4, 0.6, 0.3, false}, {3, nan, 0.7, true},
    {4, 0.6, nan, true},  {3, 0., 0., true},    {3, infinity, 0.2, true},
    // A negative distance is no other side (the orientations choose the sides); an angle of 0 or
    // beyond pi leaves no section.
    {3, -0.5, 0.8, true}, {3, 0.5, -0.8, true}, {4, -0.6, 0.3, true},
    {4, 0.6, 0., true},   {4, 0.6, -0.3, true}, {4, 0.6, KORPI, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " values " << c.first << ", " << c.second);
    KOROperatorTestContainer container;
    const KORTestChamferCorner corner(container.Factory(), -1.);
    const KORChamferTool tool(c.first, c.second, c.type);
    {
      KORTestConnectPtr connect(CreateConnect(container.Factory(), corner.floor, -1, corner.wall, -1, &tool, ADVANCED));
      const KORRaised raised = KORRaisedBy(
        [&]
        {
          connect->Run();
          connect->Run();
        });
      if (c.refused)
      {
        EXPECT_EQ(raised, (KORRaised{"KORGeoOpeInputError", 0x2000a, {"Chamfer size"}}));
        EXPECT_EQ(connect->GetNumberOfPieces(), 0);
      }
      else
      {
        EXPECT_EQ(raised, KORRaised{});
        ASSERT_EQ(connect->GetNumberOfPieces(), 1);
        connect->BeginningPiece();
        connect->NextPiece();
        const KORTestChamferSurface made(*connect->GetPiece(), 15);
        EXPECT_NE(made.surface, nullptr);
      }
    }
    EXPECT_EQ(KORTestEquationLocks(corner.floor), 0);
    EXPECT_EQ(KORTestEquationLocks(corner.wall), 0);
  }
}
