#include "KORConstantFilletCrvCrvInterpolator.h"

#include "KORFilletCurveEquation.h"
#include "KORFilletSection.h"
#include "KORMathConstants.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long kCrvCrvSectionSize = 12;
} // namespace

KORConstantFilletCrvCrvInterpolator::KORConstantFilletCrvCrvInterpolator(const KORFilletCurveEquation& iCurve0,
                                                                         const KORFilletCurveEquation& iCurve1,
                                                                         double iRadius,
                                                                         KORMathImplicitSystem* iSystem,
                                                                         const KORMathIntervalND* iDomain, double iA,
                                                                         double iB)
  : KORFilletCleverInterpol(kCrvCrvSectionSize, iSystem, iDomain, iA, iB, 5, 6), _curves{&iCurve0, &iCurve1},
    _radius(iRadius)
{
}

void KORConstantFilletCrvCrvInterpolator::ComputeDataAtPoint(double* ioX, double* ioD, double* oS)
{
  std::fill(oS, oS + kCrvCrvSectionSize, 0.0);
  UnknownsSecondDerivative(ioX, ioD, oS);
  KORMathVector p[2];
  KORMathVector dp[2];
  KORMathVector ddp[2];
  for (int i = 0; i < 2; ++i)
  {
    KORMathVector d1;
    KORMathVector d2;
    _curves[i]->Eval(ioX[i], 2, p[i], &d1, &d2);
    dp[i] = ioD[i] * d1;
    ddp[i] = ioD[i] * ioD[i] * d2 + oS[i] * d1;
    KORFilletStoreVector(p[i], ioX + 5 + 3 * i);
    KORFilletStoreVector(dp[i], ioD + 5 + 3 * i);
    KORFilletStoreVector(ddp[i], oS + 5 + 3 * i);
  }
  const KORMathVector c = KORFilletVectorAt(ioX + 2);
  const KORMathVector dc = KORFilletVectorAt(ioD + 2);
  const KORMathVector ddc = KORFilletVectorAt(oS + 2);
  const KORMathVector a = p[0] - c;
  const KORMathVector b = p[1] - c;
  const KORMathVector da = dp[0] - dc;
  const KORMathVector db = dp[1] - dc;
  const double dds = a * (ddp[1] - ddc) + 2.0 * (da * db) + b * (ddp[0] - ddc);
  double angle = 0.0;
  double first = 0.0;
  double second = 0.0;
  KORFilletSectionOpening(_radius, a, b, da, db, dds, dc, _openingSign, angle, first, second);
  ioX[11] = angle;
  ioD[11] = first;
  oS[11] = second;
}

double KORConstantFilletCrvCrvInterpolator::Quality(const double* iX)
{
  const KORMathVector c = KORFilletVectorAt(iX + 2);
  const KORMathVector p1 = KORFilletVectorAt(iX + 5);
  const KORMathVector p2 = KORFilletVectorAt(iX + 8);
  const KORMathVector dp1 = KORFilletVectorAt(iX + kCrvCrvSectionSize);
  const KORMathVector dp2 = KORFilletVectorAt(iX + kCrvCrvSectionSize + 3);
  KORMathVector on[2];
  _curves[0]->Eval(iX[0], 0, on[0], nullptr, nullptr);
  _curves[1]->Eval(iX[1], 0, on[1], nullptr, nullptr);
  const double r2 = _radius * _radius;
  const double cosine = std::cos(iX[11]);
  const double middle = KORFilletMiddleSquare(_radius, (p1 + p2 - 2.0 * c).SquareNorm(), cosine);
  const double consistency = (on[0] - p1).SquareNorm() + (on[1] - p2).SquareNorm() +
                             (std::pow((p1 - c).SquareNorm() - r2, 2) + std::pow((p2 - c).SquareNorm() - r2, 2) +
                              std::pow(middle - r2, 2)) /
                               r2;
  const double tangency = (std::pow(dp1 * (p1 - c) / _radius, 2) + std::pow(dp2 * (p2 - c) / _radius, 2)) / r2;
  const double quality = _wc * consistency + _wg * tangency;
  return std::isfinite(quality) ? quality : HUGE_VAL;
}
