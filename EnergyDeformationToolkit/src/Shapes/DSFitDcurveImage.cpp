#include "DS_pfunc.h"

#include "DMErrorFrame.h"
#include "DSErrorBlock.h"
#include "DSFitSystem.h"
#include "DS_basis_func.h"
#include "DS_bspline_basis_func.h"
#include "DS_bspline_curve_pfunc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Past this many elements the refinement stops and the fit is refused.
constexpr int kFitDcurveMaxElems = 4096;

// Knot positions of the fitted curve: degree p, full multiplicity at the ends and p - cont at a cut.
std::vector<int> FitDcurveKnotIndex(int p, int cuts, const int* cont)
{
  std::vector<int> index(static_cast<size_t>(cuts) + 1);
  index[0] = p - 1;
  for (int i = 1; i < cuts; ++i)
  {
    const int c = cont[i];
    const int mult = c < 0 ? p : (c < p ? p - c : 1);
    index[static_cast<size_t>(i)] = index[static_cast<size_t>(i) - 1] + mult;
  }
  index[static_cast<size_t>(cuts)] = index[static_cast<size_t>(cuts) - 1] + p;
  return index;
}

int FitDcurveDegree(DS_pfunc* surface, int min_degree)
{
  int largest = -1;
  for (int dir = 0; dir < surface->domain_dim(); ++dir)
    if (DS_basis_func* basis = surface->get_basis(dir))
      largest = std::max(largest, basis->order() - 1);
  if (largest < 0)
    largest = 3;
  return std::max(largest + 1, min_degree);
}
} // namespace

DS_pfunc* DS_pfunc::DS_fit_dcurve_image(DS_pfunc* dcurve, int min_degree, double tolerance)
{
  if (!dcurve || !std::isfinite(tolerance) || tolerance < 0.0 || dcurve->image_dim() != m_domain_dim)
    return nullptr;
  const int p = FitDcurveDegree(this, min_degree);
  int* cont = nullptr;
  int count = 0;
  double* cuts = segment_dcurve(dcurve, &cont, &count);
  if (!cuts || count < 1)
  {
    DM_free(cuts);
    DM_free(cont);
    return nullptr;
  }
  const std::vector<int> index = FitDcurveKnotIndex(p, count, cont);
  DS_pfunc* result = nullptr;
  DS_bspline_basis_func* basis = nullptr;
  DS_error_block(
      [&]() {
        basis = new DS_bspline_basis_func(p, index[static_cast<size_t>(count) - 1] + 2, count + 1, index.data(),
                                                cuts);
        result = new DS_bspline_curve_pfunc(basis, nullptr, nullptr, m_image_dim, m_interior_state,
                                            std::max(m_ntgrl_degree, 12), dcurve->get_end_cond(0));
      },
      [&]() {
        if (!result)
          delete basis;
        delete result;
        result = nullptr;
      });
  DM_free(cuts);
  DM_free(cont);
  if (!result)
    return nullptr;
  // The fit fills the default dofs only for a target with a default shape: raise it first so that the
  // fitted curve carries the surface's default shape along the domain curve.
  static_cast<DS_pfunc*>(result)->m_default_state = m_default_state;
  // Each round refits the curve after one split: the fit system makes again only what the split changed.
  DSFitSystem system;
  for (;;)
  {
    double errSum = 0.0, defErrSum = 0.0, errMax = 0.0, defErrMax = 0.0;
    int worst = -1, defWorst = -1;
    if (result->DS_fit_pfunc(dcurve, this, nullptr, nullptr, &errSum, &defErrSum, &errMax, &defErrMax, &worst,
                             &defWorst, &system) < 0 ||
        !std::isfinite(errMax))
      break;
    if (errMax <= tolerance)
      return result;
    // A split refused, or a curve past the bound, is a fit that does not converge.
    if (result->elem_count() >= kFitDcurveMaxElems || result->split_elem(worst, 0, nullptr) < 0)
      break;
    system.NoteSplit(worst);
  }
  delete result;
  return nullptr;
}
