#include "KORExtrapolSurfaceAtt.h"

#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORGeometryAttributeKeys.h"
#include "KORSurface.h"
#include "KORTOVAttribute.h"

#include <cstring>

// Given in this order when the library loads.
const int KORGeometryAttributeKeys::_Extrapol_UMin = KORGiveUniqueAttributeKey();
const int KORGeometryAttributeKeys::_Extrapol_UMax = KORGiveUniqueAttributeKey();
const int KORGeometryAttributeKeys::_Extrapol_VMin = KORGiveUniqueAttributeKey();
const int KORGeometryAttributeKeys::_Extrapol_VMax = KORGiveUniqueAttributeKey();

namespace
{
std::uint64_t TagOfSurface(const KORSurface* iSurface) { return iSurface ? iSurface->GetPersistentTag() : 0; }

KORSurface* SurfaceOfTag(KORGeoFactory* iContainer, std::uint64_t iTag)
{
  if (!iContainer || iTag == 0)
    return nullptr;
  return dynamic_cast<KORSurface*>(iContainer->FindObjectFromTag(static_cast<unsigned long>(iTag)));
}

// The record kept under iKey on iSurface; false when there is none of the record's size.
bool ReadRecord(const KORSurface* iSurface, int iKey, KORExtrapolSurfaceAtt& oRecord)
{
  int length = 0;
  const void* bytes = iKey ? iSurface->GetAttribute(iKey, length) : nullptr;
  if (!bytes || length != static_cast<int>(sizeof(KORExtrapolSurfaceAtt)))
    return false;
  std::memcpy(&oRecord, bytes, sizeof(KORExtrapolSurfaceAtt));
  return true;
}
} // namespace

KORExtrapolSurfaceAtt::KORExtrapolSurfaceAtt(const KORSurface* iOriginal, const KORSurface* iExtrapolated,
                                             KORExtrapolSurface::KORSurfaceSide iSide)
  : _originalTag(TagOfSurface(iOriginal)), _extrapolatedTag(TagOfSurface(iExtrapolated)), _side(iSide)
{
}

KORSurface* KORExtrapolSurfaceAtt::GetOriginalSurface(KORGeoFactory* iContainer) const
{
  return SurfaceOfTag(iContainer, _originalTag);
}

KORSurface* KORExtrapolSurfaceAtt::GetExtrapolatedSurface(KORGeoFactory* iContainer) const
{
  return SurfaceOfTag(iContainer, _extrapolatedTag);
}

int KORGetExtrapolAttributeKey(KORExtrapolSurface::KORSurfaceSide iSide)
{
  switch (iSide)
  {
    case KORExtrapolSurface::LowU:
      return KORGeometryAttributeKeys::_Extrapol_UMin;
    case KORExtrapolSurface::HighU:
      return KORGeometryAttributeKeys::_Extrapol_UMax;
    case KORExtrapolSurface::LowV:
      return KORGeometryAttributeKeys::_Extrapol_VMin;
    case KORExtrapolSurface::HighV:
      return KORGeometryAttributeKeys::_Extrapol_VMax;
    default:
      return 0;
  }
}

KORSurface* KORExtrapolSurface::GetResult(KORSurParam** oParam) const
{
  if (oParam)
    *oParam = _resultParam;
  return _resultSurface;
}

short KORExtrapolSurface::NeedsExtrapolationOnSide(KORSurfaceSide) const { return 0; }

KORSurface* KORExtrapolSurface::CheckForExistingResult(const KORSurface* iSurface, KORSurfaceSide iSide)
{
  KORExtrapolSurfaceAtt record;
  if (!iSurface || !ReadRecord(iSurface, KORGetExtrapolAttributeKey(iSide), record) ||
      record.GetSurfaceSide() != iSide)
    return nullptr;
  return record.GetExtrapolatedSurface(iSurface->GetContainer());
}

void KORExtrapolSurface::StoreAsExistingResult(KORSurface* iOriginal, const KORSurface* iExtrapolated,
                                               KORSurfaceSide iSide)
{
  const int key = KORGetExtrapolAttributeKey(iSide);
  int length = 0;
  if (!iOriginal || key == 0 || iOriginal->GetAttribute(key, length))
    KORGeoOpeThrowInternalError(0x20005);
  KORExtrapolSurfaceAtt record(iOriginal, iExtrapolated, iSide);
  iOriginal->PutAttribute(key, &record, static_cast<int>(sizeof(record)), 1);
}
