#include "DMScaleInterface.h"

#include "DMInterfaceLines.h"
#include "DM_call_frame.h"
#include "DSTolerances.h"
#include "DS_dmod.h"
#include "DS_pfunc.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{
// How one coordinate is converted: x' = offset + factor x; the test range applies to the source (testSource)
// or the converted value.
struct DmAxisMap
{
  double offset = 0.0, factor = 1.0, lo = 0.0, hi = 0.0;
  bool tested = true, testSource = true;

  bool inside(double x) const
  {
    const double slack = DS_tolerance * 0.001;
    return lo - slack <= x && x <= hi + slack;
  }
};

enum class DmPointMode
{
  Point,   // coordinate by coordinate, stopping at the first failure
  Array,   // whole points: a failing point is left as it was
  Vector   // no test, no offset
};

// Converts pt_count points of domain_dim coordinates with the per-axis maps.
void dm_convert(int& rtn_err, const DmAxisMap* axes, int domain_dim, int pt_count, double* pts, DmPointMode mode)
{
  for (int p = 0; p < pt_count; ++p)
  {
    double* pt = pts + p * domain_dim;
    double converted[2] = {0.0, 0.0};
    for (int i = 0; i < domain_dim; ++i)
    {
      const DmAxisMap& a = axes[i];
      converted[i] = mode == DmPointMode::Vector ? a.factor * pt[i] : a.offset + a.factor * pt[i];
      const bool ok = mode == DmPointMode::Vector || !a.tested || a.inside(a.testSource ? pt[i] : converted[i]);
      if (!ok)
      {
        rtn_err = -123;
        return;
      }
      if (mode == DmPointMode::Point)
        pt[i] = converted[i];
    }
    if (mode != DmPointMode::Point)
      for (int i = 0; i < domain_dim; ++i)
        pt[i] = converted[i];
  }
}

void dm_box(const DS_pfunc* pfunc, double* lo, double* hi)
{
  pfunc->domain_min(lo);
  pfunc->domain_max(hi);
}

// Axis maps for the six directions between spaces; box in the source or target space as the member needs.
enum class DmScaleKind
{
  UnitToBox,
  BoxToUnit,
  ModelToPfunc,
  PfuncToModel
};

void dm_axes(DmScaleKind kind, const double* lo, const double* hi, double s, int dim, DmAxisMap* axes)
{
  for (int i = 0; i < dim; ++i)
  {
    DmAxisMap& a = axes[i];
    const double width = hi[i] - lo[i];
    switch (kind)
    {
    case DmScaleKind::UnitToBox:
      a = {lo[i], width, 0.0, 1.0, true, true};
      break;
    case DmScaleKind::BoxToUnit:
      a = {-lo[i] / width, 1.0 / width, lo[i], hi[i], true, true};
      break;
    case DmScaleKind::ModelToPfunc:
      a = {0.0, s, lo[i], hi[i], true, false};
      break;
    case DmScaleKind::PfuncToModel:
      a = {0.0, 1.0 / s, lo[i], hi[i], true, true};
      break;
    }
  }
}

const char* dm_array_name(DmPointMode mode)
{
  return mode == DmPointMode::Point ? "uv" : (mode == DmPointMode::Vector ? "duv" : "dpt");
}

// One member: frame, checks, box, conversion.
void dm_scale_member(int& rtn_err, const char* name, const void* object, const char* objectType, const DS_pfunc* pfunc,
                     const DS_dmod* dmod, int domain_dim, int pt_count, double* pts, DmPointMode mode, DmScaleKind kind)
{
  const bool isArray = mode == DmPointMode::Array;
  const std::string entry = std::string("\n >>>Calling %s ") + name + " with " + (isArray ? "4" : "3") +
                            " input arg values : \n";
  const std::string exit = std::string(" <<<Exiting %s ") + name + " with 2 output arg values : \n";
  const int count = pts && domain_dim > 0 && domain_dim <= 2 ? domain_dim * pt_count : 0;
  DM_call_frame frame(rtn_err, entry.c_str(), [&] {
    DM_journal_print_ptr_arg(objectType, objectType[3] == 'd' ? "dmod" : "pfunc", object);
    dm_line_int("domain_dim", domain_dim);
    if (isArray)
      dm_line_int("pt_count", pt_count);
    DM_journal_print_double_array("double array", dm_array_name(mode), count, pts);
  });
  if (!object || !pts)
    rtn_err = -151;
  else if ((domain_dim != 1 && domain_dim != 2) || domain_dim != pfunc->domain_dim())
    rtn_err = -122;
  if (rtn_err == 0)
    frame.run([&] {
      double lo[2] = {0.0, 0.0}, hi[2] = {0.0, 0.0};
      dm_box(pfunc, lo, hi);
      const double s = dmod ? dmod->total_domain_scale() : 1.0;
      if (dmod && (kind == DmScaleKind::UnitToBox || kind == DmScaleKind::BoxToUnit))
        for (int i = 0; i < domain_dim; ++i)
          lo[i] /= s, hi[i] /= s;
      DmAxisMap axes[2];
      dm_axes(kind, lo, hi, s, domain_dim, axes);
      dm_convert(rtn_err, axes, domain_dim, pt_count, pts, mode);
    });
  frame.finish(exit.c_str(), [&] { DM_journal_print_double_array("double array", dm_array_name(mode), count, pts); });
}

void dm_scale_dmod(int& rtn_err, const char* name, DS_dmod* dmod, int domain_dim, int pt_count, double* pts,
                   DmPointMode mode, DmScaleKind kind)
{
  dm_scale_member(rtn_err, name, dmod, "DS_dmod *", dmod ? dmod->pfunc : nullptr, dmod, domain_dim, pt_count, pts, mode,
                  kind);
}

void dm_scale_pfunc(int& rtn_err, const char* name, DS_pfunc* pfunc, int domain_dim, int pt_count, double* pts,
                    DmPointMode mode, DmScaleKind kind)
{
  dm_scale_member(rtn_err, name, pfunc, "DS_pfunc *", pfunc, nullptr, domain_dim, pt_count, pts, mode, kind);
}
} // namespace

void DM_scale_unit_dpt_to_dmod(int& rtn_err, DS_dmod* dmod, int domain_dim, double* uv)
{
  dm_scale_dmod(rtn_err, "DM_scale_unit_dpt_to_dmod", dmod, domain_dim, 1, uv, DmPointMode::Point, DmScaleKind::UnitToBox);
}

void DM_scale_unit_dvec_to_dmod(int& rtn_err, DS_dmod* dmod, int domain_dim, double* duv)
{
  dm_scale_dmod(rtn_err, "DM_scale_unit_dvec_to_dmod", dmod, domain_dim, 1, duv, DmPointMode::Vector,
                DmScaleKind::UnitToBox);
}

void DM_scale_unit_dpt_from_dmod(int& rtn_err, DS_dmod* dmod, int domain_dim, double* uv)
{
  dm_scale_dmod(rtn_err, "DM_scale_unit_dpt_from_dmod", dmod, domain_dim, 1, uv, DmPointMode::Point,
                DmScaleKind::BoxToUnit);
}

void DM_scale_unit_dpt_array_to_dmod(int& rtn_err, DS_dmod* dmod, int domain_dim, int pt_count, double* dpt)
{
  dm_scale_dmod(rtn_err, "DM_scale_unit_dpt_array_to_dmod", dmod, domain_dim, pt_count, dpt, DmPointMode::Array,
                DmScaleKind::UnitToBox);
}

void DM_scale_unit_dpt_array_from_dmod(int& rtn_err, DS_dmod* dmod, int domain_dim, int pt_count, double* dpt)
{
  dm_scale_dmod(rtn_err, "DM_scale_unit_dpt_array_from_dmod", dmod, domain_dim, pt_count, dpt, DmPointMode::Array,
                DmScaleKind::BoxToUnit);
}

void DM_scale_unit_dpt_to_pfunc(int& rtn_err, DS_pfunc* pfunc, int domain_dim, double* uv)
{
  dm_scale_pfunc(rtn_err, "DM_scale_unit_dpt_to_pfunc", pfunc, domain_dim, 1, uv, DmPointMode::Point,
                 DmScaleKind::UnitToBox);
}

void DM_scale_unit_dvec_to_pfunc(int& rtn_err, DS_pfunc* pfunc, int domain_dim, double* duv)
{
  dm_scale_pfunc(rtn_err, "DM_scale_unit_dvec_to_pfunc", pfunc, domain_dim, 1, duv, DmPointMode::Vector,
                 DmScaleKind::UnitToBox);
}

void DM_scale_unit_dpt_from_pfunc(int& rtn_err, DS_pfunc* pfunc, int domain_dim, double* uv)
{
  dm_scale_pfunc(rtn_err, "DM_scale_unit_dpt_from_pfunc", pfunc, domain_dim, 1, uv, DmPointMode::Point,
                 DmScaleKind::BoxToUnit);
}

void DM_scale_unit_dpt_array_to_pfunc(int& rtn_err, DS_pfunc* pfunc, int domain_dim, int pt_count, double* dpt)
{
  dm_scale_pfunc(rtn_err, "DM_scale_unit_dpt_array_to_pfunc", pfunc, domain_dim, pt_count, dpt, DmPointMode::Array,
                 DmScaleKind::UnitToBox);
}

void DM_scale_unit_dpt_array_from_pfunc(int& rtn_err, DS_pfunc* pfunc, int domain_dim, int pt_count, double* dpt)
{
  dm_scale_pfunc(rtn_err, "DM_scale_unit_dpt_array_from_pfunc", pfunc, domain_dim, pt_count, dpt, DmPointMode::Array,
                 DmScaleKind::BoxToUnit);
}

void DM_scale_dmod_dpt_to_pfunc(int& rtn_err, DS_dmod* dmod, int domain_dim, double* uv)
{
  dm_scale_dmod(rtn_err, "DM_scale_dmod_dpt_to_pfunc", dmod, domain_dim, 1, uv, DmPointMode::Point,
                DmScaleKind::ModelToPfunc);
}

void DM_scale_dmod_dvec_to_pfunc(int& rtn_err, DS_dmod* dmod, int domain_dim, double* duv)
{
  dm_scale_dmod(rtn_err, "DM_scale_dmod_dvec_to_pfunc", dmod, domain_dim, 1, duv, DmPointMode::Vector,
                DmScaleKind::ModelToPfunc);
}

void DM_scale_dmod_dpt_from_pfunc(int& rtn_err, DS_dmod* dmod, int domain_dim, double* uv)
{
  dm_scale_dmod(rtn_err, "DM_scale_dmod_dpt_from_pfunc", dmod, domain_dim, 1, uv, DmPointMode::Point,
                DmScaleKind::PfuncToModel);
}

void DM_scale_dmod_dpt_array_to_pfunc(int& rtn_err, DS_dmod* dmod, int domain_dim, int pt_count, double* dpt)
{
  dm_scale_dmod(rtn_err, "DM_scale_dmod_dpt_array_to_pfunc", dmod, domain_dim, pt_count, dpt, DmPointMode::Array,
                DmScaleKind::ModelToPfunc);
}

void DM_scale_dmod_dpt_array_from_pfunc(int& rtn_err, DS_dmod* dmod, int domain_dim, int pt_count, double* dpt)
{
  dm_scale_dmod(rtn_err, "DM_scale_dmod_dpt_array_from_pfunc", dmod, domain_dim, pt_count, dpt, DmPointMode::Array,
                DmScaleKind::PfuncToModel);
}

void DM_scale_pfunc_image(int& rtn_err, DS_pfunc* pfunc, double scale)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_scale_pfunc_image with 2 input arg values : \n", [&] {
    DM_journal_print_ptr_arg("DS_pfunc *", "pfunc", pfunc);
    dm_line_double("scale", scale);
  });
  if (!pfunc)
    rtn_err = -151;
  else if (!(std::fabs(scale) >= DS_tolerance))
    rtn_err = -206;
  if (rtn_err == 0)
    frame.run([&] {
      double factors[3] = {scale, scale, scale};
      std::vector<double> many(static_cast<size_t>(pfunc->image_dim()), scale);
      pfunc->scale_image(pfunc->image_dim() <= 3 ? factors : many.data());
    });
  frame.finish(" <<<Exiting %s DM_scale_pfunc_image with 1 output arg values : \n");
}

double DM_get_dmod_domain_scale(int& rtn_err, DS_dmod* dmod)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_dmod_domain_scale with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  double result = 1.0;
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] { result = dmod->total_domain_scale(); });
  frame.finish(" <<<Exiting %s DM_get_dmod_domain_scale with 1 output arg values : \n", [&] {
    DM_journal_print_returning();
    dm_line_double("", result);
  });
  return result;
}

namespace
{
void dm_dmod_corner(int& rtn_err, DS_dmod* dmod, int domain_flag, double* out, bool upper)
{
  const char* entry = upper ? "\n >>>Calling %s DM_get_dmod_domain_max with 2 input arg values : \n"
                            : "\n >>>Calling %s DM_get_dmod_domain_min with 2 input arg values : \n";
  const char* exit = upper ? " <<<Exiting %s DM_get_dmod_domain_max with 2 output arg values : \n"
                           : " <<<Exiting %s DM_get_dmod_domain_min with 2 output arg values : \n";
  DM_call_frame frame(rtn_err, entry, [&] {
    dm_line_int("domain_flag", domain_flag);
    dm_line_dmod("dmod", dmod);
  });
  if (!dmod)
    rtn_err = -151;
  else if (!out)
    rtn_err = -150;
  else if (domain_flag < 0 || domain_flag > 2)
    rtn_err = -207;
  if (rtn_err == 0)
    frame.run([&] {
      DS_pfunc* shape = dmod->pfunc;
      if (upper)
        shape->domain_max(out);
      else
        shape->domain_min(out);
      if (domain_flag == 0)
        DM_scale_dmod_dpt_from_pfunc(rtn_err, dmod, shape->domain_dim(), out);
      else if (domain_flag == 1)
        DM_scale_unit_dpt_from_pfunc(rtn_err, shape, shape->domain_dim(), out);
    });
  frame.finish(exit, [&] {
    DM_journal_print_double_array("double array", upper ? "domain_max" : "domain_min",
                                  dmod && out ? dmod->pfunc->domain_dim() : 0, out);
  });
}
} // namespace

void DM_get_dmod_domain_min(int& rtn_err, DS_dmod* dmod, int domain_flag, double* domain_min)
{
  dm_dmod_corner(rtn_err, dmod, domain_flag, domain_min, false);
}

void DM_get_dmod_domain_max(int& rtn_err, DS_dmod* dmod, int domain_flag, double* domain_max)
{
  dm_dmod_corner(rtn_err, dmod, domain_flag, domain_max, true);
}
