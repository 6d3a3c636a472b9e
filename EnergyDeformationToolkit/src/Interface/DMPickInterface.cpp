#include "DMPickInterface.h"

#include "DMDrawnTag.h"
#include "DMInterfaceLines.h"
#include "DMLoadInterface.h"
#include "DMModelInterface.h"
#include "DMPatchInterface.h"
#include "DMTagInterface.h"
#include "DMTagLookup.h"
#include "DM_call_frame.h"
#include "DSTolerances.h"
#include "DS_cstrn.h"
#include "DS_dmod.h"
#include "DS_link_mesh.h"
#include "DS_load.h"
#include "DS_patch_link_cstrn.h"
#include "DS_pfunc.h"
#include "DS_vector_spring_load.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
int dm_pick_image_dim(DS_dmod* dmod)
{
  return dmod && dmod->pfunc ? dmod->pfunc->image_dim() : 0;
}

int dm_pick_domain_dim(DS_dmod* dmod)
{
  return dmod && dmod->pfunc ? dmod->pfunc->domain_dim() : 0;
}

// The best candidate of a pick so far: the tag, its DS_TAGS kind and its score.
struct DmPickBest
{
  bool held = false;
  int tag = -120;
  int kind = 0;
  int load_type = 0;
  double score = 0.0;

  bool beaten_by(double other) const { return other < score; }
  void take(int new_tag, int new_kind, double dist, double u)
  {
    held = true;
    tag = new_tag;
    kind = new_kind;
    score = dist + 0.05 * u;
    load_type = 0;
  }
};

double dm_pick_score(double dist, double u)
{
  return dist + 0.05 * u;
}

// Loads first: whatever is found is the best so far.
void dm_pick_load(DS_dmod* root, const double* p0, const double* p1, double max_dist, DmPickBest& best,
                  int& pt_index)
{
  int which = -1;
  double dist = 0.0, u = 0.0;
  DS_dmod* owner = nullptr;
  DS_load* load = root->find_load_by_image_line(p0, p1, max_dist, &which, &dist, &u, &owner, 8, 2);
  if (!load)
    return;
  best.take(load->tag(), DM_tag_type_of_load(load->type_id()), dist, u);
  best.load_type = load->type_id();
  pt_index = which;
  root->active_patch = owner;
}

// A point constraint beats a curve load whatever the distances; a nearer point constraint beats anything; a
// nearer curve or link constraint beats only a curve load.
void dm_pick_cstrn(DS_dmod* root, const double* p0, const double* p1, double max_dist, DmPickBest& best,
                   int& pt_index)
{
  int which = -1;
  double dist = 0.0, u = 0.0;
  DS_dmod* owner = nullptr;
  DS_cstrn* c = root->find_cstrn_by_image_line(p0, p1, max_dist, &which, &dist, &u, &owner, 4, 2, 2);
  if (!c)
    return;
  const bool point = c->type_id == ds_point_cstrn;
  const bool curveLike = c->type_id == ds_curve_cstrn || c->type_id == ds_link_cstrn;
  const bool bestIsCurveLoad = best.held && best.load_type == 8;
  const bool accept = !best.held || (point && bestIsCurveLoad) ||
                      (best.beaten_by(dm_pick_score(dist, u)) && (point || (curveLike && bestIsCurveLoad)));
  if (!accept)
    return;
  best.take(c->tag, DM_tag_type_of_cstrn(c->type_id, c->src_type), dist, u);
  pt_index = which;
  root->active_patch = owner;
}

// Links of the mesh the model belongs to beat only nearer curve loads and curve constraints.
void dm_pick_link(DS_link_mesh* mesh, const double* p0, const double* p1, double max_dist, DmPickBest& best,
                  int& pt_index)
{
  int which = -1;
  double dist = 0.0, u = 0.0;
  DS_link_mesh_node* node = mesh->find_link_by_image_line(p0, p1, max_dist, &which, &dist, &u, 4);
  if (!node || !node->link)
    return;
  const bool weakKind = best.kind == 0 || best.kind == 6 || best.kind == 10 || best.kind == 11;
  if (best.held && !(best.beaten_by(dm_pick_score(dist, u)) && weakKind))
    return;
  best.take(node->link->tag, 16, dist, u);
  pt_index = which;
  if (node->dmod1)
    node->dmod1->get_root_dmod()->active_patch = node->dmod1;
}

// Control points beat curve loads, curve constraints and links outright, and anything farther.
void dm_pick_dof(DS_dmod* root, const double* p0, const double* p1, double max_dist, DmPickBest& best,
                 int& pt_index)
{
  double dist = 0.0, u = 0.0;
  DS_dmod* owner = nullptr;
  const int index = root->find_dof_by_image_line(p0, p1, max_dist, &dist, &u, &owner, 1, 2);
  if (index < 0)
    return;
  const bool weakKind = best.kind == 6 || best.kind == 10 || best.kind == 16;
  if (best.held && !weakKind && !best.beaten_by(dm_pick_score(dist, u)))
    return;
  best.take(kDmFirstPointTag - index, 1, dist, u);
  pt_index = index;
  root->active_patch = owner;
}

// A pick point holds the model's image dimension in finite coordinates.
bool dm_pick_point_ok(const double* p, int image_dim)
{
  return std::all_of(p, p + image_dim, [](double x) { return std::isfinite(x); });
}
} // namespace

int DM_find_tag_by_image_line(int& rtn_err, DS_dmod* dmod, double* p0, double* p1, double max_dist, int& pt_index)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_find_tag_by_image_line with 4 input arg values : \n", [&] {
    dm_line_dmod("dmod", dmod);
    DM_journal_print_double_array("double array", "p0", dm_pick_image_dim(dmod), p0);
    DM_journal_print_double_array("double array", "p1", dm_pick_image_dim(dmod), p1);
    dm_line_double("max_dist", max_dist);
  });
  int result = -120;
  if (!dmod || !p0 || !p1)
    result = rtn_err = -102;
  else if (!(max_dist > DS_tolerance * 0.001))
    result = rtn_err = -167;
  else if (!dmod->pfunc || !dm_pick_point_ok(p0, dmod->pfunc->image_dim()) ||
           !dm_pick_point_ok(p1, dmod->pfunc->image_dim()))
    result = rtn_err = -102;
  else
    frame.run([&] {
      pt_index = -1;
      DS_dmod* root = dmod->get_root_dmod();
      DmPickBest best;
      dm_pick_load(root, p0, p1, max_dist, best, pt_index);
      dm_pick_cstrn(root, p0, p1, max_dist, best, pt_index);
      if (root->link_mesh)
        dm_pick_link(root->link_mesh, p0, p1, max_dist, best, pt_index);
      dm_pick_dof(root, p0, p1, max_dist, best, pt_index);
      result = best.tag;
      rtn_err = result >= 1 ? 0 : -120;
    });
  frame.finish(" <<<Exiting %s DM_find_tag_by_image_line with 2 output arg values : \n", [&] {
    dm_line_int("pt_index", pt_index);
    dm_returning_tag(result);
  });
  return result;
}

void DM_xsect_dmod_by_image_line(int& rtn_err, DS_dmod* dmod, int walk_flag, double* p0, double* p1, double max_dist,
                                 double& image_line_u, int domain_flag, double* domain_pt, double* image_pt)
{
  const int id = dm_pick_image_dim(dmod);
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_xsect_dmod_by_image_line with 6 input arg values : \n", [&] {
    dm_line_int("walk_flag", walk_flag);
    dm_line_int("domain_flag", domain_flag);
    dm_line_dmod("dmod", dmod);
    DM_journal_print_double_array("double array", "p0", id, p0);
    DM_journal_print_double_array("double array", "p1", id, p1);
    dm_line_double("max_dist", max_dist);
  });
  if (!dmod || !p0 || !p1)
    rtn_err = -151;
  else if (!domain_pt || !image_pt)
    rtn_err = -150;
  else if (domain_flag < 0 || domain_flag > 2)
    rtn_err = -207;
  else if (!dmod->pfunc)
    rtn_err = -119;
  else if (!dm_pick_point_ok(p0, id) || !dm_pick_point_ok(p1, id))
    rtn_err = -151;
  else
    frame.run([&] {
      DS_dmod* hit = nullptr;
      double u = 0.0;
      if (!dmod->xsect_by_image_line(p0, p1, max_dist, image_pt, &u, domain_pt, &hit, walk_flag) || !hit)
      {
        rtn_err = -148;
        return;
      }
      image_line_u = u;
      DM_eval_dmod(rtn_err, hit, 2, domain_pt, image_pt, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr, nullptr);
      DM_convert_dpt_from_pfunc(rtn_err, hit, hit->pfunc, domain_flag, hit->pfunc->domain_dim(), domain_pt);
      DM_set_active_patch(rtn_err, hit);
      rtn_err = 0;
    });
  frame.finish(" <<<Exiting %s DM_xsect_dmod_by_image_line with 4 output arg values : \n", [&] {
    dm_line_double("image_line_u", image_line_u);
    DM_journal_print_double_array("double array", "domain_pt", dm_pick_domain_dim(dmod), domain_pt);
    DM_journal_print_double_array("double array", "image_pt", id, image_pt);
  });
}

void DM_get_tolerance(int& rtn_err, double& dist_tol, double& ang_tol)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_get_tolerance with 0 input arg values : \n");
  dist_tol = DS_tolerance;
  ang_tol = DS_angle_tol;
  frame.finish(" <<<Exiting %s DM_get_tolerance with 3 output arg values : \n", [&] {
    dm_line_double("dist_tol", dist_tol);
    dm_line_double("ang_tol", ang_tol);
  });
}

void DM_set_tolerance(int& rtn_err, double dist_tol, double ang_tol)
{
  DM_call_frame frame(rtn_err, "\n >>>Calling %s DM_set_tolerance with 0 input arg values : \n");
  // Every kernel tolerance derives from these: a non-finite value is refused as well.
  if (dist_tol > 0.0 && std::isfinite(dist_tol) && std::isfinite(ang_tol))
  {
    DS_tolerance = dist_tol;
    DS_angle_tol = ang_tol;
  }
  else
    rtn_err = -178;
  frame.finish(" <<<Exiting %s DM_set_tolerance with 3 output arg values : \n", [&] {
    dm_line_double("dist_tol", dist_tol);
    dm_line_double("ang_tol", ang_tol);
  });
}

int DM_add_VectorSpring(int& rtn_err, DS_dmod* dmod, int tag_flag, int domain_flag, int vec_kind, double* dpt,
                        double* vec, int vec_flag, double gain, int tag)
{
  DM_call_frame frame(rtn_err, DM_call_frame::unjournaled{});
  DmDrawnTag drawn;
  std::unique_ptr<DS_load> load;
  int result = tag;
  frame.run([&] {
    int walk_flag = 0;
    DS_dmod* patch = DM_parse_tag_flag(rtn_err, dmod, tag_flag, walk_flag);
    if (!patch)
    {
      result = rtn_err;
      return;
    }
    if (!dpt || (vec_flag == 1 && !vec))
      rtn_err = -151;
    else if (!dm_new_tag_ok(dmod, tag))
      rtn_err = -160;
    else if (!patch->pfunc)
      rtn_err = -119;
    if (rtn_err != 0)
    {
      result = rtn_err;
      return;
    }
    const int dd = patch->pfunc->domain_dim();
    double pt[2] = {dpt[0], dd > 1 ? dpt[1] : 0.0};
    if (domain_flag == 0 || domain_flag == 1)
      DM_convert_dpt_to_pfunc(rtn_err, patch, patch->pfunc, domain_flag, dd, pt);
    if (rtn_err != 0)
    {
      result = rtn_err;
      return;
    }
    result = drawn.take(rtn_err, patch, tag);
    load.reset(new DS_vector_spring_load(gain, patch->pfunc, pt, vec_kind, vec_flag == 1 ? vec : nullptr, result,
                                         nullptr));
    if (load->type_id() == ds_bad_load)
    {
      load.reset();
      drawn.give_back();
      result = rtn_err = -123;
      return;
    }
    patch->add_load(load.release());
  });
  // After a caught fault the load not yet added goes with its owner; the result is the tag.
  return result;
}
