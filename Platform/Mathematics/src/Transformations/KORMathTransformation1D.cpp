#include "KORMathTransformation1D.h"

#include "KORClassNameMacros.h"


#include <cmath>

KORMathTransformation1D::KORMathTransformation1D(double iP0, double iQ0, double iP1, double iQ1)
{
  if (iP0 != iP1)
    _a = (iQ1 - iQ0) / (iP1 - iP0);
  _b = iQ0 - _a * iP0;
}

KORImplementRootIsA(KORMathTransformation1D)

void KORMathTransformation1D::GetCoef(double oCoef[2]) const
{
  oCoef[0] = _a;
  oCoef[1] = _b;
}

void KORMathTransformation1D::SetCoef(const double iCoef[2]) { SetCoef(iCoef[0], iCoef[1]); }

void KORMathTransformation1D::SetCoef(double iA, double iB)
{
  _a = iA;
  _b = iB;
}

bool KORMathTransformation1D::Inverse(KORMathTransformation1D& oInverse) const
{
  if (_a == 0.)
    return false;
  oInverse = KORMathTransformation1D(1. / _a, -_b / _a);
  return true;
}

bool KORMathTransformation1D::IsIdentity(double iTolerance) const
{
  return std::fabs(_a - 1.) <= iTolerance && std::fabs(_b) <= iTolerance;
}

KORMathTransformation1D operator*(const KORMathTransformation1D& iFirst, const KORMathTransformation1D& iSecond)
{
  return KORMathTransformation1D(iFirst.GetMatrix1D() * iSecond.GetMatrix1D(), iFirst.Apply(iSecond.GetVector1D()));
}
