#include "DS_point_cstrn.h"

#include "DMErrorFrame.h"
#include "DM_exception.h"
#include "DSArrays.h"
#include "DSElemBasisAt.h"
#include "DSCstrnModel.h"
#include "DSGeometryUtilities.h"
#include "DSTolerances.h"
#include "DS_energy_eqns.h"
#include "DS_pfunc.h"

#include <cmath>
#include <cstddef>

namespace
{
// Largest image dimension a point constraint evaluates on the stack.
constexpr int kPointMaxImage = 6;

// Stored when the update mask asks for it.
enum PointMask : int
{
  kIpt = 0x1,
  kIptBase = 0x2,
  kTang1 = 0x4,
  kTang1Handle = 0x8,
  kTang1Base = 0x10,
  kTang2 = 0x20,
  kTang2Handle = 0x40,
  kTang2Base = 0x80,
  kNorm = 0x100,
  kNormHandle = 0x200,
  kNormBase = 0x400,
  kCurvUU = 0x800,
  kCurvUUBase = 0x1000,
  kCurvUV = 0x2000,
  kCurvUVBase = 0x4000,
  kCurvVV = 0x8000,
  kCurvVVBase = 0x10000
};

// Direction derivative dir . grad from the partials (first derivatives at partial 1 and, on a surface, 2).
void pointDirDeriv(int domainDim, int imageDim, const double* dir, const double* partials, double* out)
{
  for (int c = 0; c < imageDim; ++c)
  {
    out[c] = dir[0] * partials[imageDim + c];
    if (domainDim == 2)
      out[c] += dir[1] * partials[2 * imageDim + c];
  }
}

// 10 times the unit normal of Pu x Pv (unscaled when nearly vanishing); zero off 3-D images.
void pointNormal(int imageDim, const double* partials, double* out)
{
  DS_zero_doubles(out, imageDim);
  if (imageDim != 3)
    return;
  DS_cross_3d(partials + 3, partials + 6, out);
  const double length = DS_size(3, out);
  if (length >= DS_tolerance * 0.001)
    DS_scale_3d(out, 10.0 / length, out);
}
} // namespace

DS_point_cstrn::DS_point_cstrn(DS_dmod* dmod, DS_dmod* parent_dmod, DS_CSTRN_SRC src_type, void* src_data,
                               const double* dpt_in, const double* ipt_in, const double* itang,
                               const double* curv_uu_in, const double* curv_uv_in, const double* curv_vv_in,
                               unsigned behavior_in, double tang_gain_in, double disp_gain, int tag_in,
                               DS_cstrn* next)
    : DS_cstrn(ds_point_cstrn, tag_in, src_type, src_data,
               rights_of(src_type) | (behavior_in & DS_CST_SETTABLE) | DS_CST_ON, tang_gain_in, dmod, parent_dmod,
               next)
{
  DS_pfunc* shape = DS_cstrn_model_shape(dmod);
  const int domainDim = shape ? shape->domain_dim() : 0;
  const int imageDim = shape ? shape->image_dim() : 0;
  const bool surface = domainDim == 2;
  pos_rows = 1;
  tang_rows = surface ? 0 : 1;
  curv_rows = surface ? 3 : 1;
  normal_rows = surface ? 2 : 0;
  int errors = 0;
  const bool seam = src_type == ds_src_seam;
  if ((src_type < ds_src_fixed || src_type > ds_src_seam) || (seam != (parent_dmod != nullptr)))
    ++errors;
  const bool dimsOk = (domainDim == 1 || domainDim == 2) && imageDim > 0 && imageDim <= kPointMaxImage;
  if (!dimsOk || (!surface && (curv_uv_in || curv_vv_in)))
    ++errors;
  if (!dimsOk || !dpt_in || shape->find_elem(dpt_in, -1) == -1)
    ++errors;
  if (errors == 0)
  {
    size_arrays(imageDim, domainDim);
    if (!m_block)
      ++errors;
  }
  if (errors != 0)
  {
    // Never evaluated: the caller sees type 6 and deletes it.
    DM_sys_error(-139);
    type_id = ds_failed_cstrn;
    this->src_type = ds_failed_cstrn;
    return;
  }
  if (!surface)
    domain_dir1[0] = 1.0;
  DS_copy_doubles(dpt, dpt_in, domainDim);
  if (ipt_in)
  {
    DS_copy_doubles(ipt, ipt_in, imageDim);
    behavior |= DS_CST_IPT_GIVEN;
  }
  if (itang)
  {
    DS_copy_doubles(surface ? norm : tang1, itang, imageDim);
    behavior |= DS_CST_VEC_GIVEN;
  }
  if (curv_uu_in)
    DS_copy_doubles(curv_uu, curv_uu_in, imageDim);
  if (curv_uv_in)
    DS_copy_doubles(curv_uv, curv_uv_in, imageDim);
  if (curv_vv_in)
    DS_copy_doubles(curv_vv, curv_vv_in, imageDim);
  elem = -1;
  int mask = 0x156da;
  if (!ipt_in)
    mask |= kIpt;
  if (itang && surface)
    mask |= kTang1 | kTang2;
  if (!itang)
    mask |= kTang1 | kTang2 | kNorm;
  if (!curv_uu_in)
    mask |= kCurvUU;
  if (!curv_uv_in)
    mask |= kCurvUV;
  if (!curv_vv_in)
    mask |= kCurvVV;
  if (update_from_shape(disp_gain, mask) != 0)
  {
    // A seam whose parent does not hold the point has nothing to hold it to.
    DM_sys_error(-139);
    type_id = ds_failed_cstrn;
    this->src_type = ds_failed_cstrn;
  }
}

DS_point_cstrn::DS_point_cstrn(const DS_point_cstrn& iOther) : DS_cstrn(iOther), elem(iOther.elem)
{
  if (!iOther.m_block)
    return;
  size_arrays(iOther.m_image_dim, iOther.m_domain_dim);
  DS_copy_doubles(m_block, iOther.m_block, 3 * m_domain_dim + 21 * m_image_dim);
}

DS_point_cstrn::~DS_point_cstrn()
{
  free_arrays();
}

void DS_point_cstrn::free_arrays()
{
  DM_free(m_block);
  m_block = nullptr;
  m_image_dim = m_domain_dim = 0;
  dpt = ipt = ipt_saved = ipt_base = domain_dir1 = tang1 = tang1_pt = tang1_saved = tang1_base = nullptr;
  domain_dir2 = tang2 = tang2_pt = tang2_saved = tang2_base = nullptr;
  norm = norm_pt = norm_saved = norm_base = nullptr;
  curv_uu = curv_uu_base = curv_uv = curv_uv_base = curv_vv = curv_vv_base = nullptr;
}

void DS_point_cstrn::size_arrays(int image_dim_in, int domain_dim_in)
{
  if (m_block && image_dim_in == m_image_dim && domain_dim_in == m_domain_dim)
    return;
  free_arrays();
  const int total = 3 * domain_dim_in + 21 * image_dim_in;
  if (total <= 0)
    return;
  try
  {
    m_block = DM_allocate_array<double>(static_cast<std::size_t>(total));
  }
  catch (const DM_exception&)
  {
    return; // reported -24 already
  }
  DS_zero_doubles(m_block, total);
  m_image_dim = image_dim_in;
  m_domain_dim = domain_dim_in;
  double* p = m_block;
  auto take = [&p](int count) {
    double* at = p;
    p += count;
    return at;
  };
  const int d = domain_dim_in;
  const int n = image_dim_in;
  dpt = take(d);
  ipt = take(n);
  ipt_saved = take(n);
  ipt_base = take(n);
  domain_dir1 = take(d);
  tang1 = take(n);
  tang1_pt = take(n);
  tang1_saved = take(n);
  tang1_base = take(n);
  domain_dir2 = take(d);
  tang2 = take(n);
  tang2_pt = take(n);
  tang2_saved = take(n);
  tang2_base = take(n);
  norm = take(n);
  norm_pt = take(n);
  norm_saved = take(n);
  norm_base = take(n);
  curv_uu = take(n);
  curv_uu_base = take(n);
  curv_uv = take(n);
  curv_uv_base = take(n);
  curv_vv = take(n);
  curv_vv_base = take(n);
}

DS_cstrn* DS_point_cstrn::make_copy()
{
  return new DS_point_cstrn(*this);
}

int DS_point_cstrn::adds_rows(DS_dmod* model, int)
{
  if (!model || !(behavior & DS_CST_ON))
    return 0;
  return (cont_level(8, model, 0) == 1 || (behavior & (DS_CST_TAN_1 | DS_CST_TAN_2)) ||
          cont_level(128, model, 0) == 1)
             ? 1
             : 0;
}

int DS_point_cstrn::adds_lambda_rows(DS_dmod* model)
{
  return (model && (behavior & DS_CST_ON) && (behavior & DS_CST_NORM)) ? 1 : 0;
}

int DS_point_cstrn::fixes_dofs(DS_dmod*, int)
{
  return 0;
}

void DS_point_cstrn::set_handles(double disp_gain, bool tang1Pt, bool tang2Pt, bool normPt)
{
  const int n = m_image_dim;
  if (tang1Pt)
    DS_lin_comb(n, 1.0, ipt, disp_gain, tang1, tang1_pt);
  if (m_domain_dim != 2)
    return;
  if (tang2Pt)
    DS_lin_comb(n, 1.0, ipt, disp_gain, tang2, tang2_pt);
  if (normPt)
    DS_lin_comb(n, 1.0, ipt, disp_gain, norm, norm_pt);
}

int DS_point_cstrn::update_from_shape(double disp_gain, int mask)
{
  if (!m_block)
    return -1;
  const bool seam = src_type == ds_src_seam;
  DS_pfunc* own = DS_cstrn_model_shape(dmod1);
  DS_pfunc* shape = seam ? DS_cstrn_model_shape(dmod2) : own;
  if (!own || !shape || shape->domain_dim() != m_domain_dim || shape->image_dim() != m_image_dim)
    return -1;
  const double s = DS_cstrn_model_domain_scale(dmod1);
  double pt[2] = {dpt[0], m_domain_dim == 2 ? dpt[1] : 0.0};
  if (seam)
    for (int k = 0; k < m_domain_dim; ++k)
      pt[k] /= s;
  if (elem < 0)
    elem = own->find_elem(dpt, -1);
  if (elem == -1 || shape->find_elem(pt, -1) == -1)
    return -1;
  if (mask == 0)
    return 0;
  const bool surface = m_domain_dim == 2;
  const int n = m_image_dim;
  const int partials = surface ? 6 : 3;
  double values[2 * 6 * kPointMaxImage];
  if (shape->eval(1, pt, 6, 2 * partials * n, values) != 0)
    return -1;
  if (!surface)
    mask &= ~(kCurvUV | kCurvUVBase | kCurvVV | kCurvVVBase);
  if (seam)
    for (int half = 0; half < 2; ++half)
      for (int p = 1; p < partials; ++p)
        for (int c = 0; c < n; ++c)
          values[(half * partials + p) * n + c] /= (p <= (surface ? 2 : 1)) ? s : s * s;
  const double* cur = values;
  const double* def = values + partials * n;
  const int uu = surface ? 3 : 2;
  if (mask & kIpt)
    DS_copy_doubles(ipt, cur, n);
  if (mask & kIptBase)
    DS_copy_doubles(ipt_base, def, n);
  if (mask & kTang1)
    pointDirDeriv(m_domain_dim, n, domain_dir1, cur, tang1);
  if (mask & kTang1Base)
    pointDirDeriv(m_domain_dim, n, domain_dir1, def, tang1_base);
  if (surface)
  {
    if (mask & kTang2)
      pointDirDeriv(2, n, domain_dir2, cur, tang2);
    if (mask & kTang2Base)
      pointDirDeriv(2, n, domain_dir2, def, tang2_base);
    if (mask & kNorm)
      pointNormal(n, cur, norm);
    if (mask & kNormBase)
      pointNormal(n, def, norm_base);
    if (mask & kCurvUV)
      DS_copy_doubles(curv_uv, cur + 4 * n, n);
    if (mask & kCurvUVBase)
      DS_copy_doubles(curv_uv_base, def + 4 * n, n);
    if (mask & kCurvVV)
      DS_copy_doubles(curv_vv, cur + 5 * n, n);
    if (mask & kCurvVVBase)
      DS_copy_doubles(curv_vv_base, def + 5 * n, n);
  }
  if (mask & kCurvUU)
    DS_copy_doubles(curv_uu, cur + uu * n, n);
  if (mask & kCurvUUBase)
    DS_copy_doubles(curv_uu_base, def + uu * n, n);
  set_handles(disp_gain, (mask & (kIpt | kTang1 | kTang1Handle)) != 0, (mask & (kIpt | kTang2 | kTang2Handle)) != 0,
              (mask & (kIpt | kNorm | kNormHandle)) != 0);
  if (seam && (mask & (kIptBase | kTang1Base | kCurvUUBase)))
  {
    // A seam's default values are its own shape's.
    double ownValues[2 * 6 * kPointMaxImage];
    const bool hasDefault = own->default_state() == 1 && own->eval(1, dpt, 6, 2 * partials * n, ownValues) == 0;
    const double* ownDef = ownValues + partials * n;
    if (mask & kIptBase)
    {
      if (hasDefault)
        DS_copy_doubles(ipt_base, ownDef, n);
      else
        DS_zero_doubles(ipt_base, n);
    }
    if (mask & kTang1Base)
    {
      if (hasDefault)
        pointDirDeriv(m_domain_dim, n, domain_dir1, ownDef, tang1_base);
      else
        DS_zero_doubles(tang1_base, n);
    }
    if (mask & kCurvUUBase)
    {
      if (hasDefault)
        DS_copy_doubles(curv_uu_base, ownDef + uu * n, n);
      else
        DS_zero_doubles(curv_uu_base, n);
    }
  }
  return 0;
}

int DS_point_cstrn::set_domain_pt(const double* new_dpt, double disp_gain, int refresh)
{
  if (!m_block || !new_dpt)
    return -1;
  double old[2] = {dpt[0], m_domain_dim == 2 ? dpt[1] : 0.0};
  DS_copy_doubles(dpt, new_dpt, m_domain_dim);
  elem = -1;
  int mask = 0x15492;
  if (refresh & 0x1)
    mask |= kIpt;
  if (refresh & 0x2)
    mask |= kTang1 | kTang2 | kNorm;
  if (refresh & 0x4)
    mask |= kCurvUU | kCurvUV | kCurvVV;
  if (update_from_shape(disp_gain, mask) == -1)
  {
    DS_copy_doubles(dpt, old, m_domain_dim);
    elem = -1;
    return -1;
  }
  return 0;
}

void DS_point_cstrn::set_image_pt(const double* p, double disp_gain, int kind)
{
  if (!m_block || !p)
    return;
  const int n = m_image_dim;
  if (kind == 0)
  {
    if (!(behavior & DS_CST_IPT_SAVED))
    {
      DS_copy_doubles(ipt_saved, ipt, n);
      behavior |= DS_CST_IPT_SAVED;
    }
    DS_copy_doubles(ipt, p, n);
    set_handles(disp_gain, true, true, true);
    return;
  }
  double* handle = get_image_vec(kind);
  double* target = get_target_vec(kind);
  if (!handle || !target)
    return;
  if (!(behavior & DS_CST_VECS_SAVED))
  {
    DS_copy_doubles(tang1_saved, tang1, n);
    DS_copy_doubles(tang2_saved, tang2, n);
    DS_copy_doubles(norm_saved, norm, n);
    behavior |= DS_CST_VECS_SAVED;
  }
  DS_copy_doubles(handle, p, n);
  DS_copy_doubles(target, handle, n);
}

namespace
{
// 0 first tangent, 1 second, 2 normal; -1 (reported -165) for a kind the model does not have.
int pointKindSlot(int kind, int domainDim)
{
  if (kind == 2 || (domainDim == 2 && (kind == 3 || kind == 4)))
    return kind - 2;
  DM_sys_error(-165);
  return -1;
}
} // namespace

double* DS_point_cstrn::get_domain_dir(int kind)
{
  return vec_of_kind(kind, domain_dir1, domain_dir2, nullptr);
}

double* DS_point_cstrn::vec_of_kind(int kind, double* first, double* second, double* normal)
{
  const int slot = m_block ? pointKindSlot(kind, m_domain_dim) : -1;
  return slot == 0 ? first : slot == 1 ? second : slot == 2 ? normal : nullptr;
}

double* DS_point_cstrn::get_image_vec(int kind)
{
  return vec_of_kind(kind, tang1_pt, tang2_pt, norm_pt);
}

double* DS_point_cstrn::get_target_vec(int kind)
{
  return vec_of_kind(kind, tang1, tang2, norm);
}

double* DS_point_cstrn::get_saved_vec(int kind)
{
  return vec_of_kind(kind, tang1_saved, tang2_saved, norm_saved);
}

double* DS_point_cstrn::get_base_vec(int kind)
{
  return vec_of_kind(kind, tang1_base, tang2_base, norm_base);
}

void DS_point_cstrn::set_disp_gain(double disp_gain)
{
  if (m_block && std::fabs(disp_gain) >= DS_tolerance)
    set_handles(disp_gain, true, true, true);
}

void DS_point_cstrn::domain_dir_from_vector(const double* v, double* out)
{
  if (!m_block || !v || !out)
    return;
  DS_zero_doubles(out, m_domain_dim);
  DS_pfunc* shape = DS_cstrn_model_shape(dmod1);
  const int n = m_image_dim;
  double values[3 * kPointMaxImage];
  if (!shape || shape->image_dim() != n || shape->eval(1, dpt, 1, 3 * n, values) != 0)
    return;
  const double* pu = values + n;
  if (m_domain_dim == 1)
  {
    // A vanishing derivative gives no direction.
    const double pp = DS_dot(n, pu, pu);
    if (pp > DS_tolerance * 1e-8)
      out[0] = DS_dot(n, v, pu) / pp;
    return;
  }
  const double* pv = values + 2 * n;
  const double a11 = DS_dot(n, pu, pu);
  const double a12 = DS_dot(n, pu, pv);
  const double a22 = DS_dot(n, pv, pv);
  const double det = a11 * a22 - a12 * a12;
  const double s = DS_dot(n, v, pu);
  const double o = DS_dot(n, v, pv);
  if (det > DS_tolerance * 0.001)
  {
    out[0] = (a22 * s - a12 * o) / det;
    out[1] = (a11 * o - a12 * s) / det;
  }
  else if (a11 > a22)
    out[0] = s / a11;
  else if (std::fabs(a22) > DS_tolerance * 1e-8)
    out[1] = o / a22;
}

void DS_point_cstrn::restore_saved()
{
  if (!m_block)
    return;
  const int n = m_image_dim;
  if (behavior & DS_CST_IPT_SAVED)
  {
    DS_copy_doubles(ipt, ipt_saved, n);
    DS_sub(n, tang1_pt, ipt, tang1);
    DS_sub(n, tang2_pt, ipt, tang2);
    DS_sub(n, norm_pt, ipt, norm);
    behavior &= ~static_cast<unsigned>(DS_CST_IPT_SAVED);
  }
  if (behavior & DS_CST_VECS_SAVED)
  {
    DS_copy_doubles(tang1, tang1_saved, n);
    DS_copy_doubles(tang2, tang2_saved, n);
    DS_copy_doubles(norm, norm_saved, n);
    DS_add(n, ipt, tang1, tang1_pt);
    DS_add(n, ipt, tang2, tang2_pt);
    DS_add(n, ipt, norm, norm_pt);
    behavior &= ~static_cast<unsigned>(DS_CST_VECS_SAVED);
  }
}

double DS_point_cstrn::dist_to_image_line(const double* p0, const double* p1, int* which, double* t)
{
  double best = 1e24;
  if (!m_block || !p0 || !p1)
    return best;
  const int n = m_image_dim;
  auto compete = [&](const double* pt, int item) {
    double lineT = 0.0;
    const double d = DS_dist_sq_to_line(pt, p0, p1, n, &lineT);
    if (d < best)
    {
      best = d;
      *which = item;
      *t = lineT;
    }
  };
  if (behavior & DS_CST_POS_1)
    compete(ipt, 0);
  if (behavior & DS_CST_TAN_1)
    compete(tang1_pt, 2);
  if (m_domain_dim == 2 && (behavior & DS_CST_TAN_2))
    compete(tang2_pt, 3);
  if (m_domain_dim == 2 && (behavior & DS_CST_NORM))
    compete(norm_pt, 4);
  return best;
}

void DS_point_cstrn::shift_domain(const double* offset, DS_dmod*)
{
  if (!m_block || !offset)
    return;
  for (int k = 0; k < m_domain_dim; ++k)
    dpt[k] += offset[k];
  elem = -1;
}

int DS_point_cstrn::scale_domain(double factor, DS_dmod*)
{
  if (!(std::fabs(factor) >= DS_tolerance))
    return -1;
  if (!m_block)
    return 0;
  for (int k = 0; k < m_domain_dim; ++k)
    dpt[k] *= factor;
  elem = -1;
  return 0;
}

int DS_point_cstrn::rebuild(double disp_gain, int hints)
{
  if (!(hints & 0x5f))
    return 0;
  if (hints & 0x8)
    elem = -1;
  int mask = 0;
  if (hints & 0x20)
  {
    if (!(behavior & DS_CST_IPT_GIVEN))
      mask |= kIpt;
    if (!(behavior & DS_CST_VEC_GIVEN))
      mask |= kTang1 | kTang2 | kNorm;
  }
  const bool on = (behavior & DS_CST_ON) != 0;
  const bool force =
      (!on && (hints & 0x9)) || (hints & 0x10) || ((hints & 0x40) && src_type == ds_src_seam);
  if (force || cont_level(8, dmod1, 0) != 1)
    mask |= kIpt;
  if (force || cont_level(32, dmod1, 0) != 1)
    mask |= kTang1 | kTang2 | kNorm;
  if (force || cont_level(128, dmod1, 0) != 1)
    mask |= kCurvUU | kCurvUV | kCurvVV;
  if (hints & 0x6)
    mask |= 0x15492;
  return update_from_shape(disp_gain, mask) == -1 ? -1 : 0;
}

void DS_point_cstrn::add_rows(DS_dmod* model, DS_energy_eqns* eqns, int* row, int)
{
  DS_pfunc* shape = DS_cstrn_model_shape(model);
  if (!m_block || !shape || !eqns || !row || shape->domain_dim() != m_domain_dim)
    return;
  if (elem < 0)
    elem = shape->find_elem(dpt, -1);
  int count = 0;
  const int* dofs = elem >= 0 ? shape->elem_dofs(elem, &count) : nullptr;
  const double* basis = dofs ? DS_elem_basis_at(shape, elem, 1, 3, dpt) : nullptr;
  if (!basis)
    return;
  const int first = *row;
  const bool surface = m_domain_dim == 2;
  auto partial = [&](int p) { return basis + p * count; };
  auto writeRow = [&](const double* a, double sa, const double* b, double sb) {
    for (int j = 0; j < count; ++j)
      eqns->add_cstrn_coef(*row, dofs[j], sa * a[j] + (b ? sb * b[j] : 0.0));
    ++*row;
  };
  if (cont_level(8, dmod1, 0) == 1)
    writeRow(partial(0), 1.0, nullptr, 0.0);
  if (cont_level(32, dmod1, 0) == 1)
  {
    if (behavior & DS_CST_TAN_1)
      writeRow(partial(1), domain_dir1[0], surface ? partial(2) : nullptr, surface ? domain_dir1[1] : 0.0);
    if (behavior & DS_CST_TAN_2)
      writeRow(partial(1), domain_dir2[0], surface ? partial(2) : nullptr, surface ? domain_dir2[1] : 0.0);
  }
  if (cont_level(128, dmod1, 0) == 1)
  {
    if (surface)
    {
      writeRow(partial(3), 1.0, nullptr, 0.0);
      writeRow(partial(4), 1.0, nullptr, 0.0);
      writeRow(partial(5), 1.0, nullptr, 0.0);
    }
    else
      writeRow(partial(2), 1.0, nullptr, 0.0);
  }
  int rhsRow = first;
  add_rhs(model, eqns, &rhsRow);
}

void DS_point_cstrn::add_rhs(DS_dmod*, DS_energy_eqns* eqns, int* row)
{
  if (!m_block || !eqns || !row)
    return;
  const int n = m_image_dim;
  auto writeRhs = [&](double gain, const double* target, const double* base) {
    for (int c = 0; c < n; ++c)
      eqns->add_cstrn_rhs(*row, c, gain * target[c] - base[c]);
    ++*row;
  };
  if (cont_level(8, dmod1, 0) == 1)
    writeRhs(1.0, ipt, ipt_base);
  if (cont_level(32, dmod1, 0) == 1)
  {
    if (behavior & DS_CST_TAN_1)
      writeRhs(tang_gain, tang1, tang1_base);
    if (behavior & DS_CST_TAN_2)
      writeRhs(tang_gain, tang2, tang2_base);
  }
  if (cont_level(128, dmod1, 0) == 1)
  {
    writeRhs(1.0, curv_uu, curv_uu_base);
    if (m_domain_dim == 2)
    {
      writeRhs(1.0, curv_uv, curv_uv_base);
      writeRhs(1.0, curv_vv, curv_vv_base);
    }
  }
}

namespace
{
// The normal's two lambda rows n . Pu = 0 and n . Pv = 0 (coefficients when withCoefs).
void pointNormalRows(DS_point_cstrn* c, DS_dmod* model, DS_energy_eqns* eqns, int r, bool withCoefs)
{
  DS_pfunc* shape = DS_cstrn_model_shape(model);
  if (!c->dpt || !eqns || !shape || c->domain_dim() != 2 || shape->domain_dim() != 2 ||
      shape->image_dim() != c->image_dim() || c->cont_level(32, c->dmod1, 0) != 1 || !(c->behavior & DS_CST_NORM))
    return;
  if (c->elem < 0)
    c->elem = shape->find_elem(c->dpt, -1);
  int count = 0;
  const int* dofs = c->elem >= 0 ? shape->elem_dofs(c->elem, &count) : nullptr;
  const double* basis = dofs ? DS_elem_basis_at(shape, c->elem, 1, 2, c->dpt) : nullptr;
  if (!basis)
    return;
  const int n = shape->image_dim();
  const double* def = shape->dof_def();
  for (int k = 0; k < 2; ++k)
  {
    const double* d = basis + (1 + k) * count;
    for (int a = 0; a < n; ++a)
      for (int j = 0; j < count; ++j)
      {
        const double coef = c->norm[a] * d[j];
        if (withCoefs)
          eqns->add_lambda_coef(a, r + k, dofs[j], coef);
        eqns->add_lambda_rhs(r + k, -(def[dofs[j] * n + a] * coef));
      }
  }
}
} // namespace

void DS_point_cstrn::add_lambda_rows(DS_dmod* model, DS_energy_eqns* eqns, int first_row)
{
  pointNormalRows(this, model, eqns, first_row, true);
}

void DS_point_cstrn::add_lambda_row_rhs(DS_dmod* model, DS_energy_eqns* eqns, int first_row)
{
  pointNormalRows(this, model, eqns, first_row, false);
}

int DS_point_cstrn::area_dof_pass(DS_dmod*, int, int*, int* freed_dofs, int, int*, int* freed_elems)
{
  return no_area_dof_pass(freed_dofs, freed_elems);
}
