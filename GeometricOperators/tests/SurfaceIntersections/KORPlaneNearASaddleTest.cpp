// A plane passing 3.9e-3 over the saddle between two bumps of a bicubic graph, on the world axes and in a
// frame tilted every way off the origin: the generic marching traces the two loops past the narrow pass,
// neither stopping nor ending near it.

#include "CurveIntersections/KORGraphSurface.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCreateIntersection.h"
#include "KORCrvLimits.h"
#include "KORCurvePointAt.h"
#include "KORIntersectionSurSur.h"
#include "KORPCurve.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// Two bumps; the graph of their poles has its saddle at about (3.13, 2.885), 3.9e-3 under the level 0.2.
double SaddleBumps(double iX, double iY)
{
  return std::exp(-((iX - 1.8) * (iX - 1.8) + (iY - 1.7) * (iY - 1.7))) +
         0.8 * std::exp(-0.7 * ((iX - 4.4) * (iX - 4.4) + (iY - 4.2) * (iY - 4.2)));
}

// A rigid motion: the rotation taking x to iFirst and z to iThird (made orthogonal to it), then a move.
struct SaddleMotion
{
  KORMathVector e1;
  KORMathVector e2;
  KORMathVector e3;
  KORMathVector shift;

  SaddleMotion(const KORMathVector& iFirst, const KORMathVector& iThird, const KORMathVector& iShift)
    : e1(iFirst / iFirst.Norm())
    , shift(iShift)
  {
    e3 = iThird - (iThird * e1) * e1;
    e3 = e3 / e3.Norm();
    e2 = e3 ^ e1;
  }

  KORMathPoint Apply(const KORMathPoint& iLocal) const
  {
    return KORMathPoint(0., 0., 0.) + iLocal.GetX() * e1 + iLocal.GetY() * e2 + iLocal.GetZ() * e3 + shift;
  }

  KORMathPoint Local(const KORMathPoint& iWorld) const
  {
    const KORMathVector d = iWorld - (KORMathPoint(0., 0., 0.) + shift);
    return KORMathPoint(d * e1, d * e2, d * e3);
  }
};

// The points of a curve at iCount + 1 even steps of its limits.
std::vector<KORMathPoint> SaddleSamples(const KORCurve* iCurve, int iCount)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  std::vector<KORMathPoint> samples;
  for (int k = 0; k <= iCount; ++k)
    samples.push_back(KORPointAt(iCurve, KORCrvParam(double(k) / iCount, limits)));
  return samples;
}

// The distance from a point to a polyline.
double SaddleDistanceToPolyline(const KORMathPoint& iPoint, const std::vector<KORMathPoint>& iPolyline)
{
  double best = HUGE_VAL;
  for (std::size_t k = 0; k + 1 < iPolyline.size(); ++k)
  {
    const KORMathVector chord = iPolyline[k + 1] - iPolyline[k];
    const double square = chord.SquareNorm();
    const double t = square > 0. ? std::clamp(((iPoint - iPolyline[k]) * chord) / square, 0., 1.) : 0.;
    best = std::min(best, iPoint.DistanceTo(iPolyline[k] + t * chord));
  }
  return best;
}

// Both loops through CreateIntersection: closed, every sampled point (of the curves and of their
// p-curves) on the plane and on the graph, each the same loop as one of the plane/surface sections.
void SaddleLoopsCheck(const SaddleMotion& iMotion, long iArcs, double iLevel)
{
  KOROperatorTestContainer container;
  const double r = container.Resolution();
  KORSurface* graph = KORGraphSurface(container.Factory(), iArcs, SaddleBumps,
                                      [&](const KORMathPoint& iPole) { return iMotion.Apply(iPole); });
  KORPlane* plane = container.Plane(iMotion.Apply(KORMathPoint(0., 0., iLevel)), iMotion.e3);
  // The height of the graph over a local point (u = x, v = y on the graph), in the local frame.
  const auto localHeight = [&](double iX, double iY) {
    return iMotion.Local(KORSurfacePointAt(*graph, KORSurParamAt(*graph, iX, iY))).GetZ();
  };
  const auto onBoth = [&](const KORMathPoint& iPoint) {
    const KORMathPoint local = iMotion.Local(iPoint);
    const double x = std::clamp(local.GetX(), 0., double(iArcs));
    const double y = std::clamp(local.GetY(), 0., double(iArcs));
    return std::max(std::fabs(local.GetZ() - iLevel), std::fabs(local.GetZ() - localHeight(x, y)));
  };
  // The pass between the bumps, 3.9e-3 under the plane z = 0.2.
  EXPECT_NEAR(localHeight(3.13, 2.885), 0.2 - 3.9e-3, 1e-4);

  std::vector<std::vector<KORMathPoint>> sections;
  {
    KORIntersectionSurSur* section = CreateIntersectionPlnSur(container.Factory(), plane, graph);
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->GetNumberOfCurves(), 2);
    section->BeginningCurve();
    while (section->NextCurve())
      sections.push_back(SaddleSamples(section->GetCurve(), 2000));
    Remove(section);
  }

  KORIntersectionSurSur* run = CreateIntersection(container.Factory(), plane, graph);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->GetNumberOfPoints(), 0);
  EXPECT_EQ(run->GetNumberOfSurfaces(), 0);
  EXPECT_EQ(run->GetNumberOfCurves(), 2);
  std::vector<bool> matched(sections.size(), false);
  run->BeginningCurve();
  for (long index = 0; run->NextCurve(); ++index)
  {
    SCOPED_TRACE("curve " + std::to_string(index));
    const KORCurve* curve = run->GetCurve();
    ASSERT_NE(curve, nullptr);
    const std::vector<KORMathPoint> samples = SaddleSamples(curve, 1000);
    EXPECT_LT(samples.front().DistanceTo(samples.back()), r);
    double worst = 0.;
    for (const KORMathPoint& p : samples)
      worst = std::max(worst, onBoth(p));
    EXPECT_LT(worst, r);
    // The same loop as one of the plane/surface sections, both ways.
    for (std::size_t s = 0; s < sections.size(); ++s)
    {
      double away = 0.;
      for (std::size_t k = 0; k < samples.size(); k += 5)
        away = std::max(away, SaddleDistanceToPolyline(samples[k], sections[s]));
      double back = 0.;
      for (std::size_t k = 0; k < sections[s].size(); k += 10)
        back = std::max(back, SaddleDistanceToPolyline(sections[s][k], samples));
      if (away < r && back < r)
        matched[s] = true;
    }
    for (KORSurface* surface : {static_cast<KORSurface*>(plane), graph})
    {
      const KORPCurve* pcurve = run->GetPCurve(surface);
      ASSERT_NE(pcurve, nullptr);
      KORCrvLimits limits;
      pcurve->GetLimits(limits);
      for (int k = 0; k <= 400; ++k)
        EXPECT_LT(onBoth(KORSurfacePointAt(*surface, KORUVAt(pcurve, KORCrvParam(k / 400., limits)))), r);
    }
  }
  for (std::size_t s = 0; s < sections.size(); ++s)
    EXPECT_TRUE(matched[s]) << "section loop " << s;
  Remove(run);
}
} // namespace

TEST(KORPlaneNearASaddle, GenericMarchingTracesBothLoopsPastTheSaddle)
{
  constexpr long kArcs = 6;
  const SaddleMotion world(KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.), KORMathVector(0., 0., 0.));
  const SaddleMotion tilted(KORMathVector(0.8, 0.35, -0.3), KORMathVector(-0.25, 0.45, 0.9),
                            KORMathVector(-3.7, 5.2, 11.4));
  struct Case
  {
    const char* name;
    const SaddleMotion& motion;
    double level;
  };
  const Case cases[] = {
    {"on the world axes", world, 0.2},
    {"tilted every way, off the origin", tilted, 0.2},
    {"tilted, 1.2e-3 over the pass", tilted, 0.1973},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SaddleLoopsCheck(c.motion, kArcs, c.level);
  }
}
