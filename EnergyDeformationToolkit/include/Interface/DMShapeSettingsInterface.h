#ifndef DMShapeSettingsInterface_h
#define DMShapeSettingsInterface_h

#include "DS_cstrn.h"

class DS_dmod;

// Settings of a constraint named by tag. Each finds the constraint through DM_find_cstrn_by_tag (its patch
// becomes the active one): -151 null model, -120 no constraint with the tag.
// The state bit (0 or 1); the code on failure, 0 after a caught exception.
int DM_get_cstrn_state(int& rtn_err, DS_dmod* dmod, int tag);
// state_flag 0 off, 1 on, -1 the opposite. -182 state_flag outside -1..1, -139 the state did not take,
// -123 the constraint refused to rebuild.
void DM_set_cstrn_state(int& rtn_err, DS_dmod* dmod, int tag, int state_flag);
// The rights bits (1 delete, 2 convert); the code on failure, 0 after a caught exception.
int DM_get_cstrn_rights(int& rtn_err, DS_dmod* dmod, int tag);
// The tangent gain; 1.0 on every failure.
double DM_get_cstrn_tangent_gain(int& rtn_err, DS_dmod* dmod, int tag);
// The tag kind (see DM_tag_type_of_cstrn) and source kind; outputs unchanged on failure.
void DM_get_cstrn_type_id(int& rtn_err, DS_dmod* dmod, int tag, int& type_id, DS_CSTRN_SRC& src_type);
// The caller's data of the constraint's first (tgt 1) or second (tgt 2) model; -204 for another tgt. A
// constraint whose two models are one model has one slot for both.
void* DM_get_cstrn_src_data(int& rtn_err, DS_dmod* dmod, int tag, int tgt);
void DM_set_cstrn_src_data(int& rtn_err, DS_dmod* dmod, int tag, int tgt, void* src_data);
// The zone flag of an area constraint; -120 also for a constraint of another kind.
int DM_get_area_cstrn_flag(int& rtn_err, DS_dmod* dmod, int tag);
// zone_flag 0, 1 or -1 (the opposite); -209 otherwise, -120 also for a constraint of another kind.
void DM_set_area_cstrn_flag(int& rtn_err, DS_dmod* dmod, int tag, int zone_flag);

// Settings of a model's shape; the tangent gain of a constraint.

// Always -215: the tangent gain cannot be set through the interface (no error frame, nothing looked up).
void DM_set_cstrn_tangent_gain(int& rtn_err, DS_dmod* dmod, int tag, double tangent_gain);
// -151 null model, outputs unchanged.
void DM_get_end_conds(int& rtn_err, DS_dmod* dmod, int& end_cond_u, int& singular_u, int& end_cond_v,
                      int& singular_v);
// -102 null model, -104 a child patch, -161 an end condition outside 0..2, -162 (surfaces) a singularity flag
// outside 0..3. A curve passes singular_u, end_cond_v and singular_v to the kernel unchecked.
void DM_set_end_conds(int& rtn_err, DS_dmod* dmod, int end_cond_u, int singular_u, int end_cond_v, int singular_v);
// -151 (also the result) for a null model; -1 after a caught exception.
int DM_get_interior_state(int& rtn_err, DS_dmod* dmod);
// -151 null model, -180 interior_state not 0 or 1, -155 walk_flag outside 0..2.
void DM_set_interior_state(int& rtn_err, DS_dmod* dmod, int interior_state, int walk_flag);

#endif
