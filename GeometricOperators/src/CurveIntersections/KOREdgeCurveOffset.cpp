#include "KOREdgeCurveOffset.h"

#include "EdgeCurves/KOREdgeCurveDebug.h"
#include "Frame/KORCurveKinds.h"
#include "KORCloneManager.h"
#include "KORContactCurve.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOREdgeCurve.h"
#include "KOREdgeCurveIterator.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORListPtrKORCurve.h"
#include "KORMapX.h"
#include "KORMathFunctionX.h"
#include "KOROffsetSurface.h"
#include "KORPCurve.h"
#include "KORSimCurve.h"
#include "KORWriteUneSeuleFois.h"

#include <algorithm>
#include <atomic>

namespace
{
KOREdgeCurve* ImageAsEdgeCurve(KORITOVObject* iObject)
{
  return const_cast<KOREdgeCurve*>(KORAsEdgeCurve(dynamic_cast<KORCurve*>(iObject)));
}

// The offset edge curve is checked on its way out when debugging.
KOREdgeCurve* CheckedWhenDebugging(KOREdgeCurve* iEdgeCurve)
{
  if (iEdgeCurve && KOREdgeCurveDebug())
    iEdgeCurve->CheckGeometry(nullptr, nullptr, 0.0, nullptr);
  return iEdgeCurve;
}
} // namespace

KOREdgeCurveOffset::KOREdgeCurveOffset(KORGeoFactory* iFactory, const KOREdgeCurve* iEdgeCurve,
                                       const KOROffsetSurface* iOffset1, const KOROffsetSurface* iOffset2)
  : _factory(iFactory), _edgeCurve(iEdgeCurve),
    _offsets{const_cast<KOROffsetSurface*>(iOffset1), const_cast<KOROffsetSurface*>(iOffset2)},
    _bases{iOffset1 ? iOffset1->GetReference() : nullptr, iOffset2 ? iOffset2->GetReference() : nullptr}
{
}

KOREdgeCurveOffset::KOREdgeCurveOffset(KORGeoFactory* iFactory, const KOREdgeCurve* iEdgeCurve,
                                       const KORSurface* iBase1, const KORSurface* iBase2,
                                       const KORSurface* iOffset1, const KORSurface* iOffset2)
  : _factory(iFactory), _edgeCurve(iEdgeCurve), _offsets{const_cast<KORSurface*>(iOffset1), nullptr},
    _bases{const_cast<KORSurface*>(iBase1), nullptr}
{
  if (iBase2 && iOffset2)
  {
    _offsets[1] = const_cast<KORSurface*>(iOffset2);
    _bases[1] = const_cast<KORSurface*>(iBase2);
  }
}

KOREdgeCurveOffset::~KOREdgeCurveOffset()
{
  // The factory would take out an image the offset edge curve is made of:
  // only the unused ones go.
  std::vector<const KORCurve*> kept;
  if (_offsetEdgeCurve)
  {
    KOREdgeCurveIterator curves(_offsetEdgeCurve);
    for (const KORCurve* curve = curves.Next(); curve; curve = curves.Next())
      kept.push_back(curve);
  }
  for (const auto& [base, image] : _images)
    if (image && std::find(kept.begin(), kept.end(), image) == kept.end())
      _factory->Remove(image, KORITOVContainer::KORRemoveObjectOnly);
}

void KOREdgeCurveOffset::Run()
{
  KORCloneManager manager(_factory, KORCloneManager::KORCloneDuplicateAll);
  auto* edgeCurve = const_cast<KOREdgeCurve*>(_edgeCurve);
  long foreign = 0;
  _offsetEdgeCurve = nullptr;
  _mapping.reset();
  _images.clear();
  KOREdgeCurveIterator curves(_edgeCurve);
  for (const KORCurve* curve = curves.Next(); curve; curve = curves.Next())
  {
    const KORPCurve* pcurve = KORAsPCurve(curve);
    const KORSurface* support = pcurve ? pcurve->GetSurface() : nullptr;
    if (!support || (support != _bases[0] && support != _bases[1]))
    {
      ++foreign;
      continue;
    }
    manager.Add(const_cast<KORPCurve*>(pcurve), nullptr);
    _images.emplace_back(pcurve, nullptr);
  }
  manager.Add(edgeCurve, nullptr);
  for (int i = 0; i < 2; ++i)
    if (_bases[i] && _offsets[i])
      manager.Add(_bases[i], _offsets[i]);
  manager.Run();
  _offsetEdgeCurve = ImageAsEdgeCurve(manager.ReadImage(edgeCurve));
  for (auto& [base, image] : _images)
  {
    KORITOVObject* read = manager.ReadImage(const_cast<KORPCurve*>(base));
    image = read && read != base ? dynamic_cast<KORPCurve*>(read) : nullptr;
  }
  if (!_offsetEdgeCurve || _offsetEdgeCurve == _edgeCurve)
  {
    _offsetEdgeCurve = nullptr;
    return;
  }
  if (_edgeCurve->IsATypeOf(KORCurveTypeCode::ContactCurve))
  {
    const auto* base = dynamic_cast<const KORContactCurve*>(_edgeCurve);
    auto* contact = dynamic_cast<KORContactCurve*>(_offsetEdgeCurve);
    const KORSurface* support = base && contact ? base->GetSurface() : nullptr;
    if (support && support == _bases[0])
      contact->SetSurface(_offsets[0]);
    else if (support && support == _bases[1])
      contact->SetSurface(_offsets[1]);
  }
  if (foreign > 0)
  {
    KORMathFunctionX* mapping = nullptr;
    KORCurve* simplified = _offsetEdgeCurve->Simplify(_offsets[0], _offsets[1], mapping);
    _mapping.reset(mapping);
    // The copy is only a step towards the simplified curve.
    _factory->Remove(_offsetEdgeCurve, KORITOVContainer::KORRemoveObjectOnly);
    if (!simplified || simplified == _offsetEdgeCurve)
    {
      _offsetEdgeCurve = nullptr;
      return;
    }
    _offsetEdgeCurve = CheckedWhenDebugging(ImageAsEdgeCurve(simplified));
    if (!_offsetEdgeCurve)
    {
      KORListPtrKORCurve alone;
      alone.Append(simplified);
      _offsetEdgeCurve = _factory->CreateSimCurve(alone, 0.0);
    }
  }
  if (_offsetEdgeCurve->IsATypeOf(KORCurveTypeCode::IntCurve) ||
      _offsetEdgeCurve->IsATypeOf(KORCurveTypeCode::SimCurve))
    AlignMappingLimits();
}

void KOREdgeCurveOffset::AlignMappingLimits() const
{
  const KORCurve* reference = _offsetEdgeCurve->GetRefCurve();
  if (!reference)
    return;
  KORCrvLimits referenceLimits;
  reference->GetMaxLimits(referenceLimits);
  for (const KORCurve* curve = _offsetEdgeCurve->Next(nullptr); curve; curve = _offsetEdgeCurve->Next(curve))
  {
    KORMapX* map = _offsetEdgeCurve->GetMapX(curve);
    if (!map)
      continue;
    map->SetLimits(reference, referenceLimits);
    if (curve == reference)
      continue;
    KORCrvLimits own;
    curve->GetMaxLimits(own);
    map->SetLimits(curve, own);
    const auto carry = [&](const KORCurve* iFrom, const KORCrvParam& iParam)
    {
      KORCrvParam image;
      map->GetEquivalentParam(iFrom, iParam, image, 1);
      return image;
    };
    const KORCrvParam lowOnReference = carry(curve, own.GetStartParam());
    const KORCrvParam highOnReference = carry(curve, own.GetEndParam());
    const KORCrvParam lowBack = carry(reference, lowOnReference);
    const KORCrvParam highBack = carry(reference, highOnReference);
    // A reversed mapping gives the ends the other way round.
    const bool reversed = lowOnReference.GetParam() > highOnReference.GetParam();
    map->SetLimits(reference, reversed ? KORCrvLimits(highOnReference, lowOnReference, KORNoVerification)
                                       : KORCrvLimits(lowOnReference, highOnReference, KORNoVerification));
    const bool backReversed = lowBack.GetParam() > highBack.GetParam();
    map->SetLimits(curve, backReversed ? KORCrvLimits(highBack, lowBack, KORNoVerification)
                                       : KORCrvLimits(lowBack, highBack, KORNoVerification));
  }
}

KOREdgeCurve* KOREdgeCurveOffset::GetEdgeCurveOffset() const { return CheckedWhenDebugging(_offsetEdgeCurve); }

KOREdgeCurve* KOREdgeCurveOffset::CreateEdgeCurve()
{
  if (!_offsetEdgeCurve)
    Run();
  return GetEdgeCurveOffset();
}

void KOREdgeCurveOffset::Report(const KORCrvParam& iParam, KORCrvParam& oParam) const
{
  if (!_offsetEdgeCurve)
    return;
  const double value = _mapping ? _mapping->Eval(iParam.GetParam()) : iParam.GetParam();
  _offsetEdgeCurve->CreateParam(value, oParam);
}

KORCrvParam KOREdgeCurveOffset::Report(const KORCrvParam iParam)
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORCrvParam KOREdgeCurveOffset::Report(const KORCrvParam "
                               "iParam). Remplacer par void geCurveOffset::Report( const KORCrvParam iParam, "
                               "KORCrvParam & oParamOffset ). Merci");
  KORCrvParam result;
  Report(iParam, result);
  return result;
}

void KOREdgeCurveOffset::ReportPCurve(KORPCurve* iBase, KORPCurve*& oImage) const
{
  oImage = nullptr;
  for (const auto& [base, image] : _images)
    if (base == iBase)
      oImage = image;
}

short KOREdgeCurveOffset::GetRelativeOrientation() const
{
  if (!_offsetEdgeCurve || !_edgeCurve)
    return 0;
  if (!_mapping)
    return 1;
  KORCrvLimits limits;
  _edgeCurve->GetLimits(limits);
  const double slope = _mapping->EvalFirstDeriv(0.5 * (limits.GetStartParam().GetParam() +
                                                       limits.GetEndParam().GetParam()));
  return static_cast<short>((slope > 0.0) - (slope < 0.0));
}
