#ifndef DMSolveInterface_h
#define DMSolveInterface_h

class DS_dmod;

// Solving and the parameters of a model's energy and shape. Codes in rtn_err: -151 null pointer, -150 null
// output array, -155 walk_flag not 0, 1 or 2, -156 cont_flag not 0 or 1, -115 not a B-spline or NURBS
// shape, -168 negative stretch weight, -170 delta negative, above 50 or not finite, -171 a weight the kernel
// refuses (nothing changed), -179 shape_flag not 0 or 1, -157 / -158 / -159 dynamics, -211 extrapolating a
// mesh member, -137 conflicting constraints, -138 no convergence or a singular system (start shape kept).
void DM_solve(int& rtn_err, DS_dmod* dmod, int iter_count, double max_move);
// Knots exactly at the points (given in the domain_flag space) on the model and its offspring, then the
// element-size rescale.
void DM_split_dmod(int& rtn_err, DS_dmod* dmod, int domain_flag, int split_pt_count, double* split_pts);
void DM_get_dmod_knots(int& rtn_err, DS_dmod* dmod, int& u_knot_count, double*& u_knot, int& v_knot_count,
                       double*& v_knot);
void DM_elevate_dmod_degree(int& rtn_err, DS_dmod* dmod, int cont_flag);
void DM_get_dmod_degree(int& rtn_err, DS_dmod* dmod, int& u_degree, int& v_degree);
void DM_extrapolate_dmod(int& rtn_err, DS_dmod* dmod);
void DM_get_alpha(int& rtn_err, DS_dmod* dmod, double* alpha);
void DM_get_beta(int& rtn_err, DS_dmod* dmod, double* beta);
void DM_set_alpha(int& rtn_err, DS_dmod* dmod, double* alpha, int walk_flag);
void DM_set_beta(int& rtn_err, DS_dmod* dmod, double* beta, int walk_flag);
double DM_get_gamma(int& rtn_err, DS_dmod* dmod);
double DM_get_delta(int& rtn_err, DS_dmod* dmod);
void DM_set_gamma(int& rtn_err, DS_dmod* dmod, double gamma, int walk_flag);
void DM_set_delta(int& rtn_err, DS_dmod* dmod, double delta, int walk_flag);
int DM_get_default_shape(int& rtn_err, DS_dmod* dmod);
void DM_set_default_shape(int& rtn_err, DS_dmod* dmod, int shape_flag, int walk_flag);
void DM_get_dynamics(int& rtn_err, DS_dmod* dmod, double& dt, double& mass, double& damp);
void DM_set_dynamics(int& rtn_err, DS_dmod* dmod, double dt, double mass, double damp, int walk_flag);
void DM_get_dof_state(int& rtn_err, DS_dmod* dmod, int& dof_count, int& free_count, int& cstrn_count,
                      int& fixed_count, int& lambda_count, int& lfixed_count);
void DM_get_elem_count(int& rtn_err, DS_dmod* dmod, int& elem_count, int& u_span_count, int& v_span_count);
void* DM_get_entity(int& rtn_err, DS_dmod* dmod);
void DM_set_entity(int& rtn_err, DS_dmod* dmod, void* entity);

#endif
