#include "KORBrpHashTable.h"

#include "KORGetEnv.h"
#include "KORTrace.h"

#include <cstdint>
#include <cstdlib>
#include <new>

unsigned int KORBrpGenHashIt(void* iItem)
{
  return static_cast<unsigned int>(reinterpret_cast<intptr_t>(iItem) / 4);
}

int KORBrpGenCompare(void* iStored, void* iProbe) { return iStored == iProbe ? 1 : 0; }

KORBrpHashTable::KORBrpHashTable(int iInitialSize, KORBrpHashFunction iHash, KORBrpCompareFunction iCompare)
  : _compare(iCompare ? iCompare : KORBrpGenCompare), _hash(iHash ? iHash : KORBrpGenHashIt)
{
  Allocate(UpToNiceModulo(iInitialSize < 0 ? 0 : iInitialSize));
}

KORBrpHashTable::~KORBrpHashTable() { std::free(_block); }

KORTrace& KORBrpHashTable::GrowthTrace()
{
  // A library does not write to its program's output unless asked to.
  static KORTrace trace("BrpHashTable", "", KORGetEnv("BrpHashTable") ? 1 : 0, "STDOUT", 128);
  return trace;
}

void KORBrpHashTable::Allocate(int iModulo)
{
  _modulo = iModulo;
  _size = 0;
  const size_t words = 3 * static_cast<size_t>(iModulo);
  _block = std::calloc(words ? words : 1, sizeof(void*));
  if (!_block)
    throw std::bad_alloc();
}

int KORBrpHashTable::UpToNiceModulo(int iSize)
{
  static const int primes[] = {2, 3, 5, 7, 11, 13, 17, 19};
  for (int candidate = iSize;; ++candidate)
  {
    bool nice = true;
    for (int prime : primes)
    {
      if (prime < candidate && candidate % prime == 0)
      {
        nice = false;
        break;
      }
    }
    if (nice)
      return candidate;
  }
}

KORBrpHashTable::Entry* KORBrpHashTable::NextEmptyBucket() const { return Entries() + _size; }

int KORBrpHashTable::Insert(void* iItem)
{
  if (_modulo == 0)
    ReAllocate(1);
  for (;;)
  {
    if (Locate(iItem))
      return 0;
    if (_size < _modulo)
      break;
    ReAllocate(0);
  }
  Entry* entry = NextEmptyBucket();
  entry->item = iItem;
  entry->next = nullptr;
  Entry** link = Heads() + (_hash(iItem) % static_cast<unsigned int>(_modulo));
  while (*link)
    link = &(*link)->next;
  *link = entry;
  ++_size;
  return 1;
}

KORBrpHashTable::Entry* KORBrpHashTable::Locate(void* iItem) const
{
  if (_modulo == 0)
    return nullptr;
  for (Entry* entry = Heads()[_hash(iItem) % static_cast<unsigned int>(_modulo)]; entry; entry = entry->next)
  {
    if (_compare(entry->item, iItem))
      return entry;
  }
  return nullptr;
}

void* KORBrpHashTable::KeyLocate(unsigned int iKey) const
{
  if (_modulo == 0)
    return nullptr;
  for (Entry* entry = Heads()[iKey % static_cast<unsigned int>(_modulo)]; entry; entry = entry->next)
  {
    if (_hash(entry->item) == iKey)
      return entry->item;
  }
  return nullptr;
}

void* KORBrpHashTable::Next(void* iItem) const
{
  if (!iItem)
    return _size > 0 ? Entries()[0].item : nullptr;
  const Entry* entry = Locate(iItem);
  if (!entry)
    return nullptr;
  const long index = entry - Entries();
  return index + 1 < _size ? Entries()[index + 1].item : nullptr;
}

void* KORBrpHashTable::NextWithKey(void* iItem) const
{
  const Entry* entry = Locate(iItem);
  if (!entry)
    return nullptr;
  const unsigned int key = _hash(entry->item);
  for (const Entry* next = entry->next; next; next = next->next)
  {
    if (_hash(next->item) == key)
      return next->item;
  }
  return nullptr;
}

void* KORBrpHashTable::Get(int iIndex) const
{
  return iIndex >= 0 && iIndex < _size ? Entries()[iIndex].item : nullptr;
}

void KORBrpHashTable::Remove(void* iItem)
{
  Entry* entry = Locate(iItem);
  if (!entry)
    return;
  Entry** heads = Heads();
  auto linkTo = [&](const Entry* iTarget) {
    Entry** link = heads + (_hash(iTarget->item) % static_cast<unsigned int>(_modulo));
    while (*link != iTarget)
      link = &(*link)->next;
    return link;
  };
  *linkTo(entry) = entry->next;
  Entry* last = Entries() + (_size - 1);
  if (entry != last)
  {
    Entry** lastLink = linkTo(last);
    entry->item = last->item;
    entry->next = last->next;
    *lastLink = entry;
  }
  --_size;
}

void KORBrpHashTable::RemoveAll()
{
  for (int i = 0; i < _modulo; ++i)
    Heads()[i] = nullptr;
  _size = 0;
}

void KORBrpHashTable::ReAllocate(int iSize)
{
  const int oldModulo = _modulo;
  const int newModulo = UpToNiceModulo(iSize > 0 ? iSize : 2 * oldModulo);
  const KORTrace& trace = GrowthTrace();
  if (trace.IsActive())
    trace.TraPrint("Reallocating : %d -> %d\n", oldModulo, newModulo);
  void* oldBlock = _block;
  const Entry* oldEntries = Entries();
  const int oldSize = _size;
  Allocate(newModulo);
  // A request below the item count grows again inside Insert: no item is lost.
  for (int i = 0; i < oldSize; ++i)
    Insert(oldEntries[i].item);
  std::free(oldBlock);
}
