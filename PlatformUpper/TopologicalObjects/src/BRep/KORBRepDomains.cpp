#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepLoop.h"
#include "KORBRepShell.h"
#include "KORBRepVertex.h"
#include "KORBRepWire.h"
#include "KORCellHashTable.h"
#include "KORDictionary.h"
#include "KORListPtrKORCell.h"

KORImplementClass(KORBRepDomain, Implementation, KORDomain, TopologicalObjects)

namespace
{
template <class Cell>
const std::pair<Cell*, short>* KORBRepDomainEntry(const std::vector<std::pair<Cell*, short>>& iCells, long iNumber,
                                                  short& oOrientation)
{
  oOrientation = 0;
  if (iNumber < 1 || iNumber > static_cast<long>(iCells.size()))
    return nullptr;
  const auto& entry = iCells[static_cast<size_t>(iNumber - 1)];
  oOrientation = entry.second;
  return &entry;
}
} // namespace

KOREdge* KORBRepLoop::GetCell(long iNumber, short& oOrientation) const
{
  const auto* entry = KORBRepDomainEntry(_edges, iNumber, oOrientation);
  return entry ? entry->first->GetEdgeInterface() : nullptr;
}

KORCell* KORBRepLoop::GetDomainCell(long iNumber, short& oOrientation) const
{
  const auto* entry = KORBRepDomainEntry(_edges, iNumber, oOrientation);
  return entry ? entry->first : nullptr;
}

KORCell* KORBRepShell::GetDomainCell(long iNumber, short& oOrientation) const
{
  const auto* entry = KORBRepDomainEntry(_faces, iNumber, oOrientation);
  return entry ? entry->first : nullptr;
}

KOREdge* KORBRepWire::GetCell(long iNumber, short& oOrientation) const
{
  const auto* entry = KORBRepDomainEntry(_edges, iNumber, oOrientation);
  return entry ? entry->first->GetEdgeInterface() : nullptr;
}

KORCell* KORBRepWire::GetDomainCell(long iNumber, short& oOrientation) const
{
  const auto* entry = KORBRepDomainEntry(_edges, iNumber, oOrientation);
  return entry ? entry->first : nullptr;
}

short KORBRepWire::IsClosed() const
{
  if (_edges.empty())
    return 0;
  const auto& [first, firstOrientation] = _edges.front();
  const auto& [last, lastOrientation] = _edges.back();
  const KORBRepVertex* start = first->GetBRepVertex(firstOrientation);
  const KORBRepVertex* end = last->GetBRepVertex(static_cast<short>(-lastOrientation));
  return start && start == end ? 1 : 0;
}

// Tables of cells.

HRESULT KORBRepDomain::QueryInterface(const IID& iIID, void** oPPV)
{
  const HRESULT own = KORDomain::QueryInterface(iIID, oPPV);
  if (own != E_NOINTERFACE)
    return own;
  return KORDictionary::Instance().QueryLateType(GetLateType(), this, iIID, oPPV);
}

KORCellHashTable* KORBRepDomain::EdgeChainTable(const std::vector<const KORBRepEdge*>& iEdges, short iDimension)
{
  if (iDimension != 0 && iDimension != 1)
    return nullptr;
  KORListPtrKORCell cells;
  for (const KORBRepEdge* edge : iEdges)
  {
    // A removed edge is no longer a cell of the domain.
    if (!edge || edge->IsRemoved())
      continue;
    if (iDimension == 1)
      cells.Append(const_cast<KORBRepEdge*>(edge));
    else
      for (const short side : {short(1), short(-1)})
        if (KORBRepVertex* vertex = edge->GetBRepVertex(side); vertex && !vertex->IsRemoved())
          cells.Append(vertex);
  }
  // The table keeps the first use of each cell.
  return new KORCellHashTable(cells);
}

namespace
{
template <class Chain>
std::vector<const KORBRepEdge*> KORBRepChainEdges(const Chain& iEdges)
{
  std::vector<const KORBRepEdge*> edges;
  edges.reserve(iEdges.size());
  for (const auto& entry : iEdges)
    edges.push_back(entry.first);
  return edges;
}
} // namespace

KORCellHashTable* KORBRepLoop::GetCellTable(short iDimension) const
{
  return EdgeChainTable(KORBRepChainEdges(_edges), iDimension);
}

KORCellHashTable* KORBRepWire::GetCellTable(short iDimension) const
{
  return EdgeChainTable(KORBRepChainEdges(_edges), iDimension);
}

KORCellHashTable* KORBRepShell::GetCellTable(short iDimension) const
{
  if (iDimension == 2)
  {
    KORListPtrKORCell faces;
    for (const auto& [face, orientation] : _faces)
      if (face && !face->IsRemoved())
        faces.Append(face);
    return new KORCellHashTable(faces);
  }
  std::vector<const KORBRepEdge*> edges;
  for (const auto& [face, orientation] : _faces)
  {
    if (!face || face->IsRemoved())
      continue;
    for (int l = 0; l < face->GetNumberOfLoops(); ++l)
      for (const auto& [edge, sense] : face->GetLoop(l)->GetEdges())
        edges.push_back(edge);
  }
  return EdgeChainTable(edges, iDimension);
}
