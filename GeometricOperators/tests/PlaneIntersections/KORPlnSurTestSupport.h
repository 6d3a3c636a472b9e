#ifndef KORPlnSurTestSupport_h
#define KORPlnSurTestSupport_h

#include "Frame/KORSurfaceEvaluation.h"
#include "KORCurvePointAt.h"
#include "KORCreateIntersection.h"
#include "KORCrvLimits.h"
#include "KORIntersectionPlnSurMk2.h"
#include "KORIntersectionSurSur.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

using KORPlnSurOnSurface = std::function<double(const KORMathPoint&)>;

// The distance of a point to a surface that inverts points in closed form.
inline KORPlnSurOnSurface KORPlnSurDistanceTo(const KORSurface* iSurface)
{
  return [iSurface](const KORMathPoint& iPoint) {
    KORSurParam param;
    iSurface->GetParam(iPoint, param);
    return KORSurfacePointAt(*iSurface, param).DistanceTo(iPoint);
  };
}

// The distance of a point above or below a graph z = g(x, y) with u = x and v = y.
inline KORPlnSurOnSurface KORPlnSurHeightAbove(const KORSurface* iGraph)
{
  return [iGraph](const KORMathPoint& iPoint) {
    return std::fabs(KORSurfacePointAt(*iGraph, KORSurParamAt(*iGraph, iPoint.GetX(), iPoint.GetY())).GetZ() -
                     iPoint.GetZ());
  };
}

struct KORPlnSurCurveSamples
{
  std::vector<std::vector<KORMathPoint>> curves;
  long points = 0;
};

// Every curve's p-curves and 3D curve sampled: each point lies on both surfaces within the tolerance, and
// the iteration delivers as many curves as the count says.
inline KORPlnSurCurveSamples KORPlnSurCheckCurvesOnBoth(KORIntersectionSurSur& ioOperator, KORSurface* iPlane,
                                                        KORSurface* iSurface, const KORPlnSurOnSurface& iOnSurface,
                                                        double iTolerance)
{
  const KORSurface* plane = iPlane;
  KORPlnSurCurveSamples samples;
  ioOperator.BeginningCurve();
  while (ioOperator.NextCurve())
  {
    std::vector<KORMathPoint> curvePoints;
    KORCurve* curves[3] = {ioOperator.GetPCurve(iPlane), ioOperator.GetPCurve(iSurface), ioOperator.GetCurve()};
    for (int which = 0; which < 3; ++which)
    {
      const KORCurve* curve = curves[which];
      EXPECT_NE(curve, nullptr);
      if (!curve)
        continue;
      KORCrvLimits limits;
      curve->GetLimits(limits);
      const double start = limits.GetStartParam().GetParam();
      const double end = limits.GetEndParam().GetParam();
      for (int k = 0; k <= 40; ++k)
      {
        const KORMathPoint point = KORPointAt(*curve, start + (end - start) * k / 40.);
        EXPECT_LT(KORPlnSurDistanceTo(plane)(point), iTolerance) << "curve " << which << " at " << k;
        EXPECT_LT(iOnSurface(point), iTolerance) << "curve " << which << " at " << k;
        if (which == 2)
          curvePoints.push_back(point);
      }
    }
    samples.points += static_cast<long>(curvePoints.size());
    samples.curves.push_back(curvePoints);
  }
  EXPECT_EQ(static_cast<long>(samples.curves.size()), ioOperator.GetNumberOfCurves());
  return samples;
}

// An operator removed with its holder; a holder can be handed on, never copied.
struct KORPlnSurOwned
{
  KORIntersectionSurSur* op = nullptr;
  KORPlnSurOwned(KORIntersectionSurSur* iOp) : op(iOp) {}
  KORPlnSurOwned(KORPlnSurOwned&& ioOther) noexcept : op(std::exchange(ioOther.op, nullptr)) {}
  KORPlnSurOwned(const KORPlnSurOwned&) = delete;
  KORPlnSurOwned& operator=(const KORPlnSurOwned&) = delete;
  ~KORPlnSurOwned()
  {
    if (op)
      Remove(op);
  }
};

// Every curve of the run is a record in closed form: no marched point behind it.
inline void KORPlnSurExpectClosedForms(KORIntersectionSurSur& ioOperator)
{
  auto& planeSurface = static_cast<KORIntersectionPlnSurMk2&>(ioOperator);
  ioOperator.BeginningCurve();
  while (ioOperator.NextCurve())
  {
    const KORMathSetOfPointsND* points = planeSurface.GetPPoints();
    EXPECT_TRUE(!points || points->GetNumberOfPoints() == 0);
  }
}

#endif
