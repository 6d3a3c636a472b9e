// Writing a container to its stream: header, marking by write mode, object records, container data and
// attribute sections.

#include "KORTOVContainer.h"

#include "KORGeoThrow.h"
#include "KORITOVObject.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListPtrKORTOVAttribute.h"
#include "KORRootSharedDataTOV.h"
#include "KORTOVAttribute.h"
#include "KORTOVAttributeSections.h"
#include "KORTOVStream.h"
#include "KORTOVUserAttrRefTable.h"
#include "KORTOVVersionDefinition.h"
#include "KORTOVVersionV2R4.h"
#include "Persistence/KORTOVStreamRecords.h"

#include <ostream>
#include <vector>

namespace
{
// Position of the first and second lengths, counted back from the end of a record header.
constexpr unsigned long FirstLengthBack = 13;
constexpr unsigned long SecondLengthBack = 9;

// Containers report that they are being written (_RemovingStatus) for the length of a write.
class WritingStatus
{
public:
  WritingStatus() { KORTOVContainer::SetRemovingStatus(1); }
  ~WritingStatus() { KORTOVContainer::SetRemovingStatus(0); }
  WritingStatus(const WritingStatus&) = delete;
  WritingStatus& operator=(const WritingStatus&) = delete;
};

// The attribute streaming state lives from the start of the contents to their end, however they end.
class AttributeWriting
{
public:
  AttributeWriting() { InitStreamableAttr(); }
  ~AttributeWriting() { DiscardStreamableAttributes(); }
  AttributeWriting(const AttributeWriting&) = delete;
  AttributeWriting& operator=(const AttributeWriting&) = delete;
};

bool PassesWriteMode(const KORTOVObject& iObject, KORTOVContainer::KORTOVWrite iMode)
{
  switch (iMode)
  {
  case KORTOVContainer::KORTOVWritePersistentCleaned:
  case KORTOVContainer::KORTOVWritePersistent:
    return iObject.IsPersistent() != 0;
  case KORTOVContainer::KORTOVWriteExplicitShown:
    return iObject.IsExplicitShow() != 0;
  default:
    return true;
  }
}

bool MarksContainer(KORTOVContainer::KORTOVWrite iMode)
{
  return iMode == KORTOVContainer::KORTOVWritePersistentCleaned || iMode == KORTOVContainer::KORTOVWritePersistent ||
         iMode == KORTOVContainer::KORTOVWriteExplicitShown;
}

bool CleansFirst(KORTOVContainer::KORTOVWrite iMode)
{
  return iMode == KORTOVContainer::KORTOVWriteAllCleaned || iMode == KORTOVContainer::KORTOVWritePersistentCleaned;
}

// The objects of a ring in order.
std::vector<KORTOVObject*> RingOf(const KORTOVContainer& iContainer)
{
  std::vector<KORTOVObject*> ring;
  KORTOVObject* head = iContainer.GetFirstInternal();
  for (KORTOVObject* object = head; object;)
  {
    ring.push_back(object);
    object = object->Next();
    if (object == head)
      break;
  }
  return ring;
}
} // namespace

void KORTOVContainer::WriteFile(KORTOVStream& ioStream, const KORTOVVersionDefinition* iVersion, KORTOVWrite iMode)
{
  {
    const WritingStatus writing;
    const KORTOVVersionDefinition* version = iVersion ? iVersion : KORTOVVersionDefinition::GetCurrent();
    ioStream.WriteUChar(TOVEndianMarker);
    const unsigned long lengthAt = ioStream.GetCurrentPosition();
    ioStream.WriteULong(0);
    const unsigned long contentsAt = ioStream.GetCurrentPosition();
    ioStream.WriteString(version->GetIdentifier());
    StreamContents(ioStream, version, iMode);
    ioStream.WriteULongAt(lengthAt, ioStream.GetLength() - contentsAt);
  }
  if (KORTOVStreamRecords::CheckStreamSwitch() != 0)
    CheckStream(KORTOVVersionV2R4::GetDefinition());
}

void KORTOVContainer::WriteFile(std::ostream& ioStream, const KORTOVVersionDefinition* iVersion, KORTOVWrite iMode)
{
  const long objects = GetObjectsCount();
  KORTOVStream stream(static_cast<unsigned long>(objects > 0 ? objects : 0) * KORTOVStreamRecords::BytesPerObject);
  WriteFile(stream, iVersion, iMode);
  ioStream.write(static_cast<const char*>(stream.GetBuffer()), static_cast<std::streamsize>(stream.GetLength()));
  ioStream.flush();
}

void KORTOVContainer::StreamContents(KORTOVStream& ioStream, const KORTOVVersionDefinition* iVersion, KORTOVWrite iMode)
{
  if (IsRemoved())
    return;
  const KORTOVVersionDefinition* version = iVersion ? iVersion : KORTOVVersionDefinition::GetCurrent();
  const AttributeWriting attributes;

  if (CleansFirst(iMode) && _head)
    _head->CleanNewerUnused(0);
  KORTOVContainer::InitTransactionBit(0);
  if (MarksContainer(iMode))
    ComputePersistentLinksForStream();
  const std::vector<KORTOVObject*> ring = RingOf(*this);
  for (KORTOVObject* object : ring)
  {
    if (!object->IsOfCurrentTransaction() && PassesWriteMode(*object, iMode))
      object->ComputePersistentLinksForStream();
  }
  for (KORTOVObject* object : ring)
  {
    if (!object->IsOfCurrentTransaction() || object->IsRemoved() || !object->GetAttributeList())
      continue;
    auto* carrier = object->GetObjectInterface();
    for (KORTOVAttribute* attribute : *object->GetAttributeList())
    {
      if (attribute && attribute->IsPersistent())
        StoreStreamableAttributes(carrier, attribute);
    }
  }

  ioStream.WriteULong(static_cast<unsigned long>(GetObjectsCount()));
  if (_sharedData && !_sharedData->GetUserAttrTable())
    _sharedData->SetUserAttrTable(new KORTOVUserAttrRefTable, &KORTOVStreamRecords::DeleteUserAttrTable);
  if (_sharedData)
    _sharedData->GetUserAttrTable()->Stream(ioStream);
  else
    KORTOVUserAttrRefTable().Stream(ioStream);

  ioStream.WriteObjectHeader(KORTOVStreamRecords::HeaderOf(*this));
  const unsigned long objectsAt = ioStream.GetCurrentPosition();
  if (!ring.empty())
  {
    const KORTOVVersionDefinition* objectVersion = version->IsCurrent() ? nullptr : version;
    ioStream.PrepareToObjectStreaming();
    for (KORTOVObject* object : ring)
    {
      if (!object->IsOfCurrentTransaction())
        continue;
      ioStream.PrepareToProcessAnObject(0);
      KORTOVStreamRecords::TraceRecord(*object);
      object->StreamObject(ioStream, objectVersion);
    }
    ioStream.ResetToRawBehaviour();
  }
  ioStream.WriteULongAt(objectsAt - FirstLengthBack, ioStream.GetLength() - objectsAt);

  if (!version->IsARegisteredType(static_cast<short>(GetType())))
    KORGeoThrowAt(KORGeometricObjectsInternalError(0x20013), KORTOVStreamRecords::ContainerSource, 313, GetType());
  const unsigned long dataAt = ioStream.GetLength();
  KORTOVStreamFct stream = nullptr;
  if (!version->IsCurrent())
    version->GetStreaming(static_cast<short>(GetType()), stream);
  if (stream)
    stream(*this, ioStream);
  else
    Stream(ioStream);
  ioStream.ResetToRawBehaviour();
  ioStream.WriteULongAt(objectsAt - SecondLengthBack, ioStream.GetLength() - dataAt);

  PrepareStreamableAttributes();
  StreamAttributeDefs(ioStream);
  StreamAttributes(ioStream);
}

void KORTOVObject::StreamObject(KORTOVStream& ioStream, const KORTOVVersionDefinition* iVersion)
{
  if (IsRemoved())
    return;
  ioStream.WriteObjectHeader(KORTOVStreamRecords::HeaderOf(*this));
  const unsigned long dataAt = ioStream.GetCurrentPosition();
  const KORTOVVersionDefinition* version = iVersion ? iVersion : KORTOVVersionDefinition::GetCurrent();
  KORTOVStreamFct stream = nullptr;
  if (!version->GetStreaming(static_cast<short>(GetType()), stream))
    KORGeoThrowAt(KORGeometricObjectsInternalError(0x20013), KORTOVStreamRecords::ObjectSource, 213, GetType());
  if (stream)
    stream(*this, ioStream);
  else
    Stream(ioStream);
  ioStream.WriteULongAt(dataAt - SecondLengthBack, ioStream.GetLength() - dataAt);
}

// Marks the object and what it reaches through its links, removed objects excepted. The walk keeps its
// own list of objects to visit, so that long chains of links need no deep call stack; an object that
// links nothing needs no list at all.
void KORTOVObject::ComputePersistentLinksForStream()
{
  if (IsOfCurrentTransaction())
    return;
  SetBit(TransactionBit, true);
  KORListPtrKORITOVObject links;
  GetLinks(links, KORTOVDirectLinks, nullptr, nullptr);
  std::vector<KORTOVObject*> toVisit;
  for (;;)
  {
    for (int rank = links.Size(); rank >= 1; --rank)
    {
      KORTOVObject* linked = GetImpl(links[rank]);
      if (!linked || linked->IsRemoved() || linked->IsOfCurrentTransaction())
        continue;
      linked->SetBit(TransactionBit, true);
      toVisit.push_back(linked);
    }
    if (toVisit.empty())
      return;
    const KORTOVObject* object = toVisit.back();
    toVisit.pop_back();
    object->GetLinks(links, KORTOVDirectLinks, nullptr, nullptr);
  }
}
