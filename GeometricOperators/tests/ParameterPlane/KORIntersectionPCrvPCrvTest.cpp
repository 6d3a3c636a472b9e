#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCrvLimits.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSimCurve.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORChildProcess.h"
#include "KORIntersectionPCrvPCrv.h"
#include "KORMathPoint2D.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector2D.h"
#include "KORPCircle.h"
#include "KORPEllipse.h"
#include "KORPLine.h"
#include "KORPSpline.h"
#include "KORParameterPlaneLoops.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace
{
struct PCrvPCrvPoint
{
  double u, v;
  double w1, w2;
  long sign1, sign2;
};

struct PCurvesOnAPlane
{
  KORSurParam At(double iU, double iV) const
  {
    KORSurParam param;
    plane->CreateParam(iU, iV, param);
    return param;
  }
  KORPCurve* Line(double iU0, double iV0, double iU1, double iV1) const
  {
    return container.Factory()->CreatePLine(At(iU0, iV0), At(iU1, iV1), plane);
  }
  KORPCurve* Circle(double iU, double iV, double iRadius) const
  {
    return container.Factory()->CreatePCircle(iRadius, At(iU, iV), plane);
  }
  // The whole circle, starting at the angle given.
  KORPCurve* CircleFrom(double iU, double iV, double iRadius, double iStartAngle) const
  {
    return container.Factory()->CreatePCircle(iRadius, At(iU, iV), iStartAngle, iStartAngle + 2.0 * std::numbers::pi,
                                              plane);
  }
  KORPCurve* Spline(const std::vector<std::pair<double, double>>& iPoints) const
  {
    KORMathSetOfPointsND points(2);
    std::vector<double> parameters;
    for (const auto& point : iPoints)
    {
      const double uv[2] = {point.first, point.second};
      points.AddPoint(uv);
      parameters.push_back(static_cast<double>(parameters.size()));
    }
    return container.Factory()->CreatePSpline(&points, 0, 1, parameters.data(), plane);
  }
  // The cubic p-spline through the points with the tangents, at parameters 0, 1, 2 ...
  KORPCurve* Hermite(const std::vector<std::array<double, 4>>& iPointsAndTangents) const
  {
    KORMathSetOfPointsNDWithVectors points(2);
    std::vector<double> parameters;
    for (const auto& [u, v, du, dv] : iPointsAndTangents)
    {
      const double uv[2] = {u, v}, tangent[2] = {du, dv};
      points.AddPointWithVector(uv, tangent);
      parameters.push_back(static_cast<double>(parameters.size()));
    }
    return container.Factory()->CreatePSpline(&points, parameters.data(), plane);
  }

  // Every point of a run, each checked to lie on both p-curves at its parameters.
  std::vector<PCrvPCrvPoint> Points(const KORPCurve* iFirst, const KORPCurve* iSecond) const
  {
    KORIntersectionPCrvPCrv* intersection = CreateIntersection(container.Factory(), iFirst, iSecond, BASIC);
    std::vector<PCrvPCrvPoint> found;
    while (intersection->NextPoint())
    {
      const KORCrvParam w1 = intersection->GetCurveParam(iFirst);
      const KORCrvParam w2 = intersection->GetCurveParam(iSecond);
      const KORSurParam uv1 = KORUVAt(iFirst, w1), uv2 = KORUVAt(iSecond, w2);
      EXPECT_NEAR(uv1.GetParamU(), uv2.GetParamU(), resolution);
      EXPECT_NEAR(uv1.GetParamV(), uv2.GetParamV(), resolution);
      found.push_back({uv1.GetParamU(), uv1.GetParamV(), w1.GetParam(), w2.GetParam(),
                       intersection->GetPointSignature(iFirst), intersection->GetPointSignature(iSecond)});
    }
    EXPECT_EQ(static_cast<long>(found.size()), intersection->GetNumberOfPoints());
    Remove(intersection);
    return found;
  }

  KOROperatorTestContainer container;
  KORPlane* plane = container.PlaneZ0();
  double resolution = container.Factory()->GetResolution();
};

// The same points with the operands exchanged: parameters and signatures 1 and 2 swap.
void ExpectSwappedAlike(const std::vector<PCrvPCrvPoint>& iDirect, std::vector<PCrvPCrvPoint> iSwapped)
{
  ASSERT_EQ(iDirect.size(), iSwapped.size());
  for (const PCrvPCrvPoint& point : iDirect)
  {
    bool matched = false;
    for (const PCrvPCrvPoint& other : iSwapped)
      if (std::fabs(point.w1 - other.w2) < 1e-9 && std::fabs(point.w2 - other.w1) < 1e-9)
      {
        matched = true;
        EXPECT_EQ(point.sign1, other.sign2);
        EXPECT_EQ(point.sign2, other.sign1);
      }
    EXPECT_TRUE(matched) << "(" << point.u << ", " << point.v << ")";
  }
}
} // namespace

// Lines and circles against closed forms, both orders of the operands.
TEST(KORIntersectionPCrvPCrv, LinesAndCirclesMeetWhereTheClosedFormsSay)
{
  PCurvesOnAPlane s;
  const double h = std::sqrt(3.0) / 2.0;
  struct Case
  {
    const char* what;
    KORPCurve* first;
    KORPCurve* second;
    std::vector<std::pair<double, double>> expected;
  } cases[] = {
      {"crossing lines", s.Line(0, 0, 2, 2), s.Line(0, 2, 2, 0), {{1, 1}}},
      {"parallel lines", s.Line(0, 0, 2, 0), s.Line(0, 1, 2, 1), {}},
      {"lines meeting beyond a segment", s.Line(0, 0, 1, 0), s.Line(2, -1, 2, 1), {}},
      {"line across a circle", s.Line(-2, 0.5, 2, 0.5), s.Circle(0, 0, 1), {{-h, 0.5}, {h, 0.5}}},
      {"line apart from a circle", s.Line(-2, 1.5, 2, 1.5), s.Circle(0, 0, 1), {}},
      {"crossing circles", s.Circle(0, 0, 1), s.Circle(1, 0, 1), {{0.5, h}, {0.5, -h}}},
      {"circles apart", s.Circle(0, 0, 1), s.Circle(3, 0, 1), {}},
      {"circle inside a circle", s.Circle(0, 0, 3), s.Circle(0.5, 0, 1), {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const std::vector<PCrvPCrvPoint> direct = s.Points(c.first, c.second);
    ASSERT_EQ(direct.size(), c.expected.size());
    for (const auto& expected : c.expected)
    {
      bool matched = false;
      for (const PCrvPCrvPoint& point : direct)
        matched = matched || (std::fabs(point.u - expected.first) < 1e-12 && std::fabs(point.v - expected.second) < 1e-12);
      EXPECT_TRUE(matched) << "(" << expected.first << ", " << expected.second << ")";
    }
    for (const PCrvPCrvPoint& point : direct)
      EXPECT_TRUE(point.sign1 == 1 || point.sign1 == 2);
    ExpectSwappedAlike(direct, s.Points(c.second, c.first));
  }
  // (2, 2) then (2, -2): the second line passes from the right of the first to its left seen from it.
  const std::vector<PCrvPCrvPoint> crossing = s.Points(s.Line(0, 0, 2, 2), s.Line(0, 2, 2, 0));
  ASSERT_EQ(crossing.size(), 1u);
  EXPECT_EQ(crossing[0].sign1, 2);
  EXPECT_EQ(crossing[0].sign2, 1);
}

// Touching circles, inside and outside, at the circles' starts and elsewhere: one point, at the
// contact on both circles, tangent (3 when the tangents agree, 4 when opposite), curve 2 staying on
// the side where it lies; a contact where a closed circle starts is answered at its start.
TEST(KORIntersectionPCrvPCrv, TouchingCirclesGiveOnePointAtTheContact)
{
  PCurvesOnAPlane s;
  const double pi = std::numbers::pi;
  const KORPointPositionOnCurve start = static_cast<KORPointPositionOnCurve>(1);
  const KORPointPositionOnCurve inside = static_cast<KORPointPositionOnCurve>(3);
  struct Case
  {
    const char* what;
    KORPCurve* first;
    KORPCurve* second;
    double u, v;
    long sign, crossing;
    KORPointPositionOnCurve position1, position2;
  } cases[] = {
      {"inside, elsewhere", s.Circle(0, 0, 2), s.Circle(0, 1, 1), 0, 2, 3, 2, inside, inside},
      {"inside, where both start", s.Circle(0, 0, 2), s.Circle(1, 0, 1), 2, 0, 3, 2, start, start},
      {"inside, where the outer starts", s.Circle(0, 0, 2), s.CircleFrom(1, 0, 1, pi / 2), 2, 0, 3, 2, start, inside},
      {"inside, where the inner starts", s.CircleFrom(0, 0, 2, pi / 2), s.Circle(1, 0, 1), 2, 0, 3, 2, inside, start},
      {"outside, elsewhere", s.Circle(0, 0, 2), s.Circle(0, 3, 1), 0, 2, 4, 3, inside, inside},
      {"outside, where both start", s.Circle(0, 0, 2), s.CircleFrom(3, 0, 1, pi), 2, 0, 4, 3, start, start},
      {"outside, where the first starts", s.Circle(0, 0, 2), s.Circle(3, 0, 1), 2, 0, 4, 3, start, inside},
  };
  for (const Case& c : cases)
  {
    // Either operand first: the answers seen from the first circle are the same.
    for (const bool swapped : {false, true})
    {
      SCOPED_TRACE(std::string(c.what) + (swapped ? ", swapped" : ""));
      KORIntersectionPCrvPCrv* intersection = swapped
                                                ? CreateIntersection(s.container.Factory(), c.second, c.first, BASIC)
                                                : CreateIntersection(s.container.Factory(), c.first, c.second, BASIC);
      EXPECT_EQ(intersection->GetNumberOfConfusions(), 0);
      ASSERT_EQ(intersection->GetNumberOfPoints(), 1);
      ASSERT_TRUE(intersection->NextPoint());
      for (const KORPCurve* curve : {c.first, c.second})
      {
        const KORSurParam uv = KORUVAt(curve, intersection->GetCurveParam(curve));
        EXPECT_NEAR(uv.GetParamU(), c.u, 1e-9);
        EXPECT_NEAR(uv.GetParamV(), c.v, 1e-9);
      }
      EXPECT_EQ(intersection->GetPointSignature(c.first), c.sign);
      EXPECT_EQ(intersection->GetPointCrossing(c.first), c.crossing);
      if (!swapped)
      {
        EXPECT_EQ(intersection->GetPointPositionOnCurve(c.first), c.position1);
        EXPECT_EQ(intersection->GetPointPositionOnCurve(c.second), c.position2);
      }
      Remove(intersection);
    }
  }
}

// Two crossings 6e-4 apart across a thin ellipse, nearer than the point tolerance in space but half
// the ellipse apart along it, stay two points; two crossings as near along both curves (a line almost
// tangent to a circle) are one point, halfway between them.
TEST(KORIntersectionPCrvPCrv, PointsAreOneOnlyWhenNearAlongBothCurves)
{
  PCurvesOnAPlane s;
  KORPCurve* line = s.Line(-1, 0, 1, 0);
  KORPCurve* ellipse = s.container.Factory()->CreatePEllipse(1.0, 3e-4, std::numbers::pi / 2, s.At(0, 0), s.plane);
  for (const auto& [first, second] : {std::pair(line, ellipse), std::pair(ellipse, line)})
  {
    std::vector<PCrvPCrvPoint> points = s.Points(first, second);
    ASSERT_EQ(points.size(), 2u);
    std::sort(points.begin(), points.end(), [](const auto& iA, const auto& iB) { return iA.u < iB.u; });
    EXPECT_NEAR(points[0].u, -3e-4, 1e-12);
    EXPECT_NEAR(points[1].u, 3e-4, 1e-12);
  }

  const double gap = 3.125e-8; // the chord is 2 sqrt(2 gap) = 5e-4
  KORPCurve* circle = s.Circle(0, 0, 1);
  KORPCurve* grazing = s.Line(-2, 1 - gap, 2, 1 - gap);
  const std::vector<PCrvPCrvPoint> points = s.Points(grazing, circle);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_NEAR(points[0].u, 0.0, 1e-9);
  EXPECT_NEAR(points[0].v, 1 - gap, 1e-9);
}

// Two equal circles run together over the whole loop: one confusion from start to end on both, no
// point, although the loop's ends are one place.
TEST(KORIntersectionPCrvPCrv, EqualCirclesAreOneConfusionOverTheWholeLoop)
{
  PCurvesOnAPlane s;
  KORPCurve* first = s.Circle(0, 0, 2);
  KORPCurve* second = s.Circle(0, 0, 2);
  KORIntersectionPCrvPCrv* intersection = CreateIntersection(s.container.Factory(), first, second, BASIC);
  EXPECT_EQ(intersection->GetNumberOfPoints(), 0);
  ASSERT_EQ(intersection->GetNumberOfConfusions(), 1);
  ASSERT_TRUE(intersection->NextConfusion());
  for (const KORPCurve* curve : {first, second})
  {
    KORCrvLimits whole, confused;
    curve->GetLimits(whole);
    intersection->GetConfusionLimits(curve, confused);
    EXPECT_EQ(confused.GetStartParam(), whole.GetStartParam());
    EXPECT_EQ(confused.GetEndParam(), whole.GetEndParam());
  }
  Remove(intersection);
}

// A wave of p-spline arcs against a straight p-spline reaching beyond it: as many points as the wave
// crosses the line (counted on dense samples), each on both curves, the same with the operands exchanged.
TEST(KORIntersectionPCrvPCrv, PSplinesCrossWhereTheSamplesChangeSide)
{
  PCurvesOnAPlane s;
  struct Case
  {
    int points;
    double step, flatStep, shift;
    double (*wave)(int);
    double base, slope;
  } cases[] = {
      {21, 0.5, 0.5, -0.2, [](int k) { return std::sin(0.5 * k) + 0.1 * std::cos(1.3 * k); }, 0.3, 0.01},
      {51, 0.2, 0.21, -0.2, [](int k) { return std::sin(k * KOR2PI / 10.0 + 0.3); }, 0.1, 0.001},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.points);
    std::vector<std::pair<double, double>> wave, flat;
    for (int k = 0; k < c.points; ++k)
    {
      wave.emplace_back(c.step * k, c.wave(k));
      flat.emplace_back(c.flatStep * k + c.shift, c.base + c.slope * k);
    }
    KORPCurve* first = s.Spline(wave);
    KORPCurve* second = s.Spline(flat);
    KORCrvLimits limits;
    first->GetLimits(limits);
    long changes = 0;
    double previous = 0.0;
    for (int k = 0; k <= 20000; ++k)
    {
      const KORSurParam uv = KORUVAt(first, KORCrvParam(k / 20000.0, limits));
      const double above = uv.GetParamV() - (c.base + c.slope * (uv.GetParamU() - c.shift) / c.flatStep);
      if (k > 0 && (above > 0.0) != (previous > 0.0))
        ++changes;
      previous = above;
    }
    ASSERT_GT(changes, 2);
    const std::vector<PCrvPCrvPoint> direct = s.Points(first, second);
    EXPECT_EQ(static_cast<long>(direct.size()), changes);
    ExpectSwappedAlike(direct, s.Points(second, first));
  }
}

TEST(KORIntersectionPCrvPCrv, VectorSignature)
{
  struct Case
  {
    KORMathVector2D t1, t2;
    long sign;
  } cases[] = {
      {{1, 0}, {0, 1}, 1},   {{0, 1}, {1, 0}, 2},    {{1, 0}, {2, 0}, 3}, {{1, 0}, {-1, 0}, 4},
      {{1e-9, 0}, {0, 1}, 5}, {{1, 0}, {0, 1e-9}, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KORIntersectionPCrvPCrvSignature(c.t1, c.t2), c.sign);
}

namespace
{
// Stores one confusion of the two p-curves with its mapping, whatever the curves.
class KORConfusionFixture : public KORIntersectionPCrvPCrv
{
public:
  using KORIntersectionPCrvPCrv::KORIntersectionPCrvPCrv;
  void Run() override
  {
    DestroyResults();
    auto* mapping = new KORMathSetOfPointsND(2);
    const double ends[2][2] = {{_given[0].GetParam(), _given[3].GetParam()}, {_given[1].GetParam(), _given[2].GetParam()}};
    mapping->AddPoint(ends[0]);
    mapping->AddPoint(ends[1]);
    StoreConfusion(_given[0], _given[1], _given[3], _given[2], mapping);
    BeginningConfusion();
  }
};
} // namespace

// The mapping is handed over once: a second GetParamMapping is null, and GetEdgeCurve after it raises.
TEST(KORIntersectionPCrvPCrv, ConfusionMappingIsHandedOverOnce)
{
  PCurvesOnAPlane s;
  KORPCurve* first = s.Line(0, 0, 2, 0);
  KORPCurve* second = s.Line(2, 0, 0, 0);
  KORConfusionFixture intersection(s.container.Factory(), first, second);
  intersection.Run();
  EXPECT_EQ(KORRaisedBy([&] { intersection.GetParamMapping(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextConfusion", "GetParamMapping"}}));
  ASSERT_EQ(intersection.NextConfusion(), 1);
  KORCrvLimits onSecond;
  intersection.GetConfusionLimits(second, onSecond);
  EXPECT_LT(onSecond.GetLowParam(), onSecond.GetHighParam());
  KORMathSetOfPointsND* mapping = intersection.GetParamMapping();
  ASSERT_NE(mapping, nullptr);
  EXPECT_EQ(mapping->GetNumberOfPoints(), 2);
  delete mapping;
  EXPECT_EQ(intersection.GetParamMapping(), nullptr);
  EXPECT_EQ(KORRaisedBy([&] { intersection.GetEdgeCurve(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextConfusion", "GetEdgeCurve"}}));
}

TEST(KORIntersectionPCrvPCrv, CreationChecksAndAccessorErrors)
{
  PCurvesOnAPlane s;
  KORGeoFactory* f = s.container.Factory();
  KORPCurve* first = s.Line(0, 0, 2, 2);
  KORPCurve* second = s.Line(0, 2, 2, 0);
  KORPlane* other = s.container.Plane(KORMathPoint(0., 0., 1.), KORMathVector(0., 0., 1.));
  KORSurParam start, end;
  other->CreateParam(0, 0, start);
  other->CreateParam(1, 1, end);
  KORPCurve* elsewhere = f->CreatePLine(start, end, other);
  EXPECT_EQ(KORRaisedBy([&] { CreateIntersection(f, first, nullptr, BASIC); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORIntersectionPCrvPCrv", "KORPCurve"}}));
  EXPECT_EQ(KORRaisedBy([&] { CreateIntersection(f, first, elsewhere, BASIC); }),
            (KORRaised{"KORGeoOpeInputError", 0x20002, {"KORPCurve", "KORSurface"}}));

  KORIntersectionPCrvPCrv* unrun = CreateIntersection(f, first, second, ADVANCED);
  EXPECT_EQ(unrun->GetNumberOfPoints(), 0);
  EXPECT_EQ(unrun->NextPoint(), 0);
  EXPECT_EQ(unrun->GetPointSolutionType(), 0);
  EXPECT_EQ(KORRaisedBy([&] { unrun->GetPointSignature(first); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetPointSignature"}}));
  unrun->Run();
  ASSERT_EQ(unrun->NextPoint(), 1);
  EXPECT_EQ(KORRaisedBy([&] { unrun->GetCurveParam(elsewhere); }),
            (KORRaised{"KORGeoOpeInputError", 0x20003, {"KORPCurve", "GetCurveParam", "KORIntersectionPCrvPCrv"}}));
  EXPECT_EQ(unrun->GetPointPositionOnCurve(first), 3);
  EXPECT_EQ(unrun->GetPointCrossing(second), 1);
  Remove(unrun);
}

// Two arcs of one circle overlapping over a quarter: one confusion over that quarter, no point; a p-line
// ending on a circle gives the point at its end.
TEST(KORIntersectionPCrvPCrv, ExtremitiesGiveConfusionsAndEndPoints)
{
  PCurvesOnAPlane s;
  KORGeoFactory* f = s.container.Factory();
  KORPCurve* upper = f->CreatePCircle(1.0, s.At(0, 0), 0.0, M_PI, s.plane);
  KORPCurve* left = f->CreatePCircle(1.0, s.At(0, 0), M_PI / 2, 3 * M_PI / 2, s.plane);
  KORIntersectionPCrvPCrv* overlap = CreateIntersection(f, upper, left, BASIC);
  EXPECT_EQ(overlap->GetNumberOfPoints(), 0);
  ASSERT_EQ(overlap->GetNumberOfConfusions(), 1);
  ASSERT_EQ(overlap->NextConfusion(), 1);
  for (const KORPCurve* arc : {upper, left})
  {
    KORCrvLimits limits;
    overlap->GetConfusionLimits(arc, limits);
    const KORSurParam low = KORUVAt(arc, limits.GetStartParam()), high = KORUVAt(arc, limits.GetEndParam());
    EXPECT_NEAR(low.GetParamU(), 0.0, 1e-9);
    EXPECT_NEAR(low.GetParamV(), 1.0, 1e-9);
    EXPECT_NEAR(high.GetParamU(), -1.0, 1e-9);
    EXPECT_NEAR(high.GetParamV(), 0.0, 1e-9);
  }
  // The merged curve runs over the quarter; it took the mapping, so a second one cannot be made.
  KOREdgeCurve* merged = overlap->GetEdgeCurve();
  ASSERT_NE(merged, nullptr);
  KORCrvLimits mergedLimits;
  merged->GetLimits(mergedLimits);
  const KORMathPoint mergedStart = KORPointAt(merged, mergedLimits.GetStartParam());
  const KORMathPoint mergedEnd = KORPointAt(merged, mergedLimits.GetEndParam());
  const KORMathPoint quarterEnds[2] = {KORSurfacePointAt(*s.plane, s.At(0, 1)), KORSurfacePointAt(*s.plane, s.At(-1, 0))};
  EXPECT_NEAR(std::min(mergedStart.DistanceTo(quarterEnds[0]) + mergedEnd.DistanceTo(quarterEnds[1]),
                       mergedStart.DistanceTo(quarterEnds[1]) + mergedEnd.DistanceTo(quarterEnds[0])),
              0.0, 1e-9);
  EXPECT_EQ(overlap->GetParamMapping(), nullptr);
  EXPECT_EQ(KORRaisedBy([&] { overlap->GetEdgeCurve(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextConfusion", "GetEdgeCurve"}}));
  Remove(overlap);

  // A crossing of two circles at the end of the first arc is that end, found once.
  KORPCurve* sixth = f->CreatePCircle(1.0, s.At(0, 0), 0.0, M_PI / 3, s.plane);
  KORIntersectionPCrvPCrv* atArcEnd = CreateIntersection(f, sixth, s.Circle(1, 0, 1), BASIC);
  ASSERT_EQ(atArcEnd->GetNumberOfPoints(), 1);
  ASSERT_EQ(atArcEnd->NextPoint(), 1);
  EXPECT_EQ(atArcEnd->GetPointPositionOnCurve(sixth), 2);
  Remove(atArcEnd);

  KORPCurve* ending = s.Line(-2, 0.5, -std::sqrt(3.0) / 2, 0.5);
  const std::vector<PCrvPCrvPoint> atEnd = s.Points(ending, s.Circle(0, 0, 1));
  ASSERT_EQ(atEnd.size(), 1u);
  EXPECT_NEAR(atEnd[0].u, -std::sqrt(3.0) / 2, 1e-12);
  EXPECT_NEAR(atEnd[0].v, 0.5, 1e-12);
}

// With the edge curves and their end points given, a point at the start of p-curve 2 is answered with
// that very end point, and its position is the start.
TEST(KORIntersectionPCrvPCrv, GivenEndPointsAnswerPointsAtTheEnds)
{
  PCurvesOnAPlane s;
  KORGeoFactory* f = s.container.Factory();
  KORPCurve* first = s.Line(0, 0, 2, 2);
  KORPCurve* second = s.Line(1, 1, 2, 0);
  KOREdgeCurve* edges[2] = {f->CreateSimCurve(first), f->CreateSimCurve(second)};
  KORPointOnEdgeCurve* ends[4];
  KORPCurve* pcurves[2] = {first, second};
  for (int k = 0; k < 4; ++k)
  {
    KORCrvParam param;
    if (k % 2 == 0)
      pcurves[k / 2]->GetStartLimit(param);
    else
      pcurves[k / 2]->GetEndLimit(param);
    ends[k] = f->CreatePointOnEdgeCurve(pcurves[k / 2], param, edges[k / 2]);
  }
  EXPECT_EQ(KORRaisedBy([&] { CreateIntersection(f, ends[0], nullptr, first, ends[2], ends[3], second, BASIC); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORIntersectionPCrvPCrv", "KORPointOnEdgeCurve"}}));
  KORIntersectionPCrvPCrv* intersection =
      CreateIntersection(f, ends[0], ends[1], first, ends[2], ends[3], second, BASIC);
  ASSERT_EQ(intersection->GetNumberOfPoints(), 1);
  ASSERT_EQ(intersection->NextPoint(), 1);
  EXPECT_EQ(intersection->GetPointPositionOnCurve(second), 1);
  EXPECT_EQ(intersection->GetPointPositionOnCurve(edges[0]), 3);
  EXPECT_EQ(intersection->GetPointOnEdgeCurve(edges[1], second, 0), ends[2]);
  EXPECT_EQ(intersection->GetPointOnEdgeCurve(nullptr, nullptr, 2), ends[2]);
  KORPointOnEdgeCurve* middle = intersection->GetPointOnEdgeCurve(edges[0], first, 0);
  ASSERT_NE(middle, nullptr);
  KORCrvParam onFirst;
  middle->GetParamOn(first, onFirst);
  EXPECT_NEAR(KORUVAt(first, onFirst).GetParamU(), 1.0, 1e-12);
  EXPECT_NEAR(KORUVAt(first, onFirst).GetParamV(), 1.0, 1e-12);
  EXPECT_EQ(KORRaisedBy([&] { intersection->GetPointOnEdgeCurve(edges[0], second, 0); }),
            (KORRaised{"KORGeoOpeInputError", 0x20003,
                       {"KOREdgeCurve", "GetPointOnEdgeCurve", "KORIntersectionPCrvPCrv"}}));
  // No tangential solution wanted near an end: the point at p-curve 2's start goes when that end is
  // declared, and stays when the other end is.
  for (const bool atStart : {true, false})
  {
    intersection->SetNoTangentialExtremitySolution(ends[atStart ? 2 : 3], 0.1, nullptr, 0.0);
    intersection->Run();
    EXPECT_EQ(intersection->GetNumberOfPoints(), atStart ? 0 : 1);
  }
  Remove(intersection);
}

namespace
{
// Stores the given confusions of a p-line on itself (ranges of u on both) and merges the neighbours.
class KORMergeFixture : public KORIntersectionPCrvPCrv
{
public:
  using KORIntersectionPCrvPCrv::KORIntersectionPCrvPCrv;
  std::vector<std::pair<double, double>> Merged(const std::vector<std::pair<double, double>>& iRanges)
  {
    DestroyResults();
    for (const auto& [start, end] : iRanges)
    {
      auto* mapping = new KORMathSetOfPointsND(2);
      const double pairs[2][2] = {{start, start}, {end, end}};
      mapping->AddPoint(pairs[0]);
      mapping->AddPoint(pairs[1]);
      StoreConfusion(Param(start), Param(end), Param(start), Param(end), mapping);
    }
    MergeAdjacentConfusions();
    std::vector<std::pair<double, double>> merged;
    for (const KORIntersectionPCrvPCrvConfusionResult* c = _confusions; c; c = c->Next())
    {
      EXPECT_EQ(c->s1.GetParam(), c->s2.GetParam());
      EXPECT_EQ(c->e1.GetParam(), c->e2.GetParam());
      // The mapping runs over the whole merged confusion.
      const long last = c->mapping->GetNumberOfPoints() - 1;
      EXPECT_EQ(c->mapping->GetPoint(0)[0], c->s1.GetParam());
      EXPECT_EQ(c->mapping->GetPoint(last)[0], c->e1.GetParam());
      merged.emplace_back(c->s1.GetParam(), c->e1.GetParam());
    }
    EXPECT_EQ(static_cast<long>(merged.size()), GetNumberOfConfusions());
    return merged;
  }

private:
  KORCrvParam Param(double iValue) const
  {
    KORCrvParam param;
    _pcurve[0]->CreateParam(iValue, param);
    return param;
  }
};
} // namespace

// Confusions are stored at the head of the list, so the list holds them in the reverse order of storing.
TEST(KORIntersectionPCrvPCrv, NeighbouringConfusionsThatMeetMergeIntoOne)
{
  PCurvesOnAPlane s;
  KORPCurve* line = s.Line(0, 0, 10, 0);
  KORMergeFixture intersection(s.container.Factory(), line, line);
  using Ranges = std::vector<std::pair<double, double>>;
  const struct
  {
    const char* what;
    Ranges stored;
    Ranges merged;
  } cases[] = {
    {"touching, later first in the list", {{0, 1}, {1, 2}}, {{0, 2}}},
    {"touching, earlier first in the list", {{1, 2}, {0, 1}}, {{0, 2}}},
    {"overlapping", {{0, 1.5}, {1, 2}}, {{0, 2}}},
    {"one inside the other keeps the outer ends", {{0, 3}, {1, 2}}, {{0, 3}}},
    {"the outer one stored last", {{1, 2}, {0, 3}}, {{0, 3}}},
    {"a chain of three", {{0, 1}, {1, 2}, {2, 3}}, {{0, 3}}},
    {"apart", {{0, 1}, {2, 3}}, {{2, 3}, {0, 1}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(intersection.Merged(c.stored), c.merged) << c.what;
}

namespace
{
// Records the limits the total-confusion hook is called with.
class KORTotalConfusionRecorder : public KORIntersectionPCrvPCrv
{
public:
  using KORIntersectionPCrvPCrv::KORIntersectionPCrvPCrv;
  std::vector<double> limits;

protected:
  void UpdateTotalConfusion(const KORCrvParam& iS1, const KORCrvParam& iE1, const KORCrvParam& iS2,
                            const KORCrvParam& iE2) override
  {
    limits.insert(limits.end(), {iS1.GetParam(), iE1.GetParam(), iS2.GetParam(), iE2.GetParam()});
  }
};
} // namespace

// Two arcs of one circle joined by their extremities: the hook sees the limits of the confusion stored.
TEST(KORIntersectionPCrvPCrv, TotalConfusionHookSeesTheStoredLimits)
{
  PCurvesOnAPlane s;
  KORGeoFactory* f = s.container.Factory();
  KORPCurve* upper = f->CreatePCircle(1.0, s.At(0, 0), 0.0, M_PI, s.plane);
  KORPCurve* left = f->CreatePCircle(1.0, s.At(0, 0), M_PI / 2, 3 * M_PI / 2, s.plane);
  KORTotalConfusionRecorder intersection(f, upper, left);
  intersection.Run();
  ASSERT_EQ(intersection.limits.size(), 4u);
  ASSERT_EQ(intersection.NextConfusion(), 1);
  KORCrvLimits onUpper, onLeft;
  intersection.GetConfusionLimits(upper, onUpper);
  intersection.GetConfusionLimits(left, onLeft);
  const std::vector<double> stored = {onUpper.GetStartParam().GetParam(), onUpper.GetEndParam().GetParam(),
                                      onLeft.GetStartParam().GetParam(), onLeft.GetEndParam().GetParam()};
  EXPECT_EQ(intersection.limits, stored);
}

// A p-spline that runs along a p-line over two of its arcs, from (1, 0) to (3, 0), its ends off the
// line: that stretch is one confusion, in both orders, and no point is left inside it.
TEST(KORIntersectionPCrvPCrv, PSplineAlongAPLineGivesOneConfusion)
{
  PCurvesOnAPlane s;
  KORPCurve* spline = s.Hermite({{0, 1, 1, -1}, {1, 0, 1, 0}, {2, 0, 1, 0}, {3, 0, 1, 0}, {4, 1, 1, 1}});
  KORPCurve* line = s.Line(-1, 0, 5, 0);
  for (const bool splineFirst : {true, false})
  {
    SCOPED_TRACE(splineFirst ? "p-spline first" : "p-line first");
    KORIntersectionPCrvPCrv* intersection =
        CreateIntersection(s.container.Factory(), splineFirst ? spline : line, splineFirst ? line : spline, BASIC);
    EXPECT_EQ(intersection->GetNumberOfPoints(), 0);
    ASSERT_EQ(intersection->GetNumberOfConfusions(), 1);
    ASSERT_EQ(intersection->NextConfusion(), 1);
    for (const KORPCurve* pCurve : {spline, line})
    {
      KORCrvLimits limits;
      intersection->GetConfusionLimits(pCurve, limits);
      // The p-spline leaves the line as (t - 1)^2: its ends lie within the tolerance's square root.
      const KORSurParam low = KORUVAt(pCurve, limits.GetStartParam()), high = KORUVAt(pCurve, limits.GetEndParam());
      EXPECT_NEAR(std::min(low.GetParamU(), high.GetParamU()), 1.0, 0.05);
      EXPECT_NEAR(std::max(low.GetParamU(), high.GetParamU()), 3.0, 0.05);
      EXPECT_NEAR(low.GetParamV(), 0.0, s.resolution);
      EXPECT_NEAR(high.GetParamV(), 0.0, s.resolution);
    }
    Remove(intersection);
  }
}

// "CheckGeometry" is read once, at the first use: a fresh process each. Both ends of the p-line
// (0, 0)-(15, 0) lie on a longer p-spline waving up to 0.1 off it between the integers. Sixteen samples
// of either lie on the other, which the check takes for a confusion, while the confusion test sees the
// waves: with the switch at "YES" the missed confusion is reported, without it nothing is; the line's
// ends are points either way.
TEST(KORIntersectionPCrvPCrv, GeometryCheckReportsAMissedConfusion)
{
  const std::string warning = "Warning : on a manque une solution de confusion dans la zone d'incertitude\n";
  for (const char* value : {"YES", static_cast<const char*>(nullptr)})
  {
    SCOPED_TRACE(value ? value : "unset");
    const KORTestEnvironment environment{{"CheckGeometry", value}};
    const KORChildRun run = KORRunInChildProcess([] {
      PCurvesOnAPlane s;
      std::vector<std::pair<double, double>> wave;
      for (int k = -1; k <= 31; ++k)
        wave.emplace_back(0.5 * k, std::abs(k) % 2 ? 0.1 : 0.0);
      KORPCurve* line = s.Line(0, 0, 15, 0);
      KORPCurve* spline = s.Spline(wave);
      std::vector<PCrvPCrvPoint> points;
      std::cout << KORTestOutputOf([&] { points = s.Points(line, spline); });
      EXPECT_EQ(std::count_if(points.begin(), points.end(), [](const PCrvPCrvPoint& iPoint) {
                  return std::fabs(iPoint.u) < 1e-9 || std::fabs(iPoint.u - 15.0) < 1e-9;
                }),
                2);
    });
    EXPECT_TRUE(run.Passed()) << run.Report();
    EXPECT_EQ(run.out.find(warning) != std::string::npos, value != nullptr) << run.Report();
  }
}
