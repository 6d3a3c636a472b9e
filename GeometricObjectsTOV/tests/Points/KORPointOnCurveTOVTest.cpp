#include "KORPointTestSupport.h"

#include "KORCloneManager.h"
#include "KORCrvParam.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORKnotVector.h"
#include "KORMathBox.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORPointOnCurve.h"
#include "Support/KORPCurveTestGeometry.h"
#include "KORPointOnCurveTOV.h"
#include "KORRawCollint.h"
#include "Support/KORTOVStreamImages.h"
#include "KORTOVTypeCodes.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{
class KORPointOnCurveTOVTest : public KORPointTest
{
protected:
  void SetUp() override
  {
    KORPointTest::SetUp();
    _line = Segment(KORMathPoint(1.0, 2.0, 3.0), KORMathPoint(7.0, 10.0, 3.0));
  }
  KORPointOnCurve* PointAt(KORCurve* iCurve, double iGlobal)
  {
    return Factory()->CreatePointOnCurve(KORParamAt(iCurve, iGlobal), iCurve);
  }
  static KORPointOnCurveTOV* Impl(const KORBaseUnknown* iPoint) { return KORImplOf<KORPointOnCurveTOV>(iPoint); }
  static KORCrvParam ParamOf(const KORPointOnCurve* iPoint)
  {
    KORCrvParam param;
    iPoint->GetParam(param);
    return param;
  }

  KORLine* _line = nullptr;
};
} // namespace

TEST_F(KORPointOnCurveTOVTest, ThePointIsTheCurvesPointAtItsParameterAndFollowsTheCurve)
{
  KORPointOnCurve* point = PointAt(_line, 2.5);
  EXPECT_EQ(Impl(point)->GetType(), 11);
  EXPECT_EQ(point->IsATypeOf(KORPointOnCurveType), 1);
  EXPECT_EQ(point->IsATypeOf(0x04000002u), 1);
  EXPECT_EQ(point->GetCurve(), _line);
  EXPECT_EQ(ParamOf(point).GetParam(), 2.5);
  KORExpectSamePoint(PositionOf(point), KOREvalAt(_line, 2.5).point);
  EXPECT_EQ(point->GetZ(), 3.0);
  KORMathBox box;
  point->GetBoundingBox(box);
  KORExpectSamePoint(box.GetLow(), PositionOf(point));
  KORExpectSamePoint(box.GetHigh(), PositionOf(point));

  // A modification of the curve reaches the point's subscribers, and the point is evaluated anew.
  Watch(point);
  _line->Set(KORMathPoint(0.0, 0.0, -1.0), KORMathPoint(0.0, 20.0, -1.0));
  EXPECT_GE(Modifications(), 1);
  KORExpectSamePoint(PositionOf(point), KOREvalAt(_line, 2.5).point);
  EXPECT_EQ(point->GetZ(), -1.0);

  KORListPtrKORITOVObject links;
  KORRawCollint kinds;
  KORListValKORString names;
  Impl(point)->GetLinksTOV(links, KORTOVLinkType(), &kinds, &names);
  ASSERT_EQ(links.Size(), 1);
  EXPECT_EQ(links[1], static_cast<KORITOVObject*>(_line));
  EXPECT_EQ(kinds[1], 0);
  EXPECT_EQ(std::string(names[1].CastToCharPtr()), "Support");
}

TEST_F(KORPointOnCurveTOVTest, SetParamChecksTheFactoryBoxAndIgnoresTheSameParameter)
{
  KORPointOnCurve* point = PointAt(_line, 1.0);
  Watch(point);
  point->SetParam(KORParamAt(_line, 1.0));
  EXPECT_EQ(Modifications(), 0);
  point->SetParam(KORParamAt(_line, -3.0));
  EXPECT_EQ(Modifications(), 1);
  KORExpectSamePoint(PositionOf(point), KOREvalAt(_line, -3.0).point);

  const double far = 10.0 * _working->GetInfinite();
  const KORRaised raised = KORRaisedBy([&] { point->SetParam(KORParamAt(_line, far)); });
  EXPECT_EQ(raised.id, 0x2000du);
  EXPECT_EQ(raised.text, "Point");
  EXPECT_EQ(ParamOf(point).GetParam(), -3.0);
  EXPECT_EQ(Modifications(), 1);
}

TEST_F(KORPointOnCurveTOVTest, AnotherCurveKeepsTheValueWithItsOwnReference)
{
  KORPointOnCurve* point = PointAt(_line, 1.5);
  KORLine* other = Segment(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(0.0, 0.0, 4.0));
  Watch(point);
  point->SetCurve(_line);
  EXPECT_EQ(Modifications(), 0);
  point->SetCurve(other);
  EXPECT_EQ(Modifications(), 1);
  EXPECT_EQ(point->GetCurve(), other);
  EXPECT_EQ(ParamOf(point).GetParam(), 1.5);
  EXPECT_EQ(ParamOf(point).GetReference(), other->GetParamReference());
  KORExpectSamePoint(PositionOf(point), KOREvalAt(other, 1.5).point);

  // The old curve is free again: it no longer carries the point's use.
  KORMathTransformation1D shift(1.0, 0.5);
  Impl(point)->ApplyTransformation1D(shift);
  EXPECT_EQ(ParamOf(point).GetParam(), 2.0);
  EXPECT_EQ(Modifications(), 2);
}

TEST_F(KORPointOnCurveTOVTest, ANullCurveIsRefusedAndLeavesNothingBehind)
{
  const long before = ObjectCount();
  const KORRaised raised = KORRaisedBy([&] { Factory()->CreatePointOnCurve(KORParamAt(_line, 0.0), nullptr); });
  EXPECT_EQ(raised.id, 0x20001u);
  EXPECT_EQ(raised.text, "Curve pointer");
  EXPECT_EQ(ObjectCount(), before);
}

TEST_F(KORPointOnCurveTOVTest, MovedWithItsCurveThePointStaysOnIt)
{
  KORPointOnCurve* point = PointAt(_line, 2.0);
  const KORMathPoint before = PositionOf(point);
  const KORMathTransformation transformation(KORMathVector(0.0, 0.0, 5.0));
  {
    KORTransfoManager manager(transformation, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(point, nullptr);
    manager.Run();
    auto* image = dynamic_cast<KORPointOnCurve*>(manager.ReadImage(point));
    ASSERT_NE(image, nullptr);
    KORExpectNearPoint(PositionOf(image), transformation * before, 1e-12);
    KORCrvParam param;
    image->GetParam(param);
    KORExpectSamePoint(PositionOf(image), KOREvalAt(image->GetCurve(), param.GetParam()).point);
  }
  // Copied and moved into another factory, with a copy of the curve.
  KORRootContainerTOV* other = NewRoot();
  {
    KORTransfoManager manager(transformation, other->GetFactory(), KORTransfoManager::KORTransfoDuplicateAll);
    KORPointOnCurve* source = PointAt(_line, -1.0);
    const KORMathPoint sourcePoint = PositionOf(source);
    manager.Add(source, nullptr);
    manager.Run();
    auto* image = dynamic_cast<KORPointOnCurve*>(manager.ReadImage(source));
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->GetCurve(), source->GetCurve());
    KORExpectNearPoint(PositionOf(image), transformation * sourcePoint, 1e-12);
    KORExpectSamePoint(PositionOf(source), sourcePoint);
  }
  CloseRoot(other);
}

TEST_F(KORPointOnCurveTOVTest, ConfusedPointsOnCurvesRecordTheirCurves)
{
  // The same line again, and a point on it at the same place.
  KORLine* twin = Segment(KORMathPoint(1.0, 2.0, 3.0), KORMathPoint(7.0, 10.0, 3.0));
  KORPointOnCurve* onLine = PointAt(_line, 0.5);
  KORPointOnCurve* onTwin = PointAt(twin, 0.5);
  KORTransfoManager manager(KORMathTransformation(), Factory(), KORTransfoManager::KORTransfoShareInvariant);
  EXPECT_EQ(Impl(onLine)->IsDeepConfused(manager, PointAt(twin, 0.5 + 1e-6)), 0);
  EXPECT_EQ(Impl(onLine)->IsDeepConfused(manager, twin), 0);
  EXPECT_EQ(Impl(onLine)->IsDeepConfused(manager, onTwin), 1);
  EXPECT_EQ(manager.ReadImage(_line), static_cast<KORITOVObject*>(twin));
}

TEST_F(KORPointOnCurveTOVTest, TheRecordLinksTheCurveAndReadsBackToTheSamePoint)
{
  KORPointOnCurve* point = PointAt(_line, 2.75);
  KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const Record record = RecordOf(bytes, TagOf(point));
  ASSERT_EQ(record.length, 20u);
  EXPECT_EQ(ValueAt<uint32_t>(bytes, record.start), 1u);
  EXPECT_EQ(ValueAt<uint32_t>(bytes, record.start + 4), TagOf(_line));
  EXPECT_EQ(ValueAt<double>(bytes, record.start + 8), ParamOf(point).GetLocalParam());
  EXPECT_EQ(ValueAt<int32_t>(bytes, record.start + 16), 1);

  unsigned int error = 1;
  KORRootContainerTOV* copy = ReadBack(bytes, error);
  ASSERT_EQ(error, 0u);
  auto* read = Found<KORPointOnCurve>(copy, point);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(TagOf(read->GetCurve()), TagOf(_line));
  EXPECT_EQ(ParamOf(read).GetReference(), read->GetCurve()->GetParamReference());
  KORExpectSamePoint(PositionOf(read), PositionOf(point));
  EXPECT_EQ(DumpOf(read), DumpOf(point));

  // A record without its curve is refused.
  PatchAt<uint32_t>(bytes, record.start, 0);
  const KORRaised raised = KORRaisedBy([&] { ReadBack(bytes, error); });
  EXPECT_EQ(raised.key, "GeoObIntInvalidParameterValue");
}

TEST_F(KORPointOnCurveTOVTest, TheDumpGivesTheParameterAndTheCurve)
{
  KORPointOnCurve* point = PointAt(_line, 0.5);
  const std::string expected = " Dump Point on Curve Values :\n ____________________________\n Parameter is " +
                               [&] {
                                 KORTOVOutput out;
                                 out.CollectString();
                                 out << ParamOf(point);
                                 return out.GetString();
                               }() +
                               "\n Supporting curve is KORLineTOV " + std::to_string(TagOf(_line)) + "\n";
  EXPECT_EQ(DumpOf(point), expected);
}

TEST_F(KORPointOnCurveTOVTest, ARecordedArcTheCurveDoesNotHaveIsReportedWhenEvaluated)
{
  const double knots[3] = {0.0, 1.0, 2.0};
  const long multiplicities[3] = {2, 1, 2};
  const KORMathPoint poles[3] = {KORMathPoint(0, 0, 0), KORMathPoint(1, 1, 0), KORMathPoint(2, 0, 0)};
  KORNurbsCurve* curve = Factory()->CreateNurbsCurve(KORKnotVector(1, 0, 3, knots, multiplicities, 0), 0,
                                                     KORMathSetOfPoints(3, poles), nullptr, KORParameterizationAsGiven);
  KORPointOnCurve* point = PointAt(curve, 1.5);
  KORExpectNearPoint(PositionOf(point), KORMathPoint(1.5, 0.5, 0.0), 1e-15);
  KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const Record record = RecordOf(bytes, TagOf(point));
  EXPECT_EQ(ValueAt<int32_t>(bytes, record.start + 16), 2);
  for (const int32_t arc : {0, 3, 99, -1})
  {
    PatchAt<int32_t>(bytes, record.start + 16, arc);
    unsigned int error = 1;
    KORRootContainerTOV* copy = ReadBack(bytes, error);
    ASSERT_EQ(error, 0u);
    auto* read = Found<KORPointOnCurve>(copy, point);
    ASSERT_NE(read, nullptr);
    const KORRaised raised = KORRaisedBy([&] { PositionOf(read); });
    EXPECT_EQ(raised.id, 0x20006u) << arc;
    EXPECT_EQ(raised.text, "Arc Number") << arc;
  }
}
