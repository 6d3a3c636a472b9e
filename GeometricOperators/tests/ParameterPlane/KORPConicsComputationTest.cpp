#include "KORPConicsComputation.h"

#include "KORCreateInclusion.h"

#include "../Support/KOROperatorErrorCheck.h"
#include "../Support/KOROperatorTestSupport.h"
#include "../Support/KORReloadedContainer.h"
#include "KORMathAxis2D.h"
#include "KORPCircle.h"
#include "KORPEllipse.h"
#include "KORPHyperbola.h"
#include "KORPParabola.h"
#include "KORParameterPlaneLoops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace
{
// The point (x, y) of the frame of origin (iU, iV) turned by iAngle.
KORMathPoint2D ConicPointIn(double iU, double iV, double iAngle, double iX, double iY)
{
  const double c = std::cos(iAngle), s = std::sin(iAngle);
  return KORMathPoint2D(iU + c * iX - s * iY, iV + s * iX + c * iY);
}

// The difference of two angles of axes, modulo pi.
double AxisGap(double iAngle1, double iAngle2)
{
  const double gap = std::remainder(iAngle1 - iAngle2, M_PI);
  return std::fabs(gap);
}

double AngleOf(const KORMathVector2D& iDirection) { return std::atan2(iDirection.GetY(), iDirection.GetX()); }

class KORPConicsComputationTest : public ::testing::Test
{
protected:
  KORPConicsComputation* Computation()
  {
    computation = CreatePConicsComputation(container.Factory(), plane);
    return computation;
  }
  void TearDown() override { Remove(computation); }

  double DistanceToPoint(const KORPCurve* iCurve, const KORCrvParam& iParam, const KORMathPoint2D& iPoint) const
  {
    double u, v;
    KORUVAt(iCurve, iParam).GetParams(u, v);
    return std::hypot(u - iPoint.GetX(), v - iPoint.GetY());
  }

  KOROperatorTestContainer container;
  KORPlane* plane = container.PlaneZ0();
  KORPConicsComputation* computation = nullptr;
};
} // namespace

// Five points of an ellipse, a circle, a hyperbola branch and a parabola give each back by its elements.
TEST_F(KORPConicsComputationTest, FivePointsGiveTheConicBack)
{
  const double ellipseAngle = M_PI / 6.0;
  KORMathPoint2D points[5];
  const double params[5] = {0.3, 1.5, 2.6, 3.9, 5.2};
  for (int k = 0; k < 5; ++k)
    points[k] = ConicPointIn(1.0, 2.0, ellipseAngle, 3.0 * std::cos(params[k]), std::sin(params[k]));
  KORPConicsComputation* conics = Computation();
  conics->SetPConicsDefinition(points);
  conics->Run();
  const auto* ellipse = dynamic_cast<KORPEllipse*>(conics->GetPConic());
  ASSERT_NE(ellipse, nullptr);
  EXPECT_EQ(conics->GetPConic(), ellipse);
  double u, v;
  ellipse->GetCenter().GetParams(u, v);
  EXPECT_NEAR(u, 1.0, 1e-9);
  EXPECT_NEAR(v, 2.0, 1e-9);
  EXPECT_NEAR(ellipse->GetMajorAxis(), 3.0, 1e-9);
  EXPECT_NEAR(ellipse->GetMinorAxis(), 1.0, 1e-9);
  EXPECT_LT(AxisGap(ellipse->GetOffsetAngle(), ellipseAngle), 1e-9);

  for (int k = 0; k < 5; ++k)
    points[k] = ConicPointIn(-1.0, 0.5, 0.0, 2.0 * std::cos(params[k]), 2.0 * std::sin(params[k]));
  conics->SetPConicsDefinition(points);
  conics->Run();
  const auto* circle = dynamic_cast<KORPCircle*>(conics->GetPConic());
  ASSERT_NE(circle, nullptr);
  EXPECT_NEAR(circle->GetRadius(), 2.0, 1e-9);
  circle->GetCenter().GetParams(u, v);
  EXPECT_NEAR(u, -1.0, 1e-9);
  EXPECT_NEAR(v, 0.5, 1e-9);

  const double branch[5] = {-1.0, -0.4, 0.2, 0.7, 1.3};
  for (int k = 0; k < 5; ++k)
    points[k] = ConicPointIn(0.5, -1.0, 0.4, 1.5 * std::cosh(branch[k]), 0.8 * std::sinh(branch[k]));
  conics->SetPConicsDefinition(points);
  conics->Run();
  const auto* hyperbola = dynamic_cast<KORPHyperbola*>(conics->GetPConic());
  ASSERT_NE(hyperbola, nullptr);
  KORMathAxis2D axis;
  hyperbola->GetReferenceAxis(axis);
  double a, b;
  hyperbola->GetCanonicalParams(a, b);
  EXPECT_NEAR(a, 1.5, 1e-9);
  EXPECT_NEAR(b, 0.8, 1e-9);
  EXPECT_NEAR(axis.GetOrigin().GetX(), 0.5, 1e-9);
  EXPECT_NEAR(axis.GetOrigin().GetY(), -1.0, 1e-9);
  // The first direction points to the branch.
  EXPECT_NEAR(AngleOf(axis.GetFirstDirection()), 0.4, 1e-9);

  const double heights[5] = {-2.0, -1.0, 0.3, 1.0, 2.5};
  for (int k = 0; k < 5; ++k)
    points[k] = ConicPointIn(2.0, 1.0, 1.0, heights[k] * heights[k] / (2.0 * 0.5), heights[k]);
  conics->SetPConicsDefinition(points);
  conics->Run();
  const auto* parabola = dynamic_cast<KORPParabola*>(conics->GetPConic());
  ASSERT_NE(parabola, nullptr);
  parabola->GetReferenceAxis(axis);
  EXPECT_NEAR(parabola->GetFocalParam(), 0.5, 1e-9);
  EXPECT_NEAR(axis.GetOrigin().GetX(), 2.0, 1e-9);
  EXPECT_NEAR(axis.GetOrigin().GetY(), 1.0, 1e-9);
  EXPECT_NEAR(AngleOf(axis.GetFirstDirection()), 1.0, 1e-9);
}

// The ratio form over the triangle (0, 0), (1, 1), (2, 0): rho 0.5 a parabola, 0.3 an ellipse, 0.7 a
// hyperbola, each limited arc running from P0 to P2 through M, tangent there to the triangle's sides.
TEST_F(KORPConicsComputationTest, RatioFormGivesTheConicOfTheTangentTriangle)
{
  const KORMathPoint2D triangle[3] = {{0.0, 0.0}, {1.0, 1.0}, {2.0, 0.0}};
  struct Case
  {
    double rho;
    std::function<bool(KORPCurve*)> isOfType;
  } cases[] = {
    {0.5, [](KORPCurve* c) { return dynamic_cast<KORPParabola*>(c) != nullptr; }},
    {0.3, [](KORPCurve* c) { return dynamic_cast<KORPEllipse*>(c) != nullptr; }},
    {0.7, [](KORPCurve* c) { return dynamic_cast<KORPHyperbola*>(c) != nullptr; }},
  };
  KORPConicsComputation* conics = Computation();
  conics->SetRelimitation(true);
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.rho);
    conics->SetPConicsDefinition(triangle, item.rho);
    conics->Run();
    KORPCurve* conic = conics->GetPConic();
    ASSERT_NE(conic, nullptr);
    EXPECT_TRUE(item.isOfType(conic));
    KORCrvParam start, end;
    conic->GetStartLimit(start);
    conic->GetEndLimit(end);
    const bool forward = conics->GetOrientation() > 0;
    EXPECT_LT(DistanceToPoint(conic, forward ? start : end, triangle[0]), 1e-9);
    EXPECT_LT(DistanceToPoint(conic, forward ? end : start, triangle[2]), 1e-9);
    const KORMathPoint2D passing(1.0, item.rho);
    KORSurParam uv;
    plane->CreateParam(passing.GetX(), passing.GetY(), uv);
    KORInclusionPtPCrv* inclusion = CreateInclusion(container.Factory(), uv, conic, 1e-6);
    ASSERT_EQ(inclusion->GetNumberOfPoints(), 1);
    inclusion->BeginningPoint();
    inclusion->NextPoint();
    EXPECT_LT(inclusion->GetDistance(), 1e-9);
    EXPECT_EQ(inclusion->GetPositionOnLimits(), 3);
    Remove(inclusion);
    const std::pair<KORCrvParam, KORMathVector2D> ends[2] = {{forward ? start : end, triangle[1] - triangle[0]},
                                                             {forward ? end : start, triangle[1] - triangle[2]}};
    for (const auto& [param, side] : ends)
    {
      KORSurParam at;
      KORMathVector2D tangent;
      conic->EvalUV(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &at, &tangent, nullptr, nullptr);
      EXPECT_LT(std::fabs(tangent ^ side) / (tangent.Norm() * side.Norm()), 1e-9);
    }
  }
}

// A passing point on a side of the tangent triangle or outside it is refused, and leaves nothing to run.
TEST_F(KORPConicsComputationTest, PassingPointOutsideTheTriangleRaises)
{
  const KORMathPoint2D triangle[3] = {{0.0, 0.0}, {1.0, 1.0}, {2.0, 0.0}};
  const KORRaised invalid{"KORGeoOpeInputError", 0x20003, {}};
  KORPConicsComputation* conics = Computation();
  EXPECT_EQ(KORRaisedBy([&] { conics->SetPConicsDefinition(triangle, KORMathPoint2D(0.5, 0.5)); }), invalid);
  EXPECT_EQ(KORRaisedBy([&] { conics->SetPConicsDefinition(triangle, 0.0); }), invalid);
  EXPECT_EQ(KORRaisedBy([&] { conics->SetPConicsDefinition(triangle, 1.2); }), invalid);
  conics->Run();
  EXPECT_EQ(conics->GetPConic(), nullptr);
}

// Five points of an ellipse given clockwise: the limited arc runs from the last to the first, orientation
// -1; with the inner points on both sides of the chord there is no arc.
TEST_F(KORPConicsComputationTest, ClockwiseLimitedEllipseHasOrientationMinusOne)
{
  KORMathPoint2D points[5];
  const double params[5] = {2.0, 1.5, 1.0, 0.5, 0.0};
  for (int k = 0; k < 5; ++k)
    points[k] = ConicPointIn(0.0, 0.0, 0.0, 2.0 * std::cos(params[k]), std::sin(params[k]));
  KORPConicsComputation* conics = Computation();
  conics->SetRelimitation(true);
  conics->SetPConicsDefinition(points);
  conics->Run();
  KORPCurve* arc = conics->GetPConic();
  ASSERT_NE(arc, nullptr);
  EXPECT_EQ(conics->GetOrientation(), -1);
  // A copy carries the definition and the result.
  KORPConicsComputation copy(*conics);
  EXPECT_EQ(copy.GetPConic(), arc);
  copy.Run();
  EXPECT_EQ(copy.GetOrientation(), -1);
  KORCrvParam start, end;
  arc->GetStartLimit(start);
  arc->GetEndLimit(end);
  EXPECT_LT(DistanceToPoint(arc, start, points[4]), 1e-9);
  EXPECT_LT(DistanceToPoint(arc, end, points[0]), 1e-9);

  std::swap(points[1], points[3]);
  points[2] = ConicPointIn(0.0, 0.0, 0.0, 2.0 * std::cos(4.0), std::sin(4.0));
  conics->SetPConicsDefinition(points);
  conics->Run();
  EXPECT_EQ(conics->GetPConic(), nullptr);
}

// A quarter circle by its apex form, where the axis of the geometric solution is undetermined, gives the
// circle; parallel end tangents, with no apex, give half an ellipse by the analytic solution.
TEST_F(KORPConicsComputationTest, QuarterCircleAndParallelEndTangents)
{
  KORPConicsComputation* conics = Computation();
  const KORMathPoint2D quarter[3] = {{1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}};
  conics->SetPConicsDefinition(quarter, KORMathPoint2D(std::sqrt(0.5), std::sqrt(0.5)));
  conics->Run();
  const auto* circle = dynamic_cast<KORPCircle*>(conics->GetPConic());
  ASSERT_NE(circle, nullptr);
  EXPECT_NEAR(circle->GetRadius(), 1.0, 1e-9);
  double u, v;
  circle->GetCenter().GetParams(u, v);
  EXPECT_NEAR(std::hypot(u, v), 0.0, 1e-9);

  const KORMathPoint2D ends[2] = {{2.0, 0.0}, {-2.0, 0.0}};
  const KORMathVector2D directions[2] = {{0.0, 1.0}, {0.0, -1.0}};
  conics->SetPConicsDefinition(ends, directions, KORMathPoint2D(0.0, 1.0));
  conics->Run();
  const auto* ellipse = dynamic_cast<KORPEllipse*>(conics->GetPConic());
  ASSERT_NE(ellipse, nullptr);
  EXPECT_NEAR(ellipse->GetMajorAxis(), 2.0, 1e-9);
  EXPECT_NEAR(ellipse->GetMinorAxis(), 1.0, 1e-9);
  ellipse->GetCenter().GetParams(u, v);
  EXPECT_NEAR(std::hypot(u, v), 0.0, 1e-9);
  EXPECT_LT(AxisGap(ellipse->GetOffsetAngle(), 0.0), 1e-9);
}

// Limited conics of every kind come back from a saved container with the same points.
TEST_F(KORPConicsComputationTest, CreatedConicsSurviveSaveAndLoad)
{
  const KORMathPoint2D triangle[3] = {{0.0, 0.0}, {1.0, 1.0}, {2.0, 0.0}};
  KORPConicsComputation* conics = Computation();
  conics->SetRelimitation(true);
  std::vector<KORPCurve*> created;
  for (const double rho : {0.3, 0.5, 0.7})
  {
    conics->SetPConicsDefinition(triangle, rho);
    conics->Run();
    created.push_back(conics->GetPConic());
    ASSERT_NE(created.back(), nullptr);
  }
  KORMathPoint2D circlePoints[5];
  for (int k = 0; k < 5; ++k)
    circlePoints[k] = KORMathPoint2D(std::cos(0.5 * k), std::sin(0.5 * k));
  conics->SetPConicsDefinition(circlePoints);
  conics->Run();
  created.push_back(conics->GetPConic());
  ASSERT_NE(created.back(), nullptr);
  KORReloadedContainer reloaded(container.Factory());
  for (const KORPCurve* original : created)
  {
    const KORPCurve* loaded = reloaded.Find<KORPCurve>(original);
    ASSERT_NE(loaded, nullptr);
    KORCrvLimits limits, loadedLimits;
    original->GetLimits(limits);
    loaded->GetLimits(loadedLimits);
    for (int k = 0; k <= 4; ++k)
    {
      double u, v;
      KORUVAt(original, KORCrvParam(k / 4.0, limits)).GetParams(u, v);
      EXPECT_LT(DistanceToPoint(loaded, KORCrvParam(k / 4.0, loadedLimits), KORMathPoint2D(u, v)), 1e-12);
    }
  }
}

// Four points of an ellipse and its tangent at one of them give it back; end directions that meet give the
// conic of their triangle, limited only when both point to the apex side of the chord.
TEST_F(KORPConicsComputationTest, FourPointsWithATangentAndEndDirections)
{
  const double angle = M_PI / 6.0;
  KORMathPoint2D points[4];
  const double params[4] = {0.3, 1.5, 2.6, 3.9};
  for (int k = 0; k < 4; ++k)
    points[k] = ConicPointIn(1.0, 2.0, angle, 3.0 * std::cos(params[k]), std::sin(params[k]));
  const KORMathPoint2D along = ConicPointIn(0.0, 0.0, angle, -3.0 * std::sin(1.5), std::cos(1.5));
  KORPConicsComputation* conics = Computation();
  conics->SetPConicsDefinition(points, along - KORMathPoint2D(0.0, 0.0), 1);
  conics->Run();
  const auto* ellipse = dynamic_cast<KORPEllipse*>(conics->GetPConic());
  ASSERT_NE(ellipse, nullptr);
  EXPECT_NEAR(ellipse->GetMajorAxis(), 3.0, 1e-9);
  EXPECT_NEAR(ellipse->GetMinorAxis(), 1.0, 1e-9);
  EXPECT_LT(AxisGap(ellipse->GetOffsetAngle(), angle), 1e-9);

  conics->SetRelimitation(true);
  const KORMathPoint2D ends[2] = {{0.0, 0.0}, {2.0, 0.0}};
  const KORMathVector2D towardApex[2] = {{1.0, 1.0}, {-1.0, 1.0}};
  conics->SetPConicsDefinition(ends, towardApex, KORMathPoint2D(1.0, 0.5));
  conics->Run();
  const auto* parabola = dynamic_cast<KORPParabola*>(conics->GetPConic());
  ASSERT_NE(parabola, nullptr);
  // (x - 1)^2 = 2 (0.5 - y): p = 1.
  EXPECT_NEAR(parabola->GetFocalParam(), 1.0, 1e-9);
  const KORMathVector2D awayFromApex[2] = {{1.0, 1.0}, {1.0, -1.0}};
  conics->SetPConicsDefinition(ends, awayFromApex, KORMathPoint2D(1.0, 0.5));
  conics->Run();
  EXPECT_EQ(conics->GetPConic(), nullptr);
}
