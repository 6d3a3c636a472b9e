#ifndef KORTessBRepMesher_h
#define KORTessBRepMesher_h

#include <vector>

class KORBRepEdge;
class KORBRepFace;
struct KORBRepCurve;
struct KORTessMesh;
struct KORTessVec;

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
  // Appends to a face's mesh (made by FaceMesh) iNbU polylines of constant v, then iNbV of constant u,
  // at the fractions (i + 1) / (n + 1) of the face's parameter ranges, clipped to the face: a plane
  // face's parameters run along its outer loop's first side and across it, a cylinder face's are its
  // angle and height. Answers 0, adding nothing, for counts out of [0, 1000] or a face it cannot read.
  int FaceIsoLines(const KORBRepFace& iFace, int iNbU, int iNbV, KORTessMesh& ioMesh) const;
  // The numbers of the mesh points lying on the edge's polyline points, in its order; 0, with
  // nothing, when one of them is not in the mesh.
  static int EdgePointNumbers(const std::vector<double>& iEdgePoints, const KORTessMesh& iMesh,
                              std::vector<int>& oNumbers);

private:
  // The loops of a face as rings of points (each edge's last point dropped: the next edge starts there).
  bool Rings(const KORBRepFace& iFace, std::vector<std::vector<double>>& oRings) const;
  int PlaneMesh(const KORBRepFace& iFace, const std::vector<std::vector<double>>& iRings, KORTessMesh& oMesh) const;
  int CylinderMesh(const KORBRepFace& iFace, const std::vector<std::vector<double>>& iRings, KORTessMesh& oMesh) const;
  // A free curve's polyline by the curve tessellator, its ends on the edge's vertices.
  int FreePolyline(const KORBRepCurve& iCurve, const KORTessVec& iStart, const KORTessVec& iEnd,
                   std::vector<double>& oPoints) const;
  // The pieces of an arc of iAngle radians on radius iRadius.
  long ArcPieces(double iAngle, double iRadius) const;

  double _sag;
  double _maxAngle;
};

#endif
