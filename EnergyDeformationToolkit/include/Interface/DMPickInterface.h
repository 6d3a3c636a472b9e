#ifndef DMPickInterface_h
#define DMPickInterface_h

class DS_dmod;

// Picking along a line p0-p1 of model space, the kernel's two tolerances and the vector spring.

// The tag under the pick line over dmod's tree (loads, constraints, links, then control points; a candidate
// scores its distance plus 0.05 times its place along the line). The picked object's patch becomes active.
// A control point answers -500 minus its index, with rtn_err -120; nothing picked answers -120, pt_index -1.
// -102 null model or pick point, -167 max_dist not above DS_tolerance * 0.001 (both also the result).
int DM_find_tag_by_image_line(int& rtn_err, DS_dmod* dmod, double* p0, double* p1, double max_dist, int& pt_index);
// Where the pick line meets a shape of the walk: image point, place along the line and domain point in the
// domain_flag space; the patch hit becomes active. -151 null model or pick point, -150 null output point,
// -207 domain_flag, -148 no hit.
void DM_xsect_dmod_by_image_line(int& rtn_err, DS_dmod* dmod, int walk_flag, double* p0, double* p1, double max_dist,
                                 double& image_line_u, int domain_flag, double* domain_pt, double* image_pt);

// DS_tolerance and DS_angle_tol. Setting needs a positive distance tolerance (-178, nothing changed).
void DM_get_tolerance(int& rtn_err, double& dist_tol, double& ang_tol);
void DM_set_tolerance(int& rtn_err, double dist_tol, double ang_tol);

// A spring pulling a derivative at a domain point towards a target vector (vec_kind on a surface: 0 the
// normal, 1 the first tangent, 2 the second); vec_flag 1 gives vec as the target, else the shape's present
// one. Journals nothing. Returns the tag, or the negative code also in rtn_err: the codes of the tag flag
// and the point conversion, -151 null dpt (or null vec with vec_flag 1), -123 a point off the domain.
int DM_add_VectorSpring(int& rtn_err, DS_dmod* dmod, int tag_flag, int domain_flag, int vec_kind, double* dpt,
                        double* vec, int vec_flag, double gain, int tag);

#endif
