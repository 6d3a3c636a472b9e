#include "DSModelerCallbacks.h"

#include "CBImplementation.h"
#include "DSSupportCallbacks.h"

namespace
{
double* ModelerSegmentPfunc(DS_pfunc* crv_pfunc, DS_pfunc*, int knot_count_u, double* knot_u, int* cont_u,
                            int knot_count_v, double* knot_v, int* cont_v, int*& xsect_cont, int& seg_count)
{
  return CBImplementation::SegmentCurveByIsolines(crv_pfunc, nullptr, knot_count_u, knot_u, cont_u, knot_count_v,
                                                  knot_v, cont_v, xsect_cont, seg_count);
}

double* ModelerSegmentSource(void* src_data, DS_pfunc*, int knot_count_u, double* knot_u, int* cont_u,
                             int knot_count_v, double* knot_v, int* cont_v, int*& xsect_cont, int& seg_count)
{
  return CBImplementation::SegmentCurveByIsolines(nullptr, src_data, knot_count_u, knot_u, cont_u, knot_count_v,
                                                  knot_v, cont_v, xsect_cont, seg_count);
}

// The modeler gives no pick-line intersection: never a hit.
int ModelerXsect1d(DS_pfunc*, double*, double*, double, double*, double&, double*)
{
  return 0;
}

int ModelerXsect2d(DS_pfunc*, double*, double*, double*, double&, double*)
{
  return 0;
}
} // namespace

const DSSupportCallbacks& DS_modeler_support_callbacks()
{
  static const DSSupportCallbacks table = [] {
    DSSupportCallbacks t;
    t.segment_pfunc_1d_by_isolines = &ModelerSegmentPfunc;
    t.segment_curve_by_pfunc_isolines = &ModelerSegmentSource;
    t.true_edge_eval = &CBImplementation::Eval;
    t.xsect_pfunc_1d_with_iline = &ModelerXsect1d;
    t.xsect_pfunc_2d_with_iline = &ModelerXsect2d;
    return t;
  }();
  return table;
}
