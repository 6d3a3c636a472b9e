#ifndef KORVertex_h
#define KORVertex_h

#include "KORInterfaceMacros.h"

class KOREdgeCurve;
class KORPoint;
class KORPointOnEdgeCurve;

extern const IID IID_KORVertex;

// A vertex of a topological body: its point on an edge curve, and the geometric point it stands at
// (borrowed from the factory that made it).
class KORVertex : public KORBaseUnknown
{
  KORDeclareInterface(KORVertex)

public:
  KORVertex() = default;
  explicit KORVertex(KORPoint* iPoint) : _point(iPoint) {}
  ~KORVertex() override = default;
  virtual KORPointOnEdgeCurve* GetPointOnEdgeCurve(const KOREdgeCurve* iEdgeCurve) const = 0;
  // The vertex's geometric point; null when it has none.
  virtual KORPoint* GetPoint() const { return _point; }
  void SetPoint(KORPoint* iPoint) { _point = iPoint; }

  // An adapter is null when the vertex it serves is.
  int IsNull() const override { return _impl ? _impl->IsNull() : KORBaseUnknown::IsNull(); }

protected:
  KORVertex(const KORVertex&) = default;
  KORVertex& operator=(const KORVertex&) = default;

private:
  KORPoint* _point = nullptr;
};

KORDeclareHandler(KORVertex, KORBaseUnknown);

#endif
