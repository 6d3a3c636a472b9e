#include "DS_cstrn.h"

#include "DMErrorFrame.h"
#include "DSCstrnModel.h"
#include "DSGeometryUtilities.h"
#include "DSTolerances.h"
#include "DS_energy_eqns.h"
#include "DS_pfunc.h"
#include "DS_point_cstrn.h"

#include <cmath>

DS_cstrn::DS_cstrn(int type_id, int tag, DS_CSTRN_SRC src_type, void* src_data, unsigned behavior,
                   double tang_gain, DS_dmod* dmod1, DS_dmod* dmod2, DS_cstrn* next1)
    : type_id(type_id), tag(tag), src_type(src_type), tang_gain(tang_gain), behavior(behavior), next1(next1),
      dmod1(dmod1), dmod2(dmod2), src_data(src_data)
{
}

DS_cstrn::DS_cstrn(const DS_cstrn& iOther)
    : type_id(iOther.type_id), tag(iOther.tag), src_type(iOther.src_type), pos_rows(iOther.pos_rows),
      tang_rows(iOther.tang_rows), curv_rows(iOther.curv_rows), normal_rows(iOther.normal_rows),
      tang_gain(iOther.tang_gain), behavior(iOther.behavior), next1(nullptr), next2(nullptr), dmod1(iOther.dmod1),
      dmod2(iOther.dmod2), src_data(iOther.src_data), src2_data(iOther.src2_data)
{
}

DS_cstrn& DS_cstrn::operator=(const DS_cstrn& iOther)
{
  if (this == &iOther)
    return *this;
  type_id = iOther.type_id;
  tag = iOther.tag;
  src_type = iOther.src_type;
  pos_rows = iOther.pos_rows;
  tang_rows = iOther.tang_rows;
  curv_rows = iOther.curv_rows;
  normal_rows = iOther.normal_rows;
  tang_gain = iOther.tang_gain;
  behavior = iOther.behavior;
  src_data = iOther.src_data;
  src2_data = iOther.src2_data;
  return *this;
}

DS_cstrn::~DS_cstrn() = default;

unsigned DS_cstrn::rights_of(int src_type)
{
  switch (src_type)
  {
  case ds_src_switchable:
  case ds_src_link:
    return DS_CST_STOPPABLE;
  case ds_src_user:
    return DS_CST_DELETABLE | DS_CST_STOPPABLE;
  default:
    return 0;
  }
}

int DS_cstrn::no_area_dof_pass(int* freed_dofs, int* freed_elems)
{
  if (freed_dofs)
    *freed_dofs = 0;
  if (freed_elems)
    *freed_elems = 0;
  return -2;
}

int DS_cstrn::pos_row_count(DS_dmod*)
{
  return pos_rows;
}

int DS_cstrn::tang_row_count(DS_dmod*)
{
  tang_rows = ((behavior & DS_CST_TAN_1) ? 1 : 0) + ((behavior & DS_CST_TAN_2) ? 1 : 0);
  return tang_rows;
}

int DS_cstrn::curv_row_count(DS_dmod*)
{
  return curv_rows;
}

int DS_cstrn::lambda_row_count(DS_dmod* model)
{
  if (model && (behavior & DS_CST_ON) && (behavior & DS_CST_NORM))
    return normal_rows;
  return 0;
}

int DS_cstrn::set_state(int on, int)
{
  if (!(behavior & DS_CST_STOPPABLE))
    return 0;
  if (on)
    behavior |= DS_CST_ON;
  else
    behavior &= ~static_cast<unsigned>(DS_CST_ON);
  return 1;
}

int DS_cstrn::adds_rows(DS_dmod* model, int flag)
{
  if (!(behavior & DS_CST_ON))
    return 0;
  return (cont_level(8, model, flag) == 1 || cont_level(32, model, flag) == 1 || cont_level(128, model, flag) == 1)
             ? 1
             : 0;
}

int DS_cstrn::adds_lambda_rows(DS_dmod*)
{
  return 0;
}

int DS_cstrn::is_structural()
{
  return 0;
}

int DS_cstrn::fixes_dofs(DS_dmod* model, int flag)
{
  return DS_cstrn::adds_rows(model, flag);
}

int DS_cstrn::couples_models()
{
  return 0;
}

void DS_cstrn::forget_saved()
{
  behavior &= ~static_cast<unsigned>(DS_CST_IPT_SAVED | DS_CST_VECS_SAVED);
}

int DS_cstrn::cont_level(int order, DS_dmod* model, int flag) const
{
  if ((order != 8 && order != 32 && order != 128) || !model)
    return 0;
  if (type_id == ds_point_cstrn && order == 32)
    return (behavior & (DS_CST_TAN_1 | DS_CST_TAN_2 | DS_CST_NORM)) ? 1 : 0;
  const unsigned o = static_cast<unsigned>(order);
  unsigned held = 0;
  unsigned linked = 0;
  unsigned otherHeld = 0;
  unsigned otherLinked = 0;
  if (model == dmod1)
  {
    held = o;
    linked = 2 * o;
    otherHeld = 64 * o;
    otherLinked = 128 * o;
  }
  else if (model == dmod2)
  {
    held = 64 * o;
    linked = 128 * o;
    otherHeld = o;
    otherLinked = 2 * o;
  }
  else
    return 0;
  int level = 0;
  if (behavior & held)
    level = 1;
  else if (behavior & linked)
    level = (behavior & otherHeld) ? 1 : 2;
  else if (behavior & otherLinked)
    level = 2;
  if (flag != 0 && level == 2)
    level = 1;
  return level;
}

int DS_cstrn::set_behavior(double disp_gain, unsigned request, int hints)
{
  const unsigned before = behavior;
  behavior = (behavior & ~static_cast<unsigned>(DS_CST_SETTABLE)) | (request & DS_CST_SETTABLE);
  if (!(behavior & DS_CST_STOPPABLE))
    behavior |= DS_CST_POS_1;
  const unsigned on = behavior & ~before;
  auto* point = type_id == ds_point_cstrn ? static_cast<DS_point_cstrn*>(this) : nullptr;
  const double dirTol = DS_tolerance * 1e-6;
  if (on & DS_CST_POS_1)
    behavior |= DS_CST_POS_ROWS_1 | ((behavior & DS_CST_POS_LINK_2) ? DS_CST_POS_ROWS_2 : 0u);
  if (on & DS_CST_TAN_1)
  {
    if (point && point->domain_dim() == 2 && DS_size_sq(2, point->domain_dir1) < dirTol)
      DM_sys_error(-210);
    behavior |= DS_CST_TAN_ROWS_1 | ((behavior & DS_CST_TAN_LINK_2) ? DS_CST_TAN_ROWS_2 : 0u);
  }
  if (on & DS_CST_CURV_1)
    behavior |= DS_CST_CURV_ROWS_1 | ((behavior & DS_CST_CURV_LINK_2) ? DS_CST_CURV_ROWS_2 : 0u);
  if (on & DS_CST_POS_2)
    behavior |= DS_CST_POS_ROWS_2 | ((behavior & DS_CST_POS_LINK_1) ? DS_CST_POS_ROWS_1 : 0u);
  if (on & DS_CST_TAN_2)
  {
    if (point)
    {
      if (point->domain_dim() != 2)
        DM_sys_error(-165);
      if (DS_size_sq(point->domain_dim(), point->domain_dir2) < dirTol)
        DM_sys_error(-139);
      behavior |= DS_CST_TAN_ROWS_1;
    }
    else
      behavior |= DS_CST_TAN_ROWS_2;
    if (behavior & DS_CST_TAN_LINK_1)
      behavior |= DS_CST_TAN_ROWS_1;
  }
  if (on & DS_CST_NORM)
  {
    if (domain_dim() == 2)
      behavior |= DS_CST_TAN_ROWS_1;
    else
      DM_sys_error(-210);
  }
  if (on & DS_CST_CURV_2)
    behavior |= DS_CST_CURV_ROWS_2 | ((behavior & DS_CST_CURV_LINK_1) ? DS_CST_CURV_ROWS_1 : 0u);
  if (on & DS_CST_SETTABLE)
    rebuild(disp_gain, hints | 0x10);
  return (behavior & DS_CST_SETTABLE) == (request & DS_CST_SETTABLE) ? 1 : 0;
}

DS_cstrn* DS_cstrn::next_in(const DS_dmod* model) const
{
  if (model && model == dmod1)
    return next1;
  if (model && model == dmod2)
    return next2;
  return nullptr;
}

void DS_cstrn::set_next_in(const DS_dmod* model, DS_cstrn* next)
{
  if (model && model == dmod1)
    next1 = next;
  else if (model && model == dmod2)
    next2 = next;
}

void DS_cstrn::release_list(DS_cstrn* first, DS_dmod* model)
{
  DS_cstrn* c = first;
  while (c && model && (c->dmod1 == model || c->dmod2 == model))
  {
    DS_cstrn* next = c->next_in(model);
    if (c->dmod1 == model)
    {
      c->dmod1 = nullptr;
      c->next1 = nullptr;
    }
    else
    {
      c->dmod2 = nullptr;
      c->next2 = nullptr;
    }
    DS_dmod* other = c->dmod1 ? c->dmod1 : c->dmod2;
    if (c->type_id == ds_link_cstrn && other)
      DS_cstrn_model_remove(other, c);
    else
      delete c;
    c = next;
  }
}

DS_cstrn* DS_cstrn::copy_list(DS_cstrn* first, DS_dmod* model, DS_dmod* copy_model)
{
  DS_cstrn* head = nullptr;
  DS_cstrn* tail = nullptr;
  for (DS_cstrn* c = first; c; c = c->next_in(model))
  {
    DS_cstrn* copy = c->make_copy();
    if (!copy)
      continue;
    if (copy->dmod1 == model)
      copy->dmod1 = copy_model;
    if (copy->dmod2 == model)
      copy->dmod2 = copy_model;
    if (tail)
      tail->set_next_in(copy_model, copy);
    else
      head = copy;
    tail = copy;
  }
  return head;
}

int DS_cstrn::count_point_rows(DS_cstrn* first, DS_dmod* model, int start)
{
  int count = start;
  for (DS_cstrn* c = first; c; c = c->next_in(model))
  {
    if (c->type_id != ds_point_cstrn || !model || !(c->behavior & DS_CST_ON))
      continue;
    if (c->cont_level(8, model, 0) == 1)
      count += c->pos_row_count(model);
    if (c->cont_level(32, model, 0) == 1)
      count += c->tang_row_count(model);
    if (c->cont_level(128, model, 0) == 1)
      count += c->curv_row_count(model);
  }
  return count;
}

int DS_cstrn::count_lambda_rows(DS_cstrn* first, DS_dmod* model)
{
  int count = 0;
  for (DS_cstrn* c = first; c; c = c->next_in(model))
    count += c->lambda_row_count(model);
  return count;
}

DS_cstrn* DS_cstrn::find_in_list(DS_cstrn* first, DS_cstrn* wanted, int* found, DS_dmod* model)
{
  *found = 0;
  if (!wanted)
    return nullptr;
  DS_cstrn* previous = nullptr;
  for (DS_cstrn* c = first; c; c = c->next_in(model))
  {
    if (c == wanted)
    {
      *found = 1;
      return previous;
    }
    previous = c;
  }
  return nullptr;
}

DS_cstrn* DS_cstrn::find_by_image_line(DS_cstrn* first, const double* p0, const double* p1, double max_dist,
                                       int include_seams, int* which, double* dist, double* t, DS_dmod* model)
{
  const double tol = max_dist * max_dist;
  DS_cstrn* best = nullptr;
  int bestType = 0;
  double bestDist = 0.0;
  double bestT = 0.0;
  int bestItem = -1;
  *which = -1;
  for (DS_cstrn* c = first; c; c = c->next_in(model))
  {
    int item = -1;
    double lineT = 0.0;
    const double d = c->dist_to_image_line(p0, p1, &item, &lineT);
    if (!(d <= tol) || d < 0.0 || (c->src_type == ds_src_seam && include_seams == 0))
      continue;
    const bool isPoint = c->type_id == ds_point_cstrn;
    bool take = !best || (isPoint && bestType != ds_point_cstrn);
    if (!take && bestDist + 0.05 * bestT > d + 0.05 * lineT)
      take = isPoint || ((c->type_id == ds_curve_cstrn || c->type_id == ds_link_cstrn) && bestType != ds_point_cstrn);
    if (!take)
      continue;
    best = c;
    bestType = c->type_id;
    bestDist = d;
    bestT = lineT;
    bestItem = item;
  }
  if (best)
  {
    *which = bestItem;
    *dist = bestDist;
    *t = bestT;
  }
  return best;
}

void DS_cstrn::shift_domain_all(DS_cstrn* first, const double* offset, DS_dmod* model)
{
  for (DS_cstrn* c = first; c; c = c->next_in(model))
    c->shift_domain(offset, model);
}

int DS_cstrn::scale_domain_all(DS_cstrn* first, double factor, DS_dmod* model)
{
  if (!(std::fabs(factor) >= DS_tolerance))
    return -1;
  int result = 0;
  for (DS_cstrn* c = first; c; c = c->next_in(model))
    if (c->scale_domain(factor, model) != 0)
      result = -1;
  return result;
}

void DS_cstrn::rebuild_all(DS_cstrn* first, double disp_gain, int hints, DS_dmod* model)
{
  for (DS_cstrn* c = first; c; c = c->next_in(model))
    c->rebuild(disp_gain, hints);
}

void DS_cstrn::add_rows_all(DS_cstrn* first, DS_energy_eqns* eqns, int* row, DS_dmod* model, int flag)
{
  int dofRow = *row;
  for (DS_cstrn* c = first; c; c = c->next_in(model))
    if ((c->behavior & DS_CST_ON) && c->adds_rows(model, flag) == 1)
      c->add_rows(model, eqns, c->fixes_dofs(model, flag) == 1 ? &dofRow : row, 0);
}

void DS_cstrn::add_rhs_all(DS_cstrn* first, DS_energy_eqns* eqns, int* row, DS_dmod* model)
{
  int dofRow = *row;
  for (DS_cstrn* c = first; c; c = c->next_in(model))
    if ((c->behavior & DS_CST_ON) && c->adds_rows(model, 0) == 1)
      c->add_rhs(model, eqns, c->fixes_dofs(model, 0) == 1 ? &dofRow : row);
}

void DS_cstrn::add_lambda_rows_all(DS_cstrn* first, DS_energy_eqns* eqns, DS_dmod* model)
{
  if (!eqns)
    return;
  eqns->clear_lambda_rows();
  eqns->clear_lambda_rhs();
  int next = 0;
  for (DS_cstrn* c = first; c; c = c->next_in(model))
    if ((c->behavior & DS_CST_ON) && c->adds_lambda_rows(model) == 1)
    {
      c->add_lambda_rows(model, eqns, next);
      next += c->lambda_row_count(model);
    }
}

void DS_cstrn::add_lambda_row_rhs_all(DS_cstrn* first, DS_energy_eqns* eqns, DS_dmod* model)
{
  if (!eqns)
    return;
  int next = 0;
  for (DS_cstrn* c = first; c; c = c->next_in(model))
    if ((c->behavior & DS_CST_ON) && c->adds_lambda_rows(model) == 1)
    {
      c->add_lambda_row_rhs(model, eqns, next);
      next += c->lambda_row_count(model);
    }
}

int DS_cstrn::area_dof_pass_all(DS_cstrn* first, DS_dmod* model, int dof_count, int* dof_state, int elem_count,
                                int* elem_state, int* fixed_elems)
{
  DS_pfunc* shape = DS_cstrn_model_shape(model);
  if (fixed_elems)
    *fixed_elems = 0;
  if (!dof_state || !shape || dof_count != shape->dof_count() || (elem_count > 0 && !elem_state))
    return -1;
  int fixed = dof_count;
  int fixedElems = elem_count;
  for (int i = 0; i < dof_count; ++i)
    dof_state[i] = -dof_count - 1;
  for (int e = 0; e < elem_count; ++e)
    elem_state[e] = 1;
  bool acted = false;
  for (DS_cstrn* c = first; c; c = c->next_in(model))
  {
    if (!(c->behavior & DS_CST_ON))
      continue;
    int freedDofs = 0;
    int freedElems = 0;
    const int result =
        c->area_dof_pass(model, dof_count, dof_state, &freedDofs, elem_count, elem_state, &freedElems);
    if (result == -1)
      return -1;
    if (result < 0)
      continue;
    fixed -= freedDofs;
    fixedElems -= freedElems;
    acted = true;
  }
  if (acted)
  {
    if (fixed_elems)
      *fixed_elems = fixedElems;
    return fixed;
  }
  for (int i = 0; i < dof_count; ++i)
    dof_state[i] = 0;
  for (int e = 0; e < elem_count; ++e)
    elem_state[e] = 0;
  return 0;
}
