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
