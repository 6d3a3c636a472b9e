#ifndef DS_basis_func_h
#define DS_basis_func_h

// One parametric direction of a shape: its dofs, its elements (knot spans) and the evaluation of the
// basis functions that are nonzero on one element.
class DS_basis_func
{
public:
  DS_basis_func(int iBasisType, int iDofCount, int iElemCount, int iOrder)
      : m_basis_type(iBasisType), m_dof_count(iDofCount), m_elem_count(iElemCount), m_order(iOrder)
  {
  }
  DS_basis_func(const DS_basis_func&) = default;
  DS_basis_func& operator=(const DS_basis_func&) = default;

  int basis_type() const { return m_basis_type; }
  int dof_count() const { return m_dof_count; }
  int elem_count() const { return m_elem_count; }
  // Degree + 1: the number of basis functions nonzero on one element.
  int order() const { return m_order; }

  // Basis over [min, max] whose elements cut the elements there into refinement parts; null when refused.
  virtual DS_basis_func* make_sub_basis(double min, double max, int refinement) = 0;
  virtual DS_basis_func* copy() const = 0;
  // Clamped basis of the same degree with elem_count equal elements over the knot range; null when refused.
  virtual DS_basis_func* make_remeshed(int elem_count) const = 0;
  virtual ~DS_basis_func() = default;
  // The order() dof indices of element elem.
  virtual void elem_dofs(int elem, int* out) const = 0;
  // out[level][point][k]: the level-th derivative of the element's k-th nonzero function (levels 1 to 4);
  // the element's dofs go to iscratch. 0, or -1 for an invalid element or a point outside it.
  virtual int eval_elem(int elem, int npts, int levels, const double* pts, int iscratch_size, int* iscratch,
                        int out_size, double* out) = 0;
  // One knot in elem at *at (the midpoint when at is null); 0, or -1 when refused (unchanged).
  virtual int insert_knot(int elem, const double* at) = 0;
  // Degree plus one; cont_flag 0 keeps the continuity at every knot, else only the ends gain a copy.
  virtual void elevate_degree(int cont_flag) = 0;
  // Moves the first (which 1 or 3) and/or last (which 2 or 3) knot outwards by 5% of the knot range.
  virtual void extend_ends(int which) = 0;
  virtual void shift_knots(double offset) = 0;
  // 0, or -1 (unchanged) when |factor| < DS_tolerance.
  virtual int scale_knots(double factor) = 0;
  virtual double elem_start(int elem) const = 0;
  virtual double elem_end(int elem) const = 0;
  virtual double elem_size(int elem) const = 0;
  // Continuity order across the element's end (start); -1 at the domain end (start).
  virtual int cont_at_elem_end(int elem) const = 0;
  virtual int cont_at_elem_start(int elem) const = 0;
  // Element holding x: side -1 any (a boundary belongs to the element starting there), 0 the lower, 1 the
  // upper element at a boundary; -1 off the domain.
  virtual int find_elem(double x, int side) const = 0;

protected:
  int m_basis_type;
  int m_dof_count;
  int m_elem_count;
  int m_order;
};

#endif
