#ifndef KORMarchingPreparedQuintics_h
#define KORMarchingPreparedQuintics_h

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// The quintics of one piece at its last few lengths. Within one check of a piece only the length changes,
// and the tuning comes back to the length the check began with and to the one it keeps: those quintics
// are taken again instead of built again. Kept only while a check is open.
class KORMarchingPreparedQuintics
{
public:
  void Resize(std::size_t iValuesPerLength)
  {
    _values.assign(kSlots * iValuesPerLength, 0.0);
    _size = iValuesPerLength;
  }

  void Open()
  {
    _open = true;
    for (bool& kept : _kept)
      kept = false;
  }
  void Close() { _open = false; }

  // The quintics built for iLength (oBuilt true), else a slot to build them in, other than iKeep's.
  double* Find(double iLength, bool& oBuilt, const double* iKeep = nullptr)
  {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(iLength);
    for (int slot = 0; slot < kSlots; ++slot)
      if (_kept[slot] && _lengths[slot] == bits)
      {
        oBuilt = true;
        return Slot(slot);
      }
    oBuilt = false;
    int slot = _next;
    if (iKeep == Slot(slot))
      slot = (slot + 1) % kSlots;
    _next = (slot + 1) % kSlots;
    _lengths[slot] = bits;
    _kept[slot] = _open;
    return Slot(slot);
  }

private:
  // The tuning's search holds its best length while it tries three others.
  static constexpr int kSlots = 4;
  double* Slot(int iSlot) { return _values.data() + static_cast<std::size_t>(iSlot) * _size; }

  std::vector<double> _values;
  std::size_t _size = 0;
  std::uint64_t _lengths[kSlots] = {};
  bool _kept[kSlots] = {};
  int _next = 0;
  bool _open = false;
};

#endif
