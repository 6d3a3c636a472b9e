// The link constraint's rows: held rows of each model, joint rows of a link mesh, and its reactions to
// changes of the models.
#include "DS_patch_link_cstrn.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSElemBasisAt.h"
#include "DSGaussLegendre.h"
#include "DSGeometryUtilities.h"
#include "DSTolerances.h"
#include "DS_curve_cstrn.h"
#include "DS_dmod.h"
#include "DS_energy_eqns.h"
#include "DS_link_coupling.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
double linkRowsBound()
{
  return DS_tolerance * 1e-8;
}

// The touched control point of every row: the inverse of a map over count control points.
std::vector<int> linkRowDofs(const int* map, int count, int rows)
{
  std::vector<int> inv(static_cast<std::size_t>(std::max(rows, 0)), -1);
  if (rows > 0)
    DS_invert_index_map(map, count, inv.data(), rows);
  return inv;
}

// Piecewise linear map through the pairs (from[k], to[k]), extended by its end pieces.
double linkCarry(double x, const double* from, const double* to, int count)
{
  if (count < 2)
    return x;
  int k = 0;
  const bool up = from[count - 1] >= from[0];
  while (k + 2 < count && (up ? x > from[k + 1] : x < from[k + 1]))
    ++k;
  const double span = from[k + 1] - from[k];
  if (span == 0.0)
    return to[k];
  return to[k] + (x - from[k]) * (to[k + 1] - to[k]) / span;
}
} // namespace

void DS_patch_link_cstrn::integrate_segment(int k, bool matrices, bool p1, bool p2, bool t1, bool t2)
{
  const int r = DS_gauss_count(m_ntgrl_degree);
  const double* wts = DS_gauss_weights(r);
  const int count = m_sample_run;
  const int m = m_domain_dim;
  const int d = m_image_dim;
  const int levels = m == 1 ? 3 : 2;
  // Both shapes' basis at the segment's Gauss points (the first copied out of the shared scratch).
  std::vector<double> table[2];
  std::vector<int> dofs[2];
  int n[2] = {0, 0};
  for (int side = 0; side < 2; ++side)
  {
    DS_pfunc* shape = shape_of(side + 1);
    const double* uv = side == 0 ? m_sample_uv1 : m_sample_uv2;
    const double firstPt[2] = {uv[0], m == 2 ? uv[count] : 0.0};
    const int elem = shape->find_elem(firstPt, -1);
    const double* values = DS_elem_basis_at(shape, elem, count, levels, uv);
    if (!values || !wts)
      return;
    n[side] = shape->elem_dof_count();
    table[side].assign(values, values + 3 * count * n[side]);
    const int* elemDofs = shape->elem_dofs(elem, nullptr);
    dofs[side].assign(elemDofs, elemDofs + n[side]);
  }
  // The integral runs along curve 1; its measure is positive whichever way the breaks run.
  const double h = std::fabs(m_seg_params1[k + 1] - m_seg_params1[k]) / 2.0;
  const double bound = linkRowsBound();
  const double sign[2] = {static_cast<double>(m_param_sign1), static_cast<double>(m_param_sign2)};
  const double orient = m_same_orientation ? 1.0 : -1.0;
  std::vector<double> N[2], D[2];
  std::vector<int> P[2], T[2];
  for (int j = 0; j < r; ++j)
  {
    const int i = 1 + k * r + j;
    const double w = h * wts[j];
    const double* tc1 = m_target_cross1 + i * d;
    const double* tc2 = m_target_cross2 + i * d;
    const double n2 = DS_size_sq(d, tc2);
    // A vanishing side-2 target cross tangent gives no ratio: 1 keeps the rows finite.
    const double ratio = std::sqrt(n2) < DS_tolerance ? 1.0 : std::sqrt(DS_size_sq(d, tc1) / n2);
    for (int side = 0; side < 2; ++side)
    {
      const double* dir = side == 0 ? m_sample_dir1 : m_sample_dir2;
      const int* posMap = side == 0 ? m_pos_map1 : m_pos_map2;
      const int* tanMap = side == 0 ? m_tan_map1 : m_tan_map2;
      N[side].clear();
      D[side].clear();
      P[side].clear();
      T[side].clear();
      for (int a = 0; a < n[side]; ++a)
      {
        const double* tab = table[side].data();
        const double value = tab[j * n[side] + a];
        const double du = tab[(count + j) * n[side] + a];
        const double dv = m == 2 ? tab[(2 * count + j) * n[side] + a] : 0.0;
        const double cross = m == 2 ? sign[side] * (dir[j] * dv - dir[count + j] * du) : 0.0;
        const int q = dofs[side][static_cast<std::size_t>(a)];
        if (std::fabs(value) >= bound && posMap[q] >= 0)
        {
          N[side].push_back(value);
          P[side].push_back(posMap[q]);
        }
        if (std::fabs(cross) >= bound && tanMap[q] >= 0)
        {
          D[side].push_back(cross);
          T[side].push_back(tanMap[q]);
        }
      }
    }
    const std::size_t np1 = N[0].size(), np2 = N[1].size(), nt1 = D[0].size(), nt2 = D[1].size();
    if (matrices)
    {
      for (std::size_t a = 0; a < np1; ++a)
      {
        for (std::size_t b = 0; b < np1; ++b)
          if (P[0][a] <= P[0][b])
            m_pos_matrix11[DS_packed_index(P[0][a], P[0][b], m_pos_count1)] += w * N[0][a] * N[0][b];
        for (std::size_t b = 0; b < np2; ++b)
          m_pos_matrix12[P[0][a] * m_pos_count2 + P[1][b]] -= w * N[0][a] * N[1][b];
      }
      for (std::size_t a = 0; a < np2; ++a)
        for (std::size_t b = 0; b < np2; ++b)
          if (P[1][a] <= P[1][b])
            m_pos_matrix22[DS_packed_index(P[1][a], P[1][b], m_pos_count2)] += w * N[1][a] * N[1][b];
      for (std::size_t a = 0; a < nt1; ++a)
      {
        for (std::size_t b = 0; b < nt1; ++b)
          if (T[0][a] <= T[0][b])
            m_tan_matrix11[DS_packed_index(T[0][a], T[0][b], m_tan_count1)] += w * D[0][a] * D[0][b];
        for (std::size_t b = 0; b < nt2; ++b)
          m_tan_matrix12[T[0][a] * m_tan_count2 + T[1][b]] += orient * ratio * w * D[0][a] * D[1][b];
      }
      for (std::size_t a = 0; a < nt2; ++a)
        for (std::size_t b = 0; b < nt2; ++b)
          if (T[1][a] <= T[1][b])
            m_tan_matrix22[DS_packed_index(T[1][a], T[1][b], m_tan_count2)] += ratio * ratio * w * D[1][a] * D[1][b];
    }
    const double* x1 = (behavior & DS_CST_POS_LINK_1) ? m_target_pts2 + i * d : m_target_pts1 + i * d;
    const double* x2 = (behavior & DS_CST_POS_LINK_2) ? m_target_pts1 + i * d : m_target_pts2 + i * d;
    // A held side linked in tangent takes the other side's cross tangent, turned by the orientation: with
    // the same orientation the cross tangents of a smooth join point opposite ways.
    const bool linked1 = behavior & DS_CST_TAN_LINK_1;
    const bool linked2 = behavior & DS_CST_TAN_LINK_2;
    const double* c1 = linked1 ? tc2 : tc1;
    const double* c2 = linked2 ? tc1 : tc2;
    const double s1 = linked1 ? -orient : 1.0;
    const double s2 = linked2 ? -orient : 1.0;
    for (int c = 0; c < d; ++c)
    {
      for (std::size_t a = 0; p1 && a < np1; ++a)
        m_pos_rhs1[P[0][a] * d + c] += w * N[0][a] * x1[c];
      for (std::size_t b = 0; p2 && b < np2; ++b)
        m_pos_rhs2[P[1][b] * d + c] += w * N[1][b] * x2[c];
      for (std::size_t a = 0; t1 && a < nt1; ++a)
        m_tan_rhs1[T[0][a] * d + c] += s1 * w * D[0][a] * c1[c];
      for (std::size_t b = 0; t2 && b < nt2; ++b)
        m_tan_rhs2[T[1][b] * d + c] += s2 * ratio * w * D[1][b] * c2[c];
    }
  }
}

void DS_patch_link_cstrn::write_held_rows(DS_dmod* model, DS_energy_eqns* eqns, bool p, bool t, bool withCoefs)
{
  const int side = model == dmod1 ? 1 : 2;
  DS_pfunc* shape = shape_of(side);
  if (!shape || !m_block)
    return;
  const int d = m_image_dim;
  const int dofs = side == 1 ? m_dof_count1 : m_dof_count2;
  const double* def = shape->default_state() != 0 ? shape->dof_def() : nullptr;
  for (int order = 0; order < 2; ++order)
  {
    if ((order == 0 && !p) || (order == 1 && !t))
      continue;
    const int* map = order == 0 ? (side == 1 ? m_pos_map1 : m_pos_map2) : (side == 1 ? m_tan_map1 : m_tan_map2);
    const int rows = order == 0 ? (side == 1 ? m_pos_count1 : m_pos_count2) : (side == 1 ? m_tan_count1 : m_tan_count2);
    const double* matrix =
        order == 0 ? (side == 1 ? m_pos_matrix11 : m_pos_matrix22) : (side == 1 ? m_tan_matrix11 : m_tan_matrix22);
    const double* rhs = order == 0 ? (side == 1 ? m_pos_rhs1 : m_pos_rhs2) : (side == 1 ? m_tan_rhs1 : m_tan_rhs2);
    const std::vector<int> q = linkRowDofs(map, dofs, rows);
    for (int i = 0; i < rows; ++i)
    {
      const int qi = q[static_cast<std::size_t>(i)];
      if (qi < 0)
        continue;
      for (int j = i; withCoefs && j < rows; ++j)
      {
        const int qj = q[static_cast<std::size_t>(j)];
        const double v = matrix[DS_packed_index(i, j, rows)];
        eqns->add_dof_row_coef(qi, qj, v);
        if (j != i)
          eqns->add_dof_row_coef(qj, qi, v);
      }
      for (int c = 0; c < d; ++c)
      {
        double value = rhs[i * d + c];
        // The rows hold for the full control points; the unknowns are offsets from the default shape.
        for (int j = 0; def && j < rows; ++j)
          value -= matrix[DS_packed_index(i, j, rows)] * def[q[static_cast<std::size_t>(j)] * d + c];
        eqns->add_dof_row_rhs(qi, c, value);
      }
    }
  }
}

void DS_patch_link_cstrn::add_rows(DS_dmod* model, DS_energy_eqns* eqns, int*, int flag)
{
  if (!(behavior & DS_CST_ON) || !eqns || !model || (model != dmod1 && model != dmod2))
    return;
  const bool p = cont_level(8, model, flag) == 1;
  const bool t = cont_level(32, model, flag) == 1;
  if (!p && !t)
    return;
  const bool first = model == dmod1;
  if (p != (cont_level(8, model, 0) == 1))
    behavior |= first ? DS_CST_POS_ROWS_1 : DS_CST_POS_ROWS_2;
  if (t != (cont_level(32, model, 0) == 1))
    behavior |= first ? DS_CST_TAN_ROWS_1 : DS_CST_TAN_ROWS_2;
  eval_link_targets(0);
  build_link_matrices(flag);
  write_held_rows(model, eqns, p, t, true);
}

void DS_patch_link_cstrn::add_rhs(DS_dmod* model, DS_energy_eqns* eqns, int*)
{
  if (!(behavior & DS_CST_ON) || !eqns || !model || (model != dmod1 && model != dmod2))
    return;
  const bool p = cont_level(8, model, 0) == 1;
  const bool t = cont_level(32, model, 0) == 1;
  if (p || t)
    write_held_rows(model, eqns, p, t, false);
}

void DS_patch_link_cstrn::joint_index_map(bool tangent, int count1, int offset1, const int* joint_dofs1, int count2,
                                          int offset2, const int* joint_dofs2)
{
  const int c1 = tangent ? m_tan_count1 : m_pos_count1;
  const int c2 = tangent ? m_tan_count2 : m_pos_count2;
  const int* map1 = tangent ? m_tan_map1 : m_pos_map1;
  const int* map2 = tangent ? m_tan_map2 : m_pos_map2;
  std::fill(m_joint_map, m_joint_map + c1 + c2, -1);
  for (int i = 0; joint_dofs1 && i < count1; ++i)
  {
    const int q = joint_dofs1[i];
    if (q >= 0 && q < m_dof_count1 && map1[q] >= 0)
      m_joint_map[map1[q]] = offset1 + i;
  }
  for (int i = 0; joint_dofs2 && i < count2; ++i)
  {
    const int q = joint_dofs2[i];
    if (q >= 0 && q < m_dof_count2 && map2[q] >= 0)
      m_joint_map[c1 + map2[q]] = offset2 + i;
  }
}

// Hands every entry of the order's full symmetric block matrix to the coupling: as coefficients, or as
// right-hand sides minus the block times both models' default control points. Rows or columns without a
// joint index are skipped.
void DS_patch_link_cstrn::walk_joint_blocks(bool tangent, DS_energy_eqns* eqns, int first_row, bool rhs)
{
  const int c1 = tangent ? m_tan_count1 : m_pos_count1;
  const int c2 = tangent ? m_tan_count2 : m_pos_count2;
  const double* m11 = tangent ? m_tan_matrix11 : m_pos_matrix11;
  const double* m12 = tangent ? m_tan_matrix12 : m_pos_matrix12;
  const double* m22 = tangent ? m_tan_matrix22 : m_pos_matrix22;
  const std::vector<int> q1 = linkRowDofs(tangent ? m_tan_map1 : m_pos_map1, m_dof_count1, c1);
  const std::vector<int> q2 = linkRowDofs(tangent ? m_tan_map2 : m_pos_map2, m_dof_count2, c2);
  const double* def1 = shape_of(1)->dof_def();
  const double* def2 = shape_of(2)->dof_def();
  const int d = m_image_dim;
  // One entry v coupling row index ja (control point qa of side sa) with ji (qb of side sb).
  auto entry = [&](int ja, int jb, double v, const double* defB, int qb) {
    if (ja < 0 || jb < 0)
      return;
    if (!rhs)
    {
      m_coupling->add_coef(eqns, ja, jb, v, first_row);
      return;
    }
    for (int c = 0; c < d; ++c)
      m_coupling->add_rhs(eqns, ja, c, -v * defB[qb * d + c], first_row);
  };
  for (int i = 0; i < c1; ++i)
    for (int j = i; j < c1; ++j)
    {
      const double v = m11[DS_packed_index(i, j, c1)];
      entry(m_joint_map[i], m_joint_map[j], v, def1, q1[static_cast<std::size_t>(j)]);
      if (j != i)
        entry(m_joint_map[j], m_joint_map[i], v, def1, q1[static_cast<std::size_t>(i)]);
    }
  for (int i = 0; i < c1; ++i)
    for (int j = 0; j < c2; ++j)
    {
      const double v = m12[i * c2 + j];
      entry(m_joint_map[i], m_joint_map[c1 + j], v, def2, q2[static_cast<std::size_t>(j)]);
      entry(m_joint_map[c1 + j], m_joint_map[i], v, def1, q1[static_cast<std::size_t>(i)]);
    }
  for (int i = 0; i < c2; ++i)
    for (int j = i; j < c2; ++j)
    {
      const double v = m22[DS_packed_index(i, j, c2)];
      entry(m_joint_map[c1 + i], m_joint_map[c1 + j], v, def2, q2[static_cast<std::size_t>(j)]);
      if (j != i)
        entry(m_joint_map[c1 + j], m_joint_map[c1 + i], v, def2, q2[static_cast<std::size_t>(i)]);
    }
}

void DS_patch_link_cstrn::joint_pass(int count1, int offset1, const int* joint_dofs1, int count2, int offset2,
                                     const int* joint_dofs2, DS_energy_eqns* eqns, int first_row, bool rhs)
{
  if (!(behavior & DS_CST_ON) || !eqns || !m_coupling || !m_block)
    return;
  for (int order = 0; order < 2; ++order)
  {
    if (cont_level(order == 0 ? 8 : 32, dmod1, 0) != 2)
      continue;
    joint_index_map(order == 1, count1, offset1, joint_dofs1, count2, offset2, joint_dofs2);
    walk_joint_blocks(order == 1, eqns, first_row, rhs);
  }
}

void DS_patch_link_cstrn::add_joint_rows(int count1, int offset1, const int* joint_dofs1, int count2, int offset2,
                                         const int* joint_dofs2, DS_energy_eqns* eqns, int first_row)
{
  joint_pass(count1, offset1, joint_dofs1, count2, offset2, joint_dofs2, eqns, first_row, false);
}

void DS_patch_link_cstrn::add_joint_rhs(int count1, int offset1, const int* joint_dofs1, int count2, int offset2,
                                        const int* joint_dofs2, DS_energy_eqns* eqns, int first_row)
{
  joint_pass(count1, offset1, joint_dofs1, count2, offset2, joint_dofs2, eqns, first_row, true);
}

int DS_patch_link_cstrn::couples_models()
{
  for (int order : {8, 32, 128})
    if (cont_level(order, dmod1, 0) == 2)
      return 1;
  return 0;
}

int DS_patch_link_cstrn::set_state(int on, int hints)
{
  if (!(behavior & DS_CST_STOPPABLE))
    return 0;
  if (!on)
  {
    behavior &= ~static_cast<unsigned>(DS_CST_ON);
    return 1;
  }
  behavior |= DS_CST_ON;
  mark_target_bits();
  return rebuild(1.0, hints | 0x10) != 0 ? -1 : 1;
}

int DS_patch_link_cstrn::rebuild(double, int hints)
{
  if (!(hints & 0x5f))
    return 0;
  for (int side = 1; side <= 2; ++side)
  {
    const DS_pfunc* shape = shape_of(side);
    if (!shape || (shape->type_id() != ds_bss && shape->type_id() != ds_nbs))
      return -1;
  }
  if (hints & 0x8)
  {
    // A failed re-cut keeps the old breaks.
    if (recut_curves() != 0)
      return -1;
    // The samples moved: the held targets are read again from the shapes as they are now.
    mark_target_bits();
    eval_link_targets(0);
    behavior |= DS_CST_LINK_DOFS_DIRTY | DS_CST_LINK_COUPLING_DIRTY | DS_CST_LINK_RHS_DIRTY;
    build_link_matrices(0);
    return eval_link_shapes();
  }
  eval_link_targets(0);
  if (behavior & (DS_CST_LINK_COUPLING_DIRTY | DS_CST_LINK_RHS_DIRTY))
    build_link_matrices(0);
  return (hints & 0x1) ? eval_link_shapes() : 0;
}

namespace
{
// Merges two increasing break lists; breaks closer than the tolerance count once (the first list's
// value stays).
std::vector<double> linkMergeBreaks(const std::vector<double>& a, const std::vector<double>& b)
{
  std::vector<double> out;
  std::size_t i = 0, j = 0;
  auto push = [&out](double v) {
    if (out.empty() || !(std::fabs(v - out.back()) < DS_tolerance))
      out.push_back(v);
  };
  while (i < a.size() && j < b.size())
  {
    if (std::fabs(a[i] - b[j]) < DS_tolerance)
    {
      push(a[i++]);
      ++j;
    }
    else if (a[i] < b[j])
      push(a[i++]);
    else
      push(b[j++]);
  }
  for (; i < a.size(); ++i)
    push(a[i]);
  for (; j < b.size(); ++j)
    push(b[j]);
  return out;
}
} // namespace

int DS_patch_link_cstrn::recut_curves()
{
  if (!m_block || !sources_valid())
    return -1;
  int count[2] = {0, 0};
  int breaks[2] = {0, 0};
  int* cont[2] = {nullptr, nullptr};
  double* params[2] = {nullptr, nullptr};
  int result = 0;
  for (int side = 0; side < 2; ++side)
    if (DS_segment_cstrn_curve(dmod_of(side + 1), side == 0 ? m_src1_C_pfunc : m_src2_C_pfunc, m_src_CW_func,
                               data_of(side + 1), &count[side], &breaks[side], &cont[side], &params[side]) != 0 ||
        count[side] < 1 || !params[side])
      result = -1;
  std::vector<double> merged;
  if (result == 0)
  {
    const int stored = m_seg_count + 1;
    std::vector<double> first(params[0], params[0] + count[0] + 1);
    std::vector<double> second;
    for (int i = 0; i <= count[1]; ++i)
      second.push_back(linkCarry(params[1][i], m_seg_params2, m_seg_params1, stored));
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    merged = linkMergeBreaks(first, second);
    if (merged.size() < 2)
      result = -1;
  }
  if (result == 0)
  {
    std::vector<double> back;
    for (double v : merged)
      back.push_back(linkCarry(v, m_seg_params1, m_seg_params2, m_seg_count + 1));
    const int segs = static_cast<int>(merged.size()) - 1;
    DS_pfunc* shape1 = shape_of(1);
    DS_pfunc* shape2 = shape_of(2);
    resize(shape1->dof_count(), shape2->dof_count(), 0, 0, 0, 0, shape1->domain_dim(), shape1->image_dim(),
           std::max(shape1->ntgrl_degree(), shape2->ntgrl_degree()), segs);
    if (!m_block)
      result = -1;
    else
    {
      DS_copy_doubles(m_seg_params1, merged.data(), segs + 1);
      DS_copy_doubles(m_seg_params2, back.data(), segs + 1);
      m_param_sign1 = param_direction(m_seg_params1, segs + 1);
      m_param_sign2 = param_direction(m_seg_params2, segs + 1);
      if (parametric_form())
        eval_seg_images();
    }
  }
  for (int side = 0; side < 2; ++side)
  {
    DM_free(params[side]);
    DM_free(cont[side]);
  }
  return result;
}

void DS_patch_link_cstrn::shift_domain(const double* offset, DS_dmod* model)
{
  DS_pfunc* curve = model == dmod1 ? m_src1_C_pfunc : (model == dmod2 ? m_src2_C_pfunc : nullptr);
  if (curve && offset)
    curve->translate_dofs(offset);
}

int DS_patch_link_cstrn::scale_domain(double factor, DS_dmod* model)
{
  if (!(std::fabs(factor) >= DS_tolerance))
    return -1;
  DS_pfunc* curve = model == dmod1 ? m_src1_C_pfunc : (model == dmod2 ? m_src2_C_pfunc : nullptr);
  const double factors[2] = {factor, factor};
  if (curve)
    curve->scale_image(factors);
  return 0;
}

int DS_patch_link_cstrn::area_dof_pass(DS_dmod*, int, int*, int* freed_dofs, int, int*, int* freed_elems)
{
  if (freed_dofs)
    *freed_dofs = 0;
  if (freed_elems)
    *freed_elems = 0;
  return -2;
}

double DS_patch_link_cstrn::dist_to_image_line(const double* p0, const double* p1, int* which, double* t)
{
  if (which)
    *which = 0;
  if (t)
    *t = 0.0;
  if (!m_block || m_sample_count < 2 || !p0 || !p1)
    return -1.0;
  const int d = m_image_dim;
  int seg[2] = {-1, -1};
  double along[2] = {0.0, 0.0};
  double line[2] = {0.0, 0.0};
  const double d1 = DS_line_polyline_dist_sq(p0, p1, m_shape_pts1, m_sample_count, d, &line[0], &seg[0], &along[0]);
  const double d2 = DS_line_polyline_dist_sq(p0, p1, m_shape_pts2, m_sample_count, d, &line[1], &seg[1], &along[1]);
  // The first curve wins a tie.
  const int win = d2 < d1 ? 1 : 0;
  const double* pts = win == 0 ? m_shape_pts1 : m_shape_pts2;
  if (seg[win] >= 0 && seg[win] < m_sample_count - 1)
    DS_lin_comb(d, 1.0 - along[win], pts + seg[win] * d, along[win], pts + (seg[win] + 1) * d, m_pick_pt);
  if (t)
    *t = line[win];
  return win == 0 ? d1 : d2;
}

double DS_patch_link_cstrn::link_errors(DS_dmod* model, double* pos_err, double* ang_err, int flag)
{
  double pos = 0.0;
  double ang = 0.0;
  const bool p = model && cont_level(8, model, flag) == 1;
  const bool t = model && cont_level(32, model, flag) == 1;
  if ((model == dmod1 || model == dmod2) && (p || t) && m_block && eval_link_shapes() == 0)
  {
    const bool first = model == dmod1;
    const double* sp = first ? m_shape_pts1 : m_shape_pts2;
    const double* tp = first ? m_target_pts1 : m_target_pts2;
    const double* sc = first ? m_shape_cross1 : m_shape_cross2;
    const double* tc = first ? m_target_cross1 : m_target_cross2;
    const int d = m_image_dim;
    double dp = 0.0, dc = 0.0;
    for (int i = 0; i < m_sample_count; ++i)
    {
      dp = std::max(dp, DS_dist_sq(sp + i * d, tp + i * d, d));
      dc = std::max(dc, DS_dist_sq(sc + i * d, tc + i * d, d));
      if (d == 3)
        ang = std::max(ang, DS_angle_3d(sc + i * d, tc + i * d));
    }
    pos = std::sqrt(p && t ? std::max(dp, dc) : (p ? dp : dc));
  }
  if (pos_err)
    *pos_err = pos;
  if (ang_err)
    *ang_err = ang;
  return pos;
}
