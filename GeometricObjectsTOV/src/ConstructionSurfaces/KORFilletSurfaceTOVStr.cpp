#include "KORFilletSurfaceTOV.h"

#include "KORConstantFilletTOVToolData.h"
#include "KORCurve.h"
#include "KORFilletSurface.h"
#include "KORGeoThrow.h"
#include "KORLaw.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORRawCollint.h"
#include "KORString.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"
#include "KORVariableFilletTOVToolData.h"

#include <vector>

// Links, dump and record of the fillet surface.

namespace
{
// A linked object of the record read as T (null for a null tag); anything else is a corrupted
// container.
template <class T> T* FilletReadLink(KORITOVObject* iObject)
{
  if (!iObject)
    return nullptr;
  auto* typed = dynamic_cast<T*>(iObject);
  if (!typed)
    KORGeoThrowInternalError(0x20012);
  return typed;
}

void FilletDumpLink(KORTOVOutput& oOutput, const char* iLabel, const KORBaseUnknown* iObject)
{
  const KORTOVObject* object = iObject ? KORTOVObject::GetImpl(iObject) : nullptr;
  oOutput << iLabel;
  if (object)
    oOutput << object->IsA() << " " << object->GetPersistentTag();
}

const char* FilletKindName(long iKind)
{
  switch (iKind)
  {
  case KORFilletSurfaceTOVData::GenericFillet:
    return " GenericFillet ";
  case KORFilletSurfaceTOVData::CircularSweep:
    return " CircularSweep ";
  case KORFilletSurfaceTOVData::Cylinder:
    return " Cylinder ";
  case KORFilletSurfaceTOVData::Torus:
    return " Torus ";
  case KORFilletSurfaceTOVData::Sphere:
    return " Sphere ";
  default:
    return " UNKOWN ";
  }
}

// Representation kind <-> record code.
short FilletRepresentationCode(long iKind)
{
  switch (iKind)
  {
  case KORFilletSurfaceTOVData::GenericFillet:
    return 4;
  case KORFilletSurfaceTOVData::Cylinder:
    return 1;
  case KORFilletSurfaceTOVData::Torus:
    return 2;
  case KORFilletSurfaceTOVData::Sphere:
    return 3;
  default:
    return 0;
  }
}

long FilletKindOfCode(short iCode)
{
  switch (iCode)
  {
  case 1:
    return KORFilletSurfaceTOVData::Cylinder;
  case 2:
    return KORFilletSurfaceTOVData::Torus;
  case 3:
    return KORFilletSurfaceTOVData::Sphere;
  case 4:
    return KORFilletSurfaceTOVData::GenericFillet;
  default:
    return KORFilletSurfaceTOVData::CircularSweep;
  }
}

// Tool kind <-> record code (0 without tool data).
short FilletToolCode(const KORFilletSurfaceTOVToolData* iTool)
{
  if (!iTool)
    return 0;
  switch (iTool->kind)
  {
  case KORFilletSurfaceTOVToolData::Variable:
    return 2;
  case KORFilletSurfaceTOVToolData::Constant:
    return 1;
  case KORFilletSurfaceTOVToolData::TriTangent:
    return 3;
  default:
    return 0;
  }
}
} // namespace

void KORFilletSurfaceTOV::ReleaseInputs()
{
  SubscribeTo(nullptr, _data.support1, KORUseCountOnly);
  SubscribeTo(nullptr, _data.support2, KORUseCountOnly);
  SubscribeTo(nullptr, _data.support3, KORUseCountOnly);
  SubscribeTo(nullptr, _data.contact1, KORUseCountOnly);
  SubscribeTo(nullptr, _data.contact2, KORUseCountOnly);
  SubscribeTo(nullptr, _data.contact3, KORUseCountOnly);
  _data.support1 = _data.support2 = _data.support3 = nullptr;
  _data.contact1 = _data.contact2 = _data.contact3 = nullptr;
}

void KORFilletSurfaceTOV::Clear()
{
  ReleaseInputs();
  ReleaseToolData();
  KORSpecSurfaceTOV::Clear();
}

void KORFilletSurfaceTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                      KORListValKORString* oNames) const
{
  oLinks.RemoveAll();
  if (oTypes)
    oTypes->RemoveAll();
  if (oNames)
    oNames->RemoveAll();
  auto add = [&](KORBaseUnknown* iObject, int iKind, const char* iName, bool iAlways) {
    if (!iObject && !iAlways)
      return;
    oLinks.Append(dynamic_cast<KORITOVObject*>(iObject));
    if (oTypes)
      oTypes->Append(iKind);
    if (oNames)
      oNames->Append(KORString(iName));
  };
  add(GetRepresentedSurface(), 2, "FilletSurface", false);
  const KORFilletSurfaceTOVToolData* tool = _data.toolData;
  if (!tool)
    return;
  add(_data.support1, 0, "Support1", false);
  add(_data.support2, 0, "Support2", false);
  add(_data.contact1, 0, "Contact1", false);
  add(_data.contact2, 0, "Contact2", false);
  if (tool->kind == KORFilletSurfaceTOVToolData::Variable)
  {
    add(tool->GetSpine(), 2, "Spine", false);
    add(tool->GetRadiusLaw(), 0, "RadiusLaw", false);
    add(tool->GetMappingLaw(), 0, "MappingLaw", false);
  }
  else if (tool->kind == KORFilletSurfaceTOVToolData::TriTangent)
  {
    add(_data.support3, 0, "Surface3", false);
    add(_data.contact3, 0, "Contact3", false);
  }
}

// --- Persistence -------------------------------------------------------------------------------------

long KORFilletSurfaceTOV::GetSize() const { return static_cast<long>(sizeof(KORFilletSurfaceTOV)); }

int KORFilletSurfaceTOV::GetType() const { return KORFilletSurfaceTOVConstants.typeNumber; }

void KORFilletSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " FilletSurface of Type = " << FilletKindName(_data.kind) << "\n";
  oOutput << " BordersWithSupportsSwapped : " << _data.bordersSwapped << "\n";
  FilletDumpLink(oOutput, " Refers to Surface ", GetRepresentedSurface());
  oOutput << "\n";
  oOutput << "  Radius        = " << _data.radius << "\n";
  oOutput << "  Configuration = " << _data.configuration << "\n";
  const KORFilletSurfaceTOVToolData* tool = _data.toolData;
  if (!tool)
    return;
  FilletDumpLink(oOutput, "  Support 1 is ", _data.support1);
  oOutput << " with orientation " << _data.orientation1 << "\n";
  FilletDumpLink(oOutput, "  Support 2 is ", _data.support2);
  oOutput << " with orientation " << _data.orientation2 << "\n";
  FilletDumpLink(oOutput, "  Contact 1 is ", _data.contact1);
  oOutput << "\n";
  FilletDumpLink(oOutput, "  Contact 2 is ", _data.contact2);
  oOutput << "\n";
  oOutput << " ToolData if of Type : ";
  switch (tool->kind)
  {
  case KORFilletSurfaceTOVToolData::Variable:
    oOutput << " VariableFillet " << "\n";
    FilletDumpLink(oOutput, "   Spine      = ", tool->GetSpine());
    oOutput << "\n";
    FilletDumpLink(oOutput, "   RadiusLaw  = ", tool->GetRadiusLaw());
    oOutput << "\n";
    FilletDumpLink(oOutput, "   MappingLaw = ", tool->GetMappingLaw());
    oOutput << "\n";
    break;
  case KORFilletSurfaceTOVToolData::Constant:
    oOutput << " ConstantFillet " << "\n";
    oOutput << "   Radius = " << tool->GetRadius() << "\n";
    break;
  case KORFilletSurfaceTOVToolData::TriTangent:
    oOutput << " TriTangentFillet " << "\n";
    FilletDumpLink(oOutput, "    Support 3 is ", _data.support3);
    oOutput << " with orientation " << _data.orientation3 << "\n";
    FilletDumpLink(oOutput, "    Contact 3 is ", _data.contact3);
    oOutput << "\n";
    break;
  default:
    oOutput << " Unkwnown " << "\n";
    break;
  }
}

void KORFilletSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  const KORFilletSurfaceTOVToolData* tool = _data.toolData;
  const short toolCode = FilletToolCode(tool);
  std::vector<KORBaseUnknown*> links = {GetRepresentedSurface()};
  if (toolCode != 0)
  {
    links.insert(links.end(), {_data.support1, _data.support2, _data.contact1, _data.contact2});
    if (toolCode == 2)
      links.insert(links.end(), {tool->GetSpine(), tool->GetRadiusLaw(), tool->GetMappingLaw()});
    else if (toolCode == 3)
      links.insert(links.end(), {_data.support3, _data.contact3});
  }
  ioStream.WriteLinkedObjectsCount(static_cast<unsigned long>(links.size()));
  for (KORBaseUnknown* link : links)
    ioStream.WriteObject(dynamic_cast<KORITOVObject*>(link));
  ioStream.WriteShort(FilletRepresentationCode(_data.kind));
  ioStream.WriteShort(toolCode);
  if (toolCode == 1)
    ioStream.WriteDouble(tool->GetRadius());
  if (toolCode == 3)
    ioStream.WriteShort(static_cast<short>(_data.orientation3));
  if (toolCode != 0)
  {
    ioStream.WriteShort(static_cast<short>(_data.orientation1));
    ioStream.WriteShort(static_cast<short>(_data.orientation2));
  }
  ioStream.WriteDouble(_data.radius);
  ioStream.WriteShort(_data.bordersSwapped);
  ioStream.WriteShort(_data.configuration);
}

void KORFilletSurfaceTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long count = 0;
  ioStream.ReadLinkedObjectsCount(count);
  if (count == 0)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
  KORSurface* surface = nullptr;
  UnStreamData(ioStream, surface, KORUseCountOnly);
  AdoptRepresented(surface);
  // The other links, kept as read; each is held once taken below.
  std::vector<KORITOVObject*> links;
  for (unsigned long i = 1; i < count && i < 8; ++i)
  {
    KORITOVObject* object = nullptr;
    ioStream.ReadObject(object);
    links.push_back(object);
  }
  ioStream.SkipRemainingLinkedObjectsToRead();
  auto link = [&](size_t iRank) { return iRank < links.size() ? links[iRank] : nullptr; };
  auto geometry = [&](size_t iRank) { return FilletReadLink<KORGeometry>(link(iRank)); };
  auto take = [&](KORGeometry* iObject, KORGeometry*& oField) {
    SubscribeTo(iObject, nullptr, KORUseCountOnly);
    oField = iObject;
  };

  short code = 0;
  ioStream.ReadShort(code);
  _data.kind = FilletKindOfCode(code);
  short toolCode = 0;
  ioStream.ReadShort(toolCode);
  // A tool needs its links: a record without them is corrupted.
  const size_t needed = toolCode == 2 ? 7 : (toolCode == 3 ? 6 : (toolCode == 1 ? 4 : 0));
  if (links.size() < needed)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
  if (toolCode == 1)
  {
    double radius = 0.0;
    ioStream.ReadDouble(radius);
    SetConstantFilletData(radius);
  }
  else if (toolCode == 2)
    SetVariableFilletData(FilletReadLink<KORCurve>(link(4)), FilletReadLink<KORLaw>(link(5)),
                          FilletReadLink<KORLaw>(link(6)));
  else if (toolCode == 3)
  {
    take(geometry(4), _data.support3);
    take(geometry(5), _data.contact3);
    short orientation3 = 0;
    ioStream.ReadShort(orientation3);
    _data.orientation3 = orientation3;
    SetTriTangentFilletData();
  }
  if (toolCode != 0)
  {
    take(geometry(0), _data.support1);
    take(geometry(1), _data.support2);
    take(geometry(2), _data.contact1);
    take(geometry(3), _data.contact2);
    short orientation1 = 0;
    short orientation2 = 0;
    ioStream.ReadShort(orientation1);
    ioStream.ReadShort(orientation2);
    _data.orientation1 = orientation1;
    _data.orientation2 = orientation2;
  }
  ioStream.ReadDouble(_data.radius);
  ioStream.ReadShort(_data.bordersSwapped);
  _data.configuration = 1;
  if (ioStream.GetNumberOfBytesToRead() != 0)
    ioStream.ReadShort(_data.configuration);
}
