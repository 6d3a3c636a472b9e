#include "KORDlgCheckButton.h"
#include "KORDlgCombo.h"
#include "KORDlgDialog.h"
#include "KORDlgEditor.h"
#include "KORDlgFrame.h"
#include "KORDlgLabel.h"
#include "KORDlgMultiList.h"
#include "KORDlgRadioButton.h"
#include "KORDlgSelectorList.h"
#include "KOREventLoop.h"
#include "KORNotification.h"
#include "KORMsgCatalog.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
class ResourceProbeDialog : public KORDlgDialog
{
public:
  ResourceProbeDialog() : KORDlgDialog(nullptr, "ResourceProbe") {}
};

// The same, naming its file as the dialogs with resources of several levels do.
class NamedProbeDialog : public KORDlgDialog
{
public:
  NamedProbeDialog() : KORDlgDialog(nullptr, "NamedProbe") {}
  std::string GetResourceFilename(int iLevel) const override
  {
    return iLevel == 0 ? "ResourceProbeDialog" : std::string();
  }
};

// A dialog whose second level of resources is another file.
class LeveledProbeDialog : public NamedProbeDialog
{
public:
  std::string GetResourceFilename(int iLevel) const override
  {
    return iLevel == 0 ? "LeveledProbeDialog" : NamedProbeDialog::GetResourceFilename(iLevel - 1);
  }
};
} // namespace

TEST(KORDialog, TextsComeFromTheWindowsResourceFileByKeyAndAMissingKeyGivesNothing)
{
  KOREventLoop loop;
  const std::filesystem::path directory = KORUniqueTempFile("dialog-resources");
  std::filesystem::create_directories(directory);
  std::ofstream(directory / "ResourceProbeDialog.msgcat") << "Title = \"Probe\";\nName.Title = \"Name:\";\nOnly = \"base\";\n";
  std::ofstream(directory / "LeveledProbeDialog.msgcat") << "Title = \"Leveled\";\n";
  KORMsgCatalog::AddSearchDirectory(directory.c_str());

  ResourceProbeDialog dialog;
  EXPECT_EQ(dialog.GetResourceFilename(0), "ResourceProbeDialog") << "level 0 is the class's own name";
  auto* frame = new KORDlgFrame(&dialog, "Frame");
  auto* label = new KORDlgLabel(frame, "Name");
  auto* other = new KORDlgLabel(frame, "Other");
  EXPECT_EQ(dialog.GetTitle(), KORUnicodeString("Probe"));
  EXPECT_EQ(label->GetTitle(), KORUnicodeString("Name:")) << "a widget's title comes from its window's file";
  EXPECT_EQ(other->GetTitle(), KORUnicodeString());
  EXPECT_EQ(label->HasResourceKey("Missing"), 0);
  KORUnicodeString kept("kept");
  EXPECT_EQ(label->GetResourceValueFromKey("Missing", kept), 0);
  EXPECT_EQ(kept, KORUnicodeString("kept"));
  EXPECT_EQ(label->GetResourceValueFromKey("Only", kept), 1);
  EXPECT_EQ(kept, KORUnicodeString("base"));
  label->SetTitle("Set by code");
  EXPECT_EQ(label->GetTitle(), KORUnicodeString("Set by code"));

  LeveledProbeDialog leveled;
  EXPECT_EQ(leveled.GetTitle(), KORUnicodeString("Leveled"));
  EXPECT_EQ(leveled.GetResourceValueFromKey("Only"), KORUnicodeString("base")) << "a key missing at level 0 is read at level 1";
  KORMsgCatalog::ClearSearchDirectories();
  std::filesystem::remove_all(directory);
}

TEST(KORDialog, WidgetsRecordUserChangesAndSendTheirNotifications)
{
  KOREventLoop loop;
  auto* dialog = new KORDlgDialog(nullptr, "Widgets");
  auto* choice = new KORDlgFrame(dialog, "Choice");
  auto* shuttle = new KORDlgRadioButton(choice, "Shuttle");
  auto* axis = new KORDlgRadioButton(choice, "Axis");
  auto* check = new KORDlgCheckButton(dialog, "Visible");
  auto* editor = new KORDlgEditor(dialog, "Path");
  auto* list = new KORDlgSelectorList(dialog, "List");
  auto* combo = new KORDlgCombo(dialog, "Formats");
  shuttle->SetState(0x40000);
  for (const char* line : {"a", "b", "c"})
  {
    list->SetLine(line);
    combo->SetLine(line);
  }
  EXPECT_EQ(list->SetLine("B", 1, 128), 0);
  EXPECT_EQ(list->SetLine("x", 7, 128), 1);
  KORUnicodeString line;
  list->GetLine(1, line);
  EXPECT_EQ(line, KORUnicodeString("B"));

  std::vector<std::string> sent;
  KOREventSubscriber listener;
  auto listen = [&](KORDialog* iWidget, KORNotification* iNotification) {
    listener.AddCallbackFunction(iWidget, iNotification->GetName(),
                                 [&sent, iWidget](auto...) { sent.push_back(iWidget->GetName()); }, nullptr);
  };
  listen(axis, axis->GetRadBModifyNotification());
  listen(check, check->GetChkBModifyNotification());
  listen(editor, editor->GetEditModifyNotification());
  listen(list, list->GetListSelectNotification());
  listen(list, list->GetListActivateNotification());
  listen(combo, combo->GetComboSelectNotification());
  dialog->SetVisibility(2);

  auto event = [](const char* iName, KORUserEvent::Kind iKind, std::string iText, std::vector<int> iLines) {
    KORUserEvent e = KORUserEvent::On(iName, iKind);
    e.text = std::move(iText);
    e.lines = std::move(iLines);
    return e;
  };
  loop.Post(event("Axis", KORUserEvent::Modify, "1", {}));
  loop.Post(event("Visible", KORUserEvent::Modify, "1", {}));
  loop.Post(event("Path", KORUserEvent::Modify, "C:\\parts", {}));
  loop.Post(event("List", KORUserEvent::Select, "", {2, 0}));
  loop.Post(event("List", KORUserEvent::Select, "", {3})); // no such line
  loop.Post(event("Formats", KORUserEvent::Select, "", {1}));
  loop.Post(event("List", KORUserEvent::DoubleClick, "", {1}));
  loop.Run();
  EXPECT_EQ(sent, (std::vector<std::string>{"Axis", "Visible", "Path", "List", "Formats", "List"}));
  EXPECT_EQ(loop.GetFailures(), (std::vector<std::string>{"Select refused by List"}));
  EXPECT_EQ(axis->GetState(), 0x40000);
  EXPECT_EQ(shuttle->GetState(), 0x80000) << "setting a radio button unsets the ones beside it";
  EXPECT_EQ(check->GetState(), 0x40000);
  EXPECT_EQ(editor->GetText(), KORUnicodeString("C:\\parts"));
  EXPECT_EQ(list->GetSelect(), (std::vector<int>{1}));
  EXPECT_EQ(combo->GetSelect(), 1);
  dialog->RequestDelayedDestruction();
}

TEST(KORDialog, AMultiColumnListKeepsItsColumnsByLineAndSelectsLikeAList)
{
  KOREventLoop loop;
  auto* dialog = new KORDlgDialog(nullptr, "Locators");
  auto* list = new KORDlgMultiList(dialog, "ListeLocator");
  list->SetColumnTitles({"Activate", "Locator strategy"});
  list->SetColumnVisibleTextWidth(1, 15);
  list->SetColumnVisibleTextWidth(5, 15);
  EXPECT_EQ(list->SetColumnItem(0, "YES"), 0);
  EXPECT_EQ(list->SetColumnItem(1, "Search order", 0, 128), 0);
  EXPECT_EQ(list->SetColumnItem(0, " "), 0);
  EXPECT_EQ(list->SetColumnItem(1, "Same folder", 1, 128), 0);
  EXPECT_EQ(list->SetColumnItem(1, "Nowhere", 2, 128), 1);
  EXPECT_EQ(list->SetColumnItem(2, "No column"), 1);
  // Swap the lines' texts as an "Up" button does.
  EXPECT_EQ(list->SetColumnItem(0, " ", 0, 128), 0);
  EXPECT_EQ(list->SetColumnItem(1, "Same folder", 0, 128), 0);
  EXPECT_EQ(list->SetColumnItem(0, "YES", 1, 128), 0);
  EXPECT_EQ(list->SetColumnItem(1, "Search order", 1, 128), 0);
  ASSERT_EQ(list->GetLineCount(), 2);
  KORUnicodeString text;
  const char* expected[2][2] = {{" ", "Same folder"}, {"YES", "Search order"}};
  for (int row = 0; row < 2; ++row)
  {
    for (int column = 0; column < 2; ++column)
    {
      ASSERT_EQ(list->GetColumnItem(column, text, row), 0);
      EXPECT_EQ(text, KORUnicodeString(expected[row][column])) << row << "," << column;
    }
  }
  EXPECT_EQ(list->GetColumnItem(0, text, 2), 1);
  EXPECT_EQ(list->GetColumnVisibleTextWidth(1), 15);
  EXPECT_EQ(list->GetColumnTitle(1), KORUnicodeString("Locator strategy"));

  int activated = 0;
  KOREventSubscriber listener;
  listener.AddCallbackFunction(list, list->GetListActivateNotification()->GetName(), [&](auto...) { ++activated; }, nullptr);
  dialog->SetVisibility(2);
  KORUserEvent doubleClick = KORUserEvent::On("ListeLocator", KORUserEvent::DoubleClick);
  doubleClick.lines = {1};
  loop.Post(doubleClick);
  loop.Run();
  EXPECT_EQ(activated, 1);
  EXPECT_EQ(list->GetSelect(), (std::vector<int>{1}));
  list->ClearLine();
  EXPECT_EQ(list->GetLineCount(), 0);
  EXPECT_EQ(list->GetColumnItem(0, text, 0), 1);
  dialog->RequestDelayedDestruction();
}

// Removing a line moves the lines below it up with their selections, in a plain list and in a list of
// columns alike (whose other columns must follow their line).
TEST(KORDialog, RemovingALineMovesTheLinesBelowAndTheirSelectionsUp)
{
  KOREventLoop loop;
  auto* dialog = new KORDlgDialog(nullptr, "Lines");
  auto* plain = new KORDlgSelectorList(dialog, "Plain");
  auto* columns = new KORDlgMultiList(dialog, "Columns");
  columns->SetColumnTitles({"Name", "Kind"});
  for (const char* name : {"a", "b", "c", "d"})
  {
    plain->SetLine(name);
    columns->SetColumnItem(0, name);
    columns->SetColumnItem(1, std::string(name) + "-kind", columns->GetLineCount() - 1, 128);
  }
  for (KORDlgSelectorList* list : {plain, static_cast<KORDlgSelectorList*>(columns)})
  {
    list->SetSelect({0, 1, 3});
    EXPECT_EQ(list->DeleteLine(1), 0);
    EXPECT_EQ(list->DeleteLine(3), 1);
    EXPECT_EQ(list->DeleteLine(-1), 1);
    ASSERT_EQ(list->GetLineCount(), 3);
    EXPECT_EQ(list->GetSelect(), (std::vector<int>{0, 2}));
    KORUnicodeString text;
    list->GetLine(2, text);
    EXPECT_EQ(text, KORUnicodeString("d"));
  }
  KORUnicodeString kind;
  ASSERT_EQ(columns->GetColumnItem(1, kind, 1), 0);
  EXPECT_EQ(kind, KORUnicodeString("c-kind"));
  EXPECT_EQ(columns->GetColumnItem(1, kind, 3), 1);
  dialog->RequestDelayedDestruction();
}
