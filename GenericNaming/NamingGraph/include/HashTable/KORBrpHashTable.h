#ifndef KORBrpHashTable_h
#define KORBrpHashTable_h

// Equality of a stored item (first) and a probe (second), and the hash of an item.
typedef int (*KORBrpCompareFunction)(void* iStored, void* iProbe);
typedef unsigned int (*KORBrpHashFunction)(void* iItem);

unsigned int KORBrpGenHashIt(void* iItem);
int KORBrpGenCompare(void* iStored, void* iProbe);

// Open hash table of untyped pointers in one block: m bucket heads, then m entries (item, next). Items
// stay in insertion order (a removal moves the last entry into the gap). The table never owns items.
class KORTrace;

class KORBrpHashTable
{
public:
  struct Entry
  {
    void* item;
    Entry* next;
  };

  KORBrpHashTable(int iInitialSize = 0, KORBrpHashFunction iHash = KORBrpGenHashIt,
                  KORBrpCompareFunction iCompare = KORBrpGenCompare);
  ~KORBrpHashTable();
  // The trace of the tables' growth ("Reallocating : old -> new" on the standard output): off unless the
  // environment variable "BrpHashTable" is set when it is first asked for.
  static KORTrace& GrowthTrace();
  // Two tables sharing one block would free it twice.
  KORBrpHashTable(const KORBrpHashTable&) = delete;
  KORBrpHashTable& operator=(const KORBrpHashTable&) = delete;

  int Insert(void* iItem);
  Entry* Locate(void* iItem) const;
  void* KeyLocate(unsigned int iKey) const;
  void* Next(void* iItem) const;
  void* NextWithKey(void* iItem) const;
  void* Get(int iIndex) const;
  void Remove(void* iItem);
  void RemoveAll();
  int Size() const { return _size; }
  int GetModulo() const { return _modulo; }
  void ReAllocate(int iSize);
  void PrintStats() const {}

private:
  static int UpToNiceModulo(int iSize);
  Entry* NextEmptyBucket() const;
  Entry** Heads() const { return reinterpret_cast<Entry**>(_block); }
  Entry* Entries() const { return reinterpret_cast<Entry*>(Heads() + _modulo); }
  void Allocate(int iModulo);

  KORBrpCompareFunction _compare;
  KORBrpHashFunction _hash;
  void* _block = nullptr;
  int _modulo = 0;
  int _size = 0;

  friend class KORBrpHashTableTestAccess;
};

#endif
