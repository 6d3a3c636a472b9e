#ifndef KORVertex_h
#define KORVertex_h

class KOREdgeCurve;
class KORPoint;
class KORPointOnEdgeCurve;

// A vertex of a topological body: its point on an edge curve.
class KORVertex
{
public:
  virtual ~KORVertex() = default;
  virtual KORPointOnEdgeCurve* GetPointOnEdgeCurve(const KOREdgeCurve* iEdgeCurve) const = 0;
  // The vertex's geometric point; null when it has none.
  virtual KORPoint* GetPoint() const { return nullptr; }
};

#endif
