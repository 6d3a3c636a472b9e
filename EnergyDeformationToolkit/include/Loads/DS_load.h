#ifndef DS_load_h
#define DS_load_h

class DS_pfunc;
class DS_energy_eqns;

// Load kinds (type_id).
enum DS_LDS
{
  ds_pld = 1, // point pressure
  ds_dld = 2, // distributed pressure
  ds_dyn = 3, // dynamics (the model's own)
  ds_vld = 4, // vector force
  ds_ald = 5, // attractor
  ds_sld = 6, // spring, also the vector spring
  ds_lld = 7, // spring set
  ds_cld = 8, // curve load
  ds_bad_load = 9 // not on its shape: deleted by its creator, skipped by the list's assembly
};

// Change hints given to update_after_change.
enum DS_LOAD_HINT
{
  DS_HINT_DOFS_MOVED = 0x01,
  DS_HINT_DEFAULT_SET = 0x02,
  DS_HINT_DEFAULT_CLEARED = 0x04,
  DS_HINT_DOMAIN_CHANGED = 0x08,
  DS_HINT_DEGREE_ELEVATED = 0x20,
  DS_HINT_PARENT_MOVED = 0x40
};

// An external influence on a model: terms of its load vector f and, for some kinds, of its stiffness K.
// A model keeps its loads in a singly linked list; each load owns its tail, so copying the head copies
// the list and deleting the head deletes it. Copies and deletions walk the list without recursion.
class DS_load
{
public:
  DS_load(int type_id, double gain, int tag, int aux_slot_count, DS_load* next);
  // Copies the tail too; the aux slots are allocated, not copied.
  DS_load(const DS_load& iOther);
  // Deletes the own tail, then copies the other's; the aux slots are zero-filled.
  DS_load& operator=(const DS_load& iOther);

  // New copy of the same kind, tail included.
  virtual DS_load* make_copy() const = 0;
  // Deletes the tail.
  virtual ~DS_load();
  // Squared image distance of the pick point(s) to the line p0-p1; -1 (0 in both outputs) when the kind
  // cannot be picked.
  virtual double dist_to_image_line(const double* p0, const double* p1, int* out_handle, double* out_t) = 0;
  virtual void shift_domain(const double* offset) = 0;
  // -1 when |factor| < DS_tolerance (nothing changed), else 0.
  virtual int scale_domain(double factor) = 0;
  virtual void add_stiffness(DS_pfunc* shape, DS_energy_eqns* eqns) = 0;
  // x and x_prev: the system's current and previous solutions (coordinate-major).
  virtual void add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double* x, const double* x_prev) = 0;
  // Hints: DS_LOAD_HINT bits. -1 when the point cannot be re-located, else 0.
  virtual int update_after_change(DS_pfunc* shape, int hints) = 0;

  int type_id() const { return m_type_id; }
  void set_type_id(int iType) { m_type_id = iType; }
  double gain() const { return m_gain; }
  void set_gain(double iGain) { m_gain = iGain; }
  int tag() const { return m_tag; }
  void set_tag(int iTag) { m_tag = iTag; }
  DS_load* next() const { return m_next; }
  void set_next(DS_load* iNext) { m_next = iNext; }
  int aux_slot_count() const { return m_aux_slot_count; }
  int* aux_slots() { return m_aux_slots; }
  // Reallocates the aux slots (contents not kept); -24 through the error frame on failure.
  void resize_aux_slots(int iCount);

  // Operations on a list given by its head; a null head does nothing.
  static int count_loads(const DS_load* head);
  // The load before iLoad (null when iLoad is the head); *found 0 when iLoad is not in the list.
  static DS_load* find_previous_load(DS_load* head, const DS_load* iLoad, int* found);
  static DS_load* pick_load_by_image_line(DS_load* head, const double* p0, const double* p1, double max_dist,
                                          int* out_handle, double* out_dist_sq, double* out_t);
  static void add_all_stiffness(DS_load* head, DS_pfunc* shape, DS_energy_eqns* eqns);
  static void add_all_load_vectors(DS_load* head, DS_pfunc* shape, DS_energy_eqns* eqns, const double* x,
                                   const double* x_prev);
  static void shift_all_loads(DS_load* head, const double* offset);
  static int scale_all_loads(DS_load* head, double factor);
  // 1 when any load answered 1, else 0.
  static int update_all_loads(DS_load* head, DS_pfunc* shape, int hints);
  // Moves the domain point of a point pressure, spring or vector spring, each by its own layout; -1 when
  // the point is off the shape or the kind has no single domain point.
  static int set_domain_pt(DS_load* iLoad, const double* domain_pt, DS_pfunc* shape);

protected:
  // Deletes the tail without recursion and leaves next null.
  void delete_tail();
  static void delete_chain(DS_load* first);
  // Copies iOther's tail behind this load without recursion.
  void copy_tail(const DS_load& iOther);

  int m_type_id = 0;
  double m_gain = 0.0;
  int m_tag = 0;
  DS_load* m_next = nullptr;
  int m_aux_slot_count = 0;
  int* m_aux_slots = nullptr;
};

#endif
