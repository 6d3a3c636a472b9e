#ifndef KORBrpGraph_h
#define KORBrpGraph_h

#include "KORBaseUnknown_var.h"
#include "KORBrpLists.h"
#include "KORBrpRoot.h"
#include "KORINamingContext.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORListValKORString.h"
#include "KORString.h"

class KORBrpBridge;
class KORBrpBridgeTable;
class KORBrpBuffer;
class KORBrpObject;
class KORBrpScope;
class KORBrpScopeTable;

// The naming graph of one part: its scopes (one per feature operation) and nodes, the current scope,
// the scope table, the undo and redo buffer and the bridges. Live graphs form a process-wide chain.
class KORBrpGraph : public KORBrpRoot
{
public:
  KORBrpGraph();
  KORBrpGraph(const KORINamingContext_var& iContext, KORINamingContext* iSecondContext);
  ~KORBrpGraph() override;

  static KORBrpGraph* First();
  KORBrpGraph* Next() const { return _next; }
  static KORBrpGraph* FindGraph(int iNumber);
  void SetNumber(int iNumber);
  int GetNumber() const { return _number; }
  KORINamingContext_var GetNamingContext() const { return _context; }
  KORINamingContext* GetSecondContext() const { return _secondContext; }
  unsigned long NewBRepEle() { return ++_elementCounter; }

  // Scopes.
  int GetNbScopes() const { return _scopes.Size(); }
  KORBrpScope* GetScope(int iIndex) const { return _scopes[iIndex]; }
  KORBrpScope* CreateScope(const KORBaseUnknown_var& iFeature, long iNodeCapacity);
  KORBrpScope* CreateScope(long iFeatureId, long iNodeCapacity);
  void DeleteScope(KORBrpScope* iScope);
  void DeleteScope(long iFeatureId);
  void DeleteAllScopes();
  KORBrpScope* FindScope(long iFeatureId) const;
  KORBrpScope* FindScope(const KORBaseUnknown_var& iFeature) const;
  KORBrpScope* FindScopeAssociatedTo(const KORBaseUnknown_var& iObject) const;
  void SetCurrentScope(KORBrpScope* iScope);
  KORBrpScope* GetCurrentScope() const { return _currentScope; }
  KORBrpScopeTable* GetScopeTable() const { return _scopeTable; }

  // Nodes.
  int GetNbNodes() const { return _nodes.Size(); }
  KORBrpObject* GetNode(int iIndex) const { return _nodes[iIndex]; }
  KORBrpObject* CreateNode(KORBrpScope* iScope);
  KORBrpObject* CreateNode(long iFeatureId);
  KORListPtrKORBrpObject FindNodeAssociatedTo(const KORListValKORBaseUnknown_var& iObjects,
                                              KORBrpScope* iScope) const;

  // Persistence (stream version 8).
  void Stream(KORBrpStream& ioStream) const override;
  void UnStream(KORBrpStream& ioStream) override;
  void Write(unsigned char*& oBuffer, long& oLength) const;
  void Read(const unsigned char* iBuffer, long iLength);
  void SubStream(KORBrpStream& ioStream, KORBrpScope* iScope) const;

  void Dump() const override;
  int CheckItAll() const;
  short GetTypeNumber() const override { return GRAPH; }

  static void CutEtiquette(const KORString& iText, KORListValKORString& oParts);

  // Transactions.
  int NewTransaction();
  void AbortTransaction(int iName);
  void RedoTransaction(int iName);
  void CommitTransaction(int iName);
  void CloseTransaction(int iName);
  void Abort();
  void Redo();
  void Commit();
  int IsEmptyTransaction(int iName) const;
  int IsAnEmptyTransaction() const { return IsEmptyTransaction(0); }
  static int GetModifCtr();
  KORBrpBuffer* GetBuffer() const { return _buffer; }

  // Bridges.
  KORBrpBridge* CreateBridge(KORBrpScope* iScope);
  KORBrpBridge* GetBridge(KORBrpScope* iScope);
  KORBrpBridgeTable* GetBridgeTable() const { return _bridgeTable; }

private:
  friend class KORBrpBuffer;
  friend class KORBrpScope;
  friend class KORBrpObject;
  friend class KORBrpGraphReader;
  friend class KORBrpGraphWriter;

  void AddScope(KORBrpScope* iScope);
  void DropBuffer();
  void Link();

  KORListPtrKORBrpScope _scopes;
  KORListPtrKORBrpObject _nodes;
  KORBrpScope* _currentScope = nullptr;
  unsigned long _elementCounter = 0;
  int _number = 0;
  KORBrpGraph* _next = nullptr;
  KORBrpGraph* _previous = nullptr;
  KORINamingContext_var _context;
  KORINamingContext* _secondContext = nullptr;
  KORBrpBuffer* _buffer = nullptr;
  KORBrpScopeTable* _scopeTable = nullptr;
  KORBrpBridgeTable* _bridgeTable = nullptr;

  static KORBrpGraph* _first;
};

#endif
