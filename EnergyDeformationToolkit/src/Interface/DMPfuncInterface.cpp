#include "DMPfuncInterface.h"

#include "DMErrorFrame.h"
#include "DMInterfaceLines.h"
#include "DMScaleInterface.h"
#include "DM_call_frame.h"
#include "DM_exception.h"
#include "DSGeometryUtilities.h"
#include "DSTolerances.h"
#include "DS_bspline_basis_func.h"
#include "DS_bspline_curve_pfunc.h"
#include "DS_bspline_surface_pfunc.h"
#include "DS_circ_curve_pfunc.h"
#include "DS_nurb_curve_pfunc.h"
#include "DS_nurb_surface_pfunc.h"
#include "KORNurbsDegreeLimits.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
constexpr double kTwoPi = 6.283185307179586;

int dm_ntgrl_for(int degree)
{
  return std::max(10, std::min(2 * degree, 79));
}

// One direction's knot description: counts, pointers, the fit to the dof count and strictly increasing finite
// knots and positions (the first position at least -1).
struct DmKnotDir
{
  int degree, dof_count, knot_count;
  const int* knot_index;
  const double* knot;

  bool fits() const
  {
    if (!knot_index || knot_count < 1 || knot_index[knot_count - 1] + 2 != dof_count + degree || knot_index[0] < -1)
      return false;
    if (knot && !std::isfinite(knot[0]))
      return false;
    for (int i = 1; i < knot_count; ++i)
      if (!(knot_index[i] > knot_index[i - 1]) || (knot && !(knot[i] > knot[i - 1] && std::isfinite(knot[i]))))
        return false;
    return true;
  }
};

bool dm_all_finite(const double* values, int count)
{
  for (int i = 0; values && i < count; ++i)
    if (!std::isfinite(values[i]))
      return false;
  return true;
}

bool dm_weights_ok(const double* weight, int count)
{
  for (int i = 0; i < count; ++i)
    if (!(weight[i] > 0.0) || !std::isfinite(weight[i]))
      return false;
  return true;
}

// Control points the makers pass on: the caller's, or zeros when none were given.
const double* dm_dofs_or_zeros(const double* dof_vec, int count, std::vector<double>& zeros)
{
  if (dof_vec)
    return dof_vec;
  zeros.assign(static_cast<size_t>(std::max(count, 0)), 0.0);
  return zeros.data();
}

DS_bspline_basis_func* dm_make_basis(int& rtn_err, const DmKnotDir& dir)
{
  DS_bspline_basis_func* basis = nullptr;
  try
  {
    basis = new DS_bspline_basis_func(dir.degree, dir.dof_count, dir.knot_count, dir.knot_index, dir.knot);
  }
  catch (DM_exception)
  {
    rtn_err = -212;
    return nullptr;
  }
  return basis;
}

void dm_knot_lines(const char* suffix, const DmKnotDir& dir)
{
  const std::string s(suffix);
  dm_line_int(("degree" + s).c_str(), dir.degree);
  dm_line_int(("dof_count" + s).c_str(), dir.dof_count);
  dm_line_int(("knot_count" + s).c_str(), dir.knot_count);
  DM_journal_print_int_array("int array", ("knot_index" + s).c_str(), dir.knot_index ? dir.knot_count : 0, dir.knot_index);
  DM_journal_print_double_array("double array", ("knot" + s).c_str(), dir.knot ? dir.knot_count : 0, dir.knot);
}

void dm_returning_pfunc(const DS_pfunc* result)
{
  DM_journal_print_returning();
  DM_journal_print_ptr_arg("DS_pfunc *", "", result);
}

// A curve maker: checks in order (the last failing one stands), then basis and shape.
template <class Make>
DS_pfunc* dm_make_curve(int& rtn_err, const char* name, int image_dim, const DmKnotDir& dir, double* dof_vec,
                        double* dof_def, double* weight, bool rational, int end_cond, const Make& make)
{
  const std::string entry = std::string("\n >>>Calling %s ") + name + " with " + (rational ? "10" : "9") +
                            " input arg values : \n";
  const std::string exit = std::string(" <<<Exiting %s ") + name + " with 1 output arg values : \n";
  const int dofs = dir.dof_count * std::max(image_dim, 0);
  DM_call_frame frame(rtn_err, entry.c_str(), [&] {
    dm_line_int("image_dim", image_dim);
    dm_knot_lines("", dir);
    DM_journal_print_double_array("double array", "dof_vec", dof_vec ? dofs : 0, dof_vec);
    DM_journal_print_double_array("double array", "dof_def", dof_def ? dofs : 0, dof_def);
    if (rational)
      DM_journal_print_double_array("double array", "weight", weight ? dir.dof_count : 0, weight);
    dm_line_int("end_cond", end_cond);
  });
  const int ntgrl = dm_ntgrl_for(dir.degree);
  if (image_dim <= 0)
    rtn_err = -173;
  // A shape of degree 0 has no derivative for the energy, and its basis would read past the knots.
  if (dir.degree < 1)
    rtn_err = -174;
  if (dir.knot_count < 1)
    rtn_err = -175;
  if (!dir.knot_index || !dir.knot)
    rtn_err = -151;
  if (rational && !weight)
    rtn_err = -151;
  if (dir.knot_index && dir.knot_count >= 1 && !dir.fits())
    rtn_err = -176;
  if (end_cond < 0 || end_cond > 2)
    rtn_err = -161;
  if (rational && weight && dir.dof_count > 0 && !dm_weights_ok(weight, dir.dof_count))
    rtn_err = -123;
  // The poles are read only when their count is known to fit the knots.
  const bool sized = image_dim > 0 && dir.dof_count > 0 && dir.fits();
  if (sized && (!dm_all_finite(dof_vec, dofs) || !dm_all_finite(dof_def, dofs)))
    rtn_err = -123;
  if (ntgrl <= 0 || ntgrl > 79 || ntgrl < 2 * dir.degree || dir.degree > KORNurbsDegreeLimits::kMaxRaisedDegree)
    rtn_err = -172;
  DS_pfunc* result = nullptr;
  if (rtn_err == 0)
    frame.run([&] {
      DS_bspline_basis_func* basis = dm_make_basis(rtn_err, dir);
      if (!basis)
        return;
      std::vector<double> zeros;
      try
      {
        result = make(basis, dm_dofs_or_zeros(dof_vec, dofs, zeros), ntgrl);
      }
      catch (DM_exception)
      {
        rtn_err = -213;
      }
    });
  frame.finish(exit.c_str(), [&] { dm_returning_pfunc(result); });
  return result;
}

template <class Make>
DS_pfunc* dm_make_surface(int& rtn_err, const char* name, int image_dim, const DmKnotDir& u, const DmKnotDir& v,
                          double* dof_vec, double* dof_def, double* weight, bool rational, int end_cond_u,
                          int singular_u, int end_cond_v, int singular_v, const Make& make)
{
  const std::string entry = std::string("\n >>>Calling %s ") + name + " with " + (rational ? "18" : "17") +
                            " input arg values : \n";
  const std::string exit = std::string(" <<<Exiting %s ") + name + " with 1 output arg values : \n";
  const int dofs = u.dof_count * v.dof_count * std::max(image_dim, 0);
  DM_call_frame frame(rtn_err, entry.c_str(), [&] {
    dm_line_int("image_dim", image_dim);
    dm_knot_lines("_u", u);
    dm_knot_lines("_v", v);
    DM_journal_print_double_array("double array", "dof_vec", dof_vec ? dofs : 0, dof_vec);
    DM_journal_print_double_array("double array", "dof_def", dof_def ? dofs : 0, dof_def);
    if (rational)
      DM_journal_print_double_array("double array", "weight", weight ? u.dof_count * v.dof_count : 0, weight);
    dm_line_int("end_cond_u", end_cond_u);
    dm_line_int("singular_u", singular_u);
    dm_line_int("end_cond_v", end_cond_v);
    dm_line_int("singular_v", singular_v);
  });
  const int degree = std::max(u.degree, v.degree);
  const int ntgrl = dm_ntgrl_for(degree);
  if (image_dim <= 0)
    rtn_err = -173;
  if (u.degree < 1 || v.degree < 1)
    rtn_err = -174;
  if (u.knot_count < 1 || v.knot_count < 1)
    rtn_err = -175;
  if (!u.knot_index || !v.knot_index || !u.knot || !v.knot)
    rtn_err = -151;
  if (rational && !weight)
    rtn_err = -151;
  if ((u.knot_index && u.knot_count >= 1 && !u.fits()) || (v.knot_index && v.knot_count >= 1 && !v.fits()))
    rtn_err = -176;
  if (end_cond_u < 0 || end_cond_u > 2 || end_cond_v < 0 || end_cond_v > 2)
    rtn_err = -161;
  if (singular_u < 0 || singular_u > 3 || singular_v < 0 || singular_v > 3)
    rtn_err = -162;
  if (rational && weight && u.dof_count > 0 && v.dof_count > 0 && !dm_weights_ok(weight, u.dof_count * v.dof_count))
    rtn_err = -123;
  const bool sized = image_dim > 0 && u.dof_count > 0 && v.dof_count > 0 && u.fits() && v.fits();
  if (sized && (!dm_all_finite(dof_vec, dofs) || !dm_all_finite(dof_def, dofs)))
    rtn_err = -123;
  if (ntgrl <= 0 || ntgrl > 79 || ntgrl < 2 * u.degree || ntgrl < 2 * v.degree ||
      std::max(u.degree, v.degree) > KORNurbsDegreeLimits::kMaxRaisedDegree)
    rtn_err = -172;
  DS_pfunc* result = nullptr;
  if (rtn_err == 0)
    frame.run([&] {
      DS_bspline_basis_func* basisU = dm_make_basis(rtn_err, u);
      if (!basisU)
        return;
      DS_bspline_basis_func* basisV = dm_make_basis(rtn_err, v);
      if (!basisV)
      {
        delete basisU;
        return;
      }
      std::vector<double> zeros;
      try
      {
        result = make(basisU, basisV, dm_dofs_or_zeros(dof_vec, dofs, zeros), ntgrl);
      }
      catch (DM_exception)
      {
        rtn_err = -213;
      }
    });
  frame.finish(exit.c_str(), [&] { dm_returning_pfunc(result); });
  return result;
}
} // namespace

DS_pfunc* DM_make_bspline_curve(int& rtn_err, int image_dim, int degree, int dof_count, int knot_count,
                                int* knot_index, double* knot, double* dof_vec, double* dof_def, int end_cond)
{
  const DmKnotDir dir{degree, dof_count, knot_count, knot_index, knot};
  return dm_make_curve(rtn_err, "DM_make_bspline_curve", image_dim, dir, dof_vec, dof_def, nullptr, false, end_cond,
                       [&](DS_bspline_basis_func* basis, const double* dofs, int ntgrl) -> DS_pfunc* {
                         return new DS_bspline_curve_pfunc(basis, dofs, dof_def, image_dim, 1, ntgrl, end_cond);
                       });
}

DS_pfunc* DM_make_nurb_curve(int& rtn_err, int image_dim, int degree, int dof_count, int knot_count, int* knot_index,
                             double* knot, double* dof_vec, double* dof_def, double* weight, int end_cond)
{
  const DmKnotDir dir{degree, dof_count, knot_count, knot_index, knot};
  return dm_make_curve(rtn_err, "DM_make_nurb_curve", image_dim, dir, dof_vec, dof_def, weight, true, end_cond,
                       [&](DS_bspline_basis_func* basis, const double* dofs, int ntgrl) -> DS_pfunc* {
                         return new DS_nurb_curve_pfunc(basis, dofs, dof_def, weight, image_dim, 1, ntgrl, end_cond);
                       });
}

DS_pfunc* DM_make_bspline_surface(int& rtn_err, int image_dim, int degree_u, int dof_count_u, int knot_count_u,
                                  int* knot_index_u, double* knot_u, int degree_v, int dof_count_v, int knot_count_v,
                                  int* knot_index_v, double* knot_v, double* dof_vec, double* dof_def, int end_cond_u,
                                  int singular_u, int end_cond_v, int singular_v)
{
  const DmKnotDir u{degree_u, dof_count_u, knot_count_u, knot_index_u, knot_u};
  const DmKnotDir v{degree_v, dof_count_v, knot_count_v, knot_index_v, knot_v};
  return dm_make_surface(
    rtn_err, "DM_make_bspline_surface", image_dim, u, v, dof_vec, dof_def, nullptr, false, end_cond_u, singular_u,
    end_cond_v, singular_v,
    [&](DS_bspline_basis_func* bu, DS_bspline_basis_func* bv, const double* dofs, int ntgrl) -> DS_pfunc* {
      return new DS_bspline_surface_pfunc(bu, bv, dofs, dof_def, image_dim, 1, ntgrl, end_cond_u, singular_u,
                                          end_cond_v, singular_v);
    });
}

DS_pfunc* DM_make_nurb_surface(int& rtn_err, int image_dim, int degree_u, int dof_count_u, int knot_count_u,
                               int* knot_index_u, double* knot_u, int degree_v, int dof_count_v, int knot_count_v,
                               int* knot_index_v, double* knot_v, double* dof_vec, double* dof_def, double* weight,
                               int end_cond_u, int singular_u, int end_cond_v, int singular_v)
{
  const DmKnotDir u{degree_u, dof_count_u, knot_count_u, knot_index_u, knot_u};
  const DmKnotDir v{degree_v, dof_count_v, knot_count_v, knot_index_v, knot_v};
  return dm_make_surface(
    rtn_err, "DM_make_nurb_surface", image_dim, u, v, dof_vec, dof_def, weight, true, end_cond_u, singular_u,
    end_cond_v, singular_v,
    [&](DS_bspline_basis_func* bu, DS_bspline_basis_func* bv, const double* dofs, int ntgrl) -> DS_pfunc* {
      return new DS_nurb_surface_pfunc(bu, bv, dofs, dof_def, weight, image_dim, 1, ntgrl, end_cond_u, singular_u,
                                       end_cond_v, singular_v);
    });
}

DS_pfunc* DM_make_circ_curve(int& rtn_err, int image_dim, double* dof_vec, double u_min, double u_max)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_make_circ_curve with 4 input arg values : \n", [&] {
    dm_line_int("image_dim", image_dim);
    DM_journal_print_double_array("double array", "dof_vec", dof_vec && image_dim > 0 ? 3 * image_dim : 0, dof_vec);
    dm_line_double("u_min", u_min);
    dm_line_double("u_max", u_max);
  });
  auto angleOk = [](double a) { return a >= -DS_tolerance && a <= kTwoPi + DS_tolerance; };
  if (image_dim < 1)
    rtn_err = -173;
  if (!dof_vec)
    rtn_err = -151;
  if (!angleOk(u_min) || !angleOk(u_max))
    rtn_err = -205;
  if (dof_vec && image_dim >= 1 && !dm_all_finite(dof_vec, image_dim))
    rtn_err = -123;
  if (dof_vec && image_dim == 2 && DS_vecs_are_parallel_2d(dof_vec + 2, dof_vec + 4, DS_tolerance) != 0)
    rtn_err = -126;
  if (dof_vec && image_dim == 3 && DS_vecs_are_parallel_3d(dof_vec + 3, dof_vec + 6, DS_tolerance) != 0)
    rtn_err = -126;
  // An axis that is not finite is as degenerate as a zero one (the parallel test passes NaN).
  if (dof_vec && image_dim >= 1 && !dm_all_finite(dof_vec + image_dim, 2 * image_dim))
    rtn_err = -126;
  DS_pfunc* result = nullptr;
  if (rtn_err == 0)
    frame.run([&] {
      try
      {
        result = new DS_circ_curve_pfunc(image_dim, 8, 1, 10, dof_vec, u_min, u_max);
      }
      catch (DM_exception)
      {
        rtn_err = -213;
      }
    });
  frame.finish(" <<<Exiting %s DM_make_circ_curve with 1 output arg values : \n", [&] { dm_returning_pfunc(result); });
  return result;
}

namespace
{
DS_bspline_basis_func* dm_basis(DS_pfunc* pfunc, int dir)
{
  return static_cast<DS_bspline_basis_func*>(pfunc->get_basis(dir));
}

// A getter: -151 on a null shape, wrongKind when its kind is not wanted; outputs written only on success.
template <class Read>
void dm_getter(int& rtn_err, DS_pfunc* pfunc, const char* name, DS_PFN wanted, int wrongKind, const Read& read)
{
  const std::string entry = std::string("\n >>>Calling %s ") + name + " with 1 input arg values : \n";
  const std::string exit = std::string(" <<<Exiting %s ") + name + " with 1 output arg values : \n";
  DM_call_frame frame(rtn_err, entry.c_str(), [&] { DM_journal_print_ptr_arg("DS_pfunc *", "pfunc", pfunc); });
  if (!pfunc)
    rtn_err = -151;
  else if (pfunc->type_id() != wanted)
    rtn_err = wrongKind;
  if (rtn_err == 0)
    frame.run([&] { read(); });
  frame.finish(exit.c_str());
}

const double* dm_weights_of(DS_pfunc* pfunc)
{
  if (pfunc->type_id() == ds_nbc)
    return static_cast<DS_nurb_curve_pfunc*>(pfunc)->weight();
  if (pfunc->type_id() == ds_nbs)
    return static_cast<DS_nurb_surface_pfunc*>(pfunc)->weight();
  return nullptr;
}

void dm_read_dir(DS_bspline_basis_func* b, int& degree, int& dof_count, int& knot_count, int*& knot_index,
                 double*& knot)
{
  degree = b->degree();
  dof_count = b->dof_count();
  knot_count = b->knot_count();
  knot_index = const_cast<int*>(b->knot_index());
  knot = const_cast<double*>(b->knot());
}
} // namespace

void DM_get_bspline_curve(int& rtn_err, DS_pfunc* pfunc, int& image_dim, int& degree, int& dof_count, int& knot_count,
                          int*& knot_index, double*& knot, double*& dof_vec, double*& dof_def, int& end_cond,
                          int& ntgrl_degree)
{
  dm_getter(rtn_err, pfunc, "DM_get_bspline_curve", ds_bsc, -116, [&] {
    image_dim = pfunc->image_dim();
    dm_read_dir(dm_basis(pfunc, 0), degree, dof_count, knot_count, knot_index, knot);
    dof_count = pfunc->dof_count();
    dof_vec = pfunc->dof_vec();
    dof_def = pfunc->dof_def();
    end_cond = pfunc->get_end_cond(0);
    ntgrl_degree = pfunc->ntgrl_degree();
  });
}

void DM_get_nurb_curve(int& rtn_err, DS_pfunc* pfunc, int& image_dim, int& degree, int& dof_count, int& knot_count,
                       int*& knot_index, double*& knot, double*& dof_vec, double*& dof_def, double*& weight,
                       int& end_cond, int& ntgrl_degree)
{
  dm_getter(rtn_err, pfunc, "DM_get_nurb_curve", ds_nbc, -117, [&] {
    image_dim = pfunc->image_dim();
    dm_read_dir(dm_basis(pfunc, 0), degree, dof_count, knot_count, knot_index, knot);
    dof_count = pfunc->dof_count();
    dof_vec = pfunc->dof_vec();
    dof_def = pfunc->dof_def();
    weight = const_cast<double*>(dm_weights_of(pfunc));
    end_cond = pfunc->get_end_cond(0);
    ntgrl_degree = pfunc->ntgrl_degree();
  });
}

void DM_get_bspline_surface(int& rtn_err, DS_pfunc* pfunc, int& image_dim, int& degree_u, int& dof_count_u,
                            int& knot_count_u, int*& knot_index_u, double*& knot_u, int& degree_v, int& dof_count_v,
                            int& knot_count_v, int*& knot_index_v, double*& knot_v, double*& dof_vec,
                            double*& dof_def, int& end_cond_u, int& singular_u, int& end_cond_v, int& singular_v,
                            int& ntgrl_degree)
{
  dm_getter(rtn_err, pfunc, "DM_get_bspline_surface", ds_bss, -116, [&] {
    image_dim = pfunc->image_dim();
    dm_read_dir(dm_basis(pfunc, 0), degree_u, dof_count_u, knot_count_u, knot_index_u, knot_u);
    dm_read_dir(dm_basis(pfunc, 1), degree_v, dof_count_v, knot_count_v, knot_index_v, knot_v);
    dof_vec = pfunc->dof_vec();
    dof_def = pfunc->dof_def();
    end_cond_u = pfunc->get_end_cond(0);
    singular_u = pfunc->get_singular(0);
    end_cond_v = pfunc->get_end_cond(1);
    singular_v = pfunc->get_singular(1);
    ntgrl_degree = pfunc->ntgrl_degree();
  });
}

void DM_get_nurb_surface(int& rtn_err, DS_pfunc* pfunc, int& image_dim, int& degree_u, int& dof_count_u,
                         int& knot_count_u, int*& knot_index_u, double*& knot_u, int& degree_v, int& dof_count_v,
                         int& knot_count_v, int*& knot_index_v, double*& knot_v, double*& dof_vec, double*& dof_def,
                         double*& weight, int& end_cond_u, int& singular_u, int& end_cond_v, int& singular_v,
                         int& ntgrl_degree)
{
  dm_getter(rtn_err, pfunc, "DM_get_nurb_surface", ds_nbs, -117, [&] {
    image_dim = pfunc->image_dim();
    dm_read_dir(dm_basis(pfunc, 0), degree_u, dof_count_u, knot_count_u, knot_index_u, knot_u);
    dm_read_dir(dm_basis(pfunc, 1), degree_v, dof_count_v, knot_count_v, knot_index_v, knot_v);
    dof_vec = pfunc->dof_vec();
    dof_def = pfunc->dof_def();
    weight = const_cast<double*>(dm_weights_of(pfunc));
    end_cond_u = pfunc->get_end_cond(0);
    singular_u = pfunc->get_singular(0);
    end_cond_v = pfunc->get_end_cond(1);
    singular_v = pfunc->get_singular(1);
    ntgrl_degree = pfunc->ntgrl_degree();
  });
}

void DM_get_circ_curve(int& rtn_err, DS_pfunc* pfunc, int& image_dim, double*& dof_vec, double*& dof_def,
                       int& elem_count, int& ntgrl_degree)
{
  dm_getter(rtn_err, pfunc, "DM_get_circ_curve", ds_cir, -118, [&] {
    image_dim = pfunc->image_dim();
    dof_vec = pfunc->dof_vec();
    dof_def = pfunc->dof_def();
    elem_count = pfunc->elem_count();
    ntgrl_degree = pfunc->ntgrl_degree();
  });
}

namespace
{
// A query returning one value: nullValue (and -151) on a null shape, faultValue on a caught fault.
template <class Result, class Read>
Result dm_query(int& rtn_err, DS_pfunc* pfunc, const char* name, Result nullValue, Result faultValue, const Read& read)
{
  const std::string entry = std::string("\n >>>Calling %s ") + name + " with 1 input arg values : \n";
  const std::string exit = std::string(" <<<Exiting %s ") + name + " with 1 output arg values : \n";
  DM_call_frame frame(rtn_err, entry.c_str(), [&] { DM_journal_print_ptr_arg("DS_pfunc *", "pfunc", pfunc); });
  Result result = nullValue;
  if (!pfunc)
    rtn_err = -151;
  if (rtn_err == 0 && !frame.run([&] { result = read(); }))
    result = faultValue;
  frame.finish(exit.c_str(), [&] {
    DM_journal_print_returning();
    dm_line_int("", static_cast<int>(result));
  });
  return result;
}

template <class Read> void dm_outputs(int& rtn_err, DS_pfunc* pfunc, const char* name, const Read& read)
{
  const std::string entry = std::string("\n >>>Calling %s ") + name + " with 1 input arg values : \n";
  const std::string exit = std::string(" <<<Exiting %s ") + name + " with 1 output arg values : \n";
  DM_call_frame frame(rtn_err, entry.c_str(), [&] { DM_journal_print_ptr_arg("DS_pfunc *", "pfunc", pfunc); });
  if (!pfunc)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] { read(); });
  frame.finish(exit.c_str());
}

bool dm_has_spline_bases(const DS_pfunc* pfunc)
{
  const int kind = pfunc->type_id();
  return kind >= 1 && kind <= 4;
}

bool dm_is_surface_kind(const DS_pfunc* pfunc)
{
  return pfunc->type_id() == ds_bss || pfunc->type_id() == ds_nbs;
}
} // namespace

DS_PFN DM_get_pfunc_type_id(int& rtn_err, DS_pfunc* pfunc)
{
  return dm_query<DS_PFN>(rtn_err, pfunc, "DM_get_pfunc_type_id", static_cast<DS_PFN>(0), static_cast<DS_PFN>(0),
                          [&] { return pfunc->type_id(); });
}

int DM_get_pfunc_image_dim(int& rtn_err, DS_pfunc* pfunc)
{
  return dm_query<int>(rtn_err, pfunc, "DM_get_pfunc_image_dim", 0, 0, [&] { return pfunc->image_dim(); });
}

int DM_get_pfunc_domain_dim(int& rtn_err, DS_pfunc* pfunc)
{
  return dm_query<int>(rtn_err, pfunc, "DM_get_pfunc_domain_dim", 0, 0, [&] { return pfunc->domain_dim(); });
}

int DM_get_pfunc_dof_count(int& rtn_err, DS_pfunc* pfunc)
{
  return dm_query<int>(rtn_err, pfunc, "DM_get_pfunc_dof_count", -151, 0, [&] { return pfunc->dof_count(); });
}

int DM_get_pfunc_elem_count(int& rtn_err, DS_pfunc* pfunc)
{
  return dm_query<int>(rtn_err, pfunc, "DM_get_pfunc_elem_count", -151, 0, [&] { return pfunc->elem_count(); });
}

int DM_get_pfunc_default_state(int& rtn_err, DS_pfunc* pfunc)
{
  return dm_query<int>(rtn_err, pfunc, "DM_get_pfunc_default_state", -151, -1, [&] { return pfunc->default_state(); });
}

void DM_get_pfunc_knot_counts(int& rtn_err, DS_pfunc* pfunc, int& knot_count_u, int& knot_count_v)
{
  dm_outputs(rtn_err, pfunc, "DM_get_pfunc_knot_counts", [&] {
    knot_count_u = knot_count_v = 0;
    if (!dm_has_spline_bases(pfunc))
      return;
    knot_count_u = dm_basis(pfunc, 0)->knot_count();
    if (dm_is_surface_kind(pfunc))
      knot_count_v = dm_basis(pfunc, 1)->knot_count();
  });
}

void DM_get_pfunc_degrees(int& rtn_err, DS_pfunc* pfunc, DS_PFN& type_id, int& degree_u, int& degree_v)
{
  dm_outputs(rtn_err, pfunc, "DM_get_pfunc_degrees", [&] {
    type_id = pfunc->type_id();
    if (type_id == ds_cir)
      degree_u = 10;
    else if (dm_has_spline_bases(pfunc))
    {
      degree_u = dm_basis(pfunc, 0)->degree();
      if (dm_is_surface_kind(pfunc))
        degree_v = dm_basis(pfunc, 1)->degree();
    }
  });
}

void DM_get_pfunc_knots(int& rtn_err, DS_pfunc* pfunc, DS_PFN& type_id, int& u_knot_count, int& v_knot_count,
                        double*& u_knots, int*& u_index, double*& v_knots, int*& v_index)
{
  dm_outputs(rtn_err, pfunc, "DM_get_pfunc_knots", [&] {
    type_id = pfunc->type_id();
    if (!dm_has_spline_bases(pfunc))
      return;
    int degree = 0, dofs = 0;
    dm_read_dir(dm_basis(pfunc, 0), degree, dofs, u_knot_count, u_index, u_knots);
    if (dm_is_surface_kind(pfunc))
      dm_read_dir(dm_basis(pfunc, 1), degree, dofs, v_knot_count, v_index, v_knots);
  });
}

void DM_get_pfunc_dofs(int& rtn_err, DS_pfunc* pfunc, DS_PFN& type_id, int& image_dim, int& dof_count_u,
                       int& dof_count_v, double*& dof_vec, double*& dof_def, double*& weight)
{
  dm_outputs(rtn_err, pfunc, "DM_get_pfunc_dofs", [&] {
    type_id = pfunc->type_id();
    image_dim = pfunc->image_dim();
    dof_vec = pfunc->dof_vec();
    dof_def = pfunc->dof_def();
    dof_count_u = dm_has_spline_bases(pfunc) ? dm_basis(pfunc, 0)->dof_count() : pfunc->dof_count();
    dof_count_v = dm_is_surface_kind(pfunc) ? dm_basis(pfunc, 1)->dof_count() : 1;
    weight = const_cast<double*>(dm_weights_of(pfunc));
  });
}

namespace
{
void dm_domain_corner(int& rtn_err, DS_pfunc* pfunc, int domain_flag, double* out, bool upper)
{
  const char* entry = upper ? "\n >>>Calling %s DM_get_pfunc_domain_max with 2 input arg values : \n"
                            : "\n >>>Calling %s DM_get_pfunc_domain_min with 2 input arg values : \n";
  const char* exit = upper ? " <<<Exiting %s DM_get_pfunc_domain_max with 2 output arg values : \n"
                           : " <<<Exiting %s DM_get_pfunc_domain_min with 2 output arg values : \n";
  DM_call_frame frame(rtn_err, entry, [&] {
    dm_line_int("domain_flag", domain_flag);
    DM_journal_print_ptr_arg("DS_pfunc *", "pfunc", pfunc);
  });
  if (!pfunc)
    rtn_err = -151;
  else if (!out)
    rtn_err = -150;
  else if (domain_flag != 1 && domain_flag != 2)
    rtn_err = -207;
  if (rtn_err == 0)
    frame.run([&] {
      if (upper)
        pfunc->domain_max(out);
      else
        pfunc->domain_min(out);
      if (domain_flag == 1)
        DM_scale_unit_dpt_from_pfunc(rtn_err, pfunc, pfunc->domain_dim(), out);
    });
  frame.finish(exit, [&] {
    DM_journal_print_double_array("double array", upper ? "domain_max" : "domain_min",
                                  pfunc && out ? pfunc->domain_dim() : 0, out);
  });
}
} // namespace

void DM_get_pfunc_domain_min(int& rtn_err, DS_pfunc* pfunc, int domain_flag, double* domain_min)
{
  dm_domain_corner(rtn_err, pfunc, domain_flag, domain_min, false);
}

void DM_get_pfunc_domain_max(int& rtn_err, DS_pfunc* pfunc, int domain_flag, double* domain_max)
{
  dm_domain_corner(rtn_err, pfunc, domain_flag, domain_max, true);
}

void DM_set_pfunc_default_state(int& rtn_err, DS_pfunc* pfunc, int default_state)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_pfunc_default_state with 2 input arg values : \n", [&] {
    DM_journal_print_ptr_arg("DS_pfunc *", "pfunc", pfunc);
    dm_line_int("default_state", default_state);
  });
  if (!pfunc)
    rtn_err = -151;
  else if (default_state != 0 && default_state != 1)
    rtn_err = -179;
  if (rtn_err == 0)
    frame.run([&] { pfunc->set_default_state(default_state); });
  frame.finish(" <<<Exiting %s DM_set_pfunc_default_state with 1 output arg values : \n");
}

void DM_eval_pfunc(int& rtn_err, DS_pfunc* pfunc, int domain_flag, double* dpt, double* W, double* dWu, double* dWv,
                   double* dWuu, double* dWuv, double* dWvv, double* dWuuu, double* dWuuv, double* dWuvv,
                   double* dWvvv)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_eval_pfunc with 3 input arg values : \n", [&] {
    dm_line_int("domain_flag", domain_flag);
    DM_journal_print_ptr_arg("DS_pfunc *", "pfunc", pfunc);
    DM_journal_print_double_array("double array", "dpt", pfunc && dpt ? pfunc->domain_dim() : 0, dpt);
  });
  if (!pfunc || !dpt)
    rtn_err = -151;
  else if (!W)
    rtn_err = -150;
  else if (domain_flag != 1 && domain_flag != 2)
    rtn_err = -207;
  else if (pfunc->domain_dim() != 1 && pfunc->domain_dim() != 2)
    rtn_err = -122;
  const int d = pfunc ? pfunc->image_dim() : 0;
  if (rtn_err == 0)
    frame.run([&] {
      const int dd = pfunc->domain_dim();
      double pt[2] = {dpt[0], dd == 2 ? dpt[1] : 0.0};
      if (domain_flag == 1)
      {
        DM_scale_unit_dpt_to_pfunc(rtn_err, pfunc, dd, pt);
        if (rtn_err != 0)
          return;
      }
      const int order = (dWuuu || dWuuv || dWuvv || dWvvv) ? 3 : ((dWuu || dWuv || dWvv) ? 2 : ((dWu || dWv) ? 1 : 0));
      std::vector<double> out(static_cast<size_t>(10 * d));
      if (pfunc->eval(1, pt, order, 10 * d, out.data()) != 0)
      {
        rtn_err = -123;
        return;
      }
      double* curveOut[4] = {W, dWu, dWuu, dWuuu};
      double* surfaceOut[10] = {W, dWu, dWv, dWuu, dWuv, dWvv, dWuuu, dWuuv, dWuvv, dWvvv};
      const int blocks = dd == 1 ? order + 1 : (order + 1) * (order + 2) / 2;
      for (int b = 0; b < blocks; ++b)
        if (double* target = dd == 1 ? curveOut[b] : surfaceOut[b])
          std::copy(out.begin() + b * d, out.begin() + (b + 1) * d, target);
    });
  frame.finish(" <<<Exiting %s DM_eval_pfunc with 2 output arg values : \n",
               [&] { DM_journal_print_double_array("double array", "W", rtn_err == 0 ? d : 0, W); });
}

DS_pfunc* DM_copy_pfunc(int& rtn_err, DS_pfunc* pfunc)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_copy_pfunc with 1 input arg values : \n",
                      [&] { DM_journal_print_ptr_arg("DS_pfunc *", "pfunc", pfunc); });
  DS_pfunc* result = nullptr;
  if (!pfunc)
    rtn_err = -151;
  if (rtn_err == 0 && !frame.run([&] {
        result = pfunc->copy();
        if (!result)
          rtn_err = -213;
      }))
  {
    delete result;
    result = nullptr;
  }
  frame.finish(" <<<Exiting %s DM_copy_pfunc with 1 output arg values : \n", [&] { dm_returning_pfunc(result); });
  return result;
}

void DM_delete_pfunc(int& rtn_err, DS_pfunc*& pfunc)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_delete_pfunc with 1 input arg values : \n",
                      [&] { DM_journal_print_ptr_arg("DS_pfunc *", "pfunc", pfunc); });
  if (!pfunc)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] {
      delete pfunc;
      pfunc = nullptr;
    });
  frame.finish(" <<<Exiting %s DM_delete_pfunc with 2 output arg values : \n",
               [&] { DM_journal_print_ptr_arg("DS_pfunc *", "pfunc", pfunc); });
}
DS_pfunc* DM_make_dcurve_image(int& rtn_err, int domain_flag, double domain_scale, DS_pfunc* dcurve,
                               DS_pfunc* surface, double tolerance)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_make_dcurve_image with 5 input arg values : \n", [&] {
    dm_line_int("domain_flag", domain_flag);
    dm_line_double("domain_scale", domain_scale);
    DM_journal_print_ptr_arg("DS_pfunc *", "dcurve", dcurve);
    DM_journal_print_ptr_arg("DS_pfunc *", "surface", surface);
    dm_line_double("tolerance", tolerance);
  });
  DS_pfunc* result = nullptr;
  if (!dcurve || !surface)
    rtn_err = -151;
  else if (!(tolerance > 0.0))
    rtn_err = -178;
  else if (dcurve->image_dim() != surface->domain_dim())
    rtn_err = -131;
  else if (domain_flag != 0 && domain_flag != 2)
    rtn_err = -207;
  if (rtn_err == 0)
    frame.run([&] {
      std::unique_ptr<DS_pfunc> scaled;
      DS_pfunc* curve = dcurve;
      if (domain_flag == 0)
      {
        scaled.reset(dcurve->copy());
        const double factors[2] = {domain_scale, domain_scale};
        scaled->scale_image(factors);
        curve = scaled.get();
      }
      result = surface->DS_fit_dcurve_image(curve, 3, tolerance);
      if (!result)
        rtn_err = -123;
    });
  frame.finish(" <<<Exiting %s DM_make_dcurve_image with 1 output arg values : \n", [&] { dm_returning_pfunc(result); });
  return result;
}
