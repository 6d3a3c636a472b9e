#include "DS_patch_link_cstrn.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSErrorBlock.h"
#include "DSGaussLegendre.h"
#include "DSGeometryUtilities.h"
#include "DSTolerances.h"
#include "DS_dmod.h"
#include "DS_energy_eqns.h"
#include "DS_link_coupling.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// Bytes of count values of T, rounded up to whole doubles.
template <class T> std::size_t linkBytes(long count)
{
  const std::size_t bytes = static_cast<std::size_t>(std::max(count, 0L)) * sizeof(T);
  return (bytes + sizeof(double) - 1) / sizeof(double) * sizeof(double);
}

template <class T> T* linkTake(char* block, std::size_t& at, long count)
{
  T* out = block ? reinterpret_cast<T*>(block + at) : nullptr;
  at += linkBytes<T>(count);
  return out;
}
} // namespace

DS_patch_link_cstrn::DS_patch_link_cstrn(DS_link_coupling*& coupling, DS_dmod* dmod1, DS_dmod* dmod2,
                                         DS_pfunc* src1_C_pfunc, DS_pfunc* src2_C_pfunc, DS_CW_FUNC src_CW_func,
                                         void* src1_data, void* src2_data, DS_CSTRN_SRC src_type, int seg_count,
                                         const double* seg_params1, const double* seg_params2, unsigned behavior,
                                         int tag, DS_cstrn* next1, DS_cstrn* next2)
    : DS_cstrn(ds_link_cstrn, tag, src_type, src1_data, (behavior & DS_CST_SETTABLE) | DS_CST_STOPPABLE | DS_CST_ON,
               1.0, dmod1, dmod2, next1)
{
  this->next2 = next2;
  this->src2_data = src2_data;
  // The code of a failing check stays in the tag; a later failing check replaces it.
  int code = 0;
  if (!dmod1 || !dmod2)
    code = -151;
  const bool bothCurves = src1_C_pfunc && src2_C_pfunc;
  if (!((bothCurves && !src_CW_func) || (src_CW_func && !src1_C_pfunc && !src2_C_pfunc)))
    // The function with one curve could not be sampled: refused here with its own code.
    code = src_CW_func && (src1_C_pfunc || src2_C_pfunc) && !bothCurves ? -128 : -151;
  if (bothCurves && dmod1 && dmod2)
  {
    const DS_pfunc* shape1 = dmod1->pfunc;
    const DS_pfunc* shape2 = dmod2->pfunc;
    if (src_CW_func || !shape1 || !shape2 || src1_C_pfunc->domain_dim() != 1 || src2_C_pfunc->domain_dim() != 1 ||
        src1_C_pfunc->image_dim() != shape1->domain_dim() || src2_C_pfunc->image_dim() != shape2->domain_dim() ||
        shape1->domain_dim() != shape2->domain_dim() || shape1->image_dim() != shape2->image_dim())
      code = -129;
  }
  if ((dmod1 && !dmod1->pfunc) || (dmod2 && !dmod2->pfunc))
    code = -151;
  if (seg_count < 1 || !seg_params1 || !seg_params2)
    code = -151;
  else
  {
    m_param_sign1 = param_direction(seg_params1, seg_count + 1);
    m_param_sign2 = param_direction(seg_params2, seg_count + 1);
    // A list of equal values has no direction either: no segment has a length.
    if (m_param_sign1 == -2 || m_param_sign2 == -2 || m_param_sign1 == 0 || m_param_sign2 == 0)
      code = -125;
  }
  if (code != 0)
  {
    this->tag = code;
    type_id = this->src_type = ds_failed_cstrn;
    return;
  }
  DS_pfunc* shape1 = dmod1->pfunc;
  DS_pfunc* shape2 = dmod2->pfunc;
  resize(shape1->dof_count(), shape2->dof_count(), 0, 0, 0, 0, shape1->domain_dim(), shape1->image_dim(),
         std::max(shape1->ntgrl_degree(), shape2->ntgrl_degree()), seg_count);
  if (!m_block)
    code = -24;
  else
  {
    DS_copy_doubles(m_seg_params1, seg_params1, seg_count + 1);
    DS_copy_doubles(m_seg_params2, seg_params2, seg_count + 1);
    m_src1_C_pfunc = src1_C_pfunc;
    m_src2_C_pfunc = src2_C_pfunc;
    m_src_CW_func = src_CW_func;
    if (eval_seg_images() != 0)
      code = -123;
    if (check_parameterization(DS_tolerance) != 0)
      code = -124;
    this->behavior |= DS_CST_LINK_DOFS_DIRTY | DS_CST_LINK_COUPLING_DIRTY | DS_CST_LINK_RHS_DIRTY | DS_CST_POS_ROWS_1 |
                      DS_CST_POS_ROWS_2 | DS_CST_TAN_ROWS_1 | DS_CST_TAN_ROWS_2;
    mark_target_bits();
    if (eval_link_targets(1) != 0)
      code = -123;
  }
  if (code != 0)
  {
    // The curves, the function and the coupling stay with the caller.
    resize(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    m_src1_C_pfunc = m_src2_C_pfunc = nullptr;
    m_src_CW_func = nullptr;
    src_data = this->src2_data = nullptr;
    this->tag = code;
    type_id = this->src_type = ds_failed_cstrn;
    return;
  }
  // A failing integration keeps the link; its sums are built again at the next rebuild.
  build_link_matrices(0);
  eval_link_shapes();
  m_coupling = coupling;
  coupling = nullptr;
}

DS_patch_link_cstrn::DS_patch_link_cstrn(const DS_patch_link_cstrn& iOther)
    : DS_cstrn(iOther), m_same_orientation(iOther.m_same_orientation), m_param_sign1(iOther.m_param_sign1),
      m_param_sign2(iOther.m_param_sign2), m_src_CW_func(iOther.m_src_CW_func)
{
  if (iOther.m_coupling)
    m_coupling = iOther.m_coupling->clone();
  if (iOther.m_src1_C_pfunc)
    m_src1_C_pfunc = iOther.m_src1_C_pfunc->copy();
  if (iOther.m_src2_C_pfunc)
    m_src2_C_pfunc = iOther.m_src2_C_pfunc->copy();
  resize(iOther.m_dof_count1, iOther.m_dof_count2, iOther.m_pos_count1, iOther.m_pos_count2, iOther.m_tan_count1,
         iOther.m_tan_count2, iOther.m_domain_dim, iOther.m_image_dim, iOther.m_ntgrl_degree, iOther.m_seg_count);
  if (m_block && iOther.m_block)
    std::memcpy(m_block, iOther.m_block, layout_block(nullptr));
  m_sample_run = iOther.m_sample_run;
}

DS_patch_link_cstrn::~DS_patch_link_cstrn()
{
  free_block();
  delete m_coupling;
  delete m_src1_C_pfunc;
  delete m_src2_C_pfunc;
}

DS_cstrn* DS_patch_link_cstrn::make_copy()
{
  return new DS_patch_link_cstrn(*this);
}

DS_pfunc* DS_patch_link_cstrn::shape_of(int side) const
{
  const DS_dmod* model = dmod_of(side);
  return model ? model->pfunc : nullptr;
}

DS_dmod* DS_patch_link_cstrn::dmod_of(int side) const
{
  return side == 1 ? dmod1 : dmod2;
}

bool DS_patch_link_cstrn::parametric_form() const
{
  return m_src1_C_pfunc && m_src2_C_pfunc && !m_src_CW_func;
}

bool DS_patch_link_cstrn::function_form() const
{
  return m_src_CW_func && !m_src1_C_pfunc && !m_src2_C_pfunc;
}

bool DS_patch_link_cstrn::sources_valid() const
{
  return dmod1 && dmod2 && shape_of(1) && shape_of(2) && (parametric_form() || function_form());
}

int DS_patch_link_cstrn::param_direction(const double* values, int count)
{
  int direction = 0;
  for (int i = 1; values && i < count; ++i)
  {
    const double step = values[i] - values[i - 1];
    const int d = step > 0.0 ? 1 : (step < 0.0 ? -1 : 0);
    if (d == 0)
      continue;
    if (direction != 0 && d != direction)
      return -2;
    direction = d;
  }
  return direction;
}

// Block: the per-sample data and the maps first (they survive a change of the row counts alone), then the
// matrices, right-hand sides and the joint map.
std::size_t DS_patch_link_cstrn::head_bytes() const
{
  const int n = m_seg_count;
  const int r2 = DS_gauss_count(m_ntgrl_degree) + 2;
  const long s = m_sample_count;
  const long d = m_image_dim;
  return linkBytes<double>(2L * (n + 1) + 2L * d * (n + 1) + 2L * r2 + 8L * r2 + 8L * d * s + d) +
         linkBytes<int>(2L * (m_dof_count1 + m_dof_count2));
}

std::size_t DS_patch_link_cstrn::layout_block(char* block)
{
  const int n = m_seg_count;
  const int r2 = DS_gauss_count(m_ntgrl_degree) + 2;
  const long s = m_sample_count;
  const long d = m_image_dim;
  const int p1 = m_pos_count1, p2 = m_pos_count2, t1 = m_tan_count1, t2 = m_tan_count2;
  std::size_t at = 0;
  char* b = block;
  // One run of doubles: linkTake rounds each array, so take the head doubles as one run and carve it.
  double* head = linkTake<double>(b, at, 2L * (n + 1) + 2L * d * (n + 1) + 2L * r2 + 8L * r2 + 8L * d * s + d);
  if (head)
  {
    double* p = head;
    auto take = [&p](long count) {
      double* out = p;
      p += count;
      return out;
    };
    m_seg_params1 = take(n + 1);
    m_seg_params2 = take(n + 1);
    m_seg_images1 = take(d * (n + 1));
    m_seg_images2 = take(d * (n + 1));
    m_sample_params1 = take(r2);
    m_sample_params2 = take(r2);
    m_sample_uv1 = take(2L * r2);
    m_sample_uv2 = take(2L * r2);
    m_sample_dir1 = take(2L * r2);
    m_sample_dir2 = take(2L * r2);
    m_target_pts1 = take(d * s);
    m_target_pts2 = take(d * s);
    m_target_cross1 = take(d * s);
    m_target_cross2 = take(d * s);
    m_shape_pts1 = take(d * s);
    m_shape_pts2 = take(d * s);
    m_shape_cross1 = take(d * s);
    m_shape_cross2 = take(d * s);
    m_pick_pt = take(d);
  }
  int* maps = linkTake<int>(b, at, 2L * (m_dof_count1 + m_dof_count2));
  if (maps)
  {
    m_pos_map1 = maps;
    m_pos_map2 = m_pos_map1 + m_dof_count1;
    m_tan_map1 = m_pos_map2 + m_dof_count2;
    m_tan_map2 = m_tan_map1 + m_dof_count1;
  }
  double* blocks[10];
  blocks[0] = linkTake<double>(b, at, packed_count(p1));
  blocks[1] = linkTake<double>(b, at, static_cast<long>(p1) * p2);
  blocks[2] = linkTake<double>(b, at, packed_count(p2));
  blocks[3] = linkTake<double>(b, at, packed_count(t1));
  blocks[4] = linkTake<double>(b, at, static_cast<long>(t1) * t2);
  blocks[5] = linkTake<double>(b, at, packed_count(t2));
  blocks[6] = linkTake<double>(b, at, d * p1);
  blocks[7] = linkTake<double>(b, at, d * p2);
  blocks[8] = linkTake<double>(b, at, d * t1);
  blocks[9] = linkTake<double>(b, at, d * t2);
  int* joint = linkTake<int>(b, at, static_cast<long>(std::max(p1, t1)) + std::max(p2, t2));
  // Without a block only the size is wanted: the pointers stay as they are.
  if (!block)
    return at;
  m_pos_matrix11 = blocks[0];
  m_pos_matrix12 = blocks[1];
  m_pos_matrix22 = blocks[2];
  m_tan_matrix11 = blocks[3];
  m_tan_matrix12 = blocks[4];
  m_tan_matrix22 = blocks[5];
  m_pos_rhs1 = blocks[6];
  m_pos_rhs2 = blocks[7];
  m_tan_rhs1 = blocks[8];
  m_tan_rhs2 = blocks[9];
  m_joint_map = joint;
  return at;
}

void DS_patch_link_cstrn::free_block()
{
  DM_free(m_block);
  m_block = nullptr;
  layout_block(nullptr);
  m_pos_map1 = m_pos_map2 = m_tan_map1 = m_tan_map2 = m_joint_map = nullptr;
  m_seg_params1 = m_seg_params2 = m_seg_images1 = m_seg_images2 = nullptr;
  m_sample_params1 = m_sample_params2 = m_sample_uv1 = m_sample_uv2 = m_sample_dir1 = m_sample_dir2 = nullptr;
  m_target_pts1 = m_target_pts2 = m_target_cross1 = m_target_cross2 = nullptr;
  m_shape_pts1 = m_shape_pts2 = m_shape_cross1 = m_shape_cross2 = m_pick_pt = nullptr;
  m_pos_matrix11 = m_pos_matrix12 = m_pos_matrix22 = m_tan_matrix11 = m_tan_matrix12 = m_tan_matrix22 = nullptr;
  m_pos_rhs1 = m_pos_rhs2 = m_tan_rhs1 = m_tan_rhs2 = nullptr;
  m_sample_run = 0;
}

void DS_patch_link_cstrn::resize(int dof_count1, int dof_count2, int pos_count1, int pos_count2, int tan_count1,
                                 int tan_count2, int domain_dim, int image_dim, int ntgrl_degree, int seg_count)
{
  const int sizes[10] = {dof_count1, dof_count2, pos_count1, pos_count2, tan_count1,
                         tan_count2, domain_dim, image_dim, ntgrl_degree, seg_count};
  const int stored[10] = {m_dof_count1, m_dof_count2, m_pos_count1, m_pos_count2, m_tan_count1,
                          m_tan_count2, m_domain_dim, m_image_dim, m_ntgrl_degree, m_seg_count};
  if (std::equal(sizes, sizes + 10, stored) && (m_block || std::all_of(sizes, sizes + 10, [](int v) { return v == 0; })))
    return;
  const bool keepHead = m_block && dof_count1 == m_dof_count1 && dof_count2 == m_dof_count2 &&
                        domain_dim == m_domain_dim && image_dim == m_image_dim && ntgrl_degree == m_ntgrl_degree &&
                        seg_count == m_seg_count;
  char* old = m_block;
  const std::size_t oldHead = old ? head_bytes() : 0;
  const int oldRun = m_sample_run;
  m_block = nullptr;
  free_block();
  DM_free(keepHead ? nullptr : old);
  if (!keepHead)
    old = nullptr;
  m_dof_count1 = std::max(dof_count1, 0);
  m_dof_count2 = std::max(dof_count2, 0);
  m_pos_count1 = std::max(pos_count1, 0);
  m_pos_count2 = std::max(pos_count2, 0);
  m_tan_count1 = std::max(tan_count1, 0);
  m_tan_count2 = std::max(tan_count2, 0);
  m_domain_dim = std::max(domain_dim, 0);
  m_image_dim = std::max(image_dim, 0);
  m_ntgrl_degree = std::clamp(ntgrl_degree, 0, 2 * DS_GAUSS_MAX_POINTS - 2);
  m_seg_count = std::max(seg_count, 0);
  m_sample_count = m_seg_count > 0 ? m_seg_count * DS_gauss_count(m_ntgrl_degree) + 2 : 0;
  if (std::all_of(sizes, sizes + 10, [](int v) { return v == 0; }))
  {
    DM_free(old);
    return;
  }
  const std::size_t bytes = layout_block(nullptr);
  DS_error_block([&]() { m_block = static_cast<char*>(DM_allocate(bytes)); }, [&]() { m_block = nullptr; });
  if (!m_block)
  {
    DM_free(old);
    m_dof_count1 = m_dof_count2 = m_pos_count1 = m_pos_count2 = m_tan_count1 = m_tan_count2 = 0;
    m_domain_dim = m_image_dim = m_ntgrl_degree = m_seg_count = m_sample_count = 0;
    return;
  }
  layout_block(m_block);
  std::memset(m_block, 0, bytes);
  if (old)
  {
    std::memcpy(m_block, old, oldHead);
    m_sample_run = oldRun;
    DM_free(old);
  }
}
