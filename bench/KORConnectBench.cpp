// The constant fillet: run, pieces and surfaces of the fillet of radius 1 between two planes along an
// edge of length 10 (a cylinder) and between a plane and a cylinder of radius 5 standing on it (a
// torus); and the fillet system's values with its Jacobian on two bicubic B-spline surfaces of 20 x 4
// arcs, with the allocations of a call ("allocs/op", by a counting operator new).

#include "Connect/ConstantFillet/KORConstantFilletEquation.h"
#include "KORConnect.h"
#include "KORConnectPiece.h"
#include "KORConstantFilletTool.h"
#include "KORCreateConnect.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCylinder.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathPlane.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<long> gConnectBenchAllocations{0};
} // namespace

void* operator new(std::size_t iSize)
{
  ++gConnectBenchAllocations;
  if (void* memory = std::malloc(iSize ? iSize : 1))
    return memory;
  throw std::bad_alloc();
}

void operator delete(void* iMemory) noexcept { std::free(iMemory); }
void operator delete(void* iMemory, std::size_t) noexcept { std::free(iMemory); }

namespace
{
// A container with the supports of one fillet, made anew every so many runs so that the results of
// the runs do not pile up in it.
struct KORConnectBenchScene
{
  explicit KORConnectBenchScene(bool iCylinder) : cylinder(iCylinder) { Make(); }
  ~KORConnectBenchScene() { KORCloseTOVContainer(factory); }
  KORConnectBenchScene(const KORConnectBenchScene&) = delete;
  KORConnectBenchScene& operator=(const KORConnectBenchScene&) = delete;

  void Make()
  {
    if (factory)
      KORCloseTOVContainer(factory);
    factory = KORCreateTOVContainer(0.001);
    KORSurLimits limits;
    first = factory->CreatePlane(
      KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
    if (!cylinder)
    {
      // The floor z = 0 and the wall x = 0 (normal +x) meeting along y over [0, 10].
      limits.SetExtremities(0., 0., 5., 10., nullptr);
      first->SetLimits(limits);
      KORPlane* wall = factory->CreatePlane(
        KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(0., 1., 0.), KORMathVector(0., 0., 1.)));
      limits.SetExtremities(0., 0., 10., 5., nullptr);
      wall->SetLimits(limits);
      second = wall;
      return;
    }
    limits.SetExtremities(-20., -20., 20., 20., nullptr);
    first->SetLimits(limits);
    KORCylinder* standing = factory->CreateCylinder(KORMathAxis(), 5., -5., 5., 0., 2. * M_PI);
    KORSurParam start;
    standing->GetStartLimit(start);
    KORMathPoint at;
    standing->EvalPoint(start, at);
    KORMathDirection normal;
    standing->EvalNormal(start, normal);
    secondSide = KORMathVector(normal) * KORMathVector(at.GetX(), at.GetY(), 0.) > 0. ? 1 : -1;
    second = standing;
  }

  bool cylinder;
  KORGeoFactory* factory = nullptr;
  KORSurface* first = nullptr;
  KORSurface* second = nullptr;
  long secondSide = 1;
};

// Runs the fillet and creates the surface of every piece with its borders.
long RunFillet(KORConnectBenchScene& ioScene, const KORConstantFilletTool& iTool)
{
  KORConnect* connect =
    CreateConnect(ioScene.factory, ioScene.first, 1, ioScene.second, ioScene.secondSide, &iTool, BASIC);
  long surfaces = 0;
  connect->BeginningPiece();
  while (connect->NextPiece())
  {
    KORConnectPiece* piece = connect->GetPiece();
    KORGeometry* support = nullptr;
    long orientation = 0;
    piece->GetSupportCurve(0, support, orientation);
    KORCrvParam start;
    KORCrvParam end;
    if (const auto* curve = dynamic_cast<const KORCurve*>(support))
    {
      curve->GetStartLimit(start);
      curve->GetEndLimit(end);
    }
    KORSurface* surface = nullptr;
    long status = 0;
    KORGeometry* borders[4] = {};
    KORCrvLimits limits[4];
    piece->CreateSurface(surface, status, start, end, 0, 3, borders, limits);
    surfaces += surface ? 1 : 0;
  }
  Remove(connect);
  return surfaces;
}

void FilletRuns(benchmark::State& ioState, bool iCylinder)
{
  KORConnectBenchScene scene(iCylinder);
  const KORConstantFilletTool tool(1.0);
  long surfaces = 0;
  long runs = 0;
  for (auto _ : ioState)
  {
    surfaces = RunFillet(scene, tool);
    if (++runs % 200 == 0)
    {
      ioState.PauseTiming();
      scene.Make();
      ioState.ResumeTiming();
    }
  }
  ioState.counters["surfaces"] = static_cast<double>(surfaces);
}

void BM_ConstantFilletTwoPlanes(benchmark::State& ioState) { FilletRuns(ioState, false); }
BENCHMARK(BM_ConstantFilletTwoPlanes)->Unit(benchmark::kMicrosecond);

void BM_ConstantFilletPlaneCylinder(benchmark::State& ioState) { FilletRuns(ioState, true); }
BENCHMARK(BM_ConstantFilletPlaneCylinder)->Unit(benchmark::kMicrosecond);

// A bicubic B-spline surface of 20 x 4 uniform arcs over [0, 20] x [0, 4], rippled, lifted by iHeight
// and turned a quarter round when iTurned.
KORSurface* BenchSheet(KORGeoFactory* iFactory, double iHeight, bool iTurned)
{
  const KORKnotVector u(3, 0, 20, 0.0, 1.0);
  const KORKnotVector v(3, 0, 4, 0.0, 1.0);
  KORMathGridOfPoints grid(23, 7);
  for (long i = 0; i < 23; ++i)
    for (long j = 0; j < 7; ++j)
    {
      const double x = i;
      const double y = 3. * j;
      const double z = iHeight + 0.3 * std::sin(0.7 * i) * std::cos(0.4 * j);
      grid.SetPoint(iTurned ? KORMathPoint(y, z, x) : KORMathPoint(x, y, z), i, j);
    }
  return iFactory->CreateNurbsSurface(u, v, 0, grid, nullptr, KORParameterizationAsGiven);
}

void BM_ConstantFilletEquationEval(benchmark::State& ioState)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  {
    KORSurface* first = BenchSheet(factory, 0., false);
    KORSurface* second = BenchSheet(factory, 1., true);
    const long one = 1;
    const double radius = 1.0;
    const KORConstantFilletEquation equation(first, &one, second, &one, &radius);
    KORMathMxNFullMatrix jacobian(3, 4);
    double f[3];
    constexpr int kPoints = 64;
    double points[kPoints][4];
    for (int k = 0; k < kPoints; ++k)
    {
      points[k][0] = 0.3 + 0.29 * k;
      points[k][1] = 0.1 + 0.055 * k;
      points[k][2] = 0.2 + 0.06 * k;
      points[k][3] = 0.4 + 0.27 * k;
    }
    double sum = 0.;
    long allocations = 0;
    long calls = 0;
    for (auto _ : ioState)
    {
      const long before = gConnectBenchAllocations.load();
      for (const auto& x : points)
      {
        equation.Eval(x, f, &jacobian);
        sum += f[0] + jacobian.GetCoef(2, 3);
      }
      allocations += gConnectBenchAllocations.load() - before;
      calls += kPoints;
    }
    benchmark::DoNotOptimize(sum);
    ioState.counters["ns/op"] = benchmark::Counter(static_cast<double>(kPoints),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
    ioState.counters["allocs/op"] =
      calls > 0 ? static_cast<double>(allocations) / static_cast<double>(calls) : 0.;
  }
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_ConstantFilletEquationEval);
} // namespace
