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

namespace
{
// One candidate of a tree pick.
template <class Item> struct PickCandidate
{
  Item* item = nullptr;
  int which = -1;
  double dist = 0.0;
  double t = 0.0;
  DS_dmod* owner = nullptr;
};

// The walk of a constraint or load pick: this patch's own candidate, then the sibling branch (walk 2) and the
// child branch (walk 1 or 2), each replacing the held candidate when replaces (branch, held, own type) says so.
template <class Item, class Branch, class Replaces>
Item* pickOverTree(DS_dmod* self, int walk_flag, PickCandidate<Item> held, int own_type, const Branch& branch,
                   const Replaces& replaces, int* which, double* dist, double* t, DS_dmod** owner)
{
  auto visit = [&](DS_dmod* model) {
    PickCandidate<Item> h;
    h.item = branch(model, &h);
    if (h.item && (!held.item || replaces(h, held, own_type)))
      held = h;
  };
  if (walk_flag == 2 && self->sibling)
    visit(self->sibling);
  if ((walk_flag == 1 || walk_flag == 2) && self->child)
    visit(self->child);
  if (held.item)
  {
    *which = held.which;
    *dist = held.dist;
    *t = held.t;
    *owner = held.owner;
  }
  return held.item;
}
} // namespace

DS_cstrn* DS_dmod::find_cstrn_by_image_line(const double* p0, const double* p1, double max_dist, int* which,
                                            double* dist, double* t, DS_dmod** owner, int draw_mask, int seam_mask,
                                            int walk_flag)
{
  PickCandidate<DS_cstrn> own;
  if (draw_state & draw_mask)
  {
    own.item = DS_cstrn::find_by_image_line(cstrns, p0, p1, max_dist, (draw_state & seam_mask) ? 1 : 0, &own.which,
                                            &own.dist, &own.t, this);
    own.owner = this;
  }
  auto branch = [&](DS_dmod* model, PickCandidate<DS_cstrn>* h) {
    return model->find_cstrn_by_image_line(p0, p1, max_dist, &h->which, &h->dist, &h->t, &h->owner, draw_mask,
                                           seam_mask, 2);
  };
  // A point constraint is preferred to curves and links whatever the distances; area constraints never win.
  auto replaces = [](const PickCandidate<DS_cstrn>& h, const PickCandidate<DS_cstrn>& held, int own_type) {
    const int c = h.item->type_id;
    const bool lower = pickScore(h.dist, h.t) < pickScore(held.dist, held.t);
    return (c == ds_point_cstrn && pickLosingOwnType(own_type)) ||
           (lower && (c == ds_point_cstrn ||
                      ((c == ds_curve_cstrn || c == ds_link_cstrn) && pickLosingOwnType(own_type))));
  };
  return pickOverTree(this, walk_flag, own, own.item ? own.item->type_id : ds_failed_cstrn, branch, replaces, which,
                      dist, t, owner);
}

DS_load* DS_dmod::find_load_by_image_line(const double* p0, const double* p1, double max_dist, int* which,
                                          double* dist, double* t, DS_dmod** owner, int draw_mask, int walk_flag)
{
  PickCandidate<DS_load> own;
  if (draw_state & draw_mask)
  {
    own.item = DS_load::pick_load_by_image_line(loads, p0, p1, max_dist, &own.which, &own.dist, &own.t);
    own.owner = this;
  }
  auto branch = [&](DS_dmod* model, PickCandidate<DS_load>* h) {
    return model->find_load_by_image_line(p0, p1, max_dist, &h->which, &h->dist, &h->t, &h->owner, draw_mask, 2);
  };
  // Point-like loads are preferred to curve loads; other kinds from a branch never win.
  auto replaces = [](const PickCandidate<DS_load>& h, const PickCandidate<DS_load>& held, int own_type) {
    const int c = h.item->type_id();
    const bool ownLoses = own_type == ds_bad_load || own_type == ds_cld;
    const bool lower = pickScore(h.dist, h.t) < pickScore(held.dist, held.t);
    return (pickPointLikeLoad(c) && ownLoses) || (lower && (pickPointLikeLoad(c) || (c == ds_cld && ownLoses)));
  };
  return pickOverTree(this, walk_flag, own, own.item ? own.item->type_id() : ds_bad_load, branch, replaces, which,
                      dist, t, owner);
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
