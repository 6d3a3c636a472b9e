#include "KOREdgeCurveRefTOV.h"

#include "KORGeoFactory.h"
#include "KORIntCurve.h"
#include "KORIntCurveTOV.h"
#include "KORMapX.h"
#include "KORMathFunctionX.h"
#include "KORMergedCurve.h"
#include "KORMergedCurveTOV.h"
#include "KORPCurve.h"
#include "KORSimCurve.h"
#include "KORSimCurveTOV.h"
#include "KORTOVTypeCodes.h"

#include <memory>
#include <vector>

// Simplification: the edge curve reduced to its curves that lie on given surfaces.

namespace
{
using MapPtr = std::unique_ptr<KORMapX>;

bool LiesOn(const KORCurve* iCurve, const KORSurface* iSurface1, const KORSurface* iSurface2)
{
  const auto* pcurve = dynamic_cast<const KORPCurve*>(iCurve);
  if (!pcurve || !iCurve->IsATypeOf(KORPCurveType))
    return false;
  const KORSurface* surface = pcurve->GetSurface();
  return surface && (surface == iSurface1 || surface == iSurface2);
}

MapPtr Composed(const KORMapX& iFirst, const KORMapX& iSecond) { return MapPtr(iFirst.CreateComposition(&iSecond)); }

MapPtr Inverted(const KORMapX& iMap)
{
  MapPtr inverse(iMap.Duplicate());
  inverse->Invert();
  return inverse;
}
} // namespace

KORCurve* KOREdgeCurveRefTOV::Simplify(KORSurface* iSurface1, KORSurface* iSurface2,
                                       KORMathFunctionX*& oMapping) const
{
  oMapping = nullptr;
  KORMapX* raw = nullptr;
  KORCurve* result = Simplify(iSurface1, iSurface2, raw);
  const MapPtr map(raw);
  if (map)
    oMapping = map->CreateFunctionX(1);
  return result;
}

KORCurve* KOREdgeCurveRefTOV::Simplify(KORSurface* iSurface1, KORSurface* iSurface2, KORMapX*& oMapping) const
{
  oMapping = nullptr;
  if (!_refCurve)
    return nullptr;
  const long n = CurveCount();
  std::vector<const KORCurve*> survivors(static_cast<std::size_t>(n), nullptr);
  std::vector<MapPtr> subMaps(static_cast<std::size_t>(n));
  bool changed = false;
  long found = 0;
  long last = -1;
  for (long k = 0; k < n; ++k)
  {
    const KORCurve* curve = CurveAt(k);
    const auto slot = static_cast<std::size_t>(k);
    if (const KOREdgeCurveRefTOV* inner = EdgeImplOf(curve))
    {
      KORMapX* subMap = nullptr;
      survivors[slot] = inner->Simplify(iSurface1, iSurface2, subMap);
      subMaps[slot].reset(subMap);
      if (survivors[slot] && survivors[slot] != curve)
        changed = true;
    }
    else if (LiesOn(curve, iSurface1, iSurface2))
      survivors[slot] = curve;
    if (survivors[slot])
    {
      ++found;
      last = k;
    }
  }
  // mapping(k): from the reference curve to curve k (k >= 1).
  auto mapping = [this](long iCurve) -> const KORMapX& { return *MapAt(iCurve - 1); };

  if (found == 0)
    return nullptr;
  if (found == 1)
  {
    const auto slot = static_cast<std::size_t>(last);
    KORCurve* result = const_cast<KORCurve*>(survivors[slot]);
    MapPtr map = std::move(subMaps[slot]);
    if (last != 0)
      map = map ? Composed(mapping(last), *map) : MapPtr(mapping(last).Duplicate());
    if (map)
      map->SetCurves(Self(), result);
    oMapping = map.release();
    return result;
  }
  if (found == n && !changed)
    return const_cast<KORCurve*>(Self());

  // The new reference: a curve with a closed form, else a plain 3D curve, else the last survivor.
  long d = -1;
  for (long k = 0; k < n && d < 0; ++k)
  {
    if (survivors[static_cast<std::size_t>(k)] && survivors[static_cast<std::size_t>(k)]->HasMathCurve())
      d = k;
  }
  for (long k = 0; k < n && d < 0; ++k)
  {
    const KORCurve* survivor = survivors[static_cast<std::size_t>(k)];
    if (survivor && !survivor->IsATypeOf(KOREdgeCurveType) && !survivor->IsATypeOf(KORPCurveType))
      d = k;
  }
  if (d < 0)
    d = last;
  const auto dSlot = static_cast<std::size_t>(d);

  std::vector<MapPtr> maps;
  for (long k = 0; k < n; ++k)
  {
    const auto slot = static_cast<std::size_t>(k);
    if (k == d || !survivors[slot])
      continue;
    MapPtr f;
    if (!subMaps[slot])
    {
      if (d == 0)
        f.reset(mapping(k).Duplicate());
      else if (k == 0)
        f = Inverted(mapping(d));
      else
        f = Composed(mapping(d), mapping(k));
    }
    else
    {
      f.reset(subMaps[slot]->Duplicate());
      if (k != 0)
        f = Composed(mapping(k), *f);
      if (d != 0)
        f = Composed(mapping(d), *f);
    }
    if (subMaps[dSlot])
      f = Composed(*subMaps[dSlot], *f);
    f->SetCurves(survivors[dSlot], survivors[slot]);
    maps.push_back(std::move(f));
  }

  std::vector<const KORMapX*> handed;
  for (const MapPtr& map : maps)
    handed.push_back(map.get());
  const long count = static_cast<long>(handed.size());
  KORGeoFactory* factory = GetFactory();
  KOREdgeCurve* result = nullptr;
  if (factory)
  {
    const int type = GetType();
    if (type == KORIntCurveTOVConstants.typeNumber)
      result = factory->CreateIntCurve(count, handed.data(), GetMaxGap());
    else if (type == KORSimCurveTOVConstants.typeNumber)
      result = factory->CreateSimCurve(count, handed.data(), GetMaxGap());
    else if (type == KORMergedCurveTOVConstants.typeNumber)
      result = factory->CreateMergedCurve(count, handed.data(), GetMaxGap());
  }
  if (!result)
    return nullptr;

  for (const SharpnessEntry& entry : _sharpness)
  {
    if (result->IsContaining(entry.first) && result->IsContaining(entry.second))
      result->SetSharpness(entry.first, entry.second, entry.sharpness, entry.convexity);
  }

  MapPtr map;
  if (d != 0)
    map.reset(mapping(d).Duplicate());
  if (subMaps[dSlot])
    map = map ? Composed(*map, *subMaps[dSlot]) : std::move(subMaps[dSlot]);
  if (map)
    map->SetCurves(Self(), result);
  oMapping = map.release();
  return result;
}
