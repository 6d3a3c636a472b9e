#include "DMErrorFrame.h"
#include "DSBinomial.h"
#include "DS_bspline_basis_func.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Clamped knots (full vector) of a basis from its distinct knots and reduced positions.
std::vector<double> FullKnots(const DS_bspline_basis_func& iBasis)
{
  std::vector<double> full;
  full.push_back(iBasis.knot()[0]);
  int previous = -1;
  for (int i = 0; i < iBasis.knot_count(); ++i)
  {
    for (int p = previous + 1; p <= iBasis.knot_index()[i]; ++p)
      full.push_back(iBasis.knot()[i]);
    previous = iBasis.knot_index()[i];
  }
  full.push_back(full.back());
  return full;
}

// Textbook recursion N_{i,p} (right-open spans, the last span closed) and its derivatives by the
// derivative recursion: an independent evaluation.
double NaiveBasis(const std::vector<double>& iKnots, int iIndex, int iDegree, int iDerivative, double iX,
                  double iLastKnot)
{
  if (iDerivative > iDegree)
    return 0.0;
  if (iDerivative > 0)
  {
    double value = 0.0;
    const double leftSpan = iKnots[iIndex + iDegree] - iKnots[iIndex];
    const double rightSpan = iKnots[iIndex + iDegree + 1] - iKnots[iIndex + 1];
    if (leftSpan > 0.0)
      value += iDegree / leftSpan * NaiveBasis(iKnots, iIndex, iDegree - 1, iDerivative - 1, iX, iLastKnot);
    if (rightSpan > 0.0)
      value -= iDegree / rightSpan * NaiveBasis(iKnots, iIndex + 1, iDegree - 1, iDerivative - 1, iX, iLastKnot);
    return value;
  }
  if (iDegree == 0)
  {
    const double a = iKnots[iIndex];
    const double b = iKnots[iIndex + 1];
    if (a < b && iX >= a && (iX < b || (b == iLastKnot && iX <= b)))
      return 1.0;
    return 0.0;
  }
  double value = 0.0;
  const double leftSpan = iKnots[iIndex + iDegree] - iKnots[iIndex];
  const double rightSpan = iKnots[iIndex + iDegree + 1] - iKnots[iIndex + 1];
  if (leftSpan > 0.0)
    value += (iX - iKnots[iIndex]) / leftSpan * NaiveBasis(iKnots, iIndex, iDegree - 1, 0, iX, iLastKnot);
  if (rightSpan > 0.0)
    value += (iKnots[iIndex + iDegree + 1] - iX) / rightSpan *
             NaiveBasis(iKnots, iIndex + 1, iDegree - 1, 0, iX, iLastKnot);
  return value;
}

struct ElementValues
{
  std::vector<int> dofs;
  std::vector<double> out; // [level][point][k]
};

ElementValues Evaluate(DS_bspline_basis_func& ioBasis, int iElem, const std::vector<double>& iPts, int iLevels)
{
  ElementValues values;
  values.dofs.assign(ioBasis.order(), -1);
  values.out.assign(iPts.size() * ioBasis.order() * iLevels, 7.0);
  const int rc = ioBasis.eval_elem(iElem, static_cast<int>(iPts.size()), iLevels, iPts.data(), ioBasis.order(),
                                   values.dofs.data(), static_cast<int>(values.out.size()), values.out.data());
  EXPECT_EQ(rc, 0);
  return values;
}

double Binomial(int n, int k)
{
  double value = 1.0;
  for (int i = 1; i <= k; ++i)
    value = value * (n - k + i) / i;
  return value;
}

// k-th derivative in t of the Bernstein polynomial B_{i,n}(t).
double BernsteinDerivative(int iN, int iI, int iK, double iT)
{
  if (iK == 0)
  {
    if (iI < 0 || iI > iN)
      return 0.0;
    return Binomial(iN, iI) * std::pow(iT, iI) * std::pow(1.0 - iT, iN - iI);
  }
  if (iN == 0)
    return 0.0;
  return iN * (BernsteinDerivative(iN - 1, iI - 1, iK - 1, iT) - BernsteinDerivative(iN - 1, iI, iK - 1, iT));
}

std::unique_ptr<DS_bspline_basis_func> MakeBasis(int iDegree, const std::vector<double>& iKnots,
                                                 const std::vector<int>& iIndex)
{
  const int dofCount = iIndex.back() + 2 - iDegree;
  return std::make_unique<DS_bspline_basis_func>(iDegree, dofCount, static_cast<int>(iKnots.size()), iIndex.data(),
                                                 iKnots.data());
}
} // namespace

TEST(DS_bspline_basis_func, OneElementClampedCubicIsBernsteinWithThreeDerivatives)
{
  struct Case
  {
    double a;
    double b;
  };
  for (const Case c : {Case{0.0, 1.0}, Case{-2.5, 4.0}, Case{1e3, 1e3 + 0.125}})
  {
    auto basis = MakeBasis(3, {c.a, c.b}, {2, 5});
    ASSERT_EQ(basis->elem_count(), 1);
    ASSERT_EQ(basis->dof_count(), 4);
    std::vector<double> pts;
    for (int k = 0; k <= 40; ++k)
      pts.push_back(c.a + (c.b - c.a) * k / 40.0);
    const ElementValues values = Evaluate(*basis, 0, pts, 4);
    EXPECT_EQ(values.dofs, (std::vector<int>{0, 1, 2, 3}));
    const double h = c.b - c.a;
    for (std::size_t k = 0; k < pts.size(); ++k)
    {
      const double t = (pts[k] - c.a) / h;
      for (int level = 0; level < 4; ++level)
        for (int i = 0; i < 4; ++i)
        {
          const double truth = BernsteinDerivative(3, i, level, t) / std::pow(h, level);
          const double got = values.out[(level * pts.size() + k) * 4 + i];
          EXPECT_NEAR(got, truth, 1e-12 * (1.0 + std::fabs(truth)) * std::pow(1.0 / h, level) * (1.0 + c.a / h * 1e-3))
              << "level " << level << " i " << i << " t " << t;
        }
    }
  }
}

TEST(DS_bspline_basis_func, MatchesTheTextbookRecursionAndSumsToOne)
{
  struct Case
  {
    int degree;
    std::vector<double> knots;
    std::vector<int> index;
  };
  const std::vector<Case> cases = {
      {3, {0.0, 0.3, 0.7, 1.0}, {2, 3, 4, 7}},
      {5, {-1.0, -0.2, 0.1, 0.15, 2.0}, {4, 6, 7, 10, 15}}, // a double and a triple interior knot
      {4, {0.0, 0.5, 1.0}, {3, 4, 8}},
      {2, {3.0, 3.5, 4.0, 6.0}, {1, 3, 4, 6}},                // a C0 knot
      {1, {0.0, 1.0, 3.0}, {0, 1, 2}},
  };
  for (const Case& c : cases)
  {
    auto basis = MakeBasis(c.degree, c.knots, c.index);
    const std::vector<double> full = FullKnots(*basis);
    const double lastKnot = full.back();
    const int levels = 4;
    for (int e = 0; e < basis->elem_count(); ++e)
    {
      std::vector<double> pts;
      for (int k = 0; k < 12; ++k)
        pts.push_back(basis->elem_start(e) + basis->elem_size(e) * (k + 0.37) / 12.5);
      const ElementValues values = Evaluate(*basis, e, pts, levels);
      for (std::size_t k = 0; k < pts.size(); ++k)
      {
        for (int level = 0; level < levels; ++level)
        {
          double rowSum = 0.0;
          double scale = 1.0;
          for (int i = 0; i < basis->order(); ++i)
          {
            const double got = values.out[(level * pts.size() + k) * basis->order() + i];
            const double truth = NaiveBasis(full, values.dofs[i], c.degree, level, pts[k], lastKnot);
            scale = std::max(scale, std::fabs(truth));
            EXPECT_NEAR(got, truth, 1e-11 * (1.0 + std::fabs(truth)))
                << "degree " << c.degree << " elem " << e << " level " << level << " k " << i;
            rowSum += got;
          }
          EXPECT_NEAR(rowSum, level == 0 ? 1.0 : 0.0, 1e-12 * scale) << "level " << level;
        }
      }
    }
  }
}

TEST(DS_bspline_basis_func, KnownValuesAtAPoint)
{
  auto cubic = MakeBasis(3, {0.0, 1.0}, {2, 5});
  const ElementValues c = Evaluate(*cubic, 0, {0.3}, 4);
  const std::vector<double> expected = {0.343, 0.441, 0.189, 0.027, -1.47, 0.21, 0.99, 0.27,
                                        4.2,   -6.6,  0.6,   1.8,   -6.0,  18.0, -18.0, 6.0};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(c.out[i], expected[i], 1e-12);
  auto quartic = MakeBasis(4, {0.0, 0.5, 1.0}, {3, 4, 8});
  const ElementValues q = Evaluate(*quartic, 0, {0.2}, 4);
  const std::vector<double> third = {-115.2, 192.0, -86.4, 0.0, 9.6};
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(q.out[3 * 5 + i], third[i], 1e-10);
}

TEST(DS_bspline_basis_func, EvalRefusesBadElementsAndPoints)
{
  auto basis = MakeBasis(3, {0.0, 0.5, 1.0}, {2, 3, 6});
  std::vector<double> out(64);
  std::vector<int> dofs(4);
  const double eps = 1e-6; // above DS_tolerance * 0.001
  const double inside = 0.5 + 1e-12;
  struct Case
  {
    int elem;
    double x;
    int rc;
  };
  for (const Case c : {Case{0, -eps, -1}, Case{0, 0.5 + eps, -1}, Case{0, inside, 0}, Case{2, 0.7, -1},
                       Case{-1, 0.2, -1}, Case{1, std::nan(""), -1}, Case{1, 0.5, 0}})
    EXPECT_EQ(basis->eval_elem(c.elem, 1, 4, &c.x, 4, dofs.data(), 64, out.data()), c.rc) << c.elem << " " << c.x;
  // An output buffer too small is refused, not overrun.
  const double x = 0.25;
  EXPECT_EQ(basis->eval_elem(0, 1, 4, &x, 4, dofs.data(), 15, out.data()), -1);
}

TEST(DS_bspline_basis_func, FindElemAtKnotsEndsAndBelowTheStart)
{
  auto basis = MakeBasis(3, {1.0, 1.5, 2.5, 4.0}, {2, 3, 4, 7});
  ASSERT_EQ(basis->elem_count(), 3);
  const double small = 1e-12;
  const double off = 1e-6;
  struct Case
  {
    double x;
    int side;
    int elem;
  };
  const Case cases[] = {
      {1.0, -1, 0},         {1.0, 0, 0},         {1.0, 1, 0},          {1.0 - small, 0, 0}, // start
      {4.0, -1, 2},         {4.0, 0, 2},         {4.0, 1, 2},          {4.0 + small, 1, 2}, // end
      {1.5, -1, 1},         {1.5, 0, 0},         {1.5, 1, 1},                                // interior knots
      {2.5, -1, 2},         {2.5 - small, 0, 1}, {2.5 + small, 1, 2},  {2.0, 0, 1},
      {2.0, 1, 1},          {2.0, -1, 1},        {1.0 - off, -1, -1},  {1.0 - off, 0, -1}, // off the domain
      {1.0 - off, 1, -1},   {4.0 + off, -1, -1}, {4.0 + off, 1, -1},   {std::nan(""), -1, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(basis->find_elem(c.x, c.side), c.elem) << c.x << " side " << c.side;
}

TEST(DS_bspline_basis_func, StructureAndEdits)
{
  auto cubic = MakeBasis(3, {0.0, 1.0}, {2, 5});
  EXPECT_EQ(cubic->first_knot(), 0);
  EXPECT_EQ(cubic->cont_at_elem_start(0), -1);
  EXPECT_EQ(cubic->cont_at_elem_end(0), -1);
  ASSERT_EQ(cubic->insert_knot(0, nullptr), 0);
  EXPECT_EQ(std::vector<double>(cubic->knot(), cubic->knot() + 3), (std::vector<double>{0.0, 0.5, 1.0}));
  EXPECT_EQ(std::vector<int>(cubic->knot_index(), cubic->knot_index() + 3), (std::vector<int>{2, 3, 6}));
  EXPECT_EQ(cubic->dof_count(), 5);
  EXPECT_EQ(cubic->elem_count(), 2);
  EXPECT_EQ(cubic->cont_at_elem_end(0), 2);
  EXPECT_EQ(cubic->cont_at_elem_start(1), 2);
  std::vector<int> dofs(4);
  cubic->elem_dofs(1, dofs.data());
  EXPECT_EQ(dofs, (std::vector<int>{1, 2, 3, 4}));

  // Refusals leave the basis unchanged.
  const double atStart = 0.5 + 1e-12;
  const double outside = 0.75;
  EXPECT_EQ(cubic->insert_knot(1, &atStart), -1);
  EXPECT_EQ(cubic->insert_knot(0, &outside), -1);
  EXPECT_EQ(cubic->insert_knot(2, nullptr), -1);
  EXPECT_EQ(cubic->scale_knots(1e-9), -1);
  EXPECT_EQ(cubic->knot_count(), 3);

  std::unique_ptr<DS_bspline_basis_func> kept(static_cast<DS_bspline_basis_func*>(cubic->copy()));
  ASSERT_TRUE(kept);
  kept->elevate_degree(0);
  EXPECT_EQ(std::vector<int>(kept->knot_index(), kept->knot_index() + 3), (std::vector<int>{3, 5, 9}));
  EXPECT_EQ(kept->dof_count(), 7);
  EXPECT_EQ(kept->cont_at_elem_end(0), 2);

  auto single = MakeBasis(3, {0.0, 1.0}, {2, 5});
  single->elevate_degree(1);
  EXPECT_EQ(single->degree(), 4);
  EXPECT_EQ(std::vector<int>(single->knot_index(), single->knot_index() + 2), (std::vector<int>{3, 7}));
  EXPECT_EQ(single->dof_count(), 5);
  // The elevated basis still evaluates to a partition of unity.
  const ElementValues values = Evaluate(*single, 0, {0.3}, 1);
  double sum = 0.0;
  for (double v : values.out)
    sum += v;
  EXPECT_NEAR(sum, 1.0, 1e-14);

  single->extend_ends(3);
  EXPECT_DOUBLE_EQ(single->elem_start(0), -0.05);
  EXPECT_DOUBLE_EQ(single->elem_end(0), 1.05);
  single->shift_knots(1.0);
  ASSERT_EQ(single->scale_knots(2.0), 0);
  EXPECT_DOUBLE_EQ(single->elem_start(0), 1.9);
  EXPECT_DOUBLE_EQ(single->elem_size(0), 2.2);
}

TEST(DS_bspline_basis_func, DerivedBases)
{
  auto basis = MakeBasis(3, {0.0, 1.0, 2.0, 4.0}, {2, 3, 4, 7});
  std::unique_ptr<DS_bspline_basis_func> remeshed(static_cast<DS_bspline_basis_func*>(basis->make_remeshed(4)));
  ASSERT_TRUE(remeshed);
  EXPECT_EQ(remeshed->dof_count(), 7);
  EXPECT_EQ(std::vector<int>(remeshed->knot_index(), remeshed->knot_index() + 5), (std::vector<int>{2, 3, 4, 5, 8}));
  EXPECT_DOUBLE_EQ(remeshed->elem_size(2), 1.0);
  EXPECT_EQ(basis->make_remeshed(0), nullptr);

  // Inside one element, refinement 1 still gives 3 elements.
  std::unique_ptr<DS_bspline_basis_func> inner(static_cast<DS_bspline_basis_func*>(basis->make_sub_basis(1.2, 1.8, 1)));
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->elem_count(), 3);
  EXPECT_DOUBLE_EQ(inner->elem_start(0), 1.2);
  EXPECT_NEAR(inner->elem_end(2), 1.8, 1e-15);

  // Across elements: each parent element cut in two, the box edges on element boundaries.
  std::unique_ptr<DS_bspline_basis_func> across(static_cast<DS_bspline_basis_func*>(basis->make_sub_basis(1.0, 4.0, 2)));
  ASSERT_TRUE(across);
  EXPECT_EQ(across->elem_count(), 4);
  EXPECT_EQ(std::vector<double>(across->knot(), across->knot() + 5), (std::vector<double>{1.0, 1.5, 2.0, 3.0, 4.0}));
  EXPECT_EQ(across->dof_count(), across->knot_index()[4] + 2 - 3);
  EXPECT_EQ(basis->make_sub_basis(1.0, 1.0 + 1e-9, 1), nullptr);
  EXPECT_EQ(basis->make_sub_basis(-1.0, 2.0, 1), nullptr);
}

TEST(DS_bspline_basis_func, FailedAllocationsAnswerNullAndKeepTheBasis)
{
  auto basis = MakeBasis(3, {0.0, 1.0}, {2, 5});
  for (int nth = 1; nth <= 4; ++nth)
  {
    DM_fail_allocation_after(nth);
    std::unique_ptr<DS_basis_func> made(basis->copy());
    DM_fail_allocation_after(0);
    if (nth <= 4 && !made)
      continue;
    EXPECT_EQ(made->dof_count(), 4);
  }
  DM_fail_allocation_after(1);
  EXPECT_EQ(basis->copy(), nullptr);
  DM_fail_allocation_after(1);
  EXPECT_EQ(basis->insert_knot(0, nullptr), -1);
  DM_fail_allocation_after(0);
  EXPECT_EQ(basis->knot_count(), 2);
  EXPECT_EQ(basis->dof_count(), 4);
}

TEST(DSBinomial, TableAndProductSum)
{
  struct Case
  {
    int n;
    int k;
    std::int64_t value;
  };
  for (const Case c : {Case{50, 0, 1}, Case{4, 2, 6}, Case{3, 4, 0}, Case{-1, 0, 0}, Case{51, 1, 0},
                       Case{50, 25, 126410606437752LL}, Case{40, 20, 137846528820LL}})
    EXPECT_EQ(DS_binomial(c.n, c.k), c.value) << c.n << " " << c.k;
  // Symmetry and row sums 2^n over the whole table.
  for (int n = 0; n <= 50; ++n)
  {
    std::int64_t rowSum = 0;
    for (int k = 0; k <= n; ++k)
    {
      EXPECT_EQ(DS_binomial(n, k), DS_binomial(n, n - k));
      rowSum += DS_binomial(n, k);
    }
    EXPECT_EQ(rowSum, std::int64_t(1) << n);
  }
  EXPECT_EQ(DS_binomial_product_sum(3, 1, 0, 0), 1.0);
  EXPECT_EQ(DS_binomial_product_sum(1, 1, 0, 0), 0.0);
  // Vandermonde: sum_j C(n, j) C(n, j - 1) = C(2n, n - 1), negated for an odd a + b.
  EXPECT_EQ(DS_binomial_product_sum(42, 20, 20, 21), -131282408400.0);
  EXPECT_EQ(DS_binomial_product_sum(41, 20, 20, 20), 137846528820.0);
}
