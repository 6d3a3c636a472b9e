#include "DMPatchInterface.h"

#include "DMInterfaceLines.h"
#include "DMModelInterface.h"
#include "DMTagInterface.h"
#include "DM_call_frame.h"
#include "DSGeometryUtilities.h"
#include "DSTolerances.h"
#include "DS_cstrn.h"
#include "DS_dmod.h"
#include "DS_link_mesh.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cmath>

namespace
{
void dm_returning_int_line(int result)
{
  DM_journal_print_returning();
  dm_line_int("", result);
}

void dm_returning_dmod_line(const DS_dmod* result)
{
  DM_journal_print_returning();
  dm_line_dmod("", result);
}

// -106 for the parent's whole domain, -107 for a box overlapping a child's every way. A child's box comes
// back from its scaled domain with rounding, so an overlap thinner than DS_tolerance is a touch, like a gap.
int dm_check_patch_box(DS_dmod* parent, int dim, const double* lo, const double* hi)
{
  double dmin[2] = {0.0, 0.0}, dmax[2] = {0.0, 0.0};
  parent->pfunc->domain_min(dmin);
  parent->pfunc->domain_max(dmax);
  bool whole = true;
  for (int i = 0; i < dim; ++i)
    whole = whole && std::fabs(lo[i] - dmin[i]) < DS_tolerance && std::fabs(hi[i] - dmax[i]) < DS_tolerance;
  if (whole)
    return -106;
  for (DS_dmod* child = parent->child; child; child = child->sibling)
  {
    double cmin[2] = {0.0, 0.0}, cmax[2] = {0.0, 0.0}, olo[2], ohi[2];
    child->pfunc->domain_min(cmin);
    child->pfunc->domain_max(cmax);
    for (int i = 0; i < dim; ++i)
    {
      cmin[i] /= child->domain_scale;
      cmax[i] /= child->domain_scale;
    }
    if (!DS_clip_domain_box(dim, lo, hi, cmin, cmax, olo, ohi))
      continue;
    bool wide = true;
    for (int i = 0; i < dim; ++i)
      wide = wide && ohi[i] - olo[i] >= DS_tolerance;
    if (wide)
      return -107;
  }
  return 0;
}

// Seams given in model or unit space, into the parent's shape space.
void dm_convert_seams(DS_dmod* parent, int domain_flag, int count, DS_pfunc** seam)
{
  if (domain_flag == 2)
    return;
  double dmin[2] = {0.0, 0.0}, dmax[2] = {0.0, 0.0};
  parent->pfunc->domain_min(dmin);
  parent->pfunc->domain_max(dmax);
  const double s = parent->total_domain_scale();
  const double scale[3] = {domain_flag == 1 ? dmax[0] - dmin[0] : s, domain_flag == 1 ? dmax[1] - dmin[1] : s, 1.0};
  const double offset[3] = {domain_flag == 1 ? dmin[0] : 0.0, domain_flag == 1 ? dmin[1] : 0.0, 0.0};
  for (int i = 0; i < count; ++i)
    if (seam[i])
    {
      seam[i]->scale_image(scale);
      seam[i]->translate_dofs(offset);
    }
}

// The steps after the checks shared by both patch makers; the new tag or a negative code.
int dm_add_patch(int& rtn_err, DS_dmod* parent, int domain_flag, double* lo, double* hi, int refinement,
                 void* entity, int seam_count, DS_pfunc** seam, void** seam_data)
{
  if (!parent->pfunc)
    return rtn_err = -119;
  const int dim = parent->pfunc->domain_dim();
  DM_convert_dpt_to_pfunc(rtn_err, parent, parent->pfunc, domain_flag, dim, lo);
  if (rtn_err == 0)
    DM_convert_dpt_to_pfunc(rtn_err, parent, parent->pfunc, domain_flag, dim, hi);
  if (rtn_err != 0)
    return rtn_err;
  if (const int code = dm_check_patch_box(parent, dim, lo, hi))
    return rtn_err = code;
  DS_dmod* root = parent->get_root_dmod();
  int tag = DM_assign_next_tag(rtn_err, parent);
  if (dim == 2)
    dm_convert_seams(parent, domain_flag, seam_count, seam);
  DS_dmod* patch = parent->make_patch(entity, lo, hi, seam_count, seam, seam_data, refinement, &tag,
                                      parent->draw_state | 4);
  if (!patch)
  {
    // Back to the count before this call's tag: one more draw, less the two.
    root->tag_counter = DM_assign_next_tag(rtn_err, parent) - 2;
    return rtn_err = -123;
  }
  root->tag_counter = tag - 1;
  DM_set_active_patch(rtn_err, patch);
  dm_rescale_small_elems(patch);
  return patch->tag;
}

// Reads one field of a model under the frame: -151 and the null value for a null model.
template <class T, class Read>
T dm_patch_read(int& rtn_err, DS_dmod* dmod, const char* entry, const char* exit, T none, const Read& read,
                void (*returning)(T))
{
  DM_call_frame frame(rtn_err, entry, [&] { dm_line_dmod("dmod", dmod); });
  T result = none;
  if (!dmod)
    rtn_err = -151;
  else
    frame.run([&] { result = read(dmod); });
  frame.finish(exit, [&] { returning(result); });
  return result;
}

void dm_returning_int_value(int result)
{
  dm_returning_int_line(result);
}

void dm_returning_dmod_value(DS_dmod* result)
{
  dm_returning_dmod_line(result);
}
} // namespace

int DM_add_curve_patch(int& rtn_err, DS_dmod* dmod, int domain_flag, double min, double max, int refinement,
                       void* patch_entity, void** seam_data)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_add_curve_patch with 7 input arg values : \n", [&] {
    dm_line_int("domain_flag", domain_flag);
    dm_line_int("refinement", refinement);
    dm_line_dmod("dmod", dmod);
    dm_line_double("min", min);
    dm_line_double("max", max);
    DM_journal_print_ptr_arg("void *", "patch_entity", patch_entity);
    DM_journal_print_ptr_array("void * array", "seam_data", 2, seam_data);
  });
  int result = 0;
  if (!dmod)
    result = -151;
  else if (domain_flag < 0 || domain_flag > 2)
    result = -207;
  else if (refinement < 1)
    result = -153;
  if (result != 0)
    rtn_err = result;
  else if (!frame.run([&] {
             double lo[2] = {min, 0.0}, hi[2] = {max, 0.0};
             result = dm_add_patch(rtn_err, dmod, domain_flag, lo, hi, refinement, patch_entity, 0, nullptr,
                                   seam_data);
           }))
    result = rtn_err;
  frame.finish(" <<<Exiting %s DM_add_curve_patch with 1 output arg values : \n",
               [&] { dm_returning_int_line(result); });
  return result;
}

int DM_add_surface_patch(int& rtn_err, DS_dmod* dmod, int domain_flag, double* pt1, double* pt2, int refinement,
                         void* patch_entity, int seam_count, DS_pfunc** seam, void** seam_data)
{
  const int shown = seam_count > 0 ? seam_count : 0;
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_add_surface_patch with 9 input arg values : \n", [&] {
    dm_line_int("domain_flag", domain_flag);
    dm_line_int("refinement", refinement);
    dm_line_int("seam_count", seam_count);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_double_array("double array", "pt1", 2, pt1);
    DM_journal_print_double_array("double array", "pt2", 2, pt2);
    DM_journal_print_ptr_arg("void *", "patch_entity", patch_entity);
    DM_journal_print_ptr_array("DS_pfunc * array", "seam", shown, reinterpret_cast<void* const*>(seam));
    DM_journal_print_ptr_array("void * array", "seam_data", shown, seam_data);
  });
  int result = 0;
  if (!dmod || !pt1 || !pt2 || (seam_count > 0 && !seam))
    result = -151;
  else if (refinement < 1)
    result = -153;
  else if (domain_flag < 0 || domain_flag > 2)
    result = -207;
  if (result != 0)
    rtn_err = result;
  else if (!frame.run([&] {
             double lo[2] = {std::min(pt1[0], pt2[0]), std::min(pt1[1], pt2[1])};
             double hi[2] = {std::max(pt1[0], pt2[0]), std::max(pt1[1], pt2[1])};
             result = dm_add_patch(rtn_err, dmod, domain_flag, lo, hi, refinement, patch_entity, seam_count, seam,
                                   seam_data);
           }))
    result = rtn_err;
  frame.finish(" <<<Exiting %s DM_add_surface_patch with 1 output arg values : \n",
               [&] { dm_returning_int_line(result); });
  return result;
}

void DM_rm_patch(int& rtn_err, DS_dmod* dmod, int tag_flag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_rm_patch with 2 input arg values : \n", [&] {
    dm_line_int("tag_flag", tag_flag);
    dm_line_dmod("dmod", dmod);
  });
  frame.run([&] {
    int walk_flag = 0;
    DS_dmod* patch = DM_parse_tag_flag(rtn_err, dmod, tag_flag, walk_flag);
    if (!patch)
      return;
    DS_dmod* parent = patch->parent;
    if (!parent)
    {
      rtn_err = -111;
      return;
    }
    parent->get_root_dmod()->active_patch = parent;
    parent->rm_child_patch(patch);
  });
  frame.finish(" <<<Exiting %s DM_rm_patch with 1 output arg values : \n");
}

int DM_copy_patch(int& rtn_err, DS_dmod* dmod, int domain_flag, double* trans, int tag_flag)
{
  const int dim = dmod && dmod->pfunc ? dmod->pfunc->domain_dim() : 0;
  const int isEntry = dm_journal_entry("\n >>>Calling %s DM_copy_patch with 4 input arg values : \n", [&] {
    dm_line_int("domain_flag", domain_flag);
    dm_line_int("tag_flag", tag_flag);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_double_array("double array", "trans", dim, trans);
  });
  rtn_err = -215;
  dm_journal_exit(isEntry, " <<<Exiting %s DM_copy_patch with 1 output arg values : \n", rtn_err,
                  [&] { dm_returning_int_line(-215); });
  return -215;
}

DS_dmod* DM_get_active_patch(int& rtn_err, DS_dmod* dmod)
{
  return dm_patch_read<DS_dmod*>(rtn_err, dmod, "\n >>>Calling %s DM_get_active_patch with 1 input arg values : \n",
                                 " <<<Exiting %s DM_get_active_patch with 1 output arg values : \n", nullptr,
                                 [](DS_dmod* m) { return m->get_root_dmod()->active_patch; },
                                 dm_returning_dmod_value);
}

int DM_get_active_patch_tag(int& rtn_err, DS_dmod* dmod)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_active_patch_tag with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  int result = -151;
  if (!dmod)
    rtn_err = -151;
  else
    frame.run([&] {
      DS_dmod* active = dmod->get_root_dmod()->active_patch;
      result = active ? active->tag : (rtn_err = -103);
    });
  frame.finish(" <<<Exiting %s DM_get_active_patch_tag with 1 output arg values : \n",
               [&] { dm_returning_int_line(result); });
  return result;
}

void DM_set_active_patch(int& rtn_err, DS_dmod* dmod)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_active_patch with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  if (!dmod)
    rtn_err = -151;
  else
    frame.run([&] { dmod->get_root_dmod()->active_patch = dmod; });
  frame.finish(" <<<Exiting %s DM_set_active_patch with 1 output arg values : \n");
}

int DM_get_patch_continuity(int& rtn_err, DS_dmod* dmod)
{
  return dm_patch_read<int>(rtn_err, dmod, "\n >>>Calling %s DM_get_patch_continuity with 1 input arg values : \n",
                            " <<<Exiting %s DM_get_patch_continuity with 1 output arg values : \n", -151,
                            [](DS_dmod* m) { return m->continuity; }, dm_returning_int_value);
}

void DM_set_patch_continuity(int& rtn_err, DS_dmod* dmod, int continuity)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_patch_continuity with 2 input arg values : \n", [&] {
    dm_line_int("continuity", continuity);
    dm_line_dmod("dmod", dmod);
  });
  if (continuity < -1 || continuity > 2)
    rtn_err = -154;
  else if (!dmod)
    rtn_err = -151;
  else
    frame.run([&] {
      const int value = continuity == -1 ? (dmod->continuity + 1) % 2 : continuity;
      dmod->continuity = value;
      if (dmod->parent)
      {
        static const unsigned kSeamBits[3] = {8u, 40u, 168u};
        for (int i = 0; i < dmod->seam_count; ++i)
          if (dmod->seams[i])
            dmod->set_cstrn_behavior(dmod->seams[i], kSeamBits[value]);
        return;
      }
      static const unsigned kLinkBits[3] = {1040u, 5200u, 21840u};
      for (DS_cstrn* c = dmod->cstrns; c; c = c->next_in(dmod))
        if (c->type_id == ds_link_cstrn)
          dmod->set_cstrn_behavior(c, kLinkBits[value]);
    });
  frame.finish(" <<<Exiting %s DM_set_patch_continuity with 1 output arg values : \n");
}

DS_dmod* DM_get_parent(int& rtn_err, DS_dmod* dmod)
{
  return dm_patch_read<DS_dmod*>(rtn_err, dmod, "\n >>>Calling %s DM_get_parent with 1 input arg values : \n",
                                 " <<<Exiting %s DM_get_parent with 1 output arg values : \n", nullptr,
                                 [](DS_dmod* m) { return m->parent; }, dm_returning_dmod_value);
}

DS_dmod* DM_get_child(int& rtn_err, DS_dmod* dmod)
{
  return dm_patch_read<DS_dmod*>(rtn_err, dmod, "\n >>>Calling %s DM_get_child with 1 input arg values : \n",
                                 " <<<Exiting %s DM_get_child with 1 output arg values : \n", nullptr,
                                 [](DS_dmod* m) { return m->child; }, dm_returning_dmod_value);
}

DS_dmod* DM_get_sibling(int& rtn_err, DS_dmod* dmod)
{
  return dm_patch_read<DS_dmod*>(rtn_err, dmod, "\n >>>Calling %s DM_get_sibling with 1 input arg values : \n",
                                 " <<<Exiting %s DM_get_sibling with 1 output arg values : \n", nullptr,
                                 [](DS_dmod* m) { return m->sibling; }, dm_returning_dmod_value);
}

int DM_get_patch_seam_count(int& rtn_err, DS_dmod* dmod)
{
  return dm_patch_read<int>(rtn_err, dmod, "\n >>>Calling %s DM_get_patch_seam_count with 1 input arg values : \n",
                            " <<<Exiting %s DM_get_patch_seam_count with 1 output arg values : \n", 0,
                            [](DS_dmod* m) { return m->seam_count; }, dm_returning_int_value);
}

int DM_get_patch_seam_tag(int& rtn_err, DS_dmod* dmod, int seam_number)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_patch_seam_tag with 2 input arg values : \n", [&] {
    dm_line_int("seam_number", seam_number);
    dm_line_dmod("dmod", dmod);
  });
  int result = -151;
  if (!dmod)
    rtn_err = -151;
  else
    frame.run([&] {
      result = rtn_err = -185;
      int held = 0;
      for (int i = 0; i < dmod->seam_count && seam_number >= 0; ++i)
        if (dmod->seams[i] && held++ == seam_number)
        {
          rtn_err = 0;
          result = dmod->seams[i]->tag;
          return;
        }
    });
  frame.finish(" <<<Exiting %s DM_get_patch_seam_tag with 1 output arg values : \n",
               [&] { dm_returning_int_line(result); });
  return result;
}

DS_dmod* DM_find_patch_by_tag(int& rtn_err, DS_dmod* dmod, int tag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_find_patch_by_tag with 2 input arg values : \n", [&] {
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
  });
  DS_dmod* result = nullptr;
  if (!dmod)
    rtn_err = -151;
  else
    frame.run([&] {
      result = dmod->get_root_dmod()->activate_patch_by_tag(tag);
      if (!result)
        rtn_err = -114;
    });
  frame.finish(" <<<Exiting %s DM_find_patch_by_tag with 1 output arg values : \n",
               [&] { dm_returning_dmod_line(result); });
  return result;
}

DS_dmod* DM_find_patch_by_entity(int& rtn_err, DS_dmod* dmod, void* entity)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_find_patch_by_entity with 2 input arg values : \n", [&] {
    dm_line_dmod("dmod", dmod);
    DM_journal_print_ptr_arg("void *", "entity", entity);
  });
  DS_dmod* result = nullptr;
  if (!dmod)
    rtn_err = -151;
  else
    frame.run([&] {
      DS_dmod* root = dmod->get_root_dmod();
      result = root->find_patch_by_entity(entity);
      if (result)
        root->active_patch = result;
      else
        rtn_err = -114;
    });
  frame.finish(" <<<Exiting %s DM_find_patch_by_entity with 1 output arg values : \n",
               [&] { dm_returning_dmod_line(result); });
  return result;
}

DS_dmod* DM_find_patch_by_tag_flag(int& rtn_err, DS_dmod* dmod, int tag_flag, int& walk_flag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_find_patch_by_tag_flag with 2 input arg values : \n", [&] {
    dm_line_int("tag_flag", tag_flag);
    dm_line_dmod("dmod", dmod);
  });
  DS_dmod* result = nullptr;
  frame.run([&] { result = DM_parse_tag_flag(rtn_err, dmod, tag_flag, walk_flag); });
  frame.finish(" <<<Exiting %s DM_find_patch_by_tag_flag with 2 output arg values : \n", [&] {
    dm_line_int("walk_flag", walk_flag);
    dm_returning_dmod_line(result);
  });
  return result;
}
