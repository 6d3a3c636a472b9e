#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFSolveur.h"
#include "KORKnotVector.h"
#include "KORMathInputError.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORMathSetOfPoints.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestPatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
bool SolveurSameBits(const KORMathPoint& iA, const KORMathPoint& iB)
{
  return iA.GetX() == iB.GetX() && iA.GetY() == iB.GetY() && iA.GetZ() == iB.GetZ();
}

// A clamped cubic multiform of 7 poles per form on uniform knots 0..4, forms given pole lists.
KORFrFNurbsMultiForm SolveurForm(const std::vector<std::vector<KORMathPoint>>& iForms,
                                 const KORKnotVector& knots = KORKnotVector(3, 0, 4, 0.0, 1.0))
{
  const size_t forms = iForms.size(), poles = iForms[0].size();
  KORMathSetOfPoints set(static_cast<long>(forms * poles));
  for (size_t f = 0; f < forms; ++f)
    for (size_t j = 0; j < poles; ++j)
      set.SetPoint(iForms[f][j], static_cast<long>(j * forms + f));
  return KORFrFNurbsMultiForm(&set, 0, &knots, 3, static_cast<long>(forms), nullptr);
}

std::vector<KORMathPoint> SolveurWavy(double iShift)
{
  std::vector<KORMathPoint> poles;
  for (long j = 0; j < 7; ++j)
    poles.emplace_back(j + iShift, ((j * 5) % 3) - 1.0, iShift * (j % 2));
  return poles;
}
} // namespace

TEST(KORFrFSolveur, PatchEnergies)
{
  // The L2 term alone gives back the patch.
  KORFrFNurbsBipar patch = KORFrFIrregularPlanarPatch();
  const KORFrFNurbsBipar original = KORFrFIrregularPlanarPatch();
  const long none[4] = {0, 0, 0, 0};
  KORFrFSolveur l2(patch, none, ADVANCED);
  l2.ComputeEnergy(0.0, 0.0);
  l2.Run();
  for (long i = 1; i <= 6; ++i)
    for (long j = 1; j <= 5; ++j)
      EXPECT_NEAR((*patch.GetOneControlPoint(i, j) - *original.GetOneControlPoint(i, j)).Norm(), 0.0, 1e-12);

  // Smoothing at construction (BASIC) with one fixed row per side: the border keeps its bits, the
  // plane stays the plane, inner poles move, and a second run changes nothing.
  KORFrFNurbsBipar smoothed = KORFrFIrregularPlanarPatch();
  const long borders[4] = {1, 1, 1, 1};
  KORFrFSolveur solver(smoothed, borders, BASIC);
  bool moved = false;
  for (long i = 1; i <= 6; ++i)
    for (long j = 1; j <= 5; ++j)
    {
      const KORMathPoint& got = *smoothed.GetOneControlPoint(i, j);
      const KORMathPoint& old = *original.GetOneControlPoint(i, j);
      EXPECT_EQ(got.GetZ(), 0.0);
      if (i == 1 || i == 6 || j == 1 || j == 5)
        EXPECT_TRUE(SolveurSameBits(got, old)) << i << " " << j;
      else
        moved = moved || (got - old).Norm() > 1e-6;
    }
  EXPECT_TRUE(moved);
  const KORFrFNurbsBipar first(smoothed);
  solver.Run();
  for (long i = 1; i <= 6; ++i)
    for (long j = 1; j <= 5; ++j)
      EXPECT_NEAR((*smoothed.GetOneControlPoint(i, j) - *first.GetOneControlPoint(i, j)).Norm(), 0.0, 1e-12);

  // A target boundary on side 2 (v high) is reached by the solved patch.
  KORMathSetOfPoints target(6);
  for (long i = 0; i < 6; ++i)
    target.SetPoint(KORMathPoint(i, 4.5, 1.0 + 0.1 * i), i);
  KORFrFNurbsMultiForm boundary(&target, 6, 1);
  KORFrFNurbsBipar targeted = KORFrFIrregularPlanarPatch();
  KORFrFSolveur withTarget(targeted, none, ADVANCED);
  withTarget.SetTargetBoundary(2, boundary, 0);
  withTarget.ComputeEnergy(1.0, 1.0);
  withTarget.Run();
  for (long i = 0; i < 6; ++i)
    EXPECT_TRUE(SolveurSameBits(*targeted.GetOneControlPoint(i + 1, 5), target.GetPoint(i))) << i;
}

TEST(KORFrFSolveur, MultiFormForms)
{
  // Every form keeps its own fixed poles; the curvature term leaves a straight uniform form as it is,
  // and a translated form is solved into the translated solution (each form pulled to its own poles).
  std::vector<KORMathPoint> straight;
  const KORKnotVector knots(3, 0, 4, 0.0, 1.0);
  for (long j = 0; j < 7; ++j)
  {
    const double g = knots.ParameterAssociatedToVertexRank(j + 1);
    straight.emplace_back(2.0 * g, 1.0 - g, 0.5 * g);
  }
  std::vector<KORMathPoint> moved = SolveurWavy(0.0);
  const KORMathVector shift(3.0, 2.0, 1.0);
  for (KORMathPoint& p : moved)
    p = p + shift;
  KORFrFNurbsMultiForm form = SolveurForm({SolveurWavy(0.0), straight, moved});
  const KORFrFNurbsMultiForm original(form);
  const long ends[2] = {2, 1};
  KORFrFSolveur solver(form, ends, ADVANCED);
  solver.ComputeEnergy(0.0, 1.0);
  solver.Run();
  for (long f = 1; f <= 3; ++f)
    for (long j = 1; j <= 7; ++j)
    {
      const KORMathPoint got = form.GetOneControlPoint(j, f), old = original.GetOneControlPoint(j, f);
      if (j <= 2 || j == 7)
      {
        EXPECT_TRUE(SolveurSameBits(got, old)) << f << " " << j;
      }
      else if (f == 2)
      {
        EXPECT_NEAR((got - old).Norm(), 0.0, 1e-12) << j;
      }
      else if (f == 3)
      {
        EXPECT_NEAR((got - (form.GetOneControlPoint(j, 1) + shift)).Norm(), 0.0, 1e-12) << j;
      }
    }
  EXPECT_GT((form.GetOneControlPoint(4, 1) - original.GetOneControlPoint(4, 1)).Norm(), 1e-6);
}

TEST(KORFrFSolveur, LeastSquaresTermRecoversTheCurveOfThePoints)
{
  // Points sampled on a known cubic; the solver starts from another form and, with the least-squares
  // term alone, lands on the known poles.
  KORFrFNurbsMultiForm truth = SolveurForm({SolveurWavy(1.0)});
  KORFrFNurbsMultiForm form = SolveurForm({SolveurWavy(0.0)});
  const long none[2] = {0, 0};
  KORFrFSolveur solver(form, none, ADVANCED);
  const long count = 21;
  std::vector<double> params, points;
  for (long i = 0; i < count; ++i)
  {
    const double t = 4.0 * i / (count - 1);
    params.push_back(t);
    // The truth evaluated by de Boor on its own poles.
    std::vector<double> u = {0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4};
    long span = std::min(6L, 3 + static_cast<long>(std::floor(t)));
    std::vector<KORMathPoint> d;
    for (long j = span - 3; j <= span; ++j)
      d.push_back(truth.GetOneControlPoint(j + 1, 1));
    for (long r = 1; r <= 3; ++r)
      for (long j = 3; j >= r; --j)
      {
        const long i0 = span - 3 + j;
        const double a = (t - u[i0]) / (u[i0 + 4 - r] - u[i0]);
        d[j] = KORMathPoint() + (1.0 - a) * (d[j - 1] - KORMathPoint()) + a * (d[j] - KORMathPoint());
      }
    points.insert(points.end(), {d[3].GetX(), d[3].GetY(), d[3].GetZ()});
  }
  KORMathNxNFullSymMatrix normal(7);
  std::vector<double> rhs(21);
  long n = count, weak = 0, singular = -1, arcs[8] = {-1};
  solver.EcartMatrixForLiss(points.data(), params.data(), n, rhs.data(), &normal, weak, singular, arcs);
  EXPECT_EQ(singular, 0);
  EXPECT_EQ(weak, 0);
  EXPECT_EQ(arcs[0], 0);
  EXPECT_EQ(solver.CheckDeterminant(), 0);
  solver.UnSetL2Term();
  solver.SetOtherMatrix(normal, rhs.data());
  solver.ComputeEnergy(0.0, 0.0);
  solver.Run();
  for (long j = 1; j <= 7; ++j)
    EXPECT_NEAR((form.GetOneControlPoint(j, 1) - truth.GetOneControlPoint(j, 1)).Norm(), 0.0, 1e-10) << j;

  // Points only beyond the first arc: the first arc (reported as 2) lacks data.
  std::vector<double> late = {1.5, 2.0, 2.5, 3.0, 3.5, 4.0};
  std::vector<double> latePoints(18, 1.0);
  long lateCount = 6;
  weak = 0;
  solver.EcartMatrixForLiss(latePoints.data(), late.data(), lateCount, rhs.data(), &normal, weak, singular, arcs);
  EXPECT_EQ(weak, 1);
  EXPECT_EQ(singular, 1);
  ASSERT_GE(arcs[0], 1);
  EXPECT_EQ(arcs[1], 2);
  long found = 0, arc = 0;
  solver.LocalEcart(normal, found, arc);
  EXPECT_EQ(found, 1);
}

TEST(KORFrFSolveur, BorderRowsWithoutSamplesAreFixed)
{
  KORFrFNurbsBipar patch = KORFrFIrregularPlanarPatch();
  const long none[4] = {0, 0, 0, 0};
  KORFrFSolveur solver(patch, none, ADVANCED);
  // Samples in the last u arc and the first v arc only (the first and last samples do not count).
  std::vector<double> u = {0.0, 2.5, 2.6, 2.7, 0.0}, v = {2.0, 0.2, 0.4, 0.6, 2.0};
  long count = 5;
  solver.LocalEcart(u.data(), v.data(), count);
  // u: poles 3..6 are hit, so columns 0 and 1 are free of data; v: poles 1..4 hit, the last row not.
  // Fixed rows then hold the unhit poles at their reference values through a run.
  solver.ComputeEnergy(1.0, 1.0);
  const KORFrFNurbsBipar before = KORFrFIrregularPlanarPatch();
  solver.Run();
  for (long i = 1; i <= 2; ++i)
    for (long j = 1; j <= 5; ++j)
      EXPECT_TRUE(SolveurSameBits(*patch.GetOneControlPoint(i, j), *before.GetOneControlPoint(i, j))) << i << j;
  for (long i = 1; i <= 6; ++i)
    EXPECT_TRUE(SolveurSameBits(*patch.GetOneControlPoint(i, 5), *before.GetOneControlPoint(i, 5))) << i;
  EXPECT_GT((*patch.GetOneControlPoint(4, 3) - *before.GetOneControlPoint(4, 3)).Norm(), 1e-6);
}

TEST(KORFrFSolveur, Refusals)
{
  KORFrFNurbsMultiForm four = SolveurForm({{{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}}}, KORKnotVector(3));
  std::vector<KORMathPoint> huge;
  for (long j = 0; j < 7; ++j)
    huge.emplace_back(j * 1e14, 0.0, 0.0);
  KORFrFNurbsMultiForm far = SolveurForm({huge});
  KORFrFNurbsMultiForm nothing;
  const long twoAndTwo[2] = {2, 2}, none[2] = {0, 0};
  struct Case
  {
    const char* name;
    std::function<void()> call;
    const char* parameter;
  };
  const Case cases[] = {
      {"too many fixed", [&] { KORFrFSolveur s(four, twoAndTwo, ADVANCED); }, "MultiForm's Degree is not high enough"},
      {"domain too long", [&] { KORFrFSolveur s(far, none, ADVANCED); }, "MultiForm's not valid"},
      {"empty multiform", [&] { KORFrFSolveur s(nothing, none, ADVANCED); }, "MultiForm's not valid"},
  };
  for (const Case& c : cases)
  {
    std::string text;
    try
    {
      c.call();
    }
    catch (const KORFrFOpeInputError& error)
    {
      EXPECT_EQ(error.GetId(), 0x20008u);
      text = error.GetStringParameter(1);
    }
    EXPECT_EQ(text, c.parameter) << c.name;
  }

  // No term at all: the system is singular, and the form is left as it was.
  KORFrFNurbsMultiForm form = SolveurForm({SolveurWavy(0.0)});
  const KORFrFNurbsMultiForm original(form);
  KORFrFSolveur empty(form, none, ADVANCED);
  empty.UnSetL2Term();
  empty.ComputeEnergy(0.0, 0.0);
  EXPECT_EQ(empty.CheckDeterminant(), 1);
  EXPECT_EQ(KORRaisedId<KORMathInputError>([&] { empty.Run(); }), 0x20001u);
  for (long j = 1; j <= 7; ++j)
    EXPECT_TRUE(SolveurSameBits(form.GetOneControlPoint(j, 1), original.GetOneControlPoint(j, 1)));
}
