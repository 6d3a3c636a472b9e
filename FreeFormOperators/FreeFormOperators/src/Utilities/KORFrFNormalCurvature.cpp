#include "KORFrFNormalCurvature.h"

#include "KORFrFOpeInputError.h"
#include "KORMathConstants.h"
#include "KORMathDifferentialGeometry.h"
#include "KORMathDirection.h"
#include "KORMathFunctionXY.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>

namespace
{
struct KORFrFSurfaceJet
{
  KORMathVector su, sv, suu, suv, svv;
};

// Step 3 on: the curvature from the derivatives, once the direction is known to be tangent.
double CurvatureFromJet(const KORFrFSurfaceJet& iJet, const KORMathVector& iDir)
{
  const KORMathVector n = iJet.su ^ iJet.sv;
  const double length = n.Norm();
  const KORMathVector a = iDir ^ iJet.sv;
  const KORMathVector b = iJet.su ^ iDir;
  double lambda = a.Norm() / length;
  double mu = b.Norm() / length;
  if (n * a < 0.0)
    lambda = -lambda;
  if (n * b < 0.0)
    mu = -mu;
  const double size = std::hypot(lambda, mu);
  if (size <= 0.0)
    KORFrFRaise(0x20011, __FILE__, __LINE__, "Surf", "Dir");
  lambda /= size;
  mu /= size;
  double e = 0, f = 0, g = 0, l = 0, m = 0, nn = 0;
  FirstFundamentalForm(iJet.su, iJet.sv, e, f, g);
  SecondFundamentalForm(iJet.su, iJet.sv, iJet.suu, iJet.suv, iJet.svv, l, m, nn);
  const double first = e * lambda * lambda + 2.0 * f * lambda * mu + g * mu * mu;
  if (std::fabs(first) < KOREpsg)
    KORFrFRaise(0x20011, __FILE__, __LINE__, "Surf", "Dir");
  return (l * lambda * lambda + 2.0 * m * lambda * mu + nn * mu * mu) / first;
}

void RaiseIfDegenerate(const KORFrFSurfaceJet& iJet)
{
  if ((iJet.su ^ iJet.sv).Norm() < KOREpsg)
    KORFrFRaise(0x20010, __FILE__, __LINE__, "Surf", "SurParam");
}
} // namespace

double EvalNormalCurvature(KORSurface* iSurface, KORSurParam iParam, KORMathDirection* iDir)
{
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "EvalNormalCurvature", "KORSurface");
  if (!iDir)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "EvalNormalCurvature", "KORMathDirection");
  KORMathDirection normal;
  iSurface->EvalNormal(iParam, normal);
  if (std::fabs(normal * *iDir) > 10.0 * KOREpsg)
    KORFrFRaise(0x2000f, __FILE__, __LINE__, "Dir", "Surf", "SurParam");
  KORFrFSurfaceJet jet;
  iSurface->EvalFirstDeriv(iParam, jet.su, jet.sv);
  iSurface->EvalSecondDeriv(iParam, jet.suu, jet.suv, jet.svv);
  RaiseIfDegenerate(jet);
  return CurvatureFromJet(jet, *iDir);
}

double FastEvalNormalCurvature(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ,
                               double iU, double iV, const KORMathVector& iDir)
{
  double f[3][6] = {};
  const KORMathFunctionXY* functions[3] = {iX, iY, iZ};
  for (int k = 0; k < 3; ++k)
    functions[k]->Eval(iU, iV, 6, nullptr, &f[k][0], &f[k][1], &f[k][2], &f[k][3], &f[k][4]);
  KORFrFSurfaceJet jet;
  jet.su = KORMathVector(f[0][0], f[1][0], f[2][0]);
  jet.sv = KORMathVector(f[0][1], f[1][1], f[2][1]);
  jet.suu = KORMathVector(f[0][2], f[1][2], f[2][2]);
  jet.suv = KORMathVector(f[0][3], f[1][3], f[2][3]);
  jet.svv = KORMathVector(f[0][4], f[1][4], f[2][4]);
  RaiseIfDegenerate(jet);
  const KORMathVector n = jet.su ^ jet.sv;
  if (std::fabs(n * iDir) > n.Norm() * KOREpsg)
    KORFrFRaise(0x2000f, __FILE__, __LINE__, "Dir", "Surf", "SurParam");
  return CurvatureFromJet(jet, iDir);
}
