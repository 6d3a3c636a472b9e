#ifndef KORMathSetOfLongs_h
#define KORMathSetOfLongs_h

#include <vector>

// A list of integers indexed from 0 (patch counts, indices of points to keep).
class KORMathSetOfLongs
{
public:
  explicit KORMathSetOfLongs(long iCount = 0) : _values(static_cast<std::size_t>(iCount > 0 ? iCount : 0), 0L) {}
  KORMathSetOfLongs(long iCount, const long* iValues) : _values(iValues, iValues + (iCount > 0 ? iCount : 0)) {}

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  long GetNumberOfLongs() const { return static_cast<long>(_values.size()); }
  void SetNumberOfLongs(long iCount) { _values.resize(static_cast<std::size_t>(iCount > 0 ? iCount : 0), 0L); }
  long GetLong(long iIndex) const { return _values[static_cast<std::size_t>(iIndex)]; }
  void SetLong(long iIndex, long iValue) { _values[static_cast<std::size_t>(iIndex)] = iValue; }
  void AddLong(long iValue) { _values.push_back(iValue); }
  long& operator[](long iIndex) { return _values[static_cast<std::size_t>(iIndex)]; }
  long operator[](long iIndex) const { return _values[static_cast<std::size_t>(iIndex)]; }
  const long* GetLongs() const { return _values.data(); }
  void Reset() { _values.clear(); }
  bool operator==(const KORMathSetOfLongs& iOther) const = default;

private:
  std::vector<long> _values;
};

#endif
