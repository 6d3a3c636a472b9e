#include "Support/KORPCurveTestGeometry.h"

#include "KORCrvEvalCommand.h"
#include "KORCurveEquationsManager.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathLinearX.h"
#include "KORMathLinearXY.h"
#include "KORMathPolynomXY.h"
#include "KORMathTrigonometricX.h"
#include "KORPCurveEquationX.h"
#include "KORPCurveEquationXDel.h"
#include "KORPCurveEquationsManager.h"
#include "KORPCurveIntegr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
class KORPCurveEquationsTest : public KORPCurveTest
{
protected:
  // (u, v) of a curve's functions at t.
  static KORMathPoint2D ValueOf(const KORMathFunctionX* iU, const KORMathFunctionX* iV, double iT)
  {
    return KORMathPoint2D(iU->Eval(iT), iV->Eval(iT));
  }
  static void ExpectNear(const KORMathPoint2D& iActual, const KORMathPoint2D& iExpected, double iTolerance)
  {
    EXPECT_NEAR(iActual.GetX(), iExpected.GetX(), iTolerance);
    EXPECT_NEAR(iActual.GetY(), iExpected.GetY(), iTolerance);
  }
  static KORMathPoint2D UVAt(const KORPCurve* iCurve, double iT)
  {
    KORSurParam uv;
    iCurve->EvalUV(KORParamAt(iCurve, iT), KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
    return KORMathPoint2D(uv.GetParamU(), uv.GetParamV());
  }
  // System count of an object.
  static unsigned long Count(KORBaseUnknown* iObject)
  {
    iObject->AddRef();
    return iObject->Release();
  }
};

// |C'(t)| of a curve's three global functions.
class Speed : public KORMathFunctionX
{
public:
  explicit Speed(const KORMathFunctionX* const (&iXYZ)[3]) : _xyz{iXYZ[0], iXYZ[1], iXYZ[2]} {}
  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override
  {
    double square = 0.0;
    for (const KORMathFunctionX* f : _xyz)
      square += f->EvalFirstDeriv(iT) * f->EvalFirstDeriv(iT);
    return std::sqrt(square);
  }
  KORMathFunctionX* Duplicate() const override { return new Speed(*this); }

private:
  const KORMathFunctionX* _xyz[3];
};
} // namespace

TEST_F(KORPCurveEquationsTest, ACanonicalCurveCachesItsTwoFunctionsUntilItChanges)
{
  KORPCurveTestArc* circle = On(PlaneXY(), KORPCurveTestArc::Circle(KORMathPoint2D(1.0, -1.0), 2.0));
  KORCurveTOV::EquationLock lock(*circle);
  EXPECT_EQ(circle->IsPEquationComputed(1), 0);
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  circle->GetEquationUV(1, u, v);
  const KORPCurveEquationsManager* manager = circle->GetPEquationsManager();
  ASSERT_NE(manager, nullptr);
  // Global pair, then arc 1: four entries.
  EXPECT_EQ(manager->GetOffsetIndex(), 0);
  EXPECT_EQ(manager->GetMaxCount(), 1);
  EXPECT_EQ(manager->GetFunctionsSize(), 0);
  EXPECT_EQ(manager->Equations()[1], u);
  EXPECT_EQ(manager->Equations()[2], v);
  EXPECT_EQ(manager->Equations() + 1, manager->GlobalEquations() + 2);
  for (double t : {0.0, 1.0, 5.0})
    ExpectNear(ValueOf(u, v, t), circle->UV(t), 1e-15);

  const KORMathFunctionX* again[2] = {};
  circle->GetEquationUV(1, again[0], again[1]);
  EXPECT_EQ(again[0], u);
  EXPECT_EQ(circle->_equationsBuilt, 1);
  const KORMathFunctionX* global[2] = {};
  circle->Itf()->GetGlobalEquationUV(global[0], global[1]);
  for (double t : {0.5, 3.0})
    ExpectNear(ValueOf(global[0], global[1], t), circle->UV(t), 1e-15);

  // Limits keep the equations, a change of shape drops them.
  circle->SetLimits(KORCrvLimits(1.0, 2.0, circle->GetParamReference()));
  EXPECT_EQ(circle->IsPEquationComputed(1), 1);
  circle->IsModified();
  EXPECT_EQ(circle->IsPEquationComputed(1), 0);
  EXPECT_EQ(circle->GetPEquationsManager(), nullptr);
  circle->GetEquationUV(1, u, v);
  EXPECT_EQ(circle->_equationsBuilt, 2);
}

TEST_F(KORPCurveEquationsTest, PeriodicArcsWrapByTheArcCountOthersMustLieOnTheCurve)
{
  KORPCurveTestPlane* plane = PlaneXY();
  const std::vector<KORMathPoint2D> square = {KORMathPoint2D(0, 0), KORMathPoint2D(1, 0), KORMathPoint2D(1, 1),
                                              KORMathPoint2D(0, 1)};
  // Four arcs each: numbered from 1, from 0, and with a double knot (five poles).
  const double knots[] = {0.0, 1.0, 2.0, 3.0, 4.0};
  const long simple[] = {1, 1, 1, 1, 1};
  const long doubled[] = {1, 1, 2, 1, 1};
  const KORKnotVector vectors[] = {KORKnotVector(1, 1, 5, knots, simple), KORKnotVector(1, 1, 5, knots, simple, 1),
                                   KORKnotVector(1, 1, 5, knots, doubled)};
  for (const KORKnotVector& vector : vectors)
  {
    KORPCurveTestPolygon* closed = On(plane, new KORPCurveTestPolygon(square, vector));
    KORCurveTOV::EquationLock lock(*closed);
    const long first = 1 - vector.GetIndexOffset();
    const KORMathFunctionX* arc[4][2] = {};
    for (long k = 0; k < 4; ++k)
      closed->GetEquationUV(first + k, arc[k][0], arc[k][1]);
    // Arc a + 4 n is arc a, whatever n.
    for (long shift : {-8L, -4L, 4L, 12L})
      for (long k = 0; k < 4; ++k)
      {
        const KORMathFunctionX* u = nullptr;
        const KORMathFunctionX* v = nullptr;
        closed->GetEquationUV(first + k + shift, u, v);
        EXPECT_EQ(u, arc[k][0]) << first + k + shift;
        EXPECT_EQ(v, arc[k][1]) << first + k + shift;
        EXPECT_EQ(closed->IsPEquationComputed(first + k + shift), 1);
      }
    EXPECT_EQ(closed->_equationsBuilt, 4);
    // The 3D equations follow the same numbering.
    const KORMathFunctionX* xyz[3] = {};
    closed->GetEquation(first + 5, xyz[0], xyz[1], xyz[2]);
    const KORMathPoint expected = KOREvalAt(closed->Itf(), 1.25).point;
    EXPECT_NEAR(xyz[0]->Eval(0.25), expected.GetX(), 1e-15);
    EXPECT_NEAR(xyz[1]->Eval(0.25), expected.GetY(), 1e-15);
  }

  // On an open curve an arc outside the curve is refused, nothing being built.
  KORPCurveTestPolygon* open = Square(plane, false);
  KORCurveTOV::EquationLock openLock(*open);
  for (long outside : {0L, 5L, -2L})
  {
    const KORRaised raised = KORRaisedBy(
      [&]
      {
        const KORMathFunctionX* u = nullptr;
        const KORMathFunctionX* v = nullptr;
        open->GetEquationUV(outside, u, v);
      });
    EXPECT_EQ(raised.id, 0x20006u) << outside;
    EXPECT_EQ(raised.text, "Arc Number");
  }
  EXPECT_EQ(open->_equationsBuilt, 0);
}

TEST_F(KORPCurveEquationsTest, StrictModeGuardsUnlockedReadsAndLockedReleases)
{
  KORStrictEquationsScope strict;
  KORPCurveTestPlane* plane = PlaneXY();
  KORPCurveTestPolygon* square = Square(plane, true);
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  const auto arcOne = [&] { square->GetEquationUV(1, u, v); };
  const auto global = [&] { square->GetGlobalEquationUV(u, v); };
  EXPECT_EQ(KORRaisedBy(arcOne).key, "GeoObInOpenEquation");
  EXPECT_EQ(KORRaisedBy(global).key, "GeoObInOpenEquation");

  // Lock locks the support and holds one reference on the curve.
  KORBaseUnknown* itf = square->GetInterface();
  const unsigned long count = Count(itf);
  square->Lock();
  EXPECT_EQ(plane->_locks, 1);
  EXPECT_EQ(Count(itf), count + 1);
  EXPECT_EQ(KORRaisedBy(arcOne).id, 0u);
  EXPECT_EQ(KORRaisedBy(global).id, 0u);
  // Equations in use are not released.
  EXPECT_EQ(KORRaisedBy([&] { square->IsModified(); }).key, "GeoObInOpenEquation");
  EXPECT_EQ(square->IsPEquationComputed(1), 1);
  square->Unlock();
  EXPECT_EQ(plane->_locks, 0);
  EXPECT_EQ(Count(itf), count);

  // Unlocked, an arc still answers while the cache exists; the global pair never does.
  EXPECT_EQ(KORRaisedBy(arcOne).id, 0u);
  EXPECT_EQ(KORRaisedBy(global).key, "GeoObInOpenEquation");

  // An Unlock without Lock gives back nothing: neither a reference nor the support's lock.
  square->Unlock();
  EXPECT_EQ(Count(itf), count);
  EXPECT_EQ(plane->_locks, 0);
  square->IsModified();
  EXPECT_EQ(square->IsPEquationComputed(1), 0);
}

TEST_F(KORPCurveEquationsTest, GlobalEquationsFollowTheArcsInTheGlobalParameter)
{
  KORPCurveTestPlane* plane = Plane(KORMathPoint(0, 0, 1), KORMathVector(1, 0, 0), KORMathVector(0, 0, 2));
  KORPCurveTestPolygon* square = Square(plane, true);
  KORCurveTOV::EquationLock lock(*square);
  const KORMathFunctionX* uv[2] = {};
  square->Itf()->GetGlobalEquationUV(uv[0], uv[1]);
  const KORMathFunctionX* xyz[3] = {};
  square->Itf()->GetGlobalEquation(xyz[0], xyz[1], xyz[2]);
  for (double w = 0.05; w < 4.0; w += 0.3)
  {
    ExpectNear(ValueOf(uv[0], uv[1], w), UVAt(square->Itf(), w), 1e-15);
    KORExpectNearPoint(KORMathPoint(xyz[0]->Eval(w), xyz[1]->Eval(w), xyz[2]->Eval(w)),
                       KOREvalAt(square->Itf(), w).point, 1e-15);
  }

  // A one-arc curve whose maximum limits start below 0: its functions are those of the global value.
  KORPCurveTestArc* segment = On(plane, KORPCurveTestArc::Segment(KORMathPoint2D(1, 2), KORMathPoint2D(3, -1)));
  KORCurveTOV::EquationLock segmentLock(*segment);
  segment->Itf()->GetGlobalEquation(xyz[0], xyz[1], xyz[2]);
  segment->Itf()->GetGlobalEquationUV(uv[0], uv[1]);
  for (double t : {-4.0, 0.0, 0.4, 1.0})
  {
    ExpectNear(ValueOf(uv[0], uv[1], t), segment->UV(t), 1e-15);
    KORExpectNearPoint(KORMathPoint(xyz[0]->Eval(t), xyz[1]->Eval(t), xyz[2]->Eval(t)),
                       KOREvalAt(segment->Itf(), t).point, 1e-15);
  }
}

TEST_F(KORPCurveEquationsTest, LengthsAndAreasIntegrateToTheirClosedForms)
{
  // A segment of length 5 in space: (3, 2) on the plane of vectors (1, 0, 0) and (0, 2, 0).
  KORPCurveTestPlane* stretched = Plane(KORMathPoint(1, 1, 1), KORMathVector(1, 0, 0), KORMathVector(0, 2, 0));
  KORPCurveTestArc* segment = On(stretched, KORPCurveTestArc::Segment(KORMathPoint2D(0, 0), KORMathPoint2D(3, 2)));
  const double r = 1.5;
  KORPCurveTestPlane* plane = PlaneXY();
  KORPCurveTestArc* circle = On(plane, KORPCurveTestArc::Circle(KORMathPoint2D(2.0, 1.0), r));
  struct Length
  {
    KORPCurveTestArc* curve;
    double low;
    double high;
    double expected;
  };
  for (const Length& c :
       {Length{segment, 0.0, 1.0, 5.0}, Length{circle, 0.0, KOR2PI, KOR2PI * r}, Length{circle, 1.0, 2.0, r}})
  {
    KORCurveTOV::EquationLock lock(*c.curve);
    const KORMathFunctionX* xyz[3] = {};
    c.curve->Itf()->GetGlobalEquation(xyz[0], xyz[1], xyz[2]);
    EXPECT_NEAR(Speed(xyz).IntegrateRelative(KORMathInterval(c.low, c.high), 1e-10), c.expected, 1e-9);
  }

  // Signed areas about a reference point: counter-clockwise is negative, whatever the point.
  const double area = KORPI * r * r;
  for (const KORSurParam& origin :
       {KORSurParam(2.0, 1.0, plane->GetParamReference()), KORSurParam(-3.0, 7.0, plane->GetParamReference())})
  {
    KORPCurveIntegr integrand(plane->Itf(), origin, circle->Itf());
    EXPECT_NEAR(integrand.Area(), -area, 0.01 * area);
    // The other way round, and over half the circle about its centre.
    const KORCrvParam start = KORParamAt(circle->Itf(), 0.0);
    const KORCrvParam end = KORParamAt(circle->Itf(), KOR2PI);
    EXPECT_NEAR(KORPCurveIntegr(plane->Itf(), origin, circle->Itf(), end, start).Area(), area, 0.01 * area);
  }
  EXPECT_NEAR(KORPCurveIntegr(plane->Itf(), KORSurParam(2.0, 1.0, plane->GetParamReference()), circle->Itf(),
                              KORParamAt(circle->Itf(), 0.0), KORParamAt(circle->Itf(), KORPI))
                .Area(),
              -area / 2.0, 0.005 * area);

  // A square of four arcs, and a copy that outlives its original.
  KORPCurveTestPolygon* square = Square(plane, true);
  std::unique_ptr<KORMathFunctionX> copy;
  {
    KORPCurveIntegr integrand(plane->Itf(), KORSurParam(0.5, 0.5, plane->GetParamReference()), square->Itf());
    EXPECT_EQ(plane->_locks, 2);
    EXPECT_NEAR(integrand.Area(), -1.0, 0.01);
    copy.reset(integrand.Duplicate());
  }
  EXPECT_NEAR(static_cast<KORPCurveIntegr&>(*copy).Area(), -1.0, 0.01);
  EXPECT_NEAR(copy->Eval(0.5), -0.5, 1e-15);
  copy.reset();
  EXPECT_EQ(plane->_locks, 0);
  EXPECT_EQ(square->GetLockCount(), 0);
}

TEST_F(KORPCurveEquationsTest, ExtrapolationKeepsTheEquationsAndBoxesOfTheOldArcs)
{
  KORPCurveTestPlane* plane = PlaneXY();
  std::vector<KORMathPoint2D> vertices = {KORMathPoint2D(0, 0), KORMathPoint2D(1, 0), KORMathPoint2D(1, 1)};
  KORPCurveTestPolygon* polygon = On(plane, new KORPCurveTestPolygon(vertices, false));
  const KORMathFunctionX* uv[2] = {};
  const KORMathFunctionX* arc2[2] = {};
  const KORMathFunctionX* arc2xyz[3] = {};
  {
    KORCurveTOV::EquationLock lock(*polygon);
    polygon->GetGlobalEquationUV(uv[0], uv[1]);
    polygon->GetEquationUV(2, arc2[0], arc2[1]);
    polygon->GetEquation(2, arc2xyz[0], arc2xyz[1], arc2xyz[2]);
  }
  KORSurLimits box;
  polygon->Itf()->GetBoundingBoxUV(box);
  const int built = polygon->_equationsBuilt;

  // Two arcs in front: (-1, -1) then (-1, 0) before (0, 0).
  polygon->AddArcs({KORMathPoint2D(-1, -1), KORMathPoint2D(-1, 0)}, true);
  KORCurveTOV::EquationLock lock(*polygon);
  EXPECT_EQ(polygon->GetNumberOfComponent(), 4);
  const KORMathFunctionX* again[2] = {};
  polygon->GetEquationUV(2, again[0], again[1]);
  EXPECT_EQ(again[0], arc2[0]);
  EXPECT_EQ(polygon->_equationsBuilt, built + 2);
  const KORMathFunctionX* xyz[3] = {};
  polygon->GetEquation(2, xyz[0], xyz[1], xyz[2]);
  EXPECT_EQ(xyz[0], arc2xyz[0]);
  // The old arc's 3D equation still reads its own (u, v) functions; the new arcs get theirs.
  for (long a : {-1L, 0L, 2L})
  {
    polygon->GetEquation(a, xyz[0], xyz[1], xyz[2]);
    KORCrvLimits limits;
    polygon->GetInternalMaxLimits(a, limits);
    KORExpectNearPoint(KORMathPoint(xyz[0]->Eval(0.5), xyz[1]->Eval(0.5), xyz[2]->Eval(0.5)),
                       KOREvalAt(polygon->Itf(), limits.GetLowParam() + 0.5).point, 1e-15);
  }
  // The global pair covers the new arcs.
  const KORMathFunctionX* global[2] = {};
  polygon->GetGlobalEquationUV(global[0], global[1]);
  EXPECT_EQ(global[0], uv[0]);
  for (double w : {-1.75, -0.5, 0.5, 1.5})
    ExpectNear(ValueOf(global[0], global[1], w), UVAt(polygon->Itf(), w), 1e-15);
  // Boxes: the new arcs in front, the old ones moved up.
  KORSurLimits arcBox;
  polygon->Itf()->GetInternalMaxBoundingBoxUV(-1, arcBox);
  double u0 = 0.0;
  double v0 = 0.0;
  double u1 = 0.0;
  double v1 = 0.0;
  arcBox.GetExtremities(u0, v0, u1, v1);
  EXPECT_NEAR(u0, -1.0, 1e-12);
  EXPECT_NEAR(v1, 0.0, 1e-12);
  polygon->Itf()->GetInternalMaxBoundingBoxUV(2, arcBox);
  arcBox.GetExtremities(u0, v0, u1, v1);
  EXPECT_NEAR(u0, 1.0, 1e-12);
  EXPECT_NEAR(v1, 1.0, 1e-12);
}

TEST(KORPCurveEquationXTest, ComposesAFunctionOfTheParameterPlaneAlongACurve)
{
  // F(u, v) = u v along U(t) = V(t) = t: t^2.
  const double product[] = {0.0, 0.0, 0.0, 1.0};
  const KORMathPolynomXY f(1, 1, product);
  const KORMathLinearX identity(0.0, 1.0);
  const KORPCurveEquationX square(&f, &identity, &identity);
  EXPECT_STREQ(square.IsA(), "KORPCurveEquationX");
  EXPECT_TRUE(square.IsAKindOf("KORMathFunctionX"));
  for (double t : {-1.5, 0.0, 2.0})
  {
    EXPECT_NEAR(square.Eval(t), t * t, 1e-15);
    EXPECT_NEAR(square.EvalFirstDeriv(t), 2.0 * t, 1e-15);
    EXPECT_NEAR(square.EvalSecondDeriv(t), 2.0, 1e-15);
    EXPECT_NEAR(square.EvalThirdDeriv(t), 0.0, 1e-15);
  }

  // A curved F along a circle, against differences of the values, and its interval forms.
  const double cubic[] = {1.0, -2.0, 0.5, 3.0, 0.25, -1.0, 0.0, 2.0, 0.0};
  const KORMathPolynomXY g(2, 2, cubic);
  const KORMathTrigonometricX u(1.0, 0.0, 0.5, 1.0);
  const KORMathTrigonometricX v(0.0, 1.0, -0.5, 1.0);
  const KORPCurveEquationX along(&g, &u, &v);
  const double h = 1e-4;
  for (double t : {0.3, 2.0})
  {
    double values[3] = {};
    along.Eval(t, 7, &values[0], &values[1], &values[2]);
    EXPECT_NEAR(values[0], g.Eval(u.Eval(t), v.Eval(t)), 1e-15);
    EXPECT_NEAR(values[1], (along.Eval(t + h) - along.Eval(t - h)) / (2 * h), 1e-7);
    EXPECT_NEAR(values[2], (along.EvalFirstDeriv(t + h) - along.EvalFirstDeriv(t - h)) / (2 * h), 1e-7);
    EXPECT_NEAR(along.EvalThirdDeriv(t), (along.EvalSecondDeriv(t + h) - along.EvalSecondDeriv(t - h)) / (2 * h), 1e-6);
  }
  const KORMathInterval domain(0.2, 1.1);
  const KORMathInterval image = along.Eval(domain);
  const KORMathInterval slope = along.EvalFirstDeriv(domain);
  const KORMathInterval curvature = along.EvalSecondDeriv(domain);
  for (int i = 0; i <= 30; ++i)
  {
    const double t = 0.2 + 0.03 * i;
    EXPECT_TRUE(image.IsContaining(along.Eval(t)));
    EXPECT_TRUE(slope.IsContaining(along.EvalFirstDeriv(t)));
    EXPECT_TRUE(curvature.IsContaining(along.EvalSecondDeriv(t)));
  }

  // The deep copy owns copies of the three functions and outlives them.
  std::unique_ptr<KORMathFunctionX> deep;
  {
    const KORMathPolynomXY local(2, 2, cubic);
    deep.reset(KORPCurveEquationX(&local, &u, &v).DeepDuplicate());
  }
  EXPECT_NEAR(deep->Eval(0.7), along.Eval(0.7), 1e-15);
  KORPCurveEquationXDel copied(static_cast<const KORPCurveEquationXDel&>(*deep));
  deep.reset();
  EXPECT_NEAR(copied.Eval(0.7), along.Eval(0.7), 1e-15);
}

TEST_F(KORPCurveEquationsTest, ExtrapolationInFrontExtendsTheGlobalEquationInSpace)
{
  // With the global equation in space cached, the arcs added in front get their own (u, v) functions
  // in it, not those of the arcs that were first before.
  KORPCurveTestPlane* plane = Plane(KORMathPoint(0, 0, 1), KORMathVector(1, 0, 0), KORMathVector(0, 2, 0));
  std::vector<KORMathPoint2D> vertices = {KORMathPoint2D(0, 0), KORMathPoint2D(1, 0), KORMathPoint2D(1, 1)};
  KORPCurveTestPolygon* polygon = On(plane, new KORPCurveTestPolygon(vertices, false));
  const KORMathFunctionX* xyz[3] = {};
  {
    KORCurveTOV::EquationLock lock(*polygon);
    polygon->GetGlobalEquation(xyz[0], xyz[1], xyz[2]);
  }
  polygon->AddArcs({KORMathPoint2D(-1, -1), KORMathPoint2D(-1, 0)}, true);
  KORCurveTOV::EquationLock lock(*polygon);
  const KORMathFunctionX* extended[3] = {};
  polygon->GetGlobalEquation(extended[0], extended[1], extended[2]);
  EXPECT_EQ(extended[0], xyz[0]);
  for (double w : {-1.75, -1.25, -0.5, 0.5, 1.5})
  {
    const KORMathPoint point(extended[0]->Eval(w), extended[1]->Eval(w), extended[2]->Eval(w));
    KORExpectNearPoint(point, KOREvalAt(polygon->Itf(), w).point, 1e-14);
  }
}
