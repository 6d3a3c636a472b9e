#ifndef KORBrpBridge_h
#define KORBrpBridge_h

#include "KORBrpRoot.h"
#include "KORListOfPtr.h"

#include <map>

class KORBrpBridgeBucket;
class KORBrpObject;
class KORBrpScope;

typedef KORListOfPtr<KORBrpBridgeBucket> KORListPtrKORBrpBridgeBucket;
// The buckets by key; a key without a bucket has no entry, so a high key costs nothing.
typedef std::map<unsigned long, KORBrpBridgeBucket*> KORBrpBridgeBuckets;

// Stable integer keys for the cells of a copied feature: the nodes of the copied scope grouped by label
// into buckets, numbered; a new copy keeps the keys of the groups it shares with the previous one.
class KORBrpBridge : public KORBrpRoot
{
public:
  explicit KORBrpBridge(KORBrpGraph* iGraph);
  ~KORBrpBridge() override;

  void Transfer(KORBrpScope* iScope);
  unsigned long GetKey(const KORBrpObject* iNode) const;
  unsigned long GetKey(unsigned long iElement) const;
  unsigned long GetAssociatedEle() const { return _associatedElement; }
  void SetAssociatedEle(unsigned long iElement) { _associatedElement = iElement; }
  KORBrpScope* GetBridgedScope() const { return _scope; }
  unsigned long GetKeyCount() const { return _keyCount; }
  // The bucket of a key, null when there is none.
  const KORBrpBridgeBucket* GetBucket(unsigned long iKey) const;

  void Stream(KORBrpStream& ioStream) const override;
  void UnStream(KORBrpStream& ioStream) override;
  void Dump() const override {}

private:
  friend class KORBrpBridgeTransfer;
  friend class KORBrpGraphReader;

  // Back to no bridged scope, no key and no bucket.
  void Clear();
  KORBrpObject* FindBridgedNode(long iElement) const;

  unsigned long _associatedElement = 0;
  KORBrpScope* _scope = nullptr;
  unsigned long _keyCount = 0;
  KORBrpBridgeBuckets _buckets;
};

#endif
