#ifndef DS_link_coupling_h
#define DS_link_coupling_h

class DS_energy_eqns;

// Where a link's coupling terms go: hard (constraint rows of the joint system) or soft (gain times the
// terms into the joint stiffness and load). The link owns its coupling.
class DS_link_coupling
{
public:
  virtual ~DS_link_coupling() = default;

  virtual int is_load() const = 0;
  virtual DS_link_coupling* clone() const = 0;
  // Coefficient v of row i (hard) or stiffness entry (i, j) (soft, only i >= j), control point j.
  virtual void add_coef(DS_energy_eqns* eqns, int i, int j, double v, int row_offset) = 0;
  // Right-hand side v of row i (hard) or load of control point i (soft), coordinate k.
  virtual void add_rhs(DS_energy_eqns* eqns, int i, int k, double v, int row_offset) = 0;
  // The four marking operations: each ORs its bits into the given rebuild word and returns it.
  virtual int* mark_rows_dirty(int* rebuild_word) const = 0;
  virtual int* mark_rhs_dirty(int* rebuild_word) const = 0;
  virtual int* mark_rows_new(int* rebuild_word) const = 0;
  virtual int* mark_rhs_new(int* rebuild_word) const = 0;
};

#endif
