#ifndef DSCurveShapeCommon_h
#define DSCurveShapeCommon_h

#include <vector>

class DS_bspline_basis_func;
class DS_energy_eqns;
class DS_pfunc;

// What the polynomial and rational curve kinds share.

// Count (and values when knots is given) of the interior knots across which the curve is only C0.
int DS_curve_c0_knots(const DS_bspline_basis_func* basis, std::vector<double>* knots);
// The closure rows (end_cond 1: positions, 2: and first derivatives) and, for interior_state 1, the
// tangent rows at C0 knots; bit0 1 writes the coefficients.
void DS_curve_end_rows(DS_pfunc* curve, int end_cond, int interior_state, DS_energy_eqns* eqns, int* row, int bit0);
// Both halves of gauss_wts to the reference weights; both measures 2.
void DS_init_curve_quadrature(int gauss_count, double* gauss_wts, double* weights_measure, double* ref_measure);

#endif
