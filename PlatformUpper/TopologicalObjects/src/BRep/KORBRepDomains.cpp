#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepLoop.h"
#include "KORBRepShell.h"
#include "KORBRepVertex.h"
#include "KORBRepWire.h"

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
