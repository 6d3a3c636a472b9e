#include "DS_link_mesh.h"

#include "DS_cstrn.h"
#include "DS_dmod.h"
#include "DS_patch_link_cstrn.h"

DS_link_mesh_node* DS_link_mesh::find_link_by_image_line(const double* p0, const double* p1, double max_dist,
                                                         int* which, double* dist, double* t, int draw_mask)
{
  const double tol = max_dist * max_dist;
  DS_link_mesh_node* held = nullptr;
  int heldWhich = -1;
  double heldDist = 0.0;
  double heldT = 0.0;
  for (DS_link_mesh_node* node = nodes; node; node = node->next)
  {
    const bool drawn = (node->dmod1 && (node->dmod1->draw_state & draw_mask)) ||
                       (node->dmod2 && (node->dmod2->draw_state & draw_mask));
    if (!drawn || !node->link)
      continue;
    int w = -1;
    double lineT = 0.0;
    const double d = static_cast<DS_cstrn*>(node->link)->dist_to_image_line(p0, p1, &w, &lineT);
    if (d < 0.0 || !(d <= tol))
      continue;
    if (held && !(d + 0.05 * lineT < heldDist + 0.05 * heldT))
      continue;
    held = node;
    heldWhich = w;
    heldDist = d;
    heldT = lineT;
  }
  if (held)
  {
    *which = heldWhich;
    *dist = heldDist;
    *t = heldT;
  }
  return held;
}
