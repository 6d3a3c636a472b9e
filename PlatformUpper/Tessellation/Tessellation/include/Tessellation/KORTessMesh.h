#ifndef KORTessMesh_h
#define KORTessMesh_h

#include <vector>

// A tessellated surface or face: points with their exact normals and surface parameters, triangles
// (three point numbers each, counterclockwise about the normals) and strips (point numbers strip
// after strip, with each strip's count). Planar when every normal is the first one. Isoparametric
// polylines, when asked, are point numbers line after line with each line's count; their points
// follow the triangles' points and no triangle uses them.
struct KORTessMesh
{
  std::vector<double> points;
  std::vector<double> normals;
  std::vector<double> uv;
  std::vector<int> triangles;
  std::vector<int> strips;
  std::vector<int> stripCounts;
  std::vector<int> isoLines;
  std::vector<int> isoCounts;
  int planar = 0;

  long GetNumberOfPoints() const { return static_cast<long>(points.size() / 3); }
  long GetNumberOfTriangles() const { return static_cast<long>(triangles.size() / 3); }
  void Clear()
  {
    points.clear();
    normals.clear();
    uv.clear();
    triangles.clear();
    strips.clear();
    stripCounts.clear();
    isoLines.clear();
    isoCounts.clear();
    planar = 0;
  }
};

#endif
