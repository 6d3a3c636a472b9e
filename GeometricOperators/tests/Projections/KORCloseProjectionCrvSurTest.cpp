#include "KORCloseProjectionCrvSurMk2.h"
#include "KORCreateProjection.h"

#include "Support/KOROperatorErrorCheck.h"
#include "Projections/KORCurveProjectionTestSupport.h"
#include "Support/KOROperatorTestSupport.h"

#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurvePointAt.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORPCurve.h"
#include "KORPointOnSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{

struct CloseProjectionDeleter
{
  void operator()(KORCloseProjectionCrvSur* iOperator) const { Remove(iOperator); }
};
using CloseProjection = std::unique_ptr<KORCloseProjectionCrvSur, CloseProjectionDeleter>;

CloseProjection Project(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                        KORSkillValue iSkill = BASIC)
{
  return CloseProjection(CreateCloseProjection(iFactory, iCurve, nullptr, iSurface, nullptr, nullptr, iSkill));
}

// A circle of radius 2 at height 1 about the z axis.
KORCurve* RaisedCircle(const KOROperatorTestContainer& iContainer, double iStart, double iEnd)
{
  const KORMathPlane plane(KORMathPoint(0., 0., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.));
  return iContainer.Factory()->CreateCircle(2., plane, iStart, iEnd);
}

// The quarter of the unit cylinder about z from angle 0 to pi/2, heights -3 to 3, as a rational NURBS.
KORSurface* QuarterCylinder(KORGeoFactory* iFactory)
{
  const double knots[2] = {0.0, 1.0};
  const long quadratic[2] = {3, 3};
  const long linear[2] = {2, 2};
  const KORKnotVector vectorU(2, 0, 2, knots, quadratic);
  const KORKnotVector vectorV(1, 0, 2, knots, linear);
  const KORMathPoint arc[3] = {KORMathPoint(1., 0., 0.), KORMathPoint(1., 1., 0.), KORMathPoint(0., 1., 0.)};
  KORMathGridOfPoints poles(3, 2);
  double weights[6];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j)
    {
      poles.SetPoint(arc[i] + KORMathVector(0., 0., 6. * j - 3.), i, j);
      weights[2 * i + j] = i == 1 ? std::sqrt(0.5) : 1.;
    }
  return iFactory->CreateNurbsSurface(vectorU, vectorV, 1, poles, weights, KORParameterizationAsGiven);
}

// The one curve result: its samples satisfy iOnImage (the closed-form image of the curve), its range
// is the curve's whole range, and its distance is iDistance.
void ExpectImage(KORCloseProjectionCrvSur& ioProjection, const std::function<void(const KORMathPoint&)>& iOnImage,
                 double iDistance)
{
  ASSERT_EQ(ioProjection.GetNumberOfCurves(), 1);
  ASSERT_EQ(ioProjection.GetNumberOfPoints(), 0);
  ASSERT_TRUE(ioProjection.NextCurve());
  const KORPCurve* pcurve = ioProjection.GetPCurve();
  ASSERT_NE(pcurve, nullptr);
  for (int k = 0; k <= 16; ++k)
    iOnImage(KORTestPointOfPCurve(pcurve, k / 16.));
  EXPECT_TRUE(ioProjection.IsComplete());
  EXPECT_FALSE(ioProjection.IsPartial());
  EXPECT_NEAR(ioProjection.GetDistance(), iDistance, 1e-9);
  EXPECT_FALSE(ioProjection.NextCurve());
}
} // namespace

TEST(KORCloseProjectionCrvSurTest, CurveAboveCylinderOrSphereGivesItsClosedFormImage)
{
  const KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 1.);

  // Onto the cylinder of radius 1 about z, canonical or a rational quarter of it: the foot of C is
  // (Cx, Cy) / |Cxy| at height Cz, so the image point at angle q comes from t = atan2(sin q / cos a, cos q).
  // |Cxy| decreases along the arc.
  for (KORSurface* cylinder :
       {static_cast<KORSurface*>(
          container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.)),
        QuarterCylinder(container.Factory())})
  {
    KORCurve* circle = KORTestTiltedCircle(container.Factory(), 2., 0., 0.3, 1.2);
    const CloseProjection projection = Project(container.Factory(), circle, cylinder);
    const double farthest = 2. * std::hypot(std::cos(0.3), std::sin(0.3) * std::cos(KORTestCircleTilt)) - 1.;
    ExpectImage(
      *projection,
      [](const KORMathPoint& q) {
        EXPECT_NEAR(std::hypot(q.GetX(), q.GetY()), 1., 1e-9);
        const double angle = std::atan2(q.GetY(), q.GetX());
        const double t = std::atan2(std::sin(angle) / std::cos(KORTestCircleTilt), std::cos(angle));
        // Between the marched points the p-spline strays a little from the image.
        EXPECT_NEAR(q.GetZ(), 2. * std::sin(t) * std::sin(KORTestCircleTilt), 2e-5) << angle;
        EXPECT_GT(t, 0.3 - 1e-9);
        EXPECT_LT(t, 1.2 + 1e-9);
      },
      farthest);
    // The branch ends at the feet of the curve's ends, with t increasing.
    projection->BeginningCurve();
    ASSERT_TRUE(projection->NextCurve());
    KORCrvLimits onCurve;
    projection->GetLimitsOnCurve(onCurve);
    KORCrvLimits own;
    circle->GetLimits(own);
    EXPECT_NEAR(onCurve.GetLowParam(), own.GetLowParam(), 1e-12);
    EXPECT_NEAR(onCurve.GetHighParam(), own.GetHighParam(), 1e-12);
    KORSurParam start;
    KORSurParam end;
    projection->GetLimitsOnSurface(start, end);
    KORMathPoint foot;
    cylinder->EvalPoint(start, foot);
    EXPECT_NEAR(foot.GetX(), std::cos(0.3) / std::hypot(std::cos(0.3), std::sin(0.3) * std::cos(KORTestCircleTilt)), 1e-9);
    EXPECT_NEAR(foot.GetZ(), 2. * std::sin(0.3) * std::sin(KORTestCircleTilt), 1e-9);
  }
  // Onto the unit sphere: the foot of C is C / |C|, here at height 1 / sqrt 5, at distance sqrt 5 - 1.
  {
    const CloseProjection projection = Project(container.Factory(), RaisedCircle(container, 0.4, 2.), sphere);
    ExpectImage(
      *projection,
      [](const KORMathPoint& q) {
        EXPECT_NEAR(q.GetZ(), 1. / std::sqrt(5.), 1e-9);
        EXPECT_NEAR(KORMathVector(q.GetX(), q.GetY(), q.GetZ()).Norm(), 1., 1e-9);
        const double angle = std::atan2(q.GetY(), q.GetX());
        EXPECT_GT(angle, 0.4 - 1e-9);
        EXPECT_LT(angle, 2. + 1e-9);
      },
      std::sqrt(5.) - 1.);
  }
}

TEST(KORCloseProjectionCrvSurTest, WithoutAFootOfTheMiddlePointTheGeneticSearchFindsTheBranch)
{
  const KOROperatorTestContainer container;
  // A quarter of the unit cylinder about z, angles [0, pi/2]; the arc's middle point (angle 1.65) has its
  // foot beyond angle pi/2.
  KORSurface* quarter = container.Factory()->CreateCylinder(
    KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1., -5., 5., 0., M_PI / 2.);
  KORCurve* circle = KORTestTiltedCircle(container.Factory(), 2., 0., 0.3, 3.0);
  const CloseProjection projection = Project(container.Factory(), circle, quarter);
  ASSERT_EQ(projection->GetNumberOfCurves(), 1);
  ASSERT_TRUE(projection->NextCurve());
  EXPECT_TRUE(projection->IsPartial());
  const KORPCurve* pcurve = projection->GetPCurve();
  for (int k = 0; k <= 16; ++k)
  {
    const KORMathPoint q = KORTestPointOfPCurve(pcurve, k / 16.);
    const double t = std::atan2(q.GetY() / std::cos(KORTestCircleTilt), q.GetX());
    EXPECT_NEAR(q.GetZ(), 2. * std::sin(t) * std::sin(KORTestCircleTilt), 2e-5);
  }
  // From the foot of the arc's start to the border at angle pi/2.
  const KORMathPoint start = KORTestPointOfPCurve(pcurve, 0.);
  EXPECT_NEAR(std::atan2(start.GetY() / std::cos(KORTestCircleTilt), start.GetX()), 0.3, 1e-9);
  const KORMathPoint end = KORTestPointOfPCurve(pcurve, 1.);
  EXPECT_NEAR(end.GetX(), 0., 1e-9);
  KORCrvLimits onCurve;
  projection->GetLimitsOnCurve(onCurve);
  KORCrvLimits own;
  circle->GetLimits(own);
  EXPECT_NEAR(onCurve.GetLowParam(), own.GetLowParam(), 1e-12);
  EXPECT_NEAR(onCurve.GetHighParam(), 2. * M_PI / 2., 1e-9);
}

TEST(KORCloseProjectionCrvSurTest, InitialPointSelectsTheBranchItLiesOn)
{
  const KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 1.);
  KORCurve* circle = RaisedCircle(container, 0.4, 2.);
  const CloseProjection projection = Project(container.Factory(), circle, sphere, ADVANCED);
  // The far foot of C(1): the antipode of C(1) / |C(1)|, a root of the normal system as well.
  const KORMathPoint c = KORPointAt(*circle, 1.0);
  const double norm = KORMathVector(c.GetX(), c.GetY(), c.GetZ()).Norm();
  KORSurParam antipode;
  sphere->GetParam(KORMathPoint(-c.GetX() / norm, -c.GetY() / norm, -c.GetZ() / norm), antipode);
  KORCrvParam t;
  circle->CreateParam(1.0, t);
  projection->SetInitialPoint(antipode, t);
  projection->Run();
  ExpectImage(
    *projection,
    [](const KORMathPoint& q) {
      EXPECT_NEAR(q.GetZ(), -1. / std::sqrt(5.), 1e-9);
      EXPECT_NEAR(KORMathVector(q.GetX(), q.GetY(), q.GetZ()).Norm(), 1., 1e-9);
    },
    std::sqrt(5.) + 1.);
}

TEST(KORCloseProjectionCrvSurTest, BranchCollapsingToAPointGivesAPoint)
{
  const KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 1.);
  // Every point of a radial segment has the same foot on the sphere.
  const KORMathVector d = KORMathVector(0.6, 0.3, 0.2) * (1. / KORMathVector(0.6, 0.3, 0.2).Norm());
  KORCurve* radial = container.Factory()->CreateLine(KORMathPoint(0., 0., 0.) + 1.5 * d, KORMathPoint(0., 0., 0.) + 3. * d);
  const CloseProjection projection = Project(container.Factory(), radial, sphere);
  EXPECT_EQ(projection->GetNumberOfCurves(), 0);
  ASSERT_EQ(projection->GetNumberOfPoints(), 1);
  ASSERT_TRUE(projection->NextPoint());
  KORCartesianPoint* point = projection->GetCartesianPoint();
  KORMathPoint foot;
  point->GetMathPoint(foot);
  EXPECT_NEAR((foot - (KORMathPoint(0., 0., 0.) + d)).Norm(), 0., 1e-9);
  KORMathPoint onSurface;
  projection->GetPointOnSurface()->GetMathPoint(onSurface);
  EXPECT_NEAR((onSurface - foot).Norm(), 0., 1e-12);
  // The farther end lies 3 from the centre.
  EXPECT_NEAR(projection->GetDistance(), 2., 1e-9);
  EXPECT_FALSE(projection->NextPoint());
}

TEST(KORCloseProjectionCrvSurTest, OnAPlaneTheCurveProjectsItselfAndRecordQueriesAreRefused)
{
  const KOROperatorTestContainer container;
  KORPlane* plane = container.PlaneZ0();
  KORCurve* line = container.Factory()->CreateLine(KORMathPoint(1., 2., 3.), KORMathPoint(4., -1., 5.));
  const CloseProjection projection = Project(container.Factory(), line, plane);
  EXPECT_EQ(projection->GetNumberOfCurves(), 1);
  EXPECT_EQ(KORRaisedBy([&] { projection->GetPCurve(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"Curve", "GetCurve"}}));
  ASSERT_TRUE(projection->NextCurve());
  const KORPCurve* pcurve = projection->GetPCurve();
  EXPECT_NEAR((KORTestPointOfPCurve(pcurve, 0.) - KORMathPoint(1., 2., 0.)).Norm(), 0., 1e-12);
  EXPECT_NEAR((KORTestPointOfPCurve(pcurve, 1.) - KORMathPoint(4., -1., 0.)).Norm(), 0., 1e-12);
  EXPECT_EQ(projection->GetCurve(), pcurve);
  EXPECT_EQ(KORRaisedBy([&] { projection->GetDistance(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextSetOfPoints", "GetDistance"}}));
  EXPECT_EQ(KORRaisedBy([&] { projection->IsComplete(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"Curve", "IsComplete"}}));
  EXPECT_FALSE(projection->NextCurve());
}

TEST(KORCloseProjectionCrvSurTest, SettersDropTheResultsAndTheNextRunProjectsAfresh)
{
  const KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 1.);
  KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.);
  KORCurve* line = container.Factory()->CreateLine(KORMathPoint(1., 2., 3.), KORMathPoint(4., -1., 3.));
  KORCurve* circle = RaisedCircle(container, 0.4, 2.);
  const CloseProjection projection = Project(container.Factory(), line, container.PlaneZ0());
  ASSERT_EQ(projection->GetNumberOfCurves(), 1);

  // From the plane onto a sphere, then another curve: each time the system of the new inputs.
  projection->SetSurface(sphere);
  EXPECT_EQ(projection->GetNumberOfCurves(), 0);
  EXPECT_EQ(KORRaisedBy([&] { projection->GetLimitsOnCurve(*std::make_unique<KORCrvLimits>()); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"Curve", "GetLimitsOnCurve"}}));
  projection->SetCurve(circle);
  projection->Run();
  ExpectImage(
    *projection, [](const KORMathPoint& q) { EXPECT_NEAR(q.GetZ(), 1. / std::sqrt(5.), 1e-9); },
    std::sqrt(5.) - 1.);

  // A second run keeps what the first found, without adding to it.
  projection->Run();
  EXPECT_EQ(projection->GetNumberOfCurves(), 1);

  // Sub-limits of the curve: the branch covers them only, so it is partial.
  projection->SetSurface(cylinder);
  KORCrvLimits part;
  circle->GetLimits(part);
  KORCrvParam low;
  KORCrvParam high;
  circle->CreateParam(1.2, low);
  circle->CreateParam(2.6, high);
  part.SetLow(low);
  part.SetHigh(high);
  projection->SetLimits(&part);
  projection->Run();
  ASSERT_TRUE(projection->NextCurve());
  EXPECT_TRUE(projection->IsPartial());
  EXPECT_FALSE(projection->IsPartiallyOnSurface());
  KORCrvLimits onCurve;
  projection->GetLimitsOnCurve(onCurve);
  EXPECT_NEAR(onCurve.GetLowParam(), 1.2, 1e-12);
  EXPECT_NEAR(onCurve.GetHighParam(), 2.6, 1e-12);
  EXPECT_NEAR(projection->GetDistance(), 1., 1e-9);
}

TEST(KORCloseProjectionCrvSurTest, InitialPointOnAPlaneMarchesInsteadOfTheCurvesOwnProjection)
{
  const KOROperatorTestContainer container;
  KORPlane* plane = container.PlaneZ0();
  KORCurve* line = container.Factory()->CreateLine(KORMathPoint(1., 2., 3.), KORMathPoint(4., -1., 5.));
  const CloseProjection projection = Project(container.Factory(), line, plane, ADVANCED);
  KORSurParam foot;
  plane->GetParam(KORMathPoint(1., 2., 0.), foot);
  KORCrvParam start;
  line->GetStartLimit(start);
  projection->SetInitialPoint(foot, start);
  projection->Run();
  ExpectImage(
    *projection, [](const KORMathPoint& q) { EXPECT_NEAR(q.GetX() + q.GetY(), 3., 1e-9); EXPECT_NEAR(q.GetZ(), 0., 1e-12); },
    5.);
}
