#ifndef DMPatchInterface_h
#define DMPatchInterface_h

class DS_dmod;
class DS_pfunc;
class DS_zone;

// Patches: child models over a box of their parent's domain, held by seams. Codes: -151 null pointer
// (also pt1, pt2, seam), -153 refinement below 1, -207 domain_flag, -106 the box is the whole domain, -107
// the box overlaps a sibling's, -123 the patch was not built, -111 a root cannot be removed, -154
// continuity, -185 seam number, -114 no such patch, -103 no active patch, -152 tag_flag 0, -215 not provided.
int DM_add_curve_patch(int& rtn_err, DS_dmod* dmod, int domain_flag, double min, double max, int refinement,
                       void* patch_entity, void** seam_data);
int DM_add_surface_patch(int& rtn_err, DS_dmod* dmod, int domain_flag, double* pt1, double* pt2, int refinement,
                         void* patch_entity, int seam_count, DS_pfunc** seam, void** seam_data);
void DM_rm_patch(int& rtn_err, DS_dmod* dmod, int tag_flag);
int DM_copy_patch(int& rtn_err, DS_dmod* dmod, int domain_flag, double* trans, int tag_flag);
DS_dmod* DM_get_active_patch(int& rtn_err, DS_dmod* dmod);
int DM_get_active_patch_tag(int& rtn_err, DS_dmod* dmod);
void DM_set_active_patch(int& rtn_err, DS_dmod* dmod);
int DM_get_patch_continuity(int& rtn_err, DS_dmod* dmod);
void DM_set_patch_continuity(int& rtn_err, DS_dmod* dmod, int continuity);
DS_dmod* DM_get_parent(int& rtn_err, DS_dmod* dmod);
DS_dmod* DM_get_child(int& rtn_err, DS_dmod* dmod);
DS_dmod* DM_get_sibling(int& rtn_err, DS_dmod* dmod);
int DM_get_patch_seam_count(int& rtn_err, DS_dmod* dmod);
// The tag of the seam_number-th seam held; empty slots are skipped.
int DM_get_patch_seam_tag(int& rtn_err, DS_dmod* dmod, int seam_number);
DS_dmod* DM_find_patch_by_tag(int& rtn_err, DS_dmod* dmod, int tag);
DS_dmod* DM_find_patch_by_entity(int& rtn_err, DS_dmod* dmod, void* entity);
DS_dmod* DM_find_patch_by_tag_flag(int& rtn_err, DS_dmod* dmod, int tag_flag, int& walk_flag);

// Seam builders (new curves in model space, the caller owns the array and the curves) and square zones.
// Codes: -149 pfunc not null on entry, -207 domain_flag, -151 null pointer (also min, max, cpt, axis1, axis2),
// -123 a point off the domain, -202 / -203 radius too large / not positive, -136 the ellipse leaves the
// domain, -119 no shape.
void DM_build_square_seam(int& rtn_err, DS_dmod* dmod, int domain_flag, double* min, double* max, int& pfunc_count,
                          DS_pfunc**& pfunc);
void DM_build_fillet_square_seam(int& rtn_err, DS_dmod* dmod, int domain_flag, double* min, double* max,
                                 double radius, int& pfunc_count, DS_pfunc**& pfunc);
void DM_build_ellipse_seam(int& rtn_err, DS_dmod* dmod, int domain_flag, double* cpt, double* axis1, double* axis2,
                           double* min, double* max, int& pfunc_count, DS_pfunc**& pfunc);
DS_zone* DM_build_square_zone(int& rtn_err, DS_dmod* dmod, int domain_flag, double* min, double* max);
void DM_delete_zone(int& rtn_err, DS_zone*& zone);

#endif
