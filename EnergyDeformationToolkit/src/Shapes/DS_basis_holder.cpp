#include "DS_basis_holder.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSErrorBlock.h"
#include "DSGaussLegendre.h"
#include "DSTolerances.h"
#include "DS_basis_func.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

DS_basis_holder::DS_basis_holder(DS_basis_func* basis, int gauss_count)
{
  set_basis(basis, gauss_count);
}

DS_basis_holder::DS_basis_holder(const DS_basis_holder& iOther)
{
  *this = iOther;
}

DS_basis_holder& DS_basis_holder::operator=(const DS_basis_holder& iOther)
{
  if (this == &iOther)
    return *this;
  delete m_basis;
  m_basis = iOther.m_basis ? iOther.m_basis->copy() : nullptr;
  size_tables(iOther.m_elem_count, iOther.m_gauss_count, iOther.m_order);
  DS_copy_doubles(m_gauss_pts, iOther.m_gauss_pts, m_gauss_count);
  DS_copy_ints(m_elem_dofs, iOther.m_elem_dofs, m_order);
  DS_copy_doubles(m_table, iOther.m_table, m_elem_count * 4 * m_gauss_count * m_order);
  return *this;
}

DS_basis_holder::~DS_basis_holder()
{
  release();
  delete m_basis;
}

void DS_basis_holder::release()
{
  DM_free(m_gauss_pts);
  DM_free(m_elem_dofs);
  DM_free(m_table);
  m_gauss_pts = nullptr;
  m_elem_dofs = nullptr;
  m_table = nullptr;
  m_table_capacity = 0;
}

void DS_basis_holder::set_basis(DS_basis_func* basis, int gauss_count)
{
  if (basis != m_basis)
    delete m_basis;
  m_basis = basis;
  if (!basis)
  {
    size_tables(0, gauss_count, 0);
    return;
  }
  size_tables(basis->elem_count(), gauss_count, basis->order());
  fill_tables();
}

void DS_basis_holder::size_tables(int elem_count, int gauss_count, int order)
{
  const bool sameGauss = gauss_count == m_gauss_count && m_gauss_pts;
  const bool sameOrder = order == m_order && m_elem_dofs;
  const bool sameTable = sameGauss && sameOrder && elem_count == m_elem_count && m_table;
  DS_error_block(
      [&]() {
        if (!sameGauss)
        {
          DM_free(m_gauss_pts);
          m_gauss_pts = nullptr;
          m_gauss_pts = DM_allocate_array<double>(static_cast<size_t>(gauss_count > 0 ? gauss_count : 1));
        }
        if (!sameOrder)
        {
          DM_free(m_elem_dofs);
          m_elem_dofs = nullptr;
          m_elem_dofs = DM_allocate_array<int>(static_cast<size_t>(order > 0 ? order : 1));
        }
        if (!sameTable)
        {
          DM_free(m_table);
          m_table = nullptr;
          m_table_capacity = 0;
          const long size = static_cast<long>(elem_count) * 4 * gauss_count * order;
          m_table = DM_allocate_array<double>(static_cast<size_t>(size > 0 ? size : 1));
          m_table_capacity = elem_count;
        }
        m_elem_count = elem_count;
        m_gauss_count = gauss_count;
        m_order = order;
      },
      [&]() {
        release();
        m_elem_count = 0;
        m_gauss_count = 0;
        m_order = 0;
      });
}

void DS_basis_holder::elem_gauss_pts(int elem)
{
  const double* x = DS_gauss_abscissae(m_gauss_count);
  if (!m_basis || !x)
    return;
  const double a = m_basis->elem_start(elem);
  const double b = m_basis->elem_end(elem);
  const double mid = 0.5 * (a + b);
  const double half = 0.5 * (b - a);
  for (int i = 0; i < m_gauss_count; ++i)
    m_gauss_pts[i] = mid + half * x[i];
}

void DS_basis_holder::fill_tables()
{
  if (!m_basis || !m_table)
    return;
  const int block = 4 * m_gauss_count * m_order;
  for (int e = 0; e < m_elem_count; ++e)
  {
    elem_gauss_pts(e);
    m_basis->eval_elem(e, m_gauss_count, 4, m_gauss_pts, m_order, m_elem_dofs, block, elem_block(e));
  }
}

void DS_basis_holder::split_elem_tables(int elem, int gauss_count)
{
  const int oldCount = m_elem_count;
  if (!m_basis || !m_table || gauss_count != m_gauss_count || m_basis->order() != m_order ||
      m_basis->elem_count() != oldCount + 1 || elem < 0 || elem >= oldCount)
  {
    set_basis(m_basis, gauss_count);
    return;
  }
  const std::size_t block = static_cast<std::size_t>(4 * m_gauss_count * m_order);
  const std::size_t before = static_cast<std::size_t>(elem) * block;
  const std::size_t end = static_cast<std::size_t>(oldCount) * block;
  if (m_table_capacity > oldCount)
    std::copy_backward(m_table + before + block, m_table + end, m_table + end + block);
  else
  {
    // Room for twice the elements: a refinement splitting one element at a time moves the tail only.
    const int capacity = 2 * oldCount + 1;
    double* table = nullptr;
    DS_error_block([&] { table = DM_allocate_array<double>(static_cast<std::size_t>(capacity) * block); },
                   [&] { table = nullptr; });
    if (!table)
    {
      set_basis(m_basis, gauss_count);
      return;
    }
    std::copy(m_table, m_table + before, table);
    std::copy(m_table + before + block, m_table + end, table + before + 2 * block);
    DM_free(m_table);
    m_table = table;
    m_table_capacity = capacity;
  }
  m_elem_count = oldCount + 1;
  // An element's values read the knots up to an order away on either side.
  const int first = std::max(elem - m_order, 0);
  const int last = std::min(elem + 1 + m_order, m_elem_count - 1);
  auto refill = [&](int e) {
    elem_gauss_pts(e);
    m_basis->eval_elem(e, m_gauss_count, 4, m_gauss_pts, m_order, m_elem_dofs, static_cast<int>(block), elem_block(e));
  };
  for (int e = first; e <= last; ++e)
    refill(e);
  if (last != m_elem_count - 1)
    refill(m_elem_count - 1); // the points and dofs scratch end on the last element, as after a full fill
}

void DS_basis_holder::shift(double offset)
{
  if (!m_basis)
    return;
  m_basis->shift_knots(offset);
  fill_tables();
}

int DS_basis_holder::scale(double factor)
{
  if (!m_basis || !(std::fabs(factor) >= DS_tolerance))
    return -1;
  m_basis->scale_knots(factor);
  fill_tables();
  return 0;
}
