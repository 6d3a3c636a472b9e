#ifndef DS_energy_eqns_h
#define DS_energy_eqns_h

#include "DS_equation_system.h"

#include <cstddef>

// Minimises 1/2 x'Kx - f'x per image coordinate under constraint rows C x = e (one coefficient per control
// point, one right-hand side per coordinate; removed by a rook-pivot null-space reduction) and lambda rows
// (one coefficient per control point and coordinate, one right-hand side; kept as multipliers through a
// Schur complement). The unknowns are control-point offsets; n-by-d arrays are coordinate-major (point i,
// coordinate k at i + k*n). The stiffness is kept as an upper band (row i holds columns i..i+band, the band
// widening as entries arrive); the reduced stiffness as a variable band (position t holds columns t..its
// envelope end, the ends never decreasing), wide enough for the fill of its factor. Only the multiplier
// matrix is a packed upper triangle.
//
// Control-point states before a reduction: 0..n-1 free, -n..-1 joint (solved by a link mesh), below -n
// zone-fixed (keeps its value). After a reduction dof_state holds the order: free, joint, dependent (row
// order), zone-fixed.
//
// Solve mask: 0x01 stiffness new, 0x02 load new, 0x04 constraint rows new, 0x08 constraint right-hand sides
// new, 0x10 lambda rows or matrix new, 0x20 lambda right-hand side new, 0x40 clear the lambda matrix before
// its Schur update, 0x80 reset every state to 0 first. Nothing happens when mask & 0x3F is 0.
//
// The zone-fixed corrections of the load and the lambda right-hand side are applied to working values only:
// f and the lambda right-hand side stay as assembled, so a solve repeated without re-assembly gives the same
// x. The constraint rows and their right-hand sides are reduced in place (the stored reduction).
class DS_energy_eqns : public DS_equation_system
{
public:
  DS_energy_eqns(int dof_count = 0, int image_dim = 0, int cstrn_count = 0, int lambda_count = 0,
                 int band_width = 0);
  DS_energy_eqns(const DS_energy_eqns& iOther);
  DS_energy_eqns& operator=(const DS_energy_eqns& iOther);
  ~DS_energy_eqns() override;
  virtual DS_energy_eqns* clone() const;

  void size_arrays(int dof_count, int image_dim, int cstrn_count, int lambda_count) override;
  void clear_stiffness() override;
  void clear_load() override;
  void clear_solution() override;
  void clear_cstrn_rows() override;
  void clear_cstrn_rhs() override;
  void clear_lambda_rows() override;
  void clear_lambda_rhs() override;
  void clear_lambda_matrix() override;
  void add_stiffness(int i, int j, double v) override;
  void add_load(int dof, int coord, double v) override;
  void add_dof_row_coef(int row_dof, int dof, double v) override;
  void add_cstrn_coef(int row, int dof, double v) override;
  void add_dof_row_rhs(int row_dof, int coord, double v) override;
  void add_cstrn_rhs(int row, int coord, double v) override;
  void add_lambda_coef(int coord, int lambda_row, int dof, double v) override;
  void add_lambda_rhs(int lambda_row, double v) override;
  void add_lambda_matrix(int i, int j, double v) override;

  // Entry (i, j) of the stiffness, either order; the band widens to hold it (null when it cannot).
  double* stiffness_elem(int i, int j);
  // Read only: 0 outside the band.
  double stiffness_at(int i, int j) const;
  int stiffness_band() const { return _stiffnessBand; }
  // Lays the reduced stiffness out for the envelope ends row_last (one per position of the free and joint
  // block; null: full rows), zeroed. False when it cannot be allocated.
  bool shape_reduced_stiffness(const int* row_last);
  // Entry (t, u), t <= u, of the reduced stiffness; null (or 0) outside its envelope.
  double* reduced_stiffness_elem(int t, int u);
  double reduced_stiffness_at(int t, int u) const;
  // Bytes held by the stiffness, the reduced stiffness and their workspace.
  std::size_t system_bytes() const;

  // reduce then finish. Returns the number of conflicting constraint rows (0 when consistent), or -1 when
  // the input holds a non-finite value, the free block of the reduced stiffness is singular (a pivot of
  // magnitude at most 1e-12 times the largest diagonal magnitude, or not finite), or the mask asks to reuse
  // a reduction or factor that does not exist; x is then left unchanged.
  int solve(int mask);
  int reduce(int mask);
  void finish(int mask);

  void apply_lambda();
  void back_substitute();
  void expand_solution();
  // Factors the reduced stiffness (free rows only; the joint block keeps the condensed stiffness). Returns
  // false, and leaves the factor unusable, when a free pivot fails the test above.
  bool factor_reduced_stiffness();
  void forward_substitute();

  void reset_dof_states(int state);
  void save_prev_solution();
  double max_move_sq() const;
  // Moves x as little as possible (pseudo-inverse of the rows) so that the constraint rows hold, ignoring the
  // energy. The reduction and factor are dropped: the next solve reduces the rows again.
  double least_squares_solve(double* out_residual);
  // Per coordinate x'Kx - f'x (caller frees with DM_free; null when it cannot be allocated).
  double* load_energy() const;
  // Per coordinate x'Kx (caller frees with DM_free).
  double* stiffness_energy() const;
  // Each coordinate of the reduced right-hand side y becomes Kr y through the factored Kr.
  void apply_reduced_stiffness();

  // Counts.
  int zone_fixed_count = 0;
  int dof_count = 0;
  int image_dim = 0;
  int cstrn_count = 0;
  int dof_row_count = 0;
  int lambda_count = 0;
  int band_width = 0;
  int fixed_count = 0;
  int free_count = 0;
  int joint_count = 0;
  int moved_row_count = 0;
  int lfixed_count = 0;

  // Block A.
  double* x = nullptr;
  double* x_prev = nullptr;
  double** cstrn_row = nullptr; // row pointers, current order: n coefficients then d right-hand sides
  int* dof_row_map = nullptr;
  double* cstrn_data = nullptr; // the rows in storage order
  double* x_accepted = nullptr;
  double* load = nullptr;
  int* dof_state = nullptr;
  int* pivot_col = nullptr;
  int* row_end = nullptr; // per order position: last non-zero column of the reduced stiffness row
  int* dof_position = nullptr; // per control point: its position in the order (scratch of the reduction)
  std::size_t* reduced_row_start = nullptr; // per position t: offset of entry (t, t); one more at the end
  double* W = nullptr;
  double* cstrn_load = nullptr;
  double* T = nullptr;
  double* reduced_rhs = nullptr;
  double* reduced_stiffness = nullptr; // variable band, see reduced_row_start
  double* stiffness = nullptr; // band of stiffness_band() + 1 per row
  double* fixed_load_correction = nullptr;
  double* fixed_row_correction = nullptr;

  // Block B.
  double* lambda_rows = nullptr; // coordinate a, row k, point i at (a*c + k)*n + i
  double* lambda_rhs = nullptr;
  double* lambda_matrix = nullptr;
  double* lambda = nullptr;
  int* lambda_order = nullptr;
  double* fixed_lambda_correction = nullptr;

private:
  struct LayoutA;
  void FreeBlocks();
  void PlaceBlockA(char* iBlock, int n, int d, int m);
  void PlaceBlockB(char* iBlock, int n, int d, int c);
  void CopyFrom(const DS_energy_eqns& iOther);
  void set_rank(int r);
  bool InputIsFinite(int mask) const;
  void compute_fixed_load_correction();
  void compute_fixed_row_correction();
  void add_fixed_row_correction();
  void compute_fixed_lambda_correction();
  int reduce_cstrn_rows();
  int replay_cstrn_rhs();
  void build_T();
  bool build_reduced_stiffness();
  void ReducedEnvelope();
  void build_cstrn_load();
  void build_reduced_rhs();
  bool has_lambda_work(int mask);
  void update_lambda_system(int mask);
  void solve_lambda_system(int mask);
  void forward_substitute_vector(double* ioY) const;
  double Stiffness(int i, int j) const;
  bool WidenStiffnessBand(int band);
  bool EnsureWorkspace();
  bool LayOutReducedStiffness();
  double* ReducedRow(int t) const { return reduced_stiffness + reduced_row_start[t] - t; }
  int ReducedRowLast(int t) const
  {
    return static_cast<int>(reduced_row_start[t + 1] - reduced_row_start[t]) + t - 1;
  }

  char* _blockA = nullptr;
  char* _blockB = nullptr;
  double* _workspace = nullptr; // W, the constraint load, T and the reduced right-hand side
  std::size_t _workspaceCapacity = 0;
  std::size_t _reducedCapacity = 0;
  int _stiffnessBand = 0;
  bool _stiffnessLost = false; // an entry could not be stored: the solve fails until the next clear
  std::size_t _blockABytes = 0;
  std::size_t _blockBBytes = 0;
  bool _reductionValid = false;
  bool _factorValid = false;
  bool _lastReduceFailed = false;
};

#endif
