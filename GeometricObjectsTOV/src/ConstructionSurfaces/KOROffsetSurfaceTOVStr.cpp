#include "KOROffsetSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLinearTransfoSurface.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathTransformation2D.h"
#include "KOROffsetSurface.h"
#include "KORRawCollint.h"
#include "KORSurLimits.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"
#include "Surfaces/KOROffsetMoves.h"

#include <vector>

// Copies, moves, links, dump and record of the offset surface.

namespace
{
// The dump names of the representation kinds.
const char* OffsetSurfaceKindName(int iKind)
{
  static const char* const names[] = {"ProcOffsetSurface", "Cylinder", "Sphere", "Torus", "Cone", "Plane"};
  return iKind >= 0 && iKind <= 5 ? names[iKind] : "Unknown";
}
} // namespace

void KOROffsetSurfaceTOV::Clear()
{
  KORSpecSurfaceTOV::Clear();
  UnlinkReference();
}

// --- Copies and moves --------------------------------------------------------------------------

KOROffsetSurfaceTOV* KOROffsetSurfaceTOV::NewCopy(KORGeoFactory* iTarget, KORSurface* iRepresented,
                                                  KORSurface* iReference) const
{
  auto* copy = KORCurveServices::NewInFactory<KOROffsetSurfaceTOV>(iTarget);
  try
  {
    copy->LinkReference(iReference);
    copy->LinkRepresented(iRepresented, KORUseCountOnly);
    copy->_kind = _kind;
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

KORITOVObject* KOROffsetSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  KORSurface* represented = GetRepresentedSurface();
  KORSurface* representedImage =
    represented ? dynamic_cast<KORSurface*>(iManager.ComputeImage(represented)) : nullptr;
  KORSurface* referenceImage = _reference ? dynamic_cast<KORSurface*>(iManager.ComputeImage(_reference)) : nullptr;
  KOROffsetSurfaceTOV* copy = NewCopy(iManager.GetFactory(), representedImage ? representedImage : represented,
                                      referenceImage ? referenceImage : _reference);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KOROffsetSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  if (!iManager.IsSimilitude(nullptr))
    KORGeoThrowInternalError(0x20008, "KOROffsetSurfaceTOV::Move3D");
  KORSurface* represented = GetRepresentedSurface();
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  iManager.ComputeUV(represented, image, map);
  if (map)
    StoreLimits(KOROffsetMoves::MovedLimits(iManager, static_cast<KORSurface*>(GetInterface()), *map));
  if (image && image != represented)
    LinkRepresented(image, KORUseCountOnly);
  KORSurface* referenceImage = nullptr;
  KORMathTransformation2D* referenceMap = nullptr;
  const double factor = KOROffsetMoves::Factor(iManager, _reference, referenceImage, referenceMap);
  if (referenceImage && referenceImage != _reference)
    LinkReference(referenceImage);
  _offset *= factor;
  IsModified();
}

KORGeometry* KOROffsetSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORGeometry* linearImage = nullptr;
  KORGeoFactory* target = CopyTarget(iManager, "KOROffsetSurfaceTOV::CloneAndMove3D", linearImage);
  if (!target)
    return linearImage;
  KORSurface* represented = GetRepresentedSurface();
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  iManager.ComputeUV(represented, image, map);
  KORSurface* referenceImage = nullptr;
  KORMathTransformation2D* referenceMap = nullptr;
  const double factor = KOROffsetMoves::Factor(iManager, _reference, referenceImage, referenceMap);
  KOROffsetSurfaceTOV* copy =
    NewCopy(target, image ? image : represented, referenceImage ? referenceImage : _reference);
  if (map)
    copy->SetLimits(KOROffsetMoves::MovedLimits(iManager, static_cast<KORSurface*>(GetInterface()), *map));
  copy->_offset *= factor;
  copy->IsModified();
  return static_cast<KORGeometry*>(static_cast<KOROffsetSurface*>(copy->GetInterface()));
}

void KOROffsetSurfaceTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                      KORListValKORString* oNames) const
{
  ClearLinks(oLinks, oTypes, oNames);
  AddLink(_reference, 0, "Reference", oLinks, oTypes, oNames);
  AddLink(GetRepresentedSurface(), 1, "OffsetSurface", oLinks, oTypes, oNames);
}

// --- Persistence -------------------------------------------------------------------------------

long KOROffsetSurfaceTOV::GetSize() const { return static_cast<long>(sizeof(KOROffsetSurfaceTOV)); }

int KOROffsetSurfaceTOV::GetType() const { return KOROffsetSurfaceTOVConstants.typeNumber; }

void KOROffsetSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " OffsetSurface of Type : " << OffsetSurfaceKindName(_kind) << KORTOVOutput::endl;
  oOutput << " Limits of OffsetSurface : " << KORTOVOutput::endl;
  oOutput << " MinU = " << _uLow << " / MaxU = " << _uHigh << KORTOVOutput::endl;
  oOutput << " MinV = " << _vLow << " / MaxV = " << _vHigh << KORTOVOutput::endl;
  oOutput << " Refers to Surface ";
  if (const KORSurface* represented = GetRepresentedSurface())
    oOutput << GetImpl(represented)->IsA() << " " << GetImpl(represented)->GetPersistentTag();
  oOutput << KORTOVOutput::endl;
  oOutput << " Offset is " << _offset << KORTOVOutput::endl;
  oOutput << " Reference is ";
  if (_reference)
    oOutput << GetImpl(_reference)->IsA() << GetImpl(_reference)->GetPersistentTag();
  oOutput << KORTOVOutput::endl;
}

void KOROffsetSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(2);
  ioStream.WriteObject(GetRepresentedSurface());
  ioStream.WriteObject(_reference);
  ioStream.WriteDouble(_offset);
  // A generic-fillet representation has no code of its own.
  ioStream.WriteShort(static_cast<short>(_kind >= KindCylinder && _kind <= KindPlane ? _kind : KindProcOffset));
  ioStream.WriteDouble(_uLow);
  ioStream.WriteDouble(_uHigh);
  ioStream.WriteDouble(_vLow);
  ioStream.WriteDouble(_vHigh);
}

void KOROffsetSurfaceTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  if (links < 2)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
  KORSurface* represented = nullptr;
  UnStreamData(ioStream, represented, KORUseCountOnly);
  AdoptRepresented(represented);
  KORSurface* reference = nullptr;
  UnStreamData(ioStream, reference, KORFullSubscription);
  _reference = reference;
  _referenceHeld = reference != nullptr;
  ioStream.SkipRemainingLinkedObjectsToRead();
  if (!represented || !reference)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
  _offset = KORTOVRecordValues::ReadWithinModel(ioStream, 1)[0];
  KORTOVRecordValues::RequireRoom(ioStream, 2);
  short kind = 0;
  ioStream.ReadShort(kind);
  _kind = kind >= KindProcOffset && kind <= KindPlane ? static_cast<int>(kind) : static_cast<int>(KindProcOffset);
  // Records written before the limits were kept end here: the reference's limits serve.
  if (ioStream.GetNumberOfBytesToRead() == 0)
  {
    KORSurLimits limits;
    reference->GetLimits(limits);
    StoreLimits(limits);
    return;
  }
  const std::vector<double> values = KORTOVRecordValues::ReadWithinModel(ioStream, 4);
  _uLow = values[0];
  _uHigh = values[1];
  _vLow = values[2];
  _vHigh = values[3];
}
