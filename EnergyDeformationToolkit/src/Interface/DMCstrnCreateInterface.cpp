#include "DMCstrnInterface.h"

#include "DMDrawnTag.h"
#include "DMErrorFrame.h"
#include "DMInterfaceLines.h"
#include "DMScaleInterface.h"
#include "DMTagInterface.h"
#include "DM_call_frame.h"
#include "DS_area_zone_cstrn.h"
#include "DS_curve_cstrn.h"
#include "DS_dmod.h"
#include "DS_link_cstrn_coupling.h"
#include "DS_link_load_coupling.h"
#include "DS_link_mesh.h"
#include "DS_patch_link_cstrn.h"
#include "DS_pfunc.h"
#include "DS_point_cstrn.h"
#include "DS_zone.h"

#include <cstring>
#include <string>

namespace
{
void dm_line_void(const char* name, const void* data)
{
  DM_journal_print_ptr_arg("void *", name, data);
}

void dm_line_func(const char* name, DS_CW_FUNC func)
{
  DM_journal_print_ptr_arg("func ptr", name, reinterpret_cast<const void*>(func));
}

// The caller's curve scaled into the shape's space for model space (flag 0).
void dm_scale_curve(DS_pfunc* curve, DS_dmod* model, int domain_flag)
{
  if (!curve || domain_flag != 0)
    return;
  const double s = model->total_domain_scale();
  const double factors[3] = {s, s, s};
  curve->scale_image(factors);
}

// Source rule of a curve constraint for each source kind.
bool dm_crv_sources_ok(DS_CSTRN_SRC src_type, DS_pfunc* C, DS_CW_FUNC CW, void* data, DS_dmod* parent)
{
  switch (src_type)
  {
  case ds_src_fixed:
    return !C && CW && data && !parent;
  case ds_src_switchable:
    return C && !CW && data && !parent;
  case ds_src_user:
    return !parent && ((C && !CW && !data) || (!C && CW && data));
  case ds_src_seam:
    return C && !CW && data && parent;
  default:
    return false;
  }
}

// The first failing check of a curve given to a model: -129 image not the model's domain, -134 not a curve.
int dm_check_domain_curve(DS_pfunc* curve, DS_dmod* model)
{
  if (!curve)
    return 0;
  if (!model->pfunc || curve->image_dim() != model->pfunc->domain_dim())
    return -129;
  if (curve->domain_dim() != 1)
    return -134;
  return 0;
}

// The break parameters and continuity codes of one domain curve (or of two merged).
struct DmCurveCut
{
  int seg_count = 0, break_count = 0;
  int* cont = nullptr;
  double* params = nullptr;

  DmCurveCut() = default;
  DmCurveCut(const DmCurveCut&) = delete;
  DmCurveCut& operator=(const DmCurveCut&) = delete;
  ~DmCurveCut()
  {
    DM_free(cont);
    DM_free(params);
  }
  int cut(DS_dmod* model, DS_pfunc* curve, DS_CW_FUNC func, void* data)
  {
    return DS_segment_cstrn_curve(model, curve, func, data, &seg_count, &break_count, &cont, &params);
  }
};


struct DmLinkArgs
{
  DS_dmod* dmod1;
  DS_dmod* dmod2;
  int domain_flag;
  DS_pfunc* src1_C_pfunc;
  DS_pfunc* src2_C_pfunc;
  void* src1_data;
  void* src2_data;
  DS_CW_FUNC src_CW_func;
  int tag;
};

int dm_check_link(const DmLinkArgs& a)
{
  if (!a.dmod1 || !a.dmod2)
    return -102;
  if (a.src1_C_pfunc && a.domain_flag != 0 && a.domain_flag != 2)
    return -207;
  const bool allFunc = a.src_CW_func && a.src1_data && a.src2_data;
  const bool bothCurves = a.src1_C_pfunc && a.src2_C_pfunc;
  if (!((bothCurves && !allFunc) || (!bothCurves && allFunc)))
    return -128;
  // A pfunc of dimension 1 given to a model whose shape is 1-D still needs an image dimension check.
  for (int side = 0; side < 2; ++side)
  {
    DS_pfunc* curve = side == 0 ? a.src1_C_pfunc : a.src2_C_pfunc;
    DS_dmod* model = side == 0 ? a.dmod1 : a.dmod2;
    if (curve && (!model->pfunc || curve->image_dim() != model->pfunc->domain_dim()))
      return -129;
  }
  for (DS_pfunc* curve : {a.src1_C_pfunc, a.src2_C_pfunc})
    if (curve && curve->domain_dim() != 1)
      return -134;
  if (!dm_new_tag_ok(a.dmod1, a.tag) || !dm_new_tag_ok(a.dmod2, a.tag))
    return -160;
  return 0;
}

// Joins the two models' mesh (made when neither has one); the tag raise of the join.
int dm_join_link_mesh(DS_dmod* dmod1, DS_dmod* dmod2)
{
  int shift = 0;
  DS_dmod* r1 = dmod1->get_root_dmod();
  DS_dmod* r2 = dmod2->get_root_dmod();
  if (r1->link_mesh)
    r1->link_mesh->add_dmod(r2, &shift);
  else if (r2->link_mesh)
    r2->link_mesh->add_dmod(r1, &shift);
  else
  {
    auto* mesh = new DS_link_mesh(r1, -1);
    mesh->add_dmod(r2, &shift);
  }
  return shift;
}

// Link creation after the checks; the coupling goes to the link on success and is freed otherwise.
int dm_make_link(int& rtn_err, int& tag_shift, const DmLinkArgs& a, DS_link_coupling*& coupling, unsigned behavior)
{
  dm_scale_curve(a.src1_C_pfunc, a.dmod1, a.domain_flag);
  dm_scale_curve(a.src2_C_pfunc, a.dmod2, a.domain_flag);
  DmCurveCut cut1, cut2;
  if (cut1.cut(a.dmod1, a.src1_C_pfunc, a.src_CW_func, a.src1_data) != 0 ||
      cut2.cut(a.dmod2, a.src2_C_pfunc, a.src_CW_func, a.src2_data) != 0)
    return rtn_err = -128;
  DmCurveCut merged;
  DM_merge_param_lists(cut1.seg_count + 1, cut1.params, cut1.cont, cut2.seg_count + 1, cut2.params, cut2.cont,
                       merged.break_count, merged.params, merged.cont);
  DmDrawnTag tag;
  const int t = tag.take(rtn_err, a.dmod1, a.tag);
  auto* link = new DS_patch_link_cstrn(coupling, a.dmod1, a.dmod2, a.src1_C_pfunc, a.src2_C_pfunc, a.src_CW_func,
                                       a.src1_data, a.src2_data, ds_src_link, merged.break_count - 1, merged.params,
                                       merged.params, behavior, t, nullptr, nullptr);
  if (link->type_id == ds_failed_cstrn)
  {
    delete link;
    tag.give_back();
    return rtn_err = -123;
  }
  tag_shift = dm_join_link_mesh(a.dmod1, a.dmod2);
  const int result = a.dmod1->get_root_dmod()->link_mesh->add_link(link, link->tag);
  a.dmod1->add_cstrn(link, 1);
  a.dmod2->add_cstrn(link, 2);
  return result;
}

// The journal lines both link kinds share, around the kind's own.
template <class Own> void dm_link_inputs(const DmLinkArgs& a, const Own& own, int leading_behavior, bool has_behavior)
{
  dm_line_int("domain_flag", a.domain_flag);
  if (has_behavior)
    dm_line_int("behavior", leading_behavior);
  dm_line_int("tag", a.tag);
  dm_line_dmod("dmod1", a.dmod1);
  dm_line_dmod("dmod2", a.dmod2);
  dm_line_pfunc("src1_C_pfunc", a.src1_C_pfunc);
  dm_line_pfunc("src2_C_pfunc", a.src2_C_pfunc);
  dm_line_void("src1_data", a.src1_data);
  dm_line_void("src2_data", a.src2_data);
  dm_line_func("src_CW_func", a.src_CW_func);
  own();
}

// Checks and creation shared by the link constraint and both link loads, inside the caller's frame.
int dm_add_link(int& rtn_err, int& tag_shift, DM_call_frame& frame, const DmLinkArgs& a, DS_link_coupling* coupling,
                unsigned behavior)
{
  int result = dm_check_link(a);
  if (result != 0)
    rtn_err = result;
  else if (!frame.run([&] { result = dm_make_link(rtn_err, tag_shift, a, coupling, behavior); }))
    result = rtn_err;
  delete coupling;
  return result;
}

void dm_link_outputs(int tag_shift, int result)
{
  dm_line_int("tag_shift", tag_shift);
  dm_returning_tag(result);
}

int dm_add_link_load(int& rtn_err, int& tag_shift, const DmLinkArgs& a, double gain, unsigned behavior,
                     const char* entry, const char* exit)
{
  DM_call_frame frame(rtn_err, entry,
                      [&] { dm_link_inputs(a, [&] { dm_line_double("gain", gain); }, 0, false); });
  DS_link_coupling* coupling = nullptr;
  frame.run([&] { coupling = new DS_link_load_coupling(gain); });
  const int result = dm_add_link(rtn_err, tag_shift, frame, a, coupling, behavior);
  frame.finish(exit, [&] { dm_link_outputs(tag_shift, result); });
  return result;
}

// The point constraint after the checks that need no patch; the tag or a negative code.
int dm_make_pt_cstrn(int& rtn_err, DS_dmod* dmod, int tag_flag, DS_dmod* parent_dmod, int domain_flag,
                     const double* dpt, double* ipt, double* itang, void* src_data, DS_CSTRN_SRC src_type,
                     int behavior, double tang_gain, int requested_tag)
{
  int walk_flag = 0;
  DS_dmod* target = DM_parse_tag_flag(rtn_err, dmod, tag_flag, walk_flag);
  if (!target)
    return rtn_err;
  if (!target->pfunc)
    return rtn_err = -119;
  const int dim = target->pfunc->domain_dim();
  double pt[2] = {dpt[0], dim > 1 ? dpt[1] : 0.0};
  if (domain_flag == 0)
    DM_scale_dmod_dpt_to_pfunc(rtn_err, target, dim, pt);
  else if (domain_flag == 1)
    DM_scale_unit_dpt_to_pfunc(rtn_err, target->pfunc, dim, pt);
  if (rtn_err != 0)
    return rtn_err;
  if (target->pfunc->find_elem(pt, 0) < 0)
    return rtn_err = -123;
  DmDrawnTag tag;
  const int t = tag.take(rtn_err, target, requested_tag);
  auto* c = new DS_point_cstrn(target, parent_dmod, src_type, src_data, pt, ipt, itang, nullptr, nullptr, nullptr,
                               static_cast<unsigned>(behavior) & DS_CST_SETTABLE, tang_gain, target->disp_gain, t,
                               nullptr);
  if (c->type_id == ds_failed_cstrn)
  {
    delete c;
    tag.give_back();
    return rtn_err = -123;
  }
  target->add_cstrn(c, 1);
  return t;
}

int dm_make_crv_cstrn(int& rtn_err, DS_dmod* target, DS_dmod* parent_dmod, int domain_flag, DS_pfunc* src_C_pfunc,
                      DS_pfunc* src_W_pfunc, DS_CW_FUNC src_CW_func, void* src_data, DS_CSTRN_SRC src_type,
                      int behavior, double tang_gain, int requested_tag)
{
  dm_scale_curve(src_C_pfunc, target, domain_flag);
  DmCurveCut cut;
  if (cut.cut(target, src_C_pfunc, src_CW_func, src_data) != 0)
    return rtn_err = -128;
  DmDrawnTag tag;
  const int t = tag.take(rtn_err, target, requested_tag);
  auto* c = new DS_curve_cstrn(target, parent_dmod, src_C_pfunc, src_W_pfunc, src_CW_func, src_data, src_type,
                               cut.seg_count, cut.params, static_cast<unsigned>(behavior) & DS_CST_SETTABLE,
                               tang_gain, t, nullptr);
  if (c->type_id == ds_failed_cstrn)
  {
    delete c;
    tag.give_back();
    return rtn_err = -123;
  }
  target->add_cstrn(c, 1);
  if (src_type == ds_src_seam)
  {
    // The new slot holds the new seam.
    target->resize_cstrn_slots(target->seam_count + 1);
    target->seams[target->seam_count - 1] = c;
  }
  return t;
}
} // namespace

int DM_add_pt_cstrn(int& rtn_err, DS_dmod* dmod, int tag_flag, DS_dmod* parent_dmod, int domain_flag, double* dpt,
                    double* ipt, double* itang, void* src_data, DS_CSTRN_SRC src_type, int behavior,
                    double tang_gain, int tag)
{
  const int domain_dim = dmod && dmod->pfunc ? dmod->pfunc->domain_dim() : 0;
  const int image_dim = dmod && dmod->pfunc ? dmod->pfunc->image_dim() : 0;
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_add_pt_cstrn with 12 input arg values : \n", [&] {
    dm_line_int("tag_flag", tag_flag);
    dm_line_int("domain_flag", domain_flag);
    dm_line_int("behavior", behavior);
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
    dm_line_dmod("parent_dmod", parent_dmod);
    DM_journal_print_double_array("double array", "dpt", domain_dim, dpt);
    DM_journal_print_double_array("double array", "ipt", image_dim, ipt);
    DM_journal_print_double_array("double array", "itang", image_dim, itang);
    dm_line_void("src_data", src_data);
    DM_journal_print_int_arg("DS_CSTRN_SRC", "src_type", src_type);
    dm_line_double("tang_gain", tang_gain);
  });
  int result = 0;
  if (!dmod)
    result = -102;
  else if (!dpt)
    result = -151;
  else if (!dm_new_tag_ok(dmod, tag))
    result = -160;
  else if (domain_flag < 0 || domain_flag > 2)
    result = -207;
  if (result != 0)
    rtn_err = result;
  else if (!frame.run([&] {
             result = dm_make_pt_cstrn(rtn_err, dmod, tag_flag, parent_dmod, domain_flag, dpt, ipt, itang, src_data,
                                       src_type, behavior, tang_gain, tag);
           }))
    result = rtn_err;
  frame.finish(" <<<Exiting %s DM_add_pt_cstrn with 1 output arg values : \n", [&] { dm_returning_tag(result); });
  return result;
}

int DM_add_crv_cstrn(int& rtn_err, DS_dmod* dmod, int tag_flag, DS_dmod* parent_dmod, int domain_flag,
                     DS_pfunc* src_C_pfunc, DS_pfunc* src_W_pfunc, DS_CW_FUNC src_CW_func, void* src_data,
                     DS_CSTRN_SRC src_type, int behavior, double tang_gain, int tag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_add_crv_cstrn with 12 input arg values : \n", [&] {
    dm_line_int("tag_flag", tag_flag);
    dm_line_int("domain_flag", domain_flag);
    dm_line_int("behavior", behavior);
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
    dm_line_dmod("parent_dmod", parent_dmod);
    dm_line_pfunc("src_C_pfunc", src_C_pfunc);
    dm_line_pfunc("src_W_pfunc", src_W_pfunc);
    dm_line_func("src_CW_func", src_CW_func);
    dm_line_void("src_data", src_data);
    DM_journal_print_int_arg("DS_CSTRN_SRC", "src_type", src_type);
    dm_line_double("tang_gain", tang_gain);
  });
  int result = 0;
  int walk_flag = 0;
  DS_dmod* target = nullptr;
  if (!dmod)
    result = -102;
  else if (!(target = DM_parse_tag_flag(rtn_err, dmod, tag_flag, walk_flag)))
    result = rtn_err;
  else if (!dm_new_tag_ok(dmod, tag))
    result = -160;
  else if (src_C_pfunc && domain_flag != 0 && domain_flag != 2)
    result = -207;
  else if (src_type < ds_src_fixed || src_type > ds_src_seam)
    result = -127;
  else if (!dm_crv_sources_ok(src_type, src_C_pfunc, src_CW_func, src_data, parent_dmod))
    result = -128;
  else
    result = dm_check_domain_curve(src_C_pfunc, target);
  if (result != 0)
    rtn_err = result;
  else if (!frame.run([&] {
             result = dm_make_crv_cstrn(rtn_err, target, parent_dmod, domain_flag, src_C_pfunc, src_W_pfunc,
                                        src_CW_func, src_data, src_type, behavior, tang_gain, tag);
           }))
    result = rtn_err;
  frame.finish(" <<<Exiting %s DM_add_crv_cstrn with 1 output arg values : \n", [&] { dm_returning_tag(result); });
  return result;
}

int DM_add_link_cstrn(int& rtn_err, int& tag_shift, DS_dmod* dmod1, DS_dmod* dmod2, int domain_flag,
                      DS_pfunc* src1_C_pfunc, DS_pfunc* src2_C_pfunc, void* src1_data, void* src2_data,
                      DS_CW_FUNC src_CW_func, int behavior, double tang_gain, int tag)
{
  const DmLinkArgs a{dmod1, dmod2, domain_flag, src1_C_pfunc, src2_C_pfunc, src1_data, src2_data, src_CW_func, tag};
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_add_link_cstrn with 11 input arg values : \n", [&] {
    dm_link_inputs(a, [&] { dm_line_double("tang_gain", tang_gain); }, behavior, true);
  });
  tag_shift = 0;
  DS_link_coupling* coupling = nullptr;
  frame.run([&] { coupling = new DS_link_cstrn_coupling(); });
  const int result = dm_add_link(rtn_err, tag_shift, frame, a, coupling,
                                 (static_cast<unsigned>(behavior) & DS_CST_SETTABLE) | 3u);
  frame.finish(" <<<Exiting %s DM_add_link_cstrn with 2 output arg values : \n",
               [&] { dm_link_outputs(tag_shift, result); });
  return result;
}

int DM_add_link_C0_load(int& rtn_err, int& tag_shift, DS_dmod* dmod1, DS_dmod* dmod2, int domain_flag,
                        DS_pfunc* src1_C_pfunc, DS_pfunc* src2_C_pfunc, void* src1_data, void* src2_data,
                        DS_CW_FUNC src_CW_func, double gain, int tag)
{
  tag_shift = 0;
  return dm_add_link_load(rtn_err, tag_shift,
                          {dmod1, dmod2, domain_flag, src1_C_pfunc, src2_C_pfunc, src1_data, src2_data, src_CW_func,
                           tag},
                          gain, 0x410u, "\n >>>Calling %s DM_add_link_C0_load with 10 input arg values : \n",
                          " <<<Exiting %s DM_add_link_C0_load with 2 output arg values : \n");
}

int DM_add_link_C1_load(int& rtn_err, int& tag_shift, DS_dmod* dmod1, DS_dmod* dmod2, int domain_flag,
                        DS_pfunc* src1_C_pfunc, DS_pfunc* src2_C_pfunc, void* src1_data, void* src2_data,
                        DS_CW_FUNC src_CW_func, double gain, int tag)
{
  tag_shift = 0;
  return dm_add_link_load(rtn_err, tag_shift,
                          {dmod1, dmod2, domain_flag, src1_C_pfunc, src2_C_pfunc, src1_data, src2_data, src_CW_func,
                           tag},
                          gain, 0x1040u, "\n >>>Calling %s DM_add_link_C1_load with 10 input arg values : \n",
                          " <<<Exiting %s DM_add_link_C1_load with 2 output arg values : \n");
}

int DM_add_area_cstrn(int& rtn_err, DS_dmod* dmod, int tag_flag, int zone_flag, DS_zone* zone, void* src_data,
                      int tag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_add_area_cstrn with 6 input arg values : \n", [&] {
    dm_line_int("tag_flag", tag_flag);
    dm_line_int("zone_flag", zone_flag);
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_ptr_arg("DS_zone *", "zone", zone);
    dm_line_void("src_data", src_data);
  });
  int result = 0;
  int walk_flag = 0;
  DS_dmod* target = nullptr;
  if (!dmod || !zone)
    result = -151;
  else if (!dmod->pfunc)
    result = -119;
  else if (zone->get_dim() != dmod->pfunc->domain_dim())
    result = -130;
  else if (zone_flag != 0 && zone_flag != 1)
    result = -209;
  else if (!dm_new_tag_ok(dmod, tag))
    result = -160;
  else if (!(target = DM_parse_tag_flag(rtn_err, dmod, tag_flag, walk_flag)))
    result = rtn_err;
  if (result != 0)
    rtn_err = result;
  else if (!frame.run([&] {
             DmDrawnTag drawn;
             const int t = drawn.take(rtn_err, dmod, tag);
             target->add_cstrn(new DS_area_zone_cstrn(dmod, ds_src_user, src_data, zone_flag, zone, t, nullptr), 1);
             result = t;
           }))
    result = rtn_err;
  frame.finish(" <<<Exiting %s DM_add_area_cstrn with 1 output arg values : \n", [&] { dm_returning_tag(result); });
  return result;
}
