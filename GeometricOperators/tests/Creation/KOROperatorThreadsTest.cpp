#include "KORCartesianPoint.h"
#include "KORError.h"
#include "KORCreateIntersection.h"
#include "KORCreateProjection.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORIntersectionCrvSur.h"
#include "KORIntersectionSurSur.h"
#include "KORMathPoint.h"
#include "KORProjectionPtSur.h"
#include "KORTOVThreadManager.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <latch>
#include <string>
#include <thread>
#include <vector>

// Operators run side by side by several threads, each on objects of its own in one shared container: the
// operators insert their results into that container while the others run.

namespace
{
constexpr int OperatorThreads = 4;
constexpr int RoundsPerThread = 6;

struct ThreadGeometry
{
  KORSurface* sphere;
  KORSurface* plane;
  KORCurve* line;
  KORMathPoint centre;
  double radius;
  double planeHeight;
};

// What thread iThread finds wrong in one round on its own geometry; empty when every answer holds.
std::string OneRoundFaults(KORGeoFactory* iFactory, const ThreadGeometry& iGeometry)
{
  const double resolution = iFactory->GetResolution(KORResolutionC0);
  const KORMathPoint& c = iGeometry.centre;
  std::string faults;

  // Normal projection of a point outside the sphere: its foot is on the ray from the centre.
  KORCartesianPoint* point = iFactory->CreateCartesianPoint(c.GetX() + 3., c.GetY() + 1., c.GetZ() + 2.);
  KORProjectionPtSur* projection = CreateProjection(iFactory, point, iGeometry.sphere, nullptr);
  const double expected = std::sqrt(14.) - iGeometry.radius;
  // Every normal foot is given: the near one at sqrt(14) - R, the far one at sqrt(14) + R.
  double nearest = HUGE_VAL;
  projection->BeginningPoint();
  while (projection->NextPoint())
    nearest = std::min(nearest, projection->GetDistance());
  if (std::fabs(nearest - expected) > resolution)
    faults += " projection distance";
  Remove(projection);

  // The sphere cut by the plane z = h: one circle of radius sqrt(R^2 - h^2), every point on both.
  KORIntersectionSurSur* cut = CreateIntersection(iFactory, iGeometry.sphere, iGeometry.plane);
  if (cut->GetNumberOfCurves() != 1)
    faults += " circle count";
  cut->BeginningCurve();
  while (cut->NextCurve())
  {
    for (const KORMathPoint& p : KORTestPointsAlong(*cut->GetCurve(), 64))
    {
      const bool onSphere = std::fabs(p.DistanceTo(c) - iGeometry.radius) <= resolution;
      const bool onPlane = std::fabs(p.GetZ() - iGeometry.planeHeight) <= resolution;
      if (!onSphere || !onPlane)
      {
        faults += " circle point";
        break;
      }
    }
  }
  Remove(cut);

  // The line through the centre along x meets the sphere at centre -/+ R along x (the point on the
  // sphere's seam comes with its twin on the other side).
  KORIntersectionCrvSur* pierce = CreateIntersection(iFactory, iGeometry.line, iGeometry.sphere);
  bool sides[2] = {false, false};
  pierce->BeginningPoint();
  while (pierce->NextPoint())
  {
    KORCrvParam onLine;
    pierce->GetCurveParam(onLine);
    const double x = KORPointAt(iGeometry.line, onLine).GetX() - c.GetX();
    if (std::fabs(std::fabs(x) - iGeometry.radius) > resolution)
      faults += " pierce point";
    sides[x > 0.] = true;
  }
  if (!sides[0] || !sides[1])
    faults += " pierce side missing";
  Remove(pierce);
  return faults;
}

class KOROperatorThreadsTest : public ::testing::Test
{
protected:
  void SetUp() override { KORTOVThreadManager::_mode = 1; }
  void TearDown() override { KORTOVThreadManager::_mode = 0; }
};
} // namespace

TEST_F(KOROperatorThreadsTest, ProjectionsAndIntersectionsOnDistinctObjectsOfOneContainerRunSideBySide)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  std::vector<ThreadGeometry> geometry;
  for (int i = 0; i < OperatorThreads; ++i)
  {
    const KORMathPoint centre(10. * i, 0., 0.);
    const double radius = 1. + 0.25 * i;
    const double height = 0.3 + 0.1 * i;
    geometry.push_back({container.Sphere(centre, radius),
                        container.Plane(KORMathPoint(10. * i, 0., height), KORMathVector(0., 0., 1.)),
                        factory->CreateLine(KORMathPoint(10. * i - 5., 0., 0.), KORMathPoint(10. * i + 5., 0., 0.)),
                        centre, radius, height});
  }

  std::latch start(OperatorThreads);
  std::vector<std::string> faults(OperatorThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < OperatorThreads; ++i)
  {
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      try
      {
        for (int round = 0; round < RoundsPerThread && faults[i].empty(); ++round)
          faults[i] = OneRoundFaults(factory, geometry[i]);
      }
      catch (const KORError& error)
      {
        faults[i] = std::string(" raised ") + std::to_string(error.GetId()) + " at " + error.GetFile() + ":" +
                    std::to_string(error.GetLine());
      }
      catch (...)
      {
        faults[i] = " raised";
      }
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  for (int i = 0; i < OperatorThreads; ++i)
    EXPECT_EQ(faults[i], "") << "thread " << i;
}
