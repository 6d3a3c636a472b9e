#include "DMCstrnInterface.h"

#include "DMInterfaceLines.h"
#include "DMPatchInterface.h"
#include "DMTagInterface.h"
#include "DM_call_frame.h"
#include "DSGeometryUtilities.h"
#include "DSTolerances.h"
#include "DS_area_zone_cstrn.h"
#include "DS_curve_cstrn.h"
#include "DS_dmod.h"
#include "DS_link_mesh.h"
#include "DS_patch_link_cstrn.h"
#include "DS_pfunc.h"
#include "DS_point_cstrn.h"
#include "DS_zone.h"

#include <cmath>
#include <cstring>

namespace
{
// The three searches of the lookup; the owner found becomes the active patch.
DS_cstrn* dm_search_cstrn(int& rtn_err, DS_dmod* dmod, int tag, int& patch_tag1, int& patch_tag2)
{
  DS_dmod* root = dmod->get_root_dmod();
  DS_dmod* owner = nullptr;
  if (DS_dmod* active = DM_get_active_patch(rtn_err, dmod))
  {
    patch_tag1 = active->tag;
    if (DS_cstrn* c = active->find_cstrn_by_tag(tag, &owner, 0))
      return c;
  }
  if (DS_cstrn* c = root->find_cstrn_by_tag(tag, &owner, 2))
  {
    root->active_patch = owner ? owner : root;
    patch_tag1 = root->active_patch->tag;
    return c;
  }
  DS_link_mesh* mesh = dmod->link_mesh;
  DS_link_mesh_node* prev = nullptr;
  DS_link_mesh_node* node = mesh ? mesh->find_link_by_tag(tag, &prev) : nullptr;
  if (!node || !node->link)
    return nullptr;
  root->active_patch = node->dmod1;
  patch_tag1 = node->dmod1->tag;
  patch_tag2 = node->dmod2->tag;
  return node->link;
}

// A domain point of d coordinates as 2 doubles of the domain_flag space.
void dm_report_dpt(int& rtn_err, DS_dmod* patch, int domain_flag, int d, const double* in, double* out)
{
  out[0] = in[0];
  out[1] = d > 1 ? in[1] : 0.0;
  DM_convert_dpt_from_pfunc(rtn_err, patch, patch->pfunc, domain_flag, d, out);
}

// A tangent the request turns on that a point constraint cannot hold: its domain direction is zero (or, for
// the second tangent, the model is a curve). Setting it would write a zero row.
bool dm_refuses_tangent(DS_cstrn* c, unsigned request)
{
  if (c->type_id != ds_point_cstrn)
    return false;
  auto* point = static_cast<DS_point_cstrn*>(c);
  const unsigned on = request & ~c->behavior;
  const int d = point->domain_dim();
  auto zero = [d](const double* dir) {
    double sq = 0.0;
    for (int i = 0; dir && i < d; ++i)
      sq += dir[i] * dir[i];
    return !dir || sq < DS_tolerance * 1e-6;
  };
  if ((on & DS_CST_TAN_1) && d == 2 && zero(point->domain_dir1))
    return true;
  return (on & DS_CST_TAN_2) && (d != 2 || zero(point->domain_dir2));
}

void dm_set_shape(char* buffer, const char* name)
{
  if (buffer)
    std::strcpy(buffer, name);
}

struct DmCstrnReport
{
  char* shape1;
  char* shape2;
  int& uv1_count;
  int& uv2_count;
  double* uv1;
  double* uv2;
  void*& src1_data;
  void*& src2_data;
  int& patch2_tag;
  int& ntgrl_degree;
};

// The per-kind part of DM_get_cstrn.
void dm_describe_cstrn(int& rtn_err, DS_cstrn* c, DS_dmod* dmod, DS_dmod* owner, int domain_flag, DmCstrnReport& r)
{
  r.ntgrl_degree = -1;
  r.uv1_count = r.uv2_count = 0;
  dm_set_shape(r.shape2, "none");
  if (c->type_id == ds_link_cstrn)
  {
    auto* link = static_cast<DS_patch_link_cstrn*>(c);
    DS_link_mesh* mesh = dmod->get_root_dmod()->link_mesh;
    DS_link_mesh_node* node = mesh ? mesh->find_link_node(c) : nullptr;
    DS_dmod* m1 = node ? node->dmod1 : c->dmod1;
    DS_dmod* m2 = node ? node->dmod2 : c->dmod2;
    dm_set_shape(r.shape1, "curve");
    dm_set_shape(r.shape2, "curve");
    DM_get_cstrn_curve_shape(link->src1_C_pfunc(), domain_flag, m1, r.shape1, r.uv1_count, r.uv1);
    DM_get_cstrn_curve_shape(link->src2_C_pfunc(), domain_flag, m2, r.shape2, r.uv2_count, r.uv2);
    r.ntgrl_degree = link->ntgrl_degree();
    return;
  }
  r.patch2_tag = -1;
  r.src2_data = nullptr;
  const int d = owner->pfunc ? owner->pfunc->domain_dim() : 0;
  if (c->type_id == ds_point_cstrn && d > 0)
  {
    dm_set_shape(r.shape1, "point");
    r.uv1_count = 1;
    dm_report_dpt(rtn_err, owner, domain_flag, d, static_cast<DS_point_cstrn*>(c)->dpt, r.uv1);
  }
  else if (c->type_id == ds_curve_cstrn)
  {
    auto* curve = static_cast<DS_curve_cstrn*>(c);
    dm_set_shape(r.shape1, "curve");
    DM_get_cstrn_curve_shape(curve->src_C_pfunc(), domain_flag, owner, r.shape1, r.uv1_count, r.uv1);
    r.ntgrl_degree = curve->ntgrl_degree();
  }
  else if (c->type_id == ds_area_cstrn && d > 0)
  {
    DS_zone* zone = static_cast<DS_area_zone_cstrn*>(c)->get_zone();
    dm_set_shape(r.shape1, "area");
    r.uv1_count = 2;
    dm_report_dpt(rtn_err, owner, domain_flag, d, zone->get_min_pt(), r.uv1);
    if (rtn_err == 0)
      dm_report_dpt(rtn_err, owner, domain_flag, d, zone->get_max_pt(), r.uv1 + 2);
  }
}
} // namespace

DS_cstrn* DM_find_cstrn_by_tag(int& rtn_err, DS_dmod* dmod, int tag, int& patch_tag1, int& patch_tag2)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_find_cstrn_by_tag with 2 input arg values : \n", [&] {
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
  });
  patch_tag1 = patch_tag2 = -1;
  DS_cstrn* result = nullptr;
  if (!dmod)
    rtn_err = -151;
  else
    frame.run([&] {
      result = dm_search_cstrn(rtn_err, dmod, tag, patch_tag1, patch_tag2);
      if (!result)
        rtn_err = -120;
    });
  frame.finish(" <<<Exiting %s DM_find_cstrn_by_tag with 3 output arg values : \n", [&] {
    dm_line_int("patch_tag1", patch_tag1);
    dm_line_int("patch_tag2", patch_tag2);
    DM_journal_print_returning();
    DM_journal_print_ptr_arg("DS_cstrn *", "", result);
  });
  return result;
}

void DM_get_cstrn(int& rtn_err, DS_dmod* dmod, int tag, int& type_id, DS_CSTRN_SRC& src_type, int& patch1_tag,
                  int& patch2_tag, char* shape1, char* shape2, int& behavior, int& state, int& rights,
                  void*& src1_data, void*& src2_data, int domain_flag, int& uv1_pts_count, int& uv2_pts_count,
                  double* uv1_pts, double* uv2_pts, double& tang_gain, int& ntgrl_degree)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_cstrn with 3 input arg values : \n", [&] {
    dm_line_int("tag", tag);
    dm_line_int("domain_flag", domain_flag);
    dm_line_dmod("dmod", dmod);
  });
  if (!dmod)
    rtn_err = -151;
  else if (domain_flag < 0 || domain_flag > 2)
    rtn_err = -207;
  else
    frame.run([&] {
      DS_cstrn* c = DM_find_cstrn_by_tag(rtn_err, dmod, tag, patch1_tag, patch2_tag);
      if (!c)
        return;
      src_type = static_cast<DS_CSTRN_SRC>(c->src_type);
      type_id = DM_tag_type_of_cstrn(c->type_id, c->src_type);
      state = (c->behavior & DS_CST_ON) ? 1 : 0;
      rights = static_cast<int>(c->behavior & 0x3u);
      behavior = static_cast<int>(c->behavior & DS_CST_SETTABLE);
      src1_data = dmod == c->dmod1 ? c->src_data : dmod == c->dmod2 ? c->src2_data : nullptr;
      tang_gain = c->tang_gain;
      DmCstrnReport report{shape1,    shape2,    uv1_pts_count, uv2_pts_count, uv1_pts,
                           uv2_pts,   src1_data, src2_data,     patch2_tag,    ntgrl_degree};
      DS_dmod* owner = dmod->get_root_dmod()->active_patch;
      dm_describe_cstrn(rtn_err, c, dmod, owner ? owner : dmod, domain_flag, report);
    });
  frame.finish(" <<<Exiting %s DM_get_cstrn with 18 output arg values : \n", [&] {
    DM_journal_print_int_arg("DS_TAGS", "type_id", type_id);
    DM_journal_print_int_arg("DS_CSTRN_SRC", "src_type", src_type);
    dm_line_int("patch1_tag", patch1_tag);
    dm_line_int("patch2_tag", patch2_tag);
    DM_journal_print_string_arg("char *", "shape1", 20, shape1);
    DM_journal_print_string_arg("char *", "shape2", 20, shape2);
    dm_line_int("behavior", behavior);
    dm_line_int("state", state);
    dm_line_int("rights", rights);
    DM_journal_print_ptr_arg("void *", "src1_data", src1_data);
    DM_journal_print_ptr_arg("void *", "src2_data", src2_data);
    dm_line_int("uv1_pts_count", uv1_pts_count);
    dm_line_int("uv2_pts_count", uv2_pts_count);
    DM_journal_print_double_array("double array", "uv1_pts", 6, uv1_pts);
    DM_journal_print_double_array("double array", "uv2_pts", 6, uv2_pts);
    dm_line_double("tang_gain", tang_gain);
    dm_line_int("ntgrl_degree", ntgrl_degree);
  });
}

int DM_get_cstrn_behavior(int& rtn_err, DS_dmod* dmod, int tag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_cstrn_behavior with 2 input arg values : \n", [&] {
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
  });
  int result = 0;
  if (!dmod)
    result = rtn_err = -151;
  else
    frame.run([&] {
      int t1 = -1, t2 = -1;
      DS_cstrn* c = DM_find_cstrn_by_tag(rtn_err, dmod, tag, t1, t2);
      result = c ? static_cast<int>(c->behavior & DS_CST_SETTABLE) : rtn_err;
    });
  frame.finish(" <<<Exiting %s DM_get_cstrn_behavior with 1 output arg values : \n", [&] {
    DM_journal_print_returning();
    dm_line_int("", result);
  });
  return result;
}

void DM_set_cstrn_behavior(int& rtn_err, DS_dmod* dmod, int tag, int behavior)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_cstrn_behavior with 3 input arg values : \n", [&] {
    dm_line_int("tag", tag);
    dm_line_int("behavior", behavior);
    dm_line_dmod("dmod", dmod);
  });
  if (!dmod)
    rtn_err = -151;
  else
    frame.run([&] {
      int t1 = -1, t2 = -1;
      DS_cstrn* c = DM_find_cstrn_by_tag(rtn_err, dmod, tag, t1, t2);
      if (!c)
        return;
      if (dm_refuses_tangent(c, static_cast<unsigned>(behavior) & DS_CST_SETTABLE))
      {
        rtn_err = -139;
        return;
      }
      DS_dmod* owner = dmod->get_root_dmod()->active_patch;
      const int r = owner ? owner->set_cstrn_behavior(c, static_cast<unsigned>(behavior)) : -2;
      rtn_err = r == -1 ? -139 : 0;
    });
  frame.finish(" <<<Exiting %s DM_set_cstrn_behavior with 1 output arg values : \n");
}

void DM_set_cstrn_pttan_uv_dir(int& rtn_err, DS_dmod* dmod, int tag, double* domain_dir, int which_tangent)
{
  const int d = dmod && dmod->pfunc ? dmod->pfunc->domain_dim() : 0;
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_cstrn_pttan_uv_dir with 4 input arg values : \n", [&] {
    dm_line_int("tag", tag);
    dm_line_int("which_tangent", which_tangent);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_double_array("double array", "domain_dir", d, domain_dir);
  });
  if (!dmod || !domain_dir)
    rtn_err = -151;
  else if (which_tangent != 2 && which_tangent != 3)
    rtn_err = -139;
  else
    frame.run([&] {
      int t1 = -1, t2 = -1;
      DS_cstrn* found = DM_find_cstrn_by_tag(rtn_err, dmod, tag, t1, t2);
      if (!found)
        return;
      if (found->type_id != ds_point_cstrn)
      {
        rtn_err = -139;
        return;
      }
      auto* c = static_cast<DS_point_cstrn*>(found);
      const int dim = c->domain_dim();
      double sq = 0.0;
      for (int i = 0; i < dim; ++i)
        sq += domain_dir[i] * domain_dir[i];
      double* dir = c->get_domain_dir(which_tangent);
      if (dim < 1 || dim > 2 || !(sq / dim >= DS_tolerance * 1e-6) || !dir)
      {
        rtn_err = -139;
        return;
      }
      for (int i = 0; i < dim; ++i)
        dir[i] = domain_dir[i];
      if (dim == 2)
        DS_normalize_2d(dir);
      else
        dir[0] /= std::fabs(dir[0]);
      DS_dmod* owner = dmod->get_root_dmod()->active_patch;
      if (!owner)
        return;
      int has_default = 0;
      owner->get_default_shape(&has_default);
      if (has_default == 1)
        c->update_from_shape(owner->disp_gain, which_tangent == 2 ? 0x10 : 0x80);
      if (c->adds_rows(owner, 0))
      {
        owner->mark_tree_changed(0);
        owner->flags |= DMOD_CSTRN_EQN_DIRTY | DMOD_CSTRN_RHS_DIRTY;
        if (owner->link_mesh)
          owner->link_mesh->dirty |= 0x5555;
      }
    });
  frame.finish(" <<<Exiting %s DM_set_cstrn_pttan_uv_dir with 1 output arg values : \n");
}
