#ifndef KORCellTessellator_h
#define KORCellTessellator_h

#include "KORTessMesh.h"
#include "KORTessPointIter.h"
#include "KORTessStripeIter.h"
#include "KORTessTrianIter.h"

#include <vector>

class KORCell;

// The tessellation of one B-rep edge (a polyline) or face (a mesh whose boundary points are its
// edges' points). Plane faces are triangulated by ear clipping, cylinder faces by a grid. A sag or
// angle that is not positive and finite, a cell of another kind or a removed cell give nothing.
class KORCellTessellator
{
public:
  KORCellTessellator(const KORCell* iCell, double iSag, double iMaxAngle);
  KORCellTessellator(const KORCellTessellator&) = delete;
  KORCellTessellator& operator=(const KORCellTessellator&) = delete;
  ~KORCellTessellator();

  // Answers 1 when the cell got a tessellation.
  int Run();
  // The edge's polyline (3 floats per point, kept by the tessellator); 0 and null otherwise.
  void GetEdge(const KORCell* iEdge, long& oCount, const float*& oPoints) const;
  // The same in double precision.
  void GetEdge(const KORCell* iEdge, long& oCount, const double*& oPoints) const;
  // The face's mesh through iterators the tessellator keeps; null without one.
  void GetFace(const KORCell* iFace, int& oPlanar, KORTessPointIter*& oPoints, KORTessStripeIter*& oStrips,
               KORTessTrianIter*& oTriangles);
  // The same with the fan and polygon iterators, always null here.
  void GetFace(const KORCell* iFace, int& oPlanar, KORTessPointIter*& oPoints, KORTessStripeIter*& oStrips,
               KORTessStripeIter*& oFans, KORTessStripeIter*& oPolygons, KORTessTrianIter*& oTriangles)
  {
    oFans = oPolygons = nullptr;
    GetFace(iFace, oPlanar, oPoints, oStrips, oTriangles);
  }
  const KORTessMesh& GetMesh() const { return _mesh; }

private:
  const KORCell* _cell;
  double _sag;
  double _maxAngle;
  std::vector<double> _edge;
  std::vector<float> _edgeFloats;
  KORTessMesh _mesh;
  KORTessPointIter _pointIter;
  KORTessStripeIter _stripIter;
  KORTessTrianIter _trianIter;
};

#endif
