#include "KORSingularValueDecomposition.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numeric>

namespace
{
constexpr int MaximumSweeps = 60;

double Dot(const double* iA, const double* iB, long iLength)
{
  return std::inner_product(iA, iA + iLength, iB, 0.0);
}

// Rotation of two columns in their plane: (a, b) -> (c a - s b, s a + c b).
void Rotate(double* ioA, double* ioB, long iLength, double iCos, double iSin)
{
  for (long i = 0; i < iLength; ++i)
  {
    const double a = ioA[i];
    const double b = ioB[i];
    ioA[i] = iCos * a - iSin * b;
    ioB[i] = iSin * a + iCos * b;
  }
}

// One-sided Jacobi: rotates pairs of columns of W (and of V alongside) until every pair is orthogonal
// to working precision.
bool OrthogonaliseColumns(std::vector<double>& ioW, long iRows, std::vector<double>& ioV, long iColumns)
{
  // Orthogonal enough when the cosine of the angle between two columns is below sqrt(m) ulps.
  const double tolerance = std::sqrt(static_cast<double>(iRows)) * DBL_EPSILON;
  for (int sweep = 0; sweep < MaximumSweeps; ++sweep)
  {
    bool rotated = false;
    for (long p = 0; p + 1 < iColumns; ++p)
      for (long q = p + 1; q < iColumns; ++q)
      {
        double* wp = ioW.data() + p * iRows;
        double* wq = ioW.data() + q * iRows;
        const double alpha = Dot(wp, wp, iRows);
        const double beta = Dot(wq, wq, iRows);
        const double gamma = Dot(wp, wq, iRows);
        if (std::fabs(gamma) <= tolerance * std::sqrt(alpha) * std::sqrt(beta))
          continue;
        rotated = true;
        const double zeta = (beta - alpha) / (2.0 * gamma);
        const double tangent = std::copysign(1.0, zeta) / (std::fabs(zeta) + std::hypot(1.0, zeta));
        const double cosine = 1.0 / std::hypot(1.0, tangent);
        const double sine = cosine * tangent;
        Rotate(wp, wq, iRows, cosine, sine);
        Rotate(ioV.data() + p * iColumns, ioV.data() + q * iColumns, iColumns, cosine, sine);
      }
    if (!rotated)
      return true;
  }
  return false;
}

// Columns of length iLength (column by column) turned into a complete orthonormal basis of
// iLength columns: zero columns and the missing ones are filled by Gram-Schmidt on the unit vector
// least represented in the basis so far (its remainder has a norm of at least 1 / sqrt(iLength)).
std::vector<double> CompleteBasis(const std::vector<double>& iColumns, long iCount, long iLength)
{
  std::vector<double> basis(static_cast<size_t>(iLength * iLength), 0.0);
  std::copy(iColumns.begin(), iColumns.begin() + iCount * iLength, basis.begin());
  std::vector<bool> defined(static_cast<size_t>(iLength), false);
  std::vector<double> weight(static_cast<size_t>(iLength), 0.0);
  for (long c = 0; c < iCount; ++c)
  {
    const double* column = &basis[c * iLength];
    defined[c] = Dot(column, column, iLength) > 0.0;
    for (long i = 0; i < iLength; ++i)
      weight[i] += column[i] * column[i];
  }
  for (long c = 0; c < iLength; ++c)
  {
    if (defined[c])
      continue;
    double* candidate = &basis[c * iLength];
    candidate[std::min_element(weight.begin(), weight.end()) - weight.begin()] = 1.0;
    // Twice: one pass of Gram-Schmidt may leave a component of the order of the rounding.
    for (int pass = 0; pass < 2; ++pass)
      for (long other = 0; other < iLength; ++other)
        if (defined[other])
        {
          const double* column = &basis[other * iLength];
          const double projection = Dot(column, candidate, iLength);
          for (long i = 0; i < iLength; ++i)
            candidate[i] -= projection * column[i];
        }
    const double norm = std::sqrt(Dot(candidate, candidate, iLength));
    for (long i = 0; i < iLength; ++i)
    {
      candidate[i] /= norm;
      weight[i] += candidate[i] * candidate[i];
    }
    defined[c] = true;
  }
  return basis;
}

// Column-major square basis to row-major.
std::vector<double> ToRowMajor(const std::vector<double>& iColumns, long iOrder)
{
  std::vector<double> rows(iColumns.size());
  for (long i = 0; i < iOrder; ++i)
    for (long j = 0; j < iOrder; ++j)
      rows[i * iOrder + j] = iColumns[j * iOrder + i];
  return rows;
}
} // namespace

KORSingularValueDecomposition::KORSingularValueDecomposition(const double* iMatrix, long iRows, long iColumns)
  : _rows(iRows), _columns(iColumns)
{
  const long count = std::min(iRows, iColumns);
  _sigma.assign(static_cast<size_t>(count), 0.0);
  _left.assign(static_cast<size_t>(count * iRows), 0.0);
  _right.assign(static_cast<size_t>(count * iColumns), 0.0);
  if (!std::all_of(iMatrix, iMatrix + iRows * iColumns, [](double iValue) { return std::isfinite(iValue); }))
  {
    _valid = false;
    return;
  }
  // Column j of the row-major A is row j of A^T: a wide matrix is decomposed as its transpose.
  const bool tall = iRows >= iColumns;
  const long rows = tall ? iRows : iColumns;
  std::vector<double> columns(static_cast<size_t>(iRows * iColumns));
  for (long i = 0; i < iRows; ++i)
    for (long j = 0; j < iColumns; ++j)
      columns[tall ? j * iRows + i : i * iColumns + j] = iMatrix[i * iColumns + j];
  if (tall)
    DecomposeTall(std::move(columns), rows, count, _left, _right);
  else
    DecomposeTall(std::move(columns), rows, count, _right, _left);
}

void KORSingularValueDecomposition::DecomposeTall(std::vector<double> ioColumns, long iRows, long iColumns,
                                                  std::vector<double>& oLeft, std::vector<double>& oRight)
{
  std::vector<double> v(static_cast<size_t>(iColumns * iColumns), 0.0);
  for (long j = 0; j < iColumns; ++j)
    v[j * iColumns + j] = 1.0;
  _valid = OrthogonaliseColumns(ioColumns, iRows, v, iColumns);

  std::vector<double> norms(static_cast<size_t>(iColumns));
  for (long j = 0; j < iColumns; ++j)
    norms[j] = std::sqrt(Dot(&ioColumns[j * iRows], &ioColumns[j * iRows], iRows));
  std::vector<long> order(static_cast<size_t>(iColumns));
  std::iota(order.begin(), order.end(), 0L);
  std::stable_sort(order.begin(), order.end(), [&](long iA, long iB) { return norms[iA] > norms[iB]; });

  for (long c = 0; c < iColumns; ++c)
  {
    const long source = order[c];
    _sigma[c] = norms[source];
    std::copy_n(&v[source * iColumns], iColumns, &oRight[c * iColumns]);
    if (_sigma[c] <= DBL_MIN)
      continue;
    for (long i = 0; i < iRows; ++i)
      oLeft[c * iRows + i] = ioColumns[source * iRows + i] / _sigma[c];
  }
}

std::vector<double> KORSingularValueDecomposition::GetU() const
{
  return ToRowMajor(CompleteBasis(_left, static_cast<long>(_sigma.size()), _rows), _rows);
}

std::vector<double> KORSingularValueDecomposition::GetV() const
{
  return ToRowMajor(CompleteBasis(_right, static_cast<long>(_sigma.size()), _columns), _columns);
}

void KORSingularValueDecomposition::PseudoInverse(double iRelativeCutOff, double* oInverse) const
{
  std::fill(oInverse, oInverse + _rows * _columns, 0.0);
  if (_sigma.empty())
    return;
  const double cutOff = iRelativeCutOff * _sigma.front();
  for (size_t c = 0; c < _sigma.size() && _sigma[c] > cutOff && _sigma[c] > DBL_MIN; ++c)
  {
    const double* left = &_left[c * _rows];
    const double* right = &_right[c * _columns];
    for (long i = 0; i < _columns; ++i)
    {
      const double factor = right[i] / _sigma[c];
      for (long j = 0; j < _rows; ++j)
        oInverse[i * _rows + j] += factor * left[j];
    }
  }
}
