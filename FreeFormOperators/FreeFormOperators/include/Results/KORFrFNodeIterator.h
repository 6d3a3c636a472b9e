#ifndef KORFrFNodeIterator_h
#define KORFrFNodeIterator_h

class KORFrFNode;

// Builds a tree of untyped data and enumerates its root-to-leaf paths depth first. The iterator owns
// the tree (not the data).
class KORFrFNodeIterator
{
public:
  explicit KORFrFNodeIterator(void* iRootData = nullptr, long iMaxSize = 0);
  virtual ~KORFrFNodeIterator();
  KORFrFNodeIterator(const KORFrFNodeIterator&) = delete;
  KORFrFNodeIterator& operator=(const KORFrFNodeIterator&) = delete;

  virtual long GetMaxSize() const { return _maxSize; }
  virtual void* GetRoot() const;
  virtual bool GoUp();
  virtual bool GoDown();
  virtual bool GoPrevious();
  virtual bool GoNext();
  virtual void* GetCurrentNode() const;
  virtual void AddChild(void* iData);
  virtual void ReplaceData(void* iData);
  virtual long GetNumberOfPaths();
  virtual void Beginning();
  virtual bool NextPath();
  virtual void* GetPath(long iRank) const;
  virtual void GetPath(void** oData) const;
  virtual long GetNumberOfNodesInPath() const { return _pathLength; }
  virtual long GetNumberOfSubPaths() const;
  virtual long GetFirstElementOfSubPath(long iRank) const;

protected:
  virtual void Update();

private:
  bool MoveTo(KORFrFNode* iNode);
  void ExtendToLeaf();
  static bool HasBrother(const KORFrFNode* iNode);

  long _maxSize;
  KORFrFNode* _current = nullptr;
  KORFrFNode* _root = nullptr;
  KORFrFNode** _path = nullptr;
  long _pathNumber = -1;
  long _pathLength = 0;
};

#endif
