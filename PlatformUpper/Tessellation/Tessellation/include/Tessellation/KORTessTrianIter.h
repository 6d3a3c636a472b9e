#ifndef KORTessTrianIter_h
#define KORTessTrianIter_h

struct KORTessMesh;

// The triangles of a mesh, each as three point numbers.
class KORTessTrianIter
{
public:
  explicit KORTessTrianIter(const KORTessMesh& iMesh) : _mesh(iMesh) {}

  long GetNumberOfTriangles() const;
  void Reset() { _index = 0; }
  int IsExhausted() const { return _index >= GetNumberOfTriangles() ? 1 : 0; }
  void GoToNext() { ++_index; }
  void GetTrianNuPts(int oPoints[3]) const;

private:
  const KORTessMesh& _mesh;
  long _index = 0;
};

#endif
