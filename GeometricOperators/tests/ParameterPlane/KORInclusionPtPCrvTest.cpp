#include "KORCreateInclusion.h"

#include "../Support/KOROperatorTestSupport.h"
#include "KORMathVector.h"
#include "KORParameterPlaneLoops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
struct InclusionAnswer
{
  long count = 0;
  double distance = -1.0;
  int signature = 0;
  int position = 0;
  KORCrvParam param;
};

// Runs the inclusion of (iU, iV) in a p-curve and checks every solution against the p-curve: its UV
// point lies at the distance reported, within the tolerance. Gives the first solution.
InclusionAnswer InclusionOf(KORGeoFactory* iFactory, KORPCurve* iPCurve, double iU, double iV, double iTolerance)
{
  KORSurParam point;
  iPCurve->GetSurface()->CreateParam(iU, iV, point);
  KORInclusionPtPCrv* inclusion = CreateInclusion(iFactory, point, iPCurve, iTolerance);
  InclusionAnswer answer;
  answer.count = inclusion->GetNumberOfPoints();
  EXPECT_EQ(inclusion->GetSignature(), 5);
  inclusion->BeginningPoint();
  for (long k = 0; inclusion->NextPoint(); ++k)
  {
    KORCrvParam param;
    inclusion->GetCrvParam(param);
    double u, v;
    KORUVAt(iPCurve, param).GetParams(u, v);
    EXPECT_NEAR(std::hypot(u - iU, v - iV), inclusion->GetDistance(), 1e-12);
    EXPECT_LE(inclusion->GetDistance(), iTolerance);
    if (k == 0)
      answer = {answer.count, inclusion->GetDistance(), inclusion->GetSignature(), inclusion->GetPositionOnLimits(),
                param};
  }
  Remove(inclusion);
  return answer;
}

double RatioOn(const KORPCurve* iPCurve, const KORCrvParam& iParam)
{
  KORCrvParam start, end;
  iPCurve->GetStartLimit(start);
  iPCurve->GetEndLimit(end);
  return (iParam - start) / (end - start);
}
} // namespace

// Points on, beside, beyond and far from a p-line and a p-circle: the distance is the closed form, the
// side is left (1) or right (2) of the walking direction, 3 on the curve, 4 straight beyond an end.
TEST(KORInclusionPtPCrv, SolutionsOnPLinesAndPCirclesByTheirClosedForms)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORPCurve* line = KORTestPLine(f, plane, 0.0, 0.0, 2.0, 0.0);
  KORPCurve* circle = KORTestPCircle(f, plane, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
  const double c = std::cos(1.0), s = std::sin(1.0);
  struct Case
  {
    const char* name;
    KORPCurve* curve;
    double u, v;
    long count;
    double distance;
    int signature, position;
    double ratio;
  } cases[] = {
    {"on the line", line, 1.0, 0.0, 1, 0.0, 3, 3, 0.5},
    {"left of the line", line, 0.5, 0.05, 1, 0.05, 1, 3, 0.25},
    {"right of the line", line, 1.5, -0.05, 1, 0.05, 2, 3, 0.75},
    {"straight beyond its end", line, 2.06, 0.0, 1, 0.06, 4, 2, 1.0},
    {"left beyond its end", line, 2.03, 0.04, 1, 0.05, 1, 2, 1.0},
    {"before its start", line, -0.03, -0.04, 1, 0.05, 2, 1, 0.0},
    {"far from the line", line, 1.0, 0.2, 0, 0.0, 0, 0, 0.0},
    {"inside the circle", circle, 0.95 * c, 0.95 * s, 1, 0.05, 1, 3, 1.0 / (2.0 * M_PI)},
    {"outside the circle", circle, 1.05 * c, 1.05 * s, 1, 0.05, 2, 3, 1.0 / (2.0 * M_PI)},
    {"at its centre", circle, 0.0, 0.0, 0, 0.0, 0, 0, 0.0},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    const InclusionAnswer answer = InclusionOf(f, item.curve, item.u, item.v, 0.1);
    ASSERT_EQ(answer.count, item.count);
    if (item.count == 0)
      continue;
    EXPECT_NEAR(answer.distance, item.distance, 1e-9);
    EXPECT_EQ(answer.signature, item.signature);
    EXPECT_EQ(answer.position, item.position);
    EXPECT_NEAR(RatioOn(item.curve, answer.param), item.ratio, 1e-7);
  }
}

// A second run adds to the first, and its repeats of the same solution are merged; restricted limits
// leave out what lies beyond them.
TEST(KORInclusionPtPCrv, RunsAddUpAndLimitsRestrict)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORPCurve* circle = KORTestPCircle(f, plane, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
  KORSurParam point;
  plane->CreateParam(0.0, 1.02, point);
  KORInclusionPtPCrv* inclusion = CreateInclusion(f, point, circle, 0.1, ADVANCED);
  EXPECT_EQ(inclusion->GetNumberOfPoints(), 0);
  inclusion->Run();
  inclusion->Run();
  EXPECT_EQ(inclusion->GetNumberOfPoints(), 1);
  Remove(inclusion);
  KORCrvLimits limits;
  circle->GetLimits(limits);
  KORInclusionPtPCrv* restricted = CreateInclusion(f, point, circle, 0.1, ADVANCED);
  restricted->SetLimits(KORCrvLimits(KORCrvParam(0.5, limits), KORCrvParam(1.0, limits), KORVerifyOrder));
  restricted->Run();
  EXPECT_EQ(restricted->GetNumberOfPoints(), 0);
  EXPECT_EQ(restricted->GetPositionOnLimits(), 5);
  Remove(restricted);
}

// On a unit sphere at latitude 1 the parameterisation is stretched (|S| along a parallel is cos 1 = 0.54):
// the 3D tolerance 0.1 becomes a UV tolerance near 0.2 at the point, and the search is made in space. A
// point 0.15 off a parallel p-line towards the pole is within the UV tolerance but 0.15 away in space: no
// solution, though the same UV tolerance given directly finds it; one 0.05 off is found in space.
TEST(KORInclusionPtPCrv, ThreeDToleranceOnAStretchedSupportSearchesInSpace)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORSphere* sphere = container.Sphere(KORMathPoint(0.0, 0.0, 0.0), 1.0);
  KORSurParam probe;
  sphere->CreateParam(1.0, 1.0, probe);
  KORMathVector su, sv;
  sphere->EvalFirstDeriv(probe, su, sv);
  ASSERT_NEAR(std::min(su.Norm(), sv.Norm()) / std::max(su.Norm(), sv.Norm()), std::cos(1.0), 1e-9);
  const bool latitudeIsV = su.Norm() < sv.Norm();
  const auto at = [&](double iLongitude, double iLatitude) {
    KORSurParam param;
    sphere->CreateParam(latitudeIsV ? iLongitude : iLatitude, latitudeIsV ? iLatitude : iLongitude, param);
    return param;
  };
  KORPCurve* parallel = f->CreatePLine(at(0.5, 1.0), at(1.5, 1.0), sphere);
  for (const double offset : {0.05, 0.15})
  {
    SCOPED_TRACE(offset);
    const KORSurParam point = at(1.0, 1.0 + offset);
    KORInclusionPtPCrv* inSpace = CreateInclusion(f, point, parallel, 0.0, ADVANCED);
    inSpace->SetTolerance(0.1);
    const double uvTolerance = inSpace->GetTolerance();
    EXPECT_NEAR(uvTolerance, 0.1 / std::cos(1.0 + offset), 1e-9);
    inSpace->Run();
    ASSERT_EQ(inSpace->GetNumberOfPoints(), offset < 0.1 ? 1 : 0);
    if (offset < 0.1)
    {
      inSpace->BeginningPoint();
      ASSERT_TRUE(inSpace->NextPoint());
      EXPECT_NEAR(inSpace->GetDistance(), offset, 1e-7);
      KORCrvParam param;
      inSpace->GetCrvParam(param);
      KORMathPoint onCurve, probed;
      sphere->EvalPoint(KORUVAt(parallel, param), onCurve);
      sphere->EvalPoint(point, probed);
      EXPECT_LT(onCurve.DistanceTo(probed), 0.1);
    }
    Remove(inSpace);
    KORInclusionPtPCrv* inPlane = CreateInclusion(f, point, parallel, uvTolerance);
    EXPECT_EQ(inPlane->GetNumberOfPoints(), 1);
    Remove(inPlane);
  }
}
