#include "Frame/KOROperatorCreation.h"
#include "Creation/KORProjectionPtSurChoice.h"
#include "KORCreateConfusion.h"
#include "KORCreateConstructionOperators.h"
#include "KORCreateDistance.h"
#include "KORCreateExtrapolation.h"
#include "KORCreateParameterPlaneOperators.h"
#include "KORCreateProjection.h"
#include "KORCrvParam.h"
#include "KORLine.h"
#include "KORListPtrKORCurve.h"
#include "KORListPtrKORSurface.h"
#include "KORMathDirection.h"
#include "KORMathVector2D.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "KORPLine.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace
{
// Two planes, a p-line and a point on each, two identical 3D lines with a point on each.
struct CreationGeometry
{
  explicit CreationGeometry(const KOROperatorTestContainer& iContainer)
    : factory(iContainer.Factory()), plane1(iContainer.PlaneZ0()), plane2(iContainer.Plane({0., 0., 5.}, {0., 0., 1.}))
  {
    pLine1 = factory->CreatePLine(plane1, plane1->CreateParam(0., 0.), plane1->CreateParam(1., 1.));
    pLine1b = factory->CreatePLine(plane1, plane1->CreateParam(0., 1.), plane1->CreateParam(1., 0.));
    pLine2 = factory->CreatePLine(plane2, plane2->CreateParam(0., 0.), plane2->CreateParam(1., 1.));
    point1 = factory->CreatePointOnSurface(plane1->CreateParam(0.5, 0.2), plane1);
    point2 = factory->CreatePointOnSurface(plane2->CreateParam(0.5, 0.2), plane2);
    line = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.));
    sameLine = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.));
    onLine = factory->CreatePointOnCurve(line->CreateParam(0.25), line);
    onLineAgain = factory->CreatePointOnCurve(line->CreateParam(0.75), line);
    onSameLine = factory->CreatePointOnCurve(sameLine->CreateParam(0.75), sameLine);
    onPLine = factory->CreatePointOnCurve(pLine1->CreateParam(0.25), pLine1);
  }

  KORGeoFactory* factory;
  KORPlane* plane1;
  KORPlane* plane2;
  KORPCurve* pLine1;
  KORPCurve* pLine1b;
  KORPCurve* pLine2;
  KORPointOnSurface* point1;
  KORPointOnSurface* point2;
  KORCurve* line;
  KORCurve* sameLine;
  KORPointOnCurve* onLine;
  KORPointOnCurve* onLineAgain;
  KORPointOnCurve* onSameLine;
  KORPointOnCurve* onPLine;
};

KORRaised Input(unsigned int iId, std::vector<std::string> iStrings)
{
  return {"KORGeoOpeInputError", iId, std::move(iStrings)};
}

// An operator of the test standing for an implementation: it counts its runs and deletions and may
// raise in Run.
class CountingOperator : public KORDistanceMinCrvCrv
{
public:
  CountingOperator(bool iRaises, int& ioRuns, int& ioDeletions)
    : KORDistanceMinCrvCrv(nullptr), _raises(iRaises), _runs(ioRuns), _deletions(ioDeletions)
  {
  }
  ~CountingOperator() override { ++_deletions; }
  int Run() override
  {
    ++_runs;
    if (_raises)
      KORGeoOpeThrowInternalError(0x20003, "loop");
    return 1;
  }
  void SetLimits(const KORCrvLimits&, const KORCrvLimits&) override {}
  double GetDistance() const override { return 0.0; }
  KORPointOnCurve* GetPointOnCurve(KORCurve*) override { return nullptr; }
  void GetCurveParam(KORCurve*, KORCrvParam&) const override {}

private:
  bool _raises;
  int& _runs;
  int& _deletions;
};
} // namespace

// Each function's checks in their order: the first failing one raises, and inputs the function reads
// are checked for null. A function whose operator is not in this library yet raises 0x20001.
TEST(KOROperatorCreation, ChecksInputsInOrder)
{
  KOROperatorTestContainer container;
  const CreationGeometry g(container);
  KORGeoFactory* f = g.factory;
  double radius = 1.;
  double zero = 0.;
  double negative = -1.;
  double notANumber = std::numeric_limits<double>::quiet_NaN();
  double tolerance = 0.001;
  KORMathDirection direction(0., 0., 1.);
  KORMathPoint origin;
  KORCrvParam end;
  struct CheckCase
  {
    const char* name;
    std::function<void()> call;
    KORRaised raised;
  };
  const CheckCase cases[] = {
    {"corner, null p-curve", [&] { CreateCornerPCrvPCrv(f, g.pLine1, nullptr, g.point1, radius); },
     Input(0x2000b, {"KORCornerPCrvPCrv", "KORPCurve"})},
    {"corner, p-curves on two surfaces before the indication",
     [&] { CreateCornerPCrvPCrv(f, g.pLine1, g.pLine2, nullptr, radius); },
     Input(0x20002, {"KORPCurve", "KORSurface"})},
    {"corner, null indication", [&] { CreateCornerPCrvPCrv(f, g.pLine1, g.pLine1b, nullptr, radius); },
     Input(0x2000b, {"KORCornerPCrvPCrv", "KORPointOnSurface"})},
    {"corner, indication on another surface", [&] { CreateCornerPCrvPCrv(f, g.pLine1, g.pLine1b, g.point2, radius); },
     Input(0x20007, {"KORPointOnSurface"})},
    {"corner, radius 0", [&] { CreateCornerPCrvPCrv(f, g.pLine1, g.pLine1b, g.point1, zero); },
     Input(0x2000a, {"Radius"})},
    {"corner, negative radius", [&] { CreateCornerPCrvPCrv(f, g.pLine1, 1, g.pLine1b, -1, negative); },
     Input(0x2000a, {"Radius"})},
    {"corner, radius not a number", [&] { CreateCornerPCrvPCrv(f, g.pLine1, g.pLine1b, g.point1, notANumber); },
     Input(0x2000a, {"Radius"})},
    {"corner through a point on another surface", [&] { CreateCornerPtPCrv(f, g.point2, g.pLine1, 1, radius); },
     Input(0x20002, {"KORPointOnSurface and KORPCurve", "KORSurface"})},
    {"corner through a point, null point", [&] { CreateCornerPtPCrv(f, nullptr, g.pLine1, g.point1, radius); },
     Input(0x2000b, {"KORCornerPtPCrv", "KORPointOnSurface"})},
    {"tangent line, two surfaces, option 0",
     [&] {
       KORTangentLinePCrvPCrv* made = CreateTangentLinePCrvPCrv(f, g.pLine1, g.pLine2, BASIC, 0);
       EXPECT_NE(made, nullptr);
       Remove(made);
     },
     KORRaised{}},
    {"tangent line, two surfaces, option 1", [&] { CreateTangentLinePCrvPCrv(f, g.pLine1, g.pLine2, BASIC, 1); },
     Input(0x20002, {"KORPCurve", "KORSurface"})},
    {"tangent line through a point, null p-curve", [&] { CreateTangentLinePtPCrv(f, g.point1, nullptr); },
     Input(0x2000b, {"KORTangentProjectionPtPCrv", "KORPCurve"})},
    {"tri-tangent, third p-curve elsewhere",
     [&] { CreateTriTangentPCrv(f, g.pLine1, 1, g.pLine1b, 1, g.pLine2, 1); },
     Input(0x20002, {"KORPCurve", "KORSurface"})},
    {"projection in a direction, nothing given", [&] { CreateProjectionInDirectionPtSur(f, nullptr, nullptr, nullptr); },
     Input(0x2000b, {"KORProjectionInDirectionPtSur", "KORSurface"})},
    {"close projection, nothing given",
     [&] { CreateCloseProjection(f, nullptr, nullptr, nullptr, nullptr, nullptr); },
     Input(0x2000b, {"KORCloseProjectionCrvSur", "KORSurface"})},
    {"list projection, surfaces without curves",
     [&] {
       KORListPtrKORSurface surfaces;
       CreateProjection(f, static_cast<KORListPtrKORCurve*>(nullptr), &surfaces, 1, 1, nullptr);
     },
     Input(0x2000b, {"KORListOfProjectionCrvSur", "KORCurve"})},
    {"point projection onto a curve, null point",
     [&] { CreateProjection(f, static_cast<KORPoint*>(nullptr), g.line, nullptr); },
     Input(0x2000b, {"KORProjectionPtCrv", "KORPoint"})},
    {"tangent extraction, null end",
     [&] { CreateTangentAlongDir(f, g.line, direction, g.onLine, nullptr); },
     Input(0x2000b, {"KORExtractTangentAlongDir", "KORCurve, KORPointOnCurve"})},
    {"confusion of points on identical but distinct curves",
     [&] { CreateConfusion(f, g.onLine, g.onSameLine, tolerance); },
     Input(0x20002, {"PointOnCurve", "KORCurve"})},
    {"confusion of points, null point",
     [&] { CreateConfusion(f, g.onLine, static_cast<KORPointOnCurve*>(nullptr), tolerance); },
     Input(0x2000b, {"KORConfusionPtOnCrvPtOnCrv", "KORPointOnCurve"})},
    {"confusion of surface points on two surfaces", [&] { CreateConfusion(f, g.point1, g.point2, tolerance); },
     Input(0x20002, {"PointOnSurface", "KORSurface"})},
    {"confusion on a surface of points of a 3D curve",
     [&] { CreateConfusionOnSurface(f, g.onLine, g.onLineAgain, tolerance); },
     Input(0x20009, {"KORPointOnCurve", "KORPCurve", "CreateConfusionOnSurface"})},
    {"distance from a null point", [&] { CreateDistanceMin(f, static_cast<KORPoint*>(nullptr), g.line); },
     Input(0x2000b, {"KORDistanceMinPtCrv", "KORPoint"})},
    {"distance between curves, null second curve",
     [&] { CreateDistanceMin(f, g.line, static_cast<KORCurve*>(nullptr)); },
     Input(0x2000b, {"KORDistanceMinCrvCrv", "KORCurve"})},
    {"distance from a point to a null surface", [&] { CreateDistanceMin(f, origin, nullptr, 1); },
     Input(0x2000b, {"KORDistanceMinPtSur", "KORSurface"})},
    {"edge-curve offset", [&] { CreateEdgeCurveOffset(f, nullptr, nullptr, nullptr); },
     Input(0x20001, {"CreateEdgeCurveOffset"})},
    {"curve extrapolation of a null curve", [&] { CreateExtrapolation(f, nullptr, end, 1.); },
     Input(0x2000b, {"KORExtrapolCurve", "KORCurve"})},
    {"surface extrapolation without a parameter",
     [&] { CreateExtrapolation(f, g.plane1, nullptr, KORExtrapolSurface::LowU, KORMathVector2D(1., 0.), 0); },
     Input(0x2000b, {"KORExtrapolSurface", "KORSurParam"})},
  };
  for (const CheckCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    EXPECT_EQ(KORRaisedBy(item.call), item.raised);
  }
}

// BASIC runs the new operator and deletes it when its run raises; any other skill value leaves it unrun.
TEST(KOROperatorCreation, RunsInBasicModeAndDeletesAnOperatorWhoseRunRaises)
{
  struct SkillCase
  {
    KORSkillValue skill;
    bool raises;
    int runs;
    int deletions;
    bool returned;
  };
  const SkillCase cases[] = {
    {BASIC, false, 1, 0, true},
    {BASIC, true, 1, 1, false},
    {ADVANCED, true, 0, 0, true},
    {static_cast<KORSkillValue>(7), true, 0, 0, true},
  };
  for (const SkillCase& item : cases)
  {
    SCOPED_TRACE(testing::Message() << "skill " << item.skill << ", raises " << item.raises);
    int runs = 0;
    int deletions = 0;
    KORDistanceMinCrvCrv* created = nullptr;
    const KORRaised raised = KORRaisedBy([&] {
      created = KORRunAndReturn<KORDistanceMinCrvCrv>(
        KORNewOperator<CountingOperator>(item.raises, runs, deletions), item.skill, "KORDistanceMinCrvCrv");
    });
    EXPECT_EQ(runs, item.runs);
    EXPECT_EQ(deletions, item.deletions);
    EXPECT_EQ(created != nullptr, item.returned);
    EXPECT_EQ(raised.id, item.returned ? 0u : 0x20003u);
    Remove(created);
    EXPECT_EQ(deletions, 1);
  }
  EXPECT_EQ(KORRaisedBy([] {
              KORRunAndReturn<KORDistanceMinCrvCrv, CountingOperator>(nullptr, BASIC, "KORDistanceMinCrvCrv");
            }),
            Input(0x20001, {"KORDistanceMinCrvCrv"}));
}

TEST(KOROperatorCreation, RemoveByReferenceNullsThePointer)
{
  KORProjectionPtCrv* none = nullptr;
  Remove(none);
  EXPECT_EQ(none, nullptr);
}

// The point/surface projection's implementation follows the surface's kind and the direction.
TEST(KOROperatorCreation, PointProjectionVariantFollowsTheSurface)
{
  KOROperatorTestContainer container;
  const KORMathDirection direction(0., 0., 1.);
  KORSurface* plane = container.PlaneZ0();
  KORSurface* cylinder = container.Cylinder(container.TiltedAxis({0., 0., 0.}, 0.), 1.);
  KORSurface* sphere = container.Sphere({0., 0., 0.}, 1.);
  struct VariantCase
  {
    const char* name;
    KORSurface* surface;
    const KORMathDirection* direction;
    KORProjectionPtSurChoice choice;
  };
  const VariantCase cases[] = {
    {"plane", plane, nullptr, KORProjectionPtSurChoice::Plane},
    {"plane with a direction", plane, &direction, KORProjectionPtSurChoice::Plane},
    {"cylinder", cylinder, nullptr, KORProjectionPtSurChoice::Cylinder},
    {"cylinder with a direction", cylinder, &direction, KORProjectionPtSurChoice::General},
    {"sphere", sphere, nullptr, KORProjectionPtSurChoice::General},
  };
  for (const VariantCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    EXPECT_EQ(KORChooseProjectionPtSur(*item.surface, item.direction), item.choice);
  }
}
