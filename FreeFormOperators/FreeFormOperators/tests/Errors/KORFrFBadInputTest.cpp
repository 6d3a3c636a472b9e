#include "KORAnalyticBlendSurface.h"
#include "KORBlendCurve.h"
#include "KORBreakCurve.h"
#include "KORBreakSurface.h"
#include "KORConvertSurToNurbsSur.h"
#include "KORCrvFittingToNurbsCrv.h"
#include "KORCrvUnspecSweep.h"
#include "KORFillSurface.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORInterpolPtToNurbsCrv.h"
#include "KORMathAxis.h"
#include "KORMathSetOfPointsND.h"
#include "KORPNurbs.h"
#include "KORParallelCurve.h"
#include "KORPointOnCurve.h"
#include "KORRaisedId.h"
#include "KORSurFittingToNurbsSur.h"
#include "Fill/KORFillTestKit.h"
#include "Support/KORFrFCombGeometry.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace
{
// An operator removed on every exit, also when its creation or a later call raises.
template <class Operator> struct BadInputOwned
{
  Operator* op = nullptr;
  explicit BadInputOwned(Operator* iOperator) : op(iOperator) {}
  ~BadInputOwned() { Remove(op); }
  BadInputOwned(const BadInputOwned&) = delete;
  BadInputOwned& operator=(const BadInputOwned&) = delete;
  Operator* operator->() const { return op; }
};

long BadInputObjectCount(KORGeoFactory* iFactory)
{
  long count = 0;
  for (KORGeometry* object = iFactory->Next(nullptr, 0x00000001u); object; object = iFactory->Next(object, 0x00000001u))
    ++count;
  return count;
}

// The inputs of every case, made before any case runs, in a frame tilted and moved off the origin.
struct BadInputScene
{
  KORFrFTestContainer container;
  KORFillFrame frame;
  KORGeoFactory* factory = container.Factory();
  std::vector<KORFrFCompositeCurve*> composites;

  ~BadInputScene()
  {
    for (KORFrFCompositeCurve*& composite : composites)
      Remove(composite);
  }
  KORCurve* Segment(double iX0, double iY0, double iX1, double iY1) const
  {
    return container.Segment(frame.At(iX0, iY0), frame.At(iX1, iY1));
  }
  KORFrFCompositeCurve* Composite(KORCurve* iCurve)
  {
    composites.push_back(CreateCompositeCurve(iCurve));
    return composites.back();
  }
  // The fill loop of the corners (x, y), side k from corner k to corner k + 1, the last closing it.
  KORFillLoop Loop(const std::vector<std::pair<double, double>>& iCorners, bool iClosed = true) const
  {
    KORFillLoop loop;
    const size_t n = iCorners.size();
    for (size_t k = 0; k + (iClosed ? 0 : 1) < n; ++k)
      loop.Add(Segment(iCorners[k].first, iCorners[k].second, iCorners[(k + 1) % n].first,
                       iCorners[(k + 1) % n].second));
    return loop;
  }
  KORMathSetOfPointsND Points(const std::vector<KORMathPoint>& iPoints) const
  {
    KORMathSetOfPointsND set(3, static_cast<long>(iPoints.size()));
    for (const KORMathPoint& point : iPoints)
    {
      const double xyz[3] = {point.GetX(), point.GetY(), point.GetZ()};
      set.AddPoint(xyz);
    }
    return set;
  }
};
} // namespace

// Every refused input raises its error before the operator changes anything: the container holds the
// same objects after the call as before it.
TEST(KORFrFBadInput, RefusedBeforeAnythingIsMade)
{
  BadInputScene scene;
  KORGeoFactory* factory = scene.factory;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();

  // Fill loops: a square with a gap of 0.5, a pentagon with its first side given twice, four copies of
  // one side; and a good square for the options.
  KORFillLoop open = scene.Loop({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0.5}}, false);
  KORFillLoop repeated = scene.Loop({{0, 0}, {2, 0}, {2.5, 1.5}, {1, 2.5}, {-0.5, 1.5}});
  repeated.curves.insert(repeated.curves.begin(), repeated.curves.front());
  repeated.limits.insert(repeated.limits.begin(), repeated.limits.front());
  KORFillLoop copies;
  KORCurve* side = scene.Segment(0, 0, 2, 0);
  for (int k = 0; k < 4; ++k)
    copies.Add(side);
  KORFillLoop square = scene.Loop({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  KORFillLoop pentagon = KORFillPolygon(factory, scene.frame, 5, 2.0);
  const auto fill = [&](KORFillLoop& ioLoop, KORSkillValue iSkill) {
    return BadInputOwned<KORFillSurface>(
      CreateFillSurface(factory, ioLoop.Count(), ioLoop.Curves(), ioLoop.Limits(), iSkill));
  };

  // Blends: a line with itself, two p-lines of one plane on the same segment (either way round), and two
  // apart on it.
  KORCurve* line = scene.Segment(0, 0, 3, 1);
  const KORCrvLimits lineLimits = KORFrFLimitsOf(line);
  KORPlane* plane = factory->CreatePlane(KORMathPlane(scene.frame.origin, scene.frame.x, scene.frame.y));
  KORPLine* onPlane = KORFrFPLineOn(factory, plane, 0, 0, 3, 1);
  KORPLine* samePlace = KORFrFPLineOn(factory, plane, 0, 0, 3, 1);
  KORPLine* backwards = KORFrFPLineOn(factory, plane, 3, 1, 0, 0);
  KORPLine* apart = KORFrFPLineOn(factory, plane, 0, 2, 3, 3);
  const auto blend = [&](const KORCurve* iFirst, const KORCurve* iSecond, KORSkillValue iSkill) {
    return BadInputOwned<KORAnalyticBlendSurface>(CreateAnalyticBlendSurface(
      factory, iFirst, KORFrFLimitsOf(iFirst), iSecond, iSecond ? KORFrFLimitsOf(iSecond) : KORCrvLimits(), iSkill));
  };

  // Sweep: a line along itself.
  KORFrFCompositeCurve* straight = scene.Composite(line);

  // Interpolation: two equal points, four coincident ones.
  const KORMathPoint where = scene.frame.At(1, 1, 1);
  const KORMathSetOfPointsND twoEqual = scene.Points({where, where});
  const KORMathSetOfPointsND fourCoincident = scene.Points({where, where, where, where});
  const auto interpolate = [&](const KORMathSetOfPointsND& iPoints) {
    BadInputOwned<KORInterpolPtToNurbsCrv> made(CreateInterpolPtToNurbsCrv(factory, &iPoints, 0, 1, 2, BASIC));
    made->GetNurbsCurve();
  };

  // Break a hair from the start of a curve of length 6.
  KORCurve* wave = scene.container.Nurbs(3, {scene.frame.At(0, 0), scene.frame.At(2, 1), scene.frame.At(4, -1),
                                             scene.frame.At(6, 0)});
  const KORCrvLimits waveLimits = KORFrFLimitsOf(wave);
  KORCrvParam nearStart;
  wave->CreateParam(waveLimits.GetLowParam() + 1e-12, nearStart);
  KORPointOnCurve* hair = factory->CreatePointOnCurve(nearStart, wave);

  // Blend curves: a parameter 50 beyond the end of a line, and an infinite curvature parameter.
  KORCurve* other = scene.Segment(5, 3, 8, 4);
  KORCrvParam beyond, atEnd, otherStart;
  line->CreateParam(lineLimits.GetHighParam() + 50.0, beyond);
  line->CreateParam(lineLimits.GetHighParam(), atEnd);
  other->CreateParam(KORFrFLimitsOf(other).GetLowParam(), otherStart);

  // A cylinder of radius -1.
  const KORMathAxis axis(scene.frame.origin, scene.frame.x, scene.frame.y, scene.frame.z);
  KORSurface* inverted = factory->CreateCylinder(axis, -1.0, 0.0, 2.0, 0.0, KORPI);

  // Surface breaks along an iso line and along a slanted p-NURBS of a NURBS patch.
  KORNurbsSurface* patch = KORFrFCurvedBicubic(factory);
  KORPLine* iso = KORFrFPLineOn(factory, patch, 1.5, 0, 1.5, 3);
  const double slantedUV[4] = {0.0, 0.5, 3.0, 2.5};
  KORKnotVector slantedKnots(1, 0, 1, 0.0, 1.0);
  KORPNurbs* slanted =
    factory->CreatePNurbs(slantedKnots, 0, slantedUV, nullptr, patch, KORParameterizationAsGiven);

  // A p-line of the plane for the parallel.
  KORPLine* parallelLine = KORFrFPLineOn(factory, plane, 0, 0, 3, 1);

  struct Case
  {
    const char* name;
    std::function<void()> call;
    unsigned int id;
  };
  const std::vector<Case> cases = {
    {"fill of an open loop", [&] { fill(open, BASIC); }, 0x20008},
    {"fill with a side repeated", [&] { fill(repeated, BASIC); }, 0x20008},
    {"fill of four copies of one side", [&] { fill(copies, BASIC); }, 0x20008},
    {"fill length tolerance NaN", [&] { fill(square, ADVANCED)->SetTolerance(0, nan); }, 0x20008},
    {"fill length tolerance negative", [&] { fill(square, ADVANCED)->SetTolerance(0, -1e-3); }, 0x20008},
    {"fill angle tolerance NaN", [&] { fill(pentagon, ADVANCED)->SetTolerance(1, nan); }, 0x20008},
    {"fill tangency NaN", [&] { fill(pentagon, ADVANCED)->SetTangencyParameter(2, nan); }, 0x20008},
    {"fill tangency infinite", [&] { fill(square, ADVANCED)->SetTangencyParameter(1, infinity); }, 0x20008},
    {"blend of a curve with itself", [&] { blend(line, line, BASIC); }, 0x20008},
    {"blend of coincident p-lines", [&] { blend(onPlane, samePlace, BASIC); }, 0x20008},
    {"blend of coincident p-lines run opposite", [&] { blend(onPlane, backwards, BASIC); }, 0x20008},
    {"blend tangency NaN", [&] { blend(onPlane, apart, ADVANCED)->SetTangencyParameter(1, nan); }, 0x20008},
    {"blend curvature infinite", [&] { blend(onPlane, apart, ADVANCED)->SetCurvatureParameter(2, infinity); },
     0x20008},
    {"extrapolation tangency NaN", [&] { blend(onPlane, nullptr, ADVANCED)->SetTangencyParameter(1, nan); },
     0x20008},
    {"line swept along itself",
     [&] { BadInputOwned<KORCrvUnspecSweep>(CreateCrvUnspecSweep(factory, straight, straight, 1, BASIC)); },
     0x20008},
    {"interpolation of two equal points", [&] { interpolate(twoEqual); }, 0x2000d},
    {"interpolation of four coincident points", [&] { interpolate(fourCoincident); }, 0x2000d},
    {"break 1e-12 from the start", [&] { BadInputOwned<KORBreakCurve>(CreateBreakCurve(factory, hair, BASIC)); },
     0x20008},
    {"blend curve beyond the limits",
     [&] { BadInputOwned<KORBlendCurve>(CreateBlendCurve(factory, line, beyond, other, otherStart, BASIC)); },
     0x20008},
    {"blend curve of infinite curvature parameter",
     [&] {
       BadInputOwned<KORBlendCurve> made(CreateBlendCurve(factory, line, atEnd, other, otherStart, ADVANCED));
       made->SetTransitionContinuity(1, 2);
       made->SetCurvatureParameter(1, infinity);
       made->Run();
     },
     0x20008},
    {"cylinder of radius -1",
     [&] { BadInputOwned<KORConvertSurToNurbsSur>(CreateConvertSurToNurbsSur(factory, *inverted, BASIC)); }, 0x20016},
    {"iso break tolerance NaN",
     [&] { BadInputOwned<KORBreakSurface>(CreateBreakSurface(factory, iso, ADVANCED))->SetTolerance(nan); }, 0x20008},
    {"slanted break tolerance NaN",
     [&] { BadInputOwned<KORBreakSurface>(CreateBreakSurface(factory, slanted, ADVANCED))->SetTolerance(nan); },
     0x20008},
    {"curve fitting minimum internal length NaN",
     [&] {
       BadInputOwned<KORCrvFittingToNurbsCrv>(CreateCrvFittingToNurbsCrv(factory, *wave, 1e-3, 0, ADVANCED))
         ->SetInternalMinLength(nan);
     },
     0x20008},
    {"surface fitting minimum internal length NaN",
     [&] {
       BadInputOwned<KORSurFittingToNurbsSur>(CreateSurFittingToNurbsSur(factory, *patch, 1e-3, 0, ADVANCED))
         ->SetInternalMinLength(nan);
     },
     0x20008},
    {"p-line parallel at 1e300",
     [&] {
       KORParallelCurve parallel(factory, parallelLine, 1, plane, 1, 1e300, nullptr);
       parallel.Run();
     },
     0x20008},
  };
  for (const Case& c : cases)
  {
    const long before = BadInputObjectCount(factory);
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(c.call), c.id) << c.name;
    EXPECT_EQ(BadInputObjectCount(factory), before) << c.name;
  }
}
