#include "KORFrFIntersectionCoupling.h"

#include "KORCouplingArcPoint.h"
#include "KORCrvEvalCommand.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFMovingFrame.h"
#include "KORMathConstants.h"

#include <cmath>

// The crossing C(u(x)) of the guide with the plane (P(x), N(x)) satisfies (C - P) . N = 0; differentiating
// once and twice gives the speed lambda = du/dx and the acceleration mu = d2u/dx2 of the guide parameter.
int KORFrFIntersectionCoupling::EvalDeriv(long iIndex, const KORFrFCCvParam& iParam, KORMathVector* oD1,
                                          KORMathVector* oD2, const double* iP, const double* iN, const double* iP1,
                                          const double* iN1, const double* iP2, const double* iN2) const
{
  const KORFrFCompositeCurve* guide = _guides[static_cast<int>(iIndex) + 1];
  KORMathPoint point;
  KORMathVector first;
  KORMathVector second;
  guide->Eval(iParam, oD2 ? KORCrvEvalCommand::EvalUpToSecondDerivative : KORCrvEvalCommand::EvalUpToFirstDerivative,
              &point, &first, oD2 ? &second : nullptr, nullptr);
  *oD1 = first;
  if (oD2)
    *oD2 = second;
  double c[3];
  double c1[3];
  double c2[3] = {0.0, 0.0, 0.0};
  point.GetCoord(c);
  first.GetCoord(c1);
  second.GetCoord(c2);
  const double d[3] = {iP[0] - c[0], iP[1] - c[1], iP[2] - c[2]};
  const double l = KORCouplingDot(c1, iN);
  const double m = KORCouplingDot(d, iN1) + KORCouplingDot(iP1, iN);
  double lambda = 0.0;
  if (std::fabs(l) >= std::fabs(m) * KOREpsg && l != 0.0)
    lambda = m / l;
  else
  {
    // The guide touches the plane: the ratio of the next order.
    if (!iP2 || !iN2)
      return 1;
    const double m2 = KORCouplingDot(d, iN2) + 2.0 * KORCouplingDot(iP1, iN1) + KORCouplingDot(iP2, iN);
    const double l2 = KORCouplingDot(c1, iN1);
    if (std::fabs(l2) < std::fabs(m2) * KOREpsg || l2 == 0.0)
      return 2;
    lambda = m2 / l2;
  }
  *oD1 = lambda * first;
  if (!oD2)
    return 0;
  const double b = KORCouplingDot(iP2, iN) - lambda * lambda * KORCouplingDot(c2, iN) +
                   2.0 * (KORCouplingDot(iP1, iN1) - lambda * KORCouplingDot(c1, iN1)) + KORCouplingDot(d, iN2);
  if (std::fabs(l) < std::fabs(b) * KOREpsg || l == 0.0)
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
