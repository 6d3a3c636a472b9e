#include "Extrapolation/KORExtrapolC2Rules.h"

#include "KORKnotVector.h"
#include "KORMathPoint.h"

#include <cmath>

bool KORExtrapolCapToModelSize(double iRange, double iModelSize, double iMinimum, double& ioLength)
{
  if (iModelSize <= iRange)
    return false;
  const double room = (iModelSize - iRange) * 0.05;
  if (room >= ioLength)
    return true;
  ioLength = room;
  return room >= iMinimum;
}

void KORExtrapolKnotTriple(const KORKnotVector& iKnots, bool iHighEnd, double oTriple[3])
{
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  const long m = iKnots.GetNumberOfKnots();
  // Ranks from 1: the end knot, the next one inwards and the one after it.
  const long end = iHighEnd ? m : 1;
  const long next = iHighEnd ? m - 1 : 2;
  const long after = iHighEnd ? m - 2 : 3;
  oTriple[0] = knots[end - 1];
  oTriple[1] = oTriple[2] = knots[next - 1];
  if (m > 2 && iKnots.GetKnotMultiplicity(next) == 1)
    oTriple[2] = knots[after - 1];
}

void KORExtrapolQuinticStart(long iDegree, const double iTriple[3], double iQuinticLength, const double iQ0[4],
                             const double iQ1[4], const double iQ2[4], double oP1[4], double oP2[4])
{
  const double p = static_cast<double>(iDegree);
  const double h1 = std::fabs(iTriple[1] - iTriple[0]);
  const double h2 = std::fabs(iTriple[2] - iTriple[0]);
  const double d = iQuinticLength;
  for (int c = 0; c < 4; ++c)
  {
    const double inner = iQ1[c] - iQ0[c];
    const double first = -(p / h1) * inner;
    const double second = (p * (p - 1.0) / h1) * ((iQ2[c] - iQ1[c]) / h2 - inner / h1);
    // The Bezier rules of a quintic: P'(0) = 5 (P1 - P0) / d, P''(0) = 20 (P2 - 2 P1 + P0) / d^2.
    oP1[c] = iQ0[c] + d / 5.0 * first;
    oP2[c] = 2.0 * oP1[c] - iQ0[c] + d * d / 20.0 * second;
  }
}

double KORExtrapolPositiveQuinticLength(long iDegree, const double iTriple[3], double iQuinticLength,
                                        const double iQ0[4], const double iQ1[4], const double iQ2[4])
{
  // Bounded: a non-positive end weight has no admissible length.
  constexpr int kHalvings = 60;
  double d = iQuinticLength;
  for (int k = 0; k < kHalvings; ++k)
  {
    double p1[4];
    double p2[4];
    KORExtrapolQuinticStart(iDegree, iTriple, d, iQ0, iQ1, iQ2, p1, p2);
    if (p1[3] >= 0.5 * iQ0[3] && p2[3] >= 0.5 * iQ0[3])
      break;
    d *= 0.5;
  }
  return d;
}

KORMathPoint KORExtrapolCartesian(const double iPole[4])
{
  return KORMathPoint(iPole[0] / iPole[3], iPole[1] / iPole[3], iPole[2] / iPole[3]);
}
