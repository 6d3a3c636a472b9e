#include "KORNurbsInterpolation.h"

#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORNurbsConversionTools.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The knot vector's own count check bounds what is allocated here: an arc count it refuses is handed
// to it as it is, to raise its error.
constexpr long kMaxArcs = 29999;

// Derivative iOrder at iX of the polynomial whose coefficient j is iCoefficients[j x iStride].
double DerivativeAt(const double* iCoefficients, long iStride, long iDegree, long iOrder, double iX)
{
  double value = 0.0;
  for (long j = iDegree; j >= iOrder; --j)
  {
    double factor = 1.0;
    for (long k = 0; k < iOrder; ++k)
      factor *= static_cast<double>(j - k);
    value = value * iX + factor * iCoefficients[j * iStride];
  }
  return value;
}

// Continuity tested at a junction: 1 for degree 2, 2 above.
long TestedOrder(long iDegree) { return iDegree == 2 ? 1 : 2; }

// One coordinate family of a junction: the derivatives of the earlier polynomial at its local end
// against the later one's at 0, for iCount polynomials (iValueStride apart) of degree iDegree whose
// powers are iPowerStride apart. Returns the continuity they show, up to iOrder.
long JunctionContinuity(const double* iBefore, const double* iAfter, long iCount, long iValueStride, long iPowerStride,
                        long iDegree, long iOrder, double iLength, double iTolerance)
{
  for (long order = 1; order <= iOrder; ++order)
    for (long k = 0; k < iCount; ++k)
    {
      const double before = DerivativeAt(iBefore + k * iValueStride, iPowerStride, iDegree, order, iLength);
      const double after = DerivativeAt(iAfter + k * iValueStride, iPowerStride, iDegree, order, 0.0);
      if (std::fabs(before - after) > iTolerance)
        return order - 1;
    }
  return iOrder;
}

KORKnotVector* MakeKnotVector(long iDegree, long iArcCount, const double* iKnots,
                              const std::vector<long>& iContinuities)
{
  std::vector<long> multiplicities(static_cast<size_t>(iArcCount + 1), iDegree + 1);
  for (long knot = 1; knot < iArcCount; ++knot)
    multiplicities[static_cast<size_t>(knot)] = iDegree - iContinuities[static_cast<size_t>(knot)];
  return new KORKnotVector(iDegree, 0L, iArcCount + 1, iKnots, multiplicities.data(), 0L);
}

// Arc counts the knot vector refuses go to it untouched; so do missing arrays.
KORKnotVector* RefusedByKnotVector(long iDegree, long iArcCount, const double* iKnots)
{
  const long nbKnots = iArcCount < 1 ? 1 : (iArcCount > kMaxArcs ? kMaxArcs + 2 : iArcCount + 1);
  return new KORKnotVector(iDegree, 0L, nbKnots, iKnots, nullptr, 0L);
}

// Continuities along one direction of a grid of patches: iAcross patches per junction, the patch of
// junction k (from 1) and cross arc l being iPatch(k, l).
template <class PatchOf>
KORKnotVector* GridKnotVector(long iDegree, long iCrossDegree, long iArcCount, long iAcross, const double* iKnots,
                              const double* iCoefficients, long iValueStride, long iPowerStride, PatchOf iPatch)
{
  if (iArcCount < 1 || iArcCount > kMaxArcs || !iKnots)
    return RefusedByKnotVector(iDegree, iArcCount, iKnots);
  if (!iCoefficients)
    KORNurbsConversionRefusal(KORNurbsPolynomialBasisRefusal, __FILE__, __LINE__);
  std::vector<long> continuities(static_cast<size_t>(iArcCount + 1), 0);
  if (iDegree >= 2)
  {
    const long patchSize = 3 * (iDegree + 1) * (iCrossDegree + 1);
    const double tolerance = static_cast<double>((iCrossDegree + 1) * (iCrossDegree + 1)) * KOREpsg;
    for (long knot = 1; knot < iArcCount; ++knot)
    {
      long continuity = TestedOrder(iDegree);
      const double length = iKnots[knot] - iKnots[knot - 1];
      // The lowest continuity over every cross arc and coordinate decides.
      for (long l = 0; l < iAcross && continuity > 0; ++l)
        for (long c = 0; c < 3 && continuity > 0; ++c)
        {
          const long coordinate = c * (iDegree + 1) * (iCrossDegree + 1);
          continuity = std::min(
            continuity, JunctionContinuity(iCoefficients + iPatch(knot - 1, l) * patchSize + coordinate,
                                           iCoefficients + iPatch(knot, l) * patchSize + coordinate, iCrossDegree + 1,
                                           iValueStride, iPowerStride, iDegree, continuity, length, tolerance));
        }
      continuities[static_cast<size_t>(knot)] = continuity;
    }
  }
  return MakeKnotVector(iDegree, iArcCount, iKnots, continuities);
}
} // namespace

KORKnotVector* ComputeKnotVector(const long& iDegree, const long& iArcCount, const double* iKnots,
                                 const double* iCoefficients)
{
  if (iArcCount < 1 || iArcCount > kMaxArcs || !iKnots)
    return RefusedByKnotVector(iDegree, iArcCount, iKnots);
  if (!iCoefficients)
    KORNurbsConversionRefusal(KORNurbsPolynomialBasisRefusal, __FILE__, __LINE__);
  std::vector<long> continuities(static_cast<size_t>(iArcCount + 1), 0);
  if (iDegree >= 2)
  {
    const long size = iDegree + 1;
    const double tolerance = static_cast<double>(size) * KOREpsg;
    for (long knot = 1; knot < iArcCount; ++knot)
    {
      long continuity = TestedOrder(iDegree);
      const double length = iKnots[knot] - iKnots[knot - 1];
      for (long c = 0; c < 3 && continuity > 0; ++c)
        continuity = std::min(continuity, JunctionContinuity(iCoefficients + ((knot - 1) * 3 + c) * size,
                                                             iCoefficients + (knot * 3 + c) * size, 1, 0, 1, iDegree,
                                                             continuity, length, tolerance));
      continuities[static_cast<size_t>(knot)] = continuity;
    }
  }
  return MakeKnotVector(iDegree, iArcCount, iKnots, continuities);
}

KORKnotVector* ComputeKnotVectorU(const long& iDegreeU, const long& iDegreeV, const long& iArcCountU,
                                  const long& iArcCountV, const double* iKnotsU, const double* iCoefficients)
{
  const long arcsV = iArcCountV;
  // Along U the polynomials in u are the columns of the patch: powers of u 1 apart, one per power of v.
  return GridKnotVector(iDegreeU, iDegreeV, iArcCountU, iArcCountV, iKnotsU, iCoefficients, iDegreeU + 1, 1,
                        [arcsV](long iArcU, long iArcV) { return iArcU * arcsV + iArcV; });
}

KORKnotVector* ComputeKnotVectorV(const long& iDegreeU, const long& iDegreeV, const long& iArcCountU,
                                  const long& iArcCountV, const double* iKnotsV, const double* iCoefficients)
{
  const long arcsV = iArcCountV;
  // Along V the polynomials in v are the rows of the patch: powers of v dU + 1 apart, one per power of u.
  return GridKnotVector(iDegreeV, iDegreeU, iArcCountV, iArcCountU, iKnotsV, iCoefficients, 1, iDegreeU + 1,
                        [arcsV](long iArcV, long iArcU) { return iArcU * arcsV + iArcV; });
}
