#ifndef KOR3DAxisRep_h
#define KOR3DAxisRep_h

#include "KOR4x4Matrix.h"
#include "KORRep.h"

#include <string>

// The symbol of an axis system: three axes of one type (kept as given) at a placement, each with its
// label (x, y and z in that order).
class KOR3DAxisRep final : public KORRep
{
public:
  KOR3DAxisRep(const KOR4x4Matrix& iMatrix, int iAxisType, const char* iX, const char* iY, const char* iZ)
    : _matrix(iMatrix), _axisType(iAxisType), _labels{iX ? iX : "", iY ? iY : "", iZ ? iZ : ""}
  {
  }
  const KOR4x4Matrix& GetMatrix() const { return _matrix; }
  void SetMatrix(const KOR4x4Matrix& iMatrix) { _matrix = iMatrix; }
  int GetAxisType() const { return _axisType; }
  // Empty out of range.
  const std::string& GetLabel(int iAxis) const
  {
    static const std::string none;
    return iAxis >= 0 && iAxis < 3 ? _labels[iAxis] : none;
  }

private:
  KOR4x4Matrix _matrix;
  int _axisType;
  std::string _labels[3];
};

#endif
