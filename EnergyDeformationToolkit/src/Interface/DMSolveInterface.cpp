#include "DMSolveInterface.h"

#include "DMInterfaceLines.h"
#include "DMModelInterface.h"
#include "DMScaleInterface.h"
#include "DM_call_frame.h"
#include "KORNurbsDegreeLimits.h"
#include "Models/DSDmodWalk.h"
#include "DSTolerances.h"
#include "DS_bspline_basis_func.h"
#include "DS_curve_dmod.h"
#include "DS_energy_eqns.h"
#include "DS_link_mesh.h"
#include "DS_pfunc.h"
#include "DS_surface_dmod.h"

#include <cmath>
#include <vector>

namespace
{
bool dm_is_spline_shape(const DS_dmod* dmod)
{
  const int kind = dmod->pfunc->type_id();
  return kind >= 1 && kind <= 4;
}

DS_bspline_basis_func* dm_spline_basis(DS_dmod* dmod, int dir)
{
  return static_cast<DS_bspline_basis_func*>(dmod->pfunc->get_basis(dir));
}

// True when the elevation from start would take a patch's shape above the highest degree the kernel
// raises to (the same walk as the elevation).
bool dm_elevation_passes_bound(DS_dmod* start)
{
  return ds_find_dmod(start, 1, [](DS_dmod* m) {
           if (!m->pfunc || !dm_is_spline_shape(m))
             return false;
           for (int dir = 0; dir < m->pfunc->domain_dim(); ++dir)
             if (const DS_bspline_basis_func* basis = dm_spline_basis(m, dir);
                 basis && basis->degree() >= KORNurbsDegreeLimits::kMaxRaisedDegree)
               return true;
           return false;
         }) != nullptr;
}

int dm_weight_count(const DS_dmod* dmod)
{
  return dmod->pfunc && dmod->pfunc->domain_dim() == 1 ? 1 : 3;
}

bool dm_all_weights_finite(const double* weights, int count)
{
  for (int i = 0; i < count; ++i)
    if (!std::isfinite(weights[i]))
      return false;
  return true;
}

// The weights and flags of every patch a walk reaches, to put back when the kernel refuses some of them.
struct DmWeightsSnapshot
{
  struct Entry
  {
    DS_dmod* model;
    unsigned flags;
    double w[6];
  };
  std::vector<Entry> entries;

  DmWeightsSnapshot(DS_dmod* dmod, int walk_flag)
  {
    ds_walk_dmods(dmod, walk_flag, [this](DS_dmod* m) {
      Entry e{m, m->flags, {}};
      if (m->type == 1)
      {
        const auto* s = static_cast<const DS_surface_dmod*>(m);
        const double w[6] = {s->au, s->av, s->atheta, s->bu, s->bv, s->btheta};
        std::copy(w, w + 6, e.w);
      }
      else if (m->type == 2)
      {
        e.w[0] = static_cast<const DS_curve_dmod*>(m)->alpha;
        e.w[1] = static_cast<const DS_curve_dmod*>(m)->beta;
      }
      entries.push_back(e);
    });
  }

  void restore() const
  {
    for (const Entry& e : entries)
    {
      e.model->flags = e.flags;
      if (e.model->type == 1)
      {
        auto* s = static_cast<DS_surface_dmod*>(e.model);
        s->au = e.w[0], s->av = e.w[1], s->atheta = e.w[2], s->bu = e.w[3], s->bv = e.w[4], s->btheta = e.w[5];
      }
      else if (e.model->type == 2)
      {
        static_cast<DS_curve_dmod*>(e.model)->alpha = e.w[0];
        static_cast<DS_curve_dmod*>(e.model)->beta = e.w[1];
      }
    }
  }
};

// set_alpha or set_beta over the walk; a refusal anywhere puts every patch back and reports -171.
template <class Set> void dm_set_weights(int& rtn_err, DM_call_frame& frame, DS_dmod* dmod, int walk_flag, const Set& set)
{
  frame.run([&] {
    const DmWeightsSnapshot snapshot(dmod, walk_flag);
    if (set() == -1)
    {
      snapshot.restore();
      rtn_err = -171;
    }
  });
}
} // namespace

void DM_solve(int& rtn_err, DS_dmod* dmod, int iter_count, double max_move)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_solve with 3 input arg values : \n", [&] {
    dm_line_int("iter_count", iter_count);
    dm_line_dmod("dmod", dmod);
    dm_line_double("max_move", max_move);
  });
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] {
      const double threshold = max_move > 0.0 ? max_move * max_move : DS_tolerance;
      const int r = dmod->link_mesh ? dmod->link_mesh->solve(iter_count, 1, threshold)
                                    : dmod->solve(iter_count, 2, threshold);
      rtn_err = r > 0 ? -137 : (r == -1 ? -138 : r);
    });
  frame.finish(" <<<Exiting %s DM_solve with 1 output arg values : \n");
}

void DM_split_dmod(int& rtn_err, DS_dmod* dmod, int domain_flag, int split_pt_count, double* split_pts)
{
  const int dd = dmod ? dmod->pfunc->domain_dim() : 0;
  const int count = split_pts && split_pt_count > 0 ? split_pt_count * dd : 0;
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_split_dmod with 4 input arg values : \n", [&] {
    dm_line_int("domain_flag", domain_flag);
    dm_line_int("split_pt_count", split_pt_count);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_double_array("double array", "split_pts", count, split_pts);
  });
  if (!dmod)
    rtn_err = -151;
  else if (domain_flag < 0 || domain_flag > 2)
    rtn_err = -207;
  else if (split_pt_count < 0)
    rtn_err = -175; // a negative number of knots to insert
  else if (split_pt_count > 0 && !split_pts)
    rtn_err = -151;
  if (rtn_err == 0 && split_pt_count > 0)
    frame.run([&] {
      std::vector<double> copy(split_pts, split_pts + count);
      if (domain_flag == 1)
        DM_scale_unit_dpt_array_to_pfunc(rtn_err, dmod->pfunc, dd, split_pt_count, copy.data());
      else if (domain_flag == 0)
        DM_scale_dmod_dpt_array_to_pfunc(rtn_err, dmod, dd, split_pt_count, copy.data());
      if (rtn_err != 0)
        return;
      dmod->split(split_pt_count, copy.data(), 1, 1);
      dm_rescale_small_elems(dmod);
    });
  frame.finish(" <<<Exiting %s DM_split_dmod with 2 output arg values : \n",
               [&] { DM_journal_print_double_array("double array", "split_pts", count, split_pts); });
}

void DM_get_dmod_knots(int& rtn_err, DS_dmod* dmod, int& u_knot_count, double*& u_knot, int& v_knot_count,
                       double*& v_knot)
{
  v_knot_count = 0;
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_dmod_knots with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  if (!dmod)
    rtn_err = -151;
  else if (!dm_is_spline_shape(dmod))
    rtn_err = -115;
  if (rtn_err == 0)
    frame.run([&] {
      DS_bspline_basis_func* u = dm_spline_basis(dmod, 0);
      u_knot_count = u->knot_count();
      u_knot = const_cast<double*>(u->knot());
      if (DS_bspline_basis_func* v = dmod->type == 1 ? dm_spline_basis(dmod, 1) : nullptr)
      {
        v_knot_count = v->knot_count();
        v_knot = const_cast<double*>(v->knot());
      }
    });
  frame.finish(" <<<Exiting %s DM_get_dmod_knots with 5 output arg values : \n", [&] {
    dm_line_int("u_knot_count", u_knot_count);
    DM_journal_print_double_array("double array", "u_knot", rtn_err == 0 ? u_knot_count : 0, u_knot);
    dm_line_int("v_knot_count", v_knot_count);
    DM_journal_print_double_array("double array", "v_knot", rtn_err == 0 ? v_knot_count : 0, v_knot);
  });
}

void DM_elevate_dmod_degree(int& rtn_err, DS_dmod* dmod, int cont_flag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_elevate_dmod_degree with 2 input arg values : \n", [&] {
    dm_line_int("cont_flag", cont_flag);
    dm_line_dmod("dmod", dmod);
  });
  if (!dmod)
    rtn_err = -151;
  else if (cont_flag != 0 && cont_flag != 1)
    rtn_err = -156;
  else if (!dm_is_spline_shape(dmod))
    rtn_err = -115;
  DS_dmod* start = dmod;
  while (rtn_err == 0 && cont_flag == 1 && start->parent)
    start = start->parent;
  // Refused before any patch changes, with the code the shape makers give a degree out of range.
  if (rtn_err == 0 && dm_elevation_passes_bound(start))
    rtn_err = -172;
  if (rtn_err == 0)
    frame.run([&] { start->elevate_degree(1, cont_flag); });
  frame.finish(" <<<Exiting %s DM_elevate_dmod_degree with 1 output arg values : \n");
}

void DM_get_dmod_degree(int& rtn_err, DS_dmod* dmod, int& u_degree, int& v_degree)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_dmod_degree with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  if (!dmod)
    rtn_err = -151;
  else if (!dm_is_spline_shape(dmod))
    rtn_err = -115;
  if (rtn_err == 0)
    frame.run([&] {
      u_degree = dm_spline_basis(dmod, 0)->degree();
      if (dmod->type == 1 && dm_spline_basis(dmod, 1))
        v_degree = dm_spline_basis(dmod, 1)->degree();
    });
  frame.finish(" <<<Exiting %s DM_get_dmod_degree with 3 output arg values : \n", [&] {
    dm_line_int("u_degree", u_degree);
    dm_line_int("v_degree", v_degree);
  });
}

void DM_extrapolate_dmod(int& rtn_err, DS_dmod* dmod)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_extrapolate_dmod with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] {
      if (dmod->extrapolate() == 1)
        rtn_err = -211;
    });
  frame.finish(" <<<Exiting %s DM_extrapolate_dmod with 1 output arg values : \n");
}

namespace
{
void dm_get_weights(int& rtn_err, DS_dmod* dmod, double* out, bool alpha)
{
  const char* entry = alpha ? "\n >>>Calling %s DM_get_alpha with 1 input arg values : \n"
                            : "\n >>>Calling %s DM_get_beta with 1 input arg values : \n";
  const char* exit = alpha ? " <<<Exiting %s DM_get_alpha with 2 output arg values : \n"
                           : " <<<Exiting %s DM_get_beta with 2 output arg values : \n";
  DM_call_frame frame(rtn_err, entry, [&] { dm_line_dmod("dmod", dmod); });
  if (!dmod)
    rtn_err = -151;
  else if (!out)
    rtn_err = -150;
  if (rtn_err == 0)
    frame.run([&] {
      const int dim = dmod->pfunc->domain_dim();
      if (alpha)
        dmod->get_alpha(dim, out);
      else
        dmod->get_beta(dim, out);
    });
  frame.finish(exit, [&] {
    DM_journal_print_double_array("double array", alpha ? "alpha" : "beta", rtn_err == 0 ? dm_weight_count(dmod) : 0, out);
  });
}

void dm_set_weight_array(int& rtn_err, DS_dmod* dmod, double* in, int walk_flag, bool alpha)
{
  const char* entry = alpha ? "\n >>>Calling %s DM_set_alpha with 3 input arg values : \n"
                            : "\n >>>Calling %s DM_set_beta with 3 input arg values : \n";
  const char* exit = alpha ? " <<<Exiting %s DM_set_alpha with 1 output arg values : \n"
                           : " <<<Exiting %s DM_set_beta with 1 output arg values : \n";
  DM_call_frame frame(rtn_err, entry, [&] {
    dm_line_int("walk_flag", walk_flag);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_double_array("double array", alpha ? "alpha" : "beta", dmod && in ? dm_weight_count(dmod) : 0, in);
  });
  if (!dmod || !in)
    rtn_err = -151;
  else if (!dm_walk_flag_ok(walk_flag))
    rtn_err = -155;
  else if (alpha && (!(in[0] >= 0.0) || (dmod->pfunc->domain_dim() != 1 && !(in[1] >= 0.0))))
    rtn_err = -168;
  else if (!dm_all_weights_finite(in, dm_weight_count(dmod)))
    rtn_err = alpha ? -168 : -169;
  if (rtn_err == 0)
    dm_set_weights(rtn_err, frame, dmod, walk_flag, [&] {
      const int dim = dmod->pfunc->domain_dim();
      return alpha ? dmod->set_alpha(dim, in, walk_flag) : dmod->set_beta(dim, in, walk_flag);
    });
  frame.finish(exit);
}

double dm_get_scalar(int& rtn_err, DS_dmod* dmod, bool gamma)
{
  DM_call_frame frame(rtn_err,
                      gamma ? "\n >>>Calling %s DM_get_gamma with 1 input arg values : \n"
                            : "\n >>>Calling %s DM_get_delta with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  double result = 0.0;
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] { result = gamma ? dmod->gamma : dmod->delta; });
  frame.finish(gamma ? " <<<Exiting %s DM_get_gamma with 1 output arg values : \n"
                     : " <<<Exiting %s DM_get_delta with 1 output arg values : \n",
               [&] {
                 DM_journal_print_returning();
                 dm_line_double("", result);
               });
  return result;
}
} // namespace

void DM_get_alpha(int& rtn_err, DS_dmod* dmod, double* alpha)
{
  dm_get_weights(rtn_err, dmod, alpha, true);
}

void DM_get_beta(int& rtn_err, DS_dmod* dmod, double* beta)
{
  dm_get_weights(rtn_err, dmod, beta, false);
}

void DM_set_alpha(int& rtn_err, DS_dmod* dmod, double* alpha, int walk_flag)
{
  dm_set_weight_array(rtn_err, dmod, alpha, walk_flag, true);
}

void DM_set_beta(int& rtn_err, DS_dmod* dmod, double* beta, int walk_flag)
{
  dm_set_weight_array(rtn_err, dmod, beta, walk_flag, false);
}

double DM_get_gamma(int& rtn_err, DS_dmod* dmod)
{
  return dm_get_scalar(rtn_err, dmod, true);
}

double DM_get_delta(int& rtn_err, DS_dmod* dmod)
{
  return dm_get_scalar(rtn_err, dmod, false);
}

namespace
{
// gamma or delta over the walk; delta must lie in [0, 50].
void dm_set_scalar(int& rtn_err, DS_dmod* dmod, double value, int walk_flag, bool gamma)
{
  DM_call_frame frame(rtn_err,
                      gamma ? "\n >>>Calling %s DM_set_gamma with 3 input arg values : \n"
                            : "\n >>>Calling %s DM_set_delta with 3 input arg values : \n",
                      [&] {
                        dm_line_int("walk_flag", walk_flag);
                        dm_line_dmod("dmod", dmod);
                        dm_line_double(gamma ? "gamma" : "delta", value);
                      });
  if (!dmod)
    rtn_err = -151;
  else if (!dm_walk_flag_ok(walk_flag))
    rtn_err = -155;
  else if (!gamma && !dm_delta_ok(value))
    rtn_err = -170;
  if (rtn_err == 0)
    frame.run([&] {
      if (gamma)
        dmod->set_gamma(value, walk_flag);
      else
        dmod->set_delta(value, walk_flag);
    });
  frame.finish(gamma ? " <<<Exiting %s DM_set_gamma with 1 output arg values : \n"
                     : " <<<Exiting %s DM_set_delta with 1 output arg values : \n");
}
} // namespace

void DM_set_gamma(int& rtn_err, DS_dmod* dmod, double gamma, int walk_flag)
{
  dm_set_scalar(rtn_err, dmod, gamma, walk_flag, true);
}

void DM_set_delta(int& rtn_err, DS_dmod* dmod, double delta, int walk_flag)
{
  dm_set_scalar(rtn_err, dmod, delta, walk_flag, false);
}

int DM_get_default_shape(int& rtn_err, DS_dmod* dmod)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_default_shape with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  int result = -151;
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] { dmod->get_default_shape(&result); });
  frame.finish(" <<<Exiting %s DM_get_default_shape with 1 output arg values : \n", [&] {
    DM_journal_print_returning();
    dm_line_int("", result);
  });
  return result;
}

void DM_set_default_shape(int& rtn_err, DS_dmod* dmod, int shape_flag, int walk_flag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_default_shape with 3 input arg values : \n", [&] {
    dm_line_int("shape_flag", shape_flag);
    dm_line_int("walk_flag", walk_flag);
    dm_line_dmod("dmod", dmod);
  });
  if (!dmod)
    rtn_err = -151;
  else if (shape_flag != 0 && shape_flag != 1)
    rtn_err = -179;
  else if (!dm_walk_flag_ok(walk_flag))
    rtn_err = -155;
  if (rtn_err == 0)
    frame.run([&] { dmod->set_default_shape(shape_flag, walk_flag); });
  frame.finish(" <<<Exiting %s DM_set_default_shape with 1 output arg values : \n");
}

void DM_get_dynamics(int& rtn_err, DS_dmod* dmod, double& dt, double& mass, double& damp)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_dynamics with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] {
      dt = dmod->dt;
      mass = dmod->mass;
      damp = dmod->damp;
    });
  frame.finish(" <<<Exiting %s DM_get_dynamics with 4 output arg values : \n",
               [&] { dm_lines_double({{"dt", dt}, {"mass", mass}, {"damp", damp}}); });
}

void DM_set_dynamics(int& rtn_err, DS_dmod* dmod, double dt, double mass, double damp, int walk_flag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_dynamics with 5 input arg values : \n", [&] {
    dm_line_int("walk_flag", walk_flag);
    dm_line_dmod("dmod", dmod);
    dm_lines_double({{"dt", dt}, {"mass", mass}, {"damp", damp}});
  });
  if (!dmod)
    rtn_err = -151;
  else if (!dm_walk_flag_ok(walk_flag))
    rtn_err = -155;
  else if (!(dt > DS_tolerance) || !std::isfinite(dt))
    rtn_err = -157;
  else if (!dm_weight_ok(mass))
    rtn_err = -158;
  else if (!dm_weight_ok(damp))
    rtn_err = -159;
  if (rtn_err == 0)
    frame.run([&] { dmod->set_dynamics(dt, mass, damp, walk_flag); });
  frame.finish(" <<<Exiting %s DM_set_dynamics with 1 output arg values : \n");
}

void DM_get_dof_state(int& rtn_err, DS_dmod* dmod, int& dof_count, int& free_count, int& cstrn_count,
                      int& fixed_count, int& lambda_count, int& lfixed_count)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_dof_state with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] {
      const DS_energy_eqns* e = dmod->eqns;
      dof_count = e->dof_count;
      free_count = e->free_count;
      cstrn_count = e->cstrn_count;
      fixed_count = e->fixed_count;
      lambda_count = e->lambda_count;
      lfixed_count = e->lfixed_count;
    });
  frame.finish(" <<<Exiting %s DM_get_dof_state with 7 output arg values : \n", [&] {
    dm_line_int("dof_count", dof_count);
    dm_line_int("free_count", free_count);
    dm_line_int("cstrn_count", cstrn_count);
    dm_line_int("fixed_count", fixed_count);
    dm_line_int("lambda_count", lambda_count);
    dm_line_int("lfixed_count", lfixed_count);
  });
}

void DM_get_elem_count(int& rtn_err, DS_dmod* dmod, int& elem_count, int& u_span_count, int& v_span_count)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_elem_count with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] {
      DS_pfunc* shape = dmod->pfunc;
      elem_count = shape->elem_count();
      const int kind = shape->type_id();
      if (kind == 1 || kind == 3 || kind == 5)
        u_span_count = elem_count;
      else if (kind == 2 || kind == 4)
      {
        u_span_count = shape->get_basis(0)->elem_count();
        v_span_count = shape->get_basis(1)->elem_count();
      }
    });
  frame.finish(" <<<Exiting %s DM_get_elem_count with 4 output arg values : \n", [&] {
    dm_line_int("elem_count", elem_count);
    dm_line_int("u_span_count", u_span_count);
    dm_line_int("v_span_count", v_span_count);
  });
}

void* DM_get_entity(int& rtn_err, DS_dmod* dmod)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_entity with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  void* result = nullptr;
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] { result = dmod->dmod_entity; });
  frame.finish(" <<<Exiting %s DM_get_entity with 1 output arg values : \n", [&] {
    DM_journal_print_returning();
    DM_journal_print_ptr_arg("void *", "", result);
  });
  return result;
}

void DM_set_entity(int& rtn_err, DS_dmod* dmod, void* entity)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_entity with 2 input arg values : \n", [&] {
    dm_line_dmod("dmod", dmod);
    DM_journal_print_ptr_arg("void *", "entity", entity);
  });
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] { dmod->dmod_entity = entity; });
  frame.finish(" <<<Exiting %s DM_set_entity with 1 output arg values : \n");
}
