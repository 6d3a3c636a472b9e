#include "KORMapGeoToAssoc.h"

#include <cstddef>
#include <cstdint>

namespace
{
constexpr int InitialCapacity = 24;
constexpr int SmallPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19};

bool HasSmallDivisor(int iValue)
{
  for (int prime : SmallPrimes)
    if (prime < iValue && iValue % prime == 0)
      return true;
  return false;
}
} // namespace

int KORMapGeoToAssoc::CapacityFor(int iCount)
{
  int capacity = iCount < 1 ? 1 : iCount;
  while (HasSmallDivisor(capacity))
    ++capacity;
  return capacity;
}

KORMapGeoToAssoc::KORMapGeoToAssoc(int iExpectedCount)
  : _capacity(iExpectedCount > InitialCapacity - 1 ? CapacityFor(iExpectedCount) : InitialCapacity)
{
  _entries.reserve(static_cast<std::size_t>(_capacity));
  _buckets.assign(static_cast<std::size_t>(_capacity), -1);
}

KORMapGeoToAssoc::~KORMapGeoToAssoc() = default;

int KORMapGeoToAssoc::BucketOf(const KORITOVObject* iKey) const
{
  // Interface objects are at least 8-byte aligned: the low bits carry nothing.
  const auto value = reinterpret_cast<std::uintptr_t>(iKey) >> 3;
  return static_cast<int>(value % static_cast<std::uintptr_t>(_capacity));
}

int KORMapGeoToAssoc::Insert(KORITOVObject* iKey, KORAssociation* iAssociation)
{
  if (!iKey || Locate(iKey))
    return 0;
  if (GetCount() == _capacity)
    Rehash(CapacityFor(2 * _capacity));
  const int bucket = BucketOf(iKey);
  _entries.push_back({iKey, iAssociation, _buckets[static_cast<std::size_t>(bucket)]});
  _buckets[static_cast<std::size_t>(bucket)] = GetCount() - 1;
  return 1;
}

KORAssociation* KORMapGeoToAssoc::Locate(const KORITOVObject* iKey) const
{
  if (!iKey)
    return nullptr;
  for (int index = _buckets[static_cast<std::size_t>(BucketOf(iKey))]; index >= 0;
       index = _entries[static_cast<std::size_t>(index)].next)
    if (_entries[static_cast<std::size_t>(index)].key == iKey)
      return _entries[static_cast<std::size_t>(index)].association;
  return nullptr;
}

KORITOVObject* KORMapGeoToAssoc::GetKey(int iPosition) const
{
  return iPosition >= 0 && iPosition < GetCount() ? _entries[static_cast<std::size_t>(iPosition)].key : nullptr;
}

KORAssociation* KORMapGeoToAssoc::GetAssociation(int iPosition) const
{
  return iPosition >= 0 && iPosition < GetCount() ? _entries[static_cast<std::size_t>(iPosition)].association : nullptr;
}

void KORMapGeoToAssoc::Rehash(int iCapacity)
{
  _capacity = iCapacity;
  _entries.reserve(static_cast<std::size_t>(_capacity));
  _buckets.assign(static_cast<std::size_t>(_capacity), -1);
  // Entries keep their positions; only the chains are rebuilt, in insertion order.
  for (int index = 0; index < GetCount(); ++index)
  {
    Entry& entry = _entries[static_cast<std::size_t>(index)];
    const int bucket = BucketOf(entry.key);
    entry.next = _buckets[static_cast<std::size_t>(bucket)];
    _buckets[static_cast<std::size_t>(bucket)] = index;
  }
}
