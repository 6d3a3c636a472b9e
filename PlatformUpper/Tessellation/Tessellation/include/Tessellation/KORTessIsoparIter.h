#ifndef KORTessIsoparIter_h
#define KORTessIsoparIter_h

struct KORTessMesh;

// The isoparametric polylines of a face's mesh, each as its count of point numbers and the numbers.
class KORTessIsoparIter
{
public:
  explicit KORTessIsoparIter(const KORTessMesh& iMesh) : _mesh(iMesh) {}

  long GetNumberOfIsopars() const;
  void Reset();
  int IsExhausted() const { return _index >= GetNumberOfIsopars() ? 1 : 0; }
  void GoToNext();
  int GetIsoparNbPts() const;
  void GetIsoparNuPts(int* oPoints) const;

private:
  const KORTessMesh& _mesh;
  long _index = 0;
  long _offset = 0;
};

#endif
