#include "DS_dmod.h"

#include "DSDmodWalk.h"
#include "DS_cstrn.h"
#include "DS_link_mesh.h"

namespace
{
bool dmod_lists(const DS_dmod* model, DS_cstrn* cstrn)
{
  int found = 0;
  DS_cstrn::find_in_list(model->cstrns, cstrn, &found, const_cast<DS_dmod*>(model));
  return found != 0;
}

// The other model of a two-model constraint, or null.
DS_dmod* dmod_other_side(const DS_cstrn* c, const DS_dmod* model)
{
  if (c->type_id != ds_link_cstrn)
    return nullptr;
  return c->dmod1 == model ? c->dmod2 : c->dmod1;
}
} // namespace

DS_cstrn* DS_dmod::next_cstrn(const DS_cstrn* c) const
{
  return c ? c->next_in(this) : nullptr;
}

void DS_dmod::add_cstrn(DS_cstrn* c, int side)
{
  if (!c || dmod_lists(this, c))
    return;
  if (side == 2)
  {
    c->next2 = cstrns;
    c->dmod2 = this;
  }
  else
  {
    c->next1 = cstrns;
    c->dmod1 = this;
  }
  cstrns = c;
  ++cstrn_count;
  update_cstrn_marks(c, 1);
}

void DS_dmod::update_cstrn_marks(DS_cstrn* c, int after)
{
  if (!c || !dmod_lists(this, c))
    return;
  if (c->is_structural())
  {
    mark_tree_changed(0);
    if (c->type_id == ds_area_cstrn && after == 1)
      rebuild_cstrn_set(0);
  }
  if (c->adds_rows(this, 0))
  {
    mark_changed();
    flags |= DMOD_CSTRN_RHS_DIRTY;
    mark_tree_changed(0);
  }
  if (c->fixes_dofs(this, 0))
    mark_fixed_dirty(0);
  if (c->adds_lambda_rows(this))
    flags |= 0x500;
  if (link_mesh && c->couples_models())
    link_mesh->dirty |= 0x5555;
}

DS_dmod* DS_dmod::rm_cstrn(DS_cstrn* c, int need_delete_right, int mesh_flag)
{
  int found = 0;
  DS_cstrn* prev = DS_cstrn::find_in_list(cstrns, c, &found, this);
  if (!found || (need_delete_right == 1 && !(c->behavior & DS_CST_DELETABLE)))
    return nullptr;
  update_cstrn_marks(c, 1);
  DS_cstrn* after = c->next_in(this);
  if (prev)
    prev->set_next_in(this, after);
  else
    cstrns = after;
  if (c->dmod1 == this)
  {
    c->next1 = nullptr;
    c->dmod1 = nullptr;
  }
  else
  {
    c->next2 = nullptr;
    c->dmod2 = nullptr;
  }
  --cstrn_count;
  if (c->type_id != ds_link_cstrn)
  {
    delete c;
    return nullptr;
  }
  // The link mesh owns link constraints: the node goes with the link.
  // The second side only unlinks.
  DS_dmod* other = c->dmod1 ? c->dmod1 : c->dmod2;
  if (!other)
    return nullptr;
  other->rm_cstrn(c, 0, mesh_flag);
  DS_link_mesh* mesh = link_mesh;
  if (!mesh)
    return nullptr;
  DS_dmod* oldBase = mesh->base;
  DS_dmod* split = mesh->remove_link(c->tag, mesh_flag);
  if (!split)
    return nullptr;
  for (DS_dmod* m = split; m; m = m->sibling)
    if (m == this)
      return oldBase;
  return split;
}

DS_cstrn* DS_dmod::find_cstrn_by_tag(int wanted, DS_dmod** owner, int walk_flag)
{
  DS_cstrn* result = nullptr;
  DS_dmod* model = ds_find_dmod(this, walk_flag, [&](DS_dmod* m) {
    for (DS_cstrn* c = m->cstrns; c; c = c->next_in(m))
      if (c->tag == wanted)
      {
        result = c;
        return true;
      }
    return false;
  });
  if (owner)
    *owner = model;
  return result;
}

int DS_dmod::set_cstrn_state(DS_cstrn* c, int on)
{
  if (!c || !dmod_lists(this, c) || (on != 0 && on != 1) || on == ((c->behavior & DS_CST_ON) ? 1 : 0))
    return -1;
  DS_dmod* other = dmod_other_side(c, this);
  const unsigned savedFlags = flags;
  const unsigned savedOther = other ? other->flags : 0;
  update_cstrn_marks(c, 0);
  if (other)
    other->update_cstrn_marks(c, 0);
  if (c->set_state(on, hint_word()) == -1)
  {
    flags = savedFlags;
    if (other)
      other->flags = savedOther;
    return -2;
  }
  update_cstrn_marks(c, 1);
  if (other)
    other->update_cstrn_marks(c, 1);
  return ((c->behavior & DS_CST_ON) ? 1 : 0) == on ? 0 : -1;
}

int DS_dmod::convert_cstrn(DS_cstrn* c)
{
  if (!c || !dmod_lists(this, c) || !(c->behavior & DS_CST_STOPPABLE))
    return 0;
  return set_cstrn_state(c, (c->behavior & DS_CST_ON) ? 0 : 1) ? -1 : 0;
}

int DS_dmod::set_cstrn_behavior(DS_cstrn* c, unsigned new_behavior)
{
  if (!c || !dmod_lists(this, c) || ((new_behavior ^ c->behavior) & DS_CST_SETTABLE) == 0)
    return -2;
  DS_dmod* other = dmod_other_side(c, this);
  update_cstrn_marks(c, 0);
  if (other)
    other->update_cstrn_marks(c, 0);
  c->set_behavior(disp_gain, new_behavior, hint_word());
  update_cstrn_marks(c, 1);
  if (other)
    other->update_cstrn_marks(c, 1);
  return ((c->behavior ^ new_behavior) & DS_CST_SETTABLE) == 0 ? 0 : -1;
}
