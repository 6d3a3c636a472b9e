#include "DS_dmod.h"

#include "DSDmodWalk.h"
#include "DS_curve_load.h"
#include "DS_load.h"

namespace
{
bool dmod_stiff_load(int type)
{
  return type == ds_sld || type == ds_lld || type == ds_cld;
}
} // namespace

void DS_dmod::add_load(DS_load* l)
{
  int found = 0;
  if (!l)
    return;
  DS_load::find_previous_load(loads, l, &found);
  if (found)
    return;
  l->set_next(loads);
  loads = l;
  ++load_count;
  flags |= DMOD_LOAD_DIRTY;
  if (dmod_stiff_load(l->type_id()))
    flags |= DMOD_STIFF_DIRTY;
}

void DS_dmod::rm_load(DS_load* l)
{
  int found = 0;
  DS_load* prev = DS_load::find_previous_load(loads, l, &found);
  if (!found)
    return;
  if (prev)
    prev->set_next(l->next());
  else
    loads = l->next();
  flags |= DMOD_LOAD_DIRTY;
  if (dmod_stiff_load(l->type_id()))
    flags |= DMOD_STIFF_DIRTY;
  l->set_next(nullptr);
  delete l;
  --load_count;
}

int DS_dmod::set_load_gain(DS_load* l, double gain)
{
  int found = 0;
  DS_load::find_previous_load(loads, l, &found);
  if (!found)
    return ds_bad_load;
  l->set_gain(gain);
  int result = l->type_id();
  if (result == ds_sld || result == ds_lld)
    flags |= DMOD_STIFF_DIRTY;
  else if (result == ds_cld)
  {
    flags |= DMOD_STIFF_DIRTY | DMOD_LOAD_DIRTY;
    if (static_cast<DS_curve_load*>(l)->rebuild_samples(pfunc) == -1)
      result = ds_bad_load;
  }
  flags |= DMOD_LOAD_DIRTY;
  return result;
}

int DS_dmod::set_load_pt_uv(DS_load* l, const double* domain_pt)
{
  int found = 0;
  DS_load::find_previous_load(loads, l, &found);
  if (!found)
    return ds_bad_load;
  int result = ds_bad_load;
  if (l->type_id() == ds_pld || l->type_id() == ds_sld)
  {
    result = DS_load::set_domain_pt(l, domain_pt, pfunc) == -1 ? ds_bad_load : l->type_id();
    if (l->type_id() == ds_sld)
      flags |= DMOD_STIFF_DIRTY;
  }
  flags |= DMOD_LOAD_DIRTY;
  return result;
}

DS_load* DS_dmod::find_load_by_tag(int wanted, DS_dmod** owner, int walk_flag)
{
  DS_load* result = nullptr;
  DS_dmod* model = ds_find_dmod(this, walk_flag, [&](DS_dmod* m) {
    for (DS_load* l = m->loads; l; l = l->next())
      if (l->tag() == wanted)
      {
        result = l;
        return true;
      }
    return false;
  });
  if (owner)
    *owner = model;
  return result;
}

DS_load* DS_dmod::find_load_by_type(int wanted, DS_dmod** owner, int walk_flag)
{
  DS_load* result = nullptr;
  DS_dmod* model = ds_find_dmod(this, walk_flag, [&](DS_dmod* m) {
    for (DS_load* l = m->loads; l; l = l->next())
      if (l->type_id() == wanted)
      {
        result = l;
        return true;
      }
    return false;
  });
  if (owner)
    *owner = model;
  return result;
}
