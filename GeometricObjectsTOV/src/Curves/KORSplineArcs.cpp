#include "Curves/KORSplineArcs.h"

#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathPointsToCubic.h"

#include <cmath>

namespace
{
// The same value within KOREpsg relative to the knot.
bool KORSplineOnKnot(double iKnot, double iValue)
{
  return std::fabs(iKnot - iValue) < KOREpsg * (std::fabs(iKnot) + 1.0);
}

double KORSplineNorm(const double* iValues, int iDimension)
{
  double sum = 0.0;
  for (int c = 0; c < iDimension; ++c)
    sum += iValues[c] * iValues[c];
  return std::sqrt(sum);
}

double KORSplineDistance(const double* iA, const double* iB, int iDimension)
{
  double difference[3] = {};
  for (int c = 0; c < iDimension; ++c)
    difference[c] = iA[c] - iB[c];
  return KORSplineNorm(difference, iDimension);
}

// Coordinate c of point i of arrays of iCount points, one block per coordinate.
double KORSplineValue(const double* iArray, long iCount, long iI, int iC) { return iArray[iC * iCount + iI]; }
} // namespace

void KORSplineArcs::Compute(const double* iPoints, const double* iTangents, const double* iSeconds, long iCount,
                            const double* iKnots, long iJ, int iDimension, long iArc, Coefficients& oArc)
{
  const double h = iKnots[iJ] - iKnots[iJ - 1];
  for (int c = 0; c < iDimension; ++c)
  {
    const long first = c * iCount + iJ - 1;
    const long second = first + 1;
    if (iSeconds)
      KORMathHermiteQuintic(iPoints[first], iTangents[first], iSeconds[first], iPoints[second], iTangents[second],
                            iSeconds[second], h, oArc.values[c]);
    else
      KORMathPointsToCubic(iPoints[first], iTangents[first], iPoints[second], iTangents[second], h, oArc.values[c]);
  }
  oArc.degree = iSeconds ? 5 : 3;
  oArc.arc = iArc;
  oArc.known = true;
}

void KORSplineArcs::CubicEndSeconds(const double* iPoints, const double* iTangents, long iCount,
                                    const double* iKnots, long iJ, int iDimension, double oStart[3], double oEnd[3])
{
  const double h = iKnots[iJ] - iKnots[iJ - 1];
  for (int c = 0; c < iDimension; ++c)
  {
    double cubic[4] = {};
    KORMathPointsToCubic(KORSplineValue(iPoints, iCount, iJ - 1, c), KORSplineValue(iTangents, iCount, iJ - 1, c),
                         KORSplineValue(iPoints, iCount, iJ, c), KORSplineValue(iTangents, iCount, iJ, c), h, cubic);
    oStart[c] = 2.0 * cubic[2];
    oEnd[c] = 2.0 * cubic[2] + 6.0 * cubic[3] * h;
  }
}

double KORSplineArcs::CubicSecondsGap(const double* iPoints, const double* iTangents, const double* iSeconds,
                                      long iCount, const double* iKnots, int iDimension)
{
  double gap = 0.0;
  double fromLeft[3] = {};
  double fromRight[3] = {};
  double nextLeft[3] = {};
  for (long i = 0; i < iCount; ++i)
  {
    const bool hasLeft = i > 0;
    const bool hasRight = i + 1 < iCount;
    for (int c = 0; c < iDimension; ++c)
      fromLeft[c] = nextLeft[c];
    if (hasRight)
      CubicEndSeconds(iPoints, iTangents, iCount, iKnots, i + 1, iDimension, fromRight, nextLeft);
    if (!iSeconds && !(hasLeft && hasRight))
      continue;
    double point[3] = {};
    double tangent[3] = {};
    double given[3] = {};
    for (int c = 0; c < iDimension; ++c)
    {
      point[c] = KORSplineValue(iPoints, iCount, i, c);
      tangent[c] = KORSplineValue(iTangents, iCount, i, c);
      given[c] = iSeconds ? KORSplineValue(iSeconds, iCount, i, c) : 0.0;
    }
    const double left = hasLeft ? iKnots[i] - iKnots[i - 1] : iKnots[i + 1] - iKnots[i];
    const double right = hasRight ? iKnots[i + 1] - iKnots[i] : left;
    const double h = std::fmin(left, right);
    const double* a = hasLeft ? fromLeft : fromRight;
    const double* b = !iSeconds ? fromRight : given;
    const double scale = KORSplineNorm(a, iDimension) + KORSplineNorm(b, iDimension) +
                         KORSplineNorm(tangent, iDimension) / h + KORSplineNorm(point, iDimension) / (h * h);
    double distance = KORSplineDistance(a, b, iDimension);
    if (iSeconds && hasLeft && hasRight)
      distance = std::fmax(distance, KORSplineDistance(fromRight, given, iDimension));
    if (distance > 0.0)
      gap = std::fmax(gap, distance / scale);
  }
  return gap;
}

void KORSplineArcs::PolynomialValues(const double* iC, int iDegree, double iT, double* oValues)
{
  double value = 0.0;
  double d1 = 0.0;
  double d2 = 0.0;
  double d3 = 0.0;
  for (int i = iDegree; i >= 0; --i)
  {
    d3 = d3 * iT + 3.0 * d2;
    d2 = d2 * iT + 2.0 * d1;
    d1 = d1 * iT + value;
    value = value * iT + iC[i];
  }
  oValues[0] = value;
  oValues[1] = d1;
  oValues[2] = d2;
  oValues[3] = d3;
}

KORParamData KORSplineArcs::StartOf(const KORKnotVector& iKnots, double iStart, long iLastArc)
{
  const double* values = nullptr;
  iKnots.GetKnots(values);
  KORParamData data;
  iKnots.ConvertGlobalToLocalParameter(iStart, data.localParam, data.arcNumber);
  if (iKnots.IsPeriodic() && iStart == values[0])
    data = KORParamData{0.0, 1};
  if (data.arcNumber + 1 <= iLastArc)
  {
    double next = 0.0;
    iKnots.ConvertLocalToGlobalParameter(0.0, data.arcNumber + 1, next);
    if (KORSplineOnKnot(next, iStart))
      data = KORParamData{0.0, data.arcNumber + 1};
  }
  return data;
}

KORParamData KORSplineArcs::EndOf(const KORKnotVector& iKnots, double iEnd, long iOffset)
{
  const double* values = nullptr;
  iKnots.GetKnots(values);
  const long knotCount = iKnots.GetNumberOfKnots();
  KORParamData data;
  iKnots.ConvertGlobalToLocalParameter(iEnd, data.localParam, data.arcNumber);
  if (iKnots.IsPeriodic() && iEnd == values[knotCount - 1])
    data = KORParamData{values[knotCount - 1] - values[knotCount - 2], knotCount - 1};
  if (data.arcNumber - 1 >= 1 - iOffset)
  {
    double low = 0.0;
    double length = 0.0;
    iKnots.GetInternalExtremities(data.arcNumber - 1, low, length);
    double previousEnd = 0.0;
    iKnots.ConvertLocalToGlobalParameter(length, data.arcNumber - 1, previousEnd);
    if (KORSplineOnKnot(previousEnd, iEnd))
      data = KORParamData{length, data.arcNumber - 1};
  }
  return data;
}

std::vector<double> KORSplineArcs::Grown(const std::vector<double>& iOld, long iOldCount, long iNewCount,
                                         long iOldFirst, int iDimension)
{
  std::vector<double> grown(static_cast<std::size_t>(iDimension * iNewCount), 0.0);
  for (int c = 0; c < iDimension; ++c)
    for (long i = 0; i < iOldCount; ++i)
      grown[static_cast<std::size_t>(c * iNewCount + iOldFirst + i)] = iOld[static_cast<std::size_t>(c * iOldCount + i)];
  return grown;
}
