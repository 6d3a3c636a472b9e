#ifndef KORCldPolygonGeoTOV_h
#define KORCldPolygonGeoTOV_h

#include "KORCldUniCellGeoTOV.h"

class KORCldSetOfScans;

inline constexpr KORTOVClassConstants KORCldPolygonGeoTOVConstants{"KORCldPolygonGeoTOV", 414, 0x0D240004u, 75};

// The geometry of a polygon cell (persistent type 414): a triangle mesh whose vertices are the
// positions of the point list. Each triangle keeps its three vertices, the triangles across its edges
// (edge k runs from vertex k to vertex k + 1) and an orientation sign; the neighbour links, the
// orientations and the manifold, orientable and closed states are computed from the vertices.
class KORCldPolygonGeoTOV : public KORCldUniCellGeoTOV
{
  KORDeclareTOVClass

public:
  struct Triangle
  {
    int vertices[3];
    int neighbours[3];
    int orientation;
  };

  KORCldPolygonGeoTOV();
  ~KORCldPolygonGeoTOV() override;
  KORCldPolygonGeoTOV(const KORCldPolygonGeoTOV&) = delete;
  KORCldPolygonGeoTOV& operator=(const KORCldPolygonGeoTOV&) = delete;

  // The box, then the connexities.
  unsigned char EndOfModification() override;
  unsigned char EndOfCreation() override;

  void ComputeVertexNormal(int iVertex, double* const oNormal, unsigned char iUnit) const;
  void ComputeVertexNormal(int iVertex, float* const oNormal, unsigned char iUnit) const;
  unsigned char IsAVertex(int iVertex) const;
  unsigned char IsManifold() const { return _manifold; }
  unsigned char IsOrientable() const { return _orientable; }
  unsigned char IsClosed() const { return _closed; }

  // Vertices are positions of the point list and entries index the arrays given: a value outside
  // them refuses the whole call before anything is added.
  void AddTriangle(const int* const iVertices);
  // Returns the number of positions appended.
  int AddTrianglesByIndex(int iNbIndices, const int* iIndices, int iNbTriangles, const int* iTriangles);
  void AddTriangles(int iNbIndices, const int* iIndices, int iNbTriangles, const int* iTriangles);
  void AddTriangles(int iNbPoints, const double* iCoords, int iNbTriangles, const int* iTriangles);
  void AddTriangles(int iNbPoints, const float* iCoords, int iNbTriangles, const int* iTriangles);
  void AddTriangles(int iNbTriangles, const int* iTriangles);
  void RemoveTriangle(int iTriangle);
  // Removes every triangle that has the vertex.
  void RemoveVertex(int iVertex);
  int GetNbTriangles(unsigned char iAll) const;
  void GetTriangle(int iTriangle, int* const oVertices, int* const oNeighbours) const;

  // Compact exports: the points of the live triangles numbered from 0 in order of first use, the
  // triangles in that numbering (entries 1 and 2 exchanged for an orientation of -1, except in the
  // index form), the neighbours as new triangle numbers from 0 (-1 for none). Scratch is local.
  void GetTriangles(int& oNbPoints, double*& ioCoords, double*& ioNormals, int& oNbTriangles, int*& ioTriangles,
                    int*& ioNeighbours, unsigned char iFlag) const;
  void GetTriangles(int& oNbPoints, float*& ioCoords, float*& ioNormals, int& oNbTriangles, int*& ioTriangles,
                    int*& ioNeighbours, unsigned char iFlag) const;
  void GetTriangles(int& oNbPoints, double*& ioCoords, int& oNbTriangles, int*& ioTriangles) const;
  void GetTriangles(int& oNbPoints, float*& ioCoords, int& oNbTriangles, int*& ioTriangles) const;
  void GetTriangles(int& oNbPoints, int*& ioIndices, int& oNbTriangles, int*& ioTriangles, int*& ioNeighbours) const;

  void GetNeighbours(int iFirstVertex, int iSecondVertex, int& oTriangle, int& oOtherTriangle) const;
  // The fan of a vertex in turning order (from one free edge to the other at a border).
  void GetNeighbours(int iVertex, KORRawCollint& oTriangles) const;
  void FlipEdge(int iFirstVertex, int iSecondVertex);
  void ComputeTriangleNormal(int iTriangle, double* const oNormal, unsigned char iUnit) const;
  void ComputeTriangleNormal(int iTriangle, float* const oNormal, unsigned char iUnit) const;
  // The chains of free edges as closed scans of a new set of scans of the factory.
  KORCldSetOfScans* FreeEdges() const;
  void ComputeConnexities();

  void RemovePoint(int iNum) override;
  void RemovePoints(int iNbPoints, const int* iNums) override;
  void Compact() override;
  void DuplicateInside(const KORCldUniCellGeo* iOther) override;

  int GetType() const override;
  long GetSize() const override;
  void Clear() override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Dump(KORTOVOutput& oOutput) const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;

  const Triangle& TriangleAt(int iTriangle) const { return _triangles.At(iTriangle); }

private:
  static int Next(int i) { return (i + 1) % 3; }
  static int Prev(int i) { return (i + 2) % 3; }
  static int OppositeEdge(int i) { return (i + 1) % 3; }
  static int OppositeVertex(int i) { return (i + 2) % 3; }
  static int IsAVertexOf(int iVertex, const Triangle& iTriangle, int& oPosition);
  static int IsAnEdgeOf(int iFirst, int iSecond, const Triangle& iTriangle, int& oEdge, int& oSense);
  static bool IsLive(const Triangle& iTriangle) { return iTriangle.vertices[0] > 0; }

  void UpdateConnexities() const;
  void AppendTriangle(const int iVertices[3]);
  void RequireVertices(int iCount, const int* iVertices, int iHigh) const;
  // The next free edge turning about iC from the edge (iB, iC) of iTriangle: its triangle (0 for none)
  // and its far vertex.
  int NextFreeEdge(int iTriangle, int iB, int iC, int& oFar) const;
  template <class Real>
  // Each output wanted is given (null: not wanted); the orientation applies when iOriented.
  void ExportTriangles(int& oNbPoints, Real** ioCoords, Real** ioNormals, int** ioIndices, int& oNbTriangles,
                       int** ioTriangles, int** ioNeighbours, bool iOriented) const;
  template <class Real>
  int AddTrianglesByCoords(int iNbPoints, const Real* iCoords, int iNbTriangles, const int* iTriangles);

  unsigned char _upToDate = 0;
  unsigned char _manifold = 0;
  unsigned char _orientable = 0;
  unsigned char _closed = 0;
  KORCldBlockArray<Triangle> _triangles;
};

#endif
