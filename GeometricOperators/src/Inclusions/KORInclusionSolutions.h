#ifndef KORInclusionSolutions_h
#define KORInclusionSolutions_h

#include "KORGeoOpeThrow.h"

#include <cstddef>
#include <vector>

// The solutions of an inclusion in the order kept, visited from the last kept back to the first: after
// Rewind, Next moves to the last one, then to the one before, and tells whether one is current.
template <class Solution>
class KORInclusionSolutions
{
public:
  void Clear()
  {
    _kept.clear();
    _visited = 0;
  }
  long Count() const { return static_cast<long>(_kept.size()); }
  void Rewind() { _visited = 0; }
  bool Next()
  {
    if (_visited <= _kept.size())
      ++_visited;
    return HasCurrent();
  }
  bool HasCurrent() const { return _visited != 0 && _visited <= _kept.size(); }
  // The current solution; raises 0x20005 (iAccessor) when there is none.
  const Solution& Current(const char* iAccessor) const
  {
    if (!HasCurrent())
      KORGeoOpeThrowInputError(0x20005, "NextPoint", iAccessor);
    return _kept[_kept.size() - _visited];
  }
  std::vector<Solution>& Kept() { return _kept; }

private:
  std::vector<Solution> _kept;
  std::size_t _visited = 0;
};

#endif
