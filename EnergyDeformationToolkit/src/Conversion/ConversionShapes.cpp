#include "ConversionShapes.h"

#include "DS_bspline_basis_func.h"
#include "DS_bspline_curve_pfunc.h"
#include "DS_bspline_surface_pfunc.h"
#include "DS_nurb_curve_pfunc.h"
#include "DS_nurb_surface_pfunc.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{
int ConversionNtgrlDegree(int degree)
{
  return std::max(10, std::min(2 * degree, 79));
}

bool ConversionDirectionFits(const ConversionDirection& d)
{
  if (d.degree < 0 || d.knot_count < 1 || d.dof_count < 1 || !d.knot_index || !d.knot)
    return false;
  if (d.knot_index[d.knot_count - 1] + 2 != d.dof_count + d.degree || d.knot_index[0] < -1)
    return false;
  if (2 * d.degree > 79 || d.end_cond < 0 || d.end_cond > 2)
    return false;
  for (int i = 0; i < d.knot_count; ++i)
  {
    if (!std::isfinite(d.knot[i]))
      return false;
    if (i > 0 && (!(d.knot[i] > d.knot[i - 1]) || d.knot_index[i] <= d.knot_index[i - 1]))
      return false;
  }
  return true;
}

bool ConversionValuesFit(const double* dofs, int count, const double* weight, int dof_count)
{
  if (dofs)
    for (int i = 0; i < count; ++i)
      if (!std::isfinite(dofs[i]))
        return false;
  if (weight)
    for (int i = 0; i < dof_count; ++i)
      if (!std::isfinite(weight[i]) || !(weight[i] > 0.0))
        return false;
  return true;
}

DS_bspline_basis_func* ConversionBasis(const ConversionDirection& d)
{
  return new (std::nothrow) DS_bspline_basis_func(d.degree, d.dof_count, d.knot_count, d.knot_index, d.knot);
}

void ConversionReadBasis(DS_pfunc* pfunc, int dir, ConversionDirection& d)
{
  auto* basis = static_cast<DS_bspline_basis_func*>(pfunc->get_basis(dir));
  d.degree = basis->degree();
  d.dof_count = basis->dof_count();
  d.knot_count = basis->knot_count();
  d.knot_index = basis->knot_index();
  d.knot = basis->knot();
  d.end_cond = pfunc->get_end_cond(dir);
}
} // namespace

DS_pfunc* ConversionMakeCurve(int image_dim, const ConversionDirection& u, const double* dofs, const double* weight)
{
  if (image_dim < 1 || !ConversionDirectionFits(u) || !ConversionValuesFit(dofs, image_dim * u.dof_count, weight,
                                                                           u.dof_count))
    return nullptr;
  DS_bspline_basis_func* basis = ConversionBasis(u);
  if (!basis)
    return nullptr;
  const int ntgrl = ConversionNtgrlDegree(u.degree);
  DS_pfunc* curve = weight ? static_cast<DS_pfunc*>(new (std::nothrow) DS_nurb_curve_pfunc(
                                 basis, dofs, dofs, weight, image_dim, 1, ntgrl, u.end_cond))
                           : new (std::nothrow) DS_bspline_curve_pfunc(basis, dofs, dofs, image_dim, 1, ntgrl,
                                                                       u.end_cond);
  if (!curve)
    delete basis;
  return curve;
}

DS_pfunc* ConversionMakeSurface(const ConversionDirection& u, const ConversionDirection& v, const double* dofs,
                                const double* weight)
{
  if (!ConversionDirectionFits(u) || !ConversionDirectionFits(v) ||
      !ConversionValuesFit(dofs, 3 * u.dof_count * v.dof_count, weight, u.dof_count * v.dof_count))
    return nullptr;
  DS_bspline_basis_func* basisU = ConversionBasis(u);
  DS_bspline_basis_func* basisV = basisU ? ConversionBasis(v) : nullptr;
  if (!basisV)
  {
    delete basisU;
    return nullptr;
  }
  const int ntgrl = ConversionNtgrlDegree(std::max(u.degree, v.degree));
  DS_pfunc* surface =
      weight ? static_cast<DS_pfunc*>(new (std::nothrow) DS_nurb_surface_pfunc(
                   basisU, basisV, dofs, dofs, weight, 3, 1, ntgrl, u.end_cond, 0, v.end_cond, 0))
             : new (std::nothrow) DS_bspline_surface_pfunc(basisU, basisV, dofs, dofs, 3, 1, ntgrl, u.end_cond, 0,
                                                           v.end_cond, 0);
  if (!surface)
  {
    delete basisU;
    delete basisV;
  }
  return surface;
}

bool ConversionReadCurve(DS_pfunc* pfunc, int& image_dim, ConversionDirection& u, const double*& dofs,
                         const double*& weight)
{
  if (!pfunc || (pfunc->type_id() != ds_bsc && pfunc->type_id() != ds_nbc))
    return false;
  image_dim = pfunc->image_dim();
  ConversionReadBasis(pfunc, 0, u);
  dofs = pfunc->dof_vec();
  weight = pfunc->type_id() == ds_nbc ? static_cast<DS_nurb_curve_pfunc*>(pfunc)->weight() : nullptr;
  return true;
}

bool ConversionReadSurface(DS_pfunc* pfunc, ConversionDirection& u, ConversionDirection& v, const double*& dofs,
                           const double*& weight)
{
  if (!pfunc || (pfunc->type_id() != ds_bss && pfunc->type_id() != ds_nbs) || pfunc->image_dim() != 3)
    return false;
  ConversionReadBasis(pfunc, 0, u);
  ConversionReadBasis(pfunc, 1, v);
  dofs = pfunc->dof_vec();
  weight = pfunc->type_id() == ds_nbs ? static_cast<DS_nurb_surface_pfunc*>(pfunc)->weight() : nullptr;
  return true;
}
