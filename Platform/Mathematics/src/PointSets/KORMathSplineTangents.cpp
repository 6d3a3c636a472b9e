#include "KORMathSplineTangents.h"

#include <cstddef>
#include <vector>

namespace
{
// Solves the tridiagonal system (sub, diag, sup) for the right-hand sides stored row by row,
// iColumns values per row, in place.
void SolveTridiagonal(std::vector<double> iSub, std::vector<double> iDiag, const std::vector<double>& iSup,
                      std::vector<double>& ioRhs, long iColumns)
{
  const std::size_t n = iDiag.size();
  for (std::size_t i = 1; i < n; ++i)
  {
    const double factor = iSub[i] / iDiag[i - 1];
    iDiag[i] -= factor * iSup[i - 1];
    for (long c = 0; c < iColumns; ++c)
      ioRhs[i * iColumns + c] -= factor * ioRhs[(i - 1) * iColumns + c];
  }
  for (std::size_t i = n; i-- > 0;)
    for (long c = 0; c < iColumns; ++c)
    {
      double value = ioRhs[i * iColumns + c];
      if (i + 1 < n)
        value -= iSup[i] * ioRhs[(i + 1) * iColumns + c];
      ioRhs[i * iColumns + c] = value / iDiag[i];
    }
}

// The same with the corners: iSub[0] couples row 0 to the last unknown, iSup[n - 1] the last row to
// the first (Sherman-Morrison on the tridiagonal part).
void SolveCyclic(const std::vector<double>& iSub, const std::vector<double>& iDiag, const std::vector<double>& iSup,
                 std::vector<double>& ioRhs, long iColumns)
{
  const std::size_t n = iDiag.size();
  const double beta = iSub[0];
  const double alpha = iSup[n - 1];
  const double gamma = -iDiag[0];
  std::vector<double> diag = iDiag;
  diag[0] -= gamma;
  diag[n - 1] -= alpha * beta / gamma;
  std::vector<double> correction(n, 0.);
  correction[0] = gamma;
  correction[n - 1] = alpha;
  SolveTridiagonal(iSub, diag, iSup, ioRhs, iColumns);
  SolveTridiagonal(iSub, diag, iSup, correction, 1);
  const double denominator = 1. + correction[0] + beta * correction[n - 1] / gamma;
  for (long c = 0; c < iColumns; ++c)
  {
    const double factor = (ioRhs[c] + beta * ioRhs[(n - 1) * iColumns + c] / gamma) / denominator;
    for (std::size_t i = 0; i < n; ++i)
      ioRhs[i * iColumns + c] -= factor * correction[i];
  }
}
} // namespace

bool KORMathSplineTangents(long iDimension, long iCount, const double* iPoints, const double* iParameters,
                           const double* iFirstTangent, const double* iLastTangent, bool iClosed, double* oTangents)
{
  const long n = iCount;
  if (n < 1)
    return true;
  for (long i = 0; i + 1 < n; ++i)
    if (!(iParameters[i + 1] > iParameters[i]))
      return false;
  if (n == 1)
  {
    for (long c = 0; c < iDimension; ++c)
      oTangents[c] = iFirstTangent ? iFirstTangent[c] : 0.;
    return true;
  }
  // Steps h and chord slopes delta of every span.
  std::vector<double> h(n - 1);
  std::vector<double> delta((n - 1) * iDimension);
  for (long i = 0; i + 1 < n; ++i)
  {
    h[i] = iParameters[i + 1] - iParameters[i];
    for (long c = 0; c < iDimension; ++c)
      delta[i * iDimension + c] = (iPoints[(i + 1) * iDimension + c] - iPoints[i * iDimension + c]) / h[i];
  }
  auto slope = [&](long iSpan, long iCoordinate) { return delta[iSpan * iDimension + iCoordinate]; };

  const bool closed = iClosed && n >= 4;
  const long unknowns = closed ? n - 1 : n;
  std::vector<double> sub(unknowns, 0.), diag(unknowns, 0.), sup(unknowns, 0.), rhs(unknowns * iDimension, 0.);
  // C2 continuity at an inner node i between spans i - 1 (length hPrevious) and i.
  auto innerRow = [&](long iRow, long iPrevious, long iNext) {
    const double hPrevious = h[iPrevious];
    const double hNext = h[iNext];
    sub[iRow] = hNext;
    diag[iRow] = 2. * (hPrevious + hNext);
    sup[iRow] = hPrevious;
    for (long c = 0; c < iDimension; ++c)
      rhs[iRow * iDimension + c] = 3. * (hNext * slope(iPrevious, c) + hPrevious * slope(iNext, c));
  };
  if (closed)
  {
    for (long i = 0; i < unknowns; ++i)
      innerRow(i, (i + unknowns - 1) % unknowns, i);
    SolveCyclic(sub, diag, sup, rhs, iDimension);
  }
  else if (n == 3 && !iFirstTangent && !iLastTangent)
  {
    // The parabola through the three points.
    for (long c = 0; c < iDimension; ++c)
    {
      const double middle = (h[1] * slope(0, c) + h[0] * slope(1, c)) / (h[0] + h[1]);
      rhs[c] = 2. * slope(0, c) - middle;
      rhs[iDimension + c] = middle;
      rhs[2 * iDimension + c] = 2. * slope(1, c) - middle;
    }
  }
  else
  {
    for (long i = 1; i + 1 < n; ++i)
      innerRow(i, i - 1, i);
    const bool notAKnot = n >= 3;
    if (iFirstTangent)
    {
      diag[0] = 1.;
      for (long c = 0; c < iDimension; ++c)
        rhs[c] = iFirstTangent[c];
    }
    else if (notAKnot)
    {
      // Equal third derivatives on the first two spans.
      diag[0] = h[1];
      sup[0] = h[0] + h[1];
      for (long c = 0; c < iDimension; ++c)
        rhs[c] = (h[1] * (3. * h[0] + 2. * h[1]) * slope(0, c) + h[0] * h[0] * slope(1, c)) / (h[0] + h[1]);
    }
    else
    {
      diag[0] = 2.;
      sup[0] = 1.;
      for (long c = 0; c < iDimension; ++c)
        rhs[c] = 3. * slope(0, c);
    }
    const long last = n - 1;
    if (iLastTangent)
    {
      sub[last] = 0.;
      diag[last] = 1.;
      for (long c = 0; c < iDimension; ++c)
        rhs[last * iDimension + c] = iLastTangent[c];
    }
    else if (notAKnot)
    {
      const double g0 = h[n - 2];
      const double g1 = h[n - 3];
      sub[last] = g0 + g1;
      diag[last] = g1;
      for (long c = 0; c < iDimension; ++c)
        rhs[last * iDimension + c] = (g1 * (3. * g0 + 2. * g1) * slope(n - 2, c) + g0 * g0 * slope(n - 3, c)) / (g0 + g1);
    }
    else
    {
      sub[last] = 1.;
      diag[last] = 2.;
      for (long c = 0; c < iDimension; ++c)
        rhs[last * iDimension + c] = 3. * slope(n - 2, c);
    }
    SolveTridiagonal(sub, diag, sup, rhs, iDimension);
  }
  for (long k = 0; k < n; ++k)
    for (long c = 0; c < iDimension; ++c)
      oTangents[c * n + k] = rhs[(k % unknowns) * iDimension + c];
  return true;
}
