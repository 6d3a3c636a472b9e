#ifndef KORDraftSurfaceTool_h
#define KORDraftSurfaceTool_h

#include "KORMathDirection.h"
#include "KORMathInterval.h"

class KORCurve;
class KORListPtrKORCrvParam;
class KORMathSetOfPointsND;

// The two rails of a draft surface, C + (start / 2) V and C + (end / 2) V along the neutral curve,
// sampled and interpolated to 1e-8 into the parameters, points, first and second derivatives of a
// generic ruled surface. Nothing is owned.
class KORDraftSurfaceTool
{
public:
  // iAngle in degrees; iInterval in the curve's global parameter.
  KORDraftSurfaceTool(KORCurve* iCurve, const KORMathInterval& iInterval, const KORMathDirection& iDirection,
                      double iAngle, double iStart, double iEnd, const KORListPtrKORCrvParam* iBreakParameters);

  // A null set is replaced by a new one (capacity 20; dimension 1 for the parameters, 6 else) that the
  // caller owns. oMapping, when given, receives (curve parameter, result parameter) per result point.
  // The sampler's errors pass through; a sampling or interpolation that fails raises internal error
  // 0x20002 "KORDraftSurfaceTool".
  void GetResultData(KORMathSetOfPointsND*& ioParameters, KORMathSetOfPointsND*& ioPoints,
                     KORMathSetOfPointsND*& ioFirstDerivatives, KORMathSetOfPointsND*& ioSecondDerivatives,
                     KORMathSetOfPointsND* oMapping) const;

private:
  KORCurve* _curve;
  KORMathInterval _interval;
  KORMathDirection _direction;
  double _angle;
  double _start;
  double _end;
  const KORListPtrKORCrvParam* _breakParameters;
};

#endif
