// Fill of N-sided holes through the creation function (made, run and removed, the surfaces taken out
// of the container): four cubic arcs of 10 poles around a dome (Coons patch, positions only), and a
// five-sided hole in a paraboloid bounded by five p-lines of it (G1 sub-patches around a centre).
// Counters, from one fill after the timing: the sub-surfaces, their poles, and the largest distance
// from the loop's curves to the sub-surfaces' borders.
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORFillSurface.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORParameterizationOption.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
struct FillBenchLoop
{
  std::vector<const KORCurve*> curves;
  std::vector<KORCrvLimits> limits;

  void Add(const KORCurve* iCurve)
  {
    curves.push_back(iCurve);
    limits.emplace_back();
    iCurve->GetLimits(limits.back());
  }
};

double FillBenchDome(double iX, double iY) { return 1.0 - 0.125 * (iX * iX + iY * iY); }

// The four sides of the square [-1, 1]^2 lifted onto the dome, each a cubic B-spline of 10 poles.
FillBenchLoop FillBenchDomeLoop(KORGeoFactory* iFactory)
{
  const double corners[5][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  FillBenchLoop loop;
  for (int side = 0; side < 4; ++side)
  {
    std::vector<KORMathPoint> poles;
    for (int k = 0; k < 10; ++k)
    {
      const double t = k / 9.0;
      const double x = (1 - t) * corners[side][0] + t * corners[side + 1][0];
      const double y = (1 - t) * corners[side][1] + t * corners[side + 1][1];
      poles.emplace_back(x, y, FillBenchDome(x, y));
    }
    const KORKnotVector knots(3, 0, 7, 0.0, 1.0);
    loop.Add(iFactory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(10, poles.data()), nullptr,
                                        KORParameterizationAsGiven));
  }
  return loop;
}

// z = x^2 + y^2 over [-2, 2]^2 as a biquadratic Bezier patch, and five p-lines around its middle.
FillBenchLoop FillBenchParaboloidLoop(KORGeoFactory* iFactory)
{
  KORMathGridOfPoints grid(3, 3);
  const double c[3] = {4.0, -4.0, 4.0};
  for (long i = 0; i < 3; ++i)
    for (long j = 0; j < 3; ++j)
      grid.SetPoint(KORMathPoint(2.0 * (i - 1), 2.0 * (j - 1), c[i] + c[j]), i, j);
  KORNurbsSurface* paraboloid = iFactory->CreateNurbsSurface(KORKnotVector(2), KORKnotVector(2), 0, grid, nullptr,
                                                             KORParameterizationAsGiven);
  FillBenchLoop loop;
  for (int k = 0; k < 5; ++k)
  {
    const double a0 = 2.0 * M_PI * k / 5 + 0.2, a1 = 2.0 * M_PI * (k + 1) / 5 + 0.2;
    KORSurParam start, end;
    paraboloid->CreateParam(0.55 + 0.3 * std::cos(a0), 0.5 + 0.3 * std::sin(a0), start);
    paraboloid->CreateParam(0.55 + 0.3 * std::cos(a1), 0.5 + 0.3 * std::sin(a1), end);
    loop.Add(iFactory->CreatePLine(start, end, paraboloid));
  }
  return loop;
}

// Distance from a point to one border of a surface (iU: the border at fixed u = iFixed, else v), by
// samples then a golden-section search around the nearest one.
double FillBenchBorderDistance(const KORSurface& iSurface, bool iU, double iFixed, double iLow, double iHigh,
                               const KORMathPoint& iPoint)
{
  auto distance = [&](double iT)
  {
    KORSurParam param;
    iSurface.CreateParam(iU ? iFixed : iT, iU ? iT : iFixed, param);
    KORMathPoint point;
    iSurface.EvalPoint(param, point);
    return (point - iPoint).Norm();
  };
  const int samples = 64;
  int best = 0;
  double bestDistance = distance(iLow);
  for (int k = 1; k <= samples; ++k)
  {
    const double d = distance(iLow + (iHigh - iLow) * k / samples);
    if (d < bestDistance)
    {
      bestDistance = d;
      best = k;
    }
  }
  double a = iLow + (iHigh - iLow) * std::max(best - 1, 0) / samples;
  double b = iLow + (iHigh - iLow) * std::min(best + 1, samples) / samples;
  const double ratio = 0.5 * (std::sqrt(5.0) - 1.0);
  for (int step = 0; step < 60; ++step)
  {
    const double c = b - ratio * (b - a), d = a + ratio * (b - a);
    if (distance(c) < distance(d))
      b = d;
    else
      a = c;
  }
  return std::min(bestDistance, distance(0.5 * (a + b)));
}

// The counters of a fill: the sub-surfaces made, their poles, and the largest distance from the
// loop's curves (21 points each) to the nearest border of a sub-surface.
void FillBenchCount(benchmark::State& ioState, KORGeoFactory* iFactory, FillBenchLoop& ioLoop)
{
  const long sides = static_cast<long>(ioLoop.curves.size());
  KORFillSurface* fill = CreateFillSurface(iFactory, sides, ioLoop.curves.data(), ioLoop.limits.data(), BASIC);
  fill->BeginningFill();
  fill->NextFill();
  KORNurbsSurface** surfaces = fill->GetSubSurfaces();
  const long count = fill->GetNumberOfSubSurfaces();
  long poles = 0;
  for (long k = 0; k < count; ++k)
    poles += surfaces[k]->GetKnotVectorU()->GetNumberOfControlPoints() *
             surfaces[k]->GetKnotVectorV()->GetNumberOfControlPoints();
  double deviation = 0.0;
  for (long side = 0; side < sides; ++side)
  {
    const double low = ioLoop.limits[static_cast<std::size_t>(side)].GetLowParam();
    const double high = ioLoop.limits[static_cast<std::size_t>(side)].GetHighParam();
    for (int i = 0; i <= 20; ++i)
    {
      KORCrvParam param;
      ioLoop.curves[static_cast<std::size_t>(side)]->CreateParam(low + (high - low) * i / 20.0, param);
      const KORMathPoint point = ioLoop.curves[static_cast<std::size_t>(side)]->EvalPoint(param);
      double nearest = HUGE_VAL;
      for (long k = 0; k < count; ++k)
      {
        KORSurLimits limits;
        surfaces[k]->GetLimits(limits);
        double uL = 0, vL = 0, uH = 0, vH = 0;
        limits.GetExtremities(uL, vL, uH, vH);
        const struct
        {
          bool alongU;
          double fixed;
        } borders[4] = {{true, uL}, {true, uH}, {false, vL}, {false, vH}};
        for (const auto& border : borders)
          nearest = std::min(nearest, FillBenchBorderDistance(*surfaces[k], border.alongU, border.fixed,
                                                              border.alongU ? vL : uL, border.alongU ? vH : uH, point));
      }
      deviation = std::max(deviation, nearest);
    }
  }
  ioState.counters["solutions"] = static_cast<double>(count);
  ioState.counters["poles"] = static_cast<double>(poles);
  ioState.counters["deviation"] = deviation;
  for (long k = 0; k < count; ++k)
    iFactory->Remove(surfaces[k], KORITOVContainer::KORRemoveObjectOnly);
  Remove(fill);
}

void FillBenchRun(benchmark::State& ioState, FillBenchLoop (*iLoop)(KORGeoFactory*))
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  FillBenchLoop loop = iLoop(factory);
  const long sides = static_cast<long>(loop.curves.size());
  for (auto _ : ioState)
  {
    KORFillSurface* fill = CreateFillSurface(factory, sides, loop.curves.data(), loop.limits.data(), BASIC);
    fill->BeginningFill();
    fill->NextFill();
    KORNurbsSurface** surfaces = fill->GetSubSurfaces();
    const long count = fill->GetNumberOfSubSurfaces();
    benchmark::DoNotOptimize(surfaces[0]);
    ioState.PauseTiming();
    for (long k = 0; k < count; ++k)
      factory->Remove(surfaces[k], KORITOVContainer::KORRemoveObjectOnly);
    ioState.ResumeTiming();
    Remove(fill);
  }
  FillBenchCount(ioState, factory, loop);
  KORCloseTOVContainer(factory);
}

void BM_FillFourCubicArcsOnADome(benchmark::State& ioState) { FillBenchRun(ioState, FillBenchDomeLoop); }
BENCHMARK(BM_FillFourCubicArcsOnADome)->Unit(benchmark::kMicrosecond);

void BM_FillFiveSidedG1HoleInAParaboloid(benchmark::State& ioState)
{
  FillBenchRun(ioState, FillBenchParaboloidLoop);
}
BENCHMARK(BM_FillFiveSidedG1HoleInAParaboloid)->Unit(benchmark::kMicrosecond);
} // namespace
