#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORMatchInternalReference.h"
#include "KORSurSurTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct InternalRefCase
{
  double factor;
  long rows;
};

// The reference's border (v minimum) sampled at 50 points: position, unit normal, Sv and Svv.
struct InternalRefSample
{
  KORMathPoint point;
  KORMathVector normal, sv, svv;
};

std::vector<InternalRefSample> InternalRefBorder(const KORNurbsSurface& iSurface)
{
  std::vector<InternalRefSample> samples;
  for (const KORSurParam& uv : KORSurSurScene::BorderParams(iSurface, false))
  {
    InternalRefSample s;
    iSurface.EvalPoint(uv, s.point);
    KORMathVector su, suu, suv;
    iSurface.EvalFirstDeriv(uv, su, s.sv);
    iSurface.EvalSecondDeriv(uv, suu, suv, s.svv);
    KORMathDirection n;
    iSurface.EvalNormal(uv, n);
    s.normal = n;
    samples.push_back(s);
  }
  return samples;
}
} // namespace

// All factors f: the border is the blend (1 - f) of the first border and f of the second, the tangent
// plane holds the border and the blended cross vector (1 - f) dA - f dB of the two surfaces' cross
// control vectors, and with three rows the normal curvature across is the blend of the two closed-form
// curvatures. f = 0 keeps the first surface's border and tangent plane; f = 1 takes the second's.
TEST(KORMatchInternalReferenceBlend, BlendsBorderTangentPlaneAndCurvature)
{
  const InternalRefCase cases[] = {{0.5, 2}, {0.5, 3}, {0.0, 3}, {1.0, 2}, {0.25, 3}};
  for (const InternalRefCase& c : cases)
  {
    KORSurSurScene scene;
    KORGeoFactory* factory = scene.container.Factory();
    const double factors[3] = {c.factor, c.factor, c.factor};
    KORMatchInternalReference reference(factory, scene.borders[0], 2, scene.surfaces[0], scene.borders[1], 0,
                                        scene.surfaces[1], c.rows, factors, 0, 0, nullptr);
    reference.Run();
    KORNurbsSurface* surface = nullptr;
    KORPLine* line = nullptr;
    KORCrvLimits limits;
    reference.GetResult(surface, line, limits);
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(line, nullptr);

    const double f = c.factor, w = KORSurSurScene::kWidth / 3.0;
    const double y = -KORSurSurScene::kGap + 2.0 * KORSurSurScene::kGap * f;
    const double z = KORSurSurScene::kLift * f;
    // Cross control vectors of the two surfaces, in frame coordinates.
    const KORMathVector dA(0.0, -w, KORSurSurScene::kSlope[0] * w);
    const KORMathVector dB(0.0, w, KORSurSurScene::kSlope[1] * w);
    const KORMathVector across = (1.0 - f) * dA - f * dB;
    const KORMathVector planeNormal = KORMathVector(1.0, 0.0, 0.0) ^ across;
    const double expectedCurvature =
      (1.0 - f) * KORSurSurScene::CurvatureUp(0) + f * KORSurSurScene::CurvatureUp(1);
    double xMin = 1e9, xMax = -1e9;
    for (const InternalRefSample& s : InternalRefBorder(*surface))
    {
      const KORMathVector local = scene.Local(s.point);
      EXPECT_NEAR(local.GetY(), y, 1e-9) << f;
      EXPECT_NEAR(local.GetZ(), z, 1e-9) << f;
      xMin = std::min(xMin, local.GetX());
      xMax = std::max(xMax, local.GetX());
      const KORMathVector n = scene.Local(scene.frame.GetOrigin() + s.normal);
      EXPECT_LT((n ^ planeNormal).Norm() / planeNormal.Norm(), 1e-9) << f << " rows " << c.rows;
      if (c.rows == 3)
      {
        const KORMathVector up = n * KORMathVector(0.0, 0.0, 1.0) < 0.0 ? -1.0 * s.normal : s.normal;
        const double curvature = (s.svv * up) / (s.sv * s.sv);
        EXPECT_NEAR(curvature, expectedCurvature, 1e-9) << f;
      }
    }
    EXPECT_NEAR(xMin, 0.0, 1e-9);
    EXPECT_NEAR(xMax, 3.0, 1e-9);
    factory->Remove(line, KORITOVContainer::KORRemoveObjectOnly);
    factory->Remove(surface, KORITOVContainer::KORRemoveObjectOnly);
  }
}

// The factors are copied: changing the caller's array afterwards is a change SetParameter reports,
// and the reference follows the new values only then.
TEST(KORMatchInternalReferenceBlend, FactorsAreCopiedAndChangesReported)
{
  KORSurSurScene scene;
  KORGeoFactory* factory = scene.container.Factory();
  double factors[3] = {0.0, 0.0, 0.0};
  KORMatchInternalReference reference(factory, scene.borders[0], 2, scene.surfaces[0], scene.borders[1], 0,
                                      scene.surfaces[1], 2, factors, 0, 0, nullptr);
  factors[0] = 1.0;
  reference.Run();
  KORNurbsSurface* surface = nullptr;
  KORPLine* line = nullptr;
  KORCrvLimits limits;
  reference.GetResult(surface, line, limits);
  KORMathPoint p;
  surface->EvalPoint(KORSurSurScene::BorderParams(*surface, false)[7], p);
  EXPECT_NEAR(scene.Local(p).GetY(), -KORSurSurScene::kGap, 1e-9);
  factory->Remove(line, KORITOVContainer::KORRemoveObjectOnly);
  factory->Remove(surface, KORITOVContainer::KORRemoveObjectOnly);

  EXPECT_EQ(reference.SetParameter(2, factors, 0, 0, nullptr), 1);
  EXPECT_EQ(reference.SetParameter(2, factors, 0, 0, nullptr), 0);
  // The curvature factor is beyond two rows: not a change.
  factors[2] = 0.7;
  EXPECT_EQ(reference.SetParameter(2, factors, 0, 0, nullptr), 0);
  const long flags[2] = {0, 1};
  EXPECT_EQ(reference.SetParameter(2, factors, 0, 0, flags), 1);
}
