#include "KORMathVectorsToAngles.h"

#include "KORMathVector2D.h"

#include <cmath>

void KORMathVectorsToAngles(const KORMathVector2D& iFirst, const KORMathVector2D& iMiddle,
                            const KORMathVector2D& iLast, double& oStart, double& oEnd, long& oSense)
{
  const KORMathVector2D xAxis(1., 0.);
  oStart = xAxis.GetAngleTo(iFirst);
  // Counterclockwise sweeps from the first vector; a last vector along the first closes the turn.
  double toLast = iFirst.GetAngleTo(iLast);
  if (toLast == 0.)
    toLast = KOR2PI;
  const double toMiddle = iFirst.GetAngleTo(iMiddle);
  oSense = toMiddle <= toLast ? 1 : -1;
  oEnd = oSense > 0 ? oStart + toLast : oStart - (KOR2PI - toLast);
}
