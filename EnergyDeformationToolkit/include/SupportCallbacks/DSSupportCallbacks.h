#ifndef DSSupportCallbacks_h
#define DSSupportCallbacks_h

class DS_pfunc;

// The services only the modeler's geometry can give the kernel: cutting a domain curve at a surface's
// knot iso-lines, evaluating a curve on a surface that is no kernel shape (a true edge), intersecting a
// shape with a pick line. The kernel calls the free functions below; they answer through the table in
// use, which is the modeler's unless a caller (a test) puts another in place.
//
// Arrays a segmentation hands out come from new[]; the kernel copies them and gives them back through
// mmgr_delete_double_array and mmgr_delete_int_array.

// seg_count + 1 ascending parameters of crv_pfunc (a 2-D domain curve) where it meets the u and v
// knot lines, with in xsect_cont the continuity code of each (10 for the curve's own knots and ends,
// the smallest one where several meet). surf_pfunc is not used.
double* DS_segment_pfunc_1d_by_isolines(DS_pfunc* crv_pfunc, DS_pfunc* surf_pfunc, int knot_count_u, double* knot_u,
                                        int* cont_u, int knot_count_v, double* knot_v, int* cont_v,
                                        int*& xsect_cont, int& seg_count);
// The same for a curve given by its source data (a curve in the surface's parameter plane and the
// model's domain scale).
double* DS_segment_curve_by_pfunc_isolines(void* src_data, DS_pfunc* surf_pfunc, int knot_count_u, double* knot_u,
                                           int* cont_u, int knot_count_v, double* knot_v, int* cont_v,
                                           int*& xsect_cont, int& seg_count);
// Point, derivative and surface frame of a true edge at t; tol_sq the squared resolution.
void DS_true_edge_eval(void* src_data, double t, double* uv, double* duv, double* xyz, double* dxyz_du,
                       double* dxyz_dv, double& tol_sq);
// Intersections of a curve (1d) or surface (2d) shape with a pick line: 1 on a hit, 0 otherwise.
int DS_xsect_pfunc_1d_with_iline(DS_pfunc* pfunc, double* p0, double* p1, double max_dist, double* image_pt,
                                 double& iline_u, double* pfunc_uv);
int DS_xsect_pfunc_2d_with_iline(DS_pfunc* pfunc, double* p0, double* p1, double* image_pt, double& iline_u,
                                 double* pfunc_uv);
void mmgr_delete_double_array(double* array);
void mmgr_delete_int_array(int* array);

// The seam: one entry per service, with the signatures above. A null entry is a service not given:
// no segmentation (null, seg_count 0), no hit (0), a true edge that writes nothing.
struct DSSupportCallbacks
{
  double* (*segment_pfunc_1d_by_isolines)(DS_pfunc*, DS_pfunc*, int, double*, int*, int, double*, int*, int*&,
                                          int&) = nullptr;
  double* (*segment_curve_by_pfunc_isolines)(void*, DS_pfunc*, int, double*, int*, int, double*, int*, int*&,
                                             int&) = nullptr;
  void (*true_edge_eval)(void*, double, double*, double*, double*, double*, double*, double&) = nullptr;
  int (*xsect_pfunc_1d_with_iline)(DS_pfunc*, double*, double*, double, double*, double&, double*) = nullptr;
  int (*xsect_pfunc_2d_with_iline)(DS_pfunc*, double*, double*, double*, double&, double*) = nullptr;
};

// The table in use.
const DSSupportCallbacks& DS_support_callbacks();
// Puts iTable in use (null: the modeler's) and answers the one it replaces. The table must outlive its use.
const DSSupportCallbacks* DS_set_support_callbacks(const DSSupportCallbacks* iTable);

// Puts a table in use for a scope and the previous one back at its end.
class DSSupportCallbacksScope
{
public:
  explicit DSSupportCallbacksScope(const DSSupportCallbacks* iTable) : m_previous(DS_set_support_callbacks(iTable)) {}
  ~DSSupportCallbacksScope() { DS_set_support_callbacks(m_previous); }
  DSSupportCallbacksScope(const DSSupportCallbacksScope&) = delete;
  DSSupportCallbacksScope& operator=(const DSSupportCallbacksScope&) = delete;

private:
  const DSSupportCallbacks* m_previous;
};

#endif
