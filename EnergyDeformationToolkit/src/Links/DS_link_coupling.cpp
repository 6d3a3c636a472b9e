#include "DS_energy_eqns.h"
#include "DS_link_cstrn_coupling.h"
#include "DS_link_load_coupling.h"

namespace
{
int* couplingMark(int* word, int bits)
{
  if (word)
    *word |= bits;
  return word;
}
} // namespace

DS_link_coupling* DS_link_cstrn_coupling::clone() const
{
  return new DS_link_cstrn_coupling(*this);
}

void DS_link_cstrn_coupling::add_coef(DS_energy_eqns* eqns, int i, int j, double v, int row_offset)
{
  eqns->add_cstrn_coef(i + row_offset, j, v);
}

void DS_link_cstrn_coupling::add_rhs(DS_energy_eqns* eqns, int i, int k, double v, int row_offset)
{
  eqns->add_cstrn_rhs(i + row_offset, k, v);
}

int* DS_link_cstrn_coupling::mark_rows_dirty(int* rebuild_word) const
{
  return couplingMark(rebuild_word, 0x40);
}

int* DS_link_cstrn_coupling::mark_rhs_dirty(int* rebuild_word) const
{
  return couplingMark(rebuild_word, 0x100);
}

int* DS_link_cstrn_coupling::mark_rows_new(int* rebuild_word) const
{
  return couplingMark(rebuild_word, 0x80);
}

int* DS_link_cstrn_coupling::mark_rhs_new(int* rebuild_word) const
{
  return couplingMark(rebuild_word, 0x200);
}

DS_link_coupling* DS_link_load_coupling::clone() const
{
  return new DS_link_load_coupling(*this);
}

void DS_link_load_coupling::add_coef(DS_energy_eqns* eqns, int i, int j, double v, int)
{
  // Called for (i, j) and (j, i): the packed stiffness takes each symmetric entry once.
  if (i >= j)
    eqns->add_stiffness(i, j, gain * v);
}

void DS_link_load_coupling::add_rhs(DS_energy_eqns* eqns, int i, int k, double v, int)
{
  eqns->add_load(i, k, gain * v);
}

int* DS_link_load_coupling::mark_rows_dirty(int* rebuild_word) const
{
  return couplingMark(rebuild_word, 0x44);
}

int* DS_link_load_coupling::mark_rhs_dirty(int* rebuild_word) const
{
  return couplingMark(rebuild_word, 0x110);
}

int* DS_link_load_coupling::mark_rows_new(int* rebuild_word) const
{
  return couplingMark(rebuild_word, 0x08);
}

int* DS_link_load_coupling::mark_rhs_new(int* rebuild_word) const
{
  return couplingMark(rebuild_word, 0x20);
}
