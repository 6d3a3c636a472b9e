#ifndef DMDisplayInterface_h
#define DMDisplayInterface_h

class DS_dmod;

// Display settings of a model and its patches, the drawing counts and three properties of its shape. Codes:
// -151 null model, -155 walk_flag not 0, 1 or 2, -186 display gain below DS_tolerance in magnitude, -187 a
// mesh count not positive (mesh_v is free on a curve model).
int DM_get_draw_state(int& rtn_err, DS_dmod* dmod);
int DM_set_draw_state(int& rtn_err, DS_dmod* dmod, int draw_state, int walk_flag);
void DM_get_comb_graphics(int& rtn_err, DS_dmod* dmod, int& comb_pt_count, double& comb_gain);
int DM_set_comb_graphics(int& rtn_err, DS_dmod* dmod, int comb_pt_count, double comb_gain, int walk_flag);
void DM_get_mesh_count(int& rtn_err, DS_dmod* dmod, int& mesh_u, int& mesh_v);
int DM_set_mesh_count(int& rtn_err, DS_dmod* dmod, int mesh_u, int mesh_v, int walk_flag);
void DM_get_draw_count(int& rtn_err, DS_dmod* dmod, int& handle_count, int& shape_count, int walk_flag);
double DM_get_disp_gain(int& rtn_err, DS_dmod* dmod);
void DM_set_disp_gain(int& rtn_err, DS_dmod* dmod, double disp_gain, int walk_flag);
int DM_get_integral_degree(int& rtn_err, DS_dmod* dmod);
int DM_get_domain_dim(int& rtn_err, DS_dmod* dmod);
int DM_get_image_dim(int& rtn_err, DS_dmod* dmod);

#endif
