#include "DMPatchInterface.h"

#include "DMErrorFrame.h"
#include "DMInterfaceLines.h"
#include "DMScaleInterface.h"
#include "DMTagInterface.h"
#include "DM_call_frame.h"
#include "DSTolerances.h"
#include "DS_bspline_basis_func.h"
#include "DS_bspline_curve_pfunc.h"
#include "DS_circ_curve_pfunc.h"
#include "DS_dmod.h"
#include "DS_pfunc.h"
#include "DS_square_zone.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr double kSeamPi = 3.14159265358979323846;

// The curves a builder makes, freed unless handed to the caller.
class DmSeamSet
{
public:
  DmSeamSet() = default;
  DmSeamSet(const DmSeamSet&) = delete;
  DmSeamSet& operator=(const DmSeamSet&) = delete;
  ~DmSeamSet()
  {
    for (DS_pfunc* p : _curves)
      delete p;
    delete _basis;
  }

  // A straight side from (u0, v0) to (u1, v1); the first side makes the shared basis, later ones copy it.
  void side(double u0, double v0, double u1, double v1)
  {
    const int index[2] = {0, 1};
    const double knots[2] = {0.0, 1.0};
    DS_bspline_basis_func* basis = _basis ? static_cast<DS_bspline_basis_func*>(_basis->copy())
                                          : new DS_bspline_basis_func(1, 2, 2, index, knots);
    const double dofs[4] = {u0, v0, u1, v1};
    _curves.push_back(new DS_bspline_curve_pfunc(basis, dofs, nullptr, 2, 1, 10, 0));
    if (!_basis)
      _basis = static_cast<DS_bspline_basis_func*>(basis->copy());
  }

  void arc(double cu, double cv, const double* axis1, const double* axis2, int elems, double t0, double t1)
  {
    const double dofs[6] = {cu, cv, axis1[0], axis1[1], axis2[0], axis2[1]};
    _curves.push_back(new DS_circ_curve_pfunc(2, elems, 1, 10, dofs, t0, t1));
  }

  // The caller's array of the curves; the set lets them go.
  DS_pfunc** release(int& count)
  {
    count = static_cast<int>(_curves.size());
    auto** out = new DS_pfunc*[_curves.size()];
    std::copy(_curves.begin(), _curves.end(), out);
    _curves.clear();
    return out;
  }

private:
  std::vector<DS_pfunc*> _curves;
  DS_bspline_basis_func* _basis = nullptr;
};

// The builders' shared checks, then the points each needs; 0 when the build may go on.
int dm_seam_checks(DS_pfunc** pfunc, int domain_flag, DS_dmod* dmod, const double* p1, const double* p2,
                   const double* p3 = nullptr, bool needs_p3 = false)
{
  if (pfunc)
    return -149;
  if (domain_flag < 0 || domain_flag > 2)
    return -207;
  if (!dmod || !dmod->pfunc || !p1 || !p2 || (needs_p3 && !p3))
    return -151;
  return 0;
}

// The corners into model space, written back; a conversion code otherwise.
int dm_corners_to_model(DS_dmod* dmod, int domain_flag, double* min, double* max)
{
  int rtn = 0;
  double lo[2] = {min[0], min[1]}, hi[2] = {max[0], max[1]};
  const int dim = dmod->pfunc->domain_dim();
  DM_convert_dpt_to_pfunc(rtn, dmod, dmod->pfunc, domain_flag, dim, lo);
  if (rtn == 0)
    DM_convert_dpt_to_pfunc(rtn, dmod, dmod->pfunc, domain_flag, dim, hi);
  if (rtn != 0)
    return rtn;
  const double s = dmod->total_domain_scale();
  for (int i = 0; i < 2; ++i)
  {
    min[i] = lo[i] / s;
    max[i] = hi[i] / s;
  }
  return 0;
}

void dm_seam_outputs(const double* min, const double* max, int pfunc_count, DS_pfunc** pfunc)
{
  DM_journal_print_double_array("double array", "min", 2, min);
  DM_journal_print_double_array("double array", "max", 2, max);
  dm_line_int("pfunc_count", pfunc_count);
  DM_journal_print_ptr_array("DS_pfunc * array", "pfunc", pfunc_count, reinterpret_cast<void* const*>(pfunc));
}

void dm_corner_inputs(int domain_flag, DS_dmod* dmod, const double* min, const double* max)
{
  dm_line_int("domain_flag", domain_flag);
  dm_line_dmod("dmod", dmod);
  DM_journal_print_double_array("double array", "min", 2, min);
  DM_journal_print_double_array("double array", "max", 2, max);
}
} // namespace

void DM_build_square_seam(int& rtn_err, DS_dmod* dmod, int domain_flag, double* min, double* max, int& pfunc_count,
                          DS_pfunc**& pfunc)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_build_square_seam with 4 input arg values : \n",
                      [&] { dm_corner_inputs(domain_flag, dmod, min, max); });
  pfunc_count = 0;
  rtn_err = dm_seam_checks(pfunc, domain_flag, dmod, min, max);
  if (rtn_err == 0)
    frame.run([&] {
      if ((rtn_err = dm_corners_to_model(dmod, domain_flag, min, max)) != 0)
        return;
      DmSeamSet set;
      const double c[4][2] = {{min[0], min[1]}, {max[0], min[1]}, {max[0], max[1]}, {min[0], max[1]}};
      for (int i = 0; i < 4; ++i)
        set.side(c[i][0], c[i][1], c[(i + 1) % 4][0], c[(i + 1) % 4][1]);
      pfunc = set.release(pfunc_count);
    });
  frame.finish(" <<<Exiting %s DM_build_square_seam with 5 output arg values : \n",
               [&] { dm_seam_outputs(min, max, pfunc_count, pfunc); });
}

void DM_build_fillet_square_seam(int& rtn_err, DS_dmod* dmod, int domain_flag, double* min, double* max,
                                 double radius, int& pfunc_count, DS_pfunc**& pfunc)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_build_fillet_square_seam with 5 input arg values : \n", [&] {
    dm_corner_inputs(domain_flag, dmod, min, max);
    dm_line_double("radius", radius);
  });
  pfunc_count = 0;
  rtn_err = dm_seam_checks(pfunc, domain_flag, dmod, min, max);
  if (rtn_err == 0)
    frame.run([&] {
      if ((rtn_err = dm_corners_to_model(dmod, domain_flag, min, max)) != 0)
        return;
      double vec[2] = {radius, 0.0};
      DM_convert_dvec_to_pfunc(rtn_err, dmod, dmod->pfunc, domain_flag, dmod->pfunc->domain_dim(), vec);
      if (rtn_err != 0)
        return;
      const double r = vec[0] / dmod->total_domain_scale();
      const double w = max[0] - min[0], h = max[1] - min[1];
      if (!(r <= std::min(w, h) * 0.5))
      {
        rtn_err = -202;
        return;
      }
      if (!(r > DS_tolerance))
      {
        rtn_err = -203;
        return;
      }
      DmSeamSet set;
      const double a1[2] = {r, 0.0}, a2[2] = {0.0, r};
      const double lo[2] = {min[0], min[1]}, hi[2] = {max[0], max[1]};
      set.arc(lo[0] + r, lo[1] + r, a1, a2, 3, kSeamPi, 1.5 * kSeamPi);
      set.side(lo[0] + r, lo[1], hi[0] - r, lo[1]);
      set.arc(hi[0] - r, lo[1] + r, a1, a2, 3, 1.5 * kSeamPi, 2.0 * kSeamPi);
      set.side(hi[0], lo[1] + r, hi[0], hi[1] - r);
      set.arc(hi[0] - r, hi[1] - r, a1, a2, 3, 0.0, 0.5 * kSeamPi);
      set.side(hi[0] - r, hi[1], lo[0] + r, hi[1]);
      set.arc(lo[0] + r, hi[1] - r, a1, a2, 3, 0.5 * kSeamPi, kSeamPi);
      set.side(lo[0], hi[1] - r, lo[0], lo[1] + r);
      pfunc = set.release(pfunc_count);
    });
  frame.finish(" <<<Exiting %s DM_build_fillet_square_seam with 5 output arg values : \n",
               [&] { dm_seam_outputs(min, max, pfunc_count, pfunc); });
}

void DM_build_ellipse_seam(int& rtn_err, DS_dmod* dmod, int domain_flag, double* cpt, double* axis1, double* axis2,
                           double* min, double* max, int& pfunc_count, DS_pfunc**& pfunc)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_build_ellipse_seam with 5 input arg values : \n", [&] {
    dm_line_int("domain_flag", domain_flag);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_double_array("double array", "cpt", 2, cpt);
    DM_journal_print_double_array("double array", "axis1", 2, axis1);
    DM_journal_print_double_array("double array", "axis2", 2, axis2);
  });
  pfunc_count = 0;
  rtn_err = dm_seam_checks(pfunc, domain_flag, dmod, cpt, axis1, axis2, true);
  if (rtn_err == 0 && (!min || !max))
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] {
      DS_pfunc* shape = dmod->pfunc;
      const int dim = shape->domain_dim();
      double pts[6] = {cpt[0], cpt[1], cpt[0] + axis1[0], cpt[1] + axis1[1], cpt[0] + axis2[0], cpt[1] + axis2[1]};
      if (dim == 2)
        DM_convert_dpt_array_to_pfunc(rtn_err, dmod, shape, domain_flag, 2, 3, pts);
      else
        for (int i = 0; i < 3 && rtn_err == 0; ++i)
          DM_convert_dpt_to_pfunc(rtn_err, dmod, shape, domain_flag, 1, pts + 2 * i);
      if (rtn_err != 0)
        return;
      const double s = dmod->total_domain_scale();
      for (double& p : pts)
        p /= s;
      const double a1[2] = {pts[2] - pts[0], pts[3] - pts[1]}, a2[2] = {pts[4] - pts[0], pts[5] - pts[1]};
      for (int i = 0; i < 2; ++i)
      {
        const double reach = std::sqrt(a1[i] * a1[i] + a2[i] * a2[i]);
        min[i] = pts[i] - reach;
        max[i] = pts[i] + reach;
      }
      for (const double* corner : {min, max})
      {
        int scratch = 0;
        double at[2] = {corner[0], corner[1]};
        DM_scale_dmod_dpt_to_pfunc(scratch, dmod, dim, at);
        if (shape->find_elem(at, 0) < 0)
        {
          rtn_err = -136;
          return;
        }
      }
      DmSeamSet set;
      set.arc(pts[0], pts[1], a1, a2, 8, 0.0, 2.0 * kSeamPi);
      pfunc = set.release(pfunc_count);
    });
  frame.finish(" <<<Exiting %s DM_build_ellipse_seam with 5 output arg values : \n",
               [&] { dm_seam_outputs(min, max, pfunc_count, pfunc); });
}

DS_zone* DM_build_square_zone(int& rtn_err, DS_dmod* dmod, int domain_flag, double* min, double* max)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_build_square_zone with 4 input arg values : \n",
                      [&] { dm_corner_inputs(domain_flag, dmod, min, max); });
  DS_zone* result = nullptr;
  if (!dmod || !min || !max)
    rtn_err = -151;
  else if (!dmod->pfunc)
    rtn_err = -119;
  else if (domain_flag < 0 || domain_flag > 2)
    rtn_err = -207;
  else
    frame.run([&] {
      const int dim = dmod->pfunc->domain_dim();
      double lo[2] = {min[0], dim > 1 ? min[1] : 0.0}, hi[2] = {max[0], dim > 1 ? max[1] : 0.0};
      DM_convert_dpt_to_pfunc(rtn_err, dmod, dmod->pfunc, domain_flag, dim, lo);
      if (rtn_err == 0)
        DM_convert_dpt_to_pfunc(rtn_err, dmod, dmod->pfunc, domain_flag, dim, hi);
      if (rtn_err == 0)
        result = new DS_square_zone(dmod->pfunc, lo, hi);
    });
  frame.finish(" <<<Exiting %s DM_build_square_zone with 1 output arg values : \n", [&] {
    DM_journal_print_returning();
    DM_journal_print_ptr_arg("DS_zone *", "", result);
  });
  return result;
}

void DM_delete_zone(int& rtn_err, DS_zone*& zone)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_delete_zone with 1 input arg values : \n",
                      [&] { DM_journal_print_ptr_arg("DS_zone *", "zone", zone); });
  if (!zone)
    rtn_err = -151;
  else
    frame.run([&] {
      delete zone;
      zone = nullptr;
    });
  frame.finish(" <<<Exiting %s DM_delete_zone with 2 output arg values : \n",
               [&] { DM_journal_print_ptr_arg("DS_zone *", "zone", zone); });
}
