#include "DSCurveShapeCommon.h"

#include "DSEndConditionRows.h"
#include "DSGaussLegendre.h"
#include "DS_bspline_basis_func.h"
#include "DS_pfunc.h"

#include <cstddef>
#include <vector>

// Interior knots across which the curve is only C0.
int DS_curve_c0_knots(const DS_bspline_basis_func* basis, std::vector<double>* knots)
{
  int count = 0;
  for (int i = 1; i < basis->knot_count() - 1; ++i)
    if (basis->degree() - basis->multiplicity(i) <= 0)
    {
      ++count;
      if (knots)
        knots->push_back(basis->knot()[i]);
    }
  return count;
}

// The rows of a curve's closure and C0 knots; flags bit 0 writes the coefficients.

void DS_init_curve_quadrature(int gauss_count, double* gauss_wts, double* weights_measure, double* ref_measure)
{
  const double* w = DS_gauss_weights(gauss_count);
  if (!w || !gauss_wts)
    return;
  for (int i = 0; i < gauss_count; ++i)
  {
    gauss_wts[i] = w[i];
    gauss_wts[gauss_count + i] = w[i];
  }
  *weights_measure = 2.0;
  *ref_measure = 2.0;
}
