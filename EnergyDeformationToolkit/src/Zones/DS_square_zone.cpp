#include "DS_square_zone.h"

#include "DMErrorFrame.h"
#include "DM_exception.h"
#include "DSArrays.h"
#include "DSTolerances.h"
#include "DS_pfunc.h"

#include <cmath>
#include <cstddef>

DS_square_zone::DS_square_zone(DS_pfunc* shape, const double* min_in, const double* max_in)
    : DS_zone(1, 0, 0, 0, nullptr, nullptr, nullptr)
{
  const int d = shape ? shape->domain_dim() : 0;
  if (d <= 0 || !min_in || !max_in)
    return;
  try
  {
    min_pt = DM_allocate_array<double>(static_cast<std::size_t>(2 * d));
  }
  catch (const DM_exception&)
  {
    if (DM_error_depth() > 0)
      throw;
    return;
  }
  max_pt = min_pt + d;
  dim = d;
  for (int i = 0; i < d; ++i)
  {
    min_pt[i] = std::fmin(min_in[i], max_in[i]);
    max_pt[i] = std::fmax(min_in[i], max_in[i]);
  }
  update_lists(shape);
}

DS_square_zone::DS_square_zone(const DS_square_zone& iOther) : DS_zone(iOther)
{
  if (iOther.dim <= 0)
    return;
  try
  {
    min_pt = DM_allocate_array<double>(static_cast<std::size_t>(2 * iOther.dim));
  }
  catch (const DM_exception&)
  {
    empty_lists();
    if (DM_error_depth() > 0)
      throw;
    return;
  }
  max_pt = min_pt + iOther.dim;
  dim = iOther.dim;
  DS_copy_doubles(min_pt, iOther.min_pt, 2 * dim);
}

DS_square_zone::~DS_square_zone()
{
  release_corners();
}

void DS_square_zone::release_corners()
{
  DM_free(min_pt);
  min_pt = max_pt = nullptr;
  dim = 0;
}

DS_zone* DS_square_zone::clone()
{
  return new DS_square_zone(*this);
}

void DS_square_zone::shift_domain(DS_pfunc* shape, const double* offset)
{
  if (!offset || dim <= 0)
    return;
  for (int i = 0; i < dim; ++i)
  {
    min_pt[i] += offset[i];
    max_pt[i] += offset[i];
  }
  update_lists(shape);
}

int DS_square_zone::scale_domain(DS_pfunc* shape, double factor)
{
  if (!(std::fabs(factor) >= DS_tolerance))
    return -1;
  for (int i = 0; i < dim; ++i)
  {
    // A negative factor swaps the corners.
    const double a = min_pt[i] * factor;
    const double b = max_pt[i] * factor;
    min_pt[i] = std::fmin(a, b);
    max_pt[i] = std::fmax(a, b);
  }
  update_lists(shape);
  return 0;
}

void DS_square_zone::update_lists(DS_pfunc* shape)
{
  if (!shape || dim <= 0 || shape->domain_dim() != dim)
  {
    resize_lists(0, 0, 0);
    return;
  }
  int elemCount = 0;
  int* elemList = nullptr;
  int dofCount = 0;
  int* dofList = nullptr;
  int interiorCount = 0;
  int* interiorList = nullptr;
  auto release = [&]() {
    DM_free(elemList);
    DM_free(dofList);
    DM_free(interiorList);
  };
  try
  {
    if (shape->elems_in_box(min_pt, max_pt, &elemCount, &elemList) != 0 || !elemList)
      elemCount = 0;
    if (elemCount > 0)
    {
      if (shape->elem_set_interior_dofs(elemCount, elemList, &interiorCount, &interiorList) != 0)
        interiorCount = 0;
      if (shape->elem_set_dofs(elemCount, elemList, &dofCount, &dofList) != 0)
        dofCount = 0;
    }
    if (!interiorList)
      interiorCount = 0;
    // Elements without control points: the shape could not list them (out of memory).
    if (elemCount > 0 && !dofList)
      throw DM_exception(-24);
    resize_lists(dofCount, interiorCount, elemCount);
  }
  catch (const DM_exception&)
  {
    release();
    empty_lists();
    release_corners();
    if (DM_error_depth() > 0)
      throw;
    return;
  }
  if (dof_count != dofCount || interior_dof_count != interiorCount || elem_count != elemCount)
  {
    release();
    empty_lists();
    return;
  }
  if (dofCount > 0)
    DS_copy_ints(dofs, dofList, dofCount);
  if (interiorCount > 0)
    DS_copy_ints(interior_dofs, interiorList, interiorCount);
  if (elemCount > 0)
    DS_copy_ints(elems, elemList, elemCount);
  release();
}
