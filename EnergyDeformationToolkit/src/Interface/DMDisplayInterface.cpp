#include "DMDisplayInterface.h"

#include "DMInterfaceLines.h"
#include "DM_call_frame.h"
#include "DSTolerances.h"
#include "DS_dmod.h"
#include "DS_pfunc.h"

#include <cmath>
#include <string>

namespace
{
// A read of one int of the model: -151 and the result -151 on a null model.
template <class Read> int dm_display_int(int& rtn_err, DS_dmod* dmod, const char* name, const Read& read)
{
  const std::string entry = std::string("\n >>>Calling %s ") + name + " with 1 input arg values : \n";
  const std::string exit = std::string(" <<<Exiting %s ") + name + " with 1 output arg values : \n";
  DM_call_frame frame(rtn_err, entry.c_str(), [&] { dm_line_dmod("dmod", dmod); });
  int result = -151;
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] { result = read(); });
  frame.finish(exit.c_str(), [&] {
    DM_journal_print_returning();
    dm_line_int("", result);
  });
  return result;
}

void dm_returning_int(int result)
{
  DM_journal_print_returning();
  dm_line_int("", result);
}
} // namespace

int DM_get_draw_state(int& rtn_err, DS_dmod* dmod)
{
  return dm_display_int(rtn_err, dmod, "DM_get_draw_state", [&] { return dmod->draw_state; });
}

int DM_set_draw_state(int& rtn_err, DS_dmod* dmod, int draw_state, int walk_flag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_draw_state with 3 input arg values : \n", [&] {
    dm_line_int("draw_state", draw_state);
    dm_line_int("walk_flag", walk_flag);
    dm_line_dmod("dmod", dmod);
  });
  if (!dm_walk_flag_ok(walk_flag))
    rtn_err = -155;
  else if (!dmod)
    rtn_err = -151;
  int result = rtn_err;
  if (rtn_err == 0)
    frame.run([&] { result = dmod->set_draw_state(draw_state, walk_flag); });
  frame.finish(" <<<Exiting %s DM_set_draw_state with 1 output arg values : \n", [&] { dm_returning_int(result); });
  return result;
}

void DM_get_comb_graphics(int& rtn_err, DS_dmod* dmod, int& comb_pt_count, double& comb_gain)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_comb_graphics with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] {
      comb_pt_count = dmod->comb_pt_count;
      comb_gain = dmod->comb_gain;
    });
  frame.finish(" <<<Exiting %s DM_get_comb_graphics with 3 output arg values : \n", [&] {
    dm_line_int("comb_pt_count", comb_pt_count);
    dm_line_double("comb_gain", comb_gain);
  });
}

int DM_set_comb_graphics(int& rtn_err, DS_dmod* dmod, int comb_pt_count, double comb_gain, int walk_flag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_comb_graphics with 4 input arg values : \n", [&] {
    dm_line_int("comb_pt_count", comb_pt_count);
    dm_line_int("walk_flag", walk_flag);
    dm_line_dmod("dmod", dmod);
    dm_line_double("comb_gain", comb_gain);
  });
  if (!dm_walk_flag_ok(walk_flag))
    rtn_err = -155;
  else if (!dmod)
    rtn_err = -151;
  int result = rtn_err;
  if (rtn_err == 0)
    frame.run([&] { result = dmod->set_comb_graphics(comb_pt_count, comb_gain, walk_flag); });
  frame.finish(" <<<Exiting %s DM_set_comb_graphics with 1 output arg values : \n", [&] { dm_returning_int(result); });
  return result;
}

void DM_get_mesh_count(int& rtn_err, DS_dmod* dmod, int& mesh_u, int& mesh_v)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_mesh_count with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] {
      mesh_u = dmod->mesh_u;
      mesh_v = dmod->mesh_v;
    });
  frame.finish(" <<<Exiting %s DM_get_mesh_count with 3 output arg values : \n", [&] {
    dm_line_int("mesh_u", mesh_u);
    dm_line_int("mesh_v", mesh_v);
  });
}

int DM_set_mesh_count(int& rtn_err, DS_dmod* dmod, int mesh_u, int mesh_v, int walk_flag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_mesh_count with 4 input arg values : \n", [&] {
    dm_line_int("mesh_u", mesh_u);
    dm_line_int("mesh_v", mesh_v);
    dm_line_int("walk_flag", walk_flag);
    dm_line_dmod("dmod", dmod);
  });
  if (!dm_walk_flag_ok(walk_flag))
    rtn_err = -155;
  else if (!dmod)
    rtn_err = -151;
  else if (mesh_u <= 0 || (mesh_v <= 0 && dmod->type != 2))
    rtn_err = -187;
  int result = rtn_err;
  if (rtn_err == 0)
    frame.run([&] { result = dmod->set_mesh_count(mesh_u, mesh_v, walk_flag); });
  frame.finish(" <<<Exiting %s DM_set_mesh_count with 1 output arg values : \n", [&] { dm_returning_int(result); });
  return result;
}

void DM_get_draw_count(int& rtn_err, DS_dmod* dmod, int& handle_count, int& shape_count, int walk_flag)
{
  shape_count = 0;
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_draw_count with 2 input arg values : \n", [&] {
    dm_line_int("walk_flag", walk_flag);
    dm_line_dmod("dmod", dmod);
  });
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] {
      const int walk = walk_flag == 2 ? 2 : ((walk_flag & 3) != 0 ? 1 : 0);
      handle_count = dmod->get_draw_count(1, 2048, 1024, 256, 16, 32, 128, &shape_count, walk);
    });
  frame.finish(" <<<Exiting %s DM_get_draw_count with 3 output arg values : \n", [&] {
    dm_line_int("handle_count", handle_count);
    dm_line_int("shape_count", shape_count);
  });
}

double DM_get_disp_gain(int& rtn_err, DS_dmod* dmod)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_disp_gain with 1 input arg values : \n",
                      [&] { dm_line_dmod("dmod", dmod); });
  double result = 1.0;
  if (!dmod)
    rtn_err = -151;
  if (rtn_err == 0)
    frame.run([&] { result = dmod->disp_gain; });
  frame.finish(" <<<Exiting %s DM_get_disp_gain with 1 output arg values : \n", [&] {
    DM_journal_print_returning();
    dm_line_double("", result);
  });
  return result;
}

void DM_set_disp_gain(int& rtn_err, DS_dmod* dmod, double disp_gain, int walk_flag)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_disp_gain with 3 input arg values : \n", [&] {
    dm_line_int("walk_flag", walk_flag);
    dm_line_dmod("dmod", dmod);
    dm_line_double("disp_gain", disp_gain);
  });
  if (!dmod)
    rtn_err = -151;
  else if (!dm_walk_flag_ok(walk_flag))
    rtn_err = -155;
  else if (!(std::fabs(disp_gain) >= DS_tolerance))
    rtn_err = -186;
  if (rtn_err == 0)
    frame.run([&] { dmod->set_disp_gain(disp_gain, walk_flag); });
  frame.finish(" <<<Exiting %s DM_set_disp_gain with 1 output arg values : \n");
}

int DM_get_integral_degree(int& rtn_err, DS_dmod* dmod)
{
  return dm_display_int(rtn_err, dmod, "DM_get_integral_degree", [&] { return dmod->get_integral_degree(); });
}

int DM_get_domain_dim(int& rtn_err, DS_dmod* dmod)
{
  return dm_display_int(rtn_err, dmod, "DM_get_domain_dim", [&] { return dmod->pfunc->domain_dim(); });
}

int DM_get_image_dim(int& rtn_err, DS_dmod* dmod)
{
  return dm_display_int(rtn_err, dmod, "DM_get_image_dim", [&] { return dmod->pfunc->image_dim(); });
}
