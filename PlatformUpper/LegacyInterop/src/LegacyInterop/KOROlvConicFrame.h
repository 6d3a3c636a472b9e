#ifndef KOROlvConicFrame_h
#define KOROlvConicFrame_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

// The frame of a legacy conic: centre, unit axes E1 and E2 (the element's directions made unit and
// turned by its axis angle), sizes a and b. For a circle (20) or ellipse (21) the point at angle t is
// centre + a cos t E1 + b sin t E2.
struct KOROlvConicFrame
{
  KORMathPoint centre;
  KORMathVector e1, e2;
  double a = 0.0, b = 0.0;
};

// Reads the frame of the element, of type iType; false when its description is short or not finite,
// its directions are null or not perpendicular, or its sizes are not a >= b > 0.
bool KOROlvReadConicFrame(int iElement, int iType, KOROlvConicFrame& oFrame);

// The same for a parabola (22: centre + t^2 / (4 a) E1 + t E2, b unused) and a hyperbola (23: centre +
// a cosh t E1 + b sinh t E2, b = (e^2 - 1) a); false unless a > 0 (and b > 0 for the hyperbola).
bool KOROlvReadOpenConicFrame(int iElement, int iType, KOROlvConicFrame& oFrame);

#endif
