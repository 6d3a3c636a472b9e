#include "KORContactSections.h"

#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPointsND.h"
#include "KORPlane.h"
#include "KORSurLimits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
double KORSectionsDot(const double* iA, const double* iB, long iDimension)
{
  double sum = 0.0;
  for (long i = 0; i < iDimension; ++i)
    sum += iA[i] * iB[i];
  return sum;
}
} // namespace

KORMathPoint KORSectionPoint(const KORMathSetOfPointsND& iSections, long iSection, long iIndex)
{
  const double* p = iSections.GetPoint(iSection);
  return KORMathPoint(p[iIndex], p[iIndex + 1], p[iIndex + 2]);
}

bool KORSectionsSameSense(const double* iA, const double* iB, long iDimension)
{
  const double normA = std::sqrt(KORSectionsDot(iA, iA, iDimension));
  const double normB = std::sqrt(KORSectionsDot(iB, iB, iDimension));
  return std::fabs(KORSectionsDot(iA, iB, iDimension) - normA * normB) <= KOREpsg * normA * normB;
}

bool KORSectionsMoveAlong(const KORMathSetOfPointsND& iPoints, const KORMathSetOfPointsND& iVectors)
{
  const long last = iPoints.GetNumberOfPoints() - 1;
  const long dimension = iPoints.GetDimension();
  const double* v0 = iVectors.GetPoint(0);
  const double* v1 = iVectors.GetPoint(last);
  if (!KORSectionsSameSense(v0, v1, dimension))
    return false;
  std::vector<double> delta(static_cast<size_t>(dimension));
  for (long i = 0; i < dimension; ++i)
    delta[static_cast<size_t>(i)] = iPoints.GetPoint(last)[i] - iPoints.GetPoint(0)[i];
  return KORSectionsSameSense(v0, delta.data(), dimension);
}

void KORLimitPlaneToCorners(KORPlane& ioPlane, const KORMathPoint (&iCorners)[4])
{
  KORMathPoint origin;
  KORMathDirection du;
  KORMathDirection dv;
  ioPlane.GetAxis(origin, du, dv);
  double uMin = KORMathInfinite;
  double uMax = -KORMathInfinite;
  double vMin = KORMathInfinite;
  double vMax = -KORMathInfinite;
  for (const KORMathPoint& corner : iCorners)
  {
    const KORMathVector offset = corner - origin;
    const double u = offset * KORMathVector(du);
    const double v = offset * KORMathVector(dv);
    uMin = std::min(uMin, u);
    uMax = std::max(uMax, u);
    vMin = std::min(vMin, v);
    vMax = std::max(vMax, v);
  }
  KORSurLimits limits;
  limits.SetExtremities(uMin, vMin, uMax, vMax, ioPlane.GetParamReference());
  ioPlane.SetLimits(limits);
}

bool KORFindContactCircle(const KORMathSetOfPointsND& iPoints, long iIndex, bool iFixed, KORContactCircle& oCircle)
{
  oCircle.fixed = iFixed;
  oCircle.centre = KORSectionPoint(iPoints, 0, iIndex);
  if (iFixed)
    return true;
  const long indices[3] = {iIndex, iIndex + 1, iIndex + 2};
  double radius = 0.0;
  KORMathPoint centre;
  KORMathVector a;
  KORMathVector b;
  if (!iPoints.FindCircle(indices, radius, centre, a, b, 0.0))
    return false;
  oCircle.radius = radius;
  if (radius <= KOREpsg)
    return true;
  oCircle.centre = centre;
  const double aNorm = a.Norm();
  const double bNorm = b.Norm();
  if (aNorm <= 0.0 || bNorm <= 0.0)
    return true;
  const KORMathVector axis = (a / aNorm) ^ (b / bNorm);
  const double axisNorm = axis.Norm();
  if (axisNorm <= 0.0)
    return true;
  oCircle.axis = axis / axisNorm;
  oCircle.hasAxis = true;
  return true;
}

bool KORContactAxisAgrees(const KORContactCircle& iCircle, const KORMathVector& iDirection)
{
  if (iCircle.fixed)
    return true;
  if (!iCircle.hasAxis)
    return false;
  return std::fabs(std::fabs(iDirection * iCircle.axis) - 1.0) < KORSqrtEpsilon;
}
