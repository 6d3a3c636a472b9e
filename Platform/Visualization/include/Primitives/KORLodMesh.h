#ifndef KORLodMesh_h
#define KORLodMesh_h

#include <vector>

// The arrays of a mesh as the level-of-detail functions take and give them: vertices and normals (three
// floats per point, normals may be empty), triangles, strips and fans as vertex offsets (point number
// times 3), strips and fans with one point count each.
struct KORLodMesh
{
  std::vector<float> vertices;
  std::vector<float> normals;
  std::vector<int> triangles;
  std::vector<int> strips;
  std::vector<int> stripCounts;
  std::vector<int> fans;
  std::vector<int> fanCounts;
};

#endif
