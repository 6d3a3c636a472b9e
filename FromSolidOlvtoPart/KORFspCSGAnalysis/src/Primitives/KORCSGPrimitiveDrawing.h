#ifndef KORCSGPrimitiveDrawing_h
#define KORCSGPrimitiveDrawing_h

#include "KORCSGError.h"
#include "KORISketch.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector2D.h"

#include <cmath>

// What the primitive kinds share while they draw their sketches.

// The edition of a sketch, open while the scope lives, closed (mode 0) however it ends.
class KORCSGSketchEdition
{
public:
  explicit KORCSGSketchEdition(const KORISketch_var& iSketch) : _sketch(iSketch) { _sketch->OpenEdition(); }
  ~KORCSGSketchEdition() { _sketch->CloseEdition(0); }
  KORCSGSketchEdition(const KORCSGSketchEdition&) = delete;
  KORCSGSketchEdition& operator=(const KORCSGSketchEdition&) = delete;

private:
  KORISketch_var _sketch;
};

// The length ratio of a primitive's positioning: 1 when it does not move, the absolute ratio of a
// similitude; any other positioning would shear the primitive's lengths, and raises "Impossible".
inline double KORCSGPositioningScale(const double* iTra, int iMoving)
{
  if (!iMoving || !iTra)
    return 1.0;
  double ratio = 0.0;
  if (!KORMathTransformation(iTra).IsSimilitude(ratio) || !std::isfinite(ratio) || !(ratio > 0.0))
    KORCSGRaiseImpossible();
  return std::fabs(ratio);
}

// A point of the primitive where its positioning puts it.
inline KORMathPoint KORCSGPlacedPoint(const KORMathPoint& iPoint, const double* iTra, int iMoving)
{
  return iMoving && iTra ? KORMathTransformation(iTra) * iPoint : iPoint;
}

// The sketch coordinates of a point of space: along the sketch's two directions from its origin.
inline KORMathVector2D KORCSGSketchUV(const KORISketch_var& iSketch, const KORMathPoint& iPoint)
{
  double origin[3], first[3], second[3];
  iSketch->GetAbsolutAxis(origin, first, second);
  const KORMathVector offset = iPoint - KORMathPoint(origin[0], origin[1], origin[2]);
  return KORMathVector2D(offset * KORMathVector(first[0], first[1], first[2]),
                         offset * KORMathVector(second[0], second[1], second[2]));
}

#endif
