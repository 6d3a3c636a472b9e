#ifndef KORMapGeoToAssoc_h
#define KORMapGeoToAssoc_h

#include <vector>

class KORAssociation;
class KORITOVObject;

// The map of a manager from object (its interface pointer) to association, keeping insertion
// order: position i (from 0) gives the i-th inserted object. A key already present keeps its first
// association. The map does not own the associations.
//
// Capacity: 24 entries to start with; when full, the smallest integer not below twice the capacity
// with no divisor among 2, 3, 5, 7, 11, 13, 17 and 19 smaller than itself. A map made for more than
// 23 entries starts at that integer not below the request. There are as many buckets as entries.
class KORMapGeoToAssoc
{
public:
  explicit KORMapGeoToAssoc(int iExpectedCount = 0);
  KORMapGeoToAssoc(const KORMapGeoToAssoc&) = delete;
  KORMapGeoToAssoc& operator=(const KORMapGeoToAssoc&) = delete;
  ~KORMapGeoToAssoc();

  // 1 when inserted, 0 when the key was already there (nothing changes) or is null.
  int Insert(KORITOVObject* iKey, KORAssociation* iAssociation);
  // Null when the key is not in the map.
  KORAssociation* Locate(const KORITOVObject* iKey) const;

  int GetCount() const { return static_cast<int>(_entries.size()); }
  int GetCapacity() const { return _capacity; }
  // Null outside [0, GetCount()).
  KORITOVObject* GetKey(int iPosition) const;
  KORAssociation* GetAssociation(int iPosition) const;

  // The capacity rule for at least iCount entries.
  static int CapacityFor(int iCount);

private:
  struct Entry
  {
    KORITOVObject* key;
    KORAssociation* association;
    int next; // next entry of the same bucket, -1 at the end
  };

  int BucketOf(const KORITOVObject* iKey) const;
  void Rehash(int iCapacity);

  int _capacity;
  std::vector<Entry> _entries;
  std::vector<int> _buckets;
};

#endif
