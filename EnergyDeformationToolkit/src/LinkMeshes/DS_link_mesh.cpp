#include "DS_link_mesh.h"

#include "DMErrorFrame.h"
#include "DS_cstrn.h"
#include "DS_dmod.h"
#include "DS_energy_eqns.h"
#include "Models/DSDmodFixedDofs.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{
DS_dmod* mesh_tree_root(DS_dmod* model)
{
  while (model && model->parent)
    model = model->parent;
  return model;
}

DS_dmod* mesh_chain_last(DS_dmod* first)
{
  while (first && first->sibling)
    first = first->sibling;
  return first;
}

int mesh_find_group(std::vector<int>& group, int i)
{
  while (group[i] != i)
    i = group[i] = group[group[i]];
  return i;
}
} // namespace

// ---- Nodes ----

DS_link_mesh_node::DS_link_mesh_node(DS_dmod* dmod1_, DS_dmod* dmod2_, DS_patch_link_cstrn* link_, DS_link_mesh* mesh_,
                                     DS_link_mesh_node* next_)
    : dmod1(dmod1_), dmod2(dmod2_), link(link_), mesh(mesh_), next(next_)
{
}

DS_link_mesh_node::~DS_link_mesh_node()
{
  DS_cstrn* c = link ? ds_link_as_cstrn(link) : nullptr;
  if (!c)
    return;
  // The link leaves the lists of the models that still hold it before it goes.
  for (DS_dmod* model : {c->dmod1, c->dmod2})
  {
    if (!model)
      continue;
    int found = 0;
    DS_cstrn* prev = DS_cstrn::find_in_list(model->cstrns, c, &found, model);
    if (!found)
      continue;
    DS_cstrn* after = c->next_in(model);
    if (prev)
      prev->set_next_in(model, after);
    else
      model->cstrns = after;
    --model->cstrn_count;
    model->mark_tree_changed(0);
    model->mark_changed();
    model->mark_fixed_dirty(0);
  }
  c->dmod1 = c->dmod2 = nullptr;
  c->next1 = c->next2 = nullptr;
  delete c;
}

void DS_link_mesh_node::mark_joint_dofs(DS_dmod* only)
{
  DS_cstrn* c = ds_link_as_cstrn(link);
  for (DS_dmod* model : {dmod1, dmod2})
  {
    if (!model || (only && model != only))
      continue;
    DS_energy_eqns* e = model->eqns;
    for (int order : {8, 32})
    {
      if (c->cont_level(order, model, 0) != 2)
        continue;
      const int* rows = ds_link_row_map(link, model, order);
      const int size = std::min(e->dof_count, ds_link_row_map_size(link, model));
      for (int i = 0; i < size && rows; ++i)
        if (rows[i] != -1 && e->dof_state[i] >= 0)
          e->dof_state[i] = -1;
    }
  }
}

// ---- Mesh ----

DS_link_mesh::DS_link_mesh(DS_dmod* seed, int tag_) : tag(tag_), base(seed)
{
  if (tag == -1)
    tag = seed ? ++mesh_tree_root(seed)->tag_counter : 2;
  if (!seed)
    return;
  dof_total = seed->sibling_dof_count();
  image_dim = seed->eqns ? seed->eqns->image_dim : 0;
  for (DS_dmod* m = seed; m;)
  {
    DS_dmod* next = m->sibling;
    if (m->link_mesh && m->link_mesh != this)
    {
      int offset = 0;
      add_dmod(m, &offset);
    }
    m = next;
  }
  for (DS_dmod* m = base; m; m = m->sibling)
    m->link_mesh = this;
}

DS_link_mesh::~DS_link_mesh()
{
  DS_dmod* members = base;
  base = nullptr;
  for (DS_dmod* m = members; m; m = m->sibling)
    m->link_mesh = nullptr;
  DeleteNodes();
  delete joint_eqns;
  joint_eqns = nullptr;
  delete members;
}

void DS_link_mesh::DeleteNodes()
{
  while (nodes)
  {
    DS_link_mesh_node* node = nodes;
    nodes = node->next;
    node->next = nullptr;
    delete node;
  }
  node_count = 0;
}

int DS_link_mesh::add_dmod(DS_dmod* model, int* tag_offset)
{
  *tag_offset = 0;
  if (!model || model->parent)
    return -1;
  const bool held = base && base->tree_contains(model);
  if (held && model->link_mesh == this)
    return -2;
  DS_link_mesh* other = model->link_mesh && model->link_mesh != this ? model->link_mesh : nullptr;
  if (!held)
  {
    if (model->tree_contains(base))
      base = model;
    else
    {
      const int offset = base->tag_counter + 2;
      DS_dmod* incoming = other ? other->base : model;
      if (other)
      {
        other->tag += offset;
        for (DS_link_mesh_node* node = other->nodes; node; node = node->next)
          ds_link_as_cstrn(node->link)->tag += offset;
      }
      incoming->offset_tags(offset, 2);
      base->tag_counter = incoming->tag_counter;
      mesh_chain_last(base)->sibling = incoming;
      *tag_offset = offset;
    }
  }
  for (DS_dmod* m = base; m; m = m->sibling)
    m->link_mesh = this;
  if (other)
  {
    other->base = nullptr;
    if (other->nodes)
    {
      for (DS_link_mesh_node* node = other->nodes; node; node = node->next)
        node->mesh = this;
      DS_link_mesh_node** tail = &nodes;
      while (*tail)
        tail = &(*tail)->next;
      *tail = other->nodes;
      node_count += other->node_count;
      other->nodes = nullptr;
      other->node_count = 0;
    }
    delete other;
  }
  dirty |= 0x5555;
  return 0;
}

int DS_link_mesh::add_link(DS_patch_link_cstrn* link, int tag_)
{
  DS_cstrn* c = link ? ds_link_as_cstrn(link) : nullptr;
  if (!c || !c->dmod1 || !c->dmod2)
    return -1;
  if (!base || !base->tree_contains(c->dmod2))
    return -2;
  if (tag_ == -1)
    tag_ = ++base->tag_counter;
  c->tag = tag_;
  nodes = new DS_link_mesh_node(c->dmod1, c->dmod2, link, this, nodes);
  ++node_count;
  dirty |= 0x5555;
  return tag_;
}

DS_link_mesh_node* DS_link_mesh::find_link_node(const DS_cstrn* link) const
{
  for (DS_link_mesh_node* node = nodes; node; node = node->next)
    if (ds_link_as_cstrn(node->link) == link)
      return node;
  return nullptr;
}

DS_link_mesh_node* DS_link_mesh::find_link_by_tag(int tag_, DS_link_mesh_node** prev) const
{
  DS_link_mesh_node* before = nullptr;
  for (DS_link_mesh_node* node = nodes; node; before = node, node = node->next)
    if (ds_link_as_cstrn(node->link)->tag == tag_)
    {
      if (prev)
        *prev = before;
      return node;
    }
  if (prev)
    *prev = nullptr;
  return nullptr;
}

DS_dmod* DS_link_mesh::SplitOffChain()
{
  std::vector<DS_dmod*> members;
  for (DS_dmod* m = base; m; m = m->sibling)
  {
    m->mesh_index = static_cast<int>(members.size());
    members.push_back(m);
  }
  std::vector<int> group(members.size());
  std::iota(group.begin(), group.end(), 0);
  auto indexOf = [&](DS_dmod* model) {
    DS_dmod* root = mesh_tree_root(model);
    for (std::size_t i = 0; i < members.size(); ++i)
      if (members[i] == root)
        return static_cast<int>(i);
    return -1;
  };
  for (DS_link_mesh_node* node = nodes; node; node = node->next)
  {
    const int a = indexOf(node->dmod1), b = indexOf(node->dmod2);
    if (a >= 0 && b >= 0)
      group[mesh_find_group(group, a)] = mesh_find_group(group, b);
  }
  const int baseGroup = mesh_find_group(group, 0);
  DS_dmod* kept = nullptr;
  DS_dmod* keptLast = nullptr;
  DS_dmod* split = nullptr;
  DS_dmod* splitLast = nullptr;
  for (std::size_t i = 0; i < members.size(); ++i)
  {
    DS_dmod* m = members[i];
    m->sibling = nullptr;
    DS_dmod*& first = mesh_find_group(group, static_cast<int>(i)) == baseGroup ? kept : split;
    DS_dmod*& last = &first == &kept ? keptLast : splitLast;
    if (last)
      last->sibling = m;
    else
      first = m;
    last = m;
  }
  // A member's active patch found through the mesh may lie in a model now split off, which can then be
  // deleted on its own: such a member falls back to itself.
  for (std::size_t i = 0; i < members.size(); ++i)
  {
    DS_dmod* m = members[i];
    const int at = m->active_patch && m->active_patch != m ? indexOf(m->active_patch) : static_cast<int>(i);
    if (at < 0 || mesh_find_group(group, at) != mesh_find_group(group, static_cast<int>(i)))
      m->active_patch = m;
  }
  base = kept;
  return split;
}

DS_dmod* DS_link_mesh::remove_link(int tag_, int mesh_flag)
{
  DS_link_mesh_node* prev = nullptr;
  DS_link_mesh_node* node = find_link_by_tag(tag_, &prev);
  if (!node)
    return nullptr;
  (prev ? prev->next : nodes) = node->next;
  node->mesh = nullptr;
  node->next = nullptr;
  --node_count;
  DS_dmod* split = mesh_flag == 1 ? SplitOffChain() : nullptr;
  if (split)
  {
    for (DS_dmod* m = split; m; m = m->sibling)
      m->link_mesh = nullptr;
    if (split->sibling)
    {
      split->tag_counter = split->max_tag(2);
      base->tag_counter = base->max_tag(2);
      auto* mesh = new DS_link_mesh(split, -1);
      DS_link_mesh_node** link = &nodes;
      while (*link)
      {
        DS_link_mesh_node* moving = *link;
        bool inSplit = false;
        for (DS_dmod* m = split; m && !inSplit; m = m->sibling)
          inSplit = moving->dmod1 == m || mesh_tree_root(moving->dmod1) == m;
        if (!inSplit)
        {
          link = &moving->next;
          continue;
        }
        *link = moving->next;
        moving->next = nullptr;
        moving->mesh = mesh;
        DS_link_mesh_node** tail = &mesh->nodes;
        while (*tail)
          tail = &(*tail)->next;
        *tail = moving;
        --node_count;
        ++mesh->node_count;
        dirty |= 0x5555;
        mesh->dirty |= 0x5555;
      }
    }
  }
  delete node;
  dirty |= 0x5555;
  return split;
}

void DS_link_mesh::remove_member(DS_dmod* model)
{
  DS_link_mesh* mesh = model ? model->link_mesh : nullptr;
  if (!mesh)
    return;
  // Nor may another member keep a patch of this model, about to go, as its active patch.
  for (DS_dmod* m = mesh->base; m; m = m->sibling)
    if (m != model && m->active_patch && m->active_patch != m && mesh_tree_root(m->active_patch) == model)
      m->active_patch = m;
  // Its links go first, each with a split, so that the others stay meshed among themselves.
  while ((mesh = model->link_mesh) != nullptr)
  {
    DS_link_mesh_node* node = mesh->nodes;
    while (node && node->dmod1 != model && node->dmod2 != model)
      node = node->next;
    if (!node)
      break;
    DS_cstrn* c = ds_link_as_cstrn(node->link);
    const int linkTag = c->tag;
    if (c->dmod1 || c->dmod2)
      (c->dmod1 ? c->dmod1 : c->dmod2)->rm_cstrn(c, 0, 1);
    if (mesh->find_link_by_tag(linkTag, nullptr) == node)
      mesh->remove_link(linkTag, 1);
  }
  mesh = model->link_mesh;
  if (!mesh)
    return;
  // Still a member: take it out of the chain alone.
  if (mesh->base == model)
    mesh->base = model->sibling;
  else
    for (DS_dmod* m = mesh->base; m; m = m->sibling)
      if (m->sibling == model)
      {
        m->sibling = model->sibling;
        break;
      }
  model->sibling = nullptr;
  model->link_mesh = nullptr;
  mesh->dirty |= 0x5555;
  if (!mesh->base)
  {
    mesh->DeleteNodes();
    delete mesh;
  }
}
