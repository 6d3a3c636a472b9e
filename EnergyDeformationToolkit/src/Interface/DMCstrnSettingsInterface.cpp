#include "DMCstrnInterface.h"
#include "DMInterfaceLines.h"
#include "DMShapeSettingsInterface.h"
#include "DMTagInterface.h"
#include "DM_call_frame.h"
#include "DS_area_zone_cstrn.h"
#include "DS_dmod.h"

namespace
{
DS_cstrn* dm_settings_find(int& rtn_err, DS_dmod* dmod, int tag)
{
  int patch1 = -1, patch2 = -1;
  return DM_find_cstrn_by_tag(rtn_err, dmod, tag, patch1, patch2);
}

// The patch the lookup made active: the one that owns the constraint.
DS_dmod* dm_settings_owner(DS_dmod* dmod)
{
  DS_dmod* active = dmod->get_root_dmod()->active_patch;
  return active ? active : dmod;
}

DS_area_zone_cstrn* dm_settings_find_area(int& rtn_err, DS_dmod* dmod, int tag)
{
  DS_cstrn* c = dm_settings_find(rtn_err, dmod, tag);
  if (c && c->type_id == ds_area_cstrn)
    return static_cast<DS_area_zone_cstrn*>(c);
  rtn_err = -120;
  return nullptr;
}

// The shared frame of the readers that answer an int: the code on failure, 0 after a caught exception.
template <class Read>
int dm_settings_read_int(int& rtn_err, DS_dmod* dmod, int tag, const char* entry, const char* exit, const Read& read)
{
  DM_call_frame frame(rtn_err, entry, [&] {
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
  });
  int result = -151;
  if (!dmod)
    rtn_err = -151;
  else if (!frame.run([&] { result = read(); }))
    result = 0;
  frame.finish(exit, [&] {
    DM_journal_print_returning();
    dm_line_int("", result);
  });
  return result;
}

// The shared frame of the setters of a flag 0, 1 or -1 (the opposite): badFlag for any other value.
template <class Set>
void dm_settings_set_flag(int& rtn_err, DS_dmod* dmod, int tag, const char* flagName, int flag, int badFlag,
                          const char* entry, const char* exit, const Set& set)
{
  DM_call_frame frame(rtn_err, entry, [&] {
    dm_line_int("tag", tag);
    dm_line_int(flagName, flag);
    dm_line_dmod("dmod", dmod);
  });
  if (!dmod)
    rtn_err = -151;
  else if (flag < -1 || flag > 1)
    rtn_err = badFlag;
  else
    frame.run(set);
  frame.finish(exit);
}

// The data slot of the constraint's first (tgt 1) or second (tgt 2) model; one slot when both are the same.
void** dm_settings_src_slot(DS_cstrn* c, int tgt)
{
  DS_dmod* model = tgt == 1 ? c->dmod1 : c->dmod2;
  if (model == c->dmod1)
    return &c->src_data;
  if (model == c->dmod2)
    return &c->src2_data;
  return nullptr;
}
} // namespace

int DM_get_cstrn_state(int& rtn_err, DS_dmod* dmod, int tag)
{
  return dm_settings_read_int(rtn_err, dmod, tag, "\n >>>Calling %s DM_get_cstrn_state with 2 input arg values : \n",
                              " <<<Exiting %s DM_get_cstrn_state with 1 output arg values : \n", [&] {
                                DS_cstrn* c = dm_settings_find(rtn_err, dmod, tag);
                                return c ? ((c->behavior & DS_CST_ON) ? 1 : 0) : rtn_err;
                              });
}

int DM_get_cstrn_rights(int& rtn_err, DS_dmod* dmod, int tag)
{
  return dm_settings_read_int(rtn_err, dmod, tag, "\n >>>Calling %s DM_get_cstrn_rights with 2 input arg values : \n",
                              " <<<Exiting %s DM_get_cstrn_rights with 1 output arg values : \n", [&] {
                                DS_cstrn* c = dm_settings_find(rtn_err, dmod, tag);
                                return c ? static_cast<int>(c->behavior & 0x3u) : rtn_err;
                              });
}

int DM_get_area_cstrn_flag(int& rtn_err, DS_dmod* dmod, int tag)
{
  return dm_settings_read_int(rtn_err, dmod, tag,
                              "\n >>>Calling %s DM_get_area_cstrn_flag with 2 input arg values : \n",
                              " <<<Exiting %s DM_get_area_cstrn_flag with 1 output arg values : \n", [&] {
                                DS_area_zone_cstrn* c = dm_settings_find_area(rtn_err, dmod, tag);
                                return c ? c->get_zone_flag() : rtn_err;
                              });
}

double DM_get_cstrn_tangent_gain(int& rtn_err, DS_dmod* dmod, int tag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_cstrn_tangent_gain with 2 input arg values : \n", [&] {
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
  });
  double result = 1.0;
  if (!dmod)
    rtn_err = -151;
  else
    frame.run([&] {
      if (DS_cstrn* c = dm_settings_find(rtn_err, dmod, tag))
        result = c->tang_gain;
    });
  frame.finish(" <<<Exiting %s DM_get_cstrn_tangent_gain with 1 output arg values : \n", [&] {
    DM_journal_print_returning();
    dm_line_double("", result);
  });
  return result;
}

void DM_set_cstrn_state(int& rtn_err, DS_dmod* dmod, int tag, int state_flag)
{
  dm_settings_set_flag(rtn_err, dmod, tag, "state_flag", state_flag, -182,
                       "\n >>>Calling %s DM_set_cstrn_state with 3 input arg values : \n",
                       " <<<Exiting %s DM_set_cstrn_state with 1 output arg values : \n", [&] {
                         DS_cstrn* c = dm_settings_find(rtn_err, dmod, tag);
                         if (!c)
                           return;
                         const int state = state_flag == -1 ? ((c->behavior & DS_CST_ON) ? 0 : 1) : state_flag;
                         const int r = dm_settings_owner(dmod)->set_cstrn_state(c, state);
                         rtn_err = r == -1 ? -139 : r == -2 ? -123 : 0;
                       });
}

void DM_get_cstrn_type_id(int& rtn_err, DS_dmod* dmod, int tag, int& type_id, DS_CSTRN_SRC& src_type)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_cstrn_type_id with 2 input arg values : \n", [&] {
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
  });
  if (!dmod)
    rtn_err = -151;
  else
    frame.run([&] {
      DS_cstrn* c = dm_settings_find(rtn_err, dmod, tag);
      if (!c)
        return;
      src_type = static_cast<DS_CSTRN_SRC>(c->src_type);
      type_id = DM_tag_type_of_cstrn(c->type_id, c->src_type);
    });
  frame.finish(" <<<Exiting %s DM_get_cstrn_type_id with 3 output arg values : \n", [&] {
    DM_journal_print_int_arg("DS_TAGS", "type_id", type_id);
    DM_journal_print_int_arg("DS_CSTRN_SRC", "src_type", src_type);
  });
}

void* DM_get_cstrn_src_data(int& rtn_err, DS_dmod* dmod, int tag, int tgt)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_cstrn_src_data with 3 input arg values : \n", [&] {
    dm_line_int("tag", tag);
    dm_line_int("tgt", tgt);
    dm_line_dmod("dmod", dmod);
  });
  void* result = nullptr;
  if (!dmod)
    rtn_err = -151;
  else if (tgt != 1 && tgt != 2)
    rtn_err = -204;
  else
    frame.run([&] {
      DS_cstrn* c = dm_settings_find(rtn_err, dmod, tag);
      void** slot = c ? dm_settings_src_slot(c, tgt) : nullptr;
      result = slot ? *slot : nullptr;
    });
  frame.finish(" <<<Exiting %s DM_get_cstrn_src_data with 1 output arg values : \n", [&] {
    DM_journal_print_returning();
    DM_journal_print_ptr_arg("void *", "", result);
  });
  return result;
}

void DM_set_cstrn_src_data(int& rtn_err, DS_dmod* dmod, int tag, int tgt, void* src_data)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_cstrn_src_data with 4 input arg values : \n", [&] {
    dm_line_int("tag", tag);
    dm_line_int("tgt", tgt);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_ptr_arg("void *", "src_data", src_data);
  });
  if (!dmod)
    rtn_err = -151;
  else if (tgt != 1 && tgt != 2)
    rtn_err = -204;
  else
    frame.run([&] {
      DS_cstrn* c = dm_settings_find(rtn_err, dmod, tag);
      if (void** slot = c ? dm_settings_src_slot(c, tgt) : nullptr)
        *slot = src_data;
    });
  frame.finish(" <<<Exiting %s DM_set_cstrn_src_data with 1 output arg values : \n");
}

void DM_set_area_cstrn_flag(int& rtn_err, DS_dmod* dmod, int tag, int zone_flag)
{
  dm_settings_set_flag(rtn_err, dmod, tag, "zone_flag", zone_flag, -209,
                       "\n >>>Calling %s DM_set_area_cstrn_flag with 3 input arg values : \n",
                       " <<<Exiting %s DM_set_area_cstrn_flag with 1 output arg values : \n", [&] {
                         DS_area_zone_cstrn* c = dm_settings_find_area(rtn_err, dmod, tag);
                         if (!c)
                           return;
                         const int flag = zone_flag == -1 ? (c->get_zone_flag() == 0 ? 1 : 0) : zone_flag;
                         // The kernel's answer is not ours: a flag already set is still a success.
                         dm_settings_owner(dmod)->set_area_cstrn_flag(c, flag);
                         rtn_err = 0;
                       });
}
