#ifndef KOREdge_h
#define KOREdge_h

class KOREdgeCurve;
class KORVertex;

// An edge of a topological body: its edge curve, with the orientation of the edge relative to it,
// and its vertices (side 1 the start, -1 the end).
class KOREdge
{
public:
  virtual ~KOREdge() = default;
  virtual KOREdgeCurve* GetEdgeCurve(short& oOrientation) const = 0;
  virtual KORVertex* GetVertex(short iSide) const = 0;
};

#endif
