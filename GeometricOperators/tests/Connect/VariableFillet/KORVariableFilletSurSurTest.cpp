#include "Connect/ConstantFillet/KORConstantFilletTestSupport.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORConstantFilletTool.h"
#include "KORCircle.h"
#include "KORConstantLaw.h"
#include "KORCylinder.h"
#include "KORFilletSurface.h"
#include "KORMathPlane.h"
#include "KORCrvLimits.h"
#include "KORLaw.h"
#include "KORLinearLaw.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORVariableFilletTool.h"
#include "Support/KOREquationLocks.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Two planes meeting along the y axis, the floor z = 0 and the wall x = 0, both facing into the
// quarter space x > 0, z > 0, and the spine along their common edge.
class KORVariableFilletSurSurTest : public ::testing::Test
{
protected:
  KORPlane* LimitedPlane(const KORMathVector& iNormal)
  {
    KORPlane* plane = container.Plane(KORMathPoint(0., 0., 0.), iNormal);
    KORSurLimits limits;
    limits.SetExtremities(-5., -5., 5., 5., nullptr);
    plane->SetLimits(limits);
    return plane;
  }

  KORCurve* Spine(double iLength)
  {
    KORCrvLimits limits;
    KORLine* line = container.Factory()->CreateLine(KORMathPoint(0., -0.5 * iLength, 0.),
                                                    KORMathPoint(0., 0.5 * iLength, 0.), limits);
    line->SetLimits(limits);
    limits.GetExtremities(spineStart, spineEnd);
    return line;
  }

  // The laws of r(t) = r0 + (r1 - r0) (t - start) / (end - start) along the spine.
  void LinearLaws(double iR0, double iR1)
  {
    radius = container.Factory()->CreateLinearLaw(spineStart, iR0, spineEnd, iR1);
    mapping = container.Factory()->CreateLinearLaw(spineStart, spineStart, spineEnd, spineEnd);
  }

  // A constant law of radius iR along the spine.
  void ConstantLaws(double iR)
  {
    radius = container.Factory()->CreateConstantLaw(spineStart, spineEnd, iR);
    mapping = container.Factory()->CreateLinearLaw(spineStart, spineStart, spineEnd, spineEnd);
  }

  // The circle of radius iRadius about the z axis in the floor.
  KORCurve* CircleSpine(double iRadius)
  {
    KORCurve* circle = container.Factory()->CreateCircle(
      iRadius, KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)), 0.,
      2. * KORPI);
    KORCrvLimits limits;
    circle->GetLimits(limits);
    limits.GetExtremities(spineStart, spineEnd);
    return circle;
  }

  // The outward side of a cylinder about z.
  static long Outward(const KORCylinder* iCylinder)
  {
    KORSurParam start;
    iCylinder->GetStartLimit(start);
    const KORMathPoint p = KORPointAt(*iCylinder, start);
    return KORMathVector(KORSurfaceNormalAt(*iCylinder, start)) * KORMathVector(p.GetX(), p.GetY(), 0.) > 0. ? 1 : -1;
  }

  KOROperatorTestContainer container;
  double resolution = container.Resolution();
  double spineStart = 0.0;
  double spineEnd = 0.0;
  KORLaw* radius = nullptr;
  KORLaw* mapping = nullptr;
};
} // namespace

TEST_F(KORVariableFilletSurSurTest, ALinearLawBetweenPerpendicularPlanesGivesTheConeOfItsSections)
{
  // A spine of length 4 does not reach the planes' borders at y = -5 and 5: the start comes from its
  // end, not from the borders.
  for (double length : {8., 4.})
  {
  SCOPED_TRACE(length);
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.));
  KORPlane* wall = LimitedPlane(KORMathVector(1., 0., 0.));
  KORCurve* spine = Spine(length);
  LinearLaws(1., 2.);
  const KORVariableFilletTool tool(spine, radius, mapping);
  KORConnectHolder connect(CreateConnect(container.Factory(), floor, 1, wall, 1, &tool, BASIC));
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  ASSERT_EQ(pieces.size(), 1u);
  double low = 1e300;
  double high = -1e300;
  KORForEachSection(*pieces[0], [&](const double* iSample) {
    const double t = iSample[4];
    const double r = 1. + (t - spineStart) / (spineEnd - spineStart);
    KORCrvParam param;
    spine->CreateParam(t, param);
    const double y = KORPointAt(*spine, param).GetY();
    const KORMathPoint expected[3] = {KORMathPoint(r, y, 0.), KORMathPoint(0., y, r), KORMathPoint(r, y, r)};
    for (int k = 0; k < 3; ++k)
      EXPECT_LT(KORSamplePoint(iSample, 5 + 3 * k).DistanceTo(expected[k]), resolution) << "point " << k;
    EXPECT_NEAR(iSample[14], KORPIBY2, 1e-6);
    low = std::min(low, y);
    high = std::max(high, y);
  });
  // The line's parameter runs on beyond its limits: the fillet runs from border to border of the planes.
  EXPECT_NEAR(low, -5., resolution);
  EXPECT_NEAR(high, 5., resolution);
  }
}

TEST_F(KORVariableFilletSurSurTest, AConstantLawGivesTheConstantFilletsSections)
{
  const double r = 0.5;
  const KORConstantFilletTool constant(r);
  // Perpendicular planes: the quarter cylinder about the y axis.
  {
    KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.));
    KORPlane* wall = LimitedPlane(KORMathVector(1., 0., 0.));
    KORCurve* spine = Spine(8.);
    ConstantLaws(r);
    const KORVariableFilletTool tool(spine, radius, mapping);
    KORConnectHolder connect(CreateConnect(container.Factory(), floor, 1, wall, 1, &tool, BASIC));
    const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->GetConfiguration(), 1);
    KORForEachSection(*pieces[0], [&](const double* iSample) {
      EXPECT_NEAR(iSample[5], r, resolution);
      EXPECT_NEAR(iSample[7], 0., resolution);
      EXPECT_NEAR(iSample[8], 0., resolution);
      EXPECT_NEAR(iSample[10], r, resolution);
      EXPECT_NEAR(iSample[11], r, resolution);
      EXPECT_NEAR(iSample[13], r, resolution);
      EXPECT_NEAR(iSample[6], iSample[9], resolution);
    });
  }
  // A plane and a cylinder standing on it, the spine their common circle: the constant fillet's torus.
  const double bigR = 2.0;
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.));
  KORCylinder* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), bigR);
  const long side = Outward(cylinder);
  KORConnectHolder reference(CreateConnect(container.Factory(), floor, 1, cylinder, side, &constant, BASIC));
  const std::vector<KORConnectPieceMk2*> constantPieces = KORFilletPieces(*reference);
  ASSERT_EQ(constantPieces.size(), 1u);
  const double major = std::hypot(constantPieces[0]->GetTrackPoints().GetPoint(0)[10],
                                  constantPieces[0]->GetTrackPoints().GetPoint(0)[11]);
  EXPECT_NEAR(major, bigR + r, resolution);
  KORCurve* spine = CircleSpine(bigR);
  ConstantLaws(r);
  const KORVariableFilletTool tool(spine, radius, mapping);
  KORConnectHolder connect(CreateConnect(container.Factory(), floor, 1, cylinder, side, &tool, BASIC));
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  ASSERT_GE(pieces.size(), 1u);
  for (KORConnectPieceMk2* piece : pieces)
    KORForEachSection(*piece, [&](const double* iSample) {
      EXPECT_NEAR(std::hypot(iSample[5], iSample[6]), major, resolution);
      EXPECT_NEAR(iSample[7], 0., resolution);
      EXPECT_NEAR(std::hypot(iSample[8], iSample[9]), bigR, resolution);
      EXPECT_NEAR(iSample[10], r, resolution);
      EXPECT_NEAR(std::hypot(iSample[11], iSample[12]), major, resolution);
      EXPECT_NEAR(iSample[13], r, resolution);
    });
}

TEST_F(KORVariableFilletSurSurTest, TheFilletSurfaceAndItsCurvesSurviveSaveAndLoadAndTheLocksComeBack)
{
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.));
  KORPlane* wall = LimitedPlane(KORMathVector(1., 0., 0.));
  KORCurve* spine = Spine(8.);
  LinearLaws(1., 2.);
  const int32_t before[3] = {KORTestEquationLocks(floor), KORTestEquationLocks(wall), KORTestEquationLocks(spine)};
  KORSurface* surface = nullptr;
  std::vector<KORGeometry*> curves;
  {
    const KORVariableFilletTool tool(spine, radius, mapping);
    KORConnect* connect = CreateConnect(container.Factory(), floor, 1, wall, 1, &tool, BASIC);
    const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
    ASSERT_EQ(pieces.size(), 1u);
    const KORFilletPieceSurface made = KORCreateWholeSurface(*pieces[0]);
    surface = made.surface;
    ASSERT_NE(surface, nullptr);
    for (KORGeometry* border : made.borders)
      if (border)
        curves.push_back(border);
    for (long s = 0; s < 2; ++s)
    {
      KORGeometry* curve = nullptr;
      long orientation = 0;
      pieces[0]->GetSupportCurve(s, curve, orientation);
      ASSERT_NE(curve, nullptr);
      curves.push_back(curve);
    }
    // The radius at both ends of the surface: the law's, on the cone.
    const auto* fillet = dynamic_cast<const KORFilletSurface*>(surface);
    ASSERT_NE(fillet, nullptr);
    EXPECT_FALSE(fillet->HasAConstantRadius());
    KORCurve* readSpine = nullptr;
    KORLaw* readRadius = nullptr;
    KORLaw* readMapping = nullptr;
    fillet->GetVariableFilletData(readSpine, readRadius, readMapping);
    EXPECT_EQ(readSpine, spine);
    EXPECT_EQ(readRadius, radius);
    Remove(connect);
  }
  EXPECT_EQ(KORTestEquationLocks(floor), before[0]);
  EXPECT_EQ(KORTestEquationLocks(wall), before[1]);
  EXPECT_EQ(KORTestEquationLocks(spine), before[2]);

  const KORReloadedContainer reloaded(container.Factory());
  ASSERT_NE(reloaded.Factory(), nullptr);
  const auto* copy = reloaded.Find<KORFilletSurface>(surface);
  ASSERT_NE(copy, nullptr);
  KORSurLimits limits;
  surface->GetLimits(limits);
  for (double a : {0.0, 0.5, 1.0})
    for (double b : {0.0, 0.5, 1.0})
    {
      const KORSurParam at(a, b, limits);
      EXPECT_LT(KORPointAt(*copy, KORSurParamAt(*copy, at.GetParamU(), at.GetParamV()))
                  .DistanceTo(KORPointAt(*surface, at)),
                resolution);
    }
  for (const KORGeometry* curve : curves)
  {
    const auto* back = reloaded.Find<KORGeometry>(curve);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->IsA()), std::string(curve->IsA()));
  }
}

TEST_F(KORVariableFilletSurSurTest, AGivenStartIsMarchedANonFiniteOneGivesNothingAndTheLocksComeBack)
{
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.));
  KORPlane* wall = LimitedPlane(KORMathVector(1., 0., 0.));
  KORCurve* spine = Spine(8.);
  LinearLaws(1., 2.);
  const KORVariableFilletTool tool(spine, radius, mapping);
  const int32_t before[3] = {KORTestEquationLocks(floor), KORTestEquationLocks(wall), KORTestEquationLocks(spine)};
  // The section at y = 1: t on the spine, r(t), the contacts (r, 1, 0) and (0, 1, r).
  const double t = spineStart + 5.;
  const double r = 1. + (t - spineStart) / (spineEnd - spineStart);
  KORSurParam onFloor;
  KORSurParam onWall;
  floor->GetParam(KORMathPoint(r, 1., 0.), onFloor);
  wall->GetParam(KORMathPoint(0., 1., r), onWall);
  const double nan = std::nan("");
  struct Case
  {
    double u1;
    std::size_t pieces;
  };
  for (const Case& one : {Case{onFloor.GetParamU(), 1}, Case{nan, 0}})
  {
    SCOPED_TRACE(one.pieces);
    KORMathSetOfPointsND starts(5);
    const double start[5] = {one.u1, onFloor.GetParamV(), onWall.GetParamU(), onWall.GetParamV(), t};
    starts.AddPoint(start);
    KORConnect* connect = CreateConnect(container.Factory(), floor, 1, wall, 1, &tool, ADVANCED);
    connect->SetInitPoints(starts, 0, 0);
    EXPECT_EQ(KORKeyRaisedBy([&] { connect->Run(); }), "");
    const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
    ASSERT_EQ(pieces.size(), one.pieces);
    for (KORConnectPieceMk2* piece : pieces)
      KORForEachSection(*piece, [&](const double* iSample) {
        const double rs = 1. + (iSample[4] - spineStart) / (spineEnd - spineStart);
        EXPECT_LT(KORSamplePoint(iSample, 11).DistanceTo(KORMathPoint(rs, iSample[6], rs)), resolution);
      });
    Remove(connect);
    EXPECT_EQ(KORTestEquationLocks(floor), before[0]);
    EXPECT_EQ(KORTestEquationLocks(wall), before[1]);
    EXPECT_EQ(KORTestEquationLocks(spine), before[2]);
  }
}

TEST_F(KORVariableFilletSurSurTest, EachSupportCurveIsJoinedToItsBorder)
{
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.));
  KORPlane* wall = LimitedPlane(KORMathVector(1., 0., 0.));
  KORCurve* spine = Spine(8.);
  ConstantLaws(0.75);
  const KORVariableFilletTool tool(spine, radius, mapping);
  KORConnectHolder connect(CreateConnect(container.Factory(), floor, 1, wall, 1, &tool, BASIC));
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  ASSERT_EQ(pieces.size(), 1u);
  const KORFilletPieceSurface made = KORCreateWholeSurface(*pieces[0]);
  ASSERT_NE(made.surface, nullptr);
  for (long s = 0; s < 2; ++s)
    KORExpectSupportCurveJoinsBorder(*pieces[0], s, made.borders[s], 2. * resolution);
}

namespace
{
// A floor and a cylinder of radius 2 standing on it in a tilted frame off the origin, the spine their
// common circle: iCylinderSeam turns the cylinder's seam about its axis, iSpineSeam the circle's start,
// iSense the way the circle runs about the axis.
struct KORVariableFilletTorusScene
{
  KORMathPoint origin;
  KORMathVector x;
  KORMathVector y;
  KORMathVector z;
  KORPlane* floor = nullptr;
  KORCylinder* cylinder = nullptr;
  KORCurve* spine = nullptr;
  long side = 1;

  KORVariableFilletTorusScene(KORGeoFactory* iFactory, double iTilt, double iCylinderSeam, double iSpineSeam,
                              double iSense)
    : origin(1.0, -2.0, 0.5)
  {
    const KORMathAxis tilted = KOROperatorTestContainer::TiltedAxis(origin, iTilt);
    x = KORMathVector(tilted.GetFirstDirection());
    y = KORMathVector(tilted.GetSecondDirection());
    z = KORMathVector(tilted.GetThirdDirection());
    floor = iFactory->CreatePlane(KORMathPlane(origin, x, y));
    KORSurLimits limits;
    limits.SetExtremities(-5., -5., 5., 5., nullptr);
    floor->SetLimits(limits);
    const KORMathVector seam = std::cos(iCylinderSeam) * x + std::sin(iCylinderSeam) * y;
    cylinder = iFactory->CreateCylinder(KORMathAxis(origin, seam, z ^ seam, z), 2.0, -5., 5., 0., 2. * KORPI);
    const KORMathVector start = std::cos(iSpineSeam) * x + std::sin(iSpineSeam) * y;
    spine = iFactory->CreateCircle(2.0, KORMathPlane(origin, start, iSense * (z ^ start)), 0., 2. * KORPI);
    KORSurParam at;
    cylinder->GetStartLimit(at);
    const KORMathVector radial = KORPointAt(*cylinder, at) - origin;
    side = KORMathVector(KORSurfaceNormalAt(*cylinder, at)) * radial > 0. ? 1 : -1;
  }

  // The angle of a point about the axis, in the floor's frame.
  double Angle(const KORMathPoint& iPoint) const
  {
    const KORMathVector d = iPoint - origin;
    return std::atan2(d * y, d * x);
  }
  // The distance of a point from the circle of radius iRadius at height iHeight about the axis.
  double FromCircle(const KORMathPoint& iPoint, double iRadius, double iHeight) const
  {
    const KORMathVector d = iPoint - origin;
    return std::hypot(std::hypot(d * x, d * y) - iRadius, d * z - iHeight);
  }
};
} // namespace

namespace
{
// How far a surface's first and last iso curves, in whichever direction they come closest, lie apart.
double KORVariableFilletSeamGap(const KORSurface& iSurface)
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  double low[2] = {};
  double high[2] = {};
  limits.GetExtremities(low[0], low[1], high[0], high[1]);
  double gaps[2] = {0., 0.};
  for (int k = 0; k <= 8; ++k)
  {
    const double u = low[0] + (high[0] - low[0]) * k / 8.;
    const double v = low[1] + (high[1] - low[1]) * k / 8.;
    gaps[0] = std::max(gaps[0], KORPointAt(iSurface, KORSurParamAt(iSurface, low[0], v))
                                  .DistanceTo(KORPointAt(iSurface, KORSurParamAt(iSurface, high[0], v))));
    gaps[1] = std::max(gaps[1], KORPointAt(iSurface, KORSurParamAt(iSurface, u, low[1]))
                                  .DistanceTo(KORPointAt(iSurface, KORSurParamAt(iSurface, u, high[1]))));
  }
  return std::min(gaps[0], gaps[1]);
}

// How far a curve's ends lie apart.
double KORVariableFilletEndGap(const KORGeometry* iCurve)
{
  const auto* curve = dynamic_cast<const KORCurve*>(iCurve);
  if (!curve)
    return HUGE_VAL;
  KORCrvParam start;
  KORCrvParam end;
  curve->GetStartLimit(start);
  curve->GetEndLimit(end);
  return KORPointAt(*curve, start).DistanceTo(KORPointAt(*curve, end));
}
} // namespace

TEST_F(KORVariableFilletSurSurTest, AConstantLawRoundAClosedSpineGivesTheWholeTorusInOneClosedTrack)
{
  const double r = 0.5;
  const double major = 2.0 + r;
  const struct
  {
    double tilt;
    double cylinderSeam;
    double spineSeam;
    double sense;
  } cases[] = {{0.0, 0.0, 0.0, 1.},          {0.0, 0.0, 0.5 * KORPI, 1.},  {0.3, 0.0, KORPI, 1.},
               {0.3, 1.0, -2.0, 1.},         {-0.7, 0.5 * KORPI, 0.0, 1.}, {1.1, 2.5, 2.5, 1.},
               {0.3, -1.2, 0.4 * KORPI, 1.}, {0.0, 0.0, 0.0, -1.},         {0.3, 1.0, 1.0, -1.},
               {-0.7, 0.5 * KORPI, -2.0, -1.}, {0.3, -1.2, KORPI, -1.}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "tilt " << c.tilt << " seams " << c.cylinderSeam << " " << c.spineSeam
                                    << " sense " << c.sense);
    const KORVariableFilletTorusScene scene(container.Factory(), c.tilt, c.cylinderSeam, c.spineSeam, c.sense);
    KORCrvLimits limits;
    scene.spine->GetLimits(limits);
    limits.GetExtremities(spineStart, spineEnd);
    ConstantLaws(r);
    const KORVariableFilletTool tool(scene.spine, radius, mapping);
    KORConnectHolder connect(
      CreateConnect(container.Factory(), scene.floor, 1, scene.cylinder, scene.side, &tool, BASIC));
    const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
    ASSERT_EQ(pieces.size(), 1u);
    std::vector<double> angles;
    KORForEachSection(*pieces[0], [&](const double* iSample) {
      EXPECT_LT(scene.FromCircle(KORSamplePoint(iSample, 5), major, 0.), resolution);
      EXPECT_LT(scene.FromCircle(KORSamplePoint(iSample, 8), 2.0, r), resolution);
      EXPECT_LT(scene.FromCircle(KORSamplePoint(iSample, 11), major, r), resolution);
      angles.push_back(scene.Angle(KORSamplePoint(iSample, 11)));
    });
    // Round the whole circle: no gap between the centres' angles, and back to where it began.
    ASSERT_GE(angles.size(), 8u);
    const KORMathSetOfPointsND& samples = pieces[0]->GetTrackPoints();
    EXPECT_LT(KORSamplePoint(samples.GetPoint(0), 11).DistanceTo(
                KORSamplePoint(samples.GetPoint(samples.GetNumberOfPoints() - 1), 11)),
              resolution);
    std::sort(angles.begin(), angles.end());
    double gap = angles.front() + 2. * KORPI - angles.back();
    for (std::size_t k = 1; k < angles.size(); ++k)
      gap = std::max(gap, angles[k] - angles[k - 1]);
    EXPECT_LT(gap, 0.5);
    // A closed piece, whose surface and borders close on themselves.
    EXPECT_TRUE(pieces[0]->IsClosed());
    const KORFilletPieceSurface made = KORCreateWholeSurface(*pieces[0]);
    ASSERT_NE(made.surface, nullptr);
    EXPECT_LT(KORVariableFilletSeamGap(*made.surface), resolution);
    for (long s = 0; s < 2; ++s)
      EXPECT_LT(KORVariableFilletEndGap(made.borders[s]), resolution) << "border " << s;
    for (long s = 0; s < 2; ++s)
      KORExpectSupportCurveJoinsBorder(*pieces[0], s, made.borders[s], 2. * resolution);
    // The constant fillet on the same supports, whose torus has seams of its own.
    const KORConstantFilletTool constant(r);
    KORConnectHolder constantConnect(
      CreateConnect(container.Factory(), scene.floor, 1, scene.cylinder, scene.side, &constant, BASIC));
    const std::vector<KORConnectPieceMk2*> constantPieces = KORFilletPieces(*constantConnect);
    ASSERT_EQ(constantPieces.size(), 1u);
    EXPECT_TRUE(constantPieces[0]->IsClosed());
    const KORFilletPieceSurface torus = KORCreateWholeSurface(*constantPieces[0]);
    ASSERT_NE(torus.surface, nullptr);
    for (long s = 0; s < 2; ++s)
      KORExpectSupportCurveJoinsBorder(*constantPieces[0], s, torus.borders[s], 2. * resolution);
  }
}

namespace
{
// The points of a curve at iCount + 1 parameters over its limits.
std::vector<KORMathPoint> KORVariableFilletAlongCurve(const KORGeometry* iCurve, int iCount)
{
  std::vector<KORMathPoint> points;
  const auto* curve = dynamic_cast<const KORCurve*>(iCurve);
  if (!curve)
    return points;
  KORCrvLimits limits;
  curve->GetLimits(limits);
  double low = 0.;
  double high = 0.;
  limits.GetExtremities(low, high);
  for (int k = 0; k <= iCount; ++k)
  {
    KORCrvParam param;
    curve->CreateParam(low + (high - low) * k / iCount, param);
    points.push_back(KORPointAt(*curve, param));
  }
  return points;
}
} // namespace

TEST_F(KORVariableFilletSurSurTest, ALinearLawMakesASurfaceOnTheConeOfItsSectionsWithItsBordersOnTheSupports)
{
  const KORMathPoint origin(0.8, -1.1, 1.7);
  for (double tilt : {0.0, 0.45})
    for (const auto& law : {std::pair{1., 2.}, std::pair{1.5, 0.5}})
    {
      SCOPED_TRACE(testing::Message() << "tilt " << tilt << " law " << law.first << " -> " << law.second);
      const KORMathAxis frame = KOROperatorTestContainer::TiltedAxis(origin, tilt);
      const KORMathVector x(frame.GetFirstDirection());
      const KORMathVector y(frame.GetSecondDirection());
      const KORMathVector z(frame.GetThirdDirection());
      KORPlane* floor = container.Factory()->CreatePlane(KORMathPlane(origin, x, y));
      KORPlane* wall = container.Factory()->CreatePlane(KORMathPlane(origin, y, z));
      KORSurLimits limits;
      limits.SetExtremities(-5., -5., 5., 5., nullptr);
      floor->SetLimits(limits);
      wall->SetLimits(limits);
      // Each plane faces the quarter space of positive x and z.
      KORSurParam middle;
      floor->CreateParam(0., 0., middle);
      const long floorSide = KORMathVector(KORSurfaceNormalAt(*floor, middle)) * z > 0. ? 1 : -1;
      wall->CreateParam(0., 0., middle);
      const long wallSide = KORMathVector(KORSurfaceNormalAt(*wall, middle)) * x > 0. ? 1 : -1;
      KORCrvLimits lineLimits;
      KORLine* spine = container.Factory()->CreateLine(origin - 4. * y, origin + 4. * y, lineLimits);
      spine->SetLimits(lineLimits);
      lineLimits.GetExtremities(spineStart, spineEnd);
      LinearLaws(law.first, law.second);
      const KORVariableFilletTool tool(spine, radius, mapping);
      KORConnectHolder connect(CreateConnect(container.Factory(), floor, floorSide, wall, wallSide, &tool, BASIC));
      const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
      ASSERT_EQ(pieces.size(), 1u);
      const KORFilletPieceSurface made = KORCreateWholeSurface(*pieces[0]);
      ASSERT_NE(made.surface, nullptr);
      // r(s) along the spine, s from -4 to 4, extended linearly beyond.
      auto radiusAt = [&](double iS) { return law.first + (law.second - law.first) * (iS + 4.) / 8.; };
      KORSurParam low;
      KORSurParam high;
      made.surface->GetStartLimit(low);
      made.surface->GetEndLimit(high);
      double worst = 0.;
      for (int i = 0; i <= 60; ++i)
        for (int j = 0; j <= 12; ++j)
        {
          KORSurParam at;
          made.surface->CreateParam(low.GetParamU() + i * (high.GetParamU() - low.GetParamU()) / 60.,
                                    low.GetParamV() + j * (high.GetParamV() - low.GetParamV()) / 12., at);
          const KORMathPoint p = KORPointAt(*made.surface, at);
          const double s = (p - origin) * y;
          const double r = radiusAt(s);
          worst = std::max(worst, std::abs(p.DistanceTo(origin + r * (x + z) + s * y) - r));
        }
      EXPECT_LT(worst, resolution);
      // Borders 1 and 2 run on the supports, one on each.
      int onFloor = 0;
      int onWall = 0;
      for (int b = 0; b < 2; ++b)
      {
        const std::vector<KORMathPoint> along = KORVariableFilletAlongCurve(made.borders[b], 40);
        ASSERT_FALSE(along.empty()) << "border " << b;
        double fromFloor = 0.;
        double fromWall = 0.;
        for (const KORMathPoint& p : along)
        {
          fromFloor = std::max(fromFloor, std::abs((p - origin) * z));
          fromWall = std::max(fromWall, std::abs((p - origin) * x));
        }
        onFloor += fromFloor < resolution ? 1 : 0;
        onWall += fromWall < resolution ? 1 : 0;
      }
      EXPECT_EQ(onFloor, 1);
      EXPECT_EQ(onWall, 1);
    }
}
