#ifndef DS_cstrn_h
#define DS_cstrn_h

class DS_dmod;
class DS_energy_eqns;

// Kinds of constraint (type_id).
enum DS_CSTRN_TYPE
{
  ds_point_cstrn = 1,
  ds_curve_cstrn = 2,
  ds_link_cstrn = 3,
  ds_area_cstrn = 5,
  ds_failed_cstrn = 6 // construction failed: the caller deletes it
};

// Where a constraint comes from; fixes the rights a constructor gives it.
enum DS_CSTRN_SRC
{
  ds_src_fixed = 0,      // no rights; a curve given by a function only
  ds_src_switchable = 1, // may be switched; a curve given by a parametric function only
  ds_src_user = 2,       // may be deleted and switched: every user constraint
  ds_src_seam = 3,       // a patch seam held against the parent model (dmod2)
  ds_src_link = 4        // link constraints
};

// Caller's domain-curve function of a curve or link constraint: for parameter s the domain point C (2), its
// derivative Cs (2), the target W (3), the target's partials Wu, Wv (3 each) and a squared distance.
typedef void (*DS_CW_FUNC)(void* src_data, double s, double* C, double* Cs, double* W, double* Wu, double* Wv,
                           double& dist2);

// Behaviour word bits.
enum : unsigned
{
  DS_CST_DELETABLE = 0x1,
  DS_CST_STOPPABLE = 0x2,
  DS_CST_ON = 0x4,
  DS_CST_POS_1 = 0x8,
  DS_CST_POS_LINK_1 = 0x10,
  DS_CST_TAN_1 = 0x20,
  DS_CST_TAN_LINK_1 = 0x40,
  DS_CST_CURV_1 = 0x80,
  DS_CST_CURV_LINK_1 = 0x100,
  DS_CST_POS_2 = 0x200,
  DS_CST_POS_LINK_2 = 0x400,
  DS_CST_TAN_2 = 0x800,
  DS_CST_TAN_LINK_2 = 0x1000,
  DS_CST_CURV_2 = 0x2000,
  DS_CST_CURV_LINK_2 = 0x4000,
  DS_CST_IPT_GIVEN = 0x8000,
  DS_CST_VEC_GIVEN = 0x10000,
  DS_CST_IPT_SAVED = 0x20000,
  DS_CST_VECS_SAVED = 0x40000,
  DS_CST_LINK_DOFS_DIRTY = 0x80000,
  DS_CST_LINK_COUPLING_DIRTY = 0x100000,
  DS_CST_LINK_RHS_DIRTY = 0x200000,
  DS_CST_POS_ROWS_1 = 0x400000,
  DS_CST_POS_ROWS_2 = 0x800000,
  DS_CST_TAN_ROWS_1 = 0x1000000,
  DS_CST_TAN_ROWS_2 = 0x2000000,
  DS_CST_CURV_ROWS_1 = 0x4000000,
  DS_CST_CURV_ROWS_2 = 0x8000000,
  DS_CST_STORED = 0x10000000,
  DS_CST_NORM = 0x20000000,
  DS_CST_SETTABLE = 0x30007ff8 // the bits a caller may set
};

// A hard condition on a model's shape, written as rows of C x = e (x the offsets from the default shape)
// into the model's equation system. Lives in the list of dmod1 (next1) and, for a link, also of dmod2
// (next2); walking model m's list goes to next1 when m is dmod1, next2 when it is dmod2, and ends otherwise.
class DS_cstrn
{
public:
  DS_cstrn(int type_id, int tag, DS_CSTRN_SRC src_type, void* src_data, unsigned behavior, double tang_gain,
           DS_dmod* dmod1, DS_dmod* dmod2, DS_cstrn* next1);
  // Copies every field but the two list links (null): lists are copied by copy_list.
  DS_cstrn(const DS_cstrn& iOther);
  // Scalar fields only; links and models stay.
  DS_cstrn& operator=(const DS_cstrn& iOther);

  // Virtual operations, in slot order.
  virtual DS_cstrn* make_copy() = 0;
  virtual ~DS_cstrn();
  virtual int pos_row_count(DS_dmod* model);
  virtual int tang_row_count(DS_dmod* model);
  virtual int curv_row_count(DS_dmod* model);
  virtual int lambda_row_count(DS_dmod* model);
  // 0 without right 0x2; else switches bit 0x4, 1.
  virtual int set_state(int on, int hints);
  virtual int adds_rows(DS_dmod* model, int flag);
  virtual int adds_lambda_rows(DS_dmod* model);
  virtual int is_structural();
  virtual int fixes_dofs(DS_dmod* model, int flag);
  virtual int couples_models();
  // Squared distance from the line p0-p1 to the drawn items; the item hit and its line parameter.
  virtual double dist_to_image_line(const double* p0, const double* p1, int* which, double* t) = 0;
  virtual int image_dim() = 0;
  virtual int domain_dim() = 0;
  virtual void shift_domain(const double* offset, DS_dmod* model) = 0;
  // -1 when |factor| < DS_tolerance.
  virtual int scale_domain(double factor, DS_dmod* model) = 0;
  // Re-evaluates targets after a change (hints: 1 moved, 2 default set, 4 default cleared, 8 domain, 0x10
  // refresh targets, 0x20 elevated, 0x40 parent moved); 0 done, -1 failed.
  virtual int rebuild(double disp_gain, int hints) = 0;
  virtual void add_rows(DS_dmod* model, DS_energy_eqns* eqns, int* row, int flag) = 0;
  virtual void add_rhs(DS_dmod* model, DS_energy_eqns* eqns, int* row) = 0;
  virtual void add_lambda_rows(DS_dmod* model, DS_energy_eqns* eqns, int first_row) = 0;
  virtual void add_lambda_row_rhs(DS_dmod* model, DS_energy_eqns* eqns, int first_row) = 0;
  // Area constraints free their region's dofs and elements; others set both counts to 0 and return -2.
  virtual int area_dof_pass(DS_dmod* model, int dof_count, int* dof_state, int* freed_dofs, int elem_count,
                            int* elem_state, int* freed_elems) = 0;
  virtual void restore_saved() = 0;
  virtual void forget_saved();

  // Continuity level of order 8, 32 or 128 seen from model: 1 held, 2 held relative to the other model of a
  // link (returned as 1 when flag is not 0), 0 free.
  int cont_level(int order, DS_dmod* model, int flag) const;
  // Replaces the caller-settable bits; 1 when they now equal the request.
  int set_behavior(double disp_gain, unsigned behavior, int hints);
  // The next constraint of model's list after this one, or null.
  DS_cstrn* next_in(const DS_dmod* model) const;
  void set_next_in(const DS_dmod* model, DS_cstrn* next);

  // List walkers: each starts at the head of model's list (may be null).
  // Detaches model from every constraint; links still held by the other model leave through it, the rest
  // are deleted.
  static void release_list(DS_cstrn* first, DS_dmod* model);
  // Copies model's list (make_copy on each, no recursion), the copies naming copy_model where the sources
  // named model; the head of the copy, or null.
  static DS_cstrn* copy_list(DS_cstrn* first, DS_dmod* model, DS_dmod* copy_model);
  static int count_point_rows(DS_cstrn* first, DS_dmod* model, int start = 0);
  static int count_lambda_rows(DS_cstrn* first, DS_dmod* model);
  static DS_cstrn* find_in_list(DS_cstrn* first, DS_cstrn* wanted, int* found, DS_dmod* model);
  static DS_cstrn* find_by_image_line(DS_cstrn* first, const double* p0, const double* p1, double max_dist,
                                      int include_seams, int* which, double* dist, double* t, DS_dmod* model);
  static void shift_domain_all(DS_cstrn* first, const double* offset, DS_dmod* model);
  static int scale_domain_all(DS_cstrn* first, double factor, DS_dmod* model);
  static void rebuild_all(DS_cstrn* first, double disp_gain, int hints, DS_dmod* model);
  static void add_rows_all(DS_cstrn* first, DS_energy_eqns* eqns, int* row, DS_dmod* model, int flag);
  static void add_rhs_all(DS_cstrn* first, DS_energy_eqns* eqns, int* row, DS_dmod* model);
  static void add_lambda_rows_all(DS_cstrn* first, DS_energy_eqns* eqns, DS_dmod* model);
  static void add_lambda_row_rhs_all(DS_cstrn* first, DS_energy_eqns* eqns, DS_dmod* model);
  // The zone pass: every dof starts zone-fixed, every area constraint that is on frees its region. Returns
  // the count still fixed (0 and every state 0 when no area constraint acted), -1 on bad input.
  static int area_dof_pass_all(DS_cstrn* first, DS_dmod* model, int dof_count, int* dof_state, int elem_count,
                               int* elem_state, int* fixed_elems);

  // Fields.
  int type_id;
  int tag;
  int src_type;
  int pos_rows = 0;
  int tang_rows = 0;
  int curv_rows = 0;
  int normal_rows = 0;
  double tang_gain;
  unsigned behavior;
  DS_cstrn* next1;
  DS_cstrn* next2 = nullptr;
  DS_dmod* dmod1;
  DS_dmod* dmod2;
  void* src_data;
  void* src2_data = nullptr;

protected:
  // Rights of a source kind (bits 0x1, 0x2).
  static unsigned rights_of(int src_type);
  // area_dof_pass of the kinds that are not area constraints: both counts 0, -2.
  static int no_area_dof_pass(int* freed_dofs, int* freed_elems);
};

#endif
