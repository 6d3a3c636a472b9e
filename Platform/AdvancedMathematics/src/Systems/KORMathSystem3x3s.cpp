#include "KORMathSystem3x3s.h"

#include "FunctionsXY/KORDifferenceSteps.h"
#include "KORClassNameMacros.h"
#include "KORMathIntervalND.h"
#include "KORMathNxNFullMatrix.h"
#include "KORSystemSupport.h"

#include <cstring>
#include <vector>

KORMathSystem3x3s::KORMathSystem3x3s()
  : KORMathSystem(3)
{
}

KORImplementIsA(KORMathSystem3x3s, KORMathSystem)

void KORMathSystem3x3s::Eval(const double* iX, double* oF) const
{
  double f[3], g[3];
  EvalF(iX[0], iX[1], 1, f, nullptr, nullptr, nullptr, nullptr, nullptr);
  EvalG(iX[2], 1, g, nullptr, nullptr);
  for (long i = 0; i < 3; ++i)
    oF[i] = f[i] - g[i];
}

void KORMathSystem3x3s::Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  if (oJacobian->GetDimension() != 3)
    oJacobian->Resize(3);
  double f[3], fu[3], fv[3], g[3], gt[3];
  EvalF(iX[0], iX[1], 3, f, fu, fv, nullptr, nullptr, nullptr);
  EvalG(iX[2], 3, g, gt, nullptr);
  for (long i = 0; i < 3; ++i)
  {
    oF[i] = f[i] - g[i];
    oJacobian->SetCoef(i, 0, fu[i]);
    oJacobian->SetCoef(i, 1, fv[i]);
    oJacobian->SetCoef(i, 2, -gt[i]);
  }
}

void KORMathSystem3x3s::EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const
{
  double values[3];
  Eval(iX, values, oJacobian);
}

double KORMathSystem3x3s::EvalFirstDerivUEquationF(long iCoordinate, const double& iU, const double& iV) const
{
  const double step = KORDifferenceSteps::Step(iU, KORDifferenceSteps::kFirst);
  return (EvalEquationF(iCoordinate, iU + step, iV) - EvalEquationF(iCoordinate, iU - step, iV)) / (2.0 * step);
}

double KORMathSystem3x3s::EvalFirstDerivVEquationF(long iCoordinate, const double& iU, const double& iV) const
{
  const double step = KORDifferenceSteps::Step(iV, KORDifferenceSteps::kFirst);
  return (EvalEquationF(iCoordinate, iU, iV + step) - EvalEquationF(iCoordinate, iU, iV - step)) / (2.0 * step);
}

void KORMathSystem3x3s::EvalEquationF(long iCoordinate, const KORMathIntervalND& iBox, const long* iCounts,
                                      double* oValues) const
{
  EvalEquationF(iCoordinate, iBox, iCounts, oValues, nullptr, nullptr);
}

void KORMathSystem3x3s::EvalEquationF(long iCoordinate, const KORMathIntervalND& iBox, const long* iCounts,
                                      double* oValues, double* oDerivU, double* oDerivV) const
{
  const long countU = std::max(1L, iCounts[0]);
  const long countV = std::max(1L, iCounts[1]);
  for (long i = 0; i < countU; ++i)
    for (long j = 0; j < countV; ++j)
    {
      const double u = KORMathGridNode(iBox.GetInterval(0), countU, i);
      const double v = KORMathGridNode(iBox.GetInterval(1), countV, j);
      const long k = i * countV + j;
      oValues[k] = EvalEquationF(iCoordinate, u, v);
      if (oDerivU)
        oDerivU[k] = EvalFirstDerivUEquationF(iCoordinate, u, v);
      if (oDerivV)
        oDerivV[k] = EvalFirstDerivVEquationF(iCoordinate, u, v);
    }
}

double KORMathSystem3x3s::EvalFirstDerivEquationG(long iCoordinate, const double& iT) const
{
  const double step = KORDifferenceSteps::Step(iT, KORDifferenceSteps::kFirst);
  return (EvalEquationG(iCoordinate, iT + step) - EvalEquationG(iCoordinate, iT - step)) / (2.0 * step);
}

void KORMathSystem3x3s::EvalEquationG(long iCoordinate, const KORMathInterval& iT, long iCount, double* oValues) const
{
  EvalEquationG(iCoordinate, iT, iCount, oValues, nullptr);
}

void KORMathSystem3x3s::EvalEquationG(long iCoordinate, const KORMathInterval& iT, long iCount, double* oValues,
                                      double* oDeriv) const
{
  const long count = std::max(1L, iCount);
  for (long k = 0; k < count; ++k)
  {
    const double t = KORMathGridNode(iT, count, k);
    oValues[k] = EvalEquationG(iCoordinate, t);
    if (oDeriv)
      oDeriv[k] = EvalFirstDerivEquationG(iCoordinate, t);
  }
}

void KORMathSystem3x3s::EvalF(const double& iU, const double& iV, long iOptions, double* oF, double* oFu, double* oFv,
                              double* oFuu, double* oFuv, double* oFvv) const
{
  for (long i = 0; i < 3; ++i)
  {
    if ((iOptions & 1) && oF)
      oF[i] = EvalEquationF(i, iU, iV);
    if ((iOptions & 2) && oFu && oFv)
    {
      oFu[i] = EvalFirstDerivUEquationF(i, iU, iV);
      oFv[i] = EvalFirstDerivVEquationF(i, iU, iV);
    }
    if ((iOptions & 4) && oFuu && oFuv && oFvv)
    {
      const double du = KORDifferenceSteps::Step(iU, KORDifferenceSteps::kSecond);
      const double dv = KORDifferenceSteps::Step(iV, KORDifferenceSteps::kSecond);
      oFuu[i] = (EvalFirstDerivUEquationF(i, iU + du, iV) - EvalFirstDerivUEquationF(i, iU - du, iV)) / (2.0 * du);
      oFuv[i] = (EvalFirstDerivUEquationF(i, iU, iV + dv) - EvalFirstDerivUEquationF(i, iU, iV - dv)) / (2.0 * dv);
      oFvv[i] = (EvalFirstDerivVEquationF(i, iU, iV + dv) - EvalFirstDerivVEquationF(i, iU, iV - dv)) / (2.0 * dv);
    }
  }
}

void KORMathSystem3x3s::EvalG(const double& iT, long iOptions, double* oG, double* oGt, double* oGtt) const
{
  for (long i = 0; i < 3; ++i)
  {
    if ((iOptions & 1) && oG)
      oG[i] = EvalEquationG(i, iT);
    if ((iOptions & 2) && oGt)
      oGt[i] = EvalFirstDerivEquationG(i, iT);
    if ((iOptions & 4) && oGtt)
    {
      const double step = KORDifferenceSteps::Step(iT, KORDifferenceSteps::kSecond);
      oGtt[i] = (EvalFirstDerivEquationG(i, iT + step) - EvalFirstDerivEquationG(i, iT - step)) / (2.0 * step);
    }
  }
}

// The grid of (u, v, t) from the grid of F over (u, v) and the samples of G over t.
bool KORMathSystem3x3s::EvalOnGrid(const KORMathIntervalND& iBox, const long* iCounts, double* oF,
                                   double* oJacobian) const
{
  const long countUV = iCounts[0] * iCounts[1];
  const long countT = iCounts[2];
  KORMathIntervalND plane(2);
  plane.SetInterval(0, iBox.GetInterval(0));
  plane.SetInterval(1, iBox.GetInterval(1));
  std::vector<double> f(static_cast<std::size_t>(9 * countUV)), g(static_cast<std::size_t>(6 * countT));
  for (long i = 0; i < 3; ++i)
  {
    EvalEquationF(i, plane, iCounts, &f[3 * i * countUV], &f[(3 * i + 1) * countUV], &f[(3 * i + 2) * countUV]);
    EvalEquationG(i, iBox.GetInterval(2), countT, &g[2 * i * countT], &g[(2 * i + 1) * countT]);
  }
  for (long uv = 0; uv < countUV; ++uv)
    for (long t = 0; t < countT; ++t)
    {
      const long node = uv * countT + t;
      for (long i = 0; i < 3; ++i)
      {
        oF[3 * node + i] = f[3 * i * countUV + uv] - g[2 * i * countT + t];
        double* row = oJacobian + 9 * node + 3 * i;
        row[0] = f[(3 * i + 1) * countUV + uv];
        row[1] = f[(3 * i + 2) * countUV + uv];
        row[2] = -g[(2 * i + 1) * countT + t];
      }
    }
  return true;
}
