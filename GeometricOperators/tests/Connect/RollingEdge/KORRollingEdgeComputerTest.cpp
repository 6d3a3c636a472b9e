#include "Connect/ConstantFillet/KORConstantFilletTestSupport.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "Connect/RollingEdge/KORRollingEdgeComputer.h"
#include "Connect/RollingEdge/KORRollingEdgeEquation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORConstantFilletTool.h"
#include "KORLine.h"
#include "KORCartesianPoint.h"
#include "KORMacroPoint.h"
#include "KORPlane.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "Support/KOREquationLocks.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Connect/RollingEdge/KORRollingEdgeTestSupport.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace
{
class KORRollingEdgeComputerTest : public KORRollingEdgeFixture
{
protected:
  // A computer on the curve and the floor, as the connect's factory makes it.
  std::unique_ptr<KORRollingEdgeComputer> Computer(KORCurve* iCurve, KORSurface* iSurface,
                                                   const KORConstantFilletTool& iTool)
  {
    KORCrvSurComputerArgs args;
    args.factory = container.Factory();
    args.curve = iCurve;
    iCurve->GetLimits(args.curveLimits);
    args.surface = iSurface;
    iSurface->GetLimits(args.surfaceLimits);
    args.tool = &iTool;
    return std::make_unique<KORRollingEdgeComputer>(args);
  }
  // A mark of the objects made so far (the tag of a probe, removed at once).
  unsigned long Mark()
  {
    KORGeoFactory* implicitFactory = container.Factory()->GetImplicitGeoFactory();
    KORPoint* probe = implicitFactory->CreateCartesianPoint(0., 0., 0.);
    const unsigned long tag = probe->GetPersistentTag();
    implicitFactory->Remove(probe, KORITOVContainer::KORRemoveObjectOnly);
    return tag;
  }
  // How many implicit objects made since the mark are still held.
  long LeftSince(unsigned long iMark)
  {
    KORGeoFactory* implicitFactory = container.Factory()->GetImplicitGeoFactory();
    long left = 0;
    for (unsigned long tag = iMark + 1, end = Mark(); tag < end; ++tag)
    {
      const KORITOVObject* object = implicitFactory->FindObjectFromTag(tag);
      left += object && !object->IsExplicit() ? 1 : 0;
    }
    return left;
  }
};

// Every section: the centre at R from both contacts, above the floor contact, its radius to the curve
// contact across the curve (C - P).C' = 0, C on the curve at its t.
void ExpectBallSections(const KORConnectPieceMk2& iPiece, KORCurve* iCurve, double iR, double iTolerance)
{
  const long n = iPiece.GetNumberOfSamples();
  for (long i = 0; i < n; ++i)
  {
    SCOPED_TRACE(i);
    const double* x = iPiece.GetTrackPoints().GetPoint(i);
    const double* d = iPiece.GetTrackFirstDerivatives().GetPoint(i);
    const KORMathPoint c = KORSamplePoint(x, 3);
    const KORMathPoint s = KORSamplePoint(x, 6);
    const KORMathPoint p = KORSamplePoint(x, 9);
    KORCrvParam t;
    iCurve->CreateParam(x[0], t);
    EXPECT_LT(KORPointAt(*iCurve, t).DistanceTo(c), iTolerance);
    EXPECT_NEAR(s.GetZ(), 0., iTolerance);
    EXPECT_NEAR(p.GetZ(), iR, iTolerance);
    EXPECT_NEAR(p.DistanceTo(c), iR, iTolerance);
    const KORMathVector tangent(d[3], d[4], d[5]);
    EXPECT_NEAR((c - p) * tangent, 0., iTolerance * (1. + tangent.Norm()));
  }
}
} // namespace

TEST_F(KORRollingEdgeComputerTest, ABallAboutAStandingSegmentPivotsAboutOnePointOfIt)
{
  const double r = 1.0;
  const KORConstantFilletTool tool(r);
  KORCurve* standing = Segment(KORMathPoint(0., 0., 0.2), KORMathPoint(0., 0., 1.8));
  KORConnectHolder connect(CreateConnect(container.Factory(), standing, 1, Floor(), 1, &tool, BASIC));
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  ASSERT_FALSE(pieces.empty());
  for (const KORConnectPieceMk2* piece : pieces)
  {
    EXPECT_EQ(piece->GetConfiguration(), 2);
    ExpectBallSections(*piece, standing, r, resolution);
    const double t0 = piece->GetTrackPoints().GetPoint(0)[0];
    for (long i = 0; i < piece->GetNumberOfSamples(); ++i)
    {
      const double* x = piece->GetTrackPoints().GetPoint(i);
      EXPECT_EQ(x[0], t0);
      EXPECT_NEAR(KORSamplePoint(x, 3).GetZ(), r, resolution);
      EXPECT_NEAR(std::hypot(x[9], x[10]), r, resolution);
    }
    // The curve support is the one point the ball pivots about.
    EXPECT_NE(dynamic_cast<KORMacroPoint*>(piece->GetSupportRecord(0)->supportCurve), nullptr);
  }
  // Its surface lies on the torus the ball sweeps about the segment; it and the point survive save and load.
  KORConnectPiece* piece = pieces[0];
  const KORFilletPieceSurface made = KORCreateWholeSurface(*piece, 1);
  ASSERT_NE(made.surface, nullptr);
  KORSurLimits limits;
  made.surface->GetLimits(limits);
  for (double su : {0.1, 0.5, 0.9})
    for (double sv : {0., 0.5, 1.})
    {
      const KORMathPoint point = KORPointAt(*made.surface, KORSurParam(su, sv, limits));
      EXPECT_NEAR(std::hypot(std::hypot(point.GetX(), point.GetY()) - r, point.GetZ() - r), r, resolution);
    }
  const KORReloadedContainer reloaded(container.Factory());
  EXPECT_NE(reloaded.Find<KORSurface>(made.surface), nullptr);
  EXPECT_NE(reloaded.Find<KORMacroPoint>(pieces[0]->GetSupportRecord(0)->supportCurve), nullptr);
}

TEST_F(KORRollingEdgeComputerTest, ATrackWhoseCurveContactTurnsBackIsCutThereIntoTwo)
{
  // Each segment rises above two radii: the balls on either side of it meet where the contact on it
  // turns back. Below the first, a start lies on the turning point; the second crosses it between two
  // marched points.
  const double r = 1.0;
  const KORConstantFilletTool tool(r);
  const KORMathPoint segments[][2] = {{KORMathPoint(0., -3., 0.4), KORMathPoint(0., 3., 2.8)},
                                      {KORMathPoint(-0.5, -3., 0.4), KORMathPoint(0.5, 3., 2.8)}};
  for (const auto& segment : segments)
  {
    SCOPED_TRACE(segment[0].GetX());
    KORCurve* rising = Segment(segment[0], segment[1]);
    KORConnectHolder connect(CreateConnect(container.Factory(), rising, 1, Floor(), 1, &tool, BASIC));
    const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
    ASSERT_EQ(pieces.size(), 2u);
    std::vector<std::pair<long, long>> statuses;
    double tLow = HUGE_VAL;
    double tHigh = -HUGE_VAL;
    for (KORConnectPieceMk2* piece : pieces)
    {
      ExpectBallSections(*piece, rising, r, resolution);
      // t runs one way only along each piece.
      const KORMathSetOfPointsND& points = piece->GetTrackPoints();
      const long n = piece->GetNumberOfSamples();
      const double sense = points.GetPoint(n - 1)[0] - points.GetPoint(0)[0];
      for (long i = 0; i < n; ++i)
      {
        tLow = std::min(tLow, points.GetPoint(i)[0]);
        tHigh = std::max(tHigh, points.GetPoint(i)[0]);
        if (i > 0)
        {
          EXPECT_GE((points.GetPoint(i)[0] - points.GetPoint(i - 1)[0]) * sense, -1e-12) << i;
        }
      }
      long start = 0;
      long end = 0;
      piece->GetTrackCodes(start, end);
      statuses.emplace_back(start, end);
    }
    std::sort(statuses.begin(), statuses.end());
    EXPECT_EQ(statuses[0], std::make_pair(1L, 4L));
    EXPECT_EQ(statuses[1], std::make_pair(4L, 1L));
    // Both pieces end at the cut, where t reaches its extremum.
    auto cutOf = [](const KORConnectPieceMk2& iPiece) {
      long start = 0;
      long end = 0;
      iPiece.GetTrackCodes(start, end);
      return iPiece.GetTrackPoints().GetPoint(end == 4 ? iPiece.GetNumberOfSamples() - 1 : 0);
    };
    const double* cut = cutOf(*pieces[0]);
    EXPECT_LT(KORSamplePoint(cut, 9).DistanceTo(KORSamplePoint(cutOf(*pieces[1]), 9)), resolution);
    EXPECT_TRUE(std::abs(cut[0] - tHigh) < 1e-9 || std::abs(cut[0] - tLow) < 1e-9);
  }
}

TEST_F(KORRollingEdgeComputerTest, ResultsAreReadInsideTheIterationOnly)
{
  const KORConstantFilletTool tool(1.0);
  // Farther than two radii: no start, no track, and the search leaves nothing behind.
  const unsigned long mark = Mark();
  std::unique_ptr<KORRollingEdgeComputer> far = Computer(Segment(KORMathPoint(0., -1., 2.5), KORMathPoint(0., 1., 2.5)),
                                                         Floor(), tool);
  far->Run();
  EXPECT_EQ(far->GetNumberOfResults(), 0);
  far->Beginning();
  EXPECT_FALSE(far->Next());
  EXPECT_EQ(LeftSince(mark), 0);

  std::unique_ptr<KORRollingEdgeComputer> near = Computer(Segment(KORMathPoint(0., -1., 0.5), KORMathPoint(0., 1., 0.5)),
                                                          Floor(), tool);
  near->Run();
  EXPECT_EQ(near->GetNumberOfResults(), 2);
  EXPECT_EQ(LeftSince(mark), 0);
  long start = 0;
  long end = 0;
  const struct
  {
    const char* method;
    std::function<void()> call;
  } reads[] = {{"GetResult", [&] { near->GetStartEndStatus(start, end); }},
               {"GetResult", [&] { delete near->GetResult(); }},
               {"GetConfiguration", [&] { near->GetConfiguration(); }}};
  for (const auto& read : reads)
  {
    near->Beginning();
    const KORRaised raised = KORRaisedBy(read.call);
    EXPECT_EQ(raised.id, 0x20005u);
    ASSERT_EQ(raised.strings.size(), 2u);
    EXPECT_EQ(raised.strings[0], "Beginning and Next");
    EXPECT_EQ(raised.strings[1], read.method);
  }
  near->Beginning();
  while (near->Next())
  {
    near->GetStartEndStatus(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(near->GetConfiguration(), 1);
  }
}

TEST_F(KORRollingEdgeComputerTest, ReportInitMovesAPointOntoTheSolutionAndLeavesNoPlaneBehind)
{
  const double r = 1.0;
  const double h = 0.6;
  const KORConstantFilletTool tool(r);
  KORPlane* floor = Floor();
  KORCurve* line = Segment(KORMathPoint(0., -2., h), KORMathPoint(0., 2., h));
  std::unique_ptr<KORRollingEdgeComputer> computer = Computer(line, floor, tool);
  const unsigned long mark = Mark();
  KORCrvParam middle;
  line->GetParam(KORMathPoint(0., 0.3, h), middle);
  KORSurParam off;
  floor->GetParam(KORMathPoint(0.5, 0.1, 0.), off);
  double x[3] = {middle.GetParam(), off.GetParamU(), off.GetParamV()};
  KORBoolean unmoved = 7;
  EXPECT_FALSE(computer->ReportInit(nullptr, 1, x, nullptr, &unmoved));
  ASSERT_TRUE(computer->ReportInit(nullptr, 0, x, nullptr, &unmoved));
  EXPECT_EQ(unmoved, 0);
  double f[2];
  computer->GetSystem()->Eval(x, f);
  EXPECT_NEAR(f[0], 0., 1e-9);
  EXPECT_NEAR(f[1], 0., 1e-9);
  const KORMathPoint foot = KORPointAt(*floor, KORTestSurParamAt(floor, x[1], x[2]));
  EXPECT_NEAR(foot.GetX(), std::sqrt(2. * r * h - h * h), 1e-9);
  EXPECT_EQ(LeftSince(mark), 0);
  // On the solution already: it stays.
  const double before[3] = {x[0], x[1], x[2]};
  ASSERT_TRUE(computer->ReportInit(nullptr, 0, x, nullptr, &unmoved));
  EXPECT_EQ(unmoved, 1);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(x[k], before[k]);
}

TEST_F(KORRollingEdgeComputerTest, AGivenStartOnTheSolutionIsMarchedBothWaysToTheEndsOfTheCurve)
{
  const double r = 1.0;
  const double h = 0.6;
  const KORConstantFilletTool tool(r);
  KORPlane* floor = Floor();
  KORCurve* line = Segment(KORMathPoint(0., -2., h), KORMathPoint(0., 2., h));
  KORCrvParam middle;
  line->GetParam(KORMathPoint(0., 0., h), middle);
  KORSurParam foot;
  floor->GetParam(KORMathPoint(-std::sqrt(2. * r * h - h * h), 0., 0.), foot);
  KORMathSetOfPointsND starts(3);
  const double start[3] = {middle.GetParam(), foot.GetParamU(), foot.GetParamV()};
  starts.AddPoint(start);
  KORConnect* connect = CreateConnect(container.Factory(), line, 1, floor, 1, &tool, ADVANCED);
  const KORConnectHolder holder(connect);
  connect->SetInitPoints(starts, 0, 0);
  connect->Run();
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  ASSERT_EQ(pieces.size(), 1u);
  const KORMathSetOfPointsND& points = pieces[0]->GetTrackPoints();
  const double ends[2] = {points.GetPoint(0)[4], points.GetPoint(pieces[0]->GetNumberOfSamples() - 1)[4]};
  EXPECT_NEAR(std::min(ends[0], ends[1]), -2., resolution);
  EXPECT_NEAR(std::max(ends[0], ends[1]), 2., resolution);
  EXPECT_LT(points.GetPoint(0)[9], 0.);

  // A start that cannot be read is left for the search of its own.
  KORMathSetOfPointsND unreadable(3);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double nowhere[3] = {nan, nan, nan};
  unreadable.AddPoint(nowhere);
  connect->SetInitPoints(unreadable, 0, 0);
  connect->Run();
  EXPECT_EQ(connect->GetNumberOfPieces(), 2);
}

TEST_F(KORRollingEdgeComputerTest, TheSupportsAreGivenBackAfterRemoveErrorsIncluded)
{
  KORPlane* floor = Floor();
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0., -3.), 3.);
  KORCurve* line = Segment(KORMathPoint(0., -1., 0.5), KORMathPoint(0., 1., 0.5));
  for (KORSurface* surface : {static_cast<KORSurface*>(floor), static_cast<KORSurface*>(sphere)})
  {
    const int32_t before = KORTestEquationLocks(surface);
    const KORConstantFilletTool tool(1.0);
    KORConnect* connect = CreateConnect(container.Factory(), line, 1, surface, 1, &tool, BASIC);
    EXPECT_GT(connect->GetNumberOfPieces(), 0);
    Remove(connect);
    EXPECT_EQ(KORTestEquationLocks(surface), before);
    for (double radius : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()})
    {
      const KORConstantFilletTool bad(radius);
      connect = CreateConnect(container.Factory(), line, 1, surface, 1, &bad, ADVANCED);
      EXPECT_EQ(KORKeyRaisedBy([&] { connect->Run(); }),
                "KORGeoOpInError GeoOpInSweepInvalidRadius_ERR_3007 KORGeometricOperators");
      EXPECT_EQ(connect->GetNumberOfPieces(), 0);
      Remove(connect);
      EXPECT_EQ(KORTestEquationLocks(surface), before);
    }
  }
}

TEST_F(KORRollingEdgeComputerTest, ACurveThatMayBeExtendedCarriesTheTracksBeyondItsEnds)
{
  const double r = 1.0;
  const double h = 0.6;
  const KORConstantFilletTool tool(r);
  KORCurve* line = Segment(KORMathPoint(0., -2., h), KORMathPoint(0., 2., h));
  KORPlane* floor = Floor();
  const int32_t before = KORTestEquationLocks(floor);
  KORConnect* connect = CreateConnect(container.Factory(), line, 1, floor, 1, &tool, ADVANCED);
  connect->SetSupportExtrapolation(0);
  connect->Run();
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  EXPECT_EQ(pieces.size(), 2u);
  for (KORConnectPieceMk2* piece : pieces)
  {
    ExpectBallSections(*piece, line, r, resolution);
    const KORMathSetOfPointsND& points = piece->GetTrackPoints();
    const double ends[2] = {points.GetPoint(0)[4], points.GetPoint(piece->GetNumberOfSamples() - 1)[4]};
    EXPECT_LT(std::min(ends[0], ends[1]), -2. - resolution);
    EXPECT_GT(std::max(ends[0], ends[1]), 2. + resolution);
  }
  // The systems of the extensions gave the floor back.
  Remove(connect);
  EXPECT_EQ(KORTestEquationLocks(floor), before);
}
