#ifndef DmodTestShapes_h
#define DmodTestShapes_h

#include "DS_bspline_basis_func.h"
#include "DS_bspline_curve_pfunc.h"
#include "DS_bspline_surface_pfunc.h"

#include <cmath>
#include <vector>

// Shapes for the model tests: clamped uniform bases, poles on tilted, wavy frames off the origin.
namespace dmod_test
{
// A clamped basis of the degree over [a, b] with uniform simple interior knots and dof_count dofs.
inline DS_bspline_basis_func* uniform_basis(int degree, int dof_count, double a, double b)
{
  const int spans = dof_count - degree;
  std::vector<double> knots;
  std::vector<int> index;
  for (int i = 0; i <= spans; ++i)
    knots.push_back(a + (b - a) * i / spans);
  int last = degree - 1;
  index.push_back(last);
  for (int i = 1; i < spans; ++i)
    index.push_back(++last);
  index.push_back(last += degree);
  return new DS_bspline_basis_func(degree, dof_count, spans + 1, index.data(), knots.data());
}

// Greville abscissa of pole i of the basis uniform_basis builds.
inline double greville(int degree, int dof_count, double a, double b, int i)
{
  const int spans = dof_count - degree;
  std::vector<double> t(static_cast<size_t>(degree), a);
  for (int k = 1; k < spans; ++k)
    t.push_back(a + (b - a) * k / spans);
  t.insert(t.end(), static_cast<size_t>(degree), b);
  double sum = 0.0;
  for (int k = 0; k < degree; ++k)
    sum += t[static_cast<size_t>(i + k)];
  return sum / degree;
}

// A space point of a tilted, wavy sheet at (s, t) in [0, 1]^2, far from the origin.
inline void sheet_point(double s, double t, double* out)
{
  const double x = 4.0 * s, y = 3.0 * t, z = 0.3 * std::sin(2.0 * s + 1.0) * std::cos(1.5 * t);
  out[0] = 10.0 + 0.8 * x - 0.36 * y + 0.48 * z;
  out[1] = -7.0 + 0.6 * x + 0.48 * y - 0.64 * z;
  out[2] = 3.0 + 0.8 * y + 0.6 * z;
}

// A bicubic surface of nu x nv poles over [u0, u1] x [v0, v1]; with_default copies the poles as the default
// shape.
inline DS_bspline_surface_pfunc* sheet(int nu, int nv, bool with_default, double u0 = 0.0, double u1 = 1.0,
                                       double v0 = 0.0, double v1 = 1.0)
{
  std::vector<double> pts(static_cast<size_t>(nu * nv * 3));
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j)
      sheet_point(greville(3, nu, 0.0, 1.0, i), greville(3, nv, 0.0, 1.0, j), &pts[static_cast<size_t>((i * nv + j) * 3)]);
  return new DS_bspline_surface_pfunc(uniform_basis(3, nu, u0, u1), uniform_basis(3, nv, v0, v1), pts.data(),
                                      with_default ? pts.data() : nullptr, 3, 0, 8, 0, 0, 0, 0);
}

// A cubic space curve of n poles over [a, b].
inline DS_bspline_curve_pfunc* wire(int n, bool with_default, double a = 0.0, double b = 1.0)
{
  std::vector<double> pts(static_cast<size_t>(n * 3));
  for (int i = 0; i < n; ++i)
    sheet_point(greville(3, n, 0.0, 1.0, i), 0.3 + 0.2 * std::sin(3.0 * i), &pts[static_cast<size_t>(i * 3)]);
  return new DS_bspline_curve_pfunc(uniform_basis(3, n, a, b), pts.data(), with_default ? pts.data() : nullptr, 3, 0,
                                    8, 0);
}

inline std::vector<double> poles(const DS_pfunc* shape)
{
  return std::vector<double>(shape->dof_vec(), shape->dof_vec() + shape->dof_count() * shape->image_dim());
}
} // namespace dmod_test

#endif
