#include "KORBezierEndConditions.h"

#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"

#include <algorithm>
#include <cmath>

namespace
{
// Cosine of the angle between two vectors, clamped to [0, 1].
double ClampedCosine(const KORMathVector& iA, const KORMathVector& iB)
{
  return std::clamp(iA * iB / (iA.Norm() * iB.Norm()), 0.0, 1.0);
}

// Length of a piece's interval at its first knot, and of its one or two intervals there (the first
// again when the second knot is multiple).
void FirstIntervals(const KORKnotVector& iKnotVector, double& oFirst, double& oFirstTwo)
{
  const double* knots = nullptr;
  iKnotVector.GetKnots(knots);
  oFirst = knots[1] - knots[0];
  oFirstTwo =
    iKnotVector.GetNumberOfKnots() > 2 && iKnotVector.GetKnotMultiplicity(2) < 2 ? knots[2] - knots[0] : oFirst;
}
} // namespace

void C2BezPt(const KORMathPoint& iA, const KORMathPoint& iB, const KORMathPoint& iC, const KORMathPoint& iE,
             KORMathPoint& oPoint)
{
  const double gap = iC.DistanceTo(iB);
  if (gap < KOREpsg)
  {
    oPoint = iC + (iC - iA);
    return;
  }
  const double rho = iE.DistanceTo(iB) / gap;
  oPoint = (1.0 - rho) * ((1.0 - rho) * iA + rho * iB) + rho * iE;
}

double CalculNormTg(const KORMathPoint* iA, const KORMathPoint* iB)
{
  const KORMathVector chord = iB[0] - iA[0];
  const double cosAlpha = ClampedCosine(iA[1] - iA[0], chord);
  const double cosBeta = ClampedCosine(iB[1] - iB[0], chord);
  return 2.0 * chord.Norm() / (1.0 + std::cos(0.5 * (std::acos(cosAlpha) + std::acos(cosBeta))));
}

void BezierExtremite(long iDegree, long iCount, const double* iScales, double iCurvature, const KORMathPoint& iStart,
                     const KORMathDirection* iFrame, KORMathPoint* oPoles)
{
  if (iCount <= 0)
    return;
  const double n = static_cast<double>(iDegree);
  const KORMathVector& tangent = iFrame[0];
  const KORMathVector& normal = iFrame[1];
  const double lambda = iScales[0];
  oPoles[0] = iStart + (lambda / n) * tangent;
  if (iCount < 2)
    return;
  KORMathPoint second = oPoles[0] + (oPoles[0] - iStart);
  second += iScales[1] * tangent + (iCurvature * lambda * lambda / (n * (n - 1.0))) * normal;
  if (iScales[2] != 0.0)
  {
    KORMathVector binormal = normal ^ tangent;
    binormal.Normalize();
    second += iScales[2] * binormal;
  }
  oPoles[1] = second;
}

void BezierExtremite2(KORMathPoint* ioPoles, const long* iDegrees, const double* iLengths)
{
  const KORMathPoint& a0 = ioPoles[0];
  const KORMathPoint& a1 = ioPoles[1];
  const KORMathPoint& junction = ioPoles[2];
  const KORMathPoint& b1 = ioPoles[3];
  const double n = static_cast<double>(iDegrees[0]);
  const double m = static_cast<double>(iDegrees[1]);
  const double c0 = iLengths[0];
  const double c1 = iLengths[1];
  const double c2 = iLengths[2];
  const double c3 = iLengths[3];
  // Ratio of B's speed at the junction to A's, with A's interval at the junction (c0) against B's
  // (c2): the second derivative scales with its square.
  const double epsilon = (b1.DistanceTo(junction) * c0 * m) / (a1.DistanceTo(junction) * n * c2);
  const double k = n * (n - 1.0) * epsilon * epsilon * c2 * c3 / (m * (m - 1.0) * c0);
  ioPoles[4] = b1 + (c3 / c2) * (b1 - junction) + k * ((a0 - a1) / c1 - (a1 - junction) / c0);
}

void BezierExtremite2(KORMathPoint* ioPoles, const long* iDegrees, const double* iWeights4, const double* iWeights6)
{
  static const double ones[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  const double* w = iWeights4 ? iWeights4 : ones;
  const double* o = iWeights6 ? iWeights6 : ones;
  const KORMathPoint& a0 = ioPoles[0];
  const KORMathPoint& junction = ioPoles[2];
  const KORMathVector u = ioPoles[3] - junction;
  const KORMathVector v = ioPoles[1] - junction;
  const double n = static_cast<double>(iDegrees[0]);
  const double m = static_cast<double>(iDegrees[1]);
  const double epsilon = (u.Norm() * w[0] * o[4] * o[0] * m) / (v.Norm() * w[1] * o[1] * o[3] * n);
  const double alpha = 2.0 * o[4] * (o[4] - o[3]) * m / ((m - 1.0) * w[2] * o[3] * o[5]);
  const double beta = o[4] * (1.0 / w[3] + 1.0 / w[2]);
  const double gamma = -2.0 * o[1] * (o[1] - o[0]) * n / w[0];
  const double zeta = (1.0 / w[1] + 1.0 / w[0]) * (n - 1.0) * o[0] * o[1];
  const double eta = (n - 1.0) * o[0] * o[2] / w[1];
  const double scale = epsilon * epsilon * w[2] * o[3] * n / ((m - 1.0) * w[0] * o[0] * o[0] * o[5] * m);
  ioPoles[4] = junction + (alpha + beta) * u + scale * (eta * (a0 - junction) + (gamma - zeta) * v);
}

void BezierExtremite2(KORMathPoint* ioPoles, const KORKnotVector* iKnotVectors)
{
  const long degrees[2] = {iKnotVectors[0].GetDegree(), iKnotVectors[1].GetDegree()};
  double lengths[4];
  FirstIntervals(iKnotVectors[0], lengths[0], lengths[1]);
  FirstIntervals(iKnotVectors[1], lengths[2], lengths[3]);
  BezierExtremite2(ioPoles, degrees, lengths);
}
