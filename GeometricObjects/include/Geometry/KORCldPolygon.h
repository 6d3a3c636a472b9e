#ifndef KORCldPolygon_h
#define KORCldPolygon_h

#include "KORCldUniCell.h"

class KORCldFlgTriangle;
class KORCldSetOfScans;
class KORRawCollint;

extern const IID IID_KORCldPolygon;

// A polygon cell: a triangle mesh over its points, with flags per triangle.
class KORCldPolygon : public KORCldUniCell
{
  KORDeclareInterface(KORCldPolygon)

public:
  virtual void ComputeVertexNormal(int iVertex, double* const oNormal, unsigned char iUnit) const = 0;
  virtual void ComputeVertexNormal(int iVertex, float* const oNormal, unsigned char iUnit) const = 0;
  virtual unsigned char IsAVertex(int iVertex) const = 0;
  virtual int GetNbVertices() const = 0;
  virtual void GetVertices(int iVertex, int*& ioVertices) const = 0;
  virtual unsigned char IsManifold() const = 0;
  virtual unsigned char IsOrientable() const = 0;
  virtual unsigned char IsClosed() const = 0;
  virtual void AddTriangle(const int* const iVertices) = 0;
  virtual void AddTriangles(int iNbIndices, const int* iIndices, int iNbTriangles, const int* iTriangles) = 0;
  virtual void AddTriangles(int iNbPoints, const double* iCoords, int iNbTriangles, const int* iTriangles) = 0;
  virtual void AddTriangles(int iNbPoints, const float* iCoords, int iNbTriangles, const int* iTriangles) = 0;
  virtual void AddTriangles(int iNbTriangles, const int* iTriangles) = 0;
  virtual void RemoveTriangle(int iTriangle) = 0;
  virtual void RemoveVertex(int iVertex) = 0;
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
  virtual void FlipEdge(int iFirstVertex, int iSecondVertex) = 0;
  virtual void ComputeTriangleNormal(int iTriangle, double* const oNormal, unsigned char iUnit) const = 0;
  virtual void ComputeTriangleNormal(int iTriangle, float* const oNormal, unsigned char iUnit) const = 0;
  virtual KORCldPolygon* ExtractSubPolygon(int iNbTriangles, const int* iTriangles) = 0;
  virtual KORCldSetOfScans* FreeEdges() const = 0;
  virtual unsigned char IsTriangleActive(int iTriangle) const = 0;
  virtual void SetTriangleActive(int iTriangle) = 0;
  virtual void SetTriangleInactive(int iTriangle) = 0;
  virtual unsigned char IsTriangleVisible(int iTriangle) const = 0;
  virtual void SetTriangleVisible(int iTriangle) = 0;
  virtual void SetTriangleInvisible(int iTriangle) = 0;
  virtual unsigned char IsTriangleSelected(int iTriangle) const = 0;
  virtual void SetTriangleSelected(int iTriangle) = 0;
  virtual void SetTriangleUnselected(int iTriangle) = 0;
  virtual KORCldFlgTriangle GetTriangleFlag(int iTriangle) const = 0;
  virtual void SetTriangleFlag(int iTriangle, const KORCldFlgTriangle& iFlag) = 0;
};

KORDeclareHandler(KORCldPolygon, KORCldUniCell);

#endif
