#ifndef DS_equation_system_h
#define DS_equation_system_h

// What a model, a link mesh and the shape fit assemble into: sizes, clears and additive entries of the
// stiffness, the load, the constraint rows and the multiplier (lambda) rows.
class DS_equation_system
{
public:
  virtual void size_arrays(int dof_count, int image_dim, int cstrn_count, int lambda_count) = 0;
  virtual void clear_stiffness() = 0;
  virtual void clear_load() = 0;
  virtual void clear_solution() = 0;
  virtual void clear_cstrn_rows() = 0;
  virtual void clear_cstrn_rhs() = 0;
  virtual void clear_lambda_rows() = 0;
  virtual void clear_lambda_rhs() = 0;
  virtual void clear_lambda_matrix() = 0;
  virtual void add_stiffness(int i, int j, double v) = 0;
  virtual void add_load(int dof, int coord, double v) = 0;
  virtual void add_dof_row_coef(int row_dof, int dof, double v) = 0;
  virtual void add_cstrn_coef(int row, int dof, double v) = 0;
  virtual void add_dof_row_rhs(int row_dof, int coord, double v) = 0;
  virtual void add_cstrn_rhs(int row, int coord, double v) = 0;
  virtual void add_lambda_coef(int coord, int lambda_row, int dof, double v) = 0;
  virtual void add_lambda_rhs(int lambda_row, double v) = 0;
  virtual void add_lambda_matrix(int i, int j, double v) = 0;
  virtual ~DS_equation_system() = default;
};

#endif
