#ifndef KORTOVJournalNodeSet_h
#define KORTOVJournalNodeSet_h

#include <cstddef>
#include <unordered_map>
#include <vector>

class KORTOVJournalNode;

// An ordered set of nodes: insertion order, each node once; removing a node moves the last one into
// its place. Membership is tested in constant time.
class KORTOVJournalNodeSet
{
public:
  int Size() const { return static_cast<int>(_nodes.size()); }
  bool IsEmpty() const { return _nodes.empty(); }
  // Node at position i, from 0.
  KORTOVJournalNode* operator[](int i) const { return _nodes[static_cast<std::size_t>(i)]; }
  bool Contains(const KORTOVJournalNode* iNode) const;
  // False when the node was already present.
  bool Insert(KORTOVJournalNode* iNode);
  // False when the node was absent.
  bool Remove(const KORTOVJournalNode* iNode);
  void Clear();
  // The nodes in order, a copy to walk while the set changes.
  std::vector<KORTOVJournalNode*> Snapshot() const { return _nodes; }
  auto begin() const { return _nodes.begin(); }
  auto end() const { return _nodes.end(); }

private:
  std::vector<KORTOVJournalNode*> _nodes;
  std::unordered_map<const KORTOVJournalNode*, std::size_t> _positions;
};

#endif
