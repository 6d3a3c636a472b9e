#include "Connect/ConstantFillet/KORConstantFilletTestSupport.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORConstantFilletTool.h"
#include "KORFilletSurface.h"
#include "KORLine.h"
#include "KORPLine.h"
#include "KORListPtrKORCurve.h"
#include "KORSimCurve.h"
#include "Support/KOREquationLocks.h"
#include "KORChildProcess.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Connect/RollingEdge/KORRollingEdgeTestSupport.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

namespace
{
// The bottom edge (0, t, h), t in [-3, 3], of a block x <= 0, z >= h: its faces z = h and x = 0,
// with the p-lines of the edge on them.
struct KORBlockEdge
{
  KORPlane* faces[2] = {};
  KORPLine* pcurves[2] = {};
  KORSimCurve* edge = nullptr;
};

class KORRollingEdgeTest : public KORRollingEdgeFixture
{
protected:
  KORBlockEdge BlockEdge(double iH)
  {
    KORBlockEdge block;
    block.faces[0] = container.Plane(KORMathPoint(0., 0., iH), KORMathVector(0., 0., 1.));
    block.faces[1] = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.));
    const KORMathPoint ends[2] = {KORMathPoint(0., -3., iH), KORMathPoint(0., 3., iH)};
    KORListPtrKORCurve both;
    for (int i = 0; i < 2; ++i)
    {
      KORSurParam params[2];
      for (int k = 0; k < 2; ++k)
        block.faces[i]->GetParam(ends[k], params[k]);
      block.pcurves[i] = container.Factory()->CreatePLine(params[0], params[1], block.faces[i]);
      both.Append(block.pcurves[i]);
    }
    block.edge = container.Factory()->CreateSimCurve(both, resolution);
    return block;
  }
};

// Every section of a rolling-edge piece: C on the line x = 0, z = h, S on the floor, the centre at R
// from both, its radius to C across the line, and the ball over the floor.
void ExpectRollingSections(const KORConnectPieceMk2& iPiece, double iH, double iR, double iTolerance)
{
  KORForEachSection(iPiece, [&](const double* iSample) {
    const KORMathPoint c = KORSamplePoint(iSample, 3);
    const KORMathPoint s = KORSamplePoint(iSample, 6);
    const KORMathPoint p = KORSamplePoint(iSample, 9);
    EXPECT_NEAR(c.GetX(), 0., iTolerance);
    EXPECT_NEAR(c.GetZ(), iH, iTolerance);
    EXPECT_NEAR(s.GetZ(), 0., iTolerance);
    EXPECT_NEAR(p.DistanceTo(c), iR, iTolerance);
    EXPECT_NEAR(p.DistanceTo(s), iR, iTolerance);
    EXPECT_NEAR(p.GetZ(), iR, iTolerance);
    EXPECT_NEAR(std::abs(p.GetX()), std::sqrt(2. * iR * iH - iH * iH), iTolerance);
    // Across the line: (C - P).C' = 0.
    EXPECT_NEAR(p.GetY(), c.GetY(), iTolerance);
    // The section opens by the angle between the radii to C and to S.
    EXPECT_NEAR(iSample[12], std::acos((iR - iH) / iR), iTolerance);
  });
}
} // namespace

TEST_F(KORRollingEdgeTest, ALineBelowTwoRadiiGivesTwoCylindricalTracksAboveOrOnTheFloorNone)
{
  const double r = 1.0;
  const KORConstantFilletTool tool(r);
  for (double h : {0.3, 1.0, 1.7, 2.5, 0.})
  {
    SCOPED_TRACE(h);
    KORCurve* line = Segment(KORMathPoint(0., -3., h), KORMathPoint(0., 3., h));
    KORConnectHolder connect(CreateConnect(container.Factory(), line, 1, Floor(), 1, &tool, BASIC));
    const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
    // Too high, no ball; on the floor, balls that touch the line where they touch the floor.
    if (h > 2. * r || h == 0.)
    {
      EXPECT_TRUE(pieces.empty());
      continue;
    }
    ASSERT_EQ(pieces.size(), 2u);
    double sides[2] = {0., 0.};
    for (int k = 0; k < 2; ++k)
    {
      ExpectRollingSections(*pieces[k], h, r, resolution);
      EXPECT_EQ(pieces[k]->GetConfiguration(), 1);
      sides[k] = pieces[k]->GetTrackPoints().GetPoint(0)[9];
    }
    EXPECT_LT(sides[0] * sides[1], 0.) << "one ball on each side of the line";
  }
}

TEST_F(KORRollingEdgeTest, ACurveParameterIsReportedOnTheTrackAndJustOutsideToItsEnd)
{
  const KORConstantFilletTool tool(1.0);
  KORCurve* line = Segment(KORMathPoint(0., -3., 0.6), KORMathPoint(0., 3., 0.6));
  KORConnectHolder connect(CreateConnect(container.Factory(), line, 1, Floor(), 1, &tool, BASIC));
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  ASSERT_EQ(pieces.size(), 2u);
  KORConnectPieceMk2& piece = *pieces[0];
  const long n = piece.GetNumberOfSamples();
  const double first = piece.GetTrackPoints().GetPoint(0)[0];
  const double last = piece.GetTrackPoints().GetPoint(n - 1)[0];
  const double high = std::max(first, last);
  const double trackEnd = piece.GetTrackParameters().GetPoint(first < last ? n - 1 : 0)[0];
  // The curve's parameter per unit of length.
  KORCrvParam a;
  KORCrvParam b;
  line->CreateParam(0., a);
  line->CreateParam(1., b);
  const double perLength = 1. / KORPointAt(*line, a).DistanceTo(KORPointAt(*line, b));
  const double middle = 0.5 * (first + last);
  KORCrvParam param;
  line->CreateParam(middle, param);
  double t = 0.;
  piece.ReportOnTrack(0, param, t);
  KORCrvParam back;
  piece.ReportOnSupport(t, 0, back);
  EXPECT_NEAR(back.GetParam(), middle, 1e-9);

  line->CreateParam(high + 0.5 * resolution * perLength, param);
  piece.ReportOnTrack(0, param, t);
  EXPECT_NEAR(t, trackEnd, 1e-12);
  line->CreateParam(high + 10. * resolution * perLength, param);
  const KORRaised raised = KORRaisedBy([&] { piece.ReportOnTrack(0, param, t); });
  EXPECT_EQ(raised.id, 0x20005u);
  ASSERT_FALSE(raised.strings.empty());
  EXPECT_EQ(raised.strings[0], "KORRollingEdgePieceCrvSurMk2::Report with these arguments");

  KORCrvParam start;
  KORCrvParam end;
  long orientation = 0;
  piece.GetSupportCurveLimits(start, end, orientation, 0);
  EXPECT_DOUBLE_EQ(start.GetParam(), std::min(first, last));
  EXPECT_DOUBLE_EQ(end.GetParam(), high);
  EXPECT_EQ(orientation, last > first ? 1 : -1);
}

TEST_F(KORRollingEdgeTest, TheFilletSurfaceItsBordersAndSupportCurvesSurviveSaveAndLoad)
{
  const double r = 1.0;
  const double h = 0.6;
  const KORConstantFilletTool tool(r);
  KORCurve* line = Segment(KORMathPoint(0., -3., h), KORMathPoint(0., 3., h));
  KORConnectHolder connect(CreateConnect(container.Factory(), line, 1, Floor(), 1, &tool, BASIC));
  connect->BeginningPiece();
  ASSERT_TRUE(connect->NextPiece());
  KORConnectPiece* piece = connect->GetPiece();
  const KORFilletPieceSurface made = KORCreateWholeSurface(*piece, 1);
  ASSERT_NE(made.surface, nullptr);
  // The surface is the cylinder of radius R about the centres' line, from the floor to the line.
  const double x = KORSamplePoint(dynamic_cast<KORConnectPieceMk2*>(piece)->GetTrackPoints().GetPoint(0), 9).GetX();
  KORSurLimits limits;
  made.surface->GetLimits(limits);
  for (double su : {0.1, 0.5, 0.9})
    for (double sv : {0., 0.5, 1.})
    {
      const KORMathPoint point = KORPointAt(*made.surface, KORSurParam(su, sv, limits));
      EXPECT_NEAR(std::hypot(point.GetX() - x, point.GetZ() - r), r, resolution) << su << " " << sv;
    }
  ASSERT_NE(made.borders[1], nullptr);
  // Asked again, the same borders come back and nothing new is made.
  const long curves = KORTestCountOf(container.Factory(), KORCurveTypeCode::Curve);
  const KORFilletPieceSurface again = KORCreateWholeSurface(*piece, 1);
  EXPECT_EQ(again.surface, made.surface);
  EXPECT_EQ(again.borders[1], made.borders[1]);
  EXPECT_EQ(KORTestCountOf(container.Factory(), KORCurveTypeCode::Curve), curves);

  std::vector<const KORGeometry*> kept;
  for (const KORGeometry* border : made.borders)
    if (border)
      kept.push_back(border);
  for (long s = 0; s < 2; ++s)
  {
    KORGeometry* curve = nullptr;
    long orientation = 0;
    piece->GetSupportCurve(s, curve, orientation);
    ASSERT_NE(curve, nullptr);
    kept.push_back(curve);
  }
  const KORReloadedContainer reloaded(container.Factory());
  ASSERT_NE(reloaded.Factory(), nullptr);
  const auto* copy = reloaded.Find<KORFilletSurface>(made.surface);
  ASSERT_NE(copy, nullptr);
  const KORSurParam middle(0.5, 0.5, limits);
  EXPECT_LT(KORPointAt(*copy, KORSurParamAt(*copy, middle.GetParamU(), middle.GetParamV()))
              .DistanceTo(KORPointAt(*made.surface, middle)),
            resolution);
  for (const KORGeometry* curve : kept)
  {
    const auto* back = reloaded.Find<KORGeometry>(curve);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->IsA()), std::string(curve->IsA()));
  }
}

TEST_F(KORRollingEdgeTest, OnAnEdgeTheSideOfItsFirstFaceKeepsOneBallAndTheFacesAreGivenBack)
{
  const double r = 1.0;
  const double h = 0.6;
  const KORBlockEdge block = BlockEdge(h);
  KORPlane* bottom = block.faces[0];
  KORPlane* side = block.faces[1];
  KORPLine* onBottom = block.pcurves[0];
  KORPLine* onSide = block.pcurves[1];
  KORSimCurve* edge = block.edge;
  ASSERT_NE(edge, nullptr);
  KORPlane* floor = Floor();
  const int32_t before[3] = {KORTestEquationLocks(bottom), KORTestEquationLocks(side), KORTestEquationLocks(floor)};
  const KORConstantFilletTool tool(r);
  double sides[2] = {0., 0.};
  for (long b1 : {0L, 1L, -1L})
  {
    SCOPED_TRACE(b1);
    KORConnect* connect =
      CreateConnect(container.Factory(), edge, onBottom, 1, b1, onSide, 1, 0, floor, 1, &tool, BASIC);
    const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
    ASSERT_EQ(pieces.size(), b1 == 0 ? 2u : 1u);
    for (const KORConnectPieceMk2* piece : pieces)
      ExpectRollingSections(*piece, h, r, resolution);
    if (b1 != 0)
      sides[b1 > 0 ? 0 : 1] = pieces[0]->GetTrackPoints().GetPoint(0)[9];
    Remove(connect);
    EXPECT_EQ(KORTestEquationLocks(bottom), before[0]);
    EXPECT_EQ(KORTestEquationLocks(side), before[1]);
    EXPECT_EQ(KORTestEquationLocks(floor), before[2]);
  }
  EXPECT_LT(sides[0] * sides[1], 0.);
}

// With the debug switches set when the library loads, the tracks are drawn in a container of their own.
TEST_F(KORRollingEdgeTest, TheDebugDrawingsStayOutOfTheCallersContainer)
{
  const KORTestEnvironment debug{{"KORConnectMarchingDebug", "1"}, {"KORConnectInterpolDebug", "1"}};
  const KORChildRun run = KORRunInChildProcess([] {
    KOROperatorTestContainer own;
    KORPlane* floor = own.PlaneZ0();
    KORSurLimits limits;
    limits.SetExtremities(-5., -5., 5., 5., nullptr);
    floor->SetLimits(limits);
    const KORConstantFilletTool tool(1.0);
    KORCurve* line = own.Factory()->CreateLine(KORMathPoint(0., -3., 0.6), KORMathPoint(0., 3., 0.6));
    const long points = KORTestCountOf(own.Factory(), KORCurveTypeCode::Point);
    KORConnectHolder connect(CreateConnect(own.Factory(), line, 1, floor, 1, &tool, BASIC));
    EXPECT_EQ(connect->GetNumberOfPieces(), 2);
    EXPECT_EQ(KORTestCountOf(own.Factory(), KORCurveTypeCode::Point), points);
  });
  EXPECT_TRUE(run.Passed()) << run.Report();
}

TEST_F(KORRollingEdgeTest, OnAnEdgeTheMarchStopsWhereTheBallReachesAFaceAndSaysWhichFace)
{
  // Over a floor tilted along the edge the balls rise past the edge's height: level with it, the
  // centre crosses the plane of the bottom face, (+-R, y, h) with y = (1 - sqrt(1 + s^2)) / s.
  const double r = 1.0;
  const double h = 1.0;
  const double s = 0.15;
  const KORBlockEdge block = BlockEdge(h);
  ASSERT_NE(block.edge, nullptr);
  const double norm = std::sqrt(1. + s * s);
  KORPlane* floor = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(0., -s / norm, 1. / norm));
  KORSurLimits limits;
  limits.SetExtremities(-6., -6., 6., 6., nullptr);
  floor->SetLimits(limits);
  const double level = (1. - norm) / s;
  const KORConstantFilletTool tool(r);
  // Without the sides of the faces (b = 0) the first face takes the stop; with them, the face that
  // the ball reaches.
  const struct
  {
    long b;
    long status;
  } rows[] = {{0, 2}, {1, 3}};
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.b);
    KORConnectHolder connect(CreateConnect(container.Factory(), block.edge, block.pcurves[0], 1, row.b,
                                           block.pcurves[1], 1, row.b, floor, 1, &tool, BASIC));
    const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
    ASSERT_FALSE(pieces.empty());
    long stops = 0;
    for (const KORConnectPieceMk2* piece : pieces)
    {
      long status[2] = {};
      piece->GetTrackCodes(status[0], status[1]);
      for (int end = 0; end < 2; ++end)
      {
        if (status[end] == 1)
          continue;
        ++stops;
        EXPECT_EQ(status[end], row.status);
        const double* x = piece->GetTrackPoints().GetPoint(end == 0 ? 0 : piece->GetNumberOfSamples() - 1);
        const KORMathPoint centre = KORSamplePoint(x, 9);
        EXPECT_NEAR(std::abs(centre.GetX()), r, resolution);
        EXPECT_NEAR(centre.GetY(), level, resolution);
        EXPECT_NEAR(centre.GetZ(), h, resolution);
      }
      KORForEachSection(*piece, [&](const double* iSample) {
        const KORMathPoint c = KORSamplePoint(iSample, 3);
        const KORMathPoint p = KORSamplePoint(iSample, 9);
        EXPECT_NEAR(p.DistanceTo(c), r, resolution);
        EXPECT_NEAR(p.DistanceTo(KORSamplePoint(iSample, 6)), r, resolution);
        EXPECT_NEAR((-s * p.GetY() + p.GetZ()) / norm, r, resolution);
      });
    }
    EXPECT_GT(stops, 0);
  }
}
