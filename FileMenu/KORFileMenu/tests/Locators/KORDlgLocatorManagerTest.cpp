#include "KORApplicationFrame.h"
#include "KORDlgLocatorManager.h"
#include "KORDlgMultiList.h"
#include "KORDlgPushButton.h"
#include "KORDocLocatorManager.h"
#include "KOREventLoop.h"
#include "KORFolderDocLocator.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORRawCollint.h"
#include "KORSearchOrderDocLocator.h"
#include "KORSettingRepository.h"
#include "KORSettingsFolder.h"
#include "KORString.h"
#include "KORUniqueTempFile.h"
#include "OpenEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// A frame, settings and a manager of the test's own with the strategies a test adds, by name.
class KORDlgLocatorManagerTest : public ::testing::Test
{
protected:
  KORDlgLocatorManagerTest() : _settings("locator-dialog-settings"), _root(KORUniqueTempFile("locator-dialog"))
  {
    KORDocLocatorManager::DeleteDocLocatorManager();
    _manager = KORDocLocatorManager::CreateDocLocatorManager();
  }
  ~KORDlgLocatorManagerTest() override
  {
    KORDocLocatorManager::DeleteDocLocatorManager();
    KORUnicodeString empty;
    OpenEnv::CreateEnv()->ModifDir(empty);
    OpenEnv::DeleteEnv();
    std::error_code ignored;
    fs::remove_all(_root, ignored);
  }

  // A folder strategy of that late type and name looking in the test's folder of the same name.
  KORBaseUnknown* Add(const char* iLateType, const std::string& iName, int iActive)
  {
    const std::string folder = (fs::path(_root) / iName).string();
    fs::create_directories(folder);
    auto* locator = new KORFolderDocLocator(iLateType, iName, {folder});
    Keep(locator, iActive);
    return locator;
  }
  KORBaseUnknown* Keep(KORBaseUnknown* iLocator, int iActive)
  {
    _manager->AddLocator(iLocator, iActive);
    iLocator->Release();
    return iLocator;
  }
  KOREventLoop& Loop() const { return _frame.GetEventLoop(); }
  KORDlgLocatorManager* Open()
  {
    auto* dialog = static_cast<KORDlgLocatorManager*>(fctCreateKORDlgLocatorManager());
    Loop().Run();
    return dialog;
  }
  void Post(const std::string& iWidget, KORUserEvent::Kind iKind, const std::vector<int>& iLines = {})
  {
    KORUserEvent event = KORUserEvent::On(iWidget, iKind);
    event.lines = iLines;
    Loop().Post(event);
    Loop().Run();
  }
  // Each line as "<column 1>|<column 2>".
  std::vector<std::string> Lines() const
  {
    auto* list = static_cast<KORDlgMultiList*>(Loop().FindCommand("ListeLocator"));
    std::vector<std::string> lines;
    for (int i = 0; i < list->GetLineCount(); ++i)
    {
      KORUnicodeString flag, name;
      list->GetColumnItem(0, flag, i);
      list->GetColumnItem(1, name, i);
      lines.push_back(flag.GetText() + "|" + name.GetText());
    }
    return lines;
  }
  int Sensitivity(const char* iButton) const
  {
    return static_cast<KORDlgPushButton*>(Loop().FindCommand(iButton))->GetSensitivity();
  }
  // The manager's strategies and flags, in order.
  std::vector<std::pair<KORBaseUnknown*, int>> Strategies() const
  {
    KORListValKORBaseUnknown_var locators;
    KORRawCollint flags;
    _manager->GetResolutionLocators(locators, flags);
    std::vector<std::pair<KORBaseUnknown*, int>> strategies;
    for (int i = 1; i <= locators.Size(); ++i)
      strategies.emplace_back(locators[i].GetPointer(), flags[i]);
    return strategies;
  }

  KORSettingsFolder _settings;
  KORApplicationFrame _frame;
  std::string _root;
  KORDocLocatorManager* _manager = nullptr;
};
} // namespace

TEST_F(KORDlgLocatorManagerTest, AFirstCatalogueStrategyIsHiddenAndKeepsItsPlaceAndFlag)
{
  KORBaseUnknown* catalog = Add("File_FeatCatalog", "Catalogs", 0);
  KORBaseUnknown* first = Add("Folders", "First", 1);
  KORBaseUnknown* second = Add("Folders", "Second", 0);
  KORBaseUnknown* laterCatalog = Add("File_FeatCatalog", "More catalogs", 1);
  KORDlgLocatorManager* dialog = Open();
  EXPECT_EQ(dialog->GetHiddenFirst(), 1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Yes|First", " |Second", "Yes|More catalogs"}));
  for (const char* button : {"Activate", "Desactivate", "Up", "Down", "Configure"})
    EXPECT_EQ(Sensitivity(button), 16) << button;

  // The last line goes up twice: it passes both shown strategies, never the hidden one.
  Post("ListeLocator", KORUserEvent::Select, {2});
  EXPECT_EQ(Sensitivity("Down"), 16);
  EXPECT_EQ(Sensitivity("Up"), 8);
  EXPECT_EQ(Sensitivity("Activate"), 16);
  EXPECT_EQ(Sensitivity("Desactivate"), 8);
  Post("Up", KORUserEvent::Activate);
  Post("Up", KORUserEvent::Activate);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Yes|More catalogs", "Yes|First", " |Second"}));
  EXPECT_EQ(Sensitivity("Up"), 16) << "the selection followed to the first line";
  Post("ListeLocator", KORUserEvent::Select, {2});
  Post("Activate", KORUserEvent::Activate);
  EXPECT_EQ(Sensitivity("Down"), 16);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Yes|More catalogs", "Yes|First", "Yes|Second"}));
  Post("LocatorManagerBox", KORUserEvent::OK);
  EXPECT_FALSE(Loop().IsAlive(dialog));
  using Strategy = std::pair<KORBaseUnknown*, int>;
  EXPECT_EQ(Strategies(), (std::vector<Strategy>{{catalog, 0}, {laterCatalog, 1}, {first, 1}, {second, 1}}));
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KORDlgLocatorManagerTest, EachLineActsOnTheStrategyItShows)
{
  // A strategy without a name to show gets no line; the lines after it still act on their own.
  KORBaseUnknown* catalog = Add("File_FeatCatalog", "Catalogs", 1);
  auto* nameless = Keep(new KORBaseUnknown(), 1);
  KORBaseUnknown* first = Add("Folders", "First", 1);
  KORBaseUnknown* second = Add("Folders", "Second", 1);
  Open();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Yes|First", "Yes|Second"}));
  Post("ListeLocator", KORUserEvent::Select, {0});
  Post("Desactivate", KORUserEvent::Activate);
  Post("ListeLocator", KORUserEvent::DoubleClick, {1});
  Post("ListeLocator", KORUserEvent::DoubleClick, {1});
  Post("ListeLocator", KORUserEvent::Select, {1});
  Post("Up", KORUserEvent::Activate);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Yes|Second", " |First"}));
  Post("LocatorManagerBox", KORUserEvent::OK);
  using Strategy = std::pair<KORBaseUnknown*, int>;
  EXPECT_EQ(Strategies(), (std::vector<Strategy>{{catalog, 1}, {nameless, 1}, {second, 1}, {first, 0}}));
}

TEST_F(KORDlgLocatorManagerTest, CancelLeavesTheStrategiesAndAppliedOrderFindsTheDocument)
{
  KORBaseUnknown* first = Add("Folders", "First", 1);
  KORBaseUnknown* second = Add("Folders", "Second", 1);
  for (const char* folder : {"First", "Second"})
    std::ofstream((fs::path(_root) / folder / "part.doc").string()) << "document";
  const std::string link = "/elsewhere/part.doc";
  KORUnicodeString found;
  ASSERT_EQ(_manager->LocateDocument(link, found), S_OK);
  EXPECT_EQ(found.GetText(), (fs::path(_root) / "First" / "part.doc").string());

  for (KORUserEvent::Kind ending : {KORUserEvent::Cancel, KORUserEvent::Close, KORUserEvent::OK})
  {
    KORDlgLocatorManager* dialog = Open();
    EXPECT_EQ(dialog->GetHiddenFirst(), 0) << "a folder strategy first is shown";
    Post("ListeLocator", KORUserEvent::Select, {1});
    Post("Up", KORUserEvent::Activate);
    Post("LocatorManagerBox", ending);
    EXPECT_FALSE(Loop().IsAlive(dialog));
  }
  using Strategy = std::pair<KORBaseUnknown*, int>;
  EXPECT_EQ(Strategies(), (std::vector<Strategy>{{second, 1}, {first, 1}})) << "only OK reordered";
  ASSERT_EQ(_manager->LocateDocument(link, found), S_OK);
  EXPECT_EQ(found.GetText(), (fs::path(_root) / "Second" / "part.doc").string());
}

TEST_F(KORDlgLocatorManagerTest, TheSearchOrderStrategyIsConfiguredByItsDialog)
{
  Keep(new KORSearchOrderDocLocator("Search order"), 1);
  Add("Folders", "Folders", 1);
  Open();
  Post("ListeLocator", KORUserEvent::Select, {1});
  EXPECT_EQ(Sensitivity("Configure"), 16);
  Post("ListeLocator", KORUserEvent::Select, {0});
  EXPECT_EQ(Sensitivity("Configure"), 8);
  EXPECT_EQ(Loop().FindCommand("SearchOrderBox"), nullptr);
  Post("Configure", KORUserEvent::Activate);
  KORCommand* searchOrder = Loop().FindCommand("SearchOrderBox");
  ASSERT_NE(searchOrder, nullptr) << "configuring acts at once";
  Post("SearchOrderBox", KORUserEvent::Cancel);
  EXPECT_FALSE(Loop().IsAlive(searchOrder));
  Post("LocatorManagerBox", KORUserEvent::Cancel);
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KORDlgLocatorManagerTest, WithoutAManagerTheListStaysEmpty)
{
  KORDocLocatorManager::DeleteDocLocatorManager();
  _manager = nullptr;
  KORDlgLocatorManager* dialog = Open();
  EXPECT_TRUE(Lines().empty());
  Post("ListeLocator", KORUserEvent::Select, {});
  EXPECT_EQ(Sensitivity("Configure"), 16);
  Post("LocatorManagerBox", KORUserEvent::OK);
  EXPECT_FALSE(Loop().IsAlive(dialog));
}
