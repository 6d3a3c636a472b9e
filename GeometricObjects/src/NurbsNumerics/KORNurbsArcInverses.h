#ifndef KORNurbsArcInverses_h
#define KORNurbsArcInverses_h

#include "KORMathNxNFullMatrix.h"
#include "KORNurbsConversionTools.h"

#include <cstddef>
#include <vector>

class KORKnotVector;
class KORMathPoint;

// The pole walk of a knot vector with the inverse of each step's local basis, in the parameter normalised
// by the arc's length. Inverting is most of a conversion's work: several sets of coefficients on one
// vector (the quintic sweep converts its coordinates, then the weights of each pole) share one of these.
class KORNurbsArcInverses
{
public:
  // A singular basis is refused (KORNurbsPolynomialBasisRefusal). The vector outlives this.
  explicit KORNurbsArcInverses(const KORKnotVector& iKnotVector, bool iTransposed = false);

  const std::vector<KORNurbsPoleWalkStep>& Steps() const { return _steps; }
  const KORMathNxNFullMatrix& Inverse(std::size_t iStep) const { return _inverses[iStep]; }

  // FromPolynomialBasisToNurbsBasis on the vector: the poles of iDimension coordinates (a point
  // dimension, checked by the caller) from per-arc coefficients laid out as it reads them.
  KORMathPoint* Convert(long iDimension, const double* iCoefficients) const;

private:
  const KORKnotVector& _knotVector;
  std::vector<KORNurbsPoleWalkStep> _steps;
  std::vector<KORMathNxNFullMatrix> _inverses;
};

#endif
