#include "KORMergedCurveTOV.h"

#include "EdgeCurves/KOREdgeCurveRecordTools.h"
#include "KORCrvLimits.h"
#include "KORGeoThrow.h"
#include "KORGeometryTOV.h"
#include "KORLinearMapX.h"
#include "KORMapX.h"
#include "KORMathSetOfPointsND.h"
#include "KORSetOfPointsMapX.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVDebug.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "TIE_KORMergedCurve.h"

#include <algorithm>
#include <memory>

KORImplementTOVClass(KORMergedCurveTOV, KOREdgeCurveRefTOV)
KORImplementTIE(KORMergedCurve, KORMergedCurveTOV)
KORRegisterTOVType(KORMergedCurveTOV)

using namespace KOREdgeCurveRecordTools;

// What an old record gives until the correction: the ends of the reference curve.
struct KORMergedCurveTOV::OldRecord
{
  ParamPair reference;
};

namespace
{
using MapPtr = std::unique_ptr<KORMapX>;

const int MergedCurveRecordForms =
  KOREdgeCurveRecordTools::RegisterRecordForms<KORMergedCurveTOV>(KORMergedCurveTOVConstants.typeNumber);

// The reference of a merge: the first curve, unless only the second has a closed form.
bool SecondIsReference(const KORCurve* iCurve1, const KORCurve* iCurve2)
{
  return !iCurve1->HasMathCurve() && iCurve2->HasMathCurve();
}

// Corresponding parameters of a mapping that has none of its own: eleven samples of the reference
// curve's part that the mapping covers.
KORMathSetOfPointsND SampledCouples(const KORMapX& iMap, const KORCurve* iReference)
{
  KORMathSetOfPointsND couples(2);
  const KORCurve* other = iMap.GetCurve();
  if (!other)
    return couples;
  double low = 0.0;
  double high = 0.0;
  iMap.GetMappingLimits(iReference, low, high);
  KORCrvLimits max;
  iReference->GetMaxLimits(max);
  low = std::max(low, max.GetLowParam());
  high = std::min(high, max.GetHighParam());
  const KORCrvParamReference* reference = iReference->GetParamReference();
  auto roundTrip = [&](double iValue) {
    KORCrvParam onOther;
    KORCrvParam back;
    iMap.GetEquivalentParam(iReference, KORCrvParam(iValue, reference), onOther, 1);
    iMap.GetEquivalentParam(other, onOther, back, 1);
    return back.GetParam();
  };
  low = roundTrip(low);
  high = roundTrip(high);
  const double step = (high - low) * 0.1;
  double t = low;
  for (int sample = 0; sample < 11; ++sample, t += step)
  {
    const double value = std::min(t, high);
    KORCrvParam onOther;
    iMap.GetEquivalentParam(iReference, KORCrvParam(value, reference), onOther, 1);
    const double point[2] = {value, onOther.GetParam()};
    couples.AddPoint(point);
  }
  return couples;
}
} // namespace

KORMergedCurveTOV::KORMergedCurveTOV() { BindInterfaceInPlace<TIEKORMergedCurve<KORMergedCurveTOV>>(this); }

KORMergedCurveTOV::~KORMergedCurveTOV() = default;

long KORMergedCurveTOV::GetSize() const { return static_cast<long>(sizeof(KORMergedCurveTOV)); }

int KORMergedCurveTOV::GetType() const { return KORMergedCurveTOVConstants.typeNumber; }

KOREdgeCurveRefTOV* KORMergedCurveTOV::NewEmptyOfSameKind() const { return new KORMergedCurveTOV; }

void KORMergedCurveTOV::Set(const KORCurve* iCurve1, const KORCrvLimits& iLimits1, const KORCurve* iCurve2,
                            const KORCrvLimits& iLimits2, const KORMathSetOfPointsND& iParams, double iMaxGap,
                            short iModification)
{
  if (!iCurve1)
    KORGeoThrowInputError(0x20001, "First Curve");
  if (!iCurve2)
    KORGeoThrowInputError(0x20001, "Second Curve");
  if (iCurve1 == iCurve2)
    KORGeoThrowInputError(0x2001a);
  if (iParams.GetNumberOfPoints() < 2)
    KORGeoThrowInputError(0x20013);

  KORCrvLimits limits1 = iLimits1;
  KORCrvLimits limits2 = iLimits2;
  for (long k = 0; k < iParams.GetNumberOfPoints() && iParams.GetDimension() >= 2; ++k)
  {
    limits1.AddInside(iParams.GetPoint(k)[0]);
    limits2.AddInside(iParams.GetPoint(k)[1]);
  }
  const bool swapped = iCurve1 != GetRefCurve() && SecondIsReference(iCurve1, iCurve2);
  const KORCurve* reference = swapped ? iCurve2 : iCurve1;
  const KORCurve* other = swapped ? iCurve1 : iCurve2;
  const KORCrvLimits& referenceLimits = swapped ? limits2 : limits1;
  const KORCrvLimits& otherLimits = swapped ? limits1 : limits2;
  MapPtr map = std::make_unique<KORSetOfPointsMapX>(reference, referenceLimits, other, otherLimits, iMaxGap, iParams,
                                                    static_cast<short>(swapped ? 0 : 1));
  KORMapX* simpler = map->Simplify();
  if (simpler != map.get())
    map.reset(simpler);
  KORMapX* handed = map.get();
  SetMapX(1, &handed, iMaxGap, 1, 1);
  SetStoredLimits(referenceLimits);
  if (iModification)
    IsModified();
  if (KORTOVDebug::CheckEdgeCurveActive())
    Completed(0, "MergedCurve::Set");
}

void KORMergedCurveTOV::Set(const KORCurve* iCurve1, const KORCrvLimits& iLimits1, const KORCurve* iCurve2,
                            const KORCrvLimits& iLimits2, short iModification)
{
  if (!iCurve1)
    KORGeoThrowInputError(0x20001, "First Curve");
  MapPtr map;
  if (iCurve2)
  {
    const bool swapped = SecondIsReference(iCurve1, iCurve2);
    map = std::make_unique<KORLinearMapX>(swapped ? iCurve2 : iCurve1, swapped ? iLimits2 : iLimits1,
                                          swapped ? iCurve1 : iCurve2, swapped ? iLimits1 : iLimits2, 0.0,
                                          static_cast<short>(1));
  }
  else
    map = std::make_unique<KORMapX>(iCurve1);
  KORMapX* handed = map.get();
  SetMapX(1, &handed, 0.0, 1, 1);
  if (iCurve2)
    ComputeMaxGap();
  else
  {
    KORCrvLimits limits;
    iCurve1->GetLimits(limits);
    SetStoredLimits(limits);
  }
  if (iModification)
    IsModified();
  if (KORTOVDebug::CheckEdgeCurveActive())
    Completed(0, "MergedCurve::Set");
}

void KORMergedCurveTOV::Stream(KORTOVStream& ioStream) const { StreamSharpness(ioStream); }

void KORMergedCurveTOV::UnStream(KORTOVStream& ioStream) { UnStreamSharpness(ioStream); }

void KORMergedCurveTOV::StreamV2R2(KORTOVStream& ioStream) const { StreamMapX(ioStream); }

void KORMergedCurveTOV::UnStreamV2R2(KORTOVStream& ioStream) { UnStreamMapX(ioStream); }

// --- Old record --------------------------------------------------------------------------------------

void KORMergedCurveTOV::StreamV2R0(KORTOVStream& ioStream) const
{
  const KORCurve* reference = Reference();
  const KORMapX& map = *MapAt(0);
  ioStream.WriteLinkedObjectsCount(2);
  ioStream.WriteObject(const_cast<KORCurve*>(reference));
  ioStream.WriteObject(const_cast<KORCurve*>(map.GetCurve()));
  ioStream.WriteShort(1);
  ioStream.WriteShort(0);
  if (const auto* couples = dynamic_cast<const KORSetOfPointsMapX*>(&map))
  {
    const std::unique_ptr<KORMathSetOfPointsND> points(couples->CreateMathSetOfPointsND());
    KORGeometryTOV::StreamData(ioStream, *points);
  }
  else
    KORGeometryTOV::StreamData(ioStream, SampledCouples(map, reference));
  ioStream.WriteDouble(GetStoredMaxGap());
  KORCrvLimits limits;
  map.GetLimits(reference, limits);
  WriteLimits(ioStream, limits);
}

void KORMergedCurveTOV::UnStreamV2R0(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  if (links < 2)
    KORTOVRecordValues::Refuse();
  const KORCurve* first = ReadCurveLink(ioStream, true);
  const KORCurve* second = ReadCurveLink(ioStream, true);
  ioStream.SkipRemainingLinkedObjectsToRead();
  if ((first && first == GetCurveInterface()) || (second && second == GetCurveInterface()))
    KORTOVRecordValues::Refuse();

  short role = 0;
  short legacy = 0;
  ioStream.ReadShort(role);
  ioStream.ReadShort(legacy);
  for (int i = 0; legacy && i < 3; ++i)
  {
    double skipped = 0.0;
    ioStream.ReadDouble(skipped);
  }
  KORMathSetOfPointsND* read = nullptr;
  KORGeometryTOV::UnStreamData(ioStream, read);
  const std::unique_ptr<KORMathSetOfPointsND> points(read);
  if (!points || (points->GetNumberOfPoints() > 0 && points->GetDimension() != 2))
    KORTOVRecordValues::Refuse();
  const double maxGap = KORTOVRecordValues::ReadFinite(ioStream);
  auto record = std::make_unique<OldRecord>();
  record->reference = ReadLimits(ioStream);

  const KORCurve* mapped = role != 0 ? second : first;
  const KORCurve* kept = role != 0 ? first : second;
  if (!kept)
    KORTOVRecordValues::Refuse();
  MapPtr map;
  if (mapped)
  {
    map = std::make_unique<KORSetOfPointsMapX>(first, 0.0, 0.0, second, 0.0, 0.0, maxGap, *points,
                                               static_cast<short>(1));
    if (role == 0)
      map->Invert();
  }
  else
    map = std::make_unique<KORMapX>(kept);

  std::vector<MapPtr> maps;
  maps.push_back(std::move(map));
  ClearMapX();
  AdoptMaps(std::move(maps));
  SetStoredMaxGap(maxGap);
  _oldRecord = std::move(record);
}

void KORMergedCurveTOV::ConvertToV2R2()
{
  if (!_oldRecord || !GetRefCurve())
    return;
  const KORCurve* reference = GetRefCurve();
  const KORCrvLimits limits(_oldRecord->reference.low, _oldRecord->reference.high, reference->GetParamReference(),
                            KORNoVerification);
  if (auto* couples = dynamic_cast<KORSetOfPointsMapX*>(MapAt(0)); couples && couples->GetNbPoints() > 0)
  {
    double low[2] = {0.0, 0.0};
    double high[2] = {0.0, 0.0};
    for (long k = 0; k < couples->GetNbPoints(); ++k)
    {
      double value[2] = {0.0, 0.0};
      couples->GetCouple(k, value[0], value[1]);
      for (int c = 0; c < 2; ++c)
      {
        low[c] = k == 0 ? value[c] : std::min(low[c], value[c]);
        high[c] = k == 0 ? value[c] : std::max(high[c], value[c]);
      }
    }
    const KORCurve* other = couples->GetCurve();
    couples->SetLimits(reference, KORCrvLimits(low[0], high[0], reference->GetParamReference()));
    couples->SetLimits(other, KORCrvLimits(low[1], high[1], other->GetParamReference()));
  }
  SetStoredLimits(limits);
  _oldRecord.reset();
}
