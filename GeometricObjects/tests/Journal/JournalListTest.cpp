#include "KORChildProcess.h"
#include "Support/JournalTestSupport.h"

#include "KORGeometricObjectsInternalError.h"
#include "KORTOVDebugLocal.h"
#include "KORTOVJournalFilter.h"
#include "KORTOVJournalInfo.h"
#include "KORTOVJournalItem.h"
#include "KORTOVJournalList.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace
{
// An information that counts the instances alive.
class CountedInfo : public KORTOVJournalInfo
{
public:
  static int alive;
  explicit CountedInfo(long iNumber) : KORTOVJournalInfo(iNumber) { ++alive; }
  ~CountedInfo() override { --alive; }
};
int CountedInfo::alive = 0;

std::string DumpOf(const KORTOVJournal& iJournal)
{
  KORTOVOutput output;
  output.CollectString();
  iJournal.Dump(output, 0);
  std::ostringstream stream;
  iJournal.Dump(stream, 0);
  EXPECT_EQ(output.GetString(), stream.str());
  return output.GetString();
}

KORTOVJournalItem* First(const KORTOVJournalList& iList) { return iList.Next(nullptr)->CastToReportItem(); }

int LengthOf(const KORTOVJournalList& iList)
{
  int length = 0;
  for (KORTOVJournal* journal = iList.Next(nullptr); journal; journal = iList.Next(journal))
    ++length;
  return length;
}
} // namespace

TEST(KORTOVJournalListTest, ReportNormalisesTheKindByTheObjectCounts)
{
  JournalTestCurves c(4);
  struct Case
  {
    KORTOVJournal::Type kind;
    std::initializer_list<int> before;
    std::initializer_list<int> after;
    KORTOVJournal::Type expected;
  };
  const Case cases[] = {
    {KORTOVJournal::Modification, {0}, {0}, KORTOVJournal::Keep},
    {KORTOVJournal::Modification, {0}, {1, 2}, KORTOVJournal::Subdivision},
    {KORTOVJournal::Modification, {0, 1}, {2, 3}, KORTOVJournal::Absorption},
    {KORTOVJournal::Modification, {}, {1}, KORTOVJournal::Modification},
    {KORTOVJournal::UnspecModif, {0}, {1}, KORTOVJournal::Modification},
    {KORTOVJournal::Subdivision, {0}, {1}, KORTOVJournal::Modification},
    {KORTOVJournal::Absorption, {0, 1}, {}, KORTOVJournal::Absorption},
    {KORTOVJournal::UnspecModif, {0, 1}, {}, KORTOVJournal::UnspecModif},
    {KORTOVJournal::Creation, {0, 1}, {2}, KORTOVJournal::Creation},
    {KORTOVJournal::Deletion, {0, 1}, {}, KORTOVJournal::Deletion},
  };
  KORTOVJournalList list;
  for (const Case& test : cases)
  {
    list.Report(test.kind, c.List(test.before), c.List(test.after));
    EXPECT_EQ(list.Next(nullptr)->GetType(), test.expected) << "reported kind " << test.kind;
  }
}

TEST(KORTOVJournalListTest, ItemsHoldTheirObjectsAndAnswerByKind)
{
  JournalTestCurves c(3);
  const unsigned long before = CountOf(c[0]);
  {
    KORTOVJournalList list;
    list.Report(KORTOVJournal::Creation, c.List({0, 1}), c.List({2}));
    KORTOVJournalItem* creation = First(list);
    EXPECT_EQ(CountOf(c[0]), before + 1);
    EXPECT_EQ(creation->GetConstructedObject(), c[2]);
    ASSERT_NE(creation->GetConstructionObjects(), nullptr);
    EXPECT_EQ(creation->GetConstructionObjects()->Size(), 2);
    EXPECT_EQ(creation->GetOldObjects(), nullptr);
    EXPECT_EQ(creation->GetDeletedObjects(), nullptr);

    list.Report(KORTOVJournal::Modification, c.List({0}), c.List({1}));
    KORTOVJournalItem* modification = First(list);
    ASSERT_NE(modification->GetNewObjects(), nullptr);
    EXPECT_EQ((*modification->GetNewObjects())[1], c[1]);
    EXPECT_EQ(modification->GetConstructedObject(), nullptr);
    EXPECT_EQ(modification->GetKeptObject(), c[0]);

    list.ReportDeletion(c.List({2}));
    EXPECT_EQ((*First(list)->GetDeletedObjects())[1], c[2]);
    list.Report(KORTOVJournal::Copy, c.List({0}), c.List({1}));
    EXPECT_EQ(First(list)->GetCopiedObject(), c[1]);
    list.ReportKeeping(c[2]);
    EXPECT_EQ(First(list)->GetType(), KORTOVJournal::Keep);
    EXPECT_EQ(First(list)->GetKeptObject(), c[2]);
    First(list)->SetActiveMode(0);
    EXPECT_EQ(First(list)->GetKeptObject(), nullptr);
  }
  EXPECT_EQ(CountOf(c[0]), before);
}

TEST(KORTOVJournalListTest, OneObjectItemRefusesOtherKinds)
{
  JournalTestCurves c(1);
  JournalOutputCapture errors(KORTOVOutput::_std_err);
  KORTOVJournalList list;
  new KORTOVJournalItem(&list, KORTOVJournal::Creation, c[0], nullptr);
  new KORTOVJournalItem(&list, KORTOVJournal::Keep, nullptr, nullptr);
  EXPECT_EQ(errors.Text(), "********>  ERROR Logging KORTOVJournalItem <********\n"
                           "********>  ERROR Logging KORTOVJournalItem <********\n");
  KORListPtrKORGeometry objects;
  First(list)->GetFirstObjs(objects);
  EXPECT_EQ(objects.Size(), 0);
  new KORTOVJournalItem(&list, KORTOVJournal::Deletion, c[0], nullptr);
  EXPECT_EQ((*First(list)->GetDeletedObjects())[1], c[0]);
}

TEST(KORTOVJournalListTest, FilterKeepsItsObjectsButNotKeepings)
{
  JournalTestCurves c(3);
  KORTOVJournalFilter filter;
  filter.Insert(c[0]);
  KORTOVJournalList list;
  list.SetFilter(&filter);
  list.Report(KORTOVJournal::Absorption, c.List({1, 0, 2}), c.List({2}));
  KORListPtrKORGeometry kept;
  First(list)->GetFirstObjs(kept);
  ASSERT_EQ(kept.Size(), 1);
  EXPECT_EQ(kept[1], c[0]);
  // One old object left: the kind normalises to a modification.
  EXPECT_EQ(First(list)->GetType(), KORTOVJournal::Modification);

  list.ReportDeletion(c.List({1, 2}));
  EXPECT_EQ(LengthOf(list), 1);
  list.ReportKeeping(c[1]);
  EXPECT_EQ(LengthOf(list), 2);
  list.RemoveFilter();
  list.ReportDeletion(c.List({1}));
  EXPECT_EQ(LengthOf(list), 3);
}

TEST(KORTOVJournalListTest, NextWalksFromTheMostRecent)
{
  JournalTestCurves c(3);
  KORTOVJournalList list;
  for (int i = 0; i < 3; ++i)
    list.ReportDeletion(c.List({i}));
  KORTOVJournal* journal = list.Next(nullptr);
  for (int i = 2; i >= 0; --i, journal = list.Next(journal))
    EXPECT_EQ((*journal->CastToReportItem()->GetDeletedObjects())[1], c[i]);
  EXPECT_EQ(journal, nullptr);
  KORTOVJournalList other;
  EXPECT_EQ(other.Next(list.Next(nullptr)), nullptr);
}

TEST(KORTOVJournalListTest, InsertJournalRefusesListsAlreadyInsertedAndCycles)
{
  KORTOVJournalList top;
  auto* sub = new KORTOVJournalList;
  top.InsertJournal(sub);
  EXPECT_EQ(top.Next(nullptr), sub);
  EXPECT_EQ(sub->GetOwner(), &top);
  top.InsertJournal(nullptr);

  KORTOVJournalList other;
  auto* nested = new KORTOVJournalList(sub);
  struct Case
  {
    KORTOVJournalList* into;
    KORTOVJournalList* inserted;
  };
  const Case cases[] = {{&other, sub}, {&top, &top}, {nested, &top}, {nested, sub}};
  for (const Case& test : cases)
  {
    testing::internal::CaptureStdout();
    bool raised = false;
    try
    {
      test.into->InsertJournal(test.inserted);
    }
    catch (const KORGeometricObjectsInternalError& error)
    {
      raised = true;
      EXPECT_EQ(error.GetId(), 0x20008u);
      ASSERT_EQ(error.GetStringParameterCount(), 1);
      EXPECT_STREQ(error.GetStringParameter(1), "KORTOVJournalList::InsertJournal");
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              ">>> ERROR in KORTOVJournalList::InsertJournal : journal already inserted\n");
  }
  EXPECT_EQ(other.Next(nullptr), nullptr);
  EXPECT_EQ(LengthOf(top), 1);
  EXPECT_EQ(sub->GetOwner(), &top);
}

TEST(KORTOVJournalListTest, SearchReportsAboutSkipsInactiveItemsAndWalksSubLists)
{
  JournalTestCurves c(4);
  KORTOVJournalList list;
  list.Report(KORTOVJournal::Creation, c.List({0}), c.List({1}));
  list.Report(KORTOVJournal::Modification, c.List({2}), c.List({3}));
  auto* sub = new KORTOVJournalList(&list);
  sub->ReportDeletion(c.List({1}));
  sub->SetActiveMode(0);
  list.ReportKeeping(c[1]);
  list.Report(KORTOVJournal::UnspecModif, c.List({1, 2}), KORListPtrKORGeometry());

  KORListPtrKORTOVJournal found;
  found.Append(nullptr);
  list.SearchReportsAbout(c[1], found);
  ASSERT_EQ(found.Size(), 3);
  EXPECT_EQ(found[1]->GetType(), KORTOVJournal::Keep);
  EXPECT_EQ(found[2]->GetType(), KORTOVJournal::Deletion);
  EXPECT_EQ(found[3]->GetType(), KORTOVJournal::Creation);

  found[1]->SetActiveMode(0);
  EXPECT_EQ(found[1]->GetType(), 0);
  list.SearchReportsAbout(c[1], found);
  EXPECT_EQ(found.Size(), 2);
  list.SearchReportsAbout(nullptr, found);
  EXPECT_EQ(found.Size(), 2);
}

TEST(KORTOVJournalListTest, ForgetObjectsDeactivatesItemsThatLoseTheirMeaning)
{
  JournalTestCurves c(3);
  KORTOVJournalList list;
  list.Report(KORTOVJournal::Modification, c.List({0}), c.List({1}));
  KORTOVJournalItem* modification = First(list);
  list.Report(KORTOVJournal::Subdivision, c.List({0}), c.List({1, 2}));
  KORTOVJournalItem* subdivision = First(list);
  const unsigned long before = CountOf(c[1]);
  list.ForgetObjects(c.List({1}));
  EXPECT_EQ(modification->GetActiveMode(), 0);
  EXPECT_EQ(subdivision->GetActiveMode(), 1);
  EXPECT_EQ(subdivision->GetNewObjects()->Size(), 1);
  EXPECT_EQ(CountOf(c[1]), before - 2);
}

TEST(KORTOVJournalListTest, ChangeTypeToCreationSplitsTheNewObjects)
{
  JournalTestCurves c(4);
  KORTOVJournalList list;
  auto* info = new KORTOVJournalInfo(3);
  list.Report(KORTOVJournal::Subdivision, c.List({0}), c.List({1, 2, 3}), info);
  KORTOVJournalItem* item = First(list);
  item->ChangeType(KORTOVJournal::Creation);
  EXPECT_EQ(item->GetConstructedObject(), c[3]);
  EXPECT_EQ(item->GetNewObjects(), nullptr);
  EXPECT_EQ(DumpOf(list), "*) ReportList : \n"
                          "      *) ReportList : \n\n"
                          "   [TestCurve 1] -Creation-> [TestCurve 3] Info=3\n"
                          "   [TestCurve 1] -Creation-> [TestCurve 2] Info=3\n"
                          "   [TestCurve 1] -Creation-> [TestCurve 4] Info=3\n");
  EXPECT_EQ(info->GetCounter(), 3u);
}

TEST(KORTOVJournalListTest, SharedInformationLivesWithItsLastItem)
{
  JournalTestCurves c(2);
  KORTOVJournalList list;
  auto* info = new CountedInfo(5);
  list.ReportDeletion(c.List({0}), info);
  list.ReportDeletion(c.List({1}), info);
  list.ClearFrom(list.Next(list.Next(nullptr)));
  EXPECT_EQ(CountedInfo::alive, 1);
  EXPECT_EQ(LengthOf(list), 1);
  First(list)->SetAssociatedInfo(info);
  EXPECT_EQ(CountedInfo::alive, 1);
  list.ClearFrom(nullptr);
  EXPECT_EQ(CountedInfo::alive, 0);
}

TEST(KORTOVJournalListTest, DuplicateCopiesLongChainsInOrder)
{
  JournalTestCurves c(3);
  constexpr int Length = 100000;
  KORTOVJournalList list;
  for (int i = 0; i < Length; ++i)
    list.ReportDeletion(c.List({i % 3}));
  auto* sub = new KORTOVJournalList(&list);
  sub->ReportKeeping(c[1]);
  list.Report(KORTOVJournal::Modification, c.List({0}), c.List({2}));
  First(list)->SetActiveMode(0);

  KORTOVJournalList target;
  auto* copy = static_cast<KORTOVJournalList*>(list.Duplicate(&target));
  EXPECT_EQ(target.Next(nullptr), copy);
  KORTOVJournal* original = list.Next(nullptr);
  KORTOVJournal* copied = copy->Next(nullptr);
  EXPECT_EQ(copied->GetActiveMode(), 0);
  int length = 0;
  for (; original && copied; original = list.Next(original), copied = copy->Next(copied), ++length)
  {
    if (original->CastToReportList())
    {
      ASSERT_NE(copied->CastToReportList(), nullptr);
      EXPECT_NE(copied, original);
      EXPECT_EQ(DumpOf(*copied), DumpOf(*original));
      continue;
    }
    KORListPtrKORGeometry first;
    KORListPtrKORGeometry second;
    original->CastToReportItem()->GetFirstObjs(first);
    copied->CastToReportItem()->GetFirstObjs(second);
    ASSERT_EQ(first[1], second[1]) << "at " << length;
  }
  EXPECT_EQ(original, copied);
  EXPECT_EQ(length, Length + 2);

  // An item duplicates itself and the rest of its chain.
  KORTOVJournalList tail;
  KORTOVJournal* third = list.Next(list.Next(list.Next(nullptr)));
  third->Duplicate(&tail);
  EXPECT_EQ(LengthOf(tail), Length);
}

TEST(KORTOVJournalListTest, DumpsWriteTagsKindsAndInformation)
{
  JournalTestCurves c(4);
  KORTOVJournalList list;
  list.Report(KORTOVJournal::Modification, c.List({0}), c.List({1}), new KORTOVJournalInfo(7));
  KORListPtrKORGeometry withNull = c.List({1});
  withNull.InsertAt(1, nullptr);
  list.Report(KORTOVJournal::Modification, c.List({0}), withNull);
  list.Report(KORTOVJournal::UnspecModif, c.List({0}), KORListPtrKORGeometry());
  list.ReportDeletion(c.List({2}));
  list.ReportDeletion(c.List({0}));
  First(list)->SetActiveMode(0);
  auto* sub = new KORTOVJournalList(&list);
  sub->ReportKeeping(c[3]);
  EXPECT_EQ(DumpOf(list), "*) ReportList : \n"
                          "      *) ReportList : \n"
                          "      [TestCurve 4] -Keeping\n\n"
                          "   Inactivated\n"
                          "   [TestCurve 3] -Deletion\n"
                          "   [TestCurve 1] -\n"
                          "   [TestCurve 1] -Subdivision-> [?, TestCurve 2]\n"
                          "   [TestCurve 1] -Modification-> [TestCurve 2] Info=7\n");
}

TEST(KORTOVJournalListTest, TracesReportsWhenTheLevelIsSet)
{
  JournalTestCurves c(2);
  KORTOVJournalList list;
  JournalOutputCapture output(KORTOVOutput::_std_out);
  KORTOVJournal::_TraceLevel = -1;
  list.Report(KORTOVJournal::Modification, c.List({0}), c.List({1}));
  list.ReportKeeping(c[0]);
  KORTOVJournal::_TraceLevel = 0;
  list.ReportDeletion(c.List({0}));
  EXPECT_EQ(output.Text(), std::string(59, '-') + "\nReporting : [TestCurve 1] -Modification-> [TestCurve 2]\n");
}

TEST(KORTOVJournalListTest, DeletingAnEntryStillHeldReportsAndUnlinksIt)
{
  JournalTestCurves c(2);
  KORTOVJournalList list;
  list.ReportDeletion(c.List({0}));
  list.ReportDeletion(c.List({1}));
  JournalOutputCapture errors(KORTOVOutput::_std_err);
  delete list.Next(nullptr);
  EXPECT_EQ(errors.Text(), ">>> ERROR in KORTOVJournal::~KORTOVJournal : journal still inserted\n");
  ASSERT_EQ(LengthOf(list), 1);
  EXPECT_EQ((*First(list)->GetDeletedObjects())[1], c[0]);
}

TEST(KORTOVJournalListTest, UniqueJournal)
{
  EXPECT_EQ(KORTOVJournalList::GetJournal(), nullptr);
  KORTOVJournalList* unique = KORTOVJournalList::OpenJournal();
  EXPECT_EQ(KORTOVJournalList::OpenJournal(), unique);
  KORTOVJournalList other;
  KORTOVJournalList::SetJournal(&other);
  EXPECT_EQ(KORTOVJournalList::GetJournal(), &other);
  KORTOVJournalList::SetJournal(unique);
  KORTOVJournalList::CloseJournal();
  EXPECT_EQ(KORTOVJournalList::GetJournal(), nullptr);
}

TEST(KORTOVJournalListTest, OpenListsAreCountedUnderTheHarnessOnly)
{
  EXPECT_EQ(KORTOVJournalList::GetNbOpened(), 0);
  const KORTestEnvironment harness({{"QYD_XOT_NAME", "journal"}});
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
    auto* top = new KORTOVJournalList;
    new KORTOVJournalList(top);
    KORTOVJournalList other;
    EXPECT_EQ(KORTOVJournalList::GetNbOpened(), 3);
    delete top;
    EXPECT_EQ(KORTOVJournalList::GetNbOpened(), 1);
  });
}

TEST(KORTOVJournalListTest, ItemLifeTraceGoesToTheDebugFile)
{
  JournalTemporaryDirectory directory;
  const std::string output = directory.Path() + "/";
  const KORTestEnvironment environment({{"QYD_XOT_OUT", output.c_str()}});
  JournalTestCurves c(3);
  {
    KORTOVDebugLocal local;
    local.GetJournalItemTrace().SetActive(1);
    const unsigned long items = KORTOVJournalItem::_SessionBorn;
    KORTOVJournalList list;
    list.Report(KORTOVJournal::Modification, c.List({0}), c.List({1, 2}), new KORTOVJournalInfo(4));
    const KORTOVJournalItem orphan(nullptr, KORTOVJournal::Copy, KORListPtrKORGeometry(), c.List({0}), nullptr);
    list.ReportKeeping(c[0]);
    const std::string text = JournalReadFile(directory.Path() + "/JournalItems.txt");
    EXPECT_EQ(text, "in Journal-" + std::to_string(list.GetDebugIdentifier()) + " new Item-" +
                      std::to_string(items + 1) + "<Subdivision> : [ TestCurve_1 ] => [ TestCurve_2 TestCurve_3 ] info=4\n" +
                      "anywhere  new Item-" + std::to_string(items + 2) + "<UnknownType> : . => [ TestCurve_1 ]\n");
  }
}

TEST(KORTOVJournalListTest, TracesAboveLevelFourAddTheCallStack)
{
  JournalTestCurves c(2);
  KORTOVJournalList list;
  JournalOutputCapture output(KORTOVOutput::_std_out);
  KORTOVJournal::_TraceLevel = 5;
  list.Report(KORTOVJournal::Modification, c.List({0}), c.List({1}));
  KORTOVJournal::_TraceLevel = 0;
  const std::string report = std::string(59, '-') + "\nReporting : [TestCurve 1] -Modification-> [TestCurve 2]\n";
  const std::string text = output.Text();
  ASSERT_EQ(text.compare(0, report.size(), report), 0);
  // Each frame on a line of its own after two spaces, the printing routine left out, a line feed last.
  std::istringstream frames(text.substr(report.size()));
  std::string line;
  int count = 0;
  ASSERT_TRUE(std::getline(frames, line));
  EXPECT_EQ(line, "");
  while (std::getline(frames, line))
  {
    ++count;
    EXPECT_EQ(line.compare(0, 2, "  "), 0) << line;
    EXPECT_LT(line.size(), 2u + 1024u) << line;
    EXPECT_EQ(line.find("KORTOVJournalPrintCallStack"), std::string::npos) << line;
  }
  EXPECT_GT(count, 0);
  EXPECT_EQ(text.back(), '\n');
}
