#include "DMLoadInterface.h"

#include "DMDrawnTag.h"
#include "DMErrorFrame.h"
#include "DMInterfaceLines.h"
#include "DMModelInterface.h"
#include "DMTagInterface.h"
#include "DM_call_frame.h"
#include "DSGeometryUtilities.h"
#include "DSTolerances.h"
#include "DS_attractor_load.h"
#include "DS_curve_load.h"
#include "DS_dist_pressure_load.h"
#include "DS_dmod.h"
#include "DS_pfunc.h"
#include "DS_point_pressure_load.h"
#include "DS_spring_load.h"
#include "DS_spring_set_load.h"
#include "DS_vector_force_load.h"

#include <algorithm>
#include <memory>

namespace
{
bool dm_new_load_flag_ok(int domain_flag)
{
  return domain_flag >= 0 && domain_flag <= 2;
}

int dm_new_load_domain_dim(DS_dmod* dmod)
{
  return dmod && dmod->pfunc ? dmod->pfunc->domain_dim() : 0;
}

int dm_new_load_image_dim(DS_dmod* dmod)
{
  return dmod && dmod->pfunc ? dmod->pfunc->image_dim() : 0;
}

struct DmFreeArray
{
  void operator()(void* block) const { DM_free(block); }
};
template <class T> using DmArray = std::unique_ptr<T, DmFreeArray>;

// The receiving patch, or null with the code in rtn_err; a patch without a shape cannot take a load.
DS_dmod* dm_new_load_target(int& rtn_err, DS_dmod* dmod, int tag_flag)
{
  int walk_flag = 0;
  DS_dmod* target = DM_parse_tag_flag(rtn_err, dmod, tag_flag, walk_flag);
  if (target && !target->pfunc)
  {
    rtn_err = -119;
    return nullptr;
  }
  return target;
}

// A domain point copied from the caller's array (dd coordinates) into the shape's space.
void dm_new_load_point(int& rtn_err, DS_dmod* target, int domain_flag, const double* dpt, double* out)
{
  const int dd = target->pfunc->domain_dim();
  std::copy(dpt, dpt + dd, out);
  DM_convert_dpt_to_pfunc(rtn_err, target, target->pfunc, domain_flag, dd, out);
}

// Adds the load, or refuses a load off the shape (type 9): deleted, a drawn tag given back, -123.
int dm_new_load_add(int& rtn_err, DS_dmod* target, std::unique_ptr<DS_load> load, const DmDrawnTag& drawn,
                    bool test_placed)
{
  if (test_placed && load->type_id() == ds_bad_load)
  {
    load.reset();
    drawn.give_back();
    return rtn_err = -123;
  }
  target->add_load(load.release());
  return drawn.tag;
}

// The model evaluated at the middle of its unit domain: W, dWu, dWv (padded to 3 coordinates).
struct DmMiddleFrame
{
  double W[3] = {}, dWu[3] = {}, dWv[3] = {};
  int dd = 0, id = 0;

  bool eval(int& rtn_err, DS_dmod* dmod)
  {
    dd = dmod->pfunc->domain_dim();
    id = dmod->pfunc->image_dim();
    // The normal is built in three dimensions at most.
    if (id > 3)
    {
      rtn_err = -133;
      return false;
    }
    double mid[2] = {0.5, 0.5};
    DM_eval_dmod(rtn_err, dmod, 1, mid, W, dWu, dd > 1 ? dWv : nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                 nullptr, nullptr);
    return rtn_err == 0;
  }
  // The planar curve's tangent turned a quarter turn.
  void quarter_turn(double* out) const
  {
    out[0] = -dWu[1];
    out[1] = dWu[0];
  }
  // dWu x dWv on a surface, the first perpendicular of dWu on a curve.
  void normal(double* out)
  {
    if (dd > 1)
    {
      DS_cross_3d(dWu, dWv, out);
      return;
    }
    double other[3];
    DS_make_perp_frame(dWu, out, other);
  }
};

// The default vector of a vector load.
bool dm_default_vector(int& rtn_err, DS_dmod* dmod, double* vec)
{
  DmMiddleFrame m;
  if (!m.eval(rtn_err, dmod))
    return false;
  if (m.dd == 1 && m.id == 2)
    m.quarter_turn(vec);
  else
    m.normal(vec);
  return true;
}

// The default point of an attractor: 5 units along the unit normal from the middle point.
bool dm_default_attractor(int& rtn_err, DS_dmod* dmod, double* pt)
{
  DmMiddleFrame m;
  if (!m.eval(rtn_err, dmod))
    return false;
  if (m.dd == 1 && m.id == 2)
  {
    m.quarter_turn(pt);
    pt[0] += m.W[0];
    pt[1] += m.W[1];
    return true;
  }
  double n[3] = {};
  m.normal(n);
  DS_normalize_3d(n);
  DS_scale_3d(n, 5.0, n);
  DS_add_3d(m.W, n, pt);
  return true;
}

// The work after the checks; any failure (a caught exception too) gives back a tag the call drew.
template <class Work> int dm_new_load_run(int& rtn_err, DM_call_frame& frame, int check, DmDrawnTag& drawn,
                                          const Work& work)
{
  int result = check;
  if (check != 0)
    rtn_err = check;
  else if (!frame.run([&] { result = work(); }))
    result = rtn_err;
  // A refused load leaves the counter as it found it.
  if (result < 0)
    drawn.give_back();
  return result;
}

// The point pressure and the spring: the caller's point converted first, then the tag; refused off the shape.
template <class Make>
int dm_add_point_load(int& rtn_err, DS_dmod* dmod, int tag_flag, int domain_flag, const double* dpt, int tag,
                      DmDrawnTag& drawn, const Make& make)
{
  DS_dmod* target = dm_new_load_target(rtn_err, dmod, tag_flag);
  if (!target)
    return rtn_err;
  double pt[2] = {};
  dm_new_load_point(rtn_err, target, domain_flag, dpt, pt);
  if (rtn_err != 0)
    return rtn_err;
  const int t = drawn.take(rtn_err, target, tag);
  std::unique_ptr<DS_load> load(make(target->pfunc, pt, t));
  return dm_new_load_add(rtn_err, target, std::move(load), drawn, true);
}

// The vector load and the attractor: checks, the tag first, then the image point or vector (given, or the
// default from the model's middle).
template <class Default, class Make>
int dm_add_whole_shape_load(int& rtn_err, DM_call_frame& frame, DS_dmod* dmod, int tag_flag, int tag,
                            const double* given, const Default& make_default, const Make& make)
{
  const int check = !dmod ? -102 : !dm_new_tag_ok(dmod, tag) ? -160 : 0;
  DmDrawnTag drawn;
  return dm_new_load_run(rtn_err, frame, check, drawn, [&] {
    DS_dmod* target = dm_new_load_target(rtn_err, dmod, tag_flag);
    if (!target)
      return rtn_err;
    const int t = drawn.take(rtn_err, target, tag);
    double fallback[3] = {};
    if (!given && !make_default(rtn_err, dmod, fallback))
      return rtn_err;
    std::unique_ptr<DS_load> load(make(target->pfunc, given ? given : fallback, t));
    return dm_new_load_add(rtn_err, target, std::move(load), drawn, false);
  });
}

int dm_make_crv_load(int& rtn_err, DS_dmod* dmod, int tag_flag, int domain_flag, DS_pfunc* src_C_pfunc,
                     DS_pfunc* src_W_pfunc, double gain, int requested, DmDrawnTag& drawn)
{
  DS_dmod* target = dm_new_load_target(rtn_err, dmod, tag_flag);
  if (!target)
    return rtn_err;
  if (domain_flag == 0)
  {
    const double s = target->total_domain_scale();
    const double factors[3] = {s, s, s};
    src_C_pfunc->scale_image(factors);
  }
  const int t = drawn.take(rtn_err, target, requested);
  int seg_count = 0;
  int* cont = nullptr;
  DmArray<double> params(target->pfunc->segment_dcurve(src_C_pfunc, &cont, &seg_count));
  const DmArray<int> contOwner(cont);
  std::unique_ptr<DS_pfunc> fitted;
  if (!src_W_pfunc)
  {
    fitted.reset(target->pfunc->DS_fit_dcurve_image(src_C_pfunc, 3, DS_tolerance));
    if (!fitted)
    {
      drawn.give_back();
      return rtn_err = -123;
    }
  }
  DS_pfunc* W = src_W_pfunc ? src_W_pfunc : fitted.release();
  std::unique_ptr<DS_load> load(
    new DS_curve_load(gain, target->pfunc, src_C_pfunc, W, seg_count, params.get(), t, nullptr));
  return dm_new_load_add(rtn_err, target, std::move(load), drawn, true);
}
} // namespace

int DM_add_pt_press(int& rtn_err, DS_dmod* dmod, int tag_flag, int domain_flag, double* dpt, double gain,
                    int negate_flag, int tag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_add_pt_press with 7 input arg values : \n", [&] {
    dm_line_int("tag_flag", tag_flag);
    dm_line_int("domain_flag", domain_flag);
    dm_line_int("negate_flag", negate_flag);
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_double_array("double array", "dpt", dm_new_load_domain_dim(dmod), dpt);
    dm_line_double("gain", gain);
  });
  int check = 0;
  if (!dm_new_tag_ok(dmod, tag))
    check = -160;
  else if (negate_flag != 0 && negate_flag != 1)
    check = -163;
  else if (!dmod)
    check = -102;
  else if (!dpt)
    check = -151;
  else if (!dm_new_load_flag_ok(domain_flag))
    check = -207;
  DmDrawnTag drawn;
  const int result = dm_new_load_run(rtn_err, frame, check, drawn, [&] {
    return dm_add_point_load(rtn_err, dmod, tag_flag, domain_flag, dpt, tag, drawn,
                             [&](DS_pfunc* shape, const double* pt, int t) {
                               return new DS_point_pressure_load(gain, shape, negate_flag, pt, t, nullptr);
                             });
  });
  frame.finish(" <<<Exiting %s DM_add_pt_press with 1 output arg values : \n", [&] { dm_returning_tag(result); });
  return result;
}

int DM_add_dist_press(int& rtn_err, DS_dmod* dmod, int tag_flag, int domain_flag, double* domain_min,
                      double* domain_max, double gain, int negate_flag, int tag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_add_dist_press with 8 input arg values : \n", [&] {
    dm_line_int("tag_flag", tag_flag);
    dm_line_int("domain_flag", domain_flag);
    dm_line_int("negate_flag", negate_flag);
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_double_array("double array", "domain_min", dm_new_load_domain_dim(dmod), domain_min);
    DM_journal_print_double_array("double array", "domain_max", dm_new_load_domain_dim(dmod), domain_max);
    dm_line_double("gain", gain);
  });
  int check = 0;
  if (!dm_new_tag_ok(dmod, tag))
    check = -160;
  else if (!dmod)
    check = -102;
  else if (negate_flag != 0 && negate_flag != 1)
    check = -163;
  else if (!dm_new_load_flag_ok(domain_flag))
    check = -207;
  DmDrawnTag drawn;
  const int result = dm_new_load_run(rtn_err, frame, check, drawn, [&] {
    DS_dmod* target = dm_new_load_target(rtn_err, dmod, tag_flag);
    if (!target)
      return rtn_err;
    double lo[2] = {}, hi[2] = {};
    if (domain_min)
      dm_new_load_point(rtn_err, target, domain_flag, domain_min, lo);
    else
      target->pfunc->domain_min(lo);
    if (rtn_err != 0)
      return rtn_err;
    if (domain_max)
      dm_new_load_point(rtn_err, target, domain_flag, domain_max, hi);
    else
      target->pfunc->domain_max(hi);
    if (rtn_err != 0)
      return rtn_err;
    const int t = drawn.take(rtn_err, target, tag);
    std::unique_ptr<DS_load> load(
      new DS_dist_pressure_load(gain, target->pfunc->domain_dim(), negate_flag, lo, hi, t, nullptr));
    return dm_new_load_add(rtn_err, target, std::move(load), drawn, false);
  });
  frame.finish(" <<<Exiting %s DM_add_dist_press with 1 output arg values : \n", [&] { dm_returning_tag(result); });
  return result;
}

int DM_add_vector_load(int& rtn_err, DS_dmod* dmod, int tag_flag, double* image_vec, double gain, int tag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_add_vector_load with 5 input arg values : \n", [&] {
    dm_line_int("tag_flag", tag_flag);
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_double_array("double array", "image_vec", dm_new_load_image_dim(dmod), image_vec);
    dm_line_double("gain", gain);
  });
  const int result = dm_add_whole_shape_load(
    rtn_err, frame, dmod, tag_flag, tag, image_vec, dm_default_vector,
    [&](DS_pfunc* shape, const double* vec, int t) { return new DS_vector_force_load(gain, shape, vec, t, nullptr); });
  frame.finish(" <<<Exiting %s DM_add_vector_load with 1 output arg values : \n",
               [&] { dm_returning_tag(result); });
  return result;
}

int DM_add_attractor(int& rtn_err, DS_dmod* dmod, int tag_flag, double* image_pt, int power, double gain, int tag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_add_attractor with 6 input arg values : \n", [&] {
    dm_line_int("tag_flag", tag_flag);
    dm_line_int("power", power);
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_double_array("double array", "image_pt", dm_new_load_image_dim(dmod), image_pt);
    dm_line_double("gain", gain);
  });
  const int result = dm_add_whole_shape_load(rtn_err, frame, dmod, tag_flag, tag, image_pt, dm_default_attractor,
                                             [&](DS_pfunc* shape, const double* pt, int t) {
                                               return new DS_attractor_load(gain, shape, pt, power, t, nullptr);
                                             });
  frame.finish(" <<<Exiting %s DM_add_attractor with 1 output arg values : \n", [&] { dm_returning_tag(result); });
  return result;
}

int DM_add_spring(int& rtn_err, DS_dmod* dmod, int tag_flag, int domain_flag, double* dpt, double* ipt, int ipt_flag,
                  double gain, int tag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_add_spring with 8 input arg values : \n", [&] {
    dm_line_int("tag_flag", tag_flag);
    dm_line_int("domain_flag", domain_flag);
    dm_line_int("ipt_flag", ipt_flag);
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_double_array("double array", "dpt", dm_new_load_domain_dim(dmod), dpt);
    DM_journal_print_double_array("double array", "ipt", dm_new_load_image_dim(dmod), ipt);
    dm_line_double("gain", gain);
  });
  int check = 0;
  if (!dmod)
    check = -102;
  else if (!dpt)
    check = -151;
  else if (ipt_flag != 0 && ipt_flag != 1)
    check = -181;
  else if (!ipt && ipt_flag == 1)
    check = -151;
  else if (!dm_new_tag_ok(dmod, tag))
    check = -160;
  else if (!dm_new_load_flag_ok(domain_flag))
    check = -207;
  DmDrawnTag drawn;
  const int result = dm_new_load_run(rtn_err, frame, check, drawn, [&] {
    return dm_add_point_load(rtn_err, dmod, tag_flag, domain_flag, dpt, tag, drawn,
                             [&](DS_pfunc* shape, const double* pt, int t) {
                               return new DS_spring_load(gain, shape, pt, ipt_flag == 1 ? ipt : nullptr, t, nullptr);
                             });
  });
  frame.finish(" <<<Exiting %s DM_add_spring with 1 output arg values : \n", [&] { dm_returning_tag(result); });
  return result;
}

int DM_add_spring_set(int& rtn_err, DS_dmod* dmod, int tag_flag, int domain_flag, int pt_count, double* domain_pts,
                      double* free_pts, double gain, int tag)
{
  const int dd = dm_new_load_domain_dim(dmod);
  const int id = dm_new_load_image_dim(dmod);
  const int count = pt_count > 0 ? pt_count : 0;
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_add_spring_set with 8 input arg values : \n", [&] {
    dm_line_int("tag_flag", tag_flag);
    dm_line_int("domain_flag", domain_flag);
    dm_line_int("pt_count", pt_count);
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_double_array("double array", "domain_pts", count * dd, domain_pts);
    DM_journal_print_double_array("double array", "free_pts", count * id, free_pts);
    dm_line_double("gain", gain);
  });
  int check = 0;
  if (!dmod)
    check = -102;
  else if (pt_count <= 0)
    check = -164;
  else if (!domain_pts)
    check = -151;
  else if (!dm_new_tag_ok(dmod, tag))
    check = -160;
  else if (!dm_new_load_flag_ok(domain_flag))
    check = -207;
  DmDrawnTag drawn;
  const int result = dm_new_load_run(rtn_err, frame, check, drawn, [&] {
    DS_dmod* target = dm_new_load_target(rtn_err, dmod, tag_flag);
    if (!target)
      return rtn_err;
    const int t = drawn.take(rtn_err, target, tag);
    const int tdd = target->pfunc->domain_dim();
    const std::size_t size = static_cast<std::size_t>(pt_count) * static_cast<std::size_t>(tdd);
    const DmArray<double> pts(DM_allocate_array<double>(size));
    std::copy(domain_pts, domain_pts + size, pts.get());
    DM_convert_dpt_array_to_pfunc(rtn_err, target, target->pfunc, domain_flag, tdd, pt_count, pts.get());
    if (rtn_err != 0)
      return rtn_err;
    std::unique_ptr<DS_load> load(
      new DS_spring_set_load(gain, target->pfunc, pt_count, pts.get(), free_pts, t, nullptr));
    return dm_new_load_add(rtn_err, target, std::move(load), drawn, true);
  });
  frame.finish(" <<<Exiting %s DM_add_spring_set with 2 output arg values : \n", [&] {
    DM_journal_print_double_array("double array", "domain_pts", count * dd, domain_pts);
    dm_returning_tag(result);
  });
  return result;
}

int DM_add_crv_load(int& rtn_err, DS_dmod* dmod, int tag_flag, int domain_flag, DS_pfunc* src_C_pfunc,
                    DS_pfunc* src_W_pfunc, double gain, int tag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_add_crv_load with 7 input arg values : \n", [&] {
    dm_line_int("tag_flag", tag_flag);
    dm_line_int("domain_flag", domain_flag);
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
    dm_line_pfunc("src_C_pfunc", src_C_pfunc);
    dm_line_pfunc("src_W_pfunc", src_W_pfunc);
    dm_line_double("gain", gain);
  });
  int check = 0;
  if (!dmod)
    check = -102;
  else if (domain_flag != 0 && domain_flag != 2)
    check = -207;
  else if (!src_C_pfunc)
    check = -151;
  else if (!dm_new_tag_ok(dmod, tag))
    check = -160;
  else if (!dmod->pfunc)
    check = -119;
  else if (src_C_pfunc->domain_dim() != 1 || (src_W_pfunc && src_W_pfunc->domain_dim() != 1))
    check = -135;
  else if (src_C_pfunc->image_dim() != dmod->pfunc->domain_dim())
    check = -132;
  else if (src_W_pfunc && src_W_pfunc->image_dim() != dmod->pfunc->image_dim())
    check = -133;
  DmDrawnTag drawn;
  const int result = dm_new_load_run(rtn_err, frame, check, drawn, [&] {
    return dm_make_crv_load(rtn_err, dmod, tag_flag, domain_flag, src_C_pfunc, src_W_pfunc, gain, tag, drawn);
  });
  frame.finish(" <<<Exiting %s DM_add_crv_load with 1 output arg values : \n", [&] { dm_returning_tag(result); });
  return result;
}
