#include "KORSweepSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLinearTransfoSurface.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORNurbsSurface.h"
#include "KORRawCollint.h"
#include "KORString.h"
#include "KORSweepSurface.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "TIE_KORSweepSurface.h"

// The sweep surface: its copy of a NURBS surface, copies, moves and record.

KORImplementTOVClass(KORSweepSurfaceTOV, KORSpecSurfaceTOV)
KORImplementTIE(KORSweepSurface, KORSweepSurfaceTOV)
KORRegisterTOVType(KORSweepSurfaceTOV)

KORSweepSurfaceTOV::KORSweepSurfaceTOV() : _paramReference(this)
{
  SetInterface(CreateTIEKORSweepSurfaceKORSweepSurfaceTOV(this));
}

KORSweepSurfaceTOV::~KORSweepSurfaceTOV() = default;

const KORSurParamReference* KORSweepSurfaceTOV::GetParamReference() const { return &_paramReference; }

void KORSweepSurfaceTOV::Set(KORNurbsSurface* iSurface, short iModification)
{
  KORNurbsSurface* surface = iSurface;
  if (surface)
    surface = dynamic_cast<KORNurbsSurface*>(KORTOVDebug::kormkitf(surface));
  KORGeoFactory* factory = GetFactory();
  if (!factory)
    KORGeoThrowInternalError(0x20008, "KORSweepSurfaceTOV::Set");
  KORNurbsSurface* copy = factory->CreateNurbsSurface(surface);
  LinkRepresented(copy, KORFullSubscription);
  if (iModification)
    IsModified();
}

KORNurbsSurface* KORSweepSurfaceTOV::GetSweepSurface() const
{
  return dynamic_cast<KORNurbsSurface*>(GetRepresentedSurface());
}

void KORSweepSurfaceTOV::Clear()
{
  UnlinkRepresented(KORFullSubscription);
  KORSpecSurfaceTOV::Clear();
}

// --- Copies and moves --------------------------------------------------------------------------------

KORSweepSurfaceTOV* KORSweepSurfaceTOV::NewCopy(KORGeoFactory* iTarget, KORSurface* iSurface) const
{
  auto* copy = KORCurveServices::NewInFactory<KORSweepSurfaceTOV>(iTarget);
  try
  {
    copy->LinkRepresented(iSurface, KORFullSubscription);
  }
  catch (...)
  {
    copy->Clear();
    KORCurveServices::Discard(iTarget, copy->GetInterface());
    throw;
  }
  return copy;
}

KORITOVObject* KORSweepSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  KORSurface* represented = GetRepresentedSurface();
  auto* image = represented ? dynamic_cast<KORSurface*>(iManager.ComputeImage(represented)) : nullptr;
  KORSweepSurfaceTOV* copy = NewCopy(iManager.GetFactory(), image);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}


void KORSweepSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  KORSurface* image = MovedSurface(iManager);
  if (image != GetRepresentedSurface())
    LinkRepresented(image, KORFullSubscription);
  IsModified();
}

KORGeometry* KORSweepSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORSweepSurfaceTOV::CloneAndMove3D");
  KORGeoFactory* target = iManager.GetFactory();
  if (!target)
    target = GetContainer();
  if (!iManager.IsSimilitude(nullptr))
    return target->CreateLinearTransfoSurface(*transformation, const_cast<KORSurface*>(GetSurfaceInterface()));
  KORSweepSurfaceTOV* copy = NewCopy(target, MovedSurface(iManager));
  copy->IsModified();
  return static_cast<KORGeometry*>(static_cast<KORSweepSurface*>(copy->GetInterface()));
}

void KORSweepSurfaceTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                     KORListValKORString* oNames) const
{
  oLinks.RemoveAll();
  if (oTypes)
    oTypes->RemoveAll();
  if (oNames)
    oNames->RemoveAll();
  KORSurface* represented = GetRepresentedSurface();
  if (!represented)
    return;
  oLinks.Append(represented);
  if (oTypes)
    oTypes->Append(2);
  if (oNames)
    oNames->Append(KORString("SweepSurface"));
}

// --- Persistence -------------------------------------------------------------------------------------

long KORSweepSurfaceTOV::GetSize() const { return static_cast<long>(sizeof(KORSweepSurfaceTOV)); }

int KORSweepSurfaceTOV::GetType() const { return KORSweepSurfaceTOVConstants.typeNumber; }

void KORSweepSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump SweepSurfaceTOV values : " << KORTOVOutput::endl;
  oOutput << "  ----------------------------  " << KORTOVOutput::endl;
  const KORSurface* represented = GetRepresentedSurface();
  const KORTOVObject* object = represented ? GetImpl(represented) : nullptr;
  oOutput << " Refers to Surface ";
  if (object)
    oOutput << object->IsA() << " " << object->GetPersistentTag();
  oOutput << KORTOVOutput::endl;
}

void KORSweepSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(GetRepresentedSurface());
}

void KORSweepSurfaceTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  if (links == 0)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
  KORSurface* surface = nullptr;
  UnStreamData(ioStream, surface, KORFullSubscription);
  AdoptRepresented(surface);
  ioStream.SkipRemainingLinkedObjectsToRead();
  // Every query goes to the represented surface: a record without its NURBS surface is refused.
  if (!surface || !dynamic_cast<KORNurbsSurface*>(surface))
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
}
