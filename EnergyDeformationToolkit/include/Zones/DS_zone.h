#ifndef DS_zone_h
#define DS_zone_h

class DS_pfunc;

// A region of a model's domain with the lists area constraints need: the shape's elements inside it, the
// control points active on them, and those active only on them (one block, in that order).
class DS_zone
{
public:
  // Copies each given list (a null one leaves its part unset).
  DS_zone(int zone_type, int dof_count, int interior_dof_count, int elem_count, const int* dofs,
          const int* interior_dofs, const int* elems);
  DS_zone(const DS_zone& iOther);
  DS_zone& operator=(const DS_zone&) = delete;

  virtual DS_zone* clone() = 0;
  virtual ~DS_zone();
  virtual int get_dim() = 0;
  virtual void shift_domain(DS_pfunc* shape, const double* offset) = 0;
  // -1 when |factor| < DS_tolerance.
  virtual int scale_domain(DS_pfunc* shape, double factor) = 0;
  virtual double* min_coord(int i) = 0;
  virtual double* get_min_pt() = 0;
  virtual double* max_coord(int i) = 0;
  virtual double* get_max_pt() = 0;

  // New lists (contents not kept) when any count differs.
  void resize_lists(int dof_count, int interior_dof_count, int elem_count);
  // Counts 0, lists null.
  void empty_lists();

  int zone_type;
  int dof_count = 0;
  int interior_dof_count = 0;
  int elem_count = 0;
  int* dofs = nullptr;
  int* interior_dofs = nullptr;
  int* elems = nullptr;
};

#endif
