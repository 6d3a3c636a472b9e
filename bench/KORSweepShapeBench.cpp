// Sweep shapes, one section per call with the allocations of a call ("allocs/op", by a counting operator
// new): the curve/curve shape of three profiles of 20 poles (three pieces each, cut at the guides) along
// two wavy guides of 20 cubic arcs; the circle of constant radius 5 through the same two guides. Both
// couple the guides by their intersections with the section planes of a frame parallel to a plane, on one
// working domain. A few allocations of the first calls (scratch sized once) show as a tiny rate.

#include "KORBreakInfo.h"
#include "KORConstantLaw.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFCreateSweepShape.h"
#include "KORFrFImplicitProfile.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFShapeConstraint.h"
#include "KORFrFSweepShape.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <numbers>
#include <vector>

namespace
{
std::atomic<long> gSweepBenchAllocations{0};
} // namespace

void* operator new(std::size_t iSize)
{
  ++gSweepBenchAllocations;
  if (void* memory = std::malloc(iSize ? iSize : 1))
    return memory;
  throw std::bad_alloc();
}

void operator delete(void* iMemory) noexcept { std::free(iMemory); }
void operator delete(void* iMemory, std::size_t) noexcept { std::free(iMemory); }

namespace
{
// Two wavy guides of 20 cubic arcs, 12 long, side by side in a frame tilted off every canonical
// direction and off the origin; the section planes stay normal to the frame's third axis.
struct KORSweepBenchGuides
{
  KORSweepBenchGuides() : factory(KORCreateTOVContainer(0.001))
  {
    const KORMathDirection first(2. / 3., 1. / 3., -2. / 3.);
    const KORMathDirection second(1. / 3., 2. / 3., 2. / 3.);
    axis = KORMathAxis(KORMathPoint(4., -3., 7.), first, second, first ^ second);
    for (int g = 0; g < 2; ++g)
    {
      std::vector<KORMathPoint> poles;
      for (int k = 0; k < 23; ++k)
      {
        const double s = k / 22.;
        poles.push_back(axis.EvalPoint(-2. + 4. * g + 0.3 * std::sin(3. * s + g),
                                       0.4 * std::cos(2. * s) + 0.7 * g * s, 12. * s));
      }
      ccvs[g] = CreateCompositeCurve(Nurbs(3, poles));
      list.Append(ccvs[g]);
    }
    normal = axis.GetThirdDirection();
    frame = CreateParallelToPlaneMovingFrame(ccvs[0], &normal);
    coupling = CreateIntersectCoupling(factory, &list, frame, 1);
    guides = CreateSetOfGuides(0, static_cast<KORFrFCompositeCurve**>(nullptr), 2, ccvs, 0,
                               static_cast<KORGeometry**>(nullptr));
  }
  ~KORSweepBenchGuides()
  {
    Remove(guides);
    Remove(coupling);
    Remove(frame);
    for (KORFrFCompositeCurve*& ccv : ccvs)
      Remove(ccv);
    KORCloseTOVContainer(factory);
  }
  KORSweepBenchGuides(const KORSweepBenchGuides&) = delete;
  KORSweepBenchGuides& operator=(const KORSweepBenchGuides&) = delete;

  KORNurbsCurve* Nurbs(long iDegree, const std::vector<KORMathPoint>& iPoles) const
  {
    const long count = static_cast<long>(iPoles.size());
    const KORKnotVector knots(iDegree, 0, count - iDegree, 0., 1.);
    return factory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(count, iPoles.data()), nullptr,
                                     KORParameterizationAsGiven);
  }
  // The point of chord coordinates (x, y) in the section plane at w: the first guide's point, x along the
  // chord to the second guide, y across it.
  KORMathPoint ChordPoint(double iW, double iX, double iY) const
  {
    KORFrFCCvParam params[2];
    coupling->EvalCouplingParameters(iW, params);
    KORMathPoint ends[2];
    for (int g = 0; g < 2; ++g)
      ccvs[g]->EvalPoint(params[g], &ends[g]);
    const KORMathVector n = axis.GetThirdDirection();
    KORMathVector chord = ends[1] - ends[0];
    chord = chord - (chord * n) * n;
    return ends[0] + iX * chord + iY * (n ^ chord);
  }

  KORGeoFactory* factory;
  KORMathAxis axis;
  KORMathDirection normal;
  KORFrFCompositeCurve* ccvs[2] = {nullptr, nullptr};
  KORListPtrKORFrFCompositeCurve list;
  KORFrFMovingFrame* frame = nullptr;
  KORFrFCoupling* coupling = nullptr;
  KORFrFSetOfGuides* guides = nullptr;
};

// A profile at w of 20 poles in three pieces (6, 8 and 6 poles, corners at both guides); iShape changes
// the bulges. Its pieces are carried by transformations 0, 1 and 2; guide g is at the junction after
// piece g.
KORFrFProfile* KORSweepBenchProfile(const KORSweepBenchGuides& iGuides, double iW, double iShape)
{
  std::vector<KORMathPoint> left, middle, right;
  for (int k = 0; k < 6; ++k)
  {
    const double x = -0.6 + 0.12 * k;
    left.push_back(iGuides.ChordPoint(iW, x, -(0.4 + iShape) * x + (k < 5 ? 0.03 * std::sin(3. * k) : 0.)));
  }
  for (int k = 0; k < 8; ++k)
  {
    const double x = k / 7.;
    middle.push_back(iGuides.ChordPoint(iW, x, (0.5 + iShape) * std::sin(std::numbers::pi * x)));
  }
  for (int k = 0; k < 6; ++k)
  {
    const double x = 1. + 0.12 * k;
    right.push_back(iGuides.ChordPoint(iW, x, (0.3 + iShape) * (x - 1.) + (k > 0 ? 0.02 * std::cos(2. * k) : 0.)));
  }
  KORNurbsCurve* curves[3] = {iGuides.Nurbs(3, left), iGuides.Nurbs(3, middle), iGuides.Nurbs(3, right)};
  KORFrFProfile* profile = CreateProfile(3, curves, nullptr);
  profile->SetParameter(iW);
  std::vector<long> indices;
  for (long piece = 0; piece < 3; ++piece)
    indices.insert(indices.end(), piece == 1 ? 8 : 6, piece);
  profile->SetTransfoIndex(indices.data());
  KORBreakInfo records[4];
  for (int g = 0; g < 2; ++g)
  {
    records[g + 1]._isConstrained = 1;
    records[g + 1]._guideNumber = g + 1;
  }
  profile->SetBreakInfo(records, 4);
  return profile;
}

// One domain over the whole sweep (the first curve of every guide), made the working one as a sweep does
// before it asks for sections: the intersection coupling then follows the branches it traced.
void KORSweepBenchWorkOnOneDomain(KORFrFSweepShape& ioShape)
{
  KORMathInterval domain(0., 1.);
  long starts[3] = {0, 0, 0};
  long ends[3] = {0, 0, 0};
  ioShape.SetDomains(&domain, 1, starts, ends);
  ioShape.SetWorkingDomain(0);
}

// The time and the allocations of one section of a shape at w running over and over [0, 1].
void KORSweepBenchSections(benchmark::State& ioState, const KORFrFSweepShape& iShape, long iValuesPerPole)
{
  std::vector<double> values(static_cast<size_t>(iValuesPerPole * iShape.GetNumberOfPoints()), 0.);
  double w = 0.;
  long allocations = 0;
  long calls = 0;
  for (auto _ : ioState)
  {
    w += 0.0137;
    if (w > 1.)
      w -= 1.;
    const long before = gSweepBenchAllocations.load();
    iShape.Eval(w, values.data());
    allocations += gSweepBenchAllocations.load() - before;
    ++calls;
    benchmark::DoNotOptimize(values.data());
  }
  ioState.counters["allocs/op"] = calls > 0 ? static_cast<double>(allocations) / static_cast<double>(calls) : 0.;
}

void BM_SweepCrvCrvSection(benchmark::State& ioState)
{
  KORSweepBenchGuides guides;
  KORFrFProfile* profiles[3] = {KORSweepBenchProfile(guides, 0., 0.), KORSweepBenchProfile(guides, 0.5, 0.3),
                                KORSweepBenchProfile(guides, 1., 0.1)};
  KORFrFSetOfBaseCurves* baseCurves = CreateSetOfBaseCurves(3, profiles);
  KORFrFSweepShape* shape = CreateCrvCrvShape(guides.factory, guides.guides, baseCurves, guides.frame,
                                              guides.coupling, nullptr, 0, nullptr);
  KORSweepBenchWorkOnOneDomain(*shape);
  KORSweepBenchSections(ioState, *shape, 3);
  Remove(shape);
  Remove(baseCurves);
  for (KORFrFProfile*& profile : profiles)
    Remove(profile);
}
BENCHMARK(BM_SweepCrvCrvSection)->Unit(benchmark::kMicrosecond);

void BM_SweepCircleSection(benchmark::State& ioState)
{
  KORSweepBenchGuides guides;
  KORFrFShapeConstraint* radius =
    CreateSweepConstraint(static_cast<KORGeometry*>(nullptr), nullptr, nullptr, nullptr, nullptr,
                          guides.factory->CreateConstantLaw(0., 1., 5.), ContinuityPosition);
  // The circle passes through its limit guides.
  KORFrFSetOfGuides* limits = CreateSetOfGuides(2, guides.ccvs, 0, static_cast<KORFrFCompositeCurve**>(nullptr), 0,
                                                static_cast<KORGeometry**>(nullptr));
  KORFrFImplicitProfile* circle = CreateCircleProfile(guides.factory, limits, guides.frame, guides.coupling, 1, &radius, 1);
  KORFrFSweepShape* shape =
    CreateCanonicProfileShape(guides.factory, limits, circle, guides.frame, guides.coupling, nullptr, 0, nullptr);
  KORSweepBenchWorkOnOneDomain(*shape);
  KORSweepBenchSections(ioState, *shape, 3);
  Remove(shape);
  Remove(circle);
  Remove(radius);
  Remove(limits);
}
BENCHMARK(BM_SweepCircleSection)->Unit(benchmark::kMicrosecond);
} // namespace
