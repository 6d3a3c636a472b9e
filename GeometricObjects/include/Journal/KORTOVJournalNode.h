#ifndef KORTOVJournalNode_h
#define KORTOVJournalNode_h

#include "KORTOVJournalNodeSet.h"
#include "KORTOVJournalRequest.h"

#include <iosfwd>
#include <vector>

class KORGeometry;
class KORTOVJournalInfo;
class KORTOVOutput;

// One object of a journal's history graph: what it became (next), what it came from (previous), what
// it was created from and what was created from it, with the flags of the events reported about it.
// Relations are kept in both directions. The node holds one reference on its object and one use of
// its information.
class KORTOVJournalNode
{
public:
  explicit KORTOVJournalNode(KORGeometry* iGeometry);
  KORTOVJournalNode(const KORTOVJournalNode&) = delete;
  KORTOVJournalNode& operator=(const KORTOVJournalNode&) = delete;
  ~KORTOVJournalNode();

  // Ignored for null and for the node itself.
  void AddNext(KORTOVJournalNode* iNode);
  void RemoveNext(KORTOVJournalNode* iNode);
  void RemoveAllNext();
  // Ignored for null; marks this node constructed.
  void AddConstructedFrom(KORTOVJournalNode* iNode);
  void RemoveConstructedFrom(KORTOVJournalNode* iNode);
  void RemoveAllConstructedFrom();

  const KORTOVJournalNodeSet& GetNext() const { return _next; }
  const KORTOVJournalNodeSet& GetInverse() const { return _previous; }
  const KORTOVJournalNodeSet& GetConstructedFrom() const { return _constructedFrom; }
  const KORTOVJournalNodeSet& GetInverseConstructedFrom() const { return _constructs; }

  KORGeometry* GetGeometry() const { return _geometry; }
  // 0 without object.
  unsigned long GetGeometryTag() const;
  KORTOVJournalInfo* GetInfo() const { return _info; }

  int IsConstructed() const { return _constructed; }
  int IsDeleted() const { return _deleted; }
  int IsKept() const { return _kept; }
  int IsCopy() const { return _copy; }
  int IsNoCopy() const { return _noCopy; }
  void SetConstructed(KORTOVJournalInfo* iInfo);
  void SetDeleted() { _deleted = 1; }
  void SetKept() { _kept = 1; }
  void SetCopy() { _copy = 1; }
  void SetNoCopy() { _noCopy = 1; }
  void SetInfo(KORTOVJournalInfo* iInfo);

  // Takes the node out of the graph's relations: its predecessors lose it, what was created from it
  // takes its sources (and its information), and it loses its successors and sources.
  void Clear();

  // Depth-first walks from this node, each node visited once: the descendants (FillLast) or the
  // ancestors (FillPrev) that the request collects, in collection order.
  void FillLast(KORTOVJournalRequest iRequest, std::vector<KORTOVJournalNode*>& oCollected);
  void FillPrev(KORTOVJournalRequest iRequest, std::vector<KORTOVJournalNode*>& oCollected);
  // The roots of the history of this node (the walk of the source tracing); the last information met
  // on the way goes to ioInfo. With iPreviousOnly, only modification links are followed and every node
  // without predecessor is a root.
  void GetAllInverse(bool iPreviousOnly, std::vector<KORTOVJournalNode*>& oRoots, KORTOVJournalInfo*& ioInfo);

  void Dump(KORTOVOutput& oOutput) const;
  void Dump(std::ostream& oOutput) const;

private:
  KORTOVJournalNodeSet _next;
  KORTOVJournalNodeSet _previous;
  KORTOVJournalNodeSet _constructedFrom;
  KORTOVJournalNodeSet _constructs;
  KORTOVJournalInfo* _info = nullptr;
  KORGeometry* _geometry;
  unsigned char _constructed = 0;
  unsigned char _deleted = 0;
  unsigned char _kept = 0;
  unsigned char _copy = 0;
  unsigned char _noCopy = 0;
  unsigned char _visiting = 0;
};

#endif
