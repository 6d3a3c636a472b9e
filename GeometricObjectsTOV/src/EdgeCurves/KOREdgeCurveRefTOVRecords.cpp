#include "KOREdgeCurveRefTOV.h"

#include "Curves/KORCurveServices.h"
#include "EdgeCurves/KOREdgeCurveRecordTools.h"
#include "KORCloneManager.h"
#include "KORCrvEvalCommand.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORIdentityMapX.h"
#include "KORLinearMapX.h"
#include "KORListPtrKORITOVObject.h"
#include "KORMK_CHECKUP.h"
#include "KORMapX.h"
#include "KORMathConstants.h"
#include "KORMathFunctionMapX.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORMathTransformation1D.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSetOfPointsMapX.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"
#include "KORTrivialMapX.h"
#include "KORGetEnv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

// Records, checks, copies, moves and dumps of the edge curves.

namespace
{
using MapPtr = std::unique_ptr<KORMapX>;

// Read once when the library is loaded: a non-zero value replaces the tolerance of every geometric
// check.
const double EdgeCurveTolerance = KORGetEnvReal("KOREdgeCurveTol");

// An empty mapping of a recorded type, which then reads its own data.
MapPtr PlaceholderMapping(short iType, const KORCurve* iReference, const KORCurve* iCurve)
{
  switch (iType)
  {
  case KORMapX::KORMapXUndefined:
    return std::make_unique<KORMapX>(iReference);
  case KORMapX::KORMapXTrivial:
    return std::make_unique<KORTrivialMapX>(iReference, 0.0, 1.0, iCurve, 0.0);
  case KORMapX::KORMapXIdentity:
    return std::make_unique<KORIdentityMapX>(iReference, 0.0, 1.0, iCurve, 0.0, 1.0, 0.0);
  case KORMapX::KORMapXLinear:
    return std::make_unique<KORLinearMapX>(iReference, 0.0, 1.0, iCurve, 0.0, 1.0, 0.0, 1.0, 0.0);
  case KORMapX::KORMapXMathFunction:
    return std::make_unique<KORMathFunctionMapX>(iReference, 0.0, 1.0, iCurve, 0.0, 1.0, 0.0, nullptr, 0.0, 0.0,
                                                 nullptr, 0.0, 0.0, static_cast<short>(0));
  case KORMapX::KORMapXSetOfPoints:
    return std::make_unique<KORSetOfPointsMapX>(iReference, 0.0, 1.0, iCurve, 0.0, 1.0, 0.0, 0L, nullptr, nullptr,
                                                static_cast<short>(1));
  default:
    KORTOVRecordValues::Refuse();
  }
}

// The links of a record, each taken only when the list holds it and it is of the right kind.
class RecordLinks
{
public:
  RecordLinks(const KORListPtrKORITOVObject& iLinks, const KORBaseUnknown* iSelf) : _links(iLinks), _self(iSelf) {}

  long Size() const { return _links.Size(); }

  template <class Kind>
  const Kind* At(long iIndex) const
  {
    if (iIndex < 0 || iIndex >= Size())
      KORTOVRecordValues::Refuse();
    KORITOVObject* link = _links[static_cast<int>(iIndex) + 1];
    const auto* object = dynamic_cast<const Kind*>(link);
    // An edge curve cannot hold itself.
    if (!object || static_cast<const KORBaseUnknown*>(link) == _self)
      KORTOVRecordValues::Refuse();
    return object;
  }

private:
  const KORListPtrKORITOVObject& _links;
  const KORBaseUnknown* _self;
};

const KORTOVObject* ImplOf(const KORBaseUnknown* iObject) { return KORTOVObject::GetImpl(iObject); }

// |C'(t)| over global values of t: its integral is the arc length.
class KORCurveSpeedFunction : public KORMathFunctionX
{
public:
  KORCurveSpeedFunction(const KORCurve* iCurve, const KORCrvParam& iStart) : _curve(iCurve), _param(iStart) {}

  const char* IsA() const override { return "Longueur"; }
  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override
  {
    KORCrvParam param = _param;
    param.SetParam(iT);
    KORMathVector speed;
    _curve->Eval(param, KORCrvEvalCommand(KORCrvEvalCommand::FirstDerivFlag), nullptr, &speed, nullptr, nullptr);
    return speed.Norm();
  }
  KORMathFunctionX* Duplicate() const override { return new KORCurveSpeedFunction(*this); }

private:
  const KORCurve* _curve;
  KORCrvParam _param;
};

double ArcLength(const KORCurve* iCurve, const KORCrvParam& iStart, const KORCrvParam& iEnd)
{
  const KORCurveSpeedFunction speed(iCurve, iStart);
  const double low = iStart.GetParam();
  const double high = iEnd.GetParam();
  return speed.IntegrateRelative(KORMathInterval(std::min(low, high), std::max(low, high)), 0.01);
}

// The reports of one geometric check.
class GeometryCheck
{
public:
  GeometryCheck(const KORTOVObject* iEdgeCurve, KORMK_CHECKUP* ioRun, double iModelSize)
    : _edgeCurve(iEdgeCurve), _run(ioRun), _modelSize(iModelSize), _limit(iModelSize * iModelSize * KORSQRT2)
  {
  }

  bool IsOutside(const KORMathPoint& iPoint) const { return (iPoint - KORMathO).SquareNorm() > _limit; }

  void Outside(const KORCurve* iCurve, double iParam, const KORMathPoint& iPoint) const
  {
    if (!_run || !_run->IsWithRespect())
      return;
    const KORTOVObject* others[1] = {ImplOf(iCurve)};
    const double distance = (iPoint - KORMathO).Norm();
    const KORString texts[6] = {KORCurveServices::Number(_modelSize), KORCurveServices::Number(distance - _modelSize),
                                KORCurveServices::Number(iParam), KORCurveServices::Number(iPoint.GetX()),
                                KORCurveServices::Number(iPoint.GetY()), KORCurveServices::Number(iPoint.GetZ())};
    _run->Warning(_edgeCurve, "Evaluation", "OutsideModelSize", 1, others, 0, nullptr, 6, texts);
  }

  void Error(KORTOVCheck::Category iCategory, const char* iName, const char* iDetail,
             std::initializer_list<const KORCurve*> iCurves, std::initializer_list<int> iIntegers,
             std::initializer_list<double> iValues)
  {
    ++_errors;
    if (!_run)
      return;
    std::vector<const KORTOVObject*> others;
    for (const KORCurve* curve : iCurves)
      others.push_back(ImplOf(curve));
    std::vector<int> integers(iIntegers);
    std::vector<KORString> texts;
    for (double value : iValues)
      texts.push_back(KORCurveServices::Number(value));
    _run->PotDeVin(iCategory, _edgeCurve, iName, iDetail, static_cast<int>(others.size()), others.data(),
                   static_cast<int>(integers.size()), integers.data(), static_cast<int>(texts.size()), texts.data());
  }

  void Aborted(const KORError& iError)
  {
    ++_errors;
    KORTOVOutput::_std_err << iError.GetNLSMessage().c_str() << KORTOVOutput::endl;
    if (_run)
      _run->Offense(KORTOVCheck::Incoherent, _edgeCurve, "IsDefined", "Aborted", 0, nullptr, 0, nullptr, 0, nullptr,
                    0);
  }

  int Errors() const { return _errors; }

private:
  const KORTOVObject* _edgeCurve;
  KORMK_CHECKUP* _run;
  double _modelSize;
  double _limit;
  int _errors = 0;
};
} // namespace

// --- Records ---------------------------------------------------------------------------------------

void KOREdgeCurveRefTOV::StreamMapX(KORTOVStream& ioStream) const { StreamRecord(ioStream, false); }

void KOREdgeCurveRefTOV::StreamSharpness(KORTOVStream& ioStream) const { StreamRecord(ioStream, true); }

void KOREdgeCurveRefTOV::UnStreamMapX(KORTOVStream& ioStream) { UnStreamRecord(ioStream, false); }

void KOREdgeCurveRefTOV::UnStreamSharpness(KORTOVStream& ioStream) { UnStreamRecord(ioStream, true); }

void KOREdgeCurveRefTOV::StreamRecord(KORTOVStream& ioStream, bool iWithSharpness) const
{
  const long curves = CurveCount();
  const long links = curves + (iWithSharpness ? 2 * static_cast<long>(_sharpness.size()) : 0);
  ioStream.WriteLinkedObjectsCount(static_cast<unsigned long>(links));
  for (long position = 0; position < curves; ++position)
    ioStream.WriteObject(const_cast<KORCurve*>(CurveAt(position)));
  for (std::size_t i = 0; iWithSharpness && i < _sharpness.size(); ++i)
  {
    ioStream.WriteObject(const_cast<KORPCurve*>(_sharpness[i].first));
    ioStream.WriteObject(const_cast<KORPCurve*>(_sharpness[i].second));
  }
  ioStream.WriteLong(static_cast<long>(_maps.size()));
  for (const auto& map : _maps)
  {
    ioStream.WriteShort(static_cast<short>(map->GetType()));
    map->Stream(ioStream);
  }
  ioStream.WriteDouble(_low);
  ioStream.WriteDouble(_high);
  ioStream.WriteDouble(_maxGap);
  if (!iWithSharpness)
    return;
  ioStream.WriteLong(static_cast<long>(_sharpness.size()));
  for (const SharpnessEntry& entry : _sharpness)
  {
    ioStream.WriteShort(entry.sharpness);
    ioStream.WriteShort(entry.convexity);
  }
}

// Everything is read and checked before the edge curve changes.
void KOREdgeCurveRefTOV::UnStreamRecord(KORTOVStream& ioStream, bool iWithSharpness)
{
  KORListPtrKORITOVObject list;
  ioStream.ReadListOfLinkedObjects(list);
  const RecordLinks links(list, GetInterface());

  long count = 0;
  ioStream.ReadLong(count);
  if (count < 0 || count > links.Size())
    KORTOVRecordValues::Refuse();
  const KORCurve* reference = count > 0 ? links.At<KORCurve>(0) : nullptr;
  std::vector<MapPtr> maps;
  for (long i = 0; i < count; ++i)
  {
    short type = 0;
    ioStream.ReadShort(type);
    // A base mapping stands alone: it marks the reference curve without other curve.
    if (type < KORMapX::KORMapXUndefined || type > KORMapX::KORMapXSetOfPoints ||
        (type == KORMapX::KORMapXUndefined && count > 1))
      KORTOVRecordValues::Refuse();
    const KORCurve* curve = type != KORMapX::KORMapXUndefined ? links.At<KORCurve>(i + 1) : nullptr;
    MapPtr map = PlaceholderMapping(type, reference, curve);
    map->UnStream(ioStream);
    maps.push_back(std::move(map));
  }
  const double low = KORTOVRecordValues::ReadFinite(ioStream);
  const double high = KORTOVRecordValues::ReadFinite(ioStream);
  const double maxGap = KORTOVRecordValues::ReadFinite(ioStream);

  std::vector<SharpnessEntry> entries;
  if (iWithSharpness)
  {
    long entryCount = 0;
    ioStream.ReadLong(entryCount);
    // The p-curves follow the curve list, as the writer puts them.
    long next = count == 0 ? 0 : (maps.front()->GetType() == KORMapX::KORMapXUndefined ? count : count + 1);
    if (entryCount < 0 || entryCount > (links.Size() - next) / 2)
      KORTOVRecordValues::Refuse();
    for (long i = 0; i < entryCount; ++i, next += 2)
    {
      SharpnessEntry entry;
      entry.first = links.At<KORPCurve>(next);
      entry.second = links.At<KORPCurve>(next + 1);
      ioStream.ReadShort(entry.sharpness);
      ioStream.ReadShort(entry.convexity);
      entries.push_back(entry);
    }
  }

  ClearMapX();
  AdoptMaps(std::move(maps));
  if (iWithSharpness)
    _sharpness = std::move(entries);
  _low = low;
  _high = high;
  _maxGap = maxGap;
}

// --- Geometric check -------------------------------------------------------------------------------

unsigned char KOREdgeCurveRefTOV::CheckGeometry(KORPointOnEdgeCurve* iStart, KORPointOnEdgeCurve* iEnd,
                                                double iTolerance, KORMK_CHECKUP* ioCheckUp) const
{
  GeometryCheck check(this, ioCheckUp, GetModelSize());
  try
  {
    const KORCurve* reference = Reference();
    // Both points are needed to bound the check; otherwise the first mapping's limits are.
    const bool onPoints = iStart && iEnd;
    KORCrvParam p0;
    KORCrvParam p1;
    if (onPoints)
    {
      iStart->GetParamOn(reference, p0);
      iEnd->GetParamOn(reference, p1);
    }
    else
    {
      KORCrvLimits max;
      GetMaxLimits(max);
      max.GetExtremities(p0, p1);
    }

    const double resolution = GetResolution();
    double tolerance = iTolerance;
    if (EdgeCurveTolerance != 0.0)
      tolerance = EdgeCurveTolerance;
    if (tolerance == 0.0)
      tolerance = std::max(_maxGap, 0.1) + KOREpsg;

    const KORMathPoint a = KORPointAt(*reference, p0);
    const KORMathPoint b = KORPointAt(*reference, p1);
    if (check.IsOutside(a))
      check.Outside(reference, p0.GetParam(), a);
    else if (check.IsOutside(b))
      check.Outside(reference, p1.GetParam(), b);
    else if ((b - a).SquareNorm() < resolution * resolution)
    {
      const double length = ArcLength(reference, p0, p1);
      if (length < resolution)
      {
        check.Error(KORTOVCheck::Degenerate, "RefCurveDefinition", "InvalidLength", {reference}, {},
                    {length, resolution});
        return 0;
      }
    }

    for (std::size_t i = 0; i < _maps.size(); ++i)
    {
      const KORMapX& map = *_maps[i];
      const KORCurve* curve = map.GetCurve();
      if (!curve || curve == reference)
        continue;
      const int rank = static_cast<int>(i);
      KORCrvParam q0;
      KORCrvParam q1;
      if (onPoints)
      {
        iStart->GetParamOn(curve, q0);
        iEnd->GetParamOn(curve, q1);
      }
      else
        map.GetLimits(curve, q0, q1);
      const KORMathPoint c = KORPointAt(*curve, q0);
      const KORMathPoint d = KORPointAt(*curve, q1);
      if (check.IsOutside(c))
        check.Outside(curve, p0.GetParam(), c);
      else if (check.IsOutside(d))
        check.Outside(curve, p1.GetParam(), d);
      else if ((d - c).SquareNorm() < resolution * resolution)
      {
        const double length = ArcLength(curve, q0, q1);
        if (length < resolution)
          check.Error(KORTOVCheck::Degenerate, "CompCurveDefinition", "InvalidLength", {curve}, {rank},
                      {length, resolution});
      }

      for (int pass = 0; pass < 2; ++pass)
      {
        for (int sample = 0; sample < 5; ++sample)
        {
          const double ratio = 0.2 * sample;
          KORCrvParam u;
          KORCrvParam v;
          if (pass == 0)
          {
            u = KORCrvParam(ratio, q0, q1);
            GetEquivalentPoint(u, curve, reference, v, 1);
          }
          else
          {
            v = KORCrvParam(ratio, p0, p1);
            GetEquivalentPoint(v, reference, curve, u, 1);
          }
          const KORMathPoint onCurve = KORPointAt(*curve, u);
          const KORMathPoint onReference = KORPointAt(*reference, v);
          const double gap = onCurve.DistanceTo(onReference);
          if (check.IsOutside(onReference))
            check.Outside(reference, v.GetParam(), onReference);
          else if (check.IsOutside(onCurve))
            check.Outside(curve, u.GetParam(), onCurve);
          else if (gap > tolerance)
            check.Error(KORTOVCheck::Gap, "Mapping", "GapXYZ", {reference, curve}, {rank},
                        {gap, tolerance, v.GetParam(), u.GetParam()});
        }
      }
    }
  }
  catch (const KORError& error)
  {
    check.Aborted(error);
  }
  return check.Errors() == 0 ? 1 : 0;
}

void KOREdgeCurveRefTOV::CheckUp(KORMK_CHECKUP* iRun)
{
  if (HasBeenCheckup())
    return;
  for (std::size_t i = 0; i < _maps.size(); ++i)
  {
    const KORMapX& map = *_maps[i];
    const int rank = static_cast<int>(i) + 1;
    if (map.GetRefCurve() != _refCurve)
    {
      if (iRun)
      {
        const KORTOVObject* others[3] = {ImplOf(map.GetRefCurve()), ImplOf(_refCurve), this};
        iRun->Offense(KORTOVCheck::Incoherent, this, "Definition", "WrongRefCurve", 3, others, 1, &rank, 0, nullptr,
                      0);
      }
      return;
    }
    if (i == 0)
    {
      if (KORTOVObject* reference = KORTOVObject::GetImpl(_refCurve))
        reference->CheckUp(iRun);
    }
    if (KORTOVObject* curve = KORTOVObject::GetImpl(map.GetCurve()))
      curve->CheckUp(iRun);
  }
  CheckGeometry(nullptr, nullptr, 0.0, iRun);
}

// --- Copies and moves ------------------------------------------------------------------------------

void KOREdgeCurveRefTOV::CopySharpnessTo(KOREdgeCurveRefTOV& ioCopy, KORCloneManager& iManager,
                                         bool iKeepConvexity) const
{
  std::vector<SharpnessEntry> entries;
  for (const SharpnessEntry& entry : _sharpness)
  {
    SharpnessEntry image = entry;
    image.first = dynamic_cast<KORPCurve*>(iManager.ComputeImage(const_cast<KORPCurve*>(entry.first)));
    image.second = dynamic_cast<KORPCurve*>(iManager.ComputeImage(const_cast<KORPCurve*>(entry.second)));
    if (!iKeepConvexity)
      image.convexity = 0;
    entries.push_back(image);
  }
  ioCopy._sharpness = std::move(entries);
}

KORITOVObject* KOREdgeCurveRefTOV::FinishCopy(KOREdgeCurveRefTOV& ioCopy, const char* iText) const
{
  ioCopy.ResetIteration();
  ioCopy.IsModified();
  if (KORTOVDebug::CheckEdgeCurveActive())
    ioCopy.Completed(0, iText);
  return dynamic_cast<KORITOVObject*>(ioCopy.GetInterface());
}

namespace
{
// A new empty edge curve put into the target factory; taken back out when its filling fails.
class PendingCopy
{
public:
  PendingCopy(KOREdgeCurveRefTOV* iCopy, KORGeoFactory* iTarget) : _copy(iCopy), _target(iTarget)
  {
    if (!_copy)
      KORGeoThrowInternalError(0x20002, "KOREdgeCurveRefTOV");
    if (_target)
      _target->Drop(_copy->GetInterface());
  }
  ~PendingCopy()
  {
    if (_copy)
      KORCurveServices::Discard(_target, _copy->GetInterface());
  }
  PendingCopy(const PendingCopy&) = delete;
  PendingCopy& operator=(const PendingCopy&) = delete;

  KOREdgeCurveRefTOV& operator*() const { return *_copy; }
  void Keep() { _copy = nullptr; }

private:
  KOREdgeCurveRefTOV* _copy;
  KORGeoFactory* _target;
};

// The image of a curve and its parameter change; the curve itself when the manager gives none.
void ImageOf(KORTransfoManager& iManager, const KORCurve* iCurve, KORCurve*& oImage,
             KORMathTransformation1D*& oChange)
{
  oImage = nullptr;
  oChange = nullptr;
  iManager.ComputeW(const_cast<KORCurve*>(iCurve), oImage, oChange);
  if (!oImage)
    oImage = const_cast<KORCurve*>(iCurve);
}

// iMap with iOld replaced: the mapping itself, or a new one that replaces it.
void ReplaceCurve(MapPtr& ioMap, const KORCurve* iOld, const KORCurve* iNew, const KORMathTransformation1D* iChange)
{
  KORMapX* result = ioMap->SetCurve(iOld, iNew, iChange);
  if (result != ioMap.get())
    ioMap.reset(result);
}

// The limits moved by a parameter change, in increasing order.
void MoveLimits(const KORMathTransformation1D& iChange, double& ioLow, double& ioHigh)
{
  double low = iChange.Apply(ioLow);
  double high = iChange.Apply(ioHigh);
  if (iChange.GetMatrix1D() < 0.0)
    std::swap(low, high);
  ioLow = low;
  ioHigh = high;
}

double ScaledGap(KORTransfoManager& iManager, double iGap)
{
  double ratio = 1.0;
  if (iManager.IsSimilitude(&ratio) && std::fabs(ratio - 1.0) > KOREpsg)
    return iGap * ratio;
  return iGap;
}
} // namespace

KORITOVObject* KOREdgeCurveRefTOV::Clone(KORCloneManager& iManager) const
{
  std::vector<MapPtr> maps;
  for (const auto& map : _maps)
    maps.emplace_back(map->Clone(iManager));
  PendingCopy copy(NewEmptyOfSameKind(), iManager.GetFactory());
  (*copy).AdoptMaps(std::move(maps));
  (*copy)._maxGap = _maxGap;
  (*copy)._low = _low;
  (*copy)._high = _high;
  CopySharpnessTo(*copy, iManager, true);
  KORITOVObject* result = FinishCopy(*copy, "EdgeCurveRef::Clone");
  copy.Keep();
  return result;
}

void KOREdgeCurveRefTOV::Move3D(KORTransfoManager& iManager)
{
  if (_maps.empty())
    return;
  KORCurve* referenceImage = nullptr;
  KORMathTransformation1D* change = nullptr;
  ImageOf(iManager, _refCurve, referenceImage, change);
  for (MapPtr& map : _maps)
  {
    if (const KORCurve* curve = map->GetCurve())
    {
      KORCurve* image = nullptr;
      KORMathTransformation1D* curveChange = nullptr;
      ImageOf(iManager, curve, image, curveChange);
      ReplaceCurve(map, curve, image, curveChange);
      if (image != curve)
      {
        Unhold(curve);
        Hold(image);
      }
    }
    ReplaceCurve(map, _refCurve, referenceImage, change);
  }
  if (referenceImage != _refCurve)
  {
    Unhold(_refCurve);
    Hold(referenceImage);
    _refCurve = referenceImage;
  }
  if (change)
  {
    iManager.SetTransfoW(const_cast<KORCurve*>(Self()), *change);
    MoveLimits(*change, _low, _high);
  }
  for (SharpnessEntry& entry : _sharpness)
    entry.convexity = 0;
  _maxGap = ScaledGap(iManager, GetMaxGap());
  ResetIteration();
  IsModified();
}

KORGeometry* KOREdgeCurveRefTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORCurve* referenceImage = nullptr;
  KORMathTransformation1D* change = nullptr;
  if (_refCurve)
    ImageOf(iManager, _refCurve, referenceImage, change);
  std::vector<MapPtr> maps;
  for (const auto& map : _maps)
  {
    MapPtr moved(map->Duplicate());
    if (const KORCurve* curve = moved->GetCurve())
    {
      KORCurve* image = nullptr;
      KORMathTransformation1D* curveChange = nullptr;
      ImageOf(iManager, curve, image, curveChange);
      ReplaceCurve(moved, curve, image, curveChange);
    }
    ReplaceCurve(moved, _refCurve, referenceImage, change);
    maps.push_back(std::move(moved));
  }
  PendingCopy copy(NewEmptyOfSameKind(), iManager.GetFactory());
  (*copy).AdoptMaps(std::move(maps));
  double low = _low;
  double high = _high;
  if (change)
  {
    iManager.SetTransfoW(const_cast<KORCurve*>(Self()), *change);
    MoveLimits(*change, low, high);
  }
  (*copy)._low = low;
  (*copy)._high = high;
  (*copy)._maxGap = _refCurve ? ScaledGap(iManager, GetMaxGap()) : _maxGap;
  CopySharpnessTo(*copy, iManager, false);
  KORITOVObject* result = FinishCopy(*copy, "EdgeCurveRef::CloneAndMove3D");
  copy.Keep();
  return dynamic_cast<KORGeometry*>(result);
}

unsigned char KOREdgeCurveRefTOV::IsDeepConfused(KORTransfoManager&, const KORGeometry*) const { return 0; }

// --- Dumps -----------------------------------------------------------------------------------------

namespace
{
const char* ImplClassNameOf(const KORBaseUnknown* iObject)
{
  if (const KORTOVObject* impl = KORTOVObject::GetImpl(iObject))
    return impl->IsA();
  return iObject ? iObject->IsA() : "";
}
} // namespace

void KOREdgeCurveRefTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Current Limits : (" << _low << ", " << _high << ")" << KORTOVOutput::endl;
  const long curves = CurveCount();
  oOutput << " Includes " << curves << " imbedded curves:" << KORTOVOutput::endl;
  for (long j = 1; j <= curves; ++j)
  {
    const KORCurve* curve = CurveAt(j - 1);
    const KORMapX& map = *MapAt(j == 1 ? 0 : j - 2);
    const KORTOVObject* impl = KORTOVObject::GetImpl(curve);
    const unsigned long tag = impl && impl->GetContainer() == GetContainer() ? impl->GetPersistentTag() : 0;
    double low = 0.0;
    double high = 0.0;
    KORCrvLimits limits;
    map.GetLimits(curve, limits);
    if (!limits.IsEmpty())
      limits.GetExtremities(low, high);
    oOutput << " - " << ImplClassNameOf(curve) << " " << tag << " number " << j
            << (j == 1 ? "(RefCurve)" : "          ") << "\t( " << low << " , " << high << " )" << KORTOVOutput::endl;
    if (j == 1)
      continue;
    oOutput << "      ";
    const bool plain = map.GetType() == KORMapX::KORMapXTrivial || map.GetType() == KORMapX::KORMapXIdentity;
    if (KORTOVDebug::XotStreamOn && plain)
      oOutput << "Linear mapping (scale : " << 1 << ", shift : " << 0 << ")" << KORTOVOutput::endl;
    else
      map.Dump(oOutput);
  }
  oOutput << " Maximum gap is " << GetMaxGap() << KORTOVOutput::endl;
  oOutput << "=================================" << KORTOVOutput::endl;
  oOutput << "Continuity :" << KORTOVOutput::endl;
  for (const SharpnessEntry& entry : _sharpness)
  {
    const KORTOVObject* first = KORTOVObject::GetImpl(entry.first);
    const KORTOVObject* second = KORTOVObject::GetImpl(entry.second);
    oOutput << "  - Between " << ImplClassNameOf(entry.first) << " " << (first ? first->GetPersistentTag() : 0)
            << " and " << ImplClassNameOf(entry.second) << " " << (second ? second->GetPersistentTag() : 0) << " : "
            << (entry.sharpness == 2 ? "Smooth, " : "Sharp, ")
            << (entry.convexity == 1 ? "Convex." : (entry.convexity == -1 ? "Concave." : "convexity unknown."))
            << KORTOVOutput::endl;
  }
  if (_sharpness.empty())
    oOutput << "  No information." << KORTOVOutput::endl;
  oOutput << "=================================" << KORTOVOutput::endl;
  oOutput << IsA() << " " << GetPersistentTag() << KORTOVOutput::endl;
  DeepDump(oOutput, 1);
}

void KOREdgeCurveRefTOV::DeepDump(KORTOVOutput& oOutput, short iLevel) const
{
  const long curves = CurveCount();
  for (long position = 0; position < curves; ++position)
  {
    const KORCurve* curve = CurveAt(position);
    const KORMapX& map = *MapAt(position == 0 ? 0 : position - 1);
    for (short level = 1; level < iLevel; ++level)
      oOutput << " I                   ";
    const KORTOVObject* impl = KORTOVObject::GetImpl(curve);
    KORCrvLimits limits;
    map.GetLimits(curve, limits);
    double low = 0.0;
    double high = 0.0;
    if (!limits.IsEmpty())
      limits.GetExtremities(low, high);
    oOutput << " I------------------ " << ImplClassNameOf(curve) << " " << (impl ? impl->GetPersistentTag() : 0)
            << (GetRelativeOrientation(curve) == 1 ? "+" : "-") << " (" << low << ", " << high << ")"
            << KORTOVOutput::endl;
    if (const KOREdgeCurveRefTOV* inner = EdgeImplOf(curve))
      inner->DeepDump(oOutput, static_cast<short>(iLevel + 1));
  }
}
