#include "DSSupportCallbacks.h"

#include "DSModelerCallbacks.h"

namespace
{
const DSSupportCallbacks* gSupportCallbacksInUse = nullptr;
} // namespace

const DSSupportCallbacks& DS_support_callbacks()
{
  return gSupportCallbacksInUse ? *gSupportCallbacksInUse : DS_modeler_support_callbacks();
}

const DSSupportCallbacks* DS_set_support_callbacks(const DSSupportCallbacks* iTable)
{
  const DSSupportCallbacks* previous = &DS_support_callbacks();
  gSupportCallbacksInUse = iTable;
  return previous;
}

double* DS_segment_pfunc_1d_by_isolines(DS_pfunc* crv_pfunc, DS_pfunc* surf_pfunc, int knot_count_u, double* knot_u,
                                        int* cont_u, int knot_count_v, double* knot_v, int* cont_v,
                                        int*& xsect_cont, int& seg_count)
{
  xsect_cont = nullptr;
  seg_count = 0;
  const DSSupportCallbacks& table = DS_support_callbacks();
  if (!table.segment_pfunc_1d_by_isolines)
    return nullptr;
  return table.segment_pfunc_1d_by_isolines(crv_pfunc, surf_pfunc, knot_count_u, knot_u, cont_u, knot_count_v,
                                            knot_v, cont_v, xsect_cont, seg_count);
}

double* DS_segment_curve_by_pfunc_isolines(void* src_data, DS_pfunc* surf_pfunc, int knot_count_u, double* knot_u,
                                           int* cont_u, int knot_count_v, double* knot_v, int* cont_v,
                                           int*& xsect_cont, int& seg_count)
{
  xsect_cont = nullptr;
  seg_count = 0;
  const DSSupportCallbacks& table = DS_support_callbacks();
  if (!table.segment_curve_by_pfunc_isolines)
    return nullptr;
  return table.segment_curve_by_pfunc_isolines(src_data, surf_pfunc, knot_count_u, knot_u, cont_u, knot_count_v,
                                               knot_v, cont_v, xsect_cont, seg_count);
}

void DS_true_edge_eval(void* src_data, double t, double* uv, double* duv, double* xyz, double* dxyz_du,
                       double* dxyz_dv, double& tol_sq)
{
  const DSSupportCallbacks& table = DS_support_callbacks();
  if (table.true_edge_eval)
    table.true_edge_eval(src_data, t, uv, duv, xyz, dxyz_du, dxyz_dv, tol_sq);
}

int DS_xsect_pfunc_1d_with_iline(DS_pfunc* pfunc, double* p0, double* p1, double max_dist, double* image_pt,
                                 double& iline_u, double* pfunc_uv)
{
  const DSSupportCallbacks& table = DS_support_callbacks();
  if (!table.xsect_pfunc_1d_with_iline)
    return 0;
  return table.xsect_pfunc_1d_with_iline(pfunc, p0, p1, max_dist, image_pt, iline_u, pfunc_uv);
}

int DS_xsect_pfunc_2d_with_iline(DS_pfunc* pfunc, double* p0, double* p1, double* image_pt, double& iline_u,
                                 double* pfunc_uv)
{
  const DSSupportCallbacks& table = DS_support_callbacks();
  if (!table.xsect_pfunc_2d_with_iline)
    return 0;
  return table.xsect_pfunc_2d_with_iline(pfunc, p0, p1, image_pt, iline_u, pfunc_uv);
}

void mmgr_delete_double_array(double* array)
{
  delete[] array;
}

void mmgr_delete_int_array(int* array)
{
  delete[] array;
}
