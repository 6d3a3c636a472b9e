#include "KORMaxOffset.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCircle.h"
#include "KORCone.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOREllipse.h"
#include "KORFilletSurface.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeInputError.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPointsND.h"
#include "KORProcOffsetSurface.h"
#include "KORRevolutionSurface.h"
#include "KORResolutionType.h"
#include "KORTabulatedCylinder.h"
#include "KORTorus.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// The point of the surface at a parameter moved by iDistance along the unit normal.
KORMathPoint MaxOffsetTestOffsetPointAt(const KORSurface* iSurface, const KORSurParam& iParam, double iDistance)
{
  KORMathPoint point;
  KORMathVector du, dv;
  iSurface->EvalPoint(iParam, point);
  iSurface->EvalFirstDeriv(iParam, du, dv);
  const KORMathVector normal = du ^ dv;
  return point + (iDistance / std::sqrt(normal.SquareNorm())) * normal;
}

// The same at ratios (iRu, iRv) of the surface's limits.
KORMathPoint MaxOffsetTestOffsetPoint(const KORSurface* iSurface, double iRu, double iRv, double iDistance)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  return MaxOffsetTestOffsetPointAt(iSurface, KORSurParam(iRu, iRv, limits), iDistance);
}

double MaxOffsetTestAxisDistance(const KORMathPoint& iPoint) { return std::hypot(iPoint.GetX(), iPoint.GetY()); }

// A ball of radius r rolling along the helix C(u) = (a cos u, a sin u, b u) (curvature a / (a^2 + b^2)):
// the traces and the arc between them sit at the angles -+p about the principal normal N(u) =
// -(cos u, sin u, 0), towards the helix's axis, in the plane of N and the binormal B(u).
struct MaxOffsetTestHelixFillet
{
  double a = 3., b = 1., radius = 0.5, halfSector = 0.6;

  double Speed() const { return std::hypot(a, b); }
  double Curvature() const { return a / (a * a + b * b); }
  KORMathPoint Centre(double iU) const { return KORMathPoint(a * std::cos(iU), a * std::sin(iU), b * iU); }
  KORMathVector PrincipalNormal(double iU) const { return KORMathVector(-std::cos(iU), -std::sin(iU), 0.); }

  // The point at iDistance from C(u) at the angle iAngle from N, with its first two derivatives in u:
  // its coordinates are A cos u + Q sin u, A sin u - Q cos u and b u + const.
  void Trace(double iDistance, double iAngle, double iU, double oValue[3], double oFirst[3], double oSecond[3]) const
  {
    const double along = a - iDistance * std::cos(iAngle), across = iDistance * b * std::sin(iAngle) / Speed();
    const double c = std::cos(iU), s = std::sin(iU);
    oValue[0] = along * c + across * s, oValue[1] = along * s - across * c;
    oValue[2] = b * iU + iDistance * a * std::sin(iAngle) / Speed();
    oFirst[0] = -along * s + across * c, oFirst[1] = along * c + across * s, oFirst[2] = b;
    oSecond[0] = -oValue[0], oSecond[1] = -oValue[1], oSecond[2] = 0.;
  }

  // iSwap exchanges the traces, which turns the fillet's normal over.
  KORFilletSurface* Create(KORGeoFactory* iFactory, bool iSwap) const
  {
    KORMathSetOfPointsND parameters(1), values(10), first(10), second(10);
    for (int k = 0; k <= 8; ++k)
    {
      const double u = 0.25 * k;
      double value[10], d1[10], d2[10];
      const double side = iSwap ? -1. : 1.;
      Trace(radius, -side * halfSector, u, value, d1, d2);
      Trace(radius, side * halfSector, u, value + 3, d1 + 3, d2 + 3);
      Trace(0., 0., u, value + 6, d1 + 6, d2 + 6);
      value[9] = 2. * halfSector, d1[9] = d2[9] = 0.;
      parameters.AddPoint(&u);
      values.AddPoint(value);
      first.AddPoint(d1);
      second.AddPoint(d2);
    }
    long orientation = 0;
    return iFactory->CreateFilletSurface(&parameters, &values, &first, &second, 0, 3, 6, 9, 1, radius, nullptr,
                                         nullptr, 1, -1, nullptr, nullptr, orientation);
  }
};
} // namespace

// A sphere or a cylinder of radius R can be offset outwards without limit and inwards until the offset
// reaches the centre or the axis: the negative threshold -R, checked against the geometry itself.
TEST(KORMaxOffset, SphereAndCylinderStopAtTheirRadius)
{
  KOROperatorTestContainer container;
  const double sphereRadius = 2., cylinderRadius = 1.5;
  struct Case
  {
    const char* name;
    KORSurface* surface;
    double radius;
  } const cases[] = {
    {"sphere", container.Sphere(KORMathPoint(0., 0., 0.), sphereRadius), sphereRadius},
    {"cylinder", container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), cylinderRadius),
     cylinderRadius},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORMaxOffset offset(container.Factory(), c.surface);
    EXPECT_EQ(offset.GetPositiveFlag(), KORThresholdUnlimited);
    ASSERT_EQ(offset.GetNegativeFlag(), KORThresholdLimited);
    EXPECT_DOUBLE_EQ(offset.GetNegativeThreshold(), -c.radius);
    EXPECT_NEAR(MaxOffsetTestAxisDistance(MaxOffsetTestOffsetPoint(c.surface, 0.3, 0.6, offset.GetNegativeThreshold())),
                0., 1e-12);
    const struct
    {
      double distance;
      bool allowed;
    } distances[] = {{100., true}, {-(c.radius - 0.1), true}, {-(c.radius + 0.1), false}, {-c.radius, false}, {-1e-14, true}};
    for (const auto& d : distances)
    {
      double distance = d.distance;
      EXPECT_EQ(offset.CheckOffset(distance), d.allowed) << d.distance;
    }
    EXPECT_EQ(offset.IsoparametricPatches(-(c.radius - 0.1)), 1);
    EXPECT_EQ(offset.IsoparametricPatches(-(c.radius + 0.1)), 0);
    double limit = 0.;
    EXPECT_EQ(offset.LocalMaxOffset(KORSurParam(0.5, 0.5, offset.GetUVLimits()), -0.5, limit), KORThresholdLimited);
    EXPECT_DOUBLE_EQ(limit, -c.radius);
  }
}

TEST(KORMaxOffset, PlaneAllowsAnyDistanceOnTheWholeDomain)
{
  KOROperatorTestContainer container;
  KORMaxOffset offset(container.Factory(), container.PlaneZ0());
  EXPECT_EQ(offset.GetPositiveFlag(), KORThresholdUnlimited);
  EXPECT_EQ(offset.GetNegativeFlag(), KORThresholdUnlimited);
  for (double distance : {-1e6, 1e6})
    EXPECT_TRUE(offset.CheckOffset(distance));
  ASSERT_EQ(offset.IsoparametricPatches(-50.), 1);
  KORSurLimits* region = nullptr;
  offset.Beginning();
  ASSERT_TRUE(offset.GetNextRegion(&region));
  EXPECT_TRUE(region->IsContaining(offset.GetUVLimits()) && offset.GetUVLimits().IsContaining(*region));
  EXPECT_FALSE(offset.GetNextRegion(&region));
}

// An offset of an offset of a sphere is a sphere of the summed radius: its limits come from the base.
TEST(KORMaxOffset, NestedOffsetsReduceToTheirBase)
{
  KOROperatorTestContainer container;
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 2.);
  KORSurLimits limits;
  sphere->GetLimits(limits);
  KORProcOffsetSurface* once = container.Factory()->CreateProcOffsetSurface(0.5, sphere, limits);
  KORProcOffsetSurface* twice = container.Factory()->CreateProcOffsetSurface(0.25, once, limits);
  KORMaxOffset offset(container.Factory(), twice);
  EXPECT_EQ(offset.GetPositiveFlag(), KORThresholdUnlimited);
  ASSERT_EQ(offset.GetNegativeFlag(), KORThresholdLimited);
  EXPECT_NEAR(offset.GetNegativeThreshold(), -2.75, 1e-12);
  for (const auto& [distance, allowed] : {std::pair{-2.5, true}, std::pair{-3., false}})
  {
    double d = distance;
    EXPECT_EQ(offset.CheckOffset(d), allowed) << distance;
  }
}

// A surface without a closed form goes through the curvature search: a tabulated circle of radius R
// is limited by R on the side that leads to its axis, and unlimited on the other.
TEST(KORMaxOffset, CurvatureSearchFindsTheRadiusOfATabulatedCircle)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double radius = 0.7;
  KORCurve* profile = factory->CreateCircle(
    radius, KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
  KORTabulatedCylinder* tabulated = factory->CreateTabulatedCylinder(profile, KORMathDirection(0., 0., 1.), -2., 3.);
  KORMaxOffset offset(factory, tabulated);
  const bool inwardsPositive = offset.GetPositiveFlag() == KORThresholdLimited;
  EXPECT_EQ(inwardsPositive ? offset.GetNegativeFlag() : offset.GetPositiveFlag(), KORThresholdUnlimited);
  const double threshold = inwardsPositive ? offset.GetPositiveThreshold() : offset.GetNegativeThreshold();
  EXPECT_NEAR(std::fabs(threshold), radius, 1e-6);
  EXPECT_NEAR(MaxOffsetTestAxisDistance(MaxOffsetTestOffsetPoint(tabulated, 0.4, 0.5, threshold)), 0., 1e-6);
  double within = 0.9 * threshold, beyond = 1.1 * threshold, away = -5. * threshold;
  EXPECT_TRUE(offset.CheckOffset(within));
  EXPECT_FALSE(offset.CheckOffset(beyond));
  EXPECT_TRUE(offset.CheckOffset(away));
}

TEST(KORMaxOffset, UnrunSidesAndForeignDomainsAreRefused)
{
  KOROperatorTestContainer container;
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 1.);
  KORMaxOffset offset(container.Factory(), sphere, ADVANCED);
  double distance = -0.5;
  EXPECT_EQ(KORRaisedBy([&] { offset.CheckOffset(distance); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"Run", "CheckOffset"}}));
  EXPECT_EQ(KORRaisedBy([&] { offset.IsoparametricPatches(distance); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"Run", "IsoparametricPatches"}}));
  offset.Run(KORMaxOffsetBoth);
  EXPECT_TRUE(offset.CheckOffset(distance));

  KORSurLimits inside = offset.GetUVLimits();
  double u0, v0, u1, v1;
  inside.GetExtremities(u0, v0, u1, v1);
  inside.SetExtremities(u0, v0, 0.5 * (u0 + u1), v1, inside.GetReference());
  offset.HoldDomain(&inside);
  EXPECT_EQ(offset.GetNegativeFlag(), KORThresholdNotComputed);
  EXPECT_EQ(KORRaisedBy([&] { offset.CheckOffset(distance); }).id, 0x20005u);
  KORSurLimits outside(inside);
  outside.SetExtremities(u0, v0, u1 + 1., v1, inside.GetReference());
  EXPECT_EQ(KORRaisedBy([&] { offset.HoldDomain(&outside); }), (KORRaised{"KORGeoOpeInputError", 0x20004, {" "}}));
}

// Copies own their regions: they outlive the original and its later changes.
TEST(KORMaxOffset, CopiesOwnTheirRegions)
{
  KOROperatorTestContainer container;
  auto original = std::make_unique<KORMaxOffset>(container.Factory(), container.PlaneZ0());
  original->IsoparametricPatches(1.);
  KORMaxOffset copied(*original);
  KORMaxOffset assigned(container.Factory(), container.Sphere(KORMathPoint(0., 0., 0.), 1.));
  assigned = *original;
  original.reset();
  for (KORMaxOffset* offset : {&copied, &assigned})
  {
    KORSurLimits* region = nullptr;
    offset->Beginning();
    ASSERT_TRUE(offset->GetNextRegion(&region));
    EXPECT_TRUE(region->IsContaining(offset->GetUVLimits()));
    EXPECT_EQ(offset->GetPositiveFlag(), KORThresholdUnlimited);
  }
}

// A torus (R, r) offset inwards stops at its core circle (-r); outwards, a patch that holds the inner
// equator stops where that equator reaches the axis (R - r), a patch on the inner half where its end
// nearest the inner equator does (R / |cos a| - r), and a patch on the outer half never.
TEST(KORMaxOffset, TorusPatchesByTheirMinorAngles)
{
  KOROperatorTestContainer container;
  const double major = 3., minor = 1.;
  const struct
  {
    double start, end;
    KORThresholdType positive;
    double threshold;
  } cases[] = {
    {-M_PI, M_PI, KORThresholdLimited, major - minor},
    {2., 3., KORThresholdLimited, -major / std::cos(3.) - minor},
    {-1., 1., KORThresholdUnlimited, 0.},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.start);
    KORTorus* torus = container.Factory()->CreateTorus(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.),
                                                       major, 0., 2. * M_PI, minor, c.start, c.end);
    KORMaxOffset offset(container.Factory(), torus);
    EXPECT_EQ(offset.GetNegativeFlag(), KORThresholdLimited);
    EXPECT_DOUBLE_EQ(offset.GetNegativeThreshold(), -minor);
    ASSERT_EQ(offset.GetPositiveFlag(), c.positive);
    if (c.positive != KORThresholdLimited)
      continue;
    EXPECT_NEAR(offset.GetPositiveThreshold(), c.threshold, 1e-12);
    // The end of the patch nearest the inner equator lands on the axis.
    EXPECT_NEAR(MaxOffsetTestAxisDistance(MaxOffsetTestOffsetPoint(torus, 0.3, 1., c.threshold)),
                0., 1e-9);
    // Farther, the band about the inner equator whose offset passes the axis is cut out: inside the
    // domain the regions end where the offset reaches the axis.
    const double beyond = c.threshold + 0.5;
    ASSERT_EQ(offset.IsoparametricPatches(beyond), 1);
    double u0, v0, u1, v1, ru0, rv0, ru1, rv1;
    offset.GetUVLimits().GetExtremities(u0, v0, u1, v1);
    KORSurLimits* region = nullptr;
    offset.Beginning();
    ASSERT_TRUE(offset.GetNextRegion(&region));
    region->GetExtremities(ru0, rv0, ru1, rv1);
    EXPECT_LT(rv1 - rv0, v1 - v0 - 0.1);
    for (const double end : {rv0, rv1})
      if (end > v0 + 1e-9 && end < v1 - 1e-9)
      {
        EXPECT_NEAR(MaxOffsetTestAxisDistance(MaxOffsetTestOffsetPointAt(torus, KORSurParam(u0, end, region->GetStartParam()), beyond)), 0., 1e-9);
      }
  }
}

// A cone offset against its normal collapses where the normal line from its narrow end meets the axis;
// the other side is free.
TEST(KORMaxOffset, ConeStopsWhereItsNormalsMeetTheAxis)
{
  KOROperatorTestContainer container;
  KORCone* cone = container.Factory()->CreateCone(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.,
                                                  0.6, 0., 2. * M_PI, 0.5, 2.);
  KORMaxOffset offset(container.Factory(), cone);
  const bool againstNormal = offset.GetNegativeFlag() == KORThresholdLimited;
  ASSERT_EQ(againstNormal ? offset.GetPositiveFlag() : offset.GetNegativeFlag(), KORThresholdUnlimited);
  const double threshold = againstNormal ? offset.GetNegativeThreshold() : offset.GetPositiveThreshold();
  EXPECT_NEAR(MaxOffsetTestAxisDistance(MaxOffsetTestOffsetPoint(cone, 0.3, 0., threshold)), 0., 1e-9);
  double within = 0.9 * threshold, beyond = 1.1 * threshold;
  EXPECT_TRUE(offset.CheckOffset(within));
  EXPECT_FALSE(offset.CheckOffset(beyond));
}

// A tabulated ellipse (a > b) offset inwards by b^2/a < |d| < a^2/b is regular only where the profile's
// curvature ab / (a^2 sin^2 t + b^2 cos^2 t)^(3/2) stays below 1/|d|: the regions end where it equals it.
TEST(KORMaxOffset, TabulatedEllipseSplitsWhereItsCurvatureReachesTheDistance)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double a = 2., b = 1.;
  KORCurve* profile = factory->CreateEllipse(
    a, b, KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
  KORTabulatedCylinder* tabulated = factory->CreateTabulatedCylinder(profile, KORMathDirection(0., 0., 1.), 0., 1.);
  KORMaxOffset offset(factory, tabulated);
  const bool inwardsPositive = offset.GetPositiveFlag() == KORThresholdLimited;
  const double threshold = inwardsPositive ? offset.GetPositiveThreshold() : offset.GetNegativeThreshold();
  EXPECT_NEAR(std::fabs(threshold), b * b / a, 1e-6);
  const double distance = (inwardsPositive ? 1. : -1.) * 1.5;
  const long count = offset.IsoparametricPatches(distance);
  ASSERT_GE(count, 2);
  const auto curvatureAt = [&](double iU, double iV) {
    KORMathPoint point;
    tabulated->EvalPoint(KORSurParam(iU, iV, offset.GetUVLimits().GetStartParam()), point);
    const double t = std::atan2(point.GetY() / b, point.GetX() / a);
    const double s = std::sin(t), c = std::cos(t);
    return a * b / std::pow(a * a * s * s + b * b * c * c, 1.5);
  };
  double u0, v0, u1, v1;
  offset.GetUVLimits().GetExtremities(u0, v0, u1, v1);
  KORSurLimits* region = nullptr;
  offset.Beginning();
  while (offset.GetNextRegion(&region))
  {
    double ru0, rv0, ru1, rv1;
    region->GetExtremities(ru0, rv0, ru1, rv1);
    EXPECT_LT(curvatureAt(0.5 * (ru0 + ru1), rv0), 1. / 1.5);
    for (const double end : {ru0, ru1})
      if (end > u0 + 1e-9 && end < u1 - 1e-9)
      {
        EXPECT_NEAR(curvatureAt(end, rv0), 1. / 1.5, 1e-6) << end;
      }
  }
}

// A torus on a left-handed frame has its normal turned inwards: its sides, thresholds and regions are
// those of the right-handed torus with the distance negated.
TEST(KORMaxOffset, LeftHandedTorusMirrorsTheRightHandedOne)
{
  KOROperatorTestContainer container;
  const double major = 3., minor = 1.;
  const KORMathAxis right = KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.);
  const KORMathAxis left(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                         KORMathVector(0., 0., -1.));
  KORMaxOffset rightOffset(container.Factory(), container.Factory()->CreateTorus(right, major, 0., 2. * M_PI, minor, 2., 3.));
  KORMaxOffset leftOffset(container.Factory(), container.Factory()->CreateTorus(left, major, 0., 2. * M_PI, minor, 2., 3.));
  EXPECT_EQ(leftOffset.GetPositiveFlag(), rightOffset.GetNegativeFlag());
  EXPECT_EQ(leftOffset.GetNegativeFlag(), rightOffset.GetPositiveFlag());
  EXPECT_DOUBLE_EQ(leftOffset.GetPositiveThreshold(), -rightOffset.GetNegativeThreshold());
  EXPECT_DOUBLE_EQ(leftOffset.GetNegativeThreshold(), -rightOffset.GetPositiveThreshold());
  // Inwards past the core circle, outwards short of and past the axis.
  for (double d : {1.5, 0.5, -0.5, -2.5})
  {
    SCOPED_TRACE(d);
    const long count = rightOffset.IsoparametricPatches(-d);
    ASSERT_EQ(leftOffset.IsoparametricPatches(d), count);
    KORSurLimits *mirrored = nullptr, *expected = nullptr;
    leftOffset.Beginning();
    rightOffset.Beginning();
    while (rightOffset.GetNextRegion(&expected))
    {
      ASSERT_TRUE(leftOffset.GetNextRegion(&mirrored));
      double e[4], m[4];
      expected->GetExtremities(e[0], e[1], e[2], e[3]);
      mirrored->GetExtremities(m[0], m[1], m[2], m[3]);
      for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(m[i], e[i], 1e-12) << i;
    }
  }
}

// Near the cone's apex, a degenerate side, the curvature is taken a fixed step off the point; a point
// farther than the resolution from the apex keeps its own curvature. The limit is the distance along
// the normal to the axis, where the curvature's centre lies.
TEST(KORMaxOffset, LocalLimitStepsOffTheApexOnlyNearIt)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis axis = KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.);
  KORCone* cone = factory->CreateCone(axis, 1., 0.6, 0., 2. * M_PI, 0., 2.);
  KORMathPoint apex;
  cone->GetApex(apex);
  KORSurParam atApex;
  ASSERT_NE(cone->GetParam(apex, atApex), KORSurface::KORNoSolution);
  KORSurLimits limits;
  cone->GetLimits(limits);
  double u0, v0, u1, v1;
  limits.GetExtremities(u0, v0, u1, v1);
  v0 = atApex.GetParamV();
  limits.SetExtremities(u0, std::min(v0, v1), u1, std::max(v0, v1), limits.GetReference());
  KORMaxOffset offset(factory, cone, ADVANCED);
  offset.HoldDomain(&limits);
  offset.Run(KORMaxOffsetBoth);
  KORMathPoint corners[2];
  cone->EvalPoint(KORSurParam(u0, v0, limits.GetStartParam()), corners[0]);
  cone->EvalPoint(KORSurParam(0.5 * (u0 + u1), v0, limits.GetStartParam()), corners[1]);
  ASSERT_LT(corners[0].SquareDistanceTo(corners[1]), 1e-24);
  const double r = factory->GetResolution(KORResolutionC0), step = std::pow(KOREpsilon, 0.25);
  ASSERT_LT(0.5 * step, r);
  // Off the apex towards the cone's far end.
  const double sign = v1 > v0 ? 1. : -1.;
  const struct
  {
    double from, at;
  } cases[] = {{0., step}, {0.5 * step, 1.5 * step}, {4. * r, 4. * r}};
  const double u = 0.3 * (u1 - u0) + u0;
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.from);
    double limit = 0.;
    const KORSurParam from(u, v0 + sign * c.from, limits.GetStartParam());
    if (offset.LocalMaxOffset(from, 1., limit) != KORThresholdLimited)
    {
      ASSERT_EQ(offset.LocalMaxOffset(from, -1., limit), KORThresholdLimited);
    }
    EXPECT_NEAR(MaxOffsetTestAxisDistance(MaxOffsetTestOffsetPointAt(cone, KORSurParam(u, v0 + sign * c.at, limits.GetStartParam()), limit)),
                0., 1e-9);
  }
}

// A constant fillet along a helix of curvature k: offset towards the ball's centre it stops at the
// radius r; offset away from it, it stops where the tube about the helix meets the helix's focal axis,
// 1/(k cos p) - r at the angle p from the principal normal, so 1/k - r over a sector that holds p = 0.
// Both orientations of the fillet, with the side towards the centre read from the geometry.
TEST(KORMaxOffset, ConstantFilletStopsAtItsCentreAndAtTheHelixFocalAxis)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const MaxOffsetTestHelixFillet helix;
  const double r = helix.radius, k = helix.Curvature(), focal = 1. / k - r;
  for (const bool swap : {false, true})
  {
    SCOPED_TRACE(swap);
    KORFilletSurface* fillet = helix.Create(factory, swap);
    ASSERT_TRUE(fillet->HasAConstantRadius());
    // Neither a line nor a circle of centres: no canonical surface stands for it.
    ASSERT_TRUE(fillet->GetGeometricRep()->IsATypeOf(KORSurfaceTypeCode::GenericFillet));
    KORSurLimits limits;
    fillet->GetLimits(limits);
    const KORSurParam at(0.5, 0.2, limits);
    KORMathPoint point;
    fillet->EvalPoint(at, point);
    KORMathDirection unit;
    fillet->EvalNormal(at, unit);
    const KORMathVector normal(unit.GetX(), unit.GetY(), unit.GetZ());
    // The ball's centre is on the helix, r behind or ahead of the point along the normal.
    const KORMathPoint behind = point - r * normal;
    const bool outward = std::fabs(std::hypot(behind.GetX(), behind.GetY()) - helix.a) < 1e-6;
    const KORMathPoint centre = outward ? behind : point + r * normal;
    ASSERT_NEAR(std::hypot(centre.GetX(), centre.GetY()), helix.a, 1e-6);
    EXPECT_EQ(fillet->GetSurfaceOrientation() >= 1, !outward);
    const double cosAngle = ((point - centre) / r) * KORMathVector(-centre.GetX() / helix.a, -centre.GetY() / helix.a, 0.);

    KORMaxOffset offset(factory, fillet);
    ASSERT_EQ(offset.GetPositiveFlag(), KORThresholdLimited);
    ASSERT_EQ(offset.GetNegativeFlag(), KORThresholdLimited);
    const double towardsCentre = outward ? -1. : 1.;
    EXPECT_DOUBLE_EQ(outward ? offset.GetNegativeThreshold() : offset.GetPositiveThreshold(), towardsCentre * r);
    EXPECT_NEAR(outward ? offset.GetPositiveThreshold() : offset.GetNegativeThreshold(), -towardsCentre * focal,
                1e-4 * focal);
    const struct
    {
      double distance;
      bool allowed;
    } distances[] = {{0.9 * r, true}, {r - 1e-4, false}, {1.1 * r, false}, {-0.9 * focal, true}, {-1.1 * focal, false}};
    for (const auto& d : distances)
    {
      double distance = towardsCentre * d.distance;
      EXPECT_EQ(offset.CheckOffset(distance), d.allowed) << d.distance;
      EXPECT_EQ(offset.IsoparametricPatches(towardsCentre * d.distance), d.allowed ? 1 : 0) << d.distance;
    }
    double limit = 0.;
    EXPECT_EQ(offset.LocalMaxOffset(at, towardsCentre * 0.1, limit), KORThresholdLimited);
    EXPECT_NEAR(limit, towardsCentre * r, 1e-9);
    EXPECT_EQ(offset.LocalMaxOffset(at, -towardsCentre * 0.1, limit), KORThresholdLimited);
    EXPECT_NEAR(limit, -towardsCentre * (1. / (k * cosAngle) - r), 1e-3);

    KORMaxOffset oneSide(factory, fillet, ADVANCED);
    oneSide.Run(outward ? KORMaxOffsetNegative : KORMaxOffsetPositive);
    EXPECT_EQ(outward ? oneSide.GetPositiveFlag() : oneSide.GetNegativeFlag(), KORThresholdNotComputed);
    EXPECT_DOUBLE_EQ(outward ? oneSide.GetNegativeThreshold() : oneSide.GetPositiveThreshold(), towardsCentre * r);
  }
}

// A circle of radius p at R from the axis, revolved: offset into the tube it stops at p, offset towards
// the axis at R - p, where the inner equator reaches it. Beyond that the profile is cut where the
// parallel's curvature -cos t / (R + p cos t) reaches 1/|d|, so cos t = -R / (|d| + p) at the cuts.
TEST(KORMaxOffset, RevolvedCircleStopsInItsTubeAndAtTheAxis)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double major = 3., minor = 1.;
  KORCurve* profile = factory->CreateCircle(
    minor, KORMathPlane(KORMathPoint(major, 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.)));
  KORRevolutionSurface* revolved = factory->CreateRevolutionSurface(
    profile, KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 0., 2. * M_PI);
  KORMaxOffset offset(factory, revolved);
  ASSERT_EQ(offset.GetPositiveFlag(), KORThresholdLimited);
  ASSERT_EQ(offset.GetNegativeFlag(), KORThresholdLimited);
  const double towardsAxis = offset.GetPositiveThreshold() > 1.5 ? 1. : -1.;
  EXPECT_NEAR(towardsAxis > 0. ? offset.GetPositiveThreshold() : offset.GetNegativeThreshold(),
              towardsAxis * (major - minor), 1e-6);
  EXPECT_NEAR(towardsAxis > 0. ? offset.GetNegativeThreshold() : offset.GetPositiveThreshold(), -towardsAxis * minor,
              1e-6);
  const double distance = 2.5;
  ASSERT_EQ(offset.IsoparametricPatches(towardsAxis * distance), 2);
  double u0, v0, u1, v1;
  offset.GetUVLimits().GetExtremities(u0, v0, u1, v1);
  const auto cosAt = [&](double iU) {
    KORMathPoint point;
    revolved->EvalPoint(KORSurParam(iU, 0.5 * (v0 + v1), offset.GetUVLimits().GetStartParam()), point);
    return (std::hypot(point.GetX(), point.GetY()) - major) / minor;
  };
  long cuts = 0;
  KORSurLimits* region = nullptr;
  offset.Beginning();
  while (offset.GetNextRegion(&region))
  {
    double ru0, rv0, ru1, rv1;
    region->GetExtremities(ru0, rv0, ru1, rv1);
    EXPECT_GT(cosAt(0.5 * (ru0 + ru1)), -major / (distance + minor));
    for (const double end : {ru0, ru1})
      if (end > u0 + 1e-9 && end < u1 - 1e-9)
      {
        ++cuts;
        EXPECT_NEAR(cosAt(end), -major / (distance + minor), 1e-6) << end;
      }
  }
  EXPECT_EQ(cuts, 2);
}

// Half an oblate spheroid (a > b) revolved from its pole: offset inwards by b^2/a < |d| < a^2/b it is
// regular from the pole down to where the meridian's curvature ab / (a^2 sin^2 t + b^2 cos^2 t)^(3/2)
// reaches 1/|d|; that region runs to the pole itself, though the search keeps off it.
TEST(KORMaxOffset, RegionsReachThePoleOfARevolvedProfile)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double a = 2., b = 1., distance = 1.;
  KORCurve* profile = factory->CreateEllipse(
    a, b, KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.)));
  KORCrvLimits whole;
  profile->GetLimits(whole);
  const KORCrvLimits quarter(KORCrvParam(0., whole), KORCrvParam(0.25, whole), KORNoVerification);
  unsigned char reversed = 0;
  KORRevolutionSurface* revolved = factory->CreateRevolutionSurface(
    profile, quarter, KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 0., 2. * M_PI, reversed);
  KORMaxOffset offset(factory, revolved);
  const bool inwardsPositive = offset.GetPositiveFlag() == KORThresholdLimited;
  EXPECT_NEAR(std::fabs(inwardsPositive ? offset.GetPositiveThreshold() : offset.GetNegativeThreshold()), b * b / a,
              1e-6);
  ASSERT_EQ(offset.IsoparametricPatches(inwardsPositive ? distance : -distance), 1);
  double u0, v0, u1, v1;
  offset.GetUVLimits().GetExtremities(u0, v0, u1, v1);
  KORSurLimits* region = nullptr;
  offset.Beginning();
  ASSERT_TRUE(offset.GetNextRegion(&region));
  double ru0, rv0, ru1, rv1;
  region->GetExtremities(ru0, rv0, ru1, rv1);
  const auto pointAt = [&](double iU) {
    KORMathPoint point;
    revolved->EvalPoint(KORSurParam(iU, v0, offset.GetUVLimits().GetStartParam()), point);
    return point;
  };
  const double sine2 = (std::pow(a * b * distance, 2. / 3.) - b * b) / (a * a - b * b);
  const bool poleAtStart = std::hypot(pointAt(u0).GetX(), pointAt(u0).GetY()) < 1e-9;
  ASSERT_LT(std::hypot(pointAt(poleAtStart ? u0 : u1).GetX(), pointAt(poleAtStart ? u0 : u1).GetY()), 1e-9);
  EXPECT_EQ(poleAtStart ? ru0 : ru1, poleAtStart ? u0 : u1);
  const KORMathPoint cut = pointAt(poleAtStart ? ru1 : ru0);
  EXPECT_NEAR(std::hypot(cut.GetX(), cut.GetY()), a * std::sqrt(1. - sine2), 1e-6);
}
