#ifndef LoadsTestShapes_h
#define LoadsTestShapes_h

#include "DS_bspline_basis_func.h"
#include "DS_bspline_curve_pfunc.h"
#include "DS_bspline_surface_pfunc.h"
#include "DS_energy_eqns.h"
#include "DS_pfunc.h"

#include <cmath>
#include <memory>
#include <vector>

// Shapes and energy read-outs shared by the load tests.
namespace loads_test
{
// A clamped basis of the degree over distinct knots, simple interior knots.
inline DS_bspline_basis_func* Basis(int degree, const std::vector<double>& knots)
{
  std::vector<int> index(knots.size());
  int last = degree - 1;
  index[0] = last;
  for (size_t i = 1; i + 1 < knots.size(); ++i)
    index[i] = ++last;
  index.back() = (last += degree);
  const int dofs = last + 2 - degree;
  return new DS_bspline_basis_func(degree, dofs, static_cast<int>(knots.size()), index.data(), knots.data());
}

// Greville abscissae of a clamped basis over the distinct simple knots.
inline std::vector<double> Greville(int degree, const std::vector<double>& knots)
{
  std::vector<double> full(static_cast<size_t>(degree), knots.front());
  full.insert(full.end(), knots.begin(), knots.end());
  full.insert(full.end(), static_cast<size_t>(degree), knots.back());
  std::vector<double> g;
  for (size_t i = 0; i + degree + 1 < full.size(); ++i)
  {
    double sum = 0.0;
    for (int k = 1; k <= degree; ++k)
      sum += full[i + static_cast<size_t>(k)];
    g.push_back(sum / degree);
  }
  return g;
}

// A tilted frame off the origin: origin, then three orthonormal axes.
inline void Frame(double* origin, double* ex, double* ey, double* ez)
{
  const double o[3] = {3.0, -2.0, 1.5};
  const double a = 0.4, b = 0.7;
  const double x[3] = {std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b)};
  const double y[3] = {-std::sin(a), std::cos(a), 0.0};
  const double z[3] = {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]};
  for (int c = 0; c < 3; ++c)
  {
    origin[c] = o[c];
    ex[c] = x[c];
    ey[c] = y[c];
    ez[c] = z[c];
  }
}

// The net of a bicubic surface over knotsU x knotsV: the plane point at each pair of Greville abscissae in
// the tilted frame, plus bump times a smooth height.
inline std::vector<double> SurfaceNet(const std::vector<double>& knotsU, const std::vector<double>& knotsV,
                                      double bump, double phase = 0.0)
{
  double o[3], ex[3], ey[3], ez[3];
  Frame(o, ex, ey, ez);
  const std::vector<double> gu = Greville(3, knotsU);
  const std::vector<double> gv = Greville(3, knotsV);
  std::vector<double> net;
  for (double u : gu)
    for (double v : gv)
    {
      const double h = bump * std::sin(1.3 * u + 0.7 * v + phase) * std::cos(0.9 * v - 0.4 * u);
      for (int c = 0; c < 3; ++c)
        net.push_back(o[c] + 1.5 * u * ex[c] + 0.8 * v * ey[c] + h * ez[c]);
    }
  return net;
}

inline std::unique_ptr<DS_bspline_surface_pfunc> Surface(const std::vector<double>& knotsU,
                                                         const std::vector<double>& knotsV, double bump,
                                                         double defBump)
{
  const std::vector<double> net = SurfaceNet(knotsU, knotsV, bump);
  const std::vector<double> def = SurfaceNet(knotsU, knotsV, defBump, 0.5);
  return std::make_unique<DS_bspline_surface_pfunc>(Basis(3, knotsU), Basis(3, knotsV), net.data(), def.data(), 3, 1,
                                                    10, 0, 0, 0, 0);
}

// A cubic curve through the image points f(Greville abscissa).
template <class F>
std::unique_ptr<DS_bspline_curve_pfunc> Curve(const std::vector<double>& knots, int image_dim, const F& f,
                                              const double* def = nullptr)
{
  std::vector<double> pts;
  for (double g : Greville(3, knots))
    for (int c = 0; c < image_dim; ++c)
      pts.push_back(f(g, c));
  return std::make_unique<DS_bspline_curve_pfunc>(Basis(3, knots), pts.data(), def ? def : pts.data(), image_dim, 1,
                                                  10, 0);
}

// Image (flags % 4 derivative orders) at one domain point.
inline std::vector<double> Eval(DS_pfunc* shape, const double* pt, int flags)
{
  std::vector<double> out(static_cast<size_t>(10 * shape->image_dim()));
  if (shape->eval(1, pt, flags, static_cast<int>(out.size()), out.data()) != 0)
    return {};
  return out;
}

// The same shape with the control points moved to default + x (x point-major).
inline std::unique_ptr<DS_pfunc> Displaced(DS_pfunc* shape, const std::vector<double>& x)
{
  std::unique_ptr<DS_pfunc> copy(shape->copy());
  const int d = shape->image_dim();
  for (int i = 0; i < shape->dof_count(); ++i)
  {
    double p[8];
    for (int c = 0; c < d; ++c)
      p[c] = shape->dof_def()[i * d + c] + x[static_cast<size_t>(i * d + c)];
    copy->set_dof(i, p);
  }
  return copy;
}

// 1/2 x'Kx - f'x summed over the coordinates (x point-major).
inline double Quadratic(DS_energy_eqns& eqns, const std::vector<double>& x)
{
  const int n = eqns.dof_count;
  const int d = eqns.image_dim;
  double q = 0.0;
  for (int c = 0; c < d; ++c)
    for (int i = 0; i < n; ++i)
    {
      const double xi = x[static_cast<size_t>(i * d + c)];
      q -= eqns.load[i + c * n] * xi;
      for (int j = 0; j < n; ++j)
        q += 0.5 * xi * *eqns.stiffness_elem(i, j) * x[static_cast<size_t>(j * d + c)];
    }
  return q;
}

// f'x (x point-major).
inline double LoadDot(DS_energy_eqns& eqns, const std::vector<double>& x)
{
  double s = 0.0;
  for (int c = 0; c < eqns.image_dim; ++c)
    for (int i = 0; i < eqns.dof_count; ++i)
      s += eqns.load[i + c * eqns.dof_count] * x[static_cast<size_t>(i * eqns.image_dim + c)];
  return s;
}

// A random-looking displacement.
inline std::vector<double> Wiggle(int count, double seed)
{
  std::vector<double> x(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    x[static_cast<size_t>(i)] = 0.3 * std::sin(seed + 2.17 * i) + 0.1 * std::cos(0.61 * i * i);
  return x;
}

// Every coordinate c of every point moved by t[c].
inline std::vector<double> Translation(int dofs, int d, const double* t)
{
  std::vector<double> x;
  for (int i = 0; i < dofs; ++i)
    for (int c = 0; c < d; ++c)
      x.push_back(t[c]);
  return x;
}

inline std::unique_ptr<DS_energy_eqns> Eqns(DS_pfunc* shape)
{
  auto eqns = std::make_unique<DS_energy_eqns>(shape->dof_count(), shape->image_dim(), 0, 0, 0);
  eqns->clear_stiffness();
  eqns->clear_load();
  return eqns;
}
} // namespace loads_test

#endif
