#include "KORTransformedSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathPoint.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector.h"
#include "KORPLine.h"
#include "KORRawCollint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Surfaces/KORSurfaceLimitWarnings.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"
#include "Surfaces/KORQuadricServices.h"

#include <atomic>

KORImplementTOVMetaClass(KORTransformedSurfaceTOV, KORSurfaceTOV)

KORTransformedSurfaceTOV::KORTransformedSurfaceTOV()
  : _paramReference(this), _reference(nullptr), _referenceHeld(false), _uLow(0.0), _vLow(0.0), _uHigh(0.0),
    _vHigh(0.0), _patchULow(1), _patchVLow(1), _patchUHigh(1), _patchVHigh(1), _next(nullptr), _previous(nullptr)
{
}

KORTransformedSurfaceTOV::~KORTransformedSurfaceTOV() = default;

// --- Reference ---------------------------------------------------------------------------------------

void KORTransformedSurfaceTOV::SetReference(KORSurface* iReference)
{
  KORSurface* reference = iReference;
  if (reference)
    reference = dynamic_cast<KORSurface*>(KORTOVDebug::kormkitf(reference));
  if (reference == _reference && _referenceHeld)
    return;
  // A use given back by Clear is not given back twice.
  SubscribeTo(reference, _referenceHeld ? _reference : nullptr, KORUseCountOnly);
  _reference = reference;
  _referenceHeld = reference != nullptr;
}

void KORTransformedSurfaceTOV::ReferTo(KORSurface* iReference)
{
  if (!iReference)
    KORGeoThrowInputError(0x20001, "Surface pointer");
  SetReference(iReference);
  TakeLimitsOf(*GetReference());
}

const KORSurface& KORTransformedSurfaceTOV::Reference(const char* iOperation) const
{
  if (!_reference)
    KORGeoThrowInternalError(0x20008, iOperation);
  return *_reference;
}

bool KORTransformedSurfaceTOV::ReferenceEquations(long iPatchU, long iPatchV, const char* iOperation,
                                                  const KORMathFunctionXY* oPatch[3]) const
{
  oPatch[0] = nullptr;
  oPatch[1] = nullptr;
  oPatch[2] = nullptr;
  Reference(iOperation).GetEquation(iPatchU, iPatchV, oPatch[0], oPatch[1], oPatch[2]);
  return oPatch[0] && oPatch[1] && oPatch[2];
}

// --- Copies and moves ----------------------------------------------------------------------------

KORSurface* KORTransformedSurfaceTOV::ClonedReference(KORCloneManager& iManager) const
{
  return _reference ? dynamic_cast<KORSurface*>(iManager.ComputeImage(_reference)) : nullptr;
}

KORMathTransformation& KORTransformedSurfaceTOV::MoveOf(KORTransfoManager& iManager, const char* iMethod)
{
  KORMathTransformation* move = nullptr;
  iManager.GetMathTransformation(move);
  if (!move)
    KORGeoThrowInternalError(0x20008, iMethod);
  return *move;
}

KORTransformedSurfaceTOV::ReferenceMove KORTransformedSurfaceTOV::MoveReference(KORTransfoManager& iManager,
                                                                                const char* iMethod) const
{
  ReferenceMove move{nullptr, nullptr, nullptr};
  iManager.ComputeUV(_reference, move.image, move.map);
  if (!move.image)
    move.image = _reference;
  if (!_reference || !iManager.IsInvariant(_reference))
  {
    iManager.GetMathTransformationInverse(move.inverse);
    if (!move.inverse)
      KORGeoThrowInternalError(0x20008, iMethod);
  }
  return move;
}

void KORTransformedSurfaceTOV::FollowReferenceMap(KORTransformedSurfaceTOV& ioTarget, KORTransfoManager& iManager,
                                                  const ReferenceMove& iMove) const
{
  if (!iMove.inverse || !iMove.map)
    return;
  ioTarget.MapLimits(*iMove.map);
  iManager.SetTransfoUV(static_cast<KORSurface*>(GetInterface()), *iMove.map);
}

void KORTransformedSurfaceTOV::Clear()
{
  KORSurfaceTOV::Clear();
  if (_referenceHeld)
    SubscribeTo(nullptr, _reference, KORUseCountOnly);
  _referenceHeld = false;
}

void KORTransformedSurfaceTOV::NextSubscriber(KORGeometryTOV* iNext) { _next = iNext; }
KORGeometryTOV* KORTransformedSurfaceTOV::NextSubscriber() const { return _next; }
void KORTransformedSurfaceTOV::PreviousSubscriber(KORGeometryTOV* iPrevious) { _previous = iPrevious; }
KORGeometryTOV* KORTransformedSurfaceTOV::PreviousSubscriber() const { return _previous; }

// --- Limits ------------------------------------------------------------------------------------------

void KORTransformedSurfaceTOV::SetLimits(const KORSurLimits& iLimits)
{
  if (iLimits.IsEmpty())
    KORGeoThrowInternalError(0x2000a, "SetLimits", "KORSurLimits");
  long pul = 1;
  long pvl = 1;
  long puh = 1;
  long pvh = 1;
  double ends[4] = {};
  iLimits.GetLocalExtremities(ends[0], ends[1], ends[2], ends[3], pul, pvl, puh, pvh);
  // What the record's reader refuses (the reference evaluated that far out overflows) is not kept.
  KORTOVRecordValues::RequireWithinModel(ends, 4);
  _uLow = ends[0];
  _vLow = ends[1];
  _uHigh = ends[2];
  _vHigh = ends[3];
  _patchULow = static_cast<int32_t>(pul);
  _patchVLow = static_cast<int32_t>(pvl);
  _patchUHigh = static_cast<int32_t>(puh);
  _patchVHigh = static_cast<int32_t>(pvh);
}

void KORTransformedSurfaceTOV::TakeLimitsOf(const KORSurface& iReference)
{
  KORSurLimits limits;
  iReference.GetLimits(limits);
  SetLimits(limits);
}

void KORTransformedSurfaceTOV::MapLimits(const KORMathTransformation2D& iMap)
{
  KORSurLimits limits;
  GetLimits(limits);
  KORSurLimits image;
  limits.ApplyTransformation2D(iMap, image);
  SetLimits(image);
}

void KORTransformedSurfaceTOV::CopyLimitsFrom(const KORTransformedSurfaceTOV& iOther)
{
  _uLow = iOther._uLow;
  _vLow = iOther._vLow;
  _uHigh = iOther._uHigh;
  _vHigh = iOther._vHigh;
  _patchULow = iOther._patchULow;
  _patchVLow = iOther._patchVLow;
  _patchUHigh = iOther._patchUHigh;
  _patchVHigh = iOther._patchVHigh;
}

void KORTransformedSurfaceTOV::GetStartLimit(KORSurParam& oParam) const
{
  oParam.SetParam(KORParamData{_uLow, _patchULow}, KORParamData{_vLow, _patchVLow}, GetParamReference());
}

void KORTransformedSurfaceTOV::GetEndLimit(KORSurParam& oParam) const
{
  oParam.SetParam(KORParamData{_uHigh, _patchUHigh}, KORParamData{_vHigh, _patchVHigh}, GetParamReference());
}

void KORTransformedSurfaceTOV::GetMaxLimits(KORSurLimits& oLimits) const
{
  Reference("KORTransformedSurfaceTOV::GetMaxLimits").GetMaxLimits(oLimits);
  oLimits.SetReference(GetParamReference());
}

void KORTransformedSurfaceTOV::GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const
{
  Reference("KORTransformedSurfaceTOV::GetInternalMaxLimits").GetInternalMaxLimits(iPatchU, iPatchV, oLimits);
  oLimits.SetReference(GetParamReference());
}

// --- The reference's parameterisation ----------------------------------------------------------------

const KORKnotVector* KORTransformedSurfaceTOV::GetKnotVectorU() const
{
  return _reference ? _reference->GetKnotVectorU() : nullptr;
}

const KORKnotVector* KORTransformedSurfaceTOV::GetKnotVectorV() const
{
  return _reference ? _reference->GetKnotVectorV() : nullptr;
}

void KORTransformedSurfaceTOV::GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const
{
  Reference("KORTransformedSurfaceTOV::GetNumberOfComponent").GetNumberOfComponent(oNbPatchesU, oNbPatchesV);
}

KORMathSetOfLongs* KORTransformedSurfaceTOV::GetNumberOfComponent() const
{
  KORTOVOutput::_std_out << "Warning.  ne plus utiliser KORSurface::GetNumberOfComponent(). Remplacer par void "
                            "KORSurface::GetNumberOfComponent (long oUCount, long oVCount) const. Merci."
                         << KORTOVOutput::endl;
  return Reference("KORTransformedSurfaceTOV::GetNumberOfComponent").GetNumberOfComponent();
}

unsigned char KORTransformedSurfaceTOV::IsClosedU() const
{
  return Reference("KORTransformedSurfaceTOV::IsClosedU").IsClosedU();
}

unsigned char KORTransformedSurfaceTOV::IsClosedV() const
{
  return Reference("KORTransformedSurfaceTOV::IsClosedV").IsClosedV();
}

void KORTransformedSurfaceTOV::GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV,
                                                long& oNbAux) const
{
  KORSurLimits limits;
  Reference("KORTransformedSurfaceTOV::GetEquationsSize").GetMaxLimits(limits);
  KORSurParam low;
  KORSurParam high;
  limits.GetExtremities(low, high);
  oOffsetU = 1 - low.GetPatchNumberU();
  oNbU = high.GetPatchNumberU() + oOffsetU;
  oOffsetV = 1 - low.GetPatchNumberV();
  oNbV = high.GetPatchNumberV() + oOffsetV;
  oNbAux = 0;
}

const KORSurParamReference* KORTransformedSurfaceTOV::GetParamReference() const { return &_paramReference; }

// --- Parameters --------------------------------------------------------------------------------------

void KORTransformedSurfaceTOV::CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const
{
  oParam.SetParam(iGlobalU, iGlobalV, GetParamReference());
}

void KORTransformedSurfaceTOV::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                           const long& iPatchV, KORSurParam& oParam) const
{
  oParam.SetParam(KORParamData{iLocalU, iPatchU}, KORParamData{iLocalV, iPatchV}, GetParamReference());
}

KORSurParam KORTransformedSurfaceTOV::CreateParam(const double& iGlobalU, const double& iGlobalV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus appeler KORSurParam KORTransformedSurfaceTOV::CreateParam(...) . "
                               "Remplacer par void KORTransformedSurfaceTOV::CreateParam(...) ");
  KORSurParam param;
  CreateParam(iGlobalU, iGlobalV, param);
  return param;
}

KORSurParam KORTransformedSurfaceTOV::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                                  const long& iPatchV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus appeler KORSurParam KORTransformedSurfaceTOV::CreateParam(...) . "
                               "Remplacer par void KORTransformedSurfaceTOV::CreateParam(...) ");
  KORSurParam param;
  CreateParam(iLocalU, iPatchU, iLocalV, iPatchV, param);
  return param;
}

// --- Equations ---------------------------------------------------------------------------------------

void KORTransformedSurfaceTOV::Lock()
{
  KORSurfaceTOV::Lock();
  if (_reference)
    _reference->Lock();
}

void KORTransformedSurfaceTOV::Unlock()
{
  if (_reference)
    _reference->Unlock();
  KORSurfaceTOV::Unlock();
}

// --- Grid evaluation and iso-parametric curves -------------------------------------------------------

KORCurve* KORTransformedSurfaceTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                              KORGeoFactory* iFactory) const
{
  if (!iFactory)
    KORGeoThrowInputError(0x20001, "Factory pointer");
  KORSurParam low;
  KORSurParam high;
  GetStartLimit(low);
  GetEndLimit(high);
  for (KORSurParam* corner : {&low, &high})
  {
    if (iIso == KORIsoParameterU)
    {
      corner->SetLocalParamU(iParam.GetLocalParamU());
      corner->SetPatchNumberU(iParam.GetPatchNumberU());
    }
    else if (iIso == KORIsoParameterV)
    {
      corner->SetLocalParamV(iParam.GetLocalParamV());
      corner->SetPatchNumberV(iParam.GetPatchNumberV());
    }
  }
  auto* self = const_cast<KORSurface*>(GetSurfaceInterface());
  return iFactory->CreatePLine(low, high, self);
}

// --- Record, dump and links --------------------------------------------------------------------------

void KORTransformedSurfaceTOV::StreamLimits(KORTOVStream& ioStream) const
{
  ioStream.WriteDouble(_uLow);
  ioStream.WriteDouble(_vLow);
  ioStream.WriteDouble(_uHigh);
  ioStream.WriteDouble(_vHigh);
  ioStream.WriteLong(_patchULow);
  ioStream.WriteLong(_patchVLow);
  ioStream.WriteLong(_patchUHigh);
  ioStream.WriteLong(_patchVHigh);
}

void KORTransformedSurfaceTOV::UnStreamLimits(KORTOVStream& ioStream)
{
  double values[4] = {};
  for (double& value : values)
    ioStream.ReadDouble(value);
  long patches[4] = {};
  for (long& patch : patches)
    ioStream.ReadLong(patch);
  KORTOVRecordValues::RequireWithinModel({values[0], values[1], values[2], values[3]});
  _uLow = values[0];
  _vLow = values[1];
  _uHigh = values[2];
  _vHigh = values[3];
  _patchULow = static_cast<int32_t>(patches[0]);
  _patchVLow = static_cast<int32_t>(patches[1]);
  _patchUHigh = static_cast<int32_t>(patches[2]);
  _patchVHigh = static_cast<int32_t>(patches[3]);
}

void KORTransformedSurfaceTOV::UnStreamReference(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  if (links == 0)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
  KORSurface* reference = nullptr;
  UnStreamData(ioStream, reference, KORUseCountOnly);
  ioStream.SkipRemainingLinkedObjectsToRead();
  // The use taken by the reading is the one this surface holds.
  if (_referenceHeld && _reference)
    SubscribeTo(nullptr, _reference, KORUseCountOnly);
  _reference = reference;
  _referenceHeld = reference != nullptr;
  if (!reference)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
}

void KORTransformedSurfaceTOV::DumpReference(KORTOVOutput& oOutput) const
{
  const KORTOVObject* reference = _reference ? GetImpl(_reference) : nullptr;
  oOutput << " Refers to Surface ";
  if (reference)
    oOutput << reference->IsA() << " " << reference->GetPersistentTag();
  oOutput << KORTOVOutput::endl;
}

void KORTransformedSurfaceTOV::DumpLimits(KORTOVOutput& oOutput) const
{
  oOutput << " U   = [ " << _uLow << " , " << _uHigh << " ]" << KORTOVOutput::endl;
  oOutput << " V   = [ " << _vLow << " , " << _vHigh << " ]" << KORTOVOutput::endl;
  oOutput << " IU  = [ " << static_cast<long>(_patchULow) << " , " << static_cast<long>(_patchUHigh) << " ]"
          << KORTOVOutput::endl;
  oOutput << " IV  = [ " << static_cast<long>(_patchVLow) << " , " << static_cast<long>(_patchVHigh) << " ]"
          << KORTOVOutput::endl;
}

void KORTransformedSurfaceTOV::ReferenceLink(KORListPtrKORITOVObject& oLinks, KORRawCollint* oTypes,
                                             KORListValKORString* oNames, const char* iName) const
{
  ClearLinks(oLinks, oTypes, oNames);
  AddLink(_reference, 0, iName, oLinks, oTypes, oNames);
}

KORSurfaceLimitWarnings* KORTransformedSurfaceTOV::GetLimitWarnings() const
{
  static KORSurfaceLimitWarnings warnings("KORTransformedSurfaceTOV");
  return &warnings;
}
