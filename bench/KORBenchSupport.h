#ifndef KORBenchSupport_h
#define KORBenchSupport_h

#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"
#include "KORRootContainerTOV.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

// What several benchmarks share: a root container of their own and a cubic knot vector.

// A clamped uniform cubic NURBS curve of iArcs arcs over [0, iArcs] winding in space, made by the factory.
inline KORCurve* KORBenchWindingCubic(KORGeoFactory* iFactory, long iArcs)
{
  const KORKnotVector knots(3, 0, iArcs, 0.0, 1.0);
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < iArcs + 3; ++i)
    poles.emplace_back(1.5 * i, 2.0 * std::sin(0.9 * i), std::cos(1.3 * i) + 0.1 * i);
  return iFactory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(iArcs + 3, poles.data()), nullptr,
                                    KORParameterizationAsGiven);
}

// Empties and releases a root container.
struct KORBenchRootCloser
{
  void operator()(KORRootContainerTOV* iRoot) const
  {
    iRoot->RemoveAll();
    iRoot->GetInterface()->Release();
  }
};
using KORBenchRoot = std::unique_ptr<KORRootContainerTOV, KORBenchRootCloser>;

// A clamped cubic knot vector of iArcs arcs of unequal lengths (knot i at i + 0.3 sin(0.7 i)).
inline KORKnotVector KORBenchCubicKnots(long iArcs)
{
  std::vector<double> knots;
  std::vector<long> multiplicities;
  for (long i = 0; i <= iArcs; ++i)
  {
    knots.push_back(i + 0.3 * std::sin(0.7 * i));
    multiplicities.push_back(i == 0 || i == iArcs ? 4 : 1);
  }
  return KORKnotVector(3, 0, iArcs + 1, knots.data(), multiplicities.data());
}

// The counter "ns/op" of a benchmark whose every iteration runs iOperations operations: the time of
// one operation, printed with its SI prefix ("15.2ns").
inline void KORBenchNanosecondsPerOperation(benchmark::State& ioState, long iOperations)
{
  ioState.counters["ns/op"] = benchmark::Counter(static_cast<double>(iOperations),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}

#endif
