#include "KORCartesianPoint.h"
#include "KORCurve.h"
#include "KORDynCreateOperators.h"
#include "KORIntersectionCrvCrvKORVA.h"
#include "KORIntersectionCrvSurKORVA.h"
#include "KORIntersectionSurSurKORVA.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORLegacyOperatorTestSupport.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathBox.h"
#include "KORSetOfCrvParams.h"
#include "KORSetOfSurParams.h"
#include "KORLine.h"
#include "KORPlane.h"
#include "KORMathVector.h"
#include "KOROlvSurfaceTestSupport.h"
#include "KORPCurve.h"
#include "KORPointOnCurve.h"
#include "KORSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

using namespace KORLegacyOperatorTest;

namespace
{
KORMathPoint CutMath(const KORPoint* iPoint)
{
  double x = 0, y = 0, z = 0;
  iPoint->GetCoord(x, y, z);
  return KORMathPoint(x, y, z);
}

Xyz CutXyz(const KORMathPoint& iPoint) { return {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()}; }

double CutGap(const KORMathPoint& iA, const KORMathPoint& iB) { return (iA - iB).Norm(); }

// An orthonormal frame tilted off the world axes, its origin away from the world's.
struct CutFrame
{
  Xyz origin{7.0, -12.0, 31.0};
  Xyz d1;
  Xyz d2;
  Xyz n;
  CutFrame()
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

// A cylinder of the legacy model about an axis from iP0 to iP1.
int CutCylinder(KOROlvModelBuilder& ioBuilder, Xyz iP0, Xyz iP1, double iRadius, Xyz iReference)
{
  return KOROlvSurfaceTest::AddCanonical(ioBuilder,
                                         {7.0, iP0[0], iP0[1], iP0[2], iP1[0], iP1[1], iP1[2], iRadius, 0.0,
                                          iReference[0], iReference[1], iReference[2], 71.0, 72.0},
                                         {0.0, 2.0 * M_PI});
}

// A curve on a surface of the legacy model laid on a 3D curve: one straight arc in the parameter plane.
int CutPCurve(KOROlvModelBuilder& ioBuilder, int iSupport, int iCurve)
{
  return ioBuilder.Add(12, 1, {double(iSupport), double(iCurve), 1.0, 2.0, 0.0, 1.0, 0.0, 1.0});
}
} // namespace

// A NURBS curve and a line through two of its points: the kernel's two points come back as points on
// each curve, made from their positions, at the curve's own parameters.
TEST(KORLegacyIntersectionTest, CurveCurvePointsComeBackOnBothCurves)
{
  const CutFrame f;
  LegacyScene scene;
  scene.model.SetLogging(true);
  const int nurbsElement = scene.builder.NurbsCurve(
    3, {0.0, 1.0, 2.0}, {4, 1, 4}, {f.At(0, 0), f.At(1, 3), f.At(3, 4), f.At(5, 1), f.At(8, -2)});
  Served<KORCurve> nurbs(nurbsElement, "KORNurbsCurve");
  ASSERT_NE(nurbs.it, nullptr);
  const double at[2] = {0.35, 1.6};
  KORMathPoint truth[2];
  int points[2];
  for (int i = 0; i < 2; ++i)
  {
    KORCrvParam param;
    nurbs->CreateParam(at[i], param);
    truth[i] = nurbs->EvalPoint(param);
    points[i] = scene.builder.Point(CutXyz(truth[i]));
  }
  const KORMathVector chord = truth[1] - truth[0];
  const int lineElement =
    scene.builder.Line(CutXyz(truth[0]), {chord.GetX(), chord.GetY(), chord.GetZ()}, -2.0 * chord.Norm(),
                       2.0 * chord.Norm());
  Served<KORCurve> line(lineElement, "KORLine");
  // Count, status, elements, arcs on the first, arcs on the second; locals on the first, on the second.
  scene.model.Script("gsoxm22", {0, {2, 0, points[0], points[1], 0, 0, 0, 0}, {0.0, 0.0, 0.0, 0.0}});

  KORIntersectionCrvCrvKORVA cut(scene.Factory(), nurbs.it, line.it);
  EXPECT_EQ(cut.Run(), 0);
  EXPECT_EQ(cut.GetNumberOfPointSolutions(), 2);
  EXPECT_EQ(cut.GetNumberOfPoints(), 0);
  EXPECT_EQ(scene.model.CountCalls("guccv1") + scene.model.CountCalls("guccv2"), 0);
  for (int i = 0; i < 2; ++i)
  {
    ASSERT_TRUE(cut.NextPoint());
    EXPECT_LT(CutGap(CutMath(cut.GetCartesianPoint()), truth[i]), 1e-12);
    for (KORCurve* curve : {nurbs.it, line.it})
    {
      KORPointOnCurve* on = cut.GetPointOnCurve(curve, 7);
      ASSERT_NE(on, nullptr);
      EXPECT_EQ(on->GetCurve(), curve);
      EXPECT_LT(CutGap(on->GetMathPoint(), truth[i]), 1e-9);
    }
    KORCrvParam param;
    cut.GetPointOnCurve(nurbs.it)->GetParam(param);
    EXPECT_NEAR(param.GetParam(), at[i], 1e-9);
    EXPECT_EQ(cut.GetPointOnCurve(nullptr), nullptr);
  }
  EXPECT_FALSE(cut.NextPoint());
  EXPECT_EQ(cut.GetCartesianPoint(), nullptr);
  EXPECT_EQ(cut.GetPointOnCurve(nurbs.it), nullptr);
}

// Bezier curves get their points from the kernel's parameters: two Bezier curves that cross at two
// points, the second curve's parameters read second; a line first and a Bezier curve second, the
// Bezier curve's read first.
TEST(KORLegacyIntersectionTest, CurveCurveBezierPointsAtTheKernelsParameters)
{
  const CutFrame f;
  LegacyScene scene;
  scene.model.SetLogging(true);
  const std::vector<Xyz> arc1{f.At(0, 0), f.At(1, 3), f.At(4, 3), f.At(5, 0)};
  const std::vector<Xyz> arc2{f.At(5, 0), f.At(6, -3), f.At(7, -3), f.At(8, 0)};
  const int bezierElement = scene.builder.BezierCurve({arc1, arc2});
  Served<KORCurve> bezier(bezierElement, "KORBezierCurve");
  ASSERT_NE(bezier.it, nullptr);
  auto cubic = [](const std::vector<Xyz>& iArc, double t) {
    const double b[4] = {std::pow(1 - t, 3), 3 * t * std::pow(1 - t, 2), 3 * t * t * (1 - t), t * t * t};
    Xyz p{0, 0, 0};
    for (int i = 0; i < 4; ++i)
      for (int k = 0; k < 3; ++k)
        p[k] += b[i] * iArc[static_cast<size_t>(i)][k];
    return p;
  };
  const Xyz p1 = cubic(arc1, 0.3);
  const Xyz p2 = cubic(arc2, 0.75);
  const int chordElement = scene.builder.BezierCurve({{p1, p2}});
  Served<KORCurve> chord(chordElement, "KORBezierCurve");
  const int point1 = scene.builder.Point(p1);
  const int point2 = scene.builder.Point(p2);
  scene.model.Script("gsoxm22", {0, {2, 0, point1, point2, 1, 2, 1, 1}, {0.3, 0.75, 0.0, 1.0}});
  KORIntersectionCrvCrvKORVA cut(scene.Factory(), bezier.it, chord.it);
  cut.Run();
  EXPECT_EQ(scene.model.CountCalls("guccv2"), 2);
  const Xyz expected[2] = {p1, p2};
  for (const Xyz& point : expected)
  {
    ASSERT_TRUE(cut.NextPoint());
    for (KORCurve* curve : {bezier.it, chord.it})
    {
      KORPointOnCurve* on = cut.GetPointOnCurve(curve);
      ASSERT_NE(on, nullptr);
      EXPECT_LT(CutGap(on->GetMathPoint(), KORLegacyCurveTest::Pt(point)), 1e-9);
    }
  }
  const int lineElement = scene.builder.Line(p2, f.Along(0.2, 0.5, 0.7), -40.0, 40.0);
  Served<KORCurve> line(lineElement, "KORLine");
  scene.model.Script("gsoxm22", {0, {1, 0, point2, 2, 0}, {0.75, 0.0}});
  KORIntersectionCrvCrvKORVA lineCut(scene.Factory(), line.it, bezier.it);
  scene.model.ClearCallLog();
  lineCut.Run();
  EXPECT_EQ(scene.model.CountCalls("guccv1"), 1);
  EXPECT_EQ(scene.model.CountCalls("guccv2"), 0);
  ASSERT_TRUE(lineCut.NextPoint());
  for (KORCurve* curve : {line.it, bezier.it})
  {
    KORPointOnCurve* on = lineCut.GetPointOnCurve(curve);
    ASSERT_NE(on, nullptr);
    EXPECT_LT(CutGap(on->GetMathPoint(), KORLegacyCurveTest::Pt(p2)), 1e-9);
  }
  for (const char* routine : {"guccv1", "guccv2"})
  {
    SCOPED_TRACE(routine);
    scene.model.Script("gsoxm22", {0, {1, 0, point2, 2, 1}, {0.75, 1.0}});
    scene.model.InjectFailure(routine, 1, 3302);
    EXPECT_EQ(LegacyCodeOf([&] { cut.Run(); }), 3302);
    EXPECT_EQ(cut.GetNumberOfPointSolutions(), 0);
  }
}

// Points on conics are made at the kernel's parameter in the conic's own unit: a circle and a line that
// cross give the point on the circle where they cross, at its angle in radians.
TEST(KORLegacyIntersectionTest, CurveCurvePointOnACircleLiesWhereTheCurvesCross)
{
  const CutFrame f;
  for (double angle : {0.4, 1.2, 2.9, 5.5})
  {
    SCOPED_TRACE(angle);
    LegacyScene scene;
    const int circleElement =
      scene.builder.Conic(20, f.origin, f.d1, f.d2, 0.0, 3.0, 1.0, -2.0, 0.0, 0.0, 2.0 * M_PI);
    Served<KORCurve> circle(circleElement, "KORCircle");
    const Xyz crossing = f.At(1.0 + 3.0 * std::cos(angle), -2.0 + 3.0 * std::sin(angle));
    const int lineElement = scene.builder.Line(crossing, f.Along(0.3, -0.2, 0.9), -10.0, 10.0);
    Served<KORCurve> line(lineElement, "KORLine");
    const int point = scene.builder.Point(crossing);
    scene.model.Script("gsoxm22", {0, {1, 0, point, 0, 0}, {0.0, 0.0}});
    KORIntersectionCrvCrvKORVA cut(scene.Factory(), line.it, circle.it);
    cut.Run();
    ASSERT_TRUE(cut.NextPoint());
    KORPointOnCurve* on = cut.GetPointOnCurve(circle.it);
    ASSERT_NE(on, nullptr);
    KORCrvParam param;
    on->GetParam(param);
    EXPECT_NEAR(param.GetLocalParam(), angle, 1e-9);
    EXPECT_LT(CutGap(on->GetMathPoint(), KORLegacyCurveTest::Pt(crossing)), 1e-9);
  }
}

// The kernel's status 20 ends without a point and without error; a failing routine raises its code,
// leaves nothing of an earlier run and resets the iterations; a second run gives the same points.
TEST(KORLegacyIntersectionTest, CurveCurveTestedStatusesRaiseAndReset)
{
  const CutFrame f;
  LegacyScene scene;
  const int curveElement = scene.builder.NurbsCurve(2, {0.0, 1.0}, {3, 3}, {f.At(0, 0), f.At(2, 1), f.At(4, 0)});
  const int lineElement = scene.builder.Line(f.At(2, 0.5), f.d2, -5.0, 5.0);
  Served<KORCurve> curve(curveElement, "KORNurbsCurve");
  Served<KORCurve> line(lineElement, "KORLine");
  ASSERT_TRUE(curve.it && line.it);
  const int point = scene.builder.Point(f.At(2, 0.5));
  const KOROlvScriptedAnswer found{0, {1, 0, point, 1, 0}, {0.5, 0.0}};
  const KOROlvScriptedAnswer twice{0, {2, 0, point, point, 1, 1, 0, 0}, {0.5, 0.5, 0.0, 0.0}};
  KORIntersectionCrvCrvKORVA cut(scene.Factory(), curve.it, line.it);
  for (int run = 0; run < 2; ++run)
  {
    scene.model.Script("gsoxm22", found);
    cut.Run();
    EXPECT_EQ(cut.GetNumberOfPointSolutions(), 1);
  }
  scene.model.Script("gsoxm22", {0, {1, 20, point, 1, 0}, {0.5, 0.0}});
  EXPECT_EQ(cut.Run(), 0);
  EXPECT_EQ(cut.GetNumberOfPointSolutions(), 0);
  EXPECT_FALSE(cut.NextPoint());

  for (const char* routine : {"gsoxm22", "guspop"})
  {
    SCOPED_TRACE(routine);
    scene.model.Script("gsoxm22", found);
    cut.Run();
    ASSERT_TRUE(cut.NextPoint());
    // A scripted code fails the kernel's intersection; an injected one the reader of its pile, on
    // the second point: the first is not kept.
    const bool kernel = std::string(routine) == "gsoxm22";
    scene.model.Script("gsoxm22", kernel ? KOROlvScriptedAnswer{3301, {}, {}} : twice);
    if (!kernel)
      scene.model.InjectFailure(routine, 2, 3301);
    EXPECT_EQ(LegacyCodeOf([&] { cut.Run(); }), 3301);
    EXPECT_EQ(cut.GetNumberOfPointSolutions(), 0);
    EXPECT_EQ(cut.GetCartesianPoint(), nullptr);
    EXPECT_FALSE(cut.NextPoint());
    EXPECT_FALSE(cut.NextCurve());
  }
  // The end of the pile is not tested.
  scene.model.Script("gsoxm22", found);
  scene.model.InjectFailure("gusend", 1, 3303);
  EXPECT_EQ(LegacyCodeOf([&] { cut.Run(); }), 0);
  EXPECT_EQ(cut.GetNumberOfPointSolutions(), 1);
}

// A line crossing a plane meets it at the point found in closed form, which lies on both, with no
// kernel intersection; its points on the line and on the plane are made from that position.
TEST(KORLegacyIntersectionTest, LineAndPlaneMeetInClosedFormOnBoth)
{
  const CutFrame f;
  LegacyScene scene;
  scene.model.SetLogging(true);
  const int planeElement = scene.builder.Plane(f.origin, f.d1, f.d2);
  scene.builder.Element(planeElement).blocks[3] = {-100.0, 100.0, -100.0, 100.0};
  Served<KORSurface> plane(planeElement, "KORPlane");
  const KORMathVector normal(f.n[0], f.n[1], f.n[2]);
  const KORMathPoint planeOrigin = KORLegacyCurveTest::Pt(f.origin);
  for (int i = 0; i < 24; ++i)
  {
    SCOPED_TRACE(i);
    const double a = std::sin(1.7 * i) * 30.0;
    const double b = std::cos(0.9 * i) * 25.0;
    const Xyz through = f.At(a, b, 3.0 + i);
    const Xyz direction = f.Along(std::cos(0.5 * i), std::sin(1.3 * i), 0.2 + 0.1 * (i % 7));
    const int lineElement = scene.builder.Line(through, direction, -500.0, 500.0);
    Served<KORCurve> line(lineElement, "KORLine");
    KORIntersectionCrvSurKORVA cut(scene.Factory(), line.it, plane.it);
    EXPECT_EQ(cut.Run(), 0);
    EXPECT_EQ(cut.GetNumberOfPoints(), 1);
    ASSERT_TRUE(cut.NextPoint());
    const KORMathPoint crossing = CutMath(cut.GetCartesianPoint());
    // On the plane, and on the line through its point along its direction.
    EXPECT_NEAR((crossing - planeOrigin) * normal, 0.0, 1e-9);
    const KORMathVector fromThrough = crossing - KORLegacyCurveTest::Pt(through);
    const KORMathVector along(direction[0], direction[1], direction[2]);
    EXPECT_LT((fromThrough ^ along).Norm() / along.Norm(), 1e-9);
    KORPointOnCurve* onLine = cut.GetPointOnCurve();
    ASSERT_NE(onLine, nullptr);
    EXPECT_LT(CutGap(onLine->GetMathPoint(), crossing), 1e-9);
    const size_t recorded = scene.Test().surfaceParams.size();
    EXPECT_EQ(cut.GetPointOnSurface(), nullptr); // the test factory only records the parameter
    ASSERT_EQ(scene.Test().surfaceParams.size(), recorded + 1);
    EXPECT_LT(CutGap(plane->EvalPoint(scene.Test().surfaceParams.back()), crossing), 1e-9);
    EXPECT_FALSE(cut.NextPoint());
    EXPECT_EQ(cut.GetCartesianPoint(), nullptr);
  }
  EXPECT_EQ(scene.model.CountCalls("gsoxmb2"), 0);

  // A line along the plane: the closed form fails and raises.
  const int along = scene.builder.Line(f.At(0, 0, 1), f.d1, -5.0, 5.0);
  Served<KORCurve> parallel(along, "KORLine");
  KORIntersectionCrvSurKORVA cut(scene.Factory(), parallel.it, plane.it);
  EXPECT_NE(LegacyCodeOf([&] { cut.Run(); }), 0);
  EXPECT_EQ(cut.GetNumberOfPoints(), 0);
}

// Other curves and surfaces go to the kernel: a Bezier surface's points come back at the kernel's
// patches and parameters, the curve's are made from the positions; a non-zero kernel status leaves no
// point; the tested statuses raise.
TEST(KORLegacyIntersectionTest, CurveSurfaceKernelPointsComeBackOnBothInputs)
{
  const CutFrame f;
  LegacyScene scene;
  // A bilinear grid of two patches in u: S(p, u, v) = At(p - 1 + u, v, 0).
  std::vector<double> grid{2, 1, 1, 1};
  for (int patch = 0; patch < 2; ++patch)
    for (const Xyz& p : {f.At(patch, 0), f.At(patch, 1), f.At(patch + 1, 0), f.At(patch + 1, 1)})
      grid.insert(grid.end(), p.begin(), p.end());
  const int surfaceElement = scene.builder.Add(5, 2, grid);
  Served<KORSurface> surface(surfaceElement, "KORBezierSurface");
  ASSERT_NE(surface.it, nullptr);
  const Xyz hit = f.At(1.25, 0.5);
  const int curveElement =
    scene.builder.NurbsCurve(1, {0.0, 4.0}, {2, 2}, {f.At(1.25, 0.5, -2.0), f.At(1.25, 0.5, 2.0)});
  Served<KORCurve> curve(curveElement, "KORNurbsCurve");
  const int point = scene.builder.Point(hit);
  // Count, status, elements, arcs, u patches, v patches; locals, u, v.
  const KOROlvScriptedAnswer found{0, {1, 0, point, 1, 2, 1}, {0.5, 0.25, 0.5}};
  scene.model.Script("gsoxmb2", found);
  KORIntersectionCrvSurKORVA cut(scene.Factory(), curve.it, surface.it);
  cut.Run();
  ASSERT_EQ(cut.GetNumberOfPoints(), 1);
  ASSERT_TRUE(cut.NextPoint());
  EXPECT_LT(CutGap(CutMath(cut.GetCartesianPoint()), KORLegacyCurveTest::Pt(hit)), 1e-12);
  KORPointOnCurve* onCurve = cut.GetPointOnCurve();
  ASSERT_NE(onCurve, nullptr);
  EXPECT_LT(CutGap(onCurve->GetMathPoint(), KORLegacyCurveTest::Pt(hit)), 1e-9);
  ASSERT_EQ(scene.Test().surfaceParams.size(), 1u);
  EXPECT_EQ(scene.Test().surfaceParams[0].GetPatchNumberU(), 2);
  EXPECT_LT(CutGap(surface->EvalPoint(scene.Test().surfaceParams[0]), KORLegacyCurveTest::Pt(hit)), 1e-9);

  scene.model.Script("gsoxmb2", {0, {1, 7, point, 1, 2, 1}, {0.5, 0.25, 0.5}});
  cut.Run();
  EXPECT_EQ(cut.GetNumberOfPoints(), 0);

  for (const char* routine : {"gsoxmb2", "guspop"})
  {
    SCOPED_TRACE(routine);
    scene.model.Script("gsoxmb2", found);
    scene.model.InjectFailure(routine, 1, 3401);
    EXPECT_EQ(LegacyCodeOf([&] { cut.Run(); }), 3401);
    EXPECT_EQ(cut.GetNumberOfPoints(), 0);
    EXPECT_FALSE(cut.NextPoint());
  }
  // The reader of the surface parameters and the end of the pile are not tested.
  for (const char* routine : {"gucsur", "gusend"})
  {
    SCOPED_TRACE(routine);
    scene.model.Script("gsoxmb2", found);
    scene.model.InjectFailure(routine, 1, 3402);
    EXPECT_EQ(LegacyCodeOf([&] { cut.Run(); }), 0);
    EXPECT_EQ(cut.GetNumberOfPoints(), 1);
  }
  // The line and plane reads are tested.
  const int planeElement = scene.builder.Plane(f.origin, f.d1, f.d2);
  Served<KORSurface> plane(planeElement, "KORPlane");
  const int lineElement = scene.builder.Line(f.At(0, 0, 1), f.n, -5.0, 5.0);
  Served<KORCurve> line(lineElement, "KORLine");
  KORIntersectionCrvSurKORVA lineCut(scene.Factory(), line.it, plane.it);
  for (int call : {1, 2})
  {
    scene.model.InjectFailure("girmat", call, 3403);
    EXPECT_EQ(LegacyCodeOf([&] { lineCut.Run(); }), 3403);
  }
  scene.model.InjectFailure("ynxxlh", 1, 3404);
  EXPECT_EQ(LegacyCodeOf([&] { lineCut.Run(); }), 3404);
  EXPECT_EQ(lineCut.GetNumberOfPoints(), 0);
}

// Two planes meet along a line, parallel planes nowhere; the line's curve on either plane is found
// among its legacy edges.
TEST(KORLegacyIntersectionTest, SurfaceSurfaceTwoPlanesGiveTheirLine)
{
  const CutFrame f;
  LegacyScene scene;
  const int first = scene.builder.Plane(f.origin, f.d1, f.d2);
  const int second = scene.builder.Plane(f.origin, f.d1, f.n);
  Served<KORSurface> plane1(first, "KORPlane");
  Served<KORSurface> plane2(second, "KORPlane");
  const int lineElement = scene.builder.Line(f.origin, f.d1, -50.0, 50.0);
  const int onSecond = CutPCurve(scene.builder, second, lineElement);
  scene.model.Script("gslxpp", {0, {lineElement, 0}, {}});
  KORIntersectionSurSurKORVA cut(scene.Factory(), plane1.it, plane2.it);
  cut.Run();
  EXPECT_EQ(cut.GetNumberOfCurveSolutions(), 1);
  ASSERT_TRUE(cut.NextCurve());
  KORCurve* curve = cut.GetCurve();
  ASSERT_NE(curve, nullptr);
  EXPECT_TRUE(curve->IsAKindOf("KORLine"));
  EXPECT_EQ(GetKORVAJele(curve), lineElement);
  // The kernel's projection of the line on the plane keeps it (type 2).
  scene.model.Script("gslplp", {0, {lineElement, 2}, {}});
  scene.model.SetLogging(true);
  KORPCurve* pcurve = cut.GetPCurve(plane2.it);
  EXPECT_EQ(scene.model.CountCalls("giurec"), 1);
  Served<KORPCurve> servedPCurve(onSecond, "KORPCurve");
  if (servedPCurve.it)
    EXPECT_EQ(GetKORVAJele(pcurve), onSecond);
  else
    EXPECT_EQ(pcurve, nullptr);
  scene.model.Script("gslplp", {0, {lineElement, 2}, {}});
  EXPECT_EQ(cut.GetPCurve(plane1.it), nullptr);
  EXPECT_FALSE(cut.NextCurve());
  EXPECT_EQ(cut.GetCurve(), nullptr);

  scene.model.Script("gslxpp", {0, {0, 1}, {}});
  cut.Run();
  EXPECT_EQ(cut.GetNumberOfCurveSolutions(), 0);
  EXPECT_FALSE(cut.NextCurve());

  // The tested statuses of the curve on a surface.
  scene.model.Script("gslxpp", {0, {lineElement, 0}, {}});
  cut.Run();
  ASSERT_TRUE(cut.NextCurve());
  for (const char* routine : {"gslplp", "gisedg", "giucnv", "giurec"})
  {
    SCOPED_TRACE(routine);
    scene.model.Script("gslplp", {0, {lineElement, 2}, {}});
    scene.model.InjectFailure(routine, 1, 3501);
    EXPECT_EQ(LegacyCodeOf([&] { cut.GetPCurve(plane2.it); }), 3501);
  }
  scene.model.ClearInjections();
  scene.model.ClearScripts();
  scene.model.Script("gslxpp", {3502, {}, {}});
  EXPECT_EQ(LegacyCodeOf([&] { cut.Run(); }), 3502);
  EXPECT_EQ(cut.GetNumberOfCurveSolutions(), 0);
}

// A plane and another surface, two other surfaces: the curves the kernel gives are bound by their
// legacy type (a kind not served leaves its place empty); 2997 of two surfaces counts as success.
TEST(KORLegacyIntersectionTest, SurfaceSurfaceCurvesBoundByTheirLegacyType)
{
  const CutFrame f;
  LegacyScene scene;
  scene.model.SetLogging(true);
  const int planeElement = scene.builder.Plane(f.origin, f.d1, f.d2);
  const int cylinderElement = CutCylinder(scene.builder, f.At(0, 0, -5), f.At(0, 0, 5), 2.0, f.d1);
  const int otherCylinder = CutCylinder(scene.builder, f.At(0, -5, 0), f.At(0, 5, 0), 2.0, f.d1);
  Served<KORSurface> plane(planeElement, "KORPlane");
  Served<KORSurface> cylinder(cylinderElement, "KORCylinder");
  Served<KORSurface> cylinder2(otherCylinder, "KORCylinder");
  ASSERT_TRUE(plane.it && cylinder.it && cylinder2.it);
  const int circle = scene.builder.Conic(20, f.origin, f.d1, f.d2, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, 2.0 * M_PI);
  const int ellipse = scene.builder.Conic(21, f.origin, f.d1, f.d2, 0.5, 2.0, 0.0, 0.0, 0.0, 0.0, 2.0 * M_PI);
  const int nurbs = scene.builder.NurbsCurve(1, {0.0, 1.0}, {2, 2}, {f.At(0, 0), f.At(1, 0)});
  const int line = scene.builder.Line(f.origin, f.d1, -1.0, 1.0);
  const KOROlvScriptedAnswer curves{0, {4, circle, ellipse, nurbs, line}, {}};
  struct Case
  {
    const char* name;
    KORSurface* first;
    KORSurface* second;
    const char* routine;
  };
  const Case cases[] = {{"plane first", plane.it, cylinder.it, "gscxpa"},
                        {"plane second", cylinder.it, plane.it, "gscxpa"},
                        {"two cylinders", cylinder.it, cylinder2.it, "gscxss"}};
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    scene.model.ClearCallLog();
    scene.model.Script(item.routine, curves);
    KORIntersectionSurSurKORVA cut(scene.Factory(), item.first, item.second);
    EXPECT_EQ(cut.Run(), 0);
    EXPECT_EQ(scene.model.CountCalls(item.routine), 1);
    ASSERT_EQ(cut.GetNumberOfCurveSolutions(), 4);
    const char* kinds[] = {"KORCircle", "KOREllipse", nullptr, "KORLine"};
    for (const char* kind : kinds)
    {
      ASSERT_TRUE(cut.NextCurve());
      KORCurve* found = cut.GetCurve();
      if (!kind)
        EXPECT_EQ(found, nullptr);
      else
      {
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(found->IsAKindOf(kind)) << kind;
      }
    }
    EXPECT_FALSE(cut.NextCurve());
  }
  // The plane goes first whichever input it is.
  EXPECT_EQ(scene.model.CountCalls("gstisf"), 0);

  KORIntersectionSurSurKORVA two(scene.Factory(), cylinder.it, cylinder2.it);
  scene.model.Script("gscxss", {2997, {1, circle}, {}});
  EXPECT_EQ(two.Run(), 0);
  EXPECT_EQ(two.GetNumberOfCurveSolutions(), 1);
  for (const char* routine : {"gscxss", "gucele", "girtps"})
  {
    SCOPED_TRACE(routine);
    scene.model.Script("gscxss", curves);
    scene.model.InjectFailure(routine, 1, 3601);
    EXPECT_EQ(LegacyCodeOf([&] { two.Run(); }), 3601);
    EXPECT_EQ(two.GetNumberOfCurveSolutions(), 0);
    EXPECT_FALSE(two.NextCurve());
  }
  KORIntersectionSurSurKORVA withPlane(scene.Factory(), plane.it, cylinder.it);
  scene.model.Script("gscxpa", {3602, {}, {}});
  EXPECT_EQ(LegacyCodeOf([&] { withPlane.Run(); }), 3602);
  // The plane's read and the preparation of the other surface are not tested.
  scene.model.Script("gscxpa", curves);
  scene.model.InjectFailure("girmat", 1, 3603);
  scene.model.InjectFailure("gstisf", 1, 3603);
  EXPECT_EQ(LegacyCodeOf([&] { withPlane.Run(); }), 0);
  EXPECT_EQ(withPlane.GetNumberOfCurveSolutions(), 4);
}

// A plane and a surface that is no canonical one go to the plane/surface routine.
TEST(KORLegacyIntersectionTest, SurfaceSurfacePlaneAndFreeFormSurface)
{
  const CutFrame f;
  LegacyScene scene;
  const int planeElement = scene.builder.Plane(f.origin, f.d1, f.d2);
  std::vector<double> grid{1, 1, 1, 1};
  for (const Xyz& p : {f.At(0, 0, -1), f.At(0, 1, -1), f.At(1, 0, 1), f.At(1, 1, 1)})
    grid.insert(grid.end(), p.begin(), p.end());
  const int gridElement = scene.builder.Add(5, 2, grid);
  Served<KORSurface> plane(planeElement, "KORPlane");
  Served<KORSurface> patch(gridElement, "KORBezierSurface");
  const int line = scene.builder.Line(f.At(0.5, 0), f.d2, 0.0, 1.0);
  scene.model.Script("gscxps", {0, {1, line}, {}});
  KORIntersectionSurSurKORVA cut(scene.Factory(), patch.it, plane.it);
  cut.Run();
  ASSERT_TRUE(cut.NextCurve());
  EXPECT_EQ(GetKORVAJele(cut.GetCurve()), line);
  scene.model.Script("gscxps", {3701, {}, {}});
  EXPECT_EQ(LegacyCodeOf([&] { cut.Run(); }), 3701);
}

// Inputs that are no legacy elements give no result, no error line and no kernel call.
TEST(KORLegacyIntersectionTest, NonLegacyInputsGiveNoResult)
{
  LegacyScene scene;
  scene.model.SetLogging(true);
  KORLine* line = scene.Root()->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(1, 2, 3));
  KORPlane* plane = scene.Root()->CreatePlane(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(0, 1, 0));
  ASSERT_TRUE(line && plane);
  CapturedErrorStream err;
  KORIntersectionCrvCrvKORVA curves(scene.Factory(), line, line);
  EXPECT_EQ(curves.Run(), 0);
  EXPECT_FALSE(curves.NextPoint());
  EXPECT_EQ(curves.GetPointOnCurve(line), nullptr);
  KORIntersectionCrvSurKORVA curveSurface(scene.Factory(), line, plane);
  EXPECT_EQ(curveSurface.Run(), 0);
  EXPECT_FALSE(curveSurface.NextPoint());
  KORIntersectionSurSurKORVA surfaces(scene.Factory(), plane, plane);
  EXPECT_EQ(surfaces.Run(), 0);
  EXPECT_FALSE(surfaces.NextCurve());
  EXPECT_EQ(surfaces.GetPCurve(static_cast<KORSurface*>(plane)), nullptr);
  EXPECT_EQ(err.Text(), "");
  for (const char* routine : {"gsoxm22", "gsoxmb2", "ynxxlh", "gslxpp", "gscxss", "gscxps", "gscxpa"})
    EXPECT_EQ(scene.model.CountCalls(routine), 0) << routine;
}

// The operations the legacy kernel does not offer write their line and answer neutrally.
TEST(KORLegacyIntersectionTest, UnimplementedOperationsWriteTheirLine)
{
  LegacyScene scene;
  KORIntersectionCrvCrvKORVA cc(scene.Factory(), nullptr, nullptr);
  KORIntersectionCrvSurKORVA cs(scene.Factory(), nullptr, nullptr);
  KORIntersectionSurSurKORVA ss(scene.Factory(), nullptr, nullptr);
  KORCrvParam crvParam;
  KORCrvLimits crvLimits;
  KORSurParam surParam;
  KORSurParam surParam2;
  KORSurLimits surLimits;
  KORPointOnEdgeCurve* start = nullptr;
  KORPointOnEdgeCurve* end = nullptr;
  KORSetOfCrvParams* params = nullptr;
  KORSetOfSurParams surParams;
  short** noOrientations = nullptr;
  KORMathSetOfPointsNDTwoTangents definition(4);
  long first = 0;
  long last = 0;
  const std::string cc1 = "KORIntersectionCrvCrvKORVA::";
  const std::string cs1 = " KORIntersectionCrvSurKORVA::";
  const std::string ss1 = " KORIntersectionSurSurKORVA::";
  const std::string ss2 = "KORIntersectionSurSurKORVA::";
  struct Case
  {
    std::function<void()> call;
    std::string line;
  };
  const Case cases[] = {
    {[&] { cc.GetCurveParam(nullptr, crvParam); }, cc1 + "GetCurveParam not yet implemented "},
    {[&] { cc.GetCurveParam(nullptr); }, cc1 + "GetCurveParam not yet implemented "},
    {[&] { cc.GetCurveLimits(nullptr); }, cc1 + "GetCurveLimits not yet implemented "},
    {[&] { cc.GetCurveLimits(nullptr, crvLimits); }, cc1 + "GetCurveLimits not yet implemented "},
    {[&] { cc.SetCurve(nullptr); }, cc1 + "SetCurve not yet implemented "},
    {[&] { cc.Equivalent(); }, cc1 + "Equivalent not yet implemented "},
    {[&] { EXPECT_EQ(cc.GetNumberOfCurves(), 0); }, cc1 + "GetNumberOfCurves not yet implemented "},
    {[&] { cc.UseLimits(nullptr, nullptr); }, cc1 + "UseLimits not yet implemented "},
    {[&] { EXPECT_EQ(cc.GetEdgeCurve(start, end), nullptr); }, cc1 + "GetEdgeCurve not yet implemented "},
    {[&] { cs.SetLimits(crvLimits); }, cs1 + "SetLimits not yet implemented "},
    {[&] { cs.SetLimits(surLimits); }, cs1 + "SetLimits not yet implemented "},
    {[&] { cs.GetCurveParam(crvParam); }, cs1 + "GetCurveParam not yet implemented "},
    {[&] { cs.GetSurfaceParam(surParam); }, cs1 + "GetSurfaceParam not yet implemented "},
    {[&] { EXPECT_EQ(cs.GetSignatureOn(), -1); }, cs1 + "GetSignatureOn not yet implemented "},
    {[&] { EXPECT_EQ(cs.GetNumberOfCurves(), 0); }, cs1 + "GetNumberOfCurves not yet implemented "},
    {[&] { cs.BeginningCurve(); }, cs1 + "BeginningCurve not yet implemented "},
    {[&] { EXPECT_EQ(cs.NextCurve(), 0); }, cs1 + "NextCurve not yet implemented "},
    {[&] { EXPECT_EQ(cs.GetPCurve(), nullptr); }, cs1 + "GetPCurve not yet implemented "},
    {[&] { EXPECT_EQ(cs.GetSetOfPoints(), nullptr); }, cs1 + "GetSetOfPoints not yet implemented "},
    {[&] { cs.GetCurveBoundaries(crvLimits); }, cs1 + "GetCurveBoundaries not yet implemented "},
    {[&] { cs.SetCurve(nullptr); }, cs1 + "SetCurve not yet implemented "},
    {[&] { cs.SetEliminationOn(); }, cs1 + "SetEliminationOn not yet implemented "},
    {[&] { cs.SetEliminationOff(); }, cs1 + "SetEliminationOff not yet implemented "},
    {[&] { cs.FindExtremitiesOn(); }, cs1 + "FindExtremitiesOn not yet implemented "},
    {[&] { cs.FindExtremitiesOff(); }, cs1 + "FindExtremitiesOff not yet implemented "},
    {[&] { cs.SearchInBox(KORMathBox()); }, cs1 + "SearchInBox not yet implemented "},
    {[&] { cs.SetConfusionOn(); }, cs1 + "SetConfusionOn not yet implemented "},
    {[&] { cs.SetConfusionOff(); }, cs1 + "SetConfusionOff not yet implemented "},
    {[&] { cs.SaveCurveSolutions(); }, cs1 + "SaveCurveSolutions not yet implemented "},
    {[&] { cs.RetrieveCurveSolutions(); }, cs1 + "RetrieveCurveSolutions not yet implemented "},
    {[&] { cs.SetSurface(nullptr); }, cs1 + "SSetSurface not yet implemented "},
    {[&] { ss.SetSurface(nullptr); }, ss1 + "SetSurface is not yet implemented "},
    {[&] { EXPECT_EQ(ss.GetPCurve(0L), nullptr); }, ss1 + "GetPCurve is not yet implemented "},
    {[&] { EXPECT_EQ(ss.GetEdgeCurve(), nullptr); }, ss1 + "GetEdgeCurve is not yet implemented "},
    {[&] { EXPECT_EQ(ss.GetSurfaceBoundaries(noOrientations, nullptr, nullptr).Size(), 0); },
     ss1 + "GetSurfaceBoundaries is not yet implemented "},
    {[&] { EXPECT_EQ(ss.GetSurfaceBoundaries(static_cast<KORSurface*>(nullptr), noOrientations, nullptr).Size(), 0); },
     ss1 + "GetSurfaceBoundaries is not yet implemented "},
    {[&] { EXPECT_EQ(ss.GetSignatureOn(nullptr), 5); }, ss1 + "GetSignatureOn is not yet implemented "},
    {[&] { ss.HoldDomain(nullptr, nullptr); }, ss1 + "HoldDomain is not yet implemented "},
    {[&] { ss.ReachBoundaryOf(0L); }, ss1 + "ReachBoundaryOf is not yet implemented "},
    {[&] { ss.ReachBoundaryOf(static_cast<KORSurface*>(nullptr)); }, ss1 + "ReachBoundaryOf is not yet implemented "},
    {[&] { ss.GetStartingPointsIndex(first, last); }, ss1 + "GetStartingPointsIndex is not yet implemented "},
    {[&] { ss.GetDefinitionPoints(definition); }, ss1 + "GetDefinitionPoints is not yet implemented "},
    {[&] { EXPECT_EQ(ss.GetCartesianPoint(), nullptr); }, ss2 + "GetCartesianPoint not yet implemented"},
    {[&] { EXPECT_EQ(ss.GetPointOnSurface(nullptr), nullptr); }, ss2 + "GetPointOnSurface not yet implemented"},
    {[&] { ss.GetSurParam(surParam, surParam2); }, ss2 + "GetSurParam not yet implemented"},
    {[&] { EXPECT_EQ(ss.NextPoint(), 0); }, ss2 + "NextPoint not yet implemented"},
    {[&] { ss.BeginningPoint(); }, ss2 + "BeginningPoint not yet implemented"},
    {[&] { EXPECT_EQ(ss.GetNumberOfPoints(), 0); }, ss2 + "GetNumberOfPoints not yet implemented"},
    {[&] { EXPECT_EQ(ss.GetNumberOfCurves(), 0); }, ss2 + "GetNumberOfCurves not yet implemented"},
    {[&] { EXPECT_EQ(ss.GetNumberOfSurfaces(), 0); }, ss2 + "GetNumberOfSurfaces not yet implemented"},
    {[&] { ss.SearchInBox(KORMathBox()); }, ss2 + "SearchInBox not yet implemented"},
    {[&] { ss.SetExtrapol(1); }, ss2 + "SetExtrapol not yet implemented"},
    {[&] { ss.SetStartingPoints(surParams, surParams, nullptr, nullptr, 0); },
     ss2 + "SetStartingPoints not yet implemented"},
    {[&] { EXPECT_EQ(ss.GetCrossingOn(nullptr), 6); }, ss2 + "GetCrossingOn not yet implemented"},
    {[&] { ss.SetCanonicalPCurveOnPlane(); }, ss2 + "SetCanonicalPCurveOnPlane not yet implemented"},
    {[&] { ss.SetConvergeInit(1); }, ss2 + "SetConvergeInit not yet implemented"},
    {[&] { ss.SetOnlyBetweenInits(1); }, ss2 + "SetOnlyBetweenInits not yet implemented"},
    {[&] { ss.SetNonCutting(1); }, ss2 + "SetNonCutting not yet implemented"},
    {[&] { ss.SetLimits(nullptr, nullptr); }, ss2 + "SetLimits not yet implemented"},
    {[&] { EXPECT_EQ(ss.GetEdgeCurve(start, end), nullptr); }, ss2 + "GetEdgeCurve not yet implemented"},
    {[&] { ss.GetExitPoints(params); }, ss2 + "GetExitPoints not yet implemented"},
    {[&] { ss.GetSingularPoints(params); }, ss2 + "GetSingularPoints not yet implemented"},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.line);
    CapturedErrorStream err;
    item.call();
    EXPECT_EQ(err.Text(), item.line + "\n");
  }
  // Operations without effect print nothing.
  CapturedErrorStream err;
  cc.SetTolerance(0.1);
  EXPECT_EQ(cc.GetNumberOfPoints(), 0);
  EXPECT_EQ(cc.GetNumberOfCurveSolutions(), 0);
  cc.BeginningCurve();
  EXPECT_EQ(cc.NextCurve(), 0);
  cs.SetTolerance(0.1);
  EXPECT_EQ(cs.GetEdgeCurve(), nullptr);
  ss.SetAttribute(nullptr, nullptr);
  EXPECT_EQ(ss.GetAttribute(nullptr), nullptr);
  ss.BeginningSurface();
  EXPECT_EQ(ss.NextSurface(), 0);
  EXPECT_EQ(err.Text(), "");
}

// Through the creation functions on a legacy container's factory: a legacy line crossing a legacy
// plane meets it at a point on both; two planes give their line.
TEST(KORLegacyIntersectionTest, CreationFunctionsMakeTheLegacyIntersections)
{
  const CutFrame f;
  LegacyScene scene;
  const int planeElement = scene.builder.Plane(f.origin, f.d1, f.d2);
  const int otherPlane = scene.builder.Plane(f.origin, f.d1, f.n);
  const int lineElement = scene.builder.Line(f.At(2, 3, 4), f.Along(0.1, 0.2, 1.0), -20.0, 20.0);
  Served<KORSurface> plane(planeElement, "KORPlane");
  Served<KORSurface> plane2(otherPlane, "KORPlane");
  Served<KORCurve> line(lineElement, "KORLine");
  std::unique_ptr<KORIntersectionCrvSur> crossing(KORDynCreateIntersection(scene.Factory(), line.it, plane.it));
  ASSERT_NE(crossing, nullptr);
  crossing->Run();
  ASSERT_TRUE(crossing->NextPoint());
  const KORMathPoint point = CutMath(crossing->GetCartesianPoint());
  const KORMathVector normal(f.n[0], f.n[1], f.n[2]);
  EXPECT_NEAR((point - KORLegacyCurveTest::Pt(f.origin)) * normal, 0.0, 1e-9);
  const KORMathVector along(0.1 * f.d1[0] + 0.2 * f.d2[0] + f.n[0], 0.1 * f.d1[1] + 0.2 * f.d2[1] + f.n[1],
                            0.1 * f.d1[2] + 0.2 * f.d2[2] + f.n[2]);
  EXPECT_LT(((point - KORLegacyCurveTest::Pt(f.At(2, 3, 4))) ^ along).Norm(), 1e-9);

  std::unique_ptr<KORIntersectionSurSur> planes(KORDynCreateIntersection(scene.Factory(), plane.it, plane2.it));
  ASSERT_NE(planes, nullptr);
  const int meet = scene.builder.Line(f.origin, f.d1, -9.0, 9.0);
  scene.model.Script("gslxpp", {0, {meet, 0}, {}});
  planes->Run();
  ASSERT_TRUE(planes->NextCurve());
  EXPECT_EQ(GetKORVAJele(planes->GetCurve()), meet);

  std::unique_ptr<KORIntersectionCrvCrv> curves(KORDynCreateIntersection(scene.Factory(), line.it, line.it));
  ASSERT_NE(curves, nullptr);
  EXPECT_NE(dynamic_cast<KORIntersectionCrvCrvKORVA*>(curves.get()), nullptr);
}
