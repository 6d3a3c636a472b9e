#include "KORChamferSupports.h"

#include "KORMathFunctionXY.h"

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
}

void KORChamferSupports::SetDomainCenters(const double* iCentre1, const double* iCentre2)
{
  _normals[0].SetDomainCenter(iCentre1[0], iCentre1[1]);
  _normals[1].SetDomainCenter(iCentre2[0], iCentre2[1]);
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
    if (iDerivatives)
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
