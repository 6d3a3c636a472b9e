#include "KORCreateProjection.h"
#include "KORProjectionCrvSur.h"
#include "KORProjectionCrvSurMk2.h"

#include "Distances/KORDistanceTestGeometry.h"
#include "Projections/KORCurveProjectionTestSupport.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include "KORCrvLimits.h"
#include "KORPointOnCurve.h"
#include "KORTOVTypeCodes.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORLine.h"
#include "KORMapX.h"
#include "KORMathDirection.h"
#include "KORPCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace
{
// A segment from (0.6, 0.8, 1.6) to (3.3, 3.1, 1.1) above the wavy bicubic surface over [0, 4]^2: its
// normal projection is one curve inside the surface.
struct SegmentAboveWavySurface
{
  SegmentAboveWavySurface()
    : surface(KORWavySurface(container.Factory(), 4)), from(0.6, 0.8, 1.6), to(3.3, 3.1, 1.1),
      line(container.Factory()->CreateLine(from, to, limits))
  {
    limits.SetExtremities(0., from.DistanceTo(to), limits.GetReference());
    surface->GetLimits(surfaceLimits);
  }

  // The surface point at a parameter of the p-curve, and how far the segment's line passes from the
  // normal there (zero when the point is the foot of a point of the line) with the distance from the
  // point to that line point.
  void Foot(const KORPCurve& iPCurve, double iS, double& oOffNormal, double& oGap) const
  {
    KORMathPoint onLine;
    Foot(iPCurve, iS, oOffNormal, oGap, onLine);
  }
  // The point of the segment's line nearest to the normal at the p-curve point.
  KORMathPoint FootsLinePoint(const KORPCurve& iPCurve, double iS) const
  {
    double offNormal = 0., gap = 0.;
    KORMathPoint onLine;
    Foot(iPCurve, iS, offNormal, gap, onLine);
    return onLine;
  }
  void Foot(const KORPCurve& iPCurve, double iS, double& oOffNormal, double& oGap, KORMathPoint& oOnLine) const
  {
    KORCrvParam param;
    iPCurve.CreateParam(iS, param);
    KORSurParam uv;
    iPCurve.EvalUV(param, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
    KORMathPoint foot;
    surface->EvalPoint(uv, foot);
    KORMathDirection unit;
    surface->EvalNormal(uv, unit);
    const KORMathVector n(unit), d = to - from, w = from - foot;
    const double b = d * n, c = n * n, a = d * d;
    const double t = (b * (n * w) - c * (d * w)) / (a * c - b * b);
    const double s = (a * (n * w) - b * (d * w)) / (a * c - b * b);
    oOnLine = from + t * d;
    oOffNormal = oOnLine.DistanceTo(foot + s * n);
    oGap = oOnLine.DistanceTo(foot);
  }

  KOROperatorTestContainer container;
  KORSurface* surface;
  KORMathPoint from, to;
  KORCrvLimits limits;
  KORLine* line;
  KORSurLimits surfaceLimits;
};
} // namespace

// The p-curve of the projection onto a NURBS surface: made once, every point of it the normal foot of a
// point of the segment, its ends the feet of the segment's ends; its distance is the largest gap between
// curve and foot; its mapping takes a curve parameter to the p-curve point that is its foot and back; it
// comes back from a saved container.
TEST(KORProjectionCrvSurPCurve, ProjectionOntoANurbsSurface)
{
  SegmentAboveWavySurface g;
  KORProjectionCrvSur* projection =
    CreateProjection(g.container.Factory(), g.line, &g.limits, g.surface, &g.surfaceLimits, nullptr, BASIC);
  ASSERT_TRUE(projection->NextCurve());
  KORPCurve* pcurve = projection->GetPCurve();
  ASSERT_NE(pcurve, nullptr);
  EXPECT_EQ(projection->GetPCurve(), pcurve) << "made once";
  KORCrvParam low, high;
  pcurve->GetStartLimit(low);
  pcurve->GetEndLimit(high);
  double largestGap = 0.;
  for (int k = 0; k <= 40; ++k)
  {
    const double s = low.GetParam() + k * (high.GetParam() - low.GetParam()) / 40.;
    double offNormal = 0., gap = 0.;
    g.Foot(*pcurve, s, offNormal, gap);
    EXPECT_LT(offNormal, 1e-4) << s;
    largestGap = std::max(largestGap, gap);
  }
  EXPECT_NEAR(projection->GetDistance(), largestGap, 1e-4);

  std::unique_ptr<KORMapX> mapping(projection->GetMapX());
  ASSERT_NE(mapping, nullptr);
  for (const double t : {0.3, 1.7, 3.0})
  {
    KORCrvParam onLine, onPCurve, back;
    g.line->CreateParam(t, onLine);
    mapping->GetEquivalentParam(g.line, onLine, onPCurve, 1);
    double offNormal = 0., gap = 0.;
    g.Foot(*pcurve, onPCurve.GetParam(), offNormal, gap);
    EXPECT_LT(offNormal, 1e-4) << t;
    mapping->GetEquivalentParam(pcurve, onPCurve, back, 1);
    EXPECT_NEAR(back.GetParam(), t, 1e-6) << t;
  }

  // The mapped parameter of the p-curve is the foot of the line point mapped; outside the solution's range
  // of the line the mapping is refused.
  KORCrvLimits onLine;
  projection->GetLimitsOnCurve(onLine);
  for (const double t : {onLine.GetLowParam(), 0.9, 2.2, onLine.GetHighParam()})
  {
    KORCrvParam at, mapped;
    g.line->CreateParam(t, at);
    projection->GetMappingParam(at, mapped);
    double offNormal = 0., gap = 0.;
    g.Foot(*pcurve, mapped.GetParam(), offNormal, gap);
    EXPECT_LT(offNormal, 1e-4) << t;
    const KORMathVector along = g.to - g.from;
    EXPECT_NEAR(t, (g.FootsLinePoint(*pcurve, mapped.GetParam()) - g.from) * along / along.Norm(), 1e-4) << t;
  }
  KORCrvParam beyond, unused;
  g.line->CreateParam(onLine.GetHighParam() + 0.5, beyond);
  EXPECT_EQ(KORRaisedBy([&] { projection->GetMappingParam(beyond, unused); }).id, 0x20005u);

  const KORReloadedContainer reloaded(g.container.Factory());
  auto* read = reloaded.Find<KORPCurve>(pcurve);
  ASSERT_NE(read, nullptr);
  for (const double s : {low.GetParam(), 0.5 * (low.GetParam() + high.GetParam()), high.GetParam()})
    EXPECT_LT(KORPointAt(*read, s).DistanceTo(KORPointAt(*pcurve, s)), 1e-12) << s;
  Remove(projection);
}

// The points that the mapping pairs, left in the factory: from the segment's solution range onto the
// p-curve, and from the p-curve's ends back onto the segment; each pair is a point of the segment and
// its foot on the p-curve.
TEST(KORProjectionCrvSurPCurve, TestGetMapXPairsEachCurvePointWithItsFoot)
{
  SegmentAboveWavySurface g;
  KORProjectionCrvSurMk2 projection(g.container.Factory(), g.surface, &g.surfaceLimits, g.line, &g.limits, nullptr,
                                    ADVANCED);
  projection.Run();
  ASSERT_TRUE(projection.NextCurve());
  KORPCurve* pcurve = projection.GetPCurve();
  ASSERT_NE(pcurve, nullptr);
  for (const long direction : {1L, 0L})
  {
    std::set<KORGeometry*> before;
    for (KORGeometry* point = g.container.Factory()->Next(nullptr, KORPointOnCurveType); point;
         point = g.container.Factory()->Next(point, KORPointOnCurveType))
      before.insert(point);
    projection.TestGetMapX(direction, pcurve);
    std::vector<double> onLine, onPCurve;
    for (KORGeometry* point = g.container.Factory()->Next(nullptr, KORPointOnCurveType); point;
         point = g.container.Factory()->Next(point, KORPointOnCurveType))
    {
      if (before.count(point))
        continue;
      const auto* onCurve = static_cast<KORPointOnCurve*>(point);
      (onCurve->GetCurve() == pcurve ? onPCurve : onLine).push_back(onCurve->GetParam().GetParam());
    }
    ASSERT_EQ(onLine.size(), 3u) << direction;
    ASSERT_EQ(onPCurve.size(), 3u) << direction;
    for (std::size_t k = 0; k < 3; ++k)
    {
      double offNormal = 0., gap = 0.;
      g.Foot(*pcurve, onPCurve[k], offNormal, gap);
      EXPECT_LT(offNormal, 1e-4) << direction << " " << k;
      EXPECT_LT(g.FootsLinePoint(*pcurve, onPCurve[k]).DistanceTo(KORPointAt(*g.line, onLine[k])), 1e-4)
        << direction << " " << k;
    }
    KORCrvLimits ends;
    if (direction)
      projection.GetLimitsOnCurve(ends);
    else
      pcurve->GetLimits(ends);
    const std::vector<double>& from = direction ? onLine : onPCurve;
    EXPECT_NEAR(std::min(from.front(), from.back()), ends.GetLowParam(), 1e-9) << direction;
    EXPECT_NEAR(std::max(from.front(), from.back()), ends.GetHighParam(), 1e-9) << direction;
  }
  EXPECT_EQ(KORRaisedBy([&] { projection.TestGetMapX(1, nullptr); }).id, 0x2000bu);
}

// Onto a sphere every parameter within a solution's curve range maps to the p-curve point that is its
// foot, (R / |C|) C or its opposite: where a solution starts on the sphere's seam, so that the box about
// its first triples reaches below u = 0, and where the foot's latitude turns back between two triples.
TEST(KORProjectionCrvSurPCurve, OnASphereEveryParameterOfASolutionMapsToItsFoot)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double radius = 2.;
  KORSurface* sphere = container.Sphere(KORMathPoint(), radius);
  struct Case
  {
    const char* what;
    KORCurve* curve;
    double low;
    double high;
  };
  KORCrvLimits unused;
  // A circle's parameter is the length along it; the lines' the length from their first point.
  const Case cases[] = {
    {"circle from the seam", KORTestTiltedCircle(factory, 3., 0.5, 0., 1.), 0., 3.},
    {"line along a parallel", factory->CreateLine({-1., 3., 1.}, {2., 3., 1.}, unused), 0., 3.},
  };
  for (const Case& k : cases)
  {
    KORCrvLimits limits;
    k.curve->GetLimits(limits);
    limits.SetExtremities(k.low, k.high, limits.GetReference());
    KORProjectionCrvSur* projection =
      CreateProjection(factory, k.curve, &limits, sphere, nullptr, nullptr, BASIC);
    ASSERT_EQ(projection->GetNumberOfCurves(), 2) << k.what;
    while (projection->NextCurve())
    {
      KORPCurve* pcurve = projection->GetPCurve();
      KORCrvLimits range;
      projection->GetLimitsOnCurve(range);
      for (int i = 0; i <= 60; ++i)
      {
        const double t = i == 60 ? range.GetHighParam()
                                 : range.GetLowParam() + i * (range.GetHighParam() - range.GetLowParam()) / 60.;
        KORCrvParam at, mapped;
        k.curve->CreateParam(t, at);
        ASSERT_EQ(KORRaisedBy([&] { projection->GetMappingParam(at, mapped); }).id, 0u) << k.what << " t = " << t;
        const KORMathVector radial = KORPointAt(*k.curve, t) - KORMathPoint();
        const KORMathPoint foot = KORMathPoint() + radial * (radius / radial.Norm());
        const KORMathPoint image = KORPointAt(*pcurve, mapped.GetParam());
        EXPECT_LT(std::min(image.DistanceTo(foot), image.DistanceTo(KORMathPoint() - (foot - KORMathPoint()))), 1e-4)
          << k.what << " t = " << t;
      }
    }
    Remove(projection);
  }
}
