#ifndef DS_dmod_h
#define DS_dmod_h

#include "DS_dvec_block.h"

class DS_pfunc;
class DS_energy_eqns;
class DS_cstrn;
class DS_load;
class DS_point_cstrn;
class DS_area_zone_cstrn;
class DS_link_mesh;

// Flags word of a model: even bits say a piece must be rebuilt, the odd bit above it that it was rebuilt
// since the last solve.
enum DS_DMOD_FLAGS : unsigned
{
  DMOD_STIFF_DIRTY = 0x1,
  DMOD_STIFF_NEW = 0x2,
  DMOD_LOAD_DIRTY = 0x4,
  DMOD_LOAD_NEW = 0x8,
  DMOD_CSTRN_EQN_DIRTY = 0x10,
  DMOD_CSTRN_EQN_NEW = 0x20,
  DMOD_CSTRN_RHS_DIRTY = 0x40,
  DMOD_CSTRN_RHS_NEW = 0x80,
  DMOD_LAMBDA_DIRTY = 0x100,
  DMOD_LAMBDA_NEW = 0x200,
  DMOD_LAMBDA_RHS_DIRTY = 0x400,
  DMOD_LAMBDA_RHS_NEW = 0x800,
  DMOD_FIXED_DIRTY = 0x1000,
  DMOD_DOF_ROW_MAP_NEW = 0x2000,
  DMOD_CSTRN_SET_DIRTY = 0x4000,
  DMOD_DOF_RENUMBER = 0x8000,
  DMOD_STRUCTURE_NEW = 0x10000,
  DMOD_HINT_PENDING = 0x20000,
  DMOD_HINT_MOVED = 0x40000,
  DMOD_HINT_DEFAULT_SET = 0x80000,
  DMOD_HINT_DEFAULT_CLEARED = 0x100000,
  DMOD_HINT_DOMAIN = 0x200000,
  DMOD_HINT_ELEVATED = 0x400000,
  DMOD_HINT_PARENT_MOVED = 0x800000,
  DMOD_DYNAMICS = 0x1000000,
  DMOD_DEF_SHAPE_DIRTY = 0x2000000,
  DMOD_SNAPSHOT = 0x4000000
};

// A deformable model: one shape with the weights of its deformation energy, its constraints and loads, its
// equation system and display settings; a node of a patch tree (patches are children over sub-boxes of the
// parent's domain, held by seam constraints). Roots may be members of a link mesh.
//
// walk_flag: 0 this model; 1 this model and its offspring; 2 this model, its later siblings and all their
// offspring.
class DS_dmod
{
public:
  DS_dmod(const DS_dmod&) = delete;
  DS_dmod& operator=(const DS_dmod&) = delete;
  virtual ~DS_dmod();

  // Virtual operations.
  virtual DS_dmod* make_patch(void* entity, double* min_pt, double* max_pt, int seam_count, DS_pfunc** seams,
                              void** seam_data, int refinement, int* next_tag, int draw_state) = 0;
  virtual DS_dmod* clone(int walk_flag) = 0;
  virtual int get_alpha(int domain_dim, double* out) const = 0;
  virtual int set_alpha(int domain_dim, const double* in, int walk_flag) = 0;
  virtual int get_beta(int domain_dim, double* out) const = 0;
  virtual int set_beta(int domain_dim, const double* in, int walk_flag) = 0;
  virtual void get_end_conds(int* end_cond_u, int* singular_u, int* end_cond_v, int* singular_v) const;
  // Fills elem_stiff and elem_mass for one element; its dof count and dofs.
  virtual void elem_stiffness(int elem, int* n, int** dof_map) = 0;
  // As elem_stiffness, and counts failed consistency tests (the count is returned).
  virtual int check_elem_stiffness(int elem, int* n, int** dof_map) = 0;

  // Tree.
  DS_dmod* get_root_dmod();
  int add_child_patch(DS_dmod* child);
  int rm_child_patch(DS_dmod* child);
  int is_child(const DS_dmod* model) const;
  int tree_contains(const DS_dmod* model) const;
  DS_dmod* activate_patch_by_tag(int tag);
  DS_dmod* find_patch_by_tag(int tag);
  DS_dmod* find_patch_by_entity(const void* entity);
  void scale_domain_pt(double* out, const double* in) const;
  void unscale_domain_pt(const double* in, double* out) const;
  void offset_tags(int offset, int walk_flag);
  int max_tag(int walk_flag) const;
  int get_integral_degree() const;
  int dof_count_over(int walk_flag) const;
  int sibling_dof_count() const;
  double min_elem_size(int walk_flag) const;
  void get_default_shape(int* out) const;
  int get_interior_state() const;
  // Product of the domain scales from this model up to the root.
  double total_domain_scale() const;

  // Setters over a walk.
  int set_draw_state(int draw_state, int walk_flag);
  int set_mesh_count(int mesh_u, int mesh_v, int walk_flag);
  int set_comb_graphics(int comb_pt_count, double comb_gain, int walk_flag);
  void set_disp_gain(double disp_gain, int walk_flag);
  void set_gamma(double gamma, int walk_flag);
  void set_delta(double delta, int walk_flag);
  void set_dynamics(double dt, double mass, double damp, int walk_flag);
  void set_interior_state(int state, int walk_flag);
  void set_default_shape(int shape_flag, int walk_flag);
  void split(int split_pt_count, double* split_pts, int flag, int walk_flag);
  void elevate_degree(int walk_flag, int cont_flag);
  int extrapolate();
  void shift_domain(const double* offset, int walk_flag);
  int scale_domain(double scale, int walk_flag);
  void set_end_conds(int end_cond_u, int singular_u, int end_cond_v, int singular_v);

  // Marking.
  void mark_changed();
  void mark_tree_changed(int walk_flag);
  void mark_fixed_dirty(int walk_flag);
  void mark_dof_renumber(int walk_flag);
  int add_change_hint(int hint);
  void mark_domain_changed();
  // The hint word handed to constraints and loads.
  int hint_word() const;

  // Constraint list.
  void add_cstrn(DS_cstrn* cstrn, int side);
  DS_dmod* rm_cstrn(DS_cstrn* cstrn, int need_delete_right, int mesh_flag);
  DS_cstrn* find_cstrn_by_tag(int tag, DS_dmod** owner, int walk_flag);
  void update_cstrn_marks(DS_cstrn* cstrn, int after);
  int set_cstrn_state(DS_cstrn* cstrn, int on);
  int convert_cstrn(DS_cstrn* cstrn);
  int set_cstrn_behavior(DS_cstrn* cstrn, unsigned behavior);
  int set_area_cstrn_flag(DS_area_zone_cstrn* cstrn, int zone_flag);
  int set_pt_cstrn_xyz(DS_point_cstrn* cstrn, int kind, const double* image_pt);
  int set_pt_cstrn_uv(DS_point_cstrn* cstrn, const double* domain_pt);
  // The next constraint after c in this model's list (next1 or next2 by side), null at the end.
  DS_cstrn* next_cstrn(const DS_cstrn* c) const;

  // Load list.
  void add_load(DS_load* load);
  void rm_load(DS_load* load);
  int set_load_gain(DS_load* load, double gain);
  int set_load_pt_uv(DS_load* load, const double* domain_pt);
  DS_load* find_load_by_tag(int tag, DS_dmod** owner, int walk_flag);
  DS_load* find_load_by_type(int type, DS_dmod** owner, int walk_flag);

  // Picking by image line (the line p0-p1 in image space): over the walk, patches whose draw_state shares a bit
  // with draw_mask; candidates by distance plus 0.05 times the line parameter. The item's model in *owner.
  int find_dof_by_image_line(const double* p0, const double* p1, double max_dist, double* dist, double* t,
                             DS_dmod** owner, int draw_mask, int walk_flag);
  DS_cstrn* find_cstrn_by_image_line(const double* p0, const double* p1, double max_dist, int* which, double* dist,
                                     double* t, DS_dmod** owner, int draw_mask, int seam_mask, int walk_flag);
  DS_load* find_load_by_image_line(const double* p0, const double* p1, double max_dist, int* which, double* dist,
                                   double* t, DS_dmod** owner, int draw_mask, int walk_flag);
  // Nonzero when a shape of the walk is hit: the image point, its line parameter and the domain point.
  int xsect_by_image_line(const double* p0, const double* p1, double max_dist, double* image_pt,
                          double* image_line_u, double* domain_pt, DS_dmod** owner, int walk_flag);

  // Display count.
  int get_draw_count(int dof_mask, int gauss_mask, int seam_comb_mask, int seam_pt_mask, int mesh_u_mask,
                     int mesh_v_mask, int knot_mask, int* shape_count, int walk_flag) const;

  // Assembly and solve.
  int solve(int iter_count, int walk_flag, double max_move_sq);
  void build_eqns();
  int eqns_mask() const;
  int after_solve(int iter_count, int iteration, double max_move_sq, int solver_result);
  void give_up();
  void set_shape_from(int which);
  void update_dependents(int walk_flag);
  void check_eqns_size(int walk_flag);
  void build_dof_row_map(int walk_flag, int flag);
  void number_dof_rows(int walk_flag);
  void rebuild_cstrn_set(int walk_flag);
  void renumber_joint_dofs(int walk_flag);
  void copy_displacement();
  void snapshot_solution();
  void build_cstrn_rows();
  void assemble_stiffness();
  void build_cstrn_rhs();
  void build_load_vector();
  void build_lambda_rows();
  void build_lambda_row_rhs();
  void restore_cstrn_targets();
  void forget_cstrn_targets();
  DS_dvec_block* update_dynamics_load();
  double refine_fit(double err_size, double* residual, double* beg_err, double* end_err, int walk_flag);

  // Fields, in order.
  int type;
  int tag;
  DS_dmod* parent = nullptr;
  DS_dmod* sibling = nullptr;
  DS_dmod* child = nullptr;
  DS_link_mesh* link_mesh = nullptr;
  int seam_count = 0;
  int continuity = 1;
  DS_cstrn** seams = nullptr;
  double domain_scale = 1.0;
  DS_dmod* active_patch;
  int tag_counter;
  void* dmod_entity = nullptr;
  int draw_state;
  int mesh_u = 20;
  int mesh_v = 20;
  int comb_pt_count = 10;
  double comb_gain = 1.0;
  double disp_gain = 1.0;
  double gamma;
  double delta;
  double dt;
  double mass;
  double damp;
  DS_pfunc* pfunc;
  unsigned int flags = 0x03005555;
  double last_move = 0.0;
  DS_energy_eqns* eqns = nullptr;
  DS_dvec_block elem_stiff;
  DS_dvec_block elem_mass;
  int load_count = 0;
  DS_load* loads = nullptr;
  int cstrn_count = 0;
  DS_cstrn* cstrns = nullptr;
  int mesh_index = 0;
  int joint_offset = 0;

  // Sizes seams (capacity a multiple of 8, freed at 0); allocation failure reports -24.
  void resize_cstrn_slots(int count);

protected:
  DS_dmod(int type, int tag, int draw_state, DS_pfunc* pfunc, double gamma, double delta, double dt, double mass,
          double damp);
  // Copy of every field but the tree links and the mesh; lists, shape and system deep-copied.
  DS_dmod(const DS_dmod& iOther, int walk_flag);
  // Clones the children (walk 1, 2, 3) and the next sibling (walk 2) into this copy.
  void CloneTree(const DS_dmod& iOther, int walk_flag);
  void ReleaseParts();
};

#endif
