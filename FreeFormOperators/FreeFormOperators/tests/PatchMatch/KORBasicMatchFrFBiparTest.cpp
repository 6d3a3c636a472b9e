#include "KORBasicMatchFrFBipar.h"
#include "KORFrFCombMF.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFOpeInputError.h"
#include "KORRaisedId.h"
#include "PatchMatch/KORPatchMatchTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Pole (i, r) of a side's table of rows.
KORMathPoint BasicRowPole(const KORFrFNurbsBipar& iForm, long iSide, long i, long r)
{
  const long nu = iForm.GetNumberOfCPsU(), nv = iForm.GetNumberOfCPsV();
  switch (iSide)
  {
  case 0: return *iForm.GetOneControlPoint(i, r);
  case 1: return *iForm.GetOneControlPoint(r, i);
  case 2: return *iForm.GetOneControlPoint(i, nv - r + 1);
  default: return *iForm.GetOneControlPoint(nu - r + 1, i);
  }
}

double BasicMeanCross(const KORFrFNurbsBipar& iForm, long iSide)
{
  const long n = iSide == 0 || iSide == 2 ? iForm.GetNumberOfCPsU() : iForm.GetNumberOfCPsV();
  double sum = 0.0;
  for (long i = 1; i <= n; ++i)
    sum += (BasicRowPole(iForm, iSide, i, 2) - BasicRowPole(iForm, iSide, i, 1)).Norm();
  return sum / static_cast<double>(n);
}

// Rational copies: weights varying over the grid.
KORFrFNurbsBipar BasicRational(const KORFrFNurbsBipar& iForm, double iPhase)
{
  KORFrFNurbsBipar rational(iForm);
  rational.BecomesRational();
  for (long i = 1; i <= rational.GetNumberOfCPsU(); ++i)
    for (long j = 1; j <= rational.GetNumberOfCPsV(); ++j)
      rational.SetOneWeight(i, j, 1.0 + 0.3 * std::sin(iPhase + 0.9 * i + 0.5 * j));
  return rational;
}
} // namespace

// Every side, every continuity, plain and rational: the border lies on the comb's, the normals agree
// across it (G1) and so do the normal curvatures across it (G2); the rows behind stay where they were.
// Knots are uniform across both directions: every side then reads spans of its own end.
TEST(KORBasicMatchFrFBipar, BorderTakesTheCombsPositionTangencyAndCurvature)
{
  const KORKnotVector ku = PatchMatchKnots(3, {0.0, 0.5, 1.0, 1.5}), kv = PatchMatchKnots(3, {1.0, 1.8, 2.6, 3.4});
  const KORFrFNurbsBipar plainPatch = PatchMatchForm(ku, kv, [](long i, long j) { return PatchMatchSheet(i, j, 1.0); });
  const KORFrFNurbsBipar plainTarget = PatchMatchForm(ku, kv, [](long i, long j) {
    return PatchMatchSheet(i, j, -0.6) + KORMathVector(0.05 * j, -0.02 * i, 0.3);
  });
  for (const long rational : {0L, 1L})
    for (long side = 0; side < 4; ++side)
      for (long continuity = 0; continuity <= 2; ++continuity)
      {
        const KORFrFNurbsBipar original = rational ? BasicRational(plainPatch, 0.3) : plainPatch;
        KORFrFNurbsBipar target = rational ? BasicRational(plainTarget, 1.1) : plainTarget;
        KORFrFNurbsBipar patch(original);
        KORFrFCombMF comb(&target, side);
        KORBasicMatchFrFBipar match(nullptr, &patch, &comb);
        match.SetMatchedSide(side);
        match.SetConnectionContinuity(continuity);
        match.Run();
        const PatchMatchSurface matched(patch), reference(target);
        for (long k = 0; k <= 49; ++k)
        {
          double u = 0, v = 0;
          PatchMatchBorderParam(patch, side, k / 49.0, u, v);
          EXPECT_LT(matched.Point(u, v).DistanceTo(reference.Point(u, v)), 1e-11) << side << continuity << k;
          if (continuity < 1)
            continue;
          EXPECT_LT(matched.Normal(u, v).GetAngleTo(reference.Normal(u, v)), 1e-9) << side << continuity << k;
          if (continuity < 2)
            continue;
          const KORMathVector across = side == 0 || side == 2 ? matched.Dv(u, v) : matched.Du(u, v);
          const double kappa = reference.NormalCurvature(u, v, across);
          EXPECT_NEAR(matched.NormalCurvature(u, v, across), kappa, 1e-7 * (1.0 + std::fabs(kappa)))
            << rational << side << k;
        }
        const long nu = patch.GetNumberOfCPsU(), nv = patch.GetNumberOfCPsV();
        for (long i = 1; i <= 6; ++i)
        {
          EXPECT_EQ(BasicRowPole(patch, side, i, continuity + 2), BasicRowPole(original, side, i, continuity + 2));
          // The matched rows of a rational patch take the comb's weights.
          for (long r = 1; rational && r <= continuity + 1; ++r)
          {
            const long pu = side == 0 || side == 2 ? i : (side == 1 ? r : nu - r + 1);
            const long pv = side == 1 || side == 3 ? i : (side == 0 ? r : nv - r + 1);
            EXPECT_EQ(patch.GetOneWeight(pu, pv), comb.GetOneWeightMF(i, r)) << side << i << r;
          }
        }
        EXPECT_EQ(patch.IsRational(), rational);
      }
}

// Tension 1 keeps the mean length of the cross vectors of the border, tension 2 doubles it; a comb
// whose cross vectors are all null leaves them null without a NaN.
TEST(KORBasicMatchFrFBipar, TensionScalesTheMeanCrossVector)
{
  const KORKnotVector ku = PatchMatchKnots(3, {0.0, 0.3, 1.4, 2.0}), kv = PatchMatchKnots(2, {0.0, 0.5, 2.0});
  const KORFrFNurbsBipar original = PatchMatchForm(ku, kv, [](long i, long j) { return PatchMatchSheet(i, j, 0.7); });
  KORFrFNurbsBipar target = PatchMatchForm(ku, kv, [](long i, long j) { return PatchMatchSheet(i, 2 * j, -0.4); });
  KORFrFNurbsBipar flat = PatchMatchForm(ku, kv, [](long i, long) { return PatchMatchSheet(i, 1, 0.2); });
  for (long side = 0; side < 4; ++side)
    for (const double tension : {1.0, 2.0, 0.5})
    {
      KORFrFNurbsBipar patch(original);
      KORFrFCombMF comb(&target, side);
      KORBasicMatchFrFBipar match(nullptr, &patch, &comb);
      match.SetMatchedSide(side);
      match.SetConnectionContinuity(1);
      match.SetTension(tension);
      match.Run();
      EXPECT_NEAR(BasicMeanCross(patch, side), tension * BasicMeanCross(original, side), 1e-12) << side << tension;

      // The flat target's rows across v coincide: its cross vectors along sides 0 and 2 are null.
      if (side == 1 || side == 3)
        continue;
      KORFrFNurbsBipar still(original);
      KORFrFCombMF nullComb(&flat, side);
      KORBasicMatchFrFBipar nullMatch(nullptr, &still, &nullComb);
      nullMatch.SetMatchedSide(side);
      nullMatch.SetConnectionContinuity(1);
      nullMatch.SetTension(tension);
      nullMatch.Run();
      for (long i = 1; i <= still.GetNumberOfCPsU(); ++i)
        EXPECT_EQ(BasicRowPole(still, side, i, 2), BasicRowPole(still, side, i, 1)) << i;
    }
}

// G0 with diffusion: row r moves by (N - r + 1) / N of the border's displacement, N = rows - opposite
// continuity - 1; the rows kept by the opposite side stay. A second run and a copy give the same.
TEST(KORBasicMatchFrFBipar, DiffusionSpreadsTheBorderDisplacementLinearly)
{
  const KORKnotVector ku = PatchMatchKnots(3, {0.0, 1.0, 2.0, 3.0, 4.0}), kv = PatchMatchKnots(3, {0.0, 1.0, 2.0});
  const KORFrFNurbsBipar original = PatchMatchForm(ku, kv, [](long i, long j) { return PatchMatchSheet(i, j, 0.5); });
  KORFrFNurbsBipar target = PatchMatchForm(ku, kv, [](long i, long j) {
    return PatchMatchSheet(i, j, 0.5) + KORMathVector(0.1 * j, 0.4, -0.2 * i);
  });
  for (const long opposite : {0L, 1L, -1L})
  {
    KORFrFNurbsBipar patch(original);
    KORFrFCombMF comb(&target, 3);
    KORBasicMatchFrFBipar match(nullptr, &patch, &comb);
    match.SetMatchedSide(3);
    match.SetOppositeSideContinuity(opposite);
    match.SetDiffusion(1);
    match.Run();
    const long rows = patch.GetNumberOfCPsU();
    const long n = rows - opposite - 1;
    for (long i = 1; i <= patch.GetNumberOfCPsV(); ++i)
    {
      const KORMathVector delta = BasicRowPole(target, 3, i, 1) - BasicRowPole(original, 3, i, 1);
      for (long r = 1; r <= rows; ++r)
      {
        const double part = r <= n ? static_cast<double>(n - r + 1) / static_cast<double>(n) : 0.0;
        EXPECT_LT(BasicRowPole(patch, 3, i, r).DistanceTo(BasicRowPole(original, 3, i, r) + part * delta), 1e-12)
          << opposite << " " << i << " " << r;
      }
    }
    KORFrFNurbsBipar first(patch);
    KORBasicMatchFrFBipar copy(match);
    match.Run();
    copy.Run();
    for (long u = 1; u <= patch.GetNumberOfCPsU(); ++u)
      for (long v = 1; v <= patch.GetNumberOfCPsV(); ++v)
        EXPECT_EQ(*patch.GetOneControlPoint(u, v), *first.GetOneControlPoint(u, v));
  }
}

TEST(KORBasicMatchFrFBipar, BadSidesShortCombsAndMissingRowsRaise)
{
  const KORKnotVector ku = PatchMatchKnots(3, {0.0, 1.0, 2.0}), kv = PatchMatchKnots(1, {0.0, 1.0});
  KORFrFNurbsBipar patch = PatchMatchForm(ku, kv, [](long i, long j) { return PatchMatchSheet(i, j, 0.5); });
  const KORKnotVector shortU = PatchMatchKnots(3, {0.0, 1.0});
  KORFrFNurbsBipar shortTarget = PatchMatchForm(shortU, kv, [](long i, long j) { return PatchMatchSheet(i, j, 0.1); });
  KORFrFCombMF comb(&patch, 0);
  KORFrFCombMF shortComb(&shortTarget, 0);
  EXPECT_EQ(KORRaisedId([&] { KORBasicMatchFrFBipar(nullptr, nullptr, &comb); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { KORBasicMatchFrFBipar(nullptr, &patch, nullptr); }), 0x20003u);
  KORBasicMatchFrFBipar match(nullptr, &patch, &comb);
  for (const long side : {-1L, 4L})
    EXPECT_EQ(KORRaisedId([&] { match.SetMatchedSide(side); }), 0x20008u) << side;
  EXPECT_EQ(match.GetMatchedSide(), 0);
  EXPECT_EQ(KORRaisedId([&] { match.SetConnectionContinuity(3); }), 0x20008u);
  // Two rows across v cannot take a curvature.
  match.SetConnectionContinuity(1);
  EXPECT_EQ(KORRaisedId([&] { match.Run(); }), 0u);
  const KORKnotVector tall = PatchMatchKnots(2, {0.0, 1.0});
  KORFrFNurbsBipar tallTarget = PatchMatchForm(ku, tall, [](long i, long j) { return PatchMatchSheet(i, j, 0.3); });
  KORFrFCombMF tallComb(&tallTarget, 0);
  KORBasicMatchFrFBipar curvatureMatch(nullptr, &patch, &tallComb);
  curvatureMatch.SetConnectionContinuity(2);
  EXPECT_EQ(KORRaisedId([&] { curvatureMatch.Run(); }), 0x20008u);
  KORBasicMatchFrFBipar shortMatch(nullptr, &patch, &shortComb);
  EXPECT_EQ(KORRaisedId([&] { shortMatch.Run(); }), 0x20008u);
}
