// Surface evaluation: a bicubic B-spline surface of 20 x 20 arcs (point, point and first derivatives)
// and the point of a plane, a cylinder, a sphere and a torus, each at kSamples parameters.

#include "KORBenchSupport.h"
#include "KORCylinder.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORNurbsSurface.h"
#include "KORPlane.h"
#include "KORRootContainerTOV.h"
#include "KORSphere.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTorus.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
constexpr long kArcs = 20;
constexpr long kSamples = 100000;

// The surfaces in a root of their own, with kSamples parameters over each: row after row in u, so
// that consecutive parameters mostly share their patch.
class Model
{
public:
  Model() : _root(new KORRootContainerTOV(KORTOVExplicit))
  {
    KORGeoFactory* factory = _root->GetFactory();
    const KORKnotVector knots = KORBenchCubicKnots(kArcs);
    const long poles = knots.GetNumberOfControlPoints();
    KORMathGridOfPoints grid(poles, poles);
    for (long i = 0; i < poles; ++i)
      for (long j = 0; j < poles; ++j)
        grid.SetPoint(KORMathPoint(i, j, std::sin(0.5 * i) * std::cos(0.3 * j)), i, j);
    _surfaces[Nurbs] = factory->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
    const KORMathAxis axis(KORMathPoint(1.0, 2.0, 3.0), KORMathVector(0.0, 0.6, 0.8), KORMathVector(0.0, 0.8, -0.6),
                           KORMathVector(1.0, 0.0, 0.0));
    _surfaces[Plane] = factory->CreatePlane(KORMathPlane(axis.GetOrigin(), axis.GetFirstDirection(),
                                                         axis.GetSecondDirection()));
    _surfaces[Cylinder] = factory->CreateCylinder(axis, 2.0, -3.0, 5.0, 0.0, 5.0);
    _surfaces[Sphere] = factory->CreateSphere(axis, 2.0);
    _surfaces[Torus] = factory->CreateTorus(axis, 5.0, 0.0, 5.0, 1.5, -2.0, 2.0);
    for (int kind = 0; kind < Kinds; ++kind)
      Sample(kind);
  }

  enum Kind
  {
    Nurbs,
    Plane,
    Cylinder,
    Sphere,
    Torus,
    Kinds
  };
  KORSurface* _surfaces[Kinds] = {};
  std::vector<KORSurParam> _params[Kinds];

private:
  void Sample(int iKind)
  {
    KORSurface* surface = _surfaces[iKind];
    KORSurLimits limits;
    surface->GetLimits(limits);
    if (iKind == Plane)
      limits.SetExtremities(-10.0, -10.0, 10.0, 10.0, surface->GetParamReference());
    double uLow = 0.0;
    double vLow = 0.0;
    double uHigh = 0.0;
    double vHigh = 0.0;
    limits.GetExtremities(uLow, vLow, uHigh, vHigh);
    const long side = static_cast<long>(std::sqrt(static_cast<double>(kSamples)));
    _params[iKind].reserve(kSamples);
    for (long k = 0; k < kSamples; ++k)
    {
      const double s = static_cast<double>(k % side) / static_cast<double>(side - 1);
      const double t = static_cast<double>(k / side) / static_cast<double>(side);
      KORSurParam param;
      surface->CreateParam(uLow + s * (uHigh - uLow), vLow + t * (vHigh - vLow), param);
      _params[iKind].push_back(param);
    }
  }

  KORBenchRoot _root;
};

const Model& TheModel()
{
  static const Model model;
  return model;
}

// The time of one evaluation, printed with its SI prefix ("15.2ns").
void NanosecondsPerEvaluation(benchmark::State& ioState)
{
  ioState.counters["ns/op"] = benchmark::Counter(static_cast<double>(kSamples),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}

void EvalPoints(benchmark::State& ioState, Model::Kind iKind)
{
  const Model& model = TheModel();
  const KORSurface* surface = model._surfaces[iKind];
  for (auto _ : ioState)
    for (const KORSurParam& param : model._params[iKind])
    {
      KORMathPoint point;
      surface->EvalPoint(param, point);
      benchmark::DoNotOptimize(point);
    }
  NanosecondsPerEvaluation(ioState);
}

void BM_NurbsSurfaceEvalPoint(benchmark::State& ioState) { EvalPoints(ioState, Model::Nurbs); }

// Point and first derivatives by one EvalLocal.
void BM_NurbsSurfaceEvalLocalFirstDeriv(benchmark::State& ioState)
{
  const Model& model = TheModel();
  const KORSurface* surface = model._surfaces[Model::Nurbs];
  KORSurEvalCommand command;
  command.OrderEvalPoint();
  command.OrderEvalFirstDeriv();
  for (auto _ : ioState)
    for (const KORSurParam& param : model._params[Model::Nurbs])
    {
      KORSurEvalLocal local;
      surface->EvalLocal(param, command, local);
      benchmark::DoNotOptimize(local);
    }
  NanosecondsPerEvaluation(ioState);
}

// Point and first derivatives by EvalPoint and EvalFirstDeriv.
void BM_NurbsSurfaceEvalPointAndFirstDeriv(benchmark::State& ioState)
{
  const Model& model = TheModel();
  const KORSurface* surface = model._surfaces[Model::Nurbs];
  for (auto _ : ioState)
    for (const KORSurParam& param : model._params[Model::Nurbs])
    {
      KORMathPoint point;
      KORMathVector du;
      KORMathVector dv;
      surface->EvalPoint(param, point);
      surface->EvalFirstDeriv(param, du, dv);
      benchmark::DoNotOptimize(point);
      benchmark::DoNotOptimize(du);
      benchmark::DoNotOptimize(dv);
    }
  NanosecondsPerEvaluation(ioState);
}

void BM_PlaneEvalPoint(benchmark::State& ioState) { EvalPoints(ioState, Model::Plane); }
void BM_CylinderEvalPoint(benchmark::State& ioState) { EvalPoints(ioState, Model::Cylinder); }
void BM_SphereEvalPoint(benchmark::State& ioState) { EvalPoints(ioState, Model::Sphere); }
void BM_TorusEvalPoint(benchmark::State& ioState) { EvalPoints(ioState, Model::Torus); }
} // namespace

BENCHMARK(BM_NurbsSurfaceEvalPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NurbsSurfaceEvalLocalFirstDeriv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NurbsSurfaceEvalPointAndFirstDeriv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneEvalPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CylinderEvalPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SphereEvalPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TorusEvalPoint)->Unit(benchmark::kMillisecond);
