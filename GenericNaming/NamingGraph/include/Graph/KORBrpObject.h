#ifndef KORBrpObject_h
#define KORBrpObject_h

#include "KORBaseUnknown_var.h"
#include "KORBrpLists.h"
#include "KORBrpRoot.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORRawCollint.h"
#include "KORString.h"
#include "_SEQUENCE_octet.h"

class KORBrpLocation;
class KORBrpMatchMemo;
class KORBrpScope;

// A node: one cell as produced by one scope. A creation node is named by its scope's feature and its
// name (info); a modification node derives from its fathers.
class KORBrpObject : public KORBrpRoot
{
public:
  explicit KORBrpObject(KORBrpGraph* iGraph);
  ~KORBrpObject() override;

  static int GetNodeCtr();

  // Creating scope.
  void SetCreatingScope(KORBrpScope* iScope, KORBrpRoot::BrpCheckDuplicates iCheck);
  KORBrpScope* GetCreatingScope() const { return _creatingScope; }
  void ReadCreatingScope(KORBrpStream& ioStream);

  // Fathers and sons.
  void SetFather(KORBrpObject* iFather);
  void SetFather(const KORListPtrKORBrpObject& iFathers);
  void RemoveFather(KORBrpObject* iFather);
  void ChangeFather(KORBrpObject* iFather);
  void ChangeFather(const KORListPtrKORBrpObject& iFathers);
  int GetNbParents() const;
  KORBrpObject* GetParent(int iIndex) const;
  int GetNbChildren() const;
  KORBrpObject* GetChild(int iIndex) const;
  bool HasFathersList() const { return _fathers != nullptr; }

  // Walks.
  short IsALeaf() const;
  int IsDescendantOf(const KORBrpObject* iNode) const;
  int SearchGranSons(KORListPtrKORBrpObject& oResult, KORBrpScope* iScope);
  int SearchGranFathers(KORListPtrKORBrpObject& oResult, KORBrpScope* iScope);

  // Kind and info.
  KORBrpObject* CreateInfo();
  KORBrpObject* GetInfo();
  void SetModificationNode(int iFlag) { _modification = iFlag ? 1 : 0; }
  int IsAModification() const { return _modification; }
  void SetInfo(const KORRawCollint& iList);
  void SetInfo(long iValue);
  KORRawCollint GetInfoList() const;
  void SetLabel(const KORString& iText);
  KORString GetLabel() const;
  void UnsetInfo();
  void SetName(const _SEQUENCE_octet& iName);
  const _SEQUENCE_octet& GetName() const { return _name; }
  int HasName() const;
  void SetAttributes(const KORBrpObject* iOther);

  // Annotation.
  void SetAnnotation(const _SEQUENCE_octet& iAnnotation);
  const _SEQUENCE_octet& GetAnnotation() const { return _annotation; }
  int HasAnnotation() const;

  // Associated objects (identities, one reference each).
  void SetAssociatedObjects(const KORListValKORBaseUnknown_var& iObjects);
  void AddAssociatedObject(const KORBaseUnknown_var& iObject);
  void RemoveAssociatedObject(const KORBaseUnknown_var& iObject);
  int GetNbAssociatedObjects() const { return _associated.Size(); }
  KORBaseUnknown* GetAssociatedObject(int iIndex) const { return _associated[iIndex]; }
  void FindNodeWithSameAssociatedObjectInMarkedScope(KORListPtrKORBrpObject& oResult);

  // Labels.
  KORBrpLocation* GetLocation() const;
  int MatchLocation(const KORBrpLocation* iLabel) const;
  int CompareName(const _SEQUENCE_octet* iOctets) const;
  void GetEtiquette(KORString& oText) const;

  void Dump() const override;
  short GetTypeNumber() const override { return OBJECT; }
  void Stream(KORBrpStream& ioStream) const override;
  void UnStream(KORBrpStream& ioStream) override;

private:
  // The match with the answers of the (node, label) pairs met so far in this match.
  int MatchLocation(const KORBrpLocation* iLabel, KORBrpMatchMemo& ioMemo) const;

  friend class KORBrpScope;
  friend class KORBrpGraph;
  friend class KORBrpGraphReader;

  void Erase() override;
  void Restore() override;
  virtual void IncCtr();
  virtual void DecCtr();
  void AddSon(KORBrpObject* iSon);
  void LinkFather(KORBrpObject* iFather);
  bool FathersMayBeSet();
  void ReadInfoBlock(KORBrpStream& ioStream);

  KORListPtrKORBrpObject* _fathers = nullptr;
  KORListPtrKORBrpObject* _sons = nullptr;
  KORBrpScope* _creatingScope = nullptr;
  KORListPtrKORBaseUnknown _associated;
  _SEQUENCE_octet _name;
  _SEQUENCE_octet _annotation;
  unsigned char _modification = 1;
  // While a stream is read: its creating scope's record listed it.
  unsigned char _listedByCreator = 0;
  // Made with a graph: counted among the live nodes.
  bool _counted = false;
};

#endif
