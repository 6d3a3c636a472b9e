#ifndef KORKnotVectorArcTerms_h
#define KORKnotVectorArcTerms_h

#include "KORKnotVector.h"

#include <cstddef>

// An arc's equations summed from its poles straight from the vector's coefficient blocks: no
// polynomial is built, so that the evaluation paths allocate nothing per arc.

// The real poles (from 0) of the degree + 1 basis functions of a real arc, in order.
void KORArcPoles(const KORKnotVector& iKnots, long iRealArc, long* oPoles);

// Adds basis function iLocalPole of a real arc, times iValues[q], to polynomial q of ioSums
// (iColumns polynomials of degree + 1 ascending coefficients).
inline void KORAddArcTerm(const KORKnotVector& iKnots, long iRealArc, long iLocalPole, const double* iValues,
                          std::size_t iColumns, double* ioSums)
{
  const std::size_t size = static_cast<std::size_t>(iKnots.GetDegree() + 1);
  const double* block = iKnots.GetBasisCoefficients(iRealArc) + static_cast<std::size_t>(iLocalPole);
  for (std::size_t q = 0; q < iColumns; ++q)
    for (std::size_t e = 0; e < size; ++e)
      ioSums[q * size + e] += block[(size - 1 - e) * size] * iValues[q];
}

#endif
