#ifndef KORBRepEdge_h
#define KORBRepEdge_h

#include "KORBRepCurve.h"
#include "KORBRepObject.h"
#include "KORCell.h"

class KORBRepVertex;
class KOREdge;
class KOREdgeCurve;
class KORVertex;

// An edge of the B-rep from its start to its end vertex (one vertex for a closed circle). Served as
// KORCell directly and as KOREdge by query.
class KORBRepEdge : public KORBRepObject<KORCell>
{
  KORDeclareClass

public:
  KORBRepEdge(unsigned long iTag, KORBRepVertex* iStart, KORBRepVertex* iEnd, const KORBRepCurve& iCurve);
  ~KORBRepEdge() override;

  short GetDimension() const override { return 1; }
  const char* GetLateType() const override { return "KORMKEdge"; }
  KORBoundedCellsIterator* CreateBoundedCellsIterator(const KORBody* iBody) const override;
  void GetBoundingBox(KORMathBox& oBox) const override;

  // Side 1 the start, -1 the end; null once removed.
  KORBRepVertex* GetBRepVertex(short iSide) const { return iSide == 1 ? _start : iSide == -1 ? _end : nullptr; }
  const KORBRepCurve& GetCurve() const { return _curve; }
  int IsClosed() const { return _start && _start == _end; }
  KOREdge* GetEdgeInterface() const;

  // Served through KOREdge: no edge curve; the vertex's KORVertex interface.
  KOREdgeCurve* GetEdgeCurve(short& oOrientation) const
  {
    oOrientation = 1;
    return nullptr;
  }
  KORVertex* GetVertex(short iSide) const;

  void MarkRemoved() override;

private:
  KORBRepVertex* _start;
  KORBRepVertex* _end;
  KORBRepCurve _curve;
  mutable KOREdge* _interface = nullptr;
};

#endif
