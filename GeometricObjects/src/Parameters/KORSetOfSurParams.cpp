#include "KORSetOfSurParams.h"

#include "KORParamDataArray.h"
#include "KORSurParam.h"

#include <algorithm>

KORSetOfSurParams::KORSetOfSurParams(const KORSurParam& iParam, long iCount)
  : KORSetOfSurParams(iParam.GetReference(), iCount)
{
}

KORSetOfSurParams::KORSetOfSurParams(const KORSurParamReference* iReference, long iCount) : _reference(iReference)
{
  Reallocate(iCount, 0);
  _count = iCount;
}

KORSetOfSurParams::KORSetOfSurParams(const KORSetOfSurParams& iSource)
  : _count(iSource._count), _reference(iSource._reference)
{
  Reallocate(_count, 0);
  if (_capacity <= 0)
    return;
  std::copy_n(iSource._positionsU.get(), _count, _positionsU.get());
  std::copy_n(iSource._positionsV.get(), _count, _positionsV.get());
}

KORSetOfSurParams& KORSetOfSurParams::operator=(const KORSetOfSurParams& iSource)
{
  if (this == &iSource)
    return *this;
  KORSetOfSurParams copy(iSource);
  _positionsU = std::move(copy._positionsU);
  _positionsV = std::move(copy._positionsV);
  _count = copy._count;
  _reference = copy._reference;
  _capacity = copy._capacity;
  return *this;
}

void KORSetOfSurParams::Reallocate(long iCapacity, long iKept)
{
  const long kept = std::min(iKept, _capacity);
  _positionsU = KORParamDataArray::Resize(_positionsU.get(), kept, iCapacity);
  _positionsV = KORParamDataArray::Resize(_positionsV.get(), kept, iCapacity);
  _capacity = iCapacity > 0 ? iCapacity : 0;
}

void KORSetOfSurParams::SetNumberOfPoints(long iCount)
{
  if (iCount > _capacity)
    Reallocate(iCount, _capacity);
  _count = iCount;
}

void KORSetOfSurParams::SetReference(const KORSurParam& iParam)
{
  _reference = iParam.GetReference();
}

void KORSetOfSurParams::SetPoint(long iIndex, const KORSurParam& iParam)
{
  _positionsU[iIndex] = iParam.GetParamDataU();
  _positionsV[iIndex] = iParam.GetParamDataV();
}

void KORSetOfSurParams::SetPoint(long iIndex, const KORParamData& iDataU, const KORParamData& iDataV)
{
  _positionsU[iIndex] = iDataU;
  _positionsV[iIndex] = iDataV;
}

void KORSetOfSurParams::GetPoint(long iIndex, KORSurParam& oParam) const
{
  oParam.SetParam(_positionsU[iIndex], _positionsV[iIndex], _reference);
}

void KORSetOfSurParams::GetArrayPositions(const KORParamData*& oPositionsU, const KORParamData*& oPositionsV) const
{
  oPositionsU = _positionsU.get();
  oPositionsV = _positionsV.get();
}

void KORSetOfSurParams::Compress()
{
  if (_count == _capacity)
    return;
  Reallocate(_count, _count);
}
