#include "DS_pfunc.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSDenseMatrixRoutines.h"
#include "DSErrorBlock.h"
#include "DSFitSourceCache.h"
#include "DSGaussLegendre.h"
#include "DSGeometryUtilities.h"
#include "DSTolerances.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The quadrature of one target element, clipped to the fit box: its points (coordinate-major), weights
// and basis values (values only, [point][element dof]).
struct FitElement
{
  bool used = false;
  int npts = 0;
  std::vector<double> pts;
  std::vector<double> weights;
  std::vector<double> basis;
  std::vector<double> source; // the source values at the points, unless the cache holds them
  const double* sourceData = nullptr; // the values the passes read: source, or the cache's entry
};

bool AllFinite(const std::vector<double>& iValues)
{
  return std::all_of(iValues.begin(), iValues.end(), [](double v) { return std::isfinite(v); });
}

// LDL' of a symmetric band (upper rows of iBand + 1 entries: (i, i + b) at i * (iBand + 1) + b) without
// pivoting, then the solve of iColumns right-hand sides (coordinate-major) in place. A fit's matrix is
// positive definite where every dof is reached: false, with nothing solved, at a pivot not above iTol.
bool FitBandSolve(int n, int iBand, double iTol, std::vector<double>& ioBand, int iColumns,
                  std::vector<double>& ioLoad)
{
  const int w = iBand + 1;
  for (int k = 0; k < n; ++k)
  {
    const double d = ioBand[static_cast<std::size_t>(k) * w];
    if (!(d > iTol) || !std::isfinite(d))
      return false;
    const int last = std::min(n - 1, k + iBand);
    for (int i = k + 1; i <= last; ++i)
    {
      const double aki = ioBand[static_cast<std::size_t>(k) * w + (i - k)];
      if (aki == 0.0)
        continue;
      const double factor = aki / d;
      for (int j = i; j <= last; ++j)
        ioBand[static_cast<std::size_t>(i) * w + (j - i)] -= factor * ioBand[static_cast<std::size_t>(k) * w + (j - k)];
    }
    for (int j = k + 1; j <= last; ++j)
      ioBand[static_cast<std::size_t>(k) * w + (j - k)] /= d;
  }
  for (int c = 0; c < iColumns; ++c)
  {
    double* y = ioLoad.data() + static_cast<std::size_t>(c) * n;
    for (int k = 0; k < n; ++k)
      for (int j = k + 1; j <= std::min(n - 1, k + iBand); ++j)
        y[j] -= ioBand[static_cast<std::size_t>(k) * w + (j - k)] * y[k];
    for (int k = 0; k < n; ++k)
      y[k] /= ioBand[static_cast<std::size_t>(k) * w];
    for (int k = n - 1; k >= 0; --k)
      for (int j = k + 1; j <= std::min(n - 1, k + iBand); ++j)
        y[k] -= ioBand[static_cast<std::size_t>(k) * w + (j - k)] * y[j];
  }
  return true;
}
} // namespace

int DS_pfunc::DS_fit_pfunc(DS_pfunc* source, DS_pfunc* host, const double* box_min, const double* box_max,
                           double* err_sum, double* def_err_sum, double* err_max, double* def_err_max,
                           int* worst_elem, int* def_worst_elem, DSFitSourceCache* source_cache)
{
  const int dim = m_domain_dim;
  const int imageDim = m_image_dim;
  const int n = m_dof_count;
  if (!source || n <= 0 || imageDim <= 0 || dim < 1 || dim > 2)
    return -1;
  const int columns = 2 * imageDim;
  const double small = DS_tolerance / 1000.0;
  // The fit's matrix is banded: the widest spread of one element's dofs.
  int band = 0;
  for (int e = 0; e < m_elem_count; ++e)
  {
    int count = 0;
    const int* dofs = elem_dofs(e, &count);
    if (count > 0)
      band = std::max(band, *std::max_element(dofs, dofs + count) - *std::min_element(dofs, dofs + count));
  }
  band = std::min(band, std::max(n - 1, 0));
  const int bandWidth = band + 1;
  std::vector<double> stiffness(static_cast<std::size_t>(n) * bandWidth, 0.0);
  std::vector<double> load(static_cast<std::size_t>(n) * columns, 0.0);
  std::vector<FitElement> elements(static_cast<std::size_t>(m_elem_count));

  // The source (seen through host) at the element's points: shape values, then default-shape values.
  auto evaluateSource = [&](const FitElement& iElem, std::vector<double>& oValues) {
    oValues.assign(static_cast<std::size_t>(2 * iElem.npts * imageDim), 0.0);
    const int rc = host ? host->eval_along_curve(iElem.npts, iElem.pts.data(), source, 4,
                                                 static_cast<int>(oValues.size()), oValues.data())
                        : source->eval(iElem.npts, iElem.pts.data(), 4, static_cast<int>(oValues.size()),
                                       oValues.data());
    return rc == 0 && AllFinite(oValues);
  };

  for (int e = 0; e < m_elem_count; ++e)
  {
    FitElement& elem = elements[e];
    double lo[2] = {0.0, 0.0};
    double hi[2] = {0.0, 0.0};
    elem_min(e, lo);
    elem_max(e, hi);
    double fraction = 1.0;
    bool skip = false;
    for (int d = 0; d < dim; ++d)
    {
      const double length = hi[d] - lo[d];
      if (box_min && box_max)
      {
        lo[d] = std::max(lo[d], box_min[d]);
        hi[d] = std::min(hi[d], box_max[d]);
      }
      if (!(hi[d] - lo[d] >= small))
        skip = true;
      else
        fraction *= (hi[d] - lo[d]) / length;
    }
    if (skip)
      continue;
    const int perDirection = DS_gauss_count(m_ntgrl_degree);
    elem.npts = dim == 2 ? perDirection * perDirection : perDirection;
    if (perDirection > DS_GAUSS_MAX_POINTS || elem.npts != m_gauss_count)
      return -1;
    elem.pts.assign(static_cast<std::size_t>(dim * elem.npts), 0.0);
    DS_gauss_points(dim, m_ntgrl_degree, lo, hi, elem.pts.data());
    const double* scaled = elem_weights(e);
    elem.weights.resize(static_cast<std::size_t>(elem.npts));
    for (int k = 0; k < elem.npts; ++k)
      elem.weights[k] = fraction * scaled[k];
    elem.basis.assign(static_cast<std::size_t>(elem.npts * m_elem_dof_count), 0.0);
    if (std::fabs(fraction - 1.0) < small)
    {
      const double* table = elem_basis_table(e, 1);
      std::copy(table, table + elem.basis.size(), elem.basis.begin());
    }
    else
    {
      const int dsize = std::max(eval_scratch_doubles(elem.npts), 1);
      const int isize = std::max(eval_scratch_ints(), 1);
      std::vector<double> dscratch(static_cast<std::size_t>(dsize));
      std::vector<int> iscratch(static_cast<std::size_t>(isize));
      if (eval_elem_basis(e, elem.npts, 1, elem.npts, elem.pts.data(), static_cast<int>(elem.basis.size()),
                          elem.basis.data(), dsize, dscratch.data(), isize, iscratch.data()) != 0)
        return -1;
    }
    elem.used = true;
    const DSFitSourceCache::Bounds bounds{lo[0], dim == 2 ? lo[1] : 0.0, hi[0], dim == 2 ? hi[1] : 0.0};
    const std::vector<double>* known = source_cache ? source_cache->find(bounds) : nullptr;
    if (known && known->size() == static_cast<std::size_t>(2 * elem.npts * imageDim))
      elem.sourceData = known->data();
    else
    {
      if (!evaluateSource(elem, elem.source))
        return -1;
      if (source_cache)
      {
        source_cache->store(bounds, elem.source);
        elem.sourceData = source_cache->find(bounds)->data();
      }
      else
        elem.sourceData = elem.source.data();
    }
    const double* sourceValues = elem.sourceData;
    int dofCount = 0;
    const int* dofs = elem_dofs(e, &dofCount);
    for (int k = 0; k < elem.npts; ++k)
    {
      const double* row = elem.basis.data() + k * m_elem_dof_count;
      const double w = elem.weights[k];
      for (int i = 0; i < dofCount; ++i)
      {
        for (int j = 0; j < dofCount; ++j)
          if (dofs[j] >= dofs[i])
            stiffness[static_cast<std::size_t>(dofs[i]) * bandWidth + (dofs[j] - dofs[i])] += w * row[i] * row[j];
        for (int c = 0; c < imageDim; ++c)
        {
          load[static_cast<std::size_t>(c) * n + dofs[i]] += w * row[i] * sourceValues[k * imageDim + c];
          load[static_cast<std::size_t>(imageDim + c) * n + dofs[i]] +=
              w * row[i] * sourceValues[(elem.npts + k) * imageDim + c];
        }
      }
    }
  }

  // The unconstrained least-squares system: by its band; a dof no element reaches leaves it singular, and
  // the packed factor with its pivot search takes it then.
  double largest = 0.0;
  for (int i = 0; i < n; ++i)
    largest = std::max(largest, std::fabs(stiffness[static_cast<std::size_t>(i) * bandWidth]));
  const double pivotTol = largest * 1e-14;
  std::vector<double> factored = stiffness;
  std::vector<double> solved = load;
  if (FitBandSolve(n, band, pivotTol, factored, columns, solved))
    load.swap(solved);
  else
  {
    std::vector<double> packed(static_cast<std::size_t>(n) * (n + 1) / 2, 0.0);
    for (int i = 0; i < n; ++i)
      for (int b = 0; b < bandWidth && i + b < n; ++b)
        packed[DS_packed_index(i, i + b, n)] = stiffness[static_cast<std::size_t>(i) * bandWidth + b];
    std::vector<int> order(static_cast<std::size_t>(n));
    int rank = 0;
    DS_packed_ldl_factor(n, pivotTol, packed.data(), order.data(), &rank);
    DS_packed_ldl_solve(n, columns, pivotTol, packed.data(), order.data(), rank, load.data());
  }
  if (!AllFinite(load))
    return -1;
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < imageDim; ++c)
    {
      m_dof_vec[i * imageDim + c] = load[static_cast<std::size_t>(c) * n + i];
      m_dof_def[i * imageDim + c] = load[static_cast<std::size_t>(imageDim + c) * n + i];
    }

  // Error pass over the same points.
  double sum = 0.0, defSum = 0.0, maxSq = 0.0, defMaxSq = 0.0, worst = -1.0, defWorst = -1.0;
  int worstIndex = -1, defWorstIndex = -1;
  std::vector<double> targetValues;
  for (int e = 0; e < m_elem_count; ++e)
  {
    const FitElement& elem = elements[e];
    if (!elem.used)
      continue;
    const double* sourceValues = elem.sourceData;
    targetValues.assign(static_cast<std::size_t>(2 * elem.npts * imageDim), 0.0);
    if (eval(elem.npts, elem.pts.data(), 4, static_cast<int>(targetValues.size()), targetValues.data()) != 0)
      continue;
    double elemSum = 0.0, elemDefSum = 0.0;
    for (int k = 0; k < elem.npts; ++k)
    {
      const double ek = DS_dist_sq(targetValues.data() + k * imageDim, sourceValues + k * imageDim, imageDim);
      const double dk = DS_dist_sq(targetValues.data() + (elem.npts + k) * imageDim,
                                   sourceValues + (elem.npts + k) * imageDim, imageDim);
      maxSq = std::max(maxSq, ek);
      defMaxSq = std::max(defMaxSq, dk);
      elemSum += elem.weights[k] * ek;
      elemDefSum += elem.weights[k] * dk;
    }
    sum += elemSum;
    defSum += elemDefSum;
    if (elemSum >= worst)
    {
      worst = elemSum;
      worstIndex = e;
    }
    if (elemDefSum >= defWorst)
    {
      defWorst = elemDefSum;
      defWorstIndex = e;
    }
  }
  if (err_sum)
    *err_sum = sum;
  if (def_err_sum)
    *def_err_sum = defSum;
  if (err_max)
    *err_max = std::sqrt(maxSq);
  if (def_err_max)
    *def_err_max = std::sqrt(defMaxSq);
  if (worst_elem)
    *worst_elem = worstIndex;
  if (def_worst_elem)
    *def_worst_elem = defWorstIndex;
  if (m_default_state == 0)
    DS_zero_doubles(m_dof_def, imageDim * n);
  return 0;
}

void DS_pfunc::comb(int pts_per_elem, DS_pfunc* surface, int no_torsion, int log_scale, double* pts,
                    double* comb_out, double* torsion)
{
  const bool spaceCurve = m_domain_dim == 1 && m_image_dim == 3;
  const bool domainCurve = m_domain_dim == 1 && m_image_dim == 2 && surface && surface->domain_dim() == 2;
  if ((!spaceCurve && !domainCurve) || !pts || !comb_out || !torsion)
    return;
  const int steps = std::max(pts_per_elem, 1);
  int sample = 0;
  for (int e = 0; e < m_elem_count; ++e)
  {
    double lo = 0.0, hi = 0.0;
    elem_min(e, &lo);
    elem_max(e, &hi);
    const int count = e == m_elem_count - 1 ? steps + 1 : steps;
    for (int s = 0; s < count; ++s, ++sample)
    {
      const double t = lo + (hi - lo) * s / steps;
      double* point = pts + 3 * sample;
      double* combVec = comb_out + 3 * sample;
      double* torsionVec = torsion + 3 * sample;
      std::fill(point, point + 3, 0.0);
      std::fill(combVec, combVec + 3, 0.0);
      std::fill(torsionVec, torsionVec + 3, 0.0);
      double d[4 * 3] = {};
      if (eval(1, &t, spaceCurve && no_torsion <= 1 ? 3 : 2, 4 * 3, d) != 0)
        continue;
      if (spaceCurve)
      {
        const double* c1 = d + 3;
        const double* c2 = d + 6;
        const double* c3 = d + 9;
        DS_copy_3d(d, point);
        double b[3], nrm[3];
        DS_cross_3d(c1, c2, b);
        DS_cross_3d(b, c1, nrm);
        const double speed = std::sqrt(DS_dot_3d(c1, c1));
        const double bLength = std::sqrt(DS_dot_3d(b, b));
        if (no_torsion > 1)
          DS_copy_3d(b, torsionVec);
        if (log_scale != 1)
        {
          if (speed * speed >= DS_tolerance)
            DS_scale_3d(nrm, 1.0 / std::pow(speed, 4), combVec);
          if (no_torsion <= 1 && bLength >= DS_tolerance)
            DS_scale_3d(b, DS_dot_3d(b, c3) / (bLength * bLength * bLength), torsionVec);
        }
        else
        {
          if (speed >= DS_tolerance && bLength >= DS_tolerance)
            DS_scale_3d(nrm, std::log(bLength / (speed * speed * speed)) / (bLength * speed), combVec);
          const double bc3 = DS_dot_3d(b, c3);
          if (no_torsion <= 1 && bLength >= DS_tolerance && bc3 > 0.0)
            DS_scale_3d(b, std::log(bc3 / (bLength * bLength)) / bLength, torsionVec);
        }
        continue;
      }
      // A domain curve: the in-plane curvature vector carried by the surface's unit partials.
      const double* uv = d;
      const double* d1 = d + 2;
      const double* d2 = d + 4;
      const double wedge = d1[0] * d2[1] - d1[1] * d2[0];
      const double length = std::sqrt(d1[0] * d1[0] + d1[1] * d1[1]);
      double k[2] = {0.0, 0.0};
      if (length >= DS_tolerance)
      {
        double factor = wedge / std::pow(length, 4);
        if (log_scale == 1)
          factor = std::fabs(wedge) < DS_tolerance * 1e-6 || wedge / (length * length * length) <= 0.0
                       ? 0.0
                       : std::log(wedge / (length * length * length)) / length;
        k[0] = -d1[1] * factor;
        k[1] = d1[0] * factor;
      }
      const double uvPts[2] = {uv[0], uv[1]};
      double sd[3 * 3 * 2] = {};
      if (surface->image_dim() != 3 || surface->eval(1, uvPts, 1, 3 * 3, sd) != 0)
        continue;
      double su[3], sv[3];
      DS_copy_3d(sd + 3, su);
      DS_copy_3d(sd + 6, sv);
      DS_normalize_3d(su);
      DS_normalize_3d(sv);
      DS_copy_3d(sd, point);
      DS_lin_comb_3d(k[0], su, k[1], sv, combVec);
    }
  }
}

DS_pfunc* DS_pfunc::fit_remeshed_copy(DS_pfunc* copy, double* err, double* def_err)
{
  if (!copy)
    return nullptr;
  // The fit fills the default dofs only for a target with a default shape: raise it first so that a
  // remeshed shape with a default shape carries the fitted one.
  copy->m_default_state = m_default_state;
  double fitErr = 0.0;
  double fitDefErr = 0.0;
  if (copy->DS_fit_pfunc(this, nullptr, nullptr, nullptr, &fitErr, &fitDefErr, err, def_err, nullptr, nullptr) < 0)
  {
    delete copy;
    return nullptr;
  }
  copy->m_structure_changed = m_structure_changed;
  return copy;
}

DS_pfunc* DS_pfunc::fit_patch_pfunc(DS_pfunc* patch)
{
  if (!patch)
    return nullptr;
  double err = 0.0;
  double def_err = 0.0;
  if (patch->DS_fit_pfunc(this, nullptr, nullptr, nullptr, &err, &def_err, nullptr, nullptr, nullptr, nullptr) < 0)
  {
    delete patch;
    return nullptr;
  }
  patch->set_default_state(0);
  return patch;
}
