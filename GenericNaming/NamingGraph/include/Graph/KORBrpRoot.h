#ifndef KORBrpRoot_h
#define KORBrpRoot_h

#include "KORBaseUnknown.h"

class KORBrpGraph;
class KORBrpStream;

// Common base of the naming graph's items (graph, scopes, nodes, bridges): element number within the
// graph, membership count, deleted flag, visit mark and the modifiable flag. Reference-counted: the
// last Release deletes the item.
class KORBrpRoot : public KORBaseUnknown
{
public:
  static constexpr short ROOT = 0;
  static constexpr short GRAPH = 1;
  static constexpr short SCOPE = 2;
  static constexpr short OBJECT = 3;
  enum BrpCheckDuplicates
  {
    NoCheck = 0,
    Check = 1
  };

  explicit KORBrpRoot(KORBrpGraph* iGraph);
  ~KORBrpRoot() override;
  KORBrpRoot(const KORBrpRoot&) = delete;
  KORBrpRoot& operator=(const KORBrpRoot&) = delete;

  unsigned long GetBrpEle() const { return _element; }
  KORBrpGraph* GetGraph() const { return _graph; }
  unsigned long GetCtr() const { return _counter; }

  void Mark() { _mark = 1; }
  void UnMark() { _mark = 0; }
  int IsMarked() const { return _mark; }
  int IsDeleted() const { return _deleted; }
  unsigned char Modifiable() const { return _modifiable; }
  // The deleted flag.
  int IsNull() const override { return _deleted; }

  virtual short GetTypeNumber() const { return ROOT; }
  virtual void Dump() const;
  virtual void Stream(KORBrpStream& ioStream) const;
  virtual void UnStream(KORBrpStream& ioStream);

protected:
  friend class KORBrpTransaction;
  friend class KORBrpGraph;
  friend class KORBrpScope;
  friend class KORBrpObject;
  friend class KORBrpGraphReader;

  virtual void Erase() {}
  virtual void Restore() {}
  void IncCtr();
  void DecCtr();
  void SetDeleted() { _deleted = 1; }
  void ClearDeleted() { _deleted = 0; }
  void SetModifiable() { _modifiable = 1; }
  void SetUnModifiable() { _modifiable = 0; }
  void SetBrpEle(unsigned long iElement) { _element = iElement; }
  void ClearGraph() { _graph = nullptr; }

  unsigned long _element = 0;
  unsigned long _counter = 0;
  KORBrpGraph* _graph;
  short _mark = 0;
  unsigned char _deleted = 0;
  unsigned char _modifiable = 1;
};

#endif
