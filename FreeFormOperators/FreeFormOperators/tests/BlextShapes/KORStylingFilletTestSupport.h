#ifndef KORStylingFilletTestSupport_h
#define KORStylingFilletTestSupport_h

#include "KORCapturedOutput.h"
#include "KORMathVector.h"

#include <cmath>
#include <vector>

// Captures the modeler's standard output and restores it on every exit.
using KORStylingFilletOutput = KORCapturedOutput;

// Closed-form Bezier evaluation for the styling-fillet tests, independent of the library's bases.
namespace KORStylingFilletBezier
{
inline double Binomial(int iN, int iK)
{
  double value = 1.0;
  for (int j = 1; j <= iK; ++j)
    value = value * (iN - iK + j) / j;
  return value;
}

inline double Bernstein(int iN, int iI, double iT)
{
  if (iI < 0 || iI > iN)
    return 0.0;
  return Binomial(iN, iI) * std::pow(iT, iI) * std::pow(1.0 - iT, iN - iI);
}

// Points of a polygon of iCount points, 3 doubles each.
inline std::vector<KORMathVector> Points(const double* iCoords, int iCount)
{
  std::vector<KORMathVector> points;
  for (int i = 0; i < iCount; ++i)
    points.emplace_back(iCoords[3 * i], iCoords[3 * i + 1], iCoords[3 * i + 2]);
  return points;
}

// First and second derivatives of the Bezier curve of the points at t.
inline void Derivatives(const std::vector<KORMathVector>& iP, double iT, KORMathVector& oD1, KORMathVector& oD2)
{
  const int n = static_cast<int>(iP.size()) - 1;
  oD1 = KORMathVector();
  oD2 = KORMathVector();
  for (int i = 0; i < n; ++i)
    oD1 += (n * Bernstein(n - 1, i, iT)) * (iP[i + 1] - iP[i]);
  for (int i = 0; i + 1 < n; ++i)
    oD2 += (n * (n - 1) * Bernstein(n - 2, i, iT)) * (iP[i + 2] - 2.0 * iP[i + 1] + iP[i]);
}

inline double Curvature(const std::vector<KORMathVector>& iP, double iT)
{
  KORMathVector d1;
  KORMathVector d2;
  Derivatives(iP, iT, d1, d2);
  const double speed = d1.Norm();
  return (d1 ^ d2).Norm() / (speed * speed * speed);
}

inline double Curvature(const double* iCoords, int iCount, double iT)
{
  return Curvature(Points(iCoords, iCount), iT);
}
} // namespace KORStylingFilletBezier

#endif
