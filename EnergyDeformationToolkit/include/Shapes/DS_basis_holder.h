#ifndef DS_basis_holder_h
#define DS_basis_holder_h

class DS_basis_func;

// One direction's basis and, per element, its values and first three derivatives at the element's
// Gauss points: block e at e*4*gauss_count*order, laid out [level][gauss point][element dof].
class DS_basis_holder
{
public:
  // Takes the basis (may be null) and fills the tables when one is given.
  DS_basis_holder(DS_basis_func* basis, int gauss_count);
  DS_basis_holder(const DS_basis_holder& iOther);
  DS_basis_holder& operator=(const DS_basis_holder& iOther);
  virtual ~DS_basis_holder();

  DS_basis_func* basis() const { return m_basis; }
  int elem_count() const { return m_elem_count; }
  int gauss_count() const { return m_gauss_count; }
  int order() const { return m_order; }
  const double* gauss_pts() const { return m_gauss_pts; }
  int* elem_dofs() { return m_elem_dofs; }
  double* table() { return m_table; }
  double* elem_block(int elem) { return m_table + static_cast<long>(elem) * 4 * m_gauss_count * m_order; }

  // Deletes the old basis, takes the new one, resizes and refills.
  void set_basis(DS_basis_func* basis, int gauss_count);
  // Reallocates what changed (contents not kept); on failure frees everything and zeroes the counts.
  void size_tables(int elem_count, int gauss_count, int order);
  void fill_tables();
  // After the basis split element elem in two (a knot inserted in it): the tables of the elements whose
  // local knots did not change move along, the others are recomputed. Any other change refills all.
  void split_elem_tables(int elem, int gauss_count);
  // Gauss points of elem into gauss_pts.
  void elem_gauss_pts(int elem);
  void shift(double offset);
  // -1 (nothing changed) when |factor| < DS_tolerance.
  int scale(double factor);

private:
  void release();

  DS_basis_func* m_basis = nullptr;
  int m_elem_count = 0;
  int m_gauss_count = 0;
  int m_order = 0;
  double* m_gauss_pts = nullptr;
  int* m_elem_dofs = nullptr;
  double* m_table = nullptr;
  int m_table_capacity = 0; // elements the table has room for
};

#endif
