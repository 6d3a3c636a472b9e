#include "DS_dmod.h"

#include "DMErrorFrame.h"
#include "DM_exception.h"
#include "DSArrays.h"
#include "DS_cstrn.h"
#include "DS_load.h"
#include "DS_pfunc.h"

#include <cstddef>

namespace
{
// Candidates are compared by distance plus 0.05 times the line parameter: nearer the viewer wins.
double pickScore(double dist, double t)
{
  return dist + 0.05 * t;
}

bool pickLosingOwnType(int own_type)
{
  return own_type == ds_failed_cstrn || own_type == ds_curve_cstrn || own_type == ds_link_cstrn;
}

bool pickPointLikeLoad(int type)
{
  return type == ds_pld || type == ds_vld || type == ds_ald || type == ds_sld;
}
} // namespace

int DS_dmod::find_dof_by_image_line(const double* p0, const double* p1, double max_dist, double* dist, double* t,
                                    DS_dmod** owner, int draw_mask, int walk_flag)
{
  int held = -1;
  double heldDist = 0.0;
  double heldT = 0.0;
  DS_dmod* heldOwner = nullptr;
  if ((draw_state & draw_mask) && pfunc)
  {
    double d = 0.0;
    double lineT = 0.0;
    const int index = pfunc->find_dof_by_image_line(p0, p1, max_dist, &d, &lineT);
    if (index >= 0)
    {
      held = index;
      heldDist = d;
      heldT = lineT;
      heldOwner = this;
    }
  }
  auto branch = [&](DS_dmod* model) {
    double d = 0.0;
    double lineT = 0.0;
    DS_dmod* o = nullptr;
    const int index = model->find_dof_by_image_line(p0, p1, max_dist, &d, &lineT, &o, draw_mask, 2);
    if (index >= 0 && (held < 0 || pickScore(d, lineT) < pickScore(heldDist, heldT)))
    {
      held = index;
      heldDist = d;
      heldT = lineT;
      heldOwner = o;
    }
  };
  if (walk_flag == 2 && sibling)
    branch(sibling);
  if ((walk_flag == 1 || walk_flag == 2) && child)
    branch(child);
  if (held >= 0)
  {
    *dist = heldDist;
    *t = heldT;
    *owner = heldOwner;
  }
  return held;
}

DS_cstrn* DS_dmod::find_cstrn_by_image_line(const double* p0, const double* p1, double max_dist, int* which,
                                            double* dist, double* t, DS_dmod** owner, int draw_mask, int seam_mask,
                                            int walk_flag)
{
  DS_cstrn* held = nullptr;
  int heldWhich = -1;
  double heldDist = 0.0;
  double heldT = 0.0;
  DS_dmod* heldOwner = nullptr;
  if (draw_state & draw_mask)
  {
    held = DS_cstrn::find_by_image_line(cstrns, p0, p1, max_dist, (draw_state & seam_mask) ? 1 : 0, &heldWhich,
                                        &heldDist, &heldT, this);
    heldOwner = held ? this : nullptr;
  }
  const int own_type = held ? held->type_id : ds_failed_cstrn;
  auto branch = [&](DS_dmod* model) {
    int w = -1;
    double d = 0.0;
    double lineT = 0.0;
    DS_dmod* o = nullptr;
    DS_cstrn* h = model->find_cstrn_by_image_line(p0, p1, max_dist, &w, &d, &lineT, &o, draw_mask, seam_mask, 2);
    if (!h)
      return;
    const int c = h->type_id;
    const bool lower = held && pickScore(d, lineT) < pickScore(heldDist, heldT);
    const bool replace = !held || (c == ds_point_cstrn && pickLosingOwnType(own_type)) ||
                         (lower && (c == ds_point_cstrn ||
                                    ((c == ds_curve_cstrn || c == ds_link_cstrn) && pickLosingOwnType(own_type))));
    if (!replace)
      return;
    held = h;
    heldWhich = w;
    heldDist = d;
    heldT = lineT;
    heldOwner = o;
  };
  if (walk_flag == 2 && sibling)
    branch(sibling);
  if ((walk_flag == 1 || walk_flag == 2) && child)
    branch(child);
  if (held)
  {
    *which = heldWhich;
    *dist = heldDist;
    *t = heldT;
    *owner = heldOwner;
  }
  return held;
}

DS_load* DS_dmod::find_load_by_image_line(const double* p0, const double* p1, double max_dist, int* which,
                                          double* dist, double* t, DS_dmod** owner, int draw_mask, int walk_flag)
{
  DS_load* held = nullptr;
  int heldWhich = -1;
  double heldDist = 0.0;
  double heldT = 0.0;
  DS_dmod* heldOwner = nullptr;
  if (draw_state & draw_mask)
  {
    held = DS_load::pick_load_by_image_line(loads, p0, p1, max_dist, &heldWhich, &heldDist, &heldT);
    heldOwner = held ? this : nullptr;
  }
  const int own_type = held ? held->type_id() : ds_bad_load;
  const bool ownLoses = own_type == ds_bad_load || own_type == ds_cld;
  auto branch = [&](DS_dmod* model) {
    int w = -1;
    double d = 0.0;
    double lineT = 0.0;
    DS_dmod* o = nullptr;
    DS_load* h = model->find_load_by_image_line(p0, p1, max_dist, &w, &d, &lineT, &o, draw_mask, 2);
    if (!h)
      return;
    const int c = h->type_id();
    const bool lower = held && pickScore(d, lineT) < pickScore(heldDist, heldT);
    const bool replace = !held || (pickPointLikeLoad(c) && ownLoses) ||
                         (lower && (pickPointLikeLoad(c) || (c == ds_cld && ownLoses)));
    if (!replace)
      return;
    held = h;
    heldWhich = w;
    heldDist = d;
    heldT = lineT;
    heldOwner = o;
  };
  if (walk_flag == 2 && sibling)
    branch(sibling);
  if ((walk_flag == 1 || walk_flag == 2) && child)
    branch(child);
  if (held)
  {
    *which = heldWhich;
    *dist = heldDist;
    *t = heldT;
    *owner = heldOwner;
  }
  return held;
}

int DS_dmod::xsect_by_image_line(const double* p0, const double* p1, double max_dist, double* image_pt,
                                 double* image_line_u, double* domain_pt, DS_dmod** owner, int walk_flag)
{
  if (!pfunc)
    return 0;
  int hit = pfunc->xsect_image_line(p0, p1, max_dist, image_pt, image_line_u, domain_pt);
  if (hit)
    *owner = this;
  const int n = pfunc->image_dim();
  const int d = pfunc->domain_dim();
  double local[6];
  double* scratch = local;
  if (n > 6)
  {
    try
    {
      scratch = DM_allocate_array<double>(static_cast<std::size_t>(n));
    }
    catch (const DM_exception&)
    {
      return hit; // reported -24 already
    }
  }
  auto branch = [&](DS_dmod* model) {
    double u = 0.0;
    double uv[2] = {0.0, 0.0};
    DS_dmod* o = nullptr;
    if (!model->xsect_by_image_line(p0, p1, max_dist, scratch, &u, uv, &o, 2) || !o)
      return;
    bool replace = !hit || *image_line_u > u;
    if (!replace && *owner && (*owner)->child && (*owner)->child->tree_contains(o) && o->pfunc)
    {
      // A patch wins over its ancestor where it covers the ancestor's hit.
      double scaled[2] = {domain_pt[0] * o->domain_scale, d == 2 ? domain_pt[1] * o->domain_scale : 0.0};
      replace = o->pfunc->find_elem(scaled, -1) != -1;
    }
    if (!replace)
      return;
    hit = 1;
    *image_line_u = u;
    *owner = o;
    DS_copy_doubles(image_pt, scratch, n);
    DS_copy_doubles(domain_pt, uv, d);
  };
  if (walk_flag == 2 && sibling)
    branch(sibling);
  if ((walk_flag == 1 || walk_flag == 2) && child)
    branch(child);
  if (scratch != local)
    DM_free(scratch);
  return hit;
}
