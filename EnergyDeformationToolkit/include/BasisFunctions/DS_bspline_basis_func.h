#ifndef DS_bspline_basis_func_h
#define DS_bspline_basis_func_h

#include "DS_basis_func.h"

// The polynomial B-spline basis: distinct knots with, for each, the position of its last copy in the
// reduced knot vector (the clamped vector without its first and last entry).
class DS_bspline_basis_func : public DS_basis_func
{
public:
  // The caller guarantees degree + dof_count == knot_index[knot_count - 1] + 2.
  DS_bspline_basis_func(int degree, int dof_count, int knot_count, const int* knot_index, const double* knot);
  DS_bspline_basis_func(const DS_bspline_basis_func& iOther);
  DS_bspline_basis_func& operator=(const DS_bspline_basis_func& iOther);
  ~DS_bspline_basis_func() override;

  int degree() const { return m_degree; }
  int first_knot() const { return m_first_knot; }
  int knot_count() const { return m_knot_count; }
  const double* knot() const { return m_knot; }
  const int* knot_index() const { return m_knot_index; }
  // knot_index[i] - knot_index[i - 1]; knot_index[0] for i = 0.
  int multiplicity(int i) const;
  // The distinct knot k with knot_index[k - 1] < p <= knot_index[k].
  int knot_at_position(int p) const;

  DS_basis_func* make_sub_basis(double min, double max, int refinement) override;
  DS_basis_func* copy() const override;
  DS_basis_func* make_remeshed(int elem_count) const override;
  void elem_dofs(int elem, int* out) const override;
  int eval_elem(int elem, int npts, int levels, const double* pts, int iscratch_size, int* iscratch,
                int out_size, double* out) override;
  int insert_knot(int elem, const double* at) override;
  void elevate_degree(int cont_flag) override;
  void extend_ends(int which) override;
  void shift_knots(double offset) override;
  int scale_knots(double factor) override;
  double elem_start(int elem) const override;
  double elem_end(int elem) const override;
  double elem_size(int elem) const override;
  int cont_at_elem_end(int elem) const override;
  int cont_at_elem_start(int elem) const override;
  int find_elem(double x, int side) const override;

private:
  void derive_elements();
  void size_work(int iDegree);
  void release();
  // Deep copy of iOther's fields and arrays; *this is unchanged when memory runs out.
  void copy_from(const DS_bspline_basis_func& iOther);

  int m_degree = 0;
  int m_first_knot = 0;
  int m_knot_count = 0;
  double* m_knot = nullptr;
  int* m_knot_index = nullptr;
  double* m_work = nullptr;
  int m_work_size = 0;
};

#endif
