#include "KORMathHermiteQuintic.h"
#include "KORMathPointsToCubic.h"

void KORMathHermiteQuintic(double iY0, double iD0, double iS0, double iY1, double iD1, double iS1, double iLength,
                           double* oCoefficients)
{
  const double h = iLength;
  oCoefficients[0] = iY0;
  oCoefficients[1] = iD0;
  oCoefficients[2] = 0.5 * iS0;
  if (h == 0.0)
  {
    oCoefficients[3] = oCoefficients[4] = oCoefficients[5] = 0.0;
    return;
  }
  KORMathHermiteQuinticHigh(iY0, iD0, iS0, iY1, iD1, iS1, h, oCoefficients + 3);
}

KORMathQuinticX KORMathHermiteQuintic(double iY0, double iD0, double iS0, double iY1, double iD1, double iS1,
                                      double iLength)
{
  double coefficients[6];
  KORMathHermiteQuintic(iY0, iD0, iS0, iY1, iD1, iS1, iLength, coefficients);
  return KORMathQuinticX(coefficients);
}

void KORMathHermiteQuinticBasis(double iRatio, double iLength, double* oBasis)
{
  const double s = iRatio;
  const double r = 1.0 - s;
  const double h = iLength;
  const double s3 = s * s * s;
  const double r3 = r * r * r;
  oBasis[0] = r3 * (1.0 + 3.0 * s + 6.0 * s * s);
  oBasis[1] = h * s * r3 * (1.0 + 3.0 * s);
  oBasis[2] = 0.5 * h * h * s * s * r3;
  oBasis[3] = s3 * (6.0 * s * s - 15.0 * s + 10.0);
  oBasis[4] = h * s3 * (3.0 * s - 4.0) * r;
  oBasis[5] = 0.5 * h * h * s3 * r * r;
}

void KORMathPointsToCubic(double iY0, double iD0, double iY1, double iD1, double iLength, double* oCoefficients)
{
  const double h = iLength;
  oCoefficients[0] = iY0;
  oCoefficients[1] = iD0;
  if (h == 0.0)
  {
    oCoefficients[2] = oCoefficients[3] = 0.0;
    return;
  }
  const double secant = (iY1 - iY0) / h;
  oCoefficients[2] = (3.0 * secant - 2.0 * iD0 - iD1) / h;
  oCoefficients[3] = (iD0 + iD1 - 2.0 * secant) / (h * h);
}

KORMathPolynomX KORMathPointsToCubic(double iY0, double iD0, double iY1, double iD1, double iLength)
{
  double coefficients[4];
  KORMathPointsToCubic(iY0, iD0, iY1, iD1, iLength, coefficients);
  return KORMathPolynomX(3, coefficients);
}
