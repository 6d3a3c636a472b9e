#include "KORDocLocatorManager.h"
#include "KORFolderDocLocator.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORRawCollint.h"
#include "KORSearchOrderDocLocator.h"
#include "KORSettingRepository.h"
#include "KORSettingsFolder.h"
#include "KORString.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Folders of the test's own, a document placed in some of them, and a manager made for the test.
class KORDocLocatorManagerTest : public ::testing::Test
{
protected:
  KORDocLocatorManagerTest() : _settings("doc-locator-settings"), _root(KORUniqueTempFile("doc-locator"))
  {
    for (const char* folder : {"link", "catalog1", "catalog2", "order1", "order2"})
      fs::create_directories(fs::path(_root) / folder);
    KORDocLocatorManager::DeleteDocLocatorManager();
    _manager = KORDocLocatorManager::CreateDocLocatorManager();
    Repository()->RemoveSetting("SOActivity");
    Repository()->WriteSetting("FileLinkPath", KORString(Path("order1") + ";" + Path("order2")));
  }
  ~KORDocLocatorManagerTest() override
  {
    KORDocLocatorManager::DeleteDocLocatorManager();
    std::error_code ignored;
    fs::remove_all(_root, ignored);
  }
  static KORSettingRepository* Repository() { return KORSettingRepository::GetRepository("SymbolicLinks"); }
  std::string Path(const std::string& iFolder) const { return (fs::path(_root) / iFolder).string(); }
  std::string Place(const std::string& iFolder) const
  {
    const std::string path = Path(iFolder) + "/part.doc";
    std::ofstream(path) << "document";
    return path;
  }
  // Adds a strategy made here and keeps no reference of the test's own.
  void Add(KORBaseUnknown* iLocator, int iActive)
  {
    _manager->AddLocator(iLocator, iActive);
    iLocator->Release();
  }
  KORBaseUnknown* Catalogs() const
  {
    return new KORFolderDocLocator("File_FeatCatalog", "Catalogs", {Path("catalog1"), Path("catalog2")});
  }
  std::string Located(const std::string& iLinkPath) const
  {
    KORUnicodeString found;
    return _manager->LocateDocument(iLinkPath, found) == S_OK ? found.GetText() : std::string("<none>");
  }
  std::string LinkPath() const { return Path("link") + "/part.doc"; }

  KORSettingsFolder _settings;
  std::string _root;
  KORDocLocatorManager* _manager = nullptr;
};
} // namespace

TEST_F(KORDocLocatorManagerTest, TheSearchOrderStrategyUsesTheLinkAndTheFoldersAsTheActivitySays)
{
  Add(new KORSearchOrderDocLocator("Search order"), 1);
  struct Case
  {
    const char* activity;
    bool atLink;
    const char* inFolder; // null: in none
    const char* expected; // "link", a folder, or null for none
  };
  const Case cases[] = {
    {"LinkFirst", true, "order2", "link"},     {"SOFirst", true, "order2", "order2"},
    {"SODeActivated", true, "order2", "link"}, {"SOOnly", true, "order2", "order2"},
    {"LinkFirst", false, "order2", "order2"},  {"SOFirst", false, "order1", "order1"},
    {"SODeActivated", false, "order1", nullptr}, {"SOOnly", true, nullptr, nullptr},
    {"", false, "order1", "order1"},           {"garbage", true, "order1", "link"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.activity) + (c.atLink ? " at link" : "") + " in " + (c.inFolder ? c.inFolder : "none"));
    for (const char* folder : {"link", "order1", "order2"})
      fs::remove(Path(folder) + "/part.doc");
    if (c.atLink)
      Place("link");
    if (c.inFolder)
      Place(c.inFolder);
    Repository()->WriteSetting("SOActivity", KORString(c.activity));
    const std::string expected = c.expected ? Path(c.expected) + "/part.doc" : std::string("<none>");
    EXPECT_EQ(Located(LinkPath()), expected);
  }
}

TEST_F(KORDocLocatorManagerTest, StrategiesAreTriedActiveOnesOnlyInTheOrderGiven)
{
  Repository()->WriteSetting("SOActivity", KORString("SOOnly"));
  Place("catalog2");
  Place("order2");

  struct Case
  {
    std::vector<int> order;
    std::vector<int> active;
    int result;
    const char* expected;
  };
  const Case cases[] = {
    {{2, 1}, {1, 1}, 0, "order2"},   {{2, 1}, {0, 1}, 0, "catalog2"}, {{1, 2}, {0, 0}, 0, nullptr},
    {{1, 1}, {1, 1}, -1, nullptr},   {{1}, {1}, -1, nullptr},         {{2, 3}, {1, 1}, -1, nullptr},
    {{1, 2}, {1, 2}, -1, nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(::testing::PrintToString(c.order) + " " + ::testing::PrintToString(c.active));
    KORDocLocatorManager::DeleteDocLocatorManager();
    _manager = KORDocLocatorManager::CreateDocLocatorManager();
    Add(Catalogs(), 1);
    Add(new KORSearchOrderDocLocator("Search order"), 1);
    EXPECT_EQ(Located(LinkPath()), Path("catalog2") + "/part.doc");
    KORRawCollint order, active;
    for (int position : c.order)
      order.Append(position);
    for (int flag : c.active)
      active.Append(flag);
    KORListValKORBaseUnknown_var before;
    KORRawCollint beforeFlags;
    _manager->GetResolutionLocators(before, beforeFlags);
    EXPECT_EQ(_manager->ChangeLocators(order, active), c.result);
    if (c.result != 0)
    {
      EXPECT_EQ(Located(LinkPath()), Path("catalog2") + "/part.doc") << "a refused order changes nothing";
      continue;
    }
    const std::string expected = c.expected ? Path(c.expected) + "/part.doc" : std::string("<none>");
    EXPECT_EQ(Located(LinkPath()), expected);
    KORListValKORBaseUnknown_var after;
    KORRawCollint flags;
    EXPECT_EQ(_manager->GetResolutionLocators(after, flags), 0);
    ASSERT_EQ(after.Size(), 2);
    for (int i = 1; i <= 2; ++i)
    {
      EXPECT_EQ(after[i].GetPointer(), before[c.order[i - 1]].GetPointer());
      EXPECT_EQ(flags[i], c.active[i - 1]);
    }
  }
  EXPECT_EQ(_manager->IsConfigurable(1), 0) << "nothing configures folders here";
  EXPECT_EQ(_manager->Configure(1), -1);
  EXPECT_EQ(_manager->IsConfigurable(3), 0);
}
