#include "KORCylinder.h"
#include "KORFrFCheckGeometricContinuity.h"
#include "KORFrFCheckGridOfSurface.h"
#include "KORFrFDistanceMaxCrvCrv.h"
#include "KORFrFDistanceMaxCrvSur.h"
#include "KORFrFOpeInputError.h"
#include "KORMathAxis.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
KORSurParam FrFParamOf(const KORSurface* iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface->CreateParam(iU, iV, param);
  return param;
}

KORSurLimits FrFUnitLimits(const KORSurface* iSurface)
{
  return KORSurLimits(FrFParamOf(iSurface, 0, 0), FrFParamOf(iSurface, 1, 1), KORVerifyOrder);
}

// The plane through the x axis whose second direction is y turned about x by iAngle.
KORSurface* FrFTiltedPlane(const KORFrFTestContainer& iContainer, double iAngle, double iLift = 0.0)
{
  return iContainer.Factory()->CreatePlane(KORMathPlane(KORMathPoint(0, 0, iLift), KORMathVector(1, 0, 0),
                                                        KORMathVector(0, std::cos(iAngle), std::sin(iAngle))));
}

double FrFResultOf(KORFrFCheckGeometricContinuity& ioCheck, int iRank)
{
  double results[5] = {-1, -1, -1, -1, -1};
  ioCheck.Run();
  ioCheck.GetResults(results);
  return results[iRank];
}
} // namespace

TEST(KORFrFCheckGeometricContinuity, AnglesAndCurvaturesAcrossBordersOfSurfaces)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  // Two planes through the x axis at 10 degrees; their borders along x from 0 to 1.
  KORSurface* flat = FrFTiltedPlane(container, 0.0);
  KORSurface* tilted = FrFTiltedPlane(container, -10.0 * std::numbers::pi / 180.0);
  KORPLine* border1 = factory->CreatePLine(FrFParamOf(flat, 0, 0), FrFParamOf(flat, 1, 0), flat);
  KORPLine* border2 = factory->CreatePLine(FrFParamOf(tilted, 0, 0), FrFParamOf(tilted, 1, 0), tilted);
  KORFrFCheckGeometricContinuity check(factory, border1, border2, KORFrFLimitsOf(border1), KORFrFLimitsOf(border2));
  check.SetContinuityMode(4);
  EXPECT_NEAR(FrFResultOf(check, 0), 0.0, 1e-12);
  EXPECT_NEAR(FrFResultOf(check, 1), 10.0, 1e-9);
  EXPECT_NEAR(FrFResultOf(check, 2), 10.0, 1e-9);
  EXPECT_NEAR(FrFResultOf(check, 3), 0.0, 1e-12);

  // A unit cylinder and its tangent plane x = 1 along the line (1, 0, z): curvature transition 1.
  KORPLine* ruling = KORFrFCylinderRuling(factory);
  KORSurface* tangent = factory->CreatePlane(KORMathPlane(KORMathPoint(1, 0, 0), KORMathVector(0, 0, 1),
                                                          KORMathVector(0, 1, 0)));
  KORPLine* onPlane = factory->CreatePLine(FrFParamOf(tangent, -1, 0), FrFParamOf(tangent, 1, 0), tangent);
  KORFrFCheckGeometricContinuity touching(factory, ruling, onPlane, KORFrFLimitsOf(ruling), KORFrFLimitsOf(onPlane));
  touching.SetContinuityMode(4);
  EXPECT_NEAR(FrFResultOf(touching, 0), 0.0, 1e-12);
  EXPECT_NEAR(FrFResultOf(touching, 1), 0.0, 1e-9);
  EXPECT_NEAR(FrFResultOf(touching, 3), 1.0, 1e-9);
  EXPECT_NEAR(FrFResultOf(touching, 4), 1.0, 1e-9);

  // Plain curves: modes above 1 are refused, and the sampling needs an interval.
  KORCurve* line = container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0));
  KORFrFCheckGeometricContinuity plain(factory, border1, line, KORFrFLimitsOf(border1), KORFrFLimitsOf(line));
  std::string diagnostic;
  try
  {
    plain.SetContinuityMode(2);
  }
  catch (const KORFrFOpeInputError& error)
  {
    diagnostic = error.GetNLSDiagnostic();
  }
  EXPECT_EQ(diagnostic, "_Curve2 should lie on a KORSurface to be used in the KORFrFCheckGeometricContinuity operator.");
  EXPECT_EQ(KORRaisedId([&] { plain.SetNbOfDiscretizedPoints(0); }), 0x20008u);
}

TEST(KORFrFDistanceMax, ConcentricCirclesAndCurvesAboveSurfaces)
{
  KORFrFTestContainer container;
  const double r = 2.0, d = 0.3;
  KORCurve* inner = container.Arc(KORMathPoint(0, 0, 0), r, 0.0, 2.0 * std::numbers::pi);
  KORCurve* outer = container.Arc(KORMathPoint(0, 0, 0), r + d, 0.0, 2.0 * std::numbers::pi);
  KORFrFDistanceMaxCrvCrv circles(container.Factory(), inner, outer, KORFrFLimitsOf(inner), KORFrFLimitsOf(outer),
                                  BASIC);
  EXPECT_NEAR(circles.GetMaxDistance(), d, 1e-9);
  // One-sided: from a short arc to a whole circle containing it, nothing.
  KORCurve* piece = container.Arc(KORMathPoint(0, 0, 0), r, 0.5, 1.5);
  KORFrFDistanceMaxCrvCrv contained(container.Factory(), piece, inner, KORFrFLimitsOf(piece), KORFrFLimitsOf(inner),
                                    BASIC);
  EXPECT_NEAR(contained.GetMaxDistance(), 0.0, 1e-9);
  EXPECT_EQ(KORRaisedId([&] { contained.SetNbOfDiscretizedPoints(0); }), 0x20008u);

  KORSurface* plane = FrFTiltedPlane(container, 0.0);
  KORCurve* lifted = container.Arc(KORMathPoint(0, 0, 0.5), 1.0, 0.0, std::numbers::pi);
  KORFrFDistanceMaxCrvSur above(container.Factory(), lifted, plane, KORFrFLimitsOf(lifted), FrFUnitLimits(plane),
                                BASIC);
  EXPECT_NEAR(above.GetMaxDistance(), 0.5, 1e-9);
}

TEST(KORFrFCheckGridOfSurface, BordersAreClassifiedAgainstTheDistanceTolerance)
{
  KORFrFTestContainer container;
  struct Case
  {
    double angle;
    double lift;
    long expected;
  };
  // Side by side along x: the second patch is the first moved by 1 in y (through its tilted plane).
  const Case cases[] = {
    {0.0, 0.0, 2},
    {10.0 * std::numbers::pi / 180.0, 0.0, 0},
    {0.0, 0.0005, 2}, // a gap of 0.0005 is within the distance tolerance 0.001
    {0.0, 0.01, -1},
  };
  for (const Case& c : cases)
  {
    KORSurface* first = FrFTiltedPlane(container, 0.0);
    KORSurface* second = container.Factory()->CreatePlane(
      KORMathPlane(KORMathPoint(0, 1, c.lift), KORMathVector(1, 0, 0),
                   KORMathVector(0, std::cos(c.angle), std::sin(c.angle))));
    const KORSurface* surfaces[2] = {first, second};
    const KORSurLimits limits[2] = {FrFUnitLimits(first), FrFUnitLimits(second)};
    KORFrFCheckGridOfSurface grid(container.Factory(), surfaces, limits, 1, 2, BASIC);
    const long* continuity = grid.GetContinuity();
    EXPECT_EQ(continuity[0], c.expected) << c.angle << " " << c.lift;
    // One row: each patch against itself across u, which is not closed.
    EXPECT_EQ(continuity[1], -1);
  }
}
