#include "KORBRepOperations.h"

#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepJournal.h"
#include "KORBRepOperationsShared.h"
#include "KORBRepShell.h"
#include "KORBRepVertex.h"
#include "KORBRepVolume.h"
#include "KORBRepWire.h"

#include <unordered_map>
#include <unordered_set>

#include <cmath>

namespace
{
// The positions of an edge's uses in a loop.
std::vector<size_t> KORBRepUsesOf(const KORBRepUses& iLoop, const KORBRepEdge* iEdge)
{
  std::vector<size_t> found;
  for (size_t i = 0; i < iLoop.size(); ++i)
  {
    if (iLoop[i].first == iEdge)
      found.push_back(i);
  }
  return found;
}

// The two halves of an edge cut at its midpoint, in the order a use of the given orientation runs them.
KORBRepUses KORBRepHalves(const std::pair<KORBRepEdge*, KORBRepEdge*>& iHalves, short iOrientation)
{
  if (iOrientation == 1)
    return {{iHalves.first, 1}, {iHalves.second, 1}};
  return {{iHalves.second, -1}, {iHalves.first, -1}};
}

// Every loop of the other faces of the body with the edge's uses replaced by its two halves.
void KORBRepSplitInNeighbours(KORBRepBody& ioBody, const KORBRepFace* iSkip, const KORBRepEdge* iEdge,
                              const std::pair<KORBRepEdge*, KORBRepEdge*>& iHalves)
{
  for (KORBRepFace* face : ioBody.GetFaces())
  {
    if (face == iSkip)
      continue;
    for (auto& loop : face->Loops())
    {
      KORBRepUses uses;
      for (const auto& use : loop->GetEdges())
      {
        if (use.first != iEdge)
        {
          uses.push_back(use);
          continue;
        }
        for (const auto& half : KORBRepHalves(iHalves, use.second))
          uses.push_back(half);
      }
      loop->Edges() = std::move(uses);
    }
  }
}

bool KORBRepSameSurface(const KORBRepFace* iFirst, const KORBRepFace* iSecond)
{
  const KORBRepSurface& a = iFirst->GetSurface();
  const KORBRepSurface& b = iSecond->GetSurface();
  if (a.kind != KORBRepSurface::Plane || b.kind != KORBRepSurface::Plane)
    return false;
  KORMathVector na = iFirst->GetOrientation() * a.direction;
  KORMathVector nb = iSecond->GetOrientation() * b.direction;
  na.Normalize();
  nb.Normalize();
  const double scale = 1. + std::abs(a.origin.GetX()) + std::abs(a.origin.GetY()) + std::abs(a.origin.GetZ());
  return (na - nb).Norm() <= 1e-9 && std::abs(na * (b.origin - a.origin)) <= 1e-9 * scale;
}

// The edges of a face that is going away bound one face fewer: each is changed, so each gets a new
// edge on the same vertices and curve in the loops of the other faces (an edge left as it was would be
// a keep, and the border the removal opens would stay hidden from the naming). The pairs (old, new),
// in the order of the face's loops.
std::vector<std::pair<KORBRepEdge*, KORBRepEdge*>> KORBRepRenewEdgesOf(KORBRepBody& ioBody, const KORBRepFace* iFace)
{
  std::vector<std::pair<KORBRepEdge*, KORBRepEdge*>> renewed;
  std::unordered_map<const KORBRepEdge*, KORBRepEdge*> byOld;
  for (const KORBRepUses& loop : KORBRepLoopsOf(iFace))
  {
    for (const auto& use : loop)
    {
      KORBRepEdge* edge = use.first;
      if (byOld.count(edge))
        continue;
      KORBRepEdge* replacement = ioBody.CreateEdge(edge->GetBRepVertex(1), edge->GetBRepVertex(-1), edge->GetCurve());
      byOld[edge] = replacement;
      renewed.emplace_back(edge, replacement);
    }
  }
  for (KORBRepFace* other : ioBody.GetFaces())
  {
    if (other == iFace)
      continue;
    for (auto& loop : other->Loops())
    {
      for (auto& use : loop->Edges())
      {
        if (const auto found = byOld.find(use.first); found != byOld.end())
          use.first = found->second;
      }
    }
  }
  return renewed;
}
} // namespace

KORCell* KORBRepOperations::SplitFace(KORBRepBody* iBody, KORCell* iFace, KORCell* iFirstEdge, KORCell* iSecondEdge,
                                      KORTOVJournalList* iJournal)
{
  const char* const name = "SplitFace";
  KORBRepCheckBody(iBody, name);
  KORBRepFace* face = KORBRepOperandFace(iBody, iFace, name);
  KORBRepEdge* first = KORBRepOperandEdge(iBody, iFirstEdge, name);
  KORBRepEdge* second = KORBRepOperandEdge(iBody, iSecondEdge, name);
  if (face->GetSurface().kind != KORBRepSurface::Plane || face->GetNumberOfLoops() != 1)
    KORBRepRaiseInput(name, "a planar face of one loop is expected");
  const KORBRepUses& loop = face->GetLoop(0)->GetEdges();
  const std::vector<size_t> at1 = KORBRepUsesOf(loop, first);
  const std::vector<size_t> at2 = KORBRepUsesOf(loop, second);
  if (first == second || at1.size() != 1 || at2.size() != 1)
    KORBRepRaiseInput(name, "two distinct edges, each used once by the face");
  for (const KORBRepEdge* edge : {first, second})
  {
    if (edge->GetCurve().kind != KORBRepCurve::Line || edge->IsClosed())
      KORBRepRaiseInput(name, "the edges must be lines");
  }
  for (short side : {1, -1})
  {
    const KORBRepVertex* vertex = first->GetBRepVertex(side);
    if (vertex == second->GetBRepVertex(1) || vertex == second->GetBRepVertex(-1))
      KORBRepRaiseInput(name, "the edges must not be adjacent");
  }

  auto midpoint = [](const KORBRepEdge* iEdge) {
    return iEdge->GetBRepVertex(1)->GetPoint() + 0.5 * (iEdge->GetBRepVertex(-1)->GetPoint() - iEdge->GetBRepVertex(1)->GetPoint());
  };
  KORBRepVertex* m1 = iBody->CreateVertex(midpoint(first));
  KORBRepVertex* m2 = iBody->CreateVertex(midpoint(second));
  const std::pair<KORBRepEdge*, KORBRepEdge*> halves1 = {iBody->CreateEdge(first->GetBRepVertex(1), m1, first->GetCurve()),
                                                         iBody->CreateEdge(m1, first->GetBRepVertex(-1), first->GetCurve())};
  const std::pair<KORBRepEdge*, KORBRepEdge*> halves2 = {
    iBody->CreateEdge(second->GetBRepVertex(1), m2, second->GetCurve()),
    iBody->CreateEdge(m2, second->GetBRepVertex(-1), second->GetCurve())};
  KORBRepEdge* split = iBody->CreateEdge(m1, m2, KORBRepCurve());

  // From the first edge's use: [first, A..., second, B...]; the face on the side of A ends with the
  // split edge run from m2 to m1, the other with it run from m1 to m2.
  const KORBRepUses rotated = KORBRepRotateToEnd(loop, (at1[0] + loop.size() - 1) % loop.size());
  const size_t secondAt = KORBRepUsesOf(rotated, second)[0];
  const KORBRepUses firstHalves = KORBRepHalves(halves1, rotated[0].second);
  const KORBRepUses secondHalves = KORBRepHalves(halves2, rotated[secondAt].second);
  KORBRepUses sideA{firstHalves[1]};
  sideA.insert(sideA.end(), rotated.begin() + 1, rotated.begin() + static_cast<long>(secondAt));
  sideA.push_back(secondHalves[0]);
  sideA.emplace_back(split, -1);
  KORBRepUses sideB{secondHalves[1]};
  sideB.insert(sideB.end(), rotated.begin() + static_cast<long>(secondAt) + 1, rotated.end());
  sideB.push_back(firstHalves[0]);
  sideB.emplace_back(split, 1);

  KORBRepSplitInNeighbours(*iBody, face, first, halves1);
  KORBRepSplitInNeighbours(*iBody, face, second, halves2);
  KORBRepFace* faceA = KORBRepReplaceFace(*iBody, face, {sideA});
  KORBRepFace* faceB = iBody->CreateFace(face->GetSurface(), face->GetOrientation());
  faceB->AddLoop(std::move(sideB));
  if (KORBRepShell* shell = faceA->GetShell())
  {
    const short inShell = iBody->GetFaceOrientationInShell(faceA);
    shell->Faces().emplace_back(faceB, inShell);
    faceB->SetShell(shell);
  }
  iBody->TopologyChanged();

  KORBRepJournal journal(iJournal);
  journal.Creation(KORBRepJournal::List({face, first, second}), split);
  journal.Creation(KORBRepJournal::List({first}), m1);
  journal.Creation(KORBRepJournal::List({second}), m2);
  journal.Report(KORTOVJournal::Subdivision, KORBRepJournal::List({face}), KORBRepJournal::List({faceA, faceB}));
  journal.Report(KORTOVJournal::Subdivision, KORBRepJournal::List({first}),
                 KORBRepJournal::List({halves1.first, halves1.second}));
  journal.Report(KORTOVJournal::Subdivision, KORBRepJournal::List({second}),
                 KORBRepJournal::List({halves2.first, halves2.second}));
  iBody->Remove(face);
  iBody->Remove(first);
  iBody->Remove(second);
  return split;
}

KORCell* KORBRepOperations::MergeFaces(KORBRepBody* iBody, KORCell* iFirstFace, KORCell* iSecondFace,
                                       KORTOVJournalList* iJournal)
{
  const char* const name = "MergeFaces";
  KORBRepCheckBody(iBody, name);
  KORBRepFace* first = KORBRepOperandFace(iBody, iFirstFace, name);
  KORBRepFace* second = KORBRepOperandFace(iBody, iSecondFace, name);
  if (first == second || first->GetNumberOfLoops() != 1 || second->GetNumberOfLoops() != 1 ||
      first->GetShell() != second->GetShell())
    KORBRepRaiseInput(name, "two faces of one loop in one shell");
  if (!KORBRepSameSurface(first, second))
    KORBRepRaiseInput(name, "the faces must lie on one plane, oriented alike");
  const KORBRepUses& loop1 = first->GetLoop(0)->GetEdges();
  const KORBRepUses& loop2 = second->GetLoop(0)->GetEdges();
  KORBRepEdge* shared = nullptr;
  size_t sharedCount = 0;
  for (const auto& use : loop1)
  {
    if (!KORBRepUsesOf(loop2, use.first).empty())
    {
      shared = use.first;
      ++sharedCount;
    }
  }
  if (sharedCount != 1 || KORBRepUsesOf(loop1, shared).size() != 1 || KORBRepUsesOf(loop2, shared).size() != 1)
    KORBRepRaiseInput(name, "the faces must share exactly one edge, used once by each");

  KORBRepUses merged = KORBRepRotateToEnd(loop1, KORBRepUsesOf(loop1, shared)[0]);
  merged.pop_back();
  KORBRepUses tail = KORBRepRotateToEnd(loop2, KORBRepUsesOf(loop2, shared)[0]);
  tail.pop_back();
  merged.insert(merged.end(), tail.begin(), tail.end());
  KORBRepFace* face = KORBRepReplaceFace(*iBody, first, {merged});
  iBody->TopologyChanged();

  KORBRepJournal journal(iJournal);
  journal.Report(KORTOVJournal::Absorption, KORBRepJournal::List({first, second}), KORBRepJournal::List({face}));
  journal.Deletion(shared);
  iBody->Remove(first);
  iBody->Remove(second);
  iBody->Remove(shared);
  return face;
}

void KORBRepOperations::RemoveFace(KORBRepBody* iBody, KORCell* iFace, KORTOVJournalList* iJournal)
{
  const char* const name = "RemoveFace";
  KORBRepCheckBody(iBody, name);
  KORBRepFace* face = KORBRepOperandFace(iBody, iFace, name);
  KORBRepShell* shell = face->GetShell();
  KORBRepVolume* volume = shell ? shell->GetVolume() : nullptr;
  KORListPtrKORCell remaining;
  iBody->GetCells(remaining);

  const std::vector<std::pair<KORBRepEdge*, KORBRepEdge*>> replaced = KORBRepRenewEdgesOf(*iBody, face);

  KORBRepJournal journal(iJournal);
  journal.Deletion(face);
  if (volume)
    journal.Deletion(volume);
  // A new edge is created from the old edge and the removed face, with an information of its own,
  // and the old edge deleted. Reported as the old edge's modification instead, a new edge whose old
  // one had no name (an edge between two faces) would have nothing to be named after: the four
  // edges of a box's opening would share one name that finds none of them.
  std::unordered_set<const KORCell*> renewedFrom;
  for (const auto& [edge, renewed] : replaced)
  {
    journal.Creation(KORBRepJournal::List({edge, face}), renewed);
    journal.Deletion(edge);
    renewedFrom.insert(edge);
  }
  for (KORCell* cell : remaining)
  {
    if (cell != face && cell != volume && !renewedFrom.count(cell))
      journal.Keep(cell);
  }
  iBody->Remove(face);
  if (volume)
    iBody->Remove(volume);
  for (const auto& entry : replaced)
    iBody->Remove(entry.first);
  if (shell && shell->GetFaces().empty())
    iBody->RemoveShell(shell);
  iBody->TopologyChanged();
}

KORBRepBody* KORBRepOperations::Copy(KORBRepBody* iBody, KORTOVJournalList* iJournal)
{
  KORBRepCheckBody(iBody, "Copy");
  auto* copy = new KORBRepBody(iBody->GetFactory());
  std::unordered_map<const KORCell*, KORCell*> copies;
  for (KORBRepVertex* vertex : iBody->GetVertices())
    copies[vertex] = copy->CreateVertex(vertex->GetPoint());
  auto vertexCopy = [&copies](const KORBRepVertex* iVertex) { return static_cast<KORBRepVertex*>(copies[iVertex]); };
  for (KORBRepEdge* edge : iBody->GetEdges())
    copies[edge] = copy->CreateEdge(vertexCopy(edge->GetBRepVertex(1)), vertexCopy(edge->GetBRepVertex(-1)), edge->GetCurve());
  auto usesCopy = [&copies](const KORBRepUses& iUses) {
    KORBRepUses uses;
    for (const auto& [edge, orientation] : iUses)
      uses.emplace_back(static_cast<KORBRepEdge*>(copies[edge]), orientation);
    return uses;
  };
  for (KORBRepFace* face : iBody->GetFaces())
  {
    KORBRepFace* faceCopy = copy->CreateFace(face->GetSurface(), face->GetOrientation());
    for (int l = 0; l < face->GetNumberOfLoops(); ++l)
      faceCopy->AddLoop(usesCopy(face->GetLoop(l)->GetEdges()));
    copies[face] = faceCopy;
  }
  for (KORBRepVolume* volume : iBody->GetVolumes())
    copies[volume] = copy->CreateVolume();
  for (int s = 0; s < iBody->GetNumberOfShells(); ++s)
  {
    const KORBRepShell* shell = iBody->GetShell(s);
    KORBRepShell* shellCopy = copy->CreateShell();
    for (const auto& [face, orientation] : shell->GetFaces())
    {
      auto* faceCopy = static_cast<KORBRepFace*>(copies[face]);
      shellCopy->Faces().emplace_back(faceCopy, orientation);
      faceCopy->SetShell(shellCopy);
    }
    if (shell->GetVolume())
    {
      auto* volumeCopy = static_cast<KORBRepVolume*>(copies[shell->GetVolume()]);
      shellCopy->SetVolume(volumeCopy);
      volumeCopy->AddShell(shellCopy);
    }
  }
  for (int w = 0; w < iBody->GetNumberOfWires(); ++w)
    copy->CreateWire(usesCopy(iBody->GetWire(w)->GetEdges()));
  copy->TopologyChanged();

  KORBRepJournal journal(iJournal);
  KORListPtrKORCell cells;
  iBody->GetCells(cells);
  for (KORCell* cell : cells)
    journal.Report(KORTOVJournal::Copy, KORBRepJournal::List({cell}), KORBRepJournal::List({copies[cell]}));
  journal.Report(KORTOVJournal::NoCopy, KORBRepJournal::List({iBody}), KORBRepJournal::List({copy}));
  return copy;
}
