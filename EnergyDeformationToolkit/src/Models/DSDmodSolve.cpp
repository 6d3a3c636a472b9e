#include "DS_dmod.h"

#include "DMErrorFrame.h"
#include "DM_exception.h"
#include "DSArrays.h"
#include "DSBinomial.h"
#include "DSDmodFixedDofs.h"
#include "DSDmodWalk.h"
#include "DSTolerances.h"
#include "DS_basis_func.h"
#include "DS_cstrn.h"
#include "DS_curve_cstrn.h"
#include "DS_dynamics_load.h"
#include "DS_energy_eqns.h"
#include "DS_load.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr unsigned kDmodRebuiltBits = 0x52AAA; // 0x2 .. 0x2000 odd bits, 0x10000 and the moved hint

// Adds a difference-penalty block over a row of count points (stride apart from first); the band grows.
void dmod_add_difference_block(DS_energy_eqns* eqns, int count, int order, int first, int stride, int* band)
{
  for (int i = 0; i < count; ++i)
    for (int j = i; j < count; ++j)
    {
      const double value = DS_binomial_product_sum(count, order, i, j) + 0.0001 * DS_binomial_product_sum(count, 1, i, j);
      if (std::fabs(value) < DS_tolerance * 0.001)
        continue;
      eqns->add_stiffness(first + i * stride, first + j * stride, value);
      *band = std::max(*band, (j - i) * stride);
    }
}
} // namespace

int DS_dmod::eqns_mask() const
{
  int mask = 0x40;
  const unsigned bits[6] = {0x2, 0x8, 0x20, 0x80, 0x200, 0x800};
  for (int b = 0; b < 6; ++b)
    if (flags & bits[b])
      mask |= 1 << b;
  return mask;
}

void DS_dmod::check_eqns_size(int walk_flag)
{
  ds_walk_dmods(this, walk_flag, [](DS_dmod* m) {
    DS_energy_eqns* e = m->eqns;
    const int n = m->pfunc->dof_count(), d = m->pfunc->image_dim();
    const int r = m->pfunc->end_cond_row_count();
    const bool resized = e->dof_count != n || e->image_dim != d;
    if (e->dof_count != n)
    {
      e->size_arrays(n, d, 0, 0);
      m->mark_fixed_dirty(0);
      m->add_change_hint(DMOD_HINT_DOMAIN);
      m->update_dependents(0);
    }
    if (m->flags & DMOD_FIXED_DIRTY)
      m->build_dof_row_map(0, 0);
    int rows = r, lambdas = 0;
    if (m->cstrns)
    {
      rows = r + e->dof_row_count + DS_cstrn::count_point_rows(m->cstrns, m);
      lambdas = DS_cstrn::count_lambda_rows(m->cstrns, m);
    }
    if (resized || rows != e->cstrn_count || lambdas != e->lambda_count)
    {
      const int dofRows = e->dof_row_count;
      e->size_arrays(n, d, rows, lambdas);
      e->dof_row_count = dofRows;
      if (resized)
      {
        m->flags |= DMOD_STIFF_DIRTY;
        m->mark_tree_changed(0);
        m->flags |= DMOD_DEF_SHAPE_DIRTY;
      }
      m->flags |= DMOD_LOAD_DIRTY;
      m->mark_changed();
      m->flags |= 0x540;
    }
  });
}

void DS_dmod::build_dof_row_map(int walk_flag, int flag)
{
  ds_walk_dmods(this, walk_flag, [&flag](DS_dmod* m) {
    if (m->flags & DMOD_FIXED_DIRTY)
    {
      DS_energy_eqns* e = m->eqns;
      for (int i = 0; i < e->dof_count; ++i)
        e->dof_row_map[i] = -1;
      for (DS_cstrn* c = m->cstrns; c; c = c->next_in(m))
        if ((c->behavior & DS_CST_ON) && c->fixes_dofs(m, flag))
          ds_mark_fixed_dofs(c, m, flag, e->dof_row_map);
      m->number_dof_rows(0);
    }
    flag = 0;
  });
}

void DS_dmod::number_dof_rows(int /*walk_flag*/)
{
  DS_energy_eqns* e = eqns;
  int count = 0;
  for (int i = 0; i < e->dof_count; ++i)
    if (e->dof_row_map[i] >= 0)
      e->dof_row_map[i] = count++;
  e->dof_row_count = count;
  flags = (flags & ~DMOD_FIXED_DIRTY) | DMOD_DOF_ROW_MAP_NEW;
}

void DS_dmod::rebuild_cstrn_set(int walk_flag)
{
  if (!(flags & DMOD_CSTRN_SET_DIRTY))
    return;
  DS_energy_eqns* e = eqns;
  const int elemCount = pfunc->elem_count();
  int zoneFixed = 0, fixedElems = 0;
  if (cstrns)
    zoneFixed = DS_cstrn::area_dof_pass_all(cstrns, this, e->dof_count, e->dof_state, elemCount, pfunc->elem_flags(),
                                           &fixedElems);
  if (!cstrns || zoneFixed < 0)
  {
    // No zones, or a pass that failed part way: every control point and element is free again.
    zoneFixed = fixedElems = 0;
    e->reset_dof_states(0);
    DS_zero_ints(pfunc->elem_flags(), elemCount);
  }
  const int activeElems = zoneFixed > 0 ? elemCount - fixedElems : 0;
  // Stored from every pass, 0 included: the system expects the count of zone-fixed states.
  if (zoneFixed > 0 || zoneFixed != e->zone_fixed_count || activeElems != pfunc->active_elem_count())
    flags |= DMOD_STIFF_DIRTY | DMOD_LOAD_DIRTY;
  e->zone_fixed_count = zoneFixed;
  pfunc->set_active_elem_count(activeElems);
  mark_changed();
  flags = (flags & ~DMOD_CSTRN_SET_DIRTY) | 0x10540;
  if (walk_flag == 3 && sibling)
    sibling->rebuild_cstrn_set(3);
  if (walk_flag == 2 && sibling)
    sibling->rebuild_cstrn_set(2);
  if ((walk_flag == 1 || walk_flag == 2) && child)
    child->rebuild_cstrn_set(2);
}

void DS_dmod::renumber_joint_dofs(int walk_flag)
{
  if (!(flags & DMOD_DOF_RENUMBER))
    return;
  DS_energy_eqns* e = eqns;
  const int n = e->dof_count;
  int joints = 0, frees = 0;
  for (int i = 0; i < n; ++i)
  {
    int& s = e->dof_state[i];
    if (s < -n)
      continue;
    s = s < 0 ? -(++joints) : frees++;
  }
  e->joint_count = joints;
  mark_changed();
  flags = (flags & ~DMOD_DOF_RENUMBER) | 0x10540;
  if (walk_flag == 2 && sibling)
    sibling->renumber_joint_dofs(2);
  if ((walk_flag == 1 || walk_flag == 2) && child)
    child->renumber_joint_dofs(2);
}

void DS_dmod::copy_displacement()
{
  const int n = pfunc->dof_count(), d = pfunc->image_dim();
  const double* vec = pfunc->dof_vec();
  const double* def = pfunc->dof_def();
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < d; ++k)
      eqns->x[i + k * n] = vec[i * d + k] - def[i * d + k];
  eqns->save_prev_solution();
  add_change_hint(DMOD_HINT_MOVED);
  flags &= ~DMOD_DEF_SHAPE_DIRTY;
}

void DS_dmod::snapshot_solution()
{
  DS_copy_doubles(eqns->x_accepted, eqns->x, eqns->dof_count * eqns->image_dim);
  flags &= ~DMOD_SNAPSHOT;
}

void DS_dmod::update_dependents(int walk_flag)
{
  ds_walk_dmods(this, walk_flag, [](DS_dmod* m) {
    const int hints = m->hint_word();
    if (m->loads && DS_load::update_all_loads(m->loads, m->pfunc, hints) == 1)
      m->flags |= DMOD_STIFF_DIRTY;
    if (m->cstrns)
      DS_cstrn::rebuild_all(m->cstrns, m->disp_gain, hints, m);
    m->flags &= ~0xFE0000u;
    for (DS_cstrn* c = m->cstrns; c; c = c->next_in(m))
      c->behavior &= ~(DS_CST_IPT_GIVEN | DS_CST_VEC_GIVEN);
  });
}

void DS_dmod::build_cstrn_rows()
{
  if (!(flags & DMOD_CSTRN_EQN_DIRTY))
  {
    if (flags & DMOD_CSTRN_RHS_DIRTY)
      build_cstrn_rhs();
    return;
  }
  eqns->clear_cstrn_rows();
  int row = 0;
  pfunc->add_end_cond_rows(eqns, &row);
  if (cstrns)
    DS_cstrn::add_rows_all(cstrns, eqns, &row, this, 0);
  flags = (flags & ~(DMOD_CSTRN_EQN_DIRTY | DMOD_CSTRN_RHS_DIRTY)) | DMOD_CSTRN_EQN_NEW | DMOD_CSTRN_RHS_NEW;
}

void DS_dmod::build_cstrn_rhs()
{
  if (!(flags & DMOD_CSTRN_RHS_DIRTY))
    return;
  eqns->clear_cstrn_rhs();
  int row = 0;
  pfunc->add_end_cond_rhs(eqns, &row);
  if (cstrns)
    DS_cstrn::add_rhs_all(cstrns, eqns, &row, this);
  flags = (flags & ~DMOD_CSTRN_RHS_DIRTY) | DMOD_CSTRN_RHS_NEW;
}

void DS_dmod::build_load_vector()
{
  if (!(flags & DMOD_LOAD_DIRTY))
    return;
  eqns->clear_load();
  if (loads)
    DS_load::add_all_load_vectors(loads, pfunc, eqns, eqns->x, eqns->x_prev);
  flags = (flags & ~DMOD_LOAD_DIRTY) | DMOD_LOAD_NEW;
}

void DS_dmod::build_lambda_rows()
{
  if (!(flags & DMOD_LAMBDA_DIRTY))
  {
    if (flags & DMOD_LAMBDA_RHS_DIRTY)
      build_lambda_row_rhs();
    return;
  }
  if (cstrns && eqns->lambda_count > 0)
    DS_cstrn::add_lambda_rows_all(cstrns, eqns, this);
  flags = (flags & ~(DMOD_LAMBDA_DIRTY | DMOD_LAMBDA_RHS_DIRTY)) | DMOD_LAMBDA_NEW | DMOD_LAMBDA_RHS_NEW;
}

void DS_dmod::build_lambda_row_rhs()
{
  if (!(flags & DMOD_LAMBDA_RHS_DIRTY))
    return;
  if (cstrns && DS_cstrn::count_lambda_rows(cstrns, this) > 0)
    DS_cstrn::add_lambda_row_rhs_all(cstrns, eqns, this);
  flags = (flags & ~DMOD_LAMBDA_RHS_DIRTY) | DMOD_LAMBDA_RHS_NEW;
}

DS_dvec_block* DS_dmod::update_dynamics_load()
{
  DS_dmod* owner = nullptr;
  auto* dyn = static_cast<DS_dynamics_load*>(find_load_by_type(ds_dyn, &owner, 0));
  if (flags & DMOD_DYNAMICS)
  {
    if (dyn)
    {
      dyn->set_mass(mass);
      dyn->set_damp(damp);
      dyn->set_dt(dt);
    }
    else
    {
      dyn = new DS_dynamics_load(mass, damp, dt, pfunc->dof_count(), -1, nullptr);
      add_load(dyn);
    }
  }
  flags |= DMOD_LOAD_DIRTY;
  // Without mass and damping M adds nothing to the stiffness or the load: neither filled nor sized.
  if (!dyn || !dyn->has_inertia())
    return nullptr;
  DS_dvec_block* block = dyn->mass_matrix();
  // A shape that changed its dof count needs a matrix of the new size.
  if (block && block->size() != pfunc->dof_count())
    block->resize(pfunc->dof_count());
  return block;
}

void DS_dmod::assemble_stiffness()
{
  eqns->clear_stiffness();
  DS_dvec_block* massMatrix = update_dynamics_load();
  if (massMatrix)
    massMatrix->zero();
  int band = 0;
  const int n = pfunc->dof_count();
  if (delta > 2.5)
  {
    const int order = static_cast<int>(delta);
    if (type == 2)
    {
      for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
          eqns->add_stiffness(i, j, DS_binomial_product_sum(n, order, i, j));
      band = order;
    }
    else
    {
      const int nv = pfunc->get_basis(1) ? pfunc->get_basis(1)->dof_count() : 1;
      const int nu = n / nv;
      for (int iu = 0; iu < nu; ++iu)
        dmod_add_difference_block(eqns, nv, order, iu * nv, 1, &band);
      for (int iv = 0; iv < nv; ++iv)
        dmod_add_difference_block(eqns, nu, order, iv, nv, &band);
    }
  }
  else
  {
    const int* elemFlags = pfunc->elem_flags();
    for (int e = 0; e < pfunc->elem_count(); ++e)
    {
      if (elemFlags && elemFlags[e] == 1)
        continue;
      int ne = 0;
      int* map = nullptr;
      elem_stiffness(e, &ne, &map);
      for (int a = 0; a < ne; ++a)
        for (int b = a; b < ne; ++b)
        {
          const double k = elem_stiff.at(a, b);
          eqns->add_stiffness(map[a], map[b], k);
          if (std::fabs(k) >= DS_tolerance * 0.001)
            band = std::max(band, std::abs(map[a] - map[b]));
          if (massMatrix)
            massMatrix->at(map[a], map[b]) += elem_mass.at(a, b);
        }
    }
  }
  if (loads)
    DS_load::add_all_stiffness(loads, pfunc, eqns);
  eqns->band_width = band;
  flags = (flags & ~DMOD_STIFF_DIRTY) | DMOD_STIFF_NEW;
}

void DS_dmod::build_eqns()
{
  check_eqns_size(0);
  if (flags & DMOD_FIXED_DIRTY)
    build_dof_row_map(0, 0);
  if (flags & DMOD_CSTRN_SET_DIRTY)
    rebuild_cstrn_set(0);
  if (flags & DMOD_DEF_SHAPE_DIRTY)
    copy_displacement();
  if (flags & DMOD_SNAPSHOT)
    snapshot_solution();
  if (flags & DMOD_HINT_PENDING)
    update_dependents(0);
  if (flags & DMOD_CSTRN_EQN_DIRTY)
  {
    build_cstrn_rows();
    flags |= DMOD_LAMBDA_DIRTY;
  }
  if (flags & DMOD_STIFF_DIRTY)
    assemble_stiffness();
  if (flags & DMOD_CSTRN_RHS_DIRTY)
    build_cstrn_rhs();
  if (flags & DMOD_LOAD_DIRTY)
    build_load_vector();
  if (flags & DMOD_LAMBDA_DIRTY)
    build_lambda_rows();
  if (flags & DMOD_LAMBDA_RHS_DIRTY)
    build_lambda_row_rhs();
}

void DS_dmod::set_shape_from(int which)
{
  const int n = pfunc->dof_count(), d = pfunc->image_dim();
  const double* x = which == 1 ? eqns->x : eqns->x_accepted;
  double* vec = pfunc->dof_vec();
  const double* def = pfunc->dof_def();
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < d; ++k)
      vec[i * d + k] = def[i * d + k] + x[i + k * n];
}

void DS_dmod::restore_cstrn_targets()
{
  for (DS_cstrn* c = cstrns; c; c = c->next_in(this))
    c->restore_saved();
}

void DS_dmod::forget_cstrn_targets()
{
  for (DS_cstrn* c = cstrns; c; c = c->next_in(this))
    c->forget_saved();
}

int DS_dmod::after_solve(int iter_count, int iteration, double max_move_sq, int solver_result)
{
  int result = 0;
  if (solver_result == 0)
  {
    set_shape_from(1);
    forget_cstrn_targets();
    if (iter_count != -1)
      result = 1;
    else
    {
      const double move = eqns->max_move_sq();
      if (move <= max_move_sq || (max_move_sq == 0.0 && move <= DS_tolerance * 0.001))
        result = 1;
      else
        result = (iteration <= 5 || move <= 1.2 * last_move) ? 0 : 2;
      last_move = move;
    }
  }
  else
    restore_cstrn_targets();
  add_change_hint(DMOD_HINT_MOVED);
  update_dependents(0);
  flags = (flags & ~kDmodRebuiltBits) | DMOD_LOAD_DIRTY;
  return result;
}

void DS_dmod::give_up()
{
  set_shape_from(0);
  // The solution follows the shape back, so that the shape stays the default shape plus x.
  const int count = eqns->dof_count * eqns->image_dim;
  DS_copy_doubles(eqns->x, eqns->x_accepted, count);
  DS_copy_doubles(eqns->x_prev, eqns->x_accepted, count);
  add_change_hint(DMOD_HINT_MOVED);
  update_dependents(0);
}

int DS_dmod::solve(int iter_count, int walk_flag, double max_move_sq)
{
  if (!pfunc || !eqns)
    return -1;
  int i = 0, result = 0, conv = 0;
  for (;;)
  {
    if (i >= iter_count && (iter_count != -1 || conv != 0 || i >= 20 || result != 0))
      break;
    // The start shape is kept so that a failed solve can put it back.
    if (i == 0 || (iter_count == -1 && (flags & DMOD_DEF_SHAPE_DIRTY)))
      flags |= DMOD_SNAPSHOT;
    build_eqns();
    result = eqns->solve(eqns_mask());
    if (result < 0)
    {
      // A singular free block or a non-finite input: nothing is solved, the start shape comes back.
      restore_cstrn_targets();
      give_up();
      flags = (flags & ~kDmodRebuiltBits) | 0x5555;
      return -1;
    }
    conv = after_solve(iter_count, i, max_move_sq, result);
    ++i;
  }
  if (result == 0 && iter_count == -1 && conv != 1)
  {
    give_up();
    return -1;
  }
  if (walk_flag == 2 && sibling)
  {
    sibling->add_change_hint(DMOD_HINT_PARENT_MOVED);
    sibling->flags |= DMOD_CSTRN_RHS_DIRTY;
    result += sibling->solve(iter_count, 2, max_move_sq);
  }
  if ((walk_flag == 1 || walk_flag == 2) && child)
  {
    child->add_change_hint(DMOD_HINT_PARENT_MOVED);
    child->flags |= DMOD_CSTRN_RHS_DIRTY;
    result += child->solve(iter_count, 2, max_move_sq);
  }
  return result;
}

namespace
{
// The largest distance error of the model's curve and link constraints.
double dmod_largest_curve_error(DS_dmod* model)
{
  double worst = 0.0;
  for (DS_cstrn* c = model->cstrns; c; c = c->next_in(model))
  {
    double pos = 0.0, ang = 0.0;
    if (c->type_id == ds_curve_cstrn)
      worst = std::max(worst, static_cast<DS_curve_cstrn*>(c)->curve_errors(&pos, &ang));
    else if (DS_patch_link_cstrn* link = ds_as_link(c))
      worst = std::max(worst, ds_link_errors(link, model, &pos, &ang));
  }
  return worst;
}
} // namespace

double DS_dmod::refine_fit(double err_size, double* residual, double* beg_err, double* end_err, int walk_flag)
{
  *beg_err = *end_err = 0.0;
  mark_fixed_dirty(0);
  mark_tree_changed(0);
  mark_changed();
  flags |= DMOD_CSTRN_RHS_DIRTY;
  check_eqns_size(0);
  build_dof_row_map(0, 1);
  build_cstrn_rows();
  *beg_err = dmod_largest_curve_error(this);
  double move = eqns->least_squares_solve(residual);
  set_shape_from(1);
  add_change_hint(DMOD_HINT_MOVED);
  update_dependents(0);
  *end_err = dmod_largest_curve_error(this);
  flags |= DMOD_STIFF_DIRTY | DMOD_LOAD_DIRTY;
  auto visit = [&](DS_dmod* next) {
    if (!next)
      return;
    next->add_change_hint(DMOD_HINT_PARENT_MOVED);
    next->flags |= DMOD_CSTRN_RHS_DIRTY;
    double r = 0.0, b = 0.0, e = 0.0;
    move = std::max(move, next->refine_fit(err_size, &r, &b, &e, 2));
    *residual = std::max(*residual, r);
    *beg_err = std::max(*beg_err, b);
    *end_err = std::max(*end_err, e);
  };
  if (walk_flag == 2)
    visit(sibling);
  if (walk_flag == 1 || walk_flag == 2)
    visit(child);
  return move;
}
