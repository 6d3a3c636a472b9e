#include "KORMapGeometry.h"

#include "KORTOVOutput.h"

#include <algorithm>

namespace
{
// How many stored pairs the statistics list.
constexpr int kMapStatsListed = 10;
} // namespace

KORMapGeometry::KORMapGeometry(int iBucketHint, int iEntriesPerBucket)
  : _entriesPerBucket(std::max(iEntriesPerBucket, 1))
{
  Allocate(NextPrime(std::max(iBucketHint, 1)));
}

KORMapGeometry::~KORMapGeometry() = default;

int KORMapGeometry::NextPrime(int iValue)
{
  static constexpr int divisors[] = {2, 3, 5, 7, 11, 13, 17, 19};
  for (int m = iValue;; ++m)
  {
    const bool divided = std::any_of(std::begin(divisors), std::end(divisors),
                                     [m](int iDivisor) { return iDivisor < m && m % iDivisor == 0; });
    if (!divided)
      return m;
  }
}

void KORMapGeometry::Allocate(int iBucketCount)
{
  _bucketCount = iBucketCount;
  _freeCount = iBucketCount * _entriesPerBucket;
  _block = std::make_unique<Entry[]>(static_cast<size_t>(_bucketCount) + static_cast<size_t>(_freeCount));
  _nextFree = Entries();
  _count = 0;
}

KORMapGeometry::Entry& KORMapGeometry::Head(const void* iKey1) const
{
  const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(iKey1) / 4u;
  return _block[static_cast<size_t>(address % static_cast<std::uintptr_t>(_bucketCount))];
}

void KORMapGeometry::Insert(const void* iKey1, const void* iKey2, void* iValue)
{
  Entry* last = &Head(iKey1);
  for (Entry* entry = last->next; entry; entry = entry->next)
  {
    if (entry->key1 == iKey1 && entry->key2 == iKey2)
      return;
    last = entry;
  }
  if (_freeCount == 0)
  {
    Grow();
    Insert(iKey1, iKey2, iValue);
    return;
  }
  *_nextFree = Entry{iKey1, iKey2, iValue, nullptr};
  last->next = _nextFree;
  ++_nextFree;
  --_freeCount;
  ++_count;
}

bool KORMapGeometry::Locate(const void* iKey1, const void* iKey2, void*& oValue) const
{
  for (const Entry* entry = Head(iKey1).next; entry; entry = entry->next)
  {
    if (entry->key1 == iKey1 && entry->key2 == iKey2)
    {
      oValue = entry->value;
      return true;
    }
  }
  return false;
}

bool KORMapGeometry::Next(const void*& oKey1, const void*& oKey2, void*& oValue)
{
  if (_cursor < 0 || _cursor >= _count)
    return false;
  const Entry& entry = Entries()[_cursor++];
  oKey1 = entry.key1;
  oKey2 = entry.key2;
  oValue = entry.value;
  return true;
}

void KORMapGeometry::Grow()
{
  std::unique_ptr<Entry[]> old = std::move(_block);
  const Entry* oldEntries = old.get() + _bucketCount;
  const int oldCount = _count;
  Allocate(NextPrime(2 * _bucketCount));
  for (int i = 0; i < oldCount; ++i)
    Insert(oldEntries[i].key1, oldEntries[i].key2, oldEntries[i].value);
}

void KORMapGeometry::PrintStats()
{
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << "  ____________ KORMapGeometry::PrintStats() ___________ " << "\n";
  out << " DimArrayI = " << static_cast<int>(_bucketCount) << "\n";
  out << "  Nombre de couple stocké = " << static_cast<int>(_count) << "\n";
  const int listed = std::min<int>(_count, kMapStatsListed);
  for (int i = 0; i < listed; ++i)
  {
    const Entry& entry = Entries()[i];
    out << " couple  " << i << "  stocke  = (" << entry.key1 << " , " << entry.key2 << ") " << "  Attr="
        << static_cast<const void*>(entry.value) << "\n";
    const void* key1 = nullptr;
    const void* key2 = nullptr;
    void* value = nullptr;
    if (Next(key1, key2, value))
      out << " BIS_____ ____________  = (" << key1 << " , " << key2 << ") " << "  Attr="
          << static_cast<const void*>(value) << "\n";
    out << "  " << "\n";
  }
  out.flush();
}
