#ifndef KORCldPolygonTOV_h
#define KORCldPolygonTOV_h

#include "KORCldFlgTriangle.h"
#include "KORCldUniCellTOV.h"

class KORCldPolygon;
class KORCldPolygonGeoTOV;
class KORCldSetOfScans;

inline constexpr KORTOVClassConstants KORCldPolygonTOVConstants{"KORCldPolygonTOV", 405, 0x0D121406u, 75};

// A polygon cell (persistent type 405) on a mesh geometry: one flag per triangle beside the point
// flags, the meshed bit of a point set exactly on the vertices of live triangles.
class KORCldPolygonTOV : public KORCldUniCellTOV
{
  KORDeclareTOVClass

public:
  KORCldPolygonTOV();
  ~KORCldPolygonTOV() override;
  KORCldPolygonTOV(const KORCldPolygonTOV&) = delete;
  KORCldPolygonTOV& operator=(const KORCldPolygonTOV&) = delete;

  unsigned char EndOfModification() override;
  unsigned char EndOfCreation() override;
  void SetGeometry(KORCldUniCellGeo* iGeometry) override;
  void DuplicateInside(const KORCldCell* iOther) override;

  void ComputeVertexNormal(int iVertex, double* const oNormal, unsigned char iUnit) const;
  void ComputeVertexNormal(int iVertex, float* const oNormal, unsigned char iUnit) const;
  unsigned char IsAVertex(int iVertex) const { return IsMeshed(iVertex); }
  int GetNbVertices() const;
  void GetVertices(int iVertex, int*& ioVertices) const;
  unsigned char IsManifold() const;
  unsigned char IsOrientable() const;
  unsigned char IsClosed() const;
  void AddTriangle(const int* const iVertices);
  void AddTriangles(int iNbIndices, const int* iIndices, int iNbTriangles, const int* iTriangles);
  void AddTriangles(int iNbPoints, const double* iCoords, int iNbTriangles, const int* iTriangles);
  void AddTriangles(int iNbPoints, const float* iCoords, int iNbTriangles, const int* iTriangles);
  void AddTriangles(int iNbTriangles, const int* iTriangles);
  void RemoveTriangle(int iTriangle);
  void RemoveVertex(int iVertex);
  int GetNbTriangles(unsigned char iAll) const;
  void GetTriangle(int iTriangle, int* const oVertices, int* const oNeighbours) const;
  void GetTriangles(int& oNbPoints, double*& ioCoords, double*& ioNormals, int& oNbTriangles, int*& ioTriangles,
                    int*& ioNeighbours, unsigned char iFlag) const;
  void GetTriangles(int& oNbPoints, float*& ioCoords, float*& ioNormals, int& oNbTriangles, int*& ioTriangles,
                    int*& ioNeighbours, unsigned char iFlag) const;
  void GetTriangles(int& oNbPoints, double*& ioCoords, int& oNbTriangles, int*& ioTriangles) const;
  void GetTriangles(int& oNbPoints, float*& ioCoords, int& oNbTriangles, int*& ioTriangles) const;
  void GetTriangles(int& oNbPoints, int*& ioIndices, int& oNbTriangles, int*& ioTriangles, int*& ioNeighbours) const;
  void GetNeighbours(int iFirstVertex, int iSecondVertex, int& oTriangle, int& oOtherTriangle) const;
  void GetNeighbours(int iVertex, KORRawCollint& oTriangles) const;
  void FlipEdge(int iFirstVertex, int iSecondVertex);
  void ComputeTriangleNormal(int iTriangle, double* const oNormal, unsigned char iUnit) const;
  void ComputeTriangleNormal(int iTriangle, float* const oNormal, unsigned char iUnit) const;
  // A new polygon of the factory on this set of points holding the given triangles, renumbered, with
  // copies of their point and triangle flags.
  KORCldPolygon* ExtractSubPolygon(int iNbTriangles, const int* iTriangles) const;
  KORCldSetOfScans* FreeEdges() const;

  unsigned char IsTriangleActive(int iTriangle) const { return _triangleFlags.At(iTriangle).IsActive(); }
  void SetTriangleActive(int iTriangle) { _triangleFlags.At(iTriangle).SetActive(); }
  void SetTriangleInactive(int iTriangle) { _triangleFlags.At(iTriangle).SetInactive(); }
  unsigned char IsTriangleVisible(int iTriangle) const { return _triangleFlags.At(iTriangle).IsVisible(); }
  void SetTriangleVisible(int iTriangle) { _triangleFlags.At(iTriangle).SetVisible(); }
  void SetTriangleInvisible(int iTriangle) { _triangleFlags.At(iTriangle).SetInvisible(); }
  unsigned char IsTriangleSelected(int iTriangle) const { return _triangleFlags.At(iTriangle).IsSelected(); }
  void SetTriangleSelected(int iTriangle) { _triangleFlags.At(iTriangle).SetSelected(); }
  void SetTriangleUnselected(int iTriangle) { _triangleFlags.At(iTriangle).SetUnselected(); }
  KORCldFlgTriangle GetTriangleFlag(int iTriangle) const { return _triangleFlags.At(iTriangle); }
  void SetTriangleFlag(int iTriangle, const KORCldFlgTriangle& iFlag) { _triangleFlags.At(iTriangle) = iFlag; }

  void RemovePoint(int iNum) override;
  void RemovePoints(int iNbPoints, const int* iNums) override;
  void Compact() override;

  int GetType() const override;
  long GetSize() const override;
  void Clear() override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Dump(KORTOVOutput& oOutput) const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;

private:
  KORCldPolygonGeoTOV& Mesh() const;
  void AppendTriangleFlags(int iCount);
  void AppendMeshedPointFlags(int iCount);
  void SetMeshedVertices(int iNbTriangles, const int* iTriangles);

  KORCldBlockArray<KORCldFlgTriangle> _triangleFlags;
};

#endif
