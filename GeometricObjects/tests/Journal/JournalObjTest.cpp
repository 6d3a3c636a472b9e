#include "Support/JournalTestSupport.h"

#include "KORTOVJournalFacto.h"
#include "KORTOVJournalInfo.h"
#include "KORTOVJournalItem.h"
#include "KORTOVJournalList.h"
#include "KORTOVJournalNone.h"
#include "KORTOVJournalObj.h"
#include "KORTOVJournalOperator.h"
#include "KORTOVJournalTag.h"
#include "KORTOVLogBook.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The labelling operations of an operator kind, open to the test.
class LabellingOperator : public KORTOVJournalNone
{
public:
  explicit LabellingOperator(const char* iName) : KORTOVJournalNone(iName) {}
  using KORTOVJournalOperator::Absorption;
  using KORTOVJournalOperator::Creation;
  using KORTOVJournalOperator::Modification;
  using KORTOVJournalOperator::Subdivision;
};

// A log book recording into a file of a directory of its own; the history runs while it lives.
class RecordingLogBook
{
public:
  RecordingLogBook()
  {
    KORTOVLogBook::Reset();
    KORTOVLogBook::GetStatus();
    KORTOVLogBook::Activate((directory.Path() + "/replay.txt").c_str());
  }
  ~RecordingLogBook() { KORTOVLogBook::Reset(); }
  const KORTestEnvironment environment{{"TOVLOGBOOK", nullptr}};
  std::string Text() const { return JournalReadFile(directory.Path() + "/replay.txt"); }

  JournalTemporaryDirectory directory;
};

bool CarriesKey(KORGeometry* iGeometry, int iKey)
{
  int length = 0;
  return iGeometry->GetAttribute(iKey, length) != nullptr;
}
} // namespace

TEST(KORTOVJournalObjTest, OperatorIdentifiersShareOneRunningNumber)
{
  KORTOVJournalOperator::EraseInstances();
  EXPECT_EQ(std::string(KORTOVJournalOperator::GetOperatorId(PRISM)), "OpPrism1");
  EXPECT_EQ(std::string(KORTOVJournalOperator::GetOperatorId(NONE)), "Operator2");
  EXPECT_EQ(std::string(KORTOVJournalOperator::GetOperatorId(FACTO)), "OpFacto3");
  KORTOVJournalFacto facto("Renamed");
  facto.SetName("OpFacto12");
  EXPECT_STREQ(facto.GetName(), "OpFacto12");
  EXPECT_EQ(std::string(KORTOVJournalOperator::GetOperatorId(SKIN)), "OpSkin13");
  // A declared name is not taken again.
  KORTOVJournalFacto other("Other");
  other.SetName("OpFacto12");
  EXPECT_STREQ(other.GetName(), "Other");
  other.SetName(nullptr);
  EXPECT_STREQ(other.GetName(), "Other");
  KORTOVJournalOperator::EraseInstances();
  EXPECT_EQ(KORTOVJournalOperator::GetRunningNumber(), 0);
  EXPECT_EQ(KORTOVJournalOperator::IsDeclared("OpFacto12"), 0);
}

TEST(KORTOVJournalObjTest, NameNumbersAreCheckedAndBounded)
{
  KORTOVJournalOperator::EraseInstances();
  struct Case
  {
    const char* name;
    int runningNumber;
  };
  const Case cases[] = {
    {"Plain", 0},
    {"TAG99999999999999999999999", 0},
    {"Big1000000000", 0},
    {"Large999999999", 999999999},
    {"Small7", 999999999},
  };
  KORTOVJournalNone holder("Holder");
  for (const Case& test : cases)
  {
    EXPECT_EQ(KORTOVJournalOperator::IsDeclared(test.name), 0) << test.name;
    holder.SetName(test.name);
    EXPECT_EQ(KORTOVJournalOperator::IsDeclared(test.name), 1) << test.name;
    EXPECT_EQ(KORTOVJournalOperator::GetRunningNumber(), test.runningNumber) << test.name;
  }
  // Digits beyond the bound belong to the prefix: the same prefix with a small number is another name.
  EXPECT_EQ(KORTOVJournalOperator::IsDeclared("TAG7"), 0);
  EXPECT_EQ(std::string(KORTOVJournalOperator::GetOperatorId(TAG)), "OpTag1000000000");
  KORTOVJournalOperator::EraseInstances();
}

TEST(KORTOVJournalObjTest, CreateInstanceFollowsItsMode)
{
  KORTOVJournalOperator::EraseInstances();
  const KORTOVJournalTag registration("Registration");
  KORTOVJournalOperator* first = KORTOVJournalOperator::CreateInstance("TAG7", TAG, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->GetName(), "TAG7");
  EXPECT_EQ(first->GetOperatorType(), TAG);
  EXPECT_EQ(KORTOVJournalOperator::CreateInstance("TAG7", TAG, 0), nullptr);
  KORTOVJournalOperator* second = KORTOVJournalOperator::CreateInstance("TAG7", TAG, 1);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(KORTOVJournalOperator::CreateInstance("TAG8", TAG, 1), nullptr);
  EXPECT_EQ(KORTOVJournalOperator::CreateInstance(nullptr, TAG, 0), nullptr);
  // No callback for the kind.
  EXPECT_EQ(KORTOVJournalOperator::CreateInstance("SWEEP3", SWEEP, 2), nullptr);
  EXPECT_NE(KORTOVJournalOperator::CreateInstance("Anything", NONE, 2), nullptr);
  EXPECT_EQ(KORTOVJournalOperator::GetNbInstances(), 3);
  int body = 0;
  first->SetBody(reinterpret_cast<KORBaseUnknown*>(&body));
  KORTOVJournalOperator::DeleteBody(reinterpret_cast<KORBaseUnknown*>(&body));
  EXPECT_EQ(first->GetBody(), nullptr);
  KORTOVJournalOperator::EraseInstances();
  EXPECT_EQ(KORTOVJournalOperator::GetNbInstances(), 0);
}

TEST(KORTOVJournalObjTest, ReplayTextsOfKindsAndNatures)
{
  EXPECT_STREQ(KORTOVJournalOperator::GetKindReplayText(FACTO), "FACTO");
  EXPECT_STREQ(KORTOVJournalOperator::GetKindReplayText(THICKNESS), "THICKNESS");
  EXPECT_STREQ(KORTOVJournalOperator::GetKindReplayText(NONE), "");
  EXPECT_STREQ(KORTOVJournalOperator::GetKindReplayText(-4), "");
  struct Case
  {
    int kind;
    int nature;
    const char* text;
  };
  const Case cases[] = {
    {PRISM, -1, "KORTOVJournalObj::DEFAULT_NATURE"}, {FILLET, 0, "KORTOVJournalObj::ADJACENCE"},
    {TAG, 1, "KORTOVJournalOperator::TOPSUBD"},      {SWEEP, 2, "KORTOVJournalOperator::TOPSIMPLIF"},
    {PRISM, 4, "KORTOVJournalPrism::PRIBOT"},        {SWEEP, 5, "KORTOVJournalSwep::SWELAST"},
    {SHELL, 5, "-1"},                                {DRAFT, 3, "KORTOVJournalDraft::DRADRA"},
    {TAG, 42, "42"},                                 {TRANSFO, 8, "KORTOVJournalObj::DEFAULT_NATURE"},
    {FACTO, 3, "-1"},                                {REVOL, 6, "-1"},
  };
  for (const Case& test : cases)
    EXPECT_EQ(std::string(KORTOVJournalOperator::GetNatureReplayText(test.kind, test.nature)), test.text)
      << test.kind << " " << test.nature;
}

TEST(KORTOVJournalObjTest, CompareAnswersWhereLabelsDiffer)
{
  KORTOVJournalNone one("One");
  KORTOVJournalNone two("Two");
  KORTOVJournalObj base(&one, nullptr, 4, nullptr);
  KORTOVJournalObj same(&one, nullptr, 4, nullptr);
  KORTOVJournalObj otherNature(&one, nullptr, 5, nullptr);
  KORTOVJournalObj otherName(&two, nullptr, 4, nullptr);
  KORTOVJournalObj noOperator(nullptr, nullptr, 4, nullptr);
  KORListPtrKORTOVJournalObj history;
  history.Append(&base);
  KORTOVJournalObj longer(&one, nullptr, 4, &history);
  history.Append(&otherNature);
  KORTOVJournalObj longest(&one, nullptr, 4, &history);
  KORListPtrKORTOVJournalObj unmatched;
  unmatched.Append(&otherName);
  unmatched.Append(&base);
  KORTOVJournalObj mismatch(&one, nullptr, 4, &unmatched);
  struct Case
  {
    const KORTOVJournalObj* a;
    const KORTOVJournalObj* b;
    int expected;
  };
  const Case cases[] = {
    {&base, &same, 0},     {&base, &otherNature, -3}, {&noOperator, &base, -1}, {&base, nullptr, -2},
    {&base, &otherName, 2}, {&base, &longer, 4},      {&longer, &longest, 4},   {&mismatch, &longest, 3},
    {&longest, &longer, 4}, {&longer, &longer, 0},
  };
  for (const Case& test : cases)
    EXPECT_EQ(test.a->Compare(test.b), test.expected);
  EXPECT_EQ(one.Compare(nullptr, &base), 1);
}

TEST(KORTOVJournalObjTest, GiveJournalObjLabelsOnceWithTheTagInstance)
{
  // The curves outlive the log book, which takes its marks off them.
  JournalTestCurves c(3);
  RecordingLogBook logBook;
  EXPECT_EQ(GetJournalObj(c[2]), nullptr);
  KORTOVJournalObj* label = GiveJournalObj(c[2]);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetOperator(), KORTOVJournalOperator::_TheTag);
  EXPECT_EQ(label->GetOperatorType(), TAG);
  EXPECT_EQ(label->GetNature(), 3);
  EXPECT_EQ(label->GetTOVObject(), c[2]);
  EXPECT_EQ(GiveJournalObj(c[2]), label);
  EXPECT_EQ(GetJournalObj(c[2]), label);
  EXPECT_EQ(KORTOVJournalObj::GetNbRegistered(), 1);
  EXPECT_EQ(label->GetHistoryPosition(), 1);
  // A copied mark of a label that no longer exists reads as no label.
  KORTOVJournalObj gone(label, c[1]);
  KORTOVJournalObj* address = &gone;
  c[1]->PutAttribute(KORTOVLogBook::JournalKey, &address, sizeof(address), 0);
  EXPECT_EQ(GetJournalObj(c[1]), nullptr);
}

TEST(KORTOVJournalObjTest, GetObjectFromEtiquetteSearchesFactoriesAndBodies)
{
  KORTestFactory factory;
  JournalTestCurves c(4, &factory);
  RecordingLogBook logBook;
  for (int i = 0; i < 3; ++i)
    factory.curves.push_back(c[i]);
  KORTOVJournalObj facto("OpFacto5", FACTO, KORTOVJournalObj::DEFAULT_NATURE, &factory, nullptr, c[2]);
  ASSERT_NE(facto.GetOperator(), nullptr);
  EXPECT_EQ(facto.GetBody(), &factory);
  EXPECT_EQ(SetJournalObj(&facto, c[2]), 0);

  KORTOVJournalObj tag(KORTOVJournalOperator::_TheTag, nullptr, 2, nullptr);
  KORListPtrKORGeometry found = GetObjectFromEtiquette(&tag, &factory);
  ASSERT_EQ(found.Size(), 1);
  EXPECT_EQ(found[1], c[1]);
  KORTOVJournalObj missing(KORTOVJournalOperator::_TheTag, nullptr, 9, nullptr);
  found = GetObjectFromEtiquette(&missing, &factory);
  ASSERT_EQ(found.Size(), 1);
  EXPECT_EQ(found[1], nullptr);

  found = GetObjectFromEtiquette(&facto, &factory);
  ASSERT_EQ(found.Size(), 1);
  EXPECT_EQ(found[1], c[2]);

  // Not among the factory's curves: found through a body that holds it.
  SetJournalObj(&facto, c[3]);
  KORTOVJournalObj other(facto.GetOperator(), nullptr, 7, nullptr);
  SetJournalObj(&other, c[2]);
  KORGeometry* body = NewTestBody(40);
  static_cast<KORTestBody*>(body->GetImpl())->links = c.List({0, 3});
  factory.bodies.push_back(body);
  found = GetObjectFromEtiquette(&facto, &factory);
  ASSERT_EQ(found.Size(), 1);
  EXPECT_EQ(found[1], c[3]);
  EXPECT_EQ(GetObjectFromEtiquette(nullptr, &factory).Size(), 0);
  EXPECT_EQ(GetObjectFromEtiquette(&facto, c[0]).Size(), 0);
  body->Release();
}

TEST(KORTOVJournalObjTest, OperatorsLabelTheNewObjectsOfItems)
{
  JournalTestCurves c(7);
  RecordingLogBook logBook;
  LabellingOperator labeller("Labeller1");
  KORTOVJournalList list;
  list.Report(KORTOVJournal::Creation, c.List({0, 1}), c.List({2}), new KORTOVJournalInfo(4));
  EXPECT_EQ(labeller.Creation(list.Next(nullptr)->CastToReportItem()), 0);
  const KORTOVJournalObj* created = GetJournalObj(c[2]);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetOperator(), &labeller);
  EXPECT_EQ(created->GetNature(), 7);
  ASSERT_EQ(created->GetFromList().Size(), 2);
  EXPECT_EQ(created->GetFromList()[1], GetJournalObj(c[0]));
  EXPECT_EQ(created->GetFromList()[2]->GetNature(), 2);

  list.Report(KORTOVJournal::Modification, c.List({0}), c.List({3}));
  KORTOVJournalItem* modification = list.Next(nullptr)->CastToReportItem();
  EXPECT_EQ(labeller.Creation(modification), 1);
  EXPECT_EQ(labeller.Modification(modification), 0);
  EXPECT_EQ(GetJournalObj(c[3])->Compare(GetJournalObj(c[0])), 0);

  list.Report(KORTOVJournal::Modification, c.List({0, 1}), c.List({4}));
  EXPECT_EQ(labeller.Absorption(list.Next(nullptr)->CastToReportItem()), 0);
  EXPECT_EQ(GetJournalObj(c[4])->GetNature(), KORTOVJournalOperator::TOPSIMPLIF);
  EXPECT_EQ(GetJournalObj(c[4])->GetFromList().Size(), 2);

  list.Report(KORTOVJournal::Modification, c.List({1}), c.List({5, 6}));
  EXPECT_EQ(labeller.Subdivision(list.Next(nullptr)->CastToReportItem()), 0);
  for (int i : {5, 6})
  {
    const KORTOVJournalObj* part = GetJournalObj(c[i]);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetNature(), KORTOVJournalOperator::TOPSUBD);
    EXPECT_EQ(part->GetFromList()[1], GetJournalObj(c[1]));
  }
  // A label already on the object takes the new one's content.
  KORTOVJournalObj* before = GetJournalObj(c[3]);
  EXPECT_EQ(labeller.Subdivision(list.Next(nullptr)->CastToReportItem()), 0);
  list.Report(KORTOVJournal::Modification, c.List({2}), c.List({3}));
  labeller.Modification(list.Next(nullptr)->CastToReportItem());
  EXPECT_EQ(GetJournalObj(c[3]), before);
  EXPECT_EQ(before->GetNature(), 7);
}

TEST(KORTOVJournalObjTest, StopHistoryTakesTheLabelsOffTheGeometry)
{
  JournalTestCurves c(2);
  int key = 0;
  {
    RecordingLogBook logBook;
    key = KORTOVLogBook::JournalKey;
    GiveJournalObj(c[0]);
    KORTOVJournalObj copy(GetJournalObj(c[0]), nullptr);
    SetJournalObj(&copy, c[1]);
    EXPECT_TRUE(CarriesKey(c[0], key));
    EXPECT_TRUE(CarriesKey(c[1], key));
    KORTOVLogBook::StopHistory();
    EXPECT_EQ(KORTOVLogBook::JournalKey, 0);
    EXPECT_EQ(KORTOVJournalObj::GetNbRegistered(), 0);
    EXPECT_EQ(KORTOVJournalOperator::_TheTag, nullptr);
    EXPECT_EQ(GiveJournalObj(c[0]), nullptr);
    EXPECT_EQ(SetJournalObj(&copy, c[0]), 1);
  }
  EXPECT_FALSE(CarriesKey(c[0], key));
  EXPECT_FALSE(CarriesKey(c[1], key));
}

// Absorbed into one of the absorbed objects, or split into pieces one of which is the original: the
// object receives a new label whose history holds the label it had, and no history leads back to itself.
TEST(KORTOVJournalObjTest, RelabellingFromTheObjectsOwnLabelKeepsHistoriesFinite)
{
  JournalTestCurves c(4);
  RecordingLogBook logBook;
  LabellingOperator labeller("Labeller2");
  KORTOVJournalList list;
  KORTOVJournalObj* absorbedInto = GiveJournalObj(c[0]);
  list.Report(KORTOVJournal::Absorption, c.List({0, 1}), c.List({0}));
  EXPECT_EQ(labeller.Absorption(list.Next(nullptr)->CastToReportItem()), 0);
  KORTOVJournalObj* keptSplit = GiveJournalObj(c[2]);
  list.Report(KORTOVJournal::Subdivision, c.List({2}), c.List({2, 3}));
  EXPECT_EQ(labeller.Subdivision(list.Next(nullptr)->CastToReportItem()), 0);

  struct Case
  {
    int object;
    const KORTOVJournalObj* former;
    int nature;
  };
  for (const Case& test : {Case{0, absorbedInto, KORTOVJournalOperator::TOPSIMPLIF},
                           Case{2, keptSplit, KORTOVJournalOperator::TOPSUBD}})
  {
    const KORTOVJournalObj* label = GetJournalObj(c[test.object]);
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label, test.former);
    EXPECT_EQ(label->GetNature(), test.nature);
    EXPECT_EQ(label->GetFromList()[1], test.former);
    // The former label is unchanged: a TAG label of the object's tag, without history.
    EXPECT_EQ(test.former->GetNature(), test.object + 1);
    EXPECT_EQ(test.former->GetFromList().Size(), 0);
    EXPECT_EQ(label->Compare(label), 0);
  }
  EXPECT_EQ(GetJournalObj(c[3])->GetFromList()[1], keptSplit);
}
