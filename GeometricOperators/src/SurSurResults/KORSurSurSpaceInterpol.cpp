#include "SurSurResults/KORSurSurSpaceInterpol.h"

#include "Distances/KORDistanceJets.h"
#include "KORMathFunctionXY.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long kSpace = 4;

double SpaceSquareGap(const double* iA, const double* iB)
{
  double square = 0.0;
  for (int c = 0; c < 3; ++c)
    square += (iA[c] - iB[c]) * (iA[c] - iB[c]);
  return square;
}
} // namespace

void KORSurSurGlobalEquations(const KORSurface* const iSurfaces[2], const KORMathFunctionXY* oEquations[2][3])
{
  for (int s = 0; s < 2; ++s)
    iSurfaces[s]->GetGlobalEquation(oEquations[s][0], oEquations[s][1], oEquations[s][2]);
}

void KORSurSurSpaceJet(const KORMathFunctionXY* const iEquations[2][3], const double* iX, const double* iD,
                       const double* iS, double oPoint[3], double oFirst[3], double oSecond[3])
{
  std::fill_n(oPoint, 3, 0.0);
  std::fill_n(oFirst, 3, 0.0);
  std::fill_n(oSecond, 3, 0.0);
  for (int s = 0; s < 2; ++s)
  {
    KORSurfacePointJet jet;
    jet.Read(iEquations[s], iX[2 * s], iX[2 * s + 1], KORMathFunctionXY::OptionSecondDeriv);
    const double du = iD[2 * s];
    const double dv = iD[2 * s + 1];
    for (int c = 0; c < 3; ++c)
    {
      oPoint[c] += 0.5 * jet.p[c];
      oFirst[c] += 0.5 * (jet.u[c] * du + jet.v[c] * dv);
      oSecond[c] += 0.5 * (jet.uu[c] * du * du + 2.0 * jet.uv[c] * du * dv + jet.vv[c] * dv * dv +
                           jet.u[c] * iS[2 * s] + jet.v[c] * iS[2 * s + 1]);
    }
  }
}

KORSurSurSpaceInterpol::KORSurSurSpaceInterpol(KORMathImplicitSystem* iSystem, const KORMathIntervalND* iDomain,
                                               double iTolerance, double iQuarterTolerance,
                                               const KORSurface* const iSurfaces[2])
  : KORMathCleverInterpol(kDimension, iSystem, iDomain, iTolerance, iQuarterTolerance)
{
  KORSurSurGlobalEquations(iSurfaces, _equations);
}

void KORSurSurSpaceInterpol::ComputeDataAtPoint(double* ioX, double* ioD, double* oS)
{
  KORMathCleverInterpol::ComputeDataAtPoint(ioX, ioD, oS);
  KORSurSurSpaceJet(_equations, ioX, ioD, oS, ioX + kSpace, ioD + kSpace, oS + kSpace);
}

double KORSurSurSpaceInterpol::Quality(const double* iX)
{
  double worst = 0.0;
  for (int s = 0; s < 2; ++s)
  {
    double onSurface[3];
    for (int c = 0; c < 3; ++c)
      onSurface[c] = _equations[s][c]->Eval(iX[2 * s], iX[2 * s + 1]);
    const double gap = SpaceSquareGap(iX + kSpace, onSurface);
    if (!std::isfinite(gap))
      return HUGE_VAL;
    worst = std::max(worst, gap);
  }
  return worst;
}
