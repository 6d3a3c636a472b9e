#include "KORSetOfCrvParams.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORParamDataArray.h"

#include <algorithm>

KORSetOfCrvParams::KORSetOfCrvParams(long iCount, const KORCrvParam& iParam)
  : KORSetOfCrvParams(iCount, iParam.GetReference())
{
}

KORSetOfCrvParams::KORSetOfCrvParams(long iCount, const KORCrvParamReference* iReference) : _reference(iReference)
{
  Reallocate(iCount, 0);
  _count = iCount;
}

KORSetOfCrvParams::KORSetOfCrvParams(long iCount, const KORCrvLimits& iLimits)
{
  KORCrvParam low;
  KORCrvParam high;
  iLimits.GetLow(low);
  iLimits.GetHigh(high);
  const double start = low.GetParam();
  const double end = high.GetParam();
  _reference = low.GetReference();
  SetNumberOfPoints(iCount);
  const double step = iCount >= 2 ? (end - start) / static_cast<double>(iCount - 1) : 0.0;
  for (long i = 0; i < iCount; ++i)
    _reference->ComputeLocalPosition(start + static_cast<double>(i) * step, _positions[i]);
}

KORSetOfCrvParams::KORSetOfCrvParams(const KORSetOfCrvParams& iSource)
  : _count(iSource._count), _reference(iSource._reference)
{
  Reallocate(_count, 0);
  if (_capacity > 0)
    std::copy_n(iSource._positions.get(), _count, _positions.get());
}

KORSetOfCrvParams& KORSetOfCrvParams::operator=(const KORSetOfCrvParams& iSource)
{
  if (this == &iSource)
    return *this;
  KORSetOfCrvParams copy(iSource);
  _positions = std::move(copy._positions);
  _count = copy._count;
  _reference = copy._reference;
  _capacity = copy._capacity;
  return *this;
}

void KORSetOfCrvParams::Reallocate(long iCapacity, long iKept)
{
  _positions = KORParamDataArray::Resize(_positions.get(), std::min(iKept, _capacity), iCapacity);
  _capacity = iCapacity > 0 ? iCapacity : 0;
}

void KORSetOfCrvParams::SetNumberOfPoints(long iCount)
{
  if (iCount > _capacity)
    Reallocate(iCount, _capacity);
  _count = iCount;
}

void KORSetOfCrvParams::SetPoint(long iIndex, const KORCrvParam& iParam)
{
  _positions[iIndex] = iParam.GetParamData();
}

void KORSetOfCrvParams::SetPoint(long iIndex, const KORParamData& iData)
{
  _positions[iIndex] = iData;
}

void KORSetOfCrvParams::GetPoint(long iIndex, KORCrvParam& oParam) const
{
  oParam.SetParam(_positions[iIndex], _reference);
}

double KORSetOfCrvParams::GetPoint(long iIndex) const
{
  return _reference->ComputeGlobalParam(_positions[iIndex]);
}

void KORSetOfCrvParams::Compress()
{
  if (_count == _capacity)
    return;
  Reallocate(_count, _count);
}
