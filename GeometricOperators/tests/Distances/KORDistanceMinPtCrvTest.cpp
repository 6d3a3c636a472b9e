#include "Distances/KORDistanceMinPtCrvMk2.h"
#include "Frame/KORCurveEvaluation.h"
#include "KORCircle.h"
#include "KORCartesianPoint.h"
#include "KORCreateDistance.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KOREquationDistancePtCrv.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"
#include "KORPointOnCurve.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace
{
struct DistanceMinPtCrvDeleter
{
  void operator()(KORDistanceMinPtCrv* iOperator) const { Remove(iOperator); }
};
using PtCrvOperator = std::unique_ptr<KORDistanceMinPtCrv, DistanceMinPtCrvDeleter>;

void PtCrvJet(const KORCurve* iCurve, double iT, KORMathPoint& oPoint, KORMathVector& oFirst, KORMathVector& oSecond)
{
  KORCrvParam param;
  iCurve->CreateParam(iT, param);
  iCurve->Eval(param, KORCrvEvalCommand::EvalUpToSecondDerivative, &oPoint, &oFirst, &oSecond, nullptr);
}

// A clamped uniform cubic B-spline of iArcs arcs over [0, iArcs], winding in space, with its poles.
struct PtCrvCubic
{
  explicit PtCrvCubic(KORGeoFactory* iFactory, long iArcs) : arcs(iArcs)
  {
    for (long i = 0; i < iArcs + 3; ++i)
      poles.emplace_back(1.5 * i, 2.0 * std::sin(0.9 * i), std::cos(1.3 * i) + 0.1 * i);
    const KORKnotVector knots(3, 0, iArcs, 0.0, 1.0);
    curve = iFactory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(static_cast<long>(poles.size()), poles.data()),
                                       nullptr, KORParameterizationAsGiven);
  }

  // De Boor's algorithm on the clamped knots 0 0 0 0 1 2 ... n n n n.
  KORMathPoint DeBoor(double iT) const
  {
    const auto knot = [&](long i) { return static_cast<double>(std::clamp(i - 3, 0L, arcs)); };
    long span = std::clamp(static_cast<long>(std::floor(iT)), 0L, arcs - 1) + 3;
    KORMathPoint d[4];
    for (long j = 0; j < 4; ++j)
      d[j] = poles[static_cast<std::size_t>(j + span - 3)];
    for (long r = 1; r <= 3; ++r)
      for (long j = 3; j >= r; --j)
      {
        const long i = j + span - 3;
        const double alpha = (iT - knot(i)) / (knot(i + 4 - r) - knot(i));
        d[j] = KORMathPoint((1 - alpha) * d[j - 1].GetX() + alpha * d[j].GetX(),
                            (1 - alpha) * d[j - 1].GetY() + alpha * d[j].GetY(),
                            (1 - alpha) * d[j - 1].GetZ() + alpha * d[j].GetZ());
      }
    return d[3];
  }

  // The nearest point found without the operator: the best of a dense sampling, refined by Newton
  // on (C - P).C' = 0 within the curve's range.
  double NearestSqrDistance(const KORMathPoint& iPoint, double& oT) const
  {
    constexpr long samples = 4000;
    double best = 1e300;
    for (long i = 0; i <= samples; ++i)
    {
      const double t = static_cast<double>(arcs) * i / samples;
      const double d = (DeBoor(t) - iPoint).SquareNorm();
      if (d < best)
        best = d, oT = t;
    }
    for (int step = 0; step < 30; ++step)
    {
      KORMathPoint c;
      KORMathVector d1;
      KORMathVector d2;
      PtCrvJet(curve, oT, c, d1, d2);
      const KORMathVector r = c - iPoint;
      const double slope = r * d1;
      const double curvature = d1 * d1 + r * d2;
      if (curvature <= 0.0)
        break;
      oT = std::clamp(oT - slope / curvature, 0.0, static_cast<double>(arcs));
    }
    return std::fmin(best, (DeBoor(oT) - iPoint).SquareNorm());
  }

  long arcs;
  std::vector<KORMathPoint> poles;
  KORCurve* curve = nullptr;
};
} // namespace

TEST(KORDistanceMinPtCrv, LineSegmentFootOrNearerEnd)
{
  const KOROperatorTestContainer container;
  KORCurve* segment = container.Factory()->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(10.0, 0.0, 0.0));
  struct Case
  {
    KORMathPoint point;
    double distance;
    KORMathPoint foot;
  };
  const Case cases[] = {{{3.0, 4.0, 0.0}, 4.0, {3.0, 0.0, 0.0}},
                        {{-3.0, 0.0, 4.0}, 5.0, {0.0, 0.0, 0.0}},
                        {{14.0, 3.0, 0.0}, 5.0, {10.0, 0.0, 0.0}},
                        {{7.5, 0.0, 0.0}, 0.0, {7.5, 0.0, 0.0}}};
  for (const Case& c : cases)
  {
    const PtCrvOperator op(CreateDistanceMin(container.Factory(), c.point, segment));
    EXPECT_NEAR(op->GetDistance(), c.distance, 1e-12);
    EXPECT_LT(KORPointAt(segment, op->GetCrvParam()).DistanceTo(c.foot), 1e-12);
    KORPointOnCurve* onCurve = op->GetPointOnCurve();
    ASSERT_NE(onCurve, nullptr);
    KORMathPoint foot;
    onCurve->GetMathPoint(foot);
    EXPECT_LT(foot.DistanceTo(c.foot), 1e-12);
  }
}

TEST(KORDistanceMinPtCrv, CircularArcAxisFootAndEnds)
{
  const KOROperatorTestContainer container;
  const KORMathPlane plane(KORMathPoint(1.0, 1.0, 0.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0));
  KORCircle* arc = container.Factory()->CreateCircle(2.0, plane, 0.0, M_PI);
  KORCrvParam start;
  arc->GetStartLimit(start);
  struct Case
  {
    KORMathPoint point;
    double sqrDistance;
    KORMathPoint foot;
  };
  const Case cases[] = {// Above the arc: its foot at angle 45 degrees.
                        {{4.0, 4.0, 1.0}, std::pow(3.0 * std::sqrt(2.0) - 2.0, 2) + 1.0,
                         {1.0 + std::sqrt(2.0), 1.0 + std::sqrt(2.0), 0.0}},
                        // Below the arc's chord: the nearer end.
                        {{2.0, -2.0, 0.0}, 10.0, {3.0, 1.0, 0.0}},
                        {{-1.5, -1.0, 0.0}, 4.25, {-1.0, 1.0, 0.0}}};
  for (const Case& c : cases)
  {
    const PtCrvOperator op(CreateDistanceMin(container.Factory(), c.point, arc));
    auto* mk2 = static_cast<KORDistanceMinPtCrvMk2*>(op.get());
    EXPECT_NEAR(mk2->GetSqrDistance(), c.sqrDistance, 1e-12);
    EXPECT_LT(KORPointAt(arc, op->GetCrvParam()).DistanceTo(c.foot), 1e-12);
  }
  // On the axis every point is nearest: the start parameter.
  const PtCrvOperator onAxis(CreateDistanceMin(container.Factory(), KORMathPoint(1.0, 1.0, 3.0), arc));
  EXPECT_NEAR(onAxis->GetDistance(), std::sqrt(13.0), 1e-12);
  EXPECT_EQ(onAxis->GetCrvParam().GetParam(), start.GetParam());
}

TEST(KORDistanceMinPtCrv, NurbsCurveAgainstDeBoorAndNewton)
{
  const KOROperatorTestContainer container;
  const PtCrvCubic cubic(container.Factory(), 12);
  std::vector<KORMathPoint> points = {{3.0, 1.0, 2.0},  {8.0, -3.0, 0.5}, {-2.0, 0.0, 0.0}, {20.0, 5.0, -3.0},
                                      {12.0, 1.5, 1.0}, {6.0, 0.0, -0.5}, {40.0, 0.0, 0.0}};
  // And points close to the curve all along it, where neighbouring arcs compete.
  for (int i = 0; i < 40; ++i)
    points.emplace_back(0.5 * i - 1.0, 2.2 * std::sin(0.7 * i), std::cos(1.1 * i) + 0.05 * i);
  for (const KORMathPoint& p : points)
  {
    double tTruth = 0.0;
    const double truth = cubic.NearestSqrDistance(p, tTruth);
    const PtCrvOperator op(CreateDistanceMin(container.Factory(), p, cubic.curve));
    const double t = op->GetCrvParam().GetParam();
    const KORMathPoint foot = cubic.DeBoor(t);
    EXPECT_NEAR(op->GetDistance(), std::sqrt(truth), 1e-9 * (1.0 + std::sqrt(truth))) << t << " " << tTruth;
    EXPECT_NEAR(foot.DistanceTo(p), op->GetDistance(), 1e-9) << "the foot lies on the curve";
    KORMathPoint c;
    KORMathVector d1;
    KORMathVector d2;
    PtCrvJet(cubic.curve, t, c, d1, d2);
    const bool atEnd = t < 1e-12 || t > cubic.arcs - 1e-12;
    if (!atEnd)
    {
      EXPECT_NEAR((c - p) * d1 / d1.Norm(), 0.0, 1e-7) << "the segment is normal to the curve";
    }
  }
}

// Curves of many arcs order their arcs in other storage than short ones: the same nearest points.
TEST(KORDistanceMinPtCrv, LongCurvesAgreeWithDeBoorAndNewton)
{
  const KOROperatorTestContainer container;
  for (const long arcs : {127L, 128L, 129L, 300L})
  {
    const PtCrvCubic cubic(container.Factory(), arcs);
    for (int i = 0; i < 25; ++i)
    {
      const double x = 1.5 * static_cast<double>(arcs + 2) * i / 24.0;
      const KORMathPoint p(x + 0.3, 2.5 * std::sin(0.37 * i), std::cos(0.53 * i) + 0.1 * x / 1.5);
      SCOPED_TRACE(testing::Message() << arcs << " arcs, point " << i);
      double tTruth = 0.0;
      const double truth = cubic.NearestSqrDistance(p, tTruth);
      const PtCrvOperator op(CreateDistanceMin(container.Factory(), p, cubic.curve));
      EXPECT_NEAR(op->GetDistance(), std::sqrt(truth), 1e-9 * (1.0 + std::sqrt(truth)));
      EXPECT_NEAR(cubic.DeBoor(op->GetCrvParam().GetParam()).DistanceTo(p), op->GetDistance(), 1e-9);
    }
  }
}

// The arcs' boxes are kept with the curve between searches: a curve changed after a search (a pole
// moved, then the whole curve set again) is searched on its new shape.
TEST(KORDistanceMinPtCrv, ACurveChangedAfterASearchIsSearchedOnItsNewShape)
{
  const KOROperatorTestContainer container;
  PtCrvCubic cubic(container.Factory(), 40);
  auto* nurbs = static_cast<KORNurbsCurve*>(cubic.curve);
  const auto expectTruth = [&](const KORMathPoint& iPoint) {
    double tTruth = 0.0;
    const double truth = cubic.NearestSqrDistance(iPoint, tTruth);
    const PtCrvOperator op(CreateDistanceMin(container.Factory(), iPoint, cubic.curve));
    EXPECT_NEAR(op->GetDistance(), std::sqrt(truth), 1e-9 * (1.0 + std::sqrt(truth)));
    EXPECT_NEAR(cubic.DeBoor(op->GetCrvParam().GetParam()).DistanceTo(iPoint), op->GetDistance(), 1e-9);
  };
  const KORMathPoint far(30.0, 25.0, -12.0);
  expectTruth(far);
  // Pole 20 pulled out to the point: the arcs it acts on now pass near it.
  cubic.poles[20] = KORMathPoint(30.5, 24.0, -11.0);
  nurbs->SetOneControlPoint(21, cubic.poles[20]);
  expectTruth(far);
  // Every pole moved along y: no box of the old curve holds the new one.
  for (KORMathPoint& pole : cubic.poles)
    pole = KORMathPoint(pole.GetX(), pole.GetY() + 8.0, pole.GetZ());
  nurbs->Set(KORKnotVector(3, 0, cubic.arcs, 0.0, 1.0), 0,
             KORMathSetOfPoints(static_cast<long>(cubic.poles.size()), cubic.poles.data()), nullptr);
  for (const KORMathPoint& p : {far, KORMathPoint(12.0, 9.0, 1.0), KORMathPoint(45.0, 2.0, 3.0)})
    expectTruth(p);
}

// Polynomial arcs are searched at the zeros of the distance's derivative, other arcs by the sampling
// minimiser: both must find the same foot wherever the sampling sees the minimum.
TEST(KORDistanceMinPtCrv, PolynomialArcsAgreeWithTheSamplingMinimiser)
{
  const KOROperatorTestContainer container;
  const PtCrvCubic cubic(container.Factory(), 30);
  std::mt19937 random(11);
  std::uniform_real_distribution<double> along(-3.0, 48.0), across(-4.0, 4.0);
  KORMathAttrString absolute(AttrFunctionXAbsoluteExtremum);
  KORMathAttrList options;
  options.AddAttribute(absolute);
  KORMathSetOfPointsND minimum(1);
  for (int trial = 0; trial < 150; ++trial)
  {
    const KORMathPoint p(along(random), across(random), across(random));
    // The sampling minimiser on every arc, the ends included in their arcs.
    double best = 1e300;
    KORMathPoint bestPoint;
    for (long arc = 1; arc <= cubic.arcs; ++arc)
    {
      const KORMathFunctionX* c[3] = {nullptr, nullptr, nullptr};
      cubic.curve->GetEquation(arc, c[0], c[1], c[2]);
      KORCrvLimits limits;
      cubic.curve->GetInternalMaxLimits(arc, limits);
      const KOREquationDistancePtCrv function(p, c[0], c[1], c[2]);
      minimum.Reset();
      function.Minimize(KORMathInterval(limits.GetLowLocalParam(), limits.GetHighLocalParam()), minimum, &options);
      ASSERT_EQ(minimum.GetNumberOfPoints(), 1);
      const double t = minimum.GetPoint(0)[0];
      if (function.Eval(t) < best)
      {
        best = function.Eval(t);
        bestPoint = KORMathPoint(c[0]->Eval(t), c[1]->Eval(t), c[2]->Eval(t));
      }
    }
    const PtCrvOperator op(CreateDistanceMin(container.Factory(), p, cubic.curve));
    SCOPED_TRACE(trial);
    EXPECT_NEAR(op->GetDistance(), std::sqrt(best), 1e-12 * (1.0 + std::sqrt(best)));
    EXPECT_LT(KORPointAt(cubic.curve, op->GetCrvParam()).DistanceTo(bestPoint), 1e-10);
  }
}

TEST(KORDistanceMinPtCrv, LimitsBoundAndMultiForm)
{
  const KOROperatorTestContainer container;
  const PtCrvCubic cubic(container.Factory(), 12);
  const KORMathPoint p(8.0, -3.0, 0.5);
  KORDistanceMinPtCrvMk2 whole(container.Factory(), p, cubic.curve);
  EXPECT_EQ(whole.Run(), 0);

  // Limited to [6, 9]: the sampled truth on that piece.
  const KORCrvLimits piece(6.0, 9.0, cubic.curve->GetParamReference());
  KORDistanceMinPtCrvMk2 limited(container.Factory(), p, cubic.curve, piece);
  limited.Run();
  double best = 1e300;
  for (int i = 0; i <= 3000; ++i)
    best = std::fmin(best, (cubic.DeBoor(6.0 + 3.0 * i / 3000) - p).SquareNorm());
  EXPECT_NEAR(limited.GetSqrDistance(), best, 1e-6);
  EXPECT_GE(limited.GetCrvParam().GetParam(), 6.0);
  EXPECT_LE(limited.GetCrvParam().GetParam(), 9.0);

  // A bound below the true minimum: Run says so; a bound above leaves the result alone.
  const double tight = 0.5 * whole.GetSqrDistance();
  whole.SetMaxSqrDistMin(tight);
  EXPECT_EQ(whole.Run(), 1);
  whole.SetMaxSqrDistMin(4.0 * tight);
  EXPECT_EQ(whole.Run(), 0);
  EXPECT_NEAR(whole.GetSqrDistance(), 2.0 * tight, 1e-12);

  // The same curve as a multi-form gives the same nearest point, limits or not.
  const KORMathNurbsMultiForm form(cubic.curve, nullptr);
  const PtCrvOperator onForm(CreateDistanceMin(container.Factory(), p, const_cast<KORMathNurbsMultiForm*>(&form)));
  EXPECT_NEAR(onForm->GetDistance(), whole.GetDistance(), 1e-10);
  EXPECT_NEAR(onForm->GetPointOnMultiForm(), whole.GetCrvParam().GetParam(), 1e-7);
  EXPECT_EQ(onForm->GetPointOnCurve(), nullptr);
  onForm->SetLimits(piece);
  onForm->Run();
  EXPECT_NEAR(onForm->GetDistance(), whole.GetDistance(), 1e-10);
}

TEST(KORDistanceMinPtCrv, EquidistantEndsTieBreaks)
{
  const KOROperatorTestContainer container;
  // A symmetric open arch: poles mirror about x = 2, the arch rises away from the point below it.
  const std::vector<KORMathPoint> poles = {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}};
  const KORKnotVector knots(3, 0, 1, 0.0, 1.0);
  KORCurve* arch = container.Factory()->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(4, poles.data()), nullptr,
                                                         KORParameterizationAsGiven);
  const KORMathPoint below(2.0, -1.0, 0.0);
  const PtCrvOperator onCurve(CreateDistanceMin(container.Factory(), below, arch));
  EXPECT_NEAR(onCurve->GetDistance(), std::sqrt(5.0), 1e-12);
  EXPECT_EQ(onCurve->GetCrvParam().GetParam(), 0.0) << "the start on a tie";
  const KORMathNurbsMultiForm form(arch, nullptr);
  const PtCrvOperator onForm(CreateDistanceMin(container.Factory(), below, const_cast<KORMathNurbsMultiForm*>(&form)));
  EXPECT_NEAR(onForm->GetDistance(), std::sqrt(5.0), 1e-12);
  EXPECT_EQ(onForm->GetPointOnMultiForm(), 1.0) << "the last knot on a tie";
}

// A cubic of many arcs on a tilted line off the origin (poles spaced unevenly along it): the nearest
// point is the foot of the perpendicular clamped to the ends. Far points queue every arc box, points
// at the arcs' junctions make neighbouring arcs tie, points beyond the ends leave only the ends.
TEST(KORDistanceMinPtCrv, StraightCubicOfManyArcsMeetsTheLineFoot)
{
  const KOROperatorTestContainer container;
  const KORMathPoint origin(12.5, -7.25, 3.1);
  const KORMathVector direction(0.6, -0.48, 0.64);
  constexpr long arcs = 60;
  std::vector<KORMathPoint> poles;
  std::vector<double> along;
  for (long i = 0; i < arcs + 3; ++i)
  {
    along.push_back(0.5 * i + 0.2 * std::sin(0.8 * i));
    poles.push_back(origin + along.back() * direction);
  }
  const KORKnotVector knots(3, 0, arcs, 0.0, 1.0);
  KORCurve* line = container.Factory()->CreateNurbsCurve(
    knots, 0, KORMathSetOfPoints(static_cast<long>(poles.size()), poles.data()), nullptr, KORParameterizationAsGiven);
  const KORMathVector normal1(0.8, 0.6, 0.0);
  const KORMathVector normal2 = direction ^ normal1;
  std::vector<KORMathPoint> points;
  for (int i = -6; i <= 70; ++i)
  {
    const double s = 0.47 * i + 0.013;
    for (const double offset : {0.0, 0.3, 4.0, 250.0})
      points.push_back(origin + s * direction + offset * std::cos(0.9 * i) * normal1 +
                       offset * std::sin(0.9 * i) * normal2);
  }
  // On the poles' places, where the knots of the clamped uniform vector put the junctions near.
  for (long i = 1; i < arcs; i += 7)
    points.push_back(origin + along[static_cast<std::size_t>(i)] * direction + 0.7 * normal2);
  const double squareLength = direction * direction;
  for (const KORMathPoint& p : points)
  {
    const double s = std::clamp(((p - origin) * direction) / squareLength, along.front(), along.back());
    const KORMathPoint foot = origin + s * direction;
    const PtCrvOperator op(CreateDistanceMin(container.Factory(), p, line));
    SCOPED_TRACE(s);
    EXPECT_NEAR(op->GetDistance(), foot.DistanceTo(p), 1e-12 * (1.0 + foot.DistanceTo(p)));
    EXPECT_LT(KORPointAt(line, op->GetCrvParam()).DistanceTo(foot), 1e-9 * (1.0 + foot.DistanceTo(p)));
  }
}

// A rational circle (four quadratic quarters) tilted and off the origin: its arcs are not polynomial,
// so the sampling minimiser searches them. The nearest point is the radial projection of the point.
TEST(KORDistanceMinPtCrv, RationalCircleMeetsTheRadialFoot)
{
  const KOROperatorTestContainer container;
  const KORMathPoint centre(-3.5, 2.25, 7.0);
  const KORMathVector u(0.36, 0.48, -0.8);
  const KORMathVector v(0.8, -0.6, 0.0);
  const KORMathVector axis = u ^ v;
  constexpr double radius = 2.5;
  KORCurve* circle = KORTestRationalCircle(container.Factory(), centre, u, v, radius);
  for (int i = 0; i < 24; ++i)
  {
    const double angle = 0.29 * i + 0.1;
    const double reach = 0.4 + 0.3 * i;
    const KORMathPoint p = centre + reach * std::cos(angle) * u + reach * std::sin(angle) * v + (0.5 * i - 5.0) * axis;
    const KORMathPoint foot = centre + radius * std::cos(angle) * u + radius * std::sin(angle) * v;
    const PtCrvOperator op(CreateDistanceMin(container.Factory(), p, circle));
    SCOPED_TRACE(i);
    EXPECT_NEAR(op->GetDistance(), foot.DistanceTo(p), 1e-9);
    EXPECT_LT(KORPointAt(circle, op->GetCrvParam()).DistanceTo(foot), 1e-6);
  }
}

TEST(KORDistanceMinPtCrv, CreationChecksItsInputs)
{
  const KOROperatorTestContainer container;
  KORCurve* segment = container.Factory()->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(1.0, 0.0, 0.0));
  const KORRaised noPoint{"KORGeoOpeInputError", 0x2000b, {"KORDistanceMinPtCrv", "KORPoint"}};
  EXPECT_EQ(KORRaisedBy([&] { CreateDistanceMin(container.Factory(), static_cast<KORPoint*>(nullptr), segment); }),
            noPoint);
  const KORRaised noCurve{"KORGeoOpeInputError", 0x2000b, {"KORDistanceMinPtCrv", "KORCurve"}};
  EXPECT_EQ(KORRaisedBy([&] { CreateDistanceMin(container.Factory(), KORMathPoint(), static_cast<KORCurve*>(nullptr)); }),
            noCurve);
  KORCartesianPoint* point = container.Factory()->CreateCartesianPoint(0.5, 2.0, 0.0);
  const PtCrvOperator op(CreateDistanceMin(container.Factory(), point, segment));
  EXPECT_NEAR(op->GetDistance(), 2.0, 1e-12);
  const PtCrvOperator idle(CreateDistanceMin(container.Factory(), KORMathPoint(0.5, 3.0, 0.0), segment, ADVANCED));
  idle->Run();
  EXPECT_NEAR(idle->GetDistance(), 3.0, 1e-12);
}
