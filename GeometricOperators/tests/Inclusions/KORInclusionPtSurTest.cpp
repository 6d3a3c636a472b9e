#include "KORCreateInclusion.h"
#include "KORInclusionPtSurImp.h"
#include "KORInclusionPtSurMk2.h"

#include "Distances/KORDistanceTestGeometry.h"
#include "PointSurface/KORPtSurTestSupport.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORSurfacesOfEveryKind.h"

#include "KORCircle.h"
#include "KORCone.h"
#include "KORLine.h"
#include "KORRevolutionSurface.h"
#include "KORTabulatedCylinder.h"
#include "KORTorus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

// The inclusion of S(u, v) gives back (u, v), inside, on a border, on a seam (both twins) and at a
// corner (v alone at a pole); every solution lies within the tolerance and on the same point.
TEST(KORInclusionPtSur, SurfacePointGivesBackItsParameters)
{
  KOROperatorTestContainer container;
  const double tolerance = 1e-6;
  for (const auto& [what, surface] : KORSurfacesOfEveryKind(container))
  {
    const KORSurLimits limits = KORBoundedLimits(surface);
    double umin, vmin, umax, vmax;
    limits.GetExtremities(umin, vmin, umax, vmax);
    for (const auto& [ru, rv] : {std::pair{0.3, 0.6}, {0., 0.5}, {0.5, 0.}, {1., 1.}, {0.77, 1.}})
    {
      KORSurParam param;
      surface->CreateParam(umin + ru * (umax - umin), vmin + rv * (vmax - vmin), param);
      KORMathPoint point;
      surface->EvalPoint(param, point);
      // At a pole every u gives the point: only v comes back.
      KORMathVector du, dv;
      surface->EvalFirstDeriv(param, du, dv);
      const bool pole = du.Norm() < 1e-10;
      KORInclusionPtSur* inclusion = CreateInclusion(container.Factory(), point, surface, tolerance, 1, BASIC);
      inclusion->SetLimits(limits);
      inclusion->Run();
      ASSERT_GE(inclusion->GetNumberOfPoints(), 1) << what << " " << ru << " " << rv;
      bool back = false;
      while (inclusion->NextPoint())
      {
        KORSurParam found;
        inclusion->GetSurParam(found);
        KORMathPoint there;
        surface->EvalPoint(found, there);
        EXPECT_LT(there.DistanceTo(point), 1e-10) << what;
        EXPECT_LT(inclusion->GetDistance(), 1e-10) << what;
        back = back || found.DistanceTo(param) < 1e-10 ||
               (pole && std::fabs(found.GetParamV() - param.GetParamV()) < 1e-10);
      }
      EXPECT_TRUE(back) << what << " " << ru << " " << rv;
      Remove(inclusion);
    }
  }
}

// Beyond the tolerance: nothing; a point whose nearest point is on the boundary: found only when the
// boundary is searched, and then not interior.
TEST(KORInclusionPtSur, ToleranceAndBoundary)
{
  KOROperatorTestContainer container;
  KORSurface* cylinder =
    container.Factory()->CreateCylinder(KORPtSurAxisZ(), 2., -5., 5., 0., std::numbers::pi / 2.);
  struct Case
  {
    const char* what;
    KORMathPoint point;
    unsigned char onBoundary;
    long points;
  };
  const Case cases[] = {
    {"off by twice the tolerance", {0., 2. + 2e-3, 1.}, 1, 0},
    {"within the tolerance", {0., 2. + 5e-4, 1.}, 1, 1},
    {"beyond the end, boundary searched", {0., 2., 5. + 5e-4}, 1, 1},
    {"beyond the end, interior only", {0., 2., 5. + 5e-4}, 0, 0},
  };
  for (const Case& k : cases)
  {
    KORInclusionPtSurImp inclusion(container.Factory(), k.point, cylinder, 1e-3);
    inclusion.SetSearchOnBoundary(k.onBoundary);
    EXPECT_EQ(inclusion.Run(), 1) << k.what;
    EXPECT_EQ(inclusion.GetNumberOfPoints(), k.points) << k.what;
    EXPECT_EQ(inclusion.GetTolerance(), 0.) << k.what;
  }
  KORInclusionPtSurImp outside(container.Factory(), KORMathPoint(0., 2.5, 1.), cylinder, 1.);
  outside.Run();
  const KORRaised noCurrent{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetSurParam"}};
  KORSurParam unread;
  EXPECT_EQ(KORRaisedBy([&] { outside.GetSurParam(unread); }), noCurrent);
  ASSERT_TRUE(outside.NextPoint());
  EXPECT_EQ(outside.GetSignature(), 1);
  EXPECT_NEAR(outside.GetDistance(), 0.5, 1e-12);
  outside.SetPoint(KORMathPoint(0., 1.5, 1.));
  outside.Run();
  ASSERT_TRUE(outside.NextPoint());
  EXPECT_EQ(outside.GetSignature(), -1);

  const KORRaised expected{"KORGeoOpeInputError", 0x2000b, {"KORInclusionPtSur", "KORSurface"}};
  EXPECT_EQ(KORRaisedBy([&] { CreateInclusion(container.Factory(), KORMathPoint(), nullptr, 1e-3, 1, BASIC); }),
            expected);
}

// The directly built inclusion: S(u, v) gives back (u, v); a point half a tolerance off along the normal
// is in, on the normal's side, and two tolerances off is out; a second Run does not pile up solutions.
TEST(KORInclusionPtSurMk2, InAndOutAlongTheNormal)
{
  KOROperatorTestContainer container;
  const double tolerance = 1e-3;
  for (const auto& [what, surface] : KORSurfacesOfEveryKind(container))
  {
    const KORSurLimits limits = KORBoundedLimits(surface);
    double umin, vmin, umax, vmax;
    limits.GetExtremities(umin, vmin, umax, vmax);
    KORSurParam param;
    surface->CreateParam(umin + 0.35 * (umax - umin), vmin + 0.45 * (vmax - vmin), param);
    KORMathPoint onSurface;
    surface->EvalPoint(param, onSurface);
    KORMathDirection normal;
    surface->EvalNormal(param, normal);
    struct Case
    {
      double offset;
      long points;
      long signature;
    };
    for (const Case& k : {Case{0., 1, 0}, Case{0.5, 1, 1}, Case{-0.5, 1, -1}, Case{2., 0, 0}, Case{-2., 0, 0}})
    {
      const KORMathPoint point = onSurface + (k.offset * tolerance) * normal;
      KORInclusionPtSurMk2 inclusion(container.Factory(), point, surface, tolerance, 0);
      inclusion.SetLimits(limits);
      EXPECT_EQ(inclusion.GetTolerance(), tolerance);
      for (int run = 0; run < 2; ++run)
      {
        EXPECT_EQ(inclusion.Run(), 0) << what;
        ASSERT_EQ(inclusion.GetNumberOfPoints(), k.points) << what << " " << k.offset;
      }
      if (k.points == 0)
        continue;
      ASSERT_TRUE(inclusion.NextPoint());
      KORSurParam found;
      inclusion.GetSurParam(found);
      EXPECT_LT(found.DistanceTo(param), 1e-8) << what << " " << k.offset;
      EXPECT_NEAR(inclusion.GetDistance(), std::fabs(k.offset) * tolerance, 1e-9) << what;
      if (k.offset != 0.)
      {
        EXPECT_EQ(inclusion.GetSignature(), k.signature) << what << " " << k.offset;
      }
    }
  }
}
