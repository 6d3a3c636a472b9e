#include "DMTagInterface.h"

#include "DMCstrnInterface.h"
#include "DMErrorFrame.h"
#include "DMInterfaceLines.h"
#include "DMLoadInterface.h"
#include "DMTagLookup.h"
#include "DM_call_frame.h"
#include "DSGeometryUtilities.h"
#include "DS_attractor_load.h"
#include "DS_curve_cstrn.h"
#include "DS_patch_link_cstrn.h"
#include "DS_dmod.h"
#include "DS_pfunc.h"
#include "DS_point_cstrn.h"
#include "DS_point_pressure_load.h"
#include "DS_spring_load.h"
#include "DS_spring_set_load.h"
#include "DS_vector_force_load.h"

#include <algorithm>
#include <cmath>

namespace
{
// The drag geometry is 3-D; a wider image has no drag plane.
constexpr int kDmMoveMaxDim = 3;

int dm_move_image_dim(DS_dmod* dmod)
{
  if (!dmod)
    return 0;
  DS_dmod* patch = dm_tag_active_patch(dmod);
  return patch->pfunc ? patch->pfunc->image_dim() : 0;
}

// The control point a tag names, null (rtn_err -165) when the shape has no point of that index: a tag past
// the count would read or write outside the pole array.
double* dm_move_control_point(int& rtn_err, DS_dmod* patch, int tag, int& index)
{
  index = kDmFirstPointTag - tag;
  DS_pfunc* shape = patch->pfunc;
  if (!shape || index < 0 || index >= shape->dof_count())
  {
    rtn_err = -165;
    return nullptr;
  }
  return shape->dof_vec() + static_cast<std::ptrdiff_t>(index) * shape->image_dim();
}


// The image point a load shows for pt_index, with its kind (the kind also when it has no point); null
// and rtn_err -165 for a spring of a set out of range.
const double* dm_move_load_point(int& rtn_err, DS_load* load, int pt_index, int& kind)
{
  kind = DM_tag_type_of_load(load->type_id());
  switch (load->type_id())
  {
  case ds_pld:
    return static_cast<DS_point_pressure_load*>(load)->image_pt_normal();
  case ds_vld:
  {
    auto* vector = static_cast<DS_vector_force_load*>(load);
    return pt_index == 0 ? vector->base_pt() : vector->tip_pt();
  }
  case ds_ald:
    return static_cast<DS_attractor_load*>(load)->image_pt();
  case ds_sld:
  {
    // A vector spring has no free point.
    DS_spring_load* spring = dm_tag_spring(load);
    return spring ? spring->free_pt() : nullptr;
  }
  case ds_lld:
  {
    auto* set = static_cast<DS_spring_set_load*>(load);
    if (pt_index < 0 || pt_index >= set->pt_count())
    {
      rtn_err = -165;
      return nullptr;
    }
    return set->free_pts() + static_cast<std::ptrdiff_t>(pt_index) * set->image_dim();
  }
  default:
    return nullptr;
  }
}

const double* dm_move_cstrn_point(DS_cstrn* cstrn, int pt_index, int& kind)
{
  kind = DM_tag_type_of_cstrn(cstrn->type_id, cstrn->src_type);
  if (cstrn->type_id == ds_curve_cstrn)
    return static_cast<DS_curve_cstrn*>(cstrn)->pick_pt();
  if (cstrn->type_id == ds_link_cstrn)
    return static_cast<DS_patch_link_cstrn*>(cstrn)->pick_pt();
  if (cstrn->type_id != ds_point_cstrn)
    return nullptr;
  auto* point = static_cast<DS_point_cstrn*>(cstrn);
  if (pt_index == 0)
    return point->ipt;
  return pt_index >= 2 && pt_index <= 4 ? point->get_image_vec(pt_index) : nullptr;
}
} // namespace

void DM_get_pt_xyz(int& rtn_err, DS_dmod* dmod, int tag, int pt_index, double* p0, int& type)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_pt_xyz with 3 input arg values : \n", [&] {
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
    dm_line_int("pt_index", pt_index);
  });
  type = 0;
  if (!dmod)
    rtn_err = -102;
  else if (!p0)
    rtn_err = -150;
  else
    frame.run([&] {
      const double* from = nullptr;
      DS_dmod* patch = nullptr;
      int kind = 0;
      if (tag <= kDmFirstPointTag)
      {
        int index = 0;
        patch = dm_tag_queried_active_patch(dmod);
        from = dm_move_control_point(rtn_err, patch, tag, index);
        kind = 1;
      }
      else
      {
        DS_load* load = nullptr;
        DS_cstrn* cstrn = nullptr;
        patch = dm_tag_lookup_both(dmod, tag, false, load, cstrn);
        if (!load && !cstrn)
        {
          rtn_err = -120;
          return;
        }
        from = load ? dm_move_load_point(rtn_err, load, pt_index, kind) : dm_move_cstrn_point(cstrn, pt_index, kind);
      }
      if (rtn_err != 0)
        return;
      if (!from)
      {
        rtn_err = -146;
        return;
      }
      const int n = patch->pfunc ? patch->pfunc->image_dim() : 0;
      std::copy(from, from + n, p0);
      type = kind;
    });
  frame.finish(" <<<Exiting %s DM_get_pt_xyz with 3 output arg values : \n", [&] {
    DM_journal_print_double_array("double array", "p0", dm_move_image_dim(dmod), p0);
    DM_journal_print_int_arg("DS_TAGS", "type", type);
  });
}

namespace
{
// What DM_set_pt_xyz moves: the base point, the handle tip of a vector handle (null for a point), the
// handle's squared length and the kind.
struct DmMoveTarget
{
  double base[kDmMoveMaxDim] = {0.0, 0.0, 0.0};
  double tip[kDmMoveMaxDim] = {0.0, 0.0, 0.0};
  bool vector = false;
  double length_sq = 0.0;
  int kind = 0;
  int control_index = -1;
  DS_load* load = nullptr;
  DS_point_cstrn* cstrn = nullptr;
};

bool dm_move_finite(const double* p, int n)
{
  for (int i = 0; i < std::min(n, kDmMoveMaxDim); ++i)
    if (!std::isfinite(p[i]))
      return false;
  return true;
}

double dm_move_dist_sq(const double* a, const double* b)
{
  double s = 0.0;
  for (int i = 0; i < kDmMoveMaxDim; ++i)
    s += (a[i] - b[i]) * (a[i] - b[i]);
  return s;
}

// Fills the target for the tag from what the lookups found; rtn_err -165 / -146 when there is none.
void dm_move_choose(int& rtn_err, DS_dmod* patch, int tag, int pt_index, int n, DS_load* load, DS_cstrn* cstrn,
                    DmMoveTarget& target)
{
  auto copy = [n](const double* from, double* to) { std::copy(from, from + n, to); };
  if (tag <= kDmFirstPointTag)
  {
    if (const double* pole = dm_move_control_point(rtn_err, patch, tag, target.control_index))
    {
      copy(pole, target.base);
      target.kind = 1;
    }
    return;
  }
  if (cstrn && cstrn->type_id == ds_point_cstrn)
  {
    auto* point = static_cast<DS_point_cstrn*>(cstrn);
    const double* tip = pt_index == 0 ? nullptr : dm_move_cstrn_point(cstrn, pt_index, target.kind);
    if (pt_index != 0 && !tip)
    {
      rtn_err = -146;
      return;
    }
    copy(point->ipt, target.base);
    if (tip)
    {
      copy(tip, target.tip);
      target.vector = true;
      target.length_sq = dm_move_dist_sq(target.base, target.tip);
    }
    target.cstrn = point;
    target.kind = 8;
    return;
  }
  const int type = load ? load->type_id() : 0;
  if (type == ds_vld)
  {
    if (pt_index != 0 && pt_index != 1)
    {
      rtn_err = -165;
      return;
    }
    auto* vector = static_cast<DS_vector_force_load*>(load);
    copy(vector->base_pt(), target.base);
    copy(vector->tip_pt(), target.tip);
    target.length_sq = dm_move_dist_sq(target.base, target.tip);
    target.vector = pt_index == 1;
    target.kind = 14;
    target.load = load;
    return;
  }
  if (type == ds_ald || type == ds_sld || type == ds_lld)
  {
    if (const double* from = dm_move_load_point(rtn_err, load, pt_index, target.kind))
    {
      copy(from, target.base);
      target.load = load;
    }
    else if (rtn_err == 0)
      rtn_err = -146; // a vector spring: no point to move
    return;
  }
  rtn_err = -146;
}

// The new position for dir_flag 1 (drag in a plane) and 2 (drag along an axis); -147 for a pick line
// parallel to the drag plane.
void dm_move_drag(int& rtn_err, const DmMoveTarget& target, const double* p0, const double* p1, int dir_flag,
                  double* q)
{
  const double* base = target.base;
  if (dir_flag == 2)
  {
    double r[kDmMoveMaxDim] = {base[0], base[1], base[2] + 1.0};
    if (target.vector)
      std::copy(target.tip, target.tip + kDmMoveMaxDim, r);
    double t = 0.0, t2 = 0.0;
    DS_closest_pts_on_lines(base, r, p0, p1, kDmMoveMaxDim, &t, &t2);
    for (int i = 0; i < kDmMoveMaxDim; ++i)
      q[i] = base[i] + t * (r[i] - base[i]);
    return;
  }
  double d[kDmMoveMaxDim] = {0.0, 0.0, 0.1};
  if (target.vector)
  {
    const double len = std::sqrt(dm_move_dist_sq(p0, p1));
    if (len == 0.0)
    {
      rtn_err = -147;
      return;
    }
    for (int i = 0; i < kDmMoveMaxDim; ++i)
      d[i] = (p0[i] - p1[i]) / len;
  }
  double t = 0.0;
  if (DS_xsect_line_with_plane(d, base, p0, p1, &t, q) != 0)
  {
    rtn_err = -147;
    return;
  }
  if (!target.vector)
  {
    q[2] = base[2];
    return;
  }
  const double s = dm_move_dist_sq(q, base);
  const double scale = s > target.length_sq ? std::sqrt(target.length_sq / s) : 0.0;
  const double lift = s > target.length_sq ? 0.0 : std::sqrt(target.length_sq - s);
  for (int i = 0; i < kDmMoveMaxDim; ++i)
    q[i] = s > target.length_sq ? base[i] + scale * (q[i] - base[i]) : q[i] + lift * d[i];
}

void dm_move_apply(DS_dmod* patch, const DmMoveTarget& target, int pt_index, int n, const double* q)
{
  if (target.kind == 1)
  {
    patch->pfunc->set_dof(target.control_index, q);
    return;
  }
  if (target.cstrn)
  {
    if (patch->set_pt_cstrn_xyz(target.cstrn, pt_index, q) != ds_failed_cstrn)
      target.cstrn->behavior |= pt_index == 0 ? DS_CST_IPT_GIVEN : DS_CST_VEC_GIVEN;
    return;
  }
  if (target.load->type_id() == ds_vld)
  {
    auto* vector = static_cast<DS_vector_force_load*>(target.load);
    if (pt_index == 0)
      vector->set_base_pt(q);
    else
      vector->set_tip_pt(q);
    return;
  }
  int scratch = 0, kind = 0;
  double* stored = const_cast<double*>(dm_move_load_point(scratch, target.load, pt_index, kind));
  std::copy(q, q + n, stored);
}
} // namespace

int DM_set_pt_xyz(int& rtn_err, DS_dmod* dmod, int tag, int pt_index, double* p0, double* p1, int dir_flag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_pt_xyz with 6 input arg values : \n", [&] {
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
    dm_line_int("pt_index", pt_index);
    DM_journal_print_double_array("double array", "p0", dm_move_image_dim(dmod), p0);
    DM_journal_print_double_array("double array", "p1", dm_move_image_dim(dmod), p1);
    dm_line_int("dir_flag", dir_flag);
  });
  int result = 0;
  if (!dmod)
    rtn_err = -102;
  else if (dir_flag < 0 || dir_flag > 2)
    rtn_err = -166;
  else if (!p0 || (dir_flag != 0 && !p1))
    rtn_err = -151;
  else if (!dm_move_finite(p0, dm_move_image_dim(dmod)) ||
           (dir_flag != 0 && !dm_move_finite(p1, dm_move_image_dim(dmod))))
    rtn_err = -147; // no place to move the point to
  else
    frame.run([&] {
      DS_load* load = nullptr;
      DS_cstrn* cstrn = nullptr;
      DS_dmod* patch = dm_tag_lookup_both(dmod, tag, true, load, cstrn);
      const int n = std::min(patch->pfunc ? patch->pfunc->image_dim() : 0, kDmMoveMaxDim);
      DmMoveTarget target;
      dm_move_choose(rtn_err, patch, tag, pt_index, n, load, cstrn, target);
      if (rtn_err != 0)
        return;
      double q[kDmMoveMaxDim] = {0.0, 0.0, 0.0};
      if (dir_flag == 0)
        std::copy(p0, p0 + n, q);
      else
      {
        double a[kDmMoveMaxDim] = {0.0, 0.0, 0.0}, b[kDmMoveMaxDim] = {0.0, 0.0, 0.0};
        std::copy(p0, p0 + n, a);
        std::copy(p1, p1 + n, b);
        dm_move_drag(rtn_err, target, a, b, dir_flag, q);
        if (rtn_err == 0 && !dm_move_finite(q, n))
          rtn_err = -147;
        if (rtn_err != 0)
          return;
      }
      dm_move_apply(patch, target, pt_index, n, q);
      result = target.kind;
    });
  frame.finish(" <<<Exiting %s DM_set_pt_xyz with 1 output arg values : \n", [&] {
    DM_journal_print_returning();
    DM_journal_print_int_arg("DS_TAGS", "", result);
  });
  return result;
}
