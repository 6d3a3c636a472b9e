#ifndef KORBRepLoop_h
#define KORBRepLoop_h

#include "KORBRepDomain.h"

#include <utility>
#include <vector>

class KORBRepEdge;

// A closed chain of edges bounding a face, each with its orientation in the loop (1 along the edge).
class KORBRepLoop : public KORBRepDomain
{
public:
  explicit KORBRepLoop(std::vector<std::pair<KORBRepEdge*, short>> iEdges) : _edges(std::move(iEdges)) {}

  long GetCellDimension() const override { return 1; }
  long GetKind() const override { return LoopKind; }
  long GetNumberOfCells() const override { return static_cast<long>(_edges.size()); }
  KOREdge* GetCell(long iNumber, short& oOrientation) const override;
  short IsClosed() const override { return 1; }
  KORCell* GetDomainCell(long iNumber, short& oOrientation) const override;
  KORCellHashTable* GetCellTable(short iDimension) const override;

  const std::vector<std::pair<KORBRepEdge*, short>>& GetEdges() const { return _edges; }
  std::vector<std::pair<KORBRepEdge*, short>>& Edges() { return _edges; }

private:
  std::vector<std::pair<KORBRepEdge*, short>> _edges;
};

#endif
