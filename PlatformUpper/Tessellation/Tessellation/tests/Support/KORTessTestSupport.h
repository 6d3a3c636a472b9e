#ifndef KORTessTestSupport_h
#define KORTessTestSupport_h

#include "KORCrvEvalCommand.h"
#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

// The frames every tessellation test runs in: the world, and the world turned by 40 degrees about
// (1, 2, 3) and moved by (5, -7, 11).
struct KORTessTestFrame
{
  const char* name;
  KORMathTransformation move;

  KORMathPoint P(double iX, double iY, double iZ) const { return move * KORMathPoint(iX, iY, iZ); }
  KORMathVector V(double iX, double iY, double iZ) const { return move * KORMathVector(iX, iY, iZ); }
};

inline std::vector<KORTessTestFrame> KORTessTestFrames()
{
  const KORMathTransformation turn(40. * std::numbers::pi / 180.,
                                   KORMathLine(KORMathPoint(0., 0., 0.), KORMathVector(1., 2., 3.)));
  return {{"world", KORMathTransformation()},
          {"moved", KORMathTransformation(KORMathVector(5., -7., 11.)) * turn}};
}

// The points of a curve and a surface through their current evaluators.
template <class Curve, class Param>
KORMathPoint KORTessCurvePoint(const Curve& iCurve, const Param& iParam)
{
  KORMathPoint point;
  iCurve.Eval(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point;
}
template <class Surface, class Param>
KORMathPoint KORTessSurfacePoint(const Surface& iSurface, const Param& iParam)
{
  KORMathPoint point;
  iSurface.EvalPoint(iParam, point);
  return point;
}

inline KORMathVector KORTessTestVector(const double* iPoint) { return KORMathVector(iPoint[0], iPoint[1], iPoint[2]); }

// The distance from iPoint to the polyline of iCount points (3 reals each).
inline double KORTessDistanceToPolyline(const KORMathPoint& iPoint, long iCount, const double* iPoints)
{
  double best = INFINITY;
  const KORMathVector p(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
  for (long k = 0; k + 1 < iCount; ++k)
  {
    const KORMathVector a = KORTessTestVector(iPoints + 3 * k);
    const KORMathVector ab = KORTessTestVector(iPoints + 3 * k + 3) - a;
    const double length2 = ab * ab;
    double t = length2 > 0. ? ((p - a) * ab) / length2 : 0.;
    t = std::clamp(t, 0., 1.);
    best = std::min(best, (p - (a + t * ab)).Norm());
  }
  return iCount == 1 ? (p - KORTessTestVector(iPoints)).Norm() : best;
}

// The largest turn between consecutive chords of a polyline.
inline double KORTessLargestTurn(long iCount, const double* iPoints)
{
  double largest = 0.;
  for (long k = 1; k + 1 < iCount; ++k)
  {
    const KORMathVector a = KORTessTestVector(iPoints + 3 * k) - KORTessTestVector(iPoints + 3 * k - 3);
    const KORMathVector b = KORTessTestVector(iPoints + 3 * k + 3) - KORTessTestVector(iPoints + 3 * k);
    largest = std::max(largest, std::atan2((a ^ b).Norm(), a * b));
  }
  return largest;
}

#endif
