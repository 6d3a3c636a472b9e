#include "KORProcOffsetSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLinearTransfoSurface.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathTransformation2D.h"
#include "KORProcOffsetSurface.h"
#include "KORRawCollint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurParamReference.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"
#include "Surfaces/KOROffsetMoves.h"

#include <vector>

// Copies, moves, links, dump and record of the procedural offset surface.

void KORProcOffsetSurfaceTOV::Clear()
{
  KORSurfaceTOV::Clear();
  if (_basisHeld && _basis)
    SubscribeTo(nullptr, _basis, KORFullSubscription);
  _basisHeld = false;
}

void KORProcOffsetSurfaceTOV::NextSubscriber(KORGeometryTOV* iNext) { _next = iNext; }
KORGeometryTOV* KORProcOffsetSurfaceTOV::NextSubscriber() const { return _next; }
void KORProcOffsetSurfaceTOV::PreviousSubscriber(KORGeometryTOV* iPrevious) { _previous = iPrevious; }
KORGeometryTOV* KORProcOffsetSurfaceTOV::PreviousSubscriber() const { return _previous; }

// --- Copies and moves --------------------------------------------------------------------------

KORProcOffsetSurfaceTOV* KORProcOffsetSurfaceTOV::NewCopy(KORGeoFactory* iTarget, KORSurface* iBasis) const
{
  auto* copy = KORCurveServices::NewInFactory<KORProcOffsetSurfaceTOV>(iTarget);
  try
  {
    copy->LinkBasis(iBasis);
    copy->_offset = _offset;
    copy->_uLow = _uLow;
    copy->_vLow = _vLow;
    copy->_uHigh = _uHigh;
    copy->_vHigh = _vHigh;
  }
  catch (...)
  {
    copy->Clear();
    KORCurveServices::Discard(iTarget, copy->GetInterface());
    throw;
  }
  return copy;
}

KORITOVObject* KORProcOffsetSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  KORSurface* image = _basis ? dynamic_cast<KORSurface*>(iManager.ComputeImage(_basis)) : nullptr;
  KORProcOffsetSurfaceTOV* copy = NewCopy(iManager.GetFactory(), image ? image : _basis);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORProcOffsetSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  if (!iManager.IsSimilitude(nullptr))
    KORGeoThrowInternalError(0x20008, "KORProcOffsetSurfaceTOV::Move3D");
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  const double factor = KOROffsetMoves::Factor(iManager, _basis, image, map);
  if (map)
    KOROffsetMoves::MovedLimits(iManager, static_cast<KORSurface*>(GetInterface()), *map)
      .GetExtremities(_uLow, _vLow, _uHigh, _vHigh);
  if (image && image != _basis)
    LinkBasis(image);
  _offset *= factor;
  IsModified();
}

KORGeometry* KORProcOffsetSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORGeometry* linearImage = nullptr;
  KORGeoFactory* target = CopyTarget(iManager, "KORProcOffsetSurfaceTOV::CloneAndMove3D", linearImage);
  if (!target)
    return linearImage;
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  const double factor = KOROffsetMoves::Factor(iManager, _basis, image, map);
  KORProcOffsetSurfaceTOV* copy = NewCopy(target, image ? image : _basis);
  if (map)
    KOROffsetMoves::MovedLimits(iManager, static_cast<KORSurface*>(GetInterface()), *map)
      .GetExtremities(copy->_uLow, copy->_vLow, copy->_uHigh, copy->_vHigh);
  copy->_offset *= factor;
  copy->IsModified();
  return static_cast<KORGeometry*>(static_cast<KORProcOffsetSurface*>(copy->GetInterface()));
}

void KORProcOffsetSurfaceTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                          KORListValKORString* oNames) const
{
  ClearLinks(oLinks, oTypes, oNames);
  AddLink(_basis, 0, "Reference", oLinks, oTypes, oNames);
}

// --- Persistence -------------------------------------------------------------------------------

long KORProcOffsetSurfaceTOV::GetSize() const { return static_cast<long>(sizeof(KORProcOffsetSurfaceTOV)); }

int KORProcOffsetSurfaceTOV::GetType() const { return KORProcOffsetSurfaceTOVConstants.typeNumber; }

void KORProcOffsetSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump OffsetSurface values : " << KORTOVOutput::endl;
  oOutput << " --------------------------- " << KORTOVOutput::endl;
  oOutput << " Offset is " << _offset << KORTOVOutput::endl;
  oOutput << " Reference is ";
  if (const KORTOVObject* basis = _basis ? GetImpl(_basis) : nullptr)
    oOutput << basis->IsA() << basis->GetPersistentTag();
  oOutput << KORTOVOutput::endl;
  oOutput << " Trimmed by " << KORTOVOutput::endl;
  oOutput << " MinU = " << _uLow << " / MaxU = " << _uHigh << KORTOVOutput::endl;
  oOutput << " MinV = " << _vLow << " / MaxV = " << _vHigh << KORTOVOutput::endl;
}

void KORProcOffsetSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_basis);
  ioStream.WriteDouble(_offset);
  ioStream.WriteDouble(_uLow);
  ioStream.WriteDouble(_vLow);
  ioStream.WriteDouble(_uHigh);
  ioStream.WriteDouble(_vHigh);
}

void KORProcOffsetSurfaceTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  if (links == 0)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
  KORSurface* basis = nullptr;
  UnStreamData(ioStream, basis, KORFullSubscription);
  ioStream.SkipRemainingLinkedObjectsToRead();
  // The subscription taken by the reading is the one this surface holds.
  _basis = basis;
  _basisHeld = basis != nullptr;
  if (!basis)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
  const std::vector<double> values = KORTOVRecordValues::ReadFinite(ioStream, 5);
  _offset = values[0];
  double limits[4] = {values[1], values[2], values[3], values[4]};
  // Older records give each limit as a local value followed by its patch number.
  if (ioStream.GetNumberOfBytesToRead() > 0)
  {
    KORTOVRecordValues::RequireRoom(ioStream, 16);
    const KORSurParamReference* reference = basis->GetParamReference();
    for (int k = 0; k < 4; ++k)
    {
      long patch = 1;
      ioStream.ReadLong(patch);
      if (!reference)
        continue;
      const KORParamData data{limits[k], patch};
      limits[k] = (k % 2 == 0) ? reference->ComputeGlobalParamU(data) : reference->ComputeGlobalParamV(data);
    }
  }
  KORTOVRecordValues::RequireWithinModel({values[0], limits[0], limits[1], limits[2], limits[3]});
  _uLow = limits[0];
  _vLow = limits[1];
  _uHigh = limits[2];
  _vHigh = limits[3];
}
