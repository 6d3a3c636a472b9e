#include "KORExtrapolEdgeCrv.h"

#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Extrapolation/KORExtrapolTestSplines.h"
#include "KORStrictEquationsScope.h"
#include "Support/KOREquationLocks.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include "KORCreateExtrapolation.h"
#include "KORCrvLimits.h"
#include "KORGeometryTOV.h"
#include "KORLinearMapX.h"
#include "KORPLine.h"
#include "KORIntCurve.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPSpline.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSimCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

namespace
{
// The edge curve of one cubic p-spline on the plane z = 0 from (0, 0) to (1, 0) in its parameters,
// with points on it.
class KORExtrapolEdgeCrvTest : public testing::Test
{
protected:
  KORPointOnEdgeCurve* PointAtU(double iU) const
  {
    KORCrvParam param;
    line->CreateParam(iU, param);
    return factory->CreatePointOnEdgeCurve(line, param, edge);
  }
  KORSurLimits Box(double iLowU, double iLowV, double iHighU, double iHighV) const
  {
    KORSurLimits box;
    box.SetExtremities(iLowU, iLowV, iHighU, iHighV, plane->GetParamReference());
    return box;
  }
  // The (u, v) of the end found, or a diagnostic of no end.
  void ExpectEndAt(const KORExtrapolEdgeCrv* iExtension, double iU) const
  {
    ASSERT_EQ(iExtension->GetSolutionDiagnostic(), KORCurve::KOROneSolution);
    KORCrvParam end;
    iExtension->GetCrvParam(end);
    const KORSurParam uv = KORUVAt(line, end);
    EXPECT_NEAR(uv.GetParamU(), iU, 1e-9);
    EXPECT_NEAR(uv.GetParamV(), 0., 1e-9);
  }

  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* plane = container.PlaneZ0();
  KORPSpline* line =
    PSplineBetween(factory, plane, KORTestSurParamAt(plane, 0., 0.), KORTestSurParamAt(plane, 1., 0.), false);
  KOREdgeCurve* edge = factory->CreateSimCurve(line);
};
} // namespace

// With a box, the end is where the p-curve between the point and the edge curve's end on the side
// crosses the box's border (borders tried low U, high U, low V, high V); a p-curve staying inside
// has none.
TEST_F(KORExtrapolEdgeCrvTest, BoxFormFindsWhereThePCurveLeavesTheBox)
{
  struct Case
  {
    const char* what;
    double from;
    short side;
    double lowU, highU;
    bool found;
    double u;
  };
  const Case cases[] = {
    {"inside the box", 0., 1, -5., 5., false, 0.},
    {"across high U", 0., 1, -5., 0.5, true, 0.5},
    {"across low U going back", 0.8, -1, 0.3, 5., true, 0.3},
    {"any other side value goes back", 0.8, 7, 0.3, 5., true, 0.3},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.what);
    KORExtrapolEdgeCrv* extension = CreateExtrapolation(factory, edge, line, PointAtU(item.from), item.side, plane,
                                                        plane, Box(item.lowU, -5., item.highU, 5.));
    if (item.found)
      ExpectEndAt(extension, item.u);
    else
      EXPECT_EQ(extension->GetSolutionDiagnostic(), KORCurve::KORNoSolution);
    extension->BeginningCurve();
    EXPECT_FALSE(extension->NextEdgeCurve());
    Remove(extension);
  }
}

// With surface points, the end is where the p-curve passes through the first one.
TEST_F(KORExtrapolEdgeCrvTest, PointFormFindsTheFirstSurfacePoint)
{
  const KORSurLimits box = Box(-5., -5., 5., 5.);
  KORExtrapolEdgeCrv* through = CreateExtrapolation(factory, edge, line, PointAtU(0.), 1, plane, plane,
                                                    KORTestSurParamAt(plane, 0.25, 0.),
                                                    KORTestSurParamAt(plane, 3., 3.), box);
  ExpectEndAt(through, 0.25);
  Remove(through);
  KORExtrapolEdgeCrv* beside = CreateExtrapolation(factory, edge, line, PointAtU(0.), 1, plane, plane,
                                                   KORTestSurParamAt(plane, 0.25, 1.),
                                                   KORTestSurParamAt(plane, 3., 3.), box);
  EXPECT_EQ(beside->GetSolutionDiagnostic(), KORCurve::KORNoSolution);
  Remove(beside);
}

// The forms with a single surface say on every call that they should no longer be called, and then
// answer as the others.
TEST_F(KORExtrapolEdgeCrvTest, SingleSurfaceFormsSayTheyAreDeprecated)
{
  std::ostringstream text;
  std::ostream* saved = KORTOVOutput::_std_out.SetStream(&text);
  KORExtrapolEdgeCrv* boxed = CreateExtrapolation(factory, edge, line, PointAtU(0.), 1, plane, Box(-5., -5., 0.5, 5.));
  KORExtrapolEdgeCrv* pointed =
    CreateExtrapolation(factory, edge, line, PointAtU(0.), 1, plane, KORTestSurParamAt(plane, 0.25, 0.),
                        KORTestSurParamAt(plane, 3., 3.), Box(-5., -5., 5., 5.));
  KORExtrapolEdgeCrv* current = CreateExtrapolation(factory, edge, line, PointAtU(0.), 1, plane, plane,
                                                    Box(-5., -5., 0.5, 5.));
  KORTOVOutput::_std_out.SetStream(saved);
  EXPECT_EQ(text.str(), "Ne plus appeler ce CreateExtrapolation\nNe plus appeler ce CreateExtrapolation\n");
  ExpectEndAt(boxed, 0.5);
  ExpectEndAt(pointed, 0.25);
  ExpectEndAt(current, 0.5);
  Remove(boxed);
  Remove(pointed);
  Remove(current);
}

// Null inputs are refused before anything is read, and a p-curve that does not carry the edge curve
// by the edge curve; without a first surface, the p-curve's own serves.
TEST_F(KORExtrapolEdgeCrvTest, InputsAreCheckedBeforeUse)
{
  const KORSurLimits box = Box(-5., -5., 0.5, 5.);
  KORPointOnEdgeCurve* point = PointAtU(0.);
  const KORSurParam first = KORTestSurParamAt(plane, 0.25, 0.);
  const KORSurParam second = KORTestSurParamAt(plane, 3., 3.);
  KORPSpline* foreign =
    PSplineBetween(factory, plane, KORTestSurParamAt(plane, 0., 1.), KORTestSurParamAt(plane, 1., 1.), false);
  const auto missing = [](const char* iType) {
    return KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORExtrapolEdgeCrv", iType}};
  };
  struct Case
  {
    const char* what;
    std::function<void()> call;
    KORRaised raised;
  };
  const Case cases[] = {
    {"no factory", [&] { CreateExtrapolation(nullptr, edge, line, point, 1, plane, plane, box); },
     missing("KORGeoFactory")},
    {"no edge curve", [&] { CreateExtrapolation(factory, nullptr, line, point, 1, plane, plane, first, second, box); },
     missing("KOREdgeCurve")},
    {"no p-curve", [&] { CreateExtrapolation(factory, edge, nullptr, point, 1, plane, box); }, missing("KORPCurve")},
    {"no point", [&] { CreateExtrapolation(factory, edge, line, nullptr, 1, plane, first, second, box); },
     missing("KORPointOnEdgeCurve")},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.what);
    EXPECT_EQ(KORRaisedBy(item.call), item.raised);
  }
  const KORRaised notCarried =
    KORRaisedBy([&] { Remove(CreateExtrapolation(factory, edge, foreign, point, 1, plane, plane, box)); });
  EXPECT_EQ(notCarried.id, 0x20019u) << notCarried.className;

  KORExtrapolEdgeCrv* onItsOwn = CreateExtrapolation(factory, edge, line, point, 1, nullptr, nullptr, box);
  ExpectEndAt(onItsOwn, 0.5);
  Remove(onItsOwn);
}

namespace
{
// The x axis where the floor z = 0 meets the wall y = 0: an intersection curve of a p-spline on each.
struct KORFloorAndWall
{
  explicit KORFloorAndWall(bool iQuintic)
    : onFloor(XAxisOn(factory, floor, iQuintic)), onWall(XAxisOn(factory, wall, iQuintic)),
      edge(factory->CreateIntCurve(onFloor, onWall))
  {
  }
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* floor = container.PlaneZ0();
  KORSurface* wall = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(0., 1., 0.));
  KORPSpline* onFloor;
  KORPSpline* onWall;
  KORIntCurve* edge;
};
} // namespace

// An intersection curve carried by quintic p-splines that stays inside the box is marched out to its
// border: both p-splines are extended along the intersection (their old part unchanged) and the end
// is where they leave the box. Cubic p-splines are not marched.
TEST(KORExtrapolEdgeCrv, IntersectionOfQuinticPSplinesIsMarchedToTheBox)
{
  for (const bool quintic : {true, false})
  {
    SCOPED_TRACE(quintic ? "quintic" : "cubic");
    const KORFloorAndWall setup(quintic);
    ASSERT_NE(setup.edge, nullptr);
    KORCrvLimits floorLimits;
    setup.onFloor->GetMaxLimits(floorLimits);
    const KORSurParam old = KORUVAt(setup.onFloor, floorLimits.GetStartParam());
    KORCrvParam start;
    setup.onFloor->CreateParam(0., start);
    KORPointOnEdgeCurve* point = setup.factory->CreatePointOnEdgeCurve(setup.onFloor, start, setup.edge);
    // The box [-5, 5]^2 of the floor's parameters, cut where the x axis reaches x = 3.
    KORSurParam at0;
    KORSurParam at3;
    setup.floor->GetParam(KORMathPoint(0., 0., 0.), at0);
    setup.floor->GetParam(KORMathPoint(3., 0., 0.), at3);
    double bounds[4] = {-5., -5., 5., 5.};
    const bool alongU = std::fabs(at3.GetParamU() - at0.GetParamU()) > std::fabs(at3.GetParamV() - at0.GetParamV());
    const double toward = alongU ? at3.GetParamU() - at0.GetParamU() : at3.GetParamV() - at0.GetParamV();
    bounds[(alongU ? 0 : 1) + (toward > 0. ? 2 : 0)] = alongU ? at3.GetParamU() : at3.GetParamV();
    KORSurLimits box;
    box.SetExtremities(bounds[0], bounds[1], bounds[2], bounds[3], setup.floor->GetParamReference());
    KORExtrapolEdgeCrv* extension =
      CreateExtrapolation(setup.factory, setup.edge, setup.onFloor, point, 1, setup.floor, setup.wall, box);
    if (!quintic)
    {
      EXPECT_EQ(extension->GetSolutionDiagnostic(), KORCurve::KORNoSolution);
      Remove(extension);
      continue;
    }
    ASSERT_EQ(extension->GetSolutionDiagnostic(), KORCurve::KOROneSolution);
    KORCrvParam end;
    extension->GetCrvParam(end);
    Remove(extension);
    const KORSurParam reached = KORUVAt(setup.onFloor, end);
    EXPECT_NEAR(reached.GetParamU(), at3.GetParamU(), 1e-6);
    EXPECT_NEAR(reached.GetParamV(), at3.GetParamV(), 1e-6);
    const KORSurParam again = KORUVAt(setup.onFloor, floorLimits.GetStartParam());
    EXPECT_NEAR(again.GetParamU(), old.GetParamU(), 1e-12);
    KORCrvLimits limits;
    setup.onWall->GetMaxLimits(limits);
    for (int i = 0; i <= 10; ++i)
    {
      KORCrvParam at;
      setup.onWall->CreateParam(limits.GetLowParam() + 0.1 * i * (limits.GetHighParam() - limits.GetLowParam()), at);
      const KORMathPoint onSpace = KORSurfacePointAt(*setup.wall, KORUVAt(setup.onWall, at));
      EXPECT_NEAR(onSpace.GetY(), 0., 1e-6) << i;
      EXPECT_NEAR(onSpace.GetZ(), 0., 1e-6) << i;
    }
    EXPECT_NEAR(KORSurfacePointAt(*setup.wall, KORUVAt(setup.onWall, limits.GetEndParam())).GetX(), 3., 1e-6);

    // The extended p-splines and their edge curve come back from a save and a load.
    const KORReloadedContainer reloaded(setup.factory);
    auto* floorRead = reloaded.Find<KORPSpline>(setup.onFloor);
    auto* edgeRead = reloaded.Find<KORIntCurve>(setup.edge);
    ASSERT_NE(floorRead, nullptr);
    ASSERT_NE(edgeRead, nullptr);
    KORCrvLimits readLimits;
    floorRead->GetMaxLimits(readLimits);
    setup.onFloor->GetMaxLimits(floorLimits);
    EXPECT_EQ(readLimits, floorLimits);
    EXPECT_NEAR(KORSurfacePointAt(*setup.floor, KORUVAt(floorRead, readLimits.GetEndParam())).GetX(), 3., 1e-6);
    KORCrvLimits edgeLimits;
    KORCrvLimits edgeReadLimits;
    setup.edge->GetMaxLimits(edgeLimits);
    edgeRead->GetMaxLimits(edgeReadLimits);
    EXPECT_EQ(edgeReadLimits, edgeLimits);
  }
}

// The curve extension of an intersection curve carried by quintic p-splines, at either end: both
// supports are wide enough (planes), so the edge-curve extension marches the intersection past that
// end, by the length and the margin of the searched box; the other end and the old parameters stay.
TEST(KORExtrapolEdgeCrv, IntersectionCurveExtendedByACurveExtensionRunsOnAlongTheIntersection)
{
  const double length = 0.5;
  for (const bool atEnd : {true, false})
  {
    SCOPED_TRACE(atEnd ? "end" : "start");
    const KORFloorAndWall setup(true);
    ASSERT_NE(setup.edge, nullptr);
    KORCrvLimits limits;
    setup.edge->GetMaxLimits(limits);
    KORCrvParam end = atEnd ? limits.GetEndParam() : limits.GetStartParam();
    KORExtrapolCurve* extension = CreateExtrapolation(setup.factory, setup.edge, end, length);
    EXPECT_EQ(extension->GetResult(), setup.edge);
    Remove(extension);

    // The old end beyond which nothing was added stays where it was, exactly.
    const double x = atEnd ? 1. : 0.;
    const double farX = atEnd ? 1. + length : -length;
    for (KORPSpline* spline : {setup.onFloor, setup.onWall})
    {
      KORCrvLimits extended;
      spline->GetMaxLimits(extended);
      const KORSurface& support = *spline->GetSurface();
      const KORMathPoint reached = KORSurfacePointAt(support, KORUVAt(spline, atEnd ? extended.GetEndParam()
                                                                                        : extended.GetStartParam()));
      EXPECT_GT(std::fabs(reached.GetX() - x), length - 1e-6);
      EXPECT_LT(std::fabs(reached.GetX() - x), length + 0.1 + 1e-6);
      EXPECT_NEAR(reached.GetY(), 0., 1e-6);
      EXPECT_NEAR(reached.GetZ(), 0., 1e-6);
      const KORMathPoint kept =
        KORSurfacePointAt(support, KORUVAt(spline, atEnd ? extended.GetStartParam() : extended.GetEndParam()));
      EXPECT_LT(kept.DistanceTo(KORMathPoint(1. - x, 0., 0.)), 1e-12);
      KORCrvParam oldStart;
      spline->CreateParam(0., oldStart);
      EXPECT_LT(KORSurfacePointAt(support, KORUVAt(spline, oldStart)).DistanceTo(KORMathPoint(0., 0., 0.)), 1e-12);
    }
    KORCrvLimits edgeExtended;
    setup.edge->GetMaxLimits(edgeExtended);
    KORMathPoint edgeEnd;
    setup.edge->Eval(atEnd ? edgeExtended.GetEndParam() : edgeExtended.GetStartParam(), KORCrvEvalCommand::EvalPoint,
               &edgeEnd, nullptr, nullptr, nullptr);
    EXPECT_GT(atEnd ? edgeEnd.GetX() - farX : farX - edgeEnd.GetX(), -1e-6);
  }
}

// The march of an intersection curve holds the equations of both surfaces while it reads them and gives
// every lock back on each way out: the end reached, a forced march from outside the box, a companion
// that is no p-spline or none on the edge curve's first mapping, a companion whose parameters end
// elsewhere (refused before either p-spline changes), and a p-spline that refuses the track. The caller
// holds one lock of its own on each surface, so that a lock given back twice shows as well.
TEST(KORExtrapolEdgeCrv, MarchGivesBackEveryEquationLockItTakes)
{
  enum class Companion
  {
    Wall,
    WallLine,
    SlopeOnly,
    WallOverTwo,
  };
  struct Case
  {
    const char* what;
    Companion companion;
    // Half the width of the box around the start, in the parameters of the marched p-curve's surface.
    double halfBox;
    bool forced;
    bool strictAndHeld;
    KORCurve::KORSolutionDiagnostic diagnostic;
  };
  const Case cases[] = {
    {"marched to the box", Companion::Wall, 5., false, false, KORCurve::KOROneSolution},
    {"forced march from outside the box", Companion::Wall, 0.25, true, false, KORCurve::KORNoSolution},
    {"companion a p-line", Companion::WallLine, 5., false, false, KORCurve::KORNoSolution},
    {"no companion on the first mapping", Companion::SlopeOnly, 5., false, false, KORCurve::KORNoSolution},
    {"companion over other parameters", Companion::WallOverTwo, 5., false, false, KORCurve::KORNoSolution},
    // Straight to the march: the border test would read p-curves that nobody holds.
    {"p-spline held by the caller refuses the track", Companion::Wall, 5., true, true, KORCurve::KORNoSolution},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.what);
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORSurface* floor = container.PlaneZ0();
    KORSurface* wall = container.Plane(KORMathPoint(), KORMathVector(0., 1., 0.));
    KORSurface* slope = container.Plane(KORMathPoint(), KORMathVector(0., 1., -1.));
    KORPSpline* onFloor = XAxisOn(factory, floor, true);
    KORPCurve* companion = nullptr;
    KORPCurve* marched = onFloor;
    KORIntCurve* edge = nullptr;
    switch (item.companion)
    {
      case Companion::Wall:
        companion = XAxisOn(factory, wall, true);
        break;
      case Companion::WallLine:
      {
        KORSurParam at0;
        KORSurParam at1;
        wall->GetParam(KORMathPoint(0., 0., 0.), at0);
        wall->GetParam(KORMathPoint(1., 0., 0.), at1);
        companion = factory->CreatePLine(at0, at1, wall);
        break;
      }
      case Companion::SlopeOnly:
      {
        // The floor's p-spline is the reference of two mappings: the wall's, first, and the slope's,
        // whose p-spline is the one extended.
        companion = XAxisOn(factory, wall, true);
        marched = XAxisOn(factory, slope, true);
        const KORLinearMapX toWall(onFloor, 0., 1., companion, 0., 1., 0., 1., 0.);
        const KORLinearMapX toSlope(onFloor, 0., 1., marched, 0., 1., 0., 1., 0.);
        const KORMapX* maps[2] = {&toWall, &toSlope};
        edge = factory->CreateIntCurve(2, maps, 0.);
        break;
      }
      case Companion::WallOverTwo:
        companion = XAxisOn(factory, wall, true, 2.);
        break;
    }
    if (!edge)
      edge = factory->CreateIntCurve(onFloor, companion);
    ASSERT_NE(edge, nullptr);
    KORCrvLimits before;
    marched->GetMaxLimits(before);
    KORCrvLimits companionBefore;
    companion->GetMaxLimits(companionBefore);

    KORSurface* surfaces[3] = {floor, wall, slope};
    for (KORSurface* surface : surfaces)
      surface->Lock();
    if (item.strictAndHeld)
    {
      onFloor->Lock();
      companion->Lock();
    }
    std::vector<int32_t> locks;
    for (const KORSurface* surface : surfaces)
      locks.push_back(KORTestEquationLocks(surface));

    KORCrvParam start;
    marched->CreateParam(0., start);
    KORPointOnEdgeCurve* point = factory->CreatePointOnEdgeCurve(marched, start, edge);
    KORSurParam origin;
    marched->GetSurface()->GetParam(KORMathPoint(), origin);
    const double u = origin.GetParamU();
    const double v = origin.GetParamV();
    const double h = item.halfBox;
    KORSurLimits box;
    box.SetExtremities(u - h, v - h, u + h, v + h, marched->GetSurface()->GetParamReference());
    KORCurve::KORSolutionDiagnostic diagnostic = KORCurve::KORNoSolution;
    const KORRaised raised = KORRaisedBy([&] {
      std::optional<KORStrictEquationsScope> strict;
      if (item.strictAndHeld)
        strict.emplace();
      KORExtrapolEdgeCrv extension(factory, edge, marched, point, 1, marched->GetSurface(), wall, box);
      extension.SetForceExtrapolation(item.forced ? 1 : 0);
      extension.Run();
      diagnostic = extension.GetSolutionDiagnostic();
    });
    EXPECT_EQ(raised.className, item.strictAndHeld ? "KORGeoObIntError" : "");
    EXPECT_EQ(diagnostic, item.diagnostic);
    for (std::size_t s = 0; s < 3; ++s)
      EXPECT_EQ(KORTestEquationLocks(surfaces[s]), locks[s]) << s;
    if (item.strictAndHeld)
    {
      onFloor->Unlock();
      companion->Unlock();
    }
    for (KORSurface* surface : surfaces)
      surface->Unlock();

    if (item.diagnostic == KORCurve::KOROneSolution)
      continue;
    // Nothing marched: both p-curves are as they were.
    KORCrvLimits after;
    marched->GetMaxLimits(after);
    EXPECT_EQ(after, before);
    companion->GetMaxLimits(after);
    EXPECT_EQ(after, companionBefore);
  }
}
