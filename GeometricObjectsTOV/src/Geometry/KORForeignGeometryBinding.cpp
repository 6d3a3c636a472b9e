#include "Geometry/KORForeignGeometryBinding.h"

#include "KORGeoThrow.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORRawCollint.h"
#include "KORTOVAttrId.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"

void KORForeignGeometryBinding::GetLinks(const KORForeignGeometryData* iData, KORListPtrKORITOVObject& oLinks,
                                         KORRawCollint* oTypes, KORListValKORString* oNames)
{
  oLinks.RemoveAll();
  if (oTypes)
    oTypes->RemoveAll();
  if (oNames)
    oNames->RemoveAll();
  // An object without data links nothing (it is written so).
  if (iData)
    iData->GetLinks(oLinks);
  for (int rank = 1; rank <= oLinks.Size(); ++rank)
  {
    if (oTypes)
      oTypes->Append(2);
    if (oNames)
      oNames->Append(KORString("Support"));
  }
}

void KORForeignGeometryBinding::Stream(KORTOVStream& ioStream, bool iHasData, const KORTOVAttrId* iAttrId)
{
  ioStream.WriteLinkedObjectsCount(0);
  if (!iHasData && !iAttrId)
  {
    ioStream.WriteUChar(static_cast<unsigned char>(0));
    return;
  }
  if (!iAttrId)
    KORGeoThrowInError(0, "GeoObInInvalidPointer", "Foreign Attribute Identification");
  ioStream.WriteUChar(static_cast<unsigned char>(1));
  ioStream.WriteString(iAttrId->GetClassName());
  ioStream.WriteString(iAttrId->GetDomainName());
}

const KORTOVAttrId* KORForeignGeometryBinding::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  unsigned char present = 0;
  ioStream.ReadUChar(present);
  if (!present)
    return nullptr;
  char* first = nullptr;
  char* second = nullptr;
  ioStream.ReadString(first);
  const std::unique_ptr<char[]> className(first);
  ioStream.ReadString(second);
  const std::unique_ptr<char[]> domainName(second);
  const KORTOVAttrId* id = KORTOVAttrId::FindAttrId(first ? first : "", second ? second : "");
  if (!id)
    KORGeoThrowIntError(1, "GeoObIntBindingFailed", second ? second : "", "KORIDomainBinder");
  return id;
}

void KORForeignGeometryBinding::ReportUnreleased(const char* iClassName) noexcept
{
  KORTOVOutput::_std_err << iClassName << ": the foreign data could not be released" << KORTOVOutput::endl;
}
