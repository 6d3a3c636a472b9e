#include "DS_load.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSErrorBlock.h"
#include "DSTolerances.h"
#include "DS_point_pressure_load.h"
#include "DS_spring_load.h"
#include "DS_vector_spring_load.h"

#include <cmath>

DS_load::DS_load(int type_id, double gain, int tag, int aux_slot_count, DS_load* next)
    : m_type_id(type_id), m_gain(gain), m_tag(tag), m_next(next)
{
  resize_aux_slots(aux_slot_count);
}

DS_load::DS_load(const DS_load& iOther)
    : m_type_id(iOther.m_type_id), m_gain(iOther.m_gain), m_tag(iOther.m_tag)
{
  resize_aux_slots(iOther.m_aux_slot_count);
  copy_tail(iOther);
}

DS_load& DS_load::operator=(const DS_load& iOther)
{
  if (this == &iOther)
    return *this;
  // The other load may sit in the old tail: copy before deleting.
  DS_load* oldTail = m_next;
  m_next = nullptr;
  m_type_id = iOther.m_type_id;
  m_gain = iOther.m_gain;
  m_tag = iOther.m_tag;
  resize_aux_slots(iOther.m_aux_slot_count);
  copy_tail(iOther);
  delete_chain(oldTail);
  return *this;
}

DS_load::~DS_load()
{
  delete_tail();
  DM_free(m_aux_slots);
}

void DS_load::resize_aux_slots(int iCount)
{
  DM_free(m_aux_slots);
  m_aux_slots = nullptr;
  m_aux_slot_count = 0;
  if (iCount <= 0)
    return;
  DS_error_block(
      [&]() {
        m_aux_slots = DM_allocate_array<int>(static_cast<std::size_t>(iCount));
        DS_zero_ints(m_aux_slots, iCount);
        m_aux_slot_count = iCount;
      },
      [&]() {
        m_aux_slots = nullptr;
        m_aux_slot_count = 0;
      });
}

void DS_load::delete_tail()
{
  DS_load* first = m_next;
  m_next = nullptr;
  delete_chain(first);
}

void DS_load::delete_chain(DS_load* first)
{
  DS_load* load = first;
  while (load)
  {
    DS_load* after = load->m_next;
    load->m_next = nullptr;
    delete load;
    load = after;
  }
}

void DS_load::copy_tail(const DS_load& iOther)
{
  DS_load* last = this;
  DS_load* source = iOther.m_next;
  while (source)
  {
    // Cut the source off its tail for the moment, so that its copy is a single load.
    DS_load* after = source->m_next;
    source->m_next = nullptr;
    DS_load* copy = nullptr;
    try
    {
      copy = source->make_copy();
    }
    catch (...)
    {
      source->m_next = after;
      throw;
    }
    source->m_next = after;
    last->m_next = copy;
    last = copy;
    source = after;
  }
}

int DS_load::count_loads(const DS_load* head)
{
  int count = 0;
  for (const DS_load* load = head; load; load = load->m_next)
    ++count;
  return count;
}

DS_load* DS_load::find_previous_load(DS_load* head, const DS_load* iLoad, int* found)
{
  int dummy = 0;
  int* out = found ? found : &dummy;
  *out = 0;
  if (!iLoad)
    return nullptr;
  DS_load* previous = nullptr;
  for (DS_load* load = head; load; previous = load, load = load->m_next)
    if (load == iLoad)
    {
      *out = 1;
      return previous;
    }
  return nullptr;
}

namespace
{
bool loadIsPointKind(int type)
{
  return type == ds_pld || type == ds_vld || type == ds_ald || type == ds_sld;
}
} // namespace

DS_load* DS_load::pick_load_by_image_line(DS_load* head, const double* p0, const double* p1, double max_dist,
                                          int* out_handle, double* out_dist_sq, double* out_t)
{
  DS_load* best = nullptr;
  int bestType = ds_bad_load;
  int bestHandle = -1;
  double bestDist = 0.0;
  double bestT = 0.0;
  if (p0 && p1)
  {
    const double maxSq = max_dist * max_dist;
    for (DS_load* load = head; load; load = load->m_next)
    {
      int handle = 0;
      double t = 0.0;
      const double d = load->dist_to_image_line(p0, p1, &handle, &t);
      if (!(d >= 0.0) || d > maxSq)
        continue;
      const int type = load->m_type_id;
      bool take = !best || (loadIsPointKind(type) && (bestType == ds_bad_load || bestType == ds_cld));
      if (!take && d + 0.05 * t < bestDist + 0.05 * bestT)
        take = loadIsPointKind(type) || (type == ds_cld && (bestType == ds_cld || bestType == ds_bad_load));
      if (!take)
        continue;
      best = load;
      bestType = type;
      bestHandle = handle;
      bestDist = d;
      bestT = t;
    }
  }
  if (out_handle)
    *out_handle = bestHandle;
  if (out_dist_sq)
    *out_dist_sq = bestDist;
  if (out_t)
    *out_t = bestT;
  return best;
}

void DS_load::add_all_stiffness(DS_load* head, DS_pfunc* shape, DS_energy_eqns* eqns)
{
  for (DS_load* load = head; load; load = load->m_next)
    if (load->m_type_id != ds_bad_load)
      load->add_stiffness(shape, eqns);
}

void DS_load::add_all_load_vectors(DS_load* head, DS_pfunc* shape, DS_energy_eqns* eqns, const double* x,
                                   const double* x_prev)
{
  for (DS_load* load = head; load; load = load->m_next)
    if (load->m_type_id != ds_bad_load)
      load->add_load_vector(shape, eqns, x, x_prev);
}

void DS_load::shift_all_loads(DS_load* head, const double* offset)
{
  if (!offset)
    return;
  for (DS_load* load = head; load; load = load->m_next)
    load->shift_domain(offset);
}

int DS_load::scale_all_loads(DS_load* head, double factor)
{
  if (!(std::fabs(factor) >= DS_tolerance))
    return -1;
  int result = 0;
  for (DS_load* load = head; load; load = load->m_next)
    if (load->scale_domain(factor) != 0)
      result = -1;
  return result;
}

int DS_load::update_all_loads(DS_load* head, DS_pfunc* shape, int hints)
{
  int moved = 0;
  for (DS_load* load = head; load; load = load->m_next)
    if (load->update_after_change(shape, hints) == 1)
      moved = 1;
  return moved;
}

int DS_load::set_domain_pt(DS_load* iLoad, const double* domain_pt, DS_pfunc* shape)
{
  // Not on a hot path: the kinds sharing type 6 keep different layouts.
  if (auto* pressure = dynamic_cast<DS_point_pressure_load*>(iLoad))
    return pressure->set_domain_pt(domain_pt, shape);
  if (auto* spring = dynamic_cast<DS_spring_load*>(iLoad))
    return spring->set_domain_pt(domain_pt, shape);
  if (auto* vectorSpring = dynamic_cast<DS_vector_spring_load*>(iLoad))
    return vectorSpring->set_domain_pt(domain_pt, shape);
  return -1;
}
