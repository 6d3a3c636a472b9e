#ifndef KORCldPolygonGeo_h
#define KORCldPolygonGeo_h

#include "KORCldUniCellGeo.h"

class KORCldSetOfScans;
class KORRawCollint;

extern const IID IID_KORCldPolygonGeo;

// The geometry of a polygon: a triangle mesh over the positions of its point list.
class KORCldPolygonGeo : public KORCldUniCellGeo
{
  KORDeclareInterface(KORCldPolygonGeo)

public:
  virtual void ComputeVertexNormal(int iVertex, double* const oNormal, unsigned char iUnit) const = 0;
  virtual void ComputeVertexNormal(int iVertex, float* const oNormal, unsigned char iUnit) const = 0;
  virtual unsigned char IsManifold() const = 0;
  virtual unsigned char IsOrientable() const = 0;
  virtual unsigned char IsClosed() const = 0;
  virtual int GetNbTriangles(unsigned char iAll) const = 0;
  virtual void GetTriangle(int iTriangle, int* const oVertices, int* const oNeighbours) const = 0;
  virtual void GetTriangles(int& oNbPoints, double*& ioCoords, double*& ioNormals, int& oNbTriangles,
                            int*& ioTriangles, int*& ioNeighbours, unsigned char iUnused) const = 0;
  virtual void GetTriangles(int& oNbPoints, float*& ioCoords, float*& ioNormals, int& oNbTriangles,
                            int*& ioTriangles, int*& ioNeighbours, unsigned char iUnused) const = 0;
  virtual void GetTriangles(int& oNbPoints, double*& ioCoords, int& oNbTriangles, int*& ioTriangles) const = 0;
  virtual void GetTriangles(int& oNbPoints, float*& ioCoords, int& oNbTriangles, int*& ioTriangles) const = 0;
  virtual void GetTriangles(int& oNbPoints, int*& ioIndices, int& oNbTriangles, int*& ioTriangles,
                            int*& ioNeighbours) const = 0;
  virtual void GetNeighbours(int iFirstVertex, int iSecondVertex, int& oTriangle, int& oOtherTriangle) const = 0;
  virtual void GetNeighbours(int iVertex, KORRawCollint& oTriangles) const = 0;
  virtual void ComputeTriangleNormal(int iTriangle, double* const oNormal, unsigned char iUnit) const = 0;
  virtual void ComputeTriangleNormal(int iTriangle, float* const oNormal, unsigned char iUnit) const = 0;
  virtual KORCldSetOfScans* FreeEdges() const = 0;
  virtual unsigned char IsAVertex(int iVertex) const = 0;
  virtual void AddTriangle(const int* const iVertices) = 0;
  virtual void AddTriangles(int iNbIndices, const int* iIndices, int iNbTriangles, const int* iTriangles) = 0;
  virtual void AddTriangles(int iNbPoints, const double* iCoords, int iNbTriangles, const int* iTriangles) = 0;
  virtual void AddTriangles(int iNbPoints, const float* iCoords, int iNbTriangles, const int* iTriangles) = 0;
  virtual void AddTriangles(int iNbTriangles, const int* iTriangles) = 0;
  virtual void RemoveTriangle(int iTriangle) = 0;
  virtual void RemoveVertex(int iVertex) = 0;
  virtual void FlipEdge(int iFirstVertex, int iSecondVertex) = 0;
  // Neighbour links, orientations and the manifold, orientable and closed states from the vertices.
  virtual void ComputeConnexities() = 0;
};

KORDeclareHandler(KORCldPolygonGeo, KORCldUniCellGeo);

#endif
