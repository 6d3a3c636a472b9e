#include "KORTopBodyTools.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepJournal.h"
#include "KORBRepShell.h"
#include "KORBRepVertex.h"
#include "KORBRepVolume.h"
#include "KORBRepWire.h"
#include "KORBody.h"
#include "KORCellHashTable.h"
#include "KORPointerMap.h"
#include "KORRawCollint.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace
{
KORBRepBody& KORTopBodyOf(const KORBody* iBody, const char* iService)
{
  KORBRepBody* body = KORBRepBody::From(iBody);
  if (!body)
    KORBRepRaiseInput(iService, "not a body of the B-rep");
  return *body;
}

// The cells of a set, checked: each a live cell of the body.
std::vector<KORCell*> KORTopCellsOf(const KORBRepBody& iBody, const KORListPtrKORCell& iCells, const char* iService)
{
  std::vector<KORCell*> cells;
  for (KORCell* given : iCells)
  {
    KORCell* cell = KORBRepBody::CellFrom(given);
    if (!cell || !iBody.Contains(cell))
      KORBRepRaiseInput(iService, "a cell that is null, removed or not in the body");
    cells.push_back(cell);
  }
  return cells;
}

// The cell and every cell of its boundary.
std::vector<KORCell*> KORTopClosure(KORCell* iCell)
{
  std::vector<KORCell*> closure{iCell};
  auto addEdge = [&closure](KORBRepEdge* iEdge) {
    closure.push_back(iEdge);
    closure.push_back(iEdge->GetBRepVertex(1));
    if (!iEdge->IsClosed())
      closure.push_back(iEdge->GetBRepVertex(-1));
  };
  auto addFace = [&closure, &addEdge](KORBRepFace* iFace) {
    closure.push_back(iFace);
    for (int i = 0; i < iFace->GetNumberOfLoops(); ++i)
    {
      for (const auto& use : iFace->GetLoop(i)->GetEdges())
        addEdge(use.first);
    }
  };
  if (KORBRepEdge* edge = KORBRepBody::EdgeFrom(iCell))
    addEdge(edge);
  else if (KORBRepFace* face = KORBRepBody::FaceFrom(iCell))
    addFace(face);
  else if (iCell->GetDimension() == 3)
  {
    for (const KORBRepShell* shell : static_cast<KORBRepVolume*>(iCell)->GetShells())
    {
      for (const auto& use : shell->GetFaces())
        addFace(use.first);
    }
  }
  std::unordered_set<KORCell*> seen;
  std::erase_if(closure, [&seen](KORCell* iOne) { return !seen.insert(iOne).second; });
  return closure;
}

struct KORTopUnion
{
  std::vector<size_t> parent;
  explicit KORTopUnion(size_t iSize) : parent(iSize) { std::iota(parent.begin(), parent.end(), 0); }
  size_t Root(size_t iIndex)
  {
    while (parent[iIndex] != iIndex)
      iIndex = parent[iIndex] = parent[parent[iIndex]];
    return iIndex;
  }
  void Join(size_t iFirst, size_t iSecond)
  {
    const size_t first = Root(iFirst);
    const size_t second = Root(iSecond);
    if (first != second)
      parent[std::max(first, second)] = std::min(first, second);
  }
};

struct KORTopOrientedEdge
{
  KORBRepEdge* edge;
  short sense;
  KORBRepVertex* From() const { return edge->GetBRepVertex(sense == 1 ? 1 : -1); }
  KORBRepVertex* To() const { return edge->GetBRepVertex(sense == 1 ? -1 : 1); }
};

// The edges used once by the faces, each with its orientation in its face times the face's sense,
// chained loop by loop, each loop from its lowest-tag edge. Flat tables: a long border costs a few
// allocations, not one per edge.
std::vector<KORTopOrientedEdge> KORTopBorder(const std::vector<KORCell*>& iFaces, const std::vector<int>& iSenses,
                                             const char* iService)
{
  std::vector<KORTopOrientedEdge> found;
  KORPointerMap<bool> seen(iFaces.size());
  for (size_t i = 0; i < iFaces.size(); ++i)
  {
    KORBRepFace* face = KORBRepBody::FaceFrom(iFaces[i]);
    if (!face)
      KORBRepRaiseInput(iService, "a cell that is not a face among faces");
    if (!seen.Insert(face, true).second)
      continue;
    const short sense = iSenses.empty() || iSenses[i] >= 0 ? 1 : -1;
    for (int l = 0; l < face->GetNumberOfLoops(); ++l)
    {
      for (const auto& [edge, orientation] : face->GetLoop(l)->GetEdges())
        found.push_back({edge, static_cast<short>(orientation * sense)});
    }
  }
  KORPointerMap<int> uses(found.size());
  for (const KORTopOrientedEdge& use : found)
    ++*uses.Insert(use.edge, 0).first;
  std::vector<KORTopOrientedEdge> border;
  border.reserve(found.size());
  std::copy_if(found.begin(), found.end(), std::back_inserter(border),
               [&uses](const KORTopOrientedEdge& iUse) { return *uses.Find(iUse.edge) == 1; });
  // The border edges leaving each vertex, a list threaded through next: chaining stays linear.
  const size_t none = border.size();
  KORPointerMap<size_t> leaving(border.size());
  std::vector<size_t> next(border.size(), none);
  for (size_t i = 0; i < border.size(); ++i)
  {
    const auto [first, added] = leaving.Insert(border[i].From(), i);
    if (!added)
    {
      next[i] = *first;
      *first = i;
    }
  }
  std::vector<KORTopOrientedEdge> chained;
  chained.reserve(border.size());
  std::vector<bool> taken(border.size(), false);
  auto lower = [&border, none](size_t iCandidate, size_t iBest) {
    return iBest == none || border[iCandidate].edge->GetPersistentTag() < border[iBest].edge->GetPersistentTag();
  };
  for (size_t done = 0; done < border.size();)
  {
    size_t current = none;
    for (size_t i = 0; i < border.size(); ++i)
    {
      if (!taken[i] && lower(i, current))
        current = i;
    }
    KORBRepVertex* loopStart = border[current].From();
    while (current != none)
    {
      taken[current] = true;
      chained.push_back(border[current]);
      ++done;
      KORBRepVertex* end = border[current].To();
      size_t following = none;
      const size_t* out = end != loopStart ? leaving.Find(end) : nullptr;
      for (size_t i = out ? *out : none; i != none; i = next[i])
      {
        if (!taken[i] && lower(i, following))
          following = i;
      }
      current = following;
    }
  }
  return chained;
}

// The ends of a chain of edges, start then end; its one vertex when it closes.
std::vector<KORBRepVertex*> KORTopChainEnds(const std::vector<KORCell*>& iEdges, const std::vector<int>& iSenses,
                                            const char* iService)
{
  std::vector<KORBRepEdge*> edges;
  std::unordered_map<KORBRepVertex*, int> degree;
  for (KORCell* cell : iEdges)
  {
    KORBRepEdge* edge = KORBRepBody::EdgeFrom(cell);
    if (!edge)
      KORBRepRaiseInput(iService, "a cell that is not an edge among edges");
    if (std::find(edges.begin(), edges.end(), edge) != edges.end())
      continue;
    edges.push_back(edge);
    ++degree[edge->GetBRepVertex(1)];
    ++degree[edge->GetBRepVertex(-1)];
  }
  size_t first = 0;
  for (size_t i = 1; i < edges.size(); ++i)
  {
    if (edges[i]->GetPersistentTag() < edges[first]->GetPersistentTag())
      first = i;
  }
  const auto sourceIndex = static_cast<size_t>(std::find(iEdges.begin(), iEdges.end(), edges[first]) - iEdges.begin());
  const short sense = iSenses.empty() || iSenses[sourceIndex] >= 0 ? 1 : -1;
  const KORTopOrientedEdge lowest{edges[first], sense};
  std::vector<KORBRepVertex*> ends;
  for (const auto& [vertex, count] : degree)
  {
    if (count == 1)
      ends.push_back(vertex);
    else if (count != 2)
      KORBRepRaiseInput(iService, "edges that do not make one chain");
  }
  if (ends.empty())
    return {lowest.From()};
  if (ends.size() != 2)
    KORBRepRaiseInput(iService, "edges that do not make one chain");
  // Backwards from the lowest-tag edge's start to the free end before it.
  KORBRepVertex* at = lowest.From();
  const KORBRepEdge* came = lowest.edge;
  for (size_t steps = 0; degree[at] != 1 && steps < edges.size(); ++steps)
  {
    const auto next = std::find_if(edges.begin(), edges.end(), [at, came](const KORBRepEdge* iEdge) {
      return iEdge != came && (iEdge->GetBRepVertex(1) == at || iEdge->GetBRepVertex(-1) == at);
    });
    if (next == edges.end())
      break;
    came = *next;
    at = came->GetBRepVertex(1) == at ? came->GetBRepVertex(-1) : came->GetBRepVertex(1);
  }
  if (degree[at] != 1)
    KORBRepRaiseInput(iService, "edges that do not make one chain");
  return {at, at == ends[0] ? ends[1] : ends[0]};
}

std::vector<int> KORTopSenses(const KORRawCollint& iSenses, size_t iCount, const char* iService)
{
  if (iSenses.Size() != 0 && static_cast<size_t>(iSenses.Size()) != iCount)
    KORBRepRaiseInput(iService, "one sense per cell, or none");
  return std::vector<int>(iSenses.begin(), iSenses.end());
}
} // namespace

void KORTopBodyTools::GetDomainBoundingCells(const KORBody* iBody, int iDimension, const KORDomain* iDomain,
                                             KORListPtrKORCell& oCells)
{
  const KORBRepBody& body = KORTopBodyOf(iBody, "GetDomainBoundingCells");
  std::vector<const KORDomain*> domains;
  if (iDomain)
    domains.push_back(iDomain);
  for (long i = 1; !iDomain && i <= body.GetNumberOfDomains(); ++i)
    domains.push_back(body.GetDomain(i));
  for (const KORDomain* domain : domains)
  {
    for (long i = 1; i <= domain->GetNumberOfCells(); ++i)
    {
      short orientation = 0;
      KORCell* cell = domain->GetDomainCell(i, orientation);
      if (cell && (iDimension < 0 || cell->GetDimension() == iDimension) && !oCells.Locate(cell))
        oCells.Append(cell);
    }
  }
}

KORCellHashTable* KORTopBodyTools::CreateCellHashTable(const KORBody* iBody, int iMode)
{
  const KORBRepBody& body = KORTopBodyOf(iBody, "CreateCellHashTable");
  if (iMode != 2)
    return nullptr;
  KORListPtrKORCell cells;
  body.GetCells(cells);
  return new KORCellHashTable(cells);
}

void KORTopBodyTools::GetConnectedComponents(const KORBody* iBody, const KORListPtrKORCell& iCells,
                                             KORListPtrKORCell& oCells, KORRawCollint& oSizes)
{
  const KORBRepBody& body = KORTopBodyOf(iBody, "GetConnectedComponents");
  const std::vector<KORCell*> cells = KORTopCellsOf(body, iCells, "GetConnectedComponents");
  KORTopUnion components(cells.size());
  std::unordered_map<KORCell*, size_t> firstIndex;
  for (size_t i = 0; i < cells.size(); ++i)
  {
    const auto [where, added] = firstIndex.emplace(cells[i], i);
    if (!added)
      components.Join(i, where->second);
  }
  // Same dimension: through a shared boundary cell of the dimension below; across: by the closure.
  std::unordered_map<KORCell*, size_t> sharer;
  for (size_t i = 0; i < cells.size(); ++i)
  {
    const short dimension = cells[i]->GetDimension();
    for (KORCell* bounding : KORTopClosure(cells[i]))
    {
      if (bounding == cells[i])
        continue;
      if (const auto input = firstIndex.find(bounding); input != firstIndex.end())
        components.Join(i, input->second);
      if (bounding->GetDimension() != dimension - 1)
        continue;
      const auto [where, added] = sharer.emplace(bounding, i);
      if (!added)
        components.Join(i, where->second);
    }
  }
  std::vector<size_t> roots;
  std::unordered_map<size_t, std::vector<KORCell*>> members;
  for (size_t i = 0; i < cells.size(); ++i)
  {
    const size_t root = components.Root(i);
    if (members[root].empty())
      roots.push_back(root);
    members[root].push_back(iCells[static_cast<int>(i) + 1]);
  }
  for (size_t root : roots)
  {
    for (KORCell* cell : members[root])
      oCells.Append(cell);
    oSizes.Append(static_cast<int>(members[root].size()));
  }
}

void KORTopBodyTools::GetLimits(const KORBody* iBody, const KORListPtrKORCell& iCells, const KORRawCollint& iSenses,
                                KORListPtrKORCell& oLimits, KORRawCollint& oSenses)
{
  const KORBRepBody& body = KORTopBodyOf(iBody, "GetLimits");
  const std::vector<KORCell*> cells = KORTopCellsOf(body, iCells, "GetLimits");
  const std::vector<int> senses = KORTopSenses(iSenses, cells.size(), "GetLimits");
  if (cells.empty())
    return;
  const short dimension = cells.front()->GetDimension();
  if (std::any_of(cells.begin(), cells.end(), [dimension](KORCell* iCell) { return iCell->GetDimension() != dimension; }))
    KORBRepRaiseInput("GetLimits", "a set of faces or a chain of edges");
  if (dimension == 2)
  {
    for (const KORTopOrientedEdge& use : KORTopBorder(cells, senses, "GetLimits"))
    {
      oLimits.Append(use.edge);
      oSenses.Append(use.sense);
    }
    return;
  }
  if (dimension != 1)
    KORBRepRaiseInput("GetLimits", "a set of faces or a chain of edges");
  for (KORBRepVertex* vertex : KORTopChainEnds(cells, senses, "GetLimits"))
  {
    oLimits.Append(vertex);
    oSenses.Append(1);
  }
}

void KORTopBodyTools::GetSharedEdges(const KORBody* iBody, const KORListPtrKORCell& iFirst,
                                     const KORListPtrKORCell& iSecond, KORListPtrKORCell& oEdges,
                                     KORRawCollint& oSenses)
{
  const KORBRepBody& body = KORTopBodyOf(iBody, "GetSharedEdges");
  auto edgesOf = [&body](const KORListPtrKORCell& iSet) {
    std::unordered_map<KORBRepEdge*, short> edges;
    for (KORCell* cell : KORTopCellsOf(body, iSet, "GetSharedEdges"))
    {
      if (KORBRepEdge* edge = KORBRepBody::EdgeFrom(cell))
        edges.emplace(edge, 1);
      KORBRepFace* face = KORBRepBody::FaceFrom(cell);
      for (int l = 0; face && l < face->GetNumberOfLoops(); ++l)
      {
        for (const auto& [edge, orientation] : face->GetLoop(l)->GetEdges())
          edges.emplace(edge, orientation);
      }
    }
    return edges;
  };
  const auto first = edgesOf(iFirst);
  const auto second = edgesOf(iSecond);
  std::vector<std::pair<KORBRepEdge*, short>> shared;
  for (const auto& entry : first)
  {
    if (second.count(entry.first))
      shared.push_back(entry);
  }
  std::sort(shared.begin(), shared.end(), [](const auto& iLeft, const auto& iRight) {
    return iLeft.first->GetPersistentTag() < iRight.first->GetPersistentTag();
  });
  for (const auto& [edge, sense] : shared)
  {
    oEdges.Append(edge);
    oSenses.Append(sense);
  }
}

void KORTopBodyTools::GetBorderEdges(const KORBody* iBody, const KORListPtrKORCell& iFaces, KORListPtrKORCell& oEdges)
{
  const KORBRepBody& body = KORTopBodyOf(iBody, "GetBorderEdges");
  for (const KORTopOrientedEdge& use : KORTopBorder(KORTopCellsOf(body, iFaces, "GetBorderEdges"), {}, "GetBorderEdges"))
    oEdges.Append(use.edge);
}

short KORTopBodyTools::GetFaceOrientationInShell(const KORBody* iBody, const KORCell* iFace)
{
  const KORBRepBody& body = KORTopBodyOf(iBody, "GetFaceOrientationInShell");
  return body.GetFaceOrientationInShell(KORBRepBody::FaceFrom(iFace));
}

int KORTopBodyTools::GetInfinite(const KORBaseUnknown* iBody, const KORBaseUnknown* iCell)
{
  const KORBRepBody* body = KORBRepBody::From(iBody);
  if (!body || KORBRepBody::BodyOf(iCell) != body)
    return 0;
  if (const KORBRepFace* face = KORBRepBody::FaceFrom(iCell))
    return face->IsInfinite();
  if (const KORBRepEdge* edge = KORBRepBody::EdgeFrom(iCell))
    return edge->IsInfinite();
  if (const KORBRepVertex* vertex = KORBRepBody::VertexFrom(iCell))
    return vertex->IsInfinite();
  return 0;
}

int KORTopBodyTools::GetInfinite(const KORBaseUnknown* iBody)
{
  const KORBRepBody* body = KORBRepBody::From(iBody);
  if (!body)
    return 0;
  const auto infinite = [](const auto* iCell) { return iCell->IsInfinite() != 0; };
  return std::any_of(body->GetFaces().begin(), body->GetFaces().end(), infinite) ||
             std::any_of(body->GetEdges().begin(), body->GetEdges().end(), infinite) ||
             std::any_of(body->GetVertices().begin(), body->GetVertices().end(), infinite)
           ? 1
           : 0;
}

KORCell* KORTopBodyTools::GetEdgeVertex(const KORCell* iEdge, short iSide)
{
  const KORBRepEdge* edge = KORBRepBody::EdgeFrom(iEdge);
  return edge ? edge->GetBRepVertex(iSide) : nullptr;
}
