#ifndef KORCubicSpaceCurve_h
#define KORCubicSpaceCurve_h

#include "KORMathFunctionX.h"
#include "KORMathPolynomX.h"

// The space curve (1 + t, t^2 - 2, t^3) as three polynomials, with its closed form.
struct KORCubicSpaceCurve
{
  const double cx[2] = {1.0, 1.0};
  const double cy[3] = {-2.0, 0.0, 1.0};
  const double cz[4] = {0.0, 0.0, 0.0, 1.0};
  KORMathPolynomX x{1, cx};
  KORMathPolynomX y{2, cy};
  KORMathPolynomX z{3, cz};
  const KORMathFunctionX* const functions[3] = {&x, &y, &z};

  void Curve(double iT, double* oC) const { oC[0] = 1.0 + iT, oC[1] = iT * iT - 2.0, oC[2] = iT * iT * iT; }
};

// The central difference of iF at iX.
inline double KORCentralDifference(const auto& iF, double iX, double iStep)
{
  return (iF(iX + iStep) - iF(iX - iStep)) / (2 * iStep);
}

#endif
