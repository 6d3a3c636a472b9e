#include "KOREdgeCurveOffset.h"

#include "Frame/KORCurveEvaluation.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include "KORCreateConstructionOperators.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KOREdgeCurve.h"
#include "KORIntCurve.h"
#include "KORMathDirection.h"
#include "KORMergedCurve.h"
#include "KOROffsetSurface.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kRadius = 2.0;
constexpr double kOffset = 0.25;

// The plane z = 0 and a cylinder of axis y through (0, 0, R) touch along the
// y axis; the edge curve there is a p-line on each. Both offset to the same
// side meet again along the line x = 0, z = d.
struct TangentPlaneAndCylinder
{
  TangentPlaneAndCylinder()
  {
    KORGeoFactory* factory = container.Factory();
    plane = container.PlaneZ0();
    cylinder = factory->CreateCylinder(KORMathAxis(KORMathPoint(0., 0., kRadius), KORMathVector(1., 0., 0.),
                                                   KORMathVector(0., 0., -1.), KORMathVector(0., 1., 0.)),
                                       kRadius, -5., 5., 0., 2. * M_PI);
    onPlane = PLineOn(plane);
    onCylinder = PLineOn(cylinder);
    edge = factory->CreateIntCurve(onPlane, onCylinder);
    // Offsets along the plane's normal, whichever way the cylinder's points.
    KORSurParam touching;
    cylinder->GetParam(KORMathPoint(0., 0., 0.), touching);
    KORMathDirection normal;
    cylinder->EvalNormal(touching, normal);
    offsetPlane = factory->CreateOffsetSurface(kOffset, plane);
    offsetCylinder = factory->CreateOffsetSurface(kOffset * (normal * KORMathVector(0., 0., 1.)), cylinder);
  }
  KORPCurve* PLineOn(KORSurface* iSurface) const
  {
    KORSurParam start;
    KORSurParam end;
    iSurface->GetParam(KORMathPoint(0., -1., 0.), start);
    iSurface->GetParam(KORMathPoint(0., 1., 0.), end);
    return container.Factory()->CreatePLine(start, end, iSurface);
  }
  // Distances of a point to the plane and to the cylinder.
  static double ToPlane(const KORMathPoint& iPoint) { return std::fabs(iPoint.GetZ()); }
  static double ToCylinder(const KORMathPoint& iPoint)
  {
    return std::fabs(std::hypot(iPoint.GetX(), iPoint.GetZ() - kRadius) - kRadius);
  }

  KOROperatorTestContainer container;
  KORPlane* plane;
  KORCylinder* cylinder;
  KORPCurve* onPlane;
  KORPCurve* onCylinder;
  KOREdgeCurve* edge;
  KOROffsetSurface* offsetPlane;
  KOROffsetSurface* offsetCylinder;
};

// Global parameters spread over a curve's limits.
std::vector<KORCrvParam> ParamsAlong(const KORCurve* iCurve, int iIntervals)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  std::vector<KORCrvParam> params;
  for (int i = 0; i <= iIntervals; ++i)
    params.emplace_back(static_cast<double>(i) / iIntervals, limits);
  return params;
}
} // namespace

// The p-curves are carried onto the offsets with their parameter-plane
// geometry, so the offset edge curve lies at the offset distance from both
// bases and its two p-curves meet; parameters are kept.
TEST(KOREdgeCurveOffset, TangentPlaneAndCylinderOffsetTogether)
{
  TangentPlaneAndCylinder g;
  KOREdgeCurveOffset* offset = CreateEdgeCurveOffset(g.container.Factory(), g.edge, g.offsetPlane, g.offsetCylinder);
  KOREdgeCurve* result = offset->GetEdgeCurveOffset();
  ASSERT_NE(result, nullptr);
  EXPECT_NE(result, g.edge);
  EXPECT_EQ(offset->GetRelativeOrientation(), 1);

  const std::pair<KORPCurve*, KOROffsetSurface*> carried[] = {{g.onPlane, g.offsetPlane},
                                                               {g.onCylinder, g.offsetCylinder}};
  KORPCurve* images[2] = {nullptr, nullptr};
  for (int i = 0; i < 2; ++i)
  {
    const auto [base, support] = carried[i];
    offset->ReportPCurve(base, images[i]);
    ASSERT_NE(images[i], nullptr) << i;
    EXPECT_EQ(images[i]->GetSurface(), static_cast<KORSurface*>(support)) << i;
    for (const KORCrvParam& param : ParamsAlong(base, 4))
    {
      KORCrvParam onImage;
      images[i]->CreateParam(param.GetParam(), onImage);
      const KORSurParam before = KORUVAt(base, param);
      const KORSurParam after = KORUVAt(images[i], onImage);
      EXPECT_NEAR(after.GetParamU(), before.GetParamU(), 1e-12) << i;
      EXPECT_NEAR(after.GetParamV(), before.GetParamV(), 1e-12) << i;
    }
  }
  for (const KORCrvParam& param : ParamsAlong(result, 6))
  {
    const KORMathPoint point = KORPointAt(result, param);
    EXPECT_NEAR(TangentPlaneAndCylinder::ToPlane(point), kOffset, 1e-9);
    EXPECT_NEAR(TangentPlaneAndCylinder::ToCylinder(point), kOffset, 1e-9);
    KORCrvParam onCylinder;
    result->GetEquivalentPoint(param, result, images[1], onCylinder, 1);
    EXPECT_LT(KORPointAt(images[1], onCylinder).DistanceTo(point), 1e-9);

    KORCrvParam onBase;
    g.edge->CreateParam(param.GetParam(), onBase);
    KORCrvParam reported;
    offset->Report(onBase, reported);
    EXPECT_NEAR(reported.GetParam(), param.GetParam(), 1e-12);
  }
  KORPCurve* notCarried = nullptr;
  offset->ReportPCurve(g.PLineOn(g.plane), notCarried);
  EXPECT_EQ(notCarried, nullptr);
  // The images the result is made of outlive the operator, which the factory
  // alone would have taken out.
  constexpr unsigned int pcurveType = 0x03700003u;
  const long pcurves = KORTestCountOf(g.container.Factory(), pcurveType);
  Remove(offset);
  EXPECT_EQ(KORTestCountOf(g.container.Factory(), pcurveType), pcurves);
  EXPECT_EQ(images[0]->GetSurface(), static_cast<KORSurface*>(g.offsetPlane));
}

// Before a run there is nothing to report; with one offset surface only the
// p-curve on its base is carried; creation without an edge curve or a first
// offset fails.
TEST(KOREdgeCurveOffset, BeforeRunOneOffsetAndMissingInputs)
{
  TangentPlaneAndCylinder g;
  KORGeoFactory* factory = g.container.Factory();
  KOREdgeCurveOffset* idle = CreateEdgeCurveOffset(factory, g.edge, g.offsetPlane, g.offsetCylinder, ADVANCED);
  KORCrvParam onBase;
  g.edge->CreateParam(0.3, onBase);
  KORCrvParam untouched(7.0, onBase);
  idle->Report(onBase, untouched);
  EXPECT_EQ(untouched.GetParam(), 7.0);
  EXPECT_EQ(idle->GetRelativeOrientation(), 0);
  EXPECT_NE(idle->CreateEdgeCurve(), nullptr);
  Remove(idle);

  KOREdgeCurveOffset* single = CreateEdgeCurveOffset(factory, g.edge, g.offsetPlane, nullptr);
  KORPCurve* image = nullptr;
  single->ReportPCurve(g.onPlane, image);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetSurface(), static_cast<KORSurface*>(g.offsetPlane));
  single->ReportPCurve(g.onCylinder, image);
  EXPECT_EQ(image, nullptr);
  Remove(single);

  const KORRaised failing{"KORGeoOpeInputError", 0x20001, {"CreateEdgeCurveOffset"}};
  EXPECT_EQ(KORRaisedBy([&] { CreateEdgeCurveOffset(factory, nullptr, g.offsetPlane, nullptr); }), failing);
  EXPECT_EQ(KORRaisedBy([&] { CreateEdgeCurveOffset(factory, g.edge, g.plane, nullptr, nullptr, nullptr); }),
            failing);
}

// A curve that lies on no base is simplified away: the result stands on the
// image of the plane's p-line alone, at the offset distance from the plane,
// and runs like the base.
TEST(KOREdgeCurveOffset, ForeignCurveIsSimplifiedAway)
{
  TangentPlaneAndCylinder g;
  KORGeoFactory* factory = g.container.Factory();
  KOREdgeCurve* merged = factory->CreateMergedCurve(KORTestSegmentXY(factory, 0., -1., 0., 1.), g.onPlane);
  ASSERT_NE(merged, nullptr);
  KOREdgeCurveOffset* offset = CreateEdgeCurveOffset(factory, merged, g.offsetPlane, nullptr);
  KOREdgeCurve* result = offset->GetEdgeCurveOffset();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(offset->GetRelativeOrientation(), 1);
  for (const KORCrvParam& param : ParamsAlong(result, 6))
  {
    const KORMathPoint point = KORPointAt(result, param);
    EXPECT_NEAR(point.GetZ(), kOffset, 1e-9);
    EXPECT_NEAR(point.GetX(), 0.0, 1e-9);
  }
  // The base's ends are reported onto the result's ends.
  KORCrvLimits limits;
  merged->GetLimits(limits);
  for (const KORCrvParam& end : {limits.GetStartParam(), limits.GetEndParam()})
  {
    KORCrvParam reported;
    offset->Report(end, reported);
    const KORMathPoint onBase = KORPointAt(merged, end);
    const KORMathPoint onResult = KORPointAt(result, reported);
    EXPECT_NEAR(onResult.GetY(), onBase.GetY(), 1e-9);
  }
  Remove(offset);
}
