#include "KORAnalyticMatchSurface.h"
#include "KORCapturedOutput.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMatchTestScene.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORRaisedId.h"
#include "KORTransitionDeviationResult.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
struct AnaMatchDeleter
{
  void operator()(KORAnalyticMatchSurface* iMatch) const
  {
    KORAnalyticMatchSurface* match = iMatch;
    Remove(match);
  }
};
using AnaMatchPtr = std::unique_ptr<KORAnalyticMatchSurface, AnaMatchDeleter>;

AnaMatchPtr AnaMatchOnto(KORMatchScene& ioScene, const KORCurve* iCurve, KORSkillValue iMode = ADVANCED)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  return AnaMatchPtr(CreateAnalyticMatchSurface(ioScene.container.Factory(), ioScene.border, iCurve, limits, iMode));
}

// Every point of a 20 x 20 grid is finite.
void AnaMatchExpectFinite(const KORNurbsSurface& iSurface)
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j)
    {
      KORSurParam uv;
      iSurface.CreateParam(u0 + (u1 - u0) * i / 19.0, v0 + (v1 - v0) * j / 19.0, uv);
      KORMathPoint p;
      iSurface.EvalPoint(uv, p);
      ASSERT_TRUE(std::isfinite(p.GetX()) && std::isfinite(p.GetY()) && std::isfinite(p.GetZ())) << i << " " << j;
    }
}
} // namespace

// G0, G1 and G2 onto a line of a plane: the border lies on the line from end to end, the normals are
// the plane's, in G2 the curvature across is the plane's (zero), and the opposite border stays.
TEST(KORAnalyticMatchSurface, BorderOntoACurveOfAPlane)
{
  for (const long continuity : {0L, 1L, 2L})
  {
    KORMatchScene scene;
    std::vector<KORMathPoint> opposite;
    for (const KORSurParam& uv : KORMatchIsoV(*scene.surface, 1.0))
    {
      KORMathPoint p;
      scene.surface->EvalPoint(uv, p);
      opposite.push_back(p);
    }
    AnaMatchPtr match = AnaMatchOnto(scene, scene.line);
    match->SetConnectionContinuity(continuity);
    EXPECT_EQ(match->GetConnectionContinuity(), continuity);
    match->Run();
    const double tolerance = scene.container.Resolution();
    const double angular = scene.container.Factory()->GetResolution(KORResolutionC1);
    const KORMatchBorderGaps gaps = KORMatchBorderGapsOf(scene);
    EXPECT_LT(gaps.distance, tolerance);
    EXPECT_NEAR(gaps.startX, -0.2, tolerance);
    EXPECT_NEAR(gaps.endX, 4.3, tolerance);
    if (continuity > 0)
    {
      EXPECT_LT(gaps.angle, angular);
    }
    if (continuity == 2)
    {
      EXPECT_LT(gaps.curvature, 1e-9);
    }
    const std::vector<KORSurParam> far = KORMatchIsoV(*scene.surface, 1.0);
    for (std::size_t k = 0; k < far.size(); ++k)
    {
      KORMathPoint p;
      scene.surface->EvalPoint(far[k], p);
      EXPECT_LT(p.DistanceTo(opposite[k]), 1e-9) << continuity << " " << k;
    }
    AnaMatchExpectFinite(*scene.surface);
    KORTransitionDeviationResult deviation;
    const KORCapturedOutput report;
    match->GetMaxDeviation(3, deviation);
    EXPECT_EQ(report.Text(), KORMatchDeviationText(continuity, deviation));
    EXPECT_LT(deviation.values[0], tolerance);
    if (continuity > 0)
    {
      EXPECT_LT(deviation.values[1], angular * KORRadianToDegree);
    }
  }
}

// G2 stays against a plane or a non-rational NURBS surface and is lowered to G1 against a rational
// one, where the G1 join still holds.
TEST(KORAnalyticMatchSurface, CurvatureContinuityDependsOnTheSupport)
{
  for (const long rational : {0L, 1L})
  {
    KORMatchScene scene;
    KORGeoFactory* factory = scene.container.Factory();
    // A planar biquadratic patch on the scene's plane (y from -2 to 0), weighted in its middle.
    KORMathGridOfPoints grid(3, 3);
    for (long i = 0; i < 3; ++i)
      for (long j = 0; j < 3; ++j)
        grid.SetPoint(scene.frame.EvalPoint(-0.5 + 2.5 * i, -2.0 + 1.0 * j, 0.0), i, j);
    const double weights[9] = {1, 1, 1, 1, 2.5, 1, 1, 1, 1};
    const KORKnotVector bezier(2);
    KORNurbsSurface* support = factory->CreateNurbsSurface(bezier, bezier, rational, grid,
                                                           rational ? weights : nullptr, KORParameterizationAsGiven);
    KORSurLimits limits;
    support->GetLimits(limits);
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    limits.GetExtremities(u0, v0, u1, v1);
    KORSurParam a, b;
    support->CreateParam(u0, v1, a);
    support->CreateParam(u1, v1, b);
    KORPLine* edge = factory->CreatePLine(a, b, support);
    AnaMatchPtr match = AnaMatchOnto(scene, edge);
    match->SetTransitionContinuity(4);
    EXPECT_EQ(match->GetConnectionContinuity(), rational ? 1 : 2);
    EXPECT_EQ(match->GetTransitionContinuity(), rational ? 2 : 3);
    if (!rational)
      continue;
    match->Run();
    const KORMatchBorderGaps gaps = KORMatchBorderGapsOf(scene);
    EXPECT_LT(gaps.distance, scene.container.Resolution());
    EXPECT_LT(gaps.angle, factory->GetResolution(KORResolutionC1));
    AnaMatchExpectFinite(*scene.surface);
  }
}

// The transition codes: 1 is G0, 4 is G2, any other G1; a curve off any support allows G0 only, with
// zero free angles. The one-form comb of such a curve needs a NURBS curve: any other kind is refused.
TEST(KORAnalyticMatchSurface, TransitionCodesAndAPlainCurve)
{
  KORMatchScene scene;
  AnaMatchPtr match = AnaMatchOnto(scene, scene.line);
  const long cases[][2] = {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {7, 1}, {0, 1}};
  for (const auto& c : cases)
  {
    match->SetTransitionContinuity(c[0]);
    EXPECT_EQ(match->GetConnectionContinuity(), c[1]) << c[0];
    EXPECT_EQ(match->GetTransitionContinuity(), c[1] + 1) << c[0];
  }

  KORGeoFactory* factory = scene.container.Factory();
  KORCurve* notNurbs = factory->CreateLine(scene.frame.EvalPoint(0.3, 0, 0), scene.frame.EvalPoint(3.7, 0, 0));
  EXPECT_EQ(KORRaisedId([&] { AnaMatchOnto(scene, notNurbs); }), 0x20002u);

  const double ends[] = {0.0, 1.0};
  const long multiplicities[] = {2, 2};
  const KORKnotVector straight(1, 0, 2, ends, multiplicities);
  const KORMathPoint poles[] = {scene.frame.EvalPoint(0.3, 0, 0), scene.frame.EvalPoint(3.7, 0, 0)};
  KORCurve* free =
    factory->CreateNurbsCurve(straight, 0, KORMathSetOfPoints(2, poles), nullptr, KORParameterizationAsGiven);
  AnaMatchPtr positional = AnaMatchOnto(scene, free);
  positional->SetConnectionContinuity(2);
  EXPECT_EQ(positional->GetConnectionContinuity(), 0);
  double begin = 1.0, end = 1.0;
  positional->GetNormalAngle(begin, end);
  EXPECT_EQ(begin, 0.0);
  EXPECT_EQ(end, 0.0);
  positional->Run();
  const KORMatchBorderGaps gaps = KORMatchBorderGapsOf(scene);
  EXPECT_LT(gaps.distance, scene.container.Resolution());
  EXPECT_NEAR(gaps.startX, 0.3, scene.container.Resolution());
  EXPECT_NEAR(gaps.endX, 3.7, scene.container.Resolution());
}

// A second Run starts again from the copy made at construction: the same surface, which save and
// load keep.
TEST(KORAnalyticMatchSurface, RunningTwiceGivesTheSameSurfaceThatSurvivesSaveAndLoad)
{
  KORMatchScene scene;
  AnaMatchPtr match = AnaMatchOnto(scene, scene.line);
  match->SetConnectionContinuity(1);
  KORMatchExpectRerunAndReload(scene, *match);
}

// With diffusion, the rows behind the matched one move by linearly decreasing parts of its move and
// the opposite border row stays.
TEST(KORAnalyticMatchSurface, DiffusionFadesTheMoveTowardsTheOppositeBorder)
{
  KORMatchScene scene;
  const std::vector<KORMathPoint> before = KORMatchPoles(*scene.surface);
  AnaMatchPtr match = AnaMatchOnto(scene, scene.line);
  match->SetDiffusion(1);
  match->Run();
  const std::vector<KORMathPoint> after = KORMatchPoles(*scene.surface);
  ASSERT_EQ(after.size(), before.size());
  const long rows = KORMatchScene::kAcross;
  for (long i = 0; i < KORMatchScene::kAlong; ++i)
  {
    const auto move = [&](long iRow)
    {
      const std::size_t k = static_cast<std::size_t>(i * rows + iRow);
      return after[k] - before[k];
    };
    const KORMathVector border = move(0);
    EXPECT_GT(border.Norm(), 1e-3) << i;
    for (long r = 1; r < rows; ++r)
      EXPECT_LT((move(r) - (static_cast<double>(rows - 1 - r) / (rows - 1)) * border).Norm(), 1e-9) << i << " " << r;
  }
}

TEST(KORAnalyticMatchSurface, BadInputGivesClearErrors)
{
  KORMatchScene scene;
  KORGeoFactory* factory = scene.container.Factory();
  KORCrvLimits limits;
  scene.line->GetLimits(limits);
  const auto raised = [&](KORGeoFactory* iFactory, const KORPLine* iBorder, const KORCurve* iCurve)
  {
    return KORRaisedId<KORFrFOpeInputError>(
      [&] { CreateAnalyticMatchSurface(iFactory, iBorder, iCurve, limits, BASIC); });
  };
  EXPECT_EQ(raised(nullptr, scene.border, scene.line), 0x20003u);
  EXPECT_EQ(raised(factory, nullptr, scene.line), 0x20003u);
  EXPECT_EQ(raised(factory, scene.border, nullptr), 0x20003u);
  // A border on a plane is no NURBS border; a diagonal of the parameter plane is no iso line.
  EXPECT_EQ(raised(factory, scene.line, scene.line), 0x20003u);
  KORSurParam a, b;
  scene.surface->CreateParam(0.0, 0.0, a);
  scene.surface->CreateParam(2.0, 1.0, b);
  KORPLine* diagonal = factory->CreatePLine(a, b, scene.surface);
  EXPECT_EQ(raised(factory, diagonal, scene.line), 0x20003u);

  const std::vector<KORMathPoint> before = KORMatchPoles(*scene.surface);
  AnaMatchPtr match = AnaMatchOnto(scene, scene.line);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { match->SetCurveToBeMatched(diagonal); }), 0x2000cu);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { match->Run(); }), 0x2000cu);
  const std::vector<KORMathPoint> after = KORMatchPoles(*scene.surface);
  for (std::size_t k = 0; k < before.size(); ++k)
    EXPECT_EQ(before[k].DistanceTo(after[k]), 0.0);
  match->SetCurveToBeMatched(scene.border);
  match->Run();
  KORMathPoint p;
  scene.surface->EvalPoint(KORMatchIsoV(*scene.surface, 0.0)[10], p);
  EXPECT_LT(std::hypot(scene.Local(p).GetY(), scene.Local(p).GetZ()), scene.container.Resolution());
}
