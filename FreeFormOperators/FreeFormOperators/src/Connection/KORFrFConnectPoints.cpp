#include "KORFrFConnectPoints.h"

#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"

namespace
{
void CheckConnectPointsArgument(const void* iPointer, const char* iName)
{
  if (!iPointer)
    KORFrFRaise(0x20008, __FILE__, __LINE__, iName);
}

// The two spans next to one end of a knot vector: the end span, then that span again when the next
// knot inwards is multiple, else the two end spans together.
void ConnectEndSpans(const KORKnotVector& iKnots, int iSide, double& oFirst, double& oSecond)
{
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  const long n = iKnots.GetNumberOfKnots();
  if (n < 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORKnotVector");
  if (iSide == 1)
  {
    oFirst = knots[1] - knots[0];
    const bool twoSpans = n > 2 && iKnots.GetKnotMultiplicity(2) < 2;
    oSecond = twoSpans ? knots[2] - knots[0] : oFirst;
    return;
  }
  oFirst = knots[n - 1] - knots[n - 2];
  const bool twoSpans = n > 2 && iKnots.GetKnotMultiplicity(n - 1) < 2;
  oSecond = twoSpans ? knots[n - 1] - knots[n - 3] : oFirst;
}
} // namespace

KORFrFConnectPoints::KORFrFConnectPoints(long* const iDegrees)
{
  SetDegrees(iDegrees);
}

void KORFrFConnectPoints::SetDegrees(long* const iDegrees)
{
  CheckConnectPointsArgument(iDegrees, "Degrees");
  _degrees[0] = iDegrees[0];
  _degrees[1] = iDegrees[1];
}

void KORFrFConnectPoints::SetTriPolesRatio(double* const iRatios)
{
  CheckConnectPointsArgument(iRatios, "TriPolesRatio");
  _triPolesRatio[0] = iRatios[0];
  _triPolesRatio[1] = iRatios[1];
}

void KORFrFConnectPoints::GetTriPolesRatio(double* const oRatios) const
{
  CheckConnectPointsArgument(oRatios, "TriPolesRatio");
  oRatios[0] = _triPolesRatio[0];
  oRatios[1] = _triPolesRatio[1];
}

void KORFrFConnectPoints::SetKnotValues(double* const iValues)
{
  CheckConnectPointsArgument(iValues, "KnotValues");
  for (int i = 0; i < 4; ++i)
    _knotValues[i] = iValues[i];
}

void KORFrFConnectPoints::SetKnotVectors(KORKnotVector** const iKnots, int* iSides)
{
  CheckConnectPointsArgument(iKnots, "KnotVectors");
  CheckConnectPointsArgument(iKnots[0], "KnotVectors");
  CheckConnectPointsArgument(iKnots[1], "KnotVectors");
  double values[4];
  for (int i = 0; i < 2; ++i)
    ConnectEndSpans(*iKnots[i], iSides ? iSides[i] : 1, values[2 * i], values[2 * i + 1]);
  SetKnotValues(values);
}

void KORFrFConnectPoints::RunC1(KORMathPoint* ioPoles, double* ioWeights)
{
  CheckConnectPointsArgument(ioPoles, "Poles");
  const KORMathPoint& junction = ioPoles[1];
  const KORMathPoint& second = ioPoles[2];
  const double r = _biPolesRatio;
  if (!ioWeights)
  {
    ioPoles[0] = junction + r * (second - junction);
    return;
  }
  const double w1 = ioWeights[1];
  const double w2 = ioWeights[2];
  ioWeights[0] = 1.0;
  ioPoles[0] = w1 * junction + r * (w2 * second - w1 * junction);
}

void KORFrFConnectPoints::RunC2(KORMathPoint* ioPoles, double*)
{
  CheckConnectPointsArgument(ioPoles, "Poles");
  // The ratio divides by d2 (d1 - 1): a degree below 2 has no second derivative to match.
  if (_degrees[0] < 2 || _degrees[1] < 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Degree");
  const KORMathPoint& junction = ioPoles[2];
  const KORMathPoint& second = ioPoles[3];
  const KORMathPoint& third = ioPoles[4];
  const double d1 = static_cast<double>(_degrees[0]);
  const double d2 = static_cast<double>(_degrees[1]);
  const double q = _biPolesRatio * _biPolesRatio * d1 * (d2 - 1.0) / (d2 * (d1 - 1.0));
  const double s = _triPolesRatio[0] * q + _triPolesRatio[1];
  ioPoles[0] = junction + s * (second - junction) + q * ((third - second) - (second - junction));
}
