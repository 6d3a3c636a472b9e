#ifndef DMLoadInterface_h
#define DMLoadInterface_h

class DS_dmod;
class DS_load;
class DS_pfunc;

// Loads addressed by tag. Domain points come out in the domain_flag space (0 the model's domain, 1 the
// unit space, 2 the shape's own). A load found outside the active patch makes its model the active patch.
// Codes: -151 null model, -150 a required output array null, -207 domain_flag out of range, -120 no load
// of the function's kind with the tag.

// Making loads. tag_flag picks the receiving patch (made active); each returns the new load's tag, or the
// negative code also left in rtn_err with nothing added. tag -1 draws the next tag of the tree (given back
// when the load is refused); 0 and below -1 give -160. Further codes: -102 null model, -151 a required point
// or curve null, -163 negate_flag, -164 pt_count, -181 ipt_flag, -207 domain_flag, -123 a load not on the
// shape, -132 / -133 / -135 curve dimensions.
int DM_add_pt_press(int& rtn_err, DS_dmod* dmod, int tag_flag, int domain_flag, double* dpt, double gain,
                    int negate_flag, int tag);
// A null end is the end of the shape's domain.
int DM_add_dist_press(int& rtn_err, DS_dmod* dmod, int tag_flag, int domain_flag, double* domain_min,
                      double* domain_max, double gain, int negate_flag, int tag);
// A null vector is the shape's normal at the middle of its domain.
int DM_add_vector_load(int& rtn_err, DS_dmod* dmod, int tag_flag, double* image_vec, double gain, int tag);
// A null point lies 5 units along the normal from the middle of the shape.
int DM_add_attractor(int& rtn_err, DS_dmod* dmod, int tag_flag, double* image_pt, int power, double gain, int tag);
// ipt_flag 0: the free point is the shape's present point at dpt (ipt ignored).
int DM_add_spring(int& rtn_err, DS_dmod* dmod, int tag_flag, int domain_flag, double* dpt, double* ipt, int ipt_flag,
                  double gain, int tag);
int DM_add_spring_set(int& rtn_err, DS_dmod* dmod, int tag_flag, int domain_flag, int pt_count, double* domain_pts,
                      double* free_pts, double gain, int tag);
// The load owns both curves from its construction on; domain_flag 0 scales src_C_pfunc in place. A null
// src_W_pfunc is fitted to the image of the domain curve.
int DM_add_crv_load(int& rtn_err, DS_dmod* dmod, int tag_flag, int domain_flag, DS_pfunc* src_C_pfunc,
                    DS_pfunc* src_W_pfunc, double gain, int tag);

// The load with the tag: the active patch first, then the whole tree from the root.
DS_load* DM_find_load_by_tag(int& rtn_err, DS_dmod* dmod, int tag, int& patch_tag);
void DM_get_pt_press(int& rtn_err, DS_dmod* dmod, int tag, int domain_flag, double* dpt, double& gain,
                     int& negate_flag);
void DM_get_dist_press(int& rtn_err, DS_dmod* dmod, int tag, int domain_flag, double* domain_min, double* domain_max,
                       double& gain, int& negate_flag);
void DM_get_vector_load(int& rtn_err, DS_dmod* dmod, int tag, double* image_vec, double& gain);
void DM_get_attractor(int& rtn_err, DS_dmod* dmod, int tag, double* image_pt, int& power, double& gain);
void DM_get_spring(int& rtn_err, DS_dmod* dmod, int tag, int domain_flag, double* dpt, double* free_pt,
                   double* base_pt, double& gain);
// domain_pts comes back new (the caller frees it with delete[]); free_pts and base_pts point into the set.
// -149 when all three pointers are set on entry.
void DM_get_spring_set(int& rtn_err, DS_dmod* dmod, int tag, int domain_flag, int& pt_count, double*& domain_pts,
                       double*& free_pts, double*& base_pts, double& gain);
// Free-to-base distance of a spring, the longest one of a spring set; the code as a double on failure.
double DM_get_spring_length(int& rtn_err, DS_dmod* dmod, int tag);
// The load's own curves (still owned by the load).
void DM_get_curve_load(int& rtn_err, DS_dmod* dmod, int tag, DS_pfunc*& src_C_pfunc, DS_pfunc*& src_W_pfunc,
                       double& gain);
double DM_get_load_gain(int& rtn_err, DS_dmod* dmod, int tag);
// group_flag 0: the load with the tag (type out); 1: every load of kind type on the active patch (type in).
// inc_flag 1 adds gain to the present one. -183 inc_flag, -184 group_flag, -103 no active patch.
void DM_set_load_gain(int& rtn_err, DS_dmod* dmod, int& type, int tag, double gain, int group_flag, int inc_flag);
// A negative power is stored as 0.
void DM_set_attractor_power(int& rtn_err, DS_dmod* dmod, int tag, int power);
// DS_TAGS kind of the load's type; 0 on failure.
int DM_get_load_type_id(int& rtn_err, DS_dmod* dmod, int tag);
// Replaces the load (point pressure, spring, spring set, curve load) with the tag by point or curve
// constraints, or the point or curve constraint with the tag by a spring or a curve load of gain 100; returns
// the new object's tag (the last one made). -102 null model, -120 no such tag, -140 no right to convert,
// -142 a source kind that cannot be converted, -143 another load kind, -144 another constraint type, -123 the
// kept constraint could not be switched off.
int DM_convert_cstrns_and_loads(int& rtn_err, DS_dmod* dmod, int tag);
// DS_TAGS kind of a load type: 1 -> 2, 2 -> 3, 3 -> 7, 4 -> 14, 5 -> 15, 6 -> 4, 7 -> 5, 8 -> 6, else 0.
int DM_tag_type_of_load(int type_id);

#endif
