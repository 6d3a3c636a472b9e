#include "KOREdgeCurveRefTOV.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORGeometryTOV.h"
#include "KORMapX.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORTrivialMapX.h"
#include "KORWriteUneSeuleFois.h"

#include <algorithm>
#include <atomic>
#include <memory>

// Mappings between the curves of an edge curve, equivalent parameters, orientations, the maximum gap
// and the sharpness of pairs of p-curves.

namespace
{
// A curve that holds others is an edge curve; anything else cannot answer for a curve inside it.
const KOREdgeCurve* AsEdgeCurve(const KORCurve* iCurve)
{
  const auto* edge = dynamic_cast<const KOREdgeCurve*>(iCurve);
  if (!edge)
    KORGeoThrowInputError(0x20019);
  return edge;
}
} // namespace

// --- Mappings --------------------------------------------------------------------------------------

KORMapX* KOREdgeCurveRefTOV::MapOfCurve(const KORCurve* iCurve) const
{
  if (!iCurve)
    return nullptr;
  for (const auto& map : _maps)
  {
    if (map->GetCurve() == iCurve)
      return map.get();
  }
  return nullptr;
}

KORMapX* KOREdgeCurveRefTOV::GetMapX(const KORCurve* iCurve) const
{
  if (!iCurve || _maps.empty())
    return nullptr;
  if (iCurve == _refCurve)
    return _maps.front().get();
  return MapOfCurve(iCurve);
}

KORMapX* KOREdgeCurveRefTOV::GetMapXSingle(const KORCurve* iFrom, const KORCurve* iTo) const
{
  const KORCurve* reference = Reference();
  const KORCurve* from = iFrom == Self() ? reference : iFrom;
  const KORCurve* to = iTo == Self() ? reference : iTo;
  const KORMapX* fromMap = GetMapX(from);
  const KORMapX* toMap = GetMapX(to);
  if (!fromMap || !toMap)
    KORGeoThrowInputError(0x20019);
  if (from == to)
  {
    KORCrvLimits limits;
    fromMap->GetLimits(from, limits);
    return new KORTrivialMapX(from, limits, to, 0.0);
  }
  std::unique_ptr<KORMapX> map;
  if (from != reference)
  {
    map.reset(fromMap->Duplicate());
    map->Invert();
  }
  if (to != reference)
    map.reset(map ? map->CreateComposition(toMap) : toMap->Duplicate());
  map->SetCurves(from, to);
  return map.release();
}

KORMapX* KOREdgeCurveRefTOV::GetMapX(const KORCurve* iFrom, const KORCurve* iTo) const
{
  const KORCurve* reference = Reference();
  const KORCurve* from = iFrom == Self() ? reference : iFrom;
  const KORCurve* to = iTo == Self() ? reference : iTo;
  std::unique_ptr<KORMapX> map;
  const bool fromIsDirect = IsDirectCurve(from);
  const bool toIsDirect = IsDirectCurve(to);
  if (fromIsDirect && toIsDirect)
    map.reset(GetMapXSingle(from, to));
  else
  {
    const KORCurve* b = DirectHolderOf(from);
    const KORCurve* c = DirectHolderOf(to);
    if (!b)
      KORGeoThrowInputError(0x20019);
    if (b == c)
      map.reset(AsEdgeCurve(b)->GetMapX(from, to));
    else
    {
      if (!c)
        KORGeoThrowInputError(0x20019);
      map.reset(GetMapXSingle(b, c));
      if (b != from)
      {
        std::unique_ptr<KORMapX> inner(AsEdgeCurve(b)->GetMapX(from, b));
        map.reset(inner->CreateComposition(map.get()));
      }
      if (c != to)
      {
        std::unique_ptr<KORMapX> inner(AsEdgeCurve(c)->GetMapX(c, to));
        map.reset(map->CreateComposition(inner.get()));
      }
    }
  }
  if (map)
    map->SetCurves(iFrom, iTo);
  return map.release();
}

KORMathFunctionX* KOREdgeCurveRefTOV::GetParamMap(const KORCurve* iFrom, const KORCurve* iTo) const
{
  std::unique_ptr<KORMapX> map(GetMapX(iFrom, iTo));
  return map ? map->CreateFunctionX(1) : nullptr;
}

// --- Equivalent parameters -----------------------------------------------------------------------

void KOREdgeCurveRefTOV::GetParamInside(KORCrvParam& ioParam, const KORCurve* iCurve) const
{
  const KORMapX* map = GetMapX(iCurve);
  if (!map)
    return;
  KORCrvParam low;
  KORCrvParam high;
  map->GetLimits(iCurve, low, high);
  if (ioParam > high)
    ioParam = high;
  else if (ioParam < low)
    ioParam = low;
}

void KOREdgeCurveRefTOV::GetEquivalentPoint(const KORCrvParam& iParam, const KORCurve* iFrom, const KORCurve* iTo,
                                            KORCrvParam& oParam, short iFlag) const
{
  const KORCrvParam param = iParam;
  const KORCurve* reference = Reference();
  const KORCurve* from = iFrom == Self() ? reference : iFrom;
  const KORCurve* to = iTo == Self() ? reference : iTo;
  if (from == to)
  {
    oParam = param;
    GetParamInside(oParam, to);
    return;
  }
  const KORCurve* b = nullptr;
  const KORCurve* c = nullptr;
  for (const KORCurve* curve = Next(nullptr); curve; curve = Next(curve))
  {
    if (curve == from)
      b = curve;
    if (curve == to)
      c = curve;
  }
  if (b && c)
  {
    GetEquivalentPointSingle(b, param, c, oParam, iFlag);
    return;
  }
  for (const KORCurve* curve = Next(nullptr); curve && (!b || !c); curve = Next(curve))
  {
    if (!b && curve->IsContaining(from))
      b = curve;
    if (!c && curve->IsContaining(to))
      c = curve;
  }
  if (!b)
    KORGeoThrowInputError(0x20019);
  if (b == c)
  {
    AsEdgeCurve(b)->GetEquivalentPoint(param, from, to, oParam, iFlag);
    return;
  }
  if (!c)
    KORGeoThrowInputError(0x20019);
  KORCrvParam onB = param;
  if (b != from)
    AsEdgeCurve(b)->GetEquivalentPoint(param, from, b, onB, iFlag);
  KORCrvParam onC;
  GetEquivalentPointSingle(b, onB, c, onC, iFlag);
  if (c != to)
  {
    AsEdgeCurve(c)->GetEquivalentPoint(onC, c, to, oParam, iFlag);
    return;
  }
  oParam = onC;
  GetParamInside(oParam, to);
}

KORCrvParam KOREdgeCurveRefTOV::GetEquivalentPoint(const KORCrvParam& iParam, const KORCurve* iFrom,
                                                   const KORCurve* iTo, short) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORCrvParam KOREdgeCurveRefTOV::GetEquivalentPoint(...). "
                               "Remplacer par void KOREdgeCurveRefTOV::GetEquivalentPoint(...).");
  KORCrvParam result;
  GetEquivalentPoint(iParam, iFrom, iTo, result, 1);
  return result;
}

void KOREdgeCurveRefTOV::GetEquivalentPointSingle(const KORCurve* iFrom, const KORCrvParam& iParam,
                                                  const KORCurve* iTo, KORCrvParam& oParam, short iFlag) const
{
  const KORCrvParam param = iParam;
  const KORCurve* reference = Reference();
  const KORCurve* from = iFrom == Self() ? reference : iFrom;
  const KORCurve* to = iTo == Self() ? reference : iTo;
  if (from == to)
  {
    oParam = param;
    GetParamInside(oParam, to);
    return;
  }
  if (_maps.size() == 1)
  {
    _maps.front()->GetEquivalentParam(from, param, oParam, iFlag);
    return;
  }
  KORCrvParam onReference = param;
  if (from != reference)
  {
    const KORMapX* map = MapOfCurve(from);
    if (!map)
      KORGeoThrowInputError(0x20019);
    map->GetEquivalentParam(from, param, onReference, iFlag);
  }
  if (to == reference)
  {
    oParam = onReference;
    return;
  }
  const KORMapX* map = MapOfCurve(to);
  if (!map)
    KORGeoThrowInputError(0x20019);
  map->GetEquivalentParam(reference, onReference, oParam, iFlag);
}

KOREdgeCurve::KORCompareDiagnostic KOREdgeCurveRefTOV::Compare(long iNbParams, const KORCurve** const iCurves,
                                                               const KORCrvParam* const iParams, KORCrvParam& oParam,
                                                               double* oGap) const
{
  if (iNbParams < 1)
    KORGeoThrowInputError(0x20005, "number of specified parameters", 1);
  const KORCurve* reference = Reference();
  double low = 0.0;
  double high = 0.0;
  for (long i = 0; i < iNbParams; ++i)
  {
    KORCrvParam image;
    GetEquivalentPoint(iParams[i], iCurves[i], Self(), image, 1);
    const double value = image.GetParam();
    low = i == 0 ? value : std::min(low, value);
    high = i == 0 ? value : std::max(high, value);
  }
  const KORCrvParam middle(0.5 * (low + high), reference->GetParamReference());
  KORMathVector speed;
  Eval(middle, KORCrvEvalCommand(KORCrvEvalCommand::FirstDerivFlag), nullptr, &speed, nullptr, nullptr);
  const double distance = speed.Norm() * (high - low);
  oParam = middle;
  if (oGap)
    *oGap = distance;
  if (distance < KOREpsg)
    return KOREdgeCurve::KORCompareIdentical;
  if (distance < GetResolution())
    return KOREdgeCurve::KORCompareWithinResolution;
  return KOREdgeCurve::KORCompareApart;
}

void KOREdgeCurveRefTOV::GetEquivalentParam(long iNbParams, const KORCurve** const iCurves,
                                            const KORCrvParam* const iParams, KORCrvParam& oParam) const
{
  if (iNbParams < 1)
    KORGeoThrowInputError(0x20005, "number of specified parameters", 1);
  const KORCurve* reference = Reference();
  for (long i = 0; i < iNbParams; ++i)
  {
    if (iCurves[i] == reference)
    {
      oParam = iParams[i];
      oParam.SetReference(reference->GetParamReference());
      return;
    }
  }
  Compare(iNbParams, iCurves, iParams, oParam, nullptr);
}

// --- Orientation and gap -------------------------------------------------------------------------

short KOREdgeCurveRefTOV::GetRelativeOrientation(const KORCurve* iCurve) const
{
  const KORCurve* reference = Reference();
  if (iCurve == Self() || iCurve == reference)
    return 1;
  if (const KORMapX* map = MapOfCurve(iCurve))
    return map->GetOrientation();
  if (reference->IsContaining(iCurve))
    return AsEdgeCurve(reference)->GetRelativeOrientation(iCurve);
  for (const auto& map : _maps)
  {
    const KORCurve* curve = map->GetCurve();
    if (curve && curve->IsContaining(iCurve))
      return static_cast<short>(AsEdgeCurve(curve)->GetRelativeOrientation(iCurve) * map->GetOrientation());
  }
  KORGeoThrowInputError(0x20019);
}

double KOREdgeCurveRefTOV::GetMaxGap() const
{
  // The gap not yet known is measured once; it is a cache, not a change of the edge curve.
  if (_maxGap < 0.0)
    const_cast<KOREdgeCurveRefTOV*>(this)->ComputeMaxGap();
  return _maxGap;
}

double KOREdgeCurveRefTOV::ComputeMaxGap()
{
  _maxGap = 0.0;
  for (const auto& map : _maps)
  {
    if (map->ComputeMaxGap() > _maxGap)
      _maxGap = map->GetMaxGap();
  }
  // Two curves both within the gap of the reference curve may be twice as far from each other.
  if (_maps.size() > 1)
    _maxGap *= 2.0;
  return _maxGap;
}

// --- Sharpness -----------------------------------------------------------------------------------

const KOREdgeCurveRefTOV* KOREdgeCurveRefTOV::GetEdgeCurveForSharpness(const KORCurve* iCurve1,
                                                                        const KORCurve* iCurve2) const
{
  const KOREdgeCurveRefTOV* edge = this;
  for (;;)
  {
    if (edge->IsDirectCurve(iCurve1) || edge->IsDirectCurve(iCurve2))
      return edge;
    const KORCurve* holder1 = nullptr;
    const KORCurve* holder2 = nullptr;
    for (const KORCurve* curve = edge->Next(nullptr); curve; curve = edge->Next(curve))
    {
      if (curve->IsContaining(iCurve1))
        holder1 = curve;
      if (curve->IsContaining(iCurve2))
        holder2 = curve;
    }
    if (!holder1 || !holder2)
      KORGeoThrowInputError(0x20019);
    if (holder1 != holder2)
      return edge;
    edge = EdgeImplOf(holder1);
    if (!edge)
      KORGeoThrowInputError(0x20019);
  }
}

KOREdgeCurveRefTOV::SharpnessEntry* KOREdgeCurveRefTOV::FindSharpness(const KORCurve* iCurve1,
                                                                      const KORCurve* iCurve2) const
{
  for (const SharpnessEntry& entry : _sharpness)
  {
    const KORCurve* first = entry.first;
    const KORCurve* second = entry.second;
    if ((first == iCurve1 && second == iCurve2) || (first == iCurve2 && second == iCurve1))
      return const_cast<SharpnessEntry*>(&entry);
  }
  return nullptr;
}

void KOREdgeCurveRefTOV::SetSharpness(const KORPCurve* iPCurve1, const KORPCurve* iPCurve2, short iSharpness,
                                      short iConvexity)
{
  // The entry may belong to an inner edge curve, which this one holds.
  auto* edge = const_cast<KOREdgeCurveRefTOV*>(GetEdgeCurveForSharpness(iPCurve1, iPCurve2));
  if (SharpnessEntry* entry = edge->FindSharpness(iPCurve1, iPCurve2))
  {
    if (entry->sharpness == iSharpness && entry->convexity == 0)
      entry->convexity = iConvexity;
    return;
  }
  edge->_sharpness.insert(edge->_sharpness.begin(), SharpnessEntry{iPCurve1, iPCurve2, iSharpness, iConvexity});
}

short KOREdgeCurveRefTOV::GetSharpness(const KORPCurve* iPCurve1, const KORPCurve* iPCurve2, short* oSharpness,
                                       short* oConvexity) const
{
  const KOREdgeCurveRefTOV* edge = GetEdgeCurveForSharpness(iPCurve1, iPCurve2);
  const SharpnessEntry* entry = edge->FindSharpness(iPCurve1, iPCurve2);
  if (!entry)
    return 0;
  if (oSharpness)
    *oSharpness = entry->sharpness;
  if (oConvexity)
  {
    short convexity = entry->convexity;
    const bool reversed = entry->first == iPCurve2 && entry->second == iPCurve1;
    if (reversed && GetRelativeOrientation(iPCurve1) * GetRelativeOrientation(iPCurve2) == 1)
      convexity = static_cast<short>(-convexity);
    *oConvexity = convexity;
  }
  return 1;
}
