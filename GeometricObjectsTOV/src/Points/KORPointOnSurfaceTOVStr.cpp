#include "KORPointOnSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORError.h"
#include "KORGeoThrow.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathOutput.h"
#include "KORParamData.h"
#include "KORRawCollint.h"
#include "KORSurParamReference.h"
#include "KORSurface.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

// Dump, record, size, links and copy of the point on a surface.

long KORPointOnSurfaceTOV::GetSize() const { return static_cast<long>(sizeof(KORPointOnSurfaceTOV)); }

int KORPointOnSurfaceTOV::GetType() const { return KORPointOnSurfaceTOVConstants.typeNumber; }

void KORPointOnSurfaceTOV::Clear()
{
  SubscribeTo(nullptr, _data.surface, KORFullSubscription);
  _data.surface = nullptr;
  KORPPointTOV::Clear();
}

void KORPointOnSurfaceTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType,
                                       KORRawCollint* oTypes, KORListValKORString* oNames) const
{
  KORPPointTOV::GetLinksTOV(oLinks, iLinkType, oTypes, oNames);
  AddLink(_data.surface, 0, "Support", oLinks, oTypes, oNames);
}

KORITOVObject* KORPointOnSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  auto* image = dynamic_cast<KORSurface*>(iManager.ComputeImage(_data.surface));
  if (!image)
    KORGeoThrowInternalError(0x20002, IsA());
  auto* copy = KORCurveServices::NewInFactory<KORPointOnSurfaceTOV>(iManager.GetFactory());
  copy->_data.u = _data.u;
  copy->_data.v = _data.v;
  copy->SubscribeTo(image, nullptr, KORFullSubscription);
  copy->_data.surface = image;
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORPointOnSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump Point on Surface values :" << KORTOVOutput::endl;
  oOutput << " ______________________________" << KORTOVOutput::endl;
  oOutput << " Parameter is " << _data.u << "," << _data.v << KORTOVOutput::endl;
  const KORTOVObject* surface = GetImpl(_data.surface);
  oOutput << " Supporting surface is " << (surface ? surface->IsA() : "") << " "
          << (surface ? surface->GetPersistentTag() : 0UL) << KORTOVOutput::endl;
  if (!KORTOVDebug::XotStreamOn)
    oOutput << " Evaluate Cartesian Coordinates : " << Position() << KORTOVOutput::endl;
}

void KORPointOnSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_data.surface);
  ioStream.WriteDouble(_data.u);
  ioStream.WriteDouble(_data.v);
}

void KORPointOnSurfaceTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  KORTOVRecordValues::Require(links != 0);
  KORITOVObject* link = nullptr;
  ioStream.ReadObject(link);
  auto* surface = dynamic_cast<KORSurface*>(link);
  KORTOVRecordValues::Require(surface != nullptr);
  ioStream.SkipRemainingLinkedObjectsToRead();
  double u = KORTOVRecordValues::ReadFinite(ioStream);
  double v = KORTOVRecordValues::ReadFinite(ioStream);
  // An older record holds local values followed by their patch numbers.
  if (ioStream.GetNumberOfBytesToRead() >= 8)
  {
    long patchU = 0;
    long patchV = 0;
    ioStream.ReadLong(patchU);
    ioStream.ReadLong(patchV);
    const KORSurParamReference* reference = surface->GetParamReference();
    KORTOVRecordValues::Require(reference != nullptr);
    // Patch numbers that the surface does not have make the record unreadable.
    try
    {
      u = reference->ComputeGlobalParamU(KORParamData{u, patchU});
      v = reference->ComputeGlobalParamV(KORParamData{v, patchV});
    }
    catch (const KORError&)
    {
      KORTOVRecordValues::Refuse();
    }
    KORTOVRecordValues::RequireFinite({u, v});
  }
  SubscribeTo(surface, _data.surface, KORFullSubscription);
  _data.surface = surface;
  _data.u = u;
  _data.v = v;
}
