#ifndef KORBrpScope_h
#define KORBrpScope_h

#include "KORBaseUnknown_var.h"
#include "KORBrpLists.h"
#include "KORBrpRoot.h"
#include "KORListValKORBaseUnknown_var.h"
#include "_SEQUENCE_octet.h"

#include <cstdint>

class KORBrpLocation;
class KORBrpObject;

// The host's time value: two 32-bit words.
struct KORTimeValue
{
  int32_t first = 0;
  int32_t second = 0;
};

// The part of the graph of one feature operation: its nodes (created or taken over), its feature (id
// and object) and its associated objects. Active until the graph deletes it; then passive while other
// scopes still count it.
class KORBrpScope : public KORBrpRoot
{
public:
  KORBrpScope(KORBrpGraph* iGraph, long iFeatureId, long iNodeCapacity);
  KORBrpScope(KORBrpGraph* iGraph, const KORBaseUnknown_var& iFeature, long iNodeCapacity);
  ~KORBrpScope() override;

  static int GetScopeCtr();

  int IsPassive() const { return _passive; }
  void SetPassive(int iPassive) { _passive = iPassive ? 1 : 0; }

  // Feature.
  void SetAssociatedFeature(long iFeatureId);
  void SetAssociatedFeature(const _SEQUENCE_octet& iSpecId);
  void SetAssociatedFeature(KORBaseUnknown* iFeature);
  long GetAssociatedFeature() const;
  const _SEQUENCE_octet& GetSpecId() const { return _specId; }
  KORBaseUnknown* GetSpecObject() const { return _feature; }

  // Nodes.
  KORBrpObject* CreateNode();
  void AddToScope(KORBrpObject* iNode, KORBrpRoot::BrpCheckDuplicates iCheck);
  void RemoveFromScope(KORBrpObject* iNode);
  void CleanScope();
  int GetNbNodes() const { return _nodes.Size(); }
  int Size() const { return _nodes.Size(); }
  KORBrpObject* GetNode(int iIndex) const { return _nodes[iIndex]; }
  KORListPtrKORBrpObject GetCreatedNodes() const;
  int GetCreatedNodes(KORListPtrKORBrpObject& oResult) const;
  void Locate(const KORBrpLocation* iLabel, KORListPtrKORBrpObject& oResult) const;
  int FindNodesAssociatedToObject(const KORBaseUnknown_var& iObject, KORListPtrKORBrpObject& oResult);

  // Associated objects.
  void SetAssociatedObjects(const KORListValKORBaseUnknown_var& iObjects);
  void AddAssociatedObject(const KORBaseUnknown_var& iObject);
  void RemoveAssociatedObject(const KORBaseUnknown_var& iObject);
  int GetNbAssociatedObjects() const { return _associated.Size(); }
  KORBaseUnknown* GetAssociatedObject(int iIndex) const { return _associated[iIndex]; }

  const KORTimeValue& GetTimeStamp() const { return _time; }

  void Dump() const override;
  short GetTypeNumber() const override { return SCOPE; }
  void Stream(KORBrpStream& ioStream) const override;
  void UnStream(KORBrpStream& ioStream) override;

private:
  friend class KORBrpGraph;
  friend class KORBrpObject;
  friend class KORBrpScopeActivation;
  friend class KORBrpScopePassivation;
  friend class KORBrpRemoveAssociatedObject;
  friend class KORBrpGraphReader;

  void Erase() override;
  void Restore() override;
  virtual void DecCtr();
  virtual void IncCtr();
  static KORTimeValue GetTime();
  void AppendAssociated(KORBaseUnknown* iIdentity);
  void LocateOwn(const KORBrpLocation* iLeaf, KORListPtrKORBrpObject& oResult,
                 KORListPtrKORBrpObject& oFound) const;

  unsigned char _passive = 0;
  _SEQUENCE_octet _specId;
  KORBaseUnknown_var _feature;
  KORListPtrKORBrpObject _nodes;
  KORListPtrKORBaseUnknown _associated;
  KORTimeValue _time;
  // Made with a graph: counted among the live scopes.
  bool _counted = false;
};

#endif
