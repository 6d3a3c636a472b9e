#include "KORSweepSegmentGeometry.h"

#include "Connect/Geometry/KORConnectCurveJet.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathNormal.h"
#include "KORTOVOutput.h"

void KORSweepSegmentSurfaceJet(const KORSweepSegmentEquations& iEquations, double iU, double iV,
                               KORSweepSegmentJet& oJet)
{
  double f[6][3];
  for (int k = 0; k < 3; ++k)
    iEquations.s[k]->Eval(iU, iV, 7, &f[0][k], &f[1][k], &f[2][k], &f[3][k], &f[4][k], &f[5][k]);
  oJet.S = KORMathVector(f[0]);
  oJet.Su = KORMathVector(f[1]);
  oJet.Sv = KORMathVector(f[2]);
  oJet.Suu = KORMathVector(f[3]);
  oJet.Suv = KORMathVector(f[4]);
  oJet.Svv = KORMathVector(f[5]);
}

bool KORSweepSegmentEval(const KORSweepSegmentEquations& iEquations, const KORMathNormal& iNormal, const double* iX,
                         bool iSecond, KORSweepSegmentJet& oJet)
{
  KORSweepSegmentSurfaceJet(iEquations, iX[0], iX[1], oJet);
  KORConnectCurveJet(iEquations.g, iX[2], oJet.G, oJet.G1, oJet.G2);
  KORConnectCurveJet(iEquations.p, iX[3], oJet.P, oJet.P1, oJet.P2);
  if (iSecond)
    return iNormal.EvalNormalAndDeriv(iX[0], iX[1], oJet.N, oJet.Nu, oJet.Nv);
  return iNormal.EvalNormal(iX[0], iX[1], oJet.N, oJet.Su, oJet.Sv);
}

void KORSweepSegmentValues(const KORSweepSegmentJet& iJet, double* oF)
{
  oF[0] = (iJet.G - iJet.S) * iJet.N;
  oF[1] = (iJet.P - iJet.S) * iJet.P1;
  oF[2] = (iJet.P - iJet.G) * iJet.P1;
}

void KORSweepSegmentJacobian(const KORSweepSegmentJet& iJet, double* oJacobian)
{
  const KORMathVector w = iJet.G - iJet.S;
  const double spine = iJet.P1 * iJet.P1;
  const double rows[12] = {w * iJet.Nu - iJet.N * iJet.Su,
                           w * iJet.Nv - iJet.N * iJet.Sv,
                           iJet.G1 * iJet.N,
                           0.0,
                           -(iJet.P1 * iJet.Su),
                           -(iJet.P1 * iJet.Sv),
                           0.0,
                           spine + (iJet.P - iJet.S) * iJet.P2,
                           0.0,
                           0.0,
                           -(iJet.P1 * iJet.G1),
                           spine + (iJet.P - iJet.G) * iJet.P2};
  for (int i = 0; i < 12; ++i)
    oJacobian[i] = rows[i];
}

void KORSweepSegmentWarnNormal(const char* iLabel)
{
  KORTOVOutput::_std_out << iLabel << "Warning, evaluation at a point where the normal is not defined."
                         << KORTOVOutput::endl;
}
