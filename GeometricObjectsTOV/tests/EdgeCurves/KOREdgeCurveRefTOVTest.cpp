#include "KORChildProcess.h"
#include "KORUniqueTempFile.h"
#include "Support/KOREdgeCurveTestFixture.h"

#include "KORCloneManager.h"
#include "KORCircle.h"
#include "KORContactCurve.h"
#include "KORContactCurveTOV.h"
#include "KORCrvEvalCommand.h"
#include "KORIntCurve.h"
#include "KORLinearMapX.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathBox.h"
#include "KORMathFunctionX.h"
#include "KORMathLine.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation1D.h"
#include "KORMergedCurve.h"
#include "KORSimCurveTOV.h"
#include "KORTOVDebug.h"
#include "KORTOVLogBook.h"
#include "Support/KORTOVTestGeometry.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

namespace
{
// Curves along x: x = 5 + t when iForward, else x = 5 - t (the segments of the tests).
double XOf(double iT, bool iForward) { return iForward ? 5.0 + iT : 5.0 - iT; }
double TOf(double iX, bool iForward) { return iForward ? iX - 5.0 : 5.0 - iX; }
} // namespace

TEST_F(KOREdgeCurveTest, ACurveAloneThenMappingsAddedOrReplaced)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* b = Segment(KORMathPoint(0, 1, 0), KORMathPoint(10, 1, 0));
  KORMergedCurve* edge = Factory()->CreateMergedCurve(a, LimitsOf(a), nullptr, LimitsOf(a));
  EXPECT_EQ(Impl(edge)->GetNbCurves(), 1);
  EXPECT_EQ(CurvesOf(edge), (std::vector<const KORCurve*>{a}));
  EXPECT_EQ(edge->IsContaining(a), 1);
  EXPECT_EQ(edge->IsContaining(b), 0);
  EXPECT_EQ(edge->Next(b), nullptr);

  // A mapping onto a new curve takes the place of the base mapping; its gap is measured when asked.
  const KORLinearMapX toB(a, LimitsOf(a), b, LimitsOf(b), 0.0, static_cast<short>(1));
  edge->SetMapX(&toB);
  EXPECT_EQ(Impl(edge)->GetNbCurves(), 2);
  EXPECT_EQ(CurvesOf(edge), (std::vector<const KORCurve*>{a, b}));
  EXPECT_NEAR(edge->GetMaxGap(), 1.0, 1e-12);

  // A mapping of a curve already there replaces its mapping in place.
  const KORLinearMapX shifted(a, -5.0, 5.0, b, -5.0, 5.0, 0.0, 1.0, 2.0);
  edge->SetMapX(&shifted);
  EXPECT_EQ(Impl(edge)->GetNbCurves(), 2);
  KORCrvParam onB;
  edge->GetEquivalentPoint(ParamOn(a, 1.0), a, b, onB, 1);
  EXPECT_NEAR(onB.GetParam(), -1.0, 1e-12);
  const KORMapX* first = nullptr;
  EXPECT_EQ(Impl(edge)->GetICurve(1, &first), b);
  EXPECT_EQ(first, Impl(edge)->GetMapX(b));
  EXPECT_EQ(KORRaisedBy([&] { Impl(edge)->GetICurve(2); }).id, 0x20019u);
}

// a, b, c and d run along x at different heights, b and d against x; e1 = {a, b}, e2 = {e1, c},
// e3 = {d, e2}: equivalent points have the same x, whatever the depth of the two curves.
TEST_F(KOREdgeCurveTest, EquivalentPointsAndMappingsComposeThroughNestedEdgeCurves)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* b = Segment(KORMathPoint(10, 1, 0), KORMathPoint(0, 1, 0));
  KORLine* c = Segment(KORMathPoint(2, 0, 1), KORMathPoint(8, 0, 1));
  KORLine* d = Segment(KORMathPoint(8, 0, 2), KORMathPoint(2, 0, 2));
  KORSimCurve* e1 = Similar({a, b}, {LimitsOf(a), LimitsOf(b)}, {1, -1});
  KORSimCurve* e2 = Similar({e1, c}, {Limits(e1, -3, 3), LimitsOf(c)}, {1, 1});
  KORSimCurve* e3 = Similar({d, e2}, {LimitsOf(d), Limits(e2, -3, 3)}, {-1, 1});
  ASSERT_EQ(e3->GetRefCurve(), d);
  ASSERT_EQ(e2->GetRefCurve(), e1);

  struct Row
  {
    const KORCurve* from;
    bool fromForward;
    const KORCurve* to;
    bool toForward;
    double t;
  };
  const Row rows[] = {
    {b, false, c, true, 1.0},   {c, true, b, false, 2.0},   {b, false, d, false, -2.0},
    {d, false, a, true, 1.5},   {a, true, b, false, -2.5},  {e2, true, b, false, 0.5},
    {e3, false, b, false, 1.0}, {c, true, e3, false, -1.0}, {b, false, b, false, 0.25},
  };
  for (const Row& row : rows)
  {
    const double expected = TOf(XOf(row.t, row.fromForward), row.toForward);
    KORCrvParam result;
    e3->GetEquivalentPoint(ParamOn(row.from, row.t), row.from, row.to, result, 1);
    EXPECT_NEAR(result.GetParam(), expected, 1e-9) << row.t;

    std::unique_ptr<KORMapX> map(e3->GetMapX(row.from, row.to));
    ASSERT_TRUE(map);
    KORCrvParam mapped;
    map->GetEquivalentParam(row.from, ParamOn(row.from, row.t), mapped, 1);
    EXPECT_NEAR(mapped.GetParam(), expected, 1e-9) << row.t;
    std::unique_ptr<KORMathFunctionX> function(e3->GetParamMap(row.from, row.to));
    EXPECT_NEAR(function->Eval(row.t), expected, 1e-9) << row.t;
  }

  // How each curve runs against d.
  const std::pair<const KORCurve*, short> orientations[] = {{a, -1}, {b, 1},   {c, -1}, {d, 1},
                                                            {e1, -1}, {e2, -1}, {e3, 1}};
  for (const auto& [curve, orientation] : orientations)
    EXPECT_EQ(e3->GetRelativeOrientation(curve), orientation);
  KORLine* stranger = Segment(KORMathPoint(0, 5, 0), KORMathPoint(1, 5, 0));
  EXPECT_EQ(KORRaisedBy([&] { e3->GetRelativeOrientation(stranger); }).id, 0x20019u);
  KORCrvParam ignored;
  EXPECT_EQ(KORRaisedBy([&] { e3->GetEquivalentPoint(ParamOn(a, 0.0), stranger, a, ignored, 1); }).id, 0x20019u);
}

TEST_F(KOREdgeCurveTest, CompareAndEquivalentParamMeasureOnTheReferenceCurve)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* b = Segment(KORMathPoint(10, 1, 0), KORMathPoint(0, 1, 0));
  KORSimCurve* edge = Similar({a, b}, {LimitsOf(a), LimitsOf(b)}, {1, -1});
  const KORCurve* curves[2] = {a, b};

  const KORCrvParam same[2] = {ParamOn(a, 1.0), ParamOn(b, -1.0)};
  KORCrvParam middle;
  double gap = -1.0;
  EXPECT_EQ(edge->Compare(2, curves, same, middle, &gap), KOREdgeCurve::KORCompareIdentical);
  EXPECT_NEAR(middle.GetParam(), 1.0, 1e-12);
  EXPECT_NEAR(gap, 0.0, 1e-12);

  const KORCrvParam apart[2] = {ParamOn(a, 1.0), ParamOn(b, -0.5)};
  EXPECT_EQ(edge->Compare(2, curves, apart, middle, &gap), KOREdgeCurve::KORCompareApart);
  EXPECT_NEAR(middle.GetParam(), 0.75, 1e-12);
  EXPECT_NEAR(gap, 0.5, 1e-12);

  const KORCurve* reversed[2] = {b, a};
  const KORCrvParam onBoth[2] = {ParamOn(b, -1.0), ParamOn(a, 3.0)};
  edge->GetEquivalentParam(2, reversed, onBoth, middle);
  EXPECT_EQ(middle.GetParam(), 3.0) << "a parameter on the reference curve is taken as it is";
  edge->GetEquivalentParam(1, reversed, onBoth, middle);
  EXPECT_NEAR(middle.GetParam(), 1.0, 1e-12);
  EXPECT_EQ(KORRaisedBy([&] { edge->Compare(0, curves, same, middle, nullptr); }).id, 0x20005u);
}

TEST_F(KOREdgeCurveTest, GapBoxesAndEvaluationFollowTheReferenceCurve)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* copy = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* beside = Segment(KORMathPoint(0, 1, 0), KORMathPoint(10, 1, 0));
  KORLine* above = Segment(KORMathPoint(0, 0, 2), KORMathPoint(10, 0, 2));
  KORSimCurve* coincident = Similar({a, copy}, {LimitsOf(a), LimitsOf(copy)}, {1, 1});
  KORSimCurve* parallel = Similar({a, beside}, {LimitsOf(a), LimitsOf(beside)}, {1, 1});
  KORSimCurve* three = Similar({a, beside, above}, {LimitsOf(a), LimitsOf(beside), LimitsOf(above)}, {1, 1, 1});
  EXPECT_NEAR(Impl(coincident)->ComputeMaxGap(), 0.0, 1e-12);
  EXPECT_NEAR(Impl(parallel)->ComputeMaxGap(), 1.0, 1e-12);
  EXPECT_NEAR(Impl(three)->ComputeMaxGap(), 4.0, 1e-12) << "twice the largest gap of two mappings";

  for (double t : {-4.0, 0.0, 2.5})
  {
    const KORCurveSample edge = KOREvalAt(parallel, t);
    const KORCurveSample reference = KOREvalAt(a, t);
    KORExpectNearPoint(edge.point, reference.point, 1e-15);
    KORExpectNearVector(edge.d1, reference.d1, 1e-15);
  }
  KORMathBox box;
  parallel->GetBox(Limits(a, -1.0, 2.0), box);
  KORMathPoint low;
  KORMathPoint high;
  box.GetExtremities(low, high);
  KORExpectNearPoint(low, KORMathPoint(3, -1, -1), 1e-9);
  KORExpectNearPoint(high, KORMathPoint(8, 1, 1), 1e-9);

  // Limits on another parameter reference are not the edge curve's.
  parallel->SetLimits(Limits(a, -2.0, 3.0));
  EXPECT_EQ(LimitsOf(parallel).GetHighParam(), 3.0);
  parallel->SetLimits(Limits(copy, -1.0, 1.0));
  EXPECT_EQ(LimitsOf(parallel).GetHighParam(), 3.0);
}

TEST_F(KOREdgeCurveTest, AnEdgeCurveIsClosedOnlyWhenItsMaximumLimitsCloseUp)
{
  const KORMathPlane plane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0));
  KORCurve* circle = Factory()->CreateCircle(2.0, plane, 0.0, KORPI);
  KORLine* line = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  EXPECT_EQ(Factory()->CreateMergedCurve(circle, LimitsOf(circle), nullptr, LimitsOf(circle))->IsClosed(), 1);
  const KORLinearMapX half(circle, Limits(circle, 0.0, KORPI), line, LimitsOf(line), 0.0, static_cast<short>(1));
  const KORMapX* maps[1] = {&half};
  KORSimCurve* edge = Factory()->CreateSimCurve(1, maps, 0.0);
  EXPECT_EQ(edge->IsClosed(), 0);
  EXPECT_EQ(Impl(edge)->GetIndexOffset(), 0);
}

TEST_F(KOREdgeCurveTest, IntersectionCurvesPreferPlanesThenCylindersAsReference)
{
  struct Row
  {
    unsigned int first;
    unsigned int second;
    bool secondIsReference;
  };
  const Row rows[] = {{KOREdgeTestCylinderType, KOREdgeTestPlaneType, true},
                      {KOREdgeTestOtherSurfaceType, KOREdgeTestCylinderType, true},
                      {KOREdgeTestOtherSurfaceType, KOREdgeTestOtherSurfaceType, false},
                      {KOREdgeTestPlaneType, KOREdgeTestCylinderType, false}};
  for (const Row& row : rows)
  {
    KORPCurve* first = NewPCurve(NewSurface(row.first), KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), 0.0, 10.0);
    KORPCurve* second = NewPCurve(NewSurface(row.second), KORMathPoint(0, 0, 0), KORMathVector(2, 0, 0), 0.0, 5.0);
    KORIntCurve* edge = Factory()->CreateIntCurve(first, second);
    EXPECT_EQ(edge->GetRefCurve(), row.secondIsReference ? second : first);
    EXPECT_EQ(edge->GetCoPCurve(first), second);
    EXPECT_EQ(edge->GetCoPCurve(second), first);
    KORCrvParam onSecond;
    edge->GetEquivalentPoint(ParamOn(first, 5.0), first, second, onSecond, 1);
    EXPECT_NEAR(onSecond.GetParam(), 2.5, 1e-12);
  }

  // A later Set whose reference is another curve is refused and changes nothing.
  const KORMathVector along(1, 0, 0);
  KORPCurve* onOther = NewPCurve(NewSurface(KOREdgeTestOtherSurfaceType), KORMathPoint(), along, 0, 10);
  KORPCurve* onOther2 = NewPCurve(NewSurface(KOREdgeTestOtherSurfaceType), KORMathPoint(), along, 0, 10);
  KORPCurve* onPlane = NewPCurve(NewSurface(KOREdgeTestPlaneType), KORMathPoint(), along, 0, 10);
  KORIntCurve* edge = Factory()->CreateIntCurve(onOther, onOther2);
  EXPECT_EQ(edge->GetCoPCurve(onPlane), nullptr);
  EXPECT_EQ(KORRaisedBy([&] { edge->Set(onPlane, onOther2); }).id, 0x20019u);
  EXPECT_EQ(CurvesOf(edge), (std::vector<const KORCurve*>{onOther, onOther2}));
}

TEST_F(KOREdgeCurveTest, SharpnessIsKeptOnTheInnermostEdgeCurveAndReadInEitherOrder)
{
  KORPCurve* pc1 = NewPCurve(NewSurface(KOREdgeTestPlaneType), KORMathPoint(), KORMathVector(1, 0, 0), 0, 10);
  KORPCurve* pc2 = NewPCurve(NewSurface(KOREdgeTestPlaneType), KORMathPoint(), KORMathVector(1, 0, 0), 0, 10);
  KORIntCurve* inner = Factory()->CreateIntCurve(pc1, pc2);
  KORLine* line = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORSimCurve* outer = Similar({line, inner}, {LimitsOf(line), LimitsOf(inner)}, {1, 1});

  outer->SetSharpness(pc1, pc2, 1, 1);
  EXPECT_EQ(Impl(inner)->GetSharpnessCount(), 1);
  EXPECT_EQ(Impl(outer)->GetSharpnessCount(), 0);
  short sharpness = 0;
  short convexity = 0;
  EXPECT_EQ(outer->GetSharpness(pc1, pc2, &sharpness, &convexity), 1);
  EXPECT_EQ(sharpness, 1);
  EXPECT_EQ(convexity, 1);
  EXPECT_EQ(outer->GetSharpness(pc2, pc1, &sharpness, &convexity), 1);
  EXPECT_EQ(convexity, -1) << "seen from the other p-curve of the same orientation";

  // A known entry only learns an unknown convexity of the same sharpness.
  outer->SetSharpness(pc1, pc2, 2, -1);
  outer->SetSharpness(pc2, pc1, 1, -1);
  inner->GetSharpness(pc1, pc2, &sharpness, &convexity);
  EXPECT_EQ(sharpness, 1);
  EXPECT_EQ(convexity, 1);
  KORPCurve* pc3 = NewPCurve(NewSurface(KOREdgeTestPlaneType), KORMathPoint(), KORMathVector(1, 0, 0), 0, 10);
  KORPCurve* pc4 = NewPCurve(NewSurface(KOREdgeTestPlaneType), KORMathPoint(), KORMathVector(1, 0, 0), 0, 10);
  KORIntCurve* other = Factory()->CreateIntCurve(pc3, pc4);
  other->SetSharpness(pc3, pc4, 2, 0);
  other->SetSharpness(pc3, pc4, 2, -1);
  other->GetSharpness(pc3, pc4, &sharpness, &convexity);
  EXPECT_EQ(convexity, -1);
  EXPECT_EQ(outer->GetSharpness(pc1, pc1, nullptr, nullptr), 0);
  EXPECT_EQ(KORRaisedBy([&] { outer->SetSharpness(pc1, pc3, 2, 1); }).id, 0x20019u);
}

TEST_F(KOREdgeCurveTest, SimplificationKeepsTheCurvesOnTheGivenSurfaces)
{
  KORSurface* plane = NewSurface(KOREdgeTestPlaneType);
  KORSurface* other = NewSurface(KOREdgeTestOtherSurfaceType);
  KORSurface* unrelated = NewSurface(KOREdgeTestOtherSurfaceType);
  KORLine* line = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORPCurve* onPlane = NewPCurve(plane, KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), 0.0, 10.0);
  KORPCurve* onOther = NewPCurve(other, KORMathPoint(10, 0, 0), KORMathVector(-2, 0, 0), 0.0, 5.0);
  KORSimCurve* edge =
    Similar({line, onPlane, onOther}, {LimitsOf(line), LimitsOf(onPlane), LimitsOf(onOther)}, {1, 1, -1});

  // Each result with its function matches the edge curve point for point.
  auto expectSamePoints = [&](const KORCurve* iResult, const KORMathFunctionX* iFunction) {
    for (double t : {-4.0, 0.0, 3.0})
      KORExpectNearPoint(KOREvalAt(iResult, iFunction->Eval(t)).point, KOREvalAt(edge, t).point, 1e-9);
  };
  KORMathFunctionX* raw = nullptr;
  KORCurve* both = edge->Simplify(plane, other, raw);
  std::unique_ptr<KORMathFunctionX> function(raw);
  auto* simplified = dynamic_cast<KORSimCurve*>(both);
  ASSERT_TRUE(simplified);
  EXPECT_EQ(CurvesOf(simplified), (std::vector<const KORCurve*>{onOther, onPlane}));
  expectSamePoints(both, function.get());

  KORCurve* alone = edge->Simplify(plane, nullptr, raw);
  function.reset(raw);
  EXPECT_EQ(alone, onPlane);
  expectSamePoints(alone, function.get());

  EXPECT_EQ(edge->Simplify(unrelated, nullptr, raw), nullptr);
  EXPECT_EQ(raw, nullptr);

  // An intersection curve whose p-curves all stay is itself; keeping its reference p-curve alone
  // needs no mapping.
  KORIntCurve* intersection = Factory()->CreateIntCurve(onPlane, onOther);
  EXPECT_EQ(intersection->Simplify(plane, other, raw), intersection);
  EXPECT_EQ(raw, nullptr);
  EXPECT_EQ(intersection->Simplify(plane, nullptr, raw), onPlane);
  EXPECT_EQ(raw, nullptr);
}

TEST_F(KOREdgeCurveTest, APointIsProjectedByTheFirstCurveThatCan)
{
  KORPCurve* pcurve = NewPCurve(NewSurface(KOREdgeTestPlaneType), KORMathPoint(), KORMathVector(1, 0, 0), 0.0, 10.0);
  KORLine* line = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  const KORLinearMapX toLine(pcurve, Limits(pcurve, 0.0, 10.0), line, LimitsOf(line), 0.0, static_cast<short>(1));
  const KORMapX* maps[1] = {&toLine};
  KORSimCurve* edge = Factory()->CreateSimCurve(1, maps, 0.0);
  ASSERT_EQ(edge->GetRefCurve(), pcurve);
  KORCrvParam param;
  EXPECT_EQ(edge->GetParam(KORMathPoint(3, 1, 0), param), KORCurve::KOROneSolution);
  EXPECT_NEAR(param.GetParam(), 3.0, 1e-12);

  KORPCurve* pcurve2 = NewPCurve(NewSurface(KOREdgeTestPlaneType), KORMathPoint(), KORMathVector(1, 0, 0), 0.0, 10.0);
  KORIntCurve* noProjection = Factory()->CreateIntCurve(pcurve, pcurve2);
  const KORRaised raised = KORRaisedBy([&] { noProjection->GetParam(KORMathPoint(3, 1, 0), param); });
  EXPECT_EQ(raised.id, 0x20008u);
  EXPECT_EQ(raised.text, "KORPCurve::GetParam");
}

TEST_F(KOREdgeCurveTest, AnEmptyEdgeCurveRefusesQueriesThatNeedItsReferenceCurve)
{
  auto* empty = new KORSimCurveTOV;
  KORTOVAddToContainer(_working, empty);
  auto* edge = static_cast<KORSimCurve*>(empty->GetInterface());
  KORCrvParam param;
  KORCrvLimits limits;
  KORMathPoint point;
  const std::function<void()> calls[] = {
    [&] { edge->GetLimits(limits); },
    [&] { edge->GetMaxLimits(limits); },
    [&] { edge->CreateParam(1.0, param); },
    [&] { edge->Eval(param, KORCrvEvalCommand(1), &point, nullptr, nullptr, nullptr); },
    [&] { edge->GetEquivalentPoint(param, nullptr, nullptr, param, 1); },
    [&] { edge->IsClosed(); },
    [&] { edge->GetParam(point, param); },
    [&] { edge->GetNumberOfComponent(); },
    [&] { edge->UpdateMapX(); },
  };
  for (const auto& call : calls)
  {
    const KORRaised raised = KORRaisedBy(call);
    EXPECT_EQ(raised.id, 0x20001u);
    EXPECT_EQ(raised.text, "Reference Curve");
  }
  EXPECT_EQ(edge->IsContaining(nullptr), 0);
  EXPECT_EQ(edge->Next(nullptr), nullptr);
  EXPECT_EQ(edge->GetMaxGap(), 0.0);
}

TEST_F(KOREdgeCurveTest, AFailedSetLeavesNothingAtCreationAndChangesNothingLater)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* b = Segment(KORMathPoint(0, 1, 0), KORMathPoint(10, 1, 0));
  const long before = ObjectCount();
  KORListPtrKORCurve noCurves;
  KORListPtrKORCrvLimits noLimits;
  KORRawCollint noOrientations;
  KORRaised raised = KORRaisedBy([&] { Factory()->CreateSimCurve(noCurves, noLimits, noOrientations, 0.0); });
  EXPECT_EQ(raised.id, 0x20005u);
  EXPECT_EQ(raised.text, "Components count of a SimCurve");
  const KORMapX* none[1] = {nullptr};
  for (long count : {0L, -1L})
  {
    raised = KORRaisedBy([&] { Factory()->CreateIntCurve(count, none, 0.0); });
    EXPECT_EQ(raised.id, 0x20005u);
    EXPECT_EQ(raised.text, "Components count of a EdgeCurve");
  }
  EXPECT_EQ(ObjectCount(), before) << "no half-made edge curve stays in the container";

  KORSimCurve* sim = Similar({a, b}, {LimitsOf(a), LimitsOf(b)}, {1, 1});
  EXPECT_EQ(KORRaisedBy([&] { sim->Set(noCurves, noLimits, noOrientations, 0.0); }).id, 0x20005u);
  EXPECT_EQ(KORRaisedBy([&] { Impl(sim)->SetMapX(-1, nullptr, 0.0, 1, 1); }).id, 0x20005u);
  EXPECT_EQ(CurvesOf(sim), (std::vector<const KORCurve*>{a, b}));

  KORMergedCurve* merged = Factory()->CreateMergedCurve(a, LimitsOf(a), b, LimitsOf(b));
  KORMathSetOfPointsND onePoint(2);
  const double couple[2] = {0.0, 0.0};
  onePoint.AddPoint(couple);
  EXPECT_EQ(KORRaisedBy([&] { merged->Set(a, LimitsOf(a), b, LimitsOf(b), onePoint, 0.0); }).id, 0x20013u);
  EXPECT_EQ(KORRaisedBy([&] { merged->Set(a, LimitsOf(a), a, LimitsOf(a), onePoint, 0.0); }).id, 0x2001au);
  EXPECT_EQ(CurvesOf(merged), (std::vector<const KORCurve*>{a, b}));
  EXPECT_EQ(ObjectCount(), before + 2);
}

TEST_F(KOREdgeCurveTest, AMergedCurveTakesLimitsThatHoldEveryCorrespondingPoint)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* b = Segment(KORMathPoint(10, 1, 0), KORMathPoint(0, 1, 0));
  KORMathSetOfPointsND couples(2);
  for (double t : {-6.0, 0.0, 4.0})
  {
    const double couple[2] = {t, -t};
    couples.AddPoint(couple);
  }
  KORMergedCurve* merged = Factory()->CreateMergedCurve(a, Limits(a, -2, 2), b, Limits(b, -2, 2), couples, 0.0);
  const KORCrvLimits limits = LimitsOf(merged);
  EXPECT_EQ(limits.GetLowParam(), -6.0);
  EXPECT_EQ(limits.GetHighParam(), 4.0);
  KORCrvParam onB;
  merged->GetEquivalentPoint(ParamOn(a, 2.0), a, b, onB, 1);
  EXPECT_NEAR(onB.GetParam(), -2.0, 1e-9);
}

TEST_F(KOREdgeCurveTest, AContactCurveIsAnsweredByItsEdgeCurve)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* b = Segment(KORMathPoint(10, 1, 0), KORMathPoint(0, 1, 0));
  KORSimCurve* edge = Similar({a, b}, {LimitsOf(a), LimitsOf(b)}, {1, -1});
  Impl(edge)->ComputeMaxGap();
  KORSurface* surface = NewSurface(KOREdgeTestPlaneType);
  KORContactCurve* contact = Factory()->CreateContactCurve(edge, surface);
  EXPECT_EQ(contact->GetSurface(), surface);
  EXPECT_EQ(contact->GetRefCurve(), a);
  EXPECT_EQ(CurvesOf(contact), CurvesOf(edge));
  EXPECT_EQ(contact->GetMaxGap(), edge->GetMaxGap());
  EXPECT_EQ(contact->GetRelativeOrientation(b), -1);
  KORCrvParam onB;
  contact->GetEquivalentPoint(ParamOn(a, 1.0), a, b, onB, 1);
  EXPECT_NEAR(onB.GetParam(), -1.0, 1e-12);
  KORExpectNearPoint(KOREvalAt(contact, 2.0).point, KORMathPoint(7, 0, 0), 1e-12);
  contact->SetLimits(Limits(a, -1.0, 2.0));
  EXPECT_EQ(LimitsOf(edge).GetLowParam(), -1.0);
  EXPECT_EQ(LimitsOf(contact).GetHighParam(), 2.0);

  // Without its edge curve, every query the edge curve answers is refused.
  KORImplOf<KORContactCurveTOV>(contact)->Set(nullptr, surface);
  KORCrvLimits limits;
  const std::function<void()> calls[] = {
    [&] { contact->Next(nullptr); },
    [&] { contact->GetLimits(limits); },
    [&] { contact->GetMaxGap(); },
    [&] { contact->IsContaining(a); },
    [&] { contact->GetRelativeOrientation(a); },
    [&] { delete contact->GetMapX(a, b); },
    [&] { delete contact->GetParamMap(a, b); },
    [&] { contact->GetStartLimit(onB); },
    [&] { contact->GetEndLimit(onB); },
    [&] { contact->GetMaxLimits(limits); },
    [&] { contact->SetLimits(Limits(a, 0.0, 1.0)); },
    [&] { contact->CheckGeometry(nullptr, nullptr, 0.0, nullptr); },
  };
  for (const auto& call : calls)
  {
    const KORRaised raised = KORRaisedBy(call);
    EXPECT_EQ(raised.id, 0x2000eu);
    EXPECT_EQ(raised.text, "KORContactCurveTOV");
  }
}

TEST_F(KOREdgeCurveTest, CopiesAndMovesCarryTheMappingsToTheImagesOfTheCurves)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* b = Segment(KORMathPoint(10, 1, 0), KORMathPoint(0, 1, 0));
  KORSimCurve* edge = Similar({a, b}, {Limits(a, -2, 3), Limits(b, -3, 2)}, {1, -1});
  EXPECT_NEAR(Impl(edge)->ComputeMaxGap(), 1.0, 1e-12);

  // A copy into another root links the copies of its curves.
  KORRootContainerTOV* other = NewRoot();
  {
    KORCloneManager manager(other->GetFactory(), KORCloneManager::KORCloneDuplicateAll);
    manager.Add(edge, nullptr);
    manager.Run();
    auto* copy = dynamic_cast<KORSimCurve*>(manager.ReadImage(edge));
    ASSERT_TRUE(copy);
    const std::vector<const KORCurve*> curves = CurvesOf(copy);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0], dynamic_cast<KORCurve*>(manager.ReadImage(a)));
    EXPECT_EQ(curves[1], dynamic_cast<KORCurve*>(manager.ReadImage(b)));
    EXPECT_EQ(copy->GetContainer(), other->GetFactory());
    EXPECT_EQ(LimitsOf(copy).GetHighParam(), 3.0);
    KORCrvParam onB;
    copy->GetEquivalentPoint(ParamOn(curves[0], 1.0), curves[0], curves[1], onB, 1);
    EXPECT_NEAR(onB.GetParam(), -1.0, 1e-12);
  }
  CloseRoot(other);

  // Under a similitude of ratio 2 the edge curve moves with its curves and its gap doubles.
  const KORMathTransformation twice(KORMathO, 2.0);
  KORTransfoManager manager(twice, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(edge, nullptr);
  manager.Run();
  EXPECT_EQ(manager.ReadImage(edge), edge);
  EXPECT_NEAR(edge->GetMaxGap(), 2.0, 1e-12);
  const std::vector<const KORCurve*> moved = CurvesOf(edge);
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(moved[0], dynamic_cast<KORCurve*>(manager.ReadImage(a)));
  // The limits follow the parameter change of the reference curve: the ends are those of x = 3 and 8,
  // doubled.
  KORCrvParam start;
  KORCrvParam end;
  edge->GetStartLimit(start);
  edge->GetEndLimit(end);
  KORExpectNearPoint(PointOf(edge, start), KORMathPoint(6, 0, 0), 1e-9);
  KORExpectNearPoint(PointOf(edge, end), KORMathPoint(16, 0, 0), 1e-9);
  for (double ratio : {0.25, 0.75})
  {
    const KORCrvParam param(ratio, start, end);
    KORCrvParam onB;
    edge->GetEquivalentPoint(param, moved[0], moved[1], onB, 1);
    KORExpectNearPoint(PointOf(moved[1], onB), PointOf(edge, param) + KORMathVector(0, 2, 0), 1e-9);
  }
}

TEST_F(KOREdgeCurveTest, TheGeometricCheckMeasuresTheGapAgainstTheTolerance)
{
  // Curves bounded within the model: the samples are not outside it.
  KORSurface* plane = NewSurface(KOREdgeTestPlaneType);
  KORPCurve* a = NewPCurve(plane, KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), 0.0, 10.0);
  KORPCurve* b = NewPCurve(plane, KORMathPoint(0, 1, 0), KORMathVector(1, 0, 0), 0.0, 10.0);
  KORPCurve* c = NewPCurve(plane, KORMathPoint(0, 0, 0.05), KORMathVector(1, 0, 0), 0.0, 10.0);
  KORSimCurve* apart = Similar({a, b}, {LimitsOf(a), LimitsOf(b)}, {1, 1}, 0.01);
  KORSimCurve* close = Similar({a, c}, {LimitsOf(a), LimitsOf(c)}, {1, 1}, 0.01);
  // Without tolerance, max(gap, 0.1) is used.
  EXPECT_EQ(apart->CheckGeometry(nullptr, nullptr, 0.0, nullptr), 0);
  EXPECT_EQ(apart->CheckGeometry(nullptr, nullptr, 2.0, nullptr), 1);
  EXPECT_EQ(close->CheckGeometry(nullptr, nullptr, 0.0, nullptr), 1);
}

TEST_F(KOREdgeCurveTest, TheDumpListsTheCurvesTheGapAndTheContinuity)
{
  KORPCurve* pc1 = NewPCurve(NewSurface(KOREdgeTestPlaneType), KORMathPoint(), KORMathVector(1, 0, 0), 0.0, 10.0);
  KORPCurve* pc2 = NewPCurve(NewSurface(KOREdgeTestPlaneType), KORMathPoint(), KORMathVector(1, 0, 0), 0.0, 10.0);
  KORSimCurve* edge = Similar({pc1, pc2}, {LimitsOf(pc1), LimitsOf(pc2)}, {1, 1});
  edge->SetSharpness(pc1, pc2, 2, 1);
  const std::string t1 = std::to_string(KORTOVObject::GetImpl(pc1)->GetPersistentTag());
  const std::string t2 = std::to_string(KORTOVObject::GetImpl(pc2)->GetPersistentTag());
  const std::string t3 = std::to_string(Impl(edge)->GetPersistentTag());
  KORTOVOutput output;
  output.CollectString();
  KORTOVDebug::SetXotStream(1);
  Impl(edge)->Dump(output);
  KORTOVDebug::SetXotStream(0);
  EXPECT_EQ(output.GetString(), " Current Limits : (0, 10)\n"
                                " Includes 2 imbedded curves:\n"
                                " - KOREdgeTestPCurve " + t1 + " number 1(RefCurve)\t( 0 , 10 )\n"
                                " - KOREdgeTestPCurve " + t2 + " number 2          \t( 0 , 10 )\n"
                                "      Linear mapping (scale : 1, shift : 0)\n"
                                " Maximum gap is 0\n"
                                "=================================\n"
                                "Continuity :\n"
                                "  - Between KOREdgeTestPCurve " + t1 + " and KOREdgeTestPCurve " + t2 +
                                  " : Smooth, Convex.\n"
                                "=================================\n"
                                "KORSimCurveTOV " + t3 + "\n"
                                " I------------------ KOREdgeTestPCurve " + t1 + "+ (0, 10)\n"
                                " I------------------ KOREdgeTestPCurve " + t2 + "+ (0, 10)\n");
}

TEST_F(KOREdgeCurveTest, ASimilarCurveCreationIsWrittenToAnActiveLogBook)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* b = Segment(KORMathPoint(0, 1, 0), KORMathPoint(10, 1, 0));
  const std::string file = KORUniqueTempFile("KOREdgeCurveTestLogBook.txt");
  ASSERT_EQ(KORTOVLogBook::Activate(file.c_str()), 1);
  Similar({a, b}, {LimitsOf(a), LimitsOf(b)}, {1, 1}, 0.25);
  KORTOVLogBook::StopLog();
  KORTOVLogBook::Reset();
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  std::remove(file.c_str());
  const std::size_t creation = log.find("// SimCurve Creation \n  KORSimCurve *");
  ASSERT_NE(creation, std::string::npos) << log;
  const std::size_t call = log.find("->CreateSimCurve(", creation);
  ASSERT_NE(call, std::string::npos) << log;
  EXPECT_NE(log.find(", 2.500000e-01);\n", call), std::string::npos) << log;
  EXPECT_NE(log.find("SetJournalObj(&", call), std::string::npos) << log;
}

TEST_F(KOREdgeCurveTest, ACurveGivenTwiceIsRefused)
{
  const KORMathVector along(1, 0, 0);
  KORPCurve* pc1 = NewPCurve(NewSurface(KOREdgeTestOtherSurfaceType), KORMathPoint(), along, 0, 10);
  KORPCurve* pc2 = NewPCurve(NewSurface(KOREdgeTestOtherSurfaceType), KORMathPoint(), along, 0, 10);
  const long before = ObjectCount();
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateIntCurve(pc1, pc1); }).id, 0x2001au);
  EXPECT_EQ(ObjectCount(), before);

  // The reference curve given twice used to be swapped with itself without end.
  KORIntCurve* edge = Factory()->CreateIntCurve(pc1, pc2);
  ASSERT_EQ(edge->GetRefCurve(), pc1);
  EXPECT_EQ(KORRaisedBy([&] { edge->Set(pc1, pc1); }).id, 0x2001au);
  EXPECT_EQ(CurvesOf(edge), (std::vector<const KORCurve*>{pc1, pc2}));
}

// The reference p-curve has no closed form; the other one has, and runs against it.
TEST_F(KOREdgeCurveTest, TheGeometricRepresentationIsTheFirstCurveWithAClosedForm)
{
  KORSurface* plane = NewSurface(KOREdgeTestPlaneType);
  KORPCurve* plain = NewPCurve(plane, KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), 0.0, 10.0);
  KORPCurve* closedForm = NewPCurve(plane, KORMathPoint(10, 0, 0), KORMathVector(-2, 0, 0), 0.0, 5.0, 1);
  const KORLinearMapX reversed(plain, Limits(plain, 0.0, 10.0), closedForm, Limits(closedForm, 0.0, 5.0), 0.0,
                               static_cast<short>(-1));
  const KORMapX* maps[1] = {&reversed};
  KORSimCurve* edge = Factory()->CreateSimCurve(1, maps, 0.0);
  edge->SetLimits(Limits(plain, 2.0, 6.0));

  KORCrvLimits limits;
  short orientation = 0;
  EXPECT_EQ(Impl(edge)->GetGeometricRep(limits, orientation), closedForm);
  EXPECT_EQ(orientation, -1);
  EXPECT_NEAR(limits.GetLowParam(), 2.0, 1e-12);
  EXPECT_NEAR(limits.GetHighParam(), 4.0, 1e-12);
  KORCrvParam low;
  KORCrvParam high;
  limits.GetExtremities(low, high);
  KORExpectNearPoint(PointOf(closedForm, low), KORMathPoint(6, 0, 0), 1e-12);
  KORExpectNearPoint(PointOf(closedForm, high), KORMathPoint(2, 0, 0), 1e-12);
}

// a and its copy run along x from x = 0 to 10, b beside them; the edge curves span that much.
TEST_F(KOREdgeCurveTest, InvarianceNeedsEveryCurveAndBothEndsToComeBack)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* copy = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* b = Segment(KORMathPoint(0, 1, 0), KORMathPoint(10, 1, 0));
  auto edgeOf = [&](const KORCurve* iOther) {
    const KORLinearMapX map(a, LimitsOf(a), iOther, LimitsOf(iOther), 0.0, static_cast<short>(1));
    const KORMapX* maps[1] = {&map};
    return Factory()->CreateSimCurve(1, maps, 0.0);
  };
  KORSimCurve* coincident = edgeOf(copy);
  KORSimCurve* beside = edgeOf(b);
  const KORMathTransformation halfTurn(KORPI, KORMathLine(KORMathPoint(5, 0, 0), KORMathVector(0, 0, 1)));
  const KORMathTransformation shift(KORMathVector(1, 0, 0));
  struct Row
  {
    KORSimCurve* edge;
    const KORMathTransformation* transformation;
    unsigned char invariant;
    double scale;
  };
  // A refused invariance leaves the parameter change as it was (scale 7).
  const Row rows[] = {{coincident, &halfTurn, 1, -1.0}, {coincident, &shift, 0, 7.0}, {beside, &halfTurn, 0, 7.0}};
  for (const Row& row : rows)
  {
    KORMathTransformation1D change(7.0, 7.0);
    EXPECT_EQ(row.edge->IsInvariant(*row.transformation, &change), row.invariant);
    EXPECT_NEAR(change.GetMatrix1D(), row.scale, 1e-12);
  }
}

// A half turn about the vertical through x = 5 maps both lines onto themselves, shared with the
// parameter change t -> -t: the moved copy's limits are the images of the ends, swapped into order.
TEST_F(KOREdgeCurveTest, AMovedCopyTakesItsLimitsThroughTheParameterChange)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* copy = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORSimCurve* edge = Similar({a, copy}, {LimitsOf(a), LimitsOf(copy)}, {1, 1}, 0.25);
  edge->SetLimits(Limits(a, -2.0, 3.0));
  const KORMathTransformation halfTurn(KORPI, KORMathLine(KORMathPoint(5, 0, 0), KORMathVector(0, 0, 1)));
  KORTransfoManager manager(halfTurn, Factory(), KORTransfoManager::KORTransfoShareInvariant);
  manager.Add(edge, nullptr);
  manager.Run();
  auto* moved = dynamic_cast<KORSimCurve*>(manager.ReadImage(edge));
  ASSERT_TRUE(moved);
  ASSERT_NE(moved, edge);
  EXPECT_EQ(CurvesOf(moved), (std::vector<const KORCurve*>{a, copy}));
  EXPECT_EQ(moved->GetMaxGap(), 0.25);
  KORCrvParam start;
  KORCrvParam end;
  moved->GetStartLimit(start);
  moved->GetEndLimit(end);
  KORExpectNearPoint(PointOf(moved, start), KORMathPoint(2, 0, 0), 1e-9);
  KORExpectNearPoint(PointOf(moved, end), KORMathPoint(7, 0, 0), 1e-9);
  const KORCrvParam inside(0.3, start, end);
  KORCrvParam onCopy;
  moved->GetEquivalentPoint(inside, a, copy, onCopy, 1);
  KORExpectNearPoint(PointOf(copy, onCopy), PointOf(a, inside), 1e-9);
  edge->GetStartLimit(start);
  KORExpectNearPoint(PointOf(edge, start), KORMathPoint(3, 0, 0), 1e-12);
}

// The variable is read when the library is loaded: the check runs again in a process started with it.
TEST_F(KOREdgeCurveTest, KOREdgeCurveTolReplacesTheToleranceOfEveryCheck)
{
  KORSurface* plane = NewSurface(KOREdgeTestPlaneType);
  KORPCurve* a = NewPCurve(plane, KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), 0.0, 10.0);
  KORPCurve* b = NewPCurve(plane, KORMathPoint(0, 1, 0), KORMathVector(1, 0, 0), 0.0, 10.0);
  KORSimCurve* apart = Similar({a, b}, {LimitsOf(a), LimitsOf(b)}, {1, 1});
  EXPECT_EQ(apart->CheckGeometry(nullptr, nullptr, 0.5, nullptr), 0);
  {
    const KORTestEnvironment wide({{"KOREdgeCurveTol", "2"}});
    KOR_EXPECT_PASSES_IN_CHILD_PROCESS([&] { EXPECT_EQ(apart->CheckGeometry(nullptr, nullptr, 0.5, nullptr), 1); });
  }
  const KORTestEnvironment narrow({{"KOREdgeCurveTol", "0.5"}});
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([&] { EXPECT_EQ(apart->CheckGeometry(nullptr, nullptr, 2.0, nullptr), 0); });
}

// b runs with a, c against it (x = 5 - t); their mappings cover different parts of a.
TEST_F(KOREdgeCurveTest, UpdateMapXNarrowsEveryMappingToTheCommonPart)
{
  KORLine* a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORLine* b = Segment(KORMathPoint(0, 1, 0), KORMathPoint(10, 1, 0));
  KORLine* c = Segment(KORMathPoint(10, 2, 0), KORMathPoint(0, 2, 0));
  // The limits on iOn of the mapping of iCurve.
  auto limitsOn = [](const KOREdgeCurve* iEdge, const KORCurve* iCurve, const KORCurve* iOn) {
    KORCrvLimits limits;
    iEdge->GetMapX(iCurve)->GetLimits(iOn, limits);
    return std::make_pair(limits.GetLowParam(), limits.GetHighParam());
  };
  auto edgeOver = [&](double iLowB, double iHighB, double iLowC, double iHighC) {
    const KORLinearMapX toB(a, Limits(a, iLowB, iHighB), b, Limits(b, iLowB, iHighB), 0.0, static_cast<short>(1));
    const KORLinearMapX toC(a, Limits(a, iLowC, iHighC), c, Limits(c, -iHighC, -iLowC), 0.0,
                            static_cast<short>(-1));
    const KORMapX* maps[2] = {&toB, &toC};
    return Factory()->CreateSimCurve(2, maps, 0.0);
  };

  KORSimCurve* overlapping = edgeOver(-5.0, 2.0, -1.0, 4.0);
  overlapping->UpdateMapX();
  using Ends = std::pair<double, double>;
  EXPECT_EQ(limitsOn(overlapping, b, a), Ends(-1.0, 2.0));
  EXPECT_EQ(limitsOn(overlapping, c, a), Ends(-1.0, 2.0));
  EXPECT_EQ(limitsOn(overlapping, b, b), Ends(-1.0, 2.0));
  EXPECT_EQ(limitsOn(overlapping, c, c), Ends(-2.0, 1.0));
  EXPECT_EQ(LimitsOf(overlapping).GetLowParam(), -1.0);
  EXPECT_EQ(LimitsOf(overlapping).GetHighParam(), 2.0);

  KORSimCurve* disjoint = edgeOver(-5.0, -3.0, 1.0, 4.0);
  disjoint->UpdateMapX();
  EXPECT_EQ(limitsOn(disjoint, b, b), Ends(-5.0, -3.0));
  EXPECT_EQ(limitsOn(disjoint, c, c), Ends(-4.0, -1.0));
  EXPECT_EQ(LimitsOf(disjoint).GetHighParam(), -3.0);
}

// Every curve runs along the x axis: a result and its function agree with the edge curve point for
// point. The inner edge curve keeps only its p-curve on the plane, which is not its reference.
TEST_F(KOREdgeCurveTest, SimplificationDescendsIntoInnerEdgeCurves)
{
  KORSurface* plane = NewSurface(KOREdgeTestPlaneType);
  KORSurface* other = NewSurface(KOREdgeTestOtherSurfaceType);
  KORSurface* third = NewSurface(KOREdgeTestOtherSurfaceType);
  KORLine* line = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORPCurve* onOther = NewPCurve(other, KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), 0.0, 10.0);
  KORPCurve* onPlane = NewPCurve(plane, KORMathPoint(10, 0, 0), KORMathVector(-2, 0, 0), 0.0, 5.0);
  KORPCurve* onThird = NewPCurve(third, KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), 0.0, 10.0);
  const KORLinearMapX toPlane(onOther, LimitsOf(onOther), onPlane, LimitsOf(onPlane), 0.0, static_cast<short>(-1));
  const KORMapX* maps[1] = {&toPlane};
  KORSimCurve* inner = Factory()->CreateSimCurve(1, maps, 0.0);
  KORSimCurve* outer =
    Similar({line, inner, onThird}, {LimitsOf(line), LimitsOf(inner), LimitsOf(onThird)}, {1, 1, 1});
  ASSERT_EQ(outer->GetRefCurve(), line);

  auto expectSamePoints = [&](const KORCurve* iResult, const KORMathFunctionX* iFunction) {
    ASSERT_TRUE(iResult && iFunction);
    for (double t : {-4.0, 0.5, 3.0})
      KORExpectNearPoint(KOREvalAt(iResult, iFunction->Eval(t)).point, KOREvalAt(outer, t).point, 1e-9);
  };
  KORMathFunctionX* raw = nullptr;
  KORCurve* alone = outer->Simplify(plane, nullptr, raw);
  std::unique_ptr<KORMathFunctionX> function(raw);
  EXPECT_EQ(alone, onPlane);
  expectSamePoints(alone, function.get());

  auto* pair = dynamic_cast<KORSimCurve*>(outer->Simplify(plane, third, raw));
  function.reset(raw);
  ASSERT_TRUE(pair);
  EXPECT_EQ(CurvesOf(pair), (std::vector<const KORCurve*>{onThird, onPlane}));
  expectSamePoints(pair, function.get());
  for (double t : {1.0, 6.5})
  {
    KORCrvParam onPlaneParam;
    pair->GetEquivalentPoint(ParamOn(onThird, t), onThird, onPlane, onPlaneParam, 1);
    KORExpectNearPoint(PointOf(onPlane, onPlaneParam), PointOf(onThird, ParamOn(onThird, t)), 1e-9);
  }
}
