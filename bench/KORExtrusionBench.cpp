// Extrusions of a closed profile of 100 edges (50 segments, 50 arcs): the extruder along four straight
// center lines (parallel surfaces and the p-lines of the profile vertices on them), and the circular
// extrusion definition turning the profile a full turn about an axis in its plane (canonical surfaces
// and the circles of the vertices). The container and the profile are made outside the timing.

#include "KORCircle.h"
#include "KOREdgeCurve.h"
#include "KORExtrudeDefCircular.h"
#include "KORExtruded.h"
#include "KORExtruderByLine.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORListPtrKORPoint.h"
#include "KORMacroPoint.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSimCurve.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
constexpr int kExtrusionEdges = 100;
constexpr int kExtrusionCenters = 4;

// The profile: vertices on a circle of radius 10 about iCentre in the plane of (iFirst, iSecond), joined
// alternately by a segment and by an arc of that circle.
struct KORExtrusionBenchProfile
{
  KORExtrusionBenchProfile(KORGeoFactory* iFactory, const KORMathPoint& iCentre, const KORMathVector& iFirst,
                           const KORMathVector& iSecond)
  {
    const double step = 2. * std::numbers::pi / kExtrusionEdges;
    const KORMathPlane plane(iCentre, iFirst, iSecond);
    for (int e = 0; e < kExtrusionEdges; ++e)
    {
      const double a0 = e * step;
      const double a1 = (e + 1) * step;
      KORCurve* curve = nullptr;
      if (e % 2 == 0)
        curve = iFactory->CreateLine(plane.EvalPoint(10. * std::cos(a0), 10. * std::sin(a0)),
                                     plane.EvalPoint(10. * std::cos(a1), 10. * std::sin(a1)));
      else
        curve = iFactory->CreateCircle(10., plane, a0, a1);
      curves.push_back(curve);
      edges.push_back(iFactory->CreateSimCurve(curve));
    }
    // Each vertex lies on the end of one edge and the start of the next.
    for (int v = 0; v < kExtrusionEdges; ++v)
    {
      KOREdgeCurve* before = edges[static_cast<size_t>((v + kExtrusionEdges - 1) % kExtrusionEdges)];
      KOREdgeCurve* after = edges[static_cast<size_t>(v)];
      KORCrvParam end;
      before->GetEndLimit(end);
      KORCrvParam start;
      after->GetStartLimit(start);
      KORPointOnEdgeCurve* onBefore = iFactory->CreatePointOnEdgeCurve(before, end, before);
      KORPointOnEdgeCurve* onAfter = iFactory->CreatePointOnEdgeCurve(after, start, after);
      KORListPtrKORPoint points;
      points.Append(onBefore);
      points.Append(onAfter);
      vertices.push_back(iFactory->CreateMacroPoint(points));
      onEdges.push_back({onBefore, onAfter});
    }
  }

  std::vector<KORCurve*> curves;
  std::vector<KOREdgeCurve*> edges;
  std::vector<KORMacroPoint*> vertices;
  std::vector<std::vector<KORPointOnEdgeCurve*>> onEdges;
};

void ExtruderAlongLines(benchmark::State& ioState, bool iWithVertices)
{
  long made = 0;
  for (auto _ : ioState)
  {
    ioState.PauseTiming();
    KORGeoFactory* factory = KORCreateTOVContainer(0.001);
    const KORExtrusionBenchProfile profile(factory, KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.),
                                           KORMathVector(0., 1., 0.));
    std::vector<KOREdgeCurve*> centers;
    for (int c = 0; c < kExtrusionCenters; ++c)
      centers.push_back(factory->CreateSimCurve(factory->CreateLine(KORMathPoint(0., 0., c), KORMathPoint(0., 0., c + 1.))));
    ioState.ResumeTiming();
    {
      KORExtruderByLine extruder(factory, KORMathPoint(0., 0., 0.));
      std::vector<std::unique_ptr<KORExtruded>> surfaces;
      std::vector<std::unique_ptr<KORExtruded>> curves;
      KORListPtrKORExtruded none;
      KORListPtrKORGeometry noSupports;
      KORRawCollint noIntegers;
      for (KOREdgeCurve* edge : profile.edges)
        for (KOREdgeCurve* center : centers)
          surfaces.emplace_back(extruder.CreateExtruded(edge, nullptr, center, nullptr, none, noSupports, noIntegers,
                                                        KORExtruder::TangentContinuous));
      for (int v = 0; iWithVertices && v < kExtrusionEdges; ++v)
        for (int c = 0; c < kExtrusionCenters; ++c)
        {
          KORListPtrKORExtruded neighbours;
          KORListPtrKORGeometry supports;
          KORRawCollint integers;
          for (int side = 0; side < 2; ++side)
          {
            const int edge = (v + kExtrusionEdges - 1 + side) % kExtrusionEdges;
            neighbours.Append(surfaces[static_cast<size_t>(edge * kExtrusionCenters + c)].get());
            supports.Append(profile.onEdges[static_cast<size_t>(v)][static_cast<size_t>(side)]);
            integers.Append(side);
          }
          curves.emplace_back(extruder.CreateExtruded(profile.vertices[static_cast<size_t>(v)], nullptr,
                                                      centers[static_cast<size_t>(c)], nullptr, neighbours, supports,
                                                      integers, KORExtruder::TangentContinuous));
        }
      for (const auto& product : surfaces)
        made += product->GetResult() != nullptr;
      for (const auto& product : curves)
        made += product->GetResult() != nullptr;
    }
    ioState.PauseTiming();
    KORCloseTOVContainer(factory);
    ioState.ResumeTiming();
  }
  benchmark::DoNotOptimize(made);
  // The products with a result in one iteration: every surface and every p-line is expected.
  ioState.counters["results"] = static_cast<double>(made) / static_cast<double>(std::max<int64_t>(1, ioState.iterations()));
  ioState.SetItemsProcessed(ioState.iterations() * (iWithVertices ? 2 : 1) * kExtrusionEdges * kExtrusionCenters);
}

void ExtruderSurfacesAndPLines(benchmark::State& ioState) { ExtruderAlongLines(ioState, true); }
// The parallel surfaces alone, without the vertices' p-lines and their curve checks.
void ExtruderSurfacesOnly(benchmark::State& ioState) { ExtruderAlongLines(ioState, false); }

void CircularDefinitionFullTurn(benchmark::State& ioState)
{
  long made = 0;
  for (auto _ : ioState)
  {
    ioState.PauseTiming();
    KORGeoFactory* factory = KORCreateTOVContainer(0.001);
    // The profile in the plane y = 0 about (20, 0, 0): its segments sweep cones, its arcs tori.
    const KORExtrusionBenchProfile profile(factory, KORMathPoint(20., 0., 0.), KORMathVector(1., 0., 0.),
                                           KORMathVector(0., 0., 1.));
    KORCircle* turn = factory->CreateCircle(
      1., KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)), 0.,
      2. * std::numbers::pi);
    ioState.ResumeTiming();
    {
      KORExtrudeDefCircular definition(factory, KORMathAxis(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.),
                                                            KORMathVector(0., 1., 0.), KORMathVector(0., 0., 1.)));
      for (KORCurve* curve : profile.curves)
      {
        KORExtrudeParametrization parametrization;
        made += definition.Multiply(curve, turn, parametrization) != nullptr;
      }
      for (const auto& points : profile.onEdges)
        made += definition.Multiply(points.front(), turn) != nullptr;
    }
    ioState.PauseTiming();
    KORCloseTOVContainer(factory);
    ioState.ResumeTiming();
  }
  benchmark::DoNotOptimize(made);
  ioState.SetItemsProcessed(ioState.iterations() * 2 * kExtrusionEdges);
}
} // namespace

BENCHMARK(ExtruderSurfacesAndPLines)->Unit(benchmark::kMillisecond);
BENCHMARK(ExtruderSurfacesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(CircularDefinitionFullTurn)->Unit(benchmark::kMillisecond);
