// Saving a container of N objects to a stream and loading it into a new container: the stream test
// classes linked in chains, and 10,000 curves made by the factory (lines, circles and NURBS curves in
// turn, one NURBS curve in two rational).

#include "KORBenchCounters.h"
#include "KORTOVStreamTestObjects.h"

#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"
#include "KORRootContainerTOV.h"
#include "KORTOVStream.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
using KORBench::Root;

constexpr long kCurves = 10000;

// Half points, half nodes; each node rests on the point before it and on the node before that one,
// so that loading reads linked objects first along chains.
Root Model(long iObjects)
{
  Root root(new KORRootContainerTOV(KORTOVExplicit));
  KORTOVStreamTestNode* previous = nullptr;
  for (long i = 0; i + 1 < iObjects; i += 2)
  {
    auto* point = KORTOVAddStreamObject<KORTOVStreamTestPoint>(root.get(), KORTOVExplicit);
    point->_x = static_cast<double>(i);
    auto* node = KORTOVAddStreamObject<KORTOVStreamTestNode>(root.get(), KORTOVExplicit);
    node->_value = i;
    node->Use(point->Interface());
    if (previous)
      node->Use(previous->Interface());
    previous = node;
  }
  return root;
}

std::vector<unsigned char> Saved(KORRootContainerTOV* iRoot)
{
  KORTOVStream stream;
  iRoot->WriteFile(stream, nullptr, KORTOVContainer::KORTOVWriteAll);
  const auto* bytes = static_cast<const unsigned char*>(stream.GetBuffer());
  return std::vector<unsigned char>(bytes, bytes + stream.GetLength());
}

// A cubic NURBS curve of two arcs (five poles), its poles moved by iRank; rational for odd ranks.
void CreateNurbsCurve(KORGeoFactory* iFactory, long iRank)
{
  static const double knots[] = {0., 0.4, 1.};
  static const long multiplicities[] = {4, 1, 4};
  static const KORKnotVector vector(3, 0, 3, knots, multiplicities);
  const double x = static_cast<double>(iRank);
  KORMathSetOfPoints poles(5);
  double weights[5];
  for (long i = 0; i < 5; ++i)
  {
    poles.SetPoint(KORMathPoint(x + i, std::sin(0.5 * i), std::cos(0.3 * i)), i);
    weights[i] = 1. + 0.25 * i;
  }
  const long rational = iRank % 2;
  iFactory->CreateNurbsCurve(vector, rational, poles, rational ? weights : nullptr, KORParameterizationAsGiven);
}

Root MixedCurves(long iCurves)
{
  Root root(new KORRootContainerTOV(KORTOVExplicit));
  KORGeoFactory* factory = root->GetFactory();
  for (long i = 0; i < iCurves; ++i)
  {
    const double x = static_cast<double>(i);
    switch (i % 3)
    {
    case 0:
      factory->CreateLine(KORMathPoint(x, 0., 0.), KORMathPoint(x, 1., 2.));
      break;
    case 1:
      factory->CreateCircle(1. + 1e-3 * x,
                            KORMathPlane(KORMathPoint(x, 1., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., .6, .8)),
                            0., KOR2PI);
      break;
    default:
      CreateNurbsCurve(factory, i);
      break;
    }
  }
  return root;
}

void BM_SaveMixedCurves(benchmark::State& ioState)
{
  const Root root = MixedCurves(kCurves);
  for (auto _ : ioState)
  {
    KORTOVStream stream;
    root->WriteFile(stream, nullptr, KORTOVContainer::KORTOVWriteAll);
    benchmark::DoNotOptimize(stream.GetLength());
  }
  KORBench::CountPerObject(ioState, kCurves);
}

void BM_LoadMixedCurves(benchmark::State& ioState)
{
  const std::vector<unsigned char> bytes = Saved(MixedCurves(kCurves).get());
  for (auto _ : ioState)
  {
    Root copy(new KORRootContainerTOV(KORTOVExplicit));
    KORTOVStream stream(bytes.data(), static_cast<unsigned long>(bytes.size()), 0);
    copy->ReadFile(stream, nullptr);
    ioState.PauseTiming();
    if (copy->GetImplicitContainer()->GetObjectsCount() != kCurves)
      ioState.SkipWithError("the container read lacks curves");
    copy.reset();
    ioState.ResumeTiming();
  }
  KORBench::CountPerObject(ioState, kCurves);
}

void BM_SaveContainer(benchmark::State& ioState)
{
  const Root root = Model(ioState.range(0));
  for (auto _ : ioState)
  {
    KORTOVStream stream(static_cast<unsigned long>(ioState.range(0)) * 64);
    root->WriteFile(stream, nullptr, KORTOVContainer::KORTOVWriteAll);
    benchmark::DoNotOptimize(stream.GetLength());
  }
  KORBench::CountPerObject(ioState, ioState.range(0));
}

void BM_LoadContainer(benchmark::State& ioState)
{
  const std::vector<unsigned char> bytes = Saved(Model(ioState.range(0)).get());
  for (auto _ : ioState)
  {
    Root copy(new KORRootContainerTOV(KORTOVExplicit));
    KORTOVStream stream(bytes.data(), static_cast<unsigned long>(bytes.size()), 0);
    copy->ReadFile(stream, nullptr);
    ioState.PauseTiming();
    copy.reset();
    // The test objects log every read: the log, grown by each load, is no part of the container's.
    KORTOVStreamTestLog::Clear();
    ioState.ResumeTiming();
  }
  KORBench::CountPerObject(ioState, ioState.range(0));
}
} // namespace

BENCHMARK(BM_SaveMixedCurves);
BENCHMARK(BM_LoadMixedCurves);
BENCHMARK(BM_SaveContainer)->Arg(100)->Arg(10000);
BENCHMARK(BM_LoadContainer)->Arg(100)->Arg(10000);
