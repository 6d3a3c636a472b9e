#include "DSSupportCalls.h"

#include "DMErrorFrame.h"
#include "DMJournal.h"
#include "DSErrorBlock.h"
#include "DSSegmentCwCurve.h"
#include "DSSupportCallbacks.h"
#include "DS_pfunc.h"

#include <cmath>

namespace
{
bool JournalsSupportCalls()
{
  return dm_journal_state == 1 && (dm_journal_cascade & 2) != 0;
}

void PrintKnotLines(int knot_count_u, double* knot_u, int* cont_u, int knot_count_v, double* knot_v, int* cont_v)
{
  DM_journal_print_double_array("double array", "knot_u", knot_count_u, knot_u);
  DM_journal_print_int_array("int array", "cont_u", knot_count_u, cont_u);
  DM_journal_print_double_array("double array", "knot_v", knot_count_v, knot_v);
  DM_journal_print_int_array("int array", "cont_v", knot_count_v, cont_v);
}

// The callback's answer is usable when it gives at least one segment of finite, ascending parameters.
bool UsableSegmentation(const double* params, const int* conts, int seg_count)
{
  if (!params || !conts || seg_count <= 0)
    return false;
  for (int i = 0; i <= seg_count; ++i)
    if (!std::isfinite(params[i]) || (i > 0 && !(params[i] > params[i - 1])))
      return false;
  return true;
}

void PrintPickExit(const char* header, DS_pfunc* pfunc, const double* image_pt, double iline_u,
                   const double* pfunc_uv)
{
  DM_journal_print_header(header, "support");
  DM_journal_print_double_array("double array", "image_pt", pfunc->image_dim(), image_pt);
  DM_journal_print_double_arg("double", "iline_u", iline_u);
  DM_journal_print_double_array("double array", "pfunc_uv", pfunc->domain_dim(), pfunc_uv);
}
} // namespace

double* DS_support_segmentation(DS_pfunc* crv_pfunc, void* src_data, DS_pfunc* surf_pfunc, int knot_count_u,
                                double* knot_u, int* cont_u, int knot_count_v, double* knot_v, int* cont_v,
                                int** xsect_cont, int* seg_count)
{
  *xsect_cont = nullptr;
  *seg_count = 0;
  const char* name = crv_pfunc ? "DS_segment_pfunc_1d_by_isolines" : "DS_segment_curve_by_pfunc_isolines";
  const bool journal = JournalsSupportCalls();
  if (journal)
  {
    DM_journal_print_header("\n >>>Calling %s ", "support");
    DM_journal_print_line(name);
    DM_journal_print_line(" with 8 input arg values : \n");
    DM_journal_print_int_arg("int", "knot_count_u", knot_count_u);
    DM_journal_print_int_arg("int", "knot_count_v", knot_count_v);
    if (crv_pfunc)
      DM_journal_print_ptr_arg("DS_pfunc *", "crv_pfunc", crv_pfunc);
    else
      DM_journal_print_ptr_arg("void *", "src_data", src_data);
    DM_journal_print_ptr_arg("DS_pfunc *", "surf_pfunc", surf_pfunc);
    PrintKnotLines(knot_count_u, knot_u, cont_u, knot_count_v, knot_v, cont_v);
  }
  int* conts = nullptr;
  int count = 0;
  double* params = crv_pfunc ? DS_segment_pfunc_1d_by_isolines(crv_pfunc, surf_pfunc, knot_count_u, knot_u, cont_u,
                                                               knot_count_v, knot_v, cont_v, conts, count)
                             : DS_segment_curve_by_pfunc_isolines(src_data, surf_pfunc, knot_count_u, knot_u, cont_u,
                                                                  knot_count_v, knot_v, cont_v, conts, count);
  if (journal)
  {
    const int entries = params && count >= 0 ? count + 1 : 0;
    DM_journal_print_header(" <<<Exiting %s ", "support");
    DM_journal_print_line(name);
    DM_journal_print_line(" with 2 output arg values : \n");
    DM_journal_print_int_array("int array", "xsect_cont", entries, conts);
    DM_journal_print_int_arg("int", "seg_count", count);
    DM_journal_print_returning();
    DM_journal_print_double_array("double array", "", entries, params);
  }
  double* result = nullptr;
  if (UsableSegmentation(params, conts, count))
  {
    DS_error_block(
        [&]() {
          result = DM_allocate_array<double>(static_cast<size_t>(count) + 1);
          *xsect_cont = DM_allocate_array<int>(static_cast<size_t>(count) + 1);
          for (int i = 0; i <= count; ++i)
          {
            result[i] = params[i];
            (*xsect_cont)[i] = conts[i];
          }
          *seg_count = count;
        },
        [&]() {
          DM_free(result);
          result = nullptr;
          *xsect_cont = nullptr;
          *seg_count = 0;
        });
  }
  mmgr_delete_double_array(params);
  mmgr_delete_int_array(conts);
  return result;
}

double* DS_segment_cw_curve(void* src_data, DS_pfunc* surf_pfunc, int knot_count_u, double* knot_u, int* cont_u,
                            int knot_count_v, double* knot_v, int* cont_v, int** xsect_cont, int* seg_count)
{
  return DS_support_segmentation(nullptr, src_data, surf_pfunc, knot_count_u, knot_u, cont_u, knot_count_v, knot_v,
                                 cont_v, xsect_cont, seg_count);
}

int DS_support_xsect_1d(DS_pfunc* pfunc, const double* p0, const double* p1, double max_dist, double* image_pt,
                        double* iline_u, double* pfunc_uv, bool print_result)
{
  const bool journal = JournalsSupportCalls();
  if (journal)
  {
    DM_journal_print_header("\n >>>Calling %s DS_xsect_pfunc_1d_with_iline with 4 input arg values : \n", "support");
    DM_journal_print_ptr_arg("DS_pfunc *", "pfunc", pfunc);
    DM_journal_print_double_array("double array", "p0", pfunc->image_dim(), p0);
    DM_journal_print_double_array("double array", "p1", pfunc->image_dim(), p1);
    DM_journal_print_double_arg("double", "max_dist", max_dist);
  }
  double lineU = iline_u ? *iline_u : 0.0;
  // The callbacks only read the line's points.
  const int hit = DS_xsect_pfunc_1d_with_iline(pfunc, const_cast<double*>(p0), const_cast<double*>(p1), max_dist,
                                               image_pt, lineU, pfunc_uv);
  if (iline_u)
    *iline_u = lineU;
  if (journal)
  {
    PrintPickExit(" <<<Exiting %s DS_xsect_pfunc_1d_with_iline with 3 output arg values : \n", pfunc, image_pt, lineU,
                  pfunc_uv);
    if (print_result)
    {
      DM_journal_print_returning();
      DM_journal_print_int_arg("int", "", hit);
    }
  }
  return hit;
}

int DS_support_xsect_2d(DS_pfunc* pfunc, const double* p0, const double* p1, double* image_pt, double* iline_u,
                        double* pfunc_uv)
{
  const bool journal = JournalsSupportCalls();
  if (journal)
  {
    DM_journal_print_header("\n >>>Calling %s DS_xsect_pfunc_2d_with_iline with 3 input arg values : \n", "support");
    DM_journal_print_ptr_arg("DS_pfunc *", "pfunc", pfunc);
    DM_journal_print_double_array("double array", "p0", pfunc->image_dim(), p0);
    DM_journal_print_double_array("double array", "p1", pfunc->image_dim(), p1);
  }
  double lineU = iline_u ? *iline_u : 0.0;
  const int hit = DS_xsect_pfunc_2d_with_iline(pfunc, const_cast<double*>(p0), const_cast<double*>(p1), image_pt,
                                               lineU, pfunc_uv);
  if (iline_u)
    *iline_u = lineU;
  if (journal)
    PrintPickExit(" <<<Exiting %s DS_xsect_pfunc_2d_with_iline with 3 output arg values : \n", pfunc, image_pt, lineU,
                  pfunc_uv);
  return hit;
}
