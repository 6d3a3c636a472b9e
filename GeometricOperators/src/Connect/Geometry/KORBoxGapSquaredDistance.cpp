#include "Connect/Geometry/KORBoxGapSquaredDistance.h"

#include "KORMathBox.h"
#include "KORMathConstants.h"

#include <algorithm>
#include <cmath>

double KORBoxGapSquaredDistance(const double iLow1[3], const double iHigh1[3], const double iLow2[3],
                                const double iHigh2[3])
{
  double sum = 0.0;
  for (int axis = 0; axis < 3; ++axis)
  {
    const double d = iLow1[axis] - iHigh2[axis];
    const double e = iHigh1[axis] - iLow2[axis];
    // A NaN (from two unbounded ends) fails the test: the ranges count as overlapping.
    if (d * e >= KOREpsilon)
    {
      const double gap = std::min(std::fabs(d), std::fabs(e));
      sum += gap * gap;
    }
  }
  return sum;
}

double KORBoxGapSquaredDistance(const KORMathBox& iFirst, const KORMathBox& iSecond)
{
  double low1[3];
  double high1[3];
  double low2[3];
  double high2[3];
  iFirst.GetExtremities(low1[0], low1[1], low1[2], high1[0], high1[1], high1[2]);
  iSecond.GetExtremities(low2[0], low2[1], low2[2], high2[0], high2[1], high2[2]);
  return KORBoxGapSquaredDistance(low1, high1, low2, high2);
}
