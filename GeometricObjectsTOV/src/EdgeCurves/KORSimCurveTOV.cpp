#include "KORSimCurveTOV.h"

#include "EdgeCurves/KOREdgeCurveRecordTools.h"
#include "KORCrvLimits.h"
#include "KORGeoThrow.h"
#include "KORLinearMapX.h"
#include "KORListPtrKORCrvLimits.h"
#include "KORListPtrKORCurve.h"
#include "KORListPtrKORITOVObject.h"
#include "KORMapX.h"
#include "KORRawCollint.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVDebug.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTOVTypeCodes.h"
#include "KORTOVTypeRegistration.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "TIE_KORSimCurve.h"

#include <memory>
#include <vector>

KORImplementTOVClass(KORSimCurveTOV, KOREdgeCurveRefTOV)
KORImplementTIE(KORSimCurve, KORSimCurveTOV)
KORRegisterTOVType(KORSimCurveTOV)

using namespace KOREdgeCurveRecordTools;

// What an old record gives until the correction: each curve's ends in record order, and the number
// (from 1) of the reference curve.
struct KORSimCurveTOV::OldRecord
{
  std::vector<ParamPair> ends;
  long reference = 1;
};

namespace
{
using MapPtr = std::unique_ptr<KORMapX>;

const int SimCurveRecordForms =
  KOREdgeCurveRecordTools::RegisterRecordForms<KORSimCurveTOV>(KORSimCurveTOVConstants.typeNumber);

// The mapping's limits from the ends of iLimits on iCurve: their images on the reference curve, and
// on iCurve the images carried back.
void FitToCurve(KORMapX& ioMap, const KORCurve* iReference, const KORCurve* iCurve, const KORCrvLimits& iLimits)
{
  KORCrvParam low;
  KORCrvParam high;
  iLimits.GetExtremities(low, high);
  KORCrvParam lowOnReference;
  KORCrvParam highOnReference;
  ioMap.GetEquivalentParam(iCurve, low, lowOnReference, 1);
  ioMap.GetEquivalentParam(iCurve, high, highOnReference, 1);
  KORCrvParam lowBack;
  KORCrvParam highBack;
  ioMap.GetEquivalentParam(iReference, lowOnReference, lowBack, 1);
  ioMap.GetEquivalentParam(iReference, highOnReference, highBack, 1);
  ioMap.SetLimits(iReference, KORCrvLimits(lowOnReference, highOnReference, KORVerifyOrder));
  ioMap.SetLimits(iCurve, KORCrvLimits(lowBack, highBack, KORVerifyOrder));
}

MapPtr Simplified(MapPtr iMap)
{
  KORMapX* simpler = iMap->Simplify();
  if (simpler != iMap.get())
    return MapPtr(simpler);
  return iMap;
}

// The reference of a set of curves: a closed form first, then a plain 3D curve, else the first.
int ReferenceRank(const KORListPtrKORCurve& iCurves)
{
  for (int rank = 1; rank <= iCurves.Size(); ++rank)
  {
    if (iCurves[rank]->HasMathCurve())
      return rank;
  }
  for (int rank = 1; rank <= iCurves.Size(); ++rank)
  {
    const KORCurve* curve = iCurves[rank];
    if (!curve->IsATypeOf(KORPCurveType) && !curve->IsATypeOf(KOREdgeCurveType))
      return rank;
  }
  return 1;
}
} // namespace

KORSimCurveTOV::KORSimCurveTOV() { BindInterfaceInPlace<TIEKORSimCurve<KORSimCurveTOV>>(this); }

KORSimCurveTOV::~KORSimCurveTOV() = default;

long KORSimCurveTOV::GetSize() const { return static_cast<long>(sizeof(KORSimCurveTOV)); }

int KORSimCurveTOV::GetType() const { return KORSimCurveTOVConstants.typeNumber; }

KOREdgeCurveRefTOV* KORSimCurveTOV::NewEmptyOfSameKind() const { return new KORSimCurveTOV; }

void KORSimCurveTOV::Set(KORListPtrKORCurve& iCurves, KORListPtrKORCrvLimits& iLimits, KORRawCollint& iOrientations,
                         double iMaxGap, short iModification)
{
  const int count = iCurves.Size();
  if (count == 0)
    KORGeoThrowInputError(0x20005, "Components count of a SimCurve", 0);
  for (int rank = 1; rank <= count; ++rank)
  {
    if (!iCurves[rank])
      KORGeoThrowInputError(0x20001, "Curve");
    if (!iLimits[rank])
      KORGeoThrowInputError(0x20001, "Curve limits");
  }
  if (iOrientations.Size() < count)
    KORGeoThrowInputError(0x20001, "Curve orientation");

  std::vector<KORMapX*> handed;
  std::vector<MapPtr> maps;
  int referenceRank = 1;
  if (count == 1)
    maps.push_back(std::make_unique<KORMapX>(iCurves[1]));
  else
  {
    referenceRank = ReferenceRank(iCurves);
    const KORCurve* reference = iCurves[referenceRank];
    const KORCrvLimits& referenceLimits = *iLimits[referenceRank];
    KORCrvLimits referenceMax;
    reference->GetMaxLimits(referenceMax);
    for (int rank = 1; rank <= count; ++rank)
    {
      if (rank == referenceRank)
        continue;
      const KORCurve* curve = iCurves[rank];
      const short orientation = static_cast<short>(iOrientations[rank] * iOrientations[referenceRank]);
      auto map =
        std::make_unique<KORLinearMapX>(reference, referenceLimits, curve, *iLimits[rank], iMaxGap, orientation);
      KORCrvLimits curveMax;
      curve->GetMaxLimits(curveMax);
      map->SetLimits(reference, referenceMax);
      map->SetLimits(curve, curveMax);
      FitToCurve(*map, reference, curve, curveMax);
      maps.push_back(Simplified(std::move(map)));
    }
  }
  for (MapPtr& map : maps)
    handed.push_back(map.release());
  SetMapX(static_cast<long>(handed.size()), handed.data(), iMaxGap, 0, iModification);
  _referenceLimits = *iLimits[referenceRank];
  SetStoredLimits(_referenceLimits);
  if (KORTOVDebug::CheckEdgeCurveActive())
    Completed(0, "SimCurve::Set");
}

void KORSimCurveTOV::Append(KORCurve* iCurve) { Append(iCurve, GetStoredMaxGap(), 1); }

void KORSimCurveTOV::Append(KORCurve* iCurve, double iMaxGap, short iOrientation)
{
  KORCurve* curve = KORDebugPassThrough(iCurve);
  if (!curve)
    KORGeoThrowInputError(0x20001, "Curve");
  KORCrvLimits limits;
  curve->GetLimits(limits);
  if (!GetRefCurve())
  {
    KORMapX* alone = new KORMapX(curve);
    SetMapX(1, &alone, iMaxGap, 0, 1);
    _referenceLimits = limits;
    SetStoredLimits(_referenceLimits);
  }
  else
  {
    const KORCurve* reference = GetRefCurve();
    KORLinearMapX map(reference, _referenceLimits, curve, limits, 0.0, iOrientation);
    if (curve != reference)
      FitToCurve(map, reference, curve, limits);
    SetMapX(&map, iMaxGap, 1);
  }
  if (KORTOVDebug::CheckEdgeCurveActive())
    Completed(0, "SimCurve::Append");
}

void KORSimCurveTOV::Stream(KORTOVStream& ioStream) const { StreamSharpness(ioStream); }

void KORSimCurveTOV::UnStream(KORTOVStream& ioStream) { UnStreamSharpness(ioStream); }

void KORSimCurveTOV::StreamV2R2(KORTOVStream& ioStream) const { StreamMapX(ioStream); }

void KORSimCurveTOV::UnStreamV2R2(KORTOVStream& ioStream) { UnStreamMapX(ioStream); }

// --- Old record --------------------------------------------------------------------------------------

void KORSimCurveTOV::StreamV2R0(KORTOVStream& ioStream) const
{
  const long count = GetNbCurves();
  ioStream.WriteLinkedObjectsCount(static_cast<unsigned long>(count));
  for (long i = 0; i < count; ++i)
    ioStream.WriteObject(const_cast<KORCurve*>(GetICurve(i)));
  ioStream.WriteLong(count);
  ioStream.WriteDouble(GetStoredMaxGap());
  ioStream.WriteLong(1);
  if (count == 0)
    return;

  const KORCurve* reference = GetRefCurve();
  KORCrvLimits limits;
  GetLimits(limits);
  KORCrvParam low;
  KORCrvParam high;
  limits.GetExtremities(low, high);
  WriteLimits(ioStream, limits);
  for (long i = 1; i < count; ++i)
  {
    const KORMapX& map = *MapAt(i - 1);
    KORCrvParam lowImage;
    KORCrvParam highImage;
    map.GetEquivalentParam(reference, low, lowImage, 1);
    map.GetEquivalentParam(reference, high, highImage, 1);
    WriteLimits(ioStream, KORCrvLimits(lowImage, highImage, KORVerifyOrder));
  }
  ioStream.WriteShort(1);
  for (long i = 1; i < count; ++i)
    ioStream.WriteShort(MapAt(i - 1)->GetOrientation());
}

void KORSimCurveTOV::UnStreamV2R0(KORTOVStream& ioStream)
{
  KORListPtrKORITOVObject links;
  ioStream.ReadListOfLinkedObjects(links);
  long count = 0;
  ioStream.ReadLong(count);
  // Every curve of the record is one of its links.
  if (count != links.Size())
    KORTOVRecordValues::Refuse();
  const double maxGap = KORTOVRecordValues::ReadFinite(ioStream);
  long referenceNumber = 0;
  ioStream.ReadLong(referenceNumber);
  std::vector<MapPtr> maps;
  auto record = std::make_unique<OldRecord>();
  if (count > 0)
  {
    if (referenceNumber < 1 || referenceNumber > count)
      KORTOVRecordValues::Refuse();
    std::vector<const KORCurve*> curves;
    for (long i = 1; i <= count; ++i)
    {
      const auto* curve = dynamic_cast<const KORCurve*>(links[static_cast<int>(i)]);
      if (!curve || curve == GetCurveInterface())
        KORTOVRecordValues::Refuse();
      curves.push_back(curve);
    }
    for (long i = 0; i < count; ++i)
      record->ends.push_back(ReadLimits(ioStream));
    std::vector<short> orientations(static_cast<std::size_t>(count), 1);
    for (short& orientation : orientations)
      ioStream.ReadShort(orientation);

    const auto r = static_cast<std::size_t>(referenceNumber - 1);
    const KORCurve* reference = curves[r];
    if (count == 1)
      maps.push_back(std::make_unique<KORMapX>(reference));
    for (std::size_t i = 0; count > 1 && i < curves.size(); ++i)
    {
      if (i == r)
        continue;
      // The orientations give the scale of the linear map: zero would collapse it.
      const double scale = static_cast<double>(orientations[r]) * orientations[i];
      if (scale == 0.0)
        KORTOVRecordValues::Refuse();
      maps.push_back(std::make_unique<KORLinearMapX>(reference, 0.0, 1.0, curves[i], 0.0, 1.0, maxGap, scale, 0.0));
    }
    record->reference = referenceNumber;
  }
  ClearMapX();
  AdoptMaps(std::move(maps));
  SetStoredMaxGap(maxGap);
  _oldRecord = count > 0 ? std::move(record) : nullptr;
}

void KORSimCurveTOV::ConvertToV2R2()
{
  if (!_oldRecord || !GetRefCurve())
    return;
  const KORCurve* reference = GetRefCurve();
  const OldRecord& record = *_oldRecord;
  const ParamPair& referenceEnds = record.ends[static_cast<std::size_t>(record.reference - 1)];
  const double r0 = GlobalValue(reference, referenceEnds.low);
  const double r1 = GlobalValue(reference, referenceEnds.high);
  long position = 0;
  for (std::size_t i = 0; i < record.ends.size(); ++i)
  {
    if (static_cast<long>(i) == record.reference - 1)
      continue;
    auto* map = dynamic_cast<KORLinearMapX*>(MapAt(position++));
    if (!map || !map->GetCurve())
      continue;
    const KORCurve* curve = map->GetCurve();
    const double c0 = GlobalValue(curve, record.ends[i].low);
    const double c1 = GlobalValue(curve, record.ends[i].high);
    if (map->GetScale(0) >= 0.0)
      map->Set(r0, c0, r1, c1);
    else
      map->Set(r0, c1, r1, c0);
  }
  _referenceLimits =
    KORCrvLimits(referenceEnds.low, referenceEnds.high, reference->GetParamReference(), KORNoVerification);
  _oldRecord.reset();

  KORCrvLimits referenceMax;
  reference->GetMaxLimits(referenceMax);
  for (long i = 0; i < GetMapXCount(); ++i)
  {
    KORMapX* map = MapAt(i);
    const KORCurve* curve = map->GetCurve();
    map->SetLimits(reference, referenceMax);
    if (!curve)
      continue;
    KORCrvLimits curveMax;
    curve->GetMaxLimits(curveMax);
    map->SetLimits(curve, curveMax);
  }
  SetStoredLimits(_referenceLimits);
}
