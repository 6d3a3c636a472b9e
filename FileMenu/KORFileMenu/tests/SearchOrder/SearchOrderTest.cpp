#include "ActiveDocEnv.h"
#include "KORApplicationFrame.h"
#include "KORDlgEditor.h"
#include "KORDlgPushButton.h"
#include "KORDlgRadioButton.h"
#include "KORDlgSelectorList.h"
#include "KOREventLoop.h"
#include "KORFileAccessDenial.h"
#include "Support/KORFileMenuTraceOn.h"
#include "KORMsgCatalog.h"
#include "KORSettingRepository.h"
#include "KORSettingsFolder.h"
#include "KORString.h"
#include "KORUniqueTempFile.h"
#include "OpenEnv.h"
#include "SearchOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// A frame with its loop, settings and a folder of the test's own; the search order's stored values
// and the open environment start empty and are left so.
class SearchOrderTest : public ::testing::Test
{
protected:
  SearchOrderTest() : _settings("search-order-settings"), _root(KORUniqueTempFile("search-order"))
  {
    fs::create_directories(_root);
    ResetOpenEnv();
    Repository()->RemoveSetting("FileLinkPath");
    Repository()->RemoveSetting("SOActivity");
    Repository()->RemoveSetting("SearchOrderFile");
  }
  ~SearchOrderTest() override
  {
    ActiveDocEnv = 0;
    ResetOpenEnv();
    std::error_code ignored;
    fs::remove_all(_root, ignored);
  }

  static void ResetOpenEnv()
  {
    KORUnicodeString empty;
    OpenEnv::CreateEnv()->ModifDir(empty);
    OpenEnv::DeleteEnv();
  }
  static KORSettingRepository* Repository() { return KORSettingRepository::GetRepository("SymbolicLinks"); }
  static void Store(const char* iKey, const std::string& iValue) { Repository()->WriteSetting(iKey, KORString(iValue)); }
  static std::string Stored(const char* iKey)
  {
    KORString value;
    return Repository()->ReadSetting(iKey, value) ? value.GetText() : std::string("<none>");
  }
  // A folder under the test's own, made.
  std::string Folder(const std::string& iName) const
  {
    const fs::path path = fs::path(_root) / iName;
    fs::create_directories(path);
    return path.string();
  }
  KOREventLoop& Loop() const { return _frame.GetEventLoop(); }
  std::string Status() const { return _frame.GetMessage(0).GetText(); }

  SearchOrder* Open()
  {
    auto* dialog = static_cast<SearchOrder*>(fctCreateSearchOrder());
    Loop().Run();
    return dialog;
  }
  void Post(const std::string& iWidget, KORUserEvent::Kind iKind, const std::vector<int>& iLines = {},
            const std::string& iText = {})
  {
    KORUserEvent event = KORUserEvent::On(iWidget, iKind);
    event.lines = iLines;
    event.text = iText;
    Loop().Post(event);
    Loop().Run();
  }
  template <class T> T* Widget(const char* iName) const { return static_cast<T*>(Loop().FindCommand(iName)); }
  std::vector<std::string> Lines() const
  {
    std::vector<std::string> lines;
    auto* list = Widget<KORDlgSelectorList>("listPath");
    for (int i = 0; i < list->GetLineCount(); ++i)
    {
      KORUnicodeString line;
      list->GetLine(i, line);
      lines.push_back(line.GetText());
    }
    return lines;
  }
  std::vector<std::string> Directories(const SearchOrder* iDialog) const
  {
    std::vector<std::string> names;
    for (const KORUnicodeString& directory : iDialog->GetDirectories())
      names.push_back(directory.GetText());
    return names;
  }
  // Browses to the folder by the filter and adds what the selection then holds.
  void BrowseAndAdd(const std::string& iFolder)
  {
    Post("edtFilter", KORUserEvent::Modify, {}, iFolder);
    Post("btnAdd", KORUserEvent::Activate);
  }

  KORSettingsFolder _settings;
  KORApplicationFrame _frame;
  std::string _root;
};

// Where the selected lines should land: in their order, just before the first line at or after the
// one picked that is not moving (the end-of-list line when none).
std::vector<std::string> MovedBefore(const std::vector<std::string>& iLines, const std::vector<int>& iMoved, int iPicked)
{
  std::vector<std::string> moving, staying;
  const int last = static_cast<int>(iLines.size()) - 1;
  int anchor = last;
  for (int i = iPicked; i < last; ++i)
    if (std::find(iMoved.begin(), iMoved.end(), i) == iMoved.end())
    {
      anchor = i;
      break;
    }
  std::vector<std::string> result;
  for (int i = 0; i <= last; ++i)
  {
    const bool moves = i < last && std::find(iMoved.begin(), iMoved.end(), i) != iMoved.end();
    if (i == anchor)
      for (int m : iMoved)
        if (m < last)
          result.push_back(iLines[m]);
    if (!moves)
      result.push_back(iLines[i]);
  }
  return result;
}
} // namespace

TEST_F(SearchOrderTest, OpensOnTheStoredFoldersAndActivity)
{
  struct Case
  {
    std::string stored;
    std::vector<std::string> expected;
    const char* activity;
    const char* checked;
    int docEnv;
  };
  const Case cases[] = {
    {"/a/;/b", {"/a", "/b"}, "SOOnly", "SOOnly", 0},
    {"C:\\a\\;D:\\b", {"C:\\a", "D:\\b"}, "SODeActivated", "SOInactivated", 0},
    {"/only", {"/only"}, "", "LinkFirst", 0},
    {"/x;;/y", {"/x", "/y"}, "unknown", "LinkFirst", 0},
    {"/a", {"/a"}, "SOFirst", nullptr, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.stored);
    Store("FileLinkPath", c.stored);
    Store("SOActivity", c.activity);
    ActiveDocEnv = c.docEnv;
    SearchOrder* dialog = Open();
    std::vector<std::string> lines = Lines();
    ASSERT_FALSE(lines.empty());
    lines.pop_back();
    EXPECT_EQ(lines, c.expected);
    EXPECT_EQ(Directories(dialog), c.expected);
    EXPECT_EQ(dialog->GetVisibility(), 2);
    if (c.checked)
    {
      for (const char* radio : {"LinkFirst", "SOFirst", "SOInactivated", "SOOnly"})
        EXPECT_EQ(Widget<KORDlgRadioButton>(radio)->GetState(), std::string(radio) == c.checked ? 0x40000 : 0x80000)
          << radio;
    }
    else
    {
      EXPECT_EQ(Loop().FindCommand("SOActivity"), nullptr) << "no activity frame in a document environment";
    }
    EXPECT_EQ(Widget<KORDlgPushButton>("SoSave")->GetSensitivity(), 8);
    Post("SearchOrderBox", KORUserEvent::Cancel);
    EXPECT_FALSE(Loop().IsAlive(dialog));
    EXPECT_EQ(Stored("FileLinkPath"), c.stored) << "cancel stores nothing";
    EXPECT_EQ(Status(), "Search-Order cancel");
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(SearchOrderTest, AddsReadableFoldersAndRefusesOthersWithAMessage)
{
  const std::string kept = Folder("kept");
  const std::string fresh = Folder("fresh");
  const std::string semicolon = Folder("a;b");
  const std::string denied = Folder("denied");
  Store("FileLinkPath", kept);
  Open();

  BrowseAndAdd(kept + "/");
  EXPECT_EQ(Status(), kept + " already exists");
  BrowseAndAdd(fresh + "/");
  BrowseAndAdd(semicolon);
  EXPECT_EQ(Status(), "Invalid Directory: " + semicolon) << "a folder holding \";\" would split when stored";
  // Chosen in the browser, then made unreadable before Add.
  Post("edtFilter", KORUserEvent::Modify, {}, _root);
  auto* browser = Widget<KORDlgSelectorList>("selDirectories");
  std::vector<std::string> listed;
  for (int i = 0; i < browser->GetLineCount(); ++i)
  {
    KORUnicodeString line;
    browser->GetLine(i, line);
    listed.push_back(line.GetText());
  }
  EXPECT_EQ(listed, (std::vector<std::string>{semicolon, denied, fresh, kept}));
  Post("selDirectories", KORUserEvent::Select, {1});
  EXPECT_EQ(Widget<KORDlgEditor>("edtSelection")->GetText().GetText(), denied);
  {
    KORFileAccessDenial noRead(denied.c_str(), 4);
    Post("btnAdd", KORUserEvent::Activate);
    EXPECT_EQ(Status(), "Invalid Directory: " + denied);
  }
  // An address is taken without any check, its trailing separator kept.
  BrowseAndAdd("http://server/share/");

  std::vector<std::string> lines = Lines();
  lines.pop_back();
  EXPECT_EQ(lines, (std::vector<std::string>{kept, fresh, "http://server/share/"}));
  Post("SearchOrderBox", KORUserEvent::OK);
  EXPECT_EQ(Status(), "List of Directories saved");
  Repository()->Reload();
  EXPECT_EQ(Stored("FileLinkPath"), kept + ";" + fresh + ";http://server/share/") << "saved to the file";
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(SearchOrderTest, MovesTheRememberedLinesBeforeThePickedOne)
{
  struct Case
  {
    std::vector<int> moved;
    int picked;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
    {{3, 4}, 1, {"0", "3", "4", "1", "2"}},
    {{0, 1}, 4, {"2", "3", "0", "1", "4"}},
    {{0, 4}, 2, {"1", "0", "4", "2", "3"}},
    {{1}, 5, {"0", "2", "3", "4", "1"}},
    {{2, 5}, 0, {"2", "0", "1", "3", "4"}},
    {{0, 1, 2}, 4, {"3", "0", "1", "2", "4"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(::testing::PrintToString(c.moved) + " onto " + std::to_string(c.picked));
    Store("FileLinkPath", "0;1;2;3;4");
    SearchOrder* dialog = Open();
    Post("listPath", KORUserEvent::Select, c.moved);
    EXPECT_EQ(Widget<KORDlgPushButton>("btnMove")->GetSensitivity(), 8);
    Post("btnMove", KORUserEvent::Activate);
    EXPECT_EQ(Widget<KORDlgPushButton>("btnDelete")->GetSensitivity(), 16);
    Post("listPath", KORUserEvent::Select, {c.picked});
    EXPECT_EQ(Directories(dialog), c.expected);
    EXPECT_EQ(Widget<KORDlgSelectorList>("listPath")->GetSelectCount(), 0);
    EXPECT_EQ(Widget<KORDlgPushButton>("btnMove")->GetSensitivity(), 16);
    // Move mode ended: the next selection only selects.
    Post("listPath", KORUserEvent::Select, {0});
    EXPECT_EQ(Directories(dialog), c.expected);
    Post("SearchOrderBox", KORUserEvent::OK);
    std::string joined;
    for (const std::string& line : c.expected)
      joined += (joined.empty() ? "" : ";") + line;
    EXPECT_EQ(Stored("FileLinkPath"), joined);
  }
}

TEST_F(SearchOrderTest, RandomMovesAgreeWithPlacingTheLinesBeforeThePickedOne)
{
  std::mt19937 random(68);
  Store("FileLinkPath", "a;b;c;d;e;f;g");
  SearchOrder* dialog = Open();
  for (int round = 0; round < 60; ++round)
  {
    std::vector<std::string> before = Lines();
    const int count = static_cast<int>(before.size());
    std::vector<int> moved;
    for (int i = 0; i < count; ++i)
      if (random() % 3 == 0)
        moved.push_back(i);
    if (moved.empty())
      moved.push_back(static_cast<int>(random() % count));
    const int picked = static_cast<int>(random() % count);
    SCOPED_TRACE(::testing::PrintToString(moved) + " onto " + std::to_string(picked));
    Post("listPath", KORUserEvent::Select, moved);
    Post("btnMove", KORUserEvent::Activate);
    Post("listPath", KORUserEvent::Select, {picked});
    ASSERT_EQ(Lines(), MovedBefore(before, moved, picked));
  }
  Post("SearchOrderBox", KORUserEvent::Cancel);
  EXPECT_FALSE(Loop().IsAlive(dialog));
}

TEST_F(SearchOrderTest, DeletingKeepsTheEndOfListLineLast)
{
  Store("FileLinkPath", "/a;/b;/c");
  SearchOrder* dialog = Open();
  const std::string endOfList = Lines().back();
  Post("listPath", KORUserEvent::Select, {1, 3});
  Post("btnDelete", KORUserEvent::Activate);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"/a", "/c", endOfList}));
  EXPECT_EQ(Widget<KORDlgPushButton>("btnDelete")->GetSensitivity(), 16);
  EXPECT_EQ(Widget<KORDlgPushButton>("SoSave")->GetSensitivity(), 8);
  Post("listPath", KORUserEvent::Select, {0, 1, 2});
  Post("btnDelete", KORUserEvent::Activate);
  EXPECT_EQ(Lines(), (std::vector<std::string>{endOfList}));
  EXPECT_EQ(Widget<KORDlgPushButton>("SoSave")->GetSensitivity(), 16);
  Post("SearchOrderBox", KORUserEvent::OK);
  EXPECT_EQ(Stored("FileLinkPath"), "") << "an empty list stores an empty value";
  EXPECT_FALSE(Loop().IsAlive(dialog));
}

TEST_F(SearchOrderTest, OkTellsWhatHappenedToTheList)
{
  // Unchanged: nothing written, not even the repository's file.
  Store("FileLinkPath", "/a");
  Open();
  Post("SearchOrderBox", KORUserEvent::OK);
  EXPECT_EQ(Status(), "Search-Order : no changes");
  EXPECT_FALSE(fs::exists(fs::path(_settings.Path()) / "SymbolicLinks.txt"));

  // A save refused: reported, and the dialog closes anyway.
  Open();
  Post("listPath", KORUserEvent::Select, {0});
  Post("btnDelete", KORUserEvent::Activate);
  {
    KORFileAccessDenial noWrite(_settings.Path().c_str(), 2);
    Post("SearchOrderBox", KORUserEvent::OK);
  }
  EXPECT_EQ(Status(), "error during save process - file access not allowed");
  EXPECT_EQ(Loop().FindCommand("SearchOrderBox"), nullptr);
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(SearchOrderTest, TheBrowserListsSubfoldersAndRefusesWhatItCannotRead)
{
  const std::string top = Folder("top");
  Folder("top/b");
  Folder("top/a/deep");
  Open();
  auto* browser = Widget<KORDlgSelectorList>("selDirectories");
  EXPECT_EQ(browser->GetLineCount(), 1) << "the drives first";
  KORUnicodeString line;
  browser->GetLine(0, line);
  EXPECT_EQ(line.GetText(), "/");

  Post("edtFilter", KORUserEvent::Modify, {}, top + "/");
  EXPECT_EQ(Widget<KORDlgEditor>("edtFilter")->GetText().GetText(), top);
  ASSERT_EQ(browser->GetLineCount(), 2);
  browser->GetLine(0, line);
  EXPECT_EQ(line.GetText(), top + "/a");
  EXPECT_EQ(browser->GetSelect(), (std::vector<int>{0}));
  Post("selDirectories", KORUserEvent::DoubleClick, {0});
  ASSERT_EQ(browser->GetLineCount(), 1);
  browser->GetLine(0, line);
  EXPECT_EQ(line.GetText(), top + "/a/deep");

  // A folder that is missing or unreadable: the panel tells it, the browser stays where it was.
  for (const std::string& refused : {top + "/missing", top + "/b"})
  {
    KORFileAccessDenial noRead((top + "/b").c_str(), 4);
    Loop().Script("cannotAccessDir", KORUserEvent::On("", KORUserEvent::OK));
    Post("edtFilter", KORUserEvent::Modify, {}, refused);
    ASSERT_FALSE(Loop().GetQuestions().empty());
    EXPECT_EQ(Loop().GetQuestions().back().text,
              "Impossible to access directory '" + refused + "'.\nIt does not exist or it is protected.");
    EXPECT_EQ(Widget<KORDlgEditor>("edtSelection")->GetText().GetText(), top + "/a");
    browser->GetLine(0, line);
    EXPECT_EQ(line.GetText(), top + "/a/deep");
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
  Post("SearchOrderBox", KORUserEvent::Close);
  EXPECT_EQ(Status(), "Search-Order cancel");
}

TEST_F(SearchOrderTest, AChosenActivityIsStoredAtOnceAndNoticed)
{
  Open();
  Loop().Script("NotifyMode", KORUserEvent::On("", KORUserEvent::OK));
  Post("SOInactivated", KORUserEvent::Modify, {}, "1");
  EXPECT_EQ(Loop().FindCommand("NotifyMode"), nullptr) << "the notice goes once read";
  Repository()->Reload();
  EXPECT_EQ(Stored("SOActivity"), "SODeActivated") << "saved to the file before OK";
  EXPECT_EQ(SearchOrder::GetSOActivity(), SearchOrder::SODeActivated);
  EXPECT_EQ(Widget<KORDlgRadioButton>("LinkFirst")->GetState(), 0x80000);
  // Unchecking by code's notification is no choice: nothing stored, no notice.
  Post("SOInactivated", KORUserEvent::Modify, {}, "0");
  EXPECT_EQ(Loop().GetQuestions().size(), 1u);
  EXPECT_TRUE(Loop().GetFailures().empty());
  Post("SearchOrderBox", KORUserEvent::Cancel);
  EXPECT_EQ(SearchOrder::GetSOActivity(), SearchOrder::SODeActivated) << "cancel keeps the mode";
}

TEST_F(SearchOrderTest, TheListFileGetsItsExtensionAndComesBackWhole)
{
  const std::string files = Folder("lists");
  struct Case
  {
    std::string chosen;
    std::string written;
  };
  const Case cases[] = {
    {files + "/plain", files + "/plain.txt"},
    {files + "/kept.txt", files + "/kept.txt"},
    {files + "/other.lst", files + "/other.lst.txt"},
    {files + "/upper.TXT", files + "/upper.TXT.txt"},
  };
  Store("FileLinkPath", "/first;/sécond dir;/third");
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.chosen);
    Open();
    KORUserEvent chosen = KORUserEvent::On("", KORUserEvent::OK);
    chosen.files = {c.chosen};
    Loop().Script("SoSaveFile", chosen);
    Post("SoSave", KORUserEvent::Activate);
    std::ifstream written(c.written, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "/first\n/sécond dir\n/third\n");
    EXPECT_EQ(Stored("SearchOrderFile"), c.written);
    EXPECT_EQ(Loop().FindCommand("SoSaveFile"), nullptr) << "the file dialog closed";
    Post("SearchOrderBox", KORUserEvent::Cancel);
  }

  // The list read back is the one saved.
  SearchOrder* dialog = Open();
  Post("listPath", KORUserEvent::Select, {0, 1, 2});
  Post("btnDelete", KORUserEvent::Activate);
  KORUserEvent chosen = KORUserEvent::On("", KORUserEvent::OK);
  chosen.files = {files + "/plain.txt"};
  Loop().Script("SoLoadFile", chosen);
  Post("SoLoad", KORUserEvent::Activate);
  EXPECT_EQ(Directories(dialog), (std::vector<std::string>{"/first", "/sécond dir", "/third"}));
  EXPECT_EQ(Widget<KORDlgPushButton>("SoSave")->GetSensitivity(), 8);
  EXPECT_TRUE(dialog->IsModified());
  EXPECT_TRUE(Loop().GetFailures().empty());
  Post("SearchOrderBox", KORUserEvent::Cancel);
}

TEST_F(SearchOrderTest, ALoadedFileKeepsItsLastLineDropsCarriageReturnsAndRefusesSemicolons)
{
  const std::string files = Folder("lists");
  struct Case
  {
    std::string bytes;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
    {"/a\n/b", {"/a", "/b"}},
    {"/a\r\n/b\r\n", {"/a", "/b"}},
    {"/a\n\n/b\n", {"/a", "", "/b"}},
    {"/a\n/p;q\n/b\n", {"/a", "/b"}},
    {"", {}},
  };
  int index = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    const std::string path = files + "/list" + std::to_string(index++) + ".txt";
    std::ofstream(path, std::ios::binary) << c.bytes;
    Store("FileLinkPath", "/old");
    SearchOrder* dialog = Open();
    KORUserEvent chosen = KORUserEvent::On("", KORUserEvent::OK);
    chosen.files = {path};
    Loop().Script("SoLoadFile", chosen);
    Post("SoLoad", KORUserEvent::Activate);
    EXPECT_EQ(Directories(dialog), c.expected);
    if (c.bytes.find(';') != std::string::npos)
    {
      EXPECT_EQ(Status(), "Invalid Directory: /p;q");
    }
    Post("SearchOrderBox", KORUserEvent::Cancel);
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(SearchOrderTest, AFileThatCannotBeReadLeavesTheListAndTheFileDialog)
{
  const std::string folder = Folder("lists");
  const std::string unreadable = folder + "/unreadable.txt";
  std::ofstream(unreadable) << "/x\n";
  Store("FileLinkPath", "/kept");
  for (const std::string& path : {folder + "/missing.txt", folder, unreadable})
  {
    SCOPED_TRACE(path);
    KORFileAccessDenial noRead(unreadable.c_str(), 4);
    SearchOrder* dialog = Open();
    KORUserEvent chosen = KORUserEvent::On("", KORUserEvent::OK);
    chosen.files = {path};
    Loop().Script("SoLoadFile", chosen);
    Loop().Script("notification", KORUserEvent::On("", KORUserEvent::OK));
    Post("SoLoad", KORUserEvent::Activate);
    ASSERT_FALSE(Loop().GetQuestions().empty());
    EXPECT_EQ(Loop().GetQuestions().back().text, path + " :\nCan not find file ");
    EXPECT_EQ(Directories(dialog), (std::vector<std::string>{"/kept"}));
    EXPECT_NE(Loop().FindCommand("SoLoadFile"), nullptr) << "the file dialog stays open";
    EXPECT_FALSE(dialog->IsModified());
    Post("SoLoadFile", KORUserEvent::Cancel);
    EXPECT_EQ(Loop().FindCommand("SoLoadFile"), nullptr);
    Post("SearchOrderBox", KORUserEvent::Cancel);
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
}

// The list is as wide as its longest directory in characters, at least 10, when it opens and when a
// list file is loaded; the end-of-list line does not count.
TEST_F(SearchOrderTest, TheListIsAsWideAsItsLongestDirectory)
{
  const std::string files = Folder("lists");
  const std::string longest = "/projects/" + std::string(40, 'x');
  std::ofstream(files + "/long.txt") << "/a\n" << longest << "\n/b\n";
  std::ofstream(files + "/short.txt") << "/a\n/bb\n";
  const struct
  {
    const char* stored;
    int width;
  } cases[] = {{"", 10}, {"/a;/bb", 10}, {"/a;/0123456789", 11}, {"/é;/ééééééééééé", 12}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.stored);
    Store("FileLinkPath", c.stored);
    Open();
    EXPECT_EQ(Widget<KORDlgSelectorList>("listPath")->GetVisibleTextWidth(), c.width);
    Post("SearchOrderBox", KORUserEvent::Cancel);
  }
  Open();
  for (const auto& [file, width] : {std::pair{files + "/long.txt", static_cast<int>(longest.size())},
                                    std::pair{files + "/short.txt", 10}})
  {
    SCOPED_TRACE(file);
    KORUserEvent chosen = KORUserEvent::On("", KORUserEvent::OK);
    chosen.files = {file};
    Loop().Script("SoLoadFile", chosen);
    Post("SoLoad", KORUserEvent::Activate);
    EXPECT_EQ(Widget<KORDlgSelectorList>("listPath")->GetVisibleTextWidth(), width);
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
  Post("SearchOrderBox", KORUserEvent::Cancel);
}

TEST_F(SearchOrderTest, AMissingTextFallsBackToTheFixedOneAndIsTraced)
{
  const std::string catalogs = Folder("catalogs");
  std::ofstream(catalogs + "/SearchOrder.msgcat") << "// no texts\n";
  KORMsgCatalog::AddSearchDirectory(catalogs.c_str());
  std::string trace;
  {
    KORFileMenuTraceOn on;
    Open();
    Post("SearchOrderBox", KORUserEvent::Cancel);
    trace = on.Text();
  }
  KORMsgCatalog::ClearSearchDirectories();
  EXPECT_EQ(Status(), "Search-Order cancel");
  EXPECT_NE(trace.find("!!! Error in reading msgcatalog : SearchOrder !!!"), std::string::npos) << trace;
}
