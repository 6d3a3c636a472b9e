#include "KORCSGPrimitive.h"

#include "KORCSGError.h"

// The sketch services that the primitive kinds rebuild their profiles with.

KORISketch_var KORCSGPrimitive::CreateNewSketch(KORMathPlane&) { KORCSGRaiseImpossible(); }

int KORCSGPrimitive::CreateContour(KORISketch_var, int&, int*, double*, int, double*, int) { return 0; }

KORProjectionCrvSur* KORCSGPrimitive::ProjectCurve(KORSurface*, KORGeoFactory*, KORCurve*, double*, int)
{
  KORCSGRaiseImpossible();
}

KORMathPlane KORCSGPrimitive::PlaneFromAxis(double*, int, double*, int) { KORCSGRaiseImpossible(); }

KORMathPlane KORCSGPrimitive::PlaneFromPoints(const double*, const double*, const double*, double*, int)
{
  KORCSGRaiseImpossible();
}

KORMathPlane KORCSGPrimitive::PlaneFromPointAndVectors(const double*, const double*, const double*, double*, int)
{
  KORCSGRaiseImpossible();
}

KORISpecObject_var KORCSGPrimitive::CreateSketchLine(KORISketch_var, const double*, const double*, double*, int)
{
  KORCSGRaiseImpossible();
}
