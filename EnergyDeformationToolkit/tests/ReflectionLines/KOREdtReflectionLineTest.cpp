#include "DS_dmod.h"
#include "DS_load.h"
#include "DS_vector_spring_load.h"
#include "EdtTiltedPatch.h"
#include "KORCrvLimits.h"
#include "KOREdtReflectionLine.h"
#include "KOREnergyDeformableSurface.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "KORPNurbs.h"
#include "KORSetOfSurParams.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A flat bicubic of side 3 in the tilted frame, an eye in front of it and a neon above it along the frame's
// u axis.
struct ReflectionScene
{
  ReflectionScene()
  {
    surface = edtFlatPatch(container.factory, frame, 4, 4, 3, 3, side);
    neonStart = frame.At(-4.0, 5.0, 3.0);
    neonEnd = frame.At(7.0, 5.0, 3.0);
    neon = container.factory->CreateLine(neonStart, neonEnd);
    eye = frame.At(1.5, -6.0, 4.0);
  }

  // The line u = u0 of the parameter plane, from v = 0 to v = 1, and its whole range.
  KORPNurbs* IsoU(double u0, KORCrvLimits& limits) const
  {
    KORKnotVector knots(1, 0, 1, 0.0, 1.0);
    const double uv[] = {u0, 0.0, u0, 1.0};
    KORPNurbs* curve = container.factory->CreatePNurbs(knots, 0, uv, nullptr, surface, KORParameterizationAsGiven);
    curve->GetMaxLimits(limits);
    return curve;
  }

  // The normal that reflects the neon into the eye at a point of the surface, built from the plane of
  // incidence and the line's equation.
  KORMathVector ExpectedNormal(const KORSurParam& param) const
  {
    KORMathPoint p;
    surface->EvalPoint(param, p);
    KORMathDirection n;
    surface->EvalNormal(param, n);
    const KORMathVector m = (eye - p) ^ KORMathVector(n);
    const KORMathVector along = neonEnd - neonStart;
    const double t = ((p - neonStart) * m) / (along * m);
    const KORMathPoint q = neonStart + t * along;
    KORMathVector e = eye - p, l = q - p;
    e *= 1.0 / e.Norm();
    l *= 1.0 / l.Norm();
    KORMathVector d = e + l;
    d *= 1.0 / d.Norm();
    return d * KORMathVector(n) < 0.0 ? -1.0 * d : d;
  }

  // The kernel's vector springs of the model, by increasing v of their domain point.
  std::vector<DS_vector_spring_load*> Springs(KOREnergyDeformableSurface* model) const
  {
    std::vector<DS_vector_spring_load*> springs;
    for (DS_load* load = model->GetDS_dmod()->loads; load; load = load->next())
      if (load->type_id() == ds_sld)
      springs.push_back(static_cast<DS_vector_spring_load*>(load));
    std::sort(springs.begin(), springs.end(),
              [](DS_vector_spring_load* a, DS_vector_spring_load* b) { return a->domain_pt()[1] < b->domain_pt()[1]; });
    return springs;
  }

  EdtTestContainer container;
  EdtTiltedFrame frame;
  double side = 3.0;
  KORNurbsSurface* surface = nullptr;
  KORMathPoint neonStart, neonEnd, eye;
  KORLine* neon = nullptr;
};

KORMathVector reflectionTargetNormal(DS_vector_spring_load* spring)
{
  const double* t = spring->target_tangents();
  KORMathVector n = KORMathVector(t[0], t[1], t[2]) ^ KORMathVector(t[3], t[4], t[5]);
  n *= 1.0 / n.Norm();
  return n;
}
} // namespace

TEST(KOREdtReflectionLine, ACurveGetsOneNormalSpringPerSampleTowardsTheBisector)
{
  ReflectionScene scene;
  KOREdtReflectionLine line(scene.surface, scene.eye);
  KOREnergyDeformableSurface* model = line.GetModel();
  ASSERT_NE(model, nullptr);
  // The four held edges.
  EXPECT_EQ(model->GetNbOfConstraints(), 4);
  KORCrvLimits limits;
  KORPNurbs* curve = scene.IsoU(0.4, limits);
  ASSERT_EQ(line.Constrain(curve, limits, 2.0, scene.neon), 0);
  ASSERT_EQ(model->GetNbOfLoads(), 100);
  const std::vector<DS_vector_spring_load*> springs = scene.Springs(model);
  ASSERT_EQ(springs.size(), 100u);
  const double scale = model->GetDomainScale();
  for (int i = 0; i < 100; ++i)
  {
    // Samples at steps of 1/99, both ends included.
    const double u = springs[i]->domain_pt()[0] / scale, v = springs[i]->domain_pt()[1] / scale;
    EXPECT_NEAR(u, 0.4, 1e-12);
    EXPECT_NEAR(v, i / 99.0, 1e-12) << i;
    EXPECT_EQ(springs[i]->kind(), 0);
    EXPECT_DOUBLE_EQ(springs[i]->gain(), 2.0);
    KORSurParam param;
    scene.surface->CreateParam(u, v, param);
    const KORMathVector expected = scene.ExpectedNormal(param);
    const KORMathVector target = reflectionTargetNormal(springs[i]);
    EXPECT_LT((target - expected).Norm(), 1e-9) << i;
  }
  // Constrained again with gain 0 and no neon: the same springs, the old gain and neon (the old springs go).
  const KORMathVector before = reflectionTargetNormal(springs[37]);
  ASSERT_EQ(line.Constrain(curve, limits, 0.0, nullptr), 0);
  const std::vector<DS_vector_spring_load*> again = scene.Springs(model);
  ASSERT_EQ(again.size(), 100u);
  for (DS_vector_spring_load* spring : again)
    EXPECT_DOUBLE_EQ(spring->gain(), 2.0);
  EXPECT_LT((reflectionTargetNormal(again[37]) - before).Norm(), 1e-12);
  // Solving moves the surface inside, not its held edges.
  EXPECT_EQ(line.Solve(), 0);
  KORMathPoint corner, inner;
  scene.surface->GetOneControlPoint(4, 4, corner);
  scene.surface->GetOneControlPoint(2, 3, inner);
  EXPECT_LT(std::fabs(scene.frame.Height(corner)), 1e-9);
  EXPECT_GT(std::fabs(scene.frame.Height(inner)), 1e-6);
  // With the reference shape, later springs read the surface as it was built, not as solved.
  line.SetReferenceShape(1);
  KORPNurbs* second = scene.IsoU(0.7, limits);
  ASSERT_EQ(line.Constrain(second, limits, 1.0, scene.neon), 0);
  ReflectionScene untouched;
  for (DS_vector_spring_load* spring : scene.Springs(model))
  {
    const double u = spring->domain_pt()[0] / scale, v = spring->domain_pt()[1] / scale;
    if (std::fabs(u - 0.7) > 1e-12)
      continue;
    KORSurParam param;
    untouched.surface->CreateParam(u, v, param);
    EXPECT_LT((reflectionTargetNormal(spring) - untouched.ExpectedNormal(param)).Norm(), 1e-9) << v;
  }
  line.Release(curve);
  line.Release(second);
  EXPECT_EQ(model->GetNbOfLoads(), 0);
}

TEST(KOREdtReflectionLine, ANewCurveWithoutNeonFailsWithItsTraceLineAndAddsNoSet)
{
  ReflectionScene scene;
  KOREdtReflectionLine line(scene.surface, scene.eye);
  KORCrvLimits limits;
  KORPNurbs* curve = scene.IsoU(0.5, limits);
  testing::internal::CaptureStdout();
  EXPECT_EQ(line.Constrain(curve, limits, 1.0, nullptr), 1);
  // No set: releasing the curve finds none.
  line.Release(curve);
  const std::string text = testing::internal::GetCapturedStdout();
  EXPECT_NE(text.find("ERROR ERROR ERROR in KOREdtReflectionLine::Constrain(), iNeon must be valued for a new "
                      "KORSetOfSurParams\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("ERROR ERROR ERROR in KOREdtReflectionLine::Release(), unknown KORPCurve\n"), std::string::npos);
  EXPECT_EQ(line.GetModel()->GetNbOfLoads(), 0);
}

TEST(KOREdtReflectionLine, SamplesWithoutPlaneOfIncidenceOrNeonCrossingFail)
{
  ReflectionScene scene;
  // A neon along the surface normal is parallel to every plane of incidence: the first sample fails.
  KORLine* upright = scene.container.factory->CreateLine(scene.frame.At(9.0, 8.0, 0.0), scene.frame.At(9.0, 8.0, 5.0));
  KOREdtReflectionLine line(scene.surface, scene.eye);
  KORCrvLimits limits;
  KORPNurbs* curve = scene.IsoU(0.4, limits);
  testing::internal::CaptureStdout();
  EXPECT_EQ(line.Constrain(curve, limits, 1.0, upright), 1);
  std::string text = testing::internal::GetCapturedStdout();
  EXPECT_NE(text.find("ERROR in KOREdtReflectionLine::ComputePointOnNeon, no intersection found\n"), std::string::npos);
  EXPECT_EQ(line.GetModel()->GetNbOfLoads(), 0);
  // The set stays: a good neon for it later makes its springs.
  EXPECT_EQ(line.Constrain(curve, limits, 1.0, scene.neon), 0);
  EXPECT_EQ(line.GetModel()->GetNbOfLoads(), 100);

  // An eye on the normal at a point leaves no plane of incidence there.
  KORMathPoint above = scene.frame.At(1.2, 1.5, 4.0);
  KOREdtReflectionLine overhead(scene.surface, above);
  KORSetOfSurParams points(scene.surface->GetParamReference(), 2);
  KORSurParam first, second;
  scene.surface->CreateParam(0.2, 0.3, first);
  scene.surface->CreateParam(0.4, 0.5, second);
  points.SetPoint(0, first);
  points.SetPoint(1, second);
  testing::internal::CaptureStdout();
  EXPECT_EQ(overhead.Constrain(&points, 1.0, scene.neon), 1);
  text = testing::internal::GetCapturedStdout();
  EXPECT_NE(text.find("no intersection found"), std::string::npos);
  // The first point's spring stays.
  EXPECT_EQ(overhead.GetModel()->GetNbOfLoads(), 1);
  overhead.Release(&points);
  EXPECT_EQ(overhead.GetModel()->GetNbOfLoads(), 0);
}

TEST(KOREdtReflectionLine, CopiesShareModelCloneAndSetsAndBadInputAnswersSoundly)
{
  ReflectionScene scene;
  KORCrvLimits limits;
  KORPNurbs* curve = scene.IsoU(0.6, limits);
  auto* original = new KOREdtReflectionLine(scene.surface, scene.eye);
  KOREdtReflectionLine copy(*original);
  ASSERT_EQ(original->Constrain(curve, limits, 1.0, scene.neon), 0);
  delete original;
  // The copy holds the set made through the original.
  EXPECT_EQ(copy.GetModel()->GetNbOfLoads(), 100);
  EXPECT_EQ(copy.Solve(), 0);
  copy.Release(curve);
  EXPECT_EQ(copy.GetModel()->GetNbOfLoads(), 0);

  // A given model stays the caller's.
  {
    auto model = std::make_unique<KOREnergyDeformableSurface>(scene.surface);
    KOREdtReflectionLine borrowed(model.get(), scene.eye);
    EXPECT_EQ(borrowed.GetModel(), model.get());
    EXPECT_EQ(borrowed.Constrain(curve, limits, 1.0, scene.neon), 0);
  }
  // Null surface, model, curve or points: refused, nothing made.
  KOREdtReflectionLine none(static_cast<KORNurbsSurface*>(nullptr), scene.eye);
  EXPECT_EQ(none.GetModel(), nullptr);
  EXPECT_EQ(none.Constrain(curve, limits, 1.0, scene.neon), 1);
  EXPECT_EQ(none.Solve(), 1);
  KOREdtReflectionLine noModel(static_cast<KOREnergyDeformableSurface*>(nullptr), scene.eye);
  EXPECT_EQ(noModel.Constrain(static_cast<KORSetOfSurParams*>(nullptr), 1.0, scene.neon), 1);
  KOREdtReflectionLine line(scene.surface, scene.eye);
  EXPECT_EQ(line.Constrain(static_cast<KORPCurve*>(nullptr), limits, 1.0, scene.neon), 1);
  EXPECT_EQ(line.Constrain(curve, limits, std::nan(""), scene.neon), 1);
  testing::internal::CaptureStdout();
  line.Release(static_cast<KORSetOfSurParams*>(nullptr));
  const std::string text = testing::internal::GetCapturedStdout();
  EXPECT_NE(text.find("ERROR ERROR ERROR in KOREdtReflectionLine::Release(), unknown KORSetOfSurParams\n"),
            std::string::npos);
  EXPECT_EQ(line.GetModel()->GetNbOfLoads(), 0);
}
