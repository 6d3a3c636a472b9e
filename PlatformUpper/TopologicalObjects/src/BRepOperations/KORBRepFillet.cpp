#include "KORBRepOperations.h"

#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepJournal.h"
#include "KORBRepOperationsShared.h"
#include "KORBRepShell.h"
#include "KORBRepVertex.h"

#include <cmath>

namespace
{
constexpr const char* KORBRepFilletName = "FilletEdge";

// One end of the rounded edge: its vertex, the two other edges there (in the first and the second
// face) and the third face they bound.
struct KORBRepFilletEnd
{
  KORBRepVertex* vertex = nullptr;
  KORBRepEdge* first = nullptr;
  KORBRepEdge* second = nullptr;
  KORBRepFace* face = nullptr;
};

KORMathVector KORBRepOutward(const KORBRepFace* iFace)
{
  KORMathVector normal = iFace->GetSurface().direction;
  normal.Normalize();
  return iFace->GetOrientation() * normal;
}

bool KORBRepFaceUses(const KORBRepFace* iFace, const KORBRepEdge* iEdge)
{
  for (int l = 0; l < iFace->GetNumberOfLoops(); ++l)
  {
    for (const auto& use : iFace->GetLoop(l)->GetEdges())
    {
      if (use.first == iEdge)
        return true;
    }
  }
  return false;
}

KORBRepFilletEnd KORBRepFindEnd(const KORBRepBody& iBody, KORBRepVertex* iVertex, const KORBRepEdge* iEdge,
                                const KORBRepFace* iFirst, const KORBRepFace* iSecond, const KORMathVector& iAlong)
{
  const auto& edges = iBody.GetUpward(iVertex);
  if (edges.size() != 3)
    KORBRepRaiseInput(KORBRepFilletName, "each vertex of the edge must join three edges");
  KORBRepFilletEnd end;
  end.vertex = iVertex;
  for (const auto& [cell, orientation] : edges)
  {
    auto* other = static_cast<KORBRepEdge*>(cell);
    if (other == iEdge)
      continue;
    if (other->GetCurve().kind != KORBRepCurve::Line || other->IsClosed())
      KORBRepRaiseInput(KORBRepFilletName, "the edges cut by the round must be lines");
    if (KORBRepFaceUses(iFirst, other))
      end.first = other;
    else if (KORBRepFaceUses(iSecond, other))
      end.second = other;
  }
  if (!end.first || !end.second)
    KORBRepRaiseInput(KORBRepFilletName, "each vertex of the edge must join three faces");
  for (const auto& [cell, orientation] : iBody.GetUpward(end.first))
  {
    auto* face = static_cast<KORBRepFace*>(cell);
    if (face != iFirst && KORBRepFaceUses(face, end.second))
      end.face = face;
  }
  if (!end.face || end.face->GetSurface().kind != KORBRepSurface::Plane || end.face->GetNumberOfLoops() != 1)
    KORBRepRaiseInput(KORBRepFilletName, "each vertex of the edge must join three planar faces");
  if (std::abs(std::abs(KORBRepOutward(end.face) * iAlong) - 1.) > 1e-9)
    KORBRepRaiseInput(KORBRepFilletName, "the faces at the ends of the edge must be square to it");
  return end;
}

// The far vertex of a cut edge, and the new edge from the cut point to it in the old direction.
KORBRepEdge* KORBRepCut(KORBRepBody& ioBody, const KORBRepEdge* iEdge, const KORBRepVertex* iAt, KORBRepVertex* iCut)
{
  if (iEdge->GetBRepVertex(1) == iAt)
    return ioBody.CreateEdge(iCut, iEdge->GetBRepVertex(-1), iEdge->GetCurve());
  return ioBody.CreateEdge(iEdge->GetBRepVertex(1), iCut, iEdge->GetCurve());
}

double KORBRepLength(const KORBRepEdge* iEdge)
{
  return (iEdge->GetBRepVertex(-1)->GetPoint() - iEdge->GetBRepVertex(1)->GetPoint()).Norm();
}

// The loop with each listed edge replaced by its new edge (same orientation).
KORBRepUses KORBRepSubstitute(const KORBRepUses& iLoop, const std::vector<std::pair<KORBRepEdge*, KORBRepEdge*>>& iNew)
{
  KORBRepUses loop = iLoop;
  for (auto& use : loop)
  {
    for (const auto& [old, replacement] : iNew)
    {
      if (use.first == old)
        use.first = replacement;
    }
  }
  return loop;
}

// The loop with the arc inserted between the two cut edges that met at the old vertex.
KORBRepUses KORBRepInsertArc(const KORBRepUses& iLoop, const KORBRepVertex* iOldVertex, KORBRepEdge* iArc,
                             const std::vector<std::pair<KORBRepEdge*, KORBRepEdge*>>& iNew)
{
  KORBRepUses loop;
  for (const auto& use : iLoop)
  {
    const bool endsThere = KORBRepUseEnd(use) == iOldVertex;
    std::pair<KORBRepEdge*, short> replaced = use;
    for (const auto& [old, replacement] : iNew)
    {
      if (use.first == old)
        replaced.first = replacement;
    }
    loop.push_back(replaced);
    if (endsThere)
      loop.emplace_back(iArc, KORBRepUseEnd(replaced) == iArc->GetBRepVertex(1) ? 1 : -1);
  }
  return loop;
}

// The uses chained head to tail from the first one.
KORBRepUses KORBRepChain(KORBRepUses iUses)
{
  KORBRepUses chain{iUses.front()};
  iUses.erase(iUses.begin());
  while (!iUses.empty())
  {
    const auto next = std::find_if(iUses.begin(), iUses.end(), [&chain](const auto& iUse) {
      return KORBRepUseStart(iUse) == KORBRepUseEnd(chain.back());
    });
    if (next == iUses.end())
      break;
    chain.push_back(*next);
    iUses.erase(next);
  }
  return chain;
}

short KORBRepOrientationIn(const KORBRepFace* iFace, const KORBRepEdge* iEdge)
{
  for (const auto& use : iFace->GetLoop(0)->GetEdges())
  {
    if (use.first == iEdge)
      return use.second;
  }
  return 0;
}
} // namespace

KORCell* KORBRepOperations::FilletEdge(KORBRepBody* iBody, KORCell* iEdge, double iRadius, KORTOVJournalList* iJournal)
{
  KORBRepCheckBody(iBody, KORBRepFilletName);
  KORBRepEdge* edge = KORBRepOperandEdge(iBody, iEdge, KORBRepFilletName);
  if (!std::isfinite(iRadius) || iRadius <= 0.)
    KORBRepRaiseInput(KORBRepFilletName, "the radius must be positive");
  if (edge->GetCurve().kind != KORBRepCurve::Line || edge->IsClosed())
    KORBRepRaiseInput(KORBRepFilletName, "the edge must be a line");
  const auto& faces = iBody->GetUpward(edge);
  if (faces.size() != 2 || faces[0].first == faces[1].first)
    KORBRepRaiseInput(KORBRepFilletName, "the edge must bound two faces");
  auto* first = static_cast<KORBRepFace*>(faces[0].first);
  auto* second = static_cast<KORBRepFace*>(faces[1].first);
  for (const KORBRepFace* face : {first, second})
  {
    if (face->GetSurface().kind != KORBRepSurface::Plane || face->GetNumberOfLoops() != 1)
      KORBRepRaiseInput(KORBRepFilletName, "the edge must join two planar faces of one loop");
  }
  KORBRepVertex* start = edge->GetBRepVertex(1);
  KORBRepVertex* end = edge->GetBRepVertex(-1);
  KORMathVector along = end->GetPoint() - start->GetPoint();
  along.Normalize();
  const KORMathVector n1 = KORBRepOutward(first);
  const KORMathVector n2 = KORBRepOutward(second);
  // Into each face, square to the edge: left of the edge as the face's loop runs along it.
  const KORMathVector w1 = n1 ^ (faces[0].second * along);
  const KORMathVector w2 = n2 ^ (faces[1].second * along);
  if (n1 * w2 >= -1e-9)
    KORBRepRaiseInput(KORBRepFilletName, "the edge must be convex");
  const double opening = std::acos(std::clamp(w1 * w2, -1., 1.));
  const double setback = iRadius / std::tan(opening / 2.);
  const KORBRepFilletEnd atStart = KORBRepFindEnd(*iBody, start, edge, first, second, along);
  const KORBRepFilletEnd atEnd = KORBRepFindEnd(*iBody, end, edge, first, second, along);
  for (const KORBRepEdge* cut : {atStart.first, atStart.second, atEnd.first, atEnd.second})
  {
    if (KORBRepLength(cut) <= setback * (1. + 1e-9))
      KORBRepRaiseInput(KORBRepFilletName, "the radius is too large for the edges it cuts");
  }

  // New vertices where the round meets the cut edges, then the new edges.
  KORBRepVertex* s1 = iBody->CreateVertex(start->GetPoint() + setback * w1);
  KORBRepVertex* s2 = iBody->CreateVertex(start->GetPoint() + setback * w2);
  KORBRepVertex* e1 = iBody->CreateVertex(end->GetPoint() + setback * w1);
  KORBRepVertex* e2 = iBody->CreateVertex(end->GetPoint() + setback * w2);
  const std::vector<std::pair<KORBRepEdge*, KORBRepEdge*>> cuts = {
    {atStart.first, KORBRepCut(*iBody, atStart.first, start, s1)},
    {atStart.second, KORBRepCut(*iBody, atStart.second, start, s2)},
    {atEnd.first, KORBRepCut(*iBody, atEnd.first, end, e1)},
    {atEnd.second, KORBRepCut(*iBody, atEnd.second, end, e2)}};
  KORBRepEdge* line1 = iBody->CreateEdge(s1, e1, KORBRepCurve());
  KORBRepEdge* line2 = iBody->CreateEdge(s2, e2, KORBRepCurve());
  KORBRepCurve arc;
  arc.kind = KORBRepCurve::Circle;
  arc.axis = along;
  arc.radius = iRadius;
  arc.center = start->GetPoint() + setback * w1 - iRadius * n1;
  KORBRepEdge* arcStart = iBody->CreateEdge(s1, s2, arc);
  arc.center = end->GetPoint() + setback * w1 - iRadius * n1;
  KORBRepEdge* arcEnd = iBody->CreateEdge(e1, e2, arc);

  // The touched faces, then the round.
  std::vector<std::pair<KORBRepEdge*, KORBRepEdge*>> replaced = cuts;
  replaced.emplace_back(edge, line1);
  KORBRepFace* newFirst = KORBRepReplaceFace(*iBody, first, {KORBRepSubstitute(first->GetLoop(0)->GetEdges(), replaced)});
  replaced.back().second = line2;
  KORBRepFace* newSecond =
    KORBRepReplaceFace(*iBody, second, {KORBRepSubstitute(second->GetLoop(0)->GetEdges(), replaced)});
  KORBRepFace* newStartFace =
    KORBRepReplaceFace(*iBody, atStart.face, {KORBRepInsertArc(atStart.face->GetLoop(0)->GetEdges(), start, arcStart, cuts)});
  KORBRepFace* newEndFace =
    KORBRepReplaceFace(*iBody, atEnd.face, {KORBRepInsertArc(atEnd.face->GetLoop(0)->GetEdges(), end, arcEnd, cuts)});
  KORBRepSurface cylinder;
  cylinder.kind = KORBRepSurface::Cylinder;
  cylinder.origin = arc.center;
  cylinder.direction = along;
  cylinder.radius = iRadius;
  KORBRepFace* round = iBody->CreateFace(cylinder, 1);
  round->AddLoop(KORBRepChain({{line1, static_cast<short>(-KORBRepOrientationIn(newFirst, line1))},
                               {arcEnd, static_cast<short>(-KORBRepOrientationIn(newEndFace, arcEnd))},
                               {line2, static_cast<short>(-KORBRepOrientationIn(newSecond, line2))},
                               {arcStart, static_cast<short>(-KORBRepOrientationIn(newStartFace, arcStart))}}));
  if (KORBRepShell* shell = newFirst->GetShell())
  {
    shell->Faces().emplace_back(round, 1);
    round->SetShell(shell);
  }
  iBody->TopologyChanged();

  KORBRepJournal journal(iJournal);
  const KORListPtrKORGeometry from = KORBRepJournal::List({edge, start, end});
  for (KORGeometry* created : {static_cast<KORGeometry*>(round), static_cast<KORGeometry*>(line1),
                               static_cast<KORGeometry*>(line2), static_cast<KORGeometry*>(arcStart),
                               static_cast<KORGeometry*>(arcEnd), static_cast<KORGeometry*>(s1),
                               static_cast<KORGeometry*>(s2), static_cast<KORGeometry*>(e1), static_cast<KORGeometry*>(e2)})
    journal.Creation(from, created);
  journal.Modification(first, newFirst);
  journal.Modification(second, newSecond);
  journal.Modification(atStart.face, newStartFace);
  journal.Modification(atEnd.face, newEndFace);
  for (const auto& [old, replacement] : cuts)
    journal.Modification(old, replacement);
  for (KORGeometry* deleted : {static_cast<KORGeometry*>(edge), static_cast<KORGeometry*>(start),
                               static_cast<KORGeometry*>(end)})
    journal.Deletion(deleted);

  for (KORCell* old : {static_cast<KORCell*>(first), static_cast<KORCell*>(second),
                       static_cast<KORCell*>(atStart.face), static_cast<KORCell*>(atEnd.face)})
    iBody->Remove(old);
  for (const auto& cut : cuts)
    iBody->Remove(cut.first);
  iBody->Remove(edge);
  iBody->Remove(start);
  iBody->Remove(end);
  return round;
}
