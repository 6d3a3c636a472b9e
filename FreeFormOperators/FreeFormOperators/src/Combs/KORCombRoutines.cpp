#include "KORCombRoutines.h"

#include "KORMathConstants.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathNxNFullSymMatrix.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace
{
// C(iN, 0) to C(iN, iN), added up row after row of Pascal's triangle: exact integers.
std::vector<double> CombPascalRow(long iN)
{
  std::vector<double> row(1, 1.0);
  for (long n = 1; n <= iN; ++n)
  {
    row.push_back(1.0);
    for (size_t k = row.size() - 2; k > 0; --k)
      row[k] += row[k - 1];
  }
  return row;
}
} // namespace

void ScaledBernsteinProduct(long iDimension, long iDegreeP, long iStrideP, const double* iP, long iDegreeQ,
                            long iStrideQ, const double* iQ, long iStrideR, double* oR, double iScale)
{
  const double scale = std::isfinite(iScale) && iScale != 0.0 ? iScale : 1.0;
  const long degree = iDegreeP + iDegreeQ;
  const std::vector<double> binomialsP = CombPascalRow(iDegreeP);
  const std::vector<double> binomialsQ = CombPascalRow(iDegreeQ);
  const std::vector<double> binomialsR = CombPascalRow(degree);
  for (long k = 0; k <= degree; ++k)
  {
    double* r = oR + k * iStrideR;
    for (long c = 0; c < iDimension; ++c)
      r[c] = 0.0;
    for (long i = k > iDegreeQ ? k - iDegreeQ : 0; i <= iDegreeP && i <= k; ++i)
    {
      const long j = k - i;
      const double factor =
          scale * binomialsP[static_cast<size_t>(i)] * binomialsQ[static_cast<size_t>(j)] * iP[i * iStrideP];
      for (long c = 0; c < iDimension; ++c)
        r[c] += factor * iQ[j * iStrideQ + c];
    }
    const double normaliser = scale * binomialsR[static_cast<size_t>(k)];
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
