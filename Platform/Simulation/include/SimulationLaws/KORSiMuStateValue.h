#ifndef KORSiMuStateValue_h
#define KORSiMuStateValue_h

#include <vector>

// One state value of a simulated object: a type and a row of doubles read and written at indexes
// counted from 1. An index outside the row reads 0.0 and writes nothing.
class KORSiMuStateValue
{
public:
  KORSiMuStateValue() = default;

  // Empties the row to iSize zeros (none for a negative size) and keeps the type.
  void Initialize(int iType, int iSize);
  int GetType() const { return _type; }
  int GetSize() const { return static_cast<int>(_values.size()); }

  double GetValue(int iIndex) const;
  // False, with nothing written, outside the row.
  bool SetValue(int iIndex, double iValue);
  // Copies iCount doubles from iFirst on; false, with nothing written, when they do not fit or
  // iValues is null.
  bool SetValues(int iFirst, const double* iValues, int iCount);
  // Copies iCount doubles from iFirst on into oValues; false, with oValues untouched, when the row
  // is too short or oValues is null.
  bool GetValues(int iFirst, double* oValues, int iCount) const;

private:
  int _type = 0;
  std::vector<double> _values;
};

#endif
