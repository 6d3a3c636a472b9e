#ifndef DSSegmentCwCurve_h
#define DSSegmentCwCurve_h

class DS_pfunc;

// A constraint curve given by an evaluation function and its source data, cut at the knot lines of
// surf_pfunc through the modeler's segmentation: seg_count + 1 parameters (the result) and continuity
// codes (*xsect_cont), both the caller's (DM_free); null and 0 when nothing is cut.
double* DS_segment_cw_curve(void* src_data, DS_pfunc* surf_pfunc, int knot_count_u, double* knot_u, int* cont_u,
                            int knot_count_v, double* knot_v, int* cont_v, int** xsect_cont, int* seg_count);

#endif
