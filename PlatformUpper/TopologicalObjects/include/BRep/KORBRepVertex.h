#ifndef KORBRepVertex_h
#define KORBRepVertex_h

#include "KORBRepObject.h"
#include "KORCell.h"
#include "KORMathPoint.h"

class KOREdgeCurve;
class KORPointOnEdgeCurve;
class KORVertex;

// A vertex of the B-rep: a point. Served as KORCell directly and as KORVertex by query.
class KORBRepVertex : public KORBRepObject<KORCell>
{
  KORDeclareClass

public:
  KORBRepVertex(unsigned long iTag, const KORMathPoint& iPoint);
  ~KORBRepVertex() override;

  short GetDimension() const override { return 0; }
  const char* GetLateType() const override { return "KORMKVertex"; }
  KORBoundedCellsIterator* CreateBoundedCellsIterator(const KORBody* iBody) const override;
  void GetBoundingBox(KORMathBox& oBox) const override;

  const KORMathPoint& GetPoint() const { return _point; }
  // The vertex's KORVertex interface, alive as long as the vertex is in its body; null once removed.
  KORVertex* GetVertexInterface() const;
  // Served through KORVertex: the B-rep has no edge curves.
  KORPointOnEdgeCurve* GetPointOnEdgeCurve(const KOREdgeCurve*) const { return nullptr; }

  void MarkRemoved() override;

private:
  KORMathPoint _point;
  mutable KORVertex* _interface = nullptr;
};

#endif
