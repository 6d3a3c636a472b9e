#include "DMTagInterface.h"

#include "DMErrorFrame.h"
#include "DMInterfaceLines.h"
#include "DM_call_frame.h"
#include "DM_exception.h"
#include "DSTolerances.h"
#include "DS_dmod.h"
#include "DMScaleInterface.h"
#include "DS_link_mesh.h"
#include "DS_pfunc.h"

#include <cstring>

#include <cmath>

namespace
{
DS_dmod* dm_tag_flag_patch(DS_dmod* root, int tag_flag)
{
  switch (tag_flag)
  {
  case 2:
  case -2:
    return root;
  case 1:
    return root->active_patch;
  case -1:
  {
    DS_dmod* patch = root->active_patch;
    if (patch && !patch->parent && patch->link_mesh && patch->link_mesh->base)
      return patch->link_mesh->base;
    return patch;
  }
  default:
    return root->find_patch_by_tag(tag_flag < 0 ? -tag_flag : tag_flag);
  }
}
} // namespace

DS_dmod* DM_parse_tag_flag(int& rtn_err, DS_dmod* dmod, int tag_flag, int& walk_flag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_parse_tag_flag with 2 input arg values : \n", [&] {
    dm_line_int("tag_flag", tag_flag);
    dm_line_dmod("dmod", dmod);
  });
  DS_dmod* result = nullptr;
  if (!dmod)
    rtn_err = -102;
  else if (tag_flag == 0)
    rtn_err = -152;
  else
    frame.run([&] {
      DS_dmod* root = dmod->get_root_dmod();
      DS_dmod* patch = dm_tag_flag_patch(root, tag_flag);
      if (!patch)
      {
        rtn_err = (tag_flag == 1 || tag_flag == -1) ? -103 : -114;
        return;
      }
      root->active_patch = patch;
      if (tag_flag == -2 || (tag_flag == -1 && !patch->parent))
        walk_flag = 2;
      else
        walk_flag = tag_flag < 0 ? 1 : 0;
      result = patch;
    });
  frame.finish(" <<<Exiting %s DM_parse_tag_flag with 2 output arg values : \n", [&] {
    dm_line_int("walk_flag", walk_flag);
    DM_journal_print_returning();
    dm_line_dmod("", result);
  });
  return result;
}

int DM_assign_next_tag(int& rtn_err, DS_dmod* dmod)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_assign_next_tag with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  int result = -151;
  if (!dmod)
    rtn_err = -151;
  else
    result = ++dmod->get_root_dmod()->tag_counter;
  frame.finish(" <<<Exiting %s DM_assign_next_tag with 1 output arg values : \n", [&] { dm_returning_tag(result); });
  return result;
}

int DM_tag_type_of_cstrn(int type_id, int src_type)
{
  switch (type_id)
  {
  case 1:
    return src_type == 3 ? 9 : 8;
  case 2:
    return src_type == 3 ? 11 : 10;
  case 3:
    return 16;
  case 5:
    return 17;
  default:
    return 0;
  }
}

void DM_merge_param_lists(int count_a, const double* values_a, const int* labels_a, int count_b,
                          const double* values_b, const int* labels_b, int& merged_count, double*& merged_values,
                          int*& merged_labels)
{
  merged_count = 0;
  merged_values = nullptr;
  merged_labels = nullptr;
  if (count_a < 0 || count_b < 0 || (count_a + count_b) == 0 || (count_a > 0 && (!values_a || !labels_a)) ||
      (count_b > 0 && (!values_b || !labels_b)))
    return;
  DM_error_begin();
  try
  {
    merged_values = DM_allocate_array<double>(static_cast<std::size_t>(count_a + count_b));
    merged_labels = DM_allocate_array<int>(static_cast<std::size_t>(count_a + count_b));
    int ia = 0, ib = 0, n = 0;
    // Appends the entry of b when it is not above that of a (or a is used up).
    auto append = [&] {
      const bool takeB = ia >= count_a || (ib < count_b && values_b[ib] <= values_a[ia]);
      merged_values[n] = takeB ? values_b[ib] : values_a[ia];
      merged_labels[n] = takeB ? labels_b[ib++] : labels_a[ia++];
      ++n;
    };
    append();
    while (ia < count_a || ib < count_b)
    {
      if (ia < count_a && std::fabs(values_a[ia] - merged_values[n - 1]) < DS_tolerance)
      {
        if (labels_a[ia] < merged_labels[n - 1])
          merged_labels[n - 1] = labels_a[ia];
        ++ia;
      }
      if (ib < count_b && std::fabs(values_b[ib] - merged_values[n - 1]) < DS_tolerance)
      {
        if (labels_b[ib] < merged_labels[n - 1])
          merged_labels[n - 1] = labels_b[ib];
        ++ib;
      }
      if (ia < count_a || ib < count_b)
        append();
    }
    merged_count = n;
  }
  catch (DM_exception)
  {
    DM_free(merged_values);
    DM_free(merged_labels);
    merged_values = nullptr;
    merged_labels = nullptr;
    merged_count = 0;
  }
  DM_error_end();
}

namespace
{
// The dispatch every conversion shares: model space (0), unit space (1), the shape's own (2, nothing done).
template <class ModelCall, class UnitCall>
void dm_convert_by_flag(int& rtn_err, int domain_flag, const ModelCall& model_call, const UnitCall& unit_call)
{
  if (domain_flag == 2)
    return;
  rtn_err = 0;
  if (domain_flag == 0)
    model_call();
  else if (domain_flag == 1)
    unit_call();
}
} // namespace

void DM_convert_dpt_to_pfunc(int& rtn_err, DS_dmod* patch, DS_pfunc* shape, int domain_flag, int pt_size,
                             double* pt)
{
  dm_convert_by_flag(
    rtn_err, domain_flag, [&] { DM_scale_dmod_dpt_to_pfunc(rtn_err, patch, pt_size, pt); },
    [&] { DM_scale_unit_dpt_to_pfunc(rtn_err, shape, pt_size, pt); });
}

void DM_convert_dvec_to_pfunc(int& rtn_err, DS_dmod* patch, DS_pfunc* shape, int domain_flag, int pt_size,
                              double* vec)
{
  dm_convert_by_flag(
    rtn_err, domain_flag, [&] { DM_scale_dmod_dvec_to_pfunc(rtn_err, patch, pt_size, vec); },
    [&] { DM_scale_unit_dvec_to_pfunc(rtn_err, shape, pt_size, vec); });
}

void DM_convert_dpt_array_to_pfunc(int& rtn_err, DS_dmod* patch, DS_pfunc* shape, int domain_flag, int pt_size,
                                   int pt_count, double* pts)
{
  dm_convert_by_flag(
    rtn_err, domain_flag, [&] { DM_scale_dmod_dpt_array_to_pfunc(rtn_err, patch, pt_size, pt_count, pts); },
    [&] { DM_scale_unit_dpt_array_to_pfunc(rtn_err, shape, pt_size, pt_count, pts); });
}

void DM_convert_dpt_from_pfunc(int& rtn_err, DS_dmod* patch, DS_pfunc* shape, int domain_flag, int pt_size,
                               double* pt)
{
  dm_convert_by_flag(
    rtn_err, domain_flag, [&] { DM_scale_dmod_dpt_from_pfunc(rtn_err, patch, pt_size, pt); },
    [&] { DM_scale_unit_dpt_from_pfunc(rtn_err, shape, pt_size, pt); });
}

void DM_convert_dpt_array_from_pfunc(int& rtn_err, DS_dmod* patch, DS_pfunc* shape, int domain_flag, int pt_size,
                                     int pt_count, double* pts)
{
  dm_convert_by_flag(
    rtn_err, domain_flag, [&] { DM_scale_dmod_dpt_array_from_pfunc(rtn_err, patch, pt_size, pt_count, pts); },
    [&] { DM_scale_unit_dpt_array_from_pfunc(rtn_err, shape, pt_size, pt_count, pts); });
}

void DM_get_cstrn_curve_shape(DS_pfunc* curve, int domain_flag, DS_dmod* patch, char* shape_name, int& pt_count,
                              double* pts)
{
  if (!curve || !patch || !patch->pfunc || !shape_name || !pts)
    return;
  DS_pfunc* shape = patch->pfunc;
  const int dim = shape->domain_dim();
  int scratch = 0;
  // Control point i of the curve, as a 2-D point of the domain_flag space.
  auto point = [&](int i, double* out) {
    out[0] = curve->dof_vec()[i * curve->image_dim()];
    out[1] = curve->image_dim() > 1 ? curve->dof_vec()[i * curve->image_dim() + 1] : 0.0;
    DM_convert_dpt_from_pfunc(scratch, patch, shape, domain_flag, dim, out);
  };
  const int type = curve->type_id();
  if (type == 1 || type == 3)
  {
    const int n = curve->dof_count();
    const char* name = n == 2 ? "straight" : n == 3 ? "parabola" : "curve";
    std::strcpy(shape_name, name);
    pt_count = (n == 2 || n == 3) ? n : 0;
    for (int i = 0; i < pt_count; ++i)
      point(i, pts + 2 * i);
    return;
  }
  if (type != 5 || curve->dof_count() < 3)
    return;
  std::strcpy(shape_name, "circ");
  pt_count = 3;
  const double* d = curve->dof_vec();
  const int w = curve->image_dim();
  point(0, pts);
  for (int axis = 1; axis <= 2; ++axis)
  {
    double end[2] = {d[0] + d[axis * w], w > 1 ? d[1] + d[axis * w + 1] : 0.0};
    DM_convert_dpt_from_pfunc(scratch, patch, shape, domain_flag, dim, end);
    pts[2 * axis] = end[0] - pts[0];
    pts[2 * axis + 1] = end[1] - pts[1];
  }
}
