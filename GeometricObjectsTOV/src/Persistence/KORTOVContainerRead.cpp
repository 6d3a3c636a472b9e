// Reading a container from its stream: version by banner, a first pass that creates every object, a
// second pass that reads their data (linked objects first from V2R4 on), the attribute sections and
// the corrections. Everything read from the stream is checked before it is used; a read that fails
// leaves the container as empty as it was.

#include "KORTOVContainer.h"

#include "KORDictionary.h"
#include "KORGeoThrow.h"
#include "KORITOVDomainBinder.h"
#include "KORITOVObject.h"
#include "KORListPtrKORITOVObject.h"
#include "KORRootSharedDataTOV.h"
#include "KORTOVAttributeSections.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTOVUserAttrRefTable.h"
#include "KORTOVVersionDefinition.h"
#include "Persistence/KORTOVStreamRecords.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <unordered_set>
#include <vector>

namespace
{
constexpr unsigned long ULongSize = 4;
// Bytes read from an input stream at a time: a length read from the file sizes nothing before the
// bytes are there.
constexpr std::size_t InputChunk = 1 << 16;
// The first version whose records begin with their links, which readers read first.
constexpr int LinksFirstVersion = 4;

[[noreturn]] void ContainerError(int iId, int iLine)
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(iId), KORTOVStreamRecords::ContainerSource, iLine);
}

// Counts, tags and headers that the reader takes itself pass with the link check suspended.
class LinkCheckSuspension
{
public:
  explicit LinkCheckSuspension(KORTOVStream& ioStream) : _stream(ioStream), _previous(ioStream.TemporaryCheckLinks(0))
  {
  }
  ~LinkCheckSuspension() { _stream.TemporaryCheckLinks(_previous); }
  LinkCheckSuspension(const LinkCheckSuspension&) = delete;
  LinkCheckSuspension& operator=(const LinkCheckSuspension&) = delete;

private:
  KORTOVStream& _stream;
  int _previous;
};

// The release policy is kept for the length of a scope.
class ReleasePolicy
{
public:
  explicit ReleasePolicy(KORTOVObject::KORTOVWhenRemoved iPolicy)
    : _previous(KORTOVObject::SetReleaseReference(iPolicy))
  {
  }
  ~ReleasePolicy() { KORTOVObject::SetReleaseReference(_previous); }
  ReleasePolicy(const ReleasePolicy&) = delete;
  ReleasePolicy& operator=(const ReleasePolicy&) = delete;

private:
  KORTOVObject::KORTOVWhenRemoved _previous;
};

uint32_t DecodeLength(const unsigned char iBytes[4], bool iLittleEndian)
{
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value |= static_cast<uint32_t>(iBytes[iLittleEndian ? i : 3 - i]) << (8 * i);
  return value;
}

void PrintNotEmpty(const char* iLine1, const char* iLine2, const char* iLine3)
{
  KORTOVOutput& err = KORTOVOutput::_std_err;
  err << iLine1 << KORTOVOutput::endl << iLine2 << KORTOVOutput::endl;
  if (iLine3)
    err << iLine3 << KORTOVOutput::endl;
}

// Positions the stream at a record and reads its header; the reader then stands at its data (the
// container's data, past the object section, for the container record).
void StartRecord(KORTOVStream& ioStream, uint64_t iPosition, TOVHeaderStream& oHeader)
{
  ioStream.Reset();
  ioStream.Advance(static_cast<unsigned long>(iPosition));
  oHeader = TOVHeaderStandard;
  ioStream.ReadObjectHeader(oHeader);
  if (oHeader.firstLength != 0)
    ioStream.Advance(oHeader.firstLength);
  ioStream.PrepareToProcessAnObject(oHeader.secondLength);
}

// StartRecord for a record whose header was read and checked before (iHeader): the same position,
// record and current header, without reading the header again.
void ReturnToRecord(KORTOVStream& ioStream, uint64_t iPosition, const TOVHeaderStream& iHeader)
{
  ioStream.Reset();
  ioStream.Advance(static_cast<unsigned long>(iPosition + TOVHeaderStreamSize + iHeader.firstLength));
  ioStream.ReturnToObjectHeader(iHeader);
  ioStream.PrepareToProcessAnObject(iHeader.secondLength);
}

// Back at the data of a record whose header StartRecord has read and checked before.
void RestartRecord(KORTOVStream& ioStream, uint64_t iDataAt, unsigned long iLength)
{
  ioStream.Reset();
  ioStream.Advance(static_cast<unsigned long>(iDataAt));
  ioStream.PrepareToProcessAnObject(iLength);
}

// The tags an object record begins with (V2R4 on), into oTags (its room kept from record to record).
// A record too short to hold its count links nothing; a count its record cannot hold is a corrupt
// stream.
void ReadLinkTags(KORTOVStream& ioStream, unsigned long iRecordLength, std::vector<uint32_t>& oTags)
{
  oTags.clear();
  if (iRecordLength < ULongSize)
    return;
  const LinkCheckSuspension suspension(ioStream);
  unsigned long count = 0;
  ioStream.ReadULong(count);
  if (count > (iRecordLength - ULongSize) / ULongSize)
    ContainerError(0x20012, 733);
  oTags.resize(count);
  for (uint32_t& tag : oTags)
  {
    unsigned long value = 0;
    ioStream.ReadULong(value);
    tag = static_cast<uint32_t>(value);
  }
}

// Walks deeper than this keep their objects in a hash set; shallower ones scan their stack.
constexpr std::size_t ScannedWalkDepth = 16;
} // namespace

// The steps of a read, with the container's inside at hand.
class KORTOVContainerReader
{
public:
  static void ReadContents(KORTOVContainer& ioContainer, KORTOVStream& ioStream,
                           const KORTOVVersionDefinition& iVersion);
  static void AbandonRead(KORTOVContainer& ioContainer, uint32_t iState, bool iHadDatum);
  static void MakeUnStreamContents(KORTOVContainer& ioContainer, KORTOVStream& ioStream, uint64_t iPosition,
                                   const KORTOVVersionDefinition& iVersion, int iLinksFirst);

private:
  // An object record as the first pass read it: where it is, its header and the object made for it.
  struct Record
  {
    uint64_t position = 0;
    // TOVHeaderStandard, then as read.
    TOVHeaderStream header;
    KORTOVObject* object = nullptr;
  };
  // A record on the walk of MakeUnStreamContents: where it is (with the first pass's record when it
  // has one), its object, and the tags of the objects it links (links first) with the next to look at.
  struct Visit
  {
    explicit Visit(uint64_t iPosition, const Record* iRecord) : position(iPosition), record(iRecord) {}
    // The slot taken again for another record; the room of its links stays.
    void Restart(uint64_t iPosition, const Record* iRecord)
    {
      position = iPosition;
      record = iRecord;
      dataAt = 0;
      length = 0;
      object = nullptr;
      type = 0;
      links.clear();
      nextLink = 0;
    }
    uint64_t position;
    const Record* record;
    uint64_t dataAt = 0;
    unsigned long length = 0;
    KORTOVObject* object = nullptr;
    short type = 0;
    std::vector<uint32_t> links;
    std::size_t nextLink = 0;
  };
  // The room of a walk, kept from one record to the next: its stack, and the set of the objects on it
  // (empty between walks) once a walk grows deep.
  struct Walk
  {
    std::vector<Visit> visits;
    std::unordered_set<const KORTOVObject*> walking;
  };
  // iRecord, when not null, is the record as the first pass read it.
  static void MakeUnStreamContents(KORTOVContainer& ioContainer, KORTOVStream& ioStream, uint64_t iPosition,
                                   const Record* iRecord, const KORTOVVersionDefinition& iVersion,
                                   int iLinksFirst, Walk& ioWalk);
  static std::vector<Record> CreateRecordObjects(KORTOVContainer& ioContainer, KORTOVStream& ioStream,
                                                 const KORTOVVersionDefinition& iVersion, uint64_t iContainerAt,
                                                 uint64_t iObjectsAt, uint64_t iDataAt, unsigned long iCount);
  static void RegisterContainerRecord(KORTOVContainer& ioContainer, const TOVHeaderStream& iHeader, uint64_t iPosition);
  // The object made for the record.
  static KORTOVObject* RegisterObjectRecord(KORTOVContainer& ioContainer, const TOVHeaderStream& iHeader,
                                            uint64_t iPosition, const KORTOVVersionDefinition& iVersion);
  static bool HasOpenTagIndex(const KORTOVContainer& iContainer)
  {
    return iContainer._sharedData && iContainer._sharedData->GetTagIndex();
  }
  static void ReadRecordData(KORTOVContainer& ioContainer, KORTOVStream& ioStream, const Visit& iVisit,
                             const KORTOVVersionDefinition& iVersion, int iLinksFirst);
  static void ListForCorrection(KORTOVContainer& ioContainer, short iType, KORTOVObject& iObject);
  static void RunCorrections(KORTOVContainer& ioContainer, const KORTOVVersionDefinition& iVersion);
  static void ForgetCorrections(KORTOVContainer& ioContainer);
  static std::vector<KORTOVObject*> Ring(const KORTOVContainer& iContainer);
};

// --- Reading a whole stream --------------------------------------------------------------------

void KORTOVContainer::ReadFile(KORTOVStream& ioStream, const KORTOVVersionDefinition** oVersion)
{
  if (oVersion)
    *oVersion = nullptr;
  if (GetObjectsCount() != 0)
  {
    PrintNotEmpty("*** ERROR ***  KORTOVContainer::ReadFile ", "*** ERROR ***  Container is not empty    ",
                  "*** ERROR ***  Use TOVLoadContainer      ");
    return;
  }
  ioStream.ResetToRawBehaviour();
  unsigned char marker = 0;
  ioStream.ReadUChar(marker);
  ioStream.SetConversion(marker != TOVEndianMarker ? 1 : 0);
  unsigned long length = 0;
  ioStream.ReadULong(length);
  char* text = nullptr;
  ioStream.ReadString(text);
  const std::unique_ptr<char[]> banner(text);
  const KORTOVVersionDefinition* version = KORTOVVersionDefinition::QueryVersionDefinition(banner.get());
  if (!version)
    KORGeoThrowAt(KORGeometricObjectsInternalError(0x20013), KORTOVStreamRecords::ContainerSource, 446,
                  banner.get() ? banner.get() : "");
  const bool refused = !_sharedData || _sharedData->GetTagCounter() != 0;
  UnStreamContents(ioStream, version);
  if (oVersion && !refused)
    *oVersion = version;
}

void KORTOVContainer::ReadFile(std::istream& ioStream, const KORTOVVersionDefinition** oVersion)
{
  std::vector<unsigned char> bytes(1 + ULongSize);
  if (!ioStream.read(reinterpret_cast<char*>(bytes.data()), 1))
  {
    KORTOVOutput::_std_err << "*** ERROR ***  KORTOVContainer::ReadFile : File is not readable " << KORTOVOutput::endl;
    ContainerError(0x20013, 353);
  }
  if (!ioStream.read(reinterpret_cast<char*>(bytes.data() + 1), ULongSize))
  {
    KORTOVOutput::_std_err << "*** ERROR ***  KORTOVContainer::ReadFile : Bad File  " << KORTOVOutput::endl;
    ContainerError(0x20013, 367);
  }
  const uint32_t length = DecodeLength(bytes.data() + 1, bytes[0] == TOVEndianMarker);
  for (std::size_t left = length; left > 0;)
  {
    const std::size_t chunk = left < InputChunk ? left : InputChunk;
    const std::size_t start = bytes.size();
    bytes.resize(start + chunk);
    if (!ioStream.read(reinterpret_cast<char*>(bytes.data() + start), static_cast<std::streamsize>(chunk)))
    {
      KORTOVOutput::_std_err << "*** ERROR ***  KORTOVContainer::ReadFile : Bad File Length " << KORTOVOutput::endl;
      ContainerError(0x20013, 381);
    }
    left -= chunk;
  }
  KORTOVStream stream(bytes.data(), static_cast<unsigned long>(bytes.size()), 0, KORTOVStream::BorrowBytes);
  ReadFile(stream, oVersion);
}

void KORTOVContainer::UnStreamContents(KORTOVStream& ioStream, const KORTOVVersionDefinition* iVersion)
{
  if (!_sharedData || _sharedData->GetTagCounter() != 0)
  {
    PrintNotEmpty("*** ERROR ***  KORTOVContainer::UnStreamContents ",
                  "*** ERROR ***  Container is not empty          ", nullptr);
    return;
  }
  const KORTOVVersionDefinition* version = iVersion ? iVersion : KORTOVVersionDefinition::GetCurrent();
  const uint32_t state = GetState();
  const bool hadDatum = _sharedData->HasDatumTable() != 0;
  const KORRootSharedDataTOV::Sizes sizes = _sharedData->GetSizes();
  try
  {
    KORTOVContainerReader::ReadContents(*this, ioStream, *version);
  }
  catch (...)
  {
    KORTOVContainerReader::AbandonRead(*this, state, hadDatum);
    _sharedData->PutBack(sizes);
    throw;
  }
}

void KORTOVContainer::MakeUnStreamContents(KORTOVStream& ioStream, unsigned long iPosition,
                                           const KORTOVVersionDefinition* iVersion, int iLinksFirst)
{
  const KORTOVVersionDefinition* version = iVersion ? iVersion : KORTOVVersionDefinition::GetCurrent();
  KORTOVContainerReader::MakeUnStreamContents(*this, ioStream, iPosition, *version, iLinksFirst);
}

// --- The steps of a read -----------------------------------------------------------------------

std::vector<KORTOVObject*> KORTOVContainerReader::Ring(const KORTOVContainer& iContainer)
{
  std::vector<KORTOVObject*> objects;
  KORTOVObject* head = iContainer._head;
  for (KORTOVObject* object = head; object;)
  {
    objects.push_back(object);
    object = object->Next();
    if (object == head)
      break;
  }
  return objects;
}

void KORTOVContainerReader::ReadContents(KORTOVContainer& ioContainer, KORTOVStream& ioStream,
                                         const KORTOVVersionDefinition& iVersion)
{
  unsigned long count = 0;
  ioStream.ReadULong(count);
  // The count sizes the tag index: never beyond the records the stream can hold.
  const unsigned long records = ioStream.GetRemainingLength() / TOVHeaderStreamSize + 1;
  ioContainer.QuickTagOpen(count < records ? count : records);

  auto* attributeTable = new KORTOVUserAttrRefTable;
  ioContainer._sharedData->SetUserAttrTable(attributeTable, &KORTOVStreamRecords::DeleteUserAttrTable);
  attributeTable->Unstream(ioStream);

  const uint64_t containerAt = ioStream.GetCurrentPosition();
  TOVHeaderStream header = TOVHeaderStandard;
  ioStream.ReadObjectHeader(header);
  const uint64_t objectsAt = containerAt + TOVHeaderStreamSize;
  const uint64_t dataAt = objectsAt + header.firstLength;
  const uint64_t end = dataAt + header.secondLength;
  if (end <= objectsAt || end > ioStream.GetLength())
  {
    KORTOVOutput::_std_err << "<***TOV::Unstream  Corrupted DOC Stream lengths : " << objectsAt
                           << " (beginTOVStream)   " << end << " (endTOVStrean)   " << ioStream.GetLength()
                           << " (Stream length)   " << KORTOVOutput::endl;
    ContainerError(0x20012, 507);
  }

  const std::vector<Record> objectRecords =
    CreateRecordObjects(ioContainer, ioStream, iVersion, containerAt, objectsAt, dataAt, count);
  // The modification time read with the container's data is kept.
  ioContainer.SetCopyNeeded(0);

  const int linksFirst = iVersion.GetVersionNumber() >= LinksFirstVersion ? 1 : 0;
  ioStream.PrepareToObjectUnstreaming();
  Walk walk;
  MakeUnStreamContents(ioContainer, ioStream, containerAt, nullptr, iVersion, 0, walk);
  for (const Record& record : objectRecords)
    MakeUnStreamContents(ioContainer, ioStream, record.position, &record, iVersion, linksFirst, walk);

  ioStream.ResetToRawBehaviour();
  ioStream.Reset();
  ioStream.Advance(static_cast<unsigned long>(end));
  if (MustUnstreamAttributes())
  {
    UnStreamAttributeDefs(ioStream);
    UnStreamAttributes(ioStream);
  }

  RunCorrections(ioContainer, iVersion);
  if (!linksFirst)
  {
    for (KORTOVObject* object : Ring(ioContainer))
      object->SetState(object->GetState() | KORTOVObject::PermanentFrozenBit);
  }
  KORTOVStream::_ObjectHashTable = nullptr;
}

std::vector<KORTOVContainerReader::Record>
KORTOVContainerReader::CreateRecordObjects(KORTOVContainer& ioContainer, KORTOVStream& ioStream,
                                           const KORTOVVersionDefinition& iVersion, uint64_t iContainerAt,
                                           uint64_t iObjectsAt, uint64_t iDataAt, unsigned long iCount)
{
  std::vector<Record> objectRecords;
  // The count written sizes the list once, never beyond the records the object section can hold.
  const uint64_t fitting = iObjectsAt < iDataAt ? (iDataAt - iObjectsAt) / TOVHeaderStreamSize : 0;
  objectRecords.reserve(static_cast<std::size_t>(iCount < fitting ? iCount : fitting) + 1);
  for (uint64_t position = iObjectsAt < iDataAt ? iObjectsAt : iContainerAt;;)
  {
    // Read in place in the list (the walk takes it from there); the container record leaves it. Made
    // there field by field: a copy of a record just written on the stack would wait for its stores.
    Record& record = objectRecords.emplace_back();
    record.position = position;
    TOVHeaderStream& header = record.header;
    ioStream.Reset();
    ioStream.Advance(static_cast<unsigned long>(position));
    ioStream.ReadObjectHeader(header);
    if (header.marker != TOVHeaderMarker)
    {
      KORTOVOutput::_std_err << "<***TOV::Unstream  Corrupted HEADER = " << header.marker << " expects "
                             << TOVHeaderMarker << KORTOVOutput::endl;
      ContainerError(0x20012, 533);
    }
    if (position == iContainerAt)
    {
      RegisterContainerRecord(ioContainer, header, iContainerAt);
      objectRecords.pop_back();
      return objectRecords;
    }
    // The object records fill the object section exactly.
    const uint64_t next = position + TOVHeaderStreamSize + header.firstLength + header.secondLength;
    if (next > iDataAt)
    {
      KORTOVOutput::_std_err << "<***TOV::Unstream  Corrupted Stream length = " << next << " override " << iDataAt
                             << KORTOVOutput::endl;
      ContainerError(0x20012, 545);
    }
    record.object = RegisterObjectRecord(ioContainer, header, position, iVersion);
    position = next == iDataAt ? iContainerAt : next;
  }
}

void KORTOVContainerReader::RegisterContainerRecord(KORTOVContainer& ioContainer, const TOVHeaderStream& iHeader,
                                                    uint64_t iPosition)
{
  // The container record stands for the reading container: its type and its tag.
  KORTOVObject* known = nullptr;
  unsigned long value = 0;
  if (iHeader.type != ioContainer.GetType() || iHeader.tag != ioContainer.GetPersistentTag() ||
      ioContainer.QuickTagSearch(iHeader.tag, known, value))
    ContainerError(0x20012, 565);
  ioContainer.QuickTagInsert(iHeader.tag, &ioContainer, static_cast<unsigned long>(iPosition));
  KORTOVStreamRecords::ApplyStateBytes(ioContainer, iHeader.stateBytes);
}

KORTOVObject* KORTOVContainerReader::RegisterObjectRecord(KORTOVContainer& ioContainer,
                                                          const TOVHeaderStream& iHeader, uint64_t iPosition,
                                                          const KORTOVVersionDefinition& iVersion)
{
  // Every object has a tag of its own; the container's type stands only in the container record.
  KORTOVObject* known = nullptr;
  unsigned long value = 0;
  if (iHeader.tag == 0 || iHeader.tag == ioContainer.GetPersistentTag() || iHeader.type == ioContainer.GetType() ||
      ioContainer.QuickTagSearch(iHeader.tag, known, value))
    ContainerError(0x20012, 565);
  KORTOVObject* object = KORTOVObject::CreateObject(iHeader.type, &iVersion);
  if (!object)
  {
    KORTOVOutput::_std_err << "<***TOV::Unstream  Unknown Type = " << iHeader.type << KORTOVOutput::endl;
    KORGeoThrowAt(KORGeometricObjectsInternalError(0x20013), KORTOVStreamRecords::ContainerSource, 565,
                  static_cast<int>(iHeader.type));
  }
  object->SetPersistentTag(iHeader.tag);
  KORRootSharedDataTOV* shared = ioContainer._sharedData;
  if (shared->GetTagCounter() < iHeader.tag)
    shared->SetTagCounter(iHeader.tag);
  ioContainer.Add(object, 0);
  // Searched in vain above; the creation and the ring leave the index as it was.
  ioContainer.QuickTagInsertAbsent(iHeader.tag, object, static_cast<unsigned long>(iPosition));
  KORTOVStreamRecords::ApplyStateBytes(*object, iHeader.stateBytes);
  return object;
}

// Reads the record at iPosition. With links first, the records of the objects it links are read
// before it, depth first, each object once; the walk keeps its own stack, so that long chains of links
// need no deep call stack, and visits the records in the order a recursive walk would.
void KORTOVContainerReader::MakeUnStreamContents(KORTOVContainer& ioContainer, KORTOVStream& ioStream,
                                                 uint64_t iPosition, const KORTOVVersionDefinition& iVersion,
                                                 int iLinksFirst)
{
  Walk walk;
  MakeUnStreamContents(ioContainer, ioStream, iPosition, nullptr, iVersion, iLinksFirst, walk);
}

void KORTOVContainerReader::MakeUnStreamContents(KORTOVContainer& ioContainer, KORTOVStream& ioStream,
                                                 uint64_t iPosition, const Record* iRecord,
                                                 const KORTOVVersionDefinition& iVersion, int iLinksFirst,
                                                 Walk& ioWalk)
{
  // The walk's stack: visits[0, depth), its slots kept from one record to the next.
  std::vector<Visit>& visits = ioWalk.visits;
  std::size_t depth = 0;
  auto push = [&visits, &depth](uint64_t iAt, const Record* iKnown) {
    if (depth == visits.size())
      visits.emplace_back(iAt, iKnown);
    else
      visits[depth].Restart(iAt, iKnown);
    ++depth;
  };
  // The objects of the walk whose data are not read yet: a link to one of them closes a cycle, which
  // no writer makes and along which evaluation would forward without end; the record is refused as
  // an object linking itself is. They are the objects of the stack: scanned there while it is
  // short, in a set once it has grown deeper.
  std::unordered_set<const KORTOVObject*>& walking = ioWalk.walking;
  // A walk that ended leaves it empty; one that was refused may not.
  if (!walking.empty())
    walking.clear();
  bool deep = false;
  auto isWalking = [&](const KORTOVObject* iObject) {
    if (deep)
      return walking.count(iObject) != 0;
    for (std::size_t k = 0; k < depth; ++k)
      if (visits[k].object == iObject)
        return true;
    return false;
  };
  push(iPosition, iRecord);
  while (depth > 0)
  {
    Visit& visit = visits[depth - 1];
    if (!visit.object)
    {
      // The header the first pass read is used where it lies.
      TOVHeaderStream readHeader;
      if (visit.record)
        ReturnToRecord(ioStream, visit.position, visit.record->header);
      else
        StartRecord(ioStream, visit.position, readHeader);
      const TOVHeaderStream& header = visit.record ? visit.record->header : readHeader;
      // The object the first pass made is the one its tag finds while the index is open: an object
      // leaves the container, and its tag the index, only by closing it.
      unsigned long value = 0;
      if (visit.record && HasOpenTagIndex(ioContainer))
        visit.object = visit.record->object;
      else if (!ioContainer.QuickTagSearch(header.tag, visit.object, value) || !visit.object)
      {
        KORTOVOutput::_std_err << "<***TOV::MakeUnStreamContents  Internal ERROR on Tag = " << header.tag
                               << KORTOVOutput::endl;
        ContainerError(0x20012, 733);
      }
      if (visit.object->IsUnstreamed())
      {
        visit.object = nullptr;
        --depth;
        continue;
      }
      visit.object->SetUnstreamed(1);
      if (!deep && depth > ScannedWalkDepth)
      {
        deep = true;
        for (std::size_t k = 0; k + 1 < depth; ++k)
          walking.insert(visits[k].object);
      }
      if (deep)
        walking.insert(visit.object);
      visit.type = header.type;
      visit.dataAt = ioStream.GetCurrentPosition();
      visit.length = header.secondLength;
      if (iLinksFirst)
        ReadLinkTags(ioStream, header.secondLength, visit.links);
    }
    uint64_t linkedAt = 0;
    while (visit.nextLink < visit.links.size() && linkedAt == 0)
    {
      const uint32_t tag = visit.links[visit.nextLink++];
      KORTOVObject* linked = nullptr;
      unsigned long position = 0;
      if (tag == 0 || !ioContainer.QuickTagSearch(tag, linked, position) || !linked)
        continue;
      if (isWalking(linked))
        KORTOVRecordValues::Refuse();
      if (!linked->IsUnstreamed())
        linkedAt = position;
    }
    if (linkedAt != 0)
    {
      push(linkedAt, nullptr);
      continue;
    }
    ReadRecordData(ioContainer, ioStream, visit, iVersion, iLinksFirst);
    if (deep)
      walking.erase(visit.object);
    visit.object = nullptr;
    --depth;
  }
}

void KORTOVContainerReader::ReadRecordData(KORTOVContainer& ioContainer, KORTOVStream& ioStream, const Visit& iVisit,
                                           const KORTOVVersionDefinition& iVersion, int iLinksFirst)
{
  // The object reads its own links from the start of its record.
  if (iLinksFirst)
    RestartRecord(ioStream, iVisit.dataAt, iVisit.length);
  KORTOVObject& object = *iVisit.object;
  KORTOVStreamRecords::TraceRecord(object);
  KORTOVUnstreamFct unstream = nullptr;
  int needsCorrection = 0;
  iVersion.GetUnstreaming(iVisit.type, unstream, needsCorrection);
  if (unstream)
    unstream(object, ioStream);
  else
    object.UnStream(ioStream);
  if (iLinksFirst)
    object.SetState(object.GetState() | KORTOVObject::PermanentFrozenBit);
  ioStream.SkipRemainingInformationsToRead();
  if (needsCorrection)
    ListForCorrection(ioContainer, iVisit.type, object);
}

void KORTOVContainerReader::ListForCorrection(KORTOVContainer& ioContainer, short iType, KORTOVObject& iObject)
{
  KORRawCollint& types = ioContainer._sharedData->GetCorrectionTypes();
  KORListOfPtr<KORListPtrKORITOVObject>& objects = ioContainer._sharedData->GetCorrectionObjects();
  int rank = types.Locate(iType);
  if (rank == 0)
  {
    objects.Append(new KORListPtrKORITOVObject);
    types.Append(iType);
    rank = types.Size();
  }
  objects[rank]->Append(iObject.GetObjectInterface());
}

void KORTOVContainerReader::ForgetCorrections(KORTOVContainer& ioContainer)
{
  KORRootSharedDataTOV* shared = ioContainer._sharedData;
  for (KORListPtrKORITOVObject* objects : shared->GetCorrectionObjects())
    delete objects;
  shared->GetCorrectionObjects().RemoveAll();
  shared->GetCorrectionTypes().RemoveAll();
}

void KORTOVContainerReader::RunCorrections(KORTOVContainer& ioContainer, const KORTOVVersionDefinition& iVersion)
{
  KORRawCollint& types = ioContainer._sharedData->GetCorrectionTypes();
  KORListOfPtr<KORListPtrKORITOVObject>& objects = ioContainer._sharedData->GetCorrectionObjects();
  for (int rank = 1; rank <= types.Size(); ++rank)
  {
    KORTOVCorrectionFct correction = nullptr;
    iVersion.GetCorrection(static_cast<short>(types[rank]), correction);
    for (KORITOVObject* object : *objects[rank])
    {
      KORTOVObject* impl = KORTOVObject::GetImpl(object);
      if (correction && impl)
        correction(*impl);
    }
  }
  ForgetCorrections(ioContainer);
}

// A failed read takes back everything it brought: objects, tags, datum objects, corrections and the
// container's state, so that the container is empty again and can be read once more.
void KORTOVContainerReader::AbandonRead(KORTOVContainer& ioContainer, uint32_t iState, bool iHadDatum)
{
  ioContainer.QuickTagClose();
  KORTOVStream::_ObjectHashTable = nullptr;
  ForgetCorrections(ioContainer);
  const ReleasePolicy keepUnused(KORTOVObject::KORTOVKeepUnused);
  if (!iHadDatum)
    ioContainer._sharedData->RemoveDatum();
  // Every object first gives up what it uses, so that none keeps another one in the ring.
  for (KORTOVObject* object : Ring(ioContainer))
  {
    object->SetState(object->GetState() & ~KORTOVObject::ExplicitBit);
    try
    {
      object->Clear();
    }
    catch (const KORError&)
    {
    }
  }
  while (ioContainer._head)
  {
    if (!ioContainer.KORTOVContainer::Remove(ioContainer._head->GetInterface()))
    {
      ioContainer.CutRingLoose();
      break;
    }
  }
  ioContainer._sharedData->SetTagCounter(0);
  ioContainer.SetState(iState);
}

// --- Objects by type number --------------------------------------------------------------------

KORTOVObject* KORTOVObject::CreateObject(int iType, const KORTOVVersionDefinition* iVersion)
{
  const KORTOVVersionDefinition* version = iVersion ? iVersion : KORTOVVersionDefinition::GetCurrent();
  if (!version || iType < INT16_MIN || iType > INT16_MAX)
    return nullptr;
  const auto type = static_cast<short>(iType);
  KORTOVCreationFct create = nullptr;
  version->GetConstructor(type, create);
  if (!create)
  {
    // The topology library registers its types when its domain binder is obtained.
    void* found = nullptr;
    KORDictionary::Instance().QueryLateType("KORTOVTopology", IID_KORITOVDomainBinder, &found);
    if (!found)
    {
      KORTOVOutput::_std_err << "*** TOV-WARNING ***    Check your Topological Library Installation "
                             << KORTOVOutput::endl;
      KORTOVOutput::_std_err << "*** TOV-WARNING ***    And Its Associated Dictionary " << KORTOVOutput::endl;
      return nullptr;
    }
    static_cast<KORITOVDomainBinder*>(found)->Release();
    version->GetConstructor(type, create);
    if (!create)
      return nullptr;
  }
  KORBaseUnknown* created = create();
  KORTOVObject* object = GetImpl(created);
  if (!object && created)
    created->Release();
  return object;
}
