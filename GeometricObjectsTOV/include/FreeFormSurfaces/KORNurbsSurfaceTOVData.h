#ifndef KORNurbsSurfaceTOVData_h
#define KORNurbsSurfaceTOVData_h

#include "KORKnotVector.h"

#include <vector>

// The stored values of a NURBS surface: its two knot vectors; the control net of nU x nV poles
// (x, y, z each), pole (i, j) at (i - 1) nV + (j - 1), direction U outer; when rational, one weight
// per pole in the same order; the current limits as (local value, arc) per direction; the affine
// map applied to the caller's knots when the surface was set (stored knot = scale x given knot +
// offset); the values kept for the extrapolation operators, which the surface never interprets.
class KORNurbsSurfaceTOVData
{
public:
  // Bezier knot vectors of degree 3, no pole yet.
  KORNurbsSurfaceTOVData() : knotsU(3), knotsV(3) {}

  KORKnotVector knotsU;
  KORKnotVector knotsV;
  short isRational = 0;
  std::vector<double> controlPoints;
  // Empty when the surface is not rational.
  std::vector<double> weights;
  double startU = 0.0;
  double endU = 0.0;
  double startV = 0.0;
  double endV = 0.0;
  short startArcU = 1;
  short endArcU = 1;
  short startArcV = 1;
  short endArcV = 1;
  double scaleU = 1.0;
  double offsetU = 0.0;
  double scaleV = 1.0;
  double offsetV = 0.0;
  short extrapolationFlags[3] = {0, 0, 0};
  double extrapolationData[2][4] = {{0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}};

  long GetPoleCountU() const { return knotsU.GetNumberOfControlPoints(); }
  long GetPoleCountV() const { return knotsV.GetNumberOfControlPoints(); }
};

#endif
