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
// The same from an arc's coefficient block (iBlock at the basis function's column, iSize = degree + 1).
// A cubic's four sums of each polynomial are written out (the same products added in the same order):
// the segmentation sums its forms' arcs so some thousand times per search.
inline void KORAddBlockTerm(const double* iBlock, std::size_t iSize, const double* iValues, std::size_t iColumns,
                            double* ioSums)
{
  if (iSize == 4)
  {
    const double b0 = iBlock[12], b1 = iBlock[8], b2 = iBlock[4], b3 = iBlock[0];
    for (std::size_t q = 0; q < iColumns; ++q, ioSums += 4)
    {
      const double value = iValues[q];
      ioSums[0] += b0 * value;
      ioSums[1] += b1 * value;
      ioSums[2] += b2 * value;
      ioSums[3] += b3 * value;
    }
    return;
  }
  for (std::size_t q = 0; q < iColumns; ++q)
    for (std::size_t e = 0; e < iSize; ++e)
      ioSums[q * iSize + e] += iBlock[(iSize - 1 - e) * iSize] * iValues[q];
}

inline void KORAddArcTerm(const KORKnotVector& iKnots, long iRealArc, long iLocalPole, const double* iValues,
                          std::size_t iColumns, double* ioSums)
{
  const std::size_t size = static_cast<std::size_t>(iKnots.GetDegree() + 1);
  KORAddBlockTerm(iKnots.GetBasisCoefficients(iRealArc) + static_cast<std::size_t>(iLocalPole), size, iValues,
                  iColumns, ioSums);
}

#endif
