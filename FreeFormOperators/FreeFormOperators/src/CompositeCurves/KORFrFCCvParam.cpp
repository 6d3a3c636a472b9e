#include "KORFrFCCvParam.h"

#include "KORMathConstants.h"

#include <cmath>

KORFrFCCvParam& KORFrFCCvParam::operator=(const KORFrFCCvParam& iOther)
{
  if (this == &iOther)
    return *this;
  SetCrvIndex(iOther.GetCrvIndex());
  SetCrvParam(iOther.GetCrvParam());
  SetParameter(iOther.GetParameter());
  return *this;
}

void KORFrFCCvParam::SetCrvIndex(long iIndex)
{
  if (iIndex >= 0)
    _index = iIndex;
}

long KORFrFCCvParam::operator>=(const KORFrFCCvParam& iOther) const
{
  if (_index != iOther._index)
    return _index > iOther._index ? 1 : 0;
  return _crvParam >= iOther._crvParam ? 1 : 0;
}

long KORFrFCCvParam::operator==(const KORFrFCCvParam& iOther) const
{
  return _index == iOther._index && std::fabs(_crvParam - iOther._crvParam) <= KOREpsilon ? 1 : 0;
}
