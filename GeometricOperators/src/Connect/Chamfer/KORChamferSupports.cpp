#include "KORChamferSupports.h"

#include "KORMathFunctionXY.h"

#include <cstring>

namespace
{
// A plane's normal is kept only where it is plainly regular: its evaluator never needs the limit
// normal there, whose answer would depend on (u, v).
constexpr double kChamferFlatRegular = 1e-6;

bool KORChamferIsLinear(const KORMathFunctionXY* iFunction)
{
  return iFunction && std::strcmp(iFunction->IsA(), "KORMathLinearXY") == 0;
}
} // namespace

KORChamferSupports::KORChamferSupports(const KORMathFunctionXY* const iFirst[3],
                                       const KORMathFunctionXY* const iSecond[3])
{
  for (int c = 0; c < 3; ++c)
  {
    _functions[0][c] = iFirst[c];
    _functions[1][c] = iSecond[c];
  }
  _normals[0].SetEquations(iFirst[0], iFirst[1], iFirst[2]);
  _normals[1].SetEquations(iSecond[0], iSecond[1], iSecond[2]);
  KeepFlatNormal(0);
  KeepFlatNormal(1);
}

void KORChamferSupports::KeepFlatNormal(int iSupport)
{
  FlatNormal& flat = _flat[iSupport];
  flat.kept = false;
  const KORMathFunctionXY* const* functions = _functions[iSupport];
  if (!KORChamferIsLinear(functions[0]) || !KORChamferIsLinear(functions[1]) || !KORChamferIsLinear(functions[2]))
    return;
  double du[3];
  double dv[3];
  for (int c = 0; c < 3; ++c)
    functions[c]->Eval(0.0, 0.0, KORMathFunctionXY::OptionFirstDeriv, nullptr, du + c, dv + c, nullptr, nullptr, nullptr);
  const KORMathVector su(du);
  const KORMathVector sv(dv);
  if (!((su ^ sv).Norm() > kChamferFlatRegular * (su.SquareNorm() + sv.SquareNorm())))
    return;
  const KORMathNormal& normal = _normals[iSupport];
  flat.defined = normal.EvalNormal(0.0, 0.0, flat.normal, su, sv);
  flat.definedWithDerivatives = normal.EvalNormalAndDeriv(0.0, 0.0, flat.normalWithDerivatives, flat.nu, flat.nv);
  flat.kept = true;
}

void KORChamferSupports::SetDomainCenters(const double* iCentre1, const double* iCentre2)
{
  _normals[0].SetDomainCenter(iCentre1[0], iCentre1[1]);
  _normals[1].SetDomainCenter(iCentre2[0], iCentre2[1]);
  KeepFlatNormal(0);
  KeepFlatNormal(1);
}

bool KORChamferSupports::Eval(const double* iX, bool iDerivatives, KORChamferJet& oJet) const
{
  bool defined = true;
  for (int s = 0; s < 2; ++s)
  {
    const double u = iX[2 * s];
    const double v = iX[2 * s + 1];
    double value[3];
    double du[3];
    double dv[3];
    for (int c = 0; c < 3; ++c)
      _functions[s][c]->Eval(u, v, 3, value + c, du + c, dv + c, nullptr, nullptr, nullptr);
    oJet.p[s] = KORMathVector(value);
    oJet.pu[s] = KORMathVector(du);
    oJet.pv[s] = KORMathVector(dv);
    const FlatNormal& flat = _flat[s];
    if (flat.kept)
    {
      oJet.n[s] = iDerivatives ? flat.normalWithDerivatives : flat.normal;
      if (iDerivatives)
      {
        oJet.nu[s] = flat.nu;
        oJet.nv[s] = flat.nv;
      }
      defined = (iDerivatives ? flat.definedWithDerivatives : flat.defined) && defined;
    }
    else if (iDerivatives)
      defined = _normals[s].EvalNormalAndDeriv(u, v, oJet.n[s], oJet.nu[s], oJet.nv[s]) && defined;
    else
      defined = _normals[s].EvalNormal(u, v, oJet.n[s], oJet.pu[s], oJet.pv[s]) && defined;
  }
  return defined;
}

KORMathVector KORChamferSupports::PointAt(int iSupport, double iU, double iV) const
{
  const KORMathFunctionXY* const* functions = _functions[iSupport];
  return KORMathVector(functions[0]->Eval(iU, iV), functions[1]->Eval(iU, iV), functions[2]->Eval(iU, iV));
}
