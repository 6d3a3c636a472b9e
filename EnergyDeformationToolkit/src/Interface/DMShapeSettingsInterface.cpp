#include "DMShapeSettingsInterface.h"

#include "DMInterfaceLines.h"
#include "DM_call_frame.h"
#include "DS_dmod.h"
#include "DS_pfunc.h"

void DM_set_cstrn_tangent_gain(int& rtn_err, DS_dmod* dmod, int tag, double tangent_gain)
{
  const int isEntry =
    dm_journal_entry("\n >>>Calling %s DM_set_cstrn_tangent_gain with 3 input arg values : \n", [&] {
      dm_line_int("tag", tag);
      dm_line_dmod("dmod", dmod);
      dm_line_double("tangent_gain", tangent_gain);
    });
  rtn_err = -215;
  dm_journal_exit(isEntry, " <<<Exiting %s DM_set_cstrn_tangent_gain with 1 output arg values : \n", rtn_err,
                  [] {});
}

void DM_get_end_conds(int& rtn_err, DS_dmod* dmod, int& end_cond_u, int& singular_u, int& end_cond_v,
                      int& singular_v)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_end_conds with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  if (!dmod)
    rtn_err = -151;
  else
    frame.run([&] { dmod->get_end_conds(&end_cond_u, &singular_u, &end_cond_v, &singular_v); });
  frame.finish(" <<<Exiting %s DM_get_end_conds with 5 output arg values : \n", [&] {
    dm_line_int("end_cond_u", end_cond_u);
    dm_line_int("singular_u", singular_u);
    dm_line_int("end_cond_v", end_cond_v);
    dm_line_int("singular_v", singular_v);
  });
}

void DM_set_end_conds(int& rtn_err, DS_dmod* dmod, int end_cond_u, int singular_u, int end_cond_v, int singular_v)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_end_conds with 5 input arg values : \n", [&] {
    dm_line_int("end_cond_u", end_cond_u);
    dm_line_int("singular_u", singular_u);
    dm_line_int("end_cond_v", end_cond_v);
    dm_line_int("singular_v", singular_v);
    dm_line_dmod("dmod", dmod);
  });
  auto endOk = [](int end) { return end >= 0 && end <= 2; };
  auto singularOk = [](int singular) { return singular >= 0 && singular <= 3; };
  if (!dmod)
    rtn_err = -102;
  else if (dmod->parent)
    rtn_err = -104;
  else if (!endOk(end_cond_u))
    rtn_err = -161;
  else if (dmod->pfunc->domain_dim() != 1 && !endOk(end_cond_v))
    rtn_err = -161;
  else if (dmod->pfunc->domain_dim() != 1 && (!singularOk(singular_u) || !singularOk(singular_v)))
    rtn_err = -162;
  if (rtn_err == 0)
    frame.run([&] { dmod->set_end_conds(end_cond_u, singular_u, end_cond_v, singular_v); });
  frame.finish(" <<<Exiting %s DM_set_end_conds with 1 output arg values : \n");
}

int DM_get_interior_state(int& rtn_err, DS_dmod* dmod)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_interior_state with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  int result = -151;
  if (!dmod)
    rtn_err = -151;
  else if (!frame.run([&] { result = dmod->get_interior_state(); }))
    result = -1;
  frame.finish(" <<<Exiting %s DM_get_interior_state with 1 output arg values : \n", [&] {
    DM_journal_print_returning();
    dm_line_int("", result);
  });
  return result;
}

void DM_set_interior_state(int& rtn_err, DS_dmod* dmod, int interior_state, int walk_flag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_interior_state with 2 input arg values : \n", [&] {
    dm_line_int("interior_state", interior_state);
    dm_line_dmod("dmod", dmod);
  });
  if (!dmod)
    rtn_err = -151;
  else if (interior_state != 0 && interior_state != 1)
    rtn_err = -180;
  else if (!dm_walk_flag_ok(walk_flag))
    rtn_err = -155;
  if (rtn_err == 0)
    frame.run([&] { dmod->set_interior_state(interior_state, walk_flag); });
  frame.finish(" <<<Exiting %s DM_set_interior_state with 2 output arg values : \n",
               [&] { dm_line_int("walk_flag", walk_flag); });
}
