#include "ConversionShapes.h"

#include "DMPfuncInterface.h"

#include <cmath>

namespace
{
// What the toolkit's makers let through but the kernel cannot hold: values not finite, no control points.
bool ConversionFinite(const double* values, int count)
{
  if (values)
    for (int i = 0; i < count; ++i)
      if (!std::isfinite(values[i]))
        return false;
  return true;
}

bool ConversionDirectionFinite(const ConversionDirection& d)
{
  return d.dof_count >= 1 && d.knot_count >= 1 && ConversionFinite(d.knot, d.knot_count);
}

// The makers take the arrays as writable but only copy them.
int* ConversionIndex(const ConversionDirection& d)
{
  return const_cast<int*>(d.knot_index);
}

double* ConversionKnot(const ConversionDirection& d)
{
  return const_cast<double*>(d.knot);
}

void ConversionSetDirection(ConversionDirection& d, int degree, int dof_count, int knot_count, const int* knot_index,
                            const double* knot, int end_cond)
{
  d.degree = degree;
  d.dof_count = dof_count;
  d.knot_count = knot_count;
  d.knot_index = knot_index;
  d.knot = knot;
  d.end_cond = end_cond;
}
} // namespace

DS_pfunc* ConversionMakeCurve(int image_dim, const ConversionDirection& u, const double* dofs, const double* weight)
{
  if (image_dim < 1 || !ConversionDirectionFinite(u) || !ConversionFinite(dofs, image_dim * u.dof_count))
    return nullptr;
  int err = 0;
  auto* dof_vec = const_cast<double*>(dofs);
  if (weight)
    return DM_make_nurb_curve(err, image_dim, u.degree, u.dof_count, u.knot_count, ConversionIndex(u),
                              ConversionKnot(u), dof_vec, dof_vec, const_cast<double*>(weight), u.end_cond);
  return DM_make_bspline_curve(err, image_dim, u.degree, u.dof_count, u.knot_count, ConversionIndex(u),
                               ConversionKnot(u), dof_vec, dof_vec, u.end_cond);
}

DS_pfunc* ConversionMakeSurface(const ConversionDirection& u, const ConversionDirection& v, const double* dofs,
                                const double* weight)
{
  if (!ConversionDirectionFinite(u) || !ConversionDirectionFinite(v) ||
      !ConversionFinite(dofs, 3 * u.dof_count * v.dof_count))
    return nullptr;
  int err = 0;
  auto* dof_vec = const_cast<double*>(dofs);
  if (weight)
    return DM_make_nurb_surface(err, 3, u.degree, u.dof_count, u.knot_count, ConversionIndex(u), ConversionKnot(u),
                                v.degree, v.dof_count, v.knot_count, ConversionIndex(v), ConversionKnot(v), dof_vec,
                                dof_vec, const_cast<double*>(weight), u.end_cond, 0, v.end_cond, 0);
  return DM_make_bspline_surface(err, 3, u.degree, u.dof_count, u.knot_count, ConversionIndex(u), ConversionKnot(u),
                                 v.degree, v.dof_count, v.knot_count, ConversionIndex(v), ConversionKnot(v), dof_vec,
                                 dof_vec, u.end_cond, 0, v.end_cond, 0);
}

bool ConversionReadCurve(DS_pfunc* pfunc, int& image_dim, ConversionDirection& u, const double*& dofs,
                         const double*& weight)
{
  if (!pfunc)
    return false;
  int err = 0;
  const DS_PFN type = DM_get_pfunc_type_id(err, pfunc);
  if (type != ds_bsc && type != ds_nbc)
    return false;
  int degree = 0, dof_count = 0, knot_count = 0, end_cond = 0, ntgrl = 0;
  int* knot_index = nullptr;
  double* knot = nullptr;
  double* dof_vec = nullptr;
  double* dof_def = nullptr;
  double* w = nullptr;
  if (type == ds_nbc)
    DM_get_nurb_curve(err, pfunc, image_dim, degree, dof_count, knot_count, knot_index, knot, dof_vec, dof_def, w,
                      end_cond, ntgrl);
  else
    DM_get_bspline_curve(err, pfunc, image_dim, degree, dof_count, knot_count, knot_index, knot, dof_vec, dof_def,
                         end_cond, ntgrl);
  if (err != 0 || !knot_index || !knot || !dof_vec || (type == ds_nbc && !w))
    return false;
  ConversionSetDirection(u, degree, dof_count, knot_count, knot_index, knot, end_cond);
  dofs = dof_vec;
  weight = w;
  return true;
}

bool ConversionReadSurface(DS_pfunc* pfunc, ConversionDirection& u, ConversionDirection& v, const double*& dofs,
                           const double*& weight)
{
  if (!pfunc)
    return false;
  int err = 0;
  const DS_PFN type = DM_get_pfunc_type_id(err, pfunc);
  if (type != ds_bss && type != ds_nbs)
    return false;
  int image_dim = 0, ntgrl = 0;
  int degree_u = 0, dof_count_u = 0, knot_count_u = 0, end_cond_u = 0, singular_u = 0;
  int degree_v = 0, dof_count_v = 0, knot_count_v = 0, end_cond_v = 0, singular_v = 0;
  int* knot_index_u = nullptr;
  int* knot_index_v = nullptr;
  double* knot_u = nullptr;
  double* knot_v = nullptr;
  double* dof_vec = nullptr;
  double* dof_def = nullptr;
  double* w = nullptr;
  if (type == ds_nbs)
    DM_get_nurb_surface(err, pfunc, image_dim, degree_u, dof_count_u, knot_count_u, knot_index_u, knot_u, degree_v,
                        dof_count_v, knot_count_v, knot_index_v, knot_v, dof_vec, dof_def, w, end_cond_u, singular_u,
                        end_cond_v, singular_v, ntgrl);
  else
    DM_get_bspline_surface(err, pfunc, image_dim, degree_u, dof_count_u, knot_count_u, knot_index_u, knot_u,
                           degree_v, dof_count_v, knot_count_v, knot_index_v, knot_v, dof_vec, dof_def, end_cond_u,
                           singular_u, end_cond_v, singular_v, ntgrl);
  // The modeler's surfaces are 3-D: the points go out as a grid of triples.
  if (err != 0 || image_dim != 3 || !knot_index_u || !knot_index_v || !knot_u || !knot_v || !dof_vec ||
      (type == ds_nbs && !w))
    return false;
  ConversionSetDirection(u, degree_u, dof_count_u, knot_count_u, knot_index_u, knot_u, end_cond_u);
  ConversionSetDirection(v, degree_v, dof_count_v, knot_count_v, knot_index_v, knot_v, end_cond_v);
  dofs = dof_vec;
  weight = w;
  return true;
}
