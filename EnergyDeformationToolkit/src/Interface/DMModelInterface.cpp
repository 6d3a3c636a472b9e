#include "DMModelInterface.h"

#include "DMPfuncInterface.h"

#include "DMDrawnTag.h"
#include "DMErrorFrame.h"
#include "DMInterfaceLines.h"
#include "DMScaleInterface.h"
#include "DM_call_frame.h"
#include "DM_exception.h"
#include "DSTolerances.h"
#include "DS_curve_dmod.h"
#include "DS_energy_eqns.h"
#include "DS_pfunc.h"
#include "DS_surface_dmod.h"

#include <cmath>

void dm_rescale_small_elems(DS_dmod* dmod)
{
  const double m = dmod->min_elem_size(0);
  if (m < 0.299 && m > 0.0)
    dmod->scale_domain(0.3 / m, 0);
}

namespace
{
// The checks both makers share after the weights: delta, dt, mass, damp (a NaN fails each).
void dm_check_common_weights(int& rtn_err, double delta, double dt, double mass, double damp)
{
  if (!dm_delta_ok(delta))
    rtn_err = -170;
  if (!(dt > DS_tolerance) || !std::isfinite(dt))
    rtn_err = -157;
  if (!dm_weight_ok(mass))
    rtn_err = -158;
  if (!dm_weight_ok(damp))
    rtn_err = -159;
}

void dm_check_pfunc_and_tag(int& rtn_err, DS_pfunc* pfunc, int domain_dim, int tag)
{
  if (!pfunc)
    rtn_err = -151;
  else if (pfunc->domain_dim() != domain_dim)
    rtn_err = -122;
  if (tag != -1 && tag < 2)
    rtn_err = -160;
}

// Makes the model under the frame; -214 when it could not be allocated.
template <class Make> DS_dmod* dm_make_model(int& rtn_err, DM_call_frame& frame, void* dmod_entity, const Make& make)
{
  DS_dmod* result = nullptr;
  frame.run([&] {
    try
    {
      result = make();
    }
    catch (DM_exception)
    {
      DM_sys_error(-24);
      rtn_err = -214;
      return;
    }
    result->dmod_entity = dmod_entity;
    dm_rescale_small_elems(result);
  });
  return result;
}

void dm_returning_dmod(const DS_dmod* result)
{
  DM_journal_print_returning();
  dm_line_dmod("", result);
}
} // namespace

DS_dmod* DM_make_dmod_curve(int& rtn_err, DS_pfunc* pfunc, void* dmod_entity, int draw_state, int tag, double alpha,
                            double beta, double gamma, double delta, double dt, double mass, double damp)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_make_dmod_curve with 11 input arg values : \n", [&] {
    dm_line_int("draw_state", draw_state);
    dm_line_int("tag", tag);
    DM_journal_print_ptr_arg("DS_pfunc *", "pfunc", pfunc);
    DM_journal_print_ptr_arg("void *", "dmod_entity", dmod_entity);
    dm_lines_double({{"alpha", alpha}, {"beta", beta}, {"gamma", gamma}, {"delta", delta},
                               {"dt", dt}, {"mass", mass}, {"damp", damp}});
  });
  dm_check_pfunc_and_tag(rtn_err, pfunc, 1, tag);
  if (!dm_weight_ok(alpha))
    rtn_err = -168;
  if (!dm_weight_ok(beta))
    rtn_err = -169;
  if (!(alpha > DS_tolerance) && !(beta > DS_tolerance))
    rtn_err = -171;
  dm_check_common_weights(rtn_err, delta, dt, mass, damp);
  DS_dmod* result = nullptr;
  if (rtn_err == 0)
    result = dm_make_model(rtn_err, frame, dmod_entity, [&] {
      return new DS_curve_dmod(pfunc, tag, draw_state, alpha, beta, gamma, delta, dt, mass, damp);
    });
  frame.finish(" <<<Exiting %s DM_make_dmod_curve with 1 output arg values : \n", [&] { dm_returning_dmod(result); });
  return result;
}

DS_dmod* DM_make_dmod_surface(int& rtn_err, DS_pfunc* pfunc, void* dmod_entity, int draw_state, int tag, double au,
                              double av, double atheta, double bu, double bv, double btheta, double gamma,
                              double delta, double dt, double mass, double damp)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_make_dmod_surface with 15 input arg values : \n", [&] {
    dm_line_int("draw_state", draw_state);
    dm_line_int("tag", tag);
    DM_journal_print_ptr_arg("DS_pfunc *", "pfunc", pfunc);
    DM_journal_print_ptr_arg("void *", "dmod_entity", dmod_entity);
    dm_lines_double({{"au", au}, {"av", av}, {"atheta", atheta}, {"bu", bu}, {"bv", bv},
                               {"btheta", btheta}, {"gamma", gamma}, {"delta", delta}, {"dt", dt}, {"mass", mass},
                               {"damp", damp}});
  });
  dm_check_pfunc_and_tag(rtn_err, pfunc, 2, tag);
  if (!dm_weight_ok(au) || !dm_weight_ok(av) || !std::isfinite(atheta))
    rtn_err = -168;
  if (!dm_weight_ok(bu) || !dm_weight_ok(bv) || !std::isfinite(btheta))
    rtn_err = -169;
  dm_check_common_weights(rtn_err, delta, dt, mass, damp);
  DS_dmod* result = nullptr;
  if (rtn_err == 0)
    result = dm_make_model(rtn_err, frame, dmod_entity, [&] {
      return new DS_surface_dmod(pfunc, tag, draw_state, au, av, atheta, bu, bv, btheta, gamma, delta, dt, mass, damp);
    });
  frame.finish(" <<<Exiting %s DM_make_dmod_surface with 1 output arg values : \n", [&] { dm_returning_dmod(result); });
  return result;
}

void DM_get_dmod_curve(int& rtn_err, DS_dmod* dmod, double& domain_scale, DS_pfunc*& pfunc, void*& dmod_entity,
                       int& draw_state, int& tag, double& alpha, double& beta, double& gamma, double& delta,
                       double& dt, double& mass, double& damp, DS_dmod*& parent, DS_dmod*& sibling, DS_dmod*& child,
                       int& load_count, int& cstrn_count)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_dmod_curve with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  if (!dmod)
    rtn_err = -151;
  else if (dmod->type != 2)
    rtn_err = -108;
  if (rtn_err == 0)
    frame.run([&] {
      const auto* c = static_cast<const DS_curve_dmod*>(dmod);
      domain_scale = c->total_domain_scale();
      pfunc = c->pfunc;
      dmod_entity = c->dmod_entity;
      draw_state = c->draw_state;
      tag = c->tag;
      alpha = c->alpha;
      beta = c->beta;
      gamma = c->gamma;
      delta = c->delta;
      dt = c->dt;
      mass = c->mass;
      damp = c->damp;
      parent = c->parent;
      sibling = c->sibling;
      child = c->child;
      load_count = c->load_count;
      cstrn_count = c->cstrn_count;
    });
  frame.finish(" <<<Exiting %s DM_get_dmod_curve with 18 output arg values : \n", [&] {
    dm_line_double("domain_scale", domain_scale);
    DM_journal_print_ptr_arg("DS_pfunc *", "pfunc", pfunc);
    DM_journal_print_ptr_arg("void *", "dmod_entity", dmod_entity);
    dm_line_int("draw_state", draw_state);
    dm_line_int("tag", tag);
    dm_lines_double({{"alpha", alpha}, {"beta", beta}, {"gamma", gamma}, {"delta", delta},
                               {"dt", dt}, {"mass", mass}, {"damp", damp}});
    dm_line_dmod("parent", parent);
    dm_line_dmod("sibling", sibling);
    dm_line_dmod("child", child);
    dm_line_int("load_count", load_count);
    dm_line_int("cstrn_count", cstrn_count);
  });
}

void DM_get_dmod_surface(int& rtn_err, DS_dmod* dmod, void*& dmod_entity, double& domain_scale, DS_pfunc*& pfunc,
                         int& draw_state, int& tag, double& au, double& av, double& atheta, double& bu, double& bv,
                         double& btheta, double& gamma, double& delta, double& dt, double& mass, double& damp,
                         DS_dmod*& parent, DS_dmod*& sibling, DS_dmod*& child, int& load_count, int& cstrn_count)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_dmod_surface with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  if (!dmod)
    rtn_err = -151;
  else if (dmod->type != 1)
    rtn_err = -109;
  if (rtn_err == 0)
    frame.run([&] {
      const auto* s = static_cast<const DS_surface_dmod*>(dmod);
      dmod_entity = s->dmod_entity;
      domain_scale = s->total_domain_scale();
      pfunc = s->pfunc;
      draw_state = s->draw_state;
      tag = s->tag;
      au = s->au;
      av = s->av;
      atheta = s->atheta;
      bu = s->bu;
      bv = s->bv;
      btheta = s->btheta;
      gamma = s->gamma;
      delta = s->delta;
      dt = s->dt;
      mass = s->mass;
      damp = s->damp;
      parent = s->parent;
      sibling = s->sibling;
      child = s->child;
      load_count = s->load_count;
      cstrn_count = s->cstrn_count;
    });
  frame.finish(" <<<Exiting %s DM_get_dmod_surface with 22 output arg values : \n", [&] {
    DM_journal_print_ptr_arg("void *", "dmod_entity", dmod_entity);
    dm_line_double("domain_scale", domain_scale);
    DM_journal_print_ptr_arg("DS_pfunc *", "pfunc", pfunc);
    dm_line_int("draw_state", draw_state);
    dm_line_int("tag", tag);
    dm_lines_double({{"au", au}, {"av", av}, {"atheta", atheta}, {"bu", bu}, {"bv", bv},
                               {"btheta", btheta}, {"gamma", gamma}, {"delta", delta}, {"dt", dt}, {"mass", mass},
                               {"damp", damp}});
    dm_line_dmod("parent", parent);
    dm_line_dmod("sibling", sibling);
    dm_line_dmod("child", child);
    dm_line_int("load_count", load_count);
    dm_line_int("cstrn_count", cstrn_count);
  });
}

DS_pfunc* DM_make_orig_dmod_space_pfunc(int& rtn_err, DS_dmod* dmod)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_make_orig_dmod_space_pfunc with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  DS_pfunc* result = nullptr;
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0 && !frame.run([&] {
        result = dmod->pfunc->copy();
        result->scale_domain(1.0 / dmod->total_domain_scale());
      }))
  {
    delete result;
    result = nullptr;
  }
  frame.finish(" <<<Exiting %s DM_make_orig_dmod_space_pfunc with 1 output arg values : \n", [&] {
    DM_journal_print_returning();
    DM_journal_print_ptr_arg("DS_pfunc *", "", result);
  });
  return result;
}

namespace
{
// A single-field read: -151 and the fallback on a null model.
template <class Result, class Read, class Line>
Result dm_read_field(int& rtn_err, DS_dmod* dmod, const char* entry, const char* exit, Result fallback,
                     const Read& read, const Line& line)
{
  DM_call_frame frame(rtn_err, entry, [&] { dm_line_dmod("dmod", dmod); });
  Result result = fallback;
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] { result = read(dmod); });
  frame.finish(exit, [&] {
    DM_journal_print_returning();
    line(result);
  });
  return result;
}
} // namespace

DS_pfunc* DM_get_dmod_pfunc(int& rtn_err, DS_dmod* dmod)
{
  return dm_read_field<DS_pfunc*>(
    rtn_err, dmod, "\n >>>Calling %s DM_get_dmod_pfunc with 1 input arg values : \n",
    " <<<Exiting %s DM_get_dmod_pfunc with 1 output arg values : \n", nullptr, [](DS_dmod* m) { return m->pfunc; },
    [](DS_pfunc* r) { DM_journal_print_ptr_arg("DS_pfunc *", "", r); });
}

int DM_get_dmod_tag(int& rtn_err, DS_dmod* dmod)
{
  return dm_read_field<int>(
    rtn_err, dmod, "\n >>>Calling %s DM_get_dmod_tag with 1 input arg values : \n",
    " <<<Exiting %s DM_get_dmod_tag with 1 output arg values : \n", 0, [](DS_dmod* m) { return m->tag; },
    [](int r) { dm_line_int("", r); });
}

void DM_set_dmod_tag(int& rtn_err, DS_dmod* dmod, int tag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_dmod_tag with 2 input arg values : \n", [&] {
    dm_line_int("tag", tag);
    dm_line_dmod("dmod", dmod);
  });
  if (!dmod)
    rtn_err = -151;
  else if (tag != -1 && (tag < 2 || dm_tag_in_use(dmod, tag, dmod)))
    rtn_err = -160;
  if (rtn_err == 0)
    frame.run([&] { dmod->tag = tag; });
  frame.finish(" <<<Exiting %s DM_set_dmod_tag with 1 output arg values : \n");
}

int DM_get_dmod_type_id(int& rtn_err, DS_dmod* dmod)
{
  return dm_read_field<int>(
    rtn_err, dmod, "\n >>>Calling %s DM_get_dmod_type_id with 1 input arg values : \n",
    " <<<Exiting %s DM_get_dmod_type_id with 1 output arg values : \n", 0,
    [](DS_dmod* m) { return m->type == 1 ? 12 : (m->type == 2 ? 13 : 0); },
    [](int r) { DM_journal_print_int_arg("DS_TAGS", "", r); });
}

DS_cstrn* DM_get_dmod_cstrn(int& rtn_err, DS_dmod* dmod)
{
  return dm_read_field<DS_cstrn*>(
    rtn_err, dmod, "\n >>>Calling %s DM_get_dmod_cstrn with 1 input arg values : \n",
    " <<<Exiting %s DM_get_dmod_cstrn with 1 output arg values : \n", nullptr, [](DS_dmod* m) { return m->cstrns; },
    [](DS_cstrn* r) { DM_journal_print_ptr_arg("DS_cstrn *", "", r); });
}

DS_load* DM_get_dmod_load(int& rtn_err, DS_dmod* dmod)
{
  return dm_read_field<DS_load*>(
    rtn_err, dmod, "\n >>>Calling %s DM_get_dmod_load with 1 input arg values : \n",
    " <<<Exiting %s DM_get_dmod_load with 1 output arg values : \n", nullptr, [](DS_dmod* m) { return m->loads; },
    [](DS_load* r) { DM_journal_print_ptr_arg("DS_load *", "", r); });
}

void DM_eval_dmod(int& rtn_err, DS_dmod* dmod, int domain_flag, double* dpt, double* W, double* dWu, double* dWv,
                  double* dWuu, double* dWuv, double* dWvv, double* dWuuu, double* dWuuv, double* dWuvv,
                  double* dWvvv)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_eval_dmod with 3 input arg values : \n", [&] {
    dm_line_int("domain_flag", domain_flag);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_double_array("double array", "dpt", dmod && dpt ? dmod->pfunc->domain_dim() : 0, dpt);
  });
  if (!dmod)
    rtn_err = -151;
  else if (domain_flag < 0 || domain_flag > 2)
    rtn_err = -207;
  if (rtn_err == 0)
    frame.run([&] {
      const int dd = dmod->pfunc->domain_dim();
      if (domain_flag == 0)
        DM_scale_dmod_dpt_to_pfunc(rtn_err, dmod, dd, dpt);
      else if (domain_flag == 1)
        DM_scale_unit_dpt_to_pfunc(rtn_err, dmod->pfunc, dd, dpt);
      if (rtn_err == 0)
        DM_eval_pfunc(rtn_err, dmod->pfunc, 2, dpt, W, dWu, dWv, dWuu, dWuv, dWvv, dWuuu, dWuuv, dWuvv, dWvvv);
    });
  const int d = dmod ? dmod->pfunc->image_dim() : 0;
  frame.finish(" <<<Exiting %s DM_eval_dmod with 11 output arg values : \n", [&] {
    const char* names[10] = {"W", "dWu", "dWv", "dWuu", "dWuv", "dWvv", "dWuuu", "dWuuv", "dWuvv", "dWvvv"};
    double* arrays[10] = {W, dWu, dWv, dWuu, dWuv, dWvv, dWuuu, dWuuv, dWuvv, dWvvv};
    for (int i = 0; i < 10; ++i)
      DM_journal_print_double_array("double array", names[i], arrays[i] ? d : 0, arrays[i]);
  });
}

void DM_refine_dmod_fit(int& rtn_err, DS_dmod* dmod, double err_size, double& residual, double& beg_crv_dist_err,
                        double& end_crv_dist_err, double& max_dist_moved, int walk_flag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_refine_dmod_fit with 3 input arg values : \n", [&] {
    dm_line_int("walk_flag", walk_flag);
    dm_line_dmod("dmod", dmod);
    dm_line_double("err_size", err_size);
  });
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] {
      max_dist_moved = dmod->refine_fit(err_size, &residual, &beg_crv_dist_err, &end_crv_dist_err, 0);
    });
  frame.finish(" <<<Exiting %s DM_refine_dmod_fit with 5 output arg values : \n", [&] {
    dm_line_double("residual", residual);
    dm_line_double("beg_crv_dist_err", beg_crv_dist_err);
    dm_line_double("end_crv_dist_err", end_crv_dist_err);
    dm_line_double("max_dist_moved", max_dist_moved);
  });
}

DS_dmod* DM_copy_dmod(int& rtn_err, DS_dmod* dmod, int walk_flag)
{
  const int isEntry = dm_journal_entry("\n >>>Calling %s DM_copy_dmod with 2 input arg values : \n", [&] {
    dm_line_int("walk_flag", walk_flag);
    dm_line_dmod("dmod", dmod);
  });
  rtn_err = -215;
  dm_journal_exit(isEntry, " <<<Exiting %s DM_copy_dmod with 1 output arg values : \n", rtn_err,
                  [] { dm_returning_dmod(nullptr); });
  return nullptr;
}

void DM_delete_dmod(int& rtn_err, DS_dmod*& dmod)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_delete_dmod with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] {
      delete dmod;
      dmod = nullptr;
    });
  frame.finish(" <<<Exiting %s DM_delete_dmod with 2 output arg values : \n", [&] { dm_line_dmod("dmod", dmod); });
}
