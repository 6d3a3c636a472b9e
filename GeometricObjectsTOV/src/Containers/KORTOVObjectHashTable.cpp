#include "KORTOVObjectHashTable.h"

#include "KORITOVObject.h"
#include "KORTOVObject.h"
#include "KORTOVOutput.h"

#include <cstring>

namespace
{
constexpr int SmallPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19};

bool HasSmallFactor(long iValue)
{
  for (int prime : SmallPrimes)
  {
    if (prime < iValue && iValue % prime == 0)
      return true;
  }
  return false;
}
} // namespace

int KORTOVObjectHashTable::CapacityFor(long iCount)
{
  if (iCount < BuiltInCapacity)
    return BuiltInCapacity;
  long capacity = iCount;
  while (HasSmallFactor(capacity))
    ++capacity;
  return static_cast<int>(capacity);
}

KORTOVObjectHashTable::KORTOVObjectHashTable(long iExpected)
  : _capacity(0), _size(0), _buckets(nullptr), _entries(nullptr), _builtInBuckets(), _builtInEntries()
{
  Allocate(CapacityFor(iExpected));
}

KORTOVObjectHashTable::~KORTOVObjectHashTable()
{
  if (_buckets != _builtInBuckets)
  {
    delete[] _buckets;
    delete[] _entries;
  }
}

void KORTOVObjectHashTable::Allocate(int iCapacity)
{
  _capacity = iCapacity;
  _bucketOf = KORFastModulo(static_cast<uint32_t>(iCapacity));
  if (iCapacity == BuiltInCapacity)
  {
    _buckets = _builtInBuckets;
    _entries = _builtInEntries;
  }
  else
  {
    _buckets = new Entry*[iCapacity];
    _entries = new Entry[iCapacity];
  }
  std::memset(static_cast<void*>(_buckets), 0, sizeof(Entry*) * static_cast<size_t>(iCapacity));
  _size = 0;
}

// Tags are unsigned: a tag above 2^31 still falls in a bucket of the table.
int KORTOVObjectHashTable::Bucket(unsigned long iTag) const
{
  return static_cast<int>(_bucketOf(static_cast<uint32_t>(iTag)));
}

unsigned long KORTOVObjectHashTable::TagOf(const Entry* iEntry)
{
  return iEntry->object ? iEntry->object->GetPersistentTag() : 0;
}

void KORTOVObjectHashTable::Link(Entry* iEntry, unsigned long iTag)
{
  iEntry->next = nullptr;
  Entry** link = &_buckets[Bucket(iTag)];
  while (*link)
    link = &(*link)->next;
  *link = iEntry;
}

void KORTOVObjectHashTable::Grow()
{
  Entry** oldBuckets = _buckets;
  Entry* oldEntries = _entries;
  const int oldSize = _size;
  // The built-in storage is reused by nothing once left: the copy goes to the new block first.
  Entry* saved = new Entry[oldSize];
  std::memcpy(static_cast<void*>(saved), oldEntries, sizeof(Entry) * static_cast<size_t>(oldSize));
  if (oldBuckets != _builtInBuckets)
  {
    delete[] oldBuckets;
    delete[] oldEntries;
  }
  Allocate(CapacityFor(2L * _capacity));
  for (int i = 0; i < oldSize; ++i)
  {
    Entry* entry = &_entries[_size++];
    *entry = saved[i];
    entry->tag = static_cast<uint32_t>(TagOf(entry));
    Link(entry, entry->tag);
  }
  delete[] saved;
}

void KORTOVObjectHashTable::Insert(unsigned long iTag, KORTOVObject* iObject, unsigned long iValue)
{
  KORTOVObject* found = nullptr;
  unsigned long value = 0;
  if (!Search(iTag, found, value))
    InsertAbsent(iTag, iObject, iValue);
}

void KORTOVObjectHashTable::InsertAbsent(unsigned long iTag, KORTOVObject* iObject, unsigned long iValue)
{
  if (_size == _capacity)
    Grow();
  Entry* entry = &_entries[_size++];
  entry->object = iObject;
  entry->value = static_cast<uint32_t>(iValue);
  entry->tag = static_cast<uint32_t>(iTag);
  Link(entry, iTag);
}

int KORTOVObjectHashTable::Search(unsigned long iTag, KORTOVObject*& oObject, unsigned long& oValue) const
{
  for (const Entry* entry = _buckets[Bucket(iTag)]; entry; entry = entry->next)
  {
    if (entry->tag == static_cast<uint32_t>(iTag) && TagOf(entry) == iTag)
    {
      oObject = entry->object;
      oValue = entry->value;
      return 1;
    }
  }
  oObject = nullptr;
  oValue = 0;
  return 0;
}

KORTOVObject* KORTOVObjectHashTable::Locate(int iTag, const char* iCaller) const
{
  KORTOVObject* object = nullptr;
  unsigned long value = 0;
  const unsigned long tag = static_cast<uint32_t>(iTag);
  if (tag != 0 && Search(tag, object, value) && object)
    return object;
  KORTOVOutput::_std_err << "<** KORTOVObjectHashTable::" << iCaller << "() failed on Tag " << iTag
                         << KORTOVOutput::endl;
  return nullptr;
}

KORITOVObject* KORTOVObjectHashTable::KeyInterfaceLocate(int iTag)
{
  const KORTOVObject* object = Locate(iTag, "KeyInterfaceLocate");
  return object ? object->GetObjectInterface() : nullptr;
}

KORBaseUnknown* KORTOVObjectHashTable::KeyObjectLocate(int iTag)
{
  const KORTOVObject* object = Locate(iTag, "KeyObjectLocate");
  return object ? object->GetInterface() : nullptr;
}

void KORTOVObjectHashTable::RemoveAll()
{
  _size = 0;
  std::memset(static_cast<void*>(_buckets), 0, sizeof(Entry*) * static_cast<size_t>(_capacity));
}
