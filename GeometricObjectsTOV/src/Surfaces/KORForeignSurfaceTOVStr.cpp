#include "KORForeignSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORForeignSurfaceData.h"
#include "KORGeoThrow.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORRawCollint.h"
#include "KORTOVAttrId.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"

#include <memory>

// Copies, moves, links, dump and record of the foreign surface.

KORForeignSurfaceTOV::~KORForeignSurfaceTOV()
{
  // A data that cannot be found any more is simply not released; nothing leaves a destructor.
  try
  {
    if (KORForeignSurfaceData* data = FindData())
      ReleaseAttribute(data);
  }
  catch (const KORError&)
  {
  }
  catch (...)
  {
    KORTOVOutput::_std_err << "KORForeignSurfaceTOV: the foreign data could not be released" << KORTOVOutput::endl;
  }
  _data = nullptr;
  _attrId = nullptr;
}

long KORForeignSurfaceTOV::GetSize() const
{
  const long own = static_cast<long>(sizeof(KORForeignSurfaceTOV));
  if (KORTOVDebug::XotStreamOn)
    return own;
  const KORForeignSurfaceData* data = FindData();
  return data ? own + data->GetSize() : own;
}

int KORForeignSurfaceTOV::GetType() const { return KORForeignSurfaceTOVConstants.typeNumber; }

KORITOVObject* KORForeignSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  std::unique_ptr<KORForeignGeometryData> cloned(GetData()->Clone(iManager));
  auto* data = dynamic_cast<KORForeignSurfaceData*>(cloned.get());
  KORForeignSurfaceTOV* copy = KORCurveServices::NewInFactory<KORForeignSurfaceTOV>(iManager.GetFactory());
  // From here the copy holds the data.
  copy->Set(data);
  if (data)
    cloned.release();
  return dynamic_cast<KORITOVObject*>(copy->GetInterface());
}

void KORForeignSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  GetData()->Move3D(iManager);
  IsModified();
}

KORGeometry* KORForeignSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  return GetData()->CloneAndMove3D(iManager);
}

void KORForeignSurfaceTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                       KORListValKORString* oNames) const
{
  oLinks.RemoveAll();
  if (oTypes)
    oTypes->RemoveAll();
  if (oNames)
    oNames->RemoveAll();
  // A surface without data links nothing (it is written so).
  if (const KORForeignSurfaceData* data = FindData())
    data->GetLinks(oLinks);
  for (int rank = 1; rank <= oLinks.Size(); ++rank)
  {
    if (oTypes)
      oTypes->Append(2);
    if (oNames)
      oNames->Append(KORString("Support"));
  }
}

void KORForeignSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Foreign Surface  : " << GetPersistentTag();
  if (KORTOVDebug::XotStreamOn)
    return;
  if (const KORForeignSurfaceData* data = FindData())
    data->Dump(oOutput);
}

void KORForeignSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  // A surface read back keeps its identifier until the data is used: it is written all the same, so
  // that the data is found again after the next reading.
  const KORForeignSurfaceData* data = FindData();
  if (!data && !_attrId)
  {
    ioStream.WriteUChar(static_cast<unsigned char>(0));
    return;
  }
  if (!_attrId)
    KORGeoThrowInError(0, "GeoObInInvalidPointer", "Foreign Attribute Identification");
  ioStream.WriteUChar(static_cast<unsigned char>(1));
  ioStream.WriteString(_attrId->GetClassName());
  ioStream.WriteString(_attrId->GetDomainName());
}

void KORForeignSurfaceTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  unsigned char bound = 0;
  ioStream.ReadUChar(bound);
  if (!bound)
    return;
  char* first = nullptr;
  char* second = nullptr;
  ioStream.ReadString(first);
  const std::unique_ptr<char[]> className(first);
  ioStream.ReadString(second);
  const std::unique_ptr<char[]> domainName(second);
  const KORTOVAttrId* id = KORTOVAttrId::FindAttrId(first ? first : "", second ? second : "");
  if (!id)
    KORGeoThrowIntError(1, "GeoObIntBindingFailed", second ? second : "", "KORIDomainBinder");
  _attrId = id;
}
