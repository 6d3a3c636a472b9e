#include "KORCartesianPoint.h"
#include "KORCornerPCrvPCrvMk1.h"
#include "KORCurve.h"
#include "KORDistanceMinCrvCrvKORVA.h"
#include "KORDistanceMinCrvSurKORVA.h"
#include "KORDistanceMinPtCrvKORVA.h"
#include "KORDistanceMinPtSurKORVA.h"
#include "KORDynCreateOperators.h"
#include "KORExtractSameTangentKORVA.h"
#include "KORGeoFactory.h"
#include "KORIntersectionCrvCrvKORVA.h"
#include "KORIntersectionCrvSurKORVA.h"
#include "KORIntersectionSurSurKORVA.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORLegacyOperatorTestSupport.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORPoint.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"
#include "KORProjectionCrvSurKORVA.h"
#include "KORProjectionPtCrvKORVA.h"
#include "KORProjectionPtSurKORVA.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

using namespace KORLegacyOperatorTest;

namespace
{
// The modeler's error output while it lives.
class OnFactoryErrorOutput
{
public:
  OnFactoryErrorOutput() : _previous(KORTOVOutput::_std_err.SetStream(&_text)) {}
  ~OnFactoryErrorOutput() { KORTOVOutput::_std_err.SetStream(_previous); }
  OnFactoryErrorOutput(const OnFactoryErrorOutput&) = delete;
  OnFactoryErrorOutput& operator=(const OnFactoryErrorOutput&) = delete;
  std::string Text() const { return _text.str(); }

private:
  std::ostringstream _text;
  std::ostream* _previous;
};

// A tilted frame off the origin: a legacy plane through it, a line crossing the plane, a point above it.
struct OnFactoryScene
{
  KOROlvModel& model = KOROlvModel::Instance();
  KOROlvModelBuilder builder;
  Served<KORGeoFactory> factory{builder.Container("KORGEO3D"), "KORGeoFactory"};
  Xyz origin{7.0, -3.0, 12.0};
  Xyz d1, d2, n;
  OnFactoryScene()
  {
    KORLegacyCurveTest::TiltedFrame(d1, d2);
    n = {d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2], d1[0] * d2[1] - d1[1] * d2[0]};
  }
  Xyz At(double iA, double iB, double iC = 0.0) const
  {
    return {origin[0] + iA * d1[0] + iB * d2[0] + iC * n[0], origin[1] + iA * d1[1] + iB * d2[1] + iC * n[1],
            origin[2] + iA * d1[2] + iB * d2[2] + iC * n[2]};
  }
};

double OnFactoryGap(const KORMathPoint& iA, const Xyz& iB) { return (iA - KORLegacyCurveTest::Pt(iB)).Norm(); }
} // namespace

// The factory of a legacy container, not a test double: each creation function loads the legacy library
// and makes the legacy operator of its kind, with nothing on the error output; the operators run, and
// their results are made by that factory in the legacy model.
TEST(KORLegacyOperatorsOnLegacyFactory, TheTwelveAreMadeAndRunOnTheContainersFactory)
{
  OnFactoryScene scene;
  ASSERT_NE(scene.factory.it, nullptr);
  KORGeoFactory* factory = scene.factory.it;
  const int planeElement = scene.builder.Plane(scene.origin, scene.d1, scene.d2);
  scene.builder.Element(planeElement).blocks[3] = {-20.0, 20.0, -20.0, 20.0};
  const int otherPlane = scene.builder.Plane(scene.origin, scene.d1, scene.n);
  const Xyz through = scene.At(2.0, 3.0, 4.0);
  const Xyz slope{0.1 * scene.d1[0] + 0.2 * scene.d2[0] + scene.n[0], 0.1 * scene.d1[1] + 0.2 * scene.d2[1] + scene.n[1],
                  0.1 * scene.d1[2] + 0.2 * scene.d2[2] + scene.n[2]};
  const int lineElement = scene.builder.Line(through, slope, -20.0, 20.0);
  const int pointElement = scene.builder.Point(scene.At(2.5, -1.5, 4.0));
  Served<KORSurface> plane(planeElement, "KORPlane");
  Served<KORSurface> plane2(otherPlane, "KORPlane");
  Served<KORCurve> line(lineElement, "KORLine");
  Served<KORPoint> point(pointElement, "KORCartesianPoint");
  ASSERT_TRUE(plane.it && plane2.it && line.it && point.it);
  KORMathDirection direction(0.0, 0.0, 1.0);
  double radius = 0.5;

  OnFactoryErrorOutput err;
  struct Case
  {
    const char* name;
    std::function<KORTOVOperator*()> make;
    std::function<bool(KORTOVOperator*)> isLegacy;
  };
  const Case cases[] = {
    {"distance point/curve", [&] { return KORDynCreateDistanceMin(factory, point.it, line.it); },
     [](KORTOVOperator* o) { return dynamic_cast<KORDistanceMinPtCrvKORVA*>(o) != nullptr; }},
    {"distance point/surface", [&] { return KORDynCreateDistanceMin(factory, point.it, plane.it, 0); },
     [](KORTOVOperator* o) { return dynamic_cast<KORDistanceMinPtSurKORVA*>(o) != nullptr; }},
    {"distance curve/curve", [&] { return KORDynCreateDistanceMin(factory, line.it, line.it); },
     [](KORTOVOperator* o) { return dynamic_cast<KORDistanceMinCrvCrvKORVA*>(o) != nullptr; }},
    {"distance curve/surface", [&] { return KORDynCreateDistanceMin(factory, line.it, plane.it); },
     [](KORTOVOperator* o) { return dynamic_cast<KORDistanceMinCrvSurKORVA*>(o) != nullptr; }},
    {"same tangent", [&] { return KORDynCreateExtractSameTangent(factory, line.it, direction); },
     [](KORTOVOperator* o) { return dynamic_cast<KORExtractSameTangentKORVA*>(o) != nullptr; }},
    {"corner", [&] { return KORDynCreateCornerPCrvPCrv(factory, nullptr, nullptr, nullptr, radius); },
     [](KORTOVOperator* o) { return dynamic_cast<KORCornerPCrvPCrvMk1*>(o) != nullptr; }},
    {"intersection curve/curve", [&] { return KORDynCreateIntersection(factory, line.it, line.it); },
     [](KORTOVOperator* o) { return dynamic_cast<KORIntersectionCrvCrvKORVA*>(o) != nullptr; }},
    {"intersection curve/surface", [&] { return KORDynCreateIntersection(factory, line.it, plane.it); },
     [](KORTOVOperator* o) { return dynamic_cast<KORIntersectionCrvSurKORVA*>(o) != nullptr; }},
    {"intersection surface/surface", [&] { return KORDynCreateIntersection(factory, plane.it, plane2.it); },
     [](KORTOVOperator* o) { return dynamic_cast<KORIntersectionSurSurKORVA*>(o) != nullptr; }},
    {"projection curve/surface",
     [&] { return KORDynCreateProjection(factory, line.it, nullptr, plane.it, nullptr, &direction); },
     [](KORTOVOperator* o) { return dynamic_cast<KORProjectionCrvSurKORVA*>(o) != nullptr; }},
    {"projection point/curve", [&] { return KORDynCreateProjection(factory, point.it, line.it, &direction); },
     [](KORTOVOperator* o) { return dynamic_cast<KORProjectionPtCrvKORVA*>(o) != nullptr; }},
    {"projection point/surface", [&] { return KORDynCreateProjection(factory, point.it, plane.it, &direction); },
     [](KORTOVOperator* o) { return dynamic_cast<KORProjectionPtSurKORVA*>(o) != nullptr; }},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    std::unique_ptr<KORTOVOperator> made(item.make());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(item.isLegacy(made.get()));
  }
  EXPECT_EQ(err.Text(), "");

  // The line crosses the plane: the point lies on both, and its point on the curve is the factory's.
  std::unique_ptr<KORIntersectionCrvSur> crossing(KORDynCreateIntersection(factory, line.it, plane.it));
  crossing->Run();
  ASSERT_TRUE(crossing->NextPoint());
  const KORMathPoint met = crossing->GetCartesianPoint()->GetMathPoint();
  const KORMathVector normal(scene.n[0], scene.n[1], scene.n[2]);
  EXPECT_NEAR((met - KORLegacyCurveTest::Pt(scene.origin)) * normal, 0.0, 1e-9);
  const KORMathVector along(slope[0], slope[1], slope[2]);
  EXPECT_LT(((met - KORLegacyCurveTest::Pt(through)) ^ along).Norm(), 1e-9);
  KORPointOnCurve* onLine = crossing->GetPointOnCurve();
  ASSERT_NE(onLine, nullptr);
  EXPECT_LT((onLine->GetMathPoint() - met).Norm(), 1e-9);

  // The point above the plane: the kernel's foot comes back as a point on the plane, made by the
  // legacy factory, at the foot.
  const Xyz foot = scene.At(2.5, -1.5);
  const int footElement = scene.builder.Point(foot);
  scene.model.Script("gsoipp", {0, {pointElement, footElement}, {4.0}});
  std::unique_ptr<KORDistanceMinPtSur> distance(KORDynCreateDistanceMin(factory, point.it, plane.it, 0));
  distance->Run();
  EXPECT_DOUBLE_EQ(distance->GetDistance(), 4.0);
  KORPointOnSurface* onPlane = distance->GetPointOnSurface();
  ASSERT_NE(onPlane, nullptr);
  EXPECT_LT(OnFactoryGap(onPlane->GetMathPoint(), foot), 1e-9);
  EXPECT_EQ(err.Text(), "");
}
