#include "KORSweepSegmentSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLinearTransfoSurface.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORRawCollint.h"
#include "KORString.h"
#include "KORSweepSegmentSurface.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

// Copies, moves, links, dump and record of the sweep segment surface.

namespace
{
// A linked object of the record read as geometry (null for a null tag); anything else is a corrupted
// container.
KORGeometry* SweepSegmentReadGeometry(KORITOVObject* iObject)
{
  if (!iObject)
    return nullptr;
  auto* geometry = dynamic_cast<KORGeometry*>(iObject);
  if (!geometry)
    KORGeoThrowInternalError(0x20012);
  return geometry;
}

} // namespace

void KORSweepSegmentSurfaceTOV::Clear()
{
  ReleaseInputs();
  KORSpecSurfaceTOV::Clear();
}

KORSweepSegmentSurfaceTOV* KORSweepSegmentSurfaceTOV::NewCopy(KORGeoFactory* iTarget, KORSurface* iSurface,
                                                              const Inputs& iInputs) const
{
  auto* copy = KORCurveServices::NewInFactory<KORSweepSegmentSurfaceTOV>(iTarget);
  try
  {
    copy->_data = _data;
    copy->Represent(iSurface);
    if (iInputs.support)
      copy->TakeInputs(iInputs);
  }
  catch (...)
  {
    copy->Clear();
    KORCurveServices::Discard(iTarget, copy->GetInterface());
    throw;
  }
  return copy;
}

KORITOVObject* KORSweepSegmentSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  auto* image = dynamic_cast<KORSurface*>(ImageOf(iManager, GetRepresentedSurface()));
  Inputs inputs;
  if (_support)
    inputs = Inputs{ImageOf(iManager, _support), ImageOf(iManager, _guide),
                    ImageOf(iManager, _supportContact), ImageOf(iManager, _guideContact)};
  KORSweepSegmentSurfaceTOV* copy = NewCopy(iManager.GetFactory(), image, inputs);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

KORSweepSegmentSurfaceTOV::Inputs KORSweepSegmentSurfaceTOV::MovedInputs(KORTransfoManager& iManager) const
{
  if (!_support)
    return Inputs{};
  Inputs moved = GetInputs();
  if (auto* support = dynamic_cast<KORSurface*>(_support))
  {
    KORSurface* image = nullptr;
    KORMathTransformation2D* map = nullptr;
    iManager.ComputeUV(support, image, map);
    if (image)
      moved.support = image;
  }
  if (auto* guide = dynamic_cast<KORCurve*>(_guide))
  {
    KORCurve* image = nullptr;
    KORMathTransformation1D* map = nullptr;
    iManager.ComputeW(guide, image, map);
    if (image)
      moved.guide = image;
  }
  if (KORGeometry* image = ImageOf(iManager, _supportContact))
    moved.supportContact = image;
  if (KORGeometry* image = ImageOf(iManager, _guideContact))
    moved.guideContact = image;
  return moved;
}

void KORSweepSegmentSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  KORSurface* surface = MovedRepresented(iManager);
  const Inputs inputs = MovedInputs(iManager);
  Represent(surface);
  if (inputs.support)
    TakeInputs(inputs);
  IsModified();
}

KORGeometry* KORSweepSegmentSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORGeometry* linearImage = nullptr;
  KORGeoFactory* target = CopyTarget(iManager, "KORSweepSegmentSurfaceTOV::CloneAndMove3D", linearImage);
  if (!target)
    return linearImage;
  KORSurface* surface = MovedRepresented(iManager);
  KORSweepSegmentSurfaceTOV* copy = NewCopy(target, surface, MovedInputs(iManager));
  copy->IsModified();
  return static_cast<KORGeometry*>(static_cast<KORSweepSegmentSurface*>(copy->GetInterface()));
}

void KORSweepSegmentSurfaceTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                            KORListValKORString* oNames) const
{
  StartLinks("SweepSegmentSurface", oLinks, oTypes, oNames);
  if (!_support)
    return;
  AddLink(_support, 0, "Support", oLinks, oTypes, oNames);
  AddLink(_guide, 0, "Guide", oLinks, oTypes, oNames);
  AddLink(_supportContact, 0, "ContactSupport", oLinks, oTypes, oNames);
  AddLink(_guideContact, 0, "ContactGuide", oLinks, oTypes, oNames);
}

// --- Persistence -------------------------------------------------------------------------------------

long KORSweepSegmentSurfaceTOV::GetSize() const { return static_cast<long>(sizeof(KORSweepSegmentSurfaceTOV)); }

int KORSweepSegmentSurfaceTOV::GetType() const { return KORSweepSegmentSurfaceTOVConstants.typeNumber; }

void KORSweepSegmentSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump SweepSegmentSurface values : " << KORTOVOutput::endl;
  oOutput << " --------------------------- " << KORTOVOutput::endl;
  oOutput << " BordersWithSupportsSwapped : " << _data.bordersSwapped << KORTOVOutput::endl;
  DumpLinkLine(oOutput, " Refers to Surface ", GetRepresentedSurface());
  if (_support)
    DumpLinkLine(oOutput, " Support is ", _support);
  if (_guide)
    DumpLinkLine(oOutput, " Guide is ", _guide);
  if (_supportContact)
    DumpLinkLine(oOutput, " Contact Support is ", _supportContact);
  if (_guideContact)
    DumpLinkLine(oOutput, " Contact Guide is ", _guideContact);
}

void KORSweepSegmentSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(_support ? 5 : 1);
  ioStream.WriteObject(GetRepresentedSurface());
  if (_support)
  {
    ioStream.WriteObject(_support);
    ioStream.WriteObject(_guide);
    ioStream.WriteObject(_supportContact);
    ioStream.WriteObject(_guideContact);
  }
  const long kind = _data.kind;
  const bool known = kind == KORSweepSegmentSurfaceTOVData::Cone || kind == KORSweepSegmentSurfaceTOVData::Plane;
  ioStream.WriteShort(static_cast<short>(known ? kind : 0));
  ioStream.WriteShort(_data.bordersSwapped);
}

void KORSweepSegmentSurfaceTOV::UnStream(KORTOVStream& ioStream)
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
  // The inputs come as one group of four; a shorter group is read as far as it goes.
  KORGeometry* inputs[4] = {nullptr, nullptr, nullptr, nullptr};
  const unsigned long available = links - 1 < 4 ? links - 1 : 4;
  for (unsigned long i = 0; i < available; ++i)
  {
    KORITOVObject* object = nullptr;
    ioStream.ReadObject(object);
    inputs[i] = SweepSegmentReadGeometry(object);
    SubscribeTo(inputs[i], nullptr, KORUseCountOnly);
    // Held from here on, so that Clear gives back what was taken even when the record stops short.
    _support = inputs[0];
    _guide = inputs[1];
    _supportContact = inputs[2];
    _guideContact = inputs[3];
  }
  ioStream.SkipRemainingLinkedObjectsToRead();
  short kind = 0;
  ioStream.ReadShort(kind);
  _data.kind = (kind == KORSweepSegmentSurfaceTOVData::Cone || kind == KORSweepSegmentSurfaceTOVData::Plane)
                 ? static_cast<long>(kind)
                 : static_cast<long>(KORSweepSegmentSurfaceTOVData::GenericRuled);
  ioStream.ReadShort(_data.bordersSwapped);
}
