#include "KOREdgeCurveRefTOV.h"

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORLinearMapX.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMK_FREEZE.h"
#include "KORMapX.h"
#include "KORPCurve.h"
#include "KORRawCollint.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVDebug.h"
#include "KORTOVTypeCodes.h"
#include "KORWriteUneSeuleFois.h"

#include <algorithm>
#include <atomic>

// Construction, filling, traversal and links of the edge curves.

KORImplementTOVMetaClass(KOREdgeCurveRefTOV, KORCurveBaseTOV)

KOREdgeCurveRefTOV::KOREdgeCurveRefTOV()
  : _refCurve(nullptr), _iterationIndex(0), _lastCurve(nullptr), _maxGap(0.0), _low(0.0), _high(0.0)
{
}

// The mappings and sharpness entries go with the object; the uses were given back by Clear.
KOREdgeCurveRefTOV::~KOREdgeCurveRefTOV() = default;

// --- Uses of other objects -----------------------------------------------------------------------

namespace
{
KORGeometry* AsGeometry(const KORBaseUnknown* iObject)
{
  return dynamic_cast<KORGeometry*>(const_cast<KORBaseUnknown*>(iObject));
}
} // namespace

void KOREdgeCurveRefTOV::CheckLinkable(const KORBaseUnknown* iObject) const
{
  if (iObject)
    GetImplTOV(iObject);
}

void KOREdgeCurveRefTOV::Hold(const KORBaseUnknown* iObject)
{
  if (!iObject)
    return;
  SubscribeTo(AsGeometry(iObject), nullptr, KORUseCountOnly);
  _held.push_back(iObject);
}

void KOREdgeCurveRefTOV::Unhold(const KORBaseUnknown* iObject)
{
  auto found = std::find(_held.begin(), _held.end(), iObject);
  if (!iObject || found == _held.end())
    return;
  _held.erase(found);
  SubscribeTo(nullptr, AsGeometry(iObject), KORUseCountOnly);
}

void KOREdgeCurveRefTOV::UnholdAll()
{
  std::vector<const KORBaseUnknown*> held;
  held.swap(_held);
  for (const KORBaseUnknown* object : held)
    SubscribeTo(nullptr, AsGeometry(object), KORUseCountOnly);
}

void KOREdgeCurveRefTOV::Clear()
{
  UnholdAll();
  ResetIteration();
}

// --- Small accessors -----------------------------------------------------------------------------

const KORCurve* KOREdgeCurveRefTOV::Reference() const
{
  if (!_refCurve)
    KORGeoThrowInputError(0x20001, "Reference Curve");
  return _refCurve;
}

const KOREdgeCurveRefTOV* KOREdgeCurveRefTOV::EdgeImplOf(const KORCurve* iCurve)
{
  if (!iCurve || !iCurve->IsATypeOf(KOREdgeCurveType))
    return nullptr;
  return dynamic_cast<const KOREdgeCurveRefTOV*>(KORTOVObject::GetImpl(iCurve));
}

void KOREdgeCurveRefTOV::ResetIteration() const
{
  _iterationIndex = 0;
  _lastCurve = nullptr;
}

void KOREdgeCurveRefTOV::SetStoredLimits(double iLow, double iHigh)
{
  _low = iLow;
  _high = iHigh;
}

void KOREdgeCurveRefTOV::SetStoredLimits(const KORCrvLimits& iLimits)
{
  if (!iLimits.IsEmpty())
    iLimits.GetExtremities(_low, _high);
}

bool KOREdgeCurveRefTOV::HoldsReferenceOnly() const
{
  return _maps.size() == 1 && _maps.front()->GetType() == KORMapX::KORMapXUndefined;
}

// A kind that holds no mapping (the contact curve) has no curve list of its own.
long KOREdgeCurveRefTOV::CurveCount() const
{
  if (!_refCurve || _maps.empty())
    return 0;
  return HoldsReferenceOnly() ? 1 : static_cast<long>(_maps.size()) + 1;
}

const KORCurve* KOREdgeCurveRefTOV::CurveAt(long iPosition) const
{
  if (iPosition == 0)
    return _refCurve;
  if (iPosition < 0 || iPosition > static_cast<long>(_maps.size()))
    return nullptr;
  return MapAt(iPosition - 1)->GetCurve();
}

// Direct curves are walked with Next, so that a kind that answers Next through another edge curve
// is walked the same way.
bool KOREdgeCurveRefTOV::IsDirectCurve(const KORCurve* iCurve) const
{
  for (const KORCurve* curve = iCurve ? Next(nullptr) : nullptr; curve; curve = Next(curve))
  {
    if (curve == iCurve)
      return true;
  }
  return false;
}

const KORCurve* KOREdgeCurveRefTOV::DirectHolderOf(const KORCurve* iCurve) const
{
  if (IsDirectCurve(iCurve))
    return iCurve;
  for (const KORCurve* curve = iCurve ? Next(nullptr) : nullptr; curve; curve = Next(curve))
  {
    if (curve->IsContaining(iCurve))
      return curve;
  }
  return nullptr;
}

// --- Filling ---------------------------------------------------------------------------------------

void KOREdgeCurveRefTOV::AdoptMaps(std::vector<std::unique_ptr<KORMapX>> iMaps)
{
  _maps = std::move(iMaps);
  for (const auto& map : _maps)
    Hold(map->GetCurve());
  _refCurve = _maps.empty() ? nullptr : const_cast<KORCurve*>(_maps.front()->GetRefCurve());
  Hold(_refCurve);
  ResetIteration();
}

void KOREdgeCurveRefTOV::ClearMapX()
{
  std::vector<std::unique_ptr<KORMapX>> maps;
  maps.swap(_maps);
  for (std::size_t i = 0; i < maps.size(); ++i)
  {
    Unhold(maps[i]->GetCurve());
    if (i == 0)
      Unhold(_refCurve);
  }
  _maxGap = 0.0;
  _refCurve = nullptr;
  ResetIteration();
}

void KOREdgeCurveRefTOV::SetMapX(long iCount, KORMapX* const* iMaps, double iMaxGap, short iCopy, short iModification)
{
  // Mappings handed over are ours whatever happens.
  std::vector<std::unique_ptr<KORMapX>> maps;
  for (long i = 0; !iCopy && iMaps && i < iCount; ++i)
    maps.emplace_back(iMaps[i]);
  if (iCount < 1)
    KORGeoThrowInputError(0x20005, "Components count of a EdgeCurve", 0);
  if (!iMaps ||
      std::any_of(iMaps, iMaps + iCount, [](const KORMapX* iMap) { return !iMap || !iMap->GetRefCurve(); }))
    KORGeoThrowInputError(0x20001, "KORMapX");
  if (!IsModifiable())
    KORMK_FREEZE::Error(this, "KOREdgeCurveRefTOV::SetMapX", 0);
  // A curve of another factory is refused before anything changes.
  for (long i = 0; i < iCount; ++i)
  {
    CheckLinkable(iMaps[i]->GetCurve());
    CheckLinkable(iMaps[i]->GetRefCurve());
  }
  for (long i = 0; iCopy && i < iCount; ++i)
    maps.emplace_back(iMaps[i]->Duplicate());

  ClearMapX();
  AdoptMaps(std::move(maps));
  KORCrvLimits limits;
  _maps.front()->GetLimits(_refCurve, limits);
  SetStoredLimits(limits);
  _maxGap = iMaxGap;
  if (iModification)
    IsModified();
}

void KOREdgeCurveRefTOV::SetMapX(const KORMapX* iMap, double iMaxGap, short iModification)
{
  if (!iMap || !iMap->GetRefCurve())
    KORGeoThrowInputError(0x20001, "KORMapX");
  if (!IsModifiable())
    KORMK_FREEZE::Error(this, "KOREdgeCurveRefTOV::SetMapX", 0);
  CheckLinkable(iMap->GetRefCurve());
  CheckLinkable(iMap->GetCurve());

  if (!_refCurve)
  {
    std::vector<std::unique_ptr<KORMapX>> maps;
    maps.emplace_back(iMap->Duplicate());
    AdoptMaps(std::move(maps));
    KORCrvLimits limits;
    _maps.front()->GetLimits(_refCurve, limits);
    SetStoredLimits(limits);
  }
  else
  {
    if (iMap->GetRefCurve() != _refCurve)
      KORGeoThrowInputError(0x20019);
    const KORCurve* curve = iMap->GetCurve();
    auto same = std::find_if(_maps.begin(), _maps.end(),
                             [curve](const std::unique_ptr<KORMapX>& iHeld) { return iHeld->GetCurve() == curve; });
    if (same != _maps.end())
      same->reset(iMap->Duplicate());
    else if (curve && curve != _refCurve)
    {
      // A base mapping at position 0 only marks the reference curve alone: the new curve takes its
      // place. A base mapping given to an edge curve that holds other curves adds nothing.
      std::unique_ptr<KORMapX> duplicate(iMap->Duplicate());
      if (HoldsReferenceOnly())
        _maps.front() = std::move(duplicate);
      else
        _maps.push_back(std::move(duplicate));
      Hold(curve);
    }
    ResetIteration();
  }
  _maxGap = iMaxGap;
  if (iModification)
    IsModified();
}

void KOREdgeCurveRefTOV::SetMapX(const KORMapX* iMap) { SetMapX(iMap, -1.0, 1); }

void KOREdgeCurveRefTOV::UpdateMapX()
{
  const KORCurve* reference = Reference();
  KORCrvLimits common;
  _maps.front()->GetLimits(reference, common);
  for (std::size_t i = 1; i < _maps.size() && !common.IsEmpty(); ++i)
  {
    KORCrvLimits limits;
    _maps[i]->GetLimits(reference, limits);
    KORCrvLimits both;
    both.SetToIntersection(common, limits);
    common = both;
  }
  if (common.IsEmpty())
    return;

  KORCrvParam low;
  KORCrvParam high;
  common.GetExtremities(low, high);
  for (const auto& map : _maps)
  {
    map->SetLimits(reference, common);
    const KORCurve* curve = map->GetCurve();
    if (!curve)
      continue;
    KORCrvParam lowImage;
    KORCrvParam highImage;
    map->GetEquivalentParam(reference, low, lowImage, 1);
    map->GetEquivalentParam(reference, high, highImage, 1);
    if (map->GetOrientation() < 1)
      std::swap(lowImage, highImage);
    map->SetLimits(curve, KORCrvLimits(lowImage, highImage, KORNoVerification));
  }
  KORCrvLimits current;
  KORCrvLimits mine(_low, _high, reference->GetParamReference());
  current.SetToIntersection(mine, common);
  SetStoredLimits(current);
}

void KOREdgeCurveRefTOV::Set(const KORCurve* iCurve1, const KORCrvLimits& iLimits1, const KORCurve* iCurve2,
                             const KORCrvLimits& iLimits2, short iModification)
{
  if (!iCurve1)
    KORGeoThrowInputError(0x20001, "First Curve");
  // A curve twice would be mapped onto itself, and as the reference curve would swap for ever.
  if (iCurve1 == iCurve2)
    KORGeoThrowInputError(0x2001a);
  if (!iCurve2)
  {
    const KORMapX alone(iCurve1);
    SetMapX(&alone, 0.0, iModification);
  }
  else if (iCurve2 == _refCurve)
  {
    Set(iCurve2, iLimits2, iCurve1, iLimits1, iModification);
    return;
  }
  else
  {
    const KORLinearMapX linear(iCurve1, iLimits1, iCurve2, iLimits2, 0.0, static_cast<short>(1));
    SetMapX(&linear, 0.0, iModification);
    ComputeMaxGap();
  }
  if (KORTOVDebug::CheckEdgeCurveActive())
    Completed(0, "EdgeCurveRef::Set");
}

void KOREdgeCurveRefTOV::Set(const KORCurve* iCurve1, const KORCurve* iCurve2, short iModification)
{
  if (!iCurve1)
    KORGeoThrowInputError(0x20001, "First Curve");
  KORCrvLimits limits1;
  KORCrvLimits limits2;
  iCurve1->GetLimits(limits1);
  if (iCurve2)
    iCurve2->GetLimits(limits2);
  Set(iCurve1, limits1, iCurve2, limits2, iModification);
}

// --- Traversal -----------------------------------------------------------------------------------

const KORCurve* KOREdgeCurveRefTOV::Next(const KORCurve* iPrevious) const
{
  long position = -1;
  if (!iPrevious)
    position = 0;
  else if (iPrevious == _lastCurve)
    position = _iterationIndex + 1;
  else if (iPrevious == _refCurve)
    position = 1;
  else
  {
    for (std::size_t i = 0; i < _maps.size() && position < 0; ++i)
    {
      if (_maps[i]->GetCurve() == iPrevious)
        position = static_cast<long>(i) + 2;
    }
  }
  const KORCurve* next = position >= 0 ? CurveAt(position) : nullptr;
  if (!next)
  {
    ResetIteration();
    return nullptr;
  }
  _iterationIndex = position;
  _lastCurve = next;
  return next;
}

const KORCurve* KOREdgeCurveRefTOV::SearchFor(const KORSurface* iSupport, bool& ioFound,
                                              const KORCurve* iPrevious) const
{
  for (const KORCurve* curve = Next(nullptr); curve; curve = Next(curve))
  {
    if (const KOREdgeCurveRefTOV* inner = EdgeImplOf(curve))
    {
      if (const KORCurve* found = inner->SearchFor(iSupport, ioFound, iPrevious))
        return found;
      continue;
    }
    if (iSupport)
    {
      const auto* pcurve = dynamic_cast<const KORPCurve*>(curve);
      if (!pcurve || !curve->IsATypeOf(KORPCurveType) || pcurve->GetSurface() != iSupport)
        continue;
    }
    if (!iPrevious || ioFound)
      return curve;
    if (curve == iPrevious)
      ioFound = true;
  }
  return nullptr;
}

const KORCurve* KOREdgeCurveRefTOV::NextThru(const KORCurve* iPrevious) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(
    warned, "Warning. Ne plus utiliser KOREdgeCurve::NextThru, mais plutot la classe KOREdgeCurveIterator.");
  bool found = false;
  return SearchFor(nullptr, found, iPrevious);
}

const KORPCurve* KOREdgeCurveRefTOV::NextOnSupport(const KORCurve* iPrevious, const KORSurface* iSupport) const
{
  bool found = false;
  return dynamic_cast<const KORPCurve*>(SearchFor(iSupport, found, iPrevious));
}

unsigned char KOREdgeCurveRefTOV::IsContaining(const KORCurve* iCurve) const
{
  if (!iCurve || !_refCurve)
    return 0;
  for (long position = 0; position < CurveCount(); ++position)
  {
    if (CurveAt(position) == iCurve)
      return 1;
  }
  for (long position = 0; position < CurveCount(); ++position)
  {
    const KORCurve* curve = CurveAt(position);
    if (curve && curve->IsContaining(iCurve))
      return 1;
  }
  return 0;
}

long KOREdgeCurveRefTOV::GetNbCurves() const { return CurveCount(); }

const KORCurve* KOREdgeCurveRefTOV::GetICurve(long iIndex, const KORMapX** oMap) const
{
  const long count = static_cast<long>(_maps.size());
  if (iIndex < 0 || count == 0 || iIndex > count || (iIndex == 1 && HoldsReferenceOnly()))
    KORGeoThrowInputError(0x20019);
  if (oMap)
    *oMap = MapAt(iIndex == 0 ? 0 : iIndex - 1);
  return CurveAt(iIndex);
}

// --- Links -----------------------------------------------------------------------------------------

void KOREdgeCurveRefTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                     KORListValKORString* oNames) const
{
  oLinks.RemoveAll();
  if (oTypes)
    oTypes->RemoveAll();
  if (oNames)
    oNames->RemoveAll();
  for (long position = 0; position < CurveCount(); ++position)
  {
    const KORCurve* curve = CurveAt(position);
    if (!curve)
      continue;
    oLinks.Append(const_cast<KORCurve*>(curve));
    if (oTypes)
      oTypes->Append(0);
    if (oNames)
      oNames->Append(KORString("Component Curve"));
  }
}
