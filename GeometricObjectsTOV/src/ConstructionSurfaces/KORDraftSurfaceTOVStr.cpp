#include "KORDraftSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORCurve.h"
#include "KORDraftSurface.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLinearTransfoSurface.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORRawCollint.h"
#include "KORString.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

#include <cmath>

// Copies, moves, links, dump and record of the draft surface.

namespace
{
// Stream codes of the kinds.
constexpr short draftSurfacePlaneCode = 1;
constexpr short draftSurfaceConeCode = 2;
constexpr short draftSurfaceRuledCode = 0;

} // namespace

void KORDraftSurfaceTOV::Clear()
{
  TakeNeutral(nullptr);
  KORSpecSurfaceTOV::Clear();
}

KORDraftSurfaceTOV* KORDraftSurfaceTOV::NewCopy(KORGeoFactory* iTarget, KORSurface* iSurface, KORCurve* iNeutral) const
{
  auto* copy = KORCurveServices::NewInFactory<KORDraftSurfaceTOV>(iTarget);
  try
  {
    copy->_data = _data;
    copy->_data.neutral = nullptr;
    copy->TakeNeutral(iNeutral);
    copy->Represent(iSurface);
  }
  catch (...)
  {
    copy->Clear();
    KORCurveServices::Discard(iTarget, copy->GetInterface());
    throw;
  }
  return copy;
}

KORITOVObject* KORDraftSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  auto* image = dynamic_cast<KORSurface*>(ImageOf(iManager, GetRepresentedSurface()));
  auto* neutral = _data.neutral ? dynamic_cast<KORCurve*>(iManager.ComputeImage(_data.neutral)) : nullptr;
  KORDraftSurfaceTOV* copy = NewCopy(iManager.GetFactory(), image, neutral);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

KORCurve* KORDraftSurfaceTOV::MovedNeutral(KORTransfoManager& iManager) const
{
  if (!_data.neutral)
    return nullptr;
  KORCurve* image = nullptr;
  KORMathTransformation1D* map = nullptr;
  iManager.ComputeW(_data.neutral, image, map);
  return image ? image : _data.neutral;
}

namespace
{
// The draft direction under iTransformation, renormalised.
void DraftSurfaceMoveDirection(const KORMathTransformation& iTransformation, double ioDirection[3])
{
  KORMathVector moved = iTransformation * KORMathVector(ioDirection[0], ioDirection[1], ioDirection[2]);
  const double norm = moved.Norm();
  if (norm > 0.0)
    moved = moved / norm;
  moved.GetCoord(ioDirection[0], ioDirection[1], ioDirection[2]);
}
} // namespace

void KORDraftSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORDraftSurfaceTOV::Move3D");
  KORSurface* surface = MovedRepresented(iManager);
  KORCurve* neutral = MovedNeutral(iManager);
  if (neutral)
    DraftSurfaceMoveDirection(*transformation, _data.direction);
  if (neutral != _data.neutral)
    TakeNeutral(neutral);
  if (surface != GetRepresentedSurface())
    Represent(surface);
  IsModified();
}

KORGeometry* KORDraftSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORGeometry* linearImage = nullptr;
  KORGeoFactory* target = CopyTarget(iManager, "KORDraftSurfaceTOV::CloneAndMove3D", linearImage);
  if (!target)
    return linearImage;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  KORSurface* surface = MovedRepresented(iManager);
  KORCurve* neutral = MovedNeutral(iManager);
  KORDraftSurfaceTOV* copy = NewCopy(target, surface, neutral);
  if (neutral)
    DraftSurfaceMoveDirection(*transformation, copy->_data.direction);
  copy->IsModified();
  return static_cast<KORGeometry*>(static_cast<KORDraftSurface*>(copy->GetInterface()));
}

void KORDraftSurfaceTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                     KORListValKORString* oNames) const
{
  StartLinks("DraftSurface", oLinks, oTypes, oNames);
  AddLink(_data.neutral, 0, "NeutralCurve", oLinks, oTypes, oNames);
}

// --- Persistence -------------------------------------------------------------------------------------

long KORDraftSurfaceTOV::GetSize() const { return static_cast<long>(sizeof(KORDraftSurfaceTOV)); }

int KORDraftSurfaceTOV::GetType() const { return KORDraftSurfaceTOVConstants.typeNumber; }

void KORDraftSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  DumpLinkLine(oOutput, " DraftSurface Refers ", GetRepresentedSurface());
  if (_data.neutral)
    DumpLinkLine(oOutput, " Neutral is ", _data.neutral);
  oOutput << " DraftSurface of Type=  ";
  switch (_data.kind)
  {
  case KORDraftSurfaceTOVData::Plane:
    oOutput << " Plane " << KORTOVOutput::endl;
    oOutput << " LineScale = " << _data.lineScale << KORTOVOutput::endl;
    oOutput << " u : [ min= " << _data.min << " , max= " << _data.max << " ]" << KORTOVOutput::endl;
    oOutput << " U : [ u= " << _data.u << " , v= " << _data.v << " ]" << KORTOVOutput::endl;
    oOutput << " lengths = [ " << _data.startLength << " , " << _data.endLength << " ]" << KORTOVOutput::endl;
    break;
  case KORDraftSurfaceTOVData::Cone:
    oOutput << " Cone " << KORTOVOutput::endl;
    break;
  case KORDraftSurfaceTOVData::GenericRuled:
    oOutput << " GenericRuledSurface " << KORTOVOutput::endl;
    oOutput << " On interval = [ " << _data.curveLow << " , " << _data.curveHigh << " ]" << KORTOVOutput::endl;
    oOutput << " Direction = ( " << _data.direction[0] << " , " << _data.direction[1] << " , " << _data.direction[2]
            << " )" << KORTOVOutput::endl;
    oOutput << " Angle     = " << _data.angle << KORTOVOutput::endl;
    break;
  default:
    oOutput << " UNKNOWN " << KORTOVOutput::endl;
    break;
  }
}

void KORDraftSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  const bool ruled = _data.kind == KORDraftSurfaceTOVData::GenericRuled;
  ioStream.WriteLinkedObjectsCount(ruled ? 2 : 1);
  ioStream.WriteObject(GetRepresentedSurface());
  if (ruled)
    ioStream.WriteObject(_data.neutral);
  ioStream.WriteShort(_data.orientation);
  if (_data.kind == KORDraftSurfaceTOVData::Cone)
  {
    ioStream.WriteShort(draftSurfaceConeCode);
    return;
  }
  if (_data.kind == KORDraftSurfaceTOVData::Plane)
  {
    ioStream.WriteShort(draftSurfacePlaneCode);
    ioStream.WriteDouble(_data.lineScale);
    ioStream.WriteDouble(_data.min);
    ioStream.WriteDouble(_data.max);
    ioStream.WriteDouble(_data.u);
    ioStream.WriteDouble(_data.v);
  }
  else
  {
    ioStream.WriteShort(draftSurfaceRuledCode);
    if (!ruled)
      return;
    ioStream.WriteDouble(_data.angle);
    for (double coordinate : _data.direction)
      ioStream.WriteDouble(coordinate);
    ioStream.WriteDouble(_data.curveLow);
    ioStream.WriteDouble(_data.curveHigh);
  }
  ioStream.WriteDouble(_data.startLength);
  ioStream.WriteDouble(_data.endLength);
}

void KORDraftSurfaceTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  if (links == 0)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
  KORSurface* surface = nullptr;
  UnStreamData(ioStream, surface, KORUseCountOnly);
  AdoptRepresented(surface);
  if (!surface)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
  if (links >= 2)
  {
    KORITOVObject* object = nullptr;
    ioStream.ReadObject(object);
    auto* neutral = dynamic_cast<KORCurve*>(object);
    if (object && !neutral)
      KORGeoThrowInternalError(0x20012);
    TakeNeutral(neutral);
  }
  ioStream.SkipRemainingLinkedObjectsToRead();
  short code = 0;
  ioStream.ReadShort(_data.orientation);
  ioStream.ReadShort(code);
  if (code == draftSurfaceConeCode)
  {
    _data.kind = KORDraftSurfaceTOVData::Cone;
    return;
  }
  _data.kind = code == draftSurfacePlaneCode ? KORDraftSurfaceTOVData::Plane : KORDraftSurfaceTOVData::GenericRuled;
  if (code == draftSurfacePlaneCode)
  {
    _data.lineScale = KORTOVRecordValues::ReadFinite(ioStream);
    _data.min = KORTOVRecordValues::ReadFinite(ioStream);
    _data.max = KORTOVRecordValues::ReadFinite(ioStream);
    _data.u = KORTOVRecordValues::ReadFinite(ioStream);
    _data.v = KORTOVRecordValues::ReadFinite(ioStream);
  }
  else if (code == draftSurfaceRuledCode)
  {
    // Older records stop before the definition, or before the lengths: those read as 0.
    if (ioStream.GetNumberOfBytesToRead() < 48)
    {
      _data.angle = 0.0;
      _data.direction[0] = _data.direction[1] = _data.direction[2] = 0.0;
      _data.curveLow = _data.curveHigh = 0.0;
    }
    else
    {
      _data.angle = KORTOVRecordValues::ReadFinite(ioStream);
      for (double& coordinate : _data.direction)
        coordinate = KORTOVRecordValues::ReadFinite(ioStream);
      KORTOVRecordValues::RequireSquareNorm(KORMathVector(_data.direction[0], _data.direction[1], _data.direction[2]));
      _data.curveLow = KORTOVRecordValues::ReadFinite(ioStream);
      _data.curveHigh = KORTOVRecordValues::ReadFinite(ioStream);
    }
    if (ioStream.GetNumberOfBytesToRead() < 16)
    {
      _data.startLength = _data.endLength = 0.0;
      return;
    }
  }
  else
    return;
  _data.startLength = KORTOVRecordValues::ReadFinite(ioStream);
  _data.endLength = KORTOVRecordValues::ReadFinite(ioStream);
}
