#include "Fitting/KORFitPlanarGrid.h"

#include "KORMathGridOfPoints.h"
#include "KORMathMxNMatrix.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <algorithm>

void KORFitPlanarGrid::Resize(long iRows, long iColumns)
{
  _rows = iRows;
  _columns = iColumns;
  _values.resize(static_cast<size_t>(3 * iRows * iColumns));
}

void KORFitPlanarGrid::SetRow(long iRow, long iColumn, long iCount, const KORMathPoint* iValues)
{
  double* x = Line(iRow, 0) + iColumn;
  double* y = Line(iRow, 1) + iColumn;
  double* z = Line(iRow, 2) + iColumn;
  for (long c = 0; c < iCount; ++c)
  {
    x[c] = iValues[c].GetX();
    y[c] = iValues[c].GetY();
    z[c] = iValues[c].GetZ();
  }
}

void KORFitPlanarGrid::SetRow(long iRow, long iColumn, long iCount, const KORMathVector* iValues, double iFactor)
{
  double* x = Line(iRow, 0) + iColumn;
  double* y = Line(iRow, 1) + iColumn;
  double* z = Line(iRow, 2) + iColumn;
  for (long c = 0; c < iCount; ++c)
  {
    x[c] = iFactor * iValues[c].GetX();
    y[c] = iFactor * iValues[c].GetY();
    z[c] = iFactor * iValues[c].GetZ();
  }
}

void KORFitPlanarGrid::SetBlock(long iRow, long iColumn, const KORFitPlanarGrid& iSource, double iFactor)
{
  for (long r = 0; r < iSource._rows; ++r)
    for (int x = 0; x < 3; ++x)
    {
      const double* from = iSource.Line(r, x);
      double* to = Line(iRow + r, x) + iColumn;
      for (long c = 0; c < iSource._columns; ++c)
        to[c] = iFactor * from[c];
    }
}

namespace
{
// ioOut[c] plus the iCount products iFactors[t] iIn[t][c] in the order of t: one pass over ioOut for
// up to four terms, each sum taken in the same order as term by term.
void KORFitAddTerms(long iCount, const double* iFactors, const double* const* iIn, long iWidth, double* ioOut)
{
  switch (iCount)
  {
  case 4:
    for (long c = 0; c < iWidth; ++c)
      ioOut[c] = (((ioOut[c] + iFactors[0] * iIn[0][c]) + iFactors[1] * iIn[1][c]) + iFactors[2] * iIn[2][c]) +
                 iFactors[3] * iIn[3][c];
    break;
  case 3:
    for (long c = 0; c < iWidth; ++c)
      ioOut[c] = ((ioOut[c] + iFactors[0] * iIn[0][c]) + iFactors[1] * iIn[1][c]) + iFactors[2] * iIn[2][c];
    break;
  case 2:
    for (long c = 0; c < iWidth; ++c)
      ioOut[c] = (ioOut[c] + iFactors[0] * iIn[0][c]) + iFactors[1] * iIn[1][c];
    break;
  case 1:
    for (long c = 0; c < iWidth; ++c)
      ioOut[c] += iFactors[0] * iIn[0][c];
    break;
  default:
    break;
  }
}

// ioOut plus the sum of iFactors[t] times the rows iRows[t] (iStride apart), zero factors skipped
// (the end rows of the pole matrices are sparse).
void KORFitAddCombination(long iCount, const double* iFactors, const double* iRows, long iStride, long iWidth,
                          double* ioOut)
{
  double factors[4];
  const double* in[4];
  long pending = 0;
  for (long t = 0; t < iCount; ++t)
  {
    if (iFactors[t] == 0.0)
      continue;
    factors[pending] = iFactors[t];
    in[pending++] = iRows + t * iStride;
    if (pending == 4)
    {
      KORFitAddTerms(pending, factors, in, iWidth, ioOut);
      pending = 0;
    }
  }
  KORFitAddTerms(pending, factors, in, iWidth, ioOut);
}
} // namespace

void KORFitPlanarGrid::MultiplyLeft(const KORMathMxNMatrix& iMatrix, KORFitPlanarGrid& ioProduct, bool iAdd) const
{
  const long rows = iMatrix.GetNumberOfRows(), inner = iMatrix.GetNumberOfColumns(), width = 3 * _columns;
  const double* m = iMatrix.GetCoefs();
  if (!iAdd)
  {
    ioProduct.Resize(rows, _columns);
    std::fill(ioProduct._values.begin(), ioProduct._values.end(), 0.0);
  }
  for (long a = 0; a < rows; ++a)
    KORFitAddCombination(inner, m + a * inner, _values.data(), width, width, ioProduct.Line(a, 0));
}

void KORFitPlanarGrid::MultiplyRight(const KORMathMxNMatrix& iMatrix, KORFitPlanarGrid& oProduct) const
{
  const long columns = iMatrix.GetNumberOfColumns();
  const double* m = iMatrix.GetCoefs();
  oProduct.Resize(_rows, columns);
  std::fill(oProduct._values.begin(), oProduct._values.end(), 0.0);
  for (long r = 0; r < _rows; ++r)
    for (int x = 0; x < 3; ++x)
      KORFitAddCombination(_columns, Line(r, x), m, columns, columns, oProduct.Line(r, x));
}

void KORFitPlanarGrid::GetPoints(KORMathGridOfPoints& oPoints) const
{
  if (oPoints.GetNumberOfRows() != _rows || oPoints.GetNumberOfColumns() != _columns)
    oPoints = KORMathGridOfPoints(_rows, _columns);
  for (long r = 0; r < _rows; ++r)
  {
    const double* x = Line(r, 0);
    const double* y = Line(r, 1);
    const double* z = Line(r, 2);
    for (long c = 0; c < _columns; ++c)
      oPoints.SetPoint(KORMathPoint(x[c], y[c], z[c]), r, c);
  }
}
