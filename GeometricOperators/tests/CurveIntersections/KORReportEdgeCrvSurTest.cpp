#include "KORReportEdgeCrvSur.h"

#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KOREdgeCurve.h"
#include "KORIntCurve.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace
{
constexpr unsigned int kPointOnEdgeCurveType = 0x04310004u;

// The x axis from 0 to 10 as the edge of the floor z = 0 and the wall y = 0.
struct FloorAndWallEdge
{
  FloorAndWallEdge()
  {
    KORGeoFactory* factory = container.Factory();
    KORPlane* floor = container.PlaneZ0();
    KORPlane* wall = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(0., 1., 0.));
    onFloor = factory->CreatePLine(ParamAt(floor, 0.), ParamAt(floor, 10.), floor);
    onWall = factory->CreatePLine(ParamAt(wall, 0.), ParamAt(wall, 10.), wall);
    edge = factory->CreateIntCurve(onFloor, onWall);
    KORCrvLimits limits;
    onFloor->GetLimits(limits);
    start = factory->CreatePointOnEdgeCurve(onFloor, limits.GetStartParam(), edge);
    end = factory->CreatePointOnEdgeCurve(onFloor, limits.GetEndParam(), edge);
  }
  static KORSurParam ParamAt(KORSurface* iSurface, double iX)
  {
    KORSurParam param;
    iSurface->GetParam(KORMathPoint(iX, 0., 0.), param);
    return param;
  }
  // The point of the edge curve at x, read on the floor's p-line.
  KORPointOnEdgeCurve* PointAt(double iX) const
  {
    KORCrvParam param;
    onFloor->GetParam(KORMathPoint(iX, 0., 0.), param);
    return container.Factory()->CreatePointOnEdgeCurve(onFloor, param, edge);
  }
  static KORMathPoint OnCurve(const KORPointOnEdgeCurve* iPoint, const KORCurve* iCurve)
  {
    KORCrvParam param;
    iPoint->GetParamOn(iCurve, param);
    return KORPointAt(iCurve, param);
  }
  std::unique_ptr<KORReportEdgeCrvSur> Report(KORPointOnEdgeCurve* iPoint, KORSurface* iSurface,
                                              const KORMathPoint& iNear) const
  {
    KORSurParam near;
    iSurface->GetParam(iNear, near);
    return std::make_unique<KORReportEdgeCrvSur>(container.Factory(), edge, start, end, onFloor, onWall, iSurface,
                                                 iPoint, near, 1e-6);
  }

  KOROperatorTestContainer container;
  KORPCurve* onFloor;
  KORPCurve* onWall;
  KOREdgeCurve* edge;
  KORPointOnEdgeCurve* start;
  KORPointOnEdgeCurve* end;
};

KORMathPoint PointOf(const KORSurface* iSurface, const KORSurParam& iParam)
{
  KORMathPoint point;
  iSurface->EvalPoint(iParam, point);
  return point;
}
} // namespace

// A point where the wall's p-line meets the cut is the solution itself: its
// parameter on that p-line, spoilt beforehand, is refined onto the cut.
TEST(KORReportEdgeCrvSur, PointOnTheMeetingIsAnIsolatedSolution)
{
  FloorAndWallEdge g;
  KORPlane* cut = g.container.Plane(KORMathPoint(5., 0., 0.), KORMathVector(1., 0., 0.));
  KORPointOnEdgeCurve* point = g.PointAt(5.);
  KORCrvParam spoilt;
  g.onWall->GetParam(KORMathPoint(5.3, 0., 0.), spoilt);
  point->SetParamOn(g.onWall, spoilt);
  const auto report = g.Report(point, cut, KORMathPoint(5.2, 0.1, -0.1));
  report->Run();
  ASSERT_TRUE(report->IsSolution());
  EXPECT_TRUE(report->IsIsolatedSolution());
  EXPECT_LT(FloorAndWallEdge::OnCurve(point, g.onWall).DistanceTo(KORMathPoint(5., 0., 0.)), 1e-9);
  KORSurParam onCut;
  report->GetSurParam(onCut);
  EXPECT_LT(PointOf(cut, onCut).DistanceTo(KORMathPoint(5., 0., 0.)), 1e-9);
  EXPECT_EQ(report->GetSignature(), 0);
}

// A point away from the meeting: without merged curves, the output point
// stays at the meeting; with them, the crossing gives no curve solution, the
// seed leaves the factory and no result or init of the base refers to it.
TEST(KORReportEdgeCrvSur, MovedSolutionGivesAnOutputPoint)
{
  FloorAndWallEdge g;
  KORGeoFactory* factory = g.container.Factory();
  KORPlane* cut = g.container.Plane(KORMathPoint(5., 0., 0.), KORMathVector(1., 0., 0.));
  KORPointOnEdgeCurve* point = g.PointAt(4.);

  const auto kept = g.Report(point, cut, KORMathPoint(5., 0., 0.));
  kept->SetNoMergedCurveCreation();
  kept->Run();
  EXPECT_TRUE(kept->IsIsolatedSolution());
  const KORPointOnEdgeCurve* output = kept->GetOuputPointOnEdgeCurve();
  ASSERT_NE(output, nullptr);
  EXPECT_LT(FloorAndWallEdge::OnCurve(output, g.onWall).DistanceTo(KORMathPoint(5., 0., 0.)), 1e-9);
  EXPECT_LT(FloorAndWallEdge::OnCurve(output, g.onFloor).DistanceTo(KORMathPoint(5., 0., 0.)), 1e-9);

  const long pointsBefore = KORTestCountOf(factory, kPointOnEdgeCurveType);
  const auto followed = g.Report(point, cut, KORMathPoint(5., 0., 0.));
  // A second run meets no trace of the first run's seed.
  for (int run = 0; run < 2; ++run)
  {
    followed->Run();
    EXPECT_TRUE(followed->IsIsolatedSolution()) << run;
    EXPECT_EQ(KORTestCountOf(factory, kPointOnEdgeCurveType), pointsBefore) << run;
  }
  std::ostringstream written;
  std::ostream* previous = KORTOVOutput::_std_out.SetStream(&written);
  EXPECT_EQ(followed->GetOuputPointOnEdgeCurve(), nullptr);
  KORTOVOutput::_std_out.SetStream(previous);
  EXPECT_EQ(written.str(), "Pb, KORReportEdgeCrvSur::GetOuputPointOnEdgeCurve can be only be called\n"
                           "when SetNoMergedCurveCreation has been called\n");
  ASSERT_EQ(followed->GetNumberOfPoints(), 1);
  followed->BeginningPoint();
  while (followed->NextPoint())
  {
    const KORPointOnEdgeCurve* found = followed->GetPointOnEdgeCurve();
    EXPECT_EQ(followed->GetRelatedInit(), nullptr);
    EXPECT_LT(FloorAndWallEdge::OnCurve(found, g.onWall).DistanceTo(KORMathPoint(5., 0., 0.)), 1e-9);
  }
}

// Queries of a curve solution raise 0x20005 naming Run when there is none:
// after a failed run (an edge curve that never meets the surface), and for the
// merged curve of an isolated solution.
TEST(KORReportEdgeCrvSur, CurveQueriesWithoutACurveSolutionRaise)
{
  FloorAndWallEdge g;
  KORPlane* above = g.container.Plane(KORMathPoint(0., 0., 5.), KORMathVector(0., 0., 1.));
  KORPointOnEdgeCurve* point = g.PointAt(5.);
  const auto none = g.Report(point, above, KORMathPoint(5., 0., 5.));
  none->Run();
  EXPECT_FALSE(none->IsSolution());
  KORSurParam param;
  KORPointOnEdgeCurve* start = nullptr;
  KORPointOnEdgeCurve* end = nullptr;
  const auto raised = [](const char* iAccessor) { return KORRaised{"KORGeoOpeInputError", 0x20005, {"Run", iAccessor}}; };
  EXPECT_EQ(KORRaisedBy([&] { none->GetSurParam(param); }), raised("GetSurParam"));
  EXPECT_EQ(KORRaisedBy([&] { none->GetSignature(); }), raised("GetSignature"));
  EXPECT_EQ(KORRaisedBy([&] { none->GetMergedCurve(start, end); }), raised("GetMergedCurve"));

  KORPlane* cut = g.container.Plane(KORMathPoint(5., 0., 0.), KORMathVector(1., 0., 0.));
  const auto isolated = g.Report(point, cut, KORMathPoint(5., 0., 0.));
  isolated->Run();
  ASSERT_TRUE(isolated->IsIsolatedSolution());
  EXPECT_EQ(KORRaisedBy([&] { isolated->GetMergedCurve(start, end); }), raised("GetMergedCurve"));
}

// Copies own their results and mappings: a copy made after a run keeps its
// point result when the original is destroyed and runs again to the same
// answer; one made before a run stays unrun; an assigned report answers as
// its source, and a later run of the source with other settings leaves it so.
TEST(KORReportEdgeCrvSur, CopiesAreIndependentOfTheOriginal)
{
  FloorAndWallEdge g;
  KORPlane* cut = g.container.Plane(KORMathPoint(5., 0., 0.), KORMathVector(1., 0., 0.));
  KORPlane* above = g.container.Plane(KORMathPoint(0., 0., 5.), KORMathVector(0., 0., 1.));
  const KORMathPoint meeting(5., 0., 0.);
  // An isolated solution reached by following from the moved point: one
  // point result of the base, at the meeting.
  const auto expectMeeting = [&](KORReportEdgeCrvSur& ioReport, const char* iWhat)
  {
    SCOPED_TRACE(iWhat);
    EXPECT_TRUE(ioReport.IsIsolatedSolution());
    KORSurParam onCut;
    ioReport.GetSurParam(onCut);
    EXPECT_LT(PointOf(cut, onCut).DistanceTo(meeting), 1e-9);
    ASSERT_EQ(ioReport.GetNumberOfPoints(), 1);
    ioReport.BeginningPoint();
    ASSERT_TRUE(ioReport.NextPoint());
    EXPECT_LT(FloorAndWallEdge::OnCurve(ioReport.GetPointOnEdgeCurve(), g.onWall).DistanceTo(meeting), 1e-9);
  };

  auto original = g.Report(g.PointAt(4.), cut, meeting);
  const KORReportEdgeCrvSur unrun(*original);
  original->Run();
  expectMeeting(*original, "original");
  EXPECT_FALSE(unrun.IsSolution());
  EXPECT_EQ(unrun.GetNumberOfPoints(), 0);

  KORReportEdgeCrvSur copy(*original);
  KORReportEdgeCrvSur assigned = *g.Report(g.PointAt(4.), above, KORMathPoint(4., 0., 5.));
  assigned.Run();
  EXPECT_FALSE(assigned.IsSolution());
  assigned = *original;
  original->SetNoMergedCurveCreation();
  original->Run();
  EXPECT_EQ(original->GetNumberOfPoints(), 0) << "no following without merged curves";
  original.reset();
  expectMeeting(copy, "copy");
  expectMeeting(assigned, "assigned");
  copy.Run();
  expectMeeting(copy, "copy run again");
}
