#include "Support/KORCurveTestSupport.h"
#include "Support/KOREdgeCurveTestGeometry.h"
#include "Support/KORTOVStreamImages.h"
#include "Support/KORTOVTestGeometry.h"

#include "KORCloneManager.h"
#include "KORError.h"
#include "KORForeignCurveTOV.h"
#include "KORIForeignCurve.h"
#include "KORTOVDebug.h"
#include "KORTOVVersionV2R4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
class KORForeignCurveTOVTest : public KORCurveTest
{
protected:
  KORIForeignCurve* NewForeign(double iLow = 0.0, double iHigh = 10.0)
  {
    return Factory()->CreateForeignCurve(
      new KOREdgeTestForeignData(KORMathPoint(1, 2, 3), KORMathVector(0, 2, 0), iLow, iHigh));
  }
  static KORForeignCurveTOV* Impl(KORIForeignCurve* iCurve) { return KORImplOf<KORForeignCurveTOV>(iCurve); }
};
} // namespace

TEST_F(KORForeignCurveTOVTest, TheGeometryIsThatOfTheData)
{
  KORIForeignCurve* curve = NewForeign();
  const KORCurveSample sample = KOREvalAt(curve, 2.5);
  KORExpectNearPoint(sample.point, KORMathPoint(1, 7, 3), 1e-12);
  KORExpectNearVector(sample.d1, KORMathVector(0, 2, 0), 1e-12);
  EXPECT_EQ(curve->GetNumberOfComponent(), 1);
  EXPECT_EQ(curve->IsClosed(), 0);
  KORCrvParam end;
  curve->GetEndLimit(end);
  EXPECT_EQ(end.GetParam(), 10.0);

  // A change of limits reaches the subscribers as a trim.
  std::vector<std::string> journal;
  auto* watcher = new KORTOVTestGeometry("watcher", &journal);
  KORTOVAddToContainer(_working, watcher);
  watcher->RestOn(Impl(curve));
  KORCrvLimits limits(2.0, 4.0, curve->GetParamReference());
  curve->SetLimits(limits);
  curve->GetEndLimit(end);
  EXPECT_EQ(end.GetParam(), 4.0);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "watcher trimmed"), journal.end());
  watcher->RestOn(nullptr);
}

TEST_F(KORForeignCurveTOVTest, SettingNoDataKeepsTheIdentifierAndTheDumpHidesTheDataUnderTheTestSwitch)
{
  KORIForeignCurve* curve = NewForeign();
  KORForeignCurveTOV* impl = Impl(curve);
  const int alive = KOREdgeTestForeignData::_Alive;
  impl->Set(nullptr);
  EXPECT_EQ(KOREdgeTestForeignData::_Alive, alive - 1) << "the previous data is released";
  EXPECT_EQ(impl->GetAttrId(), &KOREdgeTestForeignData::_UAID);
  const KORRaised raised = KORRaisedBy([&] { curve->GetData(); });
  EXPECT_EQ(raised.key, "GeoObInInvalidPointer");
  EXPECT_EQ(raised.text, "KORForeignCurveData");

  KORTOVOutput output;
  output.CollectString();
  KORTOVDebug::SetXotStream(1);
  Impl(NewForeign())->Dump(output);
  KORTOVDebug::SetXotStream(0);
  EXPECT_EQ(output.GetString(), " Foreign Curve  : " + std::to_string(impl->GetPersistentTag() + 1) + "\n");
}

TEST_F(KORForeignCurveTOVTest, RecordsWithoutDataAndWithAnUnknownIdentifier)
{
  KORIForeignCurve* bare = Factory()->CreateForeignCurve(nullptr);
  KORIForeignCurve* curve = NewForeign();
  KORTOVBytes written = KORTOVWriteRoot(_root, KORTOVVersionV2R4::GetDefinition());
  const KORTOVStreamLayout layout(written);
  for (unsigned long record : layout.records)
  {
    const unsigned long data = record + 21;
    if (KORTOVReadU32(written, record) == Impl(bare)->GetPersistentTag())
    {
      EXPECT_EQ(KORTOVBytes(written.begin() + static_cast<long>(data), written.begin() + static_cast<long>(data) + 5),
                KORTOVByteImage().U32(0).U8(0).Bytes());
    }
    if (KORTOVReadU32(written, record) == Impl(curve)->GetPersistentTag())
    {
      // The first letter of the class name: a class no library registered.
      ASSERT_EQ(written.at(data + 5 + 4), 'K');
      written.at(data + 5 + 4) = 'X';
    }
  }
  KORRootContainerTOV* copy = NewRoot();
  KORTOVStream stream(written.data(), static_cast<unsigned long>(written.size()), 0);
  std::string key;
  std::vector<std::string> texts;
  try
  {
    copy->ReadFile(stream, nullptr);
  }
  catch (const KORError& error)
  {
    key = error.GetMsgId();
    for (int rank = 1; rank <= error.GetStringParameterCount(); ++rank)
      texts.push_back(error.GetStringParameter(rank));
  }
  CloseRoot(copy);
  EXPECT_EQ(key, "GeoObIntBindingFailed");
  EXPECT_EQ(texts, (std::vector<std::string>{"KOREdgeTestDomain", "KORIDomainBinder"}));
}

TEST_F(KORForeignCurveTOVTest, ACopyHoldsACopyOfTheData)
{
  KORIForeignCurve* curve = NewForeign(1.0, 3.0);
  KORRootContainerTOV* other = NewRoot();
  {
    KORCloneManager manager(other->GetFactory(), KORCloneManager::KORCloneDuplicateAll);
    manager.Add(curve, nullptr);
    manager.Run();
    auto* copy = dynamic_cast<KORIForeignCurve*>(manager.ReadImage(curve));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->GetData(), curve->GetData());
    EXPECT_EQ(copy->GetContainer(), other->GetFactory());
    KORExpectNearPoint(KOREvalAt(copy, 2.0).point, KORMathPoint(1, 6, 3), 1e-12);
  }
  CloseRoot(other);
}

// Data given to a curve read back, before its own data was ever used, replaces that data: the next
// reading finds the new data.
TEST_F(KORForeignCurveTOVTest, NewDataGivenToACurveReadBackIsTheDataWrittenNext)
{
  KORIForeignCurve* curve = NewForeign();
  const unsigned long tag = Impl(curve)->GetPersistentTag();
  KORRootContainerTOV* first = NewRoot();
  ASSERT_EQ(KORTOVReadError(first, KORTOVWriteRoot(_root)), 0u);
  auto* read = dynamic_cast<KORIForeignCurve*>(first->GetFactory()->FindObjectFromTag(tag));
  ASSERT_TRUE(read);
  const int alive = KOREdgeTestForeignData::_Alive;
  KORImplOf<KORForeignCurveTOV>(read)->Set(
    new KOREdgeTestForeignData(KORMathPoint(0, 0, 7), KORMathVector(1, 0, 0), 0.0, 5.0));
  EXPECT_EQ(KOREdgeTestForeignData::_Alive, alive) << "the data read is given up for the new one";

  KORRootContainerTOV* second = NewRoot();
  ASSERT_EQ(KORTOVReadError(second, KORTOVWriteRoot(first)), 0u);
  auto* again = dynamic_cast<KORIForeignCurve*>(second->GetFactory()->FindObjectFromTag(tag));
  ASSERT_TRUE(again);
  KORExpectNearPoint(KOREvalAt(again, 2.0).point, KORMathPoint(2, 0, 7), 1e-12);
  CloseRoot(second);
  CloseRoot(first);
}
