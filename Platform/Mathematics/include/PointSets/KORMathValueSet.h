#ifndef KORMathValueSet_h
#define KORMathValueSet_h

#include <vector>

// Storage shared by the sets of points and of vectors: a count of values indexed from 0, resized by
// SetNumberOfElements (new values are null), shrunk to its count by Compress.
template <class Value>
class KORMathValueSet
{
public:
  explicit KORMathValueSet(long iCount = 0) : _values(static_cast<std::size_t>(iCount > 0 ? iCount : 0)) {}
  KORMathValueSet(long iCount, const Value* iValues) : _values(iValues, iValues + (iCount > 0 ? iCount : 0)) {}

  long GetNumberOfElements() const { return static_cast<long>(_values.size()); }
  void SetNumberOfElements(long iCount) { _values.resize(static_cast<std::size_t>(iCount > 0 ? iCount : 0)); }
  void Compress() { _values.shrink_to_fit(); }

protected:
  const Value& Get(long iIndex) const { return _values[static_cast<std::size_t>(iIndex)]; }
  void Set(long iIndex, const Value& iValue) { _values[static_cast<std::size_t>(iIndex)] = iValue; }
  void Add(const Value& iValue) { _values.push_back(iValue); }
  const Value* Data() const { return _values.data(); }

private:
  std::vector<Value> _values;
};

#endif
