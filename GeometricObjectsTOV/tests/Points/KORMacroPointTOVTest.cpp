#include "KORPointTestSupport.h"

#include "KORCartesianPoint.h"
#include "KORCloneManager.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListPtrKORMKReport.h"
#include "KORListValKORString.h"
#include "KORMK_CHECKUP.h"
#include "KORMKReport.h"
#include "KORMacroPoint.h"
#include "KORMacroPointTOV.h"
#include "KORMathBox.h"
#include "KORMathTransformation.h"
#include "Support/KORPCurveTestGeometry.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"
#include "KORRawCollint.h"
#include "KORSurParam.h"
#include "Support/KORTOVStreamImages.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
class KORMacroPointTOVTest : public KORPointTest
{
protected:
  void SetUp() override
  {
    KORPointTest::SetUp();
    _line = Segment(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(10.0, 0.0, 0.0));
  }
  KORMacroPoint* Macro(std::initializer_list<KORPoint*> iComponents)
  {
    KORMacroPoint* macro = Factory()->CreateMacroPoint();
    for (KORPoint* component : iComponents)
      EXPECT_EQ(macro->Append(component), component);
    return macro;
  }
  KORCartesianPoint* Cartesian(double iX, double iY = 0.0, double iZ = 0.0)
  {
    return Factory()->CreateCartesianPoint(iX, iY, iZ);
  }
  KORPointOnCurve* OnLine(double iGlobal) { return Factory()->CreatePointOnCurve(KORParamAt(_line, iGlobal), _line); }
  static std::vector<KORPoint*> ComponentsOf(const KORMacroPoint* iMacro)
  {
    std::vector<KORPoint*> components;
    for (KORPoint* point = iMacro->Next(nullptr); point; point = iMacro->Next(point))
      components.push_back(point);
    return components;
  }
  static KORMacroPointTOV* Impl(const KORBaseUnknown* iPoint) { return KORImplOf<KORMacroPointTOV>(iPoint); }

  KORLine* _line = nullptr;
};
} // namespace

TEST_F(KORMacroPointTOVTest, ThePositionIsThatOfTheFirstCartesianComponentElseOfTheFirst)
{
  KORPointOnCurve* onLine = OnLine(-2.0);
  KORCartesianPoint* first = Cartesian(1.0, 1.0);
  KORCartesianPoint* second = Cartesian(2.0, 2.0);
  KORMacroPoint* macro = Macro({onLine, first, second});
  EXPECT_EQ(Impl(macro)->GetType(), 13);
  EXPECT_EQ(macro->IsATypeOf(KORMacroPointType), 1);
  KORExpectSamePoint(PositionOf(macro), PositionOf(first));
  macro->Remove(first);
  KORExpectSamePoint(PositionOf(macro), PositionOf(second));
  EXPECT_EQ(ComponentsOf(macro), (std::vector<KORPoint*>{onLine, second}));

  // Points on curves only: the first one, a choice that a later Cartesian point overrides.
  KORPointOnCurve* other = OnLine(3.0);
  KORMacroPoint* onCurves = Macro({other, onLine});
  KORExpectSamePoint(PositionOf(onCurves), PositionOf(other));
  onCurves->Append(second);
  EXPECT_EQ(onCurves->GetX(), 2.0);

  // A point appended twice stays one component.
  EXPECT_EQ(onCurves->Append(other), other);
  EXPECT_EQ(ComponentsOf(onCurves).size(), 3u);
}

TEST_F(KORMacroPointTOVTest, NextWalksTheComponentsAndFindsThoseOnASupport)
{
  auto* plane = new KORPCurveTestPlane(KORMathO, KORMathVector(1, 0, 0), KORMathVector(0, 1, 0));
  KORTOVAddToContainer(_working, plane, KORTOVExplicit);
  KORPointOnSurface* onPlane =
    Factory()->CreatePointOnSurface(KORSurParam(3.0, 0.0, plane->GetParamReference()), plane->Itf());
  KORPointOnCurve* onLine = OnLine(-2.0);
  KORCartesianPoint* cartesian = Cartesian(3.0);
  KORPointOnCurve* again = OnLine(-2.0);
  KORMacroPoint* macro = Macro({cartesian, onPlane, onLine, again});
  EXPECT_EQ(macro->Next(again), nullptr);
  EXPECT_EQ(macro->Next(Cartesian(5.0)), nullptr);
  EXPECT_EQ(macro->Next(nullptr, _line), onLine);
  EXPECT_EQ(macro->Next(onLine, _line), again);
  EXPECT_EQ(macro->Next(again, _line), nullptr);
  EXPECT_EQ(macro->Next(nullptr, plane->Itf()), onPlane);
  EXPECT_EQ(macro->Next(onPlane, plane->Itf()), nullptr);
  EXPECT_EQ(Factory()->CreateMacroPoint()->Next(nullptr), nullptr);
}

TEST_F(KORMacroPointTOVTest, AnAppendedMacroPointBringsAllItsComponentsOnlyIntoAnEmptyOne)
{
  KORPointOnCurve* onLine = OnLine(1.0);
  KORCartesianPoint* cartesian = Cartesian(1.0);
  KORMacroPoint* inner = Macro({onLine, cartesian});

  KORCartesianPoint* own = Cartesian(1.0);
  KORMacroPoint* filled = Macro({own});
  filled->Append(inner);
  EXPECT_EQ(ComponentsOf(filled), (std::vector<KORPoint*>{own, onLine, inner}));

  KORMacroPoint* empty = Macro({});
  empty->Append(inner);
  EXPECT_EQ(ComponentsOf(empty), (std::vector<KORPoint*>{onLine, cartesian, inner}));

  // A macro point never holds itself, at any depth: its position would have no end.
  EXPECT_EQ(KORRaisedBy([&] { inner->Append(inner); }).id, 0x2000eu);
  EXPECT_EQ(KORRaisedBy([&] { inner->Append(empty); }).id, 0x2000eu);
  EXPECT_EQ(ComponentsOf(inner).size(), 2u);

  // The box spans the components, nested macro points by their own boxes.
  KORCartesianPoint* far = Cartesian(-4.0, 2.0, 1.0);
  empty->Append(far);
  KORMathBox box;
  empty->GetBoundingBox(box);
  KORExpectSamePoint(box.GetLow(), KORMathPoint(-4.0, 0.0, 0.0));
  KORExpectSamePoint(box.GetHigh(), KORMathPoint(KOREvalAt(_line, 1.0).point.GetX(), 2.0, 1.0));
}

TEST_F(KORMacroPointTOVTest, AnEmptyMacroPointHasNoPosition)
{
  KORMacroPoint* macro = Factory()->CreateMacroPoint();
  KORTransfoManager manager(KORMathTransformation(), Factory(), KORTransfoManager::KORTransfoShareInvariant);
  const std::vector<std::function<void()>> queries = {
    [&] { PositionOf(macro); },
    [&] { macro->GetX(); },
    [&] { Impl(macro)->IsDeepConfused(manager, Cartesian(0.0)); },
  };
  for (const auto& query : queries)
  {
    const KORRaised raised = KORRaisedBy(query);
    EXPECT_EQ(raised.id, 0x2000fu);
    EXPECT_EQ(raised.text, "KORMacroPoint");
  }
  macro->Append(Cartesian(1.0));
  EXPECT_EQ(Impl(macro)->IsDeepConfused(manager, Cartesian(1.0)), 1);
  EXPECT_EQ(Impl(macro)->IsDeepConfused(manager, _line), 0);
}

TEST_F(KORMacroPointTOVTest, ComponentsLeaveWithTheirUseAndARemovedComponentIsFreeToGo)
{
  KORCartesianPoint* cartesian = Cartesian(1.0);
  KORMacroPoint* macro = Macro({cartesian});
  Watch(macro);
  macro->Remove(nullptr);
  macro->Remove(Cartesian(2.0));
  EXPECT_EQ(Modifications(), 0);
  macro->Remove(cartesian);
  EXPECT_EQ(Modifications(), 1);
  EXPECT_EQ(macro->Next(nullptr), nullptr);
  // Nothing holds the point any more: the factory takes it out.
  const long before = ObjectCount();
  Factory()->Remove(cartesian, KORITOVContainer::KORRemoveObjectOnly);
  EXPECT_EQ(ObjectCount(), before - 1);
}

TEST_F(KORMacroPointTOVTest, MovedAndClonedMacroPointsCarryTheirComponents)
{
  KORCartesianPoint* cartesian = Cartesian(1.0, 2.0, 3.0);
  KORPointOnCurve* onLine = OnLine(0.0);
  KORMacroPoint* macro = Macro({onLine, cartesian});
  const KORMathTransformation shift(KORMathVector(0.0, 0.0, 1.0));
  {
    KORTransfoManager manager(shift, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(macro, nullptr);
    manager.Run();
    auto* image = dynamic_cast<KORMacroPoint*>(manager.ReadImage(macro));
    ASSERT_NE(image, nullptr);
    KORExpectNearPoint(PositionOf(image), KORMathPoint(1.0, 2.0, 4.0), 1e-12);
    const std::vector<KORPoint*> components = ComponentsOf(image);
    ASSERT_EQ(components.size(), 2u);
    KORExpectNearPoint(PositionOf(components[0]), KORMathPoint(5.0, 0.0, 1.0), 1e-12);
  }
  KORRootContainerTOV* other = NewRoot();
  {
    KORCloneManager manager(other->GetFactory(), KORCloneManager::KORCloneDuplicateAll);
    manager.Add(macro, nullptr);
    manager.Run();
    auto* copy = dynamic_cast<KORMacroPoint*>(manager.ReadImage(macro));
    ASSERT_NE(copy, nullptr);
    const std::vector<KORPoint*> components = ComponentsOf(copy);
    ASSERT_EQ(components.size(), 2u);
    EXPECT_EQ(components[0]->IsATypeOf(KORPointOnCurveType), 1);
    EXPECT_NE(components[1], static_cast<KORPoint*>(cartesian));
    KORExpectSamePoint(PositionOf(copy), PositionOf(macro));
  }
  CloseRoot(other);
}

TEST_F(KORMacroPointTOVTest, TheCheckUpWarnsOfSmallGapsAndToleratesLargeOnes)
{
  const double resolution = Factory()->GetResolution(KORResolutionC0);
  struct Case
  {
    double gap;
    KORMK_CHECKUP::KindOfEvent kind;
    int tolerated;
  };
  for (const Case c : {Case{50.0, KORMK_CHECKUP::WarningEvent, 0}, Case{200.0, KORMK_CHECKUP::ErrorEvent, 1}})
  {
    KORCartesianPoint* best = Cartesian(1.0);
    KORCartesianPoint* off = Cartesian(1.0 + c.gap * resolution);
    KORMacroPoint* macro = Macro({best, off});
    KORMK_CHECKUP run("");
    run.Generate(KORTOVObject::GetImpl(macro), KORMK_CHECKUP::Everything, 0);
    int gaps = 0;
    for (const KORMKReport* report : *run.GetReports())
    {
      if (std::string(report->GetKey()) != "Geometry.Gap")
        continue;
      ++gaps;
      EXPECT_EQ(report->GetKind(), c.kind) << c.gap;
      EXPECT_EQ(report->IsTolerated(), c.tolerated) << c.gap;
      if (c.tolerated)
      {
        EXPECT_EQ(report->GetCategory(), KORTOVCheck::Gap);
      }
      EXPECT_EQ(report->GetObject(1), KORTOVObject::GetImpl(best));
      EXPECT_EQ(report->GetObject(2), KORTOVObject::GetImpl(off));
    }
    EXPECT_EQ(gaps, 1) << c.gap;
  }
  KORMK_CHECKUP run("");
  run.Generate(KORTOVObject::GetImpl(Macro({})), KORMK_CHECKUP::Everything, 0);
  ASSERT_EQ(run.GetReports()->Size(), 1);
  EXPECT_STREQ((*run.GetReports())[1]->GetKey(), "IsDefined.Nothing");
}

TEST_F(KORMacroPointTOVTest, TheRecordListsTheComponentsThenTheirCount)
{
  KORCartesianPoint* cartesian = Cartesian(1.0);
  KORPointOnCurve* onLine = OnLine(2.0);
  KORMacroPoint* macro = Macro({onLine, cartesian});
  KORMacroPoint* empty = Macro({});
  KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const Record emptyRecord = RecordOf(bytes, TagOf(empty));
  ASSERT_EQ(emptyRecord.length, 8u);
  EXPECT_EQ(ValueAt<uint64_t>(bytes, emptyRecord.start), 0u);
  const Record record = RecordOf(bytes, TagOf(macro));
  ASSERT_EQ(record.length, 16u);
  EXPECT_EQ(ValueAt<uint32_t>(bytes, record.start), 2u);
  EXPECT_EQ(ValueAt<uint32_t>(bytes, record.start + 4), TagOf(onLine));
  EXPECT_EQ(ValueAt<uint32_t>(bytes, record.start + 8), TagOf(cartesian));
  EXPECT_EQ(ValueAt<uint32_t>(bytes, record.start + 12), 2u);

  unsigned int error = 1;
  KORRootContainerTOV* copy = ReadBack(bytes, error);
  ASSERT_EQ(error, 0u);
  auto* read = Found<KORMacroPoint>(copy, macro);
  ASSERT_NE(read, nullptr);
  const std::vector<KORPoint*> components = ComponentsOf(read);
  ASSERT_EQ(components.size(), 2u);
  EXPECT_EQ(TagOf(components[0]), TagOf(onLine));
  EXPECT_EQ(TagOf(components[1]), TagOf(cartesian));
  KORExpectSamePoint(PositionOf(read), PositionOf(macro));
  EXPECT_EQ(DumpOf(read), DumpOf(macro));

  // A count above the links, or a component that repeats, is refused.
  for (const std::size_t offset : {std::size_t{12}, std::size_t{8}})
  {
    KORTOVBytes corrupt = bytes;
    PatchAt<uint32_t>(corrupt, record.start + offset, offset == 12 ? 3u : static_cast<uint32_t>(TagOf(onLine)));
    const KORRaised raised = KORRaisedBy([&] { ReadBack(corrupt, error); });
    EXPECT_EQ(raised.key, "GeoObIntInvalidParameterValue") << offset;
  }
}

TEST_F(KORMacroPointTOVTest, TheDumpCountsAndNamesTheComponents)
{
  KORCartesianPoint* cartesian = Cartesian(1.0);
  KORPointOnCurve* onLine = OnLine(2.0);
  KORMacroPoint* macro = Macro({cartesian, onLine});
  EXPECT_EQ(DumpOf(macro), "  Dump Macro-Point values : \n  ------------------------- \n"
                           "  Number of components    : 2\n    Component #1 : " +
                             std::to_string(TagOf(cartesian)) + "\n    Component #2 : " + std::to_string(TagOf(onLine)) +
                             "\n");
  KORListPtrKORITOVObject links;
  KORRawCollint kinds;
  KORListValKORString names;
  Impl(macro)->GetLinksTOV(links, KORTOVLinkType(), &kinds, &names);
  ASSERT_EQ(links.Size(), 2);
  EXPECT_EQ(std::string(names[2].CastToCharPtr()), "Component 2");
  EXPECT_EQ(kinds[2], 0);
}
