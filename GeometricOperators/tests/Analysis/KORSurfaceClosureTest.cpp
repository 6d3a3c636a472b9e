#include "KORSurParamReport.h"
#include "KORSurfaceClosure.h"

#include "Distances/KORDistanceTestGeometry.h"
#include "PointSurface/KORPtSurTestSupport.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include "KORTorus.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

namespace
{
// A bicubic B-spline tube around z whose first and last pole columns in u coincide. With iKink the
// second pole leaves the line through its neighbours across the seam, so the normals disagree there.
KORNurbsSurface* KORClosedTube(KORGeoFactory* iFactory, bool iKink)
{
  const KORKnotVector knots(3, 0, 3, 0.0, 1.0);
  const double ring[6][2] = {{1., 0.}, {iKink ? 1.5 : 1., 1.}, {-1., 1.}, {-1., -1.}, {1., -1.}, {1., 0.}};
  KORMathGridOfPoints grid(6, 6);
  for (long i = 0; i < 6; ++i)
    for (long j = 0; j < 6; ++j)
      grid.SetPoint(KORMathPoint(ring[i][0], ring[i][1], double(j)), i, j);
  return iFactory->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
}
} // namespace

// Closure against the known periods: cylinder and sphere close around their axis only (a sphere's
// opposite v boundaries are its two poles), a torus both ways, the tube in u, G1 only without the kink.
TEST(KORSurfaceClosure, KnownPeriods)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double pi = std::numbers::pi;
  struct Case
  {
    const char* what;
    KORSurface* surface;
    unsigned char g0U, g1U, g0V, g1V;
  };
  const Case cases[] = {
    {"cylinder", factory->CreateCylinder(KORPtSurAxisZ(), 2., -5., 5., 0., 2. * pi), 1, 1, 0, 0},
    {"half cylinder", factory->CreateCylinder(KORPtSurAxisZ(), 2., -5., 5., 0., pi), 0, 0, 0, 0},
    {"sphere", container.Sphere(KORMathPoint(1., 2., 3.), 2.), 1, 1, 0, 0},
    {"torus", factory->CreateTorus(KORPtSurAxisZ(), 5., 0., 2. * pi, 1., 0., 2. * pi), 1, 1, 1, 1},
    {"tube", KORClosedTube(factory, false), 1, 1, 0, 0},
    {"kinked tube", KORClosedTube(factory, true), 1, 0, 0, 0},
  };
  for (const Case& k : cases)
  {
    KORSurfaceClosure closure(factory, k.surface);
    closure.SetIsoparType(KORIsoParameterU);
    EXPECT_EQ(closure.IsClosedG0(), k.g0U) << k.what;
    EXPECT_EQ(closure.IsClosedG1(), k.g1U) << k.what;
    closure.SetIsoparType(KORIsoParameterV);
    EXPECT_EQ(closure.IsClosedG1(), k.g1V) << k.what;
    EXPECT_EQ(closure.IsClosedG0(), k.g0V) << k.what;
    EXPECT_EQ(closure.Run(), k.g0V) << k.what;
  }
}

// New limits are answered anew; the report carries (u, v) across the u seam and back; a question
// before the direction is set is refused.
TEST(KORSurfaceClosure, LimitsReportAndMissingDirection)
{
  KOROperatorTestContainer container;
  const double pi = std::numbers::pi;
  KORSurface* torus = container.Factory()->CreateTorus(KORPtSurAxisZ(), 5., 0., 2. * pi, 1., 0., 2. * pi);
  KORSurfaceClosure closure(container.Factory(), torus);
  const KORRaised noDirection{"KORGeoOpeInputError", 0x20005, {"SetIsoparType", "IsClosedG0"}};
  EXPECT_EQ(KORRaisedBy([&] { closure.IsClosedG0(); }), noDirection);
  closure.SetIsoparType(KORIsoParameterU);
  ASSERT_EQ(closure.IsClosedG0(), 1);
  KORSurLimits whole, half;
  torus->GetLimits(whole);
  double umin, vmin, umax, vmax;
  whole.GetExtremities(umin, vmin, umax, vmax);
  half.SetExtremities(umin, vmin, 0.5 * (umin + umax), vmax, torus->GetParamReference());
  closure.SetLimits(half);
  EXPECT_EQ(closure.IsClosedG0(), 0);

  closure.SetLimits(whole);
  std::unique_ptr<KORSurParamReport> report(closure.GetParamReport());
  KORSurParam in, out;
  torus->CreateParam(1.25, 0.75, in);
  report->DirectReport(in, out);
  EXPECT_DOUBLE_EQ(out.GetParamU(), umax);
  EXPECT_DOUBLE_EQ(out.GetParamV(), 0.75);
  report->ReverseReport(in, out);
  EXPECT_DOUBLE_EQ(out.GetParamU(), umin);
  EXPECT_DOUBLE_EQ(out.GetParamV(), 0.75);
}
