#include "DS_curve_dmod.h"
#include "DS_surface_dmod.h"

#include "DM_exception.h"
#include "DMErrorFrame.h"
#include "DS_curve_cstrn.h"
#include "DS_point_cstrn.h"
#include "DS_pfunc.h"

#include <memory>
#include <vector>

namespace
{
constexpr unsigned kSeamBehavior = 40;

// The patch takes the display settings and the entity of its parent.
void patch_take_display(DS_dmod* patch, const DS_dmod* parent, void* entity)
{
  patch->set_mesh_count(parent->mesh_u, parent->mesh_v, 0);
  patch->set_comb_graphics(parent->comb_pt_count, parent->comb_gain, 0);
  patch->set_disp_gain(parent->disp_gain, 0);
  patch->dmod_entity = entity;
}
} // namespace

DS_dmod* DS_surface_dmod::make_patch(void* entity, double* min_pt, double* max_pt, int count, DS_pfunc** seam_curves,
                                     void** seam_data, int refinement, int* next_tag, int new_draw_state)
{
  if (refinement < 1 || count < 1 || !seam_curves || !min_pt || !max_pt || !next_tag ||
      pfunc->find_elem(min_pt, -1) == -1 || pfunc->find_elem(max_pt, -1) == -1)
    return nullptr;
  DS_pfunc* shape = pfunc->make_patch_pfunc(min_pt, max_pt, refinement);
  if (!shape)
    return nullptr;
  std::unique_ptr<DS_surface_dmod> patch(new DS_surface_dmod(shape, *next_tag, new_draw_state, au, av, atheta, bu, bv,
                                                             btheta, gamma, 0.0, dt, mass, damp));
  ++*next_tag;
  patch->resize_cstrn_slots(count);
  // Each seam constraint gets its own copy of the curve: a failed patch leaves the caller every seam it gave,
  // a made one deletes them once all constraints hold their copies.
  for (int i = 0; i < count; ++i)
  {
    DS_pfunc* curve = seam_curves[i] ? seam_curves[i]->copy() : nullptr;
    int* cont = nullptr;
    int segments = 0;
    double* params = curve ? patch->pfunc->segment_dcurve(curve, &cont, &segments) : nullptr;
    auto* c = new DS_curve_cstrn(patch.get(), this, curve, nullptr, nullptr, seam_data ? seam_data[i] : nullptr,
                                 ds_src_seam, segments, params, kSeamBehavior, 1.0, *next_tag, nullptr);
    ++*next_tag;
    DM_free(params);
    DM_free(cont);
    if (c->type_id == ds_failed_cstrn)
    {
      delete c;
      delete curve;
      return nullptr;
    }
    patch->add_cstrn(c, 1);
    patch->seams[i] = c;
  }
  for (int i = 0; i < count; ++i)
    delete seam_curves[i];
  patch_take_display(patch.get(), this, entity);
  DS_dmod* made = patch.release();
  add_child_patch(made);
  return made;
}

DS_dmod* DS_curve_dmod::make_patch(void* entity, double* min_pt, double* max_pt, int /*count*/,
                                   DS_pfunc** /*seam_curves*/, void** seam_data, int refinement, int* next_tag,
                                   int new_draw_state)
{
  if (refinement < 1 || !min_pt || !max_pt || !next_tag || pfunc->find_elem(min_pt, -1) == -1 ||
      pfunc->find_elem(max_pt, -1) == -1)
    return nullptr;
  DS_pfunc* shape = pfunc->make_patch_pfunc(min_pt, max_pt, refinement);
  if (!shape)
    return nullptr;
  auto* patch = new DS_curve_dmod(shape, *next_tag, new_draw_state, alpha, beta, gamma, 0.0, dt, mass, damp);
  ++*next_tag;
  patch_take_display(patch, this, entity);
  add_child_patch(patch);
  patch->resize_cstrn_slots(2);
  const double* ends[2] = {min_pt, max_pt};
  for (int i = 0; i < 2; ++i)
  {
    auto* c = new DS_point_cstrn(patch, this, ds_src_seam, seam_data ? seam_data[i] : nullptr, ends[i], nullptr,
                                 nullptr, nullptr, nullptr, nullptr, kSeamBehavior, 1.0, disp_gain, *next_tag, nullptr);
    ++*next_tag;
    patch->seams[i] = c;
    patch->add_cstrn(c, 1);
  }
  return patch;
}
