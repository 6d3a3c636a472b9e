#include "KORMathDraftRailsInterpol.h"

#include "KORMathDraftRuleSampler.h"

KORMathDraftRailsInterpol::KORMathDraftRailsInterpol(KORMathDraftRuleSampler& iSampler)
  : KORMathExplicitInterpol(6, &iSampler, Tolerance), _sampler(iSampler)
{
}

double KORMathDraftRailsInterpol::Error(double iX, double iLow, double iHigh, double iLength)
{
  const double t = iLow + (iHigh - iLow) * iX;
  double exact[6];
  KORMathVector point;
  _sampler.EvalWithCurvePoint(t, exact, point);
  const double start = iX * iLength;
  double position = start;
  if (NewtonOnQuintic(exact, position) && (position < 0.0 || position > iLength))
    position = start;
  double quintic[6];
  EvalQuintic(position, quintic);
  double error = 0.0;
  for (int k = 0; k < 6; ++k)
    error += (quintic[k] - exact[k]) * (quintic[k] - exact[k]);
  const double l1 = _sampler.GetRail1();
  const double l2 = _sampler.GetRail2();
  if (l1 == l2)
    return error;
  double neutral[3];
  point.GetCoord(neutral);
  for (int k = 0; k < 3; ++k)
  {
    const double gap = (l2 * quintic[k] - l1 * quintic[k + 3]) / (l2 - l1) - neutral[k];
    error += gap * gap;
  }
  return error;
}

void KORMathDraftRailsInterpol::EvalNode(double iT, double* oValue, double* oFirst, double* oSecond) const
{
  _sampler.EvalUpToSecondDeriv(iT, oValue, oFirst, oSecond);
}
