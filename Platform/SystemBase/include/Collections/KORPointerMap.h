#ifndef KORPointerMap_h
#define KORPointerMap_h

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A map from object pointers to small values for one pass over many cells: open addressing in a single
// table, sized for the expected count when made, so that filling and looking up allocate nothing more
// (it doubles when the count is passed). A null pointer is no key: it is never inserted nor found.
template <class Value>
class KORPointerMap
{
public:
  explicit KORPointerMap(size_t iExpected)
  {
    size_t capacity = 16;
    _shift = 60;
    while (capacity < 2 * iExpected)
    {
      capacity *= 2;
      --_shift;
    }
    _slots.resize(capacity);
  }

  // The value held for iKey, after inserting iValue when iKey was not there; whether it was inserted.
  std::pair<Value*, bool> Insert(const void* iKey, const Value& iValue)
  {
    if (!iKey)
      return {nullptr, false};
    if (2 * (_size + 1) > _slots.size())
      Grow();
    Slot& slot = _slots[Position(iKey)];
    if (slot.key)
      return {&slot.value, false};
    slot.key = iKey;
    slot.value = iValue;
    ++_size;
    return {&slot.value, true};
  }

  Value* Find(const void* iKey)
  {
    if (!iKey)
      return nullptr;
    Slot& slot = _slots[Position(iKey)];
    return slot.key ? &slot.value : nullptr;
  }
  const Value* Find(const void* iKey) const { return const_cast<KORPointerMap*>(this)->Find(iKey); }

  size_t Size() const { return _size; }

private:
  struct Slot
  {
    const void* key = nullptr;
    Value value{};
  };

  // The slot of iKey, or the empty slot where it would go.
  size_t Position(const void* iKey) const
  {
    const size_t mask = _slots.size() - 1;
    // The high bits of the product mix every bit of the address (the low ones of aligned objects are 0).
    size_t at = static_cast<size_t>((static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(iKey)) *
                                     0x9E3779B97F4A7C15ull) >> _shift);
    while (_slots[at].key && _slots[at].key != iKey)
      at = (at + 1) & mask;
    return at;
  }

  void Grow()
  {
    std::vector<Slot> old(2 * _slots.size());
    old.swap(_slots);
    --_shift;
    for (const Slot& slot : old)
    {
      if (slot.key)
        _slots[Position(slot.key)] = slot;
    }
  }

  std::vector<Slot> _slots;
  size_t _size = 0;
  // 64 less the number of bits of the table's size.
  unsigned _shift = 60;
};

#endif
