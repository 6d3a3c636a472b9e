#include "DMErrorFrame.h"
#include "DSClampedBasis.h"
#include "DS_bspline_basis_func.h"
#include "DS_bspline_curve_pfunc.h"
#include "DS_bspline_surface_pfunc.h"
#include "DS_nurb_curve_pfunc.h"
#include "StraightLineCallbacks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace
{
DS_bspline_basis_func* fitsBasis(int degree, const std::vector<double>& knots)
{
  return DS_test_clamped_basis(degree, knots);
}

std::vector<double> fitsPoints(int count, int dim)
{
  std::vector<double> pts;
  for (int i = 0; i < count; ++i)
    for (int c = 0; c < dim; ++c)
      pts.push_back(3.0 - 1.1 * c + std::cos(0.9 * i + 1.7 * c) + 0.3 * i * (c + 1));
  return pts;
}

std::vector<double> fitsEval(DS_pfunc* shape, const std::vector<double>& pts)
{
  const int npts = static_cast<int>(pts.size()) / shape->domain_dim();
  std::vector<double> out(static_cast<size_t>(npts * shape->image_dim()));
  EXPECT_EQ(shape->eval(npts, pts.data(), 0, static_cast<int>(out.size()), out.data()), 0);
  return out;
}

// Composite Simpson of steps intervals on every element (tensor grid on a surface) of |a - b|^2.
double fitsSimpson(DS_pfunc* a, DS_pfunc* b, const std::vector<double>& breaksU, const std::vector<double>& breaksV,
                   int steps)
{
  auto simpson = [&](int k) { return k == 0 || k == steps ? 1.0 : (k % 2 ? 4.0 : 2.0); };
  double total = 0.0;
  const bool surface = a->domain_dim() == 2;
  const size_t spansV = surface ? breaksV.size() - 1 : 1;
  for (size_t eu = 0; eu + 1 < breaksU.size(); ++eu)
    for (size_t ev = 0; ev < spansV; ++ev)
    {
      const double hu = (breaksU[eu + 1] - breaksU[eu]) / steps;
      const double hv = surface ? (breaksV[ev + 1] - breaksV[ev]) / steps : 1.0;
      std::vector<double> pts, weights;
      std::vector<double> us, vs;
      for (int i = 0; i <= steps; ++i)
        for (int j = 0; j <= (surface ? steps : 0); ++j)
        {
          us.push_back(breaksU[eu] + i * hu);
          if (surface)
            vs.push_back(breaksV[ev] + j * hv);
          weights.push_back(simpson(i) * hu / 3.0 * (surface ? simpson(j) * hv / 3.0 : 1.0));
        }
      pts = us;
      pts.insert(pts.end(), vs.begin(), vs.end());
      const std::vector<double> pa = fitsEval(a, pts);
      const std::vector<double> pb = fitsEval(b, pts);
      const int dim = a->image_dim();
      for (size_t k = 0; k < weights.size(); ++k)
        for (int c = 0; c < dim; ++c)
        {
          const double d = pa[k * dim + c] - pb[k * dim + c];
          total += weights[k] * d * d;
        }
    }
  return total;
}

// The integrated squared error, independent of the shapes' own quadrature: Simpson at two step sizes,
// extrapolated.
double fitsIntegratedSquaredError(DS_pfunc* a, DS_pfunc* b, const std::vector<double>& breaksU,
                                  const std::vector<double>& breaksV, int steps)
{
  const double coarse = fitsSimpson(a, b, breaksU, breaksV, steps);
  const double fine = fitsSimpson(a, b, breaksU, breaksV, 2 * steps);
  return fine + (fine - coarse) / 15.0;
}
} // namespace

TEST(DSShapeFits, ElevateDegreeAnswersItsIntegratedSquaredError)
{
  const std::vector<double> knots = {0.5, 1.1, 2.0, 2.6, 3.5};
  {
    DS_bspline_curve_pfunc curve(fitsBasis(3, knots), fitsPoints(7, 3).data(), nullptr, 3, 0, 10, 0);
    std::unique_ptr<DS_pfunc> before(curve.copy());
    EXPECT_LT(curve.elevate_degree(0), 1e-24);
    before.reset(curve.copy());
    // Raising the interior continuity moves the curve: the answer is what it moved, measured independently.
    const double err = curve.elevate_degree(1);
    const double truth = fitsIntegratedSquaredError(&curve, before.get(), knots, {}, 200);
    EXPECT_GT(truth, 1e-8);
    EXPECT_NEAR(err, truth, 1e-7 * truth);
    EXPECT_EQ(curve.last_fit_error(), err);
  }
  {
    const std::vector<double> kv = {-1.0, 0.0, 0.7};
    DS_bspline_surface_pfunc surface(fitsBasis(2, knots), fitsBasis(2, kv), fitsPoints(6 * 4, 3).data(), nullptr, 3,
                                     0, 10, 0, 0, 0, 0);
    std::unique_ptr<DS_pfunc> before(surface.copy());
    const double err = surface.elevate_degree(1);
    const double truth = fitsIntegratedSquaredError(&surface, before.get(), knots, kv, 24);
    EXPECT_GT(truth, 1e-8);
    EXPECT_NEAR(err, truth, 1e-7 * truth);
  }
  {
    const std::vector<double> weights = {1.0, 0.7, 1.4, 0.9, 1.2, 1.0, 0.8};
    DS_nurb_curve_pfunc curve(fitsBasis(3, knots), fitsPoints(7, 2).data(), nullptr, weights.data(), 2, 0, 10, 0);
    EXPECT_LT(curve.elevate_degree(0), 1e-24);
  }
}

namespace
{
// Bilinear surface over [0, 1] x [0, 2] (knots at 0.3, 0.55 and 0.8, 1.5), tilted and bent: along a
// straight domain line its image is a quadratic per piece, which a cubic fits exactly.
std::unique_ptr<DS_pfunc> fitsBilinear()
{
  auto* u = fitsBasis(1, {0.0, 0.3, 0.55, 1.0});
  auto* v = fitsBasis(1, {0.0, 0.8, 1.5, 2.0});
  std::vector<double> net;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
    {
      const double h = 0.4 * std::sin(1.3 * i + 0.7 * j);
      net.insert(net.end(), {2.0 + 0.9 * i - 0.3 * j, -1.0 + 0.3 * i + 0.9 * j, 5.0 + h});
    }
  return std::make_unique<DS_bspline_surface_pfunc>(u, v, net.data(), net.data(), 3, 0, 10, 0, 0, 0, 0);
}

std::unique_ptr<DS_pfunc> fitsLine(double x0, double y0, double x1, double y1)
{
  const double pts[] = {x0, y0, x1, y1};
  return std::make_unique<DS_bspline_curve_pfunc>(fitsBasis(1, {1.0, 4.0}), pts, nullptr, 2, 0, 10, 0);
}

// Largest distance between the fitted curve and the surface along the line, sampled densely.
double fitsWorstDistance(DS_pfunc* fitted, DS_pfunc* surface, DS_pfunc* line)
{
  std::vector<double> t;
  for (int i = 0; i <= 600; ++i)
    t.push_back(1.0 + 3.0 * i / 600.0);
  std::vector<double> onSurface(t.size() * 3);
  EXPECT_EQ(surface->eval_along_curve(static_cast<int>(t.size()), t.data(), line, 0,
                                      static_cast<int>(onSurface.size()), onSurface.data()),
            0);
  const std::vector<double> onCurve = fitsEval(fitted, t);
  double worst = 0.0;
  for (size_t k = 0; k < t.size(); ++k)
    worst = std::max(worst, std::hypot(onCurve[3 * k] - onSurface[3 * k], onCurve[3 * k + 1] - onSurface[3 * k + 1],
                                       onCurve[3 * k + 2] - onSurface[3 * k + 2]));
  return worst;
}
} // namespace

TEST(DSShapeFits, FitDcurveImageFollowsTheSurfaceAlongTheDomainCurve)
{
  DSSupportCallbacksScope scope(StraightLineCallbacks::table());
  auto bilinear = fitsBilinear();
  auto line = fitsLine(0.1, 0.2, 0.9, 1.8);
  std::unique_ptr<DS_pfunc> exact(bilinear->DS_fit_dcurve_image(line.get(), 3, 1e-9));
  ASSERT_NE(exact, nullptr);
  // One element per piece between the knot lines the line crosses (u 0.3, 0.55; v 0.8, 1.5): no split.
  EXPECT_EQ(exact->elem_count(), 5);
  EXPECT_EQ(exact->get_basis(0)->order(), 4);
  EXPECT_EQ(exact->default_state(), 1);
  EXPECT_LT(fitsWorstDistance(exact.get(), bilinear.get(), line.get()), 1e-10);

  // A cubic in both directions along a slanted line: the image is of degree 6, refined until it is near.
  auto* u = fitsBasis(3, {0.0, 0.5, 1.0});
  auto* v = fitsBasis(3, {0.0, 1.0, 2.0});
  const std::vector<double> net = fitsPoints(25, 3);
  DS_bspline_surface_pfunc bicubic(u, v, net.data(), nullptr, 3, 0, 10, 0, 0, 0, 0);
  std::unique_ptr<DS_pfunc> near(bicubic.DS_fit_dcurve_image(line.get(), 3, 1e-6));
  ASSERT_NE(near, nullptr);
  EXPECT_GT(near->elem_count(), 3);
  EXPECT_EQ(near->get_basis(0)->order(), 5);
  EXPECT_LT(fitsWorstDistance(near.get(), &bicubic, line.get()), 3e-6);
  // The refinement serves the source values of the elements it did not split from its cache, and moves the
  // basis tables of the elements a split leaves alone: the poles are those of a fresh fit over the final knots
  // (its tables filled anew), bit for bit.
  auto* knots = static_cast<DS_bspline_basis_func*>(near->get_basis(0)->copy());
  std::unique_ptr<DS_pfunc> fresh(std::make_unique<DS_bspline_curve_pfunc>(
      knots, near->dof_vec(), nullptr, 3, near->interior_state(), near->ntgrl_degree(), near->get_end_cond(0)));
  double errSum = 0.0, defErrSum = 0.0, errMax = 0.0, defErrMax = 0.0;
  int worst = -1, defWorst = -1;
  ASSERT_EQ(fresh->DS_fit_pfunc(line.get(), &bicubic, nullptr, nullptr, &errSum, &defErrSum, &errMax, &defErrMax,
                                &worst, &defWorst),
            0);
  EXPECT_LE(errMax, 1e-6);
  ASSERT_EQ(fresh->dof_count(), near->dof_count());
  for (int i = 0; i < 3 * near->dof_count(); ++i)
    EXPECT_EQ(fresh->dof_vec()[i], near->dof_vec()[i]) << i;
}

TEST(DSShapeFits, FitDcurveImageRefinementIsTheRefinementOfFreshFits)
{
  // The refinement keeps its elements, rows and factor from one split to the next. The same rounds, each a fresh
  // fit of the whole curve, split the same elements and end on the same poles, bit for bit: across C0 cuts and
  // with elements of many sizes (a wavy bicubic, a slanted line and one with a steep part), hundreds of splits.
  DSSupportCallbacksScope scope(StraightLineCallbacks::table());
  auto* u = fitsBasis(3, {0.0, 0.25, 0.5, 0.75, 1.0});
  auto* v = fitsBasis(3, {0.0, 0.5, 1.0, 1.5, 2.0});
  std::vector<double> net = fitsPoints(49, 3);
  for (size_t k = 0; k < net.size(); ++k)
    net[k] += std::sin(1.9 * static_cast<double>(k));
  DS_bspline_surface_pfunc wavy(u, v, net.data(), net.data(), 3, 0, 10, 0, 0, 0, 0);
  wavy.set_default_state(1);
  struct Case
  {
    double x0, y0, x1, y1, tolerance;
  };
  const Case cases[] = {{0.05, 0.1, 0.95, 1.9, 1e-7}, {0.02, 1.95, 0.97, 0.04, 1e-9}, {0.3, 0.1, 0.33, 1.9, 1e-11}};
  for (const Case& t : cases)
  {
    auto line = fitsLine(t.x0, t.y0, t.x1, t.y1);
    std::unique_ptr<DS_pfunc> kept(wavy.DS_fit_dcurve_image(line.get(), 3, t.tolerance));
    ASSERT_NE(kept, nullptr) << t.tolerance;
    std::unique_ptr<DS_pfunc> fresh(wavy.DS_fit_dcurve_image(line.get(), 3, 1e300));
    ASSERT_NE(fresh, nullptr);
    fresh->init_quadrature();
    for (;;)
    {
      double errSum = 0.0, defErrSum = 0.0, errMax = 0.0, defErrMax = 0.0;
      int worst = -1, defWorst = -1;
      ASSERT_EQ(fresh->DS_fit_pfunc(line.get(), &wavy, nullptr, nullptr, &errSum, &defErrSum, &errMax, &defErrMax,
                                    &worst, &defWorst),
                0);
      if (errMax <= t.tolerance)
        break;
      ASSERT_EQ(fresh->split_elem(worst, 0, nullptr), 0);
    }
    EXPECT_GT(kept->elem_count(), 40) << t.tolerance;
    ASSERT_EQ(fresh->elem_count(), kept->elem_count()) << t.tolerance;
    ASSERT_EQ(fresh->dof_count(), kept->dof_count());
    for (int i = 0; i < 3 * kept->dof_count(); ++i)
    {
      EXPECT_EQ(fresh->dof_vec()[i], kept->dof_vec()[i]) << t.tolerance << " " << i;
      EXPECT_EQ(fresh->dof_def()[i], kept->dof_def()[i]) << t.tolerance << " " << i;
    }
  }
}

TEST(DSShapeFits, FitDcurveImageRefusesWhatCannotBeFitted)
{
  DSSupportCallbacksScope scope(StraightLineCallbacks::table());
  auto bilinear = fitsBilinear();
  auto inside = fitsLine(0.1, 0.2, 0.9, 1.8);
  // Leaving the domain, no tolerance or a tolerance no split reaches before the bound.
  auto leaving = fitsLine(0.1, 0.2, 1.4, 1.8);
  EXPECT_EQ(bilinear->DS_fit_dcurve_image(leaving.get(), 3, 1e-6), nullptr);
  EXPECT_EQ(bilinear->DS_fit_dcurve_image(inside.get(), 3, std::numeric_limits<double>::quiet_NaN()), nullptr);
  EXPECT_EQ(bilinear->DS_fit_dcurve_image(nullptr, 3, 1e-6), nullptr);
  // A line across 4100 knot lines starts past the bound of 4096 elements: a fit that misses the
  // tolerance is refused at once, one that meets it is kept.
  std::vector<double> many;
  for (int i = 0; i <= 4100; ++i)
    many.push_back(i / 4100.0);
  DS_bspline_surface_pfunc fine(fitsBasis(1, many), fitsBasis(1, {0.0, 2.0}), fitsPoints(4101 * 2, 3).data(), nullptr,
                                3, 0, 10, 0, 0, 0, 0);
  auto across = fitsLine(0.0, 0.2, 1.0, 1.8);
  EXPECT_EQ(fine.DS_fit_dcurve_image(across.get(), 3, 1e-300), nullptr);
  std::unique_ptr<DS_pfunc> loose(fine.DS_fit_dcurve_image(across.get(), 3, 1e3));
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->elem_count(), 4100);
  // Without the segmentation service nothing is cut: refused.
  const DSSupportCallbacks none;
  DSSupportCallbacksScope noService(&none);
  EXPECT_EQ(bilinear->DS_fit_dcurve_image(inside.get(), 3, 1e-6), nullptr);
}

TEST(DSShapeFits, AFitOverPartOfTheDomainKeepsThePartItReaches)
{
  // Fitted over its first element only, a curve of four elements leaves the dofs of the others
  // unreached: the system is singular there and the fit still holds the shape where it looked.
  const std::vector<double> knots = {0.0, 1.0, 2.0, 3.0, 4.0};
  DS_bspline_curve_pfunc source(fitsBasis(3, knots), fitsPoints(7, 3).data(), nullptr, 3, 0, 10, 0);
  DS_bspline_curve_pfunc target(fitsBasis(3, knots), nullptr, nullptr, 3, 0, 10, 0);
  const double lo = 0.0, hi = 1.0;
  double errSum = -1.0, defErrSum = -1.0, errMax = -1.0, defErrMax = -1.0;
  int worst = -2, defWorst = -2;
  ASSERT_EQ(target.DS_fit_pfunc(&source, nullptr, &lo, &hi, &errSum, &defErrSum, &errMax, &defErrMax, &worst,
                                &defWorst),
            0);
  EXPECT_LT(errMax, 1e-10);
  EXPECT_EQ(worst, 0);
  for (int i = 0; i < 7 * 3; ++i)
    EXPECT_TRUE(std::isfinite(target.dof_vec()[i]));
  std::vector<double> t;
  for (int k = 0; k <= 20; ++k)
    t.push_back(k / 20.0);
  const std::vector<double> a = fitsEval(&target, t);
  const std::vector<double> b = fitsEval(&source, t);
  for (size_t k = 0; k < a.size(); ++k)
    EXPECT_NEAR(a[k], b[k], 1e-9);
}
