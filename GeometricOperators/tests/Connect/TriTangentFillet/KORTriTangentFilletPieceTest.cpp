#include "Connect/TriTangentFillet/KORTriTangentFilletPieceMk2.h"
#include "Connect/TriTangentFillet/KORTriTangentFilletTestSupport.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORCylinder.h"
#include "KORPCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

// A ball rolling in a tube of radius R between the walls x = 0 and x = w touches both walls along
// circles of radius R - w/2 about the axis. Walls whose planes turn the same way both give p-circles,
// the piece turned round when the track ran against them; of walls turning opposite ways only the one
// turning with the track does. The walls' flags follow the first wall's contact along (N1 - N3) ^ N2.
TEST_F(KORTriTangentFilletTest, BothWallsContactsRunOnCirclesTurningWithTheTrack)
{
  const double w = 2.0;
  const double radius = 2.0;
  const double e = radius - w / 2;
  const KORMathVector x(1., 0., 0.);
  const KORMathVector y(0., 1., 0.);
  const KORMathVector z(0., 0., 1.);
  for (bool swapped : {false, true})
    for (long mode : {1L, -1L})
    {
      SCOPED_TRACE(std::string(swapped ? "opposite" : "same") + " planes, start value " + std::to_string(mode));
      KORSurface* surfaces[3];
      surfaces[0] = Plane(KORMathPoint(0., 0., 0.), y, z, -3., 3., -3., 3.);
      surfaces[2] = swapped ? Plane(KORMathPoint(w, 0., 0.), z, y, -3., 3., -3., 3.)
                            : Plane(KORMathPoint(w, 0., 0.), y, z, -3., 3., -3., 3.);
      KORCylinder* tube = container.Cylinder(KORMathAxis(KORMathPoint(0., 0., 0.), y, z, x), radius);
      surfaces[1] = tube;
      KORSurParam bottom;
      tube->GetParam(KORMathPoint(w / 2, 0., -radius), bottom);
      const long inside = KORMathVector(KORSurfaceNormalAt(*tube, bottom)).GetZ() < 0. ? -1 : 1;
      KORConnectHolder connect(CreateConnect(container.Factory(), surfaces[0], 1, surfaces[1], inside, surfaces[2],
                                             swapped ? 1 : -1, ADVANCED));
      KORMathSetOfPointsND start(7);
      const double point[7] = {0., -e, bottom.GetParamU(), bottom.GetParamV(), swapped ? -e : 0., swapped ? 0. : -e,
                               w / 2};
      start.AddPoint(point);
      connect->SetInitPoints(start, mode, 0);
      connect->Run();
      const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
      ASSERT_EQ(pieces.size(), 1u);
      const KORConnectPieceMk2& piece = *pieces[0];
      ASSERT_GE(piece.GetNumberOfSamples(), 3);
      const KORMathPoint centres[3] = {KORMathPoint(0., 0., 0.), KORMathPoint(), KORMathPoint(w, 0., 0.)};
      const KORMathVector normals[3] = {x, KORMathVector(), swapped ? -x : x};
      int circles = 0;
      for (long k : {0L, 2L})
        if (piece.GetSupportRecord(k)->pcurve->IsATypeOf(KORCurveTypeCode::PCircle))
        {
          ++circles;
          SCOPED_TRACE(k);
          KORExpectContactCircle(piece, k, centres[k], normals[k], e, Resolution());
        }
        else
        {
          EXPECT_TRUE(piece.GetSupportRecord(k)->pcurve->IsATypeOf(KORCurveTypeCode::PSpline)) << k;
        }
      EXPECT_EQ(circles, swapped ? 1 : 2);
      // N1 = x, N3 = -x and N2 towards the axis at the middle sample.
      const long middle = piece.GetNumberOfSamples() / 2;
      const KORMathPoint onTube = KORTriTangentContactAt(piece, 1, middle);
      const KORMathVector n2 = (KORMathPoint(onTube.GetX(), 0., 0.) - onTube) / radius;
      const double* rate = piece.GetTrackFirstDerivatives().GetPoint(middle);
      const double e1 = KORMathVector(rate[7], rate[8], rate[9]) * ((2.0 * x) ^ n2);
      ASSERT_GT(std::abs(e1), 1e-3);
      EXPECT_EQ(piece.GetOrientation(0), e1 > 0.0 ? 1 : -1);
      EXPECT_EQ(piece.GetOrientation(1), 0);
      EXPECT_EQ(piece.GetOrientation(2), e1 > 0.0 ? -1 : 1);
    }
}

// A ball of radius 1 between the cylinders of radii 1 and 3 about the z axis, on the floor z = 0:
// its centre runs on the circle of radius 2 at height 1 and it touches the floor along the circle of
// radius 2 about the origin, the middle support's p-circle.
TEST_F(KORTriTangentFilletTest, BetweenTwoCoaxialCylindersTheFloorContactRunsOnACircle)
{
  const KORMathVector x(1., 0., 0.);
  const KORMathVector y(0., 1., 0.);
  const KORMathVector z(0., 0., 1.);
  const KORMathAxis axis(KORMathPoint(0., 0., 0.), x, y, z);
  for (long mode : {1L, -1L})
  {
    SCOPED_TRACE(mode);
    KORSurface* surfaces[3];
    KORCylinder* inner = container.Cylinder(axis, 1.0);
    KORCylinder* outer = container.Cylinder(axis, 3.0);
    surfaces[0] = inner;
    surfaces[1] = Plane(KORMathPoint(0., 0., 0.), x, y, -4., 4., -4., 4.);
    surfaces[2] = outer;
    KORSurParam onInner;
    KORSurParam onOuter;
    inner->GetParam(KORMathPoint(1., 0., 1.), onInner);
    outer->GetParam(KORMathPoint(3., 0., 1.), onOuter);
    const long away = KORMathVector(KORSurfaceNormalAt(*inner, onInner)).GetX() > 0. ? 1 : -1;
    const long towards = KORMathVector(KORSurfaceNormalAt(*outer, onOuter)).GetX() < 0. ? 1 : -1;
    KORConnectHolder connect(
      CreateConnect(container.Factory(), surfaces[0], away, surfaces[1], 1, surfaces[2], towards, ADVANCED));
    KORMathSetOfPointsND start(7);
    const double point[7] = {onInner.GetParamU(), onInner.GetParamV(), 2., 0., onOuter.GetParamU(),
                             onOuter.GetParamV(), 1.};
    start.AddPoint(point);
    connect->SetInitPoints(start, mode, 0);
    connect->Run();
    KORExpectSections(
      *connect, surfaces,
      [&](const double* iSample) {
        const double angle = std::atan2(iSample[3], iSample[2]);
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        return KORTriTangentExpected{KORMathPoint(2. * c, 2. * s, 1.),
                                     {KORMathPoint(c, s, 1.), KORMathPoint(2. * c, 2. * s, 0.), KORMathPoint(3. * c, 3. * s, 1.)}};
      },
      Resolution());
    const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
    ASSERT_EQ(pieces.size(), 1u);
    KORExpectContactCircle(*pieces[0], 1, KORMathPoint(0., 0., 0.), z, 2.0, Resolution());
  }
}

namespace
{
// Every point of a curve between two limits lies on the expected closed form (iWithin gives its gap).
void KORExpectCurveOn(const KORGeometry* iCurve, const KORCrvLimits& iLimits,
                      const std::function<double(const KORMathPoint&)>& iWithin, double iTolerance)
{
  ASSERT_NE(iCurve, nullptr);
  const auto* curve = dynamic_cast<const KORCurve*>(iCurve);
  ASSERT_NE(curve, nullptr);
  KORCrvParam low;
  KORCrvParam high;
  iLimits.GetExtremities(low, high);
  for (double ratio : {0.0, 0.25, 0.5, 0.75, 1.0})
    EXPECT_LT(iWithin(KORPointAt(*curve, KORCrvParam(ratio, low, high))), iTolerance) << ratio;
}
} // namespace

// Under the channel the surface asked by pairs of supports: the pair's borders (a wall's and the middle
// contact), the end sections, reused while a range end stays, and their limits: each section between
// the points where the pair's borders meet it.
TEST_F(KORTriTangentFilletTest, ThePairFormGivesThePairsBordersAndTheSectionsBetweenThem)
{
  const Channel channel = MakeChannel(2., 1., 5.);
  const double w = channel.w;
  const double h = channel.h;
  KORSurface* const* surfaces = reinterpret_cast<KORSurface* const*>(channel.surfaces);
  KORConnectHolder connect(CreateConnect(container.Factory(), surfaces[0], 1, surfaces[1], -1, surfaces[2], -1, BASIC));
  connect->BeginningPiece();
  ASSERT_TRUE(connect->NextPiece());
  KORConnectPiece* piece = connect->GetPiece();
  KORGeometry* wall = nullptr;
  long orientation = 0;
  piece->GetSupportCurve(0, wall, orientation);
  const auto* wallCurve = dynamic_cast<const KORCurve*>(wall);
  ASSERT_NE(wallCurve, nullptr);
  // The parameters on the first wall's support curve at y = -2, 1, 3.
  std::map<double, KORCrvParam> wallParams;
  for (double y : {-2., 1., 3.})
    wallCurve->GetParam(KORMathPoint(0., y, h - w / 2), wallParams[y]);
  auto onWall = [&](double iY) { return wallParams.at(iY); };
  auto section = [&](double iY) {
    return [=](const KORMathPoint& p) {
      return std::abs(p.GetY() - iY) + std::abs(std::hypot(p.GetX() - w / 2, p.GetZ() - (h - w / 2)) - w / 2);
    };
  };
  const KORMathPoint corners[3] = {KORMathPoint(0., 0., h - w / 2), KORMathPoint(w / 2, 0., h),
                                   KORMathPoint(w, 0., h - w / 2)};
  auto at = [&](int iCorner, double iY) { return corners[iCorner] + KORMathVector(0., iY, 0.); };
  // The section's limits run between the points where the pair's borders meet it.
  auto expectBetween = [&](const KORGeometry* iSection, const KORCrvLimits& iLimits, int iFirst, int iSecond,
                           double iY) {
    const auto* curve = dynamic_cast<const KORCurve*>(iSection);
    ASSERT_NE(curve, nullptr);
    KORCrvParam low;
    KORCrvParam high;
    iLimits.GetExtremities(low, high);
    EXPECT_LT(low.GetParam(), high.GetParam());
    const KORMathPoint ends[2] = {KORPointAt(*curve, low), KORPointAt(*curve, high)};
    const bool straight = ends[0].DistanceTo(at(iFirst, iY)) < Resolution();
    EXPECT_LT(ends[straight ? 0 : 1].DistanceTo(at(iFirst, iY)), Resolution());
    EXPECT_LT(ends[straight ? 1 : 0].DistanceTo(at(iSecond, iY)), Resolution());
  };

  KORSurface* surface = nullptr;
  long status = 0;
  KORGeometry* first[4] = {};
  KORCrvLimits firstLimits[4];
  KORTriTangentTrace trace;
  piece->CreateSurfaceWithLimits(surface, status, onWall(-2.), onWall(3.), 0, 0, 1, 0x1f, first, firstLimits);
  ASSERT_NE(surface, nullptr);
  KORExpectCurveOn(first[0], firstLimits[0], [&](const KORMathPoint& p) { return std::abs(p.GetX()) + std::abs(p.GetZ() - (h - w / 2)); },
                   Resolution());
  KORExpectCurveOn(first[1], firstLimits[1], [&](const KORMathPoint& p) { return std::abs(p.GetX() - w / 2) + std::abs(p.GetZ() - h); },
                   Resolution());
  KORExpectCurveOn(first[2], firstLimits[2], section(-2.), Resolution());
  KORExpectCurveOn(first[3], firstLimits[3], section(3.), Resolution());
  expectBetween(first[2], firstLimits[2], 0, 1, -2.);
  expectBetween(first[3], firstLimits[3], 0, 1, 3.);
  // The first wall's border runs over the range.
  KORCrvLimits own;
  dynamic_cast<const KORCurve*>(first[0])->GetLimits(own);
  KORCrvParam ownLow;
  KORCrvParam ownHigh;
  own.GetExtremities(ownLow, ownHigh);
  EXPECT_NEAR(std::min(KORPointAt(*dynamic_cast<const KORCurve*>(first[0]), ownLow).GetY(),
                       KORPointAt(*dynamic_cast<const KORCurve*>(first[0]), ownHigh).GetY()),
              -2., Resolution());

  // The same range again makes nothing and gives the same sections.
  const long curves = KORTestCountOf(container.Factory(), KORCurveTypeCode::Curve);
  KORGeometry* again[4] = {};
  KORCrvLimits againLimits[4];
  piece->CreateSurfaceWithLimits(surface, status, onWall(-2.), onWall(3.), 0, 0, 1, 0x1f, again, againLimits);
  EXPECT_EQ(KORTestCountOf(container.Factory(), KORCurveTypeCode::Curve), curves);
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(again[k], first[k]) << k;

  // The next range starts where the last ended and runs back: its start section is the last end
  // section; the pair (1, 2) gives the middle contact and the second wall's border.
  KORGeometry* next[4] = {};
  KORCrvLimits nextLimits[4];
  piece->CreateSurfaceWithLimits(surface, status, onWall(3.), onWall(1.), 0, 1, 2, 0x1f, next, nextLimits);
  EXPECT_EQ(next[0], first[1]);
  KORExpectCurveOn(next[1], nextLimits[1], [&](const KORMathPoint& p) { return std::abs(p.GetX() - w) + std::abs(p.GetZ() - (h - w / 2)); },
                   Resolution());
  EXPECT_EQ(next[2], first[3]);
  ASSERT_NE(next[3], nullptr);
  EXPECT_NE(next[3], first[3]);
  KORExpectCurveOn(next[3], nextLimits[3], section(1.), Resolution());
  expectBetween(next[2], nextLimits[2], 1, 2, 3.);
  expectBetween(next[3], nextLimits[3], 1, 2, 1.);
  EXPECT_EQ(trace.Text().find("mauvais appel"), std::string::npos);

  // No pair of the walls: the complaint and no pair borders; the sections are still given.
  KORGeometry* wrong[4] = {};
  KORCrvLimits wrongLimits[4];
  piece->CreateSurfaceWithLimits(surface, status, onWall(3.), onWall(1.), 0, 0, 2, 0x1f, wrong, wrongLimits);
  EXPECT_NE(trace.Text().find("mauvais appel a CreateSurface\n"), std::string::npos);
  EXPECT_EQ(wrong[0], nullptr);
  EXPECT_EQ(wrong[1], nullptr);
  EXPECT_EQ(wrong[2], next[2]);
  EXPECT_EQ(wrong[3], next[3]);
}
