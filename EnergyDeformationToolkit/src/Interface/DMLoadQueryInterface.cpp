#include "DMLoadInterface.h"

#include "DMInterfaceLines.h"
#include "DMPatchInterface.h"
#include "DMScaleInterface.h"
#include "DMTagInterface.h"
#include "DMTagLookup.h"
#include "DM_call_frame.h"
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
#include <cmath>
#include <string>

namespace
{
int dm_load_domain_dim(DS_dmod* dmod)
{
  return dmod && dmod->pfunc ? dmod->pfunc->domain_dim() : 0;
}

int dm_load_image_dim(DS_dmod* dmod)
{
  return dmod && dmod->pfunc ? dmod->pfunc->image_dim() : 0;
}

bool dm_load_domain_flag_ok(int domain_flag)
{
  return domain_flag >= 0 && domain_flag <= 2;
}

// Stored domain points (the shape's space) converted in place into the domain_flag space of patch.
void dm_load_pts_from_pfunc(int& rtn_err, DS_dmod* patch, int domain_flag, int pt_count, double* pts)
{
  DM_convert_dpt_array_from_pfunc(rtn_err, patch, patch->pfunc, domain_flag, patch->pfunc->domain_dim(), pt_count,
                                  pts);
}

// The load with the tag when it has the wanted type, with its model (the active patch after the search).
template <class Load> Load* dm_load_of_type(int& rtn_err, DS_dmod* dmod, int tag, int type_id, DS_dmod*& patch)
{
  int patch_tag = 0;
  DS_load* load = DM_find_load_by_tag(rtn_err, dmod, tag, patch_tag);
  // A vector spring shares the spring's type but not its layout.
  if (!load || load->type_id() != type_id || (type_id == ds_sld && !dm_tag_spring(load)))
  {
    rtn_err = -120;
    return nullptr;
  }
  patch = dmod->get_root_dmod()->active_patch;
  return static_cast<Load*>(load);
}

void dm_load_copy(const double* from, int count, double* to)
{
  std::copy(from, from + count, to);
}

void dm_returning_double(double result)
{
  DM_journal_print_returning();
  dm_line_double("", result);
}

void dm_line_tag_dmod(int tag, DS_dmod* dmod)
{
  dm_line_int("tag", tag);
  dm_line_dmod("dmod", dmod);
}

void dm_line_tag_flag_dmod(int tag, int domain_flag, DS_dmod* dmod)
{
  dm_line_int("tag", tag);
  dm_line_int("domain_flag", domain_flag);
  dm_line_dmod("dmod", dmod);
}
} // namespace

int DM_tag_type_of_load(int type_id)
{
  static const int kinds[] = {0, 2, 3, 7, 14, 15, 4, 5, 6};
  return type_id >= 1 && type_id <= 8 ? kinds[type_id] : 0;
}

DS_load* DM_find_load_by_tag(int& rtn_err, DS_dmod* dmod, int tag, int& patch_tag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_find_load_by_tag with 2 input arg values : \n",
                      [&] { dm_line_tag_dmod(tag, dmod); });
  DS_load* result = nullptr;
  if (!dmod)
  {
    rtn_err = -151;
    patch_tag = -151;
  }
  else
    frame.run([&] {
      DS_dmod* root = dmod->get_root_dmod();
      DS_dmod* active = DM_get_active_patch(rtn_err, dmod);
      if (!active)
        active = root;
      DS_dmod* owner = nullptr;
      result = active->find_load_by_tag(tag, &owner, 0);
      if (!result)
        result = root->find_load_by_tag(tag, &owner, 2);
      if (!result || !owner)
      {
        result = nullptr;
        patch_tag = rtn_err = -120;
        return;
      }
      root->active_patch = owner;
      patch_tag = owner->tag;
    });
  frame.finish(" <<<Exiting %s DM_find_load_by_tag with 2 output arg values : \n", [&] {
    dm_line_int("patch_tag", patch_tag);
    DM_journal_print_returning();
    DM_journal_print_ptr_arg("DS_load *", "", result);
  });
  return result;
}

namespace
{
// The frame of a getter of one load kind: checks (-151 null model, -150 a missing array, -207 a domain_flag out
// of range when the getter takes one, i.e. domain_flag >= -1 is given), the search, then copy(load, patch).
// Journal: tag, [domain_flag,] dmod in; outputLines out.
template <class Load, class Copy, class Lines>
void dm_get_one_load(int& rtn_err, const char* name, DS_dmod* dmod, int tag, const int* domain_flag, bool arraysSet,
                     int type_id, int outputCount, const Copy& copy, const Lines& outputLines)
{
  const std::string entry = std::string("\n >>>Calling %s ") + name + " with " + (domain_flag ? "3" : "2") +
                            " input arg values : \n";
  const std::string exit =
    std::string(" <<<Exiting %s ") + name + " with " + std::to_string(outputCount) + " output arg values : \n";
  DM_call_frame frame(rtn_err, entry.c_str(), [&] {
    if (domain_flag)
      dm_line_tag_flag_dmod(tag, *domain_flag, dmod);
    else
      dm_line_tag_dmod(tag, dmod);
  });
  if (!dmod)
    rtn_err = -151;
  else if (!arraysSet)
    rtn_err = -150;
  else if (domain_flag && !dm_load_domain_flag_ok(*domain_flag))
    rtn_err = -207;
  if (rtn_err == 0)
    frame.run([&] {
      DS_dmod* patch = nullptr;
      if (auto* load = dm_load_of_type<Load>(rtn_err, dmod, tag, type_id, patch))
        copy(load, patch);
    });
  frame.finish(exit.c_str(), outputLines);
}
} // namespace

void DM_get_pt_press(int& rtn_err, DS_dmod* dmod, int tag, int domain_flag, double* dpt, double& gain,
                     int& negate_flag)
{
  dm_get_one_load<DS_point_pressure_load>(
    rtn_err, "DM_get_pt_press", dmod, tag, &domain_flag, dpt != nullptr, ds_pld, 4,
    [&](DS_point_pressure_load* load, DS_dmod* patch) {
      dm_load_copy(load->domain_pt(), load->domain_dim(), dpt);
      dm_load_pts_from_pfunc(rtn_err, patch, domain_flag, 1, dpt);
      gain = load->gain();
      negate_flag = load->negate_flag();
    },
    [&] {
      DM_journal_print_double_array("double array", "dpt", dm_load_domain_dim(dmod), dpt);
      dm_line_double("gain", gain);
      dm_line_int("negate_flag", negate_flag);
    });
}

void DM_get_dist_press(int& rtn_err, DS_dmod* dmod, int tag, int domain_flag, double* domain_min, double* domain_max,
                       double& gain, int& negate_flag)
{
  dm_get_one_load<DS_dist_pressure_load>(
    rtn_err, "DM_get_dist_press", dmod, tag, &domain_flag, domain_min && domain_max, ds_dld, 5,
    [&](DS_dist_pressure_load* load, DS_dmod* patch) {
      dm_load_copy(load->domain_min(), load->count(), domain_min);
      dm_load_copy(load->domain_max(), load->count(), domain_max);
      dm_load_pts_from_pfunc(rtn_err, patch, domain_flag, 1, domain_min);
      dm_load_pts_from_pfunc(rtn_err, patch, domain_flag, 1, domain_max);
      gain = load->gain();
      negate_flag = load->negate_flag();
    },
    [&] {
      DM_journal_print_double_array("double array", "domain_min", dm_load_domain_dim(dmod), domain_min);
      DM_journal_print_double_array("double array", "domain_max", dm_load_domain_dim(dmod), domain_max);
      dm_line_double("gain", gain);
      dm_line_int("negate_flag", negate_flag);
    });
}

void DM_get_vector_load(int& rtn_err, DS_dmod* dmod, int tag, double* image_vec, double& gain)
{
  dm_get_one_load<DS_vector_force_load>(
    rtn_err, "DM_get_vector_load", dmod, tag, nullptr, image_vec != nullptr, ds_vld, 3,
    [&](DS_vector_force_load* load, DS_dmod*) {
      dm_load_copy(load->vector(), load->image_dim(), image_vec);
      gain = load->gain();
    },
    [&] {
      DM_journal_print_double_array("double array", "image_vec", dm_load_image_dim(dmod), image_vec);
      dm_line_double("gain", gain);
    });
}

void DM_get_attractor(int& rtn_err, DS_dmod* dmod, int tag, double* image_pt, int& power, double& gain)
{
  dm_get_one_load<DS_attractor_load>(
    rtn_err, "DM_get_attractor", dmod, tag, nullptr, image_pt != nullptr, ds_ald, 4,
    [&](DS_attractor_load* load, DS_dmod*) {
      dm_load_copy(load->image_pt(), load->image_dim(), image_pt);
      power = load->power();
      gain = load->gain();
    },
    [&] {
      DM_journal_print_double_array("double array", "image_pt", dm_load_image_dim(dmod), image_pt);
      dm_line_int("power", power);
      dm_line_double("gain", gain);
    });
}

void DM_get_spring(int& rtn_err, DS_dmod* dmod, int tag, int domain_flag, double* dpt, double* free_pt,
                   double* base_pt, double& gain)
{
  dm_get_one_load<DS_spring_load>(
    rtn_err, "DM_get_spring", dmod, tag, &domain_flag, dpt && free_pt && base_pt, ds_sld, 5,
    [&](DS_spring_load* load, DS_dmod* patch) {
      dm_load_copy(load->domain_pt(), load->domain_dim(), dpt);
      dm_load_pts_from_pfunc(rtn_err, patch, domain_flag, 1, dpt);
      dm_load_copy(load->free_pt(), load->image_dim(), free_pt);
      dm_load_copy(load->base_pt(), load->image_dim(), base_pt);
      gain = load->gain();
    },
    [&] {
      DM_journal_print_double_array("double array", "dpt", dm_load_domain_dim(dmod), dpt);
      DM_journal_print_double_array("double array", "free_pt", dm_load_image_dim(dmod), free_pt);
      DM_journal_print_double_array("double array", "base_pt", dm_load_image_dim(dmod), base_pt);
      dm_line_double("gain", gain);
    });
}

void DM_get_spring_set(int& rtn_err, DS_dmod* dmod, int tag, int domain_flag, int& pt_count, double*& domain_pts,
                       double*& free_pts, double*& base_pts, double& gain)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_spring_set with 3 input arg values : \n",
                      [&] { dm_line_tag_flag_dmod(tag, domain_flag, dmod); });
  if (!dmod)
    rtn_err = -151;
  else if (domain_pts && free_pts && base_pts)
    rtn_err = -149;
  else if (!dm_load_domain_flag_ok(domain_flag))
    rtn_err = -207;
  if (rtn_err == 0)
    frame.run([&] {
      DS_dmod* patch = nullptr;
      auto* load = dm_load_of_type<DS_spring_set_load>(rtn_err, dmod, tag, ds_lld, patch);
      if (!load)
        return;
      const int count = load->pt_count() * load->domain_dim();
      auto* pts = new double[static_cast<size_t>(std::max(count, 1))];
      dm_load_copy(load->domain_pts(), count, pts);
      dm_load_pts_from_pfunc(rtn_err, patch, domain_flag, load->pt_count(), pts);
      pt_count = load->pt_count();
      domain_pts = pts;
      free_pts = load->free_pts();
      base_pts = const_cast<double*>(load->base_pts());
      gain = load->gain();
    });
  frame.finish(" <<<Exiting %s DM_get_spring_set with 6 output arg values : \n", [&] {
    dm_line_int("pt_count", pt_count);
    DM_journal_print_double_array("double array", "domain_pts", pt_count * dm_load_domain_dim(dmod), domain_pts);
    DM_journal_print_double_array("double array", "free_pts", pt_count * dm_load_image_dim(dmod), free_pts);
    DM_journal_print_double_array("double array", "base_pts", pt_count * dm_load_image_dim(dmod), base_pts);
    dm_line_double("gain", gain);
  });
}

double DM_get_spring_length(int& rtn_err, DS_dmod* dmod, int tag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_spring_length with 2 input arg values : \n",
                      [&] { dm_line_tag_dmod(tag, dmod); });
  double result = -151.0;
  if (!dmod)
    rtn_err = -151;
  else
    frame.run([&] {
      int patch_tag = 0;
      DS_load* load = DM_find_load_by_tag(rtn_err, dmod, tag, patch_tag);
      auto distance = [](const double* a, const double* b, int n) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
          sum += (a[i] - b[i]) * (a[i] - b[i]);
        return std::sqrt(sum);
      };
      if (DS_spring_load* spring = dm_tag_spring(load))
      {
        result = distance(spring->free_pt(), spring->base_pt(), spring->image_dim());
      }
      else if (load && load->type_id() == ds_lld)
      {
        auto* set = static_cast<DS_spring_set_load*>(load);
        const int m = set->image_dim();
        result = 0.0;
        for (int i = 0; i < set->pt_count(); ++i)
          result = std::max(result, distance(set->free_pts() + i * m, set->base_pts() + i * m, m));
      }
      else
      {
        rtn_err = -120;
        result = -120.0;
      }
    });
  frame.finish(" <<<Exiting %s DM_get_spring_length with 1 output arg values : \n",
               [&] { dm_returning_double(result); });
  return result;
}

void DM_get_curve_load(int& rtn_err, DS_dmod* dmod, int tag, DS_pfunc*& src_C_pfunc, DS_pfunc*& src_W_pfunc,
                       double& gain)
{
  dm_get_one_load<DS_curve_load>(
    rtn_err, "DM_get_curve_load", dmod, tag, nullptr, true, ds_cld, 4,
    [&](DS_curve_load* load, DS_dmod*) {
      src_C_pfunc = load->src_C_pfunc();
      src_W_pfunc = load->src_W_pfunc();
      gain = load->gain();
    },
    [&] {
      DM_journal_print_ptr_arg("DS_pfunc *", "src_C_pfunc", src_C_pfunc);
      DM_journal_print_ptr_arg("DS_pfunc *", "src_W_pfunc", src_W_pfunc);
      dm_line_double("gain", gain);
    });
}

namespace
{
// A value read from the load with the tag; -151 null model, -120 no load (result failed).
template <class Value, class Read, class Line>
Value dm_read_load(int& rtn_err, const char* name, DS_dmod* dmod, int tag, Value failed, const Read& read,
                   const Line& line)
{
  const std::string entry = std::string("\n >>>Calling %s ") + name + " with 2 input arg values : \n";
  const std::string exit = std::string(" <<<Exiting %s ") + name + " with 1 output arg values : \n";
  DM_call_frame frame(rtn_err, entry.c_str(), [&] { dm_line_tag_dmod(tag, dmod); });
  Value result = failed;
  if (!dmod)
    rtn_err = -151;
  else
    frame.run([&] {
      int patch_tag = 0;
      DS_load* load = DM_find_load_by_tag(rtn_err, dmod, tag, patch_tag);
      if (load)
        result = read(load);
      else
        rtn_err = -120;
    });
  frame.finish(exit.c_str(), [&] {
    DM_journal_print_returning();
    line(result);
  });
  return result;
}
} // namespace

double DM_get_load_gain(int& rtn_err, DS_dmod* dmod, int tag)
{
  // Link constraints made as link loads carry no load part in this kernel: only loads answer.
  return dm_read_load(
    rtn_err, "DM_get_load_gain", dmod, tag, 0.0, [](DS_load* load) { return load->gain(); },
    [](double value) { dm_line_double("", value); });
}

void DM_set_load_gain(int& rtn_err, DS_dmod* dmod, int& type, int tag, double gain, int group_flag, int inc_flag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_load_gain with 6 input arg values : \n", [&] {
    dm_line_int("tag", tag);
    dm_line_int("group_flag", group_flag);
    dm_line_int("inc_flag", inc_flag);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_int_arg("DS_TAGS", "type", type);
    dm_line_double("gain", gain);
  });
  if (!dmod)
    rtn_err = -151;
  else if (inc_flag != 0 && inc_flag != 1)
    rtn_err = -183;
  else if (group_flag != 0 && group_flag != 1)
    rtn_err = -184;
  if (rtn_err == 0)
    frame.run([&] {
      auto setGain = [&](DS_dmod* patch, DS_load* load) {
        const double next = inc_flag == 1 ? load->gain() + gain : gain;
        return DM_tag_type_of_load(patch->set_load_gain(load, next));
      };
      DS_dmod* root = dmod->get_root_dmod();
      if (group_flag == 0)
      {
        int patch_tag = 0;
        DS_load* load = DM_find_load_by_tag(rtn_err, dmod, tag, patch_tag);
        if (!load)
        {
          type = 0;
          rtn_err = -120;
          return;
        }
        type = setGain(root->active_patch, load);
        return;
      }
      DS_dmod* active = root->active_patch;
      if (!active)
      {
        rtn_err = -103;
        return;
      }
      for (DS_load* load = active->loads; load; load = load->next())
        if (DM_tag_type_of_load(load->type_id()) == type)
          setGain(active, load);
    });
  frame.finish(" <<<Exiting %s DM_set_load_gain with 1 output arg values : \n");
}

void DM_set_attractor_power(int& rtn_err, DS_dmod* dmod, int tag, int power)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_attractor_power with 3 input arg values : \n", [&] {
    dm_line_int("tag", tag);
    dm_line_int("power", power);
    dm_line_dmod("dmod", dmod);
  });
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] {
      DS_dmod* patch = nullptr;
      auto* load = dm_load_of_type<DS_attractor_load>(rtn_err, dmod, tag, ds_ald, patch);
      if (load)
        load->set_power(std::max(power, 0));
    });
  frame.finish(" <<<Exiting %s DM_set_attractor_power with 1 output arg values : \n");
}

int DM_get_load_type_id(int& rtn_err, DS_dmod* dmod, int tag)
{
  return dm_read_load(
    rtn_err, "DM_get_load_type_id", dmod, tag, 0, [](DS_load* load) { return DM_tag_type_of_load(load->type_id()); },
    [](int value) { DM_journal_print_int_arg("DS_TAGS", "", value); });
}
