#include "Support/KOREdgeCurveTestFixture.h"

#include "KORCartesianPoint.h"
#include "KORCloneManager.h"
#include "KORListPtrKORMKReport.h"
#include "KORMK_CHECKUP.h"
#include "KORMKReport.h"
#include "KORMacroPoint.h"
#include "KORMathBox.h"
#include "KORMathTransformation.h"
#include "KORPointOnEdgeCurve.h"
#include "KORPointOnEdgeCurveTOV.h"
#include "KORPointTestSupport.h"
#include "Support/KORTOVStreamImages.h"
#include "KORTOVTypeCodes.h"
#include "KORTransfoManager.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Three parallel segments along x, 0.05 apart, under one edge curve: points of the curves
// correspond when they have the same x.
class KORPointOnEdgeCurveTOVTest : public KOREdgeCurveTest
{
protected:
  void SetUp() override
  {
    KOREdgeCurveTest::SetUp();
    _a = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
    _b = Segment(KORMathPoint(0, 0.05, 0), KORMathPoint(10, 0.05, 0));
    _c = Segment(KORMathPoint(0, -0.05, 0), KORMathPoint(10, -0.05, 0));
    _edge = Similar({_a, _b, _c}, {LimitsOf(_a), LimitsOf(_b), LimitsOf(_c)}, {1, 1, 1});
  }
  void TearDown() override
  {
    for (KORRootContainerTOV* root : _read)
      CloseRoot(root);
    KOREdgeCurveTest::TearDown();
  }

  KORPointOnEdgeCurve* PointOn(std::vector<const KORCurve*> iCurves, std::vector<double> iValues)
  {
    std::vector<KORCrvParam> params;
    for (std::size_t i = 0; i < iCurves.size(); ++i)
      params.push_back(ParamOn(iCurves[i], iValues[i]));
    return Factory()->CreatePointOnEdgeCurve(static_cast<long>(iCurves.size()), iCurves.data(), params.data(), _edge);
  }
  static KORPointOnEdgeCurveTOV* Impl(const KORBaseUnknown* iPoint) { return KORImplOf<KORPointOnEdgeCurveTOV>(iPoint); }
  static KORMathPoint PositionOf(const KORPoint* iPoint)
  {
    KORMathPoint point;
    iPoint->GetMathPoint(point);
    return point;
  }
  // The placements as (curve, global value).
  static std::vector<std::pair<const KORCurve*, double>> SpecsOf(const KORPointOnEdgeCurve* iPoint)
  {
    std::vector<std::pair<const KORCurve*, double>> specs;
    for (long i = 0; i < iPoint->GetSpecsCount(); ++i)
    {
      const KORCurve* curve = nullptr;
      KORCrvParam param;
      iPoint->GetSpec(i, curve, param);
      specs.emplace_back(curve, param.GetParam());
    }
    return specs;
  }
  static unsigned long TagOf(const KORBaseUnknown* iObject) { return KORTOVObject::GetImpl(iObject)->GetPersistentTag(); }

  KORLine* _a = nullptr;
  KORLine* _b = nullptr;
  KORLine* _c = nullptr;
  KORSimCurve* _edge = nullptr;
  std::vector<KORRootContainerTOV*> _read;
};
} // namespace

TEST_F(KORPointOnEdgeCurveTOVTest, ThePointLiesOnTheEdgeCurveWhereItsPlacementsSay)
{
  // Given on the edge curve itself, the parameter is kept as it is.
  KORPointOnEdgeCurve* onEdge = PointOn({_edge}, {1.5});
  KORCrvParam param;
  onEdge->GetParam(param);
  EXPECT_EQ(param.GetParam(), 1.5);
  KORExpectSamePoint(PositionOf(onEdge), PointOf(_edge, param));
  EXPECT_EQ(onEdge->GetCurve(), static_cast<KORCurve*>(_edge));
  EXPECT_EQ(Impl(onEdge)->GetType(), 14);
  EXPECT_EQ(onEdge->IsATypeOf(KORPointOnCurveType), 1);
  EXPECT_EQ(onEdge->IsATypeOf(0x04310004u), 1);

  // Given on curves of the edge curve: the same x on the edge curve.
  for (const std::vector<const KORCurve*>& curves :
       {std::vector<const KORCurve*>{_b}, std::vector<const KORCurve*>{_b, _c}})
  {
    KORPointOnEdgeCurve* point = PointOn(curves, std::vector<double>(curves.size(), 2.0));
    EXPECT_NEAR(PositionOf(point).GetX(), 7.0, 1e-12) << curves.size();
    EXPECT_NEAR(PositionOf(point).GetY(), PointOf(_edge, ParamOn(_edge, 0.0)).GetY(), 1e-12);
    EXPECT_EQ(point->GetSpecsCount(), static_cast<long>(curves.size()));
    KORCrvParam onB;
    EXPECT_EQ(point->GetParamOn(_b, onB), 1);
    EXPECT_EQ(onB.GetParam(), 2.0);
  }

  // A curve of the edge curve that is no placement gets the equivalent parameter.
  KORPointOnEdgeCurve* point = PointOn({_b}, {-3.0});
  KORCrvParam onC;
  EXPECT_EQ(point->GetParamOn(_c, onC), 0);
  KORExpectNearPoint(PointOf(_c, onC), KORMathPoint(2.0, -0.05, 0.0), 1e-12);

  // The box spans the point on every curve of the point.
  KORPointOnEdgeCurve* both = PointOn({_b, _c}, {2.0, 2.0});
  KORMathBox box;
  both->GetBoundingBox(box);
  EXPECT_NEAR(box.GetLow().GetY(), -0.05, 1e-12);
  EXPECT_NEAR(box.GetHigh().GetY(), 0.05, 1e-12);
}

TEST_F(KORPointOnEdgeCurveTOVTest, RefusedDataLeavesNothingInTheContainer)
{
  const long before = ObjectCount();
  const KORCurve* curves[1] = {_b};
  const KORCrvParam params[1] = {ParamOn(_b, 0.0)};
  const KORRaised none = KORRaisedBy([&] { Factory()->CreatePointOnEdgeCurve(0, curves, params, _edge); });
  EXPECT_EQ(none.id, 0x20005u);
  EXPECT_EQ(none.text, "number of specified parameters");
  const KORRaised noEdge = KORRaisedBy([&] { Factory()->CreatePointOnEdgeCurve(1, curves, params, nullptr); });
  EXPECT_EQ(noEdge.id, 0x20001u);
  EXPECT_EQ(noEdge.text, "EdgeCurve pointer");
  EXPECT_EQ(ObjectCount(), before);
}

TEST_F(KORPointOnEdgeCurveTOVTest, PlacementsAreReadChangedAddedAndReplaced)
{
  KORPointOnEdgeCurve* point = PointOn({_b, _c}, {1.0, 1.0});
  EXPECT_EQ(KORRaisedBy([&] { const KORCurve* curve = nullptr; KORCrvParam param; point->GetSpec(2, curve, param); }).id,
            0x20006u);

  // A curve outside the edge curve is refused; the placements stay.
  KORLine* outside = Segment(KORMathPoint(0, 5, 0), KORMathPoint(10, 5, 0));
  EXPECT_EQ(KORRaisedBy([&] { point->SetParamOn(outside, ParamOn(outside, 0.0)); }).id, 0x20019u);
  EXPECT_EQ(SpecsOf(point), (std::vector<std::pair<const KORCurve*, double>>{{_b, 1.0}, {_c, 1.0}}));

  point->SetParamOn(_c, ParamOn(_c, 1.25));
  point->SetParamOn(_a, ParamOn(_a, 0.75));
  EXPECT_EQ(SpecsOf(point), (std::vector<std::pair<const KORCurve*, double>>{{_b, 1.0}, {_c, 1.25}, {_a, 0.75}}));

  // Set again with fewer placements: exactly those.
  const KORCurve* curves[1] = {_c};
  const KORCrvParam params[1] = {ParamOn(_c, -2.0)};
  point->Set(1, curves, params, _edge);
  EXPECT_EQ(SpecsOf(point), (std::vector<std::pair<const KORCurve*, double>>{{_c, -2.0}}));
  EXPECT_NEAR(PositionOf(point).GetX(), 3.0, 1e-12);

  // Another edge curve keeps the placements on its curves; a curve is no edge curve.
  KORSimCurve* other = Similar({_a, _c}, {LimitsOf(_a), LimitsOf(_c)}, {1, 1});
  KORPointOnEdgeCurve* moved = PointOn({_b, _c}, {1.0, 1.0});
  moved->SetCurve(other);
  EXPECT_EQ(moved->GetCurve(), static_cast<KORCurve*>(other));
  EXPECT_EQ(SpecsOf(moved), (std::vector<std::pair<const KORCurve*, double>>{{_c, 1.0}}));
  const KORRaised notEdge = KORRaisedBy([&] { moved->SetCurve(_a); });
  EXPECT_EQ(notEdge.id, 0x2000eu);
  EXPECT_EQ(notEdge.text, "KORLineTOV");

  // Points on the edge curve are found among a macro point's components.
  KORMacroPoint* macro = Factory()->CreateMacroPoint();
  macro->Append(Factory()->CreateCartesianPoint(0, 0, 0));
  macro->Append(point);
  EXPECT_EQ(macro->Next(nullptr, _edge), point);
}

TEST_F(KORPointOnEdgeCurveTOVTest, CopiesAndMovesKeepThePointOnTheImages)
{
  KORPointOnEdgeCurve* point = PointOn({_b, _c}, {1.0, -1.0});
  const KORMathTransformation shift(KORMathVector(0.0, 0.0, 2.0));
  KORRootContainerTOV* other = NewRoot();
  {
    KORTransfoManager manager(shift, other->GetFactory(), KORTransfoManager::KORTransfoDuplicateAll);
    manager.Add(point, nullptr);
    manager.Run();
    auto* image = dynamic_cast<KORPointOnEdgeCurve*>(manager.ReadImage(point));
    ASSERT_NE(image, nullptr);
    KORExpectNearPoint(PositionOf(image), shift * PositionOf(point), 1e-12);
    const auto specs = SpecsOf(image);
    ASSERT_EQ(specs.size(), 2u);
    EXPECT_NE(specs[0].first, static_cast<const KORCurve*>(_b));
    EXPECT_EQ(specs[1].second, -1.0);
  }
  {
    KORCloneManager manager(other->GetFactory(), KORCloneManager::KORCloneDuplicateAll);
    manager.Add(point, nullptr);
    manager.Run();
    auto* copy = dynamic_cast<KORPointOnEdgeCurve*>(manager.ReadImage(point));
    ASSERT_NE(copy, nullptr);
    KORExpectNearPoint(PositionOf(copy), PositionOf(point), 1e-12);
  }
  CloseRoot(other);
  {
    KORTransfoManager manager(shift, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    const KORMathPoint before = PositionOf(point);
    manager.Add(point, nullptr);
    manager.Run();
    auto* image = dynamic_cast<KORPointOnEdgeCurve*>(manager.ReadImage(point));
    ASSERT_NE(image, nullptr);
    KORExpectNearPoint(PositionOf(image), shift * before, 1e-12);
  }
}

TEST_F(KORPointOnEdgeCurveTOVTest, TheRecordListsTheCurvesThenEachParameter)
{
  KORPointOnEdgeCurve* point = PointOn({_b, _c}, {1.0, -1.0});
  KORTOVBytes bytes = KORTOVWriteRoot(_root);
  std::size_t start = 0;
  for (unsigned long header : KORTOVStreamLayout(bytes).records)
    if (KORTOVReadU32(bytes, header) == TagOf(point))
      start = header + 21;
  ASSERT_NE(start, 0u);
  auto u32 = [&](std::size_t iAt) { return KORTOVReadU32(bytes, start + iAt); };
  EXPECT_EQ(u32(0), 3u);
  EXPECT_EQ(u32(4), TagOf(_edge));
  EXPECT_EQ(u32(8), TagOf(_b));
  EXPECT_EQ(u32(12), TagOf(_c));
  EXPECT_EQ(u32(16), 3u);
  double local = 0.0;
  std::memcpy(&local, &bytes[start + 20 + 12], 8);
  EXPECT_EQ(local, 1.0);
  EXPECT_EQ(u32(20 + 12 + 8), 1u);

  KORRootContainerTOV* copy = NewRoot();
  _read.push_back(copy);
  ASSERT_EQ(KORTOVReadError(copy, bytes), 0u);
  auto* read = dynamic_cast<KORPointOnEdgeCurve*>(
    copy->GetImplicitContainer()->GetFactory()->FindObjectFromTag(TagOf(point)));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetSpecsCount(), 2);
  EXPECT_EQ(TagOf(read->GetCurve()), TagOf(_edge));
  KORExpectSamePoint(PositionOf(read), PositionOf(point));

  // More entries than links.
  KORTOVPatchU32(bytes, start + 16, 4);
  KORRootContainerTOV* corrupt = NewRoot();
  _read.push_back(corrupt);
  EXPECT_EQ(KORRaisedBy([&] { KORTOVReadError(corrupt, bytes); }).key, "GeoObIntInvalidParameterValue");
}

TEST_F(KORPointOnEdgeCurveTOVTest, TheCheckUpMeasuresGapsWithTheEdgeCurveTolerance)
{
  KORPointOnEdgeCurve* point = PointOn({_b}, {1.0});
  auto gapsReported = [&] {
    KORMK_CHECKUP run("");
    run.Generate(Impl(point), KORMK_CHECKUP::Everything, 0);
    std::vector<std::string> texts;
    if (!run.GetReports())
      return texts;
    for (const KORMKReport* report : *run.GetReports())
    {
      std::string text = report->GetKey();
      for (int i = 0; i < report->GetTextCount(); ++i)
        text += std::string(" ") + report->GetText(i).CastToCharPtr();
      texts.push_back(text);
    }
    return texts;
  };
  // Without the variable: the larger of the gap and 0.1, so no gap.
  {
    const KORTestEnvironment unset({{"KOREdgeCurveTol", nullptr}});
    EXPECT_EQ(gapsReported(), std::vector<std::string>{});
  }
  std::vector<std::string> reports;
  {
    const KORTestEnvironment set({{"KOREdgeCurveTol", "0.01"}});
    reports = gapsReported();
  }
  EXPECT_NE(std::find(reports.begin(), reports.end(), "GeometrySpec.Gap 0.05 0.01"), reports.end());
  EXPECT_NE(std::find(reports.begin(), reports.end(), "GeometryComp.Gap 0.05 0.01"), reports.end());
}

TEST_F(KORPointOnEdgeCurveTOVTest, TheDumpListsTheEntriesAndTheRoundedLocation)
{
  KORPointOnEdgeCurve* point = PointOn({_b}, {1.0});
  KORTOVOutput out;
  out.CollectString();
  Impl(point)->Dump(out);
  const std::string expected = " Dump PointOnEdgeCurve Values :\n ______________________________\n"
                               " Supporting EdgeCurve is KORSimCurveTOV " +
                               std::to_string(TagOf(_edge)) + " with [ LocalParam 1, on ArcNumber 1 ] \n" +
                               " Spec Curve is KORLineTOV " + std::to_string(TagOf(_b)) +
                               " with [ LocalParam 1, on ArcNumber 1 ] \n Geometric location : ( x=6, y=0, z=0 )\n";
  EXPECT_EQ(out.GetString(), expected);
}
