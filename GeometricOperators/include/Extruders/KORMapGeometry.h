#ifndef KORMapGeometry_h
#define KORMapGeometry_h

#include <cstdint>
#include <memory>

// An open hash map from a pair of addresses to an address, the extruder's record of assembled products.
// Keys and values are plain addresses: the map owns none of them. Entries come from one block that
// only grows when full, so an insertion allocates nothing until then.
class KORMapGeometry
{
public:
  KORMapGeometry(int iBucketHint, int iEntriesPerBucket);
  ~KORMapGeometry();
  KORMapGeometry(const KORMapGeometry&) = delete;
  KORMapGeometry& operator=(const KORMapGeometry&) = delete;

  // Adds the pair unless present: a present pair keeps its value.
  void Insert(const void* iKey1, const void* iKey2, void* iValue);
  // True, with the value, when the pair is present.
  bool Locate(const void* iKey1, const void* iKey2, void*& oValue) const;
  // The entry at the cursor, then the cursor moves on; false once every stored pair was read.
  bool Next(const void*& oKey1, const void*& oKey2, void*& oValue);
  void Rewind() { _cursor = 0; }
  int GetCount() const { return _count; }
  int GetBucketCount() const { return _bucketCount; }
  // Statistics and the first stored pairs on the modeler's standard output.
  void PrintStats();

  // The smallest m >= n that none of 2, 3, 5, ..., 19 below m divides.
  static int NextPrime(int iValue);

private:
  struct Entry
  {
    const void* key1 = nullptr;
    const void* key2 = nullptr;
    void* value = nullptr;
    Entry* next = nullptr;
  };

  // The block holds one sentinel per bucket (its next is the chain's head), then the entries.
  void Allocate(int iBucketCount);
  Entry& Head(const void* iKey1) const;
  Entry* Entries() const { return _block.get() + _bucketCount; }
  void Grow();

  std::unique_ptr<Entry[]> _block;
  std::int32_t _bucketCount = 0;
  std::int32_t _entriesPerBucket = 0;
  Entry* _nextFree = nullptr;
  std::int32_t _freeCount = 0;
  std::int32_t _count = 0;
  std::int32_t _cursor = 0;
};

#endif
