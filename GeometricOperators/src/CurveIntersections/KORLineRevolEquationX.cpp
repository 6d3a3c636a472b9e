#include "CurveIntersections/KORLineRevolEquationX.h"

#include "KORClassNameMacros.h"

#include <cmath>
#include <cstring>
#include <new>

KORLineRevolEquationX::KORLineRevolEquationX(const KORMathFunctionX* const (&iProfile)[3], double iA, double iB,
                                             double iC, double iD)
  : KORArcDistanceFunctionX(iProfile)
{
  SetCoefficients(iA, iB, iC, iD);
}

KORLineRevolEquationX::KORLineRevolEquationX(const KORMathFunctionX* const (&iProfile)[3],
                                             const double (&iOrigin)[3], const double (&iDirection)[3])
  : KORArcDistanceFunctionX(iProfile)
{
  // Height z = I + m t and squared radius (A + p t)^2 + (E + q t)^2, t eliminated.
  const double m = iDirection[2];
  const double b = iDirection[0] * iDirection[0] + iDirection[1] * iDirection[1];
  const double height = iOrigin[2];
  const double c = 2.0 * (m * (iOrigin[0] * iDirection[0] + iOrigin[1] * iDirection[1]) - b * height);
  const double d = m * m * (iOrigin[0] * iOrigin[0] + iOrigin[1] * iOrigin[1]) - b * height * height - c * height;
  SetCoefficients(m * m, b, c, d);
}

void KORLineRevolEquationX::SetCoefficients(double iA, double iB, double iC, double iD)
{
  const double norm = std::sqrt(iA * iA + iB * iB + iC * iC + iD * iD);
  const double scale = norm > 0.0 ? 1.0 / norm : 1.0;
  _coefficients[0] = scale * iA;
  _coefficients[1] = scale * iB;
  _coefficients[2] = scale * iC;
  _coefficients[3] = scale * iD;
}

KORImplementIsA(KORLineRevolEquationX, KORMathFunctionX)

int KORLineRevolEquationX::IsATypeOf(const char*) const { return 0; }

KORMathFunctionX* KORLineRevolEquationX::Duplicate() const { return new (std::nothrow) KORLineRevolEquationX(*this); }

void KORLineRevolEquationX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  KORCurveJet jet;
  jet.Read(_curve, iT, iMask);
  const double a = _coefficients[0];
  const double b = _coefficients[1];
  const double c = _coefficients[2];
  const double d = _coefficients[3];
  const double* p = jet.p;
  const double* d1 = jet.d1;
  const double* d2 = jet.d2;
  if ((iMask & 0x1) && oF)
    *oF = a * (p[0] * p[0] + p[1] * p[1]) - b * p[2] * p[2] - c * p[2] - d;
  if ((iMask & 0x2) && oD1)
    *oD1 = 2.0 * a * (p[0] * d1[0] + p[1] * d1[1]) - 2.0 * b * p[2] * d1[2] - c * d1[2];
  if ((iMask & 0x4) && oD2)
    *oD2 = 2.0 * a * (p[0] * d2[0] + p[1] * d2[1] + d1[0] * d1[0] + d1[1] * d1[1]) -
           2.0 * b * (d1[2] * d1[2] + p[2] * d2[2]) - c * d2[2];
}
