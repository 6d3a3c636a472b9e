#include "KORTOVJournalFilter.h"

#include <algorithm>
#include <climits>
#include <cstdint>

KORTOVJournalFilter::KORTOVJournalFilter(int n) : _heads(static_cast<std::size_t>(n <= 1 ? 5 : UpToNiceModulo(n)), -1)
{
}

KORTOVJournalFilter::~KORTOVJournalFilter() = default;

int KORTOVJournalFilter::UpToNiceModulo(int n)
{
  static const int primes[] = {2, 3, 5, 7, 11, 13, 17, 19};
  for (int m = std::max(n, 1);; ++m)
  {
    bool nice = true;
    for (int prime : primes)
      nice = nice && (prime >= m || m % prime != 0);
    if (nice || m == INT_MAX)
      return m;
  }
}

int KORTOVJournalFilter::BucketOf(const void* iValue) const
{
  return static_cast<int>(reinterpret_cast<std::uintptr_t>(iValue) % _heads.size());
}

void KORTOVJournalFilter::Link(int iEntry)
{
  _nextInBucket[static_cast<std::size_t>(iEntry)] = -1;
  int* link = &_heads[static_cast<std::size_t>(BucketOf(_values[static_cast<std::size_t>(iEntry)]))];
  while (*link >= 0)
    link = &_nextInBucket[static_cast<std::size_t>(*link)];
  *link = iEntry;
}

int KORTOVJournalFilter::Insert(void* iValue)
{
  if (Locate(iValue))
    return 0;
  if (_values.size() >= _heads.size())
    ReAllocate(0);
  _values.push_back(iValue);
  _nextInBucket.push_back(-1);
  Link(static_cast<int>(_values.size()) - 1);
  return 1;
}

void* const* KORTOVJournalFilter::Locate(const void* iValue) const
{
  for (int entry = _heads[static_cast<std::size_t>(BucketOf(iValue))]; entry >= 0;
       entry = _nextInBucket[static_cast<std::size_t>(entry)])
  {
    if (_values[static_cast<std::size_t>(entry)] == iValue)
      return &_values[static_cast<std::size_t>(entry)];
  }
  return nullptr;
}

void* KORTOVJournalFilter::Next(const void* iValue) const
{
  if (!iValue)
    return _values.empty() ? nullptr : _values.front();
  void* const* found = Locate(iValue);
  if (!found)
    return nullptr;
  const std::size_t position = static_cast<std::size_t>(found - _values.data()) + 1;
  return position < _values.size() ? _values[position] : nullptr;
}

void* KORTOVJournalFilter::Get(int i) const
{
  return i >= 0 && i < Size() ? _values[static_cast<std::size_t>(i)] : nullptr;
}

void KORTOVJournalFilter::RemoveAll()
{
  std::fill(_heads.begin(), _heads.end(), -1);
  _values.clear();
  _nextInBucket.clear();
}

void KORTOVJournalFilter::ReAllocate(int n)
{
  const int buckets = static_cast<int>(_heads.size());
  const int wanted = n <= 0 ? (buckets > INT_MAX / 2 ? INT_MAX : 2 * buckets) : std::max(n, Size());
  _heads.assign(static_cast<std::size_t>(UpToNiceModulo(wanted)), -1);
  for (int entry = 0; entry < Size(); ++entry)
    Link(entry);
}
