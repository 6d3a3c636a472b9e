#include "KORPowerEndTarget.h"

#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"

#include <cmath>

double KORPowerEndTarget(const KORKnotVector& iKnots, bool iAtStart, double iRatio)
{
  if (!std::isfinite(iRatio))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Ratio");
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  const long last = iKnots.GetNumberOfKnots() - 1;
  const double fraction = iRatio / 100.0;
  const double target = iAtStart ? knots[0] - fraction * (knots[1] - knots[0])
                                 : knots[last] + fraction * (knots[last] - knots[last - 1]);
  KORPowerCheckTarget(target, iAtStart ? knots[last] : knots[0], iAtStart);
  return target;
}

void KORPowerCheckTarget(double iTarget, double iFixedEnd, bool iAtStart)
{
  if (iAtStart ? iTarget >= iFixedEnd : iTarget <= iFixedEnd)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Ratio");
}

KORPowerEndMove KORPowerMoveOf(double iStart, double iEnd, bool iAtStart, double iTarget)
{
  if (std::fabs((iAtStart ? iStart : iEnd) - iTarget) < KOREpsg)
    return KORPowerEndMove::None;
  // The object may have changed since the target was set: it still has to leave a domain.
  KORPowerCheckTarget(iTarget, iAtStart ? iEnd : iStart, iAtStart);
  const bool extend = iAtStart ? iTarget < iStart : iTarget > iEnd;
  return extend ? KORPowerEndMove::Extend : KORPowerEndMove::Cut;
}
