#include "KORFilletSurfaceTOV.h"

#include "KORCurve.h"
#include "KORFilletSurface.h"
#include "KORFilletSurfaceTOVToolData.h"
#include "KORGeoThrow.h"
#include "KORLaw.h"
#include "KORListPtrKORITOVObject.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

// Links, dump and record of the fillet surface.

namespace
{
// The links of a record: the represented surface; with a tool, supports 1 and 2 and contacts 1 and 2;
// then the spine and the two laws (variable radius) or support 3 and contact 3 (tri-tangent).
enum FilletLink : int
{
  LinkedRepresented = 0,
  LinkedSupport1 = 1,
  LinkedSupport2 = 2,
  LinkedContact1 = 3,
  LinkedContact2 = 4,
  LinkedSpine = 5,
  LinkedRadiusLaw = 6,
  LinkedMappingLaw = 7,
  LinkedSupport3 = 5,
  LinkedContact3 = 6,
  LinkedAtMost = 8
};

// Record codes of the tools (0 without tool data) and their link counts.
constexpr short FilletConstantCode = 1;
constexpr short FilletVariableCode = 2;
constexpr short FilletTriTangentCode = 3;
constexpr unsigned long FilletLinkCounts[4] = {1, 5, 8, 7};

// A law's line of the dump: iLabel, then its class name and persistent tag when there is one.
void FilletDumpLaw(KORTOVOutput& oOutput, const char* iLabel, const KORLaw* iLaw)
{
  const KORTOVObject* law = iLaw ? KORTOVObject::GetImpl(iLaw) : nullptr;
  oOutput << iLabel;
  if (law)
    oOutput << law->IsA() << " " << law->GetPersistentTag();
  oOutput << "\n";
}

// The tag a link to a law is written with (0 for none, or for a law removed from its container).
unsigned long FilletLawTag(const KORLaw* iLaw)
{
  const KORTOVObject* impl = iLaw ? KORTOVObject::GetImpl(iLaw) : nullptr;
  return impl && !impl->IsRemoved() ? impl->GetPersistentTag() : 0;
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

short FilletToolCode(const KORFilletSurfaceTOVToolData* iTool)
{
  if (!iTool)
    return 0;
  switch (iTool->kind)
  {
  case KORFilletSurfaceTOVToolData::Variable:
    return FilletVariableCode;
  case KORFilletSurfaceTOVToolData::Constant:
    return FilletConstantCode;
  case KORFilletSurfaceTOVToolData::TriTangent:
    return FilletTriTangentCode;
  default:
    return 0;
  }
}

short FilletReadShort(KORTOVStream& ioStream)
{
  short value = 0;
  ioStream.ReadShort(value);
  return value;
}

} // namespace

void KORFilletSurfaceTOV::Clear()
{
  TakeInputs(Inputs{});
  ReleaseToolData();
  KORSpecSurfaceTOV::Clear();
}

void KORFilletSurfaceTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                      KORListValKORString* oNames) const
{
  StartLinks("FilletSurface", oLinks, oTypes, oNames);
  const KORFilletSurfaceTOVToolData* tool = _data.toolData;
  if (!tool)
    return;
  AddLink(_data.support1, 0, "Support1", oLinks, oTypes, oNames);
  AddLink(_data.support2, 0, "Support2", oLinks, oTypes, oNames);
  AddLink(_data.contact1, 0, "Contact1", oLinks, oTypes, oNames);
  AddLink(_data.contact2, 0, "Contact2", oLinks, oTypes, oNames);
  if (tool->kind == KORFilletSurfaceTOVToolData::Variable)
    AddLink(tool->GetSpine(), 2, "Spine", oLinks, oTypes, oNames);
  else if (tool->kind == KORFilletSurfaceTOVToolData::TriTangent)
  {
    AddLink(_data.support3, 0, "Surface3", oLinks, oTypes, oNames);
    AddLink(_data.contact3, 0, "Contact3", oLinks, oTypes, oNames);
  }
}

// --- Persistence -------------------------------------------------------------------------------------

long KORFilletSurfaceTOV::GetSize() const { return static_cast<long>(sizeof(KORFilletSurfaceTOV)); }

int KORFilletSurfaceTOV::GetType() const { return KORFilletSurfaceTOVConstants.typeNumber; }

void KORFilletSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " FilletSurface of Type = " << FilletKindName(_data.kind) << "\n";
  oOutput << " BordersWithSupportsSwapped : " << _data.bordersSwapped << "\n";
  DumpLink(oOutput, " Refers to Surface ", GetRepresentedSurface());
  oOutput << "\n";
  oOutput << "  Radius        = " << _data.radius << "\n";
  oOutput << "  Configuration = " << _data.configuration << "\n";
  const KORFilletSurfaceTOVToolData* tool = _data.toolData;
  if (!tool)
    return;
  DumpLink(oOutput, "  Support 1 is ", _data.support1);
  oOutput << " with orientation " << _data.orientation1 << "\n";
  DumpLink(oOutput, "  Support 2 is ", _data.support2);
  oOutput << " with orientation " << _data.orientation2 << "\n";
  DumpLink(oOutput, "  Contact 1 is ", _data.contact1);
  oOutput << "\n";
  DumpLink(oOutput, "  Contact 2 is ", _data.contact2);
  oOutput << "\n";
  oOutput << " ToolData if of Type : ";
  switch (tool->kind)
  {
  case KORFilletSurfaceTOVToolData::Variable:
    oOutput << " VariableFillet " << "\n";
    DumpLink(oOutput, "   Spine      = ", tool->GetSpine());
    oOutput << "\n";
    FilletDumpLaw(oOutput, "   RadiusLaw  = ", tool->GetRadiusLaw());
    FilletDumpLaw(oOutput, "   MappingLaw = ", tool->GetMappingLaw());
    break;
  case KORFilletSurfaceTOVToolData::Constant:
    oOutput << " ConstantFillet " << "\n";
    oOutput << "   Radius = " << tool->GetRadius() << "\n";
    break;
  case KORFilletSurfaceTOVToolData::TriTangent:
    oOutput << " TriTangentFillet " << "\n";
    DumpLink(oOutput, "    Support 3 is ", _data.support3);
    oOutput << " with orientation " << _data.orientation3 << "\n";
    DumpLink(oOutput, "    Contact 3 is ", _data.contact3);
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
  ioStream.WriteLinkedObjectsCount(FilletLinkCounts[toolCode]);
  ioStream.WriteObject(GetRepresentedSurface());
  if (toolCode != 0)
  {
    for (KORGeometry* link : {_data.support1, _data.support2, _data.contact1, _data.contact2})
      ioStream.WriteObject(link);
  }
  if (toolCode == FilletVariableCode)
  {
    ioStream.WriteObject(tool->GetSpine());
    ioStream.WriteObjectTag(FilletLawTag(tool->GetRadiusLaw()));
    ioStream.WriteObjectTag(FilletLawTag(tool->GetMappingLaw()));
  }
  else if (toolCode == FilletTriTangentCode)
  {
    ioStream.WriteObject(_data.support3);
    ioStream.WriteObject(_data.contact3);
  }
  ioStream.WriteShort(FilletRepresentationCode(_data.kind));
  ioStream.WriteShort(toolCode);
  if (toolCode == FilletConstantCode)
    ioStream.WriteDouble(tool->GetRadius());
  if (toolCode == FilletTriTangentCode)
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
    KORTOVRecordValues::Refuse();
  // The links are read first and taken only once the tool code says how many the record must have.
  KORBaseUnknown* links[LinkedAtMost] = {};
  for (unsigned long i = 0; i < count && i < LinkedAtMost; ++i)
    ioStream.ReadObjectInterface(links[i]);
  ioStream.SkipRemainingLinkedObjectsToRead();
  const short code = FilletReadShort(ioStream);
  const short toolCode = FilletReadShort(ioStream);
  if (toolCode < 0 || toolCode > FilletTriTangentCode || count != FilletLinkCounts[toolCode])
    KORTOVRecordValues::Refuse();

  KORSurface* surface = LinkAs<KORSurface>(links[LinkedRepresented]);
  if (!surface)
    KORTOVRecordValues::Refuse();
  LinkRepresented(surface, KORUseCountOnly);
  _data.kind = FilletKindOfCode(code);
  if (toolCode != 0)
  {
    Inputs inputs;
    inputs.support1 = LinkAs<KORGeometry>(links[LinkedSupport1]);
    inputs.support2 = LinkAs<KORGeometry>(links[LinkedSupport2]);
    inputs.contact1 = LinkAs<KORGeometry>(links[LinkedContact1]);
    inputs.contact2 = LinkAs<KORGeometry>(links[LinkedContact2]);
    if (toolCode == FilletTriTangentCode)
    {
      inputs.support3 = LinkAs<KORGeometry>(links[LinkedSupport3]);
      inputs.contact3 = LinkAs<KORGeometry>(links[LinkedContact3]);
    }
    TakeInputs(inputs);
  }
  if (toolCode == FilletConstantCode)
    SetConstantFilletData(KORTOVRecordValues::ReadFinite(ioStream));
  else if (toolCode == FilletVariableCode)
    SetVariableFilletData(LinkAs<KORCurve>(links[LinkedSpine]), LinkAs<KORLaw>(links[LinkedRadiusLaw]),
                          LinkAs<KORLaw>(links[LinkedMappingLaw]));
  else if (toolCode == FilletTriTangentCode)
  {
    _data.orientation3 = FilletReadShort(ioStream);
    SetTriTangentFilletData();
  }
  if (toolCode != 0)
  {
    _data.orientation1 = FilletReadShort(ioStream);
    _data.orientation2 = FilletReadShort(ioStream);
  }
  _data.radius = KORTOVRecordValues::ReadFinite(ioStream);
  _data.bordersSwapped = FilletReadShort(ioStream);
  // Records written before the configuration existed end here.
  _data.configuration = ioStream.GetNumberOfBytesToRead() == 0 ? 1 : FilletReadShort(ioStream);
}
