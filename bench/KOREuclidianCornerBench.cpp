// The Euclidian corner of radius 5 about a point of the point/surface benchmarks' bicubic surface of
// 20 x 20 arcs: the circle where the sphere about the point meets the surface, marched, interpolated
// and made a curve on the surface. The containers are renewed now and then, out of the timing, so
// that the runs' curves do not pile up.

#include "KORBenchWavySurface.h"
#include "KORCartesianPoint.h"
#include "KORConnect.h"
#include "KORConnectPiece.h"
#include "KORCreateConnect.h"
#include "KOREuclidianCornerTool.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
long KORCornerBenchRun(KORBenchWavySurface& ioScene, KORPoint* iPoint, const KOREuclidianCornerTool& iTool)
{
  KORConnect* connect = CreateConnect(ioScene.factory, iPoint, ioScene.surface, 1, &iTool, BASIC);
  long curves = 0;
  connect->BeginningPiece();
  while (connect->NextPiece())
  {
    KORGeometry* curve = nullptr;
    long orientation = 0;
    connect->GetPiece()->GetSupportCurve(1, curve, orientation);
    curves += curve ? 1 : 0;
  }
  Remove(connect);
  return curves;
}

KORPoint* KORCornerBenchPoint(const KORBenchWavySurface& iScene)
{
  KORSurParam middle;
  iScene.surface->CreateParam(0.5, 0.5, middle);
  KORMathPoint at;
  iScene.surface->EvalPoint(middle, at);
  return iScene.factory->CreateCartesianPoint(at);
}

void BM_EuclidianCornerOnBicubic(benchmark::State& ioState)
{
  auto scene = std::make_unique<KORBenchWavySurface>();
  KORPoint* point = KORCornerBenchPoint(*scene);
  const KOREuclidianCornerTool tool(1, 5.0);
  long curves = 0;
  long runs = 0;
  for (auto _ : ioState)
  {
    curves = KORCornerBenchRun(*scene, point, tool);
    if (++runs % 200 == 0)
    {
      ioState.PauseTiming();
      scene = std::make_unique<KORBenchWavySurface>();
      point = KORCornerBenchPoint(*scene);
      ioState.ResumeTiming();
    }
  }
  ioState.counters["curves"] = static_cast<double>(curves);
}
BENCHMARK(BM_EuclidianCornerOnBicubic)->Unit(benchmark::kMicrosecond);
} // namespace
