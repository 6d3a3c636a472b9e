#include "Connect/Chamfer/KORChamferGeneralComputer.h"
#include "KORChamferTestSupport.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "Frame/KORCurveEvaluation.h"
#include "KORChamferTool.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMergedCurve.h"
#include "KORPLine.h"
#include "KORPointOnEdgeCurve.h"
#include "KORReportOnPCurve.h"
#include "Support/KOREquationLocks.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The chamfer by two distances 0.4 and 0.7 on the block's corner (orientations -1): P1 = (-0.4, y, 0)
// and P2 = (0, y, -0.7), y in [-1, 3].
struct ChamferComputerCorner
{
  ChamferComputerCorner() : corner(container.Factory(), -1.) {}

  KORSurSurComputerArgs Args(KORMathSetOfPointsND* iStarts = nullptr, long iStartValue = 0) const
  {
    KORSurSurComputerArgs args;
    args.factory = container.Factory();
    KORSurface* surfaces[2] = {corner.floor, corner.wall};
    for (int s = 0; s < 2; ++s)
    {
      args.surface[s] = surfaces[s];
      surfaces[s]->GetLimits(args.limits[s]);
      args.orientation[s] = -1;
    }
    args.tool = &tool;
    args.startPoints = iStarts;
    args.startValue = iStartValue;
    return args;
  }

  KOROperatorTestContainer container;
  KORTestChamferCorner corner;
  const KORChamferTool tool{0.4, 0.7, nullptr};
};

// The y of a track's first and last points on the floor.
std::pair<double, double> ChamferTrackEnds(const KORChamferGeneralComputer& iComputer)
{
  const std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(iComputer.GetResult());
  return {track->GetPoint(0)[1], track->GetPoint(track->GetNumberOfPoints() - 1)[1]};
}
} // namespace

// Supports whose boxes lie farther apart than a section reaches give no start and no track.
TEST(KORChamferComputerTest, SupportsOutOfReachGiveNoTrack)
{
  ChamferComputerCorner corner;
  KORSurSurComputerArgs args = corner.Args();
  args.limits[1].SetExtremities(-1., 5., 3., 7., corner.corner.wall->GetParamReference());
  KORChamferGeneralComputer computer(args);
  computer.Run();
  EXPECT_EQ(computer.GetNumberOfResults(), 0);
}

// A caller's start is marched both ways along the whole edge; the start value turns the track to its
// sense. Starts of another dimension start nothing.
TEST(KORChamferComputerTest, ACallerStartIsMarchedToTheWantedSense)
{
  ChamferComputerCorner corner;
  KORMathSetOfPointsND starts(4);
  const double start[4] = {-0.4, 1.2, 1.2, -0.7};
  starts.AddPoint(start);
  std::pair<double, double> ends[2];
  const long senses[2] = {1, -1};
  for (int i = 0; i < 2; ++i)
  {
    KORChamferGeneralComputer computer(corner.Args(&starts, senses[i]));
    computer.Run();
    ASSERT_EQ(computer.GetNumberOfResults(), 1);
    ASSERT_TRUE(computer.Next());
    EXPECT_EQ(computer.GetConfiguration(), 1);
    ends[i] = ChamferTrackEnds(computer);
  }
  EXPECT_NEAR(std::min(ends[0].first, ends[0].second), -1., 1e-9);
  EXPECT_NEAR(std::max(ends[0].first, ends[0].second), 3., 1e-9);
  EXPECT_NEAR(ends[1].first, ends[0].second, 1e-9);
  EXPECT_NEAR(ends[1].second, ends[0].first, 1e-9);

  KORMathSetOfPointsND flat(3);
  flat.AddPoint(start);
  KORChamferGeneralComputer computer(corner.Args(&flat));
  computer.Run();
  EXPECT_EQ(computer.GetNumberOfResults(), 0);
}

// Extended supports let the march go on to their maximal limits (here a million either way along the
// edge), in a few long steps where the track is straight; the domain becomes the box of those limits.
TEST(KORChamferComputerTest, ExtendedSupportsLetTheMarchReachTheirMaximalLimits)
{
  ChamferComputerCorner corner;
  KORSurSurComputerArgs args = corner.Args();
  args.extrapolation[0] = 1;
  args.extrapolation[1] = 1;
  KORChamferGeneralComputer computer(args);
  computer.Run();
  ASSERT_EQ(computer.GetNumberOfResults(), 1);
  ASSERT_TRUE(computer.Next());
  const std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(computer.GetResult());
  EXPECT_LT(track->GetNumberOfPoints(), 100);
  double low = 0.;
  double high = 0.;
  for (long i = 0; i < track->GetNumberOfPoints(); ++i)
  {
    const double* x = track->GetPoint(i);
    EXPECT_NEAR(x[0], -0.4, 1e-9);
    EXPECT_NEAR(x[3], -0.7, 1e-9);
    low = std::min(low, x[1]);
    high = std::max(high, x[1]);
  }
  KORSurLimits maximal;
  corner.corner.floor->GetMaxLimits(maximal);
  const KORTestRanges along(maximal);
  EXPECT_NEAR(low, along.vMin, 1e-6);
  EXPECT_NEAR(high, along.vMax, 1e-6);
  EXPECT_EQ(computer.GetDomain()->GetMin(1), along.vMin);
  EXPECT_EQ(computer.GetDomain()->GetMax(1), along.vMax);
}

TEST(KORChamferComputerTest, ResultsAreReadInsideTheirIteration)
{
  ChamferComputerCorner corner;
  KORChamferGeneralComputer computer(corner.Args());
  computer.Run();
  ASSERT_EQ(computer.GetNumberOfResults(), 1);
  const KORRaised result{"KORGeoOpeInputError", 0x20005, {"Beginning and Next", "GetResult"}};
  const KORRaised configuration{"KORGeoOpeInputError", 0x20005, {"Beginning and Next", "GetConfiguration"}};
  EXPECT_EQ(KORRaisedBy([&] { delete computer.GetResult(); }), result);
  EXPECT_EQ(KORRaisedBy([&] { computer.GetConfiguration(); }), configuration);
  ASSERT_TRUE(computer.Next());
  EXPECT_FALSE(computer.Next());
  EXPECT_EQ(KORRaisedBy([&] { delete computer.GetResult(); }), result);
  computer.Beginning();
  ASSERT_TRUE(computer.Next());
  EXPECT_EQ(KORRaisedBy([&] { delete computer.GetResult(); }), KORRaised{});
}

// A curve common to both supports starts the homotopy, with or without the flags that move its start
// off the edge.
TEST(KORChamferComputerTest, ACommonCurveStartsTheMarching)
{
  ChamferComputerCorner corner;
  KORGeoFactory* factory = corner.container.Factory();
  KORPLine* onFloor = factory->CreatePLine(KORTestSurParamAt(corner.corner.floor, 0., -1.),
                                           KORTestSurParamAt(corner.corner.floor, 0., 3.), corner.corner.floor);
  KORPLine* onWall = factory->CreatePLine(KORTestSurParamAt(corner.corner.wall, -1., 0.),
                                          KORTestSurParamAt(corner.corner.wall, 3., 0.), corner.corner.wall);
  KORMergedCurve* edge = factory->CreateMergedCurve(onFloor, onWall);
  KORCrvLimits limits;
  edge->GetLimits(limits);
  KORCrvParam middle(0.5, limits);
  for (short flag : {0, 1, -1})
  {
    SCOPED_TRACE(flag);
    KORSurSurComputerArgs args = corner.Args();
    args.commonCurve = edge;
    args.commonParam = &middle;
    args.commonFlag1 = flag;
    args.commonFlag2 = flag;
    KORChamferGeneralComputer computer(args);
    computer.Run();
    ASSERT_EQ(computer.GetNumberOfResults(), 1);
    ASSERT_TRUE(computer.Next());
    const std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(computer.GetResult());
    for (long i = 0; i < track->GetNumberOfPoints(); ++i)
    {
      const double* x = track->GetPoint(i);
      EXPECT_NEAR(x[0], -0.4, 1e-9);
      EXPECT_NEAR(x[3], -0.7, 1e-9);
    }
  }
}

// A start on a p-curve across the track moves to where the track crosses it, on either support; a
// curve on neither support is refused.
TEST(KORChamferComputerTest, AStartOnAPCurveReconvergesWhereTheTrackCrossesIt)
{
  ChamferComputerCorner corner;
  KORGeoFactory* factory = corner.container.Factory();
  KORPlane* floor = corner.corner.floor;
  KORPlane* wall = corner.corner.wall;
  {
    KORChamferGeneralComputer computer(corner.Args());
    struct Case
    {
      KORSurface* surface;
      KORSurParam from;
      KORSurParam to;
      KORMathPoint crossing;
    };
    const Case cases[] = {
      {floor, KORTestSurParamAt(floor, -2., 1.2), KORTestSurParamAt(floor, 0., 1.2), KORMathPoint(-0.4, 1.2, 0.)},
      {wall, KORTestSurParamAt(wall, 1.2, -2.), KORTestSurParamAt(wall, 1.2, 0.), KORMathPoint(0., 1.2, -0.7)},
    };
    for (const Case& c : cases)
    {
      KORPLine* across = factory->CreatePLine(c.from, c.to, c.surface);
      KORCrvLimits limits;
      across->GetLimits(limits);
      KORCrvParam param(0.2, limits);
      ASSERT_TRUE(computer.ReconvergeOnPCurve(across, limits, param));
      EXPECT_LT(KORPointAt(*across, param).DistanceTo(c.crossing), 1e-9);
    }
    KORPlane* other = corner.container.Plane(KORMathPoint(0., 0., 5.), KORMathVector(0., 0., 1.));
    KORPLine* elsewhere =
      factory->CreatePLine(KORTestSurParamAt(other, 0., 0.), KORTestSurParamAt(other, 1., 0.), other);
    KORCrvLimits limits;
    elsewhere->GetLimits(limits);
    KORCrvParam param(0.5, limits);
    const double before = param.GetParam();
    EXPECT_FALSE(computer.ReconvergeOnPCurve(elsewhere, limits, param));
    EXPECT_EQ(param.GetParam(), before);
  }
  EXPECT_EQ(KORTestEquationLocks(floor), 0);
  EXPECT_EQ(KORTestEquationLocks(wall), 0);
}

// The report of a start onto a p-curve re-solves the chamfer's start system through the tool kit,
// the p-curve on the first support (side 0) or on the second (side 1); the moved start stays off the
// edge curve when it moved by more than the resolution.
TEST(KORChamferComputerTest, AStartIsReportedOntoAPCurveOfEitherSupport)
{
  ChamferComputerCorner corner;
  KORGeoFactory* factory = corner.container.Factory();
  KORPlane* floor = corner.corner.floor;
  KORPlane* wall = corner.corner.wall;
  struct Case
  {
    KORSurface* carrier;
    KORSurParam from;
    KORSurParam to;
    KORSurface* other;
    KORSurParam near;
    short side;
    KORMathPoint onCurve;
    KORMathPoint onOther;
  };
  const Case cases[] = {
    {floor, KORTestSurParamAt(floor, -2., 1.2), KORTestSurParamAt(floor, 0., 1.2), wall,
     KORTestSurParamAt(wall, 1.1, -0.6), 0, KORMathPoint(-0.4, 1.2, 0.), KORMathPoint(0., 1.2, -0.7)},
    {wall, KORTestSurParamAt(wall, 1.2, -2.), KORTestSurParamAt(wall, 1.2, 0.), floor,
     KORTestSurParamAt(floor, -0.5, 1.3), 1, KORMathPoint(0., 1.2, -0.7), KORMathPoint(-0.4, 1.2, 0.)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.side);
    KORPLine* across = factory->CreatePLine(c.from, c.to, c.carrier);
    KORMergedCurve* edge = factory->CreateMergedCurve(across, nullptr);
    KORCrvLimits limits;
    across->GetLimits(limits);
    KORPointOnEdgeCurve* point = factory->CreatePointOnEdgeCurve(across, KORCrvParam(0.3, limits), edge);
    const KORMathPoint before = KORTestPlaceOf(point);
    {
      KORReportOnPCurve report(factory, across, -1, point, c.other, -1, c.near, &corner.tool, c.side);
      report.Run();
      ASSERT_EQ(report.GetNumberOfPoints(), 1);
      KORCrvParam onCurve;
      report.GetCrvParam(onCurve);
      KORSurParam onOther;
      report.GetSurParam(onOther);
      EXPECT_LT(KORPointAt(*across, onCurve).DistanceTo(c.onCurve), 1e-9);
      EXPECT_LT(KORSurfacePointAt(*c.other, onOther).DistanceTo(c.onOther), 1e-9);
      EXPECT_FALSE(report.IsDeformationSmall());
    }
    EXPECT_LT(KORTestPlaceOf(point).DistanceTo(before), 1e-12);
  }
  EXPECT_EQ(KORTestEquationLocks(floor), 0);
  EXPECT_EQ(KORTestEquationLocks(wall), 0);
}
