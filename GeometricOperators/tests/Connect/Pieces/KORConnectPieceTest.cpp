#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/KORConnectTestDoubles.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// The fillet of radius R between the floor z = 0 and the wall x = 0 along y: contacts (R, y, 0) and
// (0, y, R), y = t, as parameters of both planes.
KORMathSetOfPointsNDWithVectors PieceQuarterTrack(KORSurface* iFloor, KORSurface* iWall, double iRadius, long iCount)
{
  KORMathSetOfPointsNDWithVectors track(4);
  auto params = [&](double iY, double* oX) {
    KORSurParam p1;
    KORSurParam p2;
    iFloor->GetParam(KORMathPoint(iRadius, iY, 0.), p1);
    iWall->GetParam(KORMathPoint(0., iY, iRadius), p2);
    oX[0] = p1.GetParamU();
    oX[1] = p1.GetParamV();
    oX[2] = p2.GetParamU();
    oX[3] = p2.GetParamV();
  };
  double at0[4];
  double at1[4];
  params(0., at0);
  params(1., at1);
  const double speed[4] = {at1[0] - at0[0], at1[1] - at0[1], at1[2] - at0[2], at1[3] - at0[3]};
  for (long i = 0; i < iCount; ++i)
  {
    double x[4];
    params(static_cast<double>(i), x);
    track.AddPointWithVector(x, speed);
  }
  return track;
}
} // namespace

TEST(KORConnectPieceTest, AReportBetweenTheSupportsFollowsTheTrackAndComesBack)
{
  KOROperatorTestContainer container;
  KORPlane* floor = container.PlaneZ0();
  KORPlane* wall = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.));
  KORConnectSupport supports[2];
  supports[0].surface = floor;
  supports[1].surface = wall;
  KORTestConnectComputer computer({}, 1);
  const KORTestConnectTool tool(1);
  const double radius = 0.5;
  KORTestPieceSurSur piece(container.Factory(), supports[0], supports[1], PieceQuarterTrack(floor, wall, radius, 4),
                           &computer, &tool);
  KORGeometry* curves[2] = {};
  long orientation = 0;
  piece.GetSupportCurve(0, curves[0], orientation);
  piece.GetSupportCurve(1, curves[1], orientation);
  ASSERT_TRUE(curves[0] && curves[1]);
  const auto* floorCurve = static_cast<const KORCurve*>(curves[0]);
  const auto* wallCurve = static_cast<const KORCurve*>(curves[1]);
  KORCrvParam start;
  KORCrvParam end;
  floorCurve->GetStartLimit(start);
  floorCurve->GetEndLimit(end);
  for (double ratio : {0.0, 0.2, 0.5, 0.77, 1.0})
  {
    const KORCrvParam from(ratio, start, end);
    KORCrvParam to;
    piece.Report(0, from, 1, to);
    const KORMathPoint onFloor = KORPointAt(*floorCurve, from);
    EXPECT_LT(KORPointAt(*wallCurve, to).DistanceTo(KORMathPoint(0., onFloor.GetY(), radius)), 1e-9) << ratio;
    KORCrvParam back;
    piece.Report(1, to, 0, back);
    EXPECT_NEAR(back.GetParam(), from.GetParam(), 1e-9);
  }
  // The ends of the support curve are the track's ends exactly.
  double t = -1.0;
  piece.ReportOnTrack(0, start, t);
  EXPECT_EQ(t, 0.0);
  KORCrvParam same;
  piece.Report(1, end, 1, same);
  EXPECT_EQ(same.GetParam(), end.GetParam());
}

TEST(KORConnectPieceTest, LimitsOnASupportAreTheSameInEitherOrderAndOnlyWiden)
{
  KOROperatorTestContainer container;
  KORPlane* floor = container.PlaneZ0();
  KORPlane* wall = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.));
  KORConnectSupport supports[2];
  supports[0].surface = floor;
  supports[1].surface = wall;
  KORTestConnectComputer computer({}, 1);
  const KORTestConnectTool tool(1);
  KORTestPieceSurSur piece(container.Factory(), supports[0], supports[1], PieceQuarterTrack(floor, wall, 0.5, 5),
                           &computer, &tool);
  const KORCrvParam& start = piece.GetSupportRecord(0)->startParam;
  const KORCrvParam& end = piece.GetSupportRecord(0)->endParam;
  const KORCrvParam quarter(0.25, start, end);
  const KORCrvParam half(0.5, start, end);
  piece.SetLimitsOnSupport(half, quarter, 0);
  double low = 0.0;
  double high = 0.0;
  ASSERT_TRUE(piece.GetLimitsOnTrack(low, high));
  EXPECT_NEAR(low, 1.0, 1e-9);
  EXPECT_NEAR(high, 2.0, 1e-9);
  piece.SetLimitsOnSupport(quarter, quarter, 0);
  piece.GetLimitsOnTrack(low, high);
  EXPECT_NEAR(high, 2.0, 1e-9);
}

TEST(KORConnectPieceTest, ACircleRunAgainstThePlaneTurnsTheTrackRound)
{
  KOROperatorTestContainer container;
  KORPlane* floor = container.PlaneZ0();
  KORCylinder* cylinder = container.Cylinder(KORMathAxis(), 3.0);
  KORConnectSupport supports[2];
  supports[0].surface = floor;
  supports[1].surface = cylinder;
  // Contacts on the unit circle of the floor, clockwise about +z: against the plane's sense.
  const long count = 5;
  KORMathSetOfPointsNDWithVectors track(14);
  for (long i = 0; i < count; ++i)
  {
    const double a = -0.3 * i;
    KORSurParam onFloor;
    floor->GetParam(KORMathPoint(std::cos(a), std::sin(a), 0.), onFloor);
    const double x[14] = {onFloor.GetParamU(), onFloor.GetParamV(), 0.1 * i, 0.2, std::cos(a), std::sin(a), 0.,
                          0., 0., 0., 0., 0., 0., 0.};
    double v[14] = {};
    KORSurParam ahead;
    floor->GetParam(KORMathPoint(std::cos(a - 1e-6), std::sin(a - 1e-6), 0.), ahead);
    v[0] = (ahead.GetParamU() - x[0]) / 1e-6 * 0.3;
    v[1] = (ahead.GetParamV() - x[1]) / 1e-6 * 0.3;
    v[2] = 0.1;
    v[4] = std::sin(a) * 0.3;
    v[5] = -std::cos(a) * 0.3;
    track.AddPointWithVector(x, v);
  }
  KORTestConnectComputer computer({}, 1);
  const KORTestConnectTool tool(1);
  KORTestPieceSurSur piece(container.Factory(), supports[0], supports[1], track, &computer, &tool, false);
  const double lastSpeed = piece.GetTrackFirstDerivatives().GetPoint(count - 1)[4];
  piece.CreateSupportCurves();
  ASSERT_TRUE(piece.GetSupportRecord(0)->pcurve->IsATypeOf(KORCurveTypeCode::PCircle));
  EXPECT_EQ(piece.GetTrackParameters().GetPoint(0)[0], 0.0);
  EXPECT_EQ(piece.GetTrackParameters().GetPoint(count - 1)[0], static_cast<double>(count - 1));
  EXPECT_EQ(piece.GetTrackFirstDerivatives().GetPoint(0)[4], -lastSpeed);
  EXPECT_NEAR(piece.GetTrackPoints().GetPoint(0)[4], std::cos(-0.3 * (count - 1)), 1e-15);
  EXPECT_EQ(piece.GetOrientation(0), -1);
  EXPECT_EQ(piece.GetOrientation(1), -1);
}

TEST(KORConnectPieceTest, TheTrackDumpDrawsInTheImplicitFactoryOnly)
{
  KOROperatorTestContainer container;
  KORPlane* floor = container.PlaneZ0();
  KORPlane* wall = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.));
  KORConnectSupport supports[2];
  supports[0].surface = floor;
  supports[1].surface = wall;
  KORTestConnectComputer computer({}, 1);
  const KORTestConnectTool tool(1);
  const KORMathSetOfPointsNDWithVectors track = PieceQuarterTrack(floor, wall, 0.5, 3);
  KORTestPieceSurSur piece(container.Factory(), supports[0], supports[1], track, &computer, &tool);
  // The explicit points, curves and p-curves, which a saved container keeps.
  auto count = [&] {
    long explicitCount = 0;
    for (unsigned int type : {KORCurveTypeCode::Point, KORCurveTypeCode::Curve})
    {
      for (KORGeometry* object = container.Factory()->Next(nullptr, type); object;
           object = container.Factory()->Next(object, type))
        explicitCount += object->IsExplicit() ? 1 : 0;
    }
    return explicitCount;
  };
  const long before = count();
  piece.DumpTrack(0, 0, &track);
  piece.DumpTrack(0, 0, nullptr);
  EXPECT_EQ(count(), before);
}
