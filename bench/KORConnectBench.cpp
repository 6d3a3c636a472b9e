// The constant fillet: run, pieces and surfaces of the fillet of radius 1 between two planes along an
// edge of length 10 (a cylinder) and between a plane and a cylinder of radius 5 standing on it (a
// torus); the chamfer of distances 1 and 1 between the same two planes; with the surfaces made and
// their largest distance to the exact fillet or chamfer ("deviation", sampled after the timing); and the fillet system's values with its Jacobian on two bicubic B-spline surfaces of 20 x 4
// arcs, with the allocations of a call ("allocs/op", by a counting operator new). The variable
// fillet: the same two planes with a radius from 1 to 2 along the edge, and its system on the two
// B-spline surfaces with a straight spine.

#include "Connect/ConstantFillet/KORConstantFilletEquation.h"
#include "Connect/VariableFillet/KORVariableFilletEquation.h"
#include "KORConnect.h"
#include "KORChamferTool.h"
#include "KORConnectPiece.h"
#include "KORConstantFilletTool.h"
#include "KORCreateConnect.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCylinder.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORLinearLaw.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathImplicitSystem.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathPlane.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"
#include "KORVariableFilletTool.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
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

// The distance of a point to the exact result: the cylinder of radius 1 about the line x = z = 1, the
// torus about the circle of radius 6 or 4 at height 1 (the nearer), or the chamfer plane x + z = 1.
double KORConnectBenchDeviation(const KORMathPoint& iPoint, bool iCylinder, bool iChamfer)
{
  const double x = iPoint.GetX();
  const double y = iPoint.GetY();
  const double z = iPoint.GetZ();
  if (iChamfer)
    return std::fabs(x + z - 1.) / std::sqrt(2.);
  if (!iCylinder)
    return std::fabs(std::hypot(x - 1., z - 1.) - 1.);
  const double rho = std::hypot(x, y);
  return std::min(std::fabs(std::hypot(rho - 6., z - 1.) - 1.), std::fabs(std::hypot(rho - 4., z - 1.) - 1.));
}

// The largest deviation over 11 x 11 points of a surface's limits.
double KORConnectBenchSurfaceDeviation(const KORSurface& iSurface, bool iCylinder, bool iChamfer)
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  double u0 = 0.;
  double v0 = 0.;
  double u1 = 0.;
  double v1 = 0.;
  limits.GetExtremities(u0, v0, u1, v1);
  double worst = 0.;
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j)
    {
      KORSurParam param;
      iSurface.CreateParam(u0 + (u1 - u0) * i / 10., v0 + (v1 - v0) * j / 10., param);
      KORMathPoint point;
      iSurface.EvalPoint(param, point);
      worst = std::max(worst, KORConnectBenchDeviation(point, iCylinder, iChamfer));
    }
  return worst;
}

// Runs the fillet and creates the surface of every piece with its borders; the largest deviation of
// the surfaces when asked.
long RunFillet(KORConnectBenchScene& ioScene, const KORConnectTool& iTool, double* oDeviation = nullptr)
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
    if (surface && oDeviation)
      *oDeviation = std::max(*oDeviation, KORConnectBenchSurfaceDeviation(*surface, ioScene.cylinder,
                                                                           dynamic_cast<const KORChamferTool*>(&iTool)));
  }
  Remove(connect);
  return surfaces;
}

void FilletRuns(benchmark::State& ioState, bool iCylinder, const KORConnectTool& iTool)
{
  KORConnectBenchScene scene(iCylinder);
  const KORConnectTool& tool = iTool;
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
  double deviation = 0.;
  RunFillet(scene, tool, &deviation);
  ioState.counters["surfaces"] = static_cast<double>(surfaces);
  ioState.counters["deviation"] = deviation;
}

void BM_ConstantFilletTwoPlanes(benchmark::State& ioState) { FilletRuns(ioState, false, KORConstantFilletTool(1.0)); }
BENCHMARK(BM_ConstantFilletTwoPlanes)->Unit(benchmark::kMicrosecond);

void BM_ConstantFilletPlaneCylinder(benchmark::State& ioState)
{
  FilletRuns(ioState, true, KORConstantFilletTool(1.0));
}
BENCHMARK(BM_ConstantFilletPlaneCylinder)->Unit(benchmark::kMicrosecond);

void BM_ChamferTwoPlanes(benchmark::State& ioState) { FilletRuns(ioState, false, KORChamferTool(1.0, 1.0, nullptr)); }
BENCHMARK(BM_ChamferTwoPlanes)->Unit(benchmark::kMicrosecond);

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

// The values with the Jacobian of a fillet system at 64 points spread over two sheets of BenchSheet
// (and over [iSpineLow, iSpineHigh] for a fifth unknown): the time and the allocations of a call.
void KORMeasureEquationEval(benchmark::State& ioState, const KORMathImplicitSystem& iEquation, double iSpineLow,
                            double iSpineHigh)
{
  const long n = iEquation.GetDimension();
  KORMathMxNFullMatrix jacobian(n - 1, n);
  double f[4];
  constexpr int kPoints = 64;
  double points[kPoints][5];
  for (int k = 0; k < kPoints; ++k)
  {
    points[k][0] = 0.3 + 0.29 * k;
    points[k][1] = 0.1 + 0.055 * k;
    points[k][2] = 0.2 + 0.06 * k;
    points[k][3] = 0.4 + 0.27 * k;
    points[k][4] = iSpineLow + (iSpineHigh - iSpineLow) * k / kPoints;
  }
  double sum = 0.;
  long allocations = 0;
  long calls = 0;
  for (auto _ : ioState)
  {
    const long before = gConnectBenchAllocations.load();
    for (const auto& x : points)
    {
      iEquation.Eval(x, f, &jacobian);
      sum += f[0] + jacobian.GetCoef(n - 2, n - 1);
    }
    allocations += gConnectBenchAllocations.load() - before;
    calls += kPoints;
  }
  benchmark::DoNotOptimize(sum);
  ioState.counters["ns/op"] = benchmark::Counter(static_cast<double>(kPoints),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
  ioState.counters["allocs/op"] = calls > 0 ? static_cast<double>(allocations) / static_cast<double>(calls) : 0.;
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
    KORMeasureEquationEval(ioState, equation, 0.0, 0.0);
  }
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_ConstantFilletEquationEval);

// The spine along the planes' common edge, y over [0, 10], and the laws of a radius from 1 to 2.
struct KORVariableFilletBenchLaws
{
  explicit KORVariableFilletBenchLaws(KORGeoFactory* iFactory)
  {
    KORCrvLimits limits;
    KORLine* line = iFactory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(0., 10., 0.), limits);
    line->SetLimits(limits);
    limits.GetExtremities(a, b);
    spine = line;
    radius = iFactory->CreateLinearLaw(a, 1., b, 2.);
    mapping = iFactory->CreateLinearLaw(a, a, b, b);
  }
  double a = 0.0;
  double b = 0.0;
  KORCurve* spine = nullptr;
  KORLaw* radius = nullptr;
  KORLaw* mapping = nullptr;
};

void BM_VariableFilletTwoPlanes(benchmark::State& ioState)
{
  KORConnectBenchScene scene(false);
  auto laws = std::make_unique<KORVariableFilletBenchLaws>(scene.factory);
  auto tool = std::make_unique<KORVariableFilletTool>(laws->spine, laws->radius, laws->mapping);
  long surfaces = 0;
  long runs = 0;
  for (auto _ : ioState)
  {
    surfaces = RunFillet(scene, *tool);
    if (++runs % 200 == 0)
    {
      ioState.PauseTiming();
      tool.reset();
      scene.Make();
      laws = std::make_unique<KORVariableFilletBenchLaws>(scene.factory);
      tool = std::make_unique<KORVariableFilletTool>(laws->spine, laws->radius, laws->mapping);
      ioState.ResumeTiming();
    }
  }
  tool.reset();
  ioState.counters["surfaces"] = static_cast<double>(surfaces);
}
BENCHMARK(BM_VariableFilletTwoPlanes)->Unit(benchmark::kMicrosecond);

void BM_VariableFilletEquationEval(benchmark::State& ioState)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  {
    KORSurface* first = BenchSheet(factory, 0., false);
    KORSurface* second = BenchSheet(factory, 1., true);
    const KORVariableFilletBenchLaws laws(factory);
    const KORVariableFilletTool tool(laws.spine, laws.radius, laws.mapping);
    const long one = 1;
    const KORVariableFilletEquation equation(first, &one, second, &one, laws.spine, tool.GetRadiusFunction());
    KORMeasureEquationEval(ioState, equation, laws.a, laws.b);
  }
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_VariableFilletEquationEval);
} // namespace
