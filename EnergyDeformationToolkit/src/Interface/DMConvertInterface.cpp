#include "DMLoadInterface.h"

#include "DMCstrnInterface.h"
#include "DMInterfaceLines.h"
#include "DMTagInterface.h"
#include "DM_call_frame.h"
#include "DSTolerances.h"
#include "DS_curve_cstrn.h"
#include "DS_curve_load.h"
#include "DS_dmod.h"
#include "DS_pfunc.h"
#include "DS_point_cstrn.h"
#include "DS_point_pressure_load.h"
#include "DS_spring_load.h"
#include "DS_spring_set_load.h"
#include "DS_vector_spring_load.h"

#include <memory>
#include <vector>

namespace
{
// The active patch after a lookup: the owner of what was found.
DS_dmod* dm_convert_owner(DS_dmod* dmod)
{
  DS_dmod* root = dmod->get_root_dmod();
  return root->active_patch ? root->active_patch : root;
}

// The domain points a point-like load stands on (the shape's space), count in pt_count; null for other kinds.
// Both spring kinds share the kernel type 6.
const double* dm_convert_load_points(DS_load* load, int& pt_count)
{
  pt_count = 1;
  switch (load->type_id())
  {
  case 1:
    return static_cast<DS_point_pressure_load*>(load)->domain_pt();
  case 6:
    if (auto* spring = dynamic_cast<DS_spring_load*>(load))
      return spring->domain_pt();
    if (auto* vector_spring = dynamic_cast<DS_vector_spring_load*>(load))
      return vector_spring->domain_pt();
    return nullptr;
  case 7:
    pt_count = static_cast<DS_spring_set_load*>(load)->pt_count();
    return static_cast<DS_spring_set_load*>(load)->domain_pts();
  default:
    return nullptr;
  }
}

// Takes back the constraints a failed conversion made before its failure.
void dm_convert_undo(DS_dmod* dmod, const std::vector<int>& made)
{
  for (const int made_tag : made)
  {
    int scratch = 0;
    DS_dmod* detached = nullptr;
    DM_rm_tag_object(scratch, dmod, made_tag, detached, 0);
  }
}

// A load replaced by point constraints (one per point) or by a curve constraint; the load goes once every
// constraint stands. The last constraint's tag, or the code of the first refusal with the load kept.
int dm_convert_load(int& rtn_err, DS_dmod* dmod, DS_load* load, int tag)
{
  DS_dmod* P = dm_convert_owner(dmod);
  const int dd = P->pfunc ? P->pfunc->domain_dim() : 0;
  int result = 0;
  std::vector<int> made;
  if (load->type_id() == 8)
  {
    DS_pfunc* domain_curve = static_cast<DS_curve_load*>(load)->src_C_pfunc();
    if (!domain_curve)
      return rtn_err = -143;
    DS_pfunc* copy = domain_curve->copy();
    result = DM_add_crv_cstrn(rtn_err, dmod, P->tag, nullptr, 2, copy, nullptr, nullptr, nullptr, ds_src_user,
                              DS_CST_POS_1, 1.0, -1);
    // A refused constraint (-123) took the curve with it; an earlier refusal left it to us.
    if (result < 0 && result != -123)
      delete copy;
  }
  else
  {
    int pt_count = 0;
    const double* pts = dm_convert_load_points(load, pt_count);
    if (!pts || dd == 0)
      return rtn_err = -143;
    for (int i = 0; i < pt_count && result >= 0; ++i)
    {
      double pt[2] = {pts[i * dd], dd > 1 ? pts[i * dd + 1] : 0.0};
      result = DM_add_pt_cstrn(rtn_err, dmod, P->tag, nullptr, 2, pt, nullptr, nullptr, nullptr, ds_src_user,
                               DS_CST_POS_1, 1.0, -1);
      if (result > 0)
        made.push_back(result);
    }
  }
  if (result < 0)
  {
    dm_convert_undo(dmod, made);
    return rtn_err = result;
  }
  DS_dmod* detached = nullptr;
  DM_rm_tag_object(rtn_err, dmod, tag, detached, 1);
  rtn_err = 0;
  return result;
}

// A point constraint of a user's source becomes a spring, a curve constraint of a switchable or user source
// a curve load; -142 other sources, -144 other types.
int dm_convert_cstrn_load(int& rtn_err, DS_dmod* dmod, DS_dmod* P, DS_cstrn* c)
{
  if (c->type_id == ds_point_cstrn)
  {
    if (c->src_type != ds_src_user)
      return rtn_err = -142;
    const double* dpt = static_cast<DS_point_cstrn*>(c)->dpt;
    double pt[2] = {dpt[0], c->domain_dim() > 1 ? dpt[1] : 0.0};
    return DM_add_spring(rtn_err, dmod, P->tag, 2, pt, nullptr, 0, 100.0, -1);
  }
  if (c->type_id != ds_curve_cstrn)
    return rtn_err = -144;
  DS_pfunc* domain_curve = static_cast<DS_curve_cstrn*>(c)->src_C_pfunc();
  // A curve given by a function alone has no domain curve to carry over.
  if ((c->src_type != ds_src_switchable && c->src_type != ds_src_user) || !domain_curve)
    return rtn_err = -142;
  // The target curve is fitted inside the load maker, which frees the curve only with a refused load: a fit
  // that fails here is told apart from one made and refused.
  std::unique_ptr<DS_pfunc> probe(P->pfunc->DS_fit_dcurve_image(domain_curve, 3, DS_tolerance));
  if (!probe)
    return rtn_err = -123;
  DS_pfunc* copy = domain_curve->copy();
  const int result = DM_add_crv_load(rtn_err, dmod, P->tag, 2, copy, nullptr, 100.0, -1);
  if (result < 0 && result != -123)
    delete copy;
  return result;
}

// A constraint replaced by a load; the constraint goes when it may be deleted, else it is switched off. A
// refused load leaves the constraint as it was.
int dm_convert_cstrn(int& rtn_err, DS_dmod* dmod, int tag)
{
  int patch1 = -1, patch2 = -1;
  DS_cstrn* c = DM_find_cstrn_by_tag(rtn_err, dmod, tag, patch1, patch2);
  if (!c)
    return rtn_err = -120;
  DS_dmod* P = dm_convert_owner(dmod);
  if ((c->behavior & DS_CST_STOPPABLE) == 0)
    return rtn_err = -140;
  const int result = dm_convert_cstrn_load(rtn_err, dmod, P, c);
  if (result < 0)
    return result;
  if (c->behavior & DS_CST_DELETABLE)
  {
    DS_dmod* detached = nullptr;
    DM_rm_tag_object(rtn_err, dmod, tag, detached, 1);
  }
  else if ((c->behavior & DS_CST_ON) && P->convert_cstrn(c) == -1)
    return rtn_err = -123;
  return result;
}
} // namespace

int DM_convert_cstrns_and_loads(int& rtn_err, DS_dmod* dmod, int tag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_convert_cstrns_and_loads with 2 input arg values : \n", [&] {
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
  });
  int result = -102;
  if (!dmod)
    rtn_err = -102;
  else
    frame.run([&] {
      int patch_tag = 0;
      DS_load* load = DM_find_load_by_tag(rtn_err, dmod, tag, patch_tag);
      result = load ? dm_convert_load(rtn_err, dmod, load, tag) : dm_convert_cstrn(rtn_err, dmod, tag);
    });
  frame.finish(" <<<Exiting %s DM_convert_cstrns_and_loads with 1 output arg values : \n",
               [&] { dm_returning_tag(result); });
  return result;
}
