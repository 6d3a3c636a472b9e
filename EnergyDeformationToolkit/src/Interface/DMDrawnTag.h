#ifndef DMDrawnTag_h
#define DMDrawnTag_h

#include "DMTagInterface.h"
#include "DS_dmod.h"

// Whether a patch other than except, a constraint or a load of dmod's tree has the tag. A lookup by tag finds
// the first match only, so a second owner of a tag would be unreachable.
inline bool dm_tag_in_use(DS_dmod* dmod, int tag, const DS_dmod* except = nullptr)
{
  DS_dmod* root = dmod->get_root_dmod();
  const DS_dmod* patch = root->find_patch_by_tag(tag);
  return (patch && patch != except) || root->find_cstrn_by_tag(tag, nullptr, 2) ||
         root->find_load_by_tag(tag, nullptr, 2);
}

// A tag asked for a new constraint or load: -1 (draw the next of the tree) or at least 1 and not in use.
inline bool dm_new_tag_ok(DS_dmod* dmod, int tag)
{
  if (tag == -1)
    return true;
  return tag >= 1 && !(dmod && dm_tag_in_use(dmod, tag));
}

// The tag of a new constraint or load: the caller's, or the next of the tree (remembered so a failure can
// give it back).
struct DmDrawnTag
{
  DS_dmod* model = nullptr;
  int tag = 0;
  bool drawn = false;

  int take(int& rtn_err, DS_dmod* dmod, int requested)
  {
    model = dmod;
    if (requested != -1)
      return tag = requested;
    drawn = true;
    return tag = DM_assign_next_tag(rtn_err, dmod);
  }

  // Only a tag this call drew, and only while the counter still holds it: a caller's tag never moves the
  // counter back.
  void give_back() const
  {
    if (!drawn || !model)
      return;
    DS_dmod* root = model->get_root_dmod();
    if (root->tag_counter == tag)
      --root->tag_counter;
  }
};

#endif
