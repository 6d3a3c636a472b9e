#ifndef KORBrpGraphReader_h
#define KORBrpGraphReader_h

#include "KORBrpGraphImage.h"

class KORBrpBridge;
class KORBrpGraph;
class KORBrpObject;
class KORBrpScope;

// Makes the items of a decoded graph stream in the order of the two passes of the format: items
// first, filed by element number in the read's own object table; then every record.
class KORBrpGraphReader
{
public:
  static void Build(KORBrpGraph& ioGraph, const KORBrpGraphImage& iImage);
  static void ApplyScope(KORBrpScope& ioScope, const KORBrpScopeRecord& iRecord);
  // iListed: whether the creating scope's record listed the node (known to the graph reader); null
  // to look in the scope's list.
  static void ApplyNode(KORBrpObject& ioNode, const KORBrpNodeRecord& iRecord, const bool* iListed = nullptr);
  static void ApplyBridge(KORBrpBridge& ioBridge, const KORBrpBridgeRecord& iRecord);
};

#endif
