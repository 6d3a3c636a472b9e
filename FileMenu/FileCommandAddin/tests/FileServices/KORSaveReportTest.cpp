#include "KORDlgDialog.h"
#include "KORDlgWindow.h"
#include "KORFMNotify.h"
#include "KORFileCommandServices.h"
#include "KORFileCommandsFixture.h"

namespace
{
using KORSaveReportTest = KORFileCommandsTest;

// Each child of the widget as "<name>:<title>", depth first.
void SaveReportWidgets(const KORDialog* iWidget, std::vector<std::string>& oWidgets)
{
  for (const KORDialog* child : iWidget->GetChildren())
  {
    oWidgets.push_back(child->GetName() + ":" + child->GetTitle().GetText());
    SaveReportWidgets(child, oWidgets);
  }
}

TEST_F(KORSaveReportTest, ProblemsGoToWarningsOrErrorsByTypeAndShowOnePanelEach)
{
  KORSaveReport report(_frame->GetMainWindow());
  EXPECT_EQ(report.AddProblem(nullptr), E_FAIL);
  EXPECT_EQ(report.HasErrors() + report.HasWarnings(), 0);
  EXPECT_EQ(report.ShowWarningPanels(), nullptr);
  EXPECT_EQ(report.DisplayProblems(), nullptr);
  report.AddProblem(MakeFileServicesError(3, "ERR_0003", PathOf("a.part"), 3));
  report.AddProblem(MakeFileServicesError(4, "ERR_0004", PathOf("b.part"), 2));
  report.AddProblem(MakeFileServicesError(5, "ERR_0005", PathOf("c.part"), 3));
  auto* unknownType = new KORSaveLoadError(29, "ERR_0029", "KORFMSaveLoadError");
  unknownType->SetInformationOnErrorType(7);
  report.AddProblem(unknownType);
  EXPECT_EQ(Problems(report), (std::vector<std::string>{"ERR_0003 " + PathOf("a.part"), "ERR_0005 " + PathOf("c.part"),
                                                       "ERR_0004 " + PathOf("b.part"), "ERR_0029 "}));

  Loop().Script("ErrorPanel", Answer(KORUserEvent::OK));
  Loop().Script("ErrorPanel", Answer(KORUserEvent::OK));
  report.ShowErrorPanels();
  Loop().Script("WarningPanel", Answer(KORUserEvent::OK));
  Loop().Script("WarningPanel", Answer(KORUserEvent::Cancel));
  KORFMNotify* last = report.ShowWarningPanels();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->GetStyle(), 0x8200200UL);
  EXPECT_EQ(last->GetDialogParent(), static_cast<KORDialog*>(_frame->GetMainWindow()));
  EXPECT_EQ(last->GetText(), KORUnicodeString(report.GetWarning(1)->GetNLSMessage()));
  Loop().Run();
  std::vector<std::string> texts;
  for (const KOREventLoop::Question& question : Loop().GetQuestions())
    texts.push_back(question.name + ":" + question.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"ErrorPanel:" + report.GetError(0)->GetNLSMessage(),
                                             "ErrorPanel:" + report.GetError(1)->GetNLSMessage(),
                                             "WarningPanel:" + report.GetWarning(0)->GetNLSMessage(),
                                             "WarningPanel:" + report.GetWarning(1)->GetNLSMessage()}));
  auto* errorPanel = static_cast<KORFMNotify*>(Loop().FindCommand("ErrorPanel"));
  ASSERT_NE(errorPanel, nullptr);
  EXPECT_EQ(errorPanel->GetStyle(), 0x10100200UL);

  report.Clear();
  EXPECT_EQ(report.HasErrors() + report.HasWarnings(), 0);
  EXPECT_EQ(report.DisplayProblems(), nullptr);
}

TEST_F(KORSaveReportTest, TheReportDialogCountsWhatHappened)
{
  struct Case
  {
    int warnings;
    int errors;
    std::vector<std::string> widgets;
  };
  const Case cases[] = {
    {2, 0, {"GlobalFrame:", "ErrorFrame:Warnings", "WarnLabel:2 warnings occurred during Save All"}},
    {0, 1, {"GlobalFrame:", "ErrorFrame:Errors", "ErrorLabel:1 errors occurred during Save All"}},
    {1, 3,
     {"GlobalFrame:", "ErrorFrame:Errors", "ErrorLabel:3 errors occurred during Save All", "ErrorFrame:Warnings",
      "WarnLabel:1 warnings occurred during Save All"}},
  };
  for (const Case& c : cases)
  {
    KORSaveReport report(nullptr);
    for (int i = 0; i < c.warnings; ++i)
      report.AddProblem(MakeFileServicesError(3, "ERR_0003", "w", 3));
    for (int i = 0; i < c.errors; ++i)
      report.AddProblem(MakeFileServicesError(1, "ERR_0001", "e", 2));
    KORDlgDialog* dialog = report.DisplayProblems();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetName(), "DisplayProblems");
    EXPECT_EQ(dialog->GetTitle(), KORUnicodeString("Save All Report"));
    EXPECT_EQ(dialog->GetDialogParent(), static_cast<KORDialog*>(_frame->GetMainWindow()));
    EXPECT_EQ(dialog->GetVisibility(), 2);
    std::vector<std::string> widgets;
    SaveReportWidgets(dialog, widgets);
    EXPECT_EQ(widgets, c.widgets);
    dialog->RequestDelayedDestruction();
    Loop().Run();
  }
}
} // namespace
