#include "DSCurveShapeCommon.h"
#include "DSSurfaceShapeCommon.h"

// Stand-ins until the end-condition row builders exist: DSShapeEndRows.cpp.pending holds the real rows
// and replaces this file then. Nothing can call them yet (there is no equation system).
void DS_curve_end_rows(DS_pfunc*, int, int, DS_energy_eqns*, int*, int) {}

void DS_surface_end_rows(DS_pfunc*, const DS_bspline_basis_func*, const DS_bspline_basis_func*, int, int, int, int,
                         DS_energy_eqns*, int*, int)
{
}
