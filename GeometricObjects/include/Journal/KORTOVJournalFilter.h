#ifndef KORTOVJournalFilter_h
#define KORTOVJournalFilter_h

#include <vector>

// An insertion-ordered set of pointers, hashed by value into as many buckets as it has room for
// values. Journal lists keep only the objects it holds.
class KORTOVJournalFilter
{
public:
  // Room for n values, at least 5.
  explicit KORTOVJournalFilter(int n = 0);
  virtual ~KORTOVJournalFilter();

  // 0 when the value is present, else 1 (the set grows when full).
  int Insert(void* iValue);
  // The stored value, or null when absent.
  void* const* Locate(const void* iValue) const;
  // The first value for null; else the value inserted after iValue, null when absent or last.
  void* Next(const void* iValue) const;
  // Value of position i, from 0; null outside.
  void* Get(int i) const;
  int Size() const { return static_cast<int>(_values.size()); }
  // Keeps the bucket count.
  void RemoveAll();
  // New bucket count: twice the old one for n <= 0, else n (at least the size), made nice.
  void ReAllocate(int n);
  int GetBucketCount() const { return static_cast<int>(_heads.size()); }

  // The smallest m >= n that none of the primes 2 to 19 below m divides.
  static int UpToNiceModulo(int n);

private:
  int BucketOf(const void* iValue) const;
  void Link(int iEntry);

  // First entry of each bucket, -1 when empty.
  std::vector<int> _heads;
  // Values in insertion order and the next entry of the same bucket (-1 at the end).
  std::vector<void*> _values;
  std::vector<int> _nextInBucket;
};

#endif
