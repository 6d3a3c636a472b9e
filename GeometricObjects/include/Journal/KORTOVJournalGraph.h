#ifndef KORTOVJournalGraph_h
#define KORTOVJournalGraph_h

#include <cstddef>
#include <iosfwd>
#include <unordered_map>
#include <vector>

class KORGeometry;
class KORTOVJournal;
class KORTOVJournalList;
class KORTOVJournalNode;
class KORTOVOutput;

// Hash key of a node: the address of its object's implementation divided by 4; 0 for null.
unsigned long KORTOVJournalNodeHashKeyFunction(const KORTOVJournalNode* iNode);
// 0 when the two nodes are the same node, else 1.
int KORTOVJournalNodeCompareFunction(const KORTOVJournalNode* iFirst, const KORTOVJournalNode* iSecond);

// The history graph of a journal list: one node per object that its active items mention, reached
// from any interface of the object. The graph simplifies itself to the net effect of the journal
// and writes that effect back into a list as new items.
class KORTOVJournalGraph
{
public:
  // Builds the graph of the list's active entries.
  explicit KORTOVJournalGraph(KORTOVJournalList* iList);
  KORTOVJournalGraph(const KORTOVJournalGraph&) = delete;
  KORTOVJournalGraph& operator=(const KORTOVJournalGraph&) = delete;
  virtual ~KORTOVJournalGraph();

  virtual void Dump(KORTOVOutput& oOutput) const;
  virtual void Dump(std::ostream& oOutput) const;

  // Adds the events of one entry (a list: of each of its entries).
  void AddToHashTable(KORTOVJournal* iJournal);
  // The node of an object, made when missing; null for a null object.
  KORTOVJournalNode* CreateGraphNode(KORGeometry* iGeometry);
  // The node of an object, or null.
  KORTOVJournalNode* GetGraphNode(const KORGeometry* iGeometry) const;
  // The nodes in table order.
  const std::vector<KORTOVJournalNode*>& GetAllNodes() const { return _nodes; }
  void Clear() {}

  // The four simplification rules, in the order 1, 2, 4, 3.
  void Simplify();
  // Intermediate objects: a into b into c becomes a into c.
  void Simplify1();
  // Created then modified becomes created directly.
  void Simplify2();
  // Deletions go back to the first objects that only led to them.
  void Simplify3();
  // Sources of creations are traced back to the first objects of their history.
  void Simplify4();
  // Writes the graph into the list as new items.
  void Fill(KORTOVJournalList* iList);

  // Read once: sources are traced back through modifications only.
  static bool OldTass();

protected:
  void FillHashTable();
  void ClearHashTable();

private:
  void AddItem(KORTOVJournal* iJournal);
  void RemoveNodes(const std::vector<KORTOVJournalNode*>& iNodes);
  void FillNode(KORTOVJournalList* iList, KORTOVJournalNode* iNode);
  void FillSuccessors(KORTOVJournalList* iList, KORTOVJournalNode* iNode);
  void FillPredecessors(KORTOVJournalList* iList, KORTOVJournalNode* iNode);
  void AdjustConstructedFrom(KORTOVJournalNode* iNode);

  KORTOVJournalList* _list;
  std::vector<KORTOVJournalNode*> _nodes;
  std::unordered_map<const void*, std::size_t> _positions;
};

#endif
