// Tessellation: the polyline of a cubic NURBS curve of 100 arcs (sag 0.01, angle pi/4) and the mesh
// of a bicubic B-spline surface of 20 x 20 arcs (sag 0.01).

#include "KORBenchSupport.h"
#include "KORCrvLimits.h"
#include "KORCurveTessellator.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORRootContainerTOV.h"
#include "KORSurLimits.h"
#include "KORSurfaceTessellator.h"
#include "KORTessMesh.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr double kSag = 0.01;
constexpr double kAngle = 0.25 * std::numbers::pi;

void CubicCurvePolyline(benchmark::State& ioState)
{
  KORBenchRoot root(new KORRootContainerTOV(KORTOVExplicit));
  const KORKnotVector vector = KORBenchCubicKnots(100);
  const long poles = vector.GetNumberOfControlPoints();
  KORMathSetOfPoints points(poles);
  for (long i = 0; i < poles; ++i)
    points.SetPoint(KORMathPoint(i, std::sin(0.5 * i), std::cos(0.3 * i)), i);
  KORNurbsCurve* curve =
    root->GetFactory()->CreateNurbsCurve(vector, 0, points, nullptr, KORParameterizationAsGiven);
  KORCrvLimits limits;
  curve->GetLimits(limits);
  long count = 0;
  for (auto _ : ioState)
  {
    KORCurveTessellator tessellator(kSag, kAngle);
    tessellator.AddCurve(curve, limits);
    tessellator.Run();
    const float* polyline = nullptr;
    tessellator.GetCurve(curve, count, polyline);
    benchmark::DoNotOptimize(polyline);
  }
  ioState.counters["points"] = static_cast<double>(count);
}
BENCHMARK(CubicCurvePolyline)->Unit(benchmark::kMicrosecond);

void BicubicSurfaceMesh(benchmark::State& ioState)
{
  KORBenchRoot root(new KORRootContainerTOV(KORTOVExplicit));
  const KORKnotVector knots = KORBenchCubicKnots(20);
  const long poles = knots.GetNumberOfControlPoints();
  KORMathGridOfPoints grid(poles, poles);
  for (long i = 0; i < poles; ++i)
    for (long j = 0; j < poles; ++j)
      grid.SetPoint(KORMathPoint(i, j, std::sin(0.5 * i) * std::cos(0.3 * j)), i, j);
  KORNurbsSurface* surface =
    root->GetFactory()->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
  KORSurLimits limits;
  surface->GetLimits(limits);
  long triangles = 0;
  for (auto _ : ioState)
  {
    KORSurfaceTessellator tessellator(kSag, kAngle);
    tessellator.AddSurface(surface, limits);
    tessellator.Run();
    const KORTessMesh* mesh = tessellator.GetMesh(surface);
    triangles = mesh ? mesh->GetNumberOfTriangles() : 0;
    benchmark::DoNotOptimize(mesh);
  }
  ioState.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BicubicSurfaceMesh)->Unit(benchmark::kMillisecond);
} // namespace
