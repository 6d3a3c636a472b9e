#ifndef DMPfuncInterface_h
#define DMPfuncInterface_h

#include "DS_pfunc.h"

// Shapes from plain arrays and back, their queries and evaluation. Codes in rtn_err: -151 null pointer,
// -150 null output array, -173 image_dim, -174 degree, -175 knot_count, -178 tolerance not positive, -131 a domain curve
// whose image dimension is not the surface's domain dimension, -176 knots that do not fit the dof
// count or do not increase strictly, -172 integration degree (degree above 39), -161 end condition, -162
// singularity, -123 a weight not positive or not finite / a point off the domain, -205 angle range, -126
// parallel axes, -212 / -213 basis / shape not made, -116 / -117 / -118 wrong kind, -207 domain_flag, -179
// default_state, -122 domain dimension.
DS_pfunc* DM_make_bspline_curve(int& rtn_err, int image_dim, int degree, int dof_count, int knot_count,
                                int* knot_index, double* knot, double* dof_vec, double* dof_def, int end_cond);
DS_pfunc* DM_make_nurb_curve(int& rtn_err, int image_dim, int degree, int dof_count, int knot_count, int* knot_index,
                             double* knot, double* dof_vec, double* dof_def, double* weight, int end_cond);
DS_pfunc* DM_make_bspline_surface(int& rtn_err, int image_dim, int degree_u, int dof_count_u, int knot_count_u,
                                  int* knot_index_u, double* knot_u, int degree_v, int dof_count_v, int knot_count_v,
                                  int* knot_index_v, double* knot_v, double* dof_vec, double* dof_def, int end_cond_u,
                                  int singular_u, int end_cond_v, int singular_v);
DS_pfunc* DM_make_nurb_surface(int& rtn_err, int image_dim, int degree_u, int dof_count_u, int knot_count_u,
                               int* knot_index_u, double* knot_u, int degree_v, int dof_count_v, int knot_count_v,
                               int* knot_index_v, double* knot_v, double* dof_vec, double* dof_def, double* weight,
                               int end_cond_u, int singular_u, int end_cond_v, int singular_v);
DS_pfunc* DM_make_circ_curve(int& rtn_err, int image_dim, double* dof_vec, double u_min, double u_max);

void DM_get_bspline_curve(int& rtn_err, DS_pfunc* pfunc, int& image_dim, int& degree, int& dof_count, int& knot_count,
                          int*& knot_index, double*& knot, double*& dof_vec, double*& dof_def, int& end_cond,
                          int& ntgrl_degree);
void DM_get_nurb_curve(int& rtn_err, DS_pfunc* pfunc, int& image_dim, int& degree, int& dof_count, int& knot_count,
                       int*& knot_index, double*& knot, double*& dof_vec, double*& dof_def, double*& weight,
                       int& end_cond, int& ntgrl_degree);
void DM_get_bspline_surface(int& rtn_err, DS_pfunc* pfunc, int& image_dim, int& degree_u, int& dof_count_u,
                            int& knot_count_u, int*& knot_index_u, double*& knot_u, int& degree_v, int& dof_count_v,
                            int& knot_count_v, int*& knot_index_v, double*& knot_v, double*& dof_vec,
                            double*& dof_def, int& end_cond_u, int& singular_u, int& end_cond_v, int& singular_v,
                            int& ntgrl_degree);
void DM_get_nurb_surface(int& rtn_err, DS_pfunc* pfunc, int& image_dim, int& degree_u, int& dof_count_u,
                         int& knot_count_u, int*& knot_index_u, double*& knot_u, int& degree_v, int& dof_count_v,
                         int& knot_count_v, int*& knot_index_v, double*& knot_v, double*& dof_vec, double*& dof_def,
                         double*& weight, int& end_cond_u, int& singular_u, int& end_cond_v, int& singular_v,
                         int& ntgrl_degree);
void DM_get_circ_curve(int& rtn_err, DS_pfunc* pfunc, int& image_dim, double*& dof_vec, double*& dof_def,
                       int& elem_count, int& ntgrl_degree);

DS_PFN DM_get_pfunc_type_id(int& rtn_err, DS_pfunc* pfunc);
int DM_get_pfunc_image_dim(int& rtn_err, DS_pfunc* pfunc);
int DM_get_pfunc_domain_dim(int& rtn_err, DS_pfunc* pfunc);
int DM_get_pfunc_dof_count(int& rtn_err, DS_pfunc* pfunc);
int DM_get_pfunc_elem_count(int& rtn_err, DS_pfunc* pfunc);
int DM_get_pfunc_default_state(int& rtn_err, DS_pfunc* pfunc);
void DM_get_pfunc_knot_counts(int& rtn_err, DS_pfunc* pfunc, int& knot_count_u, int& knot_count_v);
void DM_get_pfunc_degrees(int& rtn_err, DS_pfunc* pfunc, DS_PFN& type_id, int& degree_u, int& degree_v);
void DM_get_pfunc_knots(int& rtn_err, DS_pfunc* pfunc, DS_PFN& type_id, int& u_knot_count, int& v_knot_count,
                        double*& u_knots, int*& u_index, double*& v_knots, int*& v_index);
void DM_get_pfunc_dofs(int& rtn_err, DS_pfunc* pfunc, DS_PFN& type_id, int& image_dim, int& dof_count_u,
                       int& dof_count_v, double*& dof_vec, double*& dof_def, double*& weight);
void DM_get_pfunc_domain_min(int& rtn_err, DS_pfunc* pfunc, int domain_flag, double* domain_min);
void DM_get_pfunc_domain_max(int& rtn_err, DS_pfunc* pfunc, int domain_flag, double* domain_max);
void DM_set_pfunc_default_state(int& rtn_err, DS_pfunc* pfunc, int default_state);
void DM_eval_pfunc(int& rtn_err, DS_pfunc* pfunc, int domain_flag, double* dpt, double* W, double* dWu, double* dWv,
                   double* dWuu, double* dWuv, double* dWvv, double* dWuuu, double* dWuuv, double* dWuvv,
                   double* dWvvv);
DS_pfunc* DM_copy_pfunc(int& rtn_err, DS_pfunc* pfunc);
void DM_delete_pfunc(int& rtn_err, DS_pfunc*& pfunc);
// A B-spline curve following the surface along the domain curve (model space with domain_flag 0, the
// surface's own with 2), within tolerance; the caller owns it.
DS_pfunc* DM_make_dcurve_image(int& rtn_err, int domain_flag, double domain_scale, DS_pfunc* dcurve,
                               DS_pfunc* surface, double tolerance);

#endif
