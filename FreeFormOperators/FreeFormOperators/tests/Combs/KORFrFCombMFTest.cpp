#include "KORFrFChangeKnotVector.h"
#include "KORFrFCombMF.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPoints.h"
#include "KORRaisedId.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Pole (i, j) of the test patches: every pole distinct and readable from its indices.
KORMathPoint CombTestPole(long i, long j) { return KORMathPoint(double(i), double(j), 0.1 * i * i + 0.01 * j); }

// Bicubic in u on knots 0, 1, 3 (5 poles), quadratic in v on knots 0, 1, 2, 5 with multiplicities
// 3, 1, 2, 3 (6 poles).
KORFrFNurbsBipar CombTestPatch()
{
  const double uValues[] = {0, 1, 3}, vValues[] = {0, 1, 2, 5};
  const long uMult[] = {4, 1, 4}, vMult[] = {3, 1, 2, 3};
  const KORKnotVector ku(3, 0, 3, uValues, uMult), kv(2, 0, 4, vValues, vMult);
  const long nu = 5, nv = 6;
  KORMathSetOfPoints poles(nu * nv);
  for (long i = 1; i <= nu; ++i)
    for (long j = 1; j <= nv; ++j)
      poles.SetPoint(CombTestPole(i, j), (i - 1) * nv + (j - 1));
  return KORFrFNurbsBipar(&poles, 0, &ku, &kv, nu, nv, nullptr);
}

void ExpectCombKnots(const KORKnotVector& iKnots, const std::vector<double>& iValues, const std::vector<long>& iMults)
{
  ASSERT_EQ(iKnots.GetNumberOfKnots(), long(iValues.size()));
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  for (size_t k = 0; k < iValues.size(); ++k)
  {
    EXPECT_DOUBLE_EQ(knots[k], iValues[k]) << k;
    EXPECT_EQ(iKnots.GetKnotMultiplicity(long(k) + 1), iMults[k]) << k;
  }
}

// Form f (from 1) at a global parameter, through its arc polynomials.
KORMathPoint CombEvalForm(const KORMathNurbsMultiForm& iForm, long iFormRank, double iT)
{
  const KORKnotVector& knots = *iForm.GetKnotVector();
  const long arcs = knots.GetNumberOfArcs();
  std::vector<KORMathPolynomX*> x(arcs), y(arcs), z(arcs);
  iForm.GetEquations(iFormRank - 1, x.data(), y.data(), z.data(), nullptr);
  double local = 0.0;
  long arc = 0;
  knots.ConvertGlobalToLocalParameter(iT, local, arc);
  const size_t a = size_t(arc - 1);
  const KORMathPoint value(x[a]->Eval(local), y[a]->Eval(local), z[a]->Eval(local));
  for (size_t k = 0; k < size_t(arcs); ++k)
  {
    delete x[k];
    delete y[k];
    delete z[k];
  }
  return value;
}
} // namespace

// Comb indices (i along the border, j from it) onto patch indices for every side and orientation.
TEST(KORFrFCombMF, ControlPointsAndWeightsAreAddressedFromTheBorder)
{
  struct Case
  {
    long side, orientation, i, j, u, v;
  } const cases[] = {
    {0, 1, 1, 1, 1, 1}, {0, -1, 1, 1, 5, 1}, {0, 1, 4, 3, 4, 3},  {1, 1, 2, 1, 1, 2},
    {1, -1, 2, 3, 3, 5}, {2, 1, 1, 1, 1, 6}, {2, 1, 1, 2, 1, 5},  {2, -1, 2, 2, 4, 5},
    {3, 1, 1, 1, 5, 1},  {3, -1, 1, 2, 4, 6}, {3, 1, 6, 5, 1, 6},
  };
  KORFrFNurbsBipar patch = CombTestPatch();
  patch.BecomesRational();
  for (const Case& c : cases)
  {
    KORFrFCombMF comb(&patch, c.side);
    comb.SetTransitionSideOrientation(c.orientation);
    EXPECT_EQ(*comb.GetOneControlPointMF(c.i, c.j), CombTestPole(c.u, c.v)) << c.side << " " << c.i << c.j;
    const KORMathPoint moved(-7, 8, 9);
    comb.SetOneControlPointMF(c.i, c.j, &moved);
    comb.SetOneWeightMF(c.i, c.j, 2.5);
    EXPECT_EQ(*comb.GetOneControlPoint(c.u, c.v), moved);
    EXPECT_DOUBLE_EQ(comb.GetOneWeight(c.u, c.v), 2.5);
    EXPECT_DOUBLE_EQ(comb.GetOneWeightMF(c.i, c.j), 2.5);
    // The comb owns a copy: the patch keeps its pole.
    EXPECT_EQ(*patch.GetOneControlPoint(c.u, c.v), CombTestPole(c.u, c.v));
  }
}

TEST(KORFrFCombMF, SideOrientationCopyAndRefusals)
{
  KORFrFNurbsBipar patch = CombTestPatch();
  KORFrFCombMF comb(&patch, 1);
  EXPECT_EQ(comb.GetTransitionSide(), 1);
  EXPECT_EQ(comb.GetTransitionSideOrientation(), 1);
  comb.ReverseTransitionSideOrientation();
  comb.SetTransitionSide(3);
  KORFrFCombMF copy(comb);
  EXPECT_EQ(copy.GetTransitionSide(), 3);
  EXPECT_EQ(copy.GetTransitionSideOrientation(), -1);
  KORFrFCombMF assigned(&patch, 0);
  assigned = copy;
  const KORFrFCombMF& self = assigned;
  assigned = self;
  EXPECT_EQ(assigned.GetTransitionSide(), 3);
  EXPECT_EQ(assigned.GetTransitionSideOrientation(), -1);
  EXPECT_EQ(*assigned.GetOneControlPointMF(1, 1), CombTestPole(5, 6));

  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORFrFCombMF bad(&patch, 4); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORFrFCombMF bad(nullptr, 0); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { comb.SetTransitionSide(-1); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { comb.SetTransitionSideOrientation(0); }), 0x20008u);
  EXPECT_EQ(comb.GetTransitionSide(), 3);
}

// The k + 1 forms are the rows 1..k+1 from the border, read along the border in the comb's direction.
TEST(KORFrFCombMF, MultiFormHoldsTheRowsNearestTheBorder)
{
  KORFrFNurbsBipar patch = CombTestPatch();
  for (long side = 0; side < 4; ++side)
    for (long orientation : {1L, -1L})
      for (long k = 0; k <= 2; ++k)
      {
        KORFrFCombMF comb(&patch, side);
        comb.SetTransitionSideOrientation(orientation);
        const std::unique_ptr<KORFrFNurbsMultiForm> rows(comb.GetMultiForm(k));
        ASSERT_EQ(rows->GetNumberOfForms(), k + 1);
        const long along = side % 2 == 0 ? 5 : 6;
        ASSERT_EQ(rows->GetNumberOfCPsByForm(), along);
        for (long i = 1; i <= along; ++i)
          for (long f = 1; f <= k + 1; ++f)
            EXPECT_EQ(rows->GetOneControlPoint(i, f), *comb.GetOneControlPointMF(i, f))
              << side << " " << orientation << " " << k << " " << i << " " << f;
        // Its knots are the longitudinal ones.
        const std::unique_ptr<KORKnotVector> knots(comb.GetLongitudinalKnotVector());
        EXPECT_EQ(rows->GetKnotVector()->GetNumberOfKnots(), knots->GetNumberOfKnots());
      }
  KORFrFCombMF comb(&patch, 0);
  EXPECT_EQ(KORRaisedId([&] { delete comb.GetMultiForm(3); }), 0x20002u);
}

TEST(KORFrFCombMF, KnotVectorsStartAtTheBorderAndFollowTheOrientation)
{
  KORFrFNurbsBipar patch = CombTestPatch();
  const std::vector<double> vKnots = {0, 1, 2, 5}, vMirror = {0, 3, 4, 5};
  const std::vector<long> vMults = {3, 1, 2, 3}, vMirrorMults = {3, 2, 1, 3};
  const std::vector<double> uKnots = {0, 1, 3}, uMirror = {0, 2, 3};
  const std::vector<long> uMults = {4, 1, 4};
  struct Case
  {
    long side, orientation;
    const std::vector<double>& across;
    const std::vector<long>& acrossMults;
    const std::vector<double>& along;
    const std::vector<long>& alongMults;
  } const cases[] = {
    {0, 1, vKnots, vMults, uKnots, uMults},          {2, 1, vMirror, vMirrorMults, uKnots, uMults},
    {2, -1, vMirror, vMirrorMults, uMirror, uMults}, {1, 1, uKnots, uMults, vKnots, vMults},
    {3, 1, uMirror, uMults, vKnots, vMults},         {1, -1, uKnots, uMults, vMirror, vMirrorMults},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " orientation " << c.orientation);
    KORFrFCombMF comb(&patch, c.side);
    comb.SetTransitionSideOrientation(c.orientation);
    const std::unique_ptr<KORKnotVector> across(comb.GetTransverseKnotVector());
    const std::unique_ptr<KORKnotVector> along(comb.GetLongitudinalKnotVector());
    ExpectCombKnots(*across, c.across, c.acrossMults);
    ExpectCombKnots(*along, c.along, c.alongMults);
    EXPECT_EQ(across->GetIndexOffset(), 0);
  }
}

// A side-0 comb on a patch quadratic across, S(u, v) = (x(u), v, v^2) on v in [0, 1]: the opposite comb
// is the same polynomial on [-1, 0], whose Bezier rows are y: -1, -0.5, 0 and z: 1, 0, 0.
TEST(KORFrFCombMF, OppositeCombContinuesThePatchBeyondTheBorder)
{
  const double uValues[] = {0, 2};
  const long uMult[] = {2, 2};
  const KORKnotVector ku(1, 0, 2, uValues, uMult), kv(2);
  KORMathSetOfPoints poles(6);
  const double y[] = {0, 0.5, 1}, z[] = {0, 0, 1};
  for (long i = 0; i < 2; ++i)
    for (long j = 0; j < 3; ++j)
      poles.SetPoint(KORMathPoint(3.0 * i, y[j], z[j]), i * 3 + j);
  KORFrFNurbsBipar quadratic(&poles, 0, &ku, &kv, 2, 3, nullptr);
  KORFrFCombMF comb(&quadratic, 0);
  const std::unique_ptr<KORFrFCombMF> opposite(comb.ComputeOppositeCombMF());
  EXPECT_EQ(opposite->GetTransitionSide(), 2);
  const double yOut[] = {-1, -0.5, 0}, zOut[] = {1, 0, 0};
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 3; ++j)
    {
      const KORMathPoint pole = *opposite->GetOneControlPoint(i, j);
      EXPECT_NEAR(pole.DistanceTo(KORMathPoint(3.0 * (i - 1), yOut[j - 1], zOut[j - 1])), 0.0, 1e-12) << i << j;
    }
  ExpectCombKnots(*opposite->GetKnotVectorV(), {-1, 0}, {3, 3});

  // Side 1 on the non-uniform patch: a side-3 comb whose last u poles are the patch's first ones and
  // whose u range is the patch's first interval, its columns matching the patch's across the border.
  const KORFrFNurbsBipar patch = CombTestPatch();
  KORFrFNurbsBipar copy = patch;
  KORFrFCombMF side1(&copy, 1);
  side1.SetTransitionSideOrientation(-1);
  const std::unique_ptr<KORFrFCombMF> side3(side1.ComputeOppositeCombMF());
  EXPECT_EQ(side3->GetTransitionSide(), 3);
  EXPECT_EQ(side3->GetTransitionSideOrientation(), -1);
  const long nu = side3->GetNumberOfCPsU();
  for (long j = 1; j <= 6; ++j)
    EXPECT_NEAR(side3->GetOneControlPoint(nu, j)->DistanceTo(CombTestPole(1, j)), 0.0, 1e-12) << j;
  ExpectCombKnots(*side3->GetKnotVectorU(), {-1, 0}, {4, 4});
  // The patch's first arc in u, its cubic continued to u = -1.
  KORFrFNurbsMultiForm continued(&patch, 1);
  continued.ParametricExtend(1, -1.0);
  const KORFrFNurbsMultiForm after(side3.get(), 1);
  for (long f = 1; f <= 6; ++f)
    for (double t : {-1.0, -0.6, -0.25, 0.0})
      EXPECT_NEAR(CombEvalForm(after, f, t).DistanceTo(CombEvalForm(continued, f, t)), 0.0, 1e-12) << f << " " << t;
}

TEST(KORFrFChangeKnotVector, ReexpressesOnACopyOrInPlace)
{
  const KORFrFNurbsBipar patch = CombTestPatch();
  const KORFrFNurbsMultiForm columns(&patch, 2);
  const double refined[] = {0, 0.5, 1, 2, 3, 5};
  const long mults[] = {3, 1, 1, 2, 1, 3};
  const KORKnotVector target(2, 0, 6, refined, mults);

  KORFrFNurbsMultiForm given(columns);
  KORFrFChangeKnotVector onCopy(&given, &target, 0);
  const std::unique_ptr<KORFrFNurbsMultiForm> result(onCopy.GetResult());
  ASSERT_NE(result.get(), &given);
  EXPECT_EQ(given.GetKnotVector()->GetNumberOfKnots(), 4);
  ExpectCombKnots(*result->GetKnotVector(), {0, 0.5, 1, 2, 3, 5}, {3, 1, 1, 2, 1, 3});
  for (long f = 1; f <= columns.GetNumberOfForms(); ++f)
    for (double t : {0.0, 0.3, 0.5, 1.7, 2.0, 2.9, 4.2, 5.0})
      EXPECT_NEAR(CombEvalForm(*result, f, t).DistanceTo(CombEvalForm(columns, f, t)), 0.0, 1e-12) << f << " " << t;

  KORFrFChangeKnotVector inPlace(&given, &target, 1);
  EXPECT_EQ(inPlace.GetResult(), &given);
  EXPECT_EQ(given.GetKnotVector()->GetNumberOfKnots(), 6);

  // A plain math multi-form changed in place: it is rewritten and the caller gets the new copy too.
  KORMathNurbsMultiForm plain(columns);
  KORFrFChangeKnotVector plainInPlace(&plain, &target, 1);
  const std::unique_ptr<KORFrFNurbsMultiForm> plainResult(plainInPlace.GetResult());
  EXPECT_EQ(plain.GetKnotVector()->GetNumberOfKnots(), 6);
  EXPECT_EQ(plainResult->GetKnotVector()->GetNumberOfKnots(), 6);
  EXPECT_NEAR(CombEvalForm(plain, 3, 1.7).DistanceTo(CombEvalForm(columns, 3, 1.7)), 0.0, 1e-12);

  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORFrFChangeKnotVector bad(nullptr, &target, 0); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORFrFChangeKnotVector bad(&given, nullptr, 0); }), 0x20008u);
}
