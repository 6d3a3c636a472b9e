#ifndef KORGenericFilletTOVData_h
#define KORGenericFilletTOVData_h

#include "KORKnotVector.h"

#include <vector>

// The stored values of a generic fillet. Each definition row holds ten values: trace 1 (x, y, z),
// trace 2 (x, y, z), the centre (x, y, z) and the sector angle; the three arrays hold the rows of
// the values, of their first and of their second derivatives, one row of ten after another. The
// knots of the U knot vector are the definition parameters. Copied as a whole.
class KORGenericFilletTOVData
{
public:
  static constexpr long RowSize = 10;
  static constexpr long Trace1 = 0;
  static constexpr long Trace2 = 3;
  static constexpr long Centre = 6;
  static constexpr long Sector = 9;

  // The Bezier knot vector of degree 3, no row yet.
  KORGenericFilletTOVData() : knots(3) {}

  KORKnotVector knots;
  long count = 0;
  std::vector<double> values;
  std::vector<double> firstDerivs;
  std::vector<double> secondDerivs;
  // Current limits, global values.
  double startU = 0.0;
  double endU = 0.0;
  double startV = 0.0;
  double endV = 0.0;
  // V range of the maximal limits.
  double minV = 0.0;
  double maxV = 0.0;
  // Root mean square of the section radii: the scale of v.
  double meanRadius = 0.0;
  // +1 when du x dv points to the centre, -1 away from it, 0 while not computed (then computed on
  // first need, by const queries).
  mutable long orientation = 0;

  const double* Row(const std::vector<double>& iArray, long iRow) const
  {
    return iArray.data() + iRow * RowSize;
  }
};

#endif
