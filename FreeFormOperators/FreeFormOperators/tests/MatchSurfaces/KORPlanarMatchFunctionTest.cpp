#include "KORFrFNormalCurvature.h"
#include "KORMatchTestScene.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathDirection.h"
#include "KORMathIntervalND.h"
#include "KORMathNurbsBipar.h"
#include "KORMathSetOfPointsND.h"
#include "KORPlanarMatchFunctionMk2.h"
#include "KORPlanarMatchNLOMk2.h"
#include "KORFrFCCvParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// Samples along the v-minimum border of the scene's surface with its own normals, cross directions
// and normal curvatures across, read before any evaluation.
struct PlanarMatchSamples
{
  std::vector<KORSurParam> params;
  std::vector<KORMathDirection> normals;
  std::vector<KORMathDirection> across;
  std::vector<double> curvatures;

  explicit PlanarMatchSamples(KORNurbsSurface& iSurface)
  {
    for (int k = 0; k < 9; ++k)
    {
      KORSurParam uv;
      iSurface.CreateParam(2.0 * k / 8.0, 0.0, uv);
      params.push_back(uv);
      KORMathDirection n;
      iSurface.EvalNormal(uv, n);
      normals.push_back(n);
      KORMathVector su, sv;
      iSurface.EvalFirstDeriv(uv, su, sv);
      KORMathDirection c(sv - (sv * KORMathDirection(su)) * KORMathDirection(su));
      across.push_back(c);
      curvatures.push_back(EvalNormalCurvature(&iSurface, uv, &c));
    }
  }
  long Count() const { return static_cast<long>(params.size()); }
};
} // namespace

// At x = 0 the surface is the given one: mode 1 measures the tilt of the reference normals, mode 2 the
// gap to the reference curvatures; a reversed normal is a perfect tangent match.
TEST(KORPlanarMatchFunction, ZeroShiftMeasuresTheUnchangedSurface)
{
  KORMatchScene scene;
  const KORMathNurbsBipar form(scene.surface, nullptr);
  PlanarMatchSamples samples(*scene.surface);
  const long n = KORMatchScene::kAlong;
  std::vector<KORMathDirection> moves(static_cast<std::size_t>(n), scene.frame.GetThirdDirection());
  double range[2] = {0.0, 2.0};
  const std::vector<double> zero(static_cast<std::size_t>(n), 0.0);
  const KORMathDirection tilt(KORMathVector(0.3, -0.2, 1.0));
  struct Case
  {
    const char* what;
    long mode;
    double sign;      // reference normal = sign x surface normal, tilted when 0
    double curvature; // reference curvature = this x the surface's, plus 0.5
    double expected;  // -1: computed from the tilt
  } cases[] = {{"same normals", 1, 1.0, 1.0, 0.0},
               {"reversed normals", 1, -1.0, 1.0, 0.0},
               {"tilted normals", 1, 0.0, 1.0, -1.0},
               {"reversed normals, curvature offset", 2, -1.0, 1.0, -2.0}};
  for (const Case& c : cases)
  {
    std::vector<KORMathDirection> normals;
    std::vector<double> curvatures;
    double expected = c.expected > -0.5 ? c.expected : 0.0;
    for (long j = 0; j < samples.Count(); ++j)
    {
      const KORMathDirection& own = samples.normals[static_cast<std::size_t>(j)];
      normals.push_back(c.sign != 0.0 ? KORMathDirection(c.sign * own) : tilt);
      const double k = samples.curvatures[static_cast<std::size_t>(j)];
      curvatures.push_back(c.curvature * k + 0.5);
      if (c.expected == -1.0)
        expected += 1.0 - (own * tilt) * (own * tilt);
      if (c.expected == -2.0)
      {
        // The sign of the reversed normal flips the surface's curvature before the comparison.
        const double mine = -k, theirs = k + 0.5;
        expected += std::fabs(mine) + std::fabs(theirs) >= KOREpsg
                        ? 2.0 * std::fabs(theirs - mine) / (std::fabs(mine) + std::fabs(theirs))
                        : 0.0;
      }
    }
    KORMathNurbsBipar copy(form);
    const KORPlanarMatchFunctionMk2 f(scene.container.Factory(), n, c.mode, moves.data(), samples.Count(),
                                      samples.params.data(), normals.data(), samples.across.data(), curvatures.data(),
                                      &copy, scene.surface, 0, 1, range);
    EXPECT_NEAR(f.Eval(zero.data()), expected, 1e-9) << c.what;
    EXPECT_EQ(f.Duplicate(), nullptr);
    EXPECT_EQ(std::string(f.IsA()), "KORPlanarMatchNLO");
  }
}

// Variable i moves pole i + 1 of the row of the mode along its direction; the form itself is kept.
// With its own normals as reference, a lifted row 1 is a mismatch the minimiser brings back to zero.
TEST(KORPlanarMatchFunction, ShiftsMoveTheRowAndTheMinimiserUndoesThem)
{
  KORMatchScene scene;
  KORMathNurbsBipar form(scene.surface, nullptr);
  PlanarMatchSamples samples(*scene.surface);
  const long n = KORMatchScene::kAlong;
  std::vector<KORMathDirection> moves(static_cast<std::size_t>(n), scene.frame.GetThirdDirection());
  double range[2] = {0.0, 2.0};
  // Lift row 1 by 0.3 in the form, then ask for the original normals.
  KORMathNurbsBipar lifted(form);
  for (long i = 1; i <= n; ++i)
  {
    const KORMathPoint p = *lifted.GetOneControlPoint(i, 2) + 0.3 * scene.frame.GetThirdDirection();
    lifted.SetOneControlPoint(i, 2, &p);
  }
  const KORPlanarMatchFunctionMk2 f(scene.container.Factory(), n, 1, moves.data(), samples.Count(),
                                    samples.params.data(), samples.normals.data(), samples.across.data(),
                                    samples.curvatures.data(), &lifted, scene.surface, 0, 1, range);
  const std::vector<double> down(static_cast<std::size_t>(n), -0.3);
  EXPECT_NEAR(f.Eval(down.data()), 0.0, 1e-12);
  for (long i = 1; i <= n; ++i)
  {
    KORMathPoint p;
    scene.surface->GetOneControlPoint(i, 2, p);
    EXPECT_LT(p.DistanceTo(*form.GetOneControlPoint(i, 2)), 1e-12) << i;
    EXPECT_LT(lifted.GetOneControlPoint(i, 2)->DistanceTo(*form.GetOneControlPoint(i, 2)), 0.3 + 1e-12);
  }
  const std::vector<double> zero(static_cast<std::size_t>(n), 0.0);
  EXPECT_GT(f.Eval(zero.data()), 1e-4);

  const KORMathAttrString inits(AttrMinimizeWithInits);
  const KORMathAttrString bfgs(AttrBFGS);
  KORMathAttrList options(inits);
  options.AddAttribute(bfgs);
  std::vector<double> mins(static_cast<std::size_t>(n), -100.0), maxs(static_cast<std::size_t>(n), 100.0);
  KORMathSetOfPointsND points(n);
  points.AddPoint(zero.data());
  ASSERT_EQ(f.Minimize(KORMathIntervalND(n, mins.data(), maxs.data()), points, &options), 0);
  ASSERT_GE(points.GetNumberOfPoints(), 1);
  EXPECT_LT(f.Eval(points.GetPoint(0)), 1e-8);
}

// The coupled form: against its own border (points and reversed normals) the unchanged surface is a
// perfect match in both modes; a lifted border row measures its lift at every sample.
TEST(KORPlanarMatchNLO, ZeroShiftAgainstItsOwnBorder)
{
  KORMatchScene scene;
  KORMathNurbsBipar form(scene.surface, nullptr);
  KORFrFCompositeCurve* border = CreateCompositeCurve(scene.border);
  const long m = 7;
  std::vector<KORFrFCCvParam> params;
  std::vector<KORMathPoint> points;
  std::vector<KORMathDirection> normals;
  for (long j = 0; j < m; ++j)
  {
    KORCrvParam t;
    scene.border->CreateParam(scene.border->GetLimits().GetLowParam() +
                                  (scene.border->GetLimits().GetHighParam() - scene.border->GetLimits().GetLowParam()) *
                                      j / (m - 1.0),
                              t);
    params.emplace_back(0, t, 0.0);
    points.push_back(scene.border->EvalPoint(t));
    KORMathDirection n;
    scene.surface->EvalNormal(scene.border->EvalPointUV(t), n);
    normals.push_back(-n);
  }
  KORMathDirection move = scene.frame.GetThirdDirection();
  double range[2] = {0.0, 2.0};
  const long n = KORMatchScene::kAlong;
  const std::vector<double> zero(static_cast<std::size_t>(n), 0.0);
  const std::vector<double> lift(static_cast<std::size_t>(n), 0.25);
  for (const long mode : {0L, 1L})
  {
    const KORPlanarMatchNLOMk2 f(n, scene.container.Factory(), mode, &move, m, border, params.data(), points.data(),
                                 normals.data(), nullptr, &form, scene.surface, 0, 1, range);
    EXPECT_NEAR(f.Eval(zero.data()), 0.0, 1e-7) << mode;
    EXPECT_EQ(f.Duplicate(), nullptr);
    if (mode == 0)
    {
      EXPECT_NEAR(f.Eval(lift.data()), 0.25 * m, 1e-6);
    }
  }
  Remove(border);
}
