#include "DMTagInterface.h"

#include "DMCstrnInterface.h"
#include "DMErrorFrame.h"
#include "DMInterfaceLines.h"
#include "DMLoadInterface.h"
#include "DMPatchInterface.h"
#include "DMTagLookup.h"
#include "DM_call_frame.h"
#include "Models/DSDmodWalk.h"
#include "DSGeometryUtilities.h"
#include "DS_attractor_load.h"
#include "DS_dmod.h"
#include "DS_pfunc.h"
#include "DS_point_cstrn.h"
#include "DS_point_pressure_load.h"
#include "DS_spring_load.h"
#include "DS_spring_set_load.h"
#include "DS_vector_force_load.h"

#include <algorithm>
#include <utility>
#include <vector>
#include <cmath>

namespace
{
void dm_pts_line_tag_dmod(int tag, DS_dmod* dmod)
{
  dm_line_int("tag", tag);
  dm_line_dmod("dmod", dmod);
}

void dm_pts_returning_int(int value)
{
  DM_journal_print_returning();
  dm_line_int("", value);
}

int dm_pts_domain_dim(DS_dmod* dmod)
{
  if (!dmod)
    return 0;
  DS_dmod* patch = dm_tag_active_patch(dmod);
  return patch->pfunc ? patch->pfunc->domain_dim() : 0;
}

// The largest tag of a patch, constraint or load of dmod's tree.
int dm_highest_tag_in_use(DS_dmod* dmod)
{
  int highest = -1;
  ds_walk_dmods(dmod->get_root_dmod(), 2, [&highest](const DS_dmod* m) {
    highest = std::max(highest, m->tag);
    for (const DS_cstrn* c = m->cstrns; c; c = c->next_in(m))
      highest = std::max(highest, c->tag);
    for (const DS_load* l = m->loads; l; l = l->next())
      highest = std::max(highest, l->tag());
  });
  return highest;
}
} // namespace

int DM_get_tag_count(int& rtn_err, DS_dmod* dmod)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_tag_count with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  int result = 0;
  if (!dmod)
    result = rtn_err = -151;
  else
    result = dmod->get_root_dmod()->tag_counter;
  frame.finish(" <<<Exiting %s DM_get_tag_count with 1 output arg values : \n", [&] { dm_pts_returning_int(result); });
  return result;
}

void DM_set_tag_count(int& rtn_err, DS_dmod* dmod, int tag_count)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_tag_count with 2 input arg values : \n", [&] {
    dm_line_dmod("dmod", dmod);
    dm_line_int("tag_count", tag_count);
  });
  // The counter holds the last tag handed out: below -1, or below a tag in use, it would hand out flags or
  // tags that name something already.
  if (!dmod)
    rtn_err = -151;
  else if (tag_count < -1 || tag_count < dm_highest_tag_in_use(dmod))
    rtn_err = -160;
  else
    dmod->get_root_dmod()->tag_counter = tag_count;
  frame.finish(" <<<Exiting %s DM_set_tag_count with 1 output arg values : \n", [] {});
}

int DM_classify_tag(int& rtn_err, DS_dmod* dmod, int tag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_classify_tag with 2 input arg values : \n",
                      [&] { dm_pts_line_tag_dmod(tag, dmod); });
  int result = 0;
  if (!dmod)
    rtn_err = -151;
  else if (tag <= kDmFirstPointTag)
    result = 1;
  else
    frame.run([&] {
      int scratch = 0;
      if (DS_dmod* patch = DM_find_patch_by_tag(scratch, dmod, tag))
      {
        DM_set_active_patch(scratch, patch);
        result = patch->type == 1 ? 12 : patch->type == 2 ? 13 : 0;
      }
      else
      {
        DS_load* load = nullptr;
        DS_cstrn* cstrn = nullptr;
        dm_tag_lookup(dmod, tag, load, cstrn);
        result = load ? DM_tag_type_of_load(load->type_id())
                      : cstrn ? DM_tag_type_of_cstrn(cstrn->type_id, cstrn->src_type) : 0;
      }
      if (result == 0)
        rtn_err = -120;
    });
  frame.finish(" <<<Exiting %s DM_classify_tag with 1 output arg values : \n", [&] {
    DM_journal_print_returning();
    DM_journal_print_int_arg("DS_TAGS", "", result);
  });
  return result;
}

int DM_rm_tag_object(int& rtn_err, DS_dmod* dmod, int tag, DS_dmod*& detached_dmod, int deletable_flag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_rm_tag_object with 3 input arg values : \n", [&] {
    dm_pts_line_tag_dmod(tag, dmod);
    dm_line_int("deletable_flag", deletable_flag);
  });
  int result = 0;
  if (!dmod)
    rtn_err = -102;
  else
  {
    detached_dmod = nullptr;
    frame.run([&] {
      DS_dmod* root = dmod->get_root_dmod();
      int scratch = 0;
      if (DS_dmod* patch = DM_find_patch_by_tag(scratch, dmod, tag))
      {
        root = patch->get_root_dmod();
        if (!patch->parent)
        {
          rtn_err = -111;
          return;
        }
        DS_dmod* parent = patch->parent;
        root->active_patch = parent;
        result = patch->type == 1 ? 12 : patch->type == 2 ? 13 : 0;
        parent->rm_child_patch(patch);
      }
      else
      {
        // A constraint first, then a load: the lookup makes the owner active.
        int patch1 = 0, patch2 = 0, patch_tag = 0;
        DS_cstrn* cstrn = DM_find_cstrn_by_tag(scratch, dmod, tag, patch1, patch2);
        DS_load* load = cstrn ? nullptr : DM_find_load_by_tag(scratch, dmod, tag, patch_tag);
        if (cstrn)
        {
          if (deletable_flag == 1 && !(cstrn->behavior & DS_CST_DELETABLE))
          {
            rtn_err = -141;
            return;
          }
          result = DM_tag_type_of_cstrn(cstrn->type_id, cstrn->src_type);
          if (result != 0)
            detached_dmod = dm_tag_active_patch(dmod)->rm_cstrn(cstrn, deletable_flag, 1);
        }
        else if (load)
        {
          result = DM_tag_type_of_load(load->type_id());
          if (result != 0)
            dm_tag_active_patch(dmod)->rm_load(load);
        }
      }
      if (result == 0)
        rtn_err = -120;
    });
  }
  frame.finish(" <<<Exiting %s DM_rm_tag_object with 2 output arg values : \n", [&] {
    DM_journal_print_ptr_arg("DS_dmod *", "detached_dmod", detached_dmod);
    DM_journal_print_returning();
    DM_journal_print_int_arg("DS_TAGS", "", result);
  });
  return result;
}

void DM_get_pt_uv(int& rtn_err, DS_dmod* dmod, int tag, int domain_flag, double* dpt, int& type)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_pt_uv with 3 input arg values : \n", [&] {
    dm_pts_line_tag_dmod(tag, dmod);
    dm_line_int("domain_flag", domain_flag);
  });
  type = 0;
  if (!dmod)
    rtn_err = -102;
  else if (!dpt)
    rtn_err = -150;
  else if (domain_flag < 0 || domain_flag > 2)
    rtn_err = -207;
  else
    frame.run([&] {
      DS_load* load = nullptr;
      DS_cstrn* cstrn = nullptr;
      DS_dmod* patch = dm_tag_lookup_both(dmod, tag, false, load, cstrn);
      const double* from = nullptr;
      int kind = 0;
      if (load && load->type_id() == ds_pld)
      {
        from = static_cast<DS_point_pressure_load*>(load)->domain_pt();
        kind = 2;
      }
      else if (load && load->type_id() == ds_sld)
      {
        from = dm_tag_spring_domain_pt(load);
        kind = 4;
      }
      else if (cstrn && cstrn->type_id == ds_point_cstrn)
      {
        from = static_cast<DS_point_cstrn*>(cstrn)->dpt;
        kind = 8;
      }
      if (!load && !cstrn)
      {
        rtn_err = -120;
        return;
      }
      if (!from || !patch->pfunc)
      {
        rtn_err = -145;
        return;
      }
      const int dd = patch->pfunc->domain_dim();
      std::copy(from, from + dd, dpt);
      DM_convert_dpt_from_pfunc(rtn_err, patch, patch->pfunc, domain_flag, dd, dpt);
      type = kind;
    });
  frame.finish(" <<<Exiting %s DM_get_pt_uv with 3 output arg values : \n", [&] {
    DM_journal_print_double_array("double array", "dpt", dm_pts_domain_dim(dmod), dpt);
    DM_journal_print_int_arg("DS_TAGS", "type", type);
  });
}

int DM_set_pt_uv(int& rtn_err, DS_dmod* dmod, int tag, int domain_flag, double* dpt)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_pt_uv with 4 input arg values : \n", [&] {
    dm_pts_line_tag_dmod(tag, dmod);
    dm_line_int("domain_flag", domain_flag);
    DM_journal_print_double_array("double array", "dpt", dm_pts_domain_dim(dmod), dpt);
  });
  int result = 0;
  if (!dmod)
    rtn_err = -102;
  else if (!dpt)
    rtn_err = -151;
  else if (domain_flag < 0 || domain_flag > 2)
    rtn_err = -207;
  else
    frame.run([&] {
      DS_load* load = nullptr;
      DS_cstrn* cstrn = nullptr;
      DS_dmod* patch = dm_tag_lookup_both(dmod, tag, false, load, cstrn);
      if (!load && !cstrn)
      {
        rtn_err = -120;
        return;
      }
      if (!patch->pfunc)
      {
        rtn_err = -145;
        return;
      }
      const int dd = patch->pfunc->domain_dim();
      double pt[3] = {0.0, 0.0, 0.0};
      std::copy(dpt, dpt + std::min(dd, 3), pt);
      DM_convert_dpt_to_pfunc(rtn_err, patch, patch->pfunc, domain_flag, dd, pt);
      if (rtn_err != 0)
        return;
      if (load)
      {
        const bool pointLoad = load->type_id() == ds_pld || load->type_id() == ds_sld;
        result = pointLoad ? DM_tag_type_of_load(patch->set_load_pt_uv(load, pt)) : 0;
      }
      else if (cstrn->type_id == ds_point_cstrn)
      {
        const int type = patch->set_pt_cstrn_uv(static_cast<DS_point_cstrn*>(cstrn), pt);
        result = DM_tag_type_of_cstrn(type, cstrn->src_type);
      }
      if (result == 0)
        rtn_err = -145;
    });
  frame.finish(" <<<Exiting %s DM_set_pt_uv with 1 output arg values : \n", [&] {
    DM_journal_print_returning();
    DM_journal_print_int_arg("DS_TAGS", "", result);
  });
  return result;
}

namespace
{
int dm_pts_patch_kind(const DS_dmod* patch)
{
  return patch->type == 1 ? 12 : patch->type == 2 ? 13 : 0;
}

void dm_pts_patch_pair(const DS_dmod* patch, int* pair)
{
  pair[0] = patch ? patch->tag : -1;
  pair[1] = patch ? dm_pts_patch_kind(patch) : 0;
}
} // namespace

void DM_get_tag_summary(int& rtn_err, DS_dmod* dmod, int& tag_count, int*& tag_summary)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_tag_summary with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  if (!dmod)
    rtn_err = -151;
  else if (tag_summary)
    rtn_err = -149;
  else
  {
    tag_count = 0;
    const bool done = frame.run([&] {
      std::vector<std::pair<int, int>> pairs;
      for (DS_cstrn* c = dmod->cstrns; c; c = dmod->next_cstrn(c))
        pairs.emplace_back(c->tag, DM_tag_type_of_cstrn(c->type_id, c->src_type));
      for (DS_load* l = dmod->loads; l; l = l->next())
        pairs.emplace_back(l->tag(), DM_tag_type_of_load(l->type_id()));
      std::sort(pairs.begin(), pairs.end());
      const std::size_t n = pairs.size();
      tag_summary = DM_allocate_array<int>(8 + 5 * n);
      dm_pts_patch_pair(dmod, tag_summary);
      dm_pts_patch_pair(dmod->parent, tag_summary + 2);
      dm_pts_patch_pair(dmod->sibling, tag_summary + 4);
      dm_pts_patch_pair(dmod->child, tag_summary + 6);
      for (std::size_t i = 0; i < n; ++i)
      {
        tag_summary[8 + 2 * i] = pairs[i].first;
        tag_summary[9 + 2 * i] = pairs[i].second;
      }
      tag_count = static_cast<int>(n) + 4;
    });
    if (!done || rtn_err != 0)
    {
      DM_free(tag_summary);
      tag_summary = nullptr;
      tag_count = 0;
    }
  }
  frame.finish(" <<<Exiting %s DM_get_tag_summary with 3 output arg values : \n", [&] {
    dm_line_int("tag_count", tag_count);
    DM_journal_print_int_array("int array", "tag_summary", 2 * tag_count, tag_summary);
  });
}

void DM_get_sibling_list(int& rtn_err, DS_dmod* dmod, int& sibling_count, int*& sibling_list)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_sibling_list with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  if (!dmod)
    rtn_err = -151;
  else if (sibling_list)
    rtn_err = -149;
  else
  {
    sibling_count = 0;
    const bool done = frame.run([&] {
      DS_dmod* root = dmod->get_root_dmod();
      int count = 0;
      for (DS_dmod* m = root; m; m = m->sibling)
        ++count;
      sibling_list = DM_allocate_array<int>(static_cast<std::size_t>(count));
      int i = 0;
      for (DS_dmod* m = root; m; m = m->sibling)
        sibling_list[i++] = m->tag;
      sibling_count = count;
    });
    if (!done || rtn_err != 0)
    {
      DM_free(sibling_list);
      sibling_list = nullptr;
      sibling_count = 0;
    }
  }
  frame.finish(" <<<Exiting %s DM_get_sibling_list with 3 output arg values : \n", [&] {
    dm_line_int("sibling_count", sibling_count);
    DM_journal_print_int_array("int array", "sibling_list", sibling_count, sibling_list);
  });
}
