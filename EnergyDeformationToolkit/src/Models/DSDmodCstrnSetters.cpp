#include "DS_dmod.h"

#include "DMErrorFrame.h"
#include "DSDmodWalk.h"
#include "DSTolerances.h"
#include "DS_area_zone_cstrn.h"
#include "DS_link_mesh.h"
#include "DS_point_cstrn.h"

#include <cmath>

namespace
{
bool dmod_holds_cstrn(DS_dmod* model, DS_cstrn* c)
{
  int found = 0;
  DS_cstrn::find_in_list(model->cstrns, c, &found, model);
  return found != 0;
}
} // namespace

void DS_dmod::set_disp_gain(double gain, int walk_flag)
{
  ds_walk_dmods(this, walk_flag, [gain](DS_dmod* m) {
    m->disp_gain = gain;
    for (DS_cstrn* c = m->cstrns; c; c = c->next_in(m))
      if (c->type_id == ds_point_cstrn)
        static_cast<DS_point_cstrn*>(c)->set_disp_gain(gain);
  });
}

int DS_dmod::set_area_cstrn_flag(DS_area_zone_cstrn* c, int zone_flag)
{
  if (!c || c->type_id != ds_area_cstrn || !dmod_holds_cstrn(this, c) || (zone_flag != 0 && zone_flag != 1) ||
      zone_flag == c->get_zone_flag())
    return -1;
  if (c->set_zone_flag(zone_flag) == 0)
    update_cstrn_marks(c, 1);
  return c->get_zone_flag() == zone_flag ? 0 : -1;
}

int DS_dmod::set_pt_cstrn_xyz(DS_point_cstrn* c, int kind, const double* image_pt)
{
  if (!c || c->type_id != ds_point_cstrn || !cstrns || !dmod_holds_cstrn(this, c))
    return ds_failed_cstrn;
  if ((kind == 3 || kind == 4) && type != 1)
  {
    DM_sys_error(-165);
    return ds_failed_cstrn;
  }
  if (kind != 0 && kind != 2 && kind != 3 && kind != 4)
  {
    DM_sys_error(-165);
    return ds_failed_cstrn;
  }
  c->set_image_pt(image_pt, disp_gain, kind);
  if (kind == 2 || kind == 3)
  {
    double* dir = c->get_domain_dir(kind);
    const int dd = c->domain_dim();
    double len2 = 0.0;
    for (int k = 0; k < dd; ++k)
      len2 += dir[k] * dir[k];
    if (len2 < DS_tolerance * 1e-6)
    {
      c->domain_dir_from_vector(image_pt, dir);
      if (dd == 2)
      {
        const double len = std::sqrt(dir[0] * dir[0] + dir[1] * dir[1]);
        if (len > 0.0)
          dir[0] /= len, dir[1] /= len;
      }
      else if (dd == 1 && dir[0] != 0.0)
        dir[0] /= std::fabs(dir[0]);
    }
  }
  flags |= kind == 4 ? DMOD_LAMBDA_DIRTY : DMOD_CSTRN_RHS_DIRTY;
  return ds_point_cstrn;
}

int DS_dmod::set_pt_cstrn_uv(DS_point_cstrn* c, const double* domain_pt)
{
  if (!c || c->type_id != ds_point_cstrn || !cstrns || !dmod_holds_cstrn(this, c) ||
      c->set_domain_pt(domain_pt, disp_gain, 1) == -1)
    return ds_failed_cstrn;
  if (c->adds_rows(this, 0))
  {
    mark_changed();
    flags |= DMOD_CSTRN_RHS_DIRTY;
  }
  if (c->adds_lambda_rows(this))
    flags |= 0x500;
  if (link_mesh && c->couples_models())
    link_mesh->dirty |= 0x5555;
  return ds_point_cstrn;
}
