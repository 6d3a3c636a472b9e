#ifndef KORSectionSurfaceTestSupport_h
#define KORSectionSurfaceTestSupport_h

#include "Support/KORQuadricTestSupport.h"

#include "Curves/KORCurveServices.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORPoint.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

// Sections of a surface swept between two curves: the first point (iP) at coordinates 0..2, the second
// (iQ) at 3..5, with their derivatives along the section parameter (second derivatives zero), as the chamfer
// and sweep segment creations take them.
struct KORSectionSampling
{
  KORMathSetOfPointsND parameters{1};
  KORMathSetOfPointsND points{6};
  KORMathSetOfPointsND vectors{6};
  KORMathSetOfPointsND second{6};

  void Add(double iT, const KORMathPoint& iP, const KORMathPoint& iQ, const KORMathVector& iDP,
           const KORMathVector& iDQ)
  {
    parameters.AddPoint(&iT);
    const double p[6] = {iP.GetX(), iP.GetY(), iP.GetZ(), iQ.GetX(), iQ.GetY(), iQ.GetZ()};
    const double v[6] = {iDP.GetX(), iDP.GetY(), iDP.GetZ(), iDQ.GetX(), iDQ.GetY(), iDQ.GetZ()};
    const double zero[6] = {};
    points.AddPoint(p);
    vectors.AddPoint(v);
    second.AddPoint(zero);
  }
  KORMathPoint First(long i) const { return Coordinates(i, 0); }
  KORMathPoint Second(long i) const { return Coordinates(i, 3); }
  long Last() const { return points.GetNumberOfPoints() - 1; }
  KORMathPoint Coordinates(long i, long iOffset) const
  {
    const double* p = points.GetPoint(i);
    return KORMathPoint(p[iOffset], p[iOffset + 1], p[iOffset + 2]);
  }
};

// Both points on horizontal circles about the z axis, over the angles [0, iEnd]: the first at height 0
// and radius iR1, the second at height 1 and radius iR2 (a point of the axis for radius 0).
inline KORSectionSampling KORSectionCircles(double iR1, double iR2, double iEnd, int iSections = 7)
{
  KORSectionSampling sampling;
  for (int k = 0; k < iSections; ++k)
  {
    const double t = iEnd * k / (iSections - 1);
    const double c = std::cos(t);
    const double s = std::sin(t);
    sampling.Add(t, KORMathPoint(iR1 * c, iR1 * s, 0.0), KORMathPoint(iR2 * c, iR2 * s, 1.0),
                 KORMathVector(-iR1 * s, iR1 * c, 0.0), KORMathVector(-iR2 * s, iR2 * c, 0.0));
  }
  return sampling;
}

// Start and end point of a border: a curve's ends, or a point twice.
inline std::pair<KORMathPoint, KORMathPoint> KORBorderEnds(const KORGeometry* iBorder)
{
  if (const auto* point = dynamic_cast<const KORPoint*>(iBorder))
  {
    KORMathPoint position;
    point->GetMathPoint(position);
    return {position, position};
  }
  const auto* curve = dynamic_cast<const KORCurve*>(iBorder);
  EXPECT_NE(curve, nullptr);
  if (!curve)
    return {};
  KORCrvLimits limits;
  curve->GetLimits(limits);
  KORCrvParam low;
  KORCrvParam high;
  limits.GetExtremities(low, high);
  return {KORPointAt(*curve, low), KORPointAt(*curve, high)};
}

// The checks that the tests of surfaces swept between two curves share.
class KORSectionSurfaceTest : public KORQuadricTest
{
protected:
  // The points at the four corners of the current limits: (us, vs), (ue, vs), (us, ve), (ue, ve).
  static std::vector<KORMathPoint> Corners(const KORSurface* iSurface)
  {
    KORSurParam start;
    KORSurParam end;
    iSurface->GetStartLimit(start);
    iSurface->GetEndLimit(end);
    const double us = start.GetParamU();
    const double vs = start.GetParamV();
    const double ue = end.GetParamU();
    const double ve = end.GetParamV();
    return {KORQuadricPointAt(iSurface, us, vs), KORQuadricPointAt(iSurface, ue, vs),
            KORQuadricPointAt(iSurface, us, ve), KORQuadricPointAt(iSurface, ue, ve)};
  }
  // Every point of every section's segment inverts to a parameter of iSurface that gives it back.
  static void ExpectSegmentsOn(const KORSurface* iSurface, const KORSectionSampling& iSampling, double iTolerance)
  {
    for (long i = 0; i <= iSampling.Last(); ++i)
      for (double lambda : {0.0, 0.3, 1.0})
      {
        const KORMathPoint p = iSampling.First(i) + lambda * (iSampling.Second(i) - iSampling.First(i));
        KORSurParam param;
        iSurface->GetParam(p, param);
        KORMathPoint back;
        iSurface->EvalPoint(param, back);
        KORExpectNearPoint(back, p, iTolerance);
      }
  }
  static std::pair<KORMathPoint, KORMathPoint> Ends(const KORGeometry* iBorder) { return KORBorderEnds(iBorder); }
};

#endif
