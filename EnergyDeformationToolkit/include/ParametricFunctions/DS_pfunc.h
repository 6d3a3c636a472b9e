#ifndef DS_pfunc_h
#define DS_pfunc_h

class DS_basis_func;
class DS_energy_eqns;

// Kinds of shape.
enum DS_PFN
{
  ds_bsc = 1, // B-spline curve
  ds_bss = 2, // B-spline surface
  ds_nbc = 3, // NURBS curve
  ds_nbs = 4, // NURBS surface
  ds_cir = 5  // circle or ellipse curve
};

class DSFitSystem;

// The kernel's shape: a map from a 1- or 2-D parameter domain into an image space, given by control
// points (dofs, point-major) and basis functions over elements. It keeps the current dofs, the default
// shape's dofs (second half of one block), the element grid and its Gauss quadrature.
class DS_pfunc
{
public:
  DS_pfunc(DS_PFN type_id, const double* dof_vec, const double* dof_def, int image_dim, int domain_dim,
           int dof_count, int elem_count, int elem_dof_count, int gauss_count, int interior_state,
           int ntgrl_degree);
  DS_pfunc(const DS_pfunc& iOther);
  DS_pfunc& operator=(const DS_pfunc& iOther);

  // Fields.
  DS_PFN type_id() const { return m_type_id; }
  int structure_changed() const { return m_structure_changed; }
  void set_structure_changed(int iValue) { m_structure_changed = iValue; }
  int domain_dim() const { return m_domain_dim; }
  int ntgrl_degree() const { return m_ntgrl_degree; }
  int image_dim() const { return m_image_dim; }
  int dof_count() const { return m_dof_count; }
  int deriv_count() const { return m_deriv_count; }
  int default_state() const { return m_default_state; }
  int interior_state() const { return m_interior_state; }
  void set_interior_state(int iState) { m_interior_state = iState; }
  int elem_dof_count() const { return m_elem_dof_count; }
  int gauss_count() const { return m_gauss_count; }
  int elem_count() const { return m_elem_count; }
  double* dof_vec() { return m_dof_vec; }
  const double* dof_vec() const { return m_dof_vec; }
  double* dof_def() { return m_dof_def; }
  const double* dof_def() const { return m_dof_def; }
  int active_elem_count() const { return m_active_elem_count; }
  void set_active_elem_count(int iCount) { m_active_elem_count = iCount; }
  int* elem_flags() { return m_elem_flags; }
  double ref_measure() const { return m_ref_measure; }
  double weights_measure() const { return m_weights_measure; }
  // The reference Gauss weights (gauss_count of them), then the scaled ones.
  const double* gauss_wts() const { return m_gauss_wts; }

  // Virtual operations.
  // Same kind over [min_pt, max_pt], each element inside cut into refinement parts, fitted to this shape,
  // without a default shape; null when refused.
  virtual DS_pfunc* make_patch_pfunc(const double* min_pt, const double* max_pt, int refinement) = 0;
  virtual DS_pfunc* copy() = 0;
  // Same kind and degree on elem_counts[d] equal elements per direction, fitted to this shape.
  virtual DS_pfunc* make_remeshed_copy(int* elem_counts, int domain_dim, double* err, double* def_err) = 0;
  virtual ~DS_pfunc();
  // Basis of direction 0 (u) or 1 (v); null when the kind has none.
  virtual DS_basis_func* get_basis(int dir) = 0;
  // -1 for a direction the kind does not have.
  virtual int get_end_cond(int dir) const = 0;
  virtual void set_end_cond(int dir, int end_cond) = 0;
  virtual int get_singular(int dir) const = 0;
  virtual void set_singular(int dir, int singular) = 0;
  // Base: elem_dof_count.
  virtual int elem_dof_map_size(int elem_dof_count) const;
  // Base: the product.
  virtual int basis_table_size(int deriv_count, int elem_dof_count, int gauss_count) const;
  // Basis values and derivatives at elem's quadrature points, [partial][point][element dof], at least
  // levels derivative orders.
  virtual double* elem_basis_table(int elem, int levels) = 0;
  // Both halves of gauss_wts to the reference weights, weights_measure = ref_measure.
  virtual void init_quadrature() = 0;
  // Quadrature points of elem in domain coordinates, coordinate-major.
  virtual void elem_gauss_pts(int elem, double* out) = 0;
  // The elem_dof_count dofs nonzero on elem, in the order of the basis table columns.
  virtual int* elem_dofs(int elem, int* out_count) = 0;
  // Basis values at npts points of elem (coordinate-major, stride doubles per coordinate) into
  // out[partial][point][element dof], levels derivative orders; -1 when elem or a point is not valid.
  virtual int eval_elem_basis(int elem, int npts, int levels, int stride, const double* pts, int out_size,
                              double* out, int dsize, double* dscratch, int isize, int* iscratch) = 0;
  // Image (and derivatives to order flags % 4, and the default shape when flags / 4) at npts points,
  // coordinate-major in: out[(partial*npts + point)*image_dim + c]. -1 when a point is off the domain.
  virtual int eval(int npts, const double* pts, int flags, int out_size, double* out);
  // For image_dim 3: position and unit normal at every quadrature point of every element.
  virtual void sample_normals(double* pts, double* normals) = 0;
  // Curvature comb of a curve (image_dim 3, or 2 as a domain curve of surface); 3 doubles per sample.
  virtual void comb(int pts_per_elem, DS_pfunc* surface, int no_torsion, int log_scale, double* pts,
                    double* comb, double* torsion);
  // Inserts a knot in elem (at its midpoint when at is null); -1 when refused.
  virtual int split_elem(int elem, int cont_flag, const double* at) = 0;
  // Degree plus one, refitted; answers the fit's integrated squared error.
  virtual double elevate_degree(int cont_flag) = 0;
  // Extends the domain at its free ends and refits; -1 when refused.
  virtual int extrapolate() = 0;
  virtual void shift_domain(const double* offset) = 0;
  // -1 when |factor| < DS_tolerance.
  virtual int scale_domain(double factor) = 0;
  virtual int gauss_count_for(int ntgrl_degree) const = 0;
  virtual double elem_measure(int elem) const = 0;
  virtual int eval_scratch_doubles(int npts) const = 0;
  virtual int eval_scratch_ints() const = 0;
  // Element holding a domain point; side -1 any, 0 the lower, 1 the upper at a boundary; -1 off the domain.
  virtual int find_elem(const double* pt, int side) const = 0;
  // Elements inside a domain box; -1 when *list is set on entry, -2 without a u basis.
  virtual int elems_in_box(const double* min_pt, const double* max_pt, int* count, int** list);
  virtual int elem_set_dofs(int count, const int* elems, int* out_count, int** out_list);
  virtual int elem_set_interior_dofs(int count, const int* elems, int* out_count, int** out_list);
  virtual int elem_set_complement(int count, const int* sorted_elems, int* out_count, int** out_list);
  virtual void domain_min(double* out) const = 0;
  virtual void domain_max(double* out) const = 0;
  // Base: the product of the extents.
  virtual double domain_measure() const;
  virtual void elem_min(int elem, double* out) const = 0;
  virtual void elem_max(int elem, double* out) const = 0;
  virtual double min_elem_size() const = 0;
  // Base: coordinate-wise bounds of the control points.
  virtual void image_box(double* min, double* max) const;
  virtual int end_cond_row_count() const = 0;
  // Writes the end-condition rows (right-hand sides) from row *row on and advances *row.
  virtual void add_end_cond_rows(DS_energy_eqns* eqns, int* row) = 0;
  virtual void add_end_cond_rhs(DS_energy_eqns* eqns, int* row) = 0;
  // Cuts a domain curve at this shape's element boundaries: count + 1 parameters along it, and this
  // shape's continuity at each cut in *cont. Both arrays belong to the caller.
  virtual double* segment_dcurve(DS_pfunc* dcurve, int** cont, int* count) = 0;
  // This shape as a domain curve of host, cut at host's knot lines; surfaces give none.
  virtual double* segment_by_isolines(DS_pfunc* host, int knot_count_u, double* knot_u, int* cont_u,
                                      int knot_count_v, double* knot_v, int* cont_v, int** xsect_cont,
                                      int* seg_count) = 0;
  virtual int xsect_image_line(const double* p0, const double* p1, double max_dist, double* image_pt,
                               double* iline_u, double* pfunc_uv) = 0;

  // Base operations.
  // Reallocates (contents not kept) each array whose size inputs changed, then stores the sizes.
  void size_arrays(int image_dim, int dof_count, int deriv_count, int elem_dof_count, int gauss_count,
                   int elem_count);
  // 1 copies dof_vec into dof_def, 0 zeroes dof_def; other values do nothing.
  void set_default_state(int state);
  void set_dof(int index, const double* value);
  void translate_dofs(const double* offset);
  // Nothing when factors is null or a factor is below DS_tolerance in magnitude.
  void scale_image(const double* factors);
  // Gauss weights scaled to elem's measure (cached per measure).
  double* elem_weights(int elem);
  // Evaluates dcurve (image_dim = this domain_dim) at params and this shape at its images.
  int eval_along_curve(int npts, const double* params, DS_pfunc* dcurve, int flags, int out_size, double* out);
  // Nearest control point to the line p0-p1 within max_dist; -1 when none.
  int find_dof_by_image_line(const double* p0, const double* p1, double max_dist, double* dist_sq,
                             double* line_t);
  // L2 projection of source (or host(source) when host is given) on this shape's basis, over the domain
  // or the part inside [box_min, box_max]; -1 when the source cannot be evaluated (dofs kept).
  // A fit system, when given, keeps the fit's elements and factor for the next fit (a refinement refitting
  // after each split).
  int DS_fit_pfunc(DS_pfunc* source, DS_pfunc* host, const double* box_min, const double* box_max,
                   double* err_sum, double* def_err_sum, double* err_max, double* def_err_max, int* worst_elem,
                   int* def_worst_elem, DSFitSystem* system = nullptr);
  // A B-spline curve fitted to the image of dcurve on this surface within tolerance; null when refused.
  // Defined with the B-spline curve.
  DS_pfunc* DS_fit_dcurve_image(DS_pfunc* dcurve, int min_degree, double tolerance);

  // Process-wide: live shapes and the shared scratch arrays (grown, never shrunk, while a shape lives).
  static int pfunc_live_count;
  static double* ds_scratch_doubles;
  static int ds_scratch_doubles_size;
  static int* ds_scratch_ints;
  static int ds_scratch_ints_size;

protected:
  // Without the arrays of *this: used by size_arrays and the destructor.
  void release_arrays();
  // Fits copy (same kind, new elements, no dofs) to this shape and gives it this shape's default state
  // (the fitted default shape with it) and structure flag; err and def_err the largest errors. Deletes
  // copy and answers null when the fit fails.
  DS_pfunc* fit_remeshed_copy(DS_pfunc* copy, double* err, double* def_err);
  // Fits patch (same kind over a part of the domain, no dofs) to this shape, without a default shape.
  // Deletes patch and answers null when the fit fails.
  DS_pfunc* fit_patch_pfunc(DS_pfunc* patch);

  DS_PFN m_type_id;
  int m_structure_changed = 0;
  int m_domain_dim = 0;
  int m_ntgrl_degree = 0;
  int m_image_dim = 0;
  int m_dof_count = 0;
  int m_deriv_count = 0;
  int m_default_state = 0;
  int m_interior_state = 0;
  int m_elem_dof_count = 0;
  int m_gauss_count = 0;
  int m_elem_count = 0;
  double* m_dof_vec = nullptr;
  double* m_dof_def = nullptr;
  int m_active_elem_count = 0;
  int* m_elem_flags = nullptr;
  int* m_elem_dofs_buf = nullptr;
  double* m_elem_basis_buf = nullptr;
  double m_weights_measure = 0.0;
  double m_ref_measure = 0.0;
  double* m_gauss_wts = nullptr;
};

// Grows the shared scratch arrays to at least the given sizes (contents not kept); frees them when no
// shape is left.
void DS_size_scratch_arrays(int double_count, int int_count);

#endif
