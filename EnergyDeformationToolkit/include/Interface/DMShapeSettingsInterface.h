#ifndef DMShapeSettingsInterface_h
#define DMShapeSettingsInterface_h

class DS_dmod;

// Settings of a model's shape and the tangent gain of a constraint.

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
