#ifndef KORTessPointIter_h
#define KORTessPointIter_h

class KORMathVector;
struct KORTessMesh;

// The points of a mesh, one after the other or all at once (3 values per point, 2 for (u, v)).
class KORTessPointIter
{
public:
  explicit KORTessPointIter(const KORTessMesh& iMesh) : _mesh(iMesh) {}

  long GetNumberOfPoints() const;
  void Reset() { _index = 0; }
  int IsExhausted() const { return _index >= GetNumberOfPoints() ? 1 : 0; }
  void GoToNext() { ++_index; }
  void GetPointXyz(double oXyz[3]) const;
  void GetPointNor(KORMathVector& oNormal) const;
  void GetPointXyzAll(float* oXyz) const;
  void GetPointXyzAll(double* oXyz) const;
  void GetPointNorAll(float* oNormals) const;
  void GetPointUVAll(float* oUV) const;

private:
  const KORTessMesh& _mesh;
  long _index = 0;
};

#endif
