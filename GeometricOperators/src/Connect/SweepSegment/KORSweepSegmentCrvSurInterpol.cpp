#include "KORSweepSegmentCrvSurInterpol.h"

#include "Connect/Geometry/KORConnectCurveJet.h"
#include "KORMathImplicitSystem.h"
#include "KORMathNormal.h"

namespace
{
constexpr double kSweepTangentStep = 0.0001;
constexpr double kSweepTangentFactor = 10000.0;

void KORSweepPut(const KORMathVector& iV, double* oValues)
{
  oValues[0] = iV.GetX();
  oValues[1] = iV.GetY();
  oValues[2] = iV.GetZ();
}
} // namespace

KORSweepSegmentCrvSurInterpol::KORSweepSegmentCrvSurInterpol(const KORSweepSegmentEquations& iEquations,
                                                             const KORMathNormal& iNormal,
                                                             KORMathImplicitSystem* iSystem,
                                                             const KORMathIntervalND* iDomain, double iTolerance)
  : KORConnectLengthInterpol(13, iSystem, iDomain, iTolerance, 3), _equations(iEquations), _normal(iNormal)
{
}

void KORSweepSegmentCrvSurInterpol::ComputeDataAtPoint(double* ioX, double* ioD, double* oS)
{
  double near[4];
  for (int k = 0; k < 4; ++k)
    near[k] = ioX[k] + kSweepTangentStep * ioD[k];
  double tangent[4] = {};
  for (int k = 0; k < 4; ++k)
    oS[k] = 0.0;
  // Without a tangent there the unknowns run straight.
  if (_system->EvalTangent(near, tangent) == 0)
  {
    const double dot = tangent[0] * ioD[0] + tangent[1] * ioD[1] + tangent[2] * ioD[2] + tangent[3] * ioD[3];
    const double sign = dot < 0.0 ? -1.0 : 1.0;
    for (int k = 0; k < 4; ++k)
      oS[k] = (sign * tangent[k] - ioD[k]) * kSweepTangentFactor;
  }
  KORSweepSegmentJet jet;
  KORSweepSegmentSurfaceJet(_equations, ioX[0], ioX[1], jet);
  KORConnectCurveJet(_equations.g, ioX[2], jet.G, jet.G1, jet.G2);
  KORConnectCurveJet(_equations.p, ioX[3], jet.P, jet.P1, jet.P2);
  const double du = ioD[0];
  const double dv = ioD[1];
  KORSweepPut(jet.S, ioX + 4);
  KORSweepPut(du * jet.Su + dv * jet.Sv, ioD + 4);
  KORSweepPut(oS[0] * jet.Su + oS[1] * jet.Sv + du * du * jet.Suu + 2.0 * du * dv * jet.Suv + dv * dv * jet.Svv,
              oS + 4);
  KORSweepPut(jet.G, ioX + 7);
  KORSweepPut(ioD[2] * jet.G1, ioD + 7);
  KORSweepPut(ioD[2] * ioD[2] * jet.G2, oS + 7);
  KORSweepPut(jet.P, ioX + 10);
  KORSweepPut(ioD[3] * jet.P1, ioD + 10);
  KORSweepPut(ioD[3] * ioD[3] * jet.P2, oS + 10);
}

double KORSweepSegmentCrvSurInterpol::Quality(const double* iX)
{
  KORSweepSegmentJet jet;
  if (!KORSweepSegmentEval(_equations, _normal, iX, false, jet))
    KORSweepSegmentWarnNormal("KORSweepSegmentCrvSurInterpol::Quality : ");
  const KORMathVector s(iX + 4);
  const KORMathVector g(iX + 7);
  const KORMathVector p(iX + 10);
  const double middle = (jet.P - 0.5 * (jet.S + jet.G)) * jet.P1;
  const double tangency = (jet.S - jet.G) * jet.N;
  return (s - jet.S).SquareNorm() + (g - jet.G).SquareNorm() + (p - jet.P).SquareNorm() + middle * middle +
         tangency * tangency;
}
