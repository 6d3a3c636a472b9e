#include "KORMarchingValueTable.h"

#include <algorithm>
#include <bit>

namespace
{
// A sweep's result keeps a few hundred rows: room for them from the start spares the copies of growing.
constexpr std::size_t KORMarchingValueRows = 256;
} // namespace

void KORMarchingValueTable::Open(long iDimension)
{
  _open = iDimension > 0;
  _dimension = std::max(iDimension, 0L);
  _count = 0;
  _rows.clear();
  _rows.reserve(KORMarchingValueRows * static_cast<std::size_t>(_dimension));
  if (_slots.size() < 2 * KORMarchingValueRows)
    _slots.resize(2 * KORMarchingValueRows);
  std::fill(_slots.begin(), _slots.end(), Slot{0, 0, -1});
}

void KORMarchingValueTable::Close()
{
  _open = false;
  _count = 0;
  _rows.clear();
  std::fill(_slots.begin(), _slots.end(), Slot{0, 0, -1});
}

std::size_t KORMarchingValueTable::Home(std::uint64_t iBits, long iDomain) const
{
  std::uint64_t h = (iBits ^ static_cast<std::uint64_t>(iDomain)) * 0x9E3779B97F4A7C15ull;
  h ^= h >> 29;
  return static_cast<std::size_t>(h) & (_slots.size() - 1);
}

const double* KORMarchingValueTable::Find(double iX, long iDomain) const
{
  if (!_open)
    return nullptr;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(iX);
  const std::size_t mask = _slots.size() - 1;
  for (std::size_t at = Home(bits, iDomain);; at = (at + 1) & mask)
  {
    const Slot& slot = _slots[at];
    if (slot.row < 0)
      return nullptr;
    if (slot.bits == bits && slot.domain == iDomain)
      return _rows.data() + slot.row * _dimension;
  }
}

void KORMarchingValueTable::Store(double iX, long iDomain, const double* iRow)
{
  if (!_open || Find(iX, iDomain))
    return;
  if (2 * (_count + 1) > static_cast<long>(_slots.size()))
    Grow();
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(iX);
  const std::size_t mask = _slots.size() - 1;
  std::size_t at = Home(bits, iDomain);
  while (_slots[at].row >= 0)
    at = (at + 1) & mask;
  // Appended, not resized then overwritten: a growth does not first fill the new rows with zeros.
  _rows.insert(_rows.end(), iRow, iRow + _dimension);
  _slots[at] = Slot{bits, iDomain, _count++};
}

void KORMarchingValueTable::Grow()
{
  std::vector<Slot> old(2 * _slots.size(), Slot{0, 0, -1});
  old.swap(_slots);
  const std::size_t mask = _slots.size() - 1;
  for (const Slot& slot : old)
  {
    if (slot.row < 0)
      continue;
    std::size_t at = Home(slot.bits, slot.domain);
    while (_slots[at].row >= 0)
      at = (at + 1) & mask;
    _slots[at] = slot;
  }
}
