#ifndef KOR3DBagRep_h
#define KOR3DBagRep_h

#include "KOR4x4Matrix.h"
#include "KORBagRep.h"

// A bag of 3D representations, placed by its own matrix (the identity until set): what it holds is
// drawn in the frame that matrix gives.
class KOR3DBagRep final : public KORBagRep
{
public:
  void SetMatrix(const KOR4x4Matrix& iMatrix)
  {
    _matrix = iMatrix;
    ++_matrixChanges;
  }
  const KOR4x4Matrix& GetMatrix() const { return _matrix; }
  // How many times the matrix was set, so that a test tells a redraw from no change.
  int GetMatrixChangeCount() const { return _matrixChanges; }

private:
  KOR4x4Matrix _matrix;
  int _matrixChanges = 0;
};

#endif
