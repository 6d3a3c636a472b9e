#ifndef DS_link_mesh_h
#define DS_link_mesh_h

class DS_dmod;
class DS_cstrn;
class DS_energy_eqns;
class DS_patch_link_cstrn;
class DS_link_mesh;

// One link of a mesh: the link constraint (owned) between two member models.
class DS_link_mesh_node
{
public:
  DS_link_mesh_node(DS_dmod* dmod1, DS_dmod* dmod2, DS_patch_link_cstrn* link, DS_link_mesh* mesh,
                    DS_link_mesh_node* next);
  DS_link_mesh_node(const DS_link_mesh_node&) = delete;
  DS_link_mesh_node& operator=(const DS_link_mesh_node&) = delete;
  ~DS_link_mesh_node();

  // Marks as joint (-1) the control points the link holds relative to the other model.
  void mark_joint_dofs(DS_dmod* only);

  DS_dmod* dmod1;
  DS_dmod* dmod2;
  DS_patch_link_cstrn* link;
  DS_link_mesh* mesh;
  DS_link_mesh_node* next;
};

// Root models joined by link constraints, solved jointly: each member condenses its system onto its joint
// dofs, the mesh solves the joint system with the link rows, then each member finishes its own solve.
// Mesh dirty bits: 0x1 structure, 0x4 joint stiffness, 0x10 joint load, 0x40 joint rows, 0x100 joint row
// right-hand sides, 0x400 joint lambda rows, 0x1000 joint lambda right-hand sides, 0x4000 joint start
// solution; each odd bit above says the piece is new.
class DS_link_mesh
{
public:
  DS_link_mesh(DS_dmod* seed, int tag);
  DS_link_mesh(const DS_link_mesh&) = delete;
  DS_link_mesh& operator=(const DS_link_mesh&) = delete;
  ~DS_link_mesh();

  int add_dmod(DS_dmod* model, int* tag_offset);
  int add_link(DS_patch_link_cstrn* link, int tag);
  DS_dmod* remove_link(int tag, int mesh_flag);
  DS_link_mesh_node* find_link_node(const DS_cstrn* link) const;
  DS_link_mesh_node* find_link_by_tag(int tag, DS_link_mesh_node** prev) const;
  int solve(int iter_count, int flag, double max_move_sq);
  // The node whose link is nearest the pick line p0-p1 (squared distance within max_dist squared, then the
  // lower distance plus 0.05 t), among links with a model drawn under draw_mask; null when none.
  DS_link_mesh_node* find_link_by_image_line(const double* p0, const double* p1, double max_dist, int* which,
                                             double* dist, double* t, int draw_mask);

  void rebuild_structure();
  int solve_members();
  void size_joint_eqns();
  void copy_joint_start();
  void build_joint_stiffness();
  void build_joint_load();
  void build_joint_rows();
  void build_joint_rhs();
  void build_joint_lambda();
  void build_joint_lambda_rhs();
  void scatter_joint_solution();
  int finish_members(int iter_count, int iteration, double max_move_sq, int solver_result);
  void give_up_members();
  void solve_member_patches(int iter_count, double max_move_sq);
  // Joint solve mask from the dirty word.
  int joint_mask() const;
  // Takes a member out of its mesh before it is deleted: its links go with a split, then it leaves the chain
  // alone; a mesh left without members is deleted.
  static void remove_member(DS_dmod* model);

  int tag;
  int dirty = 0x5555;
  DS_dmod* base;
  int dof_total = 0;
  int joint_total = 0;
  int image_dim = 0;
  int moved_row_total = 0;
  int lambda_total = 0;
  DS_energy_eqns* joint_eqns = nullptr;
  int node_count = 0;
  DS_link_mesh_node* nodes = nullptr;

private:
  void DeleteNodes();
  // Regroups the members by the remaining links; those outside the base's group leave the chain, in chain
  // order, and the first of them is returned (null when all stay).
  DS_dmod* SplitOffChain();
  // Joint dofs of a member after its reduction: the dof indices at order positions free .. free + joint.
  static const int* JointDofs(const DS_dmod* model);
  // The link rows (or only their right-hand sides) of every node from first_row on.
  void AddLinkTerms(int first_row, bool rows);
};

#endif
