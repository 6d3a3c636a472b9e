#ifndef DMTagLookup_h
#define DMTagLookup_h

#include "DMCstrnInterface.h"
#include "DMLoadInterface.h"
#include "DS_dmod.h"
#include "DS_spring_load.h"
#include "DS_vector_spring_load.h"

// Tags at or below this name control points of the active patch's shape.
constexpr int kDmFirstPointTag = -500;

// The active patch of dmod's tree (the root when none is set).
inline DS_dmod* dm_tag_active_patch(DS_dmod* dmod)
{
  DS_dmod* root = dmod->get_root_dmod();
  return root->active_patch ? root->active_patch : root;
}

// The load, else the constraint, a tag names (both null when none); the lookup makes the owner active.
inline void dm_tag_lookup(DS_dmod* dmod, int tag, DS_load*& load, DS_cstrn*& cstrn)
{
  int scratch = 0, patch_tag = 0, patch_tag2 = 0;
  load = DM_find_load_by_tag(scratch, dmod, tag, patch_tag);
  cstrn = load ? nullptr : DM_find_cstrn_by_tag(scratch, dmod, tag, patch_tag, patch_tag2);
}

// The spring proper behind load type 6; null for anything else, the vector spring included (it shares the
// type with another layout).
inline DS_spring_load* dm_tag_spring(DS_load* load)
{
  return load && load->type_id() == 6 ? dynamic_cast<DS_spring_load*>(load) : nullptr;
}

// The domain point of either kind of load type 6; null for other loads.
inline const double* dm_tag_spring_domain_pt(DS_load* load)
{
  if (DS_spring_load* spring = dm_tag_spring(load))
    return spring->domain_pt();
  auto* vector_spring = load && load->type_id() == 6 ? dynamic_cast<DS_vector_spring_load*>(load) : nullptr;
  return vector_spring ? vector_spring->domain_pt() : nullptr;
}

#endif
