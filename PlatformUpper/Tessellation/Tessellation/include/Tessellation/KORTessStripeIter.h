#ifndef KORTessStripeIter_h
#define KORTessStripeIter_h

struct KORTessMesh;

// The strips of a mesh, each as its count of point numbers and the numbers.
class KORTessStripeIter
{
public:
  explicit KORTessStripeIter(const KORTessMesh& iMesh) : _mesh(iMesh) {}

  long GetNumberOfStrips() const;
  // The point numbers of all strips together.
  long GetNumberOfIndices() const;
  void Reset();
  int IsExhausted() const { return _index >= GetNumberOfStrips() ? 1 : 0; }
  void GoToNext();
  int GetStriNbPts() const;
  void GetStriNuPts(int* oPoints) const;

private:
  const KORTessMesh& _mesh;
  long _index = 0;
  long _offset = 0;
};

#endif
