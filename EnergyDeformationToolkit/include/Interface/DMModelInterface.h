#ifndef DMModelInterface_h
#define DMModelInterface_h

class DS_cstrn;
class DS_dmod;
class DS_load;
class DS_pfunc;

// Making, reading and deleting deformable models. Codes in rtn_err: -151 null pointer, -160 tag neither -1
// nor at least 2, -168 / -169 negative stretch / bend weight, -170 delta negative, above 50 or not finite,
// -171 no stretch and no bend (curve), -157 dt not above DS_tolerance, -158 mass, -159 damp negative,
// -122 a shape whose domain dimension does not suit the model kind, -214 the model was not allocated,
// -108 / -109 not a curve / surface model, -215 not provided.
DS_dmod* DM_make_dmod_curve(int& rtn_err, DS_pfunc* pfunc, void* dmod_entity, int draw_state, int tag, double alpha,
                            double beta, double gamma, double delta, double dt, double mass, double damp);
DS_dmod* DM_make_dmod_surface(int& rtn_err, DS_pfunc* pfunc, void* dmod_entity, int draw_state, int tag, double au,
                              double av, double atheta, double bu, double bv, double btheta, double gamma,
                              double delta, double dt, double mass, double damp);
void DM_get_dmod_curve(int& rtn_err, DS_dmod* dmod, double& domain_scale, DS_pfunc*& pfunc, void*& dmod_entity,
                       int& draw_state, int& tag, double& alpha, double& beta, double& gamma, double& delta,
                       double& dt, double& mass, double& damp, DS_dmod*& parent, DS_dmod*& sibling, DS_dmod*& child,
                       int& load_count, int& cstrn_count);
void DM_get_dmod_surface(int& rtn_err, DS_dmod* dmod, void*& dmod_entity, double& domain_scale, DS_pfunc*& pfunc,
                         int& draw_state, int& tag, double& au, double& av, double& atheta, double& bu, double& bv,
                         double& btheta, double& gamma, double& delta, double& dt, double& mass, double& damp,
                         DS_dmod*& parent, DS_dmod*& sibling, DS_dmod*& child, int& load_count, int& cstrn_count);
// A copy of the model's shape over model space (the caller owns it).
DS_pfunc* DM_make_orig_dmod_space_pfunc(int& rtn_err, DS_dmod* dmod);
DS_pfunc* DM_get_dmod_pfunc(int& rtn_err, DS_dmod* dmod);
int DM_get_dmod_tag(int& rtn_err, DS_dmod* dmod);
void DM_set_dmod_tag(int& rtn_err, DS_dmod* dmod, int tag);
// 12 surface model, 13 curve model, 0 otherwise.
int DM_get_dmod_type_id(int& rtn_err, DS_dmod* dmod);
DS_cstrn* DM_get_dmod_cstrn(int& rtn_err, DS_dmod* dmod);
DS_load* DM_get_dmod_load(int& rtn_err, DS_dmod* dmod);
// Converts dpt in place into the shape's space, then evaluates the shape there (see DM_eval_pfunc).
void DM_eval_dmod(int& rtn_err, DS_dmod* dmod, int domain_flag, double* dpt, double* W, double* dWu, double* dWv,
                  double* dWuu, double* dWuv, double* dWvv, double* dWuuu, double* dWuuv, double* dWuvv,
                  double* dWvvv);
void DM_refine_dmod_fit(int& rtn_err, DS_dmod* dmod, double err_size, double& residual, double& beg_crv_dist_err,
                        double& end_crv_dist_err, double& max_dist_moved, int walk_flag);
DS_dmod* DM_copy_dmod(int& rtn_err, DS_dmod* dmod, int walk_flag);
void DM_delete_dmod(int& rtn_err, DS_dmod*& dmod);

// The element-size rescale of a new model: a smallest element below 0.299 is scaled up to 0.3.
void dm_rescale_small_elems(DS_dmod* dmod);

#endif
