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
#include "KORMathFunctionX.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORVariableFilletTool.h"
#include "Support/KOREquationLocks.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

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
