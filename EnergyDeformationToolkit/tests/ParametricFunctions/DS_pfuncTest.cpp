#include "DMErrorFrame.h"
#include "DSGaussLegendre.h"
#include "DS_bspline_basis_func.h"
#include "DS_pfunc.h"
#include "SplineCurveDouble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// A cubic space curve over [1, 4] with elements [1, 1.5, 2.5, 4], control points on a tilted helix-like path.
std::unique_ptr<SplineCurveDouble> MakeCurve(int iNtgrlDegree = 8)
{
  const std::vector<double> knots = {1.0, 1.5, 2.5, 4.0};
  const std::vector<int> index = {2, 3, 4, 7};
  const DS_bspline_basis_func basis(3, 6, 4, index.data(), knots.data());
  std::vector<double> dofs;
  for (int i = 0; i < 6; ++i)
  {
    dofs.push_back(2.0 + std::cos(0.9 * i));
    dofs.push_back(-1.0 + std::sin(0.9 * i) + 0.1 * i);
    dofs.push_back(0.5 * i * i - 3.0);
  }
  return std::make_unique<SplineCurveDouble>(basis, 3, dofs.data(), iNtgrlDegree);
}
} // namespace

TEST(DS_pfunc, EvalAgainstTheBasisAndOffTheDomain)
{
  auto curve = MakeCurve();
  curve->set_default_state(1);
  const double offset[3] = {1.0, -2.0, 0.5};
  curve->translate_dofs(offset);
  // Points across elements, out of order, on element boundaries.
  const std::vector<double> pts = {1.0, 1.2, 1.5, 3.9, 2.0, 2.5, 4.0, 1.1};
  const int n = static_cast<int>(pts.size());
  std::vector<double> out(2 * 4 * n * 3);
  ASSERT_EQ(curve->eval(n, pts.data(), 4 + 3, static_cast<int>(out.size()), out.data()), 0);
  DS_basis_func* basis = curve->get_basis(0);
  for (int k = 0; k < n; ++k)
  {
    const int e = basis->find_elem(pts[k], -1);
    std::vector<double> values(16);
    std::vector<int> dofs(4);
    ASSERT_EQ(basis->eval_elem(e, 1, 4, &pts[k], 4, dofs.data(), 16, values.data()), 0);
    for (int p = 0; p < 4; ++p)
      for (int c = 0; c < 3; ++c)
      {
        double truth = 0.0;
        for (int j = 0; j < 4; ++j)
          truth += values[p * 4 + j] * curve->dof_vec()[dofs[j] * 3 + c];
        EXPECT_NEAR(out[(p * n + k) * 3 + c], truth, 1e-12 * (1.0 + std::fabs(truth)));
        // The default shape moved with the shape.
        EXPECT_NEAR(out[4 * n * 3 + (p * n + k) * 3 + c], truth, 1e-12 * (1.0 + std::fabs(truth)));
      }
  }
  const double off[2] = {1.2, 4.01};
  EXPECT_EQ(curve->eval(2, off, 0, 6, out.data()), -1);
  EXPECT_EQ(curve->eval(1, pts.data(), 3, 11, out.data()), -1); // buffer too small
  curve->set_default_state(0);
  EXPECT_EQ(curve->dof_def()[4], 0.0);
}

TEST(DS_pfunc, FitOntoACopyGivesBackTheDofs)
{
  auto source = MakeCurve();
  source->set_default_state(1);
  std::unique_ptr<DS_pfunc> target(source->copy());
  const double shift[3] = {5.0, 5.0, 5.0};
  target->translate_dofs(shift);
  double errSum = -1.0, defErrSum = -1.0, errMax = -1.0, defErrMax = -1.0;
  int worst = -2, defWorst = -2;
  ASSERT_EQ(target->DS_fit_pfunc(source.get(), nullptr, nullptr, nullptr, &errSum, &defErrSum, &errMax,
                                 &defErrMax, &worst, &defWorst),
            0);
  for (int i = 0; i < 18; ++i)
  {
    EXPECT_NEAR(target->dof_vec()[i], source->dof_vec()[i], 1e-12);
    EXPECT_NEAR(target->dof_def()[i], source->dof_def()[i], 1e-12);
  }
  EXPECT_LT(errMax, 1e-12);
  EXPECT_LT(errSum, 1e-20);
  EXPECT_GE(worst, 0);

  // Quadratic target of one element fitted to a cubic: the L2 residual is orthogonal to the quadratics,
  // so the projection of a polynomial times the target's own functions integrates to the same moments.
  const std::vector<double> knots = {1.0, 4.0};
  const std::vector<int> index = {1, 3};
  const DS_bspline_basis_func quadratic(2, 3, 2, index.data(), knots.data());
  const std::vector<double> zeros(9, 0.0);
  SplineCurveDouble coarse(quadratic, 3, zeros.data(), 8);
  const std::vector<int> oneIndex = {2, 5};
  const DS_bspline_basis_func cubic(3, 4, 2, oneIndex.data(), knots.data());
  const std::vector<double> cubicDofs = {0.5, 1.0, -2.0, 3.0, 0.25, 1.0, -1.0, 2.0, 2.0, 4.0, -3.0, 0.0};
  SplineCurveDouble polynomial(cubic, 3, cubicDofs.data(), 8);
  ASSERT_EQ(coarse.DS_fit_pfunc(&polynomial, nullptr, nullptr, nullptr, &errSum, &defErrSum, &errMax, &defErrMax,
                                &worst, &defWorst),
            0);
  EXPECT_GT(errMax, 1e-6);
  EXPECT_EQ(coarse.dof_def()[0], 0.0); // no default shape on the target
  const double* x = DS_gauss_abscissae(12);
  const double* w = DS_gauss_weights(12);
  for (int m = 0; m <= 2; ++m)
  {
    double moment[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < 12; ++k)
    {
      const double t = 2.5 + 1.5 * x[k];
      double a[3], b[3];
      ASSERT_EQ(coarse.eval(1, &t, 0, 3, a), 0);
      ASSERT_EQ(polynomial.eval(1, &t, 0, 3, b), 0);
      for (int c = 0; c < 3; ++c)
        moment[c] += 1.5 * w[k] * std::pow(t, m) * (a[c] - b[c]);
    }
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(moment[c], 0.0, 1e-11) << "moment " << m;
  }
  // An unevaluable source refuses and keeps the dofs.
  const std::vector<double> kept(coarse.dof_vec(), coarse.dof_vec() + 9);
  const std::vector<double> farKnots = {10.0, 11.0};
  const std::vector<int> farIndex = {2, 5};
  const DS_bspline_basis_func far(3, 4, 2, farIndex.data(), farKnots.data());
  const std::vector<double> farDofs(12, 1.0);
  SplineCurveDouble elsewhere(far, 3, farDofs.data(), 8);
  EXPECT_EQ(coarse.DS_fit_pfunc(&elsewhere, nullptr, nullptr, nullptr, &errSum, &defErrSum, &errMax, &defErrMax,
                                &worst, &defWorst),
            -1);
  EXPECT_EQ(std::vector<double>(coarse.dof_vec(), coarse.dof_vec() + 9), kept);
}

TEST(DS_pfunc, WeightsImageAndScratch)
{
  const int liveBefore = DS_pfunc::pfunc_live_count;
  {
    auto curve = MakeCurve(4); // 3 Gauss points
    EXPECT_EQ(DS_pfunc::pfunc_live_count, liveBefore + 1);
    // Element 1 has length 1: half the reference weights; the cache answers the same array.
    const double* w1 = curve->elem_weights(1);
    EXPECT_NEAR(w1[1], 0.5 * DS_gauss_weights(3)[1], 1e-16);
    EXPECT_EQ(curve->elem_weights(1), w1);
    EXPECT_NEAR(curve->elem_weights(2)[0], 0.75 * DS_gauss_weights(3)[0], 1e-16);

    const std::vector<double> before(curve->dof_vec(), curve->dof_vec() + 18);
    const double tiny[3] = {2.0, 1e-9, 1.0};
    curve->scale_image(tiny);
    EXPECT_EQ(std::vector<double>(curve->dof_vec(), curve->dof_vec() + 18), before);
    const double factors[3] = {2.0, -1.0, 0.5};
    curve->scale_image(factors);
    EXPECT_EQ(curve->dof_vec()[3], 2.0 * before[3]);
    double lo[3], hi[3];
    curve->image_box(lo, hi);
    EXPECT_LE(lo[2], curve->dof_vec()[5]);
    EXPECT_EQ(hi[2], 0.5 * before[17]);

    DS_size_scratch_arrays(100, 10);
    EXPECT_GE(DS_pfunc::ds_scratch_doubles_size, 100);
    double* held = DS_pfunc::ds_scratch_doubles;
    DS_size_scratch_arrays(50, 5);
    EXPECT_EQ(DS_pfunc::ds_scratch_doubles, held);
    EXPECT_NEAR(curve->domain_measure(), 3.0, 1e-15);
  }
  EXPECT_EQ(DS_pfunc::pfunc_live_count, liveBefore);
  if (liveBefore == 0)
  {
    EXPECT_EQ(DS_pfunc::ds_scratch_doubles, nullptr);
  }
}

TEST(DS_pfunc, ElementAndDofSets)
{
  auto curve = MakeCurve();
  int count = -1;
  int* list = nullptr;
  // The domain box lists every element; a box edge on element boundaries keeps the element inside.
  ASSERT_EQ(curve->elems_in_box(std::vector<double>{1.0}.data(), std::vector<double>{4.0}.data(), &count, &list), 0);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(std::vector<int>(list, list + 3), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(curve->elems_in_box(std::vector<double>{1.0}.data(), std::vector<double>{4.0}.data(), &count, &list), -1);
  DM_free(list);
  list = nullptr;
  const double lo = 1.5, hi = 3.0;
  ASSERT_EQ(curve->elems_in_box(&lo, &hi, &count, &list), 0);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(list[0], 1);
  DM_free(list);
  list = nullptr;

  const int middle[1] = {1};
  ASSERT_EQ(curve->elem_set_dofs(1, middle, &count, &list), 0);
  EXPECT_EQ(std::vector<int>(list, list + count), (std::vector<int>{1, 2, 3, 4}));
  DM_free(list);
  list = nullptr;
  ASSERT_EQ(curve->elem_set_interior_dofs(1, middle, &count, &list), 0);
  EXPECT_EQ(count, 0);
  const int all[3] = {0, 1, 2};
  ASSERT_EQ(curve->elem_set_interior_dofs(3, all, &count, &list), 0);
  EXPECT_EQ(count, 6);
  DM_free(list);
  list = nullptr;
  const int firstTwo[2] = {0, 1};
  ASSERT_EQ(curve->elem_set_interior_dofs(2, firstTwo, &count, &list), 0);
  EXPECT_EQ(std::vector<int>(list, list + count), (std::vector<int>{0, 1}));
  DM_free(list);
  list = nullptr;
  ASSERT_EQ(curve->elem_set_complement(1, middle, &count, &list), 0);
  EXPECT_EQ(std::vector<int>(list, list + count), (std::vector<int>{0, 2}));
  EXPECT_EQ(curve->elem_set_dofs(1, middle, &count, &list), -1);
  DM_free(list);
  list = nullptr;
  EXPECT_EQ(curve->elem_set_dofs(1, nullptr, &count, &list), -2);

  // Nearest control point to a pick line.
  const double* p = curve->dof_vec() + 3 * 4;
  const double p0[3] = {p[0] - 1.0, p[1], p[2] + 1e-3};
  const double p1[3] = {p[0] + 1.0, p[1], p[2] + 1e-3};
  double distSq = 0.0, t = 0.0;
  EXPECT_EQ(curve->find_dof_by_image_line(p0, p1, 0.01, &distSq, &t), 4);
  EXPECT_NEAR(distSq, 1e-6, 1e-12);
  EXPECT_NEAR(t, 0.5, 1e-12);
  EXPECT_EQ(curve->find_dof_by_image_line(p0, p1, 1e-4, &distSq, &t), -1);
}
