#include "KORTOVAttributeSections.h"

#include "KORAttributeStream.h"
#include "KORGeoThrow.h"
#include "KORITOVObject.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListPtrKORTOVAttribute.h"
#include "KORTOVAttrId.h"
#include "KORTOVAttribute.h"
#include "KORTOVAttributeBlackBox.h"
#include "KORTOVAttributeDef.h"
#include "KORTOVStream.h"
#include "KORTOVStreamAttribute.h"
#include "TOVHeaderStream.h"

#include <memory>
#include <thread>
#include <vector>

namespace
{
constexpr short DefinitionsSection = 700;
constexpr short DefinitionRecord = 701;
constexpr short AttributesSection = 702;
constexpr short AttributeRecord = 703;
constexpr unsigned long ULongSize = 4;
// The smallest records: a header, two empty strings and a number; a header, the definition number,
// the link bytes, an empty link block and the data length.
constexpr unsigned long SmallestDefinition = KORAttributeStreamSize + 3 * ULongSize;
constexpr unsigned long SmallestAttribute = KORAttributeStreamSize + 4 * ULongSize;

// --- Writing state ---

// One attribute carried by one object (null for an attribute stored for its container attribute).
// next is 1 + the index of the next entry of the same attribute, 0 at the end; savedCount holds the
// attribute's count while it is parked.
struct Entry
{
  KORTOVStreamAttribute* attribute;
  KORITOVObject* object;
  int next;
  int savedCount;
};

struct WrittenDefinition
{
  KORTOVAttributeDef* definition;
  int count;
};

// Each thread writes and reads its own containers, with its own streaming states. A thread's states go
// with it; those of the thread that loaded the library are never destroyed: containers may still be
// written or read while the process ends.
const std::thread::id LoadingThread = std::this_thread::get_id();

template <class State>
struct StateRelease
{
  State** state;
  ~StateRelease()
  {
    delete *state;
    *state = nullptr;
  }
};

template <class State>
State& ThreadState()
{
  thread_local State* state = nullptr;
  if (!state)
  {
    state = new State;
    if (std::this_thread::get_id() != LoadingThread)
      thread_local const StateRelease<State> release{&state};
  }
  return *state;
}

struct WritingState
{
  std::vector<Entry> table;
  std::vector<WrittenDefinition> definitions;
};

WritingState& Writing() { return ThreadState<WritingState>(); }

// The number this thread's write gives a definition (from 1), 0 when it writes none. The definition's own
// activity is only a hint: another thread writing a container may have set it.
unsigned long NumberOf(const WritingState& iState, const KORTOVAttributeDef* iDefinition)
{
  const std::vector<WrittenDefinition>& definitions = iState.definitions;
  const int hint = const_cast<KORTOVAttributeDef*>(iDefinition)->IsActive();
  if (hint > 0 && static_cast<std::size_t>(hint) <= definitions.size() && definitions[hint - 1].definition == iDefinition)
    return static_cast<unsigned long>(hint);
  for (std::size_t i = 0; i < definitions.size(); ++i)
  {
    if (definitions[i].definition == iDefinition)
      return static_cast<unsigned long>(i + 1);
  }
  return 0;
}

int* ParkedCount(int iEntry)
{
  std::vector<Entry>& table = Writing().table;
  return iEntry >= 0 && static_cast<std::size_t>(iEntry) < table.size() ? &table[iEntry].savedCount : nullptr;
}

// The entry is the first of its attribute: the attribute's count field points at it.
bool IsFirst(const std::vector<Entry>& iTable, std::size_t iEntry)
{
  return iTable[iEntry].attribute->GetCountField() == -1 - static_cast<int>(iEntry);
}

// The index of the first entry of an attribute whose count is parked, or -1.
int FirstEntryOf(const KORTOVAttribute* iAttribute)
{
  const int first = -1 - iAttribute->GetCountField();
  return first >= 0 && static_cast<std::size_t>(first) < Writing().table.size() ? first : -1;
}

void Park(std::vector<Entry>& ioTable, std::size_t iEntry)
{
  KORTOVStreamAttribute* attribute = ioTable[iEntry].attribute;
  ioTable[iEntry].savedCount = attribute->GetCountField();
  attribute->SetCountField(-1 - static_cast<int>(iEntry));
}

void GiveParkedCountsBack(std::vector<Entry>& ioTable)
{
  for (std::size_t i = 0; i < ioTable.size(); ++i)
  {
    if (IsFirst(ioTable, i))
      ioTable[i].attribute->SetCountField(ioTable[i].savedCount);
  }
}

void InactivateDefinitions(const std::vector<WrittenDefinition>& iDefinitions)
{
  for (const WrittenDefinition& written : iDefinitions)
    written.definition->Inactivate();
}

// The definition written for an attribute: a black box's referenced definition when it has one.
KORTOVAttributeDef* WrittenDefinitionOf(KORTOVAttribute* iAttribute)
{
  KORTOVAttributeBlackBox* box = nullptr;
  CastTo(iAttribute, box);
  KORTOVAttributeDef* referenced = nullptr;
  if (box)
    box->FindDef(referenced);
  return referenced ? referenced : iAttribute->GetAttributeDef();
}

// Empties the writing state at the end of a scope, whatever way the scope is left.
class WritingStateReset
{
public:
  WritingStateReset() = default;
  ~WritingStateReset() { DiscardStreamableAttributes(); }
  WritingStateReset(const WritingStateReset&) = delete;
  WritingStateReset& operator=(const WritingStateReset&) = delete;
};

// Overwrites the 4-byte length that ends at iAfterLength with the bytes written since.
void CloseLength(KORTOVStream& ioStream, unsigned long iAfterLength)
{
  ioStream.WriteULongAt(iAfterLength - ULongSize, ioStream.GetCurrentPosition() - iAfterLength);
}

void WriteSectionHeader(KORTOVStream& ioStream, unsigned long iTag, short iType)
{
  ioStream.WriteAttrHeader(KORAttributeStream{iTag, iType, TOVHeaderMarker, 0});
}

// --- Reading state ---

struct ReadEntry
{
  KORTOVStreamAttribute* attribute = nullptr;
  bool box = false;
};

struct ReadingState
{
  // Definitions of the stream by number (from 1; entry 0 unused).
  std::vector<KORTOVAttributeDef*> definitions;
  long mustRead = 0;
};

ReadingState& Reading() { return ThreadState<ReadingState>(); }

[[noreturn]] void Corrupted() { KORGeoThrowInternalError(0x20012); }

// Bytes between the position and iEnd; a position past iEnd is a corrupt stream.
unsigned long BytesTo(const KORTOVStream& iStream, unsigned long iEnd)
{
  const unsigned long position = iStream.GetCurrentPosition();
  if (position > iEnd)
    Corrupted();
  return iEnd - position;
}

void SeekForward(KORTOVStream& ioStream, unsigned long iPosition)
{
  const unsigned long position = ioStream.GetCurrentPosition();
  if (position > iPosition || iPosition > ioStream.GetLength())
    Corrupted();
  if (iPosition > position)
    ioStream.Advance(iPosition - position);
}

void SeekTo(KORTOVStream& ioStream, unsigned long iPosition)
{
  if (iPosition > ioStream.GetLength())
    Corrupted();
  ioStream.Reset();
  ioStream.Advance(iPosition);
}

// Reads a header of the expected type; returns where what it opens ends, checked against iLimit.
unsigned long ReadHeader(KORTOVStream& ioStream, short iType, unsigned long iLimit, unsigned long& oTag)
{
  KORAttributeStream header;
  ioStream.ReadAttrHeader(header);
  if (header.type != iType || header.marker != TOVHeaderMarker || header.length > BytesTo(ioStream, iLimit))
    Corrupted();
  oTag = header.tag;
  return ioStream.GetCurrentPosition() + header.length;
}

unsigned long ReadULong(KORTOVStream& ioStream)
{
  unsigned long value = 0;
  ioStream.ReadULong(value);
  return value;
}

// The definition of that number in the definitions read; a number out of them is a corrupt stream.
KORTOVAttributeDef* DefinitionNumbered(unsigned long iNumber)
{
  const std::vector<KORTOVAttributeDef*>& definitions = Reading().definitions;
  if (iNumber == 0 || iNumber >= definitions.size() || !definitions[iNumber])
    Corrupted();
  return definitions[iNumber];
}

// The definition a class of the stream is read with: the registered one, unless its number is lower
// than the stream's (data of a newer class), else the referenced definition of a black box.
KORTOVAttributeDef* DefinitionToRead(const char* iDomainName, const char* iClassName, long iNumber)
{
  const KORTOVAttributeDef* registered = nullptr;
  SearchAttributeDef(iDomainName, iClassName, registered);
  const KORTOVAttrId* id = registered ? registered->GetTOVAttrId() : nullptr;
  if (id && id->GetNumber() >= iNumber)
    return const_cast<KORTOVAttributeDef*>(registered);
  KORTOVAttributeDef* referenced = nullptr;
  KORTOVAttributeBlackBox::SearchAttributeDef(iDomainName, iClassName, iNumber, referenced);
  return referenced;
}

// A new attribute for a record of that definition; a black box when the definition makes no stream
// attribute, so that its bytes are kept.
KORTOVStreamAttribute* NewAttribute(KORTOVAttributeDef* iDefinition, bool& oBox)
{
  oBox = false;
  if (KORTOVAttrFunc create = iDefinition->GetAttrFunc())
  {
    KORTOVAttribute* made = create();
    KORTOVStreamAttribute* attribute = nullptr;
    CastTo(made, attribute);
    if (attribute)
      return attribute;
    delete made;
  }
  oBox = true;
  KORTOVAttributeBlackBox* box = CreateBlackBox(iDefinition);
  if (!box)
  {
    const KORTOVAttrId* id = iDefinition->GetTOVAttrId();
    KORTOVAttributeDef* referenced = nullptr;
    KORTOVAttributeBlackBox::SearchAttributeDef(id ? id->GetDomainName() : "", id ? id->GetClassName() : "",
                                                id ? id->GetNumber() : 0, referenced);
    box = CreateBlackBox(referenced);
  }
  return box;
}

// The attributes made while reading, each held once until the end of the read: those that no object
// carries go then. The definitions read go too.
class ReadAttributes
{
public:
  ReadAttributes() = default;
  ~ReadAttributes()
  {
    for (const ReadEntry& entry : entries)
    {
      if (entry.attribute)
        entry.attribute->ReleaseAttrRef();
    }
    Reading().definitions.clear();
  }
  ReadAttributes(const ReadAttributes&) = delete;
  ReadAttributes& operator=(const ReadAttributes&) = delete;

  std::vector<ReadEntry> entries;
};

// Reads a link block of the current record, bounded by iEnd.
void ReadLinkBlock(KORTOVStream& ioStream, unsigned long iEnd, KORListPtrKORITOVObject& oObjects)
{
  const unsigned long bytes = BytesTo(ioStream, iEnd);
  if (bytes < ULongSize)
    Corrupted();
  ioStream.PrepareToProcessAnObject(bytes);
  unsigned long count = 0;
  ioStream.ReadLinkedObjectsCount(count);
  for (unsigned long i = 0; i < count; ++i)
  {
    KORITOVObject* object = nullptr;
    ioStream.ReadObject(object);
    if (object)
      oObjects.Append(object);
  }
  ioStream.SkipRemainingLinkedObjectsToRead();
}

// First pass over one attribute record: the attribute, the objects that carry it and its links.
void ReadCarriersAndLinks(KORTOVStream& ioStream, unsigned long iSectionEnd, ReadAttributes& ioRead)
{
  unsigned long tag = 0;
  const unsigned long recordEnd = ReadHeader(ioStream, AttributeRecord, iSectionEnd, tag);
  if (tag == 0 || tag > ioRead.entries.size() || ioRead.entries[tag - 1].attribute)
    Corrupted();
  ReadEntry& entry = ioRead.entries[tag - 1];
  KORTOVAttributeDef* definition = DefinitionNumbered(ReadULong(ioStream));
  entry.attribute = NewAttribute(definition, entry.box);
  if (!entry.attribute)
    Corrupted();
  entry.attribute->AddAttrRef();

  const unsigned long linkBytes = ReadULong(ioStream);
  if (linkBytes > BytesTo(ioStream, recordEnd))
    Corrupted();
  const unsigned long linksEnd = ioStream.GetCurrentPosition() + linkBytes;
  ioStream.PrepareToObjectUnstreaming();
  KORListPtrKORITOVObject carriers;
  ReadLinkBlock(ioStream, linksEnd, carriers);
  for (KORITOVObject* carrier : carriers)
    carrier->PutAttribute(entry.attribute);
  if (ioStream.GetCurrentPosition() < linksEnd)
  {
    KORListPtrKORITOVObject links;
    ReadLinkBlock(ioStream, linksEnd, links);
    if (links.Size() > 0)
      entry.attribute->SetLinks(links);
  }
  ioStream.ResetToRawBehaviour();
  SeekForward(ioStream, linksEnd);
  if (ReadULong(ioStream) > BytesTo(ioStream, recordEnd))
    Corrupted();
  SeekForward(ioStream, recordEnd);
}

// Second pass over one attribute record: the attribute's own data.
void ReadData(KORTOVStream& ioStream, unsigned long iSectionEnd, ReadAttributes& ioRead)
{
  unsigned long tag = 0;
  const unsigned long recordEnd = ReadHeader(ioStream, AttributeRecord, iSectionEnd, tag);
  if (tag == 0 || tag > ioRead.entries.size() || !ioRead.entries[tag - 1].attribute)
    Corrupted();
  const ReadEntry& entry = ioRead.entries[tag - 1];
  ReadULong(ioStream);
  const unsigned long linkBytes = ReadULong(ioStream);
  if (linkBytes > BytesTo(ioStream, recordEnd))
    Corrupted();
  ioStream.Advance(linkBytes);
  const unsigned long dataBytes = ReadULong(ioStream);
  if (dataBytes > BytesTo(ioStream, recordEnd))
    Corrupted();
  if (entry.box)
  {
    static_cast<KORTOVAttributeBlackBox*>(entry.attribute)->UnstreamBox(ioStream, dataBytes);
  }
  else
  {
    ioStream.PrepareToProcessAnObject(dataBytes);
    entry.attribute->UnStream(ioStream);
    ioStream.SkipRemainingInformationsToRead();
  }
  SeekForward(ioStream, recordEnd);
}
} // namespace

// --- Writing -----------------------------------------------------------------------------------

void InitStreamableAttr()
{
  // Every write gives its parked counts back when it ends: what is left here is only forgotten.
  WritingState& state = Writing();
  InactivateDefinitions(state.definitions);
  state.table.clear();
  state.definitions.clear();
  if (KORTOVAttribute::_FctParkedCount != &ParkedCount)
    KORTOVAttribute::_FctParkedCount = &ParkedCount;
}

void StoreStreamableAttributes(KORITOVObject* iObject, KORTOVAttribute* iAttribute)
{
  KORTOVStreamAttribute* attribute = nullptr;
  if (iAttribute && iAttribute->IsPersistent())
    CastTo(iAttribute, attribute);
  if (attribute)
    Writing().table.push_back(Entry{attribute, iObject, 0, 0});
}

int HasAttributes() { return static_cast<int>(Writing().table.size()); }

void PrepareStreamableAttributes()
{
  WritingState& state = Writing();
  std::vector<Entry>& table = state.table;
  KORListPtrKORTOVAttribute contained;
  for (std::size_t i = 0; i < table.size();)
  {
    table[i].next = 0;
    table[i].savedCount = -1;
    const int first = FirstEntryOf(table[i].attribute);
    if (first < 0 || static_cast<std::size_t>(first) >= i)
    {
      Park(table, i);
      contained.RemoveAll();
      table[i].attribute->GetListOfAttr(contained);
      for (KORTOVAttribute* attribute : contained)
      {
        if (attribute && attribute->GetCountField() >= 0)
          StoreStreamableAttributes(nullptr, attribute);
      }
      ++i;
    }
    else if (table[i].object)
    {
      table[i].next = table[first].next;
      table[first].next = static_cast<int>(i) + 1;
      ++i;
    }
    else
    {
      table[i] = table.back();
      table.pop_back();
    }
  }

  for (std::size_t i = 0; i < table.size(); ++i)
  {
    KORTOVAttributeDef* definition = IsFirst(table, i) ? WrittenDefinitionOf(table[i].attribute) : nullptr;
    if (!definition)
      continue;
    if (const unsigned long number = NumberOf(state, definition))
    {
      ++state.definitions[number - 1].count;
      continue;
    }
    state.definitions.push_back(WrittenDefinition{definition, 1});
    definition->Activate(static_cast<unsigned long>(state.definitions.size()));
  }
  InactivateDefinitions(state.definitions);
  GiveParkedCountsBack(table);
}

void StreamAttributeDefs(KORTOVStream& ioStream)
{
  const WritingState& state = Writing();
  if (state.table.empty())
    return;
  ioStream.ResetToRawBehaviour();
  WriteSectionHeader(ioStream, 0, DefinitionsSection);
  const unsigned long sectionStart = ioStream.GetCurrentPosition();
  ioStream.WriteULong(static_cast<unsigned long>(state.definitions.size()));
  unsigned long number = 0;
  for (const WrittenDefinition& written : state.definitions)
  {
    WriteSectionHeader(ioStream, ++number, DefinitionRecord);
    const unsigned long recordStart = ioStream.GetCurrentPosition();
    const KORTOVAttrId* id = written.definition->GetTOVAttrId();
    ioStream.WriteString(id ? id->GetDomainName() : nullptr);
    ioStream.WriteString(id ? id->GetClassName() : nullptr);
    ioStream.WriteLong(id ? id->GetNumber() : 0);
    CloseLength(ioStream, recordStart);
  }
  CloseLength(ioStream, sectionStart);
}

void StreamAttributes(KORTOVStream& ioStream)
{
  const WritingStateReset reset;
  WritingState& state = Writing();
  std::vector<Entry>& table = state.table;
  for (std::size_t i = 0; i < table.size(); ++i)
  {
    if (table[i].attribute->GetCountField() >= 0)
      Park(table, i);
  }
  unsigned long number = 0;
  for (const WrittenDefinition& written : state.definitions)
    written.definition->Activate(++number);
  if (table.empty())
    return;

  ioStream.ResetToRawBehaviour();
  WriteSectionHeader(ioStream, 0, AttributesSection);
  const unsigned long sectionStart = ioStream.GetCurrentPosition();
  ioStream.WriteULong(static_cast<unsigned long>(table.size()));
  ioStream.WriteULong(0);
  unsigned long records = 0;
  for (std::size_t i = 0; i < table.size(); ++i)
  {
    if (!IsFirst(table, i))
      continue;
    WriteSectionHeader(ioStream, static_cast<unsigned long>(i + 1), AttributeRecord);
    const unsigned long recordStart = ioStream.GetCurrentPosition();
    StreamAttribute(ioStream, table[i].attribute);
    ioStream.ResetToRawBehaviour();
    CloseLength(ioStream, recordStart);
    ++records;
  }
  ioStream.WriteULongAt(sectionStart + ULongSize, records);
  CloseLength(ioStream, sectionStart);
}

void StreamAttribute(KORTOVStream& ioStream, KORTOVAttribute* iAttribute)
{
  KORTOVStreamAttribute* attribute = nullptr;
  CastTo(iAttribute, attribute);
  if (!attribute)
    return;
  ioStream.ResetToRawBehaviour();
  KORTOVAttributeDef* definition = WrittenDefinitionOf(attribute);
  ioStream.WriteULong(definition ? NumberOf(Writing(), definition) : 0);
  ioStream.WriteULong(0);
  const unsigned long linksStart = ioStream.GetCurrentPosition();

  // The objects that carry the attribute: its first entry, then the later ones, newest first.
  const std::vector<Entry>& table = Writing().table;
  std::vector<KORITOVObject*> carriers;
  for (int entry = FirstEntryOf(attribute); entry >= 0; entry = table[entry].next - 1)
  {
    if (table[entry].object)
      carriers.push_back(table[entry].object);
  }
  ioStream.PrepareToObjectStreaming();
  ioStream.PrepareToProcessAnObject(0);
  ioStream.WriteLinkedObjectsCount(static_cast<unsigned long>(carriers.size()));
  for (KORITOVObject* carrier : carriers)
    ioStream.WriteObject(carrier);

  KORListPtrKORITOVObject links;
  attribute->GetLinks(links);
  ioStream.PrepareToProcessAnObject(0);
  ioStream.WriteLinkedObjectsCount(static_cast<unsigned long>(links.Size()));
  for (KORITOVObject* link : links)
    ioStream.WriteObject(link);
  CloseLength(ioStream, linksStart);

  ioStream.WriteULong(0);
  const unsigned long dataStart = ioStream.GetCurrentPosition();
  attribute->Stream(ioStream);
  CloseLength(ioStream, dataStart);
}

void DiscardStreamableAttributes()
{
  WritingState& state = Writing();
  GiveParkedCountsBack(state.table);
  InactivateDefinitions(state.definitions);
  state.table.clear();
  state.definitions.clear();
}

// --- Reading -----------------------------------------------------------------------------------

void UnstreamAttrToDo() { Reading().mustRead = 1; }

void UnstreamAttrNoDo() { Reading().mustRead = 0; }

long MustUnstreamAttributes() { return Reading().mustRead; }

void UnStreamAttributeDefs(KORTOVStream& ioStream)
{
  std::vector<KORTOVAttributeDef*>& definitions = Reading().definitions;
  definitions.clear();
  try
  {
    ioStream.ResetToRawBehaviour();
    unsigned long tag = 0;
    const unsigned long sectionEnd = ReadHeader(ioStream, DefinitionsSection, ioStream.GetLength(), tag);
    const unsigned long count = ReadULong(ioStream);
    if (count > BytesTo(ioStream, sectionEnd) / SmallestDefinition)
      Corrupted();
    definitions.assign(count + 1, nullptr);
    for (unsigned long i = 0; i < count; ++i)
    {
      unsigned long number = 0;
      const unsigned long recordEnd = ReadHeader(ioStream, DefinitionRecord, sectionEnd, number);
      if (number == 0 || number > count)
        Corrupted();
      char* domain = nullptr;
      ioStream.ReadString(domain);
      const std::unique_ptr<char[]> domainName(domain);
      char* name = nullptr;
      ioStream.ReadString(name);
      const std::unique_ptr<char[]> className(name);
      long classNumber = 0;
      ioStream.ReadLong(classNumber);
      definitions[number] = DefinitionToRead(domain, name, classNumber);
      SeekForward(ioStream, recordEnd);
    }
    SeekForward(ioStream, sectionEnd);
  }
  catch (...)
  {
    definitions.clear();
    throw;
  }
}

void UnStreamAttributes(KORTOVStream& ioStream)
{
  ReadAttributes read;
  ioStream.ResetToRawBehaviour();
  unsigned long tag = 0;
  const unsigned long sectionEnd = ReadHeader(ioStream, AttributesSection, ioStream.GetLength(), tag);
  const unsigned long entries = ReadULong(ioStream);
  const unsigned long records = ReadULong(ioStream);
  const unsigned long bytes = BytesTo(ioStream, sectionEnd);
  // Every entry of the writer's table stands for a record or for a tag in one.
  if (records > bytes / SmallestAttribute || entries > bytes / ULongSize || records > entries)
    Corrupted();
  read.entries.resize(entries);
  const unsigned long firstRecord = ioStream.GetCurrentPosition();
  for (unsigned long i = 0; i < records; ++i)
    ReadCarriersAndLinks(ioStream, sectionEnd, read);
  SeekForward(ioStream, sectionEnd);

  SeekTo(ioStream, firstRecord);
  for (unsigned long i = 0; i < records; ++i)
    ReadData(ioStream, sectionEnd, read);
  ioStream.ResetToRawBehaviour();
  SeekForward(ioStream, sectionEnd);
}
