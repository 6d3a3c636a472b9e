#ifndef DMDrawnTag_h
#define DMDrawnTag_h

#include "DMTagInterface.h"
#include "DS_dmod.h"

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
