#ifndef KORTOVObjectHashTable_h
#define KORTOVObjectHashTable_h

#include "KORFastModulo.h"
#include "KORITOVObjectHashTable.h"

#include <cstdint>

class KORTOVObject;

// Tag index of a container family: persistent tag → object, with one value per entry (the
// position of the object's record, for the stream reader). Chained buckets in one block; up to 31
// entries it lives in built-in storage.
class KORTOVObjectHashTable : public KORITOVObjectHashTable
{
public:
  static constexpr int BuiltInCapacity = 31;

  // Sized for iExpected entries (31 built-in below 31).
  explicit KORTOVObjectHashTable(long iExpected);
  ~KORTOVObjectHashTable() override;
  KORTOVObjectHashTable(const KORTOVObjectHashTable&) = delete;
  KORTOVObjectHashTable& operator=(const KORTOVObjectHashTable&) = delete;

  // A tag already present is left alone; grows first when full.
  void Insert(unsigned long iTag, KORTOVObject* iObject, unsigned long iValue);
  // A tag searched in vain since the last insertion: inserted without searching again.
  void InsertAbsent(unsigned long iTag, KORTOVObject* iObject, unsigned long iValue);
  // 1 when found.
  int Search(unsigned long iTag, KORTOVObject*& oObject, unsigned long& oValue) const;
  // The interface of the object of that tag; null, after a line on the error output, when the tag
  // is 0 or unknown.
  KORITOVObject* KeyInterfaceLocate(int iTag) override;
  // The object's own interface (a law's is no KORITOVObject); null, after the same line, when unknown.
  KORBaseUnknown* KeyObjectLocate(int iTag) override;
  void RemoveAll();
  int Size() const { return _size; }
  int Capacity() const { return _capacity; }

  // 31 below 31, else the first m ≥ iCount not divisible by any of 2 ... 19 smaller than m.
  static int CapacityFor(long iCount);

private:
  // The tag at insertion, kept beside the object: a search passes over the other entries of a
  // bucket without reading their objects.
  struct Entry
  {
    KORTOVObject* object;
    Entry* next;
    uint32_t value;
    uint32_t tag;
  };

  // The object of a tag; null, after a line naming iCaller on the error output, when unknown.
  KORTOVObject* Locate(int iTag, const char* iCaller) const;
  void Allocate(int iCapacity);
  void Grow();
  void Link(Entry* iEntry, unsigned long iTag);
  int Bucket(unsigned long iTag) const;
  static unsigned long TagOf(const Entry* iEntry);

  int _capacity;
  // The bucket of a tag: its remainder by the capacity.
  KORFastModulo _bucketOf;
  int _size;
  Entry** _buckets;
  Entry* _entries;
  Entry* _builtInBuckets[BuiltInCapacity];
  Entry _builtInEntries[BuiltInCapacity];
};

#endif
