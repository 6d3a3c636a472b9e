#ifndef KOR3DFaceGP_h
#define KOR3DFaceGP_h

#include "KORGraphicPrimitive.h"

// A mesh over its own copies of its arrays: vertices (iVertexFloats floats, three per point), normals
// (three floats for one normal of the whole mesh, or three per point), triangles (three indices each),
// strips (the indices of all strips one after the other, with one point count per strip) and fans
// (likewise). Every index is a point number times 3, an offset into the vertex array. Texture
// coordinates, when given, are two floats per point. Arrays that do not agree (a vertex count not a
// multiple of 3, another normal count, an index out of the vertex array or not a multiple of 3, a
// strip or fan of fewer than 3 points, counts without their array) give an empty mesh: IsValid false,
// nothing kept.
class KOR3DFaceGP : public KORGraphicPrimitive
{
public:
  KOR3DFaceGP(const float* iVertices, int iVertexFloats, const float* iNormals, int iNormalFloats,
              const int* iTriangles, int iTriangleCount, const int* iStrips, int iStripCount,
              const int* iStripCounts, const int* iFans, int iFanCount, const int* iFanCounts,
              const float* iTextures, int iFlag1, int iFlag2);

  Type GetType() const override { return Type::Face3D; }
  bool IsValid() const { return _valid; }
  const std::vector<float>& GetVertices() const { return _vertices; }
  const std::vector<float>& GetNormals() const { return _normals; }
  const std::vector<int>& GetTriangles() const { return _triangles; }
  const std::vector<int>& GetStrips() const { return _strips; }
  const std::vector<int>& GetStripCounts() const { return _stripCounts; }
  const std::vector<int>& GetFans() const { return _fans; }
  const std::vector<int>& GetFanCounts() const { return _fanCounts; }
  const std::vector<float>& GetTextureCoordinates() const { return _textures; }
  int GetPointCount() const { return static_cast<int>(_vertices.size() / 3); }
  int GetFlag1() const { return _flag1; }
  int GetFlag2() const { return _flag2; }

  // Two floats of (u, v) per point, copied; false, with nothing changed, for a null array or another
  // point count.
  bool SetUV(const float* iUV, int iPointCount);

  // Every triangle of the mesh (its triangles, then those of its strips and fans), as three vertex
  // offsets each, appended to oIndices; strips alternate their orientation so that all keep one side.
  void AppendAllTriangles(std::vector<int>& oIndices) const;
  void GetPickTriangles(std::vector<float>& oCorners) const override;

private:
  bool _valid = false;
  std::vector<float> _vertices;
  std::vector<float> _normals;
  std::vector<int> _triangles;
  std::vector<int> _strips;
  std::vector<int> _stripCounts;
  std::vector<int> _fans;
  std::vector<int> _fanCounts;
  std::vector<float> _textures;
  int _flag1;
  int _flag2;
};

#endif
