#include "KORMathSplineTangents.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace
{
// Steps and chord slopes of the spans of a spline, read from the caller's arrays.
struct SplineSpans
{
  long dimension;
  long count;
  const double* points;
  const double* parameters;

  double Step(long iSpan) const { return parameters[iSpan + 1] - parameters[iSpan]; }
  double Slope(long iSpan, long iCoordinate) const
  {
    return (points[(iSpan + 1) * dimension + iCoordinate] - points[iSpan * dimension + iCoordinate]) / Step(iSpan);
  }
};

// The tridiagonal system of the node tangents m: per row the coefficients of m[i - 1], m[i], m[i + 1],
// held in one work array; the right-hand sides are written straight into the coordinate-major output,
// coordinate c of row i at c * stride + i, and solved there.
struct SplineSystem
{
  SplineSystem(long iRows, long iDimension, double* ioRhs, long iStride, std::vector<double>& ioWork)
    : rows(iRows), dimension(iDimension), stride(iStride), rhs(ioRhs)
  {
    ioWork.assign(static_cast<std::size_t>(3 * iRows), 0.);
    sub = ioWork.data();
    diag = sub + iRows;
    sup = diag + iRows;
  }
  double& Rhs(long iRow, long iCoordinate) { return rhs[iCoordinate * stride + iRow]; }

  long rows;
  long dimension;
  long stride;
  double* rhs;
  double* sub = nullptr;
  double* diag = nullptr;
  double* sup = nullptr;
};

// Gaussian elimination of the tridiagonal part, once for all columns: the row factors replace sub
// from row 1 on and diag becomes the pivots.
void FactorTridiagonal(double* ioSub, double* ioDiag, const double* iSup, long iRows)
{
  for (long i = 1; i < iRows; ++i)
  {
    ioSub[i] /= ioDiag[i - 1];
    ioDiag[i] -= ioSub[i] * iSup[i - 1];
  }
}

// Columns of contiguous rows, iStride apart, solved with those factors and pivots; the columns go
// side by side so that their elimination chains overlap.
void SolveFactored(const double* iFactors, const double* iPivots, const double* iSup, long iRows, double* ioColumns,
                   long iStride, long iColumns)
{
  for (long i = 1; i < iRows; ++i)
    for (long c = 0; c < iColumns; ++c)
    {
      double* column = ioColumns + c * iStride;
      column[i] -= iFactors[i] * column[i - 1];
    }
  for (long i = iRows; i-- > 0;)
    for (long c = 0; c < iColumns; ++c)
    {
      double* column = ioColumns + c * iStride;
      double value = column[i];
      if (i + 1 < iRows)
        value -= iSup[i] * column[i + 1];
      column[i] = value / iPivots[i];
    }
}

void SolveTridiagonal(SplineSystem& ioSystem)
{
  FactorTridiagonal(ioSystem.sub, ioSystem.diag, ioSystem.sup, ioSystem.rows);
  SolveFactored(ioSystem.sub, ioSystem.diag, ioSystem.sup, ioSystem.rows, ioSystem.rhs, ioSystem.stride,
                ioSystem.dimension);
}

// The same with the corners: sub[0] couples row 0 to the last unknown, sup[n - 1] the last row to
// the first (Sherman-Morrison on the tridiagonal part).
void SolveCyclic(SplineSystem& ioSystem, std::vector<double>& ioCorrection)
{
  const long n = ioSystem.rows;
  const double beta = ioSystem.sub[0];
  const double alpha = ioSystem.sup[n - 1];
  const double gamma = -ioSystem.diag[0];
  ioSystem.diag[0] -= gamma;
  ioSystem.diag[n - 1] -= alpha * beta / gamma;
  ioCorrection.assign(static_cast<std::size_t>(n), 0.);
  ioCorrection[0] = gamma;
  ioCorrection[static_cast<std::size_t>(n - 1)] = alpha;
  FactorTridiagonal(ioSystem.sub, ioSystem.diag, ioSystem.sup, n);
  SolveFactored(ioSystem.sub, ioSystem.diag, ioSystem.sup, n, ioSystem.rhs, ioSystem.stride, ioSystem.dimension);
  SolveFactored(ioSystem.sub, ioSystem.diag, ioSystem.sup, n, ioCorrection.data(), n, 1);
  const double denominator = 1. + ioCorrection[0] + beta * ioCorrection[static_cast<std::size_t>(n - 1)] / gamma;
  for (long c = 0; c < ioSystem.dimension; ++c)
  {
    const double factor = (ioSystem.Rhs(0, c) + beta * ioSystem.Rhs(n - 1, c) / gamma) / denominator;
    for (long i = 0; i < n; ++i)
      ioSystem.Rhs(i, c) -= factor * ioCorrection[static_cast<std::size_t>(i)];
  }
}

// C2 continuity at the nodes of rows iFirstRow to iLastRow, row r between span r - 1 (iFirstPrevious
// for the first row) and span r. Each span's slopes are computed once and carried to the next row.
void SetInnerRows(SplineSystem& ioSystem, const SplineSpans& iSpans, long iFirstRow, long iLastRow,
                  long iFirstPrevious)
{
  const long dimension = ioSystem.dimension;
  std::vector<double> slopes(static_cast<std::size_t>(2 * dimension));
  double* previous = slopes.data();
  double* next = previous + dimension;
  for (long c = 0; c < dimension; ++c)
    previous[c] = iSpans.Slope(iFirstPrevious, c);
  double hPrevious = iSpans.Step(iFirstPrevious);
  for (long row = iFirstRow; row <= iLastRow; ++row)
  {
    const double hNext = iSpans.Step(row);
    ioSystem.sub[row] = hNext;
    ioSystem.diag[row] = 2. * (hPrevious + hNext);
    ioSystem.sup[row] = hPrevious;
    for (long c = 0; c < dimension; ++c)
    {
      next[c] = iSpans.Slope(row, c);
      ioSystem.Rhs(row, c) = 3. * (hNext * previous[c] + hPrevious * next[c]);
    }
    std::swap(previous, next);
    hPrevious = hNext;
  }
}

// An end row: a clamped tangent; else equal third derivatives on the two end spans (not-a-knot,
// which needs three points); else a null second derivative (natural). iEnd 0 is the first node,
// 1 the last.
void SetEndRow(SplineSystem& ioSystem, const SplineSpans& iSpans, int iEnd, const double* iTangent)
{
  const long count = iSpans.count;
  const long row = iEnd == 0 ? 0 : count - 1;
  double& nearCoefficient = ioSystem.diag[row];
  double& farCoefficient = iEnd == 0 ? ioSystem.sup[row] : ioSystem.sub[row];
  // Spans counted from this end: the end span and the next one inwards.
  const long endSpan = iEnd == 0 ? 0 : count - 2;
  const long nextSpan = iEnd == 0 ? 1 : count - 3;
  if (iTangent)
  {
    nearCoefficient = 1.;
    farCoefficient = 0.;
    for (long c = 0; c < ioSystem.dimension; ++c)
      ioSystem.Rhs(row, c) = iTangent[c];
  }
  else if (count >= 3)
  {
    const double h0 = iSpans.Step(endSpan);
    const double h1 = iSpans.Step(nextSpan);
    nearCoefficient = h1;
    farCoefficient = h0 + h1;
    for (long c = 0; c < ioSystem.dimension; ++c)
      ioSystem.Rhs(row, c) =
        (h1 * (3. * h0 + 2. * h1) * iSpans.Slope(endSpan, c) + h0 * h0 * iSpans.Slope(nextSpan, c)) / (h0 + h1);
  }
  else
  {
    nearCoefficient = 2.;
    farCoefficient = 1.;
    for (long c = 0; c < ioSystem.dimension; ++c)
      ioSystem.Rhs(row, c) = 3. * iSpans.Slope(endSpan, c);
  }
}

// The parabola through three points: its slope at the middle node is the weighted mean of the
// chord slopes, and its slopes vary linearly.
void SetParabola(SplineSystem& ioSystem, const SplineSpans& iSpans)
{
  const double h0 = iSpans.Step(0);
  const double h1 = iSpans.Step(1);
  for (long c = 0; c < ioSystem.dimension; ++c)
  {
    const double middle = (h1 * iSpans.Slope(0, c) + h0 * iSpans.Slope(1, c)) / (h0 + h1);
    ioSystem.Rhs(0, c) = 2. * iSpans.Slope(0, c) - middle;
    ioSystem.Rhs(1, c) = middle;
    ioSystem.Rhs(2, c) = 2. * iSpans.Slope(1, c) - middle;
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
  const SplineSpans spans{iDimension, iCount, iPoints, iParameters};
  // A closed spline needs three distinct nodes; the last point repeats the first.
  const bool closed = iClosed && iCount >= 4;
  const long unknowns = closed ? iCount - 1 : iCount;
  std::vector<double> work;
  SplineSystem system(unknowns, iDimension, oTangents, iCount, work);
  if (closed)
  {
    SetInnerRows(system, spans, 0, unknowns - 1, unknowns - 1);
    std::vector<double> correction;
    SolveCyclic(system, correction);
    for (long c = 0; c < iDimension; ++c)
      system.Rhs(iCount - 1, c) = system.Rhs(0, c);
  }
  else if (iCount == 3 && !iFirstTangent && !iLastTangent)
    SetParabola(system, spans);
  else
  {
    SetInnerRows(system, spans, 1, iCount - 2, 0);
    SetEndRow(system, spans, 0, iFirstTangent);
    SetEndRow(system, spans, 1, iLastTangent);
    SolveTridiagonal(system);
  }
  return true;
}
