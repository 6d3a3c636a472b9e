#include "DS_dmod.h"

#include "DMErrorFrame.h"
#include "DM_exception.h"
#include "DSDmodWalk.h"
#include "DSTolerances.h"
#include "DS_cstrn.h"
#include "DS_energy_eqns.h"
#include "DS_link_mesh.h"
#include "DS_load.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cfloat>

DS_dmod::DS_dmod(int type_, int tag_, int draw_state_, DS_pfunc* pfunc_, double gamma_, double delta_, double dt_,
                 double mass_, double damp_)
    : type(type_), tag(tag_), active_patch(this), tag_counter(tag_), draw_state(draw_state_), gamma(gamma_),
      delta(delta_), dt(dt_), mass(mass_), damp(damp_), pfunc(pfunc_)
{
  try
  {
    const int n = pfunc ? pfunc->dof_count() : 0;
    const int d = pfunc ? pfunc->image_dim() : 0;
    eqns = new DS_energy_eqns(n, d, 0, 0, 0);
    resize_cstrn_slots(0);
    elem_stiff.resize(pfunc ? pfunc->elem_dof_count() : 0);
    elem_mass.resize(pfunc ? pfunc->elem_dof_count() : 0);
  }
  catch (DM_exception& e)
  {
    ReleaseParts();
    type = 3;
    throw;
  }
}

DS_dmod::DS_dmod(const DS_dmod& iOther, int /*walk_flag*/)
    : type(iOther.type), tag(iOther.tag), seam_count(0), continuity(iOther.continuity),
      domain_scale(iOther.domain_scale), active_patch(this), tag_counter(iOther.tag_counter),
      draw_state(iOther.draw_state), mesh_u(iOther.mesh_u), mesh_v(iOther.mesh_v),
      comb_pt_count(iOther.comb_pt_count), comb_gain(iOther.comb_gain), disp_gain(iOther.disp_gain),
      gamma(iOther.gamma), delta(iOther.delta), dt(iOther.dt), mass(iOther.mass), damp(iOther.damp),
      pfunc(nullptr), flags(iOther.flags), last_move(iOther.last_move), mesh_index(iOther.mesh_index),
      joint_offset(iOther.joint_offset)
{
  try
  {
    pfunc = iOther.pfunc ? iOther.pfunc->copy() : nullptr;
    eqns = iOther.eqns ? iOther.eqns->clone() : new DS_energy_eqns();
    elem_stiff.copy_from(iOther.elem_stiff);
    elem_mass.copy_from(iOther.elem_mass);
    cstrns = DS_cstrn::copy_list(iOther.cstrns, const_cast<DS_dmod*>(&iOther), this);
    cstrn_count = iOther.cstrn_count;
    loads = iOther.loads ? iOther.loads->make_copy() : nullptr;
    load_count = iOther.load_count;
    resize_cstrn_slots(iOther.seam_count);
    for (int i = 0; i < iOther.seam_count; ++i)
    {
      DS_dmod* owner = nullptr;
      seams[i] = iOther.seams[i] ? find_cstrn_by_tag(iOther.seams[i]->tag, &owner, 0) : nullptr;
    }
  }
  catch (DM_exception& e)
  {
    ReleaseParts();
    type = 3;
    throw;
  }
}

void DS_dmod::CloneTree(const DS_dmod& iOther, int walk_flag)
{
  try
  {
    if (walk_flag == 2 && iOther.sibling)
      sibling = iOther.sibling->clone(2);
    if ((walk_flag >= 1 && walk_flag <= 3) && iOther.child)
    {
      child = iOther.child->clone(2);
      for (DS_dmod* c = child; c; c = c->sibling)
        c->parent = this;
    }
  }
  catch (DM_exception& e)
  {
    ReleaseParts();
    type = 3;
    throw;
  }
}

void DS_dmod::ReleaseParts()
{
  resize_cstrn_slots(0);
  delete pfunc;
  pfunc = nullptr;
  delete eqns;
  eqns = nullptr;
  DS_dmod* next = sibling;
  sibling = nullptr;
  delete next;
  next = child;
  child = nullptr;
  delete next;
  DS_cstrn* list = cstrns;
  cstrns = nullptr;
  DS_cstrn::release_list(list, this);
  DS_load* loadList = loads;
  loads = nullptr;
  delete loadList;
  cstrn_count = 0;
  load_count = 0;
}

DS_dmod::~DS_dmod()
{
  if (link_mesh)
    DS_link_mesh::remove_member(this);
  ReleaseParts();
}

void DS_dmod::resize_cstrn_slots(int count)
{
  const int capacity = (seam_count + 7) / 8 * 8;
  const int wanted = (count + 7) / 8 * 8;
  if (count <= 0)
  {
    DM_free(seams);
    seams = nullptr;
    seam_count = 0;
    return;
  }
  if (!seams || wanted != capacity)
  {
    auto** grown = static_cast<DS_cstrn**>(DM_allocate(sizeof(DS_cstrn*) * wanted));
    for (int i = 0; i < wanted; ++i)
      grown[i] = i < std::min(seam_count, count) && seams ? seams[i] : nullptr;
    DM_free(seams);
    seams = grown;
  }
  else
    for (int i = seam_count; i < count; ++i)
      seams[i] = nullptr;
  seam_count = count;
}

void DS_dmod::get_end_conds(int* end_cond_u, int* singular_u, int* end_cond_v, int* singular_v) const
{
  *end_cond_u = pfunc->get_end_cond(0);
  *end_cond_v = pfunc->get_end_cond(1);
  *singular_u = pfunc->get_singular(0);
  *singular_v = pfunc->get_singular(1);
}

// ---- Tree ----

DS_dmod* DS_dmod::get_root_dmod()
{
  DS_dmod* root = this;
  while (root->parent)
    root = root->parent;
  if (root->link_mesh && root->link_mesh->base)
    return root->link_mesh->base;
  return root;
}

int DS_dmod::add_child_patch(DS_dmod* new_child)
{
  if (!new_child || get_root_dmod()->tree_contains(new_child))
    return -1;
  new_child->parent = this;
  new_child->sibling = nullptr;
  if (!child)
    child = new_child;
  else
  {
    DS_dmod* last = child;
    while (last->sibling)
      last = last->sibling;
    last->sibling = new_child;
  }
  return 0;
}

int DS_dmod::rm_child_patch(DS_dmod* old_child)
{
  if (!old_child || old_child->parent != this)
    return -1;
  DS_dmod** link = &child;
  while (*link && *link != old_child)
    link = &(*link)->sibling;
  if (!*link)
    return -1;
  *link = old_child->sibling;
  old_child->parent = nullptr;
  old_child->sibling = nullptr;
  DS_dmod* root = get_root_dmod();
  if (root->active_patch == old_child || old_child->tree_contains(root->active_patch))
    root->active_patch = root;
  delete old_child;
  return 0;
}

int DS_dmod::is_child(const DS_dmod* model) const
{
  for (const DS_dmod* c = child; c; c = c->sibling)
    if (c == model)
      return 1;
  return 0;
}

int DS_dmod::tree_contains(const DS_dmod* model) const
{
  return model && ds_find_dmod(this, 2, [model](const DS_dmod* m) { return m == model; }) ? 1 : 0;
}

DS_dmod* DS_dmod::find_patch_by_tag(int wanted)
{
  return ds_find_dmod(this, 2, [wanted](DS_dmod* m) { return m->tag == wanted; });
}

DS_dmod* DS_dmod::activate_patch_by_tag(int wanted)
{
  DS_dmod* found = find_patch_by_tag(wanted);
  if (found)
    get_root_dmod()->active_patch = found;
  return found;
}

DS_dmod* DS_dmod::find_patch_by_entity(const void* entity)
{
  return ds_find_dmod(this, 2, [entity](DS_dmod* m) { return m->dmod_entity == entity; });
}

void DS_dmod::scale_domain_pt(double* out, const double* in) const
{
  for (int k = 0; k < pfunc->domain_dim(); ++k)
    out[k] = in[k] * domain_scale;
}

void DS_dmod::unscale_domain_pt(const double* in, double* out) const
{
  for (int k = 0; k < pfunc->domain_dim(); ++k)
    out[k] = in[k] / domain_scale;
}

double DS_dmod::total_domain_scale() const
{
  double scale = 1.0;
  for (const DS_dmod* m = this; m; m = m->parent)
    scale *= m->domain_scale;
  return scale;
}

void DS_dmod::offset_tags(int offset, int walk_flag)
{
  ds_walk_dmods(this, walk_flag, [offset](DS_dmod* m) {
    m->tag += offset;
    m->tag_counter += offset;
    for (DS_cstrn* c = m->cstrns; c; c = c->next_in(m))
      if (c->type_id != ds_link_cstrn)
        c->tag += offset;
    for (DS_load* l = m->loads; l; l = l->next())
      l->set_tag(l->tag() + offset);
  });
}

int DS_dmod::max_tag(int walk_flag) const
{
  int result = tag;
  ds_walk_dmods(this, walk_flag, [&result](const DS_dmod* m) {
    result = std::max({result, m->tag, m->tag_counter});
    for (const DS_cstrn* c = m->cstrns; c; c = c->next_in(m))
      result = std::max(result, c->tag);
    for (const DS_load* l = m->loads; l; l = l->next())
      result = std::max(result, l->tag());
  });
  return result;
}

int DS_dmod::get_integral_degree() const
{
  return pfunc->ntgrl_degree();
}

int DS_dmod::dof_count_over(int walk_flag) const
{
  int total = 0;
  ds_walk_dmods(this, walk_flag, [&total](const DS_dmod* m) { total += m->pfunc->dof_count(); });
  return total;
}

int DS_dmod::sibling_dof_count() const
{
  int total = 0;
  for (const DS_dmod* m = this; m; m = m->sibling)
    total += m->pfunc->dof_count();
  return total;
}

double DS_dmod::min_elem_size(int walk_flag) const
{
  double smallest = DBL_MAX;
  ds_walk_dmods(this, walk_flag, [&smallest](const DS_dmod* m) { smallest = std::min(smallest, m->pfunc->min_elem_size()); });
  return smallest;
}

void DS_dmod::get_default_shape(int* out) const
{
  *out = pfunc->default_state();
}

int DS_dmod::get_interior_state() const
{
  return pfunc->interior_state();
}

// ---- Setters over a walk ----

int DS_dmod::set_draw_state(int state, int walk_flag)
{
  int changed = 0;
  ds_walk_dmods(this, walk_flag, [&](DS_dmod* m) {
    if (m->draw_state != state)
    {
      m->draw_state = state;
      changed = 1;
    }
  });
  return changed;
}

int DS_dmod::set_mesh_count(int u, int v, int walk_flag)
{
  int changed = 0;
  ds_walk_dmods(this, walk_flag, [&](DS_dmod* m) {
    if (m->mesh_u != u || m->mesh_v != v)
    {
      m->mesh_u = u;
      m->mesh_v = v;
      changed = 1;
    }
  });
  return changed;
}

int DS_dmod::set_comb_graphics(int pt_count, double gain, int walk_flag)
{
  int changed = 0;
  ds_walk_dmods(this, walk_flag, [&](DS_dmod* m) {
    if (m->comb_pt_count != pt_count || m->comb_gain != gain)
    {
      m->comb_pt_count = pt_count;
      m->comb_gain = gain;
      changed = 1;
    }
  });
  return changed;
}

void DS_dmod::set_gamma(double value, int walk_flag)
{
  ds_walk_dmods(this, walk_flag, [value](DS_dmod* m) {
    m->gamma = value;
    m->flags |= DMOD_STIFF_DIRTY;
  });
}

void DS_dmod::set_delta(double value, int walk_flag)
{
  ds_walk_dmods(this, walk_flag, [value](DS_dmod* m) {
    m->delta = value;
    m->flags |= DMOD_STIFF_DIRTY;
  });
}

void DS_dmod::set_dynamics(double new_dt, double new_mass, double new_damp, int walk_flag)
{
  ds_walk_dmods(this, walk_flag, [&](DS_dmod* m) {
    if (m->dt == new_dt && m->mass == new_mass && m->damp == new_damp)
      return;
    m->dt = new_dt;
    m->mass = new_mass;
    m->damp = new_damp;
    m->flags |= DMOD_STIFF_DIRTY | DMOD_LOAD_DIRTY;
    m->eqns->save_prev_solution();
  });
}

void DS_dmod::set_interior_state(int state, int walk_flag)
{
  ds_walk_dmods(this, walk_flag, [state](DS_dmod* m) {
    if (m->pfunc->interior_state() == state)
      return;
    m->pfunc->set_interior_state(state);
    m->mark_changed();
    m->flags |= DMOD_CSTRN_RHS_DIRTY;
  });
}

void DS_dmod::set_default_shape(int shape_flag, int walk_flag)
{
  ds_walk_dmods(this, walk_flag, [shape_flag](DS_dmod* m) {
    m->pfunc->set_default_state(shape_flag);
    if (m->pfunc->default_state())
      m->eqns->clear_solution();
    else
      m->eqns->save_prev_solution();
    m->add_change_hint(shape_flag ? DMOD_HINT_DEFAULT_SET : DMOD_HINT_DEFAULT_CLEARED);
    m->update_dependents(0);
    if (m->loads || std::abs(m->delta) >= DS_tolerance * 1e-8)
      m->flags |= DMOD_STIFF_DIRTY;
    m->flags |= 0x144;
  });
}

// ---- Marking ----

void DS_dmod::mark_changed()
{
  flags |= DMOD_CSTRN_EQN_DIRTY;
  if (link_mesh)
    link_mesh->dirty |= 0x5555;
}

void DS_dmod::mark_tree_changed(int walk_flag)
{
  ds_walk_dmods(this, walk_flag, [](DS_dmod* m) {
    m->flags |= DMOD_CSTRN_SET_DIRTY;
    if (m->link_mesh)
      m->link_mesh->dirty |= 0x5555;
  });
}

void DS_dmod::mark_fixed_dirty(int walk_flag)
{
  ds_walk_dmods(this, walk_flag, [](DS_dmod* m) {
    m->flags |= DMOD_FIXED_DIRTY;
    if (m->link_mesh)
      m->link_mesh->dirty |= 0x5555;
  });
}

void DS_dmod::mark_dof_renumber(int walk_flag)
{
  ds_walk_dmods(this, walk_flag, [](DS_dmod* m) { m->flags |= DMOD_DOF_RENUMBER; });
}

int DS_dmod::add_change_hint(int hint)
{
  if (!(hint & 0xFC0000))
    return 1;
  flags |= static_cast<unsigned>(hint) | DMOD_HINT_PENDING;
  if (hint & DMOD_HINT_DEFAULT_SET)
    flags &= ~DMOD_HINT_DEFAULT_CLEARED;
  if (hint & DMOD_HINT_DEFAULT_CLEARED)
    flags &= ~DMOD_HINT_DEFAULT_SET;
  return 0;
}

void DS_dmod::mark_domain_changed()
{
  flags |= DMOD_STIFF_DIRTY | DMOD_LOAD_DIRTY;
  mark_changed();
  flags |= 0x540;
  mark_fixed_dirty(0);
  mark_tree_changed(0);
  flags |= DMOD_DEF_SHAPE_DIRTY;
  add_change_hint(DMOD_HINT_DOMAIN);
}

int DS_dmod::hint_word() const
{
  return ((((flags >> 22) << 5) & 0x7F) | ((flags >> 18) & 0xF));
}
