#ifndef KORFrFNode_h
#define KORFrFNode_h

// A node of a tree of untyped data. The data belong to the caller; destroying a node destroys its
// children and unlinks it from its brothers and parent.
class KORFrFNode
{
public:
  explicit KORFrFNode(void* iData = nullptr, KORFrFNode* iParent = nullptr);
  virtual ~KORFrFNode();
  KORFrFNode(const KORFrFNode&) = delete;
  KORFrFNode& operator=(const KORFrFNode&) = delete;

  virtual void SetData(void* iData) { _data = iData; }
  virtual KORFrFNode* GetParent() const { return _parent; }
  virtual KORFrFNode* GetPreviousBrother() const { return _previous; }
  virtual KORFrFNode* GetNextBrother() const { return _next; }
  virtual KORFrFNode* GetFirstChild() const { return _firstChild; }
  virtual KORFrFNode* GetLastChild() const { return _lastChild; }
  // Makes the node the last child of iParent; a null parent leaves it a root.
  virtual void Add(KORFrFNode* iParent);
  virtual void Remove() {}
  virtual void* GetData() const { return _data; }
  virtual long GetLevel() const { return _level; }

private:
  KORFrFNode* _parent = nullptr;
  KORFrFNode* _previous = nullptr;
  KORFrFNode* _next = nullptr;
  KORFrFNode* _firstChild = nullptr;
  KORFrFNode* _lastChild = nullptr;
  long _level = 0;
  void* _data = nullptr;
};

#endif
