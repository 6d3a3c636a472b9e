#include "KORSweepSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeoFactory.h"
#include "KORGeoFactoryImpl.h"
#include "KORGeoThrow.h"
#include "KORLinearTransfoSurface.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORNurbsSurface.h"
#include "KORRawCollint.h"
#include "KORString.h"
#include "KORSweepSurface.h"
#include "KORTOVClassTailImpl.h"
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
  BindInterfaceInPlace<TIEKORSweepSurface<KORSweepSurfaceTOV>>(this);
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
  // The copy is the sweep's own part: no warning meant for callers of the deprecated copy-creator.
  KORNurbsSurface* copy = KORGeoFactoryImpl::CopyNurbsSurface(*factory, surface);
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
  auto* image = dynamic_cast<KORSurface*>(ImageOf(iManager, GetRepresentedSurface()));
  KORSweepSurfaceTOV* copy = NewCopy(iManager.GetFactory(), image);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORSweepSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  KORSurface* image = MovedRepresented(iManager);
  if (image != GetRepresentedSurface())
    LinkRepresented(image, KORFullSubscription);
  IsModified();
}

KORGeometry* KORSweepSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORGeometry* linearImage = nullptr;
  KORGeoFactory* target = CopyTarget(iManager, "KORSweepSurfaceTOV::CloneAndMove3D", linearImage);
  if (!target)
    return linearImage;
  KORSweepSurfaceTOV* copy = NewCopy(target, MovedRepresented(iManager));
  copy->IsModified();
  return static_cast<KORGeometry*>(static_cast<KORSweepSurface*>(copy->GetInterface()));
}

void KORSweepSurfaceTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                     KORListValKORString* oNames) const
{
  StartLinks("SweepSurface", oLinks, oTypes, oNames);
}

// --- Persistence -------------------------------------------------------------------------------------

long KORSweepSurfaceTOV::GetSize() const { return static_cast<long>(sizeof(KORSweepSurfaceTOV)); }

int KORSweepSurfaceTOV::GetType() const { return KORSweepSurfaceTOVConstants.typeNumber; }

void KORSweepSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump SweepSurfaceTOV values : " << KORTOVOutput::endl;
  oOutput << "  ----------------------------  " << KORTOVOutput::endl;
  DumpLinkLine(oOutput, " Refers to Surface ", GetRepresentedSurface());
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
