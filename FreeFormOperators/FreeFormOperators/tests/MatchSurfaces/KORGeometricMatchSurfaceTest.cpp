#include "KORFrFNormalCurvature.h"
#include "KORFrFOpeInputError.h"
#include "KORGeometricMatchSurface.h"
#include "KORMatchTestScene.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORRaisedId.h"
#include "KORTOVEntryPoints.h"
#include "KORTransitionDeviationResult.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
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

std::vector<KORMathPoint> GeoMatchPoles(const KORNurbsSurface& iSurface)
{
  std::vector<KORMathPoint> poles;
  for (long i = 1; i <= iSurface.GetKnotVectorU()->GetNumberOfControlPoints(); ++i)
    for (long j = 1; j <= iSurface.GetKnotVectorV()->GetNumberOfControlPoints(); ++j)
    {
      KORMathPoint p;
      iSurface.GetOneControlPoint(i, j, p);
      poles.push_back(p);
    }
  return poles;
}

// 50 parameters along the matched border (v minimum), ends included.
std::vector<KORSurParam> GeoMatchBorderParams(const KORNurbsSurface& iSurface)
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  std::vector<KORSurParam> params(50);
  for (int k = 0; k < 50; ++k)
    iSurface.CreateParam(u0 + (u1 - u0) * k / 49.0, v0, params[static_cast<std::size_t>(k)]);
  return params;
}
} // namespace

// G1 and G2 onto a line of a plane: the border lies on the line, the normals are the plane's, and in
// G2 the curvature across the border is the plane's, zero.
TEST(KORGeometricMatchSurface, BorderOntoACurveOfAPlane)
{
  for (const long continuity : {1L, 2L})
  {
    KORMatchScene scene;
    GeoMatchPtr match(CreateGeometricMatchSurface(scene.container.Factory(), scene.border, scene.reference, ADVANCED));
    match->SetConnectionContinuity(continuity);
    EXPECT_EQ(match->GetTransitionContinuity(), continuity + 1);
    match->Run();
    const double tolerance = scene.container.Resolution();
    const double angular = scene.container.Factory()->GetResolution(KORResolutionC1);
    const KORMathDirection normal = scene.frame.GetThirdDirection();
    for (const KORSurParam& uv : GeoMatchBorderParams(*scene.surface))
    {
      KORMathPoint p;
      scene.surface->EvalPoint(uv, p);
      const KORMathVector local = scene.Local(p);
      EXPECT_LT(std::hypot(local.GetY(), local.GetZ()), tolerance) << continuity;
      EXPECT_GT(local.GetX(), -0.2 - tolerance);
      EXPECT_LT(local.GetX(), 4.3 + tolerance);
      KORMathDirection n;
      scene.surface->EvalNormal(uv, n);
      EXPECT_LT(std::asin(std::min(1.0, (n ^ normal).Norm())), angular) << continuity;
      if (continuity == 2)
      {
        KORMathVector su, sv;
        scene.surface->EvalFirstDeriv(uv, su, sv);
        KORMathDirection across(sv - (sv * KORMathDirection(su)) * KORMathDirection(su));
        const double k = EvalNormalCurvature(scene.surface, uv, &across);
        EXPECT_LT(std::fabs(k), 1e-3) << "curvature across";
      }
    }
    KORTransitionDeviationResult deviation;
    match->GetMaxDeviation(3, deviation);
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
  match->Run();
  const std::vector<KORMathPoint> first = GeoMatchPoles(*scene.surface);
  match->Run();
  const std::vector<KORMathPoint> second = GeoMatchPoles(*scene.surface);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t k = 0; k < first.size(); ++k)
    EXPECT_LT(first[k].DistanceTo(second[k]), 1e-12) << k;
  long longitudinal = 0, transversal = 0;
  match->GetDegrees(longitudinal, transversal);
  EXPECT_EQ(longitudinal, 3);
  EXPECT_EQ(transversal, 3);

  std::stringstream stream;
  KORSaveTOVContainer(scene.container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  const auto* back = dynamic_cast<KORNurbsSurface*>(reloaded->FindObjectFromTag(scene.surface->GetPersistentTag()));
  ASSERT_NE(back, nullptr);
  const std::vector<KORMathPoint> read = GeoMatchPoles(*back);
  ASSERT_EQ(read.size(), first.size());
  for (std::size_t k = 0; k < first.size(); ++k)
    EXPECT_EQ(read[k].DistanceTo(first[k]), 0.0) << k;
  KORCloseTOVContainer(reloaded);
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

  const std::vector<KORMathPoint> before = GeoMatchPoles(*scene.surface);
  GeoMatchPtr match(CreateGeometricMatchSurface(factory, scene.border, scene.reference, ADVANCED));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { match->SetCurveToBeMatched(diagonal); }), 0x2000cu);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { match->Run(); }), 0x2000cu);
  const std::vector<KORMathPoint> after = GeoMatchPoles(*scene.surface);
  for (std::size_t k = 0; k < before.size(); ++k)
    EXPECT_EQ(before[k].DistanceTo(after[k]), 0.0);
  // A good border again makes it usable.
  match->SetCurveToBeMatched(scene.border);
  match->Run();
  KORMathPoint p;
  scene.surface->EvalPoint(GeoMatchBorderParams(*scene.surface)[10], p);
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
  const KORMathDirection normal = scene.frame.GetThirdDirection();
  const double angular = scene.container.Factory()->GetResolution(KORResolutionC1);
  for (const KORSurParam& uv : GeoMatchBorderParams(*scene.surface))
  {
    KORMathPoint p;
    scene.surface->EvalPoint(uv, p);
    EXPECT_LT(std::hypot(scene.Local(p).GetY(), scene.Local(p).GetZ()), scene.container.Resolution());
    KORMathDirection n;
    scene.surface->EvalNormal(uv, n);
    EXPECT_LT(std::asin(std::min(1.0, (n ^ normal).Norm())), angular);
  }
}
