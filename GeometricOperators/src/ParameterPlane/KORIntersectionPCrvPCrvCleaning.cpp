#include "KORIntersectionPCrvPCrv.h"

#include "KORCrvLimits.h"
#include "KORMathConstants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
using KORPointNode = KORIntersectionPCrvPCrvPointResult;
using KORConfusionNode = KORIntersectionPCrvPCrvConfusionResult;

// Distance of a parameter to the range between two others, whatever their order; 0 inside.
double DistanceToRange(const KORCrvParam& iParam, const KORCrvParam& iA, const KORCrvParam& iB)
{
  return KORCrvLimits(iA, iB, KORVerifyOrder).DistanceTo(iParam);
}

// Whether the start of iFirst lies in iSecond (on both curves, or on one curve with the other start
// between the two ends).
bool StartLiesIn(const KORConfusionNode& iFirst, const KORConfusionNode& iSecond)
{
  const bool in1 = DistanceToRange(iFirst.s1, iSecond.s1, iSecond.e1) < KOREpsilon;
  const bool in2 = DistanceToRange(iFirst.s2, iSecond.s2, iSecond.e2) < KOREpsilon;
  return (in1 && in2) || (in1 && DistanceToRange(iFirst.s2, iFirst.e2, iSecond.e2) < KOREpsilon) ||
         (in2 && DistanceToRange(iFirst.s1, iFirst.e1, iSecond.e1) < KOREpsilon);
}

// The pairs of both mappings in one, ordered along p-curve 1 as the merged confusion runs.
void MergeMappings(KORConfusionNode& ioKept, KORConfusionNode& ioGone)
{
  if (!ioKept.mapping || !ioGone.mapping)
  {
    if (!ioKept.mapping)
      std::swap(ioKept.mapping, ioGone.mapping);
    return;
  }
  std::vector<std::array<double, 2>> pairs;
  for (const KORMathSetOfPointsND* set : {ioKept.mapping, ioGone.mapping})
    for (long k = 0; k < set->GetNumberOfPoints(); ++k)
      pairs.push_back({set->GetPoint(k)[0], set->GetPoint(k)[1]});
  const bool increasing = ioKept.s1 <= ioKept.e1;
  std::sort(pairs.begin(), pairs.end(), [increasing](const auto& iA, const auto& iB) {
    return increasing ? iA[0] < iB[0] : iA[0] > iB[0];
  });
  const auto same = [](const auto& iA, const auto& iB) {
    return std::fabs(iA[0] - iB[0]) < KOREpsilon && std::fabs(iA[1] - iB[1]) < KOREpsilon;
  };
  pairs.erase(std::unique(pairs.begin(), pairs.end(), same), pairs.end());
  ioKept.mapping->Reset();
  for (const auto& pair : pairs)
    ioKept.mapping->AddPoint(pair.data());
}

// Unlinks and deletes the nodes after iBefore up to iLast (included); iBefore null means from the head.
template <class Node>
void DeleteRange(Node*& ioHead, Node* iBefore, Node* iLast, long& ioCount)
{
  Node* gone = iBefore ? iBefore->Next() : ioHead;
  Node* rest = iLast->Next();
  while (gone != rest)
  {
    Node* next = gone->Next();
    delete gone;
    --ioCount;
    gone = next;
  }
  if (iBefore)
    iBefore->SetNext(rest);
  else
    ioHead = rest;
}
} // namespace

void KORIntersectionPCrvPCrv::MergeAdjacentConfusions()
{
  KORConfusionNode* c = _confusions;
  while (c && c->Next())
  {
    KORConfusionNode* n = c->Next();
    const bool cStartsInN = StartLiesIn(*c, *n);
    if (!cStartsInN && !StartLiesIn(*n, *c))
    {
      c = n;
      continue;
    }
    // The merged confusion runs from the first start to the last end: an end is taken from n only
    // when n goes beyond c, so that n lying wholly inside c never shortens it.
    if (cStartsInN)
    {
      c->s1 = n->s1, c->s2 = n->s2;
      if (DistanceToRange(c->e1, n->s1, n->e1) < KOREpsilon)
        c->e1 = n->e1, c->e2 = n->e2;
    }
    else if (DistanceToRange(n->e1, c->s1, c->e1) >= KOREpsilon)
      c->e1 = n->e1, c->e2 = n->e2;
    MergeMappings(*c, *n);
    DeleteRange(_confusions, c, n, _numberOfConfusions);
  }
}

void KORIntersectionPCrvPCrv::MakeConfusionsFromRunsOfPoints()
{
  KORPointNode* beforeP = nullptr;
  KORPointNode* p = _points;
  while (p && p->Next())
  {
    KORPointNode* beforeQ = p;
    KORPointNode* q = p->Next();
    while (q && AreCoincident(p->w1, p->w2, q->w1, q->w2))
      beforeQ = q, q = q->Next();
    if (!q)
    {
      beforeP = p, p = p->Next();
      continue;
    }
    KORPointNode* end = nullptr;
    std::unique_ptr<KORMathSetOfPointsND> mapping;
    for (bool moved = true; q && moved;)
    {
      auto tried = std::make_unique<KORMathSetOfPointsND>(2, 10);
      const KORArcConfusion test = TestConfusion(p->w1, q->w1, p->w2, q->w2, tried.get(), _curveTolerance);
      moved = test.confused || test.marched;
      if (test.confused)
      {
        end = q, mapping = std::move(tried);
        beforeQ = q, q = q->Next();
      }
      else if (test.marched)
      {
        // The curves run together up to a point that lies on p again: that point goes.
        KORPointNode* next = q->Next();
        DeleteRange(_points, beforeQ, q, _numberOfPoints);
        q = next;
      }
    }
    if (end)
    {
      auto* confusion = new KORConfusionNode(p->w1, end->w1, p->w2, end->w2, mapping.release());
      confusion->SetNext(_confusions);
      _confusions = confusion;
      ++_numberOfConfusions;
      if (beforeQ == end)
        beforeQ = beforeP;
      DeleteRange(_points, beforeP, end, _numberOfPoints);
    }
    beforeP = beforeQ, p = q;
  }
}
