#ifndef DSDmodFixedDofs_h
#define DSDmodFixedDofs_h

class DS_cstrn;
class DS_dmod;
class DS_energy_eqns;
class DS_patch_link_cstrn;

// Marks with 0, in map, the dofs of model that the constraint fixes by dof rows: a curve constraint's touched
// dofs; a link's position (and tangent) rows of model's side when held at level 1 (with flag).
void ds_mark_fixed_dofs(DS_cstrn* c, DS_dmod* model, int flag, int* map);

// Link constraints as the models and link meshes see them.
DS_cstrn* ds_link_as_cstrn(DS_patch_link_cstrn* link);
DS_patch_link_cstrn* ds_as_link(DS_cstrn* c);
// The row map of model's side for order 8 (position) or 32 (tangent); null when model is neither side.
const int* ds_link_row_map(DS_patch_link_cstrn* link, const DS_dmod* model, int order);
// Entries of that map (the dof count of model's side when the link was last sized).
int ds_link_row_map_size(DS_patch_link_cstrn* link, const DS_dmod* model);
// The link's distance error on model's side (position and angle errors out).
double ds_link_errors(DS_patch_link_cstrn* link, DS_dmod* model, double* pos_err, double* ang_err);
void ds_link_add_joint_rows(DS_patch_link_cstrn* link, int count1, int offset1, const int* joint_dofs1, int count2,
                            int offset2, const int* joint_dofs2, DS_energy_eqns* eqns, int first_row);
void ds_link_add_joint_rhs(DS_patch_link_cstrn* link, int count1, int offset1, const int* joint_dofs1, int count2,
                           int offset2, const int* joint_dofs2, DS_energy_eqns* eqns, int first_row);

#endif
