#ifndef CstrnTestRig_h
#define CstrnTestRig_h

#include "DS_bspline_basis_func.h"
#include "DS_bspline_curve_pfunc.h"
#include "DS_bspline_surface_pfunc.h"
#include "DS_cstrn.h"
#include "DS_curve_cstrn.h"
#include "DS_curve_dmod.h"
#include "DS_energy_eqns.h"
#include "DS_surface_dmod.h"

#include <cmath>
#include <memory>
#include <vector>

// Shapes, models and a plain solve for the constraint tests: the energy is the squared displacement from
// the default shape, so the solved shape differs from the start only as far as the constraints ask.
namespace cstrn_rig
{
// A clamped basis of the given degree with `elems` uniform elements over [a, b].
inline DS_bspline_basis_func* Basis(int degree, int elems, double a, double b)
{
  std::vector<double> knots;
  std::vector<int> index;
  int last = degree - 1;
  for (int i = 0; i <= elems; ++i)
  {
    knots.push_back(a + (b - a) * i / elems);
    index.push_back(i == 0 ? last : (last += (i == elems ? degree : 1)));
  }
  const int dofs = last + 2 - degree;
  return new DS_bspline_basis_func(degree, dofs, static_cast<int>(knots.size()), index.data(), knots.data());
}

// A rotation of the plane z = 0 with a bump, off the origin.
inline void Frame(double x, double y, double z, double* out)
{
  const double c1 = std::cos(0.6), s1 = std::sin(0.6), c2 = std::cos(0.4), s2 = std::sin(0.4);
  const double x1 = c1 * x - s1 * y, y1 = s1 * x + c1 * y;
  out[0] = 3.0 + x1;
  out[1] = -2.0 + c2 * y1 - s2 * z;
  out[2] = 1.5 + s2 * y1 + c2 * z;
}

// A bicubic over [0, 1] x [0, 2] with np x np poles in a tilted frame; the default shape is its start.
inline DS_bspline_surface_pfunc* Surface(int np, double bump = 0.3)
{
  std::vector<double> pts;
  for (int i = 0; i < np; ++i)
    for (int j = 0; j < np; ++j)
    {
      double p[3];
      const double x = 4.0 * i / (np - 1), y = 5.0 * j / (np - 1);
      Frame(x, y, bump * std::sin(1.1 * x + 0.3) * std::cos(0.7 * y), p);
      pts.insert(pts.end(), p, p + 3);
    }
  auto* s = new DS_bspline_surface_pfunc(Basis(3, np - 3, 0.0, 1.0), Basis(3, np - 3, 0.0, 2.0), pts.data(), nullptr, 3,
                                         0, 6, 0, 0, 0, 0);
  s->set_default_state(1);
  return s;
}

// A cubic space curve over [0, 1] with np poles; default shape is its start.
inline DS_bspline_curve_pfunc* Curve(int np)
{
  std::vector<double> pts;
  for (int i = 0; i < np; ++i)
  {
    double p[3];
    const double x = 4.0 * i / (np - 1);
    Frame(x, 0.6 * std::sin(1.3 * x), 0.4 * std::cos(0.9 * x), p);
    pts.insert(pts.end(), p, p + 3);
  }
  auto* c = new DS_bspline_curve_pfunc(Basis(3, np - 3, 0.0, 1.0), pts.data(), nullptr, 3, 0, 6, 0);
  c->set_default_state(1);
  return c;
}

// A straight 2-D domain line from a to b over [0, 1] (degree 1, one element).
inline DS_bspline_curve_pfunc* DomainLine(const double* a, const double* b)
{
  const double pts[4] = {a[0], a[1], b[0], b[1]};
  return new DS_bspline_curve_pfunc(Basis(1, 1, 0.0, 1.0), pts, nullptr, 2, 0, 6, 0);
}

// Models that own the shape; the tests keep their constraints out of the models' lists.
inline std::unique_ptr<DS_dmod> SurfaceModel(DS_pfunc* shape)
{
  return std::make_unique<DS_surface_dmod>(shape, 1, 1, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0);
}

inline std::unique_ptr<DS_dmod> CurveModel(DS_pfunc* shape)
{
  return std::make_unique<DS_curve_dmod>(shape, 1, 1, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0);
}

// Image and partials of a shape at one point (flags as DS_pfunc::eval).
inline std::vector<double> Eval(DS_pfunc* shape, const double* pt, int order)
{
  const int partials = shape->domain_dim() == 2 ? (order + 1) * (order + 2) / 2 : order + 1;
  std::vector<double> out(static_cast<size_t>(partials * shape->image_dim()));
  shape->eval(1, pt, order, static_cast<int>(out.size()), out.data());
  return out;
}

// A constraint at a fixed squared pick distance and line parameter (item: its type), with a settable behaviour
// word; it counts its rebuilds.
class Probe : public DS_cstrn
{
public:
  Probe(int type, DS_dmod* m1, DS_dmod* m2, unsigned behavior, double dist = -1.0, double t = 0.0)
      : DS_cstrn(type, 1, ds_src_user, nullptr, behavior, 1.0, m1, m2, nullptr), m_dist(dist), m_t(t)
  {
  }
  DS_cstrn* make_copy() override { return new Probe(*this); }
  double dist_to_image_line(const double*, const double*, int* which, double* t) override
  {
    *which = type_id;
    *t = m_t;
    return m_dist;
  }
  int image_dim() override { return 3; }
  int domain_dim() override { return 2; }
  void shift_domain(const double*, DS_dmod*) override {}
  int scale_domain(double, DS_dmod*) override { return 0; }
  int rebuild(double, int) override { return ++rebuilds, 0; }
  void add_rows(DS_dmod*, DS_energy_eqns*, int*, int) override {}
  void add_rhs(DS_dmod*, DS_energy_eqns*, int*) override {}
  void add_lambda_rows(DS_dmod*, DS_energy_eqns*, int) override {}
  void add_lambda_row_rhs(DS_dmod*, DS_energy_eqns*, int) override {}
  int area_dof_pass(DS_dmod*, int, int*, int*, int, int*, int*) override { return -2; }
  void restore_saved() override {}
  int rebuilds = 0;

private:
  double m_dist;
  double m_t;
};

struct SolveResult
{
  int code = 0;                // equation system's result: conflicting rows, or -1
  std::vector<double> x;       // offsets, coordinate-major
};

// Minimises |x|^2 under the rows of the list (point rows, dof rows of curve constraints, lambda rows), with
// the zone pass when zones is set, and moves the shape to default + x.
inline SolveResult Solve(DS_dmod* model, DS_pfunc* shape, DS_cstrn* head, bool zones = false)
{
  const int n = shape->dof_count();
  const int d = shape->image_dim();
  std::vector<int> rowOf(static_cast<size_t>(n), -1);
  int dofRows = 0;
  for (DS_cstrn* c = head; c; c = c->next_in(model))
    if ((c->behavior & DS_CST_ON) && c->fixes_dofs(model, 0) == 1 && c->type_id == ds_curve_cstrn)
    {
      const int* map = static_cast<DS_curve_cstrn*>(c)->dof_map();
      for (int p = 0; p < n; ++p)
        if (map[p] >= 0 && rowOf[static_cast<size_t>(p)] < 0)
          rowOf[static_cast<size_t>(p)] = dofRows++;
    }
  const int pointRows = DS_cstrn::count_point_rows(head, model);
  const int lambdaRows = DS_cstrn::count_lambda_rows(head, model);
  DS_energy_eqns eqns;
  eqns.size_arrays(n, d, dofRows + pointRows, lambdaRows);
  eqns.clear_stiffness();
  eqns.clear_load();
  eqns.clear_solution();
  eqns.clear_cstrn_rows();
  eqns.clear_lambda_rows();
  eqns.clear_lambda_rhs();
  eqns.clear_lambda_matrix();
  eqns.dof_row_count = dofRows;
  for (int p = 0; p < n; ++p)
    eqns.dof_row_map[p] = rowOf[static_cast<size_t>(p)];
  for (int i = 0; i < n; ++i)
    eqns.add_stiffness(i, i, 1.0);
  int row = 0;
  DS_cstrn::add_rows_all(head, &eqns, &row, model, 0);
  DS_cstrn::add_lambda_rows_all(head, &eqns, model);
  eqns.reset_dof_states(0);
  if (zones)
  {
    std::vector<int> elemState(static_cast<size_t>(shape->elem_count()));
    int fixedElems = 0;
    const int fixed =
        DS_cstrn::area_dof_pass_all(head, model, n, eqns.dof_state, shape->elem_count(), elemState.data(), &fixedElems);
    eqns.zone_fixed_count = fixed > 0 ? fixed : 0;
  }
  SolveResult result;
  result.code = eqns.solve(0x7F);
  result.x.assign(eqns.x, eqns.x + n * d);
  if (result.code >= 0)
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < d; ++k)
        shape->dof_vec()[i * d + k] = shape->dof_def()[i * d + k] + eqns.x[i + k * n];
  return result;
}
} // namespace cstrn_rig

#endif
