#include "Connect/Framework/KORConnectComputerFactories.h"
#include "Connect/Connects/KORConnectSurSurMk2.h"
#include "Connect/Connects/KORConnectTriSurMk2.h"
#include "KORChamferTool.h"
#include "KORConnect.h"
#include "KORConnectPiece.h"
#include "Connect/KORConnectTestDoubles.h"
#include "KORConstantFilletTool.h"
#include "KORVariableFilletTool.h"
#include "KORCreateConnect.h"
#include "KORLine.h"
#include "KORMathSetOfPointsND.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A straight track of iCount points (u1, v1, u2, v2) with unit vectors.
KORMathSetOfPointsNDWithVectors FrameworkLineTrack(long iCount)
{
  KORMathSetOfPointsNDWithVectors track(4);
  const double vector[4] = {0.0, 1.0, 0.0, 1.0};
  for (long i = 0; i < iCount; ++i)
  {
    const double point[4] = {0.5, 0.1 * i, 0.5, 0.1 * i};
    track.AddPointWithVector(point, vector);
  }
  return track;
}

class KORConnectFrameworkTest : public ::testing::Test
{
protected:
  std::unique_ptr<KORConnectSurSurMk2> SurSur(const KORConnectTool* iTool)
  {
    return std::make_unique<KORConnectSurSurMk2>(container.Factory(), KORTestToolKit(), plane1, 1, plane2, 1, iTool);
  }

  KOROperatorTestContainer container;
  KORPlane* plane1 = container.PlaneZ0();
  KORPlane* plane2 = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.));
};
} // namespace

TEST_F(KORConnectFrameworkTest, RunKeepsTheTracksOfTwoPointsOrMoreAsContiguousPieces)
{
  KORTestTracksScope tracks({FrameworkLineTrack(1), FrameworkLineTrack(3), FrameworkLineTrack(2)});
  const KORConstantFilletTool tool(0.1);
  auto connect = SurSur(&tool);
  EXPECT_EQ(connect->GetNumberOfPieces(), 0);
  connect->Run();
  ASSERT_EQ(connect->GetNumberOfPieces(), 2);
  connect->BeginningPiece();
  long counts[2] = {};
  for (long i = 0; i < 2; ++i)
  {
    ASSERT_TRUE(connect->NextPiece());
    counts[i] = static_cast<KORConnectPieceMk2*>(connect->GetPiece())->GetNumberOfSamples();
  }
  EXPECT_EQ(counts[0], 3);
  EXPECT_EQ(counts[1], 2);
  EXPECT_FALSE(connect->NextPiece());
  EXPECT_FALSE(connect->NextPiece());
}

TEST_F(KORConnectFrameworkTest, ReadingOutsideTheIterationOrTheIndexTableRaises)
{
  KORTestTracksScope tracks({FrameworkLineTrack(2)});
  const KORConstantFilletTool tool(0.1);
  auto connect = SurSur(&tool);
  connect->Run();
  const KORRaised beforeNext{"KORGeoOpeInputError", 0x20005, {"Beginning and Next", "GetPiece"}};
  EXPECT_EQ(KORRaisedBy([&] { connect->GetPiece(); }), beforeNext);
  long index = 0;
  const KORRaised noTable{"KORGeoOpeInputError", 0x20005, {"SetSupportIndexTable", "GetSupportIndex"}};
  EXPECT_EQ(KORRaisedBy([&] { connect->GetSupportIndex(0, index); }), noTable);

  const long table[3] = {4, 7, 9};
  connect->SetSupportIndexTable(table);
  connect->GetSupportIndex(1, index);
  EXPECT_EQ(index, 7);
  EXPECT_EQ(KORRaisedBy([&] { connect->GetSupportIndex(2, index); }), noTable);
  connect->BeginningPiece();
  ASSERT_TRUE(connect->NextPiece());
  KORConnectPiece* piece = connect->GetPiece();
  piece->GetSupportIndex(0, index);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(KORRaisedBy([&] { piece->GetSupportIndex(-1, index); }), noTable);
  EXPECT_FALSE(connect->NextPiece());
  EXPECT_EQ(KORRaisedBy([&] { connect->GetPiece(); }), beforeNext);
}

TEST_F(KORConnectFrameworkTest, AConstantFilletBelowEpsilonIsRefusedAfterThePreviousPiecesAreGone)
{
  KORTestTracksScope tracks({FrameworkLineTrack(2)});
  KORConstantFilletTool tool(0.1);
  auto connect = SurSur(&tool);
  connect->Run();
  ASSERT_EQ(connect->GetNumberOfPieces(), 1);
  for (double radius : {0.0, -1.0, std::nan("")})
  {
    tool = KORConstantFilletTool(radius);
    EXPECT_EQ(KORKeyRaisedBy([&] { connect->Run(); }),
              "KORGeoOpInError GeoOpInSweepInvalidRadius_ERR_3007 KORGeometricOperators");
    EXPECT_EQ(connect->GetNumberOfPieces(), 0);
  }
}

TEST_F(KORConnectFrameworkTest, OneSurfaceOverlappingItselfGivesNoPieceAndNoComputer)
{
  KORTestTracksScope tracks({FrameworkLineTrack(2)});
  const KORConstantFilletTool tool(0.1);
  KORConnectSurSurMk2 same(container.Factory(), KORTestToolKit(), plane1, 1, plane1, -1, &tool);
  same.Run();
  EXPECT_EQ(same.GetNumberOfPieces(), 0);
  EXPECT_EQ(KORTestConnectComputer::made, 0);
  // Confused with itself, whatever the start points.
  KORMathSetOfPointsND starts(4);
  const double start[4] = {0., 0., 0., 0.};
  starts.AddPoint(start);
  same.SetInitPoints(starts, 0, 0);
  same.Run();
  EXPECT_EQ(same.GetNumberOfPieces(), 0);
  EXPECT_EQ(KORTestConnectComputer::made, 0);
}

TEST_F(KORConnectFrameworkTest, SettersActOnTheSupportTheIndexSelects)
{
  const KORConstantFilletTool tool(0.1);
  auto connect = SurSur(&tool);
  const KORSurLimits limits(KORTestSurParamAt(plane1, 0., 0.), KORTestSurParamAt(plane1, 1., 1.), KORVerifyOrder);
  connect->SetSurfaceLimits(nullptr, &limits);
  EXPECT_EQ(connect->GetSupport(0).limitsSet, 0);
  EXPECT_EQ(connect->GetSupport(1).limitsSet, 1);
  connect->SetSupportOrientation(5, -1);
  EXPECT_EQ(connect->GetSupport(0).orientation, -1);
  connect->SetSupportExtrapolation(2);
  EXPECT_EQ(connect->GetSupport(2).extrapolation, 1);
  const double imposed[4] = {1., 2., 3., 4.};
  connect->SetImposedPoint(imposed);
  connect->SetImposedPoint(nullptr);
  EXPECT_FALSE(connect->IsImposedPointReached());
  EXPECT_EQ(KORRaisedBy([&] { connect->SetSupportCrvOrientation(0, 1); }),
            (KORRaised{"KORGeoOpeInternError", 0x20005, {"KORConnectMk2::SetSupportCrvOrientation"}}));
  EXPECT_EQ(KORRaisedBy([&] { connect->SetCommonCurves(0, 0, nullptr, nullptr, nullptr, nullptr); }),
            (KORRaised{"KORGeoOpeInternError", 0x20005, {"KORConnectMk2::SetCommonCurves 2 "}}));
  KORBoolean out = 0;
  EXPECT_FALSE(connect->ReportInit(nullptr, 2, nullptr, nullptr, &out));
}

TEST_F(KORConnectFrameworkTest, AComputerFactoryRefusesAToolTypeItDoesNotServeBeforeBuildingAnything)
{
  KORTestTracksScope tracks({});
  KORConnectSupport supports[2];
  supports[0].surface = plane1;
  supports[1].surface = plane2;
  const KORChamferTool chamfer(0.1, 0.2, nullptr);
  const KORRaised refused{"KORGeoOpeInputError", 0x20002, {"KORConnectTool", "CreateSurSurComputer"}};
  EXPECT_EQ(KORRaisedBy([&] {
              delete CreateSurSurComputer(KORTestToolKit(), container.Factory(), supports[0], supports[1], &chamfer,
                                          nullptr, 0, nullptr, nullptr, 0, 0, 0);
            }),
            refused);
  EXPECT_EQ(KORRaisedBy([&] {
              delete CreateCrvCrvComputer(KORTestToolKit(), container.Factory(), supports[0], supports[1], &chamfer,
                                          nullptr, 0);
            }),
            (KORRaised{"KORGeoOpeInputError", 0x20002, {"KORConnectTool", "CreateCrvCrvComputer"}}));
  EXPECT_EQ(KORTestConnectComputer::made, 0);
}

TEST_F(KORConnectFrameworkTest, TheFactoriesHandTheGivenLimitsOnlyWhenTheRecordSaysSo)
{
  KORConnectSupport support;
  support.surface = plane1;
  support.surfaceLimits = KORSurLimits(KORTestSurParamAt(plane1, 0., 0.), KORTestSurParamAt(plane1, 1., 1.),
                                       KORVerifyOrder);
  KORSurLimits own;
  plane1->GetLimits(own);
  EXPECT_TRUE(KORConnectSurfaceLimits(support) == own);
  support.limitsSet = 1;
  EXPECT_TRUE(KORConnectSurfaceLimits(support) == support.surfaceLimits);
}

TEST_F(KORConnectFrameworkTest, CreationRefusesNullInputsAndKindsNotWiredIn)
{
  KORGeoFactory* factory = container.Factory();
  const KORConstantFilletTool fillet(0.1);
  const KORChamferTool chamfer(0.1, 0.2, nullptr);
  auto nullOf = [](const char* iType) { return KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORConnect", iType}}; };
  EXPECT_EQ(KORRaisedBy([&] { CreateConnect(nullptr, plane1, 1, plane2, 1, &fillet, BASIC); }), nullOf("KORGeoFactory"));
  EXPECT_EQ(KORRaisedBy([&] { CreateConnect(factory, plane1, 1, nullptr, 1, &fillet, BASIC); }), nullOf("KORSurface"));
  EXPECT_EQ(KORRaisedBy([&] { CreateConnect(factory, plane1, plane2, nullptr, ADVANCED); }), nullOf("KORConnectTool"));
  EXPECT_EQ(KORRaisedBy([&] { CreateConnect(factory, static_cast<KORCurve*>(nullptr), nullptr, &fillet, ADVANCED); }), nullOf("KORCurve"));
  // Until their tools are wired in, the kinds of connect are refused.
  const KORRaised notWired{"KORGeoOpeInputError", 0x20001, {"KORConnect"}};
  // A tool of the variable fillet's type that is not one, or one missing its laws, makes no computer.
  const KORTestConnectTool variable(2);
  const KORVariableFilletTool lawless(nullptr, nullptr, nullptr);
  const KORRaised noComputer{"KORGeoOpeInputError", 0x20001, {"KORConnectComputer"}};
  // The chamfer does not serve a curve and a surface.
  KORCurve* line = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(0., 2., 0.));
  EXPECT_EQ(KORRaisedBy([&] { CreateConnect(factory, line, 1, plane2, 1, &chamfer, ADVANCED); }), notWired);
  EXPECT_EQ(KORRaisedBy([&] { CreateConnect(factory, plane1, plane2, &variable, BASIC); }), noComputer);
  EXPECT_EQ(KORRaisedBy([&] { CreateConnect(factory, plane1, plane2, &lawless, BASIC); }), noComputer);
  Remove(static_cast<KORConnect*>(nullptr));
}

TEST_F(KORConnectFrameworkTest, CommonCurvesOutsideTheTablesAreRefusedWithoutWriting)
{
  KORConnectTriSurMk2 connect(container.Factory(), KORConnectBuiltInToolKit(), plane1, 1, plane2, 1, plane1, -1);
  KORCurve* line = container.Factory()->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(0., 2., 0.));
  KORCurve* curves[11];
  KORCrvLimits limits[11];
  for (int i = 0; i < 11; ++i)
  {
    curves[i] = line;
    line->GetLimits(limits[i]);
  }
  connect.SetCommonCurves(1, 0, curves, nullptr, limits, nullptr);
  EXPECT_EQ(connect.GetCommonCurve(1, 0), line);
  EXPECT_NEAR(connect.GetCommonParam(1, 0).GetParam(), 0.5 * (limits[0].GetLowParam() + limits[0].GetHighParam()),
              1e-12);
  const KORRaised refused{"KORGeoOpeInputError", 0x20003, {"Number of common curves", "SetCommonCurves", "KORConnect"}};
  for (long count : {-1L, 11L})
  {
    EXPECT_EQ(KORRaisedBy([&] { connect.SetCommonCurves(count, 0, curves, curves, limits, limits); }), refused);
    EXPECT_EQ(KORRaisedBy([&] { connect.SetCommonCurves(0, count, curves, curves, limits, limits); }), refused);
  }
  EXPECT_EQ(KORRaisedBy([&] { connect.SetCommonCurves(0, 2, nullptr, nullptr, nullptr, nullptr); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORConnect", "KORCurve"}}));
  EXPECT_EQ(connect.GetCommonCurve(1, 0), line);
  EXPECT_EQ(connect.GetCommonCurve(2, 0), nullptr);
}

TEST_F(KORConnectFrameworkTest, AThreeSurfaceStartOnACurveThatIsNoPCurveStaysWhereItIs)
{
  KORConnectTriSurMk2 connect(container.Factory(), KORConnectBuiltInToolKit(), plane1, 1, plane2, 1, plane1, -1);
  KORCurve* line = container.Factory()->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(0., 2., 0.));
  double point[7] = {1., 2., 3., 4., 5., 6., 7.};
  double param = 0.5;
  KORBoolean out = 1;
  EXPECT_FALSE(connect.ReportInit(reinterpret_cast<KORPCurve*>(line), 0, point, &param, &out));
  EXPECT_EQ(point[6], 7.);
  EXPECT_EQ(param, 0.5);
  EXPECT_EQ(out, 1);
}
