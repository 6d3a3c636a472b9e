#include "KORCapturedOutput.h"
#include "KORFrFOpeInputError.h"
#include "KORGeometricMatchSurface.h"
#include "KORMatchTestScene.h"
#include "KORMathConstants.h"
#include "KORNurbsDegreeLimits.h"
#include "KORPCircle.h"
#include "KORRaisedId.h"
#include "KORTransitionDeviationResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
struct GeoMatchDeleter
{
  void operator()(KORGeometricMatchSurface* iMatch) const
  {
    KORGeometricMatchSurface* match = iMatch;
    Remove(match);
  }
};
using GeoMatchPtr = std::unique_ptr<KORGeometricMatchSurface, GeoMatchDeleter>;
} // namespace

// G1 and G2 onto a line of a plane: the border lies on the line, the normals are the plane's, and in
// G2 the curvature across the border is the plane's, zero. The deviation report says as much.
TEST(KORGeometricMatchSurface, BorderOntoACurveOfAPlane)
{
  for (const long continuity : {1L, 2L})
  {
    SCOPED_TRACE(continuity);
    KORMatchScene scene;
    GeoMatchPtr match(CreateGeometricMatchSurface(scene.container.Factory(), scene.border, scene.reference, ADVANCED));
    match->SetConnectionContinuity(continuity);
    EXPECT_EQ(match->GetTransitionContinuity(), continuity + 1);
    match->Run();
    const double tolerance = scene.container.Resolution();
    const double angular = scene.container.Factory()->GetResolution(KORResolutionC1);
    const KORMatchBorderGaps gaps = KORMatchBorderGapsOf(scene);
    EXPECT_LT(gaps.distance, tolerance);
    EXPECT_GT(gaps.lowX, -0.2 - tolerance);
    EXPECT_LT(gaps.highX, 4.3 + tolerance);
    EXPECT_LT(gaps.angle, angular);
    if (continuity == 2)
    {
      EXPECT_LT(gaps.curvature, 1e-3) << "curvature across";
    }
    KORTransitionDeviationResult deviation;
    const KORCapturedOutput report;
    match->GetMaxDeviation(3, deviation);
    EXPECT_EQ(report.Text(), KORMatchDeviationText(continuity, deviation));
    EXPECT_LT(deviation.values[0], tolerance);
    EXPECT_LT(deviation.values[1], angular * KORRadianToDegree);
  }
}

// A second Run starts again from the copy made before the first: same surface.
TEST(KORGeometricMatchSurface, RunningTwiceGivesTheSameSurfaceThatSurvivesSaveAndLoad)
{
  KORMatchScene scene;
  GeoMatchPtr match(CreateGeometricMatchSurface(scene.container.Factory(), scene.border, scene.reference, ADVANCED));
  match->SetTransitionContinuity(2);
  EXPECT_EQ(match->GetConnectionContinuity(), 1);
  KORMatchExpectRerunAndReload(scene, *match);
}

TEST(KORGeometricMatchSurface, BadInputAndAFailedBorderChange)
{
  KORMatchScene scene;
  KORGeoFactory* factory = scene.container.Factory();
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateGeometricMatchSurface(nullptr, scene.border, scene.reference, ADVANCED); }),
            0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateGeometricMatchSurface(factory, nullptr, scene.reference, ADVANCED); }),
            0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateGeometricMatchSurface(factory, scene.border, nullptr, ADVANCED); }),
            0x20003u);
  // A diagonal of the parameter plane is no border.
  KORSurParam a, b;
  scene.surface->CreateParam(0.0, 0.0, a);
  scene.surface->CreateParam(2.0, 1.0, b);
  KORPLine* diagonal = factory->CreatePLine(a, b, scene.surface);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateGeometricMatchSurface(factory, diagonal, scene.reference, ADVANCED); }),
            0x2000cu);

  const std::vector<KORMathPoint> before = KORMatchPoles(*scene.surface);
  GeoMatchPtr match(CreateGeometricMatchSurface(factory, scene.border, scene.reference, ADVANCED));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { match->SetCurveToBeMatched(diagonal); }), 0x2000cu);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { match->Run(); }), 0x2000cu);
  const std::vector<KORMathPoint> after = KORMatchPoles(*scene.surface);
  for (std::size_t k = 0; k < before.size(); ++k)
    EXPECT_EQ(before[k].DistanceTo(after[k]), 0.0);
  // A good border again makes it usable.
  match->SetCurveToBeMatched(scene.border);
  match->Run();
  KORMathPoint p;
  scene.surface->EvalPoint(KORMatchIsoV(*scene.surface, 0.0)[10], p);
  EXPECT_LT(std::hypot(scene.Local(p).GetY(), scene.Local(p).GetZ()), scene.container.Resolution());

  // A reference off any support gives the match shape nothing to lean on: refused.
  KORCurve* free = factory->CreateLine(scene.frame.EvalPoint(0, 0, 0), scene.frame.EvalPoint(4, 0, 0));
  KORFrFCompositeCurve* spatial = CreateCompositeCurve(free);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateGeometricMatchSurface(factory, scene.border, spatial, ADVANCED); }),
            0x20004u);
  Remove(spatial);
}

// The planar method from a border already on the line: row 1 is brought into the plane's tangent
// planes, so the normals along the border become the plane's.
TEST(KORGeometricMatchSurface, PlanarMethodTurnsTheNormals)
{
  KORMatchScene scene;
  GeoMatchPtr match(CreateGeometricMatchSurface(scene.container.Factory(), scene.border, scene.reference, ADVANCED));
  match->Run();
  match->UseTheLastRunResult();
  match->SetPlanarOption(1, nullptr);
  match->SetConnectionContinuity(1);
  match->Run();
  const KORMatchBorderGaps gaps = KORMatchBorderGapsOf(scene);
  EXPECT_LT(gaps.distance, scene.container.Resolution());
  EXPECT_LT(gaps.angle, scene.container.Factory()->GetResolution(KORResolutionC1));
}

// A raised longitudinal degree keeps the border on a curved reference, an arc of a circle of the
// plane, at every degree up to the bound and in G0, G1 and G2: the border is sampled densely against
// the circle's closed form, its ends against the arc's, and the normals along it against the plane's.
// The result has the degree.
TEST(KORGeometricMatchSurface, RaisedLongitudinalDegreesKeepTheBorderOnACircle)
{
  const double radius = 60.0, centreX = 2.05, centreY = -60.0;
  const double half = std::asin(2.25 / radius);
  for (long degree = 3; degree <= KORNurbsDegreeLimits::kMaxRaisedDegree; ++degree)
    for (const long continuity : {0L, 1L, 2L})
    {
      SCOPED_TRACE(testing::Message() << "degree " << degree << ", continuity " << continuity);
      KORMatchScene scene;
      KORGeoFactory* factory = scene.container.Factory();
      KORSurParam centre;
      scene.plane->CreateParam(centreX, centreY, centre);
      KORPCircle* arc = factory->CreatePCircle(radius, centre, 0.5 * KORPI - half, 0.5 * KORPI + half, scene.plane);
      KORFrFCompositeCurve* circle = CreateCompositeCurve(arc);
      GeoMatchPtr match(CreateGeometricMatchSurface(factory, scene.border, circle, ADVANCED));
      match->SetConnectionContinuity(continuity);
      match->SetLongitudinalDegree(degree);
      match->Run();
      long longitudinal = 0, transversal = 0;
      match->GetDegrees(longitudinal, transversal);
      EXPECT_EQ(longitudinal, degree);
      EXPECT_EQ(scene.surface->GetKnotVectorU()->GetDegree(), degree);

      KORSurLimits limits;
      scene.surface->GetLimits(limits);
      double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
      limits.GetExtremities(u0, v0, u1, v1);
      double distance = 0.0, angle = 0.0;
      const int samples = 401;
      for (int k = 0; k < samples; ++k)
      {
        KORSurParam uv;
        scene.surface->CreateParam(u0 + (u1 - u0) * k / (samples - 1.0), v0, uv);
        KORMathPoint p;
        scene.surface->EvalPoint(uv, p);
        const KORMathVector local = scene.Local(p);
        const double off = std::hypot(local.GetX() - centreX, local.GetY() - centreY) - radius;
        distance = std::max(distance, std::hypot(off, local.GetZ()));
        // The border spans the whole arc.
        if (k == 0 || k == samples - 1)
        {
          EXPECT_NEAR(local.GetX(), k == 0 ? centreX - 2.25 : centreX + 2.25, scene.container.Resolution());
        }
        KORMathDirection n;
        scene.surface->EvalNormal(uv, n);
        angle = std::max(angle, std::asin(std::min(1.0, (n ^ scene.frame.GetThirdDirection()).Norm())));
      }
      EXPECT_LT(distance, scene.container.Resolution());
      if (continuity > 0)
      {
        EXPECT_LT(angle, factory->GetResolution(KORResolutionC1));
      }
      match.reset();
      Remove(circle);
    }
}
