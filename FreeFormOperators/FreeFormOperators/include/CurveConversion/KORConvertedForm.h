#ifndef KORConvertedForm_h
#define KORConvertedForm_h

#include "KORKnotVector.h"
#include "KORMathPoint.h"

#include <memory>
#include <vector>

// One NURBS form being converted: knot vector, poles ((u, v, 0) in a parameter plane) and weights
// (empty when not rational).
struct KORConvertedForm
{
  std::unique_ptr<KORKnotVector> knots;
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  long dimension = 3;

  long IsRational() const { return weights.empty() ? 0 : 1; }
  const double* Weights() const { return weights.empty() ? nullptr : weights.data(); }
};

#endif
