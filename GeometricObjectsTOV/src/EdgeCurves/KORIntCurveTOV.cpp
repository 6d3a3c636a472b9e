#include "KORIntCurveTOV.h"

#include "EdgeCurves/KOREdgeCurveRecordTools.h"
#include "KORCrvLimits.h"
#include "KORCylinderTOV.h"
#include "KORGeoThrow.h"
#include "KORLinearMapX.h"
#include "KORMapX.h"
#include "KORPCurve.h"
#include "KORPlaneTOV.h"
#include "KORSurface.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVDebug.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "TIE_KORIntCurve.h"

#include <utility>

KORImplementTOVClass(KORIntCurveTOV, KOREdgeCurveRefTOV)
KORImplementTIE(KORIntCurve, KORIntCurveTOV)
KORRegisterTOVType(KORIntCurveTOV)

using namespace KOREdgeCurveRecordTools;

// What an old record gives until the correction: the ends of the reference curve and of the other
// curve, and whether the linear map was stored.
struct KORIntCurveTOV::OldRecord
{
  ParamPair reference;
  ParamPair other;
  short linear = 0;
};

namespace
{
bool IsOfType(const KORSurface* iSurface, unsigned int iType) { return iSurface && iSurface->IsATypeOf(iType); }

const int IntCurveRecordForms =
  KOREdgeCurveRecordTools::RegisterRecordForms<KORIntCurveTOV>(KORIntCurveTOVConstants.typeNumber);
} // namespace

KORIntCurveTOV::KORIntCurveTOV() { BindInterfaceInPlace<TIEKORIntCurve<KORIntCurveTOV>>(this); }

KORIntCurveTOV::~KORIntCurveTOV() = default;

long KORIntCurveTOV::GetSize() const { return static_cast<long>(sizeof(KORIntCurveTOV)); }

int KORIntCurveTOV::GetType() const { return KORIntCurveTOVConstants.typeNumber; }

KOREdgeCurveRefTOV* KORIntCurveTOV::NewEmptyOfSameKind() const { return new KORIntCurveTOV; }

void KORIntCurveTOV::Set(KORPCurve* iPCurve1, KORPCurve* iPCurve2, short iModification)
{
  KORPCurve* pcurve1 = KORDebugPassThrough(iPCurve1);
  KORPCurve* pcurve2 = KORDebugPassThrough(iPCurve2);
  if (!pcurve1 || !pcurve2)
    KORGeoThrowInputError(0x20001, "PCurve");
  const KORSurface* surface1 = pcurve1->GetSurface();
  const KORSurface* surface2 = pcurve2->GetSurface();
  const unsigned int plane = KORPlaneTOVConstants.typeCode;
  const unsigned int cylinder = KORCylinderTOVConstants.typeCode;
  const bool secondFirst =
    !IsOfType(surface1, plane) &&
    (IsOfType(surface2, plane) || (!IsOfType(surface1, cylinder) && IsOfType(surface2, cylinder)));
  const KORPCurve* reference = secondFirst ? pcurve2 : pcurve1;
  const KORPCurve* other = secondFirst ? pcurve1 : pcurve2;
  KOREdgeCurveRefTOV::Set(reference, other, iModification);

  // The mapping just set runs over both curves' maximum limits.
  if (KORMapX* map = GetMapX(other))
  {
    KORCrvLimits limits;
    pcurve1->GetMaxLimits(limits);
    map->SetLimits(pcurve1, limits);
    pcurve2->GetMaxLimits(limits);
    map->SetLimits(pcurve2, limits);
    map->AdjustLimits();
  }
  if (KORTOVDebug::CheckEdgeCurveActive())
    Completed(0, "IntCurve::Set");
}

const KORPCurve* KORIntCurveTOV::GetCoPCurve(const KORPCurve* iPCurve) const
{
  const KORCurve* reference = GetRefCurve();
  if (!reference || GetMapXCount() == 0)
    return nullptr;
  const KORCurve* curve = MapAt(0)->GetCurve();
  const KORCurve* asked = iPCurve;
  if (asked == reference)
    return dynamic_cast<const KORPCurve*>(curve);
  if (asked && asked == curve)
    return dynamic_cast<const KORPCurve*>(reference);
  return nullptr;
}

void KORIntCurveTOV::Stream(KORTOVStream& ioStream) const { StreamSharpness(ioStream); }

void KORIntCurveTOV::UnStream(KORTOVStream& ioStream) { UnStreamSharpness(ioStream); }

void KORIntCurveTOV::StreamV2R2(KORTOVStream& ioStream) const { StreamMapX(ioStream); }

void KORIntCurveTOV::UnStreamV2R2(KORTOVStream& ioStream) { UnStreamMapX(ioStream); }

// --- Old record --------------------------------------------------------------------------------------

void KORIntCurveTOV::StreamV2R0(KORTOVStream& ioStream) const
{
  const KORCurve* reference = Reference();
  const KORMapX& map = *MapAt(0);
  ioStream.WriteLinkedObjectsCount(2);
  ioStream.WriteObject(const_cast<KORCurve*>(reference));
  ioStream.WriteObject(const_cast<KORCurve*>(map.GetCurve()));

  KORCrvLimits limits;
  GetLimits(limits);
  WriteLimits(ioStream, limits);
  KORCrvParam low;
  KORCrvParam high;
  limits.GetExtremities(low, high);
  KORCrvParam lowImage = low;
  KORCrvParam highImage = high;
  if (map.GetCurve())
  {
    map.GetEquivalentParam(reference, low, lowImage, 1);
    map.GetEquivalentParam(reference, high, highImage, 1);
    if (map.GetOrientation() < 1)
      std::swap(lowImage, highImage);
  }
  WriteLimits(ioStream, KORCrvLimits(lowImage, highImage, KORNoVerification));

  ioStream.WriteShort(1);
  switch (map.GetType())
  {
  case KORMapX::KORMapXLinear:
  {
    const auto& linear = dynamic_cast<const KORLinearMapX&>(map);
    const double scale = linear.GetScale(0);
    ioStream.WriteShort(1);
    ioStream.WriteDouble(1.0 / scale);
    ioStream.WriteDouble(-linear.GetShift(0) / scale);
    break;
  }
  case KORMapX::KORMapXTrivial:
  case KORMapX::KORMapXIdentity:
    ioStream.WriteShort(1);
    ioStream.WriteDouble(1.0);
    ioStream.WriteDouble(0.0);
    break;
  default:
    ioStream.WriteShort(0);
  }
}

void KORIntCurveTOV::UnStreamV2R0(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  if (links < 2)
    KORTOVRecordValues::Refuse();
  const KORCurve* first = ReadCurveLink(ioStream, false);
  const KORCurve* second = ReadCurveLink(ioStream, false);
  ioStream.SkipRemainingLinkedObjectsToRead();
  if (first == GetCurveInterface() || second == GetCurveInterface())
    KORTOVRecordValues::Refuse();

  auto record = std::make_unique<OldRecord>();
  record->reference = ReadLimits(ioStream);
  record->other = ReadLimits(ioStream);
  short role = 0;
  ioStream.ReadShort(role);
  ioStream.ReadShort(record->linear);
  std::unique_ptr<KORMapX> map;
  if (record->linear)
  {
    const double a = KORTOVRecordValues::ReadFinite(ioStream);
    const double b = KORTOVRecordValues::ReadFinite(ioStream);
    // The map is inverted: a zero slope has no inverse.
    KORTOVRecordValues::RequireDivisors({a});
    map = std::make_unique<KORLinearMapX>(first, 0.0, 0.0, second, 0.0, 0.0, 0.0, 1.0 / a, -b / a);
  }
  else
    map = std::make_unique<KORLinearMapX>(first, 0.0, 1.0, second, 0.0, 1.0, 0.0, 1.0, 0.0);
  if (role == 0)
  {
    map->Invert();
    std::swap(record->reference, record->other);
  }

  std::vector<std::unique_ptr<KORMapX>> maps;
  maps.push_back(std::move(map));
  ClearMapX();
  AdoptMaps(std::move(maps));
  SetStoredMaxGap(0.0);
  _oldRecord = std::move(record);
}

void KORIntCurveTOV::ConvertToV2R2()
{
  if (!_oldRecord || GetMapXCount() == 0)
    return;
  const KORCurve* reference = GetRefCurve();
  auto* map = dynamic_cast<KORLinearMapX*>(MapAt(0));
  if (!map || !map->GetCurve())
    return;
  const KORCurve* other = map->GetCurve();
  const OldRecord& record = *_oldRecord;
  const double r0 = GlobalValue(reference, record.reference.low);
  const double r1 = GlobalValue(reference, record.reference.high);
  if (!record.linear)
    map->Set(r0, GlobalValue(other, record.other.low), r1, GlobalValue(other, record.other.high));
  SetStoredLimits(r0, r1);
  _oldRecord.reset();

  KORCrvLimits limits;
  reference->GetMaxLimits(limits);
  map->SetLimits(reference, limits);
  other->GetMaxLimits(limits);
  map->SetLimits(other, limits);
  if (reference->IsClosed() || other->IsClosed())
    map->AdjustLimits();
}
