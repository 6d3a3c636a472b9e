#include "KORLocalAnalysis2D.h"

#include "KORMathConstants.h"
#include "KORMathDifferentialGeometry.h"
#include "KORSurface.h"

#include <cmath>

KORLocalAnalysis2D::KORLocalAnalysis2D(const KORSurface* iSurface, const KORSurParam& iParam)
  : _surface(iSurface), _param(iParam)
{
}

KORLocalAnalysis2D::KORLocalAnalysis2D(const KORLocalAnalysis2D& iOther)
  : _surface(iOther._surface), _param(iOther._param)
{
}

KORLocalAnalysis2D& KORLocalAnalysis2D::operator=(const KORLocalAnalysis2D& iOther)
{
  _surface = iOther._surface;
  _param = iOther._param;
  _firstKnown = _secondKnown = false;
  return *this;
}

void KORLocalAnalysis2D::SetParam(const KORSurParam& iParam)
{
  _param = iParam;
  _firstKnown = _secondKnown = false;
}

void KORLocalAnalysis2D::AreFirstDerivOK()
{
  if (_firstKnown)
    return;
  _surface->EvalFirstDeriv(_param, _su, _sv);
  _firstKnown = true;
}

void KORLocalAnalysis2D::AreFirstAndSecondDerivOK()
{
  AreFirstDerivOK();
  if (_secondKnown)
    return;
  _surface->EvalSecondDeriv(_param, _suu, _suv, _svv);
  _secondKnown = true;
}

void KORLocalAnalysis2D::GetFirstFundamentalForm(double& oE, double& oF, double& oG)
{
  AreFirstDerivOK();
  FirstFundamentalForm(_su, _sv, oE, oF, oG);
}

void KORLocalAnalysis2D::GetSecondFundamentalForm(double& oL, double& oM, double& oN)
{
  AreFirstAndSecondDerivOK();
  SecondFundamentalForm(_su, _sv, _suu, _suv, _svv, oL, oM, oN);
}

double KORLocalAnalysis2D::GetGaussianCurvature()
{
  AreFirstAndSecondDerivOK();
  return GaussianCurvature(_su, _sv, _suu, _suv, _svv);
}

double KORLocalAnalysis2D::GetMeanCurvature()
{
  AreFirstAndSecondDerivOK();
  return MeanCurvature(_su, _sv, _suu, _suv, _svv);
}

void KORLocalAnalysis2D::GetMinMaxCurvature(double& oMin, double& oMax)
{
  const double gaussian = GetGaussianCurvature();
  const double twiceMean = 2.0 * GetMeanCurvature();
  const double spread = std::sqrt(std::fabs(twiceMean * twiceMean - 4.0 * gaussian));
  oMin = (twiceMean - spread) / 2.0;
  oMax = (twiceMean + spread) / 2.0;
}

double KORLocalAnalysis2D::GetCurvatureAlongDirection(const double& iDu, const double& iDv)
{
  AreFirstAndSecondDerivOK();
  double e = 0.0, f = 0.0, g = 0.0, l = 0.0, m = 0.0, n = 0.0;
  FirstFundamentalForm(_su, _sv, e, f, g);
  SecondFundamentalForm(_su, _sv, _suu, _suv, _svv, l, m, n);
  const double first = e * iDu * iDu + 2.0 * f * iDu * iDv + g * iDv * iDv;
  if (std::fabs(first) <= KOREpsilon)
    return 1.0 / KOREpsilon;
  return (l * iDu * iDu + 2.0 * m * iDu * iDv + n * iDv * iDv) / first;
}

long KORLocalAnalysis2D::ProjectVector(KORMathVector& ioVector, double& oDu, double& oDv)
{
  const long regular = IsARegularParam();
  oDu = oDv = 0.0;
  if (!regular)
    return regular;
  double e = 0.0, f = 0.0, g = 0.0;
  GetFirstFundamentalForm(e, f, g);
  const double a = ioVector * _su;
  const double b = ioVector * _sv;
  const double determinant = std::fabs(e * g - f * f);
  oDu = (g * a - f * b) / determinant;
  oDv = (e * b - f * a) / determinant;
  return regular;
}

long KORLocalAnalysis2D::IsARegularParam()
{
  AreFirstDerivOK();
  return IsARegularSurfaceParam(_su, _sv);
}
