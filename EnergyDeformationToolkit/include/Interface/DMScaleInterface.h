#ifndef DMScaleInterface_h
#define DMScaleInterface_h

class DS_dmod;
class DS_pfunc;

// Domain points, point arrays and vectors between model space (0), unit space (1) and the shape's own space
// (2), converted in place. Codes in rtn_err: -151 null model, shape or array, -122 domain_dim not 1 or 2 or
// not the shape's, -123 a coordinate outside its range by more than DS_tolerance * 0.001, -150 null output
// array, -207 domain_flag, -206 image scale too small.
void DM_scale_unit_dpt_to_dmod(int& rtn_err, DS_dmod* dmod, int domain_dim, double* uv);
void DM_scale_unit_dvec_to_dmod(int& rtn_err, DS_dmod* dmod, int domain_dim, double* duv);
void DM_scale_unit_dpt_from_dmod(int& rtn_err, DS_dmod* dmod, int domain_dim, double* uv);
void DM_scale_unit_dpt_array_to_dmod(int& rtn_err, DS_dmod* dmod, int domain_dim, int pt_count, double* dpt);
void DM_scale_unit_dpt_array_from_dmod(int& rtn_err, DS_dmod* dmod, int domain_dim, int pt_count, double* dpt);
void DM_scale_unit_dpt_to_pfunc(int& rtn_err, DS_pfunc* pfunc, int domain_dim, double* uv);
void DM_scale_unit_dvec_to_pfunc(int& rtn_err, DS_pfunc* pfunc, int domain_dim, double* duv);
void DM_scale_unit_dpt_from_pfunc(int& rtn_err, DS_pfunc* pfunc, int domain_dim, double* uv);
void DM_scale_unit_dpt_array_to_pfunc(int& rtn_err, DS_pfunc* pfunc, int domain_dim, int pt_count, double* dpt);
void DM_scale_unit_dpt_array_from_pfunc(int& rtn_err, DS_pfunc* pfunc, int domain_dim, int pt_count, double* dpt);
void DM_scale_dmod_dpt_to_pfunc(int& rtn_err, DS_dmod* dmod, int domain_dim, double* uv);
void DM_scale_dmod_dvec_to_pfunc(int& rtn_err, DS_dmod* dmod, int domain_dim, double* duv);
void DM_scale_dmod_dpt_from_pfunc(int& rtn_err, DS_dmod* dmod, int domain_dim, double* uv);
void DM_scale_dmod_dpt_array_to_pfunc(int& rtn_err, DS_dmod* dmod, int domain_dim, int pt_count, double* dpt);
void DM_scale_dmod_dpt_array_from_pfunc(int& rtn_err, DS_dmod* dmod, int domain_dim, int pt_count, double* dpt);
void DM_scale_pfunc_image(int& rtn_err, DS_pfunc* pfunc, double scale);

double DM_get_dmod_domain_scale(int& rtn_err, DS_dmod* dmod);
void DM_get_dmod_domain_min(int& rtn_err, DS_dmod* dmod, int domain_flag, double* domain_min);
void DM_get_dmod_domain_max(int& rtn_err, DS_dmod* dmod, int domain_flag, double* domain_max);

#endif
