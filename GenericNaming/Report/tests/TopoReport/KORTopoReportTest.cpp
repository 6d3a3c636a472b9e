#include "KORChildProcess.h"
#include "KORMkTopEvent.h"
#include "KORMkTopReport.h"
#include "KORReportMergeInfo.h"
#include "KORReportNameProcCst.h"
#include "KORReportTestSupport.h"
#include "KORString.h"
#include "KORTOVJournalInfo.h"
#include "KORTOVJournalList.h"

#include <memory>
#include <set>
#include <vector>

namespace
{
using KORTopoReportTest = KORReportBoxTest;

KORTOVJournalList* JournalOf(KORTopoReport& iReport) { return iReport.GetTOVJournal()->CastToReportList(); }

std::vector<KORMkTopEvent*> EventsOf(const KORTopoReport& iReport)
{
  std::vector<KORMkTopEvent*> events;
  for (KORTopEvent* event = iReport.BeginEvent(); event; event = event->NextTopEvent())
    events.push_back(static_cast<KORMkTopEvent*>(event));
  return events;
}

std::string ConstraintName(const KORTopEvent* iEvent)
{
  const auto* name = dynamic_cast<const KORReportNameProcCst*>(iEvent->GetReportCst());
  return name ? name->GetCstName().GetText() : std::string("<none>");
}
} // namespace

TEST_F(KORTopoReportTest, RulesOfTheSixJournalKindsAndNoOther)
{
  KORMkTopReport report;
  const std::vector<std::pair<KORTOVJournal::Type, TypeEventCst>> rules = {
      {KORTOVJournal::Creation, GENER},      {KORTOVJournal::Modification, REPLACE},
      {KORTOVJournal::Subdivision, REPLACE}, {KORTOVJournal::Absorption, REPLACE},
      {KORTOVJournal::Deletion, SUPPRESS},   {KORTOVJournal::Keep, KEEP}};
  for (const auto& [kind, expected] : rules)
  {
    TypeEventCst type = COVERING;
    EXPECT_EQ(report.GetTranslateRule(kind, type), 1) << kind;
    EXPECT_EQ(type, expected) << kind;
  }
  for (KORTOVJournal::Type kind : {KORTOVJournal::UnspecModif, KORTOVJournal::Copy, KORTOVJournal::NoCopy})
  {
    report.SetTranslateRule(kind, GENER);
    TypeEventCst type = COVERING;
    EXPECT_EQ(report.GetTranslateRule(kind, type), 0) << kind;
    EXPECT_EQ(type, COVERING) << kind;
  }
  EXPECT_TRUE(report.IsActive());
  EXPECT_EQ(report.BeginEvent(), nullptr);
}

// A face split in three: one event per new face, each from the old face; covering with an information.
TEST_F(KORTopoReportTest, SubdivisionGivesOneEventPerNewFace)
{
  MakeBox(nullptr);
  const auto& faces = _body->GetFaces();
  for (const bool informed : {false, true})
  {
    KORMkTopReport report;
    JournalOf(report)->Report(KORTOVJournal::Subdivision, {faces[0]}, {faces[1], faces[2], faces[3]},
                              informed ? new KORTOVJournalInfo(7) : nullptr);
    report.Translate();
    const std::vector<KORMkTopEvent*> events = EventsOf(report);
    ASSERT_EQ(events.size(), 3u);
    std::set<KORBaseUnknown*> results;
    for (KORMkTopEvent* event : events)
    {
      EXPECT_EQ(event->GetType(), informed ? COVERING : REPLACE);
      ASSERT_EQ(event->GetNbrTopoOperands(), 1);
      EXPECT_EQ(event->GetTopoOperand(1).GetPointer(), faces[0]);
      results.insert(event->GetTopoResult().GetPointer());
      EXPECT_EQ(event->GetReportCst(), nullptr);
    }
    EXPECT_EQ(results, (std::set<KORBaseUnknown*>{faces[1], faces[2], faces[3]}));
    EXPECT_EQ(report.GetNbEvents(), 3);
    EXPECT_TRUE(report.IsTranslated());
    EXPECT_NO_THROW(report.TassEvents());
  }
}

// A creation's information names its event: a number, or two merged numbers joined by a hyphen.
TEST_F(KORTopoReportTest, CreationInformationNamesTheGenerEvent)
{
  MakeBox(nullptr);
  const auto& edges = _body->GetEdges();
  const auto& faces = _body->GetFaces();
  auto* twelve = new KORTOVJournalInfo(12);
  auto* fifteen = new KORTOVJournalInfo(15);
  KORTOVJournalInfo::AddUse(twelve);
  KORTOVJournalInfo::AddUse(fifteen);
  auto* merged = new KORReportMergeInfo;
  merged->MergeInfo(twelve, fifteen);

  KORMkTopReport report;
  JournalOf(report)->ReportCreation({edges[0], edges[1]}, faces[0], twelve);
  JournalOf(report)->ReportCreation({edges[2]}, faces[1], merged);
  JournalOf(report)->ReportCreation({}, faces[2], nullptr);
  report.Translate();
  std::vector<std::string> names;
  for (KORMkTopEvent* event : EventsOf(report))
  {
    EXPECT_EQ(event->GetType(), GENER);
    names.push_back(ConstraintName(event));
    if (event->GetTopoResult().GetPointer() == faces[0])
    {
      EXPECT_EQ(event->GetNbrTopoOperands(), 2);
    }
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"12", "12-15", "<none>"}));
  KORTOVJournalInfo::Release(twelve);
  KORTOVJournalInfo::Release(fifteen);
}

TEST_F(KORTopoReportTest, SwitchedOffKindsGiveNoEvent)
{
  MakeBox(nullptr);
  const auto& faces = _body->GetFaces();
  KORMkTopReport report;
  report.SetTranslateRule(KORTOVJournal::Deletion, static_cast<TypeEventCst>(-1));
  JournalOf(report)->ReportDeletion({faces[0]});
  JournalOf(report)->ReportKeeping(faces[1]);
  report.Translate();
  const std::vector<KORMkTopEvent*> events = EventsOf(report);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]->GetType(), KEEP);
  EXPECT_EQ(events[0]->GetTopoOperand(1).GetPointer(), faces[1]);
  EXPECT_FALSE(events[0]->GetTopoResult());
}

// Events added by hand before any translation cannot be simplified: the journal is simplified while
// it is translated.
TEST_F(KORTopoReportTest, TassEventsBeforeTranslateRaisesOnlyWithEvents)
{
  MakeBox(nullptr);
  KORMkTopReport fresh;
  EXPECT_NO_THROW(fresh.TassEvents());
  KORMkTopReport report;
  report.CreateTopEvent(REPLACE, nullptr, KORListValKORBaseUnknown_var{Body()}, Body());
  EXPECT_EQ(KORReportRaised<KORReportInternalError>([&] { report.TassEvents(); }), 0x20001u);
  EXPECT_EQ(KORReportRaised<KORReportInternalError>([&] { report.AddEvent(nullptr); }), 0x20001u);
  EXPECT_EQ(report.GetNbEvents(), 1);
}

// Merging the held informations again keeps them alive.
TEST(KORReportMergeInfoTest, HoldsOneUseOfEachInformation)
{
  auto* first = new KORTOVJournalInfo(3);
  auto* second = new KORTOVJournalInfo(4);
  KORTOVJournalInfo::AddUse(first);
  KORTOVJournalInfo::AddUse(second);
  {
    KORReportMergeInfo merged;
    KORString name;
    merged.GetName(name);
    EXPECT_EQ(name.GetText(), "");
    merged.MergeInfo(first, nullptr);
    merged.MergeInfo(first, second);
    EXPECT_EQ(first->GetCounter(), 2u);
    merged.MergeInfo(second, first);
    merged.GetName(name);
    EXPECT_EQ(name.GetText(), "4-3");
    EXPECT_EQ(first->GetCounter(), 2u);
    EXPECT_EQ(second->GetCounter(), 2u);
    std::ostringstream text;
    merged.Dump(text);
    EXPECT_EQ(text.str(), "[KORReportMergeInfo 4-3 ]");
  }
  EXPECT_EQ(first->GetCounter(), 1u);
  EXPECT_EQ(second->GetCounter(), 1u);
  KORTOVJournalInfo::Release(first);
  KORTOVJournalInfo::Release(second);
}

// The report made for the mode that the environment decides at the first use in a process.
TEST(KORTopoReportModeTest, ReportOfEachEnvironment)
{
  {
    KORTestEnvironment environment{{"NOTOPOREPORT", nullptr}, {"GEOCONT", nullptr}};
    KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
      std::unique_ptr<KORTopoReport> report(KORTopoReport::CreateTopoReport());
      EXPECT_TRUE(report->IsActive());
      EXPECT_NE(report->GetTOVJournal()->CastToReportList(), nullptr);
    });
  }
  {
    KORTestEnvironment environment{{"NOTOPOREPORT", "0"}, {"GEOCONT", "1"}};
    KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
      std::unique_ptr<KORTopoReport> report(KORTopoReport::CreateTopoReport());
      EXPECT_FALSE(report->IsActive());
    });
  }
  {
    KORTestEnvironment environment{{"NOTOPOREPORT", nullptr}, {"GEOCONT", "1"}};
    const KORChildRun run = KORRunInChildProcess([] {
      for (int i = 0; i < 2; ++i)
        EXPECT_EQ(KORReportRaised<KORReportInternalError>([] { delete KORTopoReport::CreateTopoReport(); }),
                  0x20001u);
    });
    EXPECT_TRUE(run.Passed()) << run.Report();
    size_t count = 0;
    for (size_t at = run.out.find("Error during dynamic loading for KOROlvTopReport"); at != std::string::npos;
         at = run.out.find("Error during dynamic loading for KOROlvTopReport", at + 1))
      ++count;
    EXPECT_EQ(count, 2u) << run.out;
  }
}
