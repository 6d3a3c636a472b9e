#include "KORSectionChord.h"

#include "KORMathConstants.h"
#include "KORMathSetOfPointsND.h"

#include <cmath>

namespace
{
// The dot product of iA with iB, or with iB - iC when iC is given.
double SectionDot(const double* iA, const double* iB, const double* iC, long iDimension)
{
  double sum = 0.0;
  for (long i = 0; i < iDimension; ++i)
    sum += iA[i] * (iC ? iB[i] - iC[i] : iB[i]);
  return sum;
}

bool SectionSameSense(double iDot, double iSquareA, double iSquareB)
{
  const double product = std::sqrt(iSquareA) * std::sqrt(iSquareB);
  return std::fabs(iDot - product) <= KOREpsg * product;
}
} // namespace

bool KORSectionsFollowTheirChord(const KORMathSetOfPointsND& iPoints, const KORMathSetOfPointsND& iFirstDerivs)
{
  const long last = iPoints.GetNumberOfPoints() - 1;
  const long dimension = iPoints.GetDimension();
  const double* t0 = iFirstDerivs.GetPoint(0);
  const double* t1 = iFirstDerivs.GetPoint(last);
  const double* first = iPoints.GetPoint(0);
  const double* end = iPoints.GetPoint(last);
  double chord = 0.0;
  for (long i = 0; i < dimension; ++i)
    chord += (end[i] - first[i]) * (end[i] - first[i]);
  const double t0Square = SectionDot(t0, t0, nullptr, dimension);
  return SectionSameSense(SectionDot(t0, t1, nullptr, dimension), t0Square, SectionDot(t1, t1, nullptr, dimension)) &&
         SectionSameSense(SectionDot(t0, end, first, dimension), t0Square, chord);
}
