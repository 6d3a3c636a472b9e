#include "DS_dmod.h"

#include "DSDmodWalk.h"
#include "DSTolerances.h"
#include "DS_bspline_basis_func.h"
#include "DS_cstrn.h"
#include "DS_curve_cstrn.h"
#include "DS_link_mesh.h"
#include "DS_load.h"
#include "DS_pfunc.h"

#include <cmath>

void DS_dmod::split(int split_pt_count, double* split_pts, int flag, int walk_flag)
{
  if (walk_flag == 0)
    walk_flag = 1;
  const int dd = pfunc->domain_dim();
  for (int p = 0; p < split_pt_count && split_pts; ++p)
  {
    double* pt = split_pts + p * dd;
    const int elem = pfunc->find_elem(pt, -1);
    if (elem < 0)
      continue;
    if (flag == 0)
    {
      double lo[2] = {0.0, 0.0}, hi[2] = {0.0, 0.0};
      pfunc->elem_min(elem, lo);
      pfunc->elem_max(elem, hi);
      for (int k = 0; k < dd; ++k)
        pt[k] = 0.5 * (lo[k] + hi[k]);
    }
    pfunc->split_elem(elem, 2, pt);
  }
  resize_cstrn_slots(seam_count);
  mark_domain_changed();
  if (walk_flag == 2 && sibling)
    sibling->split(split_pt_count, split_pts, 1, 2);
  if (child)
    child->split(split_pt_count, split_pts, 1, 2);
}

void DS_dmod::elevate_degree(int walk_flag, int cont_flag)
{
  ds_walk_dmods(this, walk_flag == 0 ? 1 : walk_flag, [cont_flag](DS_dmod* m) {
    m->pfunc->elevate_degree(cont_flag);
    m->resize_cstrn_slots(m->seam_count);
    m->elem_stiff.resize(m->pfunc->elem_dof_count());
    m->elem_mass.resize(m->pfunc->elem_dof_count());
    m->mark_domain_changed();
    if (cont_flag == 1)
      m->add_change_hint(DMOD_HINT_ELEVATED);
  });
}

int DS_dmod::extrapolate()
{
  DS_dmod* root = this;
  while (root->parent)
    root = root->parent;
  if (root->link_mesh)
    return 1;
  for (DS_dmod* m = this; m; m = m->parent)
  {
    m->pfunc->extrapolate();
    m->mark_domain_changed();
    if (!m->parent)
      break;
    double lo[2] = {0.0, 0.0}, hi[2] = {0.0, 0.0}, plo[2] = {0.0, 0.0}, phi[2] = {0.0, 0.0};
    m->pfunc->domain_min(lo);
    m->pfunc->domain_max(hi);
    m->parent->pfunc->domain_min(plo);
    m->parent->pfunc->domain_max(phi);
    bool beyond = false;
    for (int k = 0; k < m->pfunc->domain_dim(); ++k)
      beyond = beyond || lo[k] < plo[k] || hi[k] > phi[k];
    if (!beyond)
      break;
  }
  return 0;
}

void DS_dmod::shift_domain(const double* offset, int walk_flag)
{
  if (!offset)
    return;
  ds_walk_dmods(this, walk_flag, [offset](DS_dmod* m) {
    m->pfunc->shift_domain(offset);
    DS_cstrn::shift_domain_all(m->cstrns, offset, m);
    DS_load::shift_all_loads(m->loads, offset);
    m->mark_domain_changed();
  });
}

int DS_dmod::scale_domain(double scale, int walk_flag)
{
  if (!(std::fabs(scale) >= DS_tolerance))
    return -1;
  ds_walk_dmods(this, walk_flag, [scale](DS_dmod* m) {
    m->pfunc->scale_domain(scale);
    DS_cstrn::scale_domain_all(m->cstrns, scale, m);
    DS_load::scale_all_loads(m->loads, scale);
    m->domain_scale *= scale;
    for (DS_dmod* c = m->child; c; c = c->sibling)
      c->domain_scale /= scale;
    m->mark_domain_changed();
  });
  return 0;
}

void DS_dmod::set_end_conds(int end_cond_u, int singular_u, int end_cond_v, int singular_v)
{
  if (parent)
    return;
  const bool same = type == 2 ? pfunc->get_end_cond(0) == end_cond_u
                              : pfunc->get_end_cond(0) == end_cond_u && pfunc->get_end_cond(1) == end_cond_v &&
                                  pfunc->get_singular(0) == singular_u && pfunc->get_singular(1) == singular_v;
  if (same)
    return;
  pfunc->set_end_cond(0, end_cond_u);
  if (type == 1)
  {
    pfunc->set_end_cond(1, end_cond_v);
    pfunc->set_singular(0, singular_u);
    pfunc->set_singular(1, singular_v);
  }
  mark_changed();
  flags |= DMOD_CSTRN_RHS_DIRTY;
  mark_fixed_dirty(0);
  mark_tree_changed(0);
}

int DS_dmod::get_draw_count(int dof_mask, int gauss_mask, int seam_comb_mask, int seam_pt_mask, int mesh_u_mask,
                            int mesh_v_mask, int knot_mask, int* shape_count, int walk_flag) const
{
  int handles = 0;
  ds_walk_dmods(this, walk_flag, [&](const DS_dmod* m) {
    const int ds = m->draw_state;
    const DS_pfunc* f = m->pfunc;
    if (m->type == 1)
      *shape_count += f->active_elem_count() != 0 ? 2 : 1;
    if (ds & dof_mask)
      handles += f->dof_count();
    if (ds & gauss_mask)
      handles += f->gauss_count() * f->elem_count();
    if (m->type == 1 && (ds & (seam_comb_mask | seam_pt_mask)))
      for (const DS_cstrn* c = m->cstrns; c; c = c->next_in(m))
      {
        if (c->type_id != ds_curve_cstrn)
          continue;
        const auto* cc = static_cast<const DS_curve_cstrn*>(c);
        if (cc->src_C_pfunc() && (ds & seam_comb_mask))
          handles += cc->src_C_pfunc()->elem_count() * m->comb_pt_count;
        if ((ds & seam_pt_mask) && cc->sample_count() != 0)
          handles += cc->sample_count() + 1;
      }
    if (m->type == 2)
    {
      if (ds & mesh_u_mask)
        handles += m->mesh_u * f->elem_count() + 1;
      if (ds & mesh_v_mask)
        handles += m->mesh_u * f->elem_count() + 1;
      if (ds & knot_mask)
        handles += f->elem_count() + 1;
      handles += 1;
    }
    if (m->type == 1 && (ds & knot_mask))
    {
      auto* shape = const_cast<DS_pfunc*>(f);
      const bool splines = f->type_id() >= 1 && f->type_id() <= 4;
      for (int dir = 0; dir < 2 && splines; ++dir)
        if (DS_basis_func* basis = shape->get_basis(dir))
          handles += static_cast<DS_bspline_basis_func*>(basis)->knot_count();
    }
  });
  return handles;
}
