// Surface/surface intersection by the generic marching: two perpendicular cylinders of equal radii (two
// ellipses crossing at two singular points) and of radii 1 and 0.6 (two closed loops), a sphere of
// radius 2.5 and the coaxial torus (2, 1) (two circles of radius 2.3125), and two bicubic
// B-spline surfaces of 8 x 8 arcs crossing in one closed loop that touches no border (found from its
// returning points, whose search is also measured alone). The operator is made once and run again at
// each iteration; the counters give the curves found and the largest gap between the two surfaces'
// points along them. The curves in space of the sphere and torus and of the cylinders of equal radii are
// measured alone too, once the operator has run. The sphere and torus meet along circles, the cylinders of
// equal radii along ellipses, known in closed form; their rows through the marching are measured too, and the sphere
// and torus marched with its points placed on the circles.

#include "KORCurve.h"
#include "KORCylinder.h"
#include "KORSphere.h"
#include "KORTorus.h"
#include "KORGeoFactory.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORIntersectionSurSurGen.h"
#include "KORMathAxis.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"
#include "KORSurSurResultCurve.h"
#include "KORSurLimits.h"
#include "KORITOVContainer.h"
#include "SurfaceIntersections/KORCrossingPatchesGeometry.h"
#include "SurfaceIntersections/KORReturningPointSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace
{
struct SurSurScene
{
  SurSurScene() : factory(KORCreateTOVContainer(0.001)) {}
  ~SurSurScene() { KORCloseTOVContainer(factory); }
  SurSurScene(const SurSurScene&) = delete;
  SurSurScene& operator=(const SurSurScene&) = delete;

  KORCylinder* Cylinder(const KORMathVector& iFirst, const KORMathVector& iAxis, double iRadius) const
  {
    return factory->CreateCylinder(KORMathAxis(KORMathPoint(), iFirst, iAxis ^ iFirst, iAxis), iRadius, -5., 5., 0.,
                                   2. * M_PI);
  }

  KORGeoFactory* factory;
};

KORMathPoint PointOn(const KORSurface* iSurface, double iU, double iV)
{
  return KORSurfacePointAt(*iSurface, KORSurParamAt(*iSurface, iU, iV));
}

// The largest distance between the two surfaces' points over every marching point.
double LargestDeviation(const KORIntersectionSurSurGen& iOperator)
{
  double largest = 0.;
  for (long c = 0; c < iOperator.GetNumberOfCurves(); ++c)
  {
    const KORMathSetOfPointsND* points = iOperator.GetCurveSolution(c)->GetDefinitionPoints();
    for (long k = 0; k < points->GetNumberOfPoints(); ++k)
    {
      const double* x = points->GetPoint(k);
      largest = std::max(largest, (PointOn(iOperator.GetSurface(0), x[0], x[1]) -
                                   PointOn(iOperator.GetSurface(1), x[2], x[3])).Norm());
    }
  }
  return largest;
}

// Runs the operator again at each iteration; the counters of its last run.
void RunAgain(benchmark::State& ioState, KORIntersectionSurSurGen& ioIntersection)
{
  for (auto _ : ioState)
  {
    ioIntersection.Run();
    benchmark::DoNotOptimize(ioIntersection.GetNumberOfCurves());
  }
  ioState.counters["curves"] = static_cast<double>(ioIntersection.GetNumberOfCurves());
  ioState.counters["deviation"] = LargestDeviation(ioIntersection);
  long points = 0;
  for (long c = 0; c < ioIntersection.GetNumberOfCurves(); ++c)
    points += ioIntersection.GetCurveSolution(c)->GetDefinitionPoints()->GetNumberOfPoints();
  ioState.counters["points"] = static_cast<double>(points);
}

void RunCylinders(benchmark::State& ioState, double iSecondRadius, bool iClosedForm = true)
{
  SurSurScene scene;
  KORCylinder* first = scene.Cylinder(KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.), 1.);
  KORCylinder* second = scene.Cylinder(KORMathVector(0., 1., 0.), KORMathVector(1., 0., 0.), iSecondRadius);
  KORIntersectionSurSurGen intersection(scene.factory, first, second);
  intersection.SetClosedForm(iClosedForm);
  RunAgain(ioState, intersection);
}

void BM_PerpendicularCylindersEqualRadii(benchmark::State& ioState) { RunCylinders(ioState, 1.); }
BENCHMARK(BM_PerpendicularCylindersEqualRadii)->Unit(benchmark::kMicrosecond);

// The same pair through the marching, as any pair the closed forms do not prove.
void BM_PerpendicularCylindersEqualRadiiMarched(benchmark::State& ioState) { RunCylinders(ioState, 1., false); }
BENCHMARK(BM_PerpendicularCylindersEqualRadiiMarched)->Unit(benchmark::kMicrosecond);

void BM_PerpendicularCylindersRadii1And06(benchmark::State& ioState) { RunCylinders(ioState, 0.6); }
BENCHMARK(BM_PerpendicularCylindersRadii1And06)->Unit(benchmark::kMicrosecond);

void RunSphereAndTorus(benchmark::State& ioState, bool iClosedForm, bool iFromCircles = true)
{
  SurSurScene scene;
  const KORMathAxis axis(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                         KORMathVector(0., 0., 1.));
  KORSphere* sphere = scene.factory->CreateSphere(axis, 2.5);
  KORTorus* torus = scene.factory->CreateTorus(axis, 2., 0., 2. * M_PI, 1., 0., 2. * M_PI);
  KORIntersectionSurSurGen intersection(scene.factory, sphere, torus);
  intersection.SetClosedForm(iClosedForm);
  intersection.SetCoaxialRunInClosedForm(iFromCircles);
  RunAgain(ioState, intersection);
}

void BM_SphereAndCoaxialTorus(benchmark::State& ioState) { RunSphereAndTorus(ioState, true); }
BENCHMARK(BM_SphereAndCoaxialTorus)->Unit(benchmark::kMicrosecond);

// The same pair through the marching, as any pair the closed forms do not prove.
void BM_SphereAndCoaxialTorusMarched(benchmark::State& ioState) { RunSphereAndTorus(ioState, false); }
BENCHMARK(BM_SphereAndCoaxialTorusMarched)->Unit(benchmark::kMicrosecond);

// The same pair marched from its border points, the march placing its points on the proven circles.
void BM_SphereAndCoaxialTorusPlacedOnCircles(benchmark::State& ioState) { RunSphereAndTorus(ioState, true, false); }
BENCHMARK(BM_SphereAndCoaxialTorusPlacedOnCircles)->Unit(benchmark::kMicrosecond);

// Makes and removes the curve in space of every result curve at each iteration.
void MakeCurvesInSpace(benchmark::State& ioState, KORGeoFactory* iFactory, KORIntersectionSurSurGen& ioIntersection)
{
  ioIntersection.Run();
  for (auto _ : ioState)
    for (long c = 0; c < ioIntersection.GetNumberOfCurves(); ++c)
    {
      KORCurve* curve = ioIntersection.GetCurveSolution(c)->GetCurve(1);
      benchmark::DoNotOptimize(curve);
      iFactory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
    }
  ioState.counters["curves"] = static_cast<double>(ioIntersection.GetNumberOfCurves());
}

void BM_CurvesInSpaceOfSphereAndTorus(benchmark::State& ioState)
{
  SurSurScene scene;
  const KORMathAxis axis(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                         KORMathVector(0., 0., 1.));
  KORIntersectionSurSurGen intersection(scene.factory, scene.factory->CreateSphere(axis, 2.5),
                                        scene.factory->CreateTorus(axis, 2., 0., 2. * M_PI, 1., 0., 2. * M_PI));
  MakeCurvesInSpace(ioState, scene.factory, intersection);
}
BENCHMARK(BM_CurvesInSpaceOfSphereAndTorus)->Unit(benchmark::kMicrosecond);

void BM_CurvesInSpaceOfCylindersEqualRadii(benchmark::State& ioState)
{
  SurSurScene scene;
  KORIntersectionSurSurGen intersection(scene.factory,
                                        scene.Cylinder(KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.), 1.),
                                        scene.Cylinder(KORMathVector(0., 1., 0.), KORMathVector(1., 0., 0.), 1.));
  MakeCurvesInSpace(ioState, scene.factory, intersection);
}
BENCHMARK(BM_CurvesInSpaceOfCylindersEqualRadii)->Unit(benchmark::kMicrosecond);

void BM_CrossingBicubicsInteriorLoop(benchmark::State& ioState)
{
  SurSurScene scene;
  const KORCrossingPatches patches = KORMakeCrossingPatches(scene.factory, 8);
  KORIntersectionSurSurGen intersection(scene.factory, patches.dome, patches.sheet);
  RunAgain(ioState, intersection);
}
BENCHMARK(BM_CrossingBicubicsInteriorLoop)->Unit(benchmark::kMicrosecond);

void BM_ReturningPointsOfCrossingBicubics(benchmark::State& ioState)
{
  SurSurScene scene;
  const KORCrossingPatches patches = KORMakeCrossingPatches(scene.factory, 8);
  KORSurLimits domeLimits, sheetLimits;
  patches.dome->GetLimits(domeLimits);
  patches.sheet->GetLimits(sheetLimits);
  KORMathSetOfPointsND points(4);
  for (auto _ : ioState)
  {
    points.Reset();
    KORSearchReturningPoints(*patches.dome, domeLimits, *patches.sheet, sheetLimits, nullptr, 0.001, points);
    benchmark::DoNotOptimize(points.GetNumberOfPoints());
  }
  ioState.counters["points"] = static_cast<double>(points.GetNumberOfPoints());
}
BENCHMARK(BM_ReturningPointsOfCrossingBicubics)->Unit(benchmark::kMicrosecond);
} // namespace
