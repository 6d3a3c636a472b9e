#ifndef KORTessBRepMesher_h
#define KORTessBRepMesher_h

#include <vector>

class KORBRepEdge;
class KORBRepFace;
struct KORTessMesh;

// Polylines of B-rep edges and meshes of B-rep faces that start from those polylines: a face's
// boundary points are its edges' points, so that neighbouring faces and their edges share them.
// Each answers 0, with an empty output, for input it cannot tessellate soundly.
class KORTessBRepMesher
{
public:
  KORTessBRepMesher(double iSag, double iMaxAngle) : _sag(iSag), _maxAngle(iMaxAngle) {}

  // From the start to the end vertex, 3 values per point.
  int EdgePolyline(const KORBRepEdge& iEdge, std::vector<double>& oPoints) const;
  // Plane faces by ear clipping of their loops (inner loops bridged to the outer one), cylinder faces
  // by a grid on their boundary's angles and heights.
  int FaceMesh(const KORBRepFace& iFace, KORTessMesh& oMesh) const;

private:
  // The loops of a face as rings of points (each edge's last point dropped: the next edge starts there).
  bool Rings(const KORBRepFace& iFace, std::vector<std::vector<double>>& oRings) const;
  int PlaneMesh(const KORBRepFace& iFace, const std::vector<std::vector<double>>& iRings, KORTessMesh& oMesh) const;
  int CylinderMesh(const KORBRepFace& iFace, const std::vector<std::vector<double>>& iRings, KORTessMesh& oMesh) const;
  // The pieces of an arc of iAngle radians on radius iRadius.
  long ArcPieces(double iAngle, double iRadius) const;

  double _sag;
  double _maxAngle;
};

#endif
