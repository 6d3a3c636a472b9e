#ifndef KORGraphSurface_h
#define KORGraphSurface_h

#include "Frame/KORSurfaceEvaluation.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORSurface.h"

#include <algorithm>
#include <functional>
#include <vector>

// A bicubic B-spline graph z = g(x, y) over [0, n]^2, u = x and v = y: the poles stand at the Greville
// abscissae of the clamped uniform knots, which a cubic B-spline maps onto itself. iPlace, when given,
// moves every pole (a rigid motion moves the whole graph).
inline KORSurface* KORGraphSurface(KORGeoFactory* iFactory, long iArcs,
                                   const std::function<double(double, double)>& iHeight,
                                   const std::function<KORMathPoint(const KORMathPoint&)>& iPlace = {})
{
  const KORKnotVector knots(3, 0, iArcs, 0., 1.);
  const long count = iArcs + 3;
  std::vector<double> greville(count);
  for (long i = 0; i < count; ++i)
  {
    const auto knot = [&](long k) { return static_cast<double>(std::clamp(k - 3, 0L, iArcs)); };
    greville[i] = (knot(i + 1) + knot(i + 2) + knot(i + 3)) / 3.;
  }
  KORMathGridOfPoints poles(count, count);
  for (long i = 0; i < count; ++i)
    for (long j = 0; j < count; ++j)
    {
      const KORMathPoint pole(greville[i], greville[j], iHeight(greville[i], greville[j]));
      poles.SetPoint(iPlace ? iPlace(pole) : pole, i, j);
    }
  return iFactory->CreateNurbsSurface(knots, knots, 0, poles, nullptr, KORParameterizationAsGiven);
}

// The parameters of a line where it crosses the graph, found without the operator: the height of the
// surface above the line's point, sampled finely along the line and bisected at each change of sign.
inline std::vector<double> KORGraphCrossings(const KORSurface* iGraph, const KORCurve* iLine, double iStart,
                                             double iEnd)
{
  const auto height = [&](double iT)
  {
    const KORMathPoint point = KORPointAt(*iLine, iT);
    return KORSurfacePointAt(*iGraph, KORSurParamAt(*iGraph, point.GetX(), point.GetY())).GetZ() - point.GetZ();
  };
  std::vector<double> roots;
  const int samples = 4000;
  double previous = height(iStart);
  for (int k = 1; k <= samples; ++k)
  {
    double high = iStart + (iEnd - iStart) * k / samples;
    const double value = height(high);
    if ((previous < 0.) != (value < 0.))
    {
      double low = iStart + (iEnd - iStart) * (k - 1) / samples;
      for (int step = 0; step < 60; ++step)
      {
        const double middle = 0.5 * (low + high);
        ((height(middle) < 0.) == (height(low) < 0.) ? low : high) = middle;
      }
      roots.push_back(0.5 * (low + high));
    }
    previous = value;
  }
  return roots;
}

#endif
