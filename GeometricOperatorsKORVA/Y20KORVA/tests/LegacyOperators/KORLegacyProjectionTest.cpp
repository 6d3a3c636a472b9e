#include "KORCartesianPoint.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORDynCreateOperators.h"
#include "KORIntersectionCrvSurKORVA.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORLegacyOperatorTestSupport.h"
#include "KORLine.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KOROlvRoutines.h"
#include "KOROlvSurfaceTestSupport.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORPoint.h"
#include "KORPointOnCurve.h"
#include "KORProjectionCrvSurKORVA.h"
#include "KORProjectionPtCrvKORVA.h"
#include "KORProjectionPtSurKORVA.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

using namespace KORLegacyOperatorTest;

namespace
{
KORMathPoint ProjMath(const KORPoint* iPoint)
{
  double x = 0, y = 0, z = 0;
  iPoint->GetCoord(x, y, z);
  return KORMathPoint(x, y, z);
}

double ProjGap(const KORMathPoint& iA, const KORMathPoint& iB) { return (iA - iB).Norm(); }

// An orthonormal frame tilted off the world axes, its origin away from the world's.
struct ProjFrame
{
  Xyz origin{-14.0, 9.0, 26.0};
  Xyz d1;
  Xyz d2;
  Xyz n;
  ProjFrame()
  {
    KORLegacyCurveTest::TiltedFrame(d1, d2);
    n = {d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2], d1[0] * d2[1] - d1[1] * d2[0]};
  }
  Xyz At(double iA, double iB, double iC = 0.0) const
  {
    Xyz p;
    for (int k = 0; k < 3; ++k)
      p[k] = origin[k] + iA * d1[k] + iB * d2[k] + iC * n[k];
    return p;
  }
  Xyz Along(double iA, double iB, double iC) const
  {
    Xyz p;
    for (int k = 0; k < 3; ++k)
      p[k] = iA * d1[k] + iB * d2[k] + iC * n[k];
    return p;
  }
};

// A curve on a surface of the legacy model laid on a 3D curve: one straight arc in the parameter plane.
int ProjPCurve(KOROlvModelBuilder& ioBuilder, int iSupport, int iCurve)
{
  return ioBuilder.Add(12, 1, {double(iSupport), double(iCurve), 1.0, 2.0, 0.0, 1.0, 0.0, 1.0});
}

// The p-curve answer when the legacy model serves p-curves, else none.
void ExpectPCurve(KORPCurve* iFound, int iEdge)
{
  Served<KORPCurve> served(iEdge, "KORPCurve");
  if (served.it)
    EXPECT_EQ(GetKORVAJele(iFound), iEdge);
  else
    EXPECT_EQ(iFound, nullptr);
}
} // namespace

// A line perpendicular to a plane projects onto one point, the foot of the line on the plane; a line
// crossing it at a slant onto the point where it crosses. Either gives no projected curve.
TEST(KORLegacyProjectionTest, LineOntoAPointOfAPlane)
{
  const ProjFrame f;
  LegacyScene scene;
  const int planeElement = scene.builder.Plane(f.origin, f.d1, f.d2);
  Served<KORSurface> plane(planeElement, "KORPlane");
  for (int i = 0; i < 12; ++i)
  {
    SCOPED_TRACE(i);
    const Xyz foot = f.At(7.0 * std::sin(1.1 * i), -9.0 * std::cos(0.7 * i));
    const Xyz direction = f.Along(0.3 * (i % 3), -0.2 * (i % 2), 1.0);
    Xyz through;
    for (int k = 0; k < 3; ++k)
      through[k] = foot[k] + (2.0 + i) * direction[k];
    const int lineElement = scene.builder.Line(through, direction, -50.0, 50.0);
    Served<KORCurve> line(lineElement, "KORLine");
    scene.model.Script("gslplp", {2329, {0, 0}, {}});
    KORProjectionCrvSurKORVA projection(scene.Factory(), line.it, plane.it);
    EXPECT_EQ(projection.Run(), 0);
    ASSERT_NE(projection.GetCartesianPoint(), nullptr);
    EXPECT_LT(ProjGap(ProjMath(projection.GetCartesianPoint()), KORLegacyCurveTest::Pt(foot)), 1e-9);
    EXPECT_TRUE(projection.NextPoint());
    EXPECT_FALSE(projection.NextPoint());
    projection.BeginningCurve();
    EXPECT_FALSE(projection.NextCurve());
    EXPECT_EQ(projection.GetPCurve(), nullptr);
    EXPECT_EQ(projection.GetCurve(), nullptr);
    EXPECT_EQ(scene.model.BracketDepth(), 0);
  }
}

// The kernel's result types: a line lying in the plane gives the input line itself, a line result is
// bound as a line, type 3 gives nothing; a conic on a plane gives a line, a circle or an ellipse by
// the legacy type of the result, nothing for another type. The projected curve is reached through
// its curve on the surface.
TEST(KORLegacyProjectionTest, CurveOnSurfaceResultKinds)
{
  const ProjFrame f;
  LegacyScene scene;
  const int planeElement = scene.builder.Plane(f.origin, f.d1, f.d2);
  Served<KORSurface> plane(planeElement, "KORPlane");
  const int inPlane = scene.builder.Line(f.At(1, 2), f.d1, -5.0, 5.0);
  const int lineResult = scene.builder.Line(f.At(0, 1), f.d2, -5.0, 5.0);
  const int circleElement = scene.builder.Conic(20, f.At(0, 0, 3), f.d1, f.d2, 0.0, 2.0, 1.0, 1.0, 0.0, 0.0, 6.0);
  const int circleResult = scene.builder.Conic(20, f.origin, f.d1, f.d2, 0.0, 2.0, 1.0, 1.0, 0.0, 0.0, 6.0);
  const int ellipseResult = scene.builder.Conic(21, f.origin, f.d1, f.d2, 0.5, 2.0, 1.0, 1.0, 0.0, 0.0, 6.0);
  const int nurbsResult = scene.builder.NurbsCurve(1, {0.0, 1.0}, {2, 2}, {f.At(0, 0), f.At(1, 0)});
  Served<KORCurve> line(inPlane, "KORLine");
  Served<KORCurve> circle(circleElement, "KORCircle");
  struct Case
  {
    const char* name;
    KORCurve* curve;
    const char* routine;
    KOROlvScriptedAnswer answer;
    int projected; // the element of the projected curve, 0: none
  };
  const Case cases[] = {
    {"line in the plane", line.it, "gslplp", {0, {lineResult, 0}, {}}, inPlane},
    {"line result", line.it, "gslplp", {0, {lineResult, 1}, {}}, lineResult},
    {"no line", line.it, "gslplp", {0, {lineResult, 3}, {}}, 0},
    {"no result element", line.it, "gslplp", {0, {0, 3}, {}}, 0},
    {"conic into a line", circle.it, "gskpkp", {0, {lineResult, 1}, {}}, lineResult},
    {"conic into a circle", circle.it, "gskpkp", {0, {circleResult, 0}, {}}, circleResult},
    {"conic into an ellipse", circle.it, "gskpkp", {0, {ellipseResult, 2}, {}}, ellipseResult},
    {"conic into another kind", circle.it, "gskpkp", {0, {nurbsResult, 0}, {}}, 0},
  };
  // One edge per projected curve on the plane: two cases projecting into the same curve share it.
  std::map<int, int> edges;
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    if (item.projected && !edges.count(item.projected))
      edges[item.projected] = ProjPCurve(scene.builder, planeElement, item.projected);
    const int edge = item.projected ? edges[item.projected] : 0;
    scene.model.Script(item.routine, item.answer);
    KORProjectionCrvSurKORVA projection(scene.Factory(), item.curve, plane.it);
    EXPECT_EQ(projection.Run(), 0);
    EXPECT_EQ(projection.GetCartesianPoint(), nullptr);
    EXPECT_FALSE(projection.NextPoint());
    projection.BeginningCurve();
    EXPECT_EQ(projection.GetPCurve(), nullptr);
    EXPECT_EQ(projection.NextCurve(), item.projected ? 1 : 0);
    if (item.projected)
    {
      scene.model.SetLogging(true);
      scene.model.ClearCallLog();
      ExpectPCurve(projection.GetPCurve(), edge);
      // The walk reads the support of the one edge laid on the projected curve.
      EXPECT_EQ(scene.model.CountCalls("giurec"), 1);
      scene.model.SetLogging(false);
      EXPECT_FALSE(projection.NextCurve());
      EXPECT_EQ(projection.GetPCurve(), nullptr);
    }
    EXPECT_EQ(scene.model.BracketDepth(), 0);
  }
}

// An unbounded line found by the kernel is moved to the foot of its perpendicular from the origin.
TEST(KORLegacyProjectionTest, UnboundedResultLineMovedToTheFootFromTheOrigin)
{
  const ProjFrame f;
  LegacyScene scene;
  const int planeElement = scene.builder.Plane(f.origin, f.d1, f.d2);
  Served<KORSurface> plane(planeElement, "KORPlane");
  const int lineElement = scene.builder.Line(f.At(1, 2), f.d1, -5.0, 5.0);
  Served<KORCurve> line(lineElement, "KORLine");
  const Xyz start = f.At(30.0, -4.0);
  const int result = scene.builder.UnboundedLine(start, f.Along(2.0, 0.0, 0.0));
  int count = 8;
  double before[8];
  int code = 0;
  girmat(scene.builder.Model(), result, count, before, code);
  ASSERT_EQ(code, 0);
  if (before[1] != scene.Factory()->GetModelSize())
    GTEST_SKIP() << "the factory's model size is not the legacy model's";
  scene.model.Script("gslplp", {0, {result, 1}, {}});
  KORProjectionCrvSurKORVA projection(scene.Factory(), line.it, plane.it);
  projection.Run();
  double after[8];
  count = 8;
  girmat(scene.builder.Model(), result, count, after, code);
  ASSERT_EQ(code, 0);
  const KORMathVector d(f.d1[0], f.d1[1], f.d1[2]);
  const KORMathVector p(start[0], start[1], start[2]);
  const KORMathVector foot = p - (p * d) * d;
  EXPECT_NEAR(after[5], foot.GetX(), 1e-9);
  EXPECT_NEAR(after[6], foot.GetY(), 1e-9);
  EXPECT_NEAR(after[7], foot.GetZ(), 1e-9);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(after[2 + k], f.d1[static_cast<size_t>(k)], 1e-12);
}

// The tested statuses of the curve projection raise and leave no result; the untested ones do not.
TEST(KORLegacyProjectionTest, CurveOnSurfaceTestedStatuses)
{
  const ProjFrame f;
  LegacyScene scene;
  const int planeElement = scene.builder.Plane(f.origin, f.d1, f.d2);
  const int cylinderElement = KOROlvSurfaceTest::AddCanonical(
    scene.builder,
    {7.0, f.origin[0], f.origin[1], f.origin[2], f.At(0, 0, 5)[0], f.At(0, 0, 5)[1], f.At(0, 0, 5)[2], 2.0, 0.0,
     f.d1[0], f.d1[1], f.d1[2], 71.0, 72.0},
    {0.0, 2.0 * M_PI});
  Served<KORSurface> plane(planeElement, "KORPlane");
  Served<KORSurface> cylinder(cylinderElement, "KORCylinder");
  const int lineElement = scene.builder.Line(f.At(1, 2, 3), f.d1, -5.0, 5.0);
  const int circleElement = scene.builder.Conic(20, f.At(0, 0, 3), f.d1, f.d2, 0.0, 2.0, 1.0, 1.0, 0.0, 0.0, 6.0);
  const int nurbsElement = scene.builder.NurbsCurve(1, {0.0, 1.0}, {2, 2}, {f.At(0, 0, 4), f.At(1, 0, 4)});
  Served<KORCurve> line(lineElement, "KORLine");
  Served<KORCurve> circle(circleElement, "KORCircle");
  Served<KORCurve> nurbs(nurbsElement, "KORNurbsCurve");
  ASSERT_TRUE(plane.it && cylinder.it && line.it && circle.it && nurbs.it);
  const int result = scene.builder.Line(f.At(0, 1), f.d2, -5.0, 5.0);
  struct Case
  {
    KORCurve* curve;
    KORSurface* surface;
    const char* routine;
    int type; // a line result, or the input curve itself
  };
  // Each kind of inputs goes to its routine; its status raises.
  const Case cases[] = {{line.it, plane.it, "gslplp", 1},
                        {line.it, cylinder.it, "gscpls", 0},
                        {circle.it, plane.it, "gskpkp", 1},
                        {nurbs.it, plane.it, "gscpcp", 0},
                        {nurbs.it, cylinder.it, "gscpcs", 0}};
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.routine);
    KORProjectionCrvSurKORVA projection(scene.Factory(), item.curve, item.surface);
    scene.model.Script(item.routine, {0, {result, item.type}, {}});
    projection.Run();
    EXPECT_TRUE(projection.NextCurve());
    scene.model.Script(item.routine, {3801, {result, 1}, {}});
    EXPECT_EQ(LegacyCodeOf([&] { projection.Run(); }), 3801);
    EXPECT_FALSE(projection.NextCurve());
    EXPECT_EQ(scene.model.BracketDepth(), 0);
  }
  // The line's definition read raises; the conic's type read does not.
  KORProjectionCrvSurKORVA lineOnPlane(scene.Factory(), line.it, plane.it);
  scene.model.Script("gslplp", {0, {result, 1}, {}});
  scene.model.InjectFailure("girmat", 1, 3802);
  EXPECT_EQ(LegacyCodeOf([&] { lineOnPlane.Run(); }), 3802);
  EXPECT_FALSE(lineOnPlane.NextCurve());
  KORProjectionCrvSurKORVA conicOnPlane(scene.Factory(), circle.it, plane.it);
  scene.model.Script("gskpkp", {0, {result, 0}, {}});
  scene.model.InjectFailure("girtps", 1, 3803);
  EXPECT_EQ(LegacyCodeOf([&] { conicOnPlane.Run(); }), 0);
  EXPECT_FALSE(conicOnPlane.NextCurve());
}

// A point projected on a curve: the kernel's points come back, their points on the curve made from
// their positions at the curve's own parameters (a circle's angle in radians), and the distance to
// each is the distance from the input point.
TEST(KORLegacyProjectionTest, PointOnCurvePointsAndDistances)
{
  const ProjFrame f;
  LegacyScene scene;
  const int circleElement =
    scene.builder.Conic(20, f.origin, f.d1, f.d2, 0.0, 5.0, 2.0, -1.0, 0.0, 0.0, 2.0 * M_PI);
  Served<KORCurve> circle(circleElement, "KORCircle");
  const Xyz input = f.At(2.0, -1.0, 4.0);
  const int pointElement = scene.builder.Point(input);
  Served<KORPoint> point(pointElement, "KORCartesianPoint");
  const double angles[3] = {0.5, 2.8, 4.9};
  int feet[3];
  Xyz positions[3];
  for (int i = 0; i < 3; ++i)
  {
    positions[i] = f.At(2.0 + 5.0 * std::cos(angles[i]), -1.0 + 5.0 * std::sin(angles[i]));
    feet[i] = scene.builder.Point(positions[i]);
  }
  // Count, elements, arcs; locals.
  const KOROlvScriptedAnswer found{0, {3, feet[0], feet[1], feet[2], 0, 0, 0}, {0.0, 0.0, 0.0}};
  KORMathDirection direction(0.0, 0.0, 1.0);
  KORProjectionPtCrvKORVA projection(scene.Factory(), point.it, circle.it, &direction);
  for (int run = 0; run < 2; ++run)
  {
    scene.model.Script("gsopom", found);
    EXPECT_EQ(projection.Run(), 0);
    ASSERT_EQ(projection.GetNumberOfPoints(), 3);
    for (int i = 0; i < 3; ++i)
    {
      ASSERT_TRUE(projection.NextPoint());
      const KORMathPoint truth = KORLegacyCurveTest::Pt(positions[i]);
      EXPECT_LT(ProjGap(ProjMath(projection.GetCartesianPoint()), truth), 1e-12);
      // The distance from the input point: the radius 5 across the plane, 4 along the normal.
      EXPECT_NEAR(projection.GetDistance(), std::sqrt(41.0), 1e-9);
      KORPointOnCurve* on = projection.GetPointOnCurve();
      ASSERT_NE(on, nullptr);
      KORCrvParam param;
      on->GetParam(param);
      EXPECT_NEAR(param.GetLocalParam(), angles[i], 1e-9);
      EXPECT_LT(ProjGap(on->GetMathPoint(), truth), 1e-9);
    }
    EXPECT_FALSE(projection.NextPoint());
    EXPECT_EQ(projection.GetCartesianPoint(), nullptr);
    EXPECT_EQ(projection.GetDistance(), 0.0);
  }
  for (const char* routine : {"gsopom", "guspop", "gusend"})
  {
    SCOPED_TRACE(routine);
    scene.model.Script("gsopom", found);
    scene.model.InjectFailure(routine, 1, 3901);
    EXPECT_EQ(LegacyCodeOf([&] { projection.Run(); }), 3901);
    EXPECT_EQ(projection.GetNumberOfPoints(), 0);
    EXPECT_FALSE(projection.NextPoint());
  }
  scene.model.Script("gsopom", found);
  scene.model.InjectFailure("gieras", 1, 3902);
  EXPECT_EQ(LegacyCodeOf([&] { projection.Run(); }), 0);
}

// A point projected on a Bezier surface: its points on the surface are made at the kernel's patches
// and parameters; on a plane, from the positions.
TEST(KORLegacyProjectionTest, PointOnSurfacePointsOnTheSurface)
{
  const ProjFrame f;
  LegacyScene scene;
  // A bilinear grid of two patches in u: S(p, u, v) = At(p - 1 + u, v, 0).
  std::vector<double> grid{2, 1, 1, 1};
  for (int patch = 0; patch < 2; ++patch)
    for (const Xyz& p : {f.At(patch, 0), f.At(patch, 1), f.At(patch + 1, 0), f.At(patch + 1, 1)})
      grid.insert(grid.end(), p.begin(), p.end());
  const int gridElement = scene.builder.Add(5, 2, grid);
  const int planeElement = scene.builder.Plane(f.origin, f.d1, f.d2);
  scene.builder.Element(planeElement).blocks[3] = {-20.0, 20.0, -20.0, 20.0};
  Served<KORSurface> patches(gridElement, "KORBezierSurface");
  Served<KORSurface> plane(planeElement, "KORPlane");
  ASSERT_TRUE(patches.it && plane.it);
  const Xyz foot = f.At(1.6, 0.3);
  const int pointElement = scene.builder.Point(f.At(1.6, 0.3, 2.0));
  const int footElement = scene.builder.Point(foot);
  Served<KORPoint> point(pointElement, "KORCartesianPoint");
  // Count, elements, u patches, v patches; u, v.
  const KOROlvScriptedAnswer found{0, {1, footElement, 2, 1}, {0.6, 0.3}};
  for (KORSurface* surface : {patches.it, plane.it})
  {
    scene.Test().surfaceParams.clear();
    KORProjectionPtSurKORVA projection(scene.Factory(), point.it, surface, nullptr);
    scene.model.Script("gsopob", found);
    EXPECT_EQ(projection.Run(), 0);
    ASSERT_EQ(projection.GetNumberOfPoints(), 1);
    ASSERT_TRUE(projection.NextPoint());
    EXPECT_LT(ProjGap(ProjMath(projection.GetCartesianPoint()), KORLegacyCurveTest::Pt(foot)), 1e-12);
    EXPECT_EQ(projection.GetDistance(), 0.0);
    // The test factory only records the parameters of the points on the surface it is asked for.
    EXPECT_EQ(projection.GetPointOnSurface(), nullptr);
    ASSERT_FALSE(scene.Test().surfaceParams.empty());
    const KORSurParam& made = scene.Test().surfaceParams.front();
    if (surface == patches.it)
    {
      EXPECT_EQ(made.GetPatchNumberU(), 2);
    }
    EXPECT_LT(ProjGap(surface->EvalPoint(made), KORLegacyCurveTest::Pt(foot)), 1e-9);
    EXPECT_FALSE(projection.NextPoint());
  }
  KORProjectionPtSurKORVA projection(scene.Factory(), point.it, patches.it, nullptr);
  for (const char* routine : {"gsopob", "guspop", "gucsur", "gusend"})
  {
    SCOPED_TRACE(routine);
    scene.model.Script("gsopob", found);
    scene.model.InjectFailure(routine, 1, 3903);
    EXPECT_EQ(LegacyCodeOf([&] { projection.Run(); }), 3903);
    EXPECT_EQ(projection.GetNumberOfPoints(), 0);
  }
}

// Inputs that are no legacy elements give no result, no error line and no kernel call.
TEST(KORLegacyProjectionTest, NonLegacyInputsGiveNoResult)
{
  LegacyScene scene;
  scene.model.SetLogging(true);
  KORLine* line = scene.Root()->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(1, 2, 3));
  KORPlane* plane = scene.Root()->CreatePlane(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(0, 1, 0));
  KORPoint* point = scene.Root()->CreateCartesianPoint(4.0, 5.0, 6.0);
  ASSERT_TRUE(line && plane && point);
  CapturedErrorStream err;
  KORProjectionCrvSurKORVA curve(scene.Factory(), line, plane);
  EXPECT_EQ(curve.Run(), 0);
  EXPECT_FALSE(curve.NextCurve());
  EXPECT_FALSE(curve.NextPoint());
  KORProjectionPtCrvKORVA onCurve(scene.Factory(), point, line, nullptr);
  EXPECT_EQ(onCurve.Run(), 0);
  EXPECT_FALSE(onCurve.NextPoint());
  EXPECT_EQ(onCurve.GetPointOnCurve(), nullptr);
  KORProjectionPtSurKORVA onSurface(scene.Factory(), point, plane, nullptr);
  EXPECT_EQ(onSurface.Run(), 0);
  EXPECT_FALSE(onSurface.NextPoint());
  EXPECT_EQ(onSurface.GetPointOnSurface(), nullptr);
  EXPECT_EQ(err.Text(), "");
  for (const char* routine : {"gslplp", "gscpls", "gskpkp", "gscpcp", "gscpcs", "gsopom", "gsopob"})
    EXPECT_EQ(scene.model.CountCalls(routine), 0) << routine;
}

// The operations the legacy kernel does not offer write their line and answer neutrally; the others
// without effect print nothing.
TEST(KORLegacyProjectionTest, UnimplementedOperationsWriteTheirLine)
{
  LegacyScene scene;
  KORProjectionCrvSurKORVA cs(scene.Factory(), nullptr, nullptr);
  KORCrvParam low;
  KORCrvParam high;
  KORCrvLimits crvLimits;
  KORSurParam first;
  KORSurParam last;
  KORSurLimits surLimits;
  const std::string head = " KORProjectionCrvSurKORVA::";
  const std::string tail = " not yet implemented ";
  struct Case
  {
    std::function<void()> call;
    const char* name;
  };
  const Case cases[] = {
    {[&] { EXPECT_EQ(cs.GetDistance(), 0.0); }, "GetDistance"},
    {[&] { EXPECT_EQ(cs.GetDistance(nullptr, nullptr), 0.0); }, "GetDistance"},
    {[&] { EXPECT_EQ(cs.GetNumberOfPoints(), 0); }, "GetNumberOfPoints"},
    {[&] { EXPECT_EQ(cs.GetPointOnSurface(), nullptr); }, "GetPointOnSurface"},
    {[&] { EXPECT_EQ(cs.GetNumberOfCurves(), 0); }, "GetNumberOfCurves"},
    {[&] { cs.GetLimitsOnCurve(low, high); }, "GetLimitsOnCurve"},
    {[&] { cs.GetLimitsOnCurve(crvLimits); }, "GetLimitsOnCurve"},
    {[&] { cs.GetLimitsOnProjection(low, high); }, "GetLimitsOnProjection"},
    {[&] { cs.GetLimitsOnProjection(crvLimits); }, "GetLimitsOnProjection"},
    {[&] { cs.GetLimitsOnSurface(first, last); }, "GetLimitsOnSurface"},
    {[&] { cs.GetMappingParam(low, high); }, "GetMappingParam"},
    {[&] { EXPECT_EQ(cs.IsComplete(), 0); }, "IsComplete"},
    {[&] { EXPECT_EQ(cs.IsPartial(), 0); }, "IsPartial"},
    {[&] { EXPECT_EQ(cs.IsCompletelyOnSurface(), 0); }, "IsCompletelyOnSurface"},
    {[&] { EXPECT_EQ(cs.IsCompletelyOnSurface(&crvLimits), 0); }, "IsCompletelyOnSurface"},
    {[&] { EXPECT_EQ(cs.IsPartiallyOnSurface(), 0); }, "IsPartiallyOnSurface"},
    {[&] { EXPECT_EQ(cs.IsPartiallyOnSurface(&crvLimits), 0); }, "IsPartiallyOnSurface"},
    {[&] { cs.SetClosestProjection(); }, "SetClosestProjection"},
    {[&] { cs.UnSetClosestProjection(); }, "UnSetClosestProjection"},
    {[&] { cs.SetSurface(nullptr); }, "SetSurface"},
    {[&] { cs.SetLimits(&crvLimits); }, "SetLimits"},
    {[&] { cs.SetLimits(&surLimits); }, "SetLimits"},
    {[&] { cs.SetCurve(nullptr); }, "SetCurve"},
    {[&] { cs.SetInitialPoint(first, low); }, "SetInitialPoint"},
    {[&] { cs.ResetInitialPoint(); }, "ResetInitialPoint"},
    {[&] { cs.SetBoxes(KORMathBox(), KORMathBox()); }, "SetBoxes"},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    CapturedErrorStream err;
    item.call();
    EXPECT_EQ(err.Text(), head + item.name + tail + "\n");
  }
  CapturedErrorStream err;
  EXPECT_EQ(cs.GetCurve(), nullptr);
  EXPECT_EQ(cs.GetMapX(), nullptr);
  KORProjectionPtCrvKORVA pc(scene.Factory(), nullptr, nullptr, nullptr);
  EXPECT_EQ(pc.GetNumberOfCurves(), 0);
  pc.BeginningCurve();
  EXPECT_EQ(pc.NextCurve(), 0);
  pc.SetLimits(crvLimits);
  pc.SetPoint(KORMathPoint());
  pc.SetTolerance(0.1);
  EXPECT_EQ(pc.GetParam().GetArcNumber(), KORCrvParam().GetArcNumber());
  KORProjectionPtSurKORVA ps(scene.Factory(), nullptr, nullptr, nullptr);
  EXPECT_EQ(ps.GetDistance(), 0.0);
  EXPECT_EQ(ps.GetNumberOfCurves(), 0);
  EXPECT_EQ(ps.GetNumberOfSurfaces(), 0);
  ps.BeginningCurve();
  ps.BeginningSurface();
  EXPECT_EQ(ps.NextSurface(), 0);
  ps.UseLimits(&surLimits);
  ps.SetInteriorSolutions(1);
  EXPECT_EQ(err.Text(), "");
}

// Through the creation functions on a legacy container's factory.
TEST(KORLegacyProjectionTest, CreationFunctionsMakeTheLegacyProjections)
{
  const ProjFrame f;
  LegacyScene scene;
  const int planeElement = scene.builder.Plane(f.origin, f.d1, f.d2);
  const int lineElement = scene.builder.Line(f.At(3, 4, 5), f.n, -20.0, 20.0);
  const int pointElement = scene.builder.Point(f.At(1, 1, 1));
  Served<KORSurface> plane(planeElement, "KORPlane");
  Served<KORCurve> line(lineElement, "KORLine");
  Served<KORPoint> point(pointElement, "KORCartesianPoint");
  KORMathDirection direction(0.0, 0.0, 1.0);
  std::unique_ptr<KORProjectionCrvSur> curve(
    KORDynCreateProjection(scene.Factory(), line.it, nullptr, plane.it, nullptr, &direction));
  ASSERT_NE(curve, nullptr);
  scene.model.Script("gslplp", {2329, {0, 0}, {}});
  curve->Run();
  ASSERT_TRUE(curve->NextPoint());
  EXPECT_LT(ProjGap(ProjMath(curve->GetCartesianPoint()), KORLegacyCurveTest::Pt(f.At(3, 4))), 1e-9);
  std::unique_ptr<KORProjectionPtCrv> onCurve(KORDynCreateProjection(scene.Factory(), point.it, line.it, &direction));
  EXPECT_NE(dynamic_cast<KORProjectionPtCrvKORVA*>(onCurve.get()), nullptr);
  std::unique_ptr<KORProjectionPtSur> onSurface(
    KORDynCreateProjection(scene.Factory(), point.it, plane.it, &direction));
  EXPECT_NE(dynamic_cast<KORProjectionPtSurKORVA*>(onSurface.get()), nullptr);
}

// Points projected on a Bezier curve, and a Bezier curve crossing a plane: their points on the curve
// are made at the kernel's arcs and parameters, where its Bernstein sums put the points found.
TEST(KORLegacyProjectionTest, BezierCurvePointsAtTheKernelsParameters)
{
  const ProjFrame f;
  LegacyScene scene;
  scene.model.SetLogging(true);
  const std::vector<Xyz> arc1{f.At(0, 0, -1), f.At(1, 2, -1), f.At(3, 2, 1), f.At(4, 0, 1)};
  const std::vector<Xyz> arc2{f.At(4, 0, 1), f.At(5, -2, 1), f.At(7, -2, 2), f.At(8, 0, 2)};
  const int bezierElement = scene.builder.BezierCurve({arc1, arc2});
  Served<KORCurve> bezier(bezierElement, "KORBezierCurve");
  ASSERT_NE(bezier.it, nullptr);
  auto cubic = [](const std::vector<Xyz>& iArc, double t) {
    const double b[4] = {std::pow(1 - t, 3), 3 * t * std::pow(1 - t, 2), 3 * t * t * (1 - t), t * t * t};
    KORMathPoint p(0, 0, 0);
    for (int i = 0; i < 4; ++i)
      p = p + b[i] * (KORLegacyCurveTest::Pt(iArc[static_cast<size_t>(i)]) - KORMathPoint(0, 0, 0));
    return p;
  };
  const KORMathPoint truth[2] = {cubic(arc1, 0.4), cubic(arc2, 0.7)};
  int feet[2];
  for (int i = 0; i < 2; ++i)
    feet[i] = scene.builder.Point({truth[i].GetX(), truth[i].GetY(), truth[i].GetZ()});
  const int pointElement = scene.builder.Point(f.At(3, 3, 3));
  Served<KORPoint> point(pointElement, "KORCartesianPoint");
  KORProjectionPtCrvKORVA projection(scene.Factory(), point.it, bezier.it, nullptr);
  scene.model.Script("gsopom", {0, {2, feet[0], feet[1], 1, 2}, {0.4, 0.7}});
  projection.Run();
  EXPECT_EQ(scene.model.CountCalls("guccv1"), 2);
  for (const KORMathPoint& expected : truth)
  {
    ASSERT_TRUE(projection.NextPoint());
    KORPointOnCurve* on = projection.GetPointOnCurve();
    ASSERT_NE(on, nullptr);
    EXPECT_LT(ProjGap(on->GetMathPoint(), expected), 1e-9);
  }
  scene.model.Script("gsopom", {0, {2, feet[0], feet[1], 1, 2}, {0.4, 0.7}});
  scene.model.InjectFailure("guccv1", 2, 3904);
  EXPECT_EQ(LegacyCodeOf([&] { projection.Run(); }), 3904);
  EXPECT_EQ(projection.GetNumberOfPoints(), 0);

  // Crossing a plane: the kernel's point on the curve, the point on the plane from its position.
  const int planeElement = scene.builder.Plane(f.origin, f.d1, f.d2);
  scene.builder.Element(planeElement).blocks[3] = {-20.0, 20.0, -20.0, 20.0};
  Served<KORSurface> plane(planeElement, "KORPlane");
  const KORMathPoint crossing = cubic(arc1, 0.5);
  const int crossingElement = scene.builder.Point({crossing.GetX(), crossing.GetY(), crossing.GetZ()});
  KORIntersectionCrvSurKORVA cut(scene.Factory(), bezier.it, plane.it);
  scene.model.Script("gsoxmb2", {0, {1, 0, crossingElement, 1, 0, 0}, {0.5, 0.0, 0.0}});
  cut.Run();
  ASSERT_TRUE(cut.NextPoint());
  KORPointOnCurve* onCurve = cut.GetPointOnCurve();
  ASSERT_NE(onCurve, nullptr);
  EXPECT_LT(ProjGap(onCurve->GetMathPoint(), crossing), 1e-9);
  KORCrvParam param;
  onCurve->GetParam(param);
  EXPECT_EQ(param.GetArcNumber(), 1);
  EXPECT_NEAR(param.GetLocalParam(), 0.5, 1e-12);
}
