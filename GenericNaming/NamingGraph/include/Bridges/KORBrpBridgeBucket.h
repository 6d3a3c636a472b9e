#ifndef KORBrpBridgeBucket_h
#define KORBrpBridgeBucket_h

#include "KORBrpLists.h"

class KORBrpLocation;

// The nodes of one group of a bridged scope (not owned).
class KORBrpBridgeBucket
{
public:
  KORBrpBridgeBucket() = default;
  explicit KORBrpBridgeBucket(unsigned long iCapacity) : _nodes(static_cast<int>(iCapacity)) {}
  // A copied bucket starts empty.
  KORBrpBridgeBucket(const KORBrpBridgeBucket&) {}
  KORBrpBridgeBucket& operator=(const KORBrpBridgeBucket& iOther) = default;
  virtual ~KORBrpBridgeBucket() = default;

  int GetNbObjects() const { return _nodes.Size(); }
  KORBrpObject* GetObjectAt(int iIndex) const { return _nodes[iIndex]; }
  void Append(KORBrpObject* iNode) { _nodes.Append(iNode); }
  void Append(const KORListPtrKORBrpObject& iNodes) { _nodes.Append(iNodes); }
  int Locate(const KORBrpObject* iNode) const { return _nodes.Locate(iNode); }
  // The label of the first node (the caller erases it), or null for an empty bucket.
  KORBrpLocation* GetLocation() const;

private:
  KORListPtrKORBrpObject _nodes;
};

#endif
