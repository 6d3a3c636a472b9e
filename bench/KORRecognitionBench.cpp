// Recognition of 1e4 points of a tilted cylinder (radius 3, a 300-degree arc, heights over 8): the
// quadric fit, its reading and the check of every point, then the cylinder made in the factory.

#include "KORCreateRecognition.h"
#include "KORGeoFactory.h"
#include "KORMathPoint.h"
#include "KORSurLimits.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
std::vector<KORMathPoint> TiltedCylinderPoints(long iCount)
{
  const KORMathPoint origin(10., -4., 2.);
  const KORMathVector axis(0.48, 0.6, 0.64);
  const KORMathVector first(0.8, -0.6, 0.);
  const KORMathVector second = axis ^ first;
  std::vector<KORMathPoint> points;
  points.reserve(static_cast<size_t>(iCount));
  for (long i = 0; i < iCount; ++i)
  {
    const double angle = 5.2 * static_cast<double>(i % 100) / 99.;
    const double height = -4. + 8. * static_cast<double>(i / 100) / (static_cast<double>(iCount / 100) - 1.);
    points.push_back(origin + 3. * (std::cos(angle) * first + std::sin(angle) * second) + height * axis);
  }
  return points;
}

void BM_RecogniseCylinderPoints(benchmark::State& ioState)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  std::vector<KORMathPoint> points = TiltedCylinderPoints(ioState.range(0));
  for (auto _ : ioState)
  {
    KORSetOfPointsToCanonic* recognition =
      CreateSetOfPointsToCanonic(factory, points.data(), static_cast<long>(points.size()), 0.,
                                 KORSetOfPointsToCanonic::AnyForm);
    if (recognition->IsCanonic() != KORSetOfPointsToCanonic::CylinderForm)
      ioState.SkipWithError("the cylinder is not recognised");
    Remove(recognition);
  }
  ioState.SetItemsProcessed(ioState.iterations() * ioState.range(0));
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_RecogniseCylinderPoints)->Arg(10000);
} // namespace
