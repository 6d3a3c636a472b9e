#include "KORBorderTransitionChecker.h"
#include "KORCylinder.h"
#include "KORMathAxis.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTransitionDeviationResult.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
KORSurParam FrFBorderParam(const KORSurface* iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface->CreateParam(iU, iV, param);
  return param;
}
} // namespace

TEST(KORBorderTransitionChecker, SampleCountFollowsTheLongerBorder)
{
  KORFrFTestContainer container;
  KORCurve* five = container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(5, 0, 0));
  KORCurve* long37 = container.Segment(KORMathPoint(0, 1, 0), KORMathPoint(37, 1, 0));
  KORBorderTransitionChecker checker(container.Factory(), five, long37, nullptr, nullptr);
  EXPECT_EQ(checker.GetNumberOfSamplePoints(), 37);
  KORCurve* short1 = container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(3, 0, 0));
  KORBorderTransitionChecker small(container.Factory(), five, short1, nullptr, nullptr);
  EXPECT_EQ(small.GetNumberOfSamplePoints(), 20);
  EXPECT_EQ(KORRaisedId([&] { small.SetNumberOfSamplePoints(0); }), 0x20008u);
  // One sample, at the start of the coupling: the gap between the starts of parallel segments.
  small.SetNumberOfSamplePoints(1);
  small.SetCouplingMode(0);
  small.Run();
  double gap = -1;
  EXPECT_EQ(small.GetDeviation(gap), 0);
  EXPECT_NEAR(gap, 0.0, 1e-12);
  // Plain curves have no support: only the position is measured.
  double normal = 7;
  EXPECT_EQ(small.GetNormalDeviation(normal), 0);
  EXPECT_EQ(normal, 0.0);
  small.SetTransitionCheckingOrder(1);
  EXPECT_EQ(small.GetDeviation(gap), -1);
  small.Run();
  EXPECT_EQ(small.GetNormalDeviation(normal), -1);
}

TEST(KORBorderTransitionChecker, TransitionsOfSurfacesAcrossTheirBorders)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  struct Case
  {
    double angle;
    double normal;
  };
  for (const Case& c : {Case{0.0, 0.0}, Case{10.0, 10.0}})
  {
    const double a = c.angle * std::numbers::pi / 180.0;
    KORSurface* flat = factory->CreatePlane(KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0),
                                                         KORMathVector(0, 1, 0)));
    KORSurface* tilted = factory->CreatePlane(KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0),
                                                           KORMathVector(0, -std::cos(a), std::sin(a))));
    KORCurve* border1 = factory->CreatePLine(FrFBorderParam(flat, 0, 0), FrFBorderParam(flat, 2, 0), flat);
    KORCurve* border2 = factory->CreatePLine(FrFBorderParam(tilted, 0, 0), FrFBorderParam(tilted, 2, 0), tilted);
    KORBorderTransitionChecker checker(factory, border1, border2, nullptr, nullptr);
    checker.Run();
    KORTransitionDeviationResult maxima;
    checker.GetMaxDeviation(31, maxima);
    EXPECT_NEAR(maxima.values[0], 0.0, 1e-12) << c.angle;
    EXPECT_NEAR(maxima.values[1], c.normal, 1e-9) << c.angle;
    EXPECT_NEAR(maxima.values[2], c.normal, 1e-9) << c.angle;
    EXPECT_NEAR(maxima.values[3], 0.0, 1e-12) << c.angle;
    EXPECT_NEAR(maxima.values[4], 0.0, 1e-12) << c.angle;
  }
  // A unit cylinder against its tangent plane along a ruling: curvature transition 1, ratio 1.
  KORCurve* ruling = KORFrFCylinderRuling(factory);
  KORSurface* plane = factory->CreatePlane(KORMathPlane(KORMathPoint(1, 0, 0), KORMathVector(0, 0, 1),
                                                        KORMathVector(0, 1, 0)));
  KORCurve* onPlane = factory->CreatePLine(FrFBorderParam(plane, -1, 0), FrFBorderParam(plane, 1, 0), plane);
  KORBorderTransitionChecker touching(factory, ruling, onPlane, nullptr, nullptr);
  touching.Run();
  double curvature = -1;
  touching.GetCurvatureDeviation(curvature);
  EXPECT_NEAR(curvature, 1.0, 1e-9);
  double ratio = -1;
  touching.GetCurvatureDeviationRatio(ratio);
  EXPECT_NEAR(ratio, 1.0, 1e-9);
  double normal = -1;
  touching.GetNormalDeviation(normal);
  EXPECT_NEAR(normal, 0.0, 1e-9);
}

// Borders of lengths 10 and 20 facing each other at a distance 1, the second running backwards: the
// coupling pairs them by arc length from the same side, so the gap at w is sqrt((10 w)² + 1).
TEST(KORBorderTransitionChecker, BordersOfDifferentLengthsArePairedByArcLength)
{
  KORFrFTestContainer container;
  const KORMathPoint origin(3, -2, 5);
  const KORMathVector u(1.0 / 3, 2.0 / 3, 2.0 / 3), v(2.0 / 3, 1.0 / 3, -2.0 / 3);
  KORCurve* border1 = container.Segment(origin, origin + 10.0 * u);
  KORCurve* border2 = container.Segment(origin + 20.0 * u + v, origin + v);
  KORBorderTransitionChecker checker(container.Factory(), border1, border2, nullptr, nullptr);
  const long samples = 201;
  checker.SetNumberOfSamplePoints(samples);
  checker.SetCouplingMode(0);
  checker.SetTransitionCheckingOrder(1);
  checker.Run();
  double gap = -1.0, average = -1.0;
  EXPECT_EQ(checker.GetDeviation(gap), 1);
  EXPECT_NEAR(gap, std::sqrt(101.0), 1e-6);
  double expected = 0.0;
  for (long i = 0; i < samples; ++i)
  {
    const double w = static_cast<double>(i) / (samples - 1);
    expected += std::sqrt(100.0 * w * w + 1.0) / samples;
  }
  checker.GetDeviationAverage(average);
  EXPECT_NEAR(average, expected, 1e-6);
}
