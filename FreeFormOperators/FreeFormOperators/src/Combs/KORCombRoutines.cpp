#include "KORCombRoutines.h"

#include "KORMathConstants.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathNxNFullSymMatrix.h"

#include <cmath>

namespace
{
double CombBinomial(long iN, long iK)
{
  double value = 1.0;
  for (long i = 1; i <= iK; ++i)
    value = value * static_cast<double>(iN - iK + i) / static_cast<double>(i);
  return value;
}
} // namespace

void ScaledBernsteinProduct(long iDimension, long iDegreeP, long iStrideP, const double* iP, long iDegreeQ,
                            long iStrideQ, const double* iQ, long iStrideR, double* oR, double iScale)
{
  const double scale = std::isfinite(iScale) && iScale != 0.0 ? iScale : 1.0;
  const long degree = iDegreeP + iDegreeQ;
  for (long k = 0; k <= degree; ++k)
  {
    double* r = oR + k * iStrideR;
    for (long c = 0; c < iDimension; ++c)
      r[c] = 0.0;
    for (long i = k > iDegreeQ ? k - iDegreeQ : 0; i <= iDegreeP && i <= k; ++i)
    {
      const long j = k - i;
      const double factor = scale * CombBinomial(iDegreeP, i) * CombBinomial(iDegreeQ, j) * iP[i * iStrideP];
      for (long c = 0; c < iDimension; ++c)
        r[c] += factor * iQ[j * iStrideQ + c];
    }
    const double normaliser = scale * CombBinomial(degree, k);
    for (long c = 0; c < iDimension; ++c)
      r[c] /= normaliser;
  }
}

void BernsteinProduct(long iDimension, long iDegreeP, long iStrideP, const double* iP, long iDegreeQ, long iStrideQ,
                      const double* iQ, long iStrideR, double* oR)
{
  ScaledBernsteinProduct(iDimension, iDegreeP, iStrideP, iP, iDegreeQ, iStrideQ, iQ, iStrideR, oR, 1.0);
}

long CountCrossTangentFlips(const KORMathNurbsMultiForm& iComb)
{
  const long n = iComb.GetNumberOfCPsByForm();
  if (iComb.GetNumberOfForms() < 2 || n < 2)
    return 0;
  // The cross vector without its part along the segment.
  auto across = [&](long iPole, const KORMathVector& iT) {
    const KORMathVector d = iComb.GetOneControlPoint(iPole, 2) - iComb.GetOneControlPoint(iPole, 1);
    const double tt = iT * iT;
    return tt > KOREpsg ? d - ((d * iT) / tt) * iT : d;
  };
  long flips = 0;
  for (long i = 1; i < n; ++i)
  {
    const KORMathVector t = iComb.GetOneControlPoint(i + 1, 1) - iComb.GetOneControlPoint(i, 1);
    if (across(i, t) * across(i + 1, t) < 0.0)
      ++flips;
  }
  return flips;
}

long DecomposeOnTwoVectors(const KORMathVector& iU, const KORMathVector& iV, const KORMathVector& iW,
                           KORMathVector& oOut)
{
  // Written so that a NaN coordinate fails too.
  if (!((iU ^ iV).SquareNorm() >= KOREpsg))
    return 1;
  KORMathNxNFullSymMatrix normal(2);
  normal.SetCoef(0, 0, iU * iU);
  normal.SetCoef(0, 1, iU * iV);
  normal.SetCoef(1, 1, iV * iV);
  double x[2] = {iU * iW, iV * iW};
  if (normal.SolveCholesky(x) != 0 || !std::isfinite(x[0]) || !std::isfinite(x[1]))
    return 1;
  oOut = KORMathVector(0.0, x[0], x[1]);
  return 0;
}
