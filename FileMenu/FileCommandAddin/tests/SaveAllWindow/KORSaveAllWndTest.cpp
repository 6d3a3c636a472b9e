#include "KORChildProcess.h"
#include "KORDlgLabel.h"
#include "KORDlgMultiList.h"
#include "KORDlgPushButton.h"
#include "KORFMNotify.h"
#include "KORListPtrKORSaveDocEntry.h"
#include "KORMsgCatalog.h"
#include "KORSaveAllWnd.h"
#include "KORSaveDocEntry.h"
#include "Support/KORSaveSessionTable.h"

#include <filesystem>
#include <fstream>

namespace
{
// The session table's documents as entries, one row each in this order.
const char* const SaveAllWndRows[] = {"new", "pulled", "opened", "modified", "readonly", "failing"};

// The window's catalog with texts of the test's own, so that a translated state shows.
class KORSaveAllWndTest : public KORSaveSessionTable
{
protected:
  void SetUp() override
  {
    KORSaveSessionTable::SetUp();
    std::filesystem::create_directories(PathOf("catalogs"));
    std::ofstream(PathOf("catalogs/KORSaveAllWnd.msgcat"))
      << "Titre_general1 = \"All\";\nTitre_general2 = \"All as\";\nfrmInfos.frmMultiList.ColonneA1 = \"Name\";\n"
         "frmInfos.frmMultiList.ColonneA2 = \"State\";\nNew = \"Nouveau\";\nOpened = \"Ouvert\";\n"
         "Modified = \"Modifie\";\nnls_report1 = \" new\";\nnls_report2 = \" read-only\";\n"
         "nls_report3 = \" to save\";\nnls_report4 = \" auto\";\nnls_report5 = \" unsaved\";\n";
    KORMsgCatalog::AddSearchDirectory(PathOf("catalogs").c_str());
    for (const char* row : SaveAllWndRows)
      _entries.Append(new KORSaveDocEntry(Document(row)));
  }
  void TearDown() override
  {
    for (KORSaveDocEntry* entry : _entries)
      delete entry;
    KORMsgCatalog::ClearSearchDirectories();
    KORSaveSessionTable::TearDown();
  }

  // A window of the mode on the entries, shown.
  KORSaveAllWnd* Open(int iMode)
  {
    auto* window = new KORSaveAllWnd(iMode);
    EXPECT_EQ(window->SetEntries(&_entries), S_OK);
    window->SetVisibility(2);
    return window;
  }
  KORSaveDocEntry* Entry(const std::string& iRow) const
  {
    for (int rank = 1; rank <= _entries.Size(); ++rank)
      if (SaveAllWndRows[rank - 1] == iRow)
        return _entries[rank];
    return nullptr;
  }
  static int Row(const std::string& iRow)
  {
    for (int row = 0; row < 6; ++row)
      if (SaveAllWndRows[row] == iRow)
        return row;
    return -1;
  }
  static std::vector<std::string> Column(const KORSaveAllWnd& iWindow, int iColumn)
  {
    std::vector<std::string> texts;
    for (int row = 0; row < iWindow.GetList()->GetLineCount(); ++row)
    {
      KORUnicodeString text;
      iWindow.GetList()->GetColumnItem(iColumn, text, row);
      texts.push_back(text.GetText());
    }
    return texts;
  }
  std::string Title(const char* iWidget) const
  {
    const auto* widget = static_cast<const KORDialog*>(Loop().FindCommand(iWidget));
    return widget ? widget->GetTitle().GetText() : "<none>";
  }
  int Sensitivity(const char* iWidget) const
  {
    const auto* widget = static_cast<const KORDialog*>(Loop().FindCommand(iWidget));
    return widget ? widget->GetSensitivity() : 0;
  }
  // Selects the row and presses Save_As with the file chosen in the entry box.
  void SaveAs(const std::string& iRow, const std::string& iTarget)
  {
    Post("frmMultiList", KORUserEvent::Select, {Row(iRow)});
    Loop().Script("SaveAs", Chosen(iTarget));
    Post("Save_As", KORUserEvent::Activate);
  }

  KORListPtrKORSaveDocEntry _entries;
};

TEST_F(KORSaveAllWndTest, EachModeBuildsItsWidgetsWithTheirFixedNames)
{
  struct Case
  {
    int mode;
    const char* title;
    std::vector<std::string> buttons;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
    {0, "All", {"Save_As", "   ", "Reset"},
     {"New_file               ", "Read_Only                ", "      ", "Save                     ",
      "Auto                                                -"}},
    {1, "All as", {"Save_As", "Propagate directory", "Reset"}, {"New_file               "}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.mode);
    KORSaveAllWnd window(c.mode);
    EXPECT_EQ(window.GetName(), "SaveAllAs");
    EXPECT_EQ(window.GetStyle(), 0xE00u);
    EXPECT_EQ(window.GetVisibility(), 4) << "made hidden";
    EXPECT_EQ(window.GetTitle().GetText(), c.title);
    ASSERT_EQ(window.GetChildren().size(), 1u);
    const KORDialog* infos = window.GetChildren().front();
    EXPECT_EQ(infos->GetName(), "frmInfos");
    std::vector<std::string> names;
    for (const KORDialog* child : infos->GetChildren())
      names.push_back(child->GetName());
    std::vector<std::string> expected{"frmPath", "frmButton"};
    expected.insert(expected.end(), c.labels.begin(), c.labels.end());
    EXPECT_EQ(names, expected);
    names.clear();
    for (const KORDialog* child : infos->GetChildren()[1]->GetChildren())
    {
      names.push_back(child->GetName());
      if (child->GetName() != "   ")
      {
        EXPECT_EQ(child->GetSensitivity(), 16) << child->GetName() << " starts insensitive";
      }
    }
    EXPECT_EQ(names, c.buttons);
    EXPECT_EQ(window.GetList()->GetColumnTitle(0).GetText(), "Name");
    EXPECT_EQ(window.GetList()->GetColumnTitle(1).GetText(), "State");
    EXPECT_EQ(window.GetList()->GetColumnVisibleTextWidth(0), 30);
  }
  KORSaveAllWnd window(0);
  EXPECT_EQ(window.SetEntries(nullptr), E_FAIL);
}

TEST_F(KORSaveAllWndTest, TheListCountsTheRowsByStateInTheLegendOfEachMode)
{
  struct Case
  {
    int mode;
    std::vector<std::pair<const char*, std::string>> legend;
  };
  const Case cases[] = {
    {0,
     {{"New_file               ", "2 new"},
      {"Read_Only                ", "1 read-only"},
      {"Save                     ", std::string(36, ' ')},
      {"Auto                                                -", std::string(36, ' ')}}},
    // Save All As counts every row left as it was (new, read-only, modified) as unsaved.
    {1, {{"New_file               ", "5 unsaved"}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.mode);
    std::unique_ptr<KORSaveAllWnd> window(Open(c.mode));
    EXPECT_EQ(Column(*window, 0), (std::vector<std::string>{"New1.part", "Pulled1.part", PathOf("opened.part"),
                                                              PathOf("modified.part"), PathOf("readonly.part"),
                                                              PathOf("failing.part")}));
    EXPECT_EQ(Column(*window, 1),
              (std::vector<std::string>{"Nouveau", "Nouveau", "Ouvert", "Modifie", "Read Only", "Modifie"}));
    for (const auto& [label, text] : c.legend)
      EXPECT_EQ(Title(label), text) << label;
    EXPECT_EQ(KORSaveAllWnd::HasUnsavedEntries(), 1);
    EXPECT_EQ(window->FindEntry(KORUnicodeString(PathOf("modified.part"))), Entry("modified"));
  }
}

TEST_F(KORSaveAllWndTest, SaveAsNamesTheEntryAndGivesTheNewDocumentsItPullsInItsFolder)
{
  std::unique_ptr<KORSaveAllWnd> window(Open(0));
  // (The row another window remembered may be selected already: the sensitivities are compared.)
  const int saveAs = Sensitivity("Save_As");
  const int reset = Sensitivity("Reset");
  Post("frmMultiList", KORUserEvent::Select, {Row("new"), Row("opened")});
  Loop().Run();
  EXPECT_EQ(Sensitivity("Save_As"), saveAs) << "two rows selected change nothing";
  EXPECT_EQ(Sensitivity("Reset"), reset);
  SaveAs("new", PathOf("sub/named"));
  std::filesystem::create_directories(PathOf("sub"));
  Loop().Run();
  EXPECT_TRUE(Failures().empty()) << Failures().front();

  KORUnicodeString name, format;
  int action = 0;
  ASSERT_EQ(Entry("new")->GetNewName(name), S_OK);
  EXPECT_EQ(name.GetText(), PathOf("sub/named.part")) << "the format's extension is added";
  Entry("new")->GetAction(action);
  EXPECT_EQ(action, KORSaveDocEntry::ActionSave);
  Entry("new")->GetFormat(format);
  EXPECT_EQ(format.GetText(), "part");
  // The document it pulls in, new as well, is saved with it in the same folder.
  Entry("pulled")->GetAction(action);
  EXPECT_EQ(action, KORSaveDocEntry::ActionAutoSave);
  Entry("pulled")->GetNewName(name);
  EXPECT_EQ(name.GetText(), PathOf("sub/Pulled1.part"));
  EXPECT_EQ(Column(*window, 0)[0], PathOf("sub/named.part"));
  EXPECT_EQ(Column(*window, 1)[0], "Save");
  EXPECT_EQ(Column(*window, 1)[1], "Auto Save");
  EXPECT_EQ(Title("Save                     "), "1 to save");
  EXPECT_EQ(Title("Auto                                                -"), "1 auto");
  EXPECT_EQ(Title("New_file               "), std::string(18, ' '));
  EXPECT_EQ(KORSaveAllWnd::GetRememberedRow(), Row("new"));
  EXPECT_EQ(Sensitivity("Reset"), 8) << "the remembered row is selected again";

  Post("Reset", KORUserEvent::Activate);
  Loop().Run();
  EXPECT_EQ(Column(*window, 0)[0], "New1.part");
  EXPECT_EQ(Column(*window, 1)[0], "Nouveau");
  EXPECT_EQ(Sensitivity("Reset"), 16);
  EXPECT_TRUE(Files() == (std::vector<std::string>{"catalogs", "failing.part", "modified.part", "opened.part",
                                                    "readonly.part", "sub"}))
    << "the window saves nothing";
}

TEST_F(KORSaveAllWndTest, ATargetDrawingAWarningChangesTheEntryOnlyOnOK)
{
  std::unique_ptr<KORSaveAllWnd> window(Open(0));
  Write(PathOf("stranger.part"), "not a document of the session");
  struct Case
  {
    KORUserEvent::Kind answer;
    int action;
  };
  const Case cases[] = {{KORUserEvent::Cancel, KORSaveDocEntry::ActionNone}, {KORUserEvent::OK, KORSaveDocEntry::ActionSave}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.answer);
    // An existing file over a read-only document: "ERR_0005" asks before the entry keeps the name.
    SaveAs("readonly", PathOf("stranger.part"));
    Loop().Script("WarningPanel", Answer(c.answer));
    Loop().Run();
    int action = 0;
    Entry("readonly")->GetAction(action);
    EXPECT_EQ(action, c.action);
    EXPECT_EQ(window->GetEntryBox() != nullptr, c.answer == KORUserEvent::Cancel) << "Cancel leaves the box open";
  }
  EXPECT_TRUE(Failures().empty()) << Failures().front();
  EXPECT_EQ(Bytes(PathOf("stranger.part")), "not a document of the session");
}

TEST_F(KORSaveAllWndTest, ATargetInErrorOrACancelledBoxLeavesTheEntryAsItWas)
{
  std::unique_ptr<KORSaveAllWnd> window(Open(0));
  // The name of another document of the session: "ERR_0004".
  SaveAs("new", "Pulled1.part");
  Loop().Script("ErrorPanel", Answer(KORUserEvent::OK));
  Loop().Run();
  // The file dialog closed.
  Post("frmMultiList", KORUserEvent::Select, {Row("readonly")});
  Loop().Script("SaveAs", Answer(KORUserEvent::Cancel));
  Post("Save_As", KORUserEvent::Activate);
  Loop().Run();
  EXPECT_TRUE(Failures().empty()) << Failures().front();
  for (const char* row : {"new", "readonly"})
  {
    int action = 0;
    Entry(row)->GetAction(action);
    EXPECT_EQ(action, KORSaveDocEntry::ActionNone) << row;
    EXPECT_EQ(Entry(row)->IsChanged(), 0) << row;
  }
  EXPECT_EQ(window->GetEntryBox(), nullptr);
}

TEST_F(KORSaveAllWndTest, PropagateDirectoryMovesThePulledInDocumentsToTheNewFolderInTheirOwnType)
{
  std::unique_ptr<KORSaveAllWnd> window(Open(1));
  // A document that pulls nothing in has nothing to propagate.
  std::filesystem::create_directories(PathOf("moved"));
  SaveAs("modified", PathOf("moved/modified.part"));
  Loop().Run();
  EXPECT_EQ(Sensitivity("Save_As"), 8);
  EXPECT_EQ(Sensitivity("Propagate directory"), 16);

  // The opened document now pulls in the modified one, itself pulling in the failing one.
  KORFeatureDocument* opened = Document("opened");
  opened->AddLink(Document("modified"));
  Document("modified")->AddLink(Document("failing"));
  SaveAs("opened", PathOf("moved/opened.part"));
  Loop().Run();
  EXPECT_EQ(Sensitivity("Propagate directory"), 8);
  Post("Propagate directory", KORUserEvent::Activate);
  Loop().Run();
  for (const char* row : {"modified", "failing"})
  {
    KORUnicodeString name, format;
    int action = 0;
    Entry(row)->GetNewName(name);
    Entry(row)->GetFormat(format);
    Entry(row)->GetAction(action);
    EXPECT_EQ(name.GetText(), PathOf("moved/") + row + ".part") << "with the type's extension";
    EXPECT_EQ(format.GetText(), "part") << "saved in its own type, so renamed before the save";
    EXPECT_EQ(action, KORSaveDocEntry::ActionSave);
    EXPECT_EQ(Column(*window, 1)[static_cast<size_t>(Row(row))], "Save");
  }
}

TEST_F(KORSaveAllWndTest, TheCountsAndTheRememberedRowAreOneSetForEveryWindow)
{
  KOR_TEST_IN_CHILD_PROCESS();
  EXPECT_EQ(KORSaveAllWnd::GetRememberedRow(), -1);
  EXPECT_EQ(KORSaveAllWnd::HasUnsavedEntries(), 0);
  std::unique_ptr<KORSaveAllWnd> first(Open(0));
  SaveAs("modified", PathOf("elsewhere.part"));
  Loop().Run();
  EXPECT_EQ(KORSaveAllWnd::GetCount(KORSaveAllWnd::CountSave), 1);
  // A second window on other entries overwrites the counts and selects the row the first remembered.
  KORListPtrKORSaveDocEntry others;
  KORSaveDocEntry opened(Document("opened")), modified(Document("modified")), failing(Document("failing")),
    readonly(Document("readonly"));
  for (KORSaveDocEntry* entry : {&opened, &modified, &failing, &readonly})
    others.Append(entry);
  KORSaveAllWnd second(0);
  ASSERT_EQ(second.SetEntries(&others), S_OK);
  EXPECT_EQ(KORSaveAllWnd::GetCount(KORSaveAllWnd::CountSave), 0);
  EXPECT_EQ(KORSaveAllWnd::GetCount(KORSaveAllWnd::CountReadOnly), 1);
  EXPECT_EQ(second.GetList()->GetSelect(), std::vector<int>{Row("modified")});
}
} // namespace
