#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORCornerPCrvPCrvMk1.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORExtractSameTangentKORVA.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORLegacyOperatorTestSupport.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "KORMathPoint2D.h"
#include "KORPLine.h"
#include "KORPLineTOV.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"
#include "TIE_KORPLine.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace KORLegacyOperatorTest;

namespace
{
double SameTangentGap(const KORMathPoint& iA, const KORMathPoint& iB) { return (iA - iB).Norm(); }

// A p-curve of the modeler that answers a legacy curve as its 3D curve, as a legacy p-curve does.
class PCurveOnLegacyCurve : public TIEKORPLine<KORPLineTOV>
{
public:
  PCurveOnLegacyCurve(KORPLine* iPLine, KORCurve* iCurve)
    : TIEKORPLine<KORPLineTOV>(static_cast<KORPLineTOV*>(iPLine->GetImpl(0))), _curve(iCurve)
  {
  }
  KORCurve* GetCurve() const override { return _curve; }

private:
  KORCurve* _curve;
};

// Two legacy lines from a corner point O of a tilted plane, 60 degrees apart, and what the corner of
// radius r between them is: the tangency points at r / tan(30 degrees) from O along each line, the
// centre at r / sin(30 degrees) from O along the bisector.
struct CornerScene
{
  static constexpr double kRadius = 0.5;
  LegacyScene scene;
  Xyz d1, d2;
  KORMathPoint o{-8.0, 15.0, 22.0};
  KORMathVector u1, u2;
  int lines[2] = {0, 0};
  double tangency = kRadius / std::tan(M_PI / 6.0);
  KORMathPoint t1, t2, centre;
  KORPLine* plines[2] = {nullptr, nullptr};
  PCurveOnLegacyCurve* pcurves[2] = {nullptr, nullptr};
  KORPointOnSurface* near = nullptr;

  CornerScene()
  {
    KORLegacyCurveTest::TiltedFrame(d1, d2);
    u1 = KORLegacyCurveTest::Vec(d1);
    u2 = std::cos(M_PI / 3.0) * u1 + std::sin(M_PI / 3.0) * KORLegacyCurveTest::Vec(d2);
    const Xyz origin{o.GetX(), o.GetY(), o.GetZ()};
    lines[0] = scene.builder.Line(origin, d1, -10.0, 10.0);
    lines[1] = scene.builder.Line(origin, {u2.GetX(), u2.GetY(), u2.GetZ()}, -10.0, 10.0);
    t1 = o + tangency * u1;
    t2 = o + tangency * u2;
    KORMathVector bisector = u1 + u2;
    bisector = (1.0 / bisector.Norm()) * bisector;
    centre = o + (kRadius / std::sin(M_PI / 6.0)) * bisector;
    KORGeoFactory* root = scene.Root();
    near = root->CreatePointOnSurface(KORMathPoint2D(0.3, 0.2));
    for (int i = 0; i < 2; ++i)
    {
      plines[i] = root->CreatePLine(KORMathPoint2D(0.0, 0.0), KORMathPoint2D(1.0, i));
      curves[i] = static_cast<KORCurve*>(KORVABindInterface(lines[i], "KORLine", 1));
      pcurves[i] = new PCurveOnLegacyCurve(plines[i], curves[i]);
    }
  }
  ~CornerScene()
  {
    for (int i = 0; i < 2; ++i)
    {
      pcurves[i]->Release();
      curves[i]->Release();
    }
  }
  // The kernel's corner: the centre as the circle's element, the tangency parameters on each line.
  void ScriptCorner(double iLocal1, double iLocal2)
  {
    const int circle = scene.builder.Point({centre.GetX(), centre.GetY(), centre.GetZ()});
    scene.model.Script("gsobcc", {0, {circle, 1, 1}, {iLocal1, iLocal2}});
  }
  KORCurve* curves[2] = {nullptr, nullptr};
};
} // namespace

// The kernel's points come back as points on the curve at its arcs and local parameters, with no
// change of unit; each Cartesian point asked for is a new point of the factory at that place.
TEST(KORLegacySameTangentTest, ScriptedPointsComeBackOnTheCurve)
{
  LegacyScene scene;
  Xyz d1, d2;
  KORLegacyCurveTest::TiltedFrame(d1, d2);
  const int element = scene.builder.Conic(20, {-8.0, 15.0, 22.0}, d1, d2, 0.0, 4.0, 1.0, 2.0, 0.9, 0.0, 2.0 * M_PI);
  Served<KORCurve> circle(element, "KORCircle");
  ASSERT_NE(circle.it, nullptr);
  const double locals[2] = {0.4, 3.54};
  scene.model.Script("yssptl", {0, {2, 1, 1}, {locals[0], locals[1]}});
  KORMathDirection direction(0.2, -0.5, 0.7);
  KORExtractSameTangentKORVA extract(scene.Factory(), circle.it, direction);
  for (int run = 0; run < 2; ++run)
  {
    if (run)
      scene.model.Script("yssptl", {0, {2, 1, 1}, {locals[0], locals[1]}});
    EXPECT_EQ(extract.Run(), 0);
    ASSERT_EQ(extract.GetNumberOfPoints(), 2);
    EXPECT_EQ(extract.GetPointOnCurve(), nullptr);
    for (double local : locals)
    {
      ASSERT_TRUE(extract.NextPoint());
      const KORCrvParam param = extract.GetCrvParam();
      EXPECT_EQ(param.GetArcNumber(), 1);
      EXPECT_DOUBLE_EQ(param.GetLocalParam(), local);
      KORCrvParam truth;
      circle->CreateParam(local, 1, truth);
      const KORMathPoint expected = circle->EvalPoint(truth);
      ASSERT_NE(extract.GetPointOnCurve(), nullptr);
      EXPECT_LT(SameTangentGap(extract.GetPointOnCurve()->GetMathPoint(), expected), 1e-9);
      KORCartesianPoint* first = extract.GetCartesianPoint();
      KORCartesianPoint* second = extract.GetCartesianPoint();
      ASSERT_TRUE(first && second);
      EXPECT_NE(first, second);
      KORMathPoint firstPoint;
      first->GetMathPoint(firstPoint);
      EXPECT_LT(SameTangentGap(firstPoint, expected), 1e-9);
    }
    EXPECT_FALSE(extract.NextPoint());
    EXPECT_EQ(extract.GetPointOnCurve(), nullptr);
    EXPECT_EQ(extract.GetCartesianPoint(), nullptr);
  }
}

// More points than the room given raise 4812, a failed kernel raises its code, and neither leaves a
// point behind; a curve that is no legacy element has none, without a call of the kernel.
TEST(KORLegacySameTangentTest, FailuresRaiseAndLeaveNoPoint)
{
  LegacyScene scene;
  const int element = scene.builder.Line({1.0, 2.0, 3.0}, {0.0, 0.6, 0.8}, -5.0, 5.0);
  Served<KORCurve> line(element, "KORLine");
  KORMathDirection direction(0.0, 0.6, 0.8);
  KORExtractSameTangentKORVA extract(scene.Factory(), line.it, direction);
  scene.model.Script("yssptl", {0, {1, 1}, {2.0}});
  extract.Run();
  ASSERT_EQ(extract.GetNumberOfPoints(), 1);

  std::vector<int> integers{13};
  integers.insert(integers.end(), 12, 1);
  scene.model.Script("yssptl", {0, integers, std::vector<double>(12, 0.5)});
  EXPECT_EQ(LegacyCodeOf([&] { extract.Run(); }), 4812);
  EXPECT_EQ(extract.GetNumberOfPoints(), 0);
  EXPECT_FALSE(extract.NextPoint());

  scene.model.Script("yssptl", {1009, {}, {}});
  EXPECT_EQ(LegacyCodeOf([&] { extract.Run(); }), 1009);
  EXPECT_EQ(extract.GetNumberOfPoints(), 0);

  // Without a factory to make them in, no point is found.
  KORExtractSameTangentKORVA noFactory(nullptr, line.it, direction);
  EXPECT_EQ(noFactory.Run(), 0);
  EXPECT_EQ(noFactory.GetNumberOfPoints(), 0);

  scene.model.SetLogging(true);
  KORLine* modelerLine = scene.Root()->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(1, 1, 1));
  KORExtractSameTangentKORVA notLegacy(scene.Factory(), modelerLine, direction);
  EXPECT_EQ(notLegacy.Run(), 0);
  EXPECT_EQ(notLegacy.GetNumberOfPoints(), 0);
  EXPECT_EQ(scene.model.CountCalls("yssptl"), 0);
}

// The corner circle of the radius, limited from its tangency on the first line to its tangency on the
// second; the temporary near-point element is gone and the current model is the one found.
TEST(KORLegacyCornerTest, LegacyLinesGiveTheCircleBetweenTheirTangencies)
{
  CornerScene c;
  const int elements = c.scene.model.GetElementCount(c.scene.builder.Model());
  c.ScriptCorner(c.tangency, c.tangency);
  KORCornerPCrvPCrvMk1 corner(c.scene.Factory(), c.pcurves[0], c.pcurves[1], c.near, CornerScene::kRadius);
  EXPECT_EQ(corner.Run(), 0);
  ASSERT_EQ(corner.GetNumberOfCorners(), 1);
  EXPECT_TRUE(corner.NextCorner());
  EXPECT_FALSE(corner.NextCorner());
  KORCircle* circle = corner.Get3DCircle();
  ASSERT_NE(circle, nullptr);
  EXPECT_NEAR(circle->GetRadius(), CornerScene::kRadius, 1e-12);
  KORCrvLimits limits;
  circle->GetLimits(limits);
  EXPECT_LT(SameTangentGap(circle->EvalPoint(limits.GetStartParam()), c.t1), 1e-9);
  EXPECT_LT(SameTangentGap(circle->EvalPoint(limits.GetEndParam()), c.t2), 1e-9);
  // The arc between them is the short one, at the radius from the centre, inside the corner.
  const KORMathPoint middle = circle->EvalPoint(KORCrvParam(0.5, limits));
  EXPECT_NEAR(SameTangentGap(middle, c.centre), CornerScene::kRadius, 1e-9);
  EXPECT_LT(SameTangentGap(middle, c.o), SameTangentGap(c.centre, c.o));
  // The scripted centre and the circle stay; the near point is gone.
  EXPECT_EQ(c.scene.model.GetElementCount(c.scene.builder.Model()), elements + 2);
  EXPECT_EQ(c.scene.model.GetCurrentModel(), c.scene.builder.Model());
  corner.BeginningCorner();
  EXPECT_TRUE(corner.NextCorner());
  corner.DestroyResults();
  EXPECT_EQ(corner.GetNumberOfCorners(), 0);
}

// The statuses of the corner that raise, each leaving no circle and the near point erased; tangency
// points in line with the centre give no plane for a circle and raise too.
TEST(KORLegacyCornerTest, TestedStatusesRaiseAndLeaveNoCircle)
{
  CornerScene c;
  KORCornerPCrvPCrvMk1 corner(c.scene.Factory(), c.pcurves[0], c.pcurves[1], c.near, CornerScene::kRadius);
  struct Case
  {
    const char* routine;
    int call;
  };
  const Case cases[] = {{"girtps", 1}, {"girtps", 2}, {"ypreva", 1}, {"ypreva", 2}, {"girmat", 1}};
  for (const Case& item : cases)
  {
    SCOPED_TRACE(std::string(item.routine) + " " + std::to_string(item.call));
    c.ScriptCorner(c.tangency, c.tangency);
    const int elements = c.scene.model.GetElementCount(c.scene.builder.Model());
    c.scene.model.InjectFailure(item.routine, item.call, 1008);
    EXPECT_EQ(LegacyCodeOf([&] { corner.Run(); }), 1008);
    EXPECT_EQ(corner.GetNumberOfCorners(), 0);
    EXPECT_FALSE(corner.NextCorner());
    EXPECT_EQ(c.scene.model.GetElementCount(c.scene.builder.Model()), elements);
    c.scene.model.ClearInjections();
    c.scene.model.ClearScripts();
  }
  c.scene.model.Script("gsobcc", {4577, {}, {}});
  EXPECT_EQ(LegacyCodeOf([&] { corner.Run(); }), 4577);
  c.ScriptCorner(0.0, 0.0);
  EXPECT_NE(LegacyCodeOf([&] { corner.Run(); }), 0);
  EXPECT_EQ(corner.GetNumberOfCorners(), 0);
  c.ScriptCorner(c.tangency, c.tangency);
  corner.Run();
  EXPECT_EQ(corner.GetNumberOfCorners(), 1);
}

// Curves that are no legacy elements make no corner and raise nothing; the temporary point element
// of the near point is erased and the current model is the one found.
TEST(KORLegacyCornerTest, NonLegacyCurvesMakeNoCornerAndLeaveTheModelAsFound)
{
  LegacyScene scene;
  KORGeoFactory* root = scene.Root();
  KORPLine* first = root->CreatePLine(KORMathPoint2D(0.0, 0.0), KORMathPoint2D(1.0, 0.0));
  KORPLine* second = root->CreatePLine(KORMathPoint2D(0.0, 0.0), KORMathPoint2D(0.0, 1.0));
  KORPointOnSurface* near = root->CreatePointOnSurface(KORMathPoint2D(0.2, 0.2));
  ASSERT_TRUE(first && second && near);
  const int elements = scene.model.GetElementCount(scene.builder.Model());
  scene.model.SetLogging(true);
  {
    KORCornerPCrvPCrvMk1 corner(scene.Factory(), first, second, near, 0.1);
    EXPECT_EQ(corner.Run(), 0);
    EXPECT_EQ(corner.GetNumberOfCorners(), 0);
    EXPECT_FALSE(corner.NextCorner());
    EXPECT_EQ(corner.Get3DCircle(), nullptr);
    EXPECT_EQ(corner.GetCircle(), nullptr);
    EXPECT_EQ(scene.model.CountCalls("giwpt"), 1);
    EXPECT_EQ(scene.model.CountCalls("gieras"), 1);
    EXPECT_EQ(scene.model.CountCalls("gsobcc"), 0);
    EXPECT_EQ(scene.model.GetElementCount(scene.builder.Model()), elements);
    EXPECT_EQ(scene.model.GetCurrentModel(), scene.builder.Model());

    // The erase that ends a run is tested; a point element that was not made is not erased.
    scene.model.InjectFailure("gieras", 1, 1002);
    EXPECT_EQ(LegacyCodeOf([&] { corner.Run(); }), 1002);
    scene.model.InjectFailure("giwpt", 1, 1006);
    EXPECT_EQ(corner.Run(), 0);
    EXPECT_EQ(corner.GetNumberOfCorners(), 0);
  }
  KORCornerPCrvPCrvMk1 none(scene.Factory(), nullptr, nullptr, nullptr, 0.1);
  EXPECT_EQ(none.Run(), 0);
  EXPECT_FALSE(none.NextCorner());
}
