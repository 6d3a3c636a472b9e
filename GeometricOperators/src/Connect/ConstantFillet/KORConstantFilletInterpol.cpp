#include "KORConstantFilletInterpol.h"

#include "KORFilletSection.h"
#include "KORFilletSurSurSection.h"
#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathImplicitSystem.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long kFilletSampleSize = 14;
} // namespace

KORConstantFilletInterpol::KORConstantFilletInterpol(const KORFilletSupportEquation& iSupport1,
                                                     const KORFilletSupportEquation& iSupport2, long iOrientation1,
                                                     long iOrientation2, double iRadius,
                                                     KORMathImplicitSystem* iSystem, const KORMathIntervalND* iDomain,
                                                     double iA, double iB)
  : KORFilletCleverInterpol(kFilletSampleSize, iSystem, iDomain, iA, iB, 4, 6), _supports{&iSupport1, &iSupport2},
    _orientations{iOrientation1, iOrientation2}, _radius(iRadius)
{
}

void KORConstantFilletInterpol::ComputeDataAtPoint(double* ioX, double* ioD, double* oS)
{
  std::fill(oS, oS + kFilletSampleSize, 0.0);
  UnknownsSecondDerivative(ioX, ioD, oS);
  KORFilletSurSurSection(*_supports[0], *_supports[1], _orientations[0], _radius).Fill(ioX, ioD, oS, _openingSign);
}

double KORConstantFilletInterpol::Quality(const double* iX)
{
  const double* x = iX;
  KORFilletSupportEquation::Jet jets[2];
  _supports[0]->Eval(x[0], x[1], 0, jets[0]);
  _supports[1]->Eval(x[2], x[3], 0, jets[1]);
  const KORMathVector p1 = KORFilletVectorAt(x + 4);
  const KORMathVector p2 = KORFilletVectorAt(x + 7);
  const KORMathVector c = KORFilletVectorAt(x + 10);
  const KORMathVector dp1 = KORFilletVectorAt(x + 14);
  const KORMathVector dp2 = KORFilletVectorAt(x + 17);
  const double cosine = std::cos(x[13]);
  const KORMathVector& n1 = jets[0].normal;
  const KORMathVector& n2 = jets[1].normal;
  const KORMathVector a = p1 - c;
  const KORMathVector b = p2 - c;
  const double geometric = std::pow(dp1 * n1, 2) + std::pow(n1 * (b - cosine * a), 2) + std::pow(dp2 * n2, 2) +
                           std::pow(n2 * (a - cosine * b), 2);
  const double r2 = _radius * _radius;
  auto contact = [&](int i) {
    const KORMathPoint point = jets[i].point + _supports[i]->GetOffset() * jets[i].normal;
    return KORMathVector(point.GetX(), point.GetY(), point.GetZ());
  };
  const double middle = KORFilletMiddleSquare(_radius, (p1 + p2 - 2.0 * c).SquareNorm(), cosine);
  const double consistency = (contact(0) - p1).SquareNorm() + (contact(1) - p2).SquareNorm() +
                             (std::pow(a.SquareNorm() - r2, 2) + std::pow(b.SquareNorm() - r2, 2) +
                              std::pow(middle - r2, 2)) /
                               r2 +
                             (p1 + (_orientations[0] * _radius) * n1 - c).SquareNorm() +
                             (p2 + (_orientations[1] * _radius) * n2 - c).SquareNorm();
  const double quality = _wg * geometric / r2 + _wc * consistency;
  return std::isfinite(quality) ? quality : HUGE_VAL;
}

