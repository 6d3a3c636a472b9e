#ifndef KORMinimizeXYWork_h
#define KORMinimizeXYWork_h

#include "KORBoundedNewton.h"
#include "KORBoundedSimplex.h"
#include "KORMathInterval2D.h"
#include "KORMathIntervalND.h"

#include <vector>

// The buffers of a two-variable minimiser, sized on first use and kept between its searches.
class KORMinimizeXYWork
{
public:
  KORBoundedNewton& Newton()
  {
    if (newton.GetDimension() != 2)
      newton.Resize(2);
    return newton;
  }
  KORBoundedSimplex& Simplex()
  {
    if (simplex.GetDimension() != 2)
      simplex.Resize(2);
    return simplex;
  }

  // The last grid sampled: its box, counts and values (node (i, j) at i x countY + j).
  KORMathInterval2D gridBox;
  long gridCountX = 0;
  long gridCountY = 0;
  std::vector<double> gridValues;
  // The lowest and highest finite values of the grid.
  double gridLowest = 0.0;
  double gridHighest = 0.0;
  // The box of the grid form of the function.
  KORMathIntervalND gridAxes{2};
  // Nodes of a grid that start descents.
  std::vector<long> starts;
  // Boxes waiting in the interval search.
  std::vector<KORMathInterval2D> boxes;

  struct Candidate
  {
    double x;
    double y;
    double value;
  };
  std::vector<Candidate> candidates;

private:
  KORBoundedNewton newton;
  KORBoundedSimplex simplex;
};

#endif
