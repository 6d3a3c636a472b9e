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
void DM_convert_dpt_array_from_pfunc(int& rtn_err, DS_dmod* patch, DS_pfunc* shape, int domain_flag, int pt_size,
                                     int pt_count, double* pts);

// The tag counter of the root (-151 for a null model, also the result of the getter).
int DM_get_tag_count(int& rtn_err, DS_dmod* dmod);
void DM_set_tag_count(int& rtn_err, DS_dmod* dmod, int tag_count);
// DS_TAGS kind of what the tag names: 1 for a control point (tag <= -500, no lookup), a patch (made active),
// a load, then a constraint; -151 null model, -120 nothing with that tag (0 returned on failure).
int DM_classify_tag(int& rtn_err, DS_dmod* dmod, int tag);
// Removes the patch, constraint or load with the tag and returns its kind; detached_dmod receives a model a
// link removal split from the mesh. -102 null model, -111 a root patch, -141 a constraint without the delete
// right when deletable_flag is 1, -120 nothing with that tag.
int DM_rm_tag_object(int& rtn_err, DS_dmod* dmod, int tag, DS_dmod*& detached_dmod, int deletable_flag);
// Domain point of a point pressure (type 2), a spring (4) or a point constraint (8) in the domain_flag space.
// -102 null model, -150 null dpt, -207 domain_flag, -120 no such tag, -145 a kind without a domain point.
void DM_get_pt_uv(int& rtn_err, DS_dmod* dmod, int tag, int domain_flag, double* dpt, int& type);
// Moves that domain point; returns the kind moved. -151 null dpt, else the codes of DM_get_pt_uv.
int DM_set_pt_uv(int& rtn_err, DS_dmod* dmod, int tag, int domain_flag, double* dpt);
// Image point of a tagged object (control point -500 - tag of the active patch, load or constraint point);
// pt_index picks a vector end, a constraint target or a spring of a set. -102 null model, -150 null p0,
// -120 no such tag, -165 an index out of range, -146 nothing to read.
void DM_get_pt_xyz(int& rtn_err, DS_dmod* dmod, int tag, int pt_index, double* p0, int& type);
// Moves that point to p0 (dir_flag 0), to the pick line p0-p1 met in a drag plane (1) or along an axis (2);
// returns the kind moved. -166 dir_flag, -151 null p0 / p1, -147 a pick line parallel to the drag plane,
// -165 an index out of range, -146 nothing to move.
int DM_set_pt_xyz(int& rtn_err, DS_dmod* dmod, int tag, int pt_index, double* p0, double* p1, int dir_flag);

// Tag and kind pairs of a patch: itself, its parent, next sibling, first child ((-1, 0) when absent), then its
// constraints and loads in ascending tag order; tag_count pairs, the array new (free with DM_free).
// -151 null model, -149 tag_summary not null on entry, -24 memory exhausted.
void DM_get_tag_summary(int& rtn_err, DS_dmod* dmod, int& tag_count, int*& tag_summary);
// Tags of the root and its chain of next siblings (a link mesh's roots from its base model); new array (DM_free).
// -151 null model, -149 sibling_list not null on entry.
void DM_get_sibling_list(int& rtn_err, DS_dmod* dmod, int& sibling_count, int*& sibling_list);

#endif
