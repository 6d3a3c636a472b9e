// Sampling, targets, orientation and the integrated coupling blocks of the link constraint.
#include "DS_patch_link_cstrn.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSElemBasisAt.h"
#include "DSGaussLegendre.h"
#include "DSGeometryUtilities.h"
#include "DSTolerances.h"
#include "DS_dmod.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Terms below this size are skipped: the touched sets and the blocks stay sparse to the curve's support.
double linkTermBound()
{
  return DS_tolerance * 1e-8;
}

// Cross derivative t_u S_v - t_v S_u of a shape with partials su, sv along the domain tangent (tu, tv).
void linkCross(int d, double tu, double tv, const double* su, const double* sv, double* out)
{
  for (int c = 0; c < d; ++c)
    out[c] = tu * (sv ? sv[c] : 0.0) - tv * su[c];
}
} // namespace

int DS_patch_link_cstrn::sample_ends(int k) const
{
  return (k == 0 ? 1 : 0) | (k == m_seg_count - 1 ? 2 : 0);
}

int DS_patch_link_cstrn::first_sample(int k) const
{
  return k == 0 ? 0 : 1 + k * DS_gauss_count(m_ntgrl_degree);
}

int DS_patch_link_cstrn::eval_segment(int k, int ends)
{
  if (!m_block || k < 0 || k >= m_seg_count || !sources_valid())
    return -1;
  const int r = DS_gauss_count(m_ntgrl_degree);
  const double* xi = DS_gauss_abscissae(r);
  if (!xi)
    return -1;
  int count = 0;
  for (int side = 1; side <= 2; ++side)
  {
    const double* breaks = side == 1 ? m_seg_params1 : m_seg_params2;
    double* params = side == 1 ? m_sample_params1 : m_sample_params2;
    const double a = breaks[k];
    const double b = breaks[k + 1];
    count = 0;
    if (ends & 1)
      params[count++] = a;
    for (int j = 0; j < r; ++j)
      params[count++] = a + (xi[j] + 1.0) * (b - a) / 2.0;
    if (ends & 2)
      params[count++] = b;
  }
  m_sample_run = count;
  const int m = m_domain_dim;
  for (int side = 1; side <= 2; ++side)
  {
    const double* params = side == 1 ? m_sample_params1 : m_sample_params2;
    double* uv = side == 1 ? m_sample_uv1 : m_sample_uv2;
    double* dir = side == 1 ? m_sample_dir1 : m_sample_dir2;
    if (function_form())
    {
      const double scale = dmod_of(side)->domain_scale;
      for (int i = 0; i < count; ++i)
      {
        double c[2] = {0.0, 0.0}, cs[2] = {0.0, 0.0}, w[3], wu[3], wv[3], dist2 = 0.0;
        m_src_CW_func(data_of(side), params[i], c, cs, w, wu, wv, dist2);
        for (int a = 0; a < std::min(m, 2); ++a)
        {
          uv[a * count + i] = c[a] * scale;
          dir[a * count + i] = cs[a];
        }
      }
      continue;
    }
    DS_pfunc* curve = side == 1 ? m_src1_C_pfunc : m_src2_C_pfunc;
    double out[2 * 2 * (2 * DS_GAUSS_MAX_POINTS + 2)];
    if (curve->eval(count, params, 1, 2 * count * m, out) != 0)
      return -2;
    for (int i = 0; i < count; ++i)
    {
      const double* value = out + i * m;
      double* deriv = out + (count + i) * m;
      if (m == 2)
      {
        const double lengthSq = deriv[0] * deriv[0] + deriv[1] * deriv[1];
        // A tangent already of unit length is kept as it is.
        if (std::fabs(lengthSq - 1.0) > DS_tolerance * 1e-6 && lengthSq > 0.0)
        {
          const double length = std::sqrt(lengthSq);
          deriv[0] /= length;
          deriv[1] /= length;
        }
      }
      for (int a = 0; a < m; ++a)
      {
        uv[a * count + i] = value[a];
        dir[a * count + i] = deriv[a];
      }
    }
  }
  return 0;
}

int DS_patch_link_cstrn::eval_side_shape(int side, double* pts, double* cross, int first)
{
  DS_pfunc* shape = shape_of(side);
  const int count = m_sample_run;
  const int m = m_domain_dim;
  const int d = m_image_dim;
  if (!shape || shape->domain_dim() != m || shape->image_dim() != d || count <= 0)
    return -1;
  const double* uv = side == 1 ? m_sample_uv1 : m_sample_uv2;
  const double* dir = side == 1 ? m_sample_dir1 : m_sample_dir2;
  std::vector<double> out(static_cast<std::size_t>((1 + m) * count * d));
  if (shape->eval(count, uv, 1, static_cast<int>(out.size()), out.data()) != 0)
    return -1;
  for (int i = 0; i < count; ++i)
  {
    const double* p = out.data() + i * d;
    const double* su = out.data() + (count + i) * d;
    const double* sv = m == 2 ? out.data() + (2 * count + i) * d : nullptr;
    if (pts)
      DS_copy_doubles(pts + (first + i) * d, p, d);
    if (cross)
    {
      if (m == 2)
        linkCross(d, dir[i], dir[count + i], su, sv, cross + (first + i) * d);
      else
        DS_zero_doubles(cross + (first + i) * d, d);
    }
  }
  return 0;
}

void DS_patch_link_cstrn::eval_side_function(int side, double* pts, double* cross, int first)
{
  const double* params = side == 1 ? m_sample_params1 : m_sample_params2;
  const int d = std::min(m_image_dim, 3);
  for (int i = 0; i < m_sample_run; ++i)
  {
    double c[2] = {0.0, 0.0}, cs[2] = {0.0, 0.0}, w[3] = {0.0, 0.0, 0.0}, wu[3] = {0.0, 0.0, 0.0},
           wv[3] = {0.0, 0.0, 0.0}, dist2 = 0.0;
    m_src_CW_func(data_of(side), params[i], c, cs, w, wu, wv, dist2);
    if (pts)
      DS_copy_doubles(pts + (first + i) * m_image_dim, w, d);
    if (cross)
      linkCross(d, cs[0], cs[1], wu, wv, cross + (first + i) * m_image_dim);
  }
}

int DS_patch_link_cstrn::eval_seg_images()
{
  const int count = m_seg_count + 1;
  if (function_form())
  {
    for (int side = 1; side <= 2; ++side)
    {
      const double* breaks = side == 1 ? m_seg_params1 : m_seg_params2;
      double* images = side == 1 ? m_seg_images1 : m_seg_images2;
      for (int i = 0; i < count; ++i)
      {
        double c[2], cs[2], w[3] = {0.0, 0.0, 0.0}, wu[3], wv[3], dist2 = 0.0;
        m_src_CW_func(data_of(side), breaks[i], c, cs, w, wu, wv, dist2);
        DS_copy_doubles(images + i * m_image_dim, w, std::min(m_image_dim, 3));
      }
    }
    return 0;
  }
  if (!parametric_form())
    return -1;
  const int size = count * m_image_dim;
  if (shape_of(1)->eval_along_curve(count, m_seg_params1, m_src1_C_pfunc, 0, size, m_seg_images1) != 0 ||
      shape_of(2)->eval_along_curve(count, m_seg_params2, m_src2_C_pfunc, 0, size, m_seg_images2) != 0)
    return -1;
  return 0;
}

// The speed and chord ratios of the two curves, compared within each segment.
int DS_patch_link_cstrn::check_parameterization(double tol)
{
  const int m = std::min(m_domain_dim, 2);
  for (int k = 0; k < m_seg_count; ++k)
  {
    if (eval_segment(k, 3) != 0)
      return -1;
    const int count = m_sample_run;
    double lo[2] = {HUGE_VAL, HUGE_VAL};
    double hi[2] = {0.0, 0.0};
    auto take = [&lo, &hi](int which, double a, double b) {
      // Both vanish: nothing to compare; only the second: the ratio has no bound.
      if (a == 0.0 && b == 0.0)
        return;
      const double ratio = b > 0.0 ? a / b : HUGE_VAL;
      lo[which] = std::min(lo[which], ratio);
      hi[which] = std::max(hi[which], ratio);
    };
    for (int i = 0; i < count; ++i)
    {
      double s1 = 0.0, s2 = 0.0, c1 = 0.0, c2 = 0.0;
      for (int a = 0; a < m; ++a)
      {
        s1 += m_sample_dir1[a * count + i] * m_sample_dir1[a * count + i];
        s2 += m_sample_dir2[a * count + i] * m_sample_dir2[a * count + i];
        if (i > 0)
        {
          const double d1 = m_sample_uv1[a * count + i] - m_sample_uv1[a * count + i - 1];
          const double d2 = m_sample_uv2[a * count + i] - m_sample_uv2[a * count + i - 1];
          c1 += d1 * d1;
          c2 += d2 * d2;
        }
      }
      take(0, std::sqrt(s1), std::sqrt(s2));
      if (i > 0)
        take(1, std::sqrt(c1), std::sqrt(c2));
    }
    for (int which = 0; which < 2; ++which)
      if (hi[which] > 0.0 && !(std::fabs(1.0 - hi[which] / lo[which]) < tol))
        return -1;
  }
  return 0;
}

namespace
{
// Inward normal of the domain edge that p lies on, judged by the tangent t; false on no edge.
bool linkEdgeNormal(const double* p, const double* t, const double* lo, const double* hi, double* n)
{
  n[0] = n[1] = 0.0;
  if (std::fabs(t[0]) <= std::fabs(t[1]))
  {
    if (std::fabs(p[0] - lo[0]) < DS_tolerance)
      n[0] = 1.0;
    else if (std::fabs(p[0] - hi[0]) < DS_tolerance)
      n[0] = -1.0;
  }
  else if (std::fabs(p[1] - lo[1]) < DS_tolerance)
    n[1] = 1.0;
  else if (std::fabs(p[1] - hi[1]) < DS_tolerance)
    n[1] = -1.0;
  return n[0] != 0.0 || n[1] != 0.0;
}
} // namespace

void DS_patch_link_cstrn::eval_orientation()
{
  if (m_domain_dim != 2 || m_sample_run <= 0)
    return;
  const int count = m_sample_run;
  double n[2][2];
  double t[2][2];
  for (int side = 0; side < 2; ++side)
  {
    const double* uv = side == 0 ? m_sample_uv1 : m_sample_uv2;
    const double* dir = side == 0 ? m_sample_dir1 : m_sample_dir2;
    const double p[2] = {uv[0], uv[count]};
    // The direction of travel as curve 1 advances: a side whose breaks run down travels against its curve,
    // as its cross derivatives are negated.
    const double sense = side == 0 ? m_param_sign1 : m_param_sign2;
    t[side][0] = sense * dir[0];
    t[side][1] = sense * dir[count];
    double lo[2], hi[2];
    shape_of(side + 1)->domain_min(lo);
    shape_of(side + 1)->domain_max(hi);
    // Off every edge the curves keep their senses: the orientation stays as it was.
    if (!linkEdgeNormal(p, t[side], lo, hi, n[side]))
      return;
  }
  const double turn1 = n[0][1] * t[0][0] - n[0][0] * t[0][1];
  const double turn2 = n[1][1] * t[1][0] - n[1][0] * t[1][1];
  m_same_orientation = turn1 * turn2 >= 0.0 ? 1 : 0;
}

void DS_patch_link_cstrn::mark_target_bits()
{
  static const unsigned pairs[6][2] = {{DS_CST_POS_1, DS_CST_POS_ROWS_1},  {DS_CST_TAN_1, DS_CST_TAN_ROWS_1},
                                       {DS_CST_CURV_1, DS_CST_CURV_ROWS_1}, {DS_CST_POS_2, DS_CST_POS_ROWS_2},
                                       {DS_CST_TAN_2, DS_CST_TAN_ROWS_2},  {DS_CST_CURV_2, DS_CST_CURV_ROWS_2}};
  for (const auto& pair : pairs)
    if (behavior & pair[0])
      behavior |= pair[1];
}

namespace
{
const unsigned kLinkTargetBits = DS_CST_POS_ROWS_1 | DS_CST_POS_ROWS_2 | DS_CST_TAN_ROWS_1 | DS_CST_TAN_ROWS_2;
}

int DS_patch_link_cstrn::eval_link_targets(int use_function)
{
  if (!(behavior & kLinkTargetBits))
    return 0;
  behavior |= DS_CST_LINK_RHS_DIRTY;
  const bool fromFunction = use_function && m_src_CW_func;
  for (int k = 0; k < m_seg_count; ++k)
  {
    if (eval_segment(k, sample_ends(k)) != 0)
      return -1;
    const int first = first_sample(k);
    for (int side = 1; side <= 2; ++side)
    {
      const bool pos = behavior & (side == 1 ? DS_CST_POS_ROWS_1 : DS_CST_POS_ROWS_2);
      const bool tan = behavior & (side == 1 ? DS_CST_TAN_ROWS_1 : DS_CST_TAN_ROWS_2);
      if (!pos && !tan)
        continue;
      double* pts = pos ? (side == 1 ? m_target_pts1 : m_target_pts2) : nullptr;
      double* cross = tan ? (side == 1 ? m_target_cross1 : m_target_cross2) : nullptr;
      if (fromFunction)
        eval_side_function(side, pts, cross, first);
      else if (eval_side_shape(side, pts, cross, first) != 0)
        return -1;
    }
  }
  return 0;
}

int DS_patch_link_cstrn::eval_link_shapes()
{
  for (int k = 0; k < m_seg_count; ++k)
  {
    const int first = first_sample(k);
    if (eval_segment(k, sample_ends(k)) != 0 || eval_side_shape(1, m_shape_pts1, m_shape_cross1, first) != 0 ||
        eval_side_shape(2, m_shape_pts2, m_shape_cross2, first) != 0)
      return -1;
  }
  return 0;
}

void DS_patch_link_cstrn::mark_touched_dofs()
{
  if (!(behavior & DS_CST_LINK_DOFS_DIRTY) || !m_block)
    return;
  std::fill(m_pos_map1, m_pos_map1 + 2 * (m_dof_count1 + m_dof_count2), -1);
  const double bound = linkTermBound();
  const int levels = m_domain_dim == 1 ? 3 : 2;
  for (int k = 0; k < m_seg_count; ++k)
  {
    if (eval_segment(k, 0) != 0)
      continue;
    const int count = m_sample_run;
    for (int side = 1; side <= 2; ++side)
    {
      DS_pfunc* shape = shape_of(side);
      const double* uv = side == 1 ? m_sample_uv1 : m_sample_uv2;
      const double firstPt[2] = {uv[0], m_domain_dim == 2 ? uv[count] : 0.0};
      const int elem = shape->find_elem(firstPt, -1);
      const double* table = DS_elem_basis_at(shape, elem, count, levels, uv);
      if (!table)
        continue;
      const int n = shape->elem_dof_count();
      const int* dofs = shape->elem_dofs(elem, nullptr);
      int* pos = side == 1 ? m_pos_map1 : m_pos_map2;
      int* tan = side == 1 ? m_tan_map1 : m_tan_map2;
      for (int i = 0; i < count; ++i)
        for (int a = 0; a < n; ++a)
        {
          if (std::fabs(table[i * n + a]) >= bound)
            pos[dofs[a]] = 0;
          const double du = table[(count + i) * n + a];
          const double dv = m_domain_dim == 2 ? table[(2 * count + i) * n + a] : 0.0;
          if (std::fabs(du) >= bound || std::fabs(dv) >= bound)
            tan[dofs[a]] = 0;
        }
    }
  }
  auto number = [](int* map, int count) {
    int next = 0;
    for (int i = 0; i < count; ++i)
      if (map[i] == 0)
        map[i] = next++;
    return next;
  };
  const int p1 = number(m_pos_map1, m_dof_count1);
  const int p2 = number(m_pos_map2, m_dof_count2);
  const int t1 = number(m_tan_map1, m_dof_count1);
  const int t2 = number(m_tan_map2, m_dof_count2);
  resize(m_dof_count1, m_dof_count2, p1, p2, t1, t2, m_domain_dim, m_image_dim, m_ntgrl_degree, m_seg_count);
  behavior &= ~static_cast<unsigned>(DS_CST_LINK_DOFS_DIRTY);
}

int DS_patch_link_cstrn::build_link_matrices(int flag)
{
  if (!(behavior & (DS_CST_LINK_COUPLING_DIRTY | DS_CST_LINK_RHS_DIRTY)))
    return 0;
  if (!sources_valid() || !m_block)
    return -2;
  mark_touched_dofs();
  if (!m_block)
    return -1;
  const bool p1 = cont_level(8, dmod1, flag) == 1;
  const bool p2 = cont_level(8, dmod2, flag) == 1;
  const bool t1 = cont_level(32, dmod1, flag) == 1;
  const bool t2 = cont_level(32, dmod2, flag) == 1;
  const bool matrices = behavior & DS_CST_LINK_COUPLING_DIRTY;
  const bool rhs = behavior & DS_CST_LINK_RHS_DIRTY;
  const int d = m_image_dim;
  if (matrices)
  {
    DS_zero_doubles(m_pos_matrix11, static_cast<int>(packed_count(m_pos_count1)));
    DS_zero_doubles(m_pos_matrix12, m_pos_count1 * m_pos_count2);
    DS_zero_doubles(m_pos_matrix22, static_cast<int>(packed_count(m_pos_count2)));
    DS_zero_doubles(m_tan_matrix11, static_cast<int>(packed_count(m_tan_count1)));
    DS_zero_doubles(m_tan_matrix12, m_tan_count1 * m_tan_count2);
    DS_zero_doubles(m_tan_matrix22, static_cast<int>(packed_count(m_tan_count2)));
  }
  const bool r1p = rhs && p1 && (behavior & DS_CST_POS_ROWS_1);
  const bool r2p = rhs && p2 && (behavior & DS_CST_POS_ROWS_2);
  const bool r1t = rhs && t1 && (behavior & DS_CST_TAN_ROWS_1);
  const bool r2t = rhs && t2 && (behavior & DS_CST_TAN_ROWS_2);
  if (r1p)
    DS_zero_doubles(m_pos_rhs1, d * m_pos_count1);
  if (r2p)
    DS_zero_doubles(m_pos_rhs2, d * m_pos_count2);
  if (r1t)
    DS_zero_doubles(m_tan_rhs1, d * m_tan_count1);
  if (r2t)
    DS_zero_doubles(m_tan_rhs2, d * m_tan_count2);
  for (int k = 0; k < m_seg_count; ++k)
  {
    if (eval_segment(k, 0) != 0)
      return -1;
    if (k == 0)
      eval_orientation();
    integrate_segment(k, matrices, r1p, r2p, r1t, r2t);
  }
  behavior &= ~0x0ff00000u;
  return 0;
}
