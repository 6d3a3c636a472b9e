// Geometric blend between the borders of two bicubic patches of 10 x 10 arcs at right angles, tangent
// to both (operator made, configured, run and removed, the surface taken out of the container); the
// counter "angle" is the largest angle (rad) between the blend's and the patches' normals at 50 points
// across each border.
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeometricBlendSurface.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"

#include "KORBenchSupport.h"

#include <algorithm>
#include <cmath>

namespace
{
// A planar bicubic patch of 10 x 10 arcs on unequal knots: origin + s a + t b over the unit square.
KORNurbsSurface* GeoBlendBenchPatch(KORGeoFactory* iFactory, const KORMathPoint& iOrigin, const KORMathVector& iA,
                                    const KORMathVector& iB)
{
  const KORKnotVector knots = KORBenchCubicKnots(10);
  const long n = knots.GetNumberOfControlPoints();
  KORMathGridOfPoints grid(n, n);
  for (long i = 0; i < n; ++i)
    for (long j = 0; j < n; ++j)
      grid.SetPoint(iOrigin + ((i / (n - 1.0)) * iA + (j / (n - 1.0)) * iB), i, j);
  return iFactory->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
}

// The border of the patch at the ratio iV of its v domain, as a composite curve.
KORFrFCompositeCurve* GeoBlendBenchBorder(KORGeoFactory* iFactory, KORSurface* iPatch, double iV)
{
  KORSurLimits limits;
  iPatch->GetLimits(limits);
  KORSurParam start(0.0, iV, limits), end(1.0, iV, limits);
  return CreateCompositeCurve(iFactory->CreatePLine(start, end, iPatch));
}

KORSurface* GeoBlendBenchRun(KORGeoFactory* iFactory, const KORFrFCompositeCurve* iFirst,
                             const KORFrFCompositeCurve* iSecond)
{
  KORGeometricBlendSurface* blend = CreateGeometricBlendSurface(iFactory, iFirst, iSecond, ADVANCED);
  long o1 = 0, o2 = 0, t1 = 0, t2 = 0;
  blend->SetDefaultConfiguration(o1, o2, t1, t2);
  blend->SetTransitionContinuity(1, 1);
  blend->SetTransitionContinuity(2, 1);
  blend->Run();
  blend->BeginningBlend();
  blend->NextBlend();
  KORSurface* surface = blend->GetSurface();
  Remove(blend);
  return surface;
}

double GeoBlendBenchAngle(const KORSurface* iSurface, double iV, const KORMathVector& iNormal)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double largest = 0.0;
  for (int k = 0; k < 50; ++k)
  {
    KORMathDirection normal;
    iSurface->EvalNormal(KORSurParam(k / 49.0, iV, limits), normal);
    largest = std::max(largest, std::atan2((normal ^ iNormal).Norm(), std::fabs(normal * iNormal)));
  }
  return largest;
}

void BM_GeometricBlendG1BetweenTwoBicubicPatchesAtRightAngles(benchmark::State& ioState)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  // A floor z = 0 ending at y = 0 and a wall y = 2 standing on z = 1.5.
  KORNurbsSurface* floor =
    GeoBlendBenchPatch(factory, KORMathPoint(0, -2, 0), KORMathVector(4, 0, 0), KORMathVector(0, 2, 0));
  KORNurbsSurface* wall =
    GeoBlendBenchPatch(factory, KORMathPoint(0, 2, 1.5), KORMathVector(4, 0, 0), KORMathVector(0, 0, 2));
  KORFrFCompositeCurve* first = GeoBlendBenchBorder(factory, floor, 1.0);
  KORFrFCompositeCurve* second = GeoBlendBenchBorder(factory, wall, 0.0);
  KORSurface* check = GeoBlendBenchRun(factory, first, second);
  ioState.counters["angle"] = std::max(GeoBlendBenchAngle(check, 0.0, KORMathVector(0, 0, 1)),
                                       GeoBlendBenchAngle(check, 1.0, KORMathVector(0, 1, 0)));
  factory->Remove(check, KORITOVContainer::KORRemoveObjectOnly);
  for (auto _ : ioState)
  {
    KORSurface* surface = GeoBlendBenchRun(factory, first, second);
    benchmark::DoNotOptimize(surface);
    ioState.PauseTiming();
    factory->Remove(surface, KORITOVContainer::KORRemoveObjectOnly);
    ioState.ResumeTiming();
  }
  Remove(first);
  Remove(second);
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_GeometricBlendG1BetweenTwoBicubicPatchesAtRightAngles)->Unit(benchmark::kMicrosecond);
} // namespace
