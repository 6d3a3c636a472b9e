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
  static void ApplyNode(KORBrpObject& ioNode, const KORBrpNodeRecord& iRecord);
  static void ApplyBridge(KORBrpBridge& ioBridge, const KORBrpBridgeRecord& iRecord);
};

#endif
