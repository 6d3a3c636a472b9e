#ifndef KORIntersectionCrvSurMk2ConfResult_h
#define KORIntersectionCrvSurMk2ConfResult_h

#include "KORMathSetOfPointsNDWithVectors.h"

// A stretch of the curve lying on the surface: points (w, u, v), w the global curve parameter, with
// tangents in the same space, and whether the stretch is straight in that space.
class KORIntersectionCrvSurMk2ConfResult : public KORMathSetOfPointsNDWithVectors
{
public:
  KORIntersectionCrvSurMk2ConfResult(const KORMathSetOfPointsNDWithVectors& iSet, unsigned char iLinear)
    : KORMathSetOfPointsNDWithVectors(iSet), _linear(iLinear)
  {
  }

  KORMathSetOfPointsNDWithVectors* GetSetOfPoints() { return this; }
  const KORMathSetOfPointsNDWithVectors* GetSetOfPoints() const { return this; }
  double GetCurveStart() const { return GetPoint(0)[0]; }
  double GetCurveEnd() const { return GetPoint(GetNumberOfPoints() - 1)[0]; }
  unsigned char IsLinear() const { return _linear; }

private:
  unsigned char _linear;
};

#endif
