#ifndef KORBRepVertex_h
#define KORBRepVertex_h

#include "KORBRepObject.h"
#include "KORCell.h"
#include "KORMathPoint.h"

class KOREdgeCurve;
class KORPoint;
class KORPointOnEdgeCurve;
class KORVertex;

// A vertex of the B-rep: a point. Served as KORCell directly, and by query as KORPoint and as its one
// KORVertex, whose point is the vertex's KORPoint.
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
  using KORBRepObject::GetBoundingBox;

  const KORMathPoint& GetPoint() const { return _point; }
  // The vertex's KORVertex interface, alive as long as the vertex is in its body; null once removed.
  KORVertex* GetVertexInterface() const;
  using KORBRepObject::QueryInterface;
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;

  // Served through KORPoint.
  void GetCoord(double& oX, double& oY, double& oZ) const { _point.GetCoord(oX, oY, oZ); }
  double GetX() const { return _point.GetX(); }
  double GetY() const { return _point.GetY(); }
  double GetZ() const { return _point.GetZ(); }
  KORMathPoint GetMathPoint() const { return _point; }
  void GetMathPoint(KORMathPoint& oPoint) const { oPoint = _point; }
  // Served through KORVertex: the B-rep has no edge curves.
  KORPointOnEdgeCurve* GetPointOnEdgeCurve(const KOREdgeCurve*) const { return nullptr; }

  void MarkRemoved() override;

private:
  KORMathPoint _point;
  mutable KORVertex* _interface = nullptr;
  mutable KORPoint* _pointInterface = nullptr;
};

#endif
