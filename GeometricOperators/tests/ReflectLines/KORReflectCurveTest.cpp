#include "Frame/KORCurveTypeCodes.h"
#include "KORCreateConstructionOperators.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORCylinder.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORPCurve.h"
#include "KORCircle.h"
#include "KORMathPlane.h"
#include "KORSphere.h"
#include "KORTabulatedCylinder.h"
#include "KORSurLimits.h"
#include "KORMathFunctionXY.h"
#include "KORMathMxNFullMatrix.h"
#include "KORTorus.h"
#include "ReflectLines/KORFunctionInitReflectLoop.h"
#include "ReflectLines/KORReflectCurveMk2.h"
#include "ReflectLines/KORReflectCurveSystem.h"
#include "Support/KORJacobianCheck.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <memory>
#include <vector>

namespace
{
struct ReflectDeleter
{
  void operator()(KORReflectCurve* iOperator) const { Remove(iOperator); }
};
using ReflectOperator = std::unique_ptr<KORReflectCurve, ReflectDeleter>;

ReflectOperator Reflect(KORGeoFactory* iFactory, KORSurface* iSurface, const KORMathVector& iDirection, double iAngle)
{
  KORMathDirection direction(iDirection);
  return ReflectOperator(CreateReflectCurve(iFactory, iSurface, direction, iAngle));
}

long ReflectWholeSurfaces(KORReflectCurve& ioReflect)
{
  long count = 0;
  ioReflect.BeginningSurface();
  while (ioReflect.NextSurface())
    ++count;
  return count;
}

KORMathPoint ReflectPointAt(const KORCurve* iCurve, double iRatio)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  KORCrvParam param;
  param.SetParam(iRatio, limits);
  return KORPointAt(iCurve, param);
}
} // namespace

// On a sphere the reflect line of (D, a) is the circle of colatitude a about D: each curve lies on it, and
// together they go round it once. The cases cross the domain's borders, run along a parallel, or close
// inside the domain (found by the loop search).
TEST(KORReflectCurve, SphereGivesTheCircleOfColatitude)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathPoint centre(1., -2., 0.5);
  const double radius = 2.;
  KORSphere* sphere = container.Sphere(centre, radius);
  struct Case
  {
    KORMathVector direction;
    double angle;
  };
  const Case cases[] = {{KORMathVector(0., 0., 1.), 1.0},
                        {KORMathVector(1., 1., 1.) / std::sqrt(3.), 0.7},
                        {KORMathVector(0., 1., 0.), 0.5},
                        {KORMathVector(0.6, 0., -0.8), 2.2}};
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.angle);
    ReflectOperator reflect = Reflect(factory, sphere, item.direction, item.angle);
    EXPECT_EQ(ReflectWholeSurfaces(*reflect), 0);
    ASSERT_GE(reflect->GetNumberOfPCurves(), 1);
    double length = 0.;
    reflect->BeginningCurve();
    while (reflect->NextCurve())
    {
      KORCurve* curve = reflect->GetCurve();
      ASSERT_NE(curve, nullptr);
      KORMathPoint previous = ReflectPointAt(curve, 0.);
      for (int k = 0; k <= 200; ++k)
      {
        const KORMathPoint point = ReflectPointAt(curve, k / 200.);
        const KORMathVector radial = point - centre;
        // The spline through the marched points keeps within a fraction of the resolution (1e-3).
        EXPECT_NEAR(std::sqrt(radial.SquareNorm()), radius, 3e-4);
        EXPECT_NEAR(radial * item.direction / radius, std::cos(item.angle), 3e-4);
        length += point.DistanceTo(previous);
        previous = point;
      }
      KORPCurve* pCurve = reflect->GetPCurve();
      ASSERT_NE(pCurve, nullptr);
      EXPECT_NEAR((ReflectPointAt(pCurve, 0.5) - centre) * item.direction / radius, std::cos(item.angle), 3e-4);
    }
    EXPECT_NEAR(length, 2. * M_PI * radius * std::sin(item.angle), 1e-3);
  }
}

// A cylinder of axis z gives the rulings at atan2(dy, dx) +- acos(cos a / |D_xy|), each spanning the
// domain in v and made a line of the parameter plane; a ruling outside the domain is dropped while the
// other stays. Where the two meet (cos a = |D_xy|) there is one ruling, beyond it none. D along the axis, either way, gives the whole surface at a right angle and nothing else.
TEST(KORReflectCurve, CylinderRulingsInClosedForm)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double radius = 1.5;
  const KORMathAxis axis = KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.);
  KORCylinder* whole = container.Cylinder(axis, radius);
  KORCylinder* half = factory->CreateCylinder(axis, radius, -5., 5., 0., M_PI);
  struct Case
  {
    KORCylinder* cylinder;
    KORMathVector direction;
    double angle;
    long rulings;
    long wholeSurfaces;
  };
  const Case cases[] = {{whole, KORMathVector(1., 0., 0.), 1.0, 2, 0},
                        {whole, KORMathVector(1., 1., 1.) / std::sqrt(3.), 1.2, 2, 0},
                        {whole, KORMathVector(0.3, -0.4, 0.) / 0.5, 2.5, 2, 0},
                        {half, KORMathVector(1., 0., 0.), 1.0, 1, 0},
                        {whole, KORMathVector(0., 1., 0.), 0., 1, 0},
                        {whole, KORMathVector(1., 0., 1.) / std::sqrt(2.), 0.1, 0, 0},
                        {whole, KORMathVector(0., 0., 1.), 0.5 * M_PI, 0, 1},
                        {whole, KORMathVector(0., 0., -1.), 0.5 * M_PI, 0, 1},
                        {whole, KORMathVector(0., 0., -1.), 1.0, 0, 0}};
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.angle);
    ReflectOperator reflect = Reflect(factory, item.cylinder, item.direction, item.angle);
    EXPECT_EQ(ReflectWholeSurfaces(*reflect), item.wholeSurfaces);
    ASSERT_EQ(reflect->GetNumberOfPCurves(), item.rulings);
    const double dx = item.direction.GetX(), dy = item.direction.GetY();
    const double spread = std::acos(std::cos(item.angle) / std::hypot(dx, dy));
    reflect->BeginningCurve();
    while (reflect->NextCurve())
    {
      KORPCurve* pCurve = reflect->GetPCurve();
      EXPECT_TRUE(pCurve->IsATypeOf(KORCurveTypeCode::PLine));
      const KORMathPoint low = ReflectPointAt(pCurve, 0.), high = ReflectPointAt(pCurve, 1.);
      EXPECT_NEAR(low.GetZ(), -5., 1e-9);
      EXPECT_NEAR(high.GetZ(), 5., 1e-9);
      EXPECT_NEAR(low.GetX(), high.GetX(), 1e-9);
      EXPECT_NEAR(low.GetY(), high.GetY(), 1e-9);
      // The angle of the ruling is one of the two of the closed form.
      const double theta = std::atan2(low.GetY(), low.GetX());
      const double offset = std::remainder(theta - std::atan2(dy, dx), 2. * M_PI);
      EXPECT_NEAR(std::fabs(offset), spread, 1e-9);
    }
  }
}

// Limits set before the run restrict the domain as a cylinder of that span does: half the turn keeps one
// ruling of two.
TEST(KORReflectCurve, LimitsSetBeforeTheRun)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCylinder* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.);
  KORMathDirection direction(1., 0., 0.);
  ReflectOperator reflect(CreateReflectCurve(factory, cylinder, direction, 1., ADVANCED));
  EXPECT_EQ(reflect->GetNumberOfPCurves(), 0);
  KORSurLimits limits;
  cylinder->GetLimits(limits);
  double uMin, vMin, uMax, vMax;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  KORSurLimits half;
  half.SetExtremities(uMin, vMin, 0.5 * (uMin + uMax), vMax, cylinder->GetParamReference());
  reflect->SetLimits(&half);
  reflect->SetLimits(nullptr);
  reflect->Run();
  ASSERT_EQ(reflect->GetNumberOfPCurves(), 1);
  reflect->BeginningCurve();
  ASSERT_TRUE(reflect->NextCurve());
  const KORMathPoint low = ReflectPointAt(reflect->GetPCurve(), 0.);
  EXPECT_NEAR(std::atan2(low.GetY(), low.GetX()), 1., 1e-9);
}

// A plane whose normal makes the angle with D is one whole-surface solution, read once; another angle
// gives nothing.
TEST(KORReflectCurve, PlaneIsWholeOrNothing)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  ReflectOperator right = Reflect(factory, plane, KORMathVector(1., 0., 0.), 0.5 * M_PI);
  EXPECT_EQ(right->GetNumberOfPCurves(), 0);
  right->BeginningSurface();
  EXPECT_TRUE(right->NextSurface());
  EXPECT_FALSE(right->NextSurface());
  ReflectOperator slanted = Reflect(factory, plane, KORMathVector(1., 0., 0.), 1.);
  EXPECT_EQ(slanted->GetNumberOfPCurves(), 0);
  EXPECT_EQ(ReflectWholeSurfaces(*slanted), 0);
}

// Reading a curve outside the iteration raises; the side is undecided there. A curve along a parallel
// keeps its side from end to end. Without a surface there is no operator.
TEST(KORReflectCurve, ReadingOutsideTheIteration)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 1.);
  ReflectOperator reflect = Reflect(factory, sphere, KORMathVector(0., 0., 1.), 1.);
  reflect->BeginningCurve();
  EXPECT_EQ(KORRaisedBy([&] { reflect->GetCurve(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextCurve", "GetCurve"}}));
  EXPECT_EQ(KORRaisedBy([&] { reflect->GetPCurve(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextCurve", "GetPCurve"}}));
  EXPECT_EQ(reflect->GetSignatureOn(), KORReflectCurveUndecided);
  ASSERT_TRUE(reflect->NextCurve());
  EXPECT_NE(reflect->GetSignatureOn(), KORReflectCurveUndecided);
  KORMathDirection direction(0., 0., 1.);
  EXPECT_EQ(KORRaisedBy([&] { CreateReflectCurve(factory, nullptr, direction, 1.); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORReflectCurve", "KORSurface"}}));
}

// The analytic derivatives of the marched condition and of the loop system agree with differences of
// their values at points of a torus, where every fundamental quantity varies.
TEST(KORReflectCurve, DerivativesMatchDifferences)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORTorus* torus = factory->CreateTorus(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0.5, 0., 1.), 0.3), 3.,
                                         0., 2. * M_PI, 1., 0., 2. * M_PI);
  torus->Lock();
  const KORMathFunctionXY* functions[3] = {nullptr, nullptr, nullptr};
  torus->GetGlobalEquation(functions[0], functions[1], functions[2]);
  KORSurLimits limits;
  torus->GetLimits(limits);
  double uMin, vMin, uMax, vMax;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  const double bounds[4] = {uMin, uMax, vMin, vMax};
  const double direction[3] = {0.48, 0.6, 0.64};
  const KORReflectCurveSystem system(functions, direction, 1.1, bounds);
  const KORReflectNormal condition(functions, direction, std::cos(1.1));
  const KORFunctionInitReflectLoop loop(functions, condition);
  const double h = 1e-6;
  for (const double ratio : {0.13, 0.41, 0.77})
  {
    const double x[2] = {uMin + ratio * (uMax - uMin), vMin + (1. - ratio) * (vMax - vMin)};
    KORExpectJacobianMatchesDifferences<KORMathMxNFullMatrix>(system, x, 1, 2, 1e-6);
    const double u = x[0], v = x[1];
    EXPECT_NEAR(loop.EvalFirstDerivFX(u, v), (loop.EvalF(u + h, v) - loop.EvalF(u - h, v)) / (2. * h), 1e-6);
    EXPECT_NEAR(loop.EvalFirstDerivFY(u, v), (loop.EvalF(u, v + h) - loop.EvalF(u, v - h)) / (2. * h), 1e-6);
    EXPECT_NEAR(loop.EvalFirstDerivGX(u, v), (loop.EvalG(u + h, v) - loop.EvalG(u - h, v)) / (2. * h),
                1e-6 * (1. + std::fabs(loop.EvalFirstDerivGX(u, v))));
    EXPECT_NEAR(loop.EvalFirstDerivGY(u, v), (loop.EvalG(u, v + h) - loop.EvalG(u, v - h)) / (2. * h),
                1e-6 * (1. + std::fabs(loop.EvalFirstDerivGY(u, v))));
  }
  torus->Unlock();
}

// A tabulated cylinder on a circle is searched from its first profile only: the two rulings where the
// normal makes the angle with D, at x = +-R cos a on one side for both, run from end to end.
TEST(KORReflectCurve, TabulatedCylinderRulingsFromTheFirstProfile)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double radius = 1.5, angle = 1.1;
  KORCurve* profile =
    factory->CreateCircle(radius, KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
  KORTabulatedCylinder* tabulated = factory->CreateTabulatedCylinder(profile, KORMathDirection(0., 0., 1.), -2., 3.);
  ReflectOperator reflect = Reflect(factory, tabulated, KORMathVector(1., 0., 0.), angle);
  ASSERT_EQ(reflect->GetNumberOfPCurves(), 2);
  double side = 0.;
  reflect->BeginningCurve();
  while (reflect->NextCurve())
  {
    KORCurve* curve = reflect->GetCurve();
    const KORMathPoint low = ReflectPointAt(curve, 0.), high = ReflectPointAt(curve, 1.);
    EXPECT_NEAR(std::fabs(low.GetZ() - high.GetZ()), 5., 1e-6);
    for (const KORMathPoint& point : {low, ReflectPointAt(curve, 0.5), high})
    {
      EXPECT_NEAR(std::fabs(point.GetX()), radius * std::cos(angle), 1e-6);
      EXPECT_NEAR(std::hypot(point.GetX(), point.GetY()), radius, 1e-6);
    }
    if (side == 0.)
      side = low.GetX();
    EXPECT_GT(side * low.GetX(), 0.);
  }
}

// On a torus of axis z, N.x = cos a holds on two small loops: about the outer equator's point on +x and
// about the inner equator's point on -x (whose normal faces the axis, so +x). Every point of the curves
// has its normal, from the tube's centre, at the angle a with x, and both loops are found, one of them
// inside the domain by the loop search.
TEST(KORReflectCurve, TorusLoopsAboutTheEquators)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double major = 3., minor = 1., angle = 0.3;
  KORTorus* torus = factory->CreateTorus(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), major,
                                         0., 2. * M_PI, minor, 0., 2. * M_PI);
  ReflectOperator reflect = Reflect(factory, torus, KORMathVector(1., 0., 0.), angle);
  ASSERT_GE(reflect->GetNumberOfPCurves(), 2);
  bool outer = false, inner = false;
  reflect->BeginningCurve();
  while (reflect->NextCurve())
  {
    KORCurve* curve = reflect->GetCurve();
    for (int k = 0; k <= 50; ++k)
    {
      const KORMathPoint point = ReflectPointAt(curve, k / 50.);
      const double across = std::hypot(point.GetX(), point.GetY());
      const KORMathPoint tube(major * point.GetX() / across, major * point.GetY() / across, 0.);
      const KORMathVector normal = (point - tube) / minor;
      EXPECT_NEAR(std::sqrt(normal.SquareNorm()), 1., 3e-4);
      EXPECT_NEAR(normal.GetX(), std::cos(angle), 3e-4);
      outer = outer || point.GetX() > major;
      inner = inner || point.GetX() < -major + minor;
    }
  }
  EXPECT_TRUE(outer);
  EXPECT_TRUE(inner);
}

// The side of a curve is the sign of (T x N).D at its ends, computed here from the 3D curve and the
// torus's normal (from the tube's centre). On a quarter of the loop about the outer equator (an
// elliptic region) the side holds from end to end; on the quarter about the inner equator (a saddle)
// T turns from along the tube to around it and the side changes: undecided.
TEST(KORReflectCurve, SideChangesOnASaddle)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double major = 3., minor = 1., angle = 0.3;
  const KORMathVector direction(1., 0., 0.);
  struct Case
  {
    const char* name;
    double corner; // the domain is [corner, corner + 1]^2 in the major and minor angles
    bool changes;
  } const cases[] = {{"outer", 0., false}, {"inner", M_PI, true}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORTorus* torus = factory->CreateTorus(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), major,
                                           c.corner, c.corner + 1., minor, c.corner, c.corner + 1.);
    ReflectOperator reflect = Reflect(factory, torus, direction, angle);
    ASSERT_GE(reflect->GetNumberOfPCurves(), 1);
    reflect->BeginningCurve();
    while (reflect->NextCurve())
    {
      const KORCurve* curve = reflect->GetCurve();
      // (T x N).D over |T| at an end, T pointing along the curve.
      const auto side = [&](double iEnd, double iInside) {
        const KORMathPoint point = ReflectPointAt(curve, iEnd);
        const KORMathVector tangent = (iEnd < iInside ? 1. : -1.) * (ReflectPointAt(curve, iInside) - point);
        const double across = std::hypot(point.GetX(), point.GetY());
        const KORMathPoint tube(major * point.GetX() / across, major * point.GetY() / across, 0.);
        const KORMathVector normal = (point - tube) / minor;
        return ((tangent ^ normal) * direction) / std::sqrt(tangent.SquareNorm());
      };
      const double s1 = side(0., 1e-4), s2 = side(1., 1. - 1e-4);
      // Both ends are on the domain's borders, where T is along one parameter: |s| = sin a.
      EXPECT_NEAR(std::fabs(s1), std::sin(angle), 1e-3);
      EXPECT_NEAR(std::fabs(s2), std::sin(angle), 1e-3);
      EXPECT_EQ(s1 * s2 < 0., c.changes);
      const KORReflectCurveSign expected =
        c.changes ? KORReflectCurveUndecided : s1 > 0. ? KORReflectCurvePositive : KORReflectCurveNegative;
      EXPECT_EQ(reflect->GetSignatureOn(), expected);
    }
  }
}

// On a whole torus the loop about the outer equator's point crosses the seams: its pieces end on them
// and close up in space, each end meeting another's. The sides of the full turns are no poles.
TEST(KORReflectCurve, LoopAcrossTheSeamsClosesUp)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORTorus* torus = factory->CreateTorus(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 3., 0.,
                                         2. * M_PI, 1., 0., 2. * M_PI);
  ReflectOperator reflect = Reflect(factory, torus, KORMathVector(1., 0., 0.), 0.3);
  std::vector<KORMathPoint> ends;
  reflect->BeginningCurve();
  while (reflect->NextCurve())
  {
    const KORCurve* curve = reflect->GetCurve();
    if (ReflectPointAt(curve, 0.5).GetX() > 0.)
      for (const double end : {0., 1.})
        ends.push_back(ReflectPointAt(curve, end));
  }
  ASSERT_GE(ends.size(), 2u);
  for (std::size_t i = 0; i < ends.size(); ++i)
  {
    double nearest = 1e9;
    for (std::size_t j = 0; j < ends.size(); ++j)
      if (j != i)
        nearest = std::min(nearest, ends[i].DistanceTo(ends[j]));
    EXPECT_LT(nearest, 1e-6) << i;
  }
}
