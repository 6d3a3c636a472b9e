#include "KORListPtrKORDocument.h"
#include "KORListPtrKORSaveDocEntry.h"
#include "SaveAllCommands/KORSaveAllSteps.h"
#include "KORSaveDocEntry.h"
#include "KORSaveLoadError.h"
#include "KORSaveReport.h"
#include "Support/KORSaveSessionTable.h"

namespace
{
using KORSaveAllStepsTest = KORSaveSessionTable;

// Each problem as "<key> <parameter>", warnings then errors.
std::vector<std::string> SaveAllStepsProblems(const KORSaveReport& iReport)
{
  std::vector<std::string> problems;
  auto describe = [&problems](const KORSaveLoadError* iError) {
    const char* parameter = iError->GetStringParameter(1);
    problems.push_back(std::string(iError->GetMsgId()) + " " + (parameter ? parameter : ""));
  };
  for (int i = 0; i < iReport.GetWarningCount(); ++i)
    describe(iReport.GetWarning(i));
  for (int i = 0; i < iReport.GetErrorCount(); ++i)
    describe(iReport.GetError(i));
  return problems;
}

TEST_F(KORSaveAllStepsTest, EachSaveStartsCleanAndFilesWhatItLeft)
{
  KORSaveTableTextExport exporter;
  // Named entries, one of them in a format no manager writes.
  KORSaveDocEntry failing(Document("failing")), readonly(Document("readonly")), exported(Document("opened")),
    unknown(Document("modified")), untouched(Document("new"));
  failing.SetAction(KORSaveDocEntry::ActionAutoSave);
  readonly.SetNewName(PathOf("readonly-copy.part"));
  readonly.SetAction(KORSaveDocEntry::ActionSave);
  readonly.SetFormat("part");
  exported.SetNewName(PathOf("opened.txt"));
  exported.SetAction(KORSaveDocEntry::ActionSave);
  exported.SetFormat("txt");
  unknown.SetNewName(PathOf("modified.stp"));
  unknown.SetAction(KORSaveDocEntry::ActionSave);
  unknown.SetFormat("stp");
  KORListPtrKORSaveDocEntry entries{&failing, &readonly, &exported, &unknown, &untouched};
  KORSaveReport report(nullptr);
  ASSERT_EQ(KORSaveAllRenameBeforeSave(entries, report), S_OK);
  KORSaveAllEntries(entries, report);
  EXPECT_EQ(SaveAllStepsProblems(report),
            (std::vector<std::string>{"ERR_0029 " + PathOf("failing.part"), "ERR_0029 " + PathOf("modified.stp")}));
  EXPECT_EQ(Files(), (std::vector<std::string>{"failing.part", "modified.part", "opened.part", "opened.txt",
                                               "readonly-copy.part", "readonly.part"}));
  EXPECT_TRUE(Untouched(PathOf("readonly.part")));
  EXPECT_TRUE(Untouched(PathOf("opened.part")));
  EXPECT_EQ(Document("readonly")->StorageName(), PathOf("readonly-copy.part"));
  EXPECT_EQ(Document("readonly")->DocReadOnly(), 0) << "its new file is writable";
  EXPECT_EQ(Document("opened")->StorageName(), PathOf("opened.part"));

  KORSaveReport simple(nullptr);
  KORListPtrKORDocument documents{Document("failing"), Document("modified")};
  KORSaveAllSimpleList(documents, simple);
  EXPECT_EQ(SaveAllStepsProblems(simple), std::vector<std::string>{"ERR_0029 " + PathOf("failing.part")})
    << "the error of the first save is not filed again for the second";
  EXPECT_FALSE(Untouched(PathOf("modified.part")));
}

TEST_F(KORSaveAllStepsTest, ARenameOntoAnotherDocumentOfTheSessionIsRefusedAndTheLinksFollowTheOthers)
{
  Document("modified")->AddLink(Document("readonly"));
  KORSaveDocEntry clash(Document("new")), moved(Document("readonly"));
  clash.SetNewName(PathOf("opened.part"));
  clash.SetAction(KORSaveDocEntry::ActionSave);
  moved.SetNewName(PathOf("moved.part"));
  moved.SetAction(KORSaveDocEntry::ActionSave);
  KORListPtrKORSaveDocEntry entries{&clash, &moved};
  KORSaveReport report(nullptr);
  EXPECT_EQ(KORSaveAllRenameBeforeSave(entries, report), E_FAIL);
  EXPECT_EQ(SaveAllStepsProblems(report), std::vector<std::string>{"ERR_0004 " + PathOf("opened.part")});
  int action = 0;
  clash.GetAction(action);
  EXPECT_EQ(action, KORSaveDocEntry::ActionNone) << "left unsaved";
  EXPECT_EQ(Document("new")->StorageName(), "New1.part");
  EXPECT_EQ(Document("readonly")->StorageName(), PathOf("moved.part"));
  EXPECT_EQ(Document("modified")->GetLinks(), std::vector<std::string>{PathOf("moved.part")});
  KORSaveAllEntries(entries, report);
  EXPECT_TRUE(Untouched(PathOf("opened.part")));
  EXPECT_TRUE(Exists(PathOf("moved.part")));
}
} // namespace
