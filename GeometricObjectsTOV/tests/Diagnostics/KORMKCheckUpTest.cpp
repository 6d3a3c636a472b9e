#include "KORMKCheckUpTestObjects.h"

#include "CheckPotDeVin.h"
#include "KORGeometricObjectsInputError.h"
#include "KORListPtrKORMKReport.h"
#include "KORMKReport.h"
#include "KORMsgCatalog.h"
#include "KORTOVCheckBehavior.h"
#include "KORTrace.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
const int Seven[] = {7};

// Records an error on the object (with the integer 7) and a tolerated error.
void ErrorAndPotDeVin(KORMK_CHECKUP* iRun, KORTOVBrokenObject* iObject)
{
  iRun->Offense(KORTOVCheck::Incoherent, iObject, "Definition", "WrongRef", 0, nullptr, 1, Seven, 0, nullptr, 0);
  iRun->PotDeVin(KORTOVCheck::Gap, iObject, "Gap", "Far", 0, nullptr, 0, nullptr, 0, nullptr);
}

void OneWarning(KORMK_CHECKUP* iRun, KORTOVBrokenObject* iObject)
{
  iRun->Warning(iObject, "Length", "Short", 0, nullptr, 0, nullptr, 0, nullptr);
}

std::vector<std::string> KeysOf(const KORMK_CHECKUP& iRun)
{
  std::vector<std::string> keys;
  for (const KORMKReport* report : *iRun.GetReports())
    keys.push_back(report->GetKey());
  return keys;
}

// A message catalog of the broken objects for the life of the object.
class BrokenObjectCatalog
{
public:
  explicit BrokenObjectCatalog(const char* iContents)
    : _directory(std::filesystem::temp_directory_path() / ("kor_checkup_" + std::to_string(::getpid())))
  {
    std::filesystem::create_directories(_directory);
    std::ofstream(_directory / "KORTOVBrokenObject.KORMK_CHECKUP.msgcat") << iContents;
    KORMsgCatalog::AddSearchDirectory(_directory.c_str());
  }
  ~BrokenObjectCatalog()
  {
    KORMsgCatalog::ClearSearchDirectories();
    std::filesystem::remove_all(_directory);
  }

private:
  std::filesystem::path _directory;
};
} // namespace

TEST_F(KORMKCheckUpFixture, ContainerRunCountsSortsAndRemovesDuplicates)
{
  KORTOVBrokenObject* first = NewBroken(&OneWarning);
  KORTOVBrokenObject* second = NewBroken(&ErrorAndPotDeVin);
  KORMK_CHECKUP run("");
  // The container visits each unused object, then checks itself, which checks every object again:
  // each report is recorded twice and kept once.
  EXPECT_EQ(run.Generate(_root, KORMK_CHECKUP::Everything, KORMK_CHECKUP::UnusedObjects), 5);
  // By main object (the container first), then by integer count (0 before 1), then by integers.
  const std::vector<std::string> expected = {"UseCount_Dependancy", "MaxTag_ObjectsCount", "Length.Short", "Gap.Far",
                                             "Definition.WrongRef"};
  EXPECT_EQ(KeysOf(run), expected);
  const KORListPtrKORMKReport& reports = *run.GetReports();
  EXPECT_EQ(reports[1]->GetObject(0), _working);
  EXPECT_EQ(reports[3]->GetObject(0), first);
  EXPECT_EQ(reports[4]->GetObject(0), second);
  EXPECT_EQ(run.NumberOfErrors(), 2);
  EXPECT_EQ(run.NumberOfRepressiveErrors(), 1);
  EXPECT_EQ(run.NumberOfWarnings(), 1);
  EXPECT_EQ(run.GetToleratedCount(), 1);
}

TEST_F(KORMKCheckUpFixture, LevelsFilterWhatIsRecordedAndSelected)
{
  KORTOVBrokenObject* object = NewBroken([](KORMK_CHECKUP* iRun, KORTOVBrokenObject* iObject) {
    ErrorAndPotDeVin(iRun, iObject);
    OneWarning(iRun, iObject);
    iRun->Respect(iObject, "Closed", 0, nullptr, 0, nullptr, 0, nullptr);
  });
  struct Case
  {
    KORMK_CHECKUP::KindOfReport level;
    int errors, warnings, reports;
  };
  const Case cases[] = {{KORMK_CHECKUP::Errors, 2, 0, 2},         {KORMK_CHECKUP::Certificates, 0, 0, 1},
                        {KORMK_CHECKUP::Everything, 2, 1, 4},     {KORMK_CHECKUP::ErrorsAndWarnings, 2, 1, 3},
                        {KORMK_CHECKUP::Warnings, 0, 1, 1},       {KORMK_CHECKUP::ToleratedErrors, 2, 1, 4}};
  for (const Case& test : cases)
  {
    KORMK_CHECKUP run("");
    EXPECT_EQ(run.Generate(object, test.level, 0), test.reports) << "level " << test.level;
    EXPECT_EQ(run.NumberOfErrors(), test.errors) << "level " << test.level;
    EXPECT_EQ(run.NumberOfWarnings(), test.warnings) << "level " << test.level;
  }

  KORMK_CHECKUP run("");
  run.Generate(object, KORMK_CHECKUP::Everything, 0);
  std::unique_ptr<KORListPtrKORMKReport> tolerated(run.GetReportOn(nullptr, KORMK_CHECKUP::ToleratedErrors));
  ASSERT_TRUE(tolerated);
  ASSERT_EQ(tolerated->Size(), 1);
  EXPECT_STREQ((*tolerated)[1]->GetKey(), "Gap.Far");
  std::unique_ptr<KORListPtrKORMKReport> certificates(run.GetReportOn(object, KORMK_CHECKUP::Certificates));
  ASSERT_TRUE(certificates);
  EXPECT_STREQ((*certificates)[1]->GetKey(), "Closed");
  EXPECT_EQ(run.GetReportOn(_working, KORMK_CHECKUP::Everything), nullptr);
}

TEST_F(KORMKCheckUpFixture, RecordersBoundWhatTheyCopyAndNeedARun)
{
  KORTOVObject* others[12];
  for (KORTOVObject*& other : others)
    other = NewObject();
  const int integers[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  const KORString texts[10] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
  const std::string longName(60, 'n');
  KORTOVBrokenObject* object = NewBroken([&](KORMK_CHECKUP* iRun, KORTOVBrokenObject* iObject) {
    iRun->Offense(KORTOVCheck::Incoherent, iObject, "Many", nullptr, 12, others, 16, integers, 10, texts, 0);
    iRun->Offense(KORTOVCheck::Incoherent, iObject, "Bounds", nullptr, 2, others, -1, integers, 9, texts, 0);
    iRun->Offense(KORTOVCheck::Incoherent, iObject, longName.c_str(), "detail", 0, nullptr, 15, integers, 0,
                  nullptr, 0);
  });
  KORMK_CHECKUP before("");
  before.Offense(KORTOVCheck::Incoherent, object, "Early", nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0);
  EXPECT_EQ(before.NumberOfErrors(), 0) << "nothing is recorded before the first run";

  KORMK_CHECKUP run("");
  ASSERT_EQ(run.Generate(object, KORMK_CHECKUP::Errors, 0), 3);
  for (const KORMKReport* report : *run.GetReports())
  {
    const std::string key = report->GetKey();
    if (key == "Many")
    {
      EXPECT_EQ(report->GetObjectCount(), 11);
      EXPECT_EQ(report->GetObject(10), others[9]);
      EXPECT_EQ(report->GetIntegerCount(), 0);
      EXPECT_EQ(report->GetTextCount(), 0);
    }
    else if (key == "Bounds")
    {
      EXPECT_EQ(report->GetObjectCount(), 3);
      EXPECT_EQ(report->GetIntegerCount(), 0);
      EXPECT_EQ(report->GetTextCount(), 9);
      EXPECT_EQ(report->GetText(8), KORString("i"));
    }
    else
    {
      EXPECT_EQ(key, longName.substr(0, 47));
      EXPECT_EQ(report->GetIntegerCount(), 15);
      EXPECT_EQ(report->GetInteger(14), 15);
    }
  }
}

TEST_F(KORMKCheckUpFixture, ToleranceComesFromTheSwitchAndTheCheckFilter)
{
  class TolerateGaps : public KORTOVCheckBehavior
  {
  public:
    TolerateGaps() : KORTOVCheckBehavior(Raise) {}
    int IsTolerated(KORTOVCheck::Category iCategory, KORBaseUnknown*) const override
    {
      return iCategory == KORTOVCheck::Gap ? 1 : 0;
    }
  };
  KORTOVBrokenObject* object = NewBroken([](KORMK_CHECKUP* iRun, KORTOVBrokenObject* iObject) {
    iRun->Offense(KORTOVCheck::Gap, iObject, "Gap", "Wide", 0, nullptr, 0, nullptr, 0, nullptr, 0);
    iRun->PotDeVin(KORTOVCheck::Incoherent, iObject, "Tolerated", nullptr, 0, nullptr, 0, nullptr, 0, nullptr);
  });
  {
    TolerateGaps filter;
    KORMK_CHECKUP run("");
    run.Generate(object, KORMK_CHECKUP::Errors, 0);
    EXPECT_EQ(run.NumberOfRepressiveErrors(), 0);
    EXPECT_EQ(run.GetToleratedCount(), 2);
  }
  CheckPotDeVin::IsOn();
  CheckPotDeVin::_CheckPotDeVin->SetActive(1);
  KORMK_CHECKUP run("");
  run.Generate(object, KORMK_CHECKUP::Errors, 0);
  CheckPotDeVin::_CheckPotDeVin->SetActive(0);
  EXPECT_EQ(run.NumberOfRepressiveErrors(), 2) << "the switch makes the PotDeVin severe";
  for (const KORMKReport* report : *run.GetReports())
    EXPECT_EQ(report->BuildMessage(0).GetText().substr(0, 4), "*** ");
}

TEST_F(KORMKCheckUpFixture, MessagesWithAndWithoutTheCatalog)
{
  KORTOVBrokenObject* other = NewBroken(nullptr);
  KORTOVBrokenObject* object = NewBroken([](KORMK_CHECKUP* iRun, KORTOVBrokenObject* iObject) {
    ErrorAndPotDeVin(iRun, iObject);
    OneWarning(iRun, iObject);
  });
  KORMK_CHECKUP run("");
  run.Generate(object, KORMK_CHECKUP::Everything, 0);
  const KORListPtrKORMKReport& reports = *run.GetReports();
  ASSERT_EQ(reports.Size(), 3);
  // Sorted on the key length: Gap.Far, Length.Short, Definition.WrongRef.
  const KORMKReport* potDeVin = reports[1];
  const KORMKReport* warning = reports[2];
  const KORMKReport* error = reports[3];
  EXPECT_EQ(error->BuildMessage(1).GetText(),
            "*** KORTOVBrokenObject.KORMK_CHECKUP : msg catalog can not be found ");
  {
    BrokenObjectCatalog catalog("Definition.WrongRef = \"reference of /p1 is /p2\";\n");
    EXPECT_EQ(error->BuildMessage(1).GetText(), "*** TOVBrokenObject 2 reference of 2 is 7");
    EXPECT_EQ(error->BuildMessage(0).GetText(), "*** reference of 2 is 7");
    EXPECT_EQ(potDeVin->BuildMessage(1).GetText(), "$$$ TOVBrokenObject 2 Gap.Far");
    EXPECT_EQ(warning->BuildMessage(0).GetText(), "??? Length.Short");
  }

  // A report of a caught error names its objects and carries the error's message.
  KORGeometricObjectsInputError caught(0x20006);
  KORMKReport fromError(object, other, caught, KORTOVCheck::Incoherent);
  EXPECT_EQ(fromError.BuildMessage(1).GetText(),
            "*** TOVBrokenObject 2 , TOVBrokenObject 1  : " + caught.GetNLSMessage());
  EXPECT_EQ(fromError.IsPrebuilt(), 1);

  KORTOVOutput line;
  line.CollectString();
  line << error << "|" << potDeVin << "|" << warning;
  EXPECT_EQ(line.GetString(), " Error_Definition.WrongRef" + std::string(13, ' ') + ":  KORTOVBrokenObject" +
                                std::string(14, ' ') + ":       2| PotDeVin_Gap.Far" + std::string(25, ' ') +
                                ":  KORTOVBrokenObject" + std::string(14, ' ') + ":       2| Warning_Length.Short" +
                                std::string(20, ' ') + ":  KORTOVBrokenObject" + std::string(14, ' ') +
                                ":       2");
}

TEST_F(KORMKCheckUpFixture, SummaryFramesTheCountsAndTheMessages)
{
  KORTOVBrokenObject* object = NewBroken([](KORMK_CHECKUP* iRun, KORTOVBrokenObject* iObject) {
    ErrorAndPotDeVin(iRun, iObject);
    OneWarning(iRun, iObject);
  });
  KORMK_CHECKUP run("Fillet");
  run.Generate(object, KORMK_CHECKUP::Everything, 0);
  KORTOVOutput summary;
  summary.CollectString();
  summary << &run;
  const std::string rule = "   +" + std::string(75, '-');
  const std::string expected = "\n" + rule + "\n" +
                               "   |      \"Fillet\" Completion of KORTOVBrokenObject 1 gives 3 CheckUp events \n"
                               "   |  ***  Severe Errors = 1  \"kormkko\" breakpoint \n"
                               "   |  $$$  PotDeVin      = 1  \"kormkkowarn\" breakpoint \n"
                               "   |  ???  Warnings      = 1  \"kormkwarn\" breakpoint \n" +
                               rule + "\n\n" +
                               "$$$ KORTOVBrokenObject.KORMK_CHECKUP : msg catalog can not be found \n"
                               "??? KORTOVBrokenObject.KORMK_CHECKUP : msg catalog can not be found \n"
                               "*** KORTOVBrokenObject.KORMK_CHECKUP : msg catalog can not be found \n\n";
  EXPECT_EQ(summary.GetString(), expected);
}

TEST_F(KORMKCheckUpFixture, AnErrorRaisedByACheckInterruptsTheRunAndKeepsItsReports)
{
  KORTOVBrokenObject* object = NewBroken([](KORMK_CHECKUP* iRun, KORTOVBrokenObject* iObject) {
    OneWarning(iRun, iObject);
    KORGeometricObjectsInputError(0x20006).Throw(__FILE__, __LINE__);
  });
  KORTOVCapturedOutput output;
  KORMK_CHECKUP run("");
  EXPECT_EQ(run.Generate(object, KORMK_CHECKUP::Everything, 0), 1);
  EXPECT_EQ(output.Err(), "<*** KORMK_CHECKUP, report interrupted on object : KORTOVBrokenObject tag=1\n");

  KORMK_CHECKUP nothing("");
  nothing.Generate(object, KORMK_CHECKUP::Everything, 0);
  KORMK_CHECKUP::KindOfEvent kind = KORMK_CHECKUP::CertificateEvent;
  EXPECT_EQ(KORMK_CHECKUP::DecodeMainObject((*nothing.GetReports())[1], kind), object);
  EXPECT_EQ(kind, KORMK_CHECKUP::WarningEvent);
}

TEST_F(KORMKCheckUpFixture, CaughtErrorsAreRecordedWithBothObjects)
{
  KORTOVBrokenObject* other = NewBroken(nullptr);
  const KORGeometricObjectsInputError caught(0x20006);
  KORTOVBrokenObject* object = NewBroken([&](KORMK_CHECKUP* iRun, KORTOVBrokenObject* iObject) {
    iRun->ReportError(iObject, other, &caught, KORTOVCheck::Incoherent, 0);
    iRun->ReportError(iObject, nullptr, &caught, KORTOVCheck::Incoherent, 0);
  });
  KORTOVCapturedOutput output;
  KORMK_CHECKUP run("");
  ASSERT_EQ(run.Generate(object, KORMK_CHECKUP::Errors, 0), 1);
  EXPECT_EQ(output.Err(), "<**KORMK_CHECKUP:: No Obj\n") << "a missing object makes no report";
  const KORMKReport* report = (*run.GetReports())[1];
  EXPECT_STREQ(report->GetKey(), std::string(caught.GetMsgId()).substr(0, 47).c_str());
  EXPECT_EQ(report->GetObjectCount(), 2);
  EXPECT_EQ(report->GetObject(1), other);
  EXPECT_EQ(report->IsPrebuilt(), 1);
  EXPECT_EQ(run.NumberOfRepressiveErrors(), 1);
  std::unique_ptr<KORListPtrKORMKReport> onOther(run.GetReportOn(other, KORMK_CHECKUP::Errors));
  ASSERT_TRUE(onOther);
  EXPECT_EQ(onOther->Size(), 1) << "the other object is concerned too";
}
