#ifndef KORSurSurTestCylinders_h
#define KORSurSurTestCylinders_h

#include "KORCylinder.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Support/KOROperatorTestSupport.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

// The implicit system of two factory surfaces, and a box of -10 to 10 on every parameter.
struct KORSurSurTestSystem
{
  KORSurSurTestSystem(const KORSurface* iFirst, const KORSurface* iSecond)
  {
    const KORMathFunctionXY* first[3];
    const KORMathFunctionXY* second[3];
    iFirst->GetGlobalEquation(first[0], first[1], first[2]);
    iSecond->GetGlobalEquation(second[0], second[1], second[2]);
    system = std::make_unique<KORFunctionIntersectionSurSur>(first, second, 1e-6, 1e-10);
  }
  std::unique_ptr<KORFunctionIntersectionSurSur> system;
  KORMathIntervalND domain{4, kMins, kMaxs};

private:
  static constexpr double kMins[4] = {-10., -10., -10., -10.};
  static constexpr double kMaxs[4] = {10., 10., 10., 10.};
};

// Two factory cylinders crossing at right angles, x^2 + y^2 = 1 about z and y^2 + z^2 = 0.36 about x,
// with their implicit system and one marched loop (u1, v1, u2, v2) of their intersection. x, y and z
// are the coordinates in the frame given (the world's by default).
struct KORSurSurTestCylinders
{
  static constexpr double kSmallRadius = 0.6;

  KOROperatorTestContainer container;
  KORMathAxis frame;
  // Its seam at x = -1, away from the loop marched at x > 0.
  KORCylinder* big = container.Cylinder(
    KORMathAxis(At(0., 0., 0.), Along(-1., 0., 0.), Along(0., -1., 0.), Along(0., 0., 1.)), 1.);
  KORCylinder* small = container.Cylinder(
    KORMathAxis(At(0., 0., 0.), Along(0., 1., 0.), Along(0., 0., 1.), Along(1., 0., 0.)), kSmallRadius);
  std::unique_ptr<KORFunctionIntersectionSurSur> system;
  std::unique_ptr<KORMathIntervalND> domain;

  KORSurSurTestCylinders() : KORSurSurTestCylinders(KORMathAxis()) {}
  explicit KORSurSurTestCylinders(const KORMathAxis& iFrame) : frame(iFrame)
  {
    system = std::move(KORSurSurTestSystem(big, small).system);
    KORSurLimits limits[2];
    big->GetLimits(limits[0]);
    small->GetLimits(limits[1]);
    double mins[4];
    double maxs[4];
    for (int s = 0; s < 2; ++s)
    {
      KORSurParam low;
      KORSurParam high;
      limits[s].GetLow(low);
      limits[s].GetHigh(high);
      mins[2 * s] = low.GetParamU();
      mins[2 * s + 1] = low.GetParamV();
      maxs[2 * s] = high.GetParamU();
      maxs[2 * s + 1] = high.GetParamV();
    }
    domain = std::make_unique<KORMathIntervalND>(4, mins, maxs);
  }

  // The 4-dimensional point of the intersection at 3D point iPoint (on both cylinders).
  void ParamsAt(const KORMathPoint& iPoint, double oX[4]) const
  {
    KORSurParam onBig;
    KORSurParam onSmall;
    big->GetParam(iPoint, onBig);
    small->GetParam(iPoint, onSmall);
    oX[0] = onBig.GetParamU();
    oX[1] = onBig.GetParamV();
    oX[2] = onSmall.GetParamU();
    oX[3] = onSmall.GetParamV();
  }

  // The point and direction of coordinates x, y, z in the frame.
  KORMathPoint At(double iX, double iY, double iZ) const { return frame.GetOrigin() + Along(iX, iY, iZ); }
  KORMathVector Along(double iX, double iY, double iZ) const
  {
    return iX * KORMathVector(frame.GetFirstDirection()) + iY * KORMathVector(frame.GetSecondDirection()) +
           iZ * KORMathVector(frame.GetThirdDirection());
  }

  // A marched track of the loop at x > 0 (iSide -1: the other loop, across the big cylinder's seam),
  // owned by the caller.
  KORMathSetOfPointsNDWithVectors* March(double iSide = 1.) const
  {
    double start[4];
    ParamsAt(At(iSide * std::sqrt(1. - kSmallRadius * kSmallRadius * 0.25), kSmallRadius * 0.5,
                kSmallRadius * std::sqrt(0.75)),
             start);
    KORMathSetOfPointsNDWithVectors starts(4);
    starts.AddPointWithVector(start, start);
    KORMathSetOfPointsNDWithVectors* tracks[1] = {};
    long count = 0;
    EXPECT_EQ(system->SolveMultipleSolutions(*domain, count, 1, starts, tracks, nullptr), 0);
    EXPECT_EQ(count, 1);
    return tracks[0];
  }

  // Distance of a 3D point from each cylinder.
  static double OffBig(const KORMathPoint& iPoint) { return std::fabs(std::hypot(iPoint.GetX(), iPoint.GetY()) - 1.); }
  static double OffSmall(const KORMathPoint& iPoint)
  {
    return std::fabs(std::hypot(iPoint.GetY(), iPoint.GetZ()) - kSmallRadius);
  }
};

#endif
