#include "KORMathFitting.h"

#include "KORMathConstants.h"
#include "KORMathMxNMatrix.h"
#include "KORMathPoint.h"
#include "KORMathPoint2D.h"
#include "KORMathVector.h"

#include <array>
#include <cmath>

namespace
{
struct KORCentredSums2D
{
  double um = 0.;
  double vm = 0.;
  double suu = 0.;
  double svv = 0.;
  double suv = 0.;
};

KORCentredSums2D CentredSums(long iCount, const KORMathPoint2D* iPoints)
{
  KORCentredSums2D sums;
  for (long i = 0; i < iCount; ++i)
  {
    sums.um += iPoints[i].GetX();
    sums.vm += iPoints[i].GetY();
  }
  sums.um /= static_cast<double>(iCount);
  sums.vm /= static_cast<double>(iCount);
  for (long i = 0; i < iCount; ++i)
  {
    const double a = iPoints[i].GetX() - sums.um;
    const double b = iPoints[i].GetY() - sums.vm;
    sums.suu += a * a;
    sums.svv += b * b;
    sums.suv += a * b;
  }
  return sums;
}

constexpr int kMonomials = 10;

// The monomials (1, x, y, z, xy, xz, yz, x^2, y^2, z^2) of a point.
std::array<double, kMonomials> Monomials(double iX, double iY, double iZ)
{
  return {1., iX, iY, iZ, iX * iY, iX * iZ, iY * iZ, iX * iX, iY * iY, iZ * iZ};
}
} // namespace

int KORMathFitLine2D(long iCount, const KORMathPoint2D* iPoints, double& oF, double& oG, double& oD)
{
  if (iCount < 2)
    return 0;
  const KORCentredSums2D s = CentredSums(iCount, iPoints);
  if (s.suu <= 0. && s.svv <= 0.)
    return 0;
  if (std::fabs(s.svv) >= std::fabs(s.suu))
  {
    oF = -1.;
    oG = s.suv / s.svv;
    oD = s.um - oG * s.vm;
    return 1;
  }
  oF = s.suv / s.suu;
  oG = -1.;
  oD = s.vm - oF * s.um;
  return 1;
}

int KORMathFitCircle2D(long iCount, const KORMathPoint2D* iPoints, KORMathPoint2D& oCentre, double& oRadius)
{
  if (iCount < 3)
    return 0;
  const KORCentredSums2D s = CentredSums(iCount, iPoints);
  double sas = 0.;
  double sbs = 0.;
  for (long i = 0; i < iCount; ++i)
  {
    const double a = iPoints[i].GetX() - s.um;
    const double b = iPoints[i].GetY() - s.vm;
    const double square = a * a + b * b;
    sas += a * square;
    sbs += b * square;
  }
  const double det = s.suu * s.svv - s.suv * s.suv;
  // Collinear points: the determinant vanishes up to rounding of its two products.
  if (!(det > KOREpsg * s.suu * s.svv))
    return 0;
  const KORMathPoint2D centre(s.um + (s.svv * sas / 2. - s.suv * sbs / 2.) / det,
                              s.vm + (s.suu * sbs / 2. - s.suv * sas / 2.) / det);
  double meanSquare = 0.;
  for (long i = 0; i < iCount; ++i)
    meanSquare += iPoints[i].SquareDistanceTo(centre);
  oCentre = centre;
  oRadius = std::sqrt(meanSquare / static_cast<double>(iCount));
  return 1;
}

int KORMathFitPlane(long iCount, const KORMathPoint* iPoints, KORMathPoint& oOrigin, KORMathVector& oNormal)
{
  if (iCount < 3)
    return 0;
  KORMathVector sum;
  for (long i = 0; i < iCount; ++i)
    sum += iPoints[i] - KORMathO;
  const KORMathPoint mean = KORMathO + sum / static_cast<double>(iCount);
  KORMathMxNMatrix scatter(3, 3);
  for (long i = 0; i < iCount; ++i)
  {
    const KORMathVector w = iPoints[i] - mean;
    const double c[3] = {w.GetX(), w.GetY(), w.GetZ()};
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 3; ++k)
        scatter.SetCoef(r, k, scatter.GetCoef(r, k) + c[r] * c[k]);
  }
  KORMathMxNMatrix u;
  KORMathMxNMatrix v;
  double sigma[3];
  if (scatter.SVD(u, sigma, v) != 0 || !(sigma[1] > KOREpsg * sigma[0]))
    return 0;
  oOrigin = mean;
  oNormal = KORMathVector(v.GetCoef(0, 2), v.GetCoef(1, 2), v.GetCoef(2, 2));
  return 1;
}

int KORMathFitQuadric(long iCount, const KORMathPoint* iPoints, double oCoefficients[10])
{
  if (iCount < 1)
    return 0;
  double c[3] = {0., 0., 0.};
  for (long i = 0; i < iCount; ++i)
  {
    c[0] += iPoints[i].GetX();
    c[1] += iPoints[i].GetY();
    c[2] += iPoints[i].GetZ();
  }
  for (double& coordinate : c)
    coordinate /= static_cast<double>(iCount);
  const KORMathPoint mean(c);
  double meanSquare = 0.;
  for (long i = 0; i < iCount; ++i)
    meanSquare += iPoints[i].SquareDistanceTo(mean);
  const double size = std::sqrt(meanSquare / static_cast<double>(iCount));
  const double s = size > 0. ? size : 1.;

  // The moment matrix of the monomials of the normalised points.
  double sums[kMonomials][kMonomials] = {};
  for (long i = 0; i < iCount; ++i)
  {
    const KORMathVector w = (iPoints[i] - mean) / s;
    const std::array<double, kMonomials> m = Monomials(w.GetX(), w.GetY(), w.GetZ());
    for (int r = 0; r < kMonomials; ++r)
      for (int k = r; k < kMonomials; ++k)
        sums[r][k] += m[r] * m[k];
  }
  KORMathMxNMatrix moments(kMonomials, kMonomials);
  for (int r = 0; r < kMonomials; ++r)
    for (int k = r; k < kMonomials; ++k)
    {
      moments.SetCoef(r, k, sums[r][k]);
      moments.SetCoef(k, r, sums[r][k]);
    }
  KORMathMxNMatrix u;
  KORMathMxNMatrix v;
  double sigma[kMonomials];
  if (moments.SVD(u, sigma, v) != 0)
    return 0;
  double q[kMonomials];
  for (int r = 0; r < kMonomials; ++r)
    q[r] = v.GetCoef(r, kMonomials - 1);

  // Back to the points' coordinates: with x' = (x - c) / s, the symmetric matrix A of the quadratic
  // part becomes A / s^2, the linear part b' / s - 2 (A / s^2) c and the constant q0 - b'.c / s +
  // c.(A / s^2).c.
  const double a[3][3] = {{q[7], q[4] / 2., q[5] / 2.}, {q[4] / 2., q[8], q[6] / 2.}, {q[5] / 2., q[6] / 2., q[9]}};
  double scaled[3][3];
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k)
      scaled[r][k] = a[r][k] / (s * s);
  double constant = q[0];
  double linear[3];
  for (int r = 0; r < 3; ++r)
  {
    constant -= q[1 + r] * c[r] / s;
    linear[r] = q[1 + r] / s;
    for (int k = 0; k < 3; ++k)
    {
      linear[r] -= 2. * scaled[r][k] * c[k];
      constant += c[r] * scaled[r][k] * c[k];
    }
  }
  oCoefficients[0] = constant;
  for (int r = 0; r < 3; ++r)
    oCoefficients[1 + r] = linear[r];
  oCoefficients[4] = 2. * scaled[0][1];
  oCoefficients[5] = 2. * scaled[0][2];
  oCoefficients[6] = 2. * scaled[1][2];
  oCoefficients[7] = scaled[0][0];
  oCoefficients[8] = scaled[1][1];
  oCoefficients[9] = scaled[2][2];
  double norm = 0.;
  for (int k = 0; k < kMonomials; ++k)
    norm += oCoefficients[k] * oCoefficients[k];
  norm = std::sqrt(norm);
  for (int k = 0; k < kMonomials; ++k)
    oCoefficients[k] /= norm;
  return 1;
}
