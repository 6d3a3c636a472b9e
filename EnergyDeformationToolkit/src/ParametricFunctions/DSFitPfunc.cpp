#include "DS_pfunc.h"

#include "DSFitSystem.h"
#include "DSGeometryUtilities.h"
#include "DSTolerances.h"

#include <algorithm>
#include <cmath>

int DS_pfunc::DS_fit_pfunc(DS_pfunc* source, DS_pfunc* host, const double* box_min, const double* box_max,
                           double* err_sum, double* def_err_sum, double* err_max, double* def_err_max,
                           int* worst_elem, int* def_worst_elem, DSFitSystem* system)
{
  DSFitSystem once;
  DSFitSystem& fit = system ? *system : once;
  DSFitSystem::Errors errors;
  if (fit.Fit(*this, source, host, box_min, box_max, errors) != 0)
    return -1;
  if (err_sum)
    *err_sum = errors.sum;
  if (def_err_sum)
    *def_err_sum = errors.defSum;
  if (err_max)
    *err_max = errors.max;
  if (def_err_max)
    *def_err_max = errors.defMax;
  if (worst_elem)
    *worst_elem = errors.worst;
  if (def_worst_elem)
    *def_worst_elem = errors.defWorst;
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
