#ifndef KORBRepWire_h
#define KORBRepWire_h

#include "KORBRepDomain.h"

#include <utility>
#include <vector>

class KORBRepEdge;

// A chain of free edges, each with its orientation in the wire.
class KORBRepWire : public KORBRepDomain
{
public:
  explicit KORBRepWire(std::vector<std::pair<KORBRepEdge*, short>> iEdges) : _edges(std::move(iEdges)) {}

  long GetCellDimension() const override { return 1; }
  long GetKind() const override { return WireKind; }
  long GetNumberOfCells() const override { return static_cast<long>(_edges.size()); }
  KOREdge* GetCell(long iNumber, short& oOrientation) const override;
  short IsClosed() const override;
  KORCell* GetDomainCell(long iNumber, short& oOrientation) const override;
  KORCellHashTable* GetCellTable(short iDimension) const override;

  const std::vector<std::pair<KORBRepEdge*, short>>& GetEdges() const { return _edges; }

private:
  std::vector<std::pair<KORBRepEdge*, short>> _edges;
};

#endif
