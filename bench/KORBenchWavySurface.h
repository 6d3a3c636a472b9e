#ifndef KORBenchWavySurface_h
#define KORBenchWavySurface_h

#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORTOVEntryPoints.h"

#include <cmath>
#include <vector>

// The point/surface benchmarks' surface: a bicubic B-spline surface of 20 x 20 uniform arcs whose
// poles ripple in z, in a container of its own.
struct KORBenchWavySurface
{
  static constexpr long Arcs = 20;

  KORBenchWavySurface() : factory(KORCreateTOVContainer(0.001))
  {
    const KORKnotVector knots(3, 0, Arcs, 0.0, 1.0);
    const long count = Arcs + 3;
    KORMathGridOfPoints grid(count, count);
    for (long i = 0; i < count; ++i)
      for (long j = 0; j < count; ++j)
        grid.SetPoint(KORMathPoint(double(i), double(j), std::sin(0.7 * i) * std::cos(0.4 * j)), i, j);
    surface = factory->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
  }
  ~KORBenchWavySurface() { KORCloseTOVContainer(factory); }
  KORBenchWavySurface(const KORBenchWavySurface&) = delete;
  KORBenchWavySurface& operator=(const KORBenchWavySurface&) = delete;

  KORGeoFactory* factory;
  KORNurbsSurface* surface = nullptr;
};

// 64 points above, below and around the surface.
inline std::vector<KORMathPoint> KORBenchWavySurfacePoints()
{
  std::vector<KORMathPoint> points;
  for (int i = 0; i < 64; ++i)
    points.emplace_back(0.37 * i - 1.0, 22.0 * (0.5 + 0.5 * std::sin(0.91 * i)), 1.8 * std::cos(0.53 * i));
  return points;
}

#endif
