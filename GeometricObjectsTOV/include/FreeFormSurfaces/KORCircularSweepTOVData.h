#ifndef KORCircularSweepTOVData_h
#define KORCircularSweepTOVData_h

#include "KORKnotVector.h"
#include "KORMathSetOfPointsND.h"

#include <vector>

// The stored values of a circular sweep. Section k (dimension 9) holds the arc
// centre C, the first axis A1 and the second axis A2; sector k is the half
// opening sigma. The tangents are the derivatives in u at the definition
// points, component-major: component j of point k at j * count + k. The knots
// of the U knot vector are the definition parameters. Copied as a whole.
class KORCircularSweepTOVData
{
public:
  static constexpr long Dimension = 9;

  // The Bezier knot vector of degree 3, no section yet.
  KORCircularSweepTOVData()
    : knots(3)
    , sections(Dimension)
    , sectors(1)
  {
  }

  KORKnotVector knots;
  long count = 0;
  long dimension = Dimension;
  KORMathSetOfPointsND sections;
  KORMathSetOfPointsND sectors;
  std::vector<double> tangents;
  std::vector<double> sectorTangents;
  // Current limits, global values.
  double startU = 0.0;
  double endU = 0.0;
  double startV = 0.0;
  double endV = 0.0;
  short isEnlarged = 0;

  double Tangent(long iComponent, long iPoint) const
  {
    return tangents[static_cast<std::size_t>(iComponent * count + iPoint)];
  }
};

#endif
