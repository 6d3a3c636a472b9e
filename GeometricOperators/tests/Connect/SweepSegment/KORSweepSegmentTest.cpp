#include "Connect/EuclidianParallel/KOREuclidianTestSupport.h"
#include "Connect/Framework/KORConnectComputerFactories.h"
#include "Connect/Pieces/KORConnectPieceMk2.h"
#include "Connect/SweepSegment/KORSweepSegmentPieceCrvSurMk2.h"
#include "Connect/Connects/KORConnectSupport.h"
#include "Connect/SweepSegment/KORSweepSegmentCrvSurComputer.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORCreateConnect.h"
#include "Connect/SweepSegment/KORSweepSegmentCrvSurEquation.h"
#include "Connect/SweepSegment/KORSweepSegShellOrnFunction.h"
#include "Connect/SweepSegment/KORSweepSegmentCrvSurStartSystem.h"
#include "Analysis/KOREquationUse.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCircle.h"
#include "KORPCurve.h"
#include "KORTorus.h"
#include "KORCone.h"
#include "KORCylinder.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathIntervalND.h"
#include "KORSweepSegmentTool.h"
#include "KORTOVOutput.h"
#include "Support/KOREquationLocks.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A cylinder of radius R about the z-axis, a guide line parallel to it at (d, 0) and the z-axis as
// spine: the segments from the guide tangent to the cylinder at the angles +-acos(R / d).
struct KORSweepCylinderScene
{
  explicit KORSweepCylinderScene(KORGeoFactory* iFactory, double iRadius, double iDistance)
  {
    cylinder = iFactory->CreateCylinder(KORMathAxis(), iRadius, -6., 6., 0., 2. * KORPI);
    guide = iFactory->CreateLine(KORMathPoint(iDistance, 0., -3.), KORMathPoint(iDistance, 0., 3.));
    spine = iFactory->CreateLine(KORMathPoint(0., 0., -4.), KORMathPoint(0., 0., 4.));
  }
  KORCylinder* cylinder = nullptr;
  KORLine* guide = nullptr;
  KORLine* spine = nullptr;
};

// What the modeler's output receives while it lives.
struct KORSweepOutputCapture
{
  KORSweepOutputCapture() : previous(KORTOVOutput::_std_out.SetStream(&written)) {}
  ~KORSweepOutputCapture() { KORTOVOutput::_std_out.SetStream(previous); }
  KORSweepOutputCapture(const KORSweepOutputCapture&) = delete;
  KORSweepOutputCapture& operator=(const KORSweepOutputCapture&) = delete;
  std::ostringstream written;
  std::ostream* previous;
};

KORMathPoint KORSweepSampleAt(const double* iSample, int iOffset)
{
  return KORMathPoint(iSample[iOffset], iSample[iOffset + 1], iSample[iOffset + 2]);
}
} // namespace

// Every section of the sweep segment about a cylinder of radius R, from a parallel guide at d > R:
// S at the guide's angle +-acos(R / d), the segment's length sqrt(d^2 - R^2), S, G and P in the spine's
// normal plane z = s; the surface is the cylinder's tangent plane through the guide, on opposite sides
// for the two pieces, and survives save and load. The equations are let go.
TEST(KORSweepSegmentTest, TheSegmentsTouchTheCylinderInTheSpinesNormalPlanes)
{
  const double radius = 2.;
  const double distance = 5.;
  const double angle = std::acos(radius / distance);
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORSweepCylinderScene scene(factory, radius, distance);
  const int locks = KORTestEquationLocks(scene.cylinder);
  const KORSweepSegmentTool tool;
  EXPECT_EQ(tool.GetType(), 0);
  {
    KOREuclidianConnectPtr connect(CreateConnect(factory, scene.cylinder, scene.guide, scene.spine, &tool, BASIC));
    ASSERT_EQ(connect->GetNumberOfPieces(), 2);
    std::vector<long> sides;
    std::vector<KORSurface*> surfaces;
    connect->BeginningPiece();
    while (connect->NextPiece())
    {
      auto* piece = dynamic_cast<KORConnectPieceMk2*>(connect->GetPiece());
      ASSERT_NE(piece, nullptr);
      const KORMathSetOfPointsND& points = piece->GetTrackPoints();
      ASSERT_GE(points.GetNumberOfPoints(), 2);
      double signedAngle = 0.;
      for (long i = 0; i < points.GetNumberOfPoints(); ++i)
      {
        const double* x = points.GetPoint(i);
        const KORMathPoint s = KORSweepSampleAt(x, 4);
        const KORMathPoint g = KORSweepSampleAt(x, 7);
        const KORMathPoint p = KORSweepSampleAt(x, 10);
        EXPECT_NEAR(std::hypot(s.GetX(), s.GetY()), radius, 1e-6);
        signedAngle = std::atan2(s.GetY(), s.GetX());
        EXPECT_NEAR(std::fabs(signedAngle), angle, 1e-6);
        EXPECT_NEAR(s.DistanceTo(g), std::sqrt(distance * distance - radius * radius), 1e-6);
        EXPECT_NEAR(s.GetZ(), p.GetZ(), 1e-6);
        EXPECT_NEAR(g.GetZ(), p.GetZ(), 1e-6);
        EXPECT_NEAR(std::hypot(p.GetX(), p.GetY()), 0., 1e-9);
      }
      // The track runs the whole guide.
      const double z0 = points.GetPoint(0)[9];
      const double z1 = points.GetPoint(points.GetNumberOfPoints() - 1)[9];
      EXPECT_NEAR(std::fabs(z1 - z0), 6., 1e-6);

      double length = 0.;
      piece->GetCaracteristicInformation(3, &length);
      EXPECT_NEAR(length, std::sqrt(distance * distance - radius * radius), 1e-6);
      long side = 0;
      piece->GetCaracteristicInformation(2, &side);
      sides.push_back(side * (signedAngle > 0. ? 1 : -1));
      long shell = 0;
      piece->GetCaracteristicInformation(1, &shell);
      EXPECT_EQ(std::labs(shell), 1);
      long twist = 7;
      const KORCrvParam none;
      EXPECT_FALSE(piece->TwistedSurface(none, none, 0, twist));
      EXPECT_EQ(twist, 0);

      KORCrvParam start;
      KORCrvParam end;
      long orientation = 0;
      piece->GetSupportCurveLimits(start, end, orientation, 1);
      KORSurface* surface = nullptr;
      long status = 0;
      KORGeometry* borders[4] = {};
      piece->CreateSurface(surface, status, start, end, 1, 3, borders);
      ASSERT_NE(surface, nullptr);
      // The first border runs along the contact on the cylinder, the second along the guide.
      for (int b = 0; b < 2; ++b)
      {
        const auto* border = dynamic_cast<const KORCurve*>(borders[b]);
        ASSERT_NE(border, nullptr);
        for (const KORMathPoint& x : KOREuclidianCurveSamples(*border, 7))
        {
          if (b == 0)
            EXPECT_NEAR(std::hypot(x.GetX(), x.GetY()), radius, 1e-6);
          else
            EXPECT_NEAR(std::hypot(x.GetX() - distance, x.GetY()), 0., 1e-6);
        }
      }
      surfaces.push_back(surface);
      // The tangent plane at the contact's angle: n.X = R.
      const KORMathVector n(std::cos(signedAngle), std::sin(signedAngle), 0.);
      KORSurLimits limits;
      surface->GetLimits(limits);
      for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
        {
          const KORMathPoint x = KORPointAt(*surface, KORSurParam(i / 4., j / 4., limits));
          EXPECT_NEAR(n * (x - KORMathPoint(0., 0., 0.)), radius, 1e-6);
        }
      // The contact curves, joined to the borders, still run on the cylinder and along the guide.
      for (long support = 0; support < 2; ++support)
      {
        KORGeometry* contact = nullptr;
        long sense = 0;
        piece->GetSupportCurve(support, contact, sense);
        const auto* curve = dynamic_cast<const KORCurve*>(contact);
        ASSERT_NE(curve, nullptr);
        for (const KORMathPoint& x : KOREuclidianCurveSamples(*curve, 7))
          EXPECT_NEAR(support == 0 ? std::hypot(x.GetX(), x.GetY()) : std::hypot(x.GetX() - distance, x.GetY()),
                      support == 0 ? radius : 0., 1e-6);
      }
      // A second call answers the same surface.
      KORSurface* again = nullptr;
      piece->CreateSurface(again, status, start, end, 1, 0, borders);
      EXPECT_EQ(again, surface);
    }
    // One segment on each side of the guide: the side signs differ as the contacts' angles do.
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_NE(sides[0], 0);
    EXPECT_EQ(sides[0], sides[1]);

    const KORReloadedContainer reloaded(factory);
    for (KORSurface* surface : surfaces)
    {
      const auto* reread = reloaded.Find<KORSurface>(surface);
      ASSERT_NE(reread, nullptr);
      KORSurLimits limits;
      surface->GetLimits(limits);
      for (int i = 0; i <= 3; ++i)
      {
        const KORSurParam at(i / 3., 0.5, limits);
        EXPECT_LT(KORPointAt(*reread, at).DistanceTo(KORPointAt(*surface, at)), 1e-12);
      }
    }
  }
  EXPECT_EQ(KORTestEquationLocks(scene.cylinder), locks);
}

namespace
{
// A point's coordinates in an orthonormal frame.
KORMathPoint KORSweepLocal(const KORMathAxis& iFrame, const KORMathPoint& iPoint)
{
  const KORMathVector d = iPoint - iFrame.GetOrigin();
  return KORMathPoint(d * KORMathVector(iFrame.GetFirstDirection()), d * KORMathVector(iFrame.GetSecondDirection()),
                      d * KORMathVector(iFrame.GetThirdDirection()));
}

// The distance from (x, y) to the nearer of the two segments from g to its tangent points on the
// circle of radius r about the origin.
double KORSweepDistanceToTangentSegments(double iX, double iY, double iGx, double iGy, double iRadius)
{
  const double d = std::hypot(iGx, iGy);
  const double phi = std::atan2(iGy, iGx);
  const double beta = std::acos(iRadius / d);
  double nearest = HUGE_VAL;
  for (double sign : {-1., 1.})
  {
    const double sx = iRadius * std::cos(phi + sign * beta);
    const double sy = iRadius * std::sin(phi + sign * beta);
    const double ex = iGx - sx;
    const double ey = iGy - sy;
    const double lambda = std::clamp(((iX - sx) * ex + (iY - sy) * ey) / (ex * ex + ey * ey), 0., 1.);
    nearest = std::min(nearest, std::hypot(iX - sx - lambda * ex, iY - sy - lambda * ey));
  }
  return nearest;
}
} // namespace

// A cylinder of radius 2 in a tilted frame off the origin, its axis the spine, and a guide that leans
// away from the axis: the surface is no plane. Every point of it lies in a normal plane of the spine on
// a segment from the guide to its tangent point on the circle there; along the contact the surface
// touches the cylinder, and the orientation answered matches the normals there, with border 2 asked
// for or not (then nothing of it stays).
TEST(KORSweepSegmentTest, ASurfaceThatIsNoPlaneFollowsTheTangentSegments)
{
  const double radius = 2.;
  const KORMathAxis frame = KOROperatorTestContainer::TiltedAxis(KORMathPoint(1.5, -2., 0.7), 0.6);
  // The guide at height z: (5 + 0.2 z, 0.1 z) in the frame.
  const auto guideAt = [](double iZ) { return std::array<double, 2>{5. + 0.2 * iZ, 0.1 * iZ}; };
  for (long flags : {3L, 7L})
  {
    SCOPED_TRACE(flags);
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORCylinder* cylinder = factory->CreateCylinder(frame, radius, -6., 6., 0., 2. * KORPI);
    const std::array<double, 2> g0 = guideAt(-3.);
    const std::array<double, 2> g1 = guideAt(3.);
    KORLine* guide = factory->CreateLine(frame.EvalPoint(g0[0], g0[1], -3.), frame.EvalPoint(g1[0], g1[1], 3.));
    KORLine* spine = factory->CreateLine(frame.EvalPoint(0., 0., -4.), frame.EvalPoint(0., 0., 4.));
    const KORSweepSegmentTool tool;
    KORSweepOutputCapture quiet;
    KOREuclidianConnectPtr connect(CreateConnect(factory, cylinder, guide, spine, &tool, BASIC));
    ASSERT_EQ(connect->GetNumberOfPieces(), 2);
    connect->BeginningPiece();
    while (connect->NextPiece())
    {
      auto* piece = dynamic_cast<KORConnectPieceMk2*>(connect->GetPiece());
      ASSERT_NE(piece, nullptr);
      KORCrvParam start;
      KORCrvParam end;
      long sense = 0;
      piece->GetSupportCurveLimits(start, end, sense, 1);
      const long plines = KORTestCountOf(factory, KORCurveTypeCode::PLine);
      KORSurface* surface = nullptr;
      long status = 0;
      KORGeometry* borders[4] = {};
      const long orientation = piece->CreateSurface(surface, status, start, end, 1, flags, borders);
      ASSERT_NE(surface, nullptr);
      EXPECT_EQ(std::labs(orientation), 1);
      long made = 0;
      for (KORGeometry* border : borders)
        made += border && border->IsATypeOf(KORCurveTypeCode::PLine) ? 1 : 0;
      EXPECT_EQ(KORTestCountOf(factory, KORCurveTypeCode::PLine), plines + made);
      EXPECT_EQ(borders[2] != nullptr, flags == 7);

      KORSurLimits limits;
      surface->GetLimits(limits);
      for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 4; ++j)
        {
          const KORMathPoint x = KORSweepLocal(frame, KORPointAt(*surface, KORSurParam(i / 8., j / 4., limits)));
          const std::array<double, 2> g = guideAt(x.GetZ());
          EXPECT_LT(KORSweepDistanceToTangentSegments(x.GetX(), x.GetY(), g[0], g[1], radius), 1e-4)
            << i << " " << j;
        }
      // Along the contact (border 0) the surface's normal is the cylinder's, up to the orientation.
      const auto* contact = dynamic_cast<const KORPCurve*>(borders[0]);
      ASSERT_NE(contact, nullptr);
      KORCrvLimits along;
      dynamic_cast<const KORCurve*>(contact)->GetLimits(along);
      for (double ratio : {0.2, 0.5, 0.8})
      {
        KORCrvParam at;
        dynamic_cast<const KORCurve*>(contact)->CreateParam(
          along.GetLowParam() + ratio * (along.GetHighParam() - along.GetLowParam()), at);
        const KORSurParam onSurface = contact->EvalPointUV(at);
        const KORMathPoint p = KORPointAt(*surface, onSurface);
        const KORMathPoint local = KORSweepLocal(frame, p);
        EXPECT_NEAR(std::hypot(local.GetX(), local.GetY()), radius, 1e-4);
        KORSurParam onCylinder;
        cylinder->GetParam(p, onCylinder);
        const KORMathVector sweepNormal(KORSurfaceNormalAt(*surface, onSurface));
        const double agreement = sweepNormal * KORMathVector(KORSurfaceNormalAt(*cylinder, onCylinder));
        EXPECT_GT(orientation * agreement, 0.99) << ratio;
      }
    }
  }
}

// Each piece reports its one zone of the cylinder's curvature (the report byte for byte); a guide
// that runs across the cylinder fast enough (x = 4.5 + 5 z, so that the contact's horizontal speed
// beats the guide's) twists the segments along the whole track: one zone of kind 5 per piece, its
// report and the banner once.
TEST(KORSweepSegmentTest, ThePiecesReportTheirShellZonesAndTheirTwists)
{
  for (bool twisted : {false, true})
  {
    SCOPED_TRACE(twisted);
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORSweepCylinderScene scene(factory, 2., 5.);
    if (twisted)
      scene.guide = factory->CreateLine(KORMathPoint(3., 0., -0.3), KORMathPoint(6., 0., 0.3));
    const KORSweepSegmentTool tool;
    KORSweepOutputCapture capture;
    KOREuclidianConnectPtr connect(CreateConnect(factory, scene.cylinder, scene.guide, scene.spine, &tool, BASIC));
    ASSERT_EQ(connect->GetNumberOfPieces(), 2);
    std::ostringstream expected;
    connect->BeginningPiece();
    while (connect->NextPiece())
    {
      auto* piece = dynamic_cast<KORConnectPieceMk2*>(connect->GetPiece());
      const KORMathSetOfPointsND& t = piece->GetTrackParameters();
      const double first = t.GetPoint(0)[0];
      const double last = t.GetPoint(t.GetNumberOfPoints() - 1)[0];
      expected << "Affichage des resultats de KORSweepSegmentPieceCrvSurMk2::ComputeShellOrientation\n"
               << "   Nombre de solutions trouvees : 2\n"
               << "   Affichage des zones et de leur signe : \n"
               << "    Pour la zone [ " << first << " , " << last << " ] , l'orientation est : 1\n";
      if (twisted)
        expected << "Twist de type 5\nfrom  " << first << " to " << last << "\n"
                 << "\n------- TWIST(s) ON SWEEP SEGMENT DETECTED\n\n";
      KORMathSetOfPointsND zones(1);
      piece->GetCaracteristicInformation(4, &zones);
      ASSERT_EQ(zones.GetNumberOfPoints(), 2);
      EXPECT_EQ(zones.GetPoint(0)[0], first);
      EXPECT_NEAR(zones.GetPoint(1)[0], last, 1e-12);
      long code = 0;
      const KORCrvParam none;
      EXPECT_EQ(piece->TwistedSurface(none, none, 0, code), twisted);
      EXPECT_EQ(code, twisted ? 5 : 0);
      // Kind 5 answers nothing, kind 6 is not the piece's.
      piece->GetCaracteristicInformation(5, nullptr);
      EXPECT_EQ(KORRaisedBy([&] { piece->GetCaracteristicInformation(6, nullptr); }),
                (KORRaised{"KORGeoOpeInternError", 0x20005, {"KORConnectPieceMk2::GetCaracteristicInformation"}}));
    }
    EXPECT_EQ(capture.written.str(), expected.str());
  }
}

// The piece keeps three support values, where the base keeps two, whichever way they are set.
TEST(KORSweepSegmentTest, ThePieceKeepsThreeSupportValues)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSweepCylinderScene scene(factory, 2., 5.);
  const KORSweepSegmentTool tool;
  KORSweepOutputCapture capture;
  KOREuclidianConnectPtr connect(CreateConnect(factory, scene.cylinder, scene.guide, scene.spine, &tool, BASIC));
  connect->BeginningPiece();
  ASSERT_TRUE(connect->NextPiece());
  auto* piece = dynamic_cast<KORSweepSegmentPieceCrvSurMk2*>(connect->GetPiece());
  ASSERT_NE(piece, nullptr);
  const KORRaised outside{"KORGeoOpeInputError", 0x20005, {"SetSupportIndexTable", "GetSupportIndex"}};
  const auto kept = [&](std::array<long, 3> iExpected) {
    for (long i = 0; i < 3; ++i)
    {
      long value = -1;
      piece->GetSupportIndex(i, value);
      EXPECT_EQ(value, iExpected[static_cast<std::size_t>(i)]) << i;
    }
    long value = -1;
    EXPECT_EQ(KORRaisedBy([&] { piece->GetSupportIndex(3, value); }), outside);
  };
  piece->SetSupportValues({4, 5, 6});
  kept({4, 5, 6});
  piece->SetSupportValues({-1, 0, 9});
  kept({-1, 0, 9});
  const long table[4] = {7, 8, 2, 99};
  piece->SetSupportIndexTable(table);
  kept({7, 8, 2});
}

// The computer hands out tracks only within its iteration; every track starts the way of
// ((S - G) ^ N).M >= 0, M the contact's move, and its start index is the middle point. The spine's
// extension widens the domain only; a guide from which no segment touches the surface gives no track.
TEST(KORSweepSegmentTest, TheComputersTracksStartTurningOneWay)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORSweepCylinderScene scene(factory, 2., 5.);
  const KORSweepSegmentTool tool;
  KORConnectSupport supports[3];
  supports[0].surface = scene.cylinder;
  supports[1].curve = scene.guide;
  supports[2].curve = scene.spine;
  const std::unique_ptr<KORConnectComputer> computer(
    CreateCrvCrvSurComputer(KORConnectBuiltInToolKit(), factory, supports, &tool, nullptr, 0));
  auto* sweep = dynamic_cast<KORSweepSegmentCrvSurComputer*>(computer.get());
  ASSERT_NE(sweep, nullptr);
  KORSweepOutputCapture quiet;
  computer->Run();
  ASSERT_EQ(computer->GetNumberOfResults(), 2);
  EXPECT_EQ(KORRaisedBy([&] { delete computer->GetResult(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"Beginning and Next", "GetResult"}}));
  computer->Beginning();
  while (computer->Next())
  {
    const std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(computer->GetResult());
    EXPECT_EQ(computer->GetInitIndex(), track->GetNumberOfPoints() / 2);
    for (bool atEnd : {false, true})
    {
      const long i = atEnd ? track->GetNumberOfPoints() - 1 : 0;
      const double* x = track->GetPoint(i);
      const double* d = track->GetVector(i);
      const KORSurParam uv = KORSurParamAt(*scene.cylinder, x[0], x[1]);
      KORMathVector su;
      KORMathVector sv;
      scene.cylinder->EvalFirstDeriv(uv, su, sv);
      KORCrvParam t;
      scene.guide->CreateParam(x[2], t);
      const KORMathVector turn = (KORPointAt(*scene.cylinder, uv) - KORPointAt(*scene.guide, t)) ^
                                 KORMathVector(KORSurfaceNormalAt(*scene.cylinder, uv));
      // Along a straight guide the surface turns the same way from start to end.
      EXPECT_GE(turn * (d[0] * su + d[1] * sv), 0.);
      EXPECT_EQ(sweep->ComputeTrackOrientation(*track, atEnd), 1);
    }
  }
  EXPECT_EQ(KORRaisedBy([&] { computer->GetInitIndex(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"Beginning and Next", "GetInitIndex"}}));

  // The spine's extension alone widens the stored domain, not the marching: the tracks keep to the
  // spine's given range.
  KORCrvLimits spineMax;
  scene.spine->GetMaxLimits(spineMax);
  supports[2].extrapolation = 1;
  const std::unique_ptr<KORConnectComputer> extended(
    CreateCrvCrvSurComputer(KORConnectBuiltInToolKit(), factory, supports, &tool, nullptr, 0));
  extended->Run();
  ASSERT_EQ(extended->GetNumberOfResults(), 2);
  EXPECT_EQ(extended->GetDomain()->GetMin(3), spineMax.GetLowParam());
  EXPECT_EQ(extended->GetDomain()->GetMax(3), spineMax.GetHighParam());
  KORCrvLimits spineLimits;
  scene.spine->GetLimits(spineLimits);
  extended->Beginning();
  while (extended->Next())
  {
    const std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(extended->GetResult());
    for (long i = 0; i < track->GetNumberOfPoints(); ++i)
    {
      EXPECT_GE(track->GetPoint(i)[3], spineLimits.GetLowParam() - 1e-12);
      EXPECT_LE(track->GetPoint(i)[3], spineLimits.GetHighParam() + 1e-12);
    }
  }
  supports[2].extrapolation = 0;

  // From a guide inside the cylinder no segment touches it: no track, no error.
  supports[1].curve = factory->CreateLine(KORMathPoint(1., 0., -3.), KORMathPoint(1., 0., 3.));
  const std::unique_ptr<KORConnectComputer> inside(
    CreateCrvCrvSurComputer(KORConnectBuiltInToolKit(), factory, supports, &tool, nullptr, 0));
  inside->Run();
  EXPECT_EQ(inside->GetNumberOfResults(), 0);
}

// At the apex of a cone (its parameters (0, 0), where no normal is defined from there) the marching
// equation and the start systems write their warning line, byte for byte, and still answer.
TEST(KORSweepSegmentTest, AnUndefinedNormalIsReportedByTheSystemEvaluated)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCone* cone = factory->CreateCone(KORMathAxis(), 0., KORPI / 6., 0., 2. * KORPI, 0., 3.);
  const KORSweepCylinderScene scene(factory, 2., 5.);
  const std::string warning = "Warning, evaluation at a point where the normal is not defined.\n";
  KORSweepSegmentCrvSurEquation equation(cone, 1, scene.guide, scene.spine);
  {
    KORSweepOutputCapture capture;
    const double x[4] = {0., 0., 0.5, 0.5};
    double values[3] = {};
    equation.Eval(x, values);
    EXPECT_TRUE(std::isfinite(values[1]) && std::isfinite(values[2]));
    EXPECT_EQ(capture.written.str(), "KORSweepSegmentCrvSurEquation::Eval : " + warning);
  }
  {
    KORSweepOutputCapture capture;
    KORSweepSegmentCrvSurStartSystem system(KORSweepSegmentCrvSurStartSystem::Kind::GuideEnd,
                                            equation.GetEquations(), 0., 0.);
    system.SetFixed(0.5);
    const double x[3] = {0., 0., 0.5};
    double values[3] = {};
    system.Eval(x, values);
    EXPECT_EQ(capture.written.str(), "KORSweepSegmentCrvSurEquation::Eval : " + warning);
  }
}

// Segments along the parallels of a torus (R = 5, r = 1) from the outer equator over the top to the
// inner one: the surface's curvature under them, cos(theta) / (R + r cos(theta)) in size, changes
// sign at the top. Two zones of opposite signs, split at theta = pi / 2: the orientation is 2.
TEST(KORSweepSegmentTest, TheShellZonesFollowTheCurvatureUnderTheSegments)
{
  const double major = 5.;
  const double minor = 1.;
  const double length = 2.;
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORTorus* torus = factory->CreateTorus(KORMathAxis(), major, -1., 1., minor, -0.5, 4.);
  // G(theta) = S(0, theta) + (0, length, 0): the segment runs along the parallel at phi = 0.
  KORCircle* guide = factory->CreateCircle(
    minor, KORMathPlane(KORMathPoint(major, length, 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.)),
    -0.5, 4.);
  const KOREquationUse<KORSurface> torusUse(torus);
  const KOREquationUse<KORCurve> guideUse(guide);
  KORSweepSegmentEquations equations;
  torus->GetGlobalEquation(equations.s[0], equations.s[1], equations.s[2]);
  guide->GetGlobalEquation(equations.g[0], equations.g[1], equations.g[2]);
  ASSERT_NEAR(equations.s[0]->Eval(0., 1.), major + minor * std::cos(1.), 1e-12);
  ASSERT_NEAR(equations.s[2]->Eval(0., 1.), minor * std::sin(1.), 1e-12);
  KORMathSetOfPointsND parameters(1);
  KORMathSetOfPointsND points(13);
  KORMathSetOfPointsND first(13);
  KORMathSetOfPointsND second(13);
  for (int i = 0; i <= 12; ++i)
  {
    const double theta = KORPI * i / 12.;
    const double x[13] = {0., theta, theta};
    const double d[13] = {0., 1., 1.};
    const double zero[13] = {};
    parameters.AddPoint(&theta);
    points.AddPoint(x);
    first.AddPoint(d);
    second.AddPoint(zero);
  }
  const KORSweepSegShellOrnFunction function(parameters, points, first, second, equations, 0., 1.75);
  for (double theta : {0.3, 1.2, 2.0, 2.9})
    EXPECT_NEAR(std::fabs(function.Eval(theta)), std::fabs(std::cos(theta)) / (major + minor * std::cos(theta)), 1e-9);
  KORSweepOutputCapture quiet;
  const KORSweepSegmentShell shell = KORComputeSweepSegmentShell(function, 0., KORPI);
  EXPECT_EQ(shell.orientation, 2);
  ASSERT_EQ(shell.boundaries.size(), 3u);
  EXPECT_NEAR(shell.boundaries[1], 0.5 * KORPI, 1e-6);
  ASSERT_EQ(shell.signs.size(), 2u);
  EXPECT_EQ(shell.signs[0], -shell.signs[1]);
  EXPECT_NE(shell.signs[0], 0);
}
