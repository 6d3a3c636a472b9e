#include "Extrapolation/KORExtrapolCurveMk2.h"

#include "Distances/KORDistanceTestGeometry.h"
#include "Extrapolation/KORExtrapolTestSplines.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Support/KOREdgeCurveOfCopies.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include "KORCreateExtrapolation.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORMathVector2D.h"
#include "KORKnotVector.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A curve extension that records the surface extensions it asks for instead of running them.
class KORWatchedCurveExtension : public KORExtrapolCurveMk2
{
public:
  using KORExtrapolCurveMk2::KORExtrapolCurveMk2;

  struct Asked
  {
    KORExtrapolSurface::KORSurfaceSide side;
    double u, v, du, dv;
  };
  std::vector<Asked> asked;

protected:
  void ExtendSurface(KORSurface*, const KORSurParam& iParam, KORExtrapolSurface::KORSurfaceSide iSide,
                     const KORMathVector2D& iVector) override
  {
    asked.push_back({iSide, iParam.GetParamU(), iParam.GetParamV(), iVector.GetX(), iVector.GetY()});
  }
};

KORCrvParam MaxEndOf(const KORCurve* iCurve)
{
  KORCrvLimits limits;
  iCurve->GetMaxLimits(limits);
  return limits.GetEndParam();
}
} // namespace

// A p-line's support is extended across the side or corner its end lies on (within the resolution),
// from that end, along the line by the length; iso-parametric lines go across a side only. The domain
// of the support is [0, 6]^2.
TEST(KORExtrapolCurve, PLineExtendsItsSupportAcrossTheSideItsEndLiesOn)
{
  struct Case
  {
    const char* what;
    double u0, v0, u1, v1;
    KORExtrapolSurface::KORSurfaceSide side;
    double du, dv;
  };
  const double L = 0.5;
  const double s = L / std::sqrt(2.);
  const Case cases[] = {
    {"iso-U up to high V", 3., 1., 3., 6., KORExtrapolSurface::HighV, 0., L},
    {"iso-U down to low V", 3., 5., 3., 0., KORExtrapolSurface::LowV, 0., -L},
    {"iso-V to high U", 1., 2., 6., 2., KORExtrapolSurface::HighU, L, 0.},
    {"on low U only", 4., 3., 0., 5., KORExtrapolSurface::LowU, -L * 4. / std::sqrt(20.), L * 2. / std::sqrt(20.)},
    {"on low U and high V", 4., 3., 0., 6., KORExtrapolSurface::LowUHighV, -L * 0.8, L * 0.6},
    {"low corner", 2., 2., 0., 0., KORExtrapolSurface::LowULowV, -s, -s},
    {"high U and low V", 2., 3., 6., 0., KORExtrapolSurface::HighULowV, L * 0.8, -L * 0.6},
    {"high corner", 3., 2., 6., 6., KORExtrapolSurface::HighUHighV, L * 0.6, L * 0.8},
    {"high U only", 2., 1., 6., 4., KORExtrapolSurface::HighU, L * 0.8, L * 0.6},
  };
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* surface = KORWavySurface(factory, 6);
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.what);
    KORPLine* line = factory->CreatePLine(KORTestSurParamAt(surface, item.u0, item.v0),
                                          KORTestSurParamAt(surface, item.u1, item.v1), surface);
    KORWatchedCurveExtension extension(factory, line, MaxEndOf(line), L);
    EXPECT_EQ(extension.Run(), 1);
    ASSERT_EQ(extension.asked.size(), 1u);
    const auto& asked = extension.asked[0];
    EXPECT_EQ(asked.side, item.side);
    EXPECT_NEAR(asked.u, item.u1, 1e-12);
    EXPECT_NEAR(asked.v, item.v1, 1e-12);
    EXPECT_NEAR(asked.du, item.du, 1e-12);
    EXPECT_NEAR(asked.dv, item.dv, 1e-12);
  }
}

// Nothing is extended for a length within the resolution (Run answers 0), for a curve of a kind that
// needs none (a line: Run answers 1), nor for a p-line too short to have a direction.
TEST(KORExtrapolCurve, LeavesWhatItCannotOrNeedNotExtend)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* surface = KORWavySurface(factory, 6);
  KORPLine* line =
    factory->CreatePLine(KORTestSurParamAt(surface, 1., 1.), KORTestSurParamAt(surface, 6., 1.), surface);
  KORWatchedCurveExtension tooShort(factory, line, MaxEndOf(line), container.Resolution());
  EXPECT_EQ(tooShort.Run(), 0);
  EXPECT_TRUE(tooShort.asked.empty());

  KORCurve* segment = KORTestSegmentXY(factory, 0., 0., 1., 0.);
  KORCrvLimits before;
  segment->GetMaxLimits(before);
  KORCrvParam end = MaxEndOf(segment);
  KORExtrapolCurve* extension = CreateExtrapolation(factory, segment, end, 1.);
  EXPECT_EQ(extension->GetResult(), segment);
  KORCrvLimits after;
  segment->GetMaxLimits(after);
  EXPECT_EQ(after, before);
  Remove(extension);

  KORPLine* point =
    factory->CreatePLine(KORTestSurParamAt(surface, 3., 3.), KORTestSurParamAt(surface, 3., 3. + 1e-14), surface);
  if (!point)
    GTEST_SKIP() << "the factory refuses a p-line this short";
  KORWatchedCurveExtension degenerate(factory, point, MaxEndOf(point), 1.);
  EXPECT_EQ(degenerate.Run(), 1);
  EXPECT_TRUE(degenerate.asked.empty());
}

// The parameter step covering a length is the length over the speed; an end where the curve stands
// still (speed below KOREpsg) gets 0, so it is not extended.
TEST(KORExtrapolCurve, ParameterToReachIsLengthOverSpeedAndZeroWhereTheCurveStandsStill)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* straight = KORTestNurbsThrough(factory, 1, {{0., 0., 0.}, {4., 0., 0.}});
  const KORExtrapolCurveMk2 extension(factory, straight, MaxEndOf(straight), 2.);
  EXPECT_NEAR(extension.ComputeParamToReach(straight, MaxEndOf(straight)), 0.5, 1e-14);

  KORCurve* still = KORTestNurbsThrough(factory, 3, {{0., 0., 0.}, {0., 0., 0.}, {1., 1., 0.}, {2., 0., 0.}});
  KORCrvLimits limits;
  still->GetMaxLimits(limits);
  EXPECT_EQ(extension.ComputeParamToReach(still, limits.GetStartParam()), 0.);
  EXPECT_GT(extension.ComputeParamToReach(still, limits.GetEndParam()), 0.);
}

// A merged curve of a cubic and its copy with a knot inserted, extended at its end: both curves are
// extended alike, and the edge curve's mapping carries the new end of one to the new end of the other.
TEST(KORExtrapolCurve, MergedCurveExtendsBothSupportsAndItsMapping)
{
  KOREdgeCurveOfCopies copies(KORTestRisingPoles);
  KORGeoFactory* factory = copies.container.Factory();
  KORCrvLimits before;
  copies.curve->GetMaxLimits(before);
  KORCrvLimits edgeLimits;
  copies.edge->GetMaxLimits(edgeLimits);
  KORCrvParam end = edgeLimits.GetEndParam();
  Remove(CreateExtrapolation(factory, copies.edge, end, 1.));
  KORCrvLimits after;
  KORCrvLimits copyAfter;
  copies.curve->GetMaxLimits(after);
  copies.copy->GetMaxLimits(copyAfter);
  EXPECT_GT(after.GetHighParam(), before.GetHighParam() + 0.5);
  const KORMathPoint curveEnd = KORPointAt(*copies.curve, after.GetEndParam());
  EXPECT_LT(curveEnd.DistanceTo(KORPointAt(*copies.copy, copyAfter.GetEndParam())), 1e-6);
  KORCrvParam mapped;
  copies.edge->GetEquivalentPoint(after.GetEndParam(), copies.curve, copies.copy, mapped, 1);
  EXPECT_LT(KORPointAt(*copies.copy, mapped).DistanceTo(curveEnd), 1e-6);
}

// A p-spline or p-NURBS extended beyond its support's border widens the support to hold it, the
// support's old points kept.
TEST(KORExtrapolCurve, ParameterPlaneCurveWidensItsSupportToHoldIt)
{
  for (const bool nurbs : {false, true})
  {
    SCOPED_TRACE(nurbs ? "p-NURBS" : "p-spline");
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORSurface* surface = KORWavySurface(factory, 6);
    KORKnotVector knots(3, 0, 1, 0.0, 1.0);
    const double poles[8] = {3., 3., 4., 3.2, 5., 2.9, 6., 3.};
    KORCurve* curve = nurbs ? static_cast<KORCurve*>(factory->CreatePNurbs(knots, 0, poles, nullptr, surface,
                                                                           KORParameterizationAsGiven))
                            : PSplineBetween(factory, surface, KORTestSurParamAt(surface, 3., 3.),
                                             KORTestSurParamAt(surface, 6., 3.), true);
    ASSERT_NE(curve, nullptr);
    const KORMathPoint before = KORSurfacePointAt(*surface, KORTestSurParamAt(surface, 5.5, 3.));
    KORCrvParam end = MaxEndOf(curve);
    Remove(CreateExtrapolation(factory, curve, end, 1.));
    KORCrvLimits extended;
    curve->GetMaxLimits(extended);
    KORSurLimits box;
    dynamic_cast<KORPCurve*>(curve)->GetBoundingBoxUV(extended, box);
    double lowU = 0., lowV = 0., highU = 0., highV = 0.;
    box.GetExtremities(lowU, lowV, highU, highV);
    EXPECT_GT(highU, 6.5);
    KORSurLimits domain;
    surface->GetMaxLimits(domain);
    EXPECT_TRUE(domain.IsContaining(box, 1e-9));
    EXPECT_LT(KORSurfacePointAt(*surface, KORTestSurParamAt(surface, 5.5, 3.)).DistanceTo(before), 1e-9);
  }
}
