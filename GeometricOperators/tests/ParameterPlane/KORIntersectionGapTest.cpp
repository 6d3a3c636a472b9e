#include "Frame/KORCurveEvaluation.h"
#include "KORCrvLimits.h"
#include "KORGeoFactory.h"
#include "KORIntersectionGapGap.h"
#include "KORIntersectionPCrvGap.h"
#include "KORPCurve.h"
#include "KORPCircle.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORPointOnCurve.h"
#include "KORSurParam.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "KORParameterPlaneLoops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
struct GapsOnAPlane
{
  KORSurParam At(double iU, double iV) const
  {
    KORSurParam param;
    plane->CreateParam(iU, iV, param);
    return param;
  }
  KORPCurve* Line(double iU0, double iV0, double iU1, double iV1) const
  {
    return KORTestPLine(container.Factory(), plane, iU0, iV0, iU1, iV1);
  }
  KORPCurve* Circle(double iU, double iV, double iRadius) const
  {
    return KORTestPCircle(container.Factory(), plane, iU, iV, iRadius, 0.0, 2.0 * M_PI);
  }

  KOROperatorTestContainer container;
  KORPlane* plane = container.PlaneZ0();
  double resolution = container.Factory()->GetResolution();
};

struct GapPoint
{
  double u, v;
  const KORSurParam* gapEnd;
  long sign, gapSign, crossing, position;
};

// Every point of a p-curve/gap run, each checked to lie on the p-curve at its parameter.
std::vector<GapPoint> PointsOf(KORIntersectionPCrvGap& ioIntersection, const KORPCurve* iPCurve)
{
  std::vector<GapPoint> found;
  while (ioIntersection.NextPoint())
  {
    KORPointOnCurve* point = ioIntersection.GetPointOnCurve();
    KORCrvParam param;
    point->GetParam(param);
    EXPECT_EQ(point->GetCurve(), iPCurve);
    const KORSurParam uv = KORUVAt(iPCurve, param);
    const KORSurParam* end = ioIntersection.GetSurParam();
    found.push_back({uv.GetParamU(), uv.GetParamV(), end, ioIntersection.GetPointSignature(iPCurve),
                     ioIntersection.GetPointSignature(end), ioIntersection.GetPointCrossing(iPCurve),
                     ioIntersection.GetPointPositionOnCurve()});
  }
  EXPECT_EQ(static_cast<long>(found.size()), ioIntersection.GetNumberOfPoints());
  return found;
}

struct GapGapCase
{
  const char* name;
  double gaps[8];
  bool crossing;
  int onFirst, onSecond; // indices 0..3 of the ends
  long sign;
};
} // namespace

// Each pair run both ways: the ends found are the same and the signature is seen from the other side.
TEST(KORIntersectionGapGap, EndsNearestToTheCrossingBothWays)
{
  const GapsOnAPlane g;
  const GapGapCase cases[] = {
      {"middles, a tie keeps the first end", {0, 0, 2, 2, 0, 2, 2, 0}, true, 0, 2, 2},
      {"three quarters and a quarter", {0, 0, 4, 0, 3, -1, 3, 3}, true, 1, 2, 1},
      {"touching at ends", {0, 0, 1, 0, 1, 0, 1, 1}, true, 1, 2, 1},
      {"parallel", {0, 0, 1, 0, 0, 1, 1, 1}, false, 0, 0, 0},
      {"collinear overlapping", {0, 0, 2, 0, 1, 0, 3, 0}, false, 0, 0, 0},
      {"meeting only when extended", {0, 0, 1, 0, 2, -1, 2, 1}, false, 0, 0, 0},
  };
  for (const GapGapCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KORSurParam ends[4] = {g.At(c.gaps[0], c.gaps[1]), g.At(c.gaps[2], c.gaps[3]), g.At(c.gaps[4], c.gaps[5]),
                                 g.At(c.gaps[6], c.gaps[7])};
    for (int swapped = 0; swapped < 2; ++swapped)
    {
      const int a = swapped ? 2 : 0, b = swapped ? 0 : 2;
      KORIntersectionGapGap* gaps =
          CreateIntersection(g.container.Factory(), &ends[a], &ends[a + 1], &ends[b], &ends[b + 1], BASIC);
      ASSERT_EQ(gaps->GetNumberOfPoints(), c.crossing ? 1 : 0);
      ASSERT_EQ(gaps->NextPoint(), c.crossing ? 1 : 0);
      if (c.crossing)
      {
        EXPECT_EQ(gaps->GetSurParam(&ends[0]), &ends[c.onFirst]);
        EXPECT_EQ(gaps->GetSurParam(&ends[3]), &ends[c.onSecond]);
        EXPECT_EQ(gaps->GetPointSignature(&ends[1]), c.sign);
        EXPECT_EQ(gaps->GetPointSignature(&ends[2]), 3 - c.sign);
        EXPECT_EQ(gaps->GetPointCrossing(&ends[2]), 1);
        EXPECT_EQ(gaps->NextPoint(), 0);
      }
      Remove(gaps);
    }
  }
}

TEST(KORIntersectionGapGap, InputErrorsAndIteration)
{
  const GapsOnAPlane g;
  KORGeoFactory* f = g.container.Factory();
  const KORSurParam ends[4] = {g.At(0, 0), g.At(2, 2), g.At(0, 2), g.At(2, 0)};
  const KORSurParam stranger = g.At(0, 0);
  const KORSurParam* none = nullptr;
  EXPECT_EQ(KORRaisedBy([&] { CreateIntersection(f, &ends[0], &ends[1], none, &ends[3], BASIC); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORIntersectionGapGap", "KORSurParam"}}));

  KORIntersectionGapGap* gaps = CreateIntersection(f, &ends[0], &ends[1], &ends[2], &ends[3], ADVANCED);
  EXPECT_EQ(gaps->GetNumberOfPoints(), 0);
  gaps->Run();
  EXPECT_EQ(KORRaisedBy([&] { gaps->GetSurParam(&ends[0]); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetSurParam"}}));
  ASSERT_EQ(gaps->NextPoint(), 1);
  EXPECT_EQ(KORRaisedBy([&] { gaps->GetPointCrossing(&stranger); }),
            (KORRaised{"KORGeoOpeInputError", 0x20003, {"KORSurParam", "GetPointCrossing", "KORIntersectionGapGap"}}));
  EXPECT_EQ(gaps->NextPoint(), 0);
  EXPECT_EQ(KORRaisedBy([&] { gaps->GetPointSignature(&ends[0]); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetPointSignature"}}));
  gaps->BeginningPoint();
  EXPECT_EQ(gaps->NextPoint(), 1);
  Remove(gaps);
  Remove(static_cast<KORIntersectionGapGap*>(nullptr));
}

// The crossing of the p-line (0, 0)-(4, 2) with the vertical gap at u = 2 is (2, 1); seen from the gap the
// sense is exchanged, and a p-line laid on another gap finds the end the gap/gap operator finds.
TEST(KORIntersectionPCrvGap, PLineCrossesGapAtClosedFormPoint)
{
  const GapsOnAPlane g;
  KORGeoFactory* f = g.container.Factory();
  KORPCurve* line = g.Line(0, 0, 4, 2);
  struct
  {
    double v1, v2;
    int nearer; // 1 or 2
    long sign;
  } cases[] = {{-2, 2, 2, 1}, {2, -2, 1, 2}, {-1, 5, 1, 1}};
  for (const auto& c : cases)
  {
    const KORSurParam p1 = g.At(2, c.v1), p2 = g.At(2, c.v2);
    KORIntersectionPCrvGap* gap = CreateIntersection(f, line, &p1, &p2, BASIC);
    const std::vector<GapPoint> points = PointsOf(*gap, line);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].u, 2.0, g.resolution);
    EXPECT_NEAR(points[0].v, 1.0, g.resolution);
    EXPECT_EQ(points[0].gapEnd, c.nearer == 1 ? &p1 : &p2);
    EXPECT_EQ(points[0].sign, c.sign);
    EXPECT_EQ(points[0].gapSign, 3 - c.sign);
    EXPECT_EQ(points[0].crossing, 1);
    EXPECT_EQ(points[0].position, 3);
    gap->BeginningPoint();
    ASSERT_EQ(gap->NextPoint(), 1);
    EXPECT_EQ(gap->GetPointCrossing(&p2), 1);
    Remove(gap);

    const KORSurParam q1 = g.At(0, 0), q2 = g.At(4, 2);
    KORIntersectionGapGap* gaps = CreateIntersection(f, &p1, &p2, &q1, &q2, BASIC);
    ASSERT_EQ(gaps->NextPoint(), 1);
    EXPECT_EQ(gaps->GetSurParam(&p1), points[0].gapEnd);
    EXPECT_EQ(gaps->GetPointSignature(&q1), points[0].sign);
    Remove(gaps);
  }
}

// The line v = 0.5 cuts the unit p-circle at (+-sqrt(3)/2, 0.5): counter-clockwise the circle goes up
// through the left point and down through the right one.
TEST(KORIntersectionPCrvGap, PCircleAgainstGap)
{
  const GapsOnAPlane g;
  KORPCurve* circle = g.Circle(0, 0, 1);
  const KORSurParam p1 = g.At(-2, 0.5), p2 = g.At(2, 0.5);
  KORIntersectionPCrvGap* gap = CreateIntersection(g.container.Factory(), circle, &p1, &p2, BASIC);
  const std::vector<GapPoint> points = PointsOf(*gap, circle);
  ASSERT_EQ(points.size(), 2u);
  for (const GapPoint& point : points)
  {
    const bool right = point.u > 0.0;
    EXPECT_NEAR(point.u, right ? std::sqrt(0.75) : -std::sqrt(0.75), g.resolution);
    EXPECT_NEAR(point.v, 0.5, g.resolution);
    EXPECT_EQ(point.gapEnd, right ? &p2 : &p1);
    EXPECT_EQ(point.sign, right ? 2 : 1);
    EXPECT_EQ(point.crossing, 1);
  }
  Remove(gap);
}

// Ends of the p-curve on the gap: one point each, undetermined, at the end, the crossing root found there
// dropped; limits that stop before the gap give nothing.
TEST(KORIntersectionPCrvGap, EndsOnTheGapAndLimits)
{
  const GapsOnAPlane g;
  KORGeoFactory* f = g.container.Factory();
  const KORSurParam p1 = g.At(1, -1), p2 = g.At(1, 1);
  const KORSurParam q1 = g.At(0, -1), q2 = g.At(0, 1);
  struct
  {
    KORPCurve* line;
    const KORSurParam *p1, *p2;
    double u;
    long position;
  } cases[] = {{g.Line(0, 0, 1, 0), &p1, &p2, 1.0, 2}, {g.Line(0, 0, 1, 0), &q1, &q2, 0.0, 1},
               {g.Line(0, 0, 1 + 0.5 * g.resolution, 0), &p1, &p2, 1.0, 2}};
  for (const auto& c : cases)
  {
    KORIntersectionPCrvGap* gap = CreateIntersection(f, c.line, c.p1, c.p2, BASIC);
    const std::vector<GapPoint> points = PointsOf(*gap, c.line);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].u, c.u, g.resolution);
    EXPECT_EQ(points[0].gapEnd, c.p1);
    EXPECT_EQ(points[0].sign, 5);
    EXPECT_EQ(points[0].crossing, 5);
    EXPECT_EQ(points[0].position, c.position);
    Remove(gap);
  }

  KORPCurve* line = g.Line(0, 0, 4, 0);
  KORCrvLimits whole;
  line->GetLimits(whole);
  const KORCrvParam start = whole.GetStartParam();
  KORCrvParam quarter;
  line->CreateParam(start.GetParam() + 0.25 * (whole.GetEndParam() - start), quarter);
  const KORSurParam r1 = g.At(2, -1), r2 = g.At(2, 1);
  for (const bool limited : {false, true})
  {
    KORIntersectionPCrvGap* gap = limited
                                      ? CreateIntersection(f, line, KORCrvLimits(start, quarter, KORVerifyOrder),
                                                           &r1, &r2, BASIC)
                                      : CreateIntersection(f, line, &r1, &r2, BASIC);
    EXPECT_EQ(gap->GetNumberOfPoints(), limited ? 0 : 1);
    Remove(gap);
  }
}

// A gap shorter than the tolerance: a p-curve passing between its ends meets it once, undetermined; one
// passing by with both ends on one side does not.
TEST(KORIntersectionPCrvGap, ShortGap)
{
  const GapsOnAPlane g;
  KORPCurve* line = g.Line(0, 0, 1, 0);
  const double t = g.resolution;
  struct
  {
    double v1, v2;
    long count;
  } cases[] = {{-0.25 * t, 0.25 * t, 1}, {0.6 * t, 0.7 * t, 0}};
  for (const auto& c : cases)
  {
    const KORSurParam p1 = g.At(0.5, c.v1), p2 = g.At(0.5, c.v2);
    KORIntersectionPCrvGap* gap = CreateIntersection(g.container.Factory(), line, &p1, &p2, BASIC);
    const std::vector<GapPoint> points = PointsOf(*gap, line);
    ASSERT_EQ(static_cast<long>(points.size()), c.count);
    if (c.count)
    {
      EXPECT_NEAR(points[0].u, 0.5, t);
      EXPECT_NEAR(points[0].v, 0.0, t);
      EXPECT_EQ(points[0].sign, 5);
      EXPECT_EQ(points[0].position, 3);
    }
    Remove(gap);
  }
}

TEST(KORIntersectionPCrvGap, InputErrorsAndPointsForm)
{
  const GapsOnAPlane g;
  KORGeoFactory* f = g.container.Factory();
  KORPCurve* line = g.Line(0, 0, 4, 2);
  KORPCurve* other = g.Line(0, 1, 4, 1);
  const KORSurParam p1 = g.At(2, -2), p2 = g.At(2, 2), stranger = g.At(2, 2);
  const KORSurParam* none = nullptr;
  const KORPCurve* noCurve = nullptr;
  EXPECT_EQ(KORRaisedBy([&] { CreateIntersection(f, noCurve, &p1, &p2, BASIC); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORIntersectionPCrvGap", "KORPCurve"}}));
  EXPECT_EQ(KORRaisedBy([&] { CreateIntersection(f, line, &p1, none, BASIC); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORIntersectionPCrvGap", "KORSurParam"}}));

  KORCrvLimits limits;
  line->GetLimits(limits);
  KORPointOnCurve* start = f->CreatePointOnCurve(limits.GetStartParam(), line);
  KORPointOnCurve* end = f->CreatePointOnCurve(limits.GetEndParam(), line);
  KORPointOnCurve* elsewhere = f->CreatePointOnCurve(limits.GetEndParam(), other);
  const KORPointOnCurve* noPoint = nullptr;
  EXPECT_EQ(KORRaisedBy([&] { CreateIntersection(f, start, noPoint, &p1, &p2, BASIC); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORIntersectionPCrvGap", "KORPointOnCurve"}}));
  EXPECT_EQ(KORRaisedBy([&] { CreateIntersection(f, start, elsewhere, &p1, &p2, BASIC); }),
            (KORRaised{"KORGeoOpeInputError", 0x20002, {"KORPointOnCurve", "KORPCurve"}}));

  KORIntersectionPCrvGap* gap = CreateIntersection(f, start, end, &p1, &p2, BASIC);
  EXPECT_EQ(KORRaisedBy([&] { gap->GetSurParam(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetSurParam"}}));
  ASSERT_EQ(gap->NextPoint(), 1);
  EXPECT_EQ(gap->GetSurParam(), &p2);
  EXPECT_EQ(KORRaisedBy([&] { gap->GetPointSignature(&stranger); }),
            (KORRaised{"KORGeoOpeInputError", 0x20003, {"KORSurParam", "GetPointSignature", "KORIntersectionPCrvGap"}}));
  EXPECT_EQ(KORRaisedBy([&] { gap->GetPointCrossing(other); }),
            (KORRaised{"KORGeoOpeInputError", 0x20003, {"KORPCurve", "GetPointCrossing", "KORIntersectionPCrvGap"}}));
  EXPECT_EQ(gap->NextPoint(), 0);
  gap->Run();
  EXPECT_EQ(gap->GetNumberOfPoints(), 1);
  Remove(gap);
  Remove(static_cast<KORIntersectionPCrvGap*>(nullptr));
}
