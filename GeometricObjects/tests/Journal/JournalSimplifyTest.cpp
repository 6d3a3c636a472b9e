#include "KORChildProcess.h"
#include "Support/JournalTestSupport.h"

#include "KORTOVFormol.h"
#include "KORTOVJournalFilter.h"
#include "KORTOVJournalGraph.h"
#include "KORTOVJournalInfo.h"
#include "KORTOVJournalItem.h"
#include "KORTOVJournalList.h"
#include "KORTOVJournalNode.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Journal = KORTOVJournal;

std::string DumpOf(const KORTOVJournalList& iList)
{
  KORTOVOutput output;
  output.CollectString();
  iList.Dump(output, 0);
  return output.GetString();
}

// Tags of the objects of a list.
std::vector<unsigned long> TagsOf(const KORListPtrKORGeometry& iObjects)
{
  std::vector<unsigned long> tags;
  for (KORGeometry* object : iObjects)
    tags.push_back(object ? object->GetPersistentTag() : 0);
  return tags;
}

struct TassCase
{
  const char* name;
  std::function<void(KORTOVJournalList&, const JournalTestCurves&)> report;
  const char* expected;
};
} // namespace

// Curves a, b, c, ... have the tags 1, 2, 3, ...; items are written most recent first.
TEST(KORTOVJournalSimplifyTest, TassKeepsTheNetEffect)
{
  const TassCase cases[] = {
    {"modification chain, information follows",
     [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.Report(Journal::Modification, c.List({0}), c.List({1}), new KORTOVJournalInfo(5));
       l.Report(Journal::Modification, c.List({1}), c.List({2}));
     },
     "   [TestCurve 1] -Modification-> [TestCurve 3] Info=5\n"},
    {"created then modified",
     [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.Report(Journal::Creation, c.List({0}), c.List({1}));
       l.Report(Journal::Modification, c.List({1}), c.List({2}));
     },
     "   [TestCurve 1] -Creation-> [TestCurve 3]\n"},
    {"source traced back",
     [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.Report(Journal::Modification, c.List({0}), c.List({1}));
       l.Report(Journal::Creation, c.List({1}), c.List({2}));
     },
     "   [TestCurve 1] -Modification-> [TestCurve 2]\n"
     "   [TestCurve 1] -Creation-> [TestCurve 3]\n"},
    {"deletion goes back",
     [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.Report(Journal::Modification, c.List({0}), c.List({1}));
       l.ReportDeletion(c.List({1}));
     },
     "   [TestCurve 1] -Deletion\n"},
    {"deletion stops at a shared predecessor",
     [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.Report(Journal::Modification, c.List({0}), c.List({1, 2}));
       l.ReportDeletion(c.List({2}));
     },
     "   [TestCurve 1] -Modification-> [TestCurve 2]\n"},
    {"kept only", [](KORTOVJournalList& l, const JournalTestCurves& c) { l.ReportKeeping(c[0]); },
     "   [TestCurve 1] -Keeping\n"},
    {"kept and modified",
     [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.ReportKeeping(c[0]);
       l.Report(Journal::Modification, c.List({0}), c.List({1}));
     },
     "   [TestCurve 1] -Modification-> [TestCurve 2]\n"},
    {"subdivision without information",
     [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.Report(Journal::Modification, c.List({0}), c.List({1, 2}));
     },
     "   [TestCurve 1] -Subdivision-> [TestCurve 2, TestCurve 3]\n"},
    {"subdivision with information",
     [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.Report(Journal::Modification, c.List({0}), c.List({1, 2}), new KORTOVJournalInfo(4));
     },
     "   [TestCurve 1] -Modification-> [TestCurve 3] Info=4\n"
     "   [TestCurve 1] -Modification-> [TestCurve 2] Info=4\n"},
    {"absorption",
     [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.Report(Journal::Modification, c.List({0, 1}), c.List({2}), new KORTOVJournalInfo(6));
     },
     "   [TestCurve 1, TestCurve 2] -Absorption-> [TestCurve 3] Info=6\n"},
    {"source modified into its creation",
     [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.Report(Journal::Modification, c.List({0}), c.List({1}));
       l.Report(Journal::Creation, c.List({0}), c.List({1}));
     },
     "   [TestCurve 1] -Deletion\n"
     "   [TestCurve 1] -Creation-> [TestCurve 2]\n"},
    {"copy", [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.Report(Journal::Copy, KORListPtrKORGeometry(), c.List({0}), new KORTOVJournalInfo(2));
     },
     "   [TestCurve 1] -Copy Info=2\n"},
    {"sub-lists flattened",
     [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.Report(Journal::Modification, c.List({0}), c.List({1}));
       auto* sub = new KORTOVJournalList(&l);
       sub->Report(Journal::Modification, c.List({1}), c.List({2}));
       l.ReportDeletion(c.List({3}));
       l.Next(nullptr)->SetActiveMode(0);
     },
     "   [TestCurve 1] -Modification-> [TestCurve 3]\n"},
    {"rules combined",
     [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.Report(Journal::Creation, c.List({0}), c.List({1}));
       l.Report(Journal::Modification, c.List({1}), c.List({2}));
       l.Report(Journal::Modification, c.List({3}), c.List({4}), new KORTOVJournalInfo(9));
       l.Report(Journal::Modification, c.List({4}), c.List({5}));
       l.Report(Journal::Modification, c.List({6}), c.List({7}));
       l.ReportDeletion(c.List({7}));
       l.ReportKeeping(c[0]);
     },
     "   [TestCurve 1] -Creation-> [TestCurve 3]\n"
     "   [TestCurve 7] -Deletion\n"
     "   [TestCurve 4] -Modification-> [TestCurve 6] Info=9\n"
     "   [TestCurve 1] -Keeping\n"},
    // Rule 2 first would leave the creation of c followed by c into d.
    {"rule 1 runs before rule 2",
     [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.Report(Journal::Creation, c.List({0}), c.List({1}));
       l.Report(Journal::Modification, c.List({1}), c.List({2}));
       l.Report(Journal::Modification, c.List({2}), c.List({3}));
     },
     "   [TestCurve 1] -Creation-> [TestCurve 4]\n"},
    // Rule 3 first would clear b before c's source is traced back, leaving c created from nothing.
    {"rule 4 runs before rule 3",
     [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.Report(Journal::Modification, c.List({0}), c.List({1}));
       l.Report(Journal::Creation, c.List({1}), c.List({2}));
       l.ReportDeletion(c.List({1}));
     },
     "   [TestCurve 1] -Creation-> [TestCurve 3]\n"
     "   [TestCurve 1] -Deletion\n"},
    {"no copy, without its information",
     [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.Report(Journal::NoCopy, KORListPtrKORGeometry(), c.List({0}), new KORTOVJournalInfo(3));
     },
     "   [TestCurve 1] -NoCopy\n"},
    {"unspecified modification dropped",
     [](KORTOVJournalList& l, const JournalTestCurves& c) {
       l.ReportUnspecModify(c.List({0}), KORListPtrKORGeometry());
     },
     ""},
  };
  for (const TassCase& test : cases)
  {
    JournalTestCurves c(8);
    KORTOVJournalList list;
    test.report(list, c);
    list.Tass();
    EXPECT_EQ(DumpOf(list), std::string("*) ReportList : \n") + test.expected) << test.name;
  }
}

TEST(KORTOVJournalSimplifyTest, SecondTassDropsCopies)
{
  JournalTestCurves c(1);
  KORTOVJournalList list;
  list.Report(Journal::Copy, KORListPtrKORGeometry(), c.List({0}));
  list.Tass();
  list.Tass();
  EXPECT_EQ(list.Next(nullptr), nullptr);
}

TEST(KORTOVJournalSimplifyTest, OldTassTracesSourcesThroughModificationsOnly)
{
  const auto report = [](KORTOVJournalList& ioList, const JournalTestCurves& iCurves) {
    ioList.Report(Journal::Creation, iCurves.List({0}), iCurves.List({1}));
    ioList.Report(Journal::Creation, iCurves.List({1}), iCurves.List({2}));
  };
  {
    JournalTestCurves c(3);
    KORTOVJournalList list;
    report(list, c);
    list.Tass();
    EXPECT_EQ(DumpOf(list), "*) ReportList : \n"
                            "   [TestCurve 1] -Creation-> [TestCurve 2]\n"
                            "   [TestCurve 1] -Creation-> [TestCurve 3]\n");
  }
  const KORTestEnvironment oldTass({{"TOVOldTass", "1"}});
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([&] {
    JournalTestCurves c(3);
    KORTOVJournalList list;
    report(list, c);
    list.Tass();
    EXPECT_EQ(DumpOf(list), "*) ReportList : \n"
                            "   [TestCurve 1] -Creation-> [TestCurve 2]\n"
                            "   [TestCurve 2] -Creation-> [TestCurve 3]\n");
  });
}

TEST(KORTOVJournalSimplifyTest, TassTracesItsStages)
{
  JournalTestCurves c(3);
  KORTOVJournalList list;
  list.Report(Journal::Modification, c.List({0}), c.List({1}));
  JournalOutputCapture output(KORTOVOutput::_std_out);
  KORTOVJournal::_TraceLevel = 1;
  list.Tass();
  KORTOVJournal::_TraceLevel = 0;
  const std::string stars(62, '*');
  const std::string graph = "##  GRAPH\n #   > Node <1> Next : 2 \n #   > Node <2>\n##  END OF GRAPH\n";
  EXPECT_EQ(output.Text(), stars + "\n Tass de Journal\n" + stars + "\n AVANT : \n*) ReportList : \n"
                             "   [TestCurve 1] -Modification-> [TestCurve 2]\n\n"
                             "Node  - New Node (tag=1)\nNode  - New Node (tag=2)\n"
                             "*** Graph - Simplify - Start \n" + graph + "*** Graph - Simplify - I \n" + graph +
                             "*** Graph - Simplify - II \n" + graph + "*** Graph - Simplify - III \n" + graph +
                             "*** Graph - Simplify - End \n" + graph +
                             "Graph - Fill => Report\nGraph - Fill : new Modification/Subdivision\n" + stars +
                             "\n APRES : \n*) ReportList : \n   [TestCurve 1] -Modification-> [TestCurve 2]\n\n" +
                             stars + "\n");
}

namespace
{
// a -> b -> d, d deleted; c created from b, c -> f, e created from c, g created from e.
struct HistoryFixture
{
  JournalTestCurves c{7};
  KORTOVJournalList list;
  HistoryFixture()
  {
    list.Report(Journal::Modification, c.List({0}), c.List({1}));
    list.Report(Journal::Modification, c.List({1}), c.List({3}));
    list.ReportDeletion(c.List({3}));
    list.Report(Journal::Creation, c.List({1}), c.List({2}));
    list.Report(Journal::Modification, c.List({2}), c.List({5}));
    list.Report(Journal::Creation, c.List({2}), c.List({4}));
    list.Report(Journal::Creation, c.List({4}), c.List({6}));
  }
};
} // namespace

TEST(KORTOVJournalSimplifyTest, FindLastsAndFindFirstsCollectByRequest)
{
  HistoryFixture fixture;
  struct Case
  {
    bool forwards;
    int from;
    int request;
    std::vector<unsigned long> expected;
  };
  const Case cases[] = {
    {true, 0, 0, {}},           {true, 0, 1, {6, 7}},       {true, 0, 2, {6, 7, 5}}, {true, 0, 3, {4, 2, 1}},
    {true, 0, 4, {7, 5, 3}},    {true, 0, 9, {}},           {true, 2, 0, {6}},       {false, 6, 0, {7}},
    {false, 6, 1, {1}},         {false, 3, 0, {1}},         {false, 3, 3, {1, 2, 4}}, {false, 6, 3, {7}},
    // Backwards, only request 1 follows creations and only request 3 collects inner nodes.
    {false, 5, 0, {3}},         {false, 5, 1, {1}},         {false, 5, 2, {3}},      {false, 5, 3, {3, 6}},
    {false, 5, 4, {3}},
  };
  KORListPtrKORGeometry result;
  for (const Case& test : cases)
  {
    KORGeometry* object = fixture.c[test.from];
    const auto request = static_cast<KORTOVJournalRequest>(test.request);
    if (test.forwards)
      fixture.list.FindLasts(object, result, request);
    else
      fixture.list.FindFirsts(object, result, request);
    EXPECT_EQ(TagsOf(result), test.expected) << (test.forwards ? "FindLasts " : "FindFirsts ") << test.from + 1
                                             << " request " << test.request;
  }
  JournalTestCurves other(1);
  fixture.list.FindLasts(other[0], result);
  EXPECT_EQ(TagsOf(result), std::vector<unsigned long>{1});
}

TEST(KORTOVJournalSimplifyTest, QueriesFollowReportsAndRebuildStaleGraphs)
{
  HistoryFixture fixture;
  KORListPtrKORGeometry result;
  fixture.list.FindLasts(fixture.c[0], result, KORTOVJournalThroughCreations);
  JournalTestCurves more(8);
  // Fed into the graph that exists.
  fixture.list.Report(Journal::Modification, fixture.c.List({5}), more.List({7}));
  fixture.list.FindLasts(fixture.c[0], result, KORTOVJournalThroughCreations);
  EXPECT_EQ(TagsOf(result), (std::vector<unsigned long>{8, 7}));
  // A change of mode makes the graph stale.
  fixture.list.Next(nullptr)->SetActiveMode(0);
  fixture.list.FindLasts(fixture.c[0], result, KORTOVJournalThroughCreations);
  EXPECT_EQ(TagsOf(result), (std::vector<unsigned long>{6, 7}));
}

TEST(KORTOVJournalSimplifyTest, TrackObjectInfoAndCreation)
{
  HistoryFixture fixture;
  fixture.list.Report(Journal::Modification, fixture.c.List({5}), fixture.c.List({0}), new KORTOVJournalInfo(8));
  const KORTOVJournalInfo* info = fixture.list.TrackObjectInfo(fixture.c[2]);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->GetNumber(), 8);
  EXPECT_EQ(fixture.list.TrackObjectInfo(fixture.c[3]), nullptr);
  JournalTestCurves other(1);
  EXPECT_EQ(fixture.list.TrackObjectInfo(other[0]), nullptr);
  EXPECT_EQ(fixture.list.TrackObjectCreation(fixture.c[4]), 1);
  EXPECT_EQ(fixture.list.TrackObjectCreation(fixture.c[3]), 0);
  EXPECT_EQ(fixture.list.TrackObjectCreation(other[0]), 0);
}

TEST(KORTOVJournalSimplifyTest, DeepChainsAreWalkedWithoutRecursion)
{
  constexpr int Length = 100000;
  JournalTestCurves c(Length + 1);
  KORTOVJournalList list;
  for (int i = 0; i < Length; ++i)
    list.Report(Journal::Modification, c.List({i}), c.List({i + 1}));
  KORListPtrKORGeometry result;
  list.FindLasts(c[0], result);
  EXPECT_EQ(TagsOf(result), std::vector<unsigned long>{Length + 1});
  list.FindFirsts(c[Length], result);
  EXPECT_EQ(TagsOf(result), std::vector<unsigned long>{1});
  list.Tass();
  EXPECT_EQ(DumpOf(list), "*) ReportList : \n   [TestCurve 1] -Modification-> [TestCurve 100001]\n");
}

TEST(KORTOVJournalSimplifyTest, ExtractJournalKeepsWhatBecameOfTheObjects)
{
  JournalTestCurves c(5);
  KORTOVJournalList list;
  list.Report(Journal::Modification, c.List({0}), c.List({1}));
  list.Report(Journal::Modification, c.List({1}), c.List({2}));
  list.Report(Journal::Modification, c.List({3}), c.List({4}));
  KORTOVJournalList* extract = KORTOVExtractJournal(&list, c.List({2}));
  EXPECT_EQ(DumpOf(*extract), "*) ReportList : \n   [TestCurve 1] -Modification-> [TestCurve 3]\n");
  EXPECT_EQ(extract->GetOwner(), nullptr);
  delete extract;
  EXPECT_NE(list.Next(nullptr), nullptr);
}

TEST(KORTOVJournalSimplifyTest, NodeRelationsStayMirrored)
{
  JournalTestCurves c(3);
  KORTOVJournalNode a(c[0]);
  KORTOVJournalNode b(c[1]);
  KORTOVJournalNode d(c[2]);
  a.AddNext(&b);
  a.AddNext(&b);
  a.AddNext(&a);
  a.AddNext(nullptr);
  a.AddNext(&d);
  EXPECT_EQ(a.GetNext().Size(), 2);
  EXPECT_TRUE(b.GetInverse().Contains(&a));
  a.RemoveNext(&b);
  EXPECT_EQ(a.GetNext()[0], &d);
  EXPECT_FALSE(b.GetInverse().Contains(&a));
  d.AddConstructedFrom(&b);
  EXPECT_TRUE(d.IsConstructed());
  EXPECT_TRUE(b.GetInverseConstructedFrom().Contains(&d));
  d.RemoveAllConstructedFrom();
  EXPECT_TRUE(b.GetInverseConstructedFrom().IsEmpty());
  a.RemoveAllNext();
  EXPECT_TRUE(d.GetInverse().IsEmpty());
  EXPECT_EQ(a.GetGeometryTag(), 1u);
}

TEST(KORTOVJournalSimplifyTest, UpToNiceModulo)
{
  const int cases[][2] = {{5, 5}, {22, 23}, {30, 31}, {21, 23}, {2, 2}, {10, 11}, {0, 1}};
  for (const auto& test : cases)
    EXPECT_EQ(KORTOVJournalFilter::UpToNiceModulo(test[0]), test[1]) << test[0];
}

TEST(KORTOVJournalSimplifyTest, FilterGrowsAndKeepsInsertionOrder)
{
  std::vector<int> values(7);
  KORTOVJournalFilter filter(1);
  EXPECT_EQ(filter.GetBucketCount(), 5);
  for (int& value : values)
    EXPECT_EQ(filter.Insert(&value), 1);
  EXPECT_EQ(filter.Insert(&values[2]), 0);
  EXPECT_EQ(filter.GetBucketCount(), 11);
  EXPECT_EQ(filter.Size(), 7);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(filter.Get(i), &values[static_cast<std::size_t>(i)]);
  EXPECT_EQ(filter.Get(7), nullptr);
  EXPECT_EQ(filter.Next(nullptr), &values[0]);
  EXPECT_EQ(filter.Next(&values[3]), &values[4]);
  EXPECT_EQ(filter.Next(&values[6]), nullptr);
  int absent = 0;
  EXPECT_EQ(filter.Next(&absent), nullptr);
  EXPECT_EQ(filter.Locate(&absent), nullptr);
  ASSERT_NE(filter.Locate(&values[5]), nullptr);
  EXPECT_EQ(*filter.Locate(&values[5]), &values[5]);
  filter.ReAllocate(30);
  EXPECT_EQ(filter.GetBucketCount(), 31);
  EXPECT_EQ(filter.Get(6), &values[6]);
  filter.RemoveAll();
  EXPECT_EQ(filter.Size(), 0);
  EXPECT_EQ(filter.GetBucketCount(), 31);
  EXPECT_EQ(filter.Locate(&values[0]), nullptr);
}

TEST(KORTOVJournalSimplifyTest, FormolHoldsEachObjectOnce)
{
  JournalTestCurves c(2);
  const unsigned long before = CountOf(c[0]);
  {
    KORTOVFormol formol;
    formol.lock(c[0]);
    formol.lock(c[0]);
    formol.lock(c[1]);
    formol.lock(nullptr);
    EXPECT_EQ(formol.Size(), 2);
    EXPECT_EQ(CountOf(c[0]), before + 1);
    formol.unlockAll();
    EXPECT_EQ(CountOf(c[0]), before);
    formol.lock(c[0]);
  }
  EXPECT_EQ(CountOf(c[0]), before);
}
