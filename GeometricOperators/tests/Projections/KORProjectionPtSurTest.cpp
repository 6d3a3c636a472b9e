#include "KORCreateProjection.h"
#include "KORProjPtSurGen.h"
#include "KORProjectionPtSurImp.h"
#include "KORProjectionPtSurMk2.h"

#include "Distances/KORDistanceTestGeometry.h"
#include "PointSurface/KORPtSurTestSupport.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORSurfacesOfEveryKind.h"
#include "KORChildProcess.h"

#include "KORCartesianPoint.h"
#include "KORMathDirection.h"
#include "KORPointOnSurface.h"
#include "KORProcOffsetSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace
{
struct Foot
{
  KORSurParam param;
  double distance;
};

// Every foot an operator reports, in its order.
std::vector<Foot> FeetOf(KORProjectionPtSur& ioProjection)
{
  std::vector<Foot> feet;
  ioProjection.BeginningPoint();
  while (ioProjection.NextPoint())
    feet.push_back({ioProjection.GetParam(), ioProjection.GetDistance()});
  return feet;
}

// The operator of the creation function, in BASIC mode, on iSurface within iLimits (null: its own).
KORProjectionPtSur* Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface,
                            const KORMathDirection* iDirection = nullptr, KORSurLimits* iLimits = nullptr)
{
  KORCartesianPoint* point = iFactory->CreateCartesianPoint(iPoint);
  KORProjectionPtSur* projection =
    CreateProjection(iFactory, point, iSurface, const_cast<KORMathDirection*>(iDirection), ADVANCED);
  projection->UseLimits(iLimits);
  projection->Run();
  return projection;
}
} // namespace

// S(u, v) projected onto its own surface gives back (u, v): inside, on a border, on a seam and at a
// pole (where v alone comes back), through the creation function's variant and through the engine.
TEST(KORProjectionPtSur, SurfacePointGivesBackItsParameters)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  auto surfaces = KORSurfacesOfEveryKind(container);
  KORSurface* wavy = surfaces.back().second;
  surfaces.push_back({"procedural offset", factory->CreateProcOffsetSurface(0.3, wavy, wavy->GetLimits())});
  for (const auto& [what, surface] : surfaces)
  {
    KORSurLimits limits = KORBoundedLimits(surface);
    double umin, vmin, umax, vmax;
    limits.GetExtremities(umin, vmin, umax, vmax);
    for (const auto& [ru, rv] : {std::pair{0.3, 0.6}, {0., 0.5}, {0.5, 0.}, {1., 1.}, {0.77, 1.}, {0.5, 0.5}})
    {
      const KORSurParam param = surface->CreateParam(umin + ru * (umax - umin), vmin + rv * (vmax - vmin));
      const KORMathPoint point = surface->EvalPoint(param);
      KORMathVector du, dv;
      surface->EvalFirstDeriv(param, du, dv);
      const bool pole = du.Norm() < 1e-10;
      KORCartesianPoint* cartesian = factory->CreateCartesianPoint(point);
      KORProjectionPtSurImp engine(factory, cartesian, surface, nullptr);
      engine.UseLimits(&limits);
      engine.Run();
      KORProjectionPtSur* variant = Project(factory, point, surface, nullptr, &limits);
      for (KORProjectionPtSur* projection : {static_cast<KORProjectionPtSur*>(&engine), variant})
      {
        bool back = false;
        for (const Foot& foot : FeetOf(*projection))
        {
          const bool here = foot.distance < 1e-10;
          back = back || (here && (foot.param.DistanceTo(param) < 1e-10 ||
                                   (pole && std::fabs(foot.param.GetParamV() - param.GetParamV()) < 1e-10)));
        }
        EXPECT_TRUE(back) << what << " " << ru << " " << rv << (projection == variant ? " variant" : " engine");
      }
      Remove(variant);
    }
  }
}

// Off a free-form surface: each foot's segment to the point is normal to the surface, the feet of the
// variant and of the engine are the same, and no Newton-refined point of a dense grid is nearer.
TEST(KORProjectionPtSur, FreeFormFeetAreNormalAndHoldTheNearest)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* wavy = KORWavySurface(factory, 6);
  KORSurface* shell = factory->CreateProcOffsetSurface(0.4, wavy, wavy->GetLimits());
  for (KORSurface* surface : {wavy, shell})
    for (const KORMathPoint& point : {KORMathPoint(2.4, 3.3, 1.5), KORMathPoint(3.1, 2.2, -1.2), KORMathPoint(4.5, 4.2, 0.3)})
    {
      KORProjectionPtSur* variant = Project(factory, point, surface);
      const std::vector<Foot> feet = FeetOf(*variant);
      ASSERT_FALSE(feet.empty());
      double nearest = 1e300;
      for (const Foot& foot : feet)
      {
        const KORMathVector toPoint = point - surface->EvalPoint(foot.param);
        EXPECT_NEAR(toPoint.Norm(), foot.distance, 1e-12);
        EXPECT_LT((toPoint ^ surface->EvalNormal(foot.param)).Norm(), 1e-9);
        nearest = std::min(nearest, foot.distance);
      }
      EXPECT_LT(nearest, KORGridNewtonMinimumDistance(surface, point, 40) + 1e-9);
      KORCartesianPoint* cartesian = factory->CreateCartesianPoint(point);
      KORProjectionPtSurImp engine(factory, cartesian, surface, nullptr);
      engine.SetInteriorSolutions(1);
      engine.Run();
      const std::vector<Foot> engineFeet = FeetOf(engine);
      ASSERT_EQ(engineFeet.size(), feet.size());
      for (const Foot& foot : engineFeet)
      {
        double closest = 1e300;
        for (const Foot& other : feet)
          closest = std::min(closest, other.param.DistanceTo(foot.param));
        EXPECT_LT(closest, 1e-10);
      }
      Remove(variant);
    }
}

// Points drawn above, below and beside a wavy surface: every foot that Newton's method finds from a
// dense grid is among the operator's feet, each of which lies on the normal.
TEST(KORProjectionPtSur, EveryGridFootOfRandomPointsIsFound)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* wavy = KORWavySurface(factory, 6);
  std::mt19937 random(20261215);
  std::uniform_real_distribution<double> across(-1.0, 7.0), height(-2.5, 2.5);
  for (int k = 0; k < 40; ++k)
  {
    const KORMathPoint point(across(random), across(random), height(random));
    SCOPED_TRACE(testing::Message() << point.GetX() << ", " << point.GetY() << ", " << point.GetZ());
    KORProjectionPtSur* projection = Project(factory, point, wavy);
    const std::vector<Foot> feet = FeetOf(*projection);
    for (const Foot& foot : feet)
    {
      const KORMathVector toPoint = point - wavy->EvalPoint(foot.param);
      EXPECT_LT((toPoint ^ wavy->EvalNormal(foot.param)).Norm(), 1e-9);
    }
    for (const KORSurParam& truth : KORGridNewtonFeet(wavy, point, 36, 1e-6))
      EXPECT_TRUE(std::any_of(feet.begin(), feet.end(), [&](const Foot& f) { return f.param.DistanceTo(truth) < 1e-7; }))
        << "missed " << truth.GetParamU() << ", " << truth.GetParamV();
    Remove(projection);
  }
}

// With the borders searched, a foot on a border or at a corner is reported once, by the operator and
// by the engine; a border point that is only the nearest of the domain, off the normal, is not.
TEST(KORProjectionPtSur, BorderFeetOnTheNormalOnly)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* wavy = KORWavySurface(factory, 6);
  KORSurLimits domain;
  domain.SetExtremities(1., 1., 5., 5., wavy->GetParamReference());
  struct Case
  {
    const char* what;
    KORSurParam at;
    double sideways;
    long found;
  };
  const Case cases[] = {
    {"border", wavy->CreateParam(5., 3.3), 0., 1},
    {"corner", wavy->CreateParam(1., 5.), 0., 1},
    {"beyond a border", wavy->CreateParam(5., 3.3), 0.4, 0},
  };
  for (const Case& k : cases)
  {
    KORMathVector du, dv;
    wavy->EvalFirstDeriv(k.at, du, dv);
    du.Normalize();
    const KORMathPoint point =
      wavy->EvalPoint(k.at) + 0.3 * KORMathVector(wavy->EvalNormal(k.at)) + k.sideways * du;
    KORCartesianPoint* cartesian = factory->CreateCartesianPoint(point);
    KORProjectionPtSur* variant =
      CreateProjection(factory, cartesian, wavy, static_cast<KORMathDirection*>(nullptr), ADVANCED);
    KORProjectionPtSurImp engine(factory, cartesian, wavy, nullptr);
    for (KORProjectionPtSur* projection : {variant, static_cast<KORProjectionPtSur*>(&engine)})
    {
      projection->UseLimits(&domain);
      projection->SetInteriorSolutions(0);
      projection->Run();
      long found = 0;
      for (const Foot& foot : FeetOf(*projection))
        found += wavy->EvalPoint(foot.param).DistanceTo(wavy->EvalPoint(k.at)) < 1e-6;
      EXPECT_EQ(found, k.found) << k.what << (projection == variant ? " variant" : " engine");
    }
    Remove(variant);
  }
}

// A foot on a knot line, which both patches beside it reach, is reported once.
TEST(KORProjectionPtSur, FootOnAKnotLineOnce)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* wavy = KORWavySurface(factory, 6);
  const KORSurParam knot = wavy->CreateParam(2.0, 3.0);
  const KORMathPoint point = wavy->EvalPoint(knot) + 0.05 * KORMathVector(wavy->EvalNormal(knot));
  KORProjectionPtSur* projection = Project(factory, point, wavy);
  long near = 0;
  for (const Foot& foot : FeetOf(*projection))
    near += foot.param.DistanceTo(knot) < 1e-6;
  EXPECT_EQ(near, 1);
  Remove(projection);
}

// Planes in closed form: the normal foot, the foot along a direction at the length travelled, a foot
// just outside the domain moved onto it, one farther out refused; along a direction parallel to the
// plane only a point of the plane projects (onto itself).
TEST(KORProjectionPtSur, PlaneInClosedForm)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* plane = container.PlaneZ0();
  const double resolution = container.Resolution();
  const KORMathDirection slanted(0., 0.6, -0.8), flat(1., 0., 0.);
  KORSurLimits unit;
  unit.SetExtremities(0., 0., 1., 1., plane->GetParamReference());
  // Two above the plane at (u, v) of its parameters.
  const auto above = [&](double iU, double iV) { return plane->EvalPoint(plane->CreateParam(iU, iV)) + KORMathVector(0., 0., 2.); };
  const auto on = [&](double iU, double iV) { return plane->EvalPoint(plane->CreateParam(iU, iV)); };
  struct Case
  {
    const char* what;
    KORMathPoint point;
    const KORMathDirection* direction;
    KORSurLimits* limits;
    long count;
    KORMathPoint foot;
  };
  const Case cases[] = {
    {"normal", {0.3, 0.4, 2.}, nullptr, nullptr, 1, {0.3, 0.4, 0.}},
    {"slanted", {0.3, 0.4, 2.}, &slanted, nullptr, 1, {0.3, 1.9, 0.}},
    {"just outside", above(1. + 0.5 * resolution, 0.4), nullptr, &unit, 1, on(1., 0.4)},
    {"outside", above(1. + 3. * resolution, 0.4), nullptr, &unit, 0, {}},
    {"parallel, off", {0.3, 0.4, 2.}, &flat, nullptr, 0, {}},
    {"parallel, on", {0.3, 0.4, 0.}, &flat, nullptr, 1, {0.3, 0.4, 0.}},
  };
  for (const Case& k : cases)
  {
    KORProjectionPtSur* projection = Project(factory, k.point, plane, k.direction, k.limits);
    const std::vector<Foot> feet = FeetOf(*projection);
    ASSERT_EQ(static_cast<long>(feet.size()), k.count) << k.what;
    if (k.count)
    {
      const KORMathPoint foot = plane->EvalPoint(feet[0].param);
      EXPECT_LT(foot.DistanceTo(k.foot), 1e-12) << k.what;
      EXPECT_NEAR(feet[0].distance, foot.DistanceTo(k.point), 1e-12) << k.what;
    }
    Remove(projection);
  }
}

// Cylinders in closed form: off the axis the near foot at |rho - R| then the far one at rho + R; on the
// seam the near foot at both ends of the angles; on the axis one curve solution and no point; beyond
// the length nothing.
TEST(KORProjectionPtSur, CylinderInClosedForm)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* cylinder = container.Cylinder(KORPtSurAxisZ(), 2.);
  struct Case
  {
    const char* what;
    KORMathPoint point;
    std::vector<double> distances;
    long curves;
  };
  const Case cases[] = {
    {"off the axis", {0., 3., 1.}, {1., 5.}, 0},
    {"inside", {0.6, -0.8, 1.}, {1., 3.}, 0},
    {"on the seam", {3., 0., 1.}, {1., 1., 5.}, 0},
    {"on the axis", {0., 0., 1.}, {}, 1},
    {"beyond the length", {0., 3., 6.}, {}, 0},
  };
  for (const Case& k : cases)
  {
    KORProjectionPtSur* projection = Project(factory, k.point, cylinder);
    const std::vector<Foot> feet = FeetOf(*projection);
    ASSERT_EQ(feet.size(), k.distances.size()) << k.what;
    for (std::size_t i = 0; i < feet.size(); ++i)
    {
      EXPECT_NEAR(feet[i].distance, k.distances[i], 1e-12) << k.what;
      EXPECT_NEAR(cylinder->EvalPoint(feet[i].param).DistanceTo(k.point), k.distances[i], 1e-12) << k.what;
    }
    EXPECT_EQ(projection->GetNumberOfCurves(), k.curves) << k.what;
    projection->BeginningCurve();
    EXPECT_FALSE(static_cast<KORProjectionPtSurMk2*>(projection)->NextCurve()) << k.what;
    Remove(projection);
  }
}

// Along a direction on a free-form surface the foot lies straight below the point; the getters need a
// current point and name the call to make first; no run stores a surface result; a second run starts
// empty; null inputs are refused.
TEST(KORProjectionPtSur, DirectionGettersAndInputs)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* wavy = KORWavySurface(factory, 6);
  const KORMathDirection down(0., 0., -1.);
  const KORMathPoint point(2.3, 3.7, 5.);
  KORProjectionPtSur* projection = Project(factory, point, wavy, &down);
  const std::vector<Foot> feet = FeetOf(*projection);
  ASSERT_EQ(feet.size(), 1u);
  const KORMathPoint foot = wavy->EvalPoint(feet[0].param);
  EXPECT_NEAR(foot.GetX(), 2.3, 1e-10);
  EXPECT_NEAR(foot.GetY(), 3.7, 1e-10);
  EXPECT_NEAR(feet[0].distance, 5. - foot.GetZ(), 1e-10);

  projection->Run();
  EXPECT_EQ(projection->GetNumberOfPoints(), 1);
  const std::vector<std::pair<std::function<void()>, KORRaised>> misuses = {
    {[&] { projection->GetParam(); }, {"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetParam"}}},
    {[&] { projection->GetDistance(); }, {"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetDistance"}}},
    {[&] { projection->GetCartesianPoint(); },
     {"KORGeoOpeInputError", 0x20005, {"CartesianPoint", "GetCartesianPoint"}}},
    {[&] { projection->GetPointOnSurface(); },
     {"KORGeoOpeInputError", 0x20005, {"PointOnSurface", "GetPointOnSurface"}}},
    {[&] { projection->GetSurfaceLimits(); },
     {"KORGeoOpeInputError", 0x20005, {"ListOfPointOnSurface", "GetSurfaceBoundary"}}},
  };
  for (const auto& [call, raised] : misuses)
    EXPECT_EQ(KORRaisedBy(call), raised);
  ASSERT_TRUE(projection->NextPoint());
  KORMathPoint handed;
  projection->GetCartesianPoint()->GetMathPoint(handed);
  EXPECT_LT(handed.DistanceTo(foot), 1e-12);
  projection->GetPointOnSurface()->GetMathPoint(handed);
  EXPECT_LT(handed.DistanceTo(foot), 1e-12);
  EXPECT_FALSE(projection->NextSurface());
  Remove(projection);

  KORCartesianPoint* cartesian = factory->CreateCartesianPoint(point);
  EXPECT_EQ(KORRaisedBy([&] { CreateProjection(factory, cartesian, static_cast<KORSurface*>(nullptr), nullptr); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORProjectionPtSur", "KORSurface"}}));
  EXPECT_EQ(KORRaisedBy([&] { CreateProjection(factory, static_cast<KORPoint*>(nullptr), wavy, nullptr); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORProjectionPtSur", "KORPoint"}}));
}

// The operators use the output-parameter forms: a user projecting onto a NURBS surface sees no warning
// about forms that must no longer be called (each is written once per process, hence the child).
TEST(KORProjectionPtSur, NurbsProjectionWritesNoDeprecationWarning)
{
  const KORChildRun run = KORRunInChildProcess([] {
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORSurface* wavy = KORWavySurface(factory, 6);
    const KORMathPoint point(2.4, 3.3, 1.5);
    KORProjectionPtSur* projection = CreateProjection(factory, factory->CreateCartesianPoint(point), wavy, nullptr);
    projection->Run();
    ASSERT_FALSE(FeetOf(*projection).empty());
    Remove(projection);
  });
  EXPECT_TRUE(run.Passed()) << run.Report();
  EXPECT_EQ(run.out.find("Ne plus"), std::string::npos) << run.out;
  EXPECT_EQ(run.err.find("Ne plus"), std::string::npos) << run.err;
}
