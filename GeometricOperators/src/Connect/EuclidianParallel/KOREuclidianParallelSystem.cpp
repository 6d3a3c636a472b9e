#include "KOREuclidianParallelSystem.h"

#include "KORCurve.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathMxNFullMatrix.h"
#include "KORSurface.h"

namespace
{
// A guide tangent shorter than this (squared) takes the Jacobian a little further on.
constexpr double kParallelLeastTangent = 0.00001;
constexpr double kParallelRetryStep = 0.01;
constexpr int kParallelRetries = 10;

double KORParallelDot(const double* iA, const double* iB) { return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2]; }
} // namespace

KOREuclidianParallelSystem::KOREuclidianParallelSystem(KORCurve* iGuide, KORSurface* iSurface,
                                                       const KORMathFunctionX* iRadius)
  : KORMathImplicitSystem(3), _guideUse(iGuide), _surfaceUse(iSurface), _radius(iRadius)
{
  iGuide->GetGlobalEquation(_c[0], _c[1], _c[2]);
  iSurface->GetGlobalEquation(_s[0], _s[1], _s[2]);
}

KOREuclidianParallelSystem::~KOREuclidianParallelSystem() = default;

void KOREuclidianParallelSystem::Guide(double iT, double* oC, double* oD1, double* oD2) const
{
  for (int k = 0; k < 3; ++k)
    _c[k]->Eval(iT, 7, oC + k, oD1 + k, oD2 + k);
}

void KOREuclidianParallelSystem::Eval(const double* iX, double* oF) const
{
  double c[3];
  double d1[3];
  double d2[3];
  Guide(iX[0], c, d1, d2);
  double d[3];
  for (int k = 0; k < 3; ++k)
    d[k] = _s[k]->Eval(iX[1], iX[2]) - c[k];
  const double r = _radius->Eval(iX[0]);
  oF[0] = KORParallelDot(d1, d);
  oF[1] = KORParallelDot(d, d) - r * r;
}

void KOREuclidianParallelSystem::Fill(const double* iX, double iT, double* oF, KORMathMxNFullMatrix& oJacobian) const
{
  double c[3];
  double d1[3];
  double d2[3];
  Guide(iT, c, d1, d2);
  double d[3];
  double su[3];
  double sv[3];
  for (int k = 0; k < 3; ++k)
  {
    double s = 0.0;
    _s[k]->Eval(iX[1], iX[2], 3, &s, su + k, sv + k, nullptr, nullptr, nullptr);
    d[k] = s - c[k];
  }
  double r = 0.0;
  double dr = 0.0;
  _radius->Eval(iT, 3, &r, &dr, nullptr);
  if (oF)
  {
    oF[0] = KORParallelDot(d1, d);
    oF[1] = KORParallelDot(d, d) - r * r;
  }
  oJacobian.SetCoef(0, 0, KORParallelDot(d2, d) - KORParallelDot(d1, d1));
  oJacobian.SetCoef(0, 1, KORParallelDot(su, d1));
  oJacobian.SetCoef(0, 2, KORParallelDot(sv, d1));
  oJacobian.SetCoef(1, 0, -2.0 * (KORParallelDot(d, d1) + r * dr));
  oJacobian.SetCoef(1, 1, 2.0 * KORParallelDot(d, su));
  oJacobian.SetCoef(1, 2, 2.0 * KORParallelDot(d, sv));
}

void KOREuclidianParallelSystem::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  if (oJacobian->GetNumberOfRows() != 2 || oJacobian->GetNumberOfColumns() != 3)
    oJacobian->Resize(2, 3);
  double c[3];
  double d1[3];
  double d2[3];
  Guide(iX[0], c, d1, d2);
  Fill(iX, iX[0], oF, *oJacobian);
  if (KORParallelDot(d1, d1) >= kParallelLeastTangent)
    return;
  EvalJacobian(iX, oJacobian);
}

void KOREuclidianParallelSystem::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  if (oJacobian->GetNumberOfRows() != 2 || oJacobian->GetNumberOfColumns() != 3)
    oJacobian->Resize(2, 3);
  double t = iX[0];
  for (int retry = 0; retry < kParallelRetries; ++retry)
  {
    t = iX[0] + kParallelRetryStep * retry;
    double c[3];
    double d1[3];
    double d2[3];
    Guide(t, c, d1, d2);
    if (KORParallelDot(d1, d1) >= kParallelLeastTangent)
      break;
  }
  Fill(iX, t, nullptr, *oJacobian);
}
