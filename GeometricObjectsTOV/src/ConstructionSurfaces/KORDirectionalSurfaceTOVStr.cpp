#include "KORDirectionalSurfaceTOV.h"

#include "KORGeoThrow.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORPCurve.h"
#include "KORRawCollint.h"
#include "KORString.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <vector>

// Links, dump and record of the directional surface.

void KORDirectionalSurfaceTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                           KORListValKORString* oNames) const
{
  oLinks.RemoveAll();
  if (oTypes)
    oTypes->RemoveAll();
  if (oNames)
    oNames->RemoveAll();
  if (KORSurface* represented = GetRepresentedSurface())
    oLinks.Append(represented);
  if (_data.profile)
    oLinks.Append(_data.profile);
  if (oTypes)
  {
    oTypes->Append(2);
    oTypes->Append(0);
  }
  if (oNames)
  {
    oNames->Append(KORString("DirectionalSurface"));
    oNames->Append(KORString("Contact"));
  }
}

long KORDirectionalSurfaceTOV::GetSize() const { return static_cast<long>(sizeof(KORDirectionalSurfaceTOV)); }

int KORDirectionalSurfaceTOV::GetType() const { return KORDirectionalSurfaceTOVConstants.typeNumber; }

void KORDirectionalSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump DirectionalSurface values : " << KORTOVOutput::endl;
  oOutput << " -------------------------------- " << KORTOVOutput::endl;
  const KORSurface* represented = GetRepresentedSurface();
  const KORTOVObject* surface = represented ? GetImpl(represented) : nullptr;
  oOutput << " Refers to Surface ";
  if (surface)
    oOutput << surface->IsA() << " " << surface->GetPersistentTag();
  oOutput << KORTOVOutput::endl;
  const KORTOVObject* profile = _data.profile ? GetImpl(_data.profile) : nullptr;
  oOutput << " Contact curve is a ";
  if (profile)
    oOutput << profile->IsA() << " " << profile->GetPersistentTag();
  oOutput << KORTOVOutput::endl;
  oOutput << " On interval = [ " << _data.low << " , " << _data.high << " ]" << KORTOVOutput::endl;
  oOutput << " Length = " << _data.length << KORTOVOutput::endl;
  oOutput << " Angle  = " << _data.angle << KORTOVOutput::endl;
}

void KORDirectionalSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(2);
  ioStream.WriteObject(GetRepresentedSurface());
  ioStream.WriteObject(_data.profile);
  ioStream.WriteDouble(_data.length);
  ioStream.WriteDouble(_data.angle);
  ioStream.WriteDouble(_data.low);
  ioStream.WriteDouble(_data.high);
}

void KORDirectionalSurfaceTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  if (links != 2)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
  KORSurface* represented = nullptr;
  UnStreamData(ioStream, represented, KORUseCountOnly);
  AdoptRepresented(represented);
  KORCurve* curve = nullptr;
  UnStreamData(ioStream, curve, KORFullSubscription);
  _data.profile = dynamic_cast<KORPCurve*>(curve);
  _profileHeld = _data.profile != nullptr;
  // The profile must be a curve on a surface: another curve's link is given back at once.
  if (curve && !_data.profile)
    SubscribeTo(nullptr, curve, KORFullSubscription);
  ioStream.SkipRemainingLinkedObjectsToRead();
  // Every query goes to the represented surface.
  if (!represented || (curve && !_data.profile))
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
  const std::vector<double> values = KORTOVRecordValues::ReadFinite(ioStream, 4);
  _data.length = values[0];
  _data.angle = values[1];
  _data.low = values[2];
  _data.high = values[3];
}
