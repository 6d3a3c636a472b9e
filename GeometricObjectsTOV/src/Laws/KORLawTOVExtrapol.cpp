#include "KORLawTOV.h"

#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathPolynomX.h"

#include <algorithm>
#include <cmath>
#include <memory>

// The polynomials of the laws (Bezier arcs, the quintic transitions that extend a law beyond its ends
// in the C2 extrapolation) and the extreme values of their arcs.

void KORLawTOV::UpdateExtremums(const KORMathFunctionX& iFunction, double iLength, double iScale, double& ioMin,
                                double& ioMax)
{
  const KORMathInterval domain(0.0, iLength);
  KORMathSetOfPointsND minima(1);
  const KORMathDiagnostic diagnostic = iFunction.Minimize(domain, minima);
  double low = 0.0;
  double high = 0.0;
  if (diagnostic == 2)
  {
    low = high = iFunction.Eval(0.0);
  }
  else if (diagnostic == 0 && minima.GetNumberOfPoints() > 0)
  {
    KORMathSetOfPointsND maxima(1);
    if (iFunction.Maximize(domain, maxima) != 0 || maxima.GetNumberOfPoints() == 0)
      return;
    low = iFunction.Eval(minima.GetPoint(0)[0]);
    high = iFunction.Eval(maxima.GetPoint(0)[0]);
  }
  else
  {
    return;
  }
  // A negative scale turns the lowest value into the highest.
  ioMin = std::min({ioMin, iScale * low, iScale * high});
  ioMax = std::max({ioMax, iScale * low, iScale * high});
}

std::unique_ptr<KORMathPolynomX> KORLawTOV::CalculatePolynom(const double* iInterval, const double* iControls,
                                                             long iDegree, long iMode)
{
  const double a = iInterval[0];
  const double b = iInterval[1];
  if (!(b > a))
    KORGeoThrowInputError(0x20007, "Previous Parameter", "Following Parameter", a, b);
  auto polynom = std::make_unique<KORMathPolynomX>(static_cast<int>(iDegree));
  if (iMode != 0)
    return polynom;
  const KORKnotVector bezier(iDegree);
  const KORMathPolynomX* const* basis = bezier.GetPolynomialBasisForOneArc(1);
  for (long i = 0; i <= iDegree; ++i)
  {
    KORMathPolynomX term(*basis[i]);
    term *= iControls[i];
    *polynom += term;
  }
  // From the normalised variable s in [0, 1] to t: P((t - a) / (b - a)).
  polynom->LinearChangeVariable(1.0 / (b - a), -a / (b - a));
  return polynom;
}

namespace
{
// The real roots of c0 + c1 x + c2 x^2 (c2 not 0), in increasing order; their number.
int KORLawQuadraticRoots(double iC0, double iC1, double iC2, double& oFirst, double& oSecond)
{
  const double discriminant = iC1 * iC1 - 4.0 * iC2 * iC0;
  if (discriminant < 0.0)
    return 0;
  if (discriminant == 0.0)
  {
    oFirst = oSecond = -iC1 / (2.0 * iC2);
    return 1;
  }
  // The root of larger size first, the other from the product of the roots: no cancellation.
  const double q = -0.5 * (iC1 + std::copysign(std::sqrt(discriminant), iC1));
  const double r1 = q / iC2;
  const double r2 = q != 0.0 ? iC0 / q : -r1;
  oFirst = std::min(r1, r2);
  oSecond = std::max(r1, r2);
  return 2;
}

void KORLawSetInterval(double* oInterval, double iLow, double iHigh)
{
  oInterval[0] = iLow;
  oInterval[1] = iHigh;
}

void KORLawSetSortedInterval(double* oInterval, double iFirst, double iSecond)
{
  KORLawSetInterval(oInterval, std::min(iFirst, iSecond), std::max(iFirst, iSecond));
}
} // namespace

bool KORLawTOV::CalculateExtrapolInterval(const double* iCoefficients, const double* iRange, long iSide,
                                          double* oFirst, double* oSecond)
{
  const double c0 = iCoefficients[0];
  const double c1 = iSide * iCoefficients[1];
  const double c2 = iCoefficients[2];
  const double lo = iRange[0];
  const double hi = iRange[1];
  KORLawSetInterval(oFirst, -KORMathInfinite, KORMathInfinite);
  KORLawSetInterval(oSecond, -KORMathInfinite, KORMathInfinite);
  // A negligible quadratic term: the flat value moves linearly with the length. Without a linear
  // term either, a quadratic term that is not zero still decides (unbounded lengths would carry the
  // flat value far out of the range).
  if (c2 * c2 <= KOREpsg && (std::fabs(c1) > KOREpsg || c2 == 0.0))
  {
    if (std::fabs(c1) > KOREpsg)
    {
      KORLawSetSortedInterval(oFirst, (lo - c0) / c1, (hi - c0) / c1);
      KORLawSetInterval(oSecond, 0.0, 0.0);
    }
    return true;
  }
  // The flat value stays above lo where P >= 0 and below hi where Q <= 0.
  double p1 = 0.0;
  double p2 = 0.0;
  double q1 = 0.0;
  double q2 = 0.0;
  const bool twoP = KORLawQuadraticRoots(c0 - lo, c1, c2, p1, p2) == 2;
  const bool twoQ = KORLawQuadraticRoots(c0 - hi, c1, c2, q1, q2) == 2;
  if ((!twoP && c2 < 0.0) || (!twoQ && c2 > 0.0))
    return false;
  if (twoP && twoQ)
  {
    KORLawSetSortedInterval(oFirst, p1, q1);
    KORLawSetSortedInterval(oSecond, p2, q2);
  }
  else if (twoP)
  {
    if (c2 <= 0.0)
    {
      KORLawSetInterval(oFirst, p1, p2);
      KORLawSetInterval(oSecond, p1, p2);
    }
    else
    {
      KORLawSetInterval(oFirst, -KORMathInfinite, p1);
      KORLawSetInterval(oSecond, p2, KORMathInfinite);
    }
  }
  else if (twoQ)
  {
    if (c2 >= 0.0)
    {
      KORLawSetInterval(oFirst, q1, q2);
      KORLawSetInterval(oSecond, q1, q2);
    }
    else
    {
      KORLawSetInterval(oFirst, -KORMathInfinite, q1);
      KORLawSetInterval(oSecond, q2, KORMathInfinite);
    }
  }
  return true;
}

std::unique_ptr<KORMathPolynomX> KORLawTOV::CalculateExtrapolTransition(const double* iConditions,
                                                                        const double* iRange, long iSide,
                                                                        double& oLength)
{
  if (iSide != 1 && iSide != -1)
    KORGeoThrowInputError(0x20002);
  const double y = iConditions[0];
  const double d1 = iConditions[1];
  const double d2 = iConditions[2];
  const double lo = iRange[0];
  const double hi = iRange[1];
  if (!(hi > lo))
    KORGeoThrowInputError(0x20007, "Min Value", "Max Value", lo, hi);
  if (!(y >= lo && y <= hi))
    KORGeoThrowInputError(0x20009, "Function Value", "Min Value", "Max Value", y, lo, hi);
  oLength = 0.0;

  // Lengths over which the first-order reach of the slope stays in the range.
  double window[2] = {-KORMathInfinite, KORMathInfinite};
  if (std::fabs(d1) > KOREpsg)
    KORLawSetSortedInterval(window, 5.0 * (lo - y) / (iSide * d1), 5.0 * (hi - y) / (iSide * d1));

  double c[3] = {y, 0.6 * d1, 0.1 * d2};
  double first[2];
  double second[2];
  if (!CalculateExtrapolInterval(c, iRange, iSide, first, second))
  {
    c[1] = 0.4 * d1;
    c[2] = 0.05 * d2;
    if (!CalculateExtrapolInterval(c, iRange, iSide, first, second))
      return nullptr;
  }
  const double firstLow = std::max(window[0], first[0]);
  const double firstHigh = std::min(window[1], first[1]);
  const double secondLow = std::max(window[0], second[0]);
  const double secondHigh = std::min(window[1], second[1]);
  const bool hasFirst = firstLow <= firstHigh;
  const bool hasSecond = secondLow <= secondHigh;
  const double firstLength = (std::max(firstLow, 0.0) + firstHigh) / 2.0;
  const double secondLength = (std::max(secondLow, 0.0) + secondHigh) / 2.0;
  double length = 0.0;
  if (hasFirst && hasSecond)
    length = std::max(firstLength, secondLength);
  else if (hasFirst)
    length = firstLength;
  else if (hasSecond)
    length = secondLength;
  else
    return nullptr;
  if (!(length > KOREpsg && length < KORMathInfinite))
    return nullptr;

  const double flat = c[0] + iSide * c[1] * length + c[2] * length * length;
  const double moving[3] = {y, d1, d2};
  const double settled[3] = {flat, 0.0, 0.0};
  const KORMathInterval domain(0.0, length);
  oLength = length;
  if (iSide > 0)
    return std::make_unique<KORMathPolynomX>(domain, moving, settled);
  return std::make_unique<KORMathPolynomX>(domain, settled, moving);
}
