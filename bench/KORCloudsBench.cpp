// Point clouds: appending 1e7 points to a set of points; saving and loading a body whose cloud cell
// holds 1e6 points; the connexities of a mesh of 1e6 triangles.

#include "KORBenchCounters.h"

#include "KORCldBody.h"
#include "KORCldCloud.h"
#include "KORCldPolygon.h"
#include "KORCldPolygonGeoTOV.h"
#include "KORCldSetOfPoints.h"
#include "KORCldUniCellGeo.h"
#include "KORGeoFactory.h"
#include "KORRootContainerTOV.h"
#include "KORTOVObject.h"
#include "KORTOVStream.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
using KORBench::Root;

// iCount points on a wavy sheet, x y z after one another.
std::vector<float> SheetPoints(long iCount)
{
  const long side = static_cast<long>(std::sqrt(static_cast<double>(iCount))) + 1;
  std::vector<float> coords;
  coords.reserve(static_cast<std::size_t>(3 * iCount));
  for (long k = 0; k < iCount; ++k)
  {
    const float u = static_cast<float>(k % side);
    const float v = static_cast<float>(k / side);
    coords.insert(coords.end(), {u, v, 0.1f * std::sin(0.1f * u) * std::cos(0.07f * v)});
  }
  return coords;
}

void BM_AddPoints(benchmark::State& ioState)
{
  const long count = ioState.range(0);
  const std::vector<float> coords = SheetPoints(count);
  for (auto _ : ioState)
  {
    ioState.PauseTiming();
    {
      Root root(new KORRootContainerTOV(KORTOVExplicit));
      KORCldSetOfPoints* set = root->GetFactory()->CreateCldSetOfPoints();
      ioState.ResumeTiming();
      int* indexes = nullptr;
      set->AddPoints(static_cast<int>(count), coords.data(), indexes);
      benchmark::DoNotOptimize(indexes);
      ioState.PauseTiming();
      delete[] indexes;
    }
    ioState.ResumeTiming();
  }
  KORBench::CountPerObject(ioState, count);
}

// A body over iCount points whose one cloud cell holds every point.
Root CloudBody(long iCount)
{
  Root root(new KORRootContainerTOV(KORTOVExplicit));
  KORGeoFactory* factory = root->GetFactory();
  KORCldBody* body = factory->CreateCldBody(nullptr);
  KORCldCloud* cloud = factory->CreateCldCloud(body);
  const std::vector<float> coords = SheetPoints(iCount);
  cloud->AddPoints(static_cast<int>(iCount), coords.data());
  body->AddCell(cloud);
  body->EndOfModification();
  return root;
}

std::vector<unsigned char> SavedCloud(KORRootContainerTOV* iRoot)
{
  KORTOVStream stream;
  iRoot->WriteFile(stream, nullptr, KORTOVContainer::KORTOVWriteAll);
  const auto* bytes = static_cast<const unsigned char*>(stream.GetBuffer());
  return std::vector<unsigned char>(bytes, bytes + stream.GetLength());
}

void BM_SaveCloudBody(benchmark::State& ioState)
{
  const Root root = CloudBody(ioState.range(0));
  for (auto _ : ioState)
  {
    KORTOVStream stream;
    root->WriteFile(stream, nullptr, KORTOVContainer::KORTOVWriteAll);
    benchmark::DoNotOptimize(stream.GetLength());
  }
  KORBench::CountPerObject(ioState, ioState.range(0));
}

void BM_LoadCloudBody(benchmark::State& ioState)
{
  const std::vector<unsigned char> bytes = SavedCloud(CloudBody(ioState.range(0)).get());
  for (auto _ : ioState)
  {
    Root copy(new KORRootContainerTOV(KORTOVExplicit));
    KORTOVStream stream(bytes.data(), static_cast<unsigned long>(bytes.size()), 0);
    copy->ReadFile(stream, nullptr);
    ioState.PauseTiming();
    copy.reset();
    ioState.ResumeTiming();
  }
  KORBench::CountPerObject(ioState, ioState.range(0));
}

// A regular triangulation of a side by side grid: 2 (side - 1)^2 triangles.
void BM_ComputeConnexities(benchmark::State& ioState)
{
  const int side = static_cast<int>(ioState.range(0));
  Root root(new KORRootContainerTOV(KORTOVExplicit));
  KORCldPolygon* mesh = root->GetFactory()->CreateCldPolygon(nullptr);
  const std::vector<float> coords = SheetPoints(static_cast<long>(side) * side);
  std::vector<int> triangles;
  for (int i = 0; i + 1 < side; ++i)
    for (int j = 0; j + 1 < side; ++j)
    {
      const int a = i * side + j;
      triangles.insert(triangles.end(), {a, a + 1, a + side + 1, a, a + side + 1, a + side});
    }
  const int nbTriangles = static_cast<int>(triangles.size() / 3);
  mesh->AddTriangles(side * side, coords.data(), nbTriangles, triangles.data());
  auto* geometry = static_cast<KORCldPolygonGeoTOV*>(KORTOVObject::GetImpl(mesh->GetGeometry()));
  for (auto _ : ioState)
  {
    geometry->ComputeConnexities();
    benchmark::DoNotOptimize(geometry->IsClosed());
  }
  KORBench::CountPerObject(ioState, nbTriangles);
}
} // namespace

BENCHMARK(BM_AddPoints)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCloudBody)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCloudBody)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeConnexities)->Arg(708)->Unit(benchmark::kMillisecond);
