#include "KORTorusTrigFunctions.h"

#include "KORIsClassName.h"

#include <cmath>

void KORTorusTrigFunctions::Init(double iMajorRadius, double iMinorRadius, double iUScale, double iVScale)
{
  _majorRadius = iMajorRadius;
  _minorRadius = iMinorRadius;
  _uScale = iUScale;
  _vScale = iVScale;
  _inverseUScale = 1.0 / iUScale;
  _inverseVScale = 1.0 / iVScale;
}

KORTorusTrigFunctions::Values KORTorusTrigFunctions::At(double iU, double iV) const
{
  const double theta = iU * _inverseUScale;
  const double phi = iV * _inverseVScale;
  Values values;
  values.cosTheta = std::cos(theta);
  values.sinTheta = std::sin(theta);
  values.rCosPhi = _minorRadius * std::cos(phi);
  values.rSinPhi = _minorRadius * std::sin(phi);
  values.rho = _majorRadius + values.rCosPhi;
  return values;
}

int KORTorusTrigFunctions::IsAKindOf(const char* iClassName) const
{
  return KORIsClassName(iClassName, "KORTorusTrigFunctions") || KORMathFunctionXY::IsAKindOf(iClassName);
}

int KORTorusTrigFunctions::IsOption(long iMask) const { return (iMask & ~0x17L) == 0 ? 1 : 0; }

const char* KORTorusTrigFunctions::IsA() const { return "KORTorusTrigFunctions"; }

KORMathFunctionXY* KORTorusTrigFunctions::Duplicate() const { return new KORTorusTrigFunctions(*this); }

double KORTorusTrigFunctions::Eval(const double&, const double&) const { return 0.0; }

void KORTorusTrigFunctions::Eval(const double&, const double&, long, double*, double*, double*, double*, double*,
                                 double*) const
{
}
