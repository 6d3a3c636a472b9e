#include "Connect/ConstantFillet/KORConstantFilletTestSupport.h"
#include "KORConstantFilletTool.h"
#include "KORCurve.h"
#include "KORCylinder.h"
#include "KORFilletSurface.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORPlane.h"
#include "KORTorus.h"
#include "KORSurLimits.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class KORConstantFilletSurSurTest : public ::testing::Test
{
protected:
  // The plane through the origin with normal iNormal, limited to [u0, u1] x [v0, v1].
  KORPlane* LimitedPlane(const KORMathVector& iNormal, double iU0, double iV0, double iU1, double iV1)
  {
    KORPlane* plane = container.Plane(KORMathPoint(0., 0., 0.), iNormal);
    KORSurLimits limits;
    limits.SetExtremities(iU0, iV0, iU1, iV1, nullptr);
    plane->SetLimits(limits);
    return plane;
  }

  KOROperatorTestContainer container;
  double resolution = container.Resolution();
};
} // namespace

TEST_F(KORConstantFilletSurSurTest, TwoPlanesAtRightAnglesGiveACylinderWithContactsAtTheRadius)
{
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.), -5., -5., 5., 5.);
  KORPlane* wall = LimitedPlane(KORMathVector(1., 0., 0.), -5., -5., 5., 5.);
  const double r = 0.5;
  const KORConstantFilletTool tool(r);
  KORConnectHolder connect(CreateConnect(container.Factory(), floor, 1, wall, 1, &tool, BASIC));
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  ASSERT_EQ(pieces.size(), 1u);
  KORForEachSection(*pieces[0], [&](const double* iSample) {
    KORExpectSurSurSection(iSample, floor, 1, wall, 1, r, resolution);
    EXPECT_NEAR(iSample[4], r, resolution);
    EXPECT_NEAR(iSample[6], 0., resolution);
    EXPECT_NEAR(iSample[7], 0., resolution);
    EXPECT_NEAR(iSample[9], r, resolution);
    EXPECT_NEAR(iSample[10], r, resolution);
    EXPECT_NEAR(iSample[12], r, resolution);
    EXPECT_NEAR(iSample[13], KORPIBY2, 1e-6);
  });
}

namespace
{
// Between the floor z = 0 and a plane through the y axis opening the angle phi with it, both facing
// into the wedge.
struct KORWedgeCase
{
  double phiDegrees;
  long wallOrientation;
};
} // namespace

TEST_F(KORConstantFilletSurSurTest, InAWedgeTheContactsLieAtRadiusOverTanHalfOpeningFromTheEdge)
{
  const double r = 0.5;
  const KORConstantFilletTool tool(r);
  for (const KORWedgeCase& wedge : {KORWedgeCase{60., 1}, KORWedgeCase{90., 1}, KORWedgeCase{120., 1},
                                    KORWedgeCase{90., -1}})
  {
    SCOPED_TRACE(wedge.phiDegrees);
    const double phi = wedge.phiDegrees * KORDegreeToRadian;
    KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.), -5., -5., 5., 5.);
    KORPlane* wall = LimitedPlane(KORMathVector(std::sin(phi), 0., -std::cos(phi)), -5., -5., 5., 5.);
    KORConnectHolder connect(CreateConnect(container.Factory(), floor, 1, wall, wedge.wallOrientation, &tool, BASIC));
    const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
    ASSERT_EQ(pieces.size(), 1u);
    // The ball turned to the wall's other side sits in the neighbouring wedge, of opening pi - phi.
    const double opening = wedge.wallOrientation > 0 ? phi : KORPI - phi;
    const double side = wedge.wallOrientation > 0 ? 1.0 : -1.0;
    const double reach = r / std::tan(0.5 * opening);
    KORForEachSection(*pieces[0], [&](const double* iSample) {
      KORExpectSurSurSection(iSample, floor, 1, wall, wedge.wallOrientation, r, resolution);
      EXPECT_NEAR(iSample[4], side * reach, resolution);
      EXPECT_NEAR(iSample[6], 0., resolution);
      const KORMathPoint onWall = KORSamplePoint(iSample, 7);
      EXPECT_NEAR(std::hypot(onWall.GetX(), onWall.GetZ()), reach, resolution);
      EXPECT_NEAR(iSample[10], side * reach, resolution);
      EXPECT_NEAR(iSample[12], r, resolution);
      EXPECT_NEAR(iSample[13], KORPI - opening, 1e-6);
    });
  }
}

TEST_F(KORConstantFilletSurSurTest, SwappedPlanesGiveTheSameCylinderAndItsBordersLieOnTheContacts)
{
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.), -5., -5., 5., 5.);
  KORPlane* wall = LimitedPlane(KORMathVector(1., 0., 0.), -5., -5., 5., 5.);
  const double r = 0.5;
  const KORConstantFilletTool tool(r);
  KORConnectHolder connect(CreateConnect(container.Factory(), floor, wall, &tool, BASIC));
  KORConnectHolder swapped(CreateConnect(container.Factory(), wall, floor, &tool, BASIC));
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  const std::vector<KORConnectPieceMk2*> others = KORFilletPieces(*swapped);
  ASSERT_EQ(pieces.size(), 1u);
  ASSERT_EQ(others.size(), 1u);
  const KORMathSetOfPointsND centres = KORFilletCentres(*pieces[0], 10);
  KORForEachSection(*others[0], [&](const double* iSample) {
    EXPECT_TRUE(centres.IsContaining(iSample + 10, resolution));
  });

  const KORFilletPieceSurface made = KORCreateWholeSurface(*pieces[0]);
  const auto* fillet = dynamic_cast<const KORFilletSurface*>(made.surface);
  ASSERT_NE(fillet, nullptr);
  const auto* cylinder = dynamic_cast<const KORCylinder*>(fillet->GetGeometricRep());
  ASSERT_NE(cylinder, nullptr);
  EXPECT_NEAR(cylinder->GetRadius(), r, resolution);
  EXPECT_NEAR(std::abs(cylinder->GetEndAngle() - cylinder->GetStartAngle()), KORPIBY2, 1e-9);
  // Border 1 on the floor's contact line (r, y, 0), border 2 on the wall's (0, y, r).
  for (int b = 0; b < 2; ++b)
  {
    const auto* border = dynamic_cast<const KORCurve*>(made.borders[b]);
    ASSERT_NE(border, nullptr) << b;
    KORCrvLimits limits;
    border->GetLimits(limits);
    for (double ratio : {0.0, 0.5, 1.0})
    {
      const KORMathPoint p = KORPointAt(*border, KORCrvParam(ratio, limits));
      EXPECT_NEAR(b == 0 ? p.GetX() : p.GetZ(), r, resolution);
      EXPECT_NEAR(b == 0 ? p.GetZ() : p.GetX(), 0., resolution);
    }
  }
}

namespace
{
// The orientation that turns a cylinder's normal at its start outwards (iOutside) or inwards.
long CylinderSide(const KORCylinder* iCylinder, bool iOutside)
{
  KORSurParam start;
  iCylinder->GetStartLimit(start);
  const KORMathPoint p = KORPointAt(*iCylinder, start);
  const KORMathVector radial(p.GetX(), p.GetY(), 0.);
  const double along = KORMathVector(KORSurfaceNormalAt(*iCylinder, start)) * radial;
  return (along > 0.) == iOutside ? 1 : -1;
}
} // namespace

TEST_F(KORConstantFilletSurSurTest, APlaneAndACylinderStandingOnItGiveATorus)
{
  const double bigR = 2.0;
  const double r = 0.5;
  const KORConstantFilletTool tool(r);
  for (bool outside : {true, false})
  {
    SCOPED_TRACE(outside);
    KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.), -10., -10., 10., 10.);
    KORCylinder* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), bigR);
    const long side = CylinderSide(cylinder, outside);
    KORConnectHolder connect(CreateConnect(container.Factory(), floor, 1, cylinder, side, &tool, BASIC));
    const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
    ASSERT_EQ(pieces.size(), 1u);
    const double major = outside ? bigR + r : bigR - r;
    KORForEachSection(*pieces[0], [&](const double* iSample) {
      KORExpectSurSurSection(iSample, floor, 1, cylinder, side, r, resolution);
      EXPECT_NEAR(std::hypot(iSample[4], iSample[5]), major, resolution);
      EXPECT_NEAR(iSample[6], 0., resolution);
      EXPECT_NEAR(std::hypot(iSample[7], iSample[8]), bigR, resolution);
      EXPECT_NEAR(iSample[9], r, resolution);
      EXPECT_NEAR(std::hypot(iSample[10], iSample[11]), major, resolution);
      EXPECT_NEAR(iSample[12], r, resolution);
    });
    const KORFilletPieceSurface made = KORCreateWholeSurface(*pieces[0]);
    const auto* fillet = dynamic_cast<const KORFilletSurface*>(made.surface);
    ASSERT_NE(fillet, nullptr);
    const auto* torus = dynamic_cast<const KORTorus*>(fillet->GetGeometricRep());
    ASSERT_NE(torus, nullptr);
    EXPECT_NEAR(torus->GetMajorRadius(), major, resolution);
    EXPECT_NEAR(torus->GetMinorRadius(), r, resolution);
  }
}

namespace
{
// A cylinder of radius iRadius about the x axis.
KORCylinder* CylinderAlongX(KOROperatorTestContainer& ioContainer, double iRadius)
{
  const KORMathAxis axis(KORMathPoint(0., 0., 0.), KORMathVector(0., 1., 0.), KORMathVector(0., 0., 1.),
                         KORMathVector(1., 0., 0.));
  return ioContainer.Cylinder(axis, iRadius);
}

long CylinderSideAlongX(const KORCylinder* iCylinder)
{
  KORSurParam start;
  iCylinder->GetStartLimit(start);
  const KORMathPoint p = KORPointAt(*iCylinder, start);
  const KORMathVector radial(0., p.GetY(), p.GetZ());
  return KORMathVector(KORSurfaceNormalAt(*iCylinder, start)) * radial > 0. ? 1 : -1;
}
} // namespace

TEST_F(KORConstantFilletSurSurTest, CrossingCylindersOfOneRadiusPutTheCentresOnTheBisectingPlanes)
{
  const double bigR = 1.0;
  const double r = 0.25;
  const KORConstantFilletTool tool(r);
  KORCylinder* alongZ = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), bigR);
  KORCylinder* alongX = CylinderAlongX(container, bigR);
  const long sideZ = CylinderSide(alongZ, true);
  const long sideX = CylinderSideAlongX(alongX);
  KORConnectHolder connect(CreateConnect(container.Factory(), alongZ, sideZ, alongX, sideX, &tool, BASIC));
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  ASSERT_FALSE(pieces.empty());
  bool nearSingular = false;
  for (const KORConnectPieceMk2* piece : pieces)
    KORForEachSection(*piece, [&](const double* iSample) {
      KORExpectSurSurSection(iSample, alongZ, sideZ, alongX, sideX, r, resolution);
      const KORMathPoint c = KORSamplePoint(iSample, 10);
      EXPECT_NEAR(std::hypot(c.GetX(), c.GetY()), bigR + r, resolution);
      EXPECT_NEAR(std::hypot(c.GetY(), c.GetZ()), bigR + r, resolution);
      EXPECT_NEAR(std::abs(c.GetX()), std::abs(c.GetZ()), resolution);
      nearSingular = nearSingular || (std::abs(c.GetX()) < 0.05 && std::abs(c.GetZ()) < 0.05);
    });
  // The tracks reach or pass the singular centres (0, +-(R + r), 0).
  EXPECT_TRUE(nearSingular);
}

TEST_F(KORConstantFilletSurSurTest, ACylinderThroughALargerOneGivesTwoClosedFillets)
{
  const double r = 0.2;
  const KORConstantFilletTool tool(r);
  KORCylinder* alongZ = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.0);
  KORCylinder* alongX = CylinderAlongX(container, 0.6);
  const long sideZ = CylinderSide(alongZ, true);
  const long sideX = CylinderSideAlongX(alongX);
  KORConnectHolder connect(CreateConnect(container.Factory(), alongZ, sideZ, alongX, sideX, &tool, BASIC));
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  ASSERT_EQ(pieces.size(), 2u);
  for (KORConnectPieceMk2* piece : pieces)
  {
    EXPECT_TRUE(piece->IsClosed());
    KORForEachSection(*piece, [&](const double* iSample) {
      KORExpectSurSurSection(iSample, alongZ, sideZ, alongX, sideX, r, resolution);
    });
  }
}

TEST_F(KORConstantFilletSurSurTest, DeformingInnerPartsOfATrackOnALineMovesItsSamplesOntoBothTargets)
{
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.), -5., -5., 5., 5.);
  KORPlane* wall = LimitedPlane(KORMathVector(1., 0., 0.), -5., -5., 5., 5.);
  const double r = 0.5;
  const KORConstantFilletTool tool(r);
  KORConnectHolder connect(CreateConnect(container.Factory(), floor, 1, wall, 1, &tool, BASIC));
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  ASSERT_EQ(pieces.size(), 1u);
  KORConnectPieceMk2& piece = *pieces[0];
  KORGeometry* curve = nullptr;
  long orientation = 0;
  piece.GetSupportCurve(0, curve, orientation);
  const auto* supportCurve = dynamic_cast<const KORCurve*>(curve);
  ASSERT_NE(supportCurve, nullptr);
  KORCrvLimits limits;
  supportCurve->GetLimits(limits);
  // Two reports beyond the second sample, so that the law does not start at the track's start.
  const double second = piece.GetTrackParameters().GetPoint(1)[0];
  // Ratios of the support curve whose reports fall in the last arc.
  std::vector<std::pair<double, double>> inLastArc;
  for (int k = 1; k < 20; ++k)
  {
    double t = 0.;
    piece.ReportOnTrack(0, KORCrvParam(0.05 * k, limits), t);
    if (t > second + 0.1)
      inLastArc.emplace_back(0.05 * k, t);
  }
  ASSERT_GE(inLastArc.size(), 2u);
  KORCrvParam start(inLastArc.front().first, limits);
  KORCrvParam end(inLastArc.back().first, limits);
  const double l = inLastArc.front().second;
  const double m = inLastArc.back().second;
  ASSERT_GT(std::min(l, m), second);
  auto floorTarget = [&](const KORCrvParam& iParam, double iShift) {
    KORSurParam target;
    floor->GetParam(KORPointAt(*supportCurve, iParam) + KORMathVector(iShift, 0., 0.), target);
    return target;
  };
  KORSurParam startTarget = floorTarget(start, 0.01);
  KORSurParam endTarget = floorTarget(end, -0.02);
  KORCrvParam* starts[2] = {&start, nullptr};
  KORCrvParam* ends[2] = {&end, nullptr};
  KORSurParam* startTargets[2] = {&startTarget, nullptr};
  KORSurParam* endTargets[2] = {&endTarget, nullptr};
  EXPECT_EQ(piece.DeformTracks(starts, startTargets, ends, endTargets), 1);
  for (const auto& [t, target] : {std::pair{l, startTarget}, std::pair{m, endTarget}})
  {
    long arc = 0;
    double offset = 0.;
    piece.LocateTrackParam(t, arc, offset);
    const double* parameters = piece.GetTrackParameters().GetPoints();
    double sample[14];
    EvalQuintic(arc, offset, parameters[arc + 1] - parameters[arc], piece.GetTrackPoints(),
                piece.GetTrackFirstDerivatives(), piece.GetTrackSecondDerivatives(), sample, nullptr, nullptr);
    EXPECT_NEAR(sample[0], target.GetParamU(), 1e-9);
    EXPECT_NEAR(sample[1], target.GetParamV(), 1e-9);
  }
}

namespace
{
// The surface of a piece between the ratios iFrom and iTo of the support curve of iSupport.
KORFilletPieceSurface SurfaceOverPart(KORConnectPiece& ioPiece, long iSupport, double iFrom, double iTo)
{
  KORFilletPieceSurface made;
  KORGeometry* curve = nullptr;
  long orientation = 0;
  ioPiece.GetSupportCurve(iSupport, curve, orientation);
  const auto* supportCurve = dynamic_cast<const KORCurve*>(curve);
  if (!supportCurve)
    return made;
  KORCrvLimits limits;
  supportCurve->GetLimits(limits);
  KORCrvLimits borderLimits[4];
  ioPiece.CreateSurface(made.surface, made.status, KORCrvParam(iFrom, limits), KORCrvParam(iTo, limits), iSupport, 3,
                        made.borders, borderLimits);
  return made;
}

// The end points of a curve between its limits.
void CurveEnds(const KORGeometry* iCurve, KORMathPoint oEnds[2])
{
  const auto* curve = dynamic_cast<const KORCurve*>(iCurve);
  ASSERT_NE(curve, nullptr);
  KORCrvLimits limits;
  curve->GetLimits(limits);
  oEnds[0] = KORPointAt(*curve, KORCrvParam(0., limits));
  oEnds[1] = KORPointAt(*curve, KORCrvParam(1., limits));
}
} // namespace

TEST_F(KORConstantFilletSurSurTest, EachSupportCurveIsJoinedToItsBorderAndCutToTheMadePart)
{
  const double r = 0.5;
  const KORConstantFilletTool tool(r);
  // Two planes at right angles off the origin in a tilted frame: lines on both sides of each join.
  const double tilt = 0.4;
  const KORMathVector floorNormal(std::sin(tilt), 0., std::cos(tilt));
  const KORMathVector wallNormal(std::cos(tilt), 0., -std::sin(tilt));
  const KORMathPoint corner(1.5, -0.5, 2.);
  KORPlane* floor = container.Plane(corner, floorNormal);
  KORPlane* wall = container.Plane(corner, wallNormal);
  KORSurLimits limits;
  limits.SetExtremities(-5., -5., 5., 5., nullptr);
  floor->SetLimits(limits);
  wall->SetLimits(limits);
  KORConnectHolder connect(CreateConnect(container.Factory(), floor, 1, wall, 1, &tool, BASIC));
  std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  ASSERT_EQ(pieces.size(), 1u);
  const KORFilletPieceSurface made = SurfaceOverPart(*pieces[0], 0, 0.25, 0.7);
  ASSERT_NE(made.surface, nullptr);
  for (long s = 0; s < 2; ++s)
  {
    SCOPED_TRACE(s);
    KORExpectSupportCurveJoinsBorder(*pieces[0], s, made.borders[s], resolution);
    // The support curve runs where its border runs, not over the whole track.
    KORGeometry* supportCurve = nullptr;
    long orientation = 0;
    pieces[0]->GetSupportCurve(s, supportCurve, orientation);
    KORMathPoint border[2];
    KORMathPoint support[2];
    CurveEnds(made.borders[s], border);
    CurveEnds(supportCurve, support);
    const bool same = support[0].DistanceTo(border[0]) < resolution && support[1].DistanceTo(border[1]) < resolution;
    const bool swapped = support[0].DistanceTo(border[1]) < resolution && support[1].DistanceTo(border[0]) < resolution;
    EXPECT_TRUE(same || swapped) << support[0].DistanceTo(border[0]) << " " << support[1].DistanceTo(border[1]);
  }
}

TEST_F(KORConstantFilletSurSurTest, SupportCurvesOfCirclesAndSplinesAreJoinedToTheirBorders)
{
  const double r = 0.5;
  const KORConstantFilletTool tool(r);
  // A torus: a circle on the floor and an iso line on the cylinder.
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.), -10., -10., 10., 10.);
  KORCylinder* standing = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 2.);
  KORConnectHolder torus(CreateConnect(container.Factory(), floor, 1, standing, CylinderSide(standing, true), &tool,
                                       BASIC));
  // A generic fillet: splines of the track on both cylinders.
  KORCylinder* alongZ = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.0);
  KORCylinder* alongX = CylinderAlongX(container, 0.6);
  KORConnectHolder generic(CreateConnect(container.Factory(), alongZ, CylinderSide(alongZ, true), alongX,
                                         CylinderSideAlongX(alongX), &tool, BASIC));
  for (KORConnect* connect : {torus.get(), generic.get()})
  {
    std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
    ASSERT_FALSE(pieces.empty());
    const KORFilletPieceSurface made = KORCreateWholeSurface(*pieces[0]);
    ASSERT_NE(made.surface, nullptr);
    for (long s = 0; s < 2; ++s)
      KORExpectSupportCurveJoinsBorder(*pieces[0], s, made.borders[s], 2. * resolution);
  }
}
