#include "KORBasicMatchFrFBipar.h"
#include "KORFrFCombMF.h"
#include "KORFrFNurbsBipar.h"
#include "KORMatchFrFBipar.h"
#include "KORMatchFrFBiparOp.h"
#include "KORTOVOutput.h"
#include "PatchMatch/KORPatchMatchTestKit.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Collects what the modeler's output receives while it lives.
class PatchMatchCapture
{
public:
  PatchMatchCapture() : _previous(KORTOVOutput::_std_out.SetStream(&_text)) {}
  ~PatchMatchCapture() { KORTOVOutput::_std_out.SetStream(_previous); }
  PatchMatchCapture(const PatchMatchCapture&) = delete;
  PatchMatchCapture& operator=(const PatchMatchCapture&) = delete;
  std::string Text() const { return _text.str(); }

private:
  std::ostringstream _text;
  std::ostream* _previous;
};

// The border of a side sampled at 50 points, ends included, through the surface's equation.
std::vector<KORMathPoint> PatchMatchBorder(const KORFrFNurbsBipar& iForm, long iSide)
{
  const PatchMatchSurface surface(iForm);
  std::vector<KORMathPoint> points;
  for (long k = 0; k < 50; ++k)
  {
    double u = 0.0, v = 0.0;
    PatchMatchBorderParam(iForm, iSide, k / 49.0, u, v);
    points.push_back(surface.Point(u, v));
  }
  return points;
}

void PatchMatchExpectSamePoles(const KORFrFNurbsBipar& iA, const KORFrFNurbsBipar& iB, double iTolerance)
{
  ASSERT_EQ(iA.GetNumberOfCPsU(), iB.GetNumberOfCPsU());
  ASSERT_EQ(iA.GetNumberOfCPsV(), iB.GetNumberOfCPsV());
  for (long u = 1; u <= iA.GetNumberOfCPsU(); ++u)
    for (long v = 1; v <= iA.GetNumberOfCPsV(); ++v)
      EXPECT_LE(iA.GetOneControlPoint(u, v)->DistanceTo(*iB.GetOneControlPoint(u, v)), iTolerance) << u << " " << v;
}

// The comb of a side as the patch match reads it: sides 0 and 3 run against the loop, from the copy
// reversed in u (side 0) or v (side 3).
KORFrFCombMF PatchMatchLoopComb(const KORFrFNurbsBipar& iSource, long iSide)
{
  KORFrFNurbsBipar copy(iSource);
  if (iSide == 0)
    copy.InvertU();
  else if (iSide == 3)
    copy.InvertV();
  return KORFrFCombMF(&copy, iSide);
}
} // namespace

// With one comb the patch match is the basic match of that side, the comb turned for sides 0 and 3:
// a comb taken against the loop brings the border onto the target's.
TEST(KORMatchFrFBipar, OneCombIsTheBasicMatchOfItsSide)
{
  const KORKnotVector ku = PatchMatchKnots(3, {0.0, 0.6, 1.5}), kv = PatchMatchKnots(3, {2.0, 2.5, 3.5, 4.0});
  const KORFrFNurbsBipar original = PatchMatchForm(ku, kv, [](long i, long j) { return PatchMatchSheet(i, j, 0.8); });
  const KORFrFNurbsBipar target = PatchMatchForm(ku, kv, [](long i, long j) {
    return PatchMatchSheet(i, j, -0.3) + KORMathVector(0.2, 0.1 * i, -0.05 * j);
  });
  for (long side = 0; side < 4; ++side)
  {
    KORFrFCombMF comb = PatchMatchLoopComb(target, side);
    KORFrFCombMF* combs[4] = {nullptr, nullptr, nullptr, nullptr};
    combs[side] = &comb;
    KORFrFNurbsBipar patch(original);
    KORMatchFrFBipar match(nullptr, &patch, combs);
    match.SetTransitionContinuity(side, 1);
    match.SetTransitionContinuity((side + 2) % 4, 0);
    match.SetDiffusion(1);
    match.Run();

    KORFrFNurbsBipar expected(original);
    KORFrFCombMF turned(comb);
    if (side == 0 || side == 3)
      turned.SetTransitionSideOrientation(-1);
    KORBasicMatchFrFBipar basic(nullptr, &expected, &turned);
    basic.SetMatchedSide(side);
    basic.SetConnectionContinuity(1);
    basic.SetOppositeSideContinuity(0);
    basic.SetDiffusion(1);
    basic.Run();
    PatchMatchExpectSamePoles(patch, expected, 0.0);

    const std::vector<KORMathPoint> border = PatchMatchBorder(patch, side), wanted = PatchMatchBorder(target, side);
    for (size_t k = 0; k < border.size(); ++k)
      EXPECT_LT(border[k].DistanceTo(wanted[k]), 1e-11) << side << " " << k;
    const std::vector<KORMathPoint> far = PatchMatchBorder(patch, (side + 2) % 4),
                                    kept = PatchMatchBorder(original, (side + 2) % 4);
    for (size_t k = 0; k < far.size(); ++k)
      EXPECT_LT(far[k].DistanceTo(kept[k]), 1e-12) << side << " " << k;
    EXPECT_EQ(comb.GetTransitionSideOrientation(), 1);
  }
}

// Without combs, or with the patch's own, every side's target is the patch itself: the Coons rows of
// its own borders leave the borders where they were, and the degrees stay the patch's.
TEST(KORMatchFrFBipar, OwnCombsKeepTheBordersAndDegrees)
{
  const KORKnotVector ku = PatchMatchKnots(3, {0.0, 0.5, 1.0, 1.5}), kv = PatchMatchKnots(3, {0.0, 1.0, 2.0});
  const KORFrFNurbsBipar original = PatchMatchForm(ku, kv, [](long i, long j) { return PatchMatchSheet(i, j, 0.6); });
  for (const bool given : {false, true})
  {
    std::vector<KORFrFCombMF> own;
    for (long side = 0; side < 4; ++side)
      own.push_back(PatchMatchLoopComb(original, side));
    KORFrFCombMF* combs[4] = {nullptr, nullptr, nullptr, nullptr};
    for (long side = 0; given && side < 4; ++side)
      combs[side] = &own[static_cast<size_t>(side)];
    KORFrFNurbsBipar patch(original);
    KORMatchFrFBipar match(nullptr, &patch, combs);
    for (long side = 0; side < 4; ++side)
      match.SetTransitionContinuity(side, 0);
    match.SetDiffusion(1);
    match.Run();
    EXPECT_EQ(patch.GetDegreeU(), 3);
    EXPECT_EQ(patch.GetDegreeV(), 3);
    for (long side = 0; side < 4; ++side)
    {
      const std::vector<KORMathPoint> border = PatchMatchBorder(patch, side), kept = PatchMatchBorder(original, side);
      for (size_t k = 0; k < border.size(); ++k)
        EXPECT_LT(border[k].DistanceTo(kept[k]), 1e-9) << given << " " << side << " " << k;
    }
  }
}

// A plane matched to itself with G1 everywhere: the optimiser cannot lower a zero cost, so the patch
// is the one made without optimisation and nothing is reported.
TEST(KORMatchFrFBipar, OptimisationThatDoesNotLowerTheCostLeavesThePatch)
{
  KORFrFTestContainer container;
  const KORKnotVector ku = PatchMatchKnots(3, {0.0, 1.0, 2.0}), kv = PatchMatchKnots(3, {0.0, 1.0});
  const KORFrFNurbsBipar original = PatchMatchForm(ku, kv, [](long i, long j) {
    return KORMathPoint(1.5 * i + 0.1 * j * j, j - 0.2 * i, 0.0);
  });
  KORFrFCombMF* none[4] = {nullptr, nullptr, nullptr, nullptr};
  KORFrFNurbsBipar optimised(original), plain(original);
  std::string report;
  {
    const PatchMatchCapture capture;
    for (const long optimization : {1L, 0L})
    {
      KORMatchFrFBipar match(container.Factory(), optimization ? &optimised : &plain, none);
      for (long side = 0; side < 4; ++side)
        match.SetTransitionContinuity(side, 1);
      match.SetOptimization(optimization);
      match.Run();
    }
    report = capture.Text();
  }
  PatchMatchExpectSamePoles(optimised, plain, 0.0);
  EXPECT_EQ(report.find("Optimization REUSSIE"), std::string::npos);
  EXPECT_EQ(report.find("PB OPTIMISEUR"), std::string::npos);
}

// The cost in closed form on a tilted plane: reference normals turned by 5 degrees about the border
// cost 5 a sample, reversed ones nothing; a reference curvature against the plane's zero costs 1 a
// sample, and moving a free pole off the plane costs something.
TEST(KORMatchFrFBiparOp, CostAddsAnglesInDegreesAndRelativeCurvatureGaps)
{
  const KORKnotVector ku = PatchMatchKnots(3, {0.0, 1.0}), kv = PatchMatchKnots(3, {0.0, 1.0});
  KORFrFNurbsBipar plane = PatchMatchForm(ku, kv, [](long i, long j) { return PatchMatchTilted(i, 0.7 * j, 0.0); });
  const KORMathVector normal = PatchMatchTilted(0, 0, 1) - PatchMatchTilted(0, 0, 0);
  const KORMathVector border = PatchMatchTilted(1, 0, 0) - PatchMatchTilted(0, 0, 0);
  const double angle = 5.0 * std::acos(-1.0) / 180.0;
  const KORMathVector side = normal ^ border;
  const KORMathDirection turned(std::cos(angle) * normal + std::sin(angle) * side);
  long us[] = {2}, vs[] = {2};
  KORMathDirection moves[] = {KORMathDirection(normal)};
  double u[] = {0.0, 0.25, 0.5, 1.0}, v[] = {0.0, 0.0, 0.0, 0.0};
  struct Case
  {
    long continuity;
    KORMathDirection reference;
    double curvature;
    double expected;
  } const cases[] = {{1, turned, 0.0, 4 * 5.0}, {1, KORMathDirection(-1.0 * normal), 0.0, 0.0}, {2, turned, 0.2, 4.0},
                     {2, turned, 0.0, 0.0},     {0, turned, 0.0, 0.0}};
  for (const Case& c : cases)
  {
    KORMatchFrFBiparOp cost(&plane, 1, us, vs, moves);
    EXPECT_EQ(cost.Duplicate(), nullptr);
    EXPECT_STREQ(cost.IsA(), "KORMatchFrFBiparOp");
    cost.SetTransitionContinuity(0, c.continuity);
    cost.SetTransitionContinuity(7, 1);
    cost.SetRefParams(0, 4, u, v);
    KORMathDirection normals[4] = {c.reference, c.reference, c.reference, c.reference};
    KORMathDirection across[4] = {KORMathDirection(side), KORMathDirection(side), KORMathDirection(side),
                                  KORMathDirection(side)};
    double curvatures[4] = {c.curvature, c.curvature, c.curvature, c.curvature};
    cost.SetRefNormals(0, normals);
    cost.SetRefcurvatures(0, across, curvatures);
    const double x0[] = {0.0};
    EXPECT_NEAR(cost.Eval(x0), c.expected, 1e-9) << c.continuity << " " << c.expected;
    if (c.continuity == 1 && c.expected == 0.0)
    {
      const double x1[] = {0.3};
      EXPECT_GT(cost.Eval(x1), 1.0);
      EXPECT_NEAR(cost.Eval(x0), 0.0, 1e-9);
    }
  }
}
