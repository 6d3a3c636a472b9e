#ifndef KORSurSurResultList_h
#define KORSurSurResultList_h

#include "KORGeoOpeThrow.h"

#include <memory>
#include <vector>

// The owned results of one kind of a surface/surface intersection with the caller's cursor over them.
// The capacity grows as 1, 3, 7, 15, ... so that a run storing few results allocates little.
template <class Record>
class KORSurSurResultList
{
public:
  // iNextName names the advance operation in the error of a getter with no current result.
  explicit KORSurSurResultList(const char* iNextName) : _nextName(iNextName) {}

  long GetCount() const { return static_cast<long>(_records.size()); }
  long GetCapacity() const { return static_cast<long>(_records.capacity()); }
  Record* Get(long iIndex) const { return _records[static_cast<size_t>(iIndex)].get(); }
  long GetCurrentIndex() const { return _current; }

  // Takes ownership of iRecord.
  void Store(Record* iRecord)
  {
    if (_records.size() == _records.capacity())
      _records.reserve(2 * _records.capacity() + 1);
    _records.emplace_back(iRecord);
  }

  // Keeps, in their order, the records iDecide answers kKeep for; destroys those it answers kDestroy for
  // and lets go of the others without destroying them (another owner has them).
  enum Fate
  {
    kKeep,
    kDestroy,
    kRelease
  };
  template <class Decide>
  void Retain(Decide iDecide)
  {
    size_t kept = 0;
    for (std::unique_ptr<Record>& record : _records)
    {
      const Fate fate = iDecide(record.get());
      if (fate == kKeep)
        _records[kept++] = std::move(record);
      else if (fate == kRelease)
        record.release();
      else
        record.reset();
    }
    _records.resize(kept);
  }

  // Destroys every result and frees the storage.
  void Clear()
  {
    std::vector<std::unique_ptr<Record>>().swap(_records);
    _current = -1;
  }

  // Destroys the results from iCount on; the storage stays.
  void Truncate(long iCount)
  {
    if (iCount < GetCount())
      _records.resize(static_cast<size_t>(iCount));
    _current = -1;
  }

  void Beginning() { _current = -1; }
  // True while the cursor designates a result; it stays one past the last.
  bool Next()
  {
    if (_current < GetCount())
      ++_current;
    return _current < GetCount();
  }

  // Raises 0x20005 (advance operation, iCaller) when the cursor designates no result.
  void CheckCurrent(const char* iCaller) const
  {
    if (_current < 0 || _current >= GetCount())
      KORGeoOpeThrowInputError(0x20005, _nextName, iCaller);
  }
  Record* Current(const char* iCaller) const
  {
    CheckCurrent(iCaller);
    return Get(_current);
  }

private:
  std::vector<std::unique_ptr<Record>> _records;
  long _current = -1;
  const char* _nextName;
};

#endif
