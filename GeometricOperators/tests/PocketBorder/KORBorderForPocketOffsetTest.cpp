#include "KORBorderForPocketOffset.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCylinder.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPointsND.h"
#include "KOROffsetSurface.h"
#include "KORSurLimits.h"
#include "KORPCircle.h"
#include "KORPLine.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
struct BorderDeleter
{
  void operator()(KORBorderForPocketOffset* iBorder) const { Remove(iBorder); }
};
using BorderOperator = std::unique_ptr<KORBorderForPocketOffset, BorderDeleter>;

BorderOperator Border(KORGeoFactory* iFactory, KORPCurve* iCurve, double iLength, KORSkillValue iSkill = BASIC)
{
  return BorderOperator(CreateBorderForPocketOffset(iFactory, iCurve, nullptr, 0., iLength, iSkill));
}

// The p-line from (iU0, iV0) to (iU1, iV1) on the plane z = 0.
KORPLine* PocketBorderLineOnZ0(const KOROperatorTestContainer& iContainer, double iU0, double iV0, double iU1, double iV1)
{
  KORPlane* plane = iContainer.PlaneZ0();
  return iContainer.Factory()->CreatePLine(KORSurParam(iU0, iV0, plane->GetParamReference()),
                                           KORSurParam(iU1, iV1, plane->GetParamReference()), plane);
}

// The point of a p-curve at a ratio of its limits and the point iHeight above it along +z.
KORMathPoint PocketBorderCurvePoint(const KORPCurve* iCurve, double iRatio, double iHeight = 0.)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  KORMathPoint point;
  iCurve->Eval(KORCrvParam(iRatio, limits), KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point + KORMathVector(0., 0., iHeight);
}

// The distance of a point to the surface through its parameter.
double PocketBorderGap(const KORSurface* iWall, const KORMathPoint& iPoint)
{
  KORSurParam param;
  if (iWall->GetParam(iPoint, param) == KORSurface::KORNoSolution)
    return 1e9;
  KORMathPoint onWall;
  iWall->EvalPoint(param, onWall);
  return std::sqrt(onWall.SquareDistanceTo(iPoint));
}

// Arcs of one circle of radius 1.5 on the plane z = 0, with the border length they are used with.
struct PocketBorderCircles
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  const double radius = 1.5, length = 0.8;
  const KORSurParam centre{0.5, -0.25, plane->GetParamReference()};

  KORPCircle* Arc(double iStart, double iEnd) const { return factory->CreatePCircle(radius, centre, iStart, iEnd, plane); }
};
} // namespace

// A line on the plane z = 0 gives the vertical plane through it; a second border on the line, given
// that plane as previous surface, reuses it. Its rule lines run from the curve up the normal.
TEST(KORBorderForPocketOffset, LineOnAPlaneGivesAPlaneWall)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPLine* line = PocketBorderLineOnZ0(container, -1., 0.5, 2., 1.5);
  BorderOperator border = Border(factory, line, 2.);
  KORSurface* wall = border->GetDirectionalSurface();
  ASSERT_NE(wall, nullptr);
  ASSERT_TRUE(wall->IsATypeOf(0x06090004u));
  for (double ratio : {0., 0.3, 1.})
    for (double height : {0., 1., 2.})
      EXPECT_LT(PocketBorderGap(wall, PocketBorderCurvePoint(line, ratio, height)), 1e-12) << ratio << " " << height;
  const KORMathVector along = PocketBorderCurvePoint(line, 1.) - PocketBorderCurvePoint(line, 0.);
  const KORMathVector across = (along ^ KORMathVector(0., 0., 1.)) / std::sqrt(along.SquareNorm());
  EXPECT_NEAR(PocketBorderGap(wall, PocketBorderCurvePoint(line, 0.5, 1.) + 0.5 * across), 0.5, 1e-12);
  EXPECT_NE(border->GetOrientation(), 0);

  KORCrvLimits limits;
  line->GetLimits(limits);
  KORPCurve* made = border->CreateRuleLine(KORCrvParam(0.25, limits));
  ASSERT_NE(made, nullptr);
  KORMathPoint ends[2] = {PocketBorderCurvePoint(made, 0.), PocketBorderCurvePoint(made, 1.)};
  EXPECT_LT(ends[0].SquareDistanceTo(PocketBorderCurvePoint(line, 0.25)), 1e-18);
  EXPECT_LT(ends[1].SquareDistanceTo(PocketBorderCurvePoint(line, 0.25, 2.)), 1e-18);

  BorderOperator next(CreateBorderForPocketOffset(factory, line, nullptr, 0., -1., ADVANCED));
  next->SetPreviousSurface(wall);
  next->Run();
  EXPECT_EQ(next->GetDirectionalSurface(), wall);
}

// A circle of radius r on the plane z = 0 gives the cylinder of radius r over the circle's angles,
// heights [0, l]; a following arc of the same circle widens that cylinder instead of making another.
TEST(KORBorderForPocketOffset, CircleOnAPlaneGivesACylinderWall)
{
  const PocketBorderCircles circles;
  KORGeoFactory* factory = circles.factory;
  const double radius = circles.radius, length = circles.length;
  KORPCircle* arc = circles.Arc(0.2, 1.4);
  BorderOperator border = Border(factory, arc, length);
  KORSurface* wall = border->GetDirectionalSurface();
  ASSERT_TRUE(wall && wall->IsATypeOf(0x06051005u));
  KORCylinder* cylinder = static_cast<KORCylinder*>(wall);
  EXPECT_NEAR(cylinder->GetRadius(), radius, 1e-12);
  EXPECT_NEAR(cylinder->GetStartAngle(), 0.2, 1e-12);
  EXPECT_NEAR(cylinder->GetEndAngle(), 1.4, 1e-12);
  for (double ratio : {0., 0.5, 1.})
    for (double height : {0., length})
      EXPECT_LT(PocketBorderGap(wall, PocketBorderCurvePoint(arc, ratio, height)), 1e-9) << ratio << " " << height;

  KORPCircle* following = circles.Arc(1.4, 2.5);
  BorderOperator next(CreateBorderForPocketOffset(factory, following, nullptr, 0., length, ADVANCED));
  next->SetSurfaceMode(1);
  next->SetPreviousSurface(wall);
  next->Run();
  EXPECT_EQ(next->GetDirectionalSurface(), wall);
  EXPECT_NEAR(cylinder->GetStartAngle(), 0.2, 1e-12);
  EXPECT_NEAR(cylinder->GetEndAngle(), 2.5, 1e-12);
}

// Asked for a directional surface, a line gives the factory's one with a mapping from the curve's
// parameter to the wall's: the wall parameter of a curve parameter is the curve's point.
TEST(KORBorderForPocketOffset, DirectionalWallMapsTheCurveParameter)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPLine* line = PocketBorderLineOnZ0(container, 0., 0., 3., 1.);
  BorderOperator border(CreateBorderForPocketOffset(factory, line, nullptr, 0., 1.5, ADVANCED));
  border->SetSurfaceMode(1);
  border->Run();
  KORSurface* wall = border->GetDirectionalSurface();
  ASSERT_NE(wall, nullptr);
  EXPECT_FALSE(wall->IsATypeOf(0x06090004u));
  KORCrvLimits limits;
  line->GetLimits(limits);
  for (double ratio : {0., 0.37, 0.8, 1.})
  {
    KORSurParam onWall;
    border->GetSurParamFromCrvParam(KORCrvParam(ratio, limits), onWall);
    KORMathPoint point;
    wall->EvalPoint(onWall, point);
    EXPECT_LT(point.SquareDistanceTo(PocketBorderCurvePoint(line, ratio)), 1e-12) << ratio;
  }
  std::unique_ptr<KORMathSetOfPointsND> mapping(border->GetMappingForDirectionalSurface());
  EXPECT_NE(mapping, nullptr);
}

TEST(KORBorderForPocketOffset, AngleAndZeroLengthAreRefused)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPLine* line = PocketBorderLineOnZ0(container, 0., 0., 1., 0.);
  EXPECT_EQ(KORRaisedBy([&] { Border(factory, line, 0.); }), (KORRaised{"KORGeoOpeInternError", 0x20005, {}}));
  EXPECT_EQ(KORRaisedBy([&] { CreateBorderForPocketOffset(factory, line, nullptr, 0.1, 1.); }),
            (KORRaised{"KORGeoOpeInternError", 0x20005, {"KORBorderForPocketOffset temporary restriction. Angle different from 0"}}));
}

// A rule line's local parameter on arc 1 is the length along the support's normal: its limits are
// [start, end] and its point at x is the curve's point raised by x, on the plane wall made for the
// line, on that wall reused by a border of negative length, and on a directional wall.
TEST(KORBorderForPocketOffset, RuleLinesRunOverTheLengthsAlongTheNormal)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPLine* line = PocketBorderLineOnZ0(container, -1., 0.5, 2., 1.5);
  BorderOperator first = Border(factory, line, 2.);
  BorderOperator reusing(CreateBorderForPocketOffset(factory, line, nullptr, 0., -1., ADVANCED));
  reusing->SetPreviousSurface(first->GetDirectionalSurface());
  reusing->Run();
  ASSERT_EQ(reusing->GetDirectionalSurface(), first->GetDirectionalSurface());
  BorderOperator directional(CreateBorderForPocketOffset(factory, line, nullptr, 0., 1.5, ADVANCED));
  directional->SetSurfaceMode(1);
  directional->Run();
  const struct
  {
    KORBorderForPocketOffset* border;
    double start, end;
  } cases[] = {{first.get(), 0., 2.}, {reusing.get(), -1., 0.}, {directional.get(), 0., 1.5}};
  KORCrvLimits limits;
  line->GetLimits(limits);
  for (const auto& c : cases)
    for (double ratio : {0., 0.25, 1.})
    {
      SCOPED_TRACE(testing::Message() << c.end << " " << ratio);
      KORPCurve* made = c.border->CreateRuleLine(KORCrvParam(ratio, limits));
      ASSERT_NE(made, nullptr);
      KORCrvLimits madeLimits;
      made->GetLimits(madeLimits);
      const KORCrvParam low = madeLimits.GetStartParam(), high = madeLimits.GetEndParam();
      EXPECT_EQ(low.GetArcNumber(), 1);
      EXPECT_EQ(high.GetArcNumber(), 1);
      EXPECT_DOUBLE_EQ(low.GetLocalParam(), c.start);
      EXPECT_DOUBLE_EQ(high.GetLocalParam(), c.end);
      for (double x : {c.start, 0.5 * (c.start + c.end), c.end})
      {
        KORMathPoint point;
        made->Eval(KORCrvParam(1, x, low), KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
        EXPECT_LT(point.SquareDistanceTo(PocketBorderCurvePoint(line, ratio, x)), 1e-16) << x;
      }
    }
}

// The ends of a closed circle lie on the seam of its cylinder wall: the start maps to the wall's start
// angle and the end to its end angle, each on the curve's point, and so do the rule lines there. A
// border whose wall a following arc closed keeps its end on its own side of the seam.
TEST(KORBorderForPocketOffset, EndsOnTheSeamKeepTheirSide)
{
  const PocketBorderCircles circles;
  KORGeoFactory* factory = circles.factory;
  const double length = circles.length;
  KORPCircle* lower = circles.Arc(M_PI, 2. * M_PI);
  KORPCircle* upper = circles.Arc(0., M_PI);
  BorderOperator closedLater = Border(factory, lower, length);
  BorderOperator closing(CreateBorderForPocketOffset(factory, upper, nullptr, 0., length, ADVANCED));
  closing->SetPreviousSurface(closedLater->GetDirectionalSurface());
  closing->Run();
  ASSERT_EQ(closing->GetDirectionalSurface(), closedLater->GetDirectionalSurface());
  const struct
  {
    const char* name;
    KORPCurve* curve;
    KORBorderForPocketOffset* border;
    double start, end; // the wall's angles at the curve's ends
  } cases[] = {
    {"whole", circles.Arc(0., 2. * M_PI), nullptr, 0., 2. * M_PI},
    {"turned", circles.Arc(1., 1. + 2. * M_PI), nullptr, 1., 1. + 2. * M_PI},
    {"closed later", lower, closedLater.get(), M_PI, 2. * M_PI},
    {"closing", upper, closing.get(), 0., M_PI},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    BorderOperator made;
    KORBorderForPocketOffset* border = c.border;
    if (!border)
      made = Border(factory, c.curve, length), border = made.get();
    const KORSurface* wall = border->GetDirectionalSurface();
    ASSERT_TRUE(wall && wall->IsATypeOf(0x06051005u));
    const KORCylinder* cylinder = static_cast<const KORCylinder*>(wall);
    KORSurLimits wallLimits;
    wall->GetLimits(wallLimits);
    double u0, v0, u1, v1;
    wallLimits.GetExtremities(u0, v0, u1, v1);
    // The wall's u at an angle: u runs linearly over the cylinder's angles.
    const auto uAt = [&](double iAngle) {
      return u0 + (iAngle - cylinder->GetStartAngle()) * (u1 - u0) / (cylinder->GetEndAngle() - cylinder->GetStartAngle());
    };
    KORCrvLimits limits;
    c.curve->GetLimits(limits);
    for (const double ratio : {0., 1e-3, 0.5, 1. - 1e-3, 1.})
    {
      SCOPED_TRACE(ratio);
      KORSurParam onWall;
      border->GetSurParamFromCrvParam(KORCrvParam(ratio, limits), onWall);
      EXPECT_NEAR(onWall.GetParamU(), uAt(c.start + ratio * (c.end - c.start)), 1e-9);
      KORMathPoint point;
      wall->EvalPoint(onWall, point);
      EXPECT_LT(point.SquareDistanceTo(PocketBorderCurvePoint(c.curve, ratio)), 1e-18);
    }
    for (const double ratio : {0., 1.})
    {
      KORPCurve* rule = border->CreateRuleLine(KORCrvParam(ratio, limits));
      ASSERT_NE(rule, nullptr);
      KORCrvLimits ruleLimits;
      rule->GetLimits(ruleLimits);
      for (const double x : {0., 1.})
      {
        KORSurParam uv;
        rule->EvalUV(KORCrvParam(x, ruleLimits), KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
        EXPECT_NEAR(uv.GetParamU(), uAt(ratio == 0. ? c.start : c.end), 1e-9) << ratio << " " << x;
        EXPECT_LT(PocketBorderCurvePoint(rule, x).SquareDistanceTo(PocketBorderCurvePoint(c.curve, ratio, x * length)),
                  1e-18);
      }
    }
  }
}

// Lines whose normals sweep a plane give a plane wall on other supports too: a ruling or a circle of
// a cylinder, a line on an offset of a plane (its representation is searched); a line slanted on the
// cylinder gives a directional wall. Each wall holds the curve's points raised along the support's
// normal on its rule lines, and the orientation is the sign of det(T, support normal, wall normal)
// taken from the surfaces themselves.
TEST(KORBorderForPocketOffset, WallsOfLinesOnOtherSupports)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCylinder* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.5);
  KORSurface* offsetPlane = factory->CreateOffsetSurface(0.5, container.PlaneZ0());
  const auto onSurface = [&](KORSurface* iSupport, double iU0, double iV0, double iU1, double iV1) {
    return factory->CreatePLine(KORSurParam(iU0, iV0, iSupport->GetParamReference()),
                                KORSurParam(iU1, iV1, iSupport->GetParamReference()), iSupport);
  };
  const struct
  {
    const char* name;
    KORPLine* line;
    bool plane;
  } cases[] = {{"ruling", onSurface(cylinder, 0.7, -1., 0.7, 2.), true},
               {"circle", onSurface(cylinder, 0.3, 0.5, 2., 0.5), true},
               {"offset plane", onSurface(offsetPlane, -1., 0.5, 2., 1.5), true},
               {"helix", onSurface(cylinder, 0.3, 0., 1.2, 1.), false}};
  const double length = 0.75;
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    BorderOperator border = Border(factory, c.line, length);
    const KORSurface* wall = border->GetDirectionalSurface();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->IsATypeOf(0x06090004u) != 0, c.plane);
    KORCrvLimits limits;
    c.line->GetLimits(limits);
    double det = 0.;
    for (const double ratio : {0., 0.4, 1.})
    {
      SCOPED_TRACE(ratio);
      const KORCrvParam param(ratio, limits);
      KORMathPoint point;
      KORMathVector tangent;
      KORSurParam uv;
      c.line->Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &tangent, nullptr, nullptr);
      c.line->EvalUV(param, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
      KORMathDirection normal;
      c.line->GetSurface()->EvalNormal(uv, normal);
      const KORMathVector up(normal.GetX(), normal.GetY(), normal.GetZ());
      KORSurParam onWall;
      border->GetSurParamFromCrvParam(param, onWall);
      KORMathPoint atWall;
      wall->EvalPoint(onWall, atWall);
      EXPECT_LT(atWall.SquareDistanceTo(point), 1e-12);
      KORPCurve* rule = border->CreateRuleLine(param);
      ASSERT_NE(rule, nullptr);
      for (const double x : {0., 0.5, 1.})
        EXPECT_LT(PocketBorderCurvePoint(rule, x).SquareDistanceTo(point + x * length * up), 1e-12) << x;
      if (ratio != 0.)
        continue;
      KORMathDirection wallNormal;
      wall->EvalNormal(onWall, wallNormal);
      det = (tangent ^ up) * KORMathVector(wallNormal.GetX(), wallNormal.GetY(), wallNormal.GetZ()) /
            std::sqrt(tangent.SquareNorm());
    }
    ASSERT_GT(std::fabs(det), 0.1);
    EXPECT_EQ(border->GetOrientation(), det > 0. ? 1 : -1);
  }
}
