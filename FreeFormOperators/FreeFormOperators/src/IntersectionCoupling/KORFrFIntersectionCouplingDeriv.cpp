#include "KORFrFIntersectionCoupling.h"

#include "KORCouplingArcPoint.h"
#include "KORCrvEvalCommand.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFMovingFrame.h"
#include "KORMathConstants.h"

#include <cmath>

namespace
{
double KORCouplingNorm(const double* iX) { return std::sqrt(KORCouplingDot(iX, iX)); }

// The speed lambda at a crossing where the guide touches the plane and the first-order terms vanish: the
// crossings near it satisfy a lambda^2 + b lambda = c to second order. One solution, or false: no real
// one (an isolated touch), any (a degenerate quadratic) or two (two branches of crossings meet there).
bool KORCouplingTouchSpeed(double iA, double iAScale, double iB, double iBScale, double iC, double iCScale,
                           double& oLambda)
{
  if (std::fabs(iA) <= KOREpsg * iAScale)
  {
    if (std::fabs(iB) <= KOREpsg * iBScale)
      return false;
    oLambda = iC / iB;
    return true;
  }
  const double discriminant = iB * iB + 4.0 * iA * iC;
  const double noise = KORSqrtEpsg * (iB * iB + 4.0 * std::fabs(iA) * iCScale + iBScale * iBScale);
  if (std::fabs(discriminant) > noise)
    return false;
  oLambda = -iB / (2.0 * iA);
  return true;
}
} // namespace

// The crossing C(u(x)) of the guide with the plane (P(x), N(x)) satisfies (C - P) . N = 0; differentiating
// once and twice gives the speed lambda = du/dx and the acceleration mu = d2u/dx2 of the guide parameter.
// Where the guide touches the plane (C1 . N = 0) the first order says nothing: with m = 0 the second
// order gives lambda^2 (C2 . N) + 2 lambda (C1 . N1) = m'; with m != 0 the crossing moves infinitely fast.
int KORFrFIntersectionCoupling::EvalDeriv(long iIndex, const KORFrFCCvParam& iParam, KORMathVector* oD1,
                                          KORMathVector* oD2, const double* iP, const double* iN, const double* iP1,
                                          const double* iN1, const double* iP2, const double* iN2) const
{
  const KORFrFCompositeCurve* guide = _guides[static_cast<int>(iIndex) + 1];
  KORMathPoint point;
  KORMathVector first;
  KORMathVector second;
  // The second derivative serves the touching case too.
  guide->Eval(iParam, KORCrvEvalCommand::EvalUpToSecondDerivative, &point, &first, &second, nullptr);
  *oD1 = first;
  if (oD2)
    *oD2 = second;
  double c[3];
  double c1[3];
  double c2[3];
  point.GetCoord(c);
  first.GetCoord(c1);
  second.GetCoord(c2);
  const double d[3] = {iP[0] - c[0], iP[1] - c[1], iP[2] - c[2]};
  const double l = KORCouplingDot(c1, iN);
  const double m = KORCouplingDot(d, iN1) + KORCouplingDot(iP1, iN);
  const double nNorm = KORCouplingNorm(iN);
  const double c1Norm = KORCouplingNorm(c1);
  // Touching: C1 . N is rounding beside its factors, or too small for the ratio.
  const bool touching = std::fabs(l) <= KOREpsg * c1Norm * nNorm || std::fabs(l) < std::fabs(m) * KOREpsg;
  double lambda = 0.0;
  if (!touching)
    lambda = m / l;
  else
  {
    const double n1Norm = KORCouplingNorm(iN1);
    const double mScale = KORCouplingNorm(d) * n1Norm + KORCouplingNorm(iP1) * nNorm;
    // The guide touches the plane while the plane leaves the point: no finite speed.
    if (std::fabs(m) > KORSqrtEpsg * mScale)
      return 2;
    if (!iP2 || !iN2)
      return 1;
    const double m2 = KORCouplingDot(d, iN2) + 2.0 * KORCouplingDot(iP1, iN1) + KORCouplingDot(iP2, iN);
    const double m2Scale = KORCouplingNorm(d) * KORCouplingNorm(iN2) + 2.0 * KORCouplingNorm(iP1) * n1Norm +
                           KORCouplingNorm(iP2) * nNorm;
    if (!KORCouplingTouchSpeed(KORCouplingDot(c2, iN), KORCouplingNorm(c2) * nNorm,
                               2.0 * KORCouplingDot(c1, iN1), 2.0 * c1Norm * n1Norm, m2, m2Scale, lambda))
      return 2;
  }
  *oD1 = lambda * first;
  if (!oD2)
    return 0;
  const double b = KORCouplingDot(iP2, iN) - lambda * lambda * KORCouplingDot(c2, iN) +
                   2.0 * (KORCouplingDot(iP1, iN1) - lambda * KORCouplingDot(c1, iN1)) + KORCouplingDot(d, iN2);
  // Where the guide touches the plane the acceleration is a matter of the third order.
  if (touching || std::fabs(l) < std::fabs(b) * KOREpsg)
    return 2;
  const double mu = b / l;
  *oD2 = lambda * lambda * second + mu * first;
  return 0;
}

unsigned char KORFrFIntersectionCoupling::EvalDerivatives(double iX, long iFirst, long iCount,
                                                          const KORFrFCCvParam* iParams, KORMathVector* oD1,
                                                          KORMathVector* oD2) const
{
  double p[3];
  double n[3];
  double p1[3];
  double n1[3];
  double p2[3];
  double n2[3];
  bool secondOrder = oD2 != nullptr;
  if (!_frame->EvalNormal(iX, p, n, p1, n1, secondOrder ? p2 : nullptr, secondOrder ? n2 : nullptr))
    return 0;
  for (long k = 0; k < iCount; ++k)
  {
    const long i = iFirst + k;
    int result = EvalDeriv(i, iParams[k], oD1 + k, oD2 ? oD2 + k : nullptr, p, n, p1, n1,
                           secondOrder ? p2 : nullptr, secondOrder ? n2 : nullptr);
    if (result == 1)
    {
      // Degenerate to first order: the frame's second derivatives settle the speed.
      if (!secondOrder)
      {
        if (!_frame->EvalNormal(iX, p, n, p1, n1, p2, n2))
          return 0;
        secondOrder = true;
      }
      result = EvalDeriv(i, iParams[k], oD1 + k, nullptr, p, n, p1, n1, p2, n2);
    }
    if (result != 0)
      return 0;
  }
  return 1;
}
