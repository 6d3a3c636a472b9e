#include "KORSurfaceCurvatureFunction.h"

#include "KORClassNameMacros.h"
#include "KORMathConstants.h"
#include "KORMathDifferentialGeometry.h"

#include <cmath>

namespace
{
// The two principal curvatures, larger first, from the fundamental forms and W = EG - F^2 > 0.
void CurvaturePair(double iE, double iF, double iG, double iL, double iM, double iN, double iW, double& oLarger,
                   double& oSmaller)
{
  // Parameter lines along the principal directions: the quotients are exact and cost no root.
  if ((std::fabs(iE) + std::fabs(iG)) * KOREpsg > std::fabs(iF) && KOREpsg * (std::fabs(iL) + std::fabs(iN)) >= std::fabs(iM))
  {
    const double alongU = iL / iE;
    const double alongV = iN / iG;
    oLarger = alongU >= alongV ? alongU : alongV;
    oSmaller = alongU >= alongV ? alongV : alongU;
    return;
  }
  // Roots of W k^2 + b k + c, the second one from the product so that neither loses digits.
  const double b = 2. * iM * iF - iN * iE - iL * iG;
  const double c = iL * iN - iM * iM;
  oLarger = oSmaller = 0.;
  if (b == 0. && c == 0.)
    return;
  const double d = b * b - 4. * iW * c;
  const double s = d >= 0. ? std::sqrt(d) : 0.;
  const double x0 = b > 0. ? -b - s : s - b;
  // b = 0 with a rounding-negative discriminant: a double root at -b / 2W = 0.
  if (x0 == 0.)
    return;
  const double first = x0 / (2. * iW);
  const double second = (b * b - d) / (2. * iW * x0);
  oLarger = b > 0. ? second : first;
  oSmaller = b > 0. ? first : second;
}
} // namespace

KORSurfaceCurvatureFunction::KORSurfaceCurvatureFunction(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                                                         const KORMathFunctionXY* iZ, KORCurvatureType iType)
  : _coordinates{iX, iY, iZ}
  , _type(iType)
{
}

KORImplementIsA(KORSurfaceCurvatureFunction, KORMathFunctionXY)

KORMathFunctionXY* KORSurfaceCurvatureFunction::Duplicate() const
{
  return new KORSurfaceCurvatureFunction(*this);
}

double KORSurfaceCurvatureFunction::Eval(const double& iU, const double& iV) const
{
  if (_type < KORGaussianCurvature || _type > KORSmallerPrincipalCurvature)
    return 0.;
  double du[3], dv[3], duu[3], duv[3], dvv[3];
  for (int i = 0; i < 3; ++i)
    _coordinates[i]->Eval(iU, iV, OptionFirstDeriv | OptionSecondDeriv, nullptr, &du[i], &dv[i], &duu[i], &duv[i],
                          &dvv[i]);
  const KORMathVector pu(du[0], du[1], du[2]), pv(dv[0], dv[1], dv[2]);
  const KORMathVector puu(duu[0], duu[1], duu[2]), puv(duv[0], duv[1], duv[2]), pvv(dvv[0], dvv[1], dvv[2]);
  const KORMathVector cross = pu ^ pv;
  const double w = cross * cross;
  if (w == 0.)
    return 0.;
  double e, f, g, l, m, n;
  FirstFundamentalForm(pu, pv, e, f, g);
  SecondFundamentalForm(pu, pv, puu, puv, pvv, l, m, n);
  if (_type == KORGaussianCurvature)
    return (l * n - m * m) / w;
  if (_type == KORMeanCurvature)
    return (n * e - 2. * m * f + l * g) * 0.5 / w;
  double larger, smaller;
  CurvaturePair(e, f, g, l, m, n, w, larger, smaller);
  return _type == KORLargerPrincipalCurvature ? larger : smaller;
}

KORMathFunctionXY* CreateSurfaceCurvatureFunction(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                                                  const KORMathFunctionXY* iZ, KORCurvatureType iType)
{
  return new KORSurfaceCurvatureFunction(iX, iY, iZ, iType);
}
