#include "KORSiMuStateValue.h"

#include <algorithm>

void KORSiMuStateValue::Initialize(int iType, int iSize)
{
  _type = iType;
  _values.assign(iSize > 0 ? static_cast<size_t>(iSize) : 0u, 0.0);
}

double KORSiMuStateValue::GetValue(int iIndex) const
{
  if (iIndex < 1 || iIndex > GetSize())
    return 0.0;
  return _values[static_cast<size_t>(iIndex - 1)];
}

bool KORSiMuStateValue::SetValue(int iIndex, double iValue)
{
  if (iIndex < 1 || iIndex > GetSize())
    return false;
  _values[static_cast<size_t>(iIndex - 1)] = iValue;
  return true;
}

bool KORSiMuStateValue::SetValues(int iFirst, const double* iValues, int iCount)
{
  if (!iValues || iCount < 0 || iFirst < 1 || iFirst - 1 + iCount > GetSize())
    return false;
  std::copy(iValues, iValues + iCount, _values.begin() + (iFirst - 1));
  return true;
}

bool KORSiMuStateValue::GetValues(int iFirst, double* oValues, int iCount) const
{
  if (!oValues || iCount < 0 || iFirst < 1 || iFirst - 1 + iCount > GetSize())
    return false;
  std::copy(_values.begin() + (iFirst - 1), _values.begin() + (iFirst - 1 + iCount), oValues);
  return true;
}
