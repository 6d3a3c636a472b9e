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

// The tridiagonal system of the node tangents m: per row the coefficients of m[i - 1], m[i], m[i + 1]
// and one right-hand side per coordinate.
struct TangentSystem
{
  TangentSystem(long iRows, long iDimension)
    : dimension(iDimension), sub(iRows, 0.), diag(iRows, 0.), sup(iRows, 0.), rhs(iRows * iDimension, 0.)
  {
  }
  long dimension;
  std::vector<double> sub, diag, sup, rhs;
};

// Steps and chord slopes of the spans of a spline.
struct Spans
{
  Spans(long iDimension, long iCount, const double* iPoints, const double* iParameters)
    : dimension(iDimension), h(iCount - 1), delta((iCount - 1) * iDimension)
  {
    for (long i = 0; i + 1 < iCount; ++i)
    {
      h[i] = iParameters[i + 1] - iParameters[i];
      for (long c = 0; c < iDimension; ++c)
        delta[i * iDimension + c] = (iPoints[(i + 1) * iDimension + c] - iPoints[i * iDimension + c]) / h[i];
    }
  }
  double Slope(long iSpan, long iCoordinate) const { return delta[iSpan * dimension + iCoordinate]; }
  long dimension;
  std::vector<double> h, delta;
};

// C2 continuity at the node between spans iPrevious and iNext.
void SetInnerRow(TangentSystem& ioSystem, const Spans& iSpans, long iRow, long iPrevious, long iNext)
{
  const double hPrevious = iSpans.h[iPrevious];
  const double hNext = iSpans.h[iNext];
  ioSystem.sub[iRow] = hNext;
  ioSystem.diag[iRow] = 2. * (hPrevious + hNext);
  ioSystem.sup[iRow] = hPrevious;
  for (long c = 0; c < ioSystem.dimension; ++c)
    ioSystem.rhs[iRow * ioSystem.dimension + c] =
      3. * (hNext * iSpans.Slope(iPrevious, c) + hPrevious * iSpans.Slope(iNext, c));
}

// An end row: a clamped tangent; else equal third derivatives on the two end spans (not-a-knot,
// which needs three points); else a null second derivative (natural). iEnd 0 is the first node,
// 1 the last.
void SetEndRow(TangentSystem& ioSystem, const Spans& iSpans, int iEnd, const double* iTangent)
{
  const long count = static_cast<long>(iSpans.h.size()) + 1;
  const long row = iEnd == 0 ? 0 : count - 1;
  double& nearCoefficient = ioSystem.diag[row];
  double& farCoefficient = iEnd == 0 ? ioSystem.sup[row] : ioSystem.sub[row];
  double* rhs = ioSystem.rhs.data() + row * ioSystem.dimension;
  // Spans counted from this end: the end span and the next one inwards.
  const long endSpan = iEnd == 0 ? 0 : count - 2;
  const long nextSpan = iEnd == 0 ? 1 : count - 3;
  if (iTangent)
  {
    nearCoefficient = 1.;
    farCoefficient = 0.;
    for (long c = 0; c < ioSystem.dimension; ++c)
      rhs[c] = iTangent[c];
  }
  else if (count >= 3)
  {
    const double h0 = iSpans.h[endSpan];
    const double h1 = iSpans.h[nextSpan];
    nearCoefficient = h1;
    farCoefficient = h0 + h1;
    for (long c = 0; c < ioSystem.dimension; ++c)
      rhs[c] = (h1 * (3. * h0 + 2. * h1) * iSpans.Slope(endSpan, c) + h0 * h0 * iSpans.Slope(nextSpan, c)) / (h0 + h1);
  }
  else
  {
    nearCoefficient = 2.;
    farCoefficient = 1.;
    for (long c = 0; c < ioSystem.dimension; ++c)
      rhs[c] = 3. * iSpans.Slope(endSpan, c);
  }
}

// The parabola through three points: its slope at the middle node is the weighted mean of the
// chord slopes, and its slopes vary linearly.
void SetParabola(TangentSystem& ioSystem, const Spans& iSpans)
{
  const double h0 = iSpans.h[0];
  const double h1 = iSpans.h[1];
  const long dimension = ioSystem.dimension;
  for (long c = 0; c < dimension; ++c)
  {
    const double middle = (h1 * iSpans.Slope(0, c) + h0 * iSpans.Slope(1, c)) / (h0 + h1);
    ioSystem.rhs[c] = 2. * iSpans.Slope(0, c) - middle;
    ioSystem.rhs[dimension + c] = middle;
    ioSystem.rhs[2 * dimension + c] = 2. * iSpans.Slope(1, c) - middle;
  }
}
} // namespace

bool KORMathSplineTangents(long iDimension, long iCount, const double* iPoints, const double* iParameters,
                           const double* iFirstTangent, const double* iLastTangent, bool iClosed, double* oTangents)
{
  for (long i = 0; i + 1 < iCount; ++i)
    if (!(iParameters[i + 1] > iParameters[i]))
      return false;
  if (iCount < 2)
  {
    for (long c = 0; c < iDimension && iCount == 1; ++c)
      oTangents[c] = iFirstTangent ? iFirstTangent[c] : 0.;
    return true;
  }
  const Spans spans(iDimension, iCount, iPoints, iParameters);
  // A closed spline needs three distinct nodes; the last point repeats the first.
  const bool closed = iClosed && iCount >= 4;
  const long unknowns = closed ? iCount - 1 : iCount;
  TangentSystem system(unknowns, iDimension);
  if (closed)
  {
    for (long i = 0; i < unknowns; ++i)
      SetInnerRow(system, spans, i, (i + unknowns - 1) % unknowns, i);
    SolveCyclic(system.sub, system.diag, system.sup, system.rhs, iDimension);
  }
  else if (iCount == 3 && !iFirstTangent && !iLastTangent)
    SetParabola(system, spans);
  else
  {
    for (long i = 1; i + 1 < iCount; ++i)
      SetInnerRow(system, spans, i, i - 1, i);
    SetEndRow(system, spans, 0, iFirstTangent);
    SetEndRow(system, spans, 1, iLastTangent);
    SolveTridiagonal(system.sub, system.diag, system.sup, system.rhs, iDimension);
  }
  for (long k = 0; k < iCount; ++k)
    for (long c = 0; c < iDimension; ++c)
      oTangents[c * iCount + k] = system.rhs[(k % unknowns) * iDimension + c];
  return true;
}
