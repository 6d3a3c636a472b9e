#ifndef KORPtSurTestSupport_h
#define KORPtSurTestSupport_h

#include "Support/KOROperatorTestSupport.h"

#include "KORCircle.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORRevolutionSurface.h"
#include "KORTabulatedCylinder.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORPtSur.h"
#include "KORSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <vector>

// Calls iVisit(param, foot) for every point solution of the engine, in order.
template <class Visit>
inline void KORForEachFoot(KORPtSur& ioEngine, const KORSurface* iSurface, Visit&& iVisit)
{
  ioEngine.BeginningPoint();
  while (ioEngine.NextPoint())
  {
    KORSurParam param;
    ioEngine.GetSurParam(param);
    KORMathPoint foot;
    iSurface->EvalPoint(param, foot);
    iVisit(param, foot);
  }
}

// Every point solution lies on the surface at its distance with the point on its normal; the
// distances, sorted, are the expected ones.
inline void ExpectFeet(KORPtSur& ioEngine, KORSurface* iSurface, const KORMathPoint& iPoint, std::vector<double> iExpected,
                bool iApex, const char* iWhat)
{
  std::vector<double> found;
  KORForEachFoot(ioEngine, iSurface, [&](const KORSurParam& param, const KORMathPoint& foot) {
    const double distance = ioEngine.GetDistance();
    EXPECT_NEAR(foot.DistanceTo(iPoint), distance, 1e-10) << iWhat;
    if (distance > 1e-9 && !(iApex && foot.DistanceTo(KORMathPoint()) < 1e-9))
    {
      KORMathDirection normal;
      iSurface->EvalNormal(param, normal);
      const KORMathVector towards = iPoint - foot;
      EXPECT_NEAR((towards ^ normal).Norm(), 0., 1e-9 * distance) << iWhat;
    }
    found.push_back(distance);
  });
  std::sort(found.begin(), found.end());
  std::sort(iExpected.begin(), iExpected.end());
  ASSERT_EQ(found.size(), iExpected.size()) << iWhat;
  for (size_t i = 0; i < found.size(); ++i)
    EXPECT_NEAR(found[i], iExpected[i], 1e-10) << iWhat;
}

// The frame of the origin with z as third direction.
inline KORMathAxis KORPtSurAxisZ() { return KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.); }

// The three swept shapes whose feet are known: a cylinder of radius 5 swept by a segment about z, a
// sphere of radius 2 swept by a half circle whose ends touch the axis, and a cylinder of radius 2 as
// a circle pushed along z.
struct KORSweptShapes
{
  explicit KORSweptShapes(KOROperatorTestContainer& ioContainer)
  {
    KORGeoFactory* factory = ioContainer.Factory();
    const KORMathAxis axis = KORPtSurAxisZ();
    KORLine* segment = factory->CreateLine(KORMathPoint(5., 0., -3.), KORMathPoint(5., 0., 3.));
    tube = factory->CreateRevolutionSurface(segment, axis, 0., 2. * std::numbers::pi);
    partialTube = factory->CreateRevolutionSurface(segment, axis, 0., std::numbers::pi / 2.);
    KORCircle* half = factory->CreateCircle(
      2., KORMathPlane(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.)), -std::numbers::pi / 2., std::numbers::pi / 2.);
    ball = factory->CreateRevolutionSurface(half, axis, 0., 2. * std::numbers::pi);
    KORCircle* circle = factory->CreateCircle(
      2., KORMathPlane(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)), 0., 2. * std::numbers::pi);
    pushed = factory->CreateTabulatedCylinder(circle, KORMathDirection(0., 0., 1.), -5., 5.);
  }
  KORSurface* tube;
  KORSurface* partialTube;
  KORSurface* ball;
  KORSurface* pushed;
};

#endif
