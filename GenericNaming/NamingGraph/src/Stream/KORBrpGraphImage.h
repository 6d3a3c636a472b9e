#ifndef KORBrpGraphImage_h
#define KORBrpGraphImage_h

#include "KORBrpScope.h"
#include "_SEQUENCE_octet.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class KORBrpStream;

// A graph stream decoded and checked before any item is made: a damaged stream raises the read
// error 0x20003 and leaves the graph as it was.

struct KORBrpScopeRecord
{
  unsigned char passive = 0;
  bool hasTime = false;
  KORTimeValue time;
  _SEQUENCE_octet specId;
  std::vector<long> nodes;
  std::vector<_SEQUENCE_octet> objects;
};

struct KORBrpNodeRecord
{
  long creatingScope = -1;
  std::vector<long> fathers;
  unsigned char modification = 1;
  _SEQUENCE_octet name;
  _SEQUENCE_octet annotation;
  // Before version 5: the info block's node references (the second fathers list).
  std::vector<long> infoFathers;
  std::vector<_SEQUENCE_octet> objects;
};

struct KORBrpGraphImage;

struct KORBrpBridgeRecord
{
  unsigned long associated = 0;
  unsigned long keyCount = 0;
  unsigned long scopeElement = 0;
  std::unique_ptr<KORBrpGraphImage> graph;
  std::vector<std::pair<unsigned long, std::vector<long>>> buckets;
};

struct KORBrpGraphImage
{
  unsigned char version = 8;
  unsigned char conversion = 0;
  bool hasCurrent = false;
  unsigned long current = 0;
  std::vector<std::pair<unsigned long, KORBrpScopeRecord>> scopes;
  std::vector<std::pair<unsigned long, KORBrpNodeRecord>> nodes;
  // The bridge section, when the stream has one that is not empty: one entry per slot.
  bool hasBridges = false;
  std::vector<std::optional<KORBrpBridgeRecord>> bridges;
};

// Decoding, from the stream's position 0 for a graph, from its current position for one record.
void KORBrpDecodeGraph(KORBrpStream& ioStream, KORBrpGraphImage& oImage, int iDepth);
void KORBrpDecodeScope(KORBrpStream& ioStream, KORBrpScopeRecord& oRecord);
void KORBrpDecodeNode(KORBrpStream& ioStream, KORBrpNodeRecord& oRecord);
void KORBrpDecodeBridge(KORBrpStream& ioStream, KORBrpBridgeRecord& oRecord, int iDepth);

#endif
