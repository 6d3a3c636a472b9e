#include "DS_link_mesh.h"

#include "DSPackedIndex.h"
#include "DS_cstrn.h"
#include "DS_dmod.h"
#include "DS_energy_eqns.h"
#include "Models/DSDmodFixedDofs.h"

#include <algorithm>

namespace
{
// Mesh bits raised by a member's rebuilt pieces.
int mesh_bits_of_member(unsigned flags)
{
  int bits = 0;
  if (flags & 0x2)
    bits |= 0x1414;
  if (flags & 0x8)
    bits |= 0x1010;
  if (flags & 0x20)
    bits |= 0x1554;
  if (flags & 0x80)
    bits |= 0x1110;
  if (flags & 0x200)
    bits |= 0x1400;
  if (flags & 0x800)
    bits |= 0x1000;
  if (flags & 0x2000)
    bits |= 0x1554;
  if (flags & 0x10000)
    bits |= 0x1554;
  return bits;
}
} // namespace

const int* DS_link_mesh::JointDofs(const DS_dmod* model)
{
  return model->eqns->dof_state + model->eqns->free_count;
}

int DS_link_mesh::joint_mask() const
{
  const int bits[6] = {0x8, 0x20, 0x80, 0x200, 0x800, 0x2000};
  int mask = 0;
  for (int b = 0; b < 6; ++b)
    if (dirty & bits[b])
      mask |= 1 << b;
  if (dirty & 0x80)
    mask |= 0x80 | 0x4;
  return mask;
}

void DS_link_mesh::rebuild_structure()
{
  base->check_eqns_size(2);
  base->mark_tree_changed(2);
  base->mark_dof_renumber(2);
  base->rebuild_cstrn_set(2);
  base->mark_fixed_dirty(2);
  base->build_dof_row_map(2, 0);
  for (DS_link_mesh_node* node = nodes; node; node = node->next)
    node->mark_joint_dofs(nullptr);
  base->renumber_joint_dofs(2);
  dof_total = joint_total = 0;
  for (DS_dmod* m = base; m; m = m->sibling)
  {
    m->joint_offset = joint_total;
    joint_total += m->eqns->joint_count;
    dof_total += m->eqns->dof_count;
  }
  dirty = (dirty & ~0x1) | 0x2;
}

int DS_link_mesh::solve_members()
{
  int sum = 0;
  moved_row_total = lambda_total = 0;
  for (DS_dmod* m = base; m; m = m->sibling)
  {
    m->build_eqns();
    dirty |= mesh_bits_of_member(m->flags);
    const int reduced = m->eqns->reduce(m->eqns_mask());
    if (reduced < 0)
      return -1;
    sum += reduced;
    moved_row_total += m->eqns->moved_row_count;
    lambda_total += m->eqns->lambda_count;
  }
  return sum;
}

void DS_link_mesh::size_joint_eqns()
{
  DS_energy_eqns* e = joint_eqns;
  if (e && (e->dof_count != joint_total || e->image_dim != image_dim ||
            e->cstrn_count != joint_total + moved_row_total || e->lambda_count != lambda_total))
  {
    delete e;
    joint_eqns = nullptr;
  }
  if (!joint_eqns)
  {
    joint_eqns = new DS_energy_eqns(joint_total, image_dim, joint_total + moved_row_total, lambda_total,
                                    std::max(joint_total - 1, 0));
    dirty |= 0x5554;
  }
}

void DS_link_mesh::copy_joint_start()
{
  DS_energy_eqns* j = joint_eqns;
  j->clear_solution();
  for (DS_dmod* m = base; m; m = m->sibling)
  {
    const DS_energy_eqns* e = m->eqns;
    const int* dofs = JointDofs(m);
    for (int k = 0; k < e->joint_count; ++k)
      for (int c = 0; c < image_dim; ++c)
        j->x[(m->joint_offset + k) + c * joint_total] = e->x[dofs[k] + c * e->dof_count];
  }
  j->save_prev_solution();
  dirty = (dirty & ~0x4000) | 0x10000;
}

void DS_link_mesh::build_joint_stiffness()
{
  joint_eqns->clear_stiffness();
  int band = 0;
  for (DS_dmod* m = base; m; m = m->sibling)
  {
    const DS_energy_eqns* e = m->eqns;
    const int fc = e->free_count, jc = e->joint_count;
    for (int a = 0; a < jc; ++a)
      for (int b = a; b < jc; ++b)
        joint_eqns->add_stiffness(m->joint_offset + a, m->joint_offset + b,
                                  e->reduced_stiffness_at(fc + a, fc + b));
    band = std::max(band, jc - 1);
  }
  joint_eqns->band_width = std::max(band, 0);
  dirty = (dirty & ~0x4) | 0x8;
}

void DS_link_mesh::build_joint_load()
{
  joint_eqns->clear_load();
  for (DS_dmod* m = base; m; m = m->sibling)
  {
    const DS_energy_eqns* e = m->eqns;
    const int fc = e->free_count, nf = fc + e->joint_count;
    for (int c = 0; c < image_dim; ++c)
      for (int k = 0; k < e->joint_count; ++k)
        joint_eqns->add_load(m->joint_offset + k, c, e->reduced_rhs[c * nf + fc + k]);
  }
  dirty = (dirty & ~0x10) | 0x20;
}

// Rows of the joint system: every member's moved rows over its joint dofs, then the link rows.
void DS_link_mesh::build_joint_rows()
{
  joint_eqns->clear_cstrn_rows();
  int row = 0;
  for (DS_dmod* m = base; m; m = m->sibling)
  {
    const DS_energy_eqns* e = m->eqns;
    const int* dofs = JointDofs(m);
    for (int r = 0; r < e->moved_row_count; ++r, ++row)
    {
      const double* source = e->cstrn_row[e->fixed_count + r];
      for (int k = 0; k < e->joint_count; ++k)
        if (source[dofs[k]] != 0.0)
          joint_eqns->add_cstrn_coef(row, m->joint_offset + k, source[dofs[k]]);
      for (int c = 0; c < image_dim; ++c)
        joint_eqns->add_cstrn_rhs(row, c, source[e->dof_count + c]);
    }
  }
  AddLinkTerms(row, true);
  dirty = (dirty & ~(0x40 | 0x100)) | 0x80 | 0x200;
}

void DS_link_mesh::build_joint_rhs()
{
  joint_eqns->clear_cstrn_rhs();
  int row = 0;
  for (DS_dmod* m = base; m; m = m->sibling)
  {
    const DS_energy_eqns* e = m->eqns;
    for (int r = 0; r < e->moved_row_count; ++r, ++row)
    {
      const double* source = e->cstrn_row[e->fixed_count + r];
      for (int c = 0; c < image_dim; ++c)
        joint_eqns->add_cstrn_rhs(row, c, source[e->dof_count + c]);
    }
  }
  AddLinkTerms(row, false);
  dirty = (dirty & ~0x100) | 0x200;
}

void DS_link_mesh::AddLinkTerms(int first_row, bool rows)
{
  for (DS_link_mesh_node* node = nodes; node; node = node->next)
  {
    DS_dmod* m1 = node->dmod1;
    DS_dmod* m2 = node->dmod2;
    if (!m1 || !m2)
      continue;
    if (rows)
      ds_link_add_joint_rows(node->link, m1->eqns->joint_count, m1->joint_offset, JointDofs(m1),
                             m2->eqns->joint_count, m2->joint_offset, JointDofs(m2), joint_eqns, first_row);
    else
      ds_link_add_joint_rhs(node->link, m1->eqns->joint_count, m1->joint_offset, JointDofs(m1),
                            m2->eqns->joint_count, m2->joint_offset, JointDofs(m2), joint_eqns, first_row);
  }
}

void DS_link_mesh::build_joint_lambda()
{
  if (joint_eqns->lambda_count <= 0)
  {
    dirty &= ~0x400;
    build_joint_lambda_rhs();
    return;
  }
  joint_eqns->clear_lambda_rows();
  joint_eqns->clear_lambda_matrix();
  joint_eqns->clear_lambda_rhs();
  int i = 0;
  for (DS_dmod* m = base; m; m = m->sibling)
  {
    const DS_energy_eqns* e = m->eqns;
    const int c = e->lambda_count, n = e->dof_count;
    const int* dofs = JointDofs(m);
    for (int r = 0; r < c; ++r, ++i)
    {
      joint_eqns->add_lambda_rhs(i, e->lambda_rhs[r]);
      for (int l = 0; r + l < c; ++l)
        joint_eqns->add_lambda_matrix(i, i + l, e->lambda_matrix[DS_packed_offset(c, r, r + l)]);
      for (int k = 0; k < e->joint_count; ++k)
        for (int a = 0; a < image_dim; ++a)
          joint_eqns->add_lambda_coef(a, i, m->joint_offset + k, e->lambda_rows[(a * c + r) * n + dofs[k]]);
    }
  }
  dirty = (dirty & ~(0x400 | 0x800 | 0x1000 | 0x2000)) | 0x800 | 0x2000;
}

void DS_link_mesh::build_joint_lambda_rhs()
{
  if (joint_eqns->lambda_count > 0)
  {
    joint_eqns->clear_lambda_rhs();
    int i = 0;
    for (DS_dmod* m = base; m; m = m->sibling)
      for (int r = 0; r < m->eqns->lambda_count; ++r, ++i)
        joint_eqns->add_lambda_rhs(i, m->eqns->lambda_rhs[r]);
    dirty = (dirty & ~0x1000) | 0x2000;
  }
  else
    dirty &= ~0x1000;
}

void DS_link_mesh::scatter_joint_solution()
{
  int lambdaAt = 0;
  for (DS_dmod* m = base; m; m = m->sibling)
  {
    DS_energy_eqns* e = m->eqns;
    const int fc = e->free_count, nf = fc + e->joint_count;
    for (int c = 0; c < image_dim; ++c)
      for (int k = 0; k < e->joint_count; ++k)
        e->reduced_rhs[c * nf + fc + k] = joint_eqns->x[(m->joint_offset + k) + c * joint_total];
    for (int r = 0; r < e->lambda_count; ++r)
      e->lambda[r] = joint_eqns->lambda ? joint_eqns->lambda[lambdaAt + r] : 0.0;
    lambdaAt += e->lambda_count;
  }
}

int DS_link_mesh::finish_members(int iter_count, int iteration, double max_move_sq, int solver_result)
{
  int result = 1;
  for (DS_dmod* m = base; m; m = m->sibling)
  {
    m->eqns->apply_lambda();
    m->eqns->back_substitute();
    m->eqns->expand_solution();
    const int d = m->after_solve(iter_count, iteration, max_move_sq, solver_result);
    if (result == 1)
      result = d;
    else if (result == 0 && d == 2)
      result = 2;
  }
  return result;
}

void DS_link_mesh::give_up_members()
{
  for (DS_dmod* m = base; m; m = m->sibling)
    m->give_up();
}

void DS_link_mesh::solve_member_patches(int iter_count, double max_move_sq)
{
  for (DS_dmod* m = base; m; m = m->sibling)
  {
    DS_dmod* first = m->child;
    if (!first)
      continue;
    first->add_change_hint(DMOD_HINT_PARENT_MOVED);
    first->flags |= DMOD_CSTRN_RHS_DIRTY;
    first->solve(iter_count, 2, max_move_sq);
  }
}

int DS_link_mesh::solve(int iter_count, int flag, double max_move_sq)
{
  if (!base)
    return -1;
  int sum = 0, conv = 0, i = 0;
  for (;;)
  {
    if (i >= iter_count && (iter_count != -1 || conv != 0 || i >= 20 || sum != 0))
      break;
    // Each member keeps its start shape so that a failed solve can put it back.
    if (i == 0)
      for (DS_dmod* m = base; m; m = m->sibling)
        m->flags |= DMOD_SNAPSHOT;
    if (dirty & 0x1)
      rebuild_structure();
    const int reduced = solve_members();
    size_joint_eqns();
    int joint = reduced < 0 ? -1 : 0;
    if (joint == 0)
    {
      if (dirty & 0x4000)
        copy_joint_start();
      if (dirty & 0x4)
        build_joint_stiffness();
      if (dirty & 0x10)
        build_joint_load();
      if (dirty & 0x40)
        build_joint_rows();
      if (dirty & 0x100)
        build_joint_rhs();
      if (dirty & 0x400)
        build_joint_lambda();
      if (dirty & 0x1000)
        build_joint_lambda_rhs();
      joint = joint_total > 0 ? joint_eqns->solve(joint_mask()) : 0;
    }
    if (joint < 0)
    {
      // A singular block or a non-finite input: nothing is solved, the start shapes come back.
      for (DS_dmod* m = base; m; m = m->sibling)
      {
        m->restore_cstrn_targets();
        m->flags |= 0x5555;
      }
      give_up_members();
      dirty |= 0x5555;
      return -1;
    }
    sum += reduced + joint;
    scatter_joint_solution();
    conv = finish_members(iter_count, i, max_move_sq, sum);
    ++i;
  }
  if (sum == 0 && iter_count == -1 && conv != 1)
  {
    give_up_members();
    return -1;
  }
  dirty &= ~0x12AAA;
  if (flag == 1)
    solve_member_patches(iter_count, max_move_sq);
  return sum;
}
