#include "KORMath3x3Matrix.h"

#include "Geometry/KORMathFrame.h"
#include "Geometry/KORMathInternal.h"
#include "KORClassNameMacros.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Real roots of x^3 + a2 x^2 + a1 x + a0, increasing, repeated by multiplicity; iScale is the size
// of the roots, for the tolerances.
std::vector<double> CubicRoots(double iA2, double iA1, double iA0, double iScale)
{
  const double shift = -iA2 / 3.;
  const double p = iA1 - iA2 * iA2 / 3.;
  const double q = 2. * iA2 * iA2 * iA2 / 27. - iA2 * iA1 / 3. + iA0;
  std::vector<double> roots;
  const double tiny = KOREpsg * iScale;
  if (std::fabs(p) <= tiny * iScale && std::fabs(q) <= tiny * iScale * iScale)
    return {shift, shift, shift};
  const double halfQ = 0.5 * q;
  const double thirdP = p / 3.;
  const double discriminant = halfQ * halfQ + thirdP * thirdP * thirdP;
  const double discriminantScale = std::max(halfQ * halfQ, std::fabs(thirdP * thirdP * thirdP));
  if (discriminant > KORMathRelativeTolerance * discriminantScale)
  {
    const double root = std::sqrt(discriminant);
    roots.push_back(std::cbrt(-halfQ + root) + std::cbrt(-halfQ - root) + shift);
  }
  else
  {
    // Three real roots (a double one when the discriminant vanishes).
    const double radius = std::sqrt(std::max(-thirdP, 0.));
    const double cosine = radius > 0. ? std::clamp(-halfQ / (radius * radius * radius), -1., 1.) : 0.;
    const double phi = std::acos(cosine);
    for (int k = 0; k < 3; ++k)
      roots.push_back(2. * radius * std::cos((phi + KOR2PI * k) / 3.) + shift);
  }
  // Newton polishing against the cancellation of the closed form; near a double root the slope
  // vanishes, so a step is kept only when it lowers the residual.
  auto residual = [&](double iX) { return ((iX + iA2) * iX + iA1) * iX + iA0; };
  for (double& root : roots)
    for (int iteration = 0; iteration < 2; ++iteration)
    {
      const double slope = (3. * root + 2. * iA2) * root + iA1;
      if (slope == 0.)
        break;
      const double polished = root - residual(root) / slope;
      if (std::fabs(residual(polished)) >= std::fabs(residual(root)))
        break;
      root = polished;
    }
  std::sort(roots.begin(), roots.end());
  return roots;
}

// Unit vectors spanning the null space of iMatrix, its coefficients measured against iScale.
std::vector<KORMathVector> NullSpace(const KORMath3x3Matrix& iMatrix, double iScale)
{
  if (iMatrix.MaxNorm() <= KORSqrtEpsg * iScale)
    return {KORMathI, KORMathJ, KORMathK};
  const KORMathVector rows[3] = {iMatrix.GetRow(0), iMatrix.GetRow(1), iMatrix.GetRow(2)};
  KORMathVector best;
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j)
    {
      const KORMathVector cross = rows[i] ^ rows[j];
      if (cross.SquareNorm() > best.SquareNorm())
        best = cross;
    }
  if (best.Norm() > KORSqrtEpsg * iScale * iScale)
    return {KORMathDirection(best)};
  // Rank one: the plane orthogonal to the largest row.
  const KORMathVector* largest = std::max_element(
    rows, rows + 3, [](const KORMathVector& iA, const KORMathVector& iB) { return iA.SquareNorm() < iB.SquareNorm(); });
  const KORMathDirection first = KORMathAnyOrthogonal(*largest);
  return {first, KORMathDirection(*largest ^ first)};
}
} // namespace

KORMath3x3Matrix::KORMath3x3Matrix() : KORMath3x3Matrix(1.) {}

KORMath3x3Matrix::KORMath3x3Matrix(double iDiagonal)
  : KORMath3x3Matrix(iDiagonal, 0., 0., 0., iDiagonal, 0., 0., 0., iDiagonal)
{
}

KORMath3x3Matrix::KORMath3x3Matrix(const KORMathVector& iFirstColumn, const KORMathVector& iSecondColumn,
                                   const KORMathVector& iThirdColumn)
{
  SetColumn(0, iFirstColumn);
  SetColumn(1, iSecondColumn);
  SetColumn(2, iThirdColumn);
}

KORMath3x3Matrix::KORMath3x3Matrix(double iA00, double iA01, double iA02, double iA10, double iA11, double iA12,
                                   double iA20, double iA21, double iA22)
  : _a{{iA00, iA01, iA02}, {iA10, iA11, iA12}, {iA20, iA21, iA22}}
{
}

KORMath3x3Matrix KORMath3x3Matrix::OuterProduct(const KORMathVector& iU, const KORMathVector& iV)
{
  return KORMath3x3Matrix(iV.GetX() * iU, iV.GetY() * iU, iV.GetZ() * iU);
}

KORImplementRootIsA(KORMath3x3Matrix)

void KORMath3x3Matrix::GetColumns(KORMathVector& oFirst, KORMathVector& oSecond, KORMathVector& oThird) const
{
  oFirst = GetColumn(0);
  oSecond = GetColumn(1);
  oThird = GetColumn(2);
}

KORMathVector KORMath3x3Matrix::GetColumn(int iColumn) const
{
  return KORMathVector(_a[0][iColumn], _a[1][iColumn], _a[2][iColumn]);
}

void KORMath3x3Matrix::SetColumn(int iColumn, const KORMathVector& iValue)
{
  _a[0][iColumn] = iValue.GetX();
  _a[1][iColumn] = iValue.GetY();
  _a[2][iColumn] = iValue.GetZ();
}

KORMathVector KORMath3x3Matrix::GetRow(int iRow) const { return KORMathVector(_a[iRow][0], _a[iRow][1], _a[iRow][2]); }

double KORMath3x3Matrix::Determinant() const { return GetColumn(0) * (GetColumn(1) ^ GetColumn(2)); }

KORMath3x3Matrix KORMath3x3Matrix::Transpose() const { return KORMath3x3Matrix(GetRow(0), GetRow(1), GetRow(2)); }

bool KORMath3x3Matrix::Inverse(KORMath3x3Matrix& oInverse) const
{
  const KORMathVector c0 = GetColumn(0);
  const KORMathVector c1 = GetColumn(1);
  const KORMathVector c2 = GetColumn(2);
  const double determinant = c0 * (c1 ^ c2);
  if (std::fabs(determinant) <= KOREpsg * c0.Norm() * c1.Norm() * c2.Norm() || determinant == 0.)
    return false;
  // The rows of the inverse are the cross products of the columns over the determinant.
  const KORMath3x3Matrix rows((c1 ^ c2) / determinant, (c2 ^ c0) / determinant, (c0 ^ c1) / determinant);
  oInverse = rows.Transpose();
  return true;
}

double KORMath3x3Matrix::MaxNorm() const
{
  double largest = 0.;
  for (const auto& row : _a)
    for (double value : row)
      largest = std::max(largest, std::fabs(value));
  return largest;
}

bool KORMath3x3Matrix::IsIdentity(double iTolerance) const
{
  return (*this - KORMath3x3Matrix()).MaxNorm() <= iTolerance;
}

bool KORMath3x3Matrix::IsIsometry(double iTolerance) const
{
  double ratio = 1.;
  return IsSimilitude(ratio, iTolerance) && std::fabs(std::fabs(ratio) - 1.) <= iTolerance;
}

bool KORMath3x3Matrix::IsScaling(double& oRatio, double iTolerance) const
{
  oRatio = 1.;
  const double ratio = (_a[0][0] + _a[1][1] + _a[2][2]) / 3.;
  if ((*this - KORMath3x3Matrix(ratio)).MaxNorm() > iTolerance * std::max(std::fabs(ratio), 1.))
    return false;
  oRatio = ratio;
  return true;
}

bool KORMath3x3Matrix::IsSimilitude(double& oRatio, double iTolerance) const
{
  oRatio = 1.;
  const KORMath3x3Matrix gram = Transpose() * *this;
  const double squareRatio = (gram._a[0][0] + gram._a[1][1] + gram._a[2][2]) / 3.;
  if (squareRatio == 0. || (gram - KORMath3x3Matrix(squareRatio)).MaxNorm() > iTolerance * squareRatio)
    return false;
  const double ratio = std::sqrt(squareRatio);
  oRatio = Determinant() < 0. ? -ratio : ratio;
  return true;
}

void KORMath3x3Matrix::EigenVectors(long& oCount, double oValues[3], KORMathVector oVectors[3]) const
{
  oCount = 0;
  const double scale = MaxNorm();
  if (scale == 0.)
  {
    const KORMathVector axes[3] = {KORMathI, KORMathJ, KORMathK};
    for (; oCount < 3; ++oCount)
    {
      oValues[oCount] = 0.;
      oVectors[oCount] = axes[oCount];
    }
    return;
  }
  const double trace = _a[0][0] + _a[1][1] + _a[2][2];
  const double minors = _a[0][0] * _a[1][1] - _a[0][1] * _a[1][0] + _a[0][0] * _a[2][2] - _a[0][2] * _a[2][0] +
                        _a[1][1] * _a[2][2] - _a[1][2] * _a[2][1];
  const std::vector<double> roots = CubicRoots(-trace, minors, -Determinant(), scale);
  // Roots closer than the library's tolerance are one eigenvalue with its multiplicity.
  for (size_t first = 0; first < roots.size();)
  {
    size_t last = first + 1;
    while (last < roots.size() && roots[last] - roots[first] <= KORSqrtEpsg * scale)
      ++last;
    double value = 0.;
    for (size_t k = first; k < last; ++k)
      value += roots[k] / static_cast<double>(last - first);
    const std::vector<KORMathVector> vectors = NullSpace(*this - KORMath3x3Matrix(value), scale);
    for (size_t k = 0; k < vectors.size() && k < last - first; ++k, ++oCount)
    {
      oValues[oCount] = value;
      oVectors[oCount] = vectors[k];
    }
    first = last;
  }
}

KORMath3x3Matrix& KORMath3x3Matrix::operator+=(const KORMath3x3Matrix& iOther)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      _a[i][j] += iOther._a[i][j];
  return *this;
}

KORMath3x3Matrix& KORMath3x3Matrix::operator-=(const KORMath3x3Matrix& iOther) { return *this += -1. * iOther; }

KORMath3x3Matrix& KORMath3x3Matrix::operator*=(double iFactor)
{
  for (auto& row : _a)
    for (double& value : row)
      value *= iFactor;
  return *this;
}

KORMath3x3Matrix operator+(const KORMath3x3Matrix& iA, const KORMath3x3Matrix& iB)
{
  KORMath3x3Matrix sum = iA;
  return sum += iB;
}

KORMath3x3Matrix operator-(const KORMath3x3Matrix& iA, const KORMath3x3Matrix& iB)
{
  KORMath3x3Matrix difference = iA;
  return difference -= iB;
}

KORMath3x3Matrix operator*(const KORMath3x3Matrix& iA, const KORMath3x3Matrix& iB)
{
  return KORMath3x3Matrix(iA * iB.GetColumn(0), iA * iB.GetColumn(1), iA * iB.GetColumn(2));
}

KORMath3x3Matrix operator*(double iFactor, const KORMath3x3Matrix& iA)
{
  KORMath3x3Matrix product = iA;
  return product *= iFactor;
}

KORMathVector operator*(const KORMath3x3Matrix& iA, const KORMathVector& iV)
{
  return KORMathVector(iA.GetRow(0) * iV, iA.GetRow(1) * iV, iA.GetRow(2) * iV);
}
