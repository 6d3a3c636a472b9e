#include "KORCreateIntersection.h"
#include "KORIntersectionPlnPlnMk2.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORSetOfSurParams.h"
#include "PlaneIntersections/KORConvexPolygonClip.h"
#include "PlaneIntersections/KORPlaneIntersectionTestSupport.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{

struct SurSurRemover
{
  void operator()(KORIntersectionSurSur* iOperator) const { Remove(iOperator); }
};
using PlnPlnOperator = std::unique_ptr<KORIntersectionSurSur, SurSurRemover>;

// The plane/plane operator on two limited planes, not run.
PlnPlnOperator PlnPln(KORGeoFactory* iFactory, KORLimitedPlane& ioFirst, KORLimitedPlane& ioSecond)
{
  PlnPlnOperator intersection(CreateIntersection(iFactory, ioFirst.plane, ioSecond.plane, ADVANCED));
  EXPECT_NE(dynamic_cast<KORIntersectionPlnPlnMk2*>(intersection.get()), nullptr);
  intersection->SetLimits(&ioFirst.limits, &ioSecond.limits);
  return intersection;
}

std::array<double, 2> SegmentYs(KORIntersectionSurSur& ioIntersection, const KORLimitedPlane& iA,
                                const KORLimitedPlane& iB, bool iBorderToBorder = true)
{
  KORMathSetOfPointsNDTwoTangents points;
  ioIntersection.GetDefinitionPoints(points);
  return KORTestSegmentYs(points, iA, iB, iBorderToBorder);
}
} // namespace

// Crossing rectangles: one straight curve from border to border, with signatures of opposite signs;
// swapped operands give the same segment; a second run starts empty.
TEST(KORIntersectionPlnPlnMk2, CrossingRectanglesGiveOneSegment)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORTestEachCrossing(factory,
                      [&](KORLimitedPlane& ioA, KORLimitedPlane& ioB, double iYLow, double iYHigh)
                      {
                        PlnPlnOperator intersection = PlnPln(factory, ioA, ioB);
                        for (int run = 0; run < 2; ++run)
                        {
                          EXPECT_EQ(intersection->Run(), 1);
                          KORTestExpectCrossingSegment(*intersection, ioA, ioB, iYLow, iYHigh);
                        }
                      });
}

// Rectangles touching at a corner give that point; parallel planes apart give nothing and Run 0.
TEST(KORIntersectionPlnPlnMk2, TouchingAndApart)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORLimitedPlane first = KORTestBaseRectangle(factory);
  KORLimitedPlane corner = KORTestLimitedPlane(
    factory, KORMathPoint(2., 1., 0.), KORMathVector(1., 1., 0.) / std::sqrt(2.), KORTestAxisZ, 0., -1., 1., 1.);
  PlnPlnOperator touching = PlnPln(factory, first, corner);
  EXPECT_EQ(touching->Run(), 1);
  EXPECT_EQ(touching->GetNumberOfCurves(), 0);
  ASSERT_EQ(touching->GetNumberOfPoints(), 1);
  ASSERT_TRUE(touching->NextPoint());
  KORSurParam onFirst;
  KORSurParam onSecond;
  touching->GetSurParam(onFirst, onSecond);
  EXPECT_LT(KORSurfacePointAt(*first.plane, onFirst).DistanceTo(KORMathPoint(2., 1., 0.)), 1e-9);
  EXPECT_LT(KORSurfacePointAt(*corner.plane, onSecond).DistanceTo(KORMathPoint(2., 1., 0.)), 1e-9);

  KORLimitedPlane above =
    KORTestLimitedPlane(factory, KORMathPoint(0., 0., 0.5), KORTestAxisX, KORTestAxisY, 0., 0., 2., 1.);
  PlnPlnOperator apart = PlnPln(factory, first, above);
  EXPECT_EQ(apart->Run(), 0);
  EXPECT_EQ(apart->GetNumberOfPoints() + apart->GetNumberOfCurves() + apart->GetNumberOfSurfaces(), 0);
  EXPECT_FALSE(apart->NextCurve());
}

// Coincident rectangles: one face whose loop follows the polygon common to both, with the orientation
// of its turning in each plane's parameters: the same on both planes, or opposite on a plane reversed.
TEST(KORIntersectionPlnPlnMk2, CoincidentRectanglesGiveTheCommonPolygon)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORTestEachCoincidence(
    factory,
    [&](KORLimitedPlane& ioFirst, KORCoincidentCase& ioCase, const std::vector<KORMathPoint2D>& iPolygon)
    {
      PlnPlnOperator intersection = PlnPln(factory, ioFirst, ioCase.second);
      EXPECT_EQ(intersection->Run(), 1);
      ASSERT_EQ(intersection->GetNumberOfSurfaces(), 1);
      ASSERT_TRUE(intersection->NextSurface());
      short loopOrientations[2] = {0, 0};
      for (KORLimitedPlane* side : {&ioFirst, &ioCase.second})
      {
        short* orientations = nullptr;
        short& loopOrientation = loopOrientations[side == &ioFirst ? 0 : 1];
        const KORListPtrKORPCurve loop =
          intersection->GetSurfaceBoundaries(side->plane, &orientations, &loopOrientation);
        const double area = KORTestExpectFaceBoundary(loop, orientations, *side, iPolygon);
        EXPECT_EQ(loopOrientation, area > 0. ? 1 : -1);
      }
      EXPECT_EQ(loopOrientations[1], loopOrientations[0] * ioCase.relativeOrientation);
    });
}

// With two starting points on the segment, the first along N1 ^ N2 entering (+1) and the second leaving
// (-1), only the piece between them remains; null signs are none.
TEST(KORIntersectionPlnPlnMk2, StartingPointsCutTheSegment)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORLimitedPlane first = KORTestBaseRectangle(factory);
  KORLimitedPlane second =
    KORTestLimitedPlane(factory, KORMathPoint(1., 0., 0.), KORTestAxisY, KORTestAxisZ, -1., -1., 2., 1.);
  // N1 ^ N2 = z ^ x = y: the segment x = 1, z = 0 runs along y from 0 to 1.
  KORSetOfSurParams onFirst(first.plane->GetParamReference(), 2);
  KORSetOfSurParams onSecond(second.plane->GetParamReference(), 2);
  const double ys[2] = {0.25, 0.75};
  for (long i = 0; i < 2; ++i)
  {
    onFirst.SetPoint(i, KORSurParamAt(*first.plane, 1., ys[i]));
    onSecond.SetPoint(i, KORSurParamAt(*second.plane, ys[i], 0.));
  }
  KORIntersectionSign signs[2] = {1, -1};
  PlnPlnOperator intersection = PlnPln(factory, first, second);
  intersection->SetStartingPoints(onFirst, onSecond, signs, nullptr, 0);
  EXPECT_EQ(intersection->Run(), 1);
  ASSERT_EQ(intersection->GetNumberOfCurves(), 1);
  ASSERT_TRUE(intersection->NextCurve());
  const std::array<double, 2> ends = SegmentYs(*intersection, first, second, false);
  EXPECT_NEAR(ends[0], 0.25, 1e-9);
  EXPECT_NEAR(ends[1], 0.75, 1e-9);

  intersection->SetStartingPoints(onFirst, onSecond, nullptr, nullptr, 0);
  EXPECT_EQ(intersection->Run(), 1);
  EXPECT_GE(intersection->GetNumberOfCurves(), 1);
}

// A second plane set anew is locked in place of the former, and unlocked with the operator; a surface
// that is no plane is refused.
TEST(KORIntersectionPlnPlnMk2, LocksItsPlanes)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORLimitedPlane first = KORTestBaseRectangle(factory);
  std::vector<KORCrossingCase> cases = KORTestCrossingCases(factory);
  KORLimitedPlane& second = cases[0].second;
  KORLimitedPlane& third = cases[1].second;
  {
    PlnPlnOperator intersection = PlnPln(factory, first, second);
    EXPECT_EQ(KORTestEquationLocks(first.plane), 1);
    EXPECT_EQ(KORTestEquationLocks(second.plane), 1);
    KORSurface* sphere = container.Sphere({0., 0., 3.}, 1.);
    EXPECT_EQ(KORRaisedBy([&] { intersection->SetSurface(sphere); }),
              (KORRaised{"KORGeoOpeInputError", 0x20008, {"KORPlane", "SetSurface", "KORIntersectionSurSur"}}));
    EXPECT_EQ(KORTestEquationLocks(second.plane), 1);
    intersection->SetSurface(third.plane);
    EXPECT_EQ(KORTestEquationLocks(second.plane), 0);
    EXPECT_EQ(KORTestEquationLocks(third.plane), 1);
    intersection->SetLimits(&first.limits, &third.limits);
    EXPECT_EQ(intersection->Run(), 1);
    KORTestExpectCrossingSegment(*intersection, first, third, cases[1].yLow, cases[1].yHigh);
  }
  EXPECT_EQ(KORTestEquationLocks(first.plane), 0);
  EXPECT_EQ(KORTestEquationLocks(third.plane), 0);
}
