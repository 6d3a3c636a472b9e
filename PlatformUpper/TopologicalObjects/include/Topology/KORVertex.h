#ifndef KORVertex_h
#define KORVertex_h

class KOREdgeCurve;
class KORPoint;
class KORPointOnEdgeCurve;

// A vertex of a topological body: its point on an edge curve, and the geometric point it stands at
// (borrowed from the factory that made it).
class KORVertex
{
public:
  KORVertex() = default;
  explicit KORVertex(KORPoint* iPoint) : _point(iPoint) {}
  virtual ~KORVertex() = default;
  virtual KORPointOnEdgeCurve* GetPointOnEdgeCurve(const KOREdgeCurve* iEdgeCurve) const = 0;
  // The vertex's geometric point; null when it has none.
  virtual KORPoint* GetPoint() const { return _point; }
  void SetPoint(KORPoint* iPoint) { _point = iPoint; }

protected:
  KORVertex(const KORVertex&) = default;
  KORVertex& operator=(const KORVertex&) = default;

private:
  KORPoint* _point = nullptr;
};

#endif
