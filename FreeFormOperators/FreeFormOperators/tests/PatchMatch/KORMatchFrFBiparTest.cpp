#include "KORBasicMatchFrFBipar.h"
#include "KORCapturedOutput.h"
#include "KORFrFCombMF.h"
#include "KORFrFNurbsBipar.h"
#include "KORMatchFrFBipar.h"
#include "KORMatchFrFBiparOp.h"
#include "PatchMatch/KORPatchMatchTestKit.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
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

// The ratio along a side's border nearest to a point: a scan, then golden sections around the best.
double PatchMatchNearestRatio(const PatchMatchSurface& iSurface, const KORFrFNurbsBipar& iForm, long iSide,
                              const KORMathPoint& iPoint)
{
  auto distance = [&](double iRatio) {
    double u = 0.0, v = 0.0;
    PatchMatchBorderParam(iForm, iSide, iRatio, u, v);
    return iSurface.Point(u, v).DistanceTo(iPoint);
  };
  double best = 0.0;
  for (int k = 1; k <= 200; ++k)
    if (distance(k / 200.0) < distance(best))
      best = k / 200.0;
  double a = std::max(0.0, best - 0.005), b = std::min(1.0, best + 0.005);
  const double golden = 0.5 * (std::sqrt(5.0) - 1.0);
  for (int k = 0; k < 60; ++k)
  {
    const double c = b - golden * (b - a), d = a + golden * (b - a);
    (distance(c) < distance(d) ? b : a) = (distance(c) < distance(d) ? d : c);
  }
  return 0.5 * (a + b);
}

// What the patch shows against a target along a side, at the optimiser's samples (2 n evenly spread
// parameters, n the poles along the side): the largest distance to the target's border, the largest
// angle between the normals (degrees) and the sum of the relative gaps between the normal curvatures
// across the side (the target's across its border, the patch's in that direction made tangent to it).
struct PatchMatchGaps
{
  double distance = 0.0;
  double angle = 0.0;
  double curvature = 0.0;
};

PatchMatchGaps PatchMatchGapsOf(const KORFrFNurbsBipar& iPatch, const KORFrFNurbsBipar& iTarget, long iSide)
{
  const PatchMatchSurface patch(iPatch), target(iTarget);
  const bool alongU = iSide == 0 || iSide == 2;
  const long count = 2 * (alongU ? iPatch.GetNumberOfCPsU() : iPatch.GetNumberOfCPsV());
  PatchMatchGaps gaps;
  for (long j = 0; j < count; ++j)
  {
    double u = 0.0, v = 0.0;
    PatchMatchBorderParam(iPatch, iSide, static_cast<double>(j) / static_cast<double>(count - 1), u, v);
    const KORMathPoint at = patch.Point(u, v);
    double tu = 0.0, tv = 0.0;
    PatchMatchBorderParam(iTarget, iSide, PatchMatchNearestRatio(target, iTarget, iSide, at), tu, tv);
    gaps.distance = std::max(gaps.distance, at.DistanceTo(target.Point(tu, tv)));
    const KORMathVector n = patch.Normal(u, v), reference = target.Normal(tu, tv);
    const double angle = std::atan2((n ^ reference).Norm(), std::fabs(n * reference));
    gaps.angle = std::max(gaps.angle, angle * 180.0 / std::acos(-1.0));
    const KORMathVector cross = alongU ? patch.Dv(u, v) : patch.Du(u, v);
    KORMathVector across = cross - (cross * reference) * reference;
    across.Normalize();
    const double wanted = target.NormalCurvature(tu, tv, across);
    const double got = (n * reference < 0.0 ? -1.0 : 1.0) * patch.NormalCurvature(u, v, across);
    gaps.curvature += std::fabs(wanted - got) / (std::fabs(wanted) + std::fabs(got));
  }
  return gaps;
}

// The value printed after a label of the report, from the first occurrence of iFrom on.
double PatchMatchReported(const std::string& iReport, const std::string& iLabel, std::size_t iFrom)
{
  const std::size_t at = iReport.find(iLabel, iFrom);
  if (at == std::string::npos)
    return std::nan("");
  return std::stod(iReport.substr(at + iLabel.size()));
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
    const KORCapturedOutput capture;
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

// G1 on side 0 and G2 on side 2 towards a differently bent target: the Coons rows carry the target's
// borders and cross tangents but not its curvature across side 2, so the optimisation of order 2 moves
// the third row off side 2 and lowers the cost. It prints what it did (the values it prints are the
// costs measured independently, before and after), moves no pole but its free ones, and the patch
// still lies on the target's borders with its normals, now also bending across side 2 as the target.
TEST(KORMatchFrFBipar, OptimisationLowersTheCostAndKeepsTheTargets)
{
  KORFrFTestContainer container;
  const KORKnotVector ku = PatchMatchKnots(3, {0.0, 0.6, 1.5, 2.0}), kv = PatchMatchKnots(3, {2.0, 2.5, 3.5, 4.0});
  const KORFrFNurbsBipar original = PatchMatchForm(ku, kv, [](long i, long j) { return PatchMatchSheet(i, j, 0.8); });
  const KORFrFNurbsBipar target = PatchMatchForm(ku, kv, [](long i, long j) {
    return PatchMatchSheet(i, j, -0.3) + KORMathVector(0.2, 0.1 * i, -0.05 * j * j);
  });
  KORFrFCombMF first = PatchMatchLoopComb(target, 0), third = PatchMatchLoopComb(target, 2);
  KORFrFCombMF* combs[4] = {&first, nullptr, &third, nullptr};
  KORFrFNurbsBipar optimised(original), plain(original);
  std::string report;
  {
    const KORCapturedOutput capture;
    for (const long optimization : {1L, 0L})
    {
      KORMatchFrFBipar match(container.Factory(), optimization ? &optimised : &plain, combs);
      const long continuities[4] = {1, 0, 2, 0};
      for (long side = 0; side < 4; ++side)
        match.SetTransitionContinuity(side, continuities[side]);
      match.SetDiffusion(1);
      match.SetOptimization(optimization);
      match.Run();
    }
    report = capture.Text();
  }

  const std::string stars = "*************************************************\n";
  const std::string head = stars + "*              Optimization REUSSIE             *\n* Ordre          : 2\n";
  const std::size_t block = report.find(head);
  ASSERT_NE(block, std::string::npos) << report;
  const double initial = PatchMatchReported(report, "* Valeur initiale: ", block);
  const double final = PatchMatchReported(report, "* Valeur finale  : ", block);
  EXPECT_NE(report.find("\n*                                               *\n" + stars, block), std::string::npos);
  EXPECT_LT(final, 0.1 * initial);

  const PatchMatchGaps before = PatchMatchGapsOf(plain, target, 2), after = PatchMatchGapsOf(optimised, target, 2);
  EXPECT_NEAR(before.curvature, initial, 1e-4 * initial);
  EXPECT_NEAR(after.curvature, final, 1e-5);

  // Only the free poles moved: the rows next to the G1 and G2 sides (order 1, rounding moves only) and
  // the third row off side 2 (order 2), between the first and last columns.
  const long nU = optimised.GetNumberOfCPsU(), nV = optimised.GetNumberOfCPsV();
  ASSERT_EQ(nU, plain.GetNumberOfCPsU());
  ASSERT_EQ(nV, plain.GetNumberOfCPsV());
  double moved = 0.0;
  for (long u = 1; u <= nU; ++u)
    for (long v = 1; v <= nV; ++v)
    {
      const double gap = optimised.GetOneControlPoint(u, v)->DistanceTo(*plain.GetOneControlPoint(u, v));
      const bool inner = u > 1 && u < nU;
      if (inner && v == nV - 2)
      {
        moved = std::max(moved, gap);
      }
      else if (inner && (v == 2 || v == nV - 1))
      {
        EXPECT_LT(gap, 1e-9) << u << " " << v;
      }
      else
      {
        EXPECT_EQ(gap, 0.0) << u << " " << v;
      }
    }
  EXPECT_GT(moved, 1e-3);

  for (const long side : {0L, 2L})
  {
    const PatchMatchGaps gaps = PatchMatchGapsOf(optimised, target, side);
    EXPECT_LT(gaps.distance, 1e-9) << side;
    EXPECT_LT(gaps.angle, 1e-6) << side;
  }
}
