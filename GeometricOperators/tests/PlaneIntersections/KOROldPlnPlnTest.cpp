#include "KORMathLine2D.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KOROldPlnPln.h"
#include "KORSetOfSurParams.h"
#include "KORTOVOutput.h"
#include "PlaneIntersections/KORConvexPolygonClip.h"
#include "PlaneIntersections/KORPlaneIntersectionTestSupport.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace
{

// The former plane/plane operator on two limited planes, run.
struct OldPlnPlnRun
{
  OldPlnPlnRun(KORGeoFactory* iFactory, KORLimitedPlane& ioFirst, KORLimitedPlane& ioSecond, int iOffset = 0)
    : intersection(iFactory, ioFirst.plane, ioSecond.plane, iOffset)
  {
    intersection.HoldDomain(&ioFirst.limits, &ioSecond.limits);
    intersection.Run();
  }
  KOROldPlnPln intersection;
};
} // namespace

// Crossing planes: one segment of their line from border to border, the same with the operands
// swapped; rectangles touching at one point give that point and no curve; planes offset by construction
// give nothing.
TEST(KOROldPlnPln, CrossingPlanesGiveTheCommonSegment)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORTestEachCrossing(factory,
                      [&](KORLimitedPlane& ioA, KORLimitedPlane& ioB, double iYLow, double iYHigh)
                      {
                        OldPlnPlnRun run(factory, ioA, ioB);
                        KORTestExpectCrossingSegment(run.intersection, ioA, ioB, iYLow, iYHigh);
                      });
  KORLimitedPlane first = KORTestBaseRectangle(factory);
  KORLimitedPlane crossing = KORTestCrossingCases(factory)[0].second;

  KORLimitedPlane touching =
    KORTestLimitedPlane(factory, KORMathPoint(2., 0., 0.), KORTestAxisY, KORTestAxisZ, 1., 0., 3., 1.);
  OldPlnPlnRun corner(factory, first, touching);
  EXPECT_EQ(corner.intersection.GetNumberOfCurves(), 0);
  ASSERT_EQ(corner.intersection.GetNumberOfPoints(), 1);
  ASSERT_TRUE(corner.intersection.NextPoint());
  KORSurParam onFirst;
  KORSurParam onSecond;
  corner.intersection.GetSurParam(onFirst, onSecond);
  EXPECT_LT(KORSurfacePointAt(*first.plane, onFirst).DistanceTo(KORMathPoint(2., 1., 0.)), 1e-9);
  EXPECT_LT(KORSurfacePointAt(*touching.plane, onSecond).DistanceTo(KORMathPoint(2., 1., 0.)), 1e-9);

  OldPlnPlnRun offset(factory, first, crossing, 1);
  EXPECT_EQ(offset.intersection.GetNumberOfCurves() + offset.intersection.GetNumberOfPoints(), 0);
}

// Coincident planes: one face whose boundary on each plane is a closed chain of p-lines along the
// polygon common to both rectangles, its sense on the second plane turned when that plane is reversed.
TEST(KOROldPlnPln, CoincidentPlanesGiveOneFace)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORTestEachCoincidence(
    factory,
    [&](KORLimitedPlane& ioFirst, KORCoincidentCase& ioCase, const std::vector<KORMathPoint2D>& iPolygon)
    {
      OldPlnPlnRun run(factory, ioFirst, ioCase.second);
      KOROldPlnPln& intersection = run.intersection;
      ASSERT_EQ(intersection.GetNumberOfSurfaces(), 1);
      ASSERT_TRUE(intersection.NextSurface());
      short senses[2] = {0, 0};
      for (KORLimitedPlane* side : {&ioFirst, &ioCase.second})
      {
        short* orientations = nullptr;
        short& sense = senses[side == &ioFirst ? 0 : 1];
        const KORListPtrKORPCurve boundary = intersection.GetSurfaceBoundaries(side->plane, &orientations, &sense);
        ASSERT_NE(orientations, nullptr);
        KORTestExpectFaceBoundary(boundary, orientations, *side, iPolygon);
        EXPECT_NE(sense, 0);
      }
      EXPECT_EQ(senses[1], senses[0] * ioCase.relativeOrientation);
      const KORListPtrKOREdgeCurve edges =
        intersection.GetSurfaceBoundaries(static_cast<short**>(nullptr), nullptr, nullptr);
      EXPECT_EQ(edges.Size(), static_cast<int>(iPolygon.size()));
    });
}

// The checks of the accessors, the operand and the new plane, and the warning of the former count.
TEST(KOROldPlnPln, ChecksAndWarnings)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORLimitedPlane first = KORTestBaseRectangle(factory);
  KORLimitedPlane second = KORTestCrossingCases(factory)[0].second;
  OldPlnPlnRun run(factory, first, second);
  KOROldPlnPln& intersection = run.intersection;
  KORSurface* sphere = container.Sphere({0., 0., 3.}, 1.);
  EXPECT_EQ(KORRaisedBy([&] { intersection.GetCurve(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextCurve", "GetCurve"}}));
  ASSERT_TRUE(intersection.NextCurve());
  EXPECT_EQ(KORRaisedBy([&] { intersection.GetSignatureOn(sphere); }),
            (KORRaised{"KORGeoOpeInputError", 0x20003, {"KORPlane", "GetSignatureOn", "KORIntersection"}}));
  EXPECT_EQ(KORRaisedBy([&] { intersection.GetCartesianPoint(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetCartesianPoint"}}));
  EXPECT_EQ(KORRaisedBy([&] { intersection.GetSurfaceBoundaries(first.plane, nullptr, nullptr); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextSurface", "GetSurfaceBoundaries"}}));
  EXPECT_NE(intersection.GetEdgeCurve(), nullptr);
  EXPECT_EQ(KORRaisedBy([&] { intersection.SetSurface(sphere); }),
            (KORRaised{"KORGeoOpeInputError", 0x20008, {"KORPlane", "SetSurface", "KORIntersectionSurSur"}}));
  EXPECT_EQ(KORRaisedBy([&] { KOROldPlnPln onSphere(factory, first.plane, sphere, 0); }),
            (KORRaised{"KORGeoOpeInputError", 0x20008, {"KORPlane", "KOROldPlnPln", "KORIntersectionSurSur"}}));

  std::ostringstream output;
  std::ostream* previous = KORTOVOutput::_std_out.SetStream(&output);
  const long first1 = intersection.GetNumberOfCurveSolutions();
  const long first2 = intersection.GetNumberOfCurveSolutions();
  KORTOVOutput::_std_out.SetStream(previous);
  EXPECT_EQ(first1, 1);
  EXPECT_EQ(first2, 1);
  const std::string warning = " WARNING : use GetNumberOfCurves method instead of GetNumberOfCurvesSolutions \n";
  EXPECT_EQ(output.str(), warning + warning);
}

// A second plane set anew is locked by the operator and unlocked when it goes; the first, which it never
// locked, is left as the caller had it.
TEST(KOROldPlnPln, UnlocksOnlyWhatItLocked)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORLimitedPlane first = KORTestBaseRectangle(factory);
  KORLimitedPlane second = KORTestCrossingCases(factory)[0].second;
  KORLimitedPlane third =
    KORTestLimitedPlane(factory, KORMathPoint(1.5, 0., 0.), KORTestAxisY, KORTestAxisZ, -1., -1., 2., 1.);
  first.plane->Lock();
  {
    KOROldPlnPln intersection(factory, first.plane, second.plane, 0);
    intersection.SetSurface(third.plane);
    EXPECT_EQ(KORTestEquationLocks(third.plane), 1);
  }
  EXPECT_EQ(KORTestEquationLocks(first.plane), 1);
  EXPECT_EQ(KORTestEquationLocks(second.plane), 0);
  EXPECT_EQ(KORTestEquationLocks(third.plane), 0);
  first.plane->Unlock();
}

// The clipping of a line of the plane's frame to its limited rectangle, with the operator's reach flags.
TEST(KOROldPlnPln, IntersectLineInsidePlane)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORLimitedPlane first =
    KORTestLimitedPlane(factory, KORMathPoint(0., 0., 1.), KORTestAxisX, KORTestAxisY, 0., 0., 1., 1.);
  KORLimitedPlane second =
    KORTestLimitedPlane(factory, KORMathPoint(0., 0., 0.), KORTestAxisX, KORTestAxisZ, 0., 0., 1., 1.);
  KOROldPlnPln intersection(factory, first.plane, second.plane, 0);
  KORMathPlane frame;
  first.plane->GetAxis(frame);
  struct Case
  {
    const char* name;
    double y;
    bool reach;
    long answer;
  };
  const Case cases[] = {
    {"crosses", 0.5, false, 1},
    {"misses", 3., false, 0},
    {"runs along a side", 0., false, 2},
    {"misses with the boundary to reach", 3., true, 4},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    if (c.reach)
      intersection.ReachBoundaryOf(1L);
    KORMathLine2D line(KORMathPoint2D(-1., c.y), KORMathPoint2D(0., c.y));
    double low = -KORMathInfinite;
    double high = KORMathInfinite;
    EXPECT_EQ(intersection.IntersectLineInsidePlane(line, frame, first.plane, &first.limits, low, high, 0, 0),
              c.answer);
    if (c.answer == 1)
    {
      EXPECT_NEAR(low, 1., 1e-12);
      EXPECT_NEAR(high, 2., 1e-12);
    }
  }
}

// Starting points on the segment: one entering with the line's own signature and the next leaving cut
// out the piece between them, numbered with the points; without signs, every piece stays on the line.
TEST(KOROldPlnPln, StartingPointsCutTheSegment)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORLimitedPlane first = KORTestBaseRectangle(factory);
  KORLimitedPlane second = KORTestCrossingCases(factory)[0].second;
  KORIntersectionSign lineSign = 0;
  {
    OldPlnPlnRun plain(factory, first, second);
    ASSERT_TRUE(plain.intersection.NextCurve());
    lineSign = plain.intersection.GetSignatureOn(first.plane);
  }
  KORSetOfSurParams onFirst(first.plane->GetParamReference(), 2);
  KORSetOfSurParams onSecond(second.plane->GetParamReference(), 2);
  const double ys[2] = {0.25, 0.75};
  for (long i = 0; i < 2; ++i)
  {
    onFirst.SetPoint(i, KORSurParamAt(*first.plane, 1., ys[i]));
    onSecond.SetPoint(i, KORSurParamAt(*second.plane, ys[i], 0.));
  }
  KORIntersectionSign signs[2] = {lineSign, -lineSign};
  KOROldPlnPln intersection(factory, first.plane, second.plane, 0);
  intersection.HoldDomain(&first.limits, &second.limits);
  intersection.SetStartingPoints(onFirst, onSecond, signs, nullptr, 0);
  intersection.Run();
  ASSERT_EQ(intersection.GetNumberOfCurves(), 1);
  ASSERT_TRUE(intersection.NextCurve());
  KORMathSetOfPointsNDTwoTangents points;
  intersection.GetDefinitionPoints(points);
  const std::array<double, 2> ends = KORTestSegmentYs(points, first, second, false);
  EXPECT_NEAR(ends[0], 0.25, 1e-9);
  EXPECT_NEAR(ends[1], 0.75, 1e-9);
  long start = -1;
  long end = -1;
  intersection.GetStartingPointsIndex(start, end);
  EXPECT_EQ(std::min(start, end), 0);
  EXPECT_EQ(std::max(start, end), 1);

  intersection.SetStartingPoints(onFirst, onSecond, nullptr, nullptr, 0);
  intersection.Run();
  intersection.BeginningCurve();
  while (intersection.NextCurve())
  {
    intersection.GetDefinitionPoints(points);
    KORTestSegmentYs(points, first, second, false);
  }
}
