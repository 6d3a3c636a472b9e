#include "KORTOVJournalNode.h"

#include "KORGeometry.h"
#include "KORTOVJournal.h"
#include "KORTOVJournalInfo.h"
#include "KORTOVOutput.h"

#include <ostream>
#include <unordered_set>

namespace
{
void TraceNode(const char* iText, unsigned long iTag)
{
  if (KORTOVJournal::_TraceLevel != 0)
    KORTOVOutput::_std_out << iText << iTag << ")" << "\n";
}

// The node's links that a walk follows: the first set, then the second one when asked.
struct Links
{
  const KORTOVJournalNodeSet& first;
  const KORTOVJournalNodeSet* second;

  int Size() const { return first.Size() + (second ? second->Size() : 0); }
  KORTOVJournalNode* operator[](int i) const { return i < first.Size() ? first[i] : (*second)[i - first.Size()]; }
};

bool FollowsCreations(KORTOVJournalRequest iRequest)
{
  return iRequest == KORTOVJournalThroughCreations || iRequest == KORTOVJournalWithSources ||
         iRequest == KORTOVJournalCreatedObjects;
}

bool CollectedForwards(const KORTOVJournalNode& iNode, bool iLeaf, KORTOVJournalRequest iRequest)
{
  switch (iRequest)
  {
  case KORTOVJournalWithSources:
    return !iNode.IsDeleted() && (iLeaf || iNode.GetNext().IsEmpty());
  case KORTOVJournalAllObjects:
    return true;
  case KORTOVJournalCreatedObjects:
    return iNode.IsConstructed() && (!iLeaf || !iNode.IsDeleted());
  default:
    return iLeaf && !iNode.IsDeleted();
  }
}

bool CollectedBackwards(const KORTOVJournalNode& iNode, bool iLeaf, KORTOVJournalRequest iRequest)
{
  if (iRequest == KORTOVJournalAllObjects)
    return true;
  return iLeaf && !iNode.IsDeleted();
}

// Depth-first walk, each node once, deciding about a node after its children: the graph may be deep,
// so the walk keeps its own stack.
template <class LinksOf, class Decide>
void Walk(KORTOVJournalNode* iStart, LinksOf iLinksOf, Decide iDecide, std::vector<KORTOVJournalNode*>& oCollected)
{
  struct Frame
  {
    KORTOVJournalNode* node;
    int child;
  };
  std::unordered_set<const KORTOVJournalNode*> visited{iStart};
  std::vector<Frame> stack{{iStart, 0}};
  while (!stack.empty())
  {
    Frame& frame = stack.back();
    const Links links = iLinksOf(*frame.node);
    if (frame.child < links.Size())
    {
      KORTOVJournalNode* child = links[frame.child++];
      if (visited.insert(child).second)
        stack.push_back({child, 0});
      continue;
    }
    KORTOVJournalNode* node = frame.node;
    stack.pop_back();
    if (iDecide(*node, links.Size() == 0))
      oCollected.push_back(node);
  }
}
} // namespace

KORTOVJournalNode::KORTOVJournalNode(KORGeometry* iGeometry) : _geometry(iGeometry)
{
  if (_geometry)
    _geometry->AddRef();
}

KORTOVJournalNode::~KORTOVJournalNode()
{
  KORTOVJournalInfo::Release(_info);
  if (_geometry)
    _geometry->Release();
}

void KORTOVJournalNode::AddNext(KORTOVJournalNode* iNode)
{
  if (!iNode || iNode == this)
    return;
  if (_next.Insert(iNode))
    iNode->_previous.Insert(this);
}

void KORTOVJournalNode::RemoveNext(KORTOVJournalNode* iNode)
{
  if (iNode && _next.Remove(iNode))
    iNode->_previous.Remove(this);
}

void KORTOVJournalNode::RemoveAllNext()
{
  for (KORTOVJournalNode* node : _next.Snapshot())
    RemoveNext(node);
}

void KORTOVJournalNode::AddConstructedFrom(KORTOVJournalNode* iNode)
{
  if (!iNode)
    return;
  _constructed = 1;
  if (_constructedFrom.Insert(iNode))
    iNode->_constructs.Insert(this);
}

void KORTOVJournalNode::RemoveConstructedFrom(KORTOVJournalNode* iNode)
{
  if (iNode && _constructedFrom.Remove(iNode))
    iNode->_constructs.Remove(this);
}

void KORTOVJournalNode::RemoveAllConstructedFrom()
{
  for (KORTOVJournalNode* node : _constructedFrom.Snapshot())
    RemoveConstructedFrom(node);
}

unsigned long KORTOVJournalNode::GetGeometryTag() const { return _geometry ? _geometry->GetPersistentTag() : 0; }

void KORTOVJournalNode::SetConstructed(KORTOVJournalInfo* iInfo)
{
  SetInfo(iInfo);
  _constructed = 1;
}

void KORTOVJournalNode::SetInfo(KORTOVJournalInfo* iInfo)
{
  if (iInfo == _info)
    return;
  KORTOVJournalInfo::AddUse(iInfo);
  KORTOVJournalInfo::Release(_info);
  _info = iInfo;
}

void KORTOVJournalNode::Clear()
{
  TraceNode("Node  - Clearing Node (tag=", GetGeometryTag());
  for (KORTOVJournalNode* previous : _previous.Snapshot())
  {
    TraceNode("Node  -    Remove Next (tag=", previous->GetGeometryTag());
    previous->RemoveNext(this);
  }
  for (KORTOVJournalNode* constructed : _constructs.Snapshot())
  {
    if (_info)
      constructed->SetConstructed(_info);
    for (KORTOVJournalNode* source : _constructedFrom.Snapshot())
      constructed->AddConstructedFrom(source);
    constructed->RemoveConstructedFrom(this);
  }
  RemoveAllNext();
  RemoveAllConstructedFrom();
}

void KORTOVJournalNode::FillLast(KORTOVJournalRequest iRequest, std::vector<KORTOVJournalNode*>& oCollected)
{
  const bool throughCreations = FollowsCreations(iRequest);
  Walk(
    this,
    [throughCreations](const KORTOVJournalNode& iNode) {
      return Links{iNode._next, throughCreations ? &iNode._constructs : nullptr};
    },
    [iRequest](const KORTOVJournalNode& iNode, bool iLeaf) { return CollectedForwards(iNode, iLeaf, iRequest); },
    oCollected);
}

void KORTOVJournalNode::FillPrev(KORTOVJournalRequest iRequest, std::vector<KORTOVJournalNode*>& oCollected)
{
  const bool throughCreations = iRequest == KORTOVJournalThroughCreations;
  Walk(
    this,
    [throughCreations](const KORTOVJournalNode& iNode) {
      return Links{iNode._previous, throughCreations ? &iNode._constructedFrom : nullptr};
    },
    [iRequest](const KORTOVJournalNode& iNode, bool iLeaf) { return CollectedBackwards(iNode, iLeaf, iRequest); },
    oCollected);
}

void KORTOVJournalNode::GetAllInverse(bool iPreviousOnly, std::vector<KORTOVJournalNode*>& oRoots,
                                      KORTOVJournalInfo*& ioInfo)
{
  // The visiting flags guard the current path only, so a node reached again by another path is
  // walked again; the stack is kept by hand for deep histories.
  struct Frame
  {
    KORTOVJournalNode* node;
    int parent;
  };
  std::vector<Frame> stack;
  const auto enter = [&](KORTOVJournalNode* iNode) {
    if (iNode->_visiting)
      return;
    iNode->_visiting = 1;
    if (iNode->_info)
      ioInfo = iNode->_info;
    const bool root = iNode->_previous.IsEmpty() && (iPreviousOnly || iNode->_constructedFrom.IsEmpty());
    if (root)
      oRoots.push_back(iNode);
    stack.push_back({iNode, 0});
  };
  enter(this);
  while (!stack.empty())
  {
    Frame& frame = stack.back();
    const Links parents{frame.node->_previous, iPreviousOnly ? nullptr : &frame.node->_constructedFrom};
    if (frame.parent < parents.Size())
    {
      enter(parents[frame.parent++]);
      continue;
    }
    frame.node->_visiting = 0;
    stack.pop_back();
  }
}

void KORTOVJournalNode::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "Node <" << GetGeometryTag() << ">";
  if (_constructed)
  {
    oOutput << " Cst. [";
    for (KORTOVJournalNode* source : _constructedFrom)
      oOutput << source->GetGeometryTag() << " ";
    oOutput << "]";
    if (_info)
      oOutput << " Info=" << _info->GetNumber();
  }
  if (_deleted)
    oOutput << " Del.";
  if (!_next.IsEmpty())
  {
    oOutput << " Next : ";
    for (KORTOVJournalNode* next : _next)
      oOutput << next->GetGeometryTag() << " ";
  }
}

void KORTOVJournalNode::Dump(std::ostream& oOutput) const
{
  oOutput << "  Node " << static_cast<const void*>(this) << "(tag=" << GetGeometryTag() << ")";
  if (_constructed)
  {
    oOutput << " Cst. [";
    for (KORTOVJournalNode* source : _constructedFrom)
      oOutput << static_cast<const void*>(source) << " ";
    oOutput << "]";
    if (_info)
      oOutput << " info=" << _info->GetNumber();
  }
  if (_deleted)
    oOutput << " Del.";
  oOutput << " Next = ";
  for (KORTOVJournalNode* next : _next)
    oOutput << static_cast<const void*>(next) << " ";
}
