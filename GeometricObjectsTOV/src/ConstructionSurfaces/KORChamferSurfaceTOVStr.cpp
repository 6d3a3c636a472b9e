#include "KORChamferSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORChamferSurface.h"
#include "KORCloneManager.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLinearTransfoSurface.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathTransformation2D.h"
#include "KORRawCollint.h"
#include "KORString.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

// Copies, moves, links, dump and record of the chamfer surface.

namespace
{
const char* ChamferKindName(long iKind)
{
  switch (iKind)
  {
  case KORChamferSurfaceTOVData::GenericRuled:
    return "GenericRuled";
  case KORChamferSurfaceTOVData::Cone:
    return "Cone";
  case KORChamferSurfaceTOVData::Plane:
    return "Plane";
  default:
    return "Unknown";
  }
}
} // namespace

void KORChamferSurfaceTOV::Clear()
{
  ReleaseInputs();
  KORSpecSurfaceTOV::Clear();
}

KORChamferSurfaceTOV* KORChamferSurfaceTOV::NewCopy(KORGeoFactory* iTarget, KORSurface* iSurface,
                                                    const Inputs& iInputs) const
{
  auto* copy = KORCurveServices::NewInFactory<KORChamferSurfaceTOV>(iTarget);
  try
  {
    copy->_data = _data;
    // The copied pointers are not held by the copy until it takes them.
    copy->_data.support1 = nullptr;
    copy->_data.support2 = nullptr;
    copy->_data.contact1 = nullptr;
    copy->_data.contact2 = nullptr;
    copy->Represent(iSurface);
    if (iInputs.support1)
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

KORITOVObject* KORChamferSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  auto* image = dynamic_cast<KORSurface*>(ImageOf(iManager, GetRepresentedSurface()));
  Inputs inputs;
  if (_data.support1)
    inputs = Inputs{dynamic_cast<KORSurface*>(ImageOf(iManager, _data.support1)),
                    dynamic_cast<KORSurface*>(ImageOf(iManager, _data.support2)),
                    ImageOf(iManager, _data.contact1), ImageOf(iManager, _data.contact2)};
  KORChamferSurfaceTOV* copy = NewCopy(iManager.GetFactory(), image, inputs);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

KORChamferSurfaceTOV::Inputs KORChamferSurfaceTOV::MovedInputs(KORTransfoManager& iManager, long& oOrientation1,
                                                               long& oOrientation2) const
{
  oOrientation1 = _data.orientation1;
  oOrientation2 = _data.orientation2;
  if (!_data.support1)
    return Inputs{};
  long change = 1;
  iManager.GetOrientationChange(change);
  Inputs moved = GetInputs();
  auto moveSupport = [&](KORSurface* iSupport, KORSurface*& oImage, long& ioOrientation) {
    if (!iSupport)
      return;
    KORSurface* image = nullptr;
    KORMathTransformation2D* map = nullptr;
    iManager.ComputeUV(iSupport, image, map);
    if (image)
      oImage = image;
    ioOrientation = ioOrientation * change * MapSign(map);
  };
  moveSupport(_data.support1, moved.support1, oOrientation1);
  moveSupport(_data.support2, moved.support2, oOrientation2);
  if (KORGeometry* image = ImageOf(iManager, _data.contact1))
    moved.contact1 = image;
  if (KORGeometry* image = ImageOf(iManager, _data.contact2))
    moved.contact2 = image;
  return moved;
}

void KORChamferSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  KORSurface* surface = MovedRepresented(iManager);
  long orientation1 = 0;
  long orientation2 = 0;
  const Inputs inputs = MovedInputs(iManager, orientation1, orientation2);
  Represent(surface);
  if (inputs.support1)
    TakeInputs(inputs);
  _data.orientation1 = orientation1;
  _data.orientation2 = orientation2;
  IsModified();
}

KORGeometry* KORChamferSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORGeometry* linearImage = nullptr;
  KORGeoFactory* target = CopyTarget(iManager, "KORChamferSurfaceTOV::CloneAndMove3D", linearImage);
  if (!target)
    return linearImage;
  KORSurface* surface = MovedRepresented(iManager);
  long orientation1 = 0;
  long orientation2 = 0;
  const Inputs inputs = MovedInputs(iManager, orientation1, orientation2);
  KORChamferSurfaceTOV* copy = NewCopy(target, surface, inputs);
  copy->_data.orientation1 = orientation1;
  copy->_data.orientation2 = orientation2;
  copy->IsModified();
  return static_cast<KORGeometry*>(static_cast<KORChamferSurface*>(copy->GetInterface()));
}

void KORChamferSurfaceTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                       KORListValKORString* oNames) const
{
  StartLinks("ChamferSurface", oLinks, oTypes, oNames);
  if (!_data.support1)
    return;
  AddLink(_data.support1, 0, "Surface1", oLinks, oTypes, oNames);
  AddLink(_data.support2, 0, "Surface2", oLinks, oTypes, oNames);
  AddLink(_data.contact1, 0, "Contact1", oLinks, oTypes, oNames);
  AddLink(_data.contact2, 0, "Contact2", oLinks, oTypes, oNames);
}

// --- Persistence -------------------------------------------------------------------------------------

long KORChamferSurfaceTOV::GetSize() const { return static_cast<long>(sizeof(KORChamferSurfaceTOV)); }

int KORChamferSurfaceTOV::GetType() const { return KORChamferSurfaceTOVConstants.typeNumber; }

void KORChamferSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " ChamferSurface of Type : " << ChamferKindName(_data.kind) << KORTOVOutput::endl;
  oOutput << " BordersWithSupportsSwapped : " << _data.bordersSwapped << KORTOVOutput::endl;
  DumpLink(oOutput, " Refers to Surface ", GetRepresentedSurface());
  oOutput << KORTOVOutput::endl;
  if (_data.support1)
  {
    DumpLink(oOutput, " Surface 1 is ", _data.support1);
    oOutput << " with orientation " << _data.orientation1 << KORTOVOutput::endl;
  }
  if (_data.support2)
  {
    DumpLink(oOutput, " Surface 2 is ", _data.support2);
    oOutput << " with orientation " << _data.orientation2 << KORTOVOutput::endl;
  }
  if (_data.contact1)
  {
    DumpLink(oOutput, " Contact 1 is ", _data.contact1);
    oOutput << KORTOVOutput::endl;
  }
  if (_data.contact2)
  {
    DumpLink(oOutput, " Contact 2 is ", _data.contact2);
    oOutput << KORTOVOutput::endl;
  }
}

void KORChamferSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(_data.support1 ? 5 : 1);
  ioStream.WriteObject(GetRepresentedSurface());
  if (_data.support1)
  {
    ioStream.WriteObject(_data.support1);
    ioStream.WriteObject(_data.support2);
    ioStream.WriteObject(_data.contact1);
    ioStream.WriteObject(_data.contact2);
  }
  const long kind = _data.kind;
  const bool known = kind == KORChamferSurfaceTOVData::Cone || kind == KORChamferSurfaceTOVData::Plane;
  ioStream.WriteShort(static_cast<short>(known ? kind : 0));
  ioStream.WriteShort(_data.bordersSwapped);
  if (_data.support1)
  {
    ioStream.WriteShort(static_cast<short>(_data.orientation1));
    ioStream.WriteShort(static_cast<short>(_data.orientation2));
  }
}

void KORChamferSurfaceTOV::UnStream(KORTOVStream& ioStream)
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
    // Held as soon as read, so that Clear gives back what was taken even when the record stops short.
    const unsigned long available = links - 1 < 4 ? links - 1 : 4;
    for (unsigned long i = 0; i < available; ++i)
    {
      KORITOVObject* object = nullptr;
      ioStream.ReadObject(object);
      KORGeometry* input = LinkAs<KORGeometry>(object);
      KORSurface* support = nullptr;
      if (i < 2 && input)
      {
        support = dynamic_cast<KORSurface*>(input);
        if (!support)
          KORGeoThrowInternalError(0x20012);
      }
      SubscribeTo(input, nullptr, KORUseCountOnly);
      if (i == 0)
        _data.support1 = support;
      else if (i == 1)
        _data.support2 = support;
      else if (i == 2)
        _data.contact1 = input;
      else
        _data.contact2 = input;
    }
  }
  ioStream.SkipRemainingLinkedObjectsToRead();
  short kind = 0;
  ioStream.ReadShort(kind);
  _data.kind = (kind == KORChamferSurfaceTOVData::Cone || kind == KORChamferSurfaceTOVData::Plane)
                 ? static_cast<long>(kind)
                 : static_cast<long>(KORChamferSurfaceTOVData::GenericRuled);
  ioStream.ReadShort(_data.bordersSwapped);
  _data.orientation1 = 0;
  _data.orientation2 = 0;
  if (ioStream.GetNumberOfBytesToRead() == 0)
    return;
  short orientation1 = 0;
  short orientation2 = 0;
  ioStream.ReadShort(orientation1);
  ioStream.ReadShort(orientation2);
  _data.orientation1 = orientation1;
  _data.orientation2 = orientation2;
}
