#ifndef DMTagInterface_h
#define DMTagInterface_h

class DS_dmod;
class DS_pfunc;

// Tag flags, the tag counter and the kinds tags name, shared by every tag-addressed DM_ function.
// Tag flag: 1 the active patch, -1 the active patch (a linked root gives the mesh's base model), 2 / -2 the
// root, t / -t the patch tagged |t|. The chosen patch becomes active; walk_flag is written on success only.
// Codes: -102 null model, -152 tag_flag 0, -103 no active patch, -114 no patch with that tag.
DS_dmod* DM_parse_tag_flag(int& rtn_err, DS_dmod* dmod, int tag_flag, int& walk_flag);
// Raises the root's tag counter by one and returns it; -151 (also the result) for a null model.
int DM_assign_next_tag(int& rtn_err, DS_dmod* dmod);
// DS_TAGS of a constraint: 1 -> 8, 2 -> 10 (one more for a seam, source kind 3), 3 -> 16, 5 -> 17, else 0.
int DM_tag_type_of_cstrn(int type_id, int src_type);
// Merges two ascending parameter lists with labels into new arrays (DM_free) of room count_a + count_b;
// values within DS_tolerance of the last merged one are absorbed, keeping the smaller label.
void DM_merge_param_lists(int count_a, const double* values_a, const int* labels_a, int count_b,
                          const double* values_b, const int* labels_b, int& merged_count, double*& merged_values,
                          int*& merged_labels);
// Describes a constraint's domain curve in the domain_flag space of patch: "straight" (2 points), "parabola"
// (3), "curve" (0) for a B-spline or NURBS curve, "circ" (centre and both axes) for an ellipse; other shapes
// write nothing. shape_name holds 20 characters, pts 6 doubles.
void DM_get_cstrn_curve_shape(DS_pfunc* curve, int domain_flag, DS_dmod* patch, char* shape_name, int& pt_count,
                              double* pts);
// Domain points and vectors converted in place from the domain_flag space into patch's shape space (2 leaves
// them); errors of the conversions stay in rtn_err.
void DM_convert_dpt_to_pfunc(int& rtn_err, DS_dmod* patch, DS_pfunc* shape, int domain_flag, int pt_size,
                             double* pt);
void DM_convert_dvec_to_pfunc(int& rtn_err, DS_dmod* patch, DS_pfunc* shape, int domain_flag, int pt_size,
                              double* vec);
void DM_convert_dpt_array_to_pfunc(int& rtn_err, DS_dmod* patch, DS_pfunc* shape, int domain_flag, int pt_size,
                                   int pt_count, double* pts);
// A domain point of patch's shape converted in place into the domain_flag space (2 leaves it).
void DM_convert_dpt_from_pfunc(int& rtn_err, DS_dmod* patch, DS_pfunc* shape, int domain_flag, int pt_size,
                               double* pt);

#endif
