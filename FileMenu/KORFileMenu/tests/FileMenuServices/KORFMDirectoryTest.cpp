#include "KORFMDirectory.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> ListedBy(const std::string& iDirectory)
{
  KORFMDirectory directory{KORUnicodeString(iDirectory)};
  directory.BuildDirList();
  directory.BuildDirList();
  std::vector<std::string> listed;
  for (const KORUnicodeString& entry : directory.GetDirList())
    listed.push_back(entry.GetText());
  return listed;
}
} // namespace

TEST(KORFMDirectoryTest, ListsSubfoldersDrivesOrTheAddress)
{
  namespace fs = std::filesystem;
  const fs::path root = KORUniqueTempFile("fm-directory");
  for (const char* folder : {"b", "a", ".hidden", "a/deeper"})
    fs::create_directories(root / folder);
  std::ofstream(root / "file.part") << "x";
  fs::create_symlink(root / "a", root / "link-to-a");
  fs::create_symlink(root / "file.part", root / "link-to-file");

  const std::string base = root.string();
  struct Case
  {
    std::string directory;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
    {base, {base + "/.hidden", base + "/a", base + "/b", base + "/link-to-a"}},
    {base + "/", {base + "/.hidden", base + "/a", base + "/b", base + "/link-to-a"}},
    {base + "/a", {base + "/a/deeper"}},
    {base + "/b", {}},
    {base + "/missing", {}},
    {base + "/file.part", {}},
    {"", {"/"}},
    {" ", {"/"}},
    {"http://" + base, {"http://" + base}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ListedBy(c.directory), c.expected) << c.directory;
  EXPECT_EQ(KORFMDirectory::LibServicesOpened, 1);
  fs::remove_all(root);
}
