#ifndef DMCstrnInterface_h
#define DMCstrnInterface_h

#include "DS_cstrn.h"

class DS_dmod;
class DS_pfunc;
class DS_zone;

// Making constraints by tag. Each returns the new constraint's tag, or the negative code also left in
// rtn_err, with nothing created. tag -1 draws the next tag of the tree; 0 and below -1 give -160.
// domain_flag: 0 model space, 1 unit space, 2 the shape's own space. Shapes and zones handed in belong to
// the new constraint.
int DM_add_pt_cstrn(int& rtn_err, DS_dmod* dmod, int tag_flag, DS_dmod* parent_dmod, int domain_flag, double* dpt,
                    double* ipt, double* itang, void* src_data, DS_CSTRN_SRC src_type, int behavior,
                    double tang_gain, int tag);
int DM_add_crv_cstrn(int& rtn_err, DS_dmod* dmod, int tag_flag, DS_dmod* parent_dmod, int domain_flag,
                     DS_pfunc* src_C_pfunc, DS_pfunc* src_W_pfunc, DS_CW_FUNC src_CW_func, void* src_data,
                     DS_CSTRN_SRC src_type, int behavior, double tang_gain, int tag);
int DM_add_link_cstrn(int& rtn_err, int& tag_shift, DS_dmod* dmod1, DS_dmod* dmod2, int domain_flag,
                      DS_pfunc* src1_C_pfunc, DS_pfunc* src2_C_pfunc, void* src1_data, void* src2_data,
                      DS_CW_FUNC src_CW_func, int behavior, double tang_gain, int tag);
int DM_add_link_C0_load(int& rtn_err, int& tag_shift, DS_dmod* dmod1, DS_dmod* dmod2, int domain_flag,
                        DS_pfunc* src1_C_pfunc, DS_pfunc* src2_C_pfunc, void* src1_data, void* src2_data,
                        DS_CW_FUNC src_CW_func, double gain, int tag);
int DM_add_link_C1_load(int& rtn_err, int& tag_shift, DS_dmod* dmod1, DS_dmod* dmod2, int domain_flag,
                        DS_pfunc* src1_C_pfunc, DS_pfunc* src2_C_pfunc, void* src1_data, void* src2_data,
                        DS_CW_FUNC src_CW_func, double gain, int tag);
int DM_add_area_cstrn(int& rtn_err, DS_dmod* dmod, int tag_flag, int zone_flag, DS_zone* zone, void* src_data,
                      int tag);

// Finding, reading and editing constraints by tag. The lookup makes the owning patch active.
DS_cstrn* DM_find_cstrn_by_tag(int& rtn_err, DS_dmod* dmod, int tag, int& patch_tag1, int& patch_tag2);
// shape1 / shape2: caller buffers of 20 characters; uv1_pts / uv2_pts: 6 doubles each.
void DM_get_cstrn(int& rtn_err, DS_dmod* dmod, int tag, int& type_id, DS_CSTRN_SRC& src_type, int& patch1_tag,
                  int& patch2_tag, char* shape1, char* shape2, int& behavior, int& state, int& rights,
                  void*& src1_data, void*& src2_data, int domain_flag, int& uv1_pts_count, int& uv2_pts_count,
                  double* uv1_pts, double* uv2_pts, double& tang_gain, int& ntgrl_degree);
int DM_get_cstrn_behavior(int& rtn_err, DS_dmod* dmod, int tag);
void DM_set_cstrn_behavior(int& rtn_err, DS_dmod* dmod, int tag, int behavior);
void DM_set_cstrn_pttan_uv_dir(int& rtn_err, DS_dmod* dmod, int tag, double* domain_dir, int which_tangent);

#endif
