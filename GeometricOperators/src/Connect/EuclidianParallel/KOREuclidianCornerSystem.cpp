#include "KOREuclidianCornerSystem.h"

#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathMxNFullMatrix.h"
#include "KORSurface.h"

namespace
{
constexpr double kCornerRootTolerance = 0.000001;
}

KOREuclidianCornerSystem::KOREuclidianCornerSystem(const KORMathPoint& iPoint, KORSurface* iSurface, double iRadius)
  : KORMathImplicitSystem(2), _use(iSurface), _point(iPoint), _radius(iRadius)
{
  iSurface->GetGlobalEquation(_s[0], _s[1], _s[2]);
}

KOREuclidianCornerSystem::~KOREuclidianCornerSystem() = default;

void KOREuclidianCornerSystem::Eval(const double* iX, double* oF) const
{
  const double p[3] = {_point.GetX(), _point.GetY(), _point.GetZ()};
  double sum = 0.0;
  for (int k = 0; k < 3; ++k)
  {
    const double d = _s[k]->Eval(iX[0], iX[1]) - p[k];
    sum += d * d;
  }
  oF[0] = sum - _radius * _radius;
}

void KOREuclidianCornerSystem::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  if (oJacobian->GetNumberOfRows() != 1 || oJacobian->GetNumberOfColumns() != 2)
    oJacobian->Resize(1, 2);
  const double p[3] = {_point.GetX(), _point.GetY(), _point.GetZ()};
  double sum = 0.0;
  double ju = 0.0;
  double jv = 0.0;
  for (int k = 0; k < 3; ++k)
  {
    double s = 0.0;
    double su = 0.0;
    double sv = 0.0;
    _s[k]->Eval(iX[0], iX[1], 3, &s, &su, &sv, nullptr, nullptr, nullptr);
    const double d = s - p[k];
    sum += d * d;
    ju += 2.0 * d * su;
    jv += 2.0 * d * sv;
  }
  oF[0] = sum - _radius * _radius;
  oJacobian->SetCoef(0, 0, ju);
  oJacobian->SetCoef(0, 1, jv);
}

void KOREuclidianCornerSystem::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  double f = 0.0;
  Eval(iX, &f, oJacobian);
}

bool KOREuclidianCornerSystem::IsNull(const double*, const double* iF, double& oNorm,
                                      const KORMathMxNFullMatrix*) const
{
  oNorm = iF[0] * iF[0];
  if (oNorm <= KORSquareEpsg)
  {
    oNorm = 0.0;
    return true;
  }
  return oNorm <= kCornerRootTolerance;
}
