#include "KORBrpError.h"
#include "KORBrpGraphImage.h"
#include "KORBrpHost.h"
#include "KORBrpOctetEncoders.h"
#include "KORBrpRoot.h"
#include "KORBrpStream.h"

#include <string>
#include <unordered_map>

namespace
{
// Streams of bridges hold graphs of their own; no writer nests them deeper than this.
constexpr int kBrpMaxNesting = 16;
// The highest key a bridge may give out; a larger count is damage (its bucket list would be that long).
constexpr unsigned long kBrpMaxKeyCount = 1ul << 20;

[[noreturn]] void KORBrpCorrupted(const char* iDiagnostic)
{
  KORBrpThrow(0x20003, "Corrupted File", iDiagnostic);
}

// A count read from the stream, each entry taking at least iEntrySize bytes: never more than the
// bytes left can hold.
void KORBrpCheckCount(const KORBrpStream& iStream, unsigned long iCount, unsigned long iEntrySize)
{
  if (iCount > iStream.GetRemaining() / iEntrySize)
    KORBrpCorrupted("Wrong Length");
}

void KORBrpReadLongs(KORBrpStream& ioStream, unsigned long iCount, std::vector<long>& oValues)
{
  KORBrpCheckCount(ioStream, iCount, 4);
  oValues.resize(iCount);
  for (long& value : oValues)
    ioStream.ReadLong(value);
}

// An octet sequence of a record: one whose octets run past the record is damage (the stream's own
// read would leave it unread and read its length word again as the next field).
void KORBrpReadOctets(KORBrpStream& ioStream, _SEQUENCE_octet& oOctets)
{
  unsigned short count = 0;
  ioStream.ReadUShort(count);
  if (count > ioStream.GetRemaining())
    KORBrpCorrupted("Wrong Length");
  KORBrpOctetAssign(oOctets, static_cast<const unsigned char*>(ioStream.GetBuffer()) + ioStream.GetPosition(), count);
  ioStream.Skip(count);
}

void KORBrpReadObjects(KORBrpStream& ioStream, std::vector<_SEQUENCE_octet>& oObjects)
{
  unsigned short count = 0;
  ioStream.ReadUShort(count);
  // Each identifier takes its length word at least.
  KORBrpCheckCount(ioStream, count, 2);
  oObjects.resize(count);
  for (_SEQUENCE_octet& identifier : oObjects)
    KORBrpReadOctets(ioStream, identifier);
}

void KORBrpSubStream(KORBrpStream& ioStream, unsigned long iCount, KORBrpStream& oTarget)
{
  ioStream.ReadStream(oTarget, iCount);
}

// Element numbers name one item each; references name items of the right kind; fathers never loop.
void KORBrpCheckReferences(const KORBrpGraphImage& iImage)
{
  // Element number: kind and rank among the nodes.
  std::unordered_map<unsigned long, std::pair<short, size_t>> items;
  items.reserve(iImage.scopes.size() + iImage.nodes.size());
  for (const auto& entry : iImage.scopes)
  {
    if (!items.emplace(entry.first, std::make_pair(KORBrpRoot::SCOPE, size_t(0))).second)
      KORBrpCorrupted("Element Number Found Twice");
  }
  for (size_t i = 0; i < iImage.nodes.size(); ++i)
  {
    if (!items.emplace(iImage.nodes[i].first, std::make_pair(KORBrpRoot::OBJECT, i)).second)
      KORBrpCorrupted("Element Number Found Twice");
  }
  auto find = [&](long iElement) {
    return iElement < 0 ? items.end() : items.find(static_cast<unsigned long>(iElement));
  };
  auto isScope = [&](long iElement) {
    const auto found = find(iElement);
    return found != items.end() && found->second.first == KORBrpRoot::SCOPE;
  };
  for (const auto& entry : iImage.scopes)
  {
    for (long element : entry.second.nodes)
    {
      if (isScope(element))
        KORBrpCorrupted("A Scope has been found in Objects' list");
    }
  }
  // Fathers of each node, by index: the fathers list, or the info block's when there is none.
  std::vector<std::vector<size_t>> fathers(iImage.nodes.size());
  for (size_t i = 0; i < iImage.nodes.size(); ++i)
  {
    const KORBrpNodeRecord& record = iImage.nodes[i].second;
    // Every node of a graph comes from one of its scopes: one from none would be refused at the next save.
    if (!isScope(record.creatingScope))
      KORBrpCorrupted("A Node has no Creating Scope");
    for (long element : record.fathers)
    {
      if (isScope(element))
        KORBrpCorrupted("A Scope has been found in Objects' list");
    }
    const std::vector<long>& links = record.fathers.empty() ? record.infoFathers : record.fathers;
    for (long element : links)
    {
      const auto found = find(element);
      if (found != items.end() && found->second.first == KORBrpRoot::OBJECT)
        fathers[i].push_back(found->second.second);
    }
  }
  // Depth-first colouring without recursion: a father met while on the path closes a loop.
  std::vector<unsigned char> state(fathers.size(), 0);
  std::vector<std::pair<size_t, size_t>> stack;
  for (size_t start = 0; start < fathers.size(); ++start)
  {
    if (state[start])
      continue;
    state[start] = 1;
    stack.emplace_back(start, 0);
    while (!stack.empty())
    {
      auto& [node, next] = stack.back();
      if (next < fathers[node].size())
      {
        const size_t father = fathers[node][next++];
        if (state[father] == 1)
          KORBrpCorrupted("Cyclic Fathers");
        if (state[father] == 0)
        {
          state[father] = 1;
          stack.emplace_back(father, 0);
        }
        continue;
      }
      state[node] = 2;
      stack.pop_back();
    }
  }
}

// A count, then that many length-prefixed entries of one type; each record is decoded from its own
// bytes (whatever it leaves unread is skipped).
template <class Record>
void KORBrpDecodeEntries(KORBrpStream& ioStream, KORBrpStream& ioScratch, short iType, const char* iOtherType,
                         std::vector<std::pair<unsigned long, Record>>& oEntries,
                         void (*iDecode)(KORBrpStream&, Record&))
{
  unsigned long count = 0;
  ioStream.ReadULong(count);
  KORBrpCheckCount(ioStream, count, 10);
  oEntries.reserve(count);
  for (unsigned long i = 0; i < count; ++i)
  {
    short type = 0;
    unsigned long element = 0;
    unsigned long length = 0;
    ioStream.ReadShort(type);
    ioStream.ReadULong(element);
    // References to items are signed 32-bit: an element number above them could never be referred to.
    if (element > 0x7FFFFFFFul)
      KORBrpCorrupted("Wrong Element Number");
    ioStream.ReadULong(length);
    KORBrpSubStream(ioStream, length, ioScratch);
    // Scopes and nodes each in their own part.
    const short otherType = iType == KORBrpRoot::SCOPE ? KORBrpRoot::OBJECT : KORBrpRoot::SCOPE;
    if (type == otherType)
      KORBrpCorrupted(iOtherType);
    if (type != iType)
      KORBrpCorrupted("Unknown Type Found");
    oEntries.emplace_back(element, Record());
    iDecode(ioScratch, oEntries.back().second);
  }
}

void KORBrpDecodeBridgeSection(KORBrpStream& ioStream, KORBrpGraphImage& oImage, int iDepth)
{
  unsigned short slots = 0;
  ioStream.ReadUShort(slots);
  KORBrpCheckCount(ioStream, slots, 4);
  oImage.bridges.resize(slots);
  for (auto& slot : oImage.bridges)
  {
    long length = 0;
    ioStream.ReadLong(length);
    if (length < 0)
      KORBrpCorrupted("Wrong Length");
    if (length == 0)
      continue;
    KORBrpStream record(0ul);
    KORBrpSubStream(ioStream, static_cast<unsigned long>(length), record);
    slot.emplace();
    KORBrpDecodeBridge(record, *slot, iDepth);
  }
}
} // namespace

void KORBrpDecodeScope(KORBrpStream& ioStream, KORBrpScopeRecord& oRecord)
{
  const unsigned char version = ioStream.GetVersion();
  if (version >= 4)
    ioStream.ReadUChar(oRecord.passive);
  if (version >= 6)
  {
    long first = 0;
    long second = 0;
    ioStream.ReadLong(first);
    ioStream.ReadLong(second);
    oRecord.hasTime = true;
    oRecord.time.first = static_cast<int32_t>(first);
    oRecord.time.second = static_cast<int32_t>(second);
  }
  if (version >= 5)
    KORBrpReadOctets(ioStream, oRecord.specId);
  else
  {
    long feature = 0;
    ioStream.ReadLong(feature);
    oRecord.specId = KORBrpWrite(feature);
  }
  unsigned short count = 0;
  ioStream.ReadUShort(count);
  KORBrpReadLongs(ioStream, count, oRecord.nodes);
  KORBrpReadObjects(ioStream, oRecord.objects);
}

void KORBrpDecodeNode(KORBrpStream& ioStream, KORBrpNodeRecord& oRecord)
{
  ioStream.ReadLong(oRecord.creatingScope);
  unsigned short count = 0;
  ioStream.ReadUShort(count);
  KORBrpReadLongs(ioStream, count, oRecord.fathers);
  if (ioStream.GetVersion() >= 5)
  {
    ioStream.ReadUChar(oRecord.modification);
    KORBrpReadOctets(ioStream, oRecord.name);
    KORBrpReadOctets(ioStream, oRecord.annotation);
  }
  else
  {
    unsigned long length = 0;
    ioStream.ReadULong(length);
    oRecord.modification = length == 0 ? 1 : 0;
    if (length != 0)
    {
      KORBrpStream info(0ul);
      KORBrpSubStream(ioStream, length, info);
      char* text = nullptr;
      info.ReadString(text);
      const std::string label = text ? text : "";
      delete[] text;
      unsigned short integers = 0;
      info.ReadUShort(integers);
      std::vector<long> values;
      KORBrpReadLongs(info, integers, values);
      std::vector<_SEQUENCE_octet> dropped;
      KORBrpReadObjects(info, dropped);
      unsigned short references = 0;
      info.ReadUShort(references);
      KORBrpReadLongs(info, references, oRecord.infoFathers);
      if (!label.empty())
        oRecord.name = KORBrpWrite(KORString(label));
      else if (!values.empty())
      {
        KORRawCollint list;
        for (long value : values)
          list.Append(static_cast<int>(value));
        oRecord.name = KORBrpWrite(list);
      }
    }
  }
  KORBrpReadObjects(ioStream, oRecord.objects);
}

void KORBrpDecodeBridge(KORBrpStream& ioStream, KORBrpBridgeRecord& oRecord, int iDepth)
{
  ioStream.ReadULong(oRecord.associated);
  ioStream.ReadULong(oRecord.keyCount);
  if (oRecord.keyCount > kBrpMaxKeyCount)
    KORBrpCorrupted("Wrong Key Count");
  ioStream.ReadULong(oRecord.scopeElement);
  if (oRecord.scopeElement != 0)
  {
    long length = 0;
    ioStream.ReadLong(length);
    if (length < 0)
      KORBrpCorrupted("Wrong Length");
    KORBrpStream graph(0ul);
    KORBrpSubStream(ioStream, static_cast<unsigned long>(length), graph);
    oRecord.graph = std::make_unique<KORBrpGraphImage>();
    KORBrpDecodeGraph(graph, *oRecord.graph, iDepth + 1);
  }
  unsigned long records = 0;
  ioStream.ReadULong(records);
  long length = 0;
  ioStream.ReadLong(length);
  if (length < 0)
    KORBrpCorrupted("Wrong Length");
  KORBrpStream buckets(0ul);
  KORBrpSubStream(ioStream, static_cast<unsigned long>(length), buckets);
  KORBrpCheckCount(buckets, records, 10);
  for (unsigned long i = 0; i < records; ++i)
  {
    unsigned long key = 0;
    unsigned short count = 0;
    buckets.ReadULong(key);
    buckets.ReadUShort(count);
    std::vector<long> nodes;
    KORBrpReadLongs(buckets, count, nodes);
    long trailer = 0;
    buckets.ReadLong(trailer);
    oRecord.buckets.emplace_back(key, std::move(nodes));
  }
}

void KORBrpDecodeGraph(KORBrpStream& ioStream, KORBrpGraphImage& oImage, int iDepth)
{
  if (iDepth > kBrpMaxNesting)
    KORBrpCorrupted("Graphs Nested Too Deep");
  ioStream.ResetPosition();
  unsigned char version = 0;
  ioStream.ReadUChar(version);
  ioStream.SetVersion(version);
  oImage.version = version;
  if (version > 8)
  {
    const std::string message = "Version " + std::to_string(version) + " is not readable in Version 8";
    KORBrpThrow(0x20003, message.c_str(), message.c_str());
  }
  unsigned char flag = 0;
  if (version >= 4)
    ioStream.ReadUChar(flag);
  unsigned char marker = 0;
  ioStream.ReadUChar(marker);
  oImage.conversion = marker != 1 ? 1 : 0;
  ioStream.SetConversion(oImage.conversion);
  if (version >= 7)
  {
    oImage.hasCurrent = true;
    ioStream.ReadULong(oImage.current);
  }
  KORBrpStream scratch(0ul);
  KORBrpDecodeEntries(ioStream, scratch, KORBrpRoot::SCOPE, "An Object has been found in Scopes' list", oImage.scopes,
                      KORBrpDecodeScope);
  KORBrpDecodeEntries(ioStream, scratch, KORBrpRoot::OBJECT, "A Scope has been found in Objects' list", oImage.nodes,
                      KORBrpDecodeNode);
  if (version >= 8)
  {
    unsigned long length = 0;
    ioStream.ReadULong(length);
    if (length != 0)
    {
      KORBrpStream section(0ul);
      KORBrpSubStream(ioStream, length, section);
      section.ResetPosition();
      oImage.hasBridges = true;
      KORBrpDecodeBridgeSection(section, oImage, iDepth);
    }
  }
  KORBrpCheckReferences(oImage);
}
