#include "KORMathBandLeastSquares.h"

#include "KORMatrixDiagnostics.h"
#include "KORMatrixInputError.h"

#include <algorithm>
#include <cmath>

namespace
{
// A diagonal of R below this fraction of its column's norm leaves the column, to rounding, in the
// span of the columns before it. Scaling a column scales both, so the test ignores column units.
constexpr double kRankTolerance = 1e-13;
} // namespace

KORMathBandLeastSquares::KORMathBandLeastSquares(long iColumns, long iBandWidth, long iRightHandSides)
{
  if (iColumns < 0 || iBandWidth < 1 || iRightHandSides < 1)
    KORRaiseMatrixInputError("KORMathBandLeastSquares::KORMathBandLeastSquares");
  _columns = iColumns;
  _width = iBandWidth;
  _rightHandSides = iRightHandSides;
  // Rows of R are zero-filled when the folding first reaches them, while they are hot; a pass over
  // the whole triangle at construction costs as much as the folding once it outgrows the caches.
  _triangle.reserve(static_cast<size_t>(_columns * _width));
  _transformed.reserve(static_cast<size_t>(_columns * _rightHandSides));
  _residuals.assign(static_cast<size_t>(_rightHandSides), 0.0);
  _columnNorms.assign(static_cast<size_t>(_columns), 0.0);
  _row.assign(static_cast<size_t>(_width + _rightHandSides), 0.0);
}

void KORMathBandLeastSquares::Reset()
{
  _triangle.clear();
  _transformed.clear();
  std::fill(_residuals.begin(), _residuals.end(), 0.0);
  std::fill(_columnNorms.begin(), _columnNorms.end(), 0.0);
  _finite = true;
}

void KORMathBandLeastSquares::AddRow(long iFirstColumn, long iCount, const double* iCoefficients,
                                     const double* iRightHandSides)
{
  if (iFirstColumn < 0 || iCount < 0 || iCount > _width || iFirstColumn + iCount > _columns || !iRightHandSides ||
      (iCount > 0 && !iCoefficients))
    KORRaiseMatrixInputError("KORMathBandLeastSquares::AddRow");
  const bool finite = std::all_of(iCoefficients, iCoefficients + iCount, [](double v) { return std::isfinite(v); }) &&
                      std::all_of(iRightHandSides, iRightHandSides + _rightHandSides,
                                  [](double v) { return std::isfinite(v); });
  if (!finite)
  {
    // The solve reports it; the row would spread NaN through the triangle.
    _finite = false;
    return;
  }
  std::fill(_row.begin(), _row.end(), 0.0);
  std::copy(iCoefficients, iCoefficients + iCount, _row.begin());
  std::copy(iRightHandSides, iRightHandSides + _rightHandSides, _row.begin() + _width);
  for (long j = 0; j < iCount; ++j)
    _columnNorms[iFirstColumn + j] += iCoefficients[j] * iCoefficients[j];
  Fold(iFirstColumn);
}

bool KORMathBandLeastSquares::RowIsZero() const
{
  return std::all_of(_row.begin(), _row.begin() + _width, [](double v) { return v == 0.0; });
}

void KORMathBandLeastSquares::ShiftRow()
{
  std::copy(_row.begin() + 1, _row.begin() + _width, _row.begin());
  _row[_width - 1] = 0.0;
}

void KORMathBandLeastSquares::Reach(long iRow)
{
  const size_t rows = static_cast<size_t>(iRow + 1);
  if (_triangle.size() >= rows * static_cast<size_t>(_width))
    return;
  _triangle.resize(rows * static_cast<size_t>(_width), 0.0);
  _transformed.resize(rows * static_cast<size_t>(_rightHandSides), 0.0);
}

void KORMathBandLeastSquares::Fold(long iColumn)
{
  double* rightHandSides = _row.data() + _width;
  for (long column = iColumn; column < _columns && !RowIsZero(); ++column, ShiftRow())
  {
    const double lead = _row[0];
    if (lead == 0.0)
      continue;
    Reach(column);
    double* transformed = _transformed.data() + column * _rightHandSides;
    const double diagonal = Triangle(column, 0);
    if (diagonal == 0.0)
    {
      // An empty row of R takes the row as it is.
      std::copy(_row.begin(), _row.begin() + _width, _triangle.begin() + column * _width);
      std::copy(rightHandSides, rightHandSides + _rightHandSides, transformed);
      return;
    }
    const double radius = std::hypot(diagonal, lead);
    const double c = diagonal / radius;
    const double s = lead / radius;
    for (long j = 0; j < _width; ++j)
    {
      const double upper = Triangle(column, j);
      Triangle(column, j) = c * upper + s * _row[j];
      _row[j] = c * _row[j] - s * upper;
    }
    for (long r = 0; r < _rightHandSides; ++r)
    {
      const double upper = transformed[r];
      transformed[r] = c * upper + s * rightHandSides[r];
      rightHandSides[r] = c * rightHandSides[r] - s * upper;
    }
    _row[0] = 0.0;
  }
  // What is left of the right-hand sides no unknown can reach.
  for (long r = 0; r < _rightHandSides; ++r)
    _residuals[r] += rightHandSides[r] * rightHandSides[r];
}

long KORMathBandLeastSquares::Solve(double* oSolutions) const
{
  if (!_finite)
    return KORMatrixDiagnostic::NoConvergence;
  // A row of R never reached is empty.
  if (_triangle.size() < static_cast<size_t>(_columns * _width))
    return KORMatrixDiagnostic::Singular;
  for (long i = 0; i < _columns; ++i)
    if (!(std::fabs(Triangle(i, 0)) > kRankTolerance * std::sqrt(_columnNorms[i])))
      return KORMatrixDiagnostic::Singular;
  // One pass over the triangle for all right-hand sides: once it outgrows the caches, a pass per
  // right-hand side costs more than the arithmetic.
  for (long i = _columns - 1; i >= 0; --i)
  {
    const long count = std::min(_width, _columns - i);
    for (long r = 0; r < _rightHandSides; ++r)
    {
      double* x = oSolutions + r * _columns;
      double sum = _transformed[i * _rightHandSides + r];
      for (long j = 1; j < count; ++j)
        sum -= Triangle(i, j) * x[i + j];
      x[i] = sum / Triangle(i, 0);
    }
  }
  return KORMatrixDiagnostic::Success;
}

double KORMathBandLeastSquares::GetResidualNorm(long iIndex) const
{
  if (iIndex < 0 || iIndex >= _rightHandSides)
    KORRaiseMatrixInputError("KORMathBandLeastSquares::GetResidualNorm");
  return std::sqrt(_residuals[iIndex]);
}
