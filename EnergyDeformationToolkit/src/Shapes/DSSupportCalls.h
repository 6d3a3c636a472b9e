#ifndef DSSupportCalls_h
#define DSSupportCalls_h

class DS_pfunc;

// The shapes' calls of the support callbacks: journaled when the journal asks for support calls, the
// callback's arrays copied into the caller's (DM_free) and given back.

// Isoline segmentation of crv_pfunc, or of the curve of src_data when crv_pfunc is null.
double* DS_support_segmentation(DS_pfunc* crv_pfunc, void* src_data, DS_pfunc* surf_pfunc, int knot_count_u,
                                double* knot_u, int* cont_u, int knot_count_v, double* knot_v, int* cont_v,
                                int** xsect_cont, int* seg_count);
// Pick-line intersection of a curve; print_result adds the result line to the journal.
int DS_support_xsect_1d(DS_pfunc* pfunc, const double* p0, const double* p1, double max_dist, double* image_pt,
                        double* iline_u, double* pfunc_uv, bool print_result);
// Pick-line intersection of a surface.
int DS_support_xsect_2d(DS_pfunc* pfunc, const double* p0, const double* p1, double* image_pt, double* iline_u,
                        double* pfunc_uv);

#endif
