#include "KORDirectory.h"
#include "KORFileServices.h"
#include "KORListValKORUnicodeString.h"
#include "KORUnicodeString.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

TEST(KORFileServicesTest, SplitAndMakeTakeEitherSeparator)
{
  struct Case
  {
    const char* path;
    const char* directory;
    const char* name;
  };
  const Case cases[] = {
    {"/a/b/c.d.e", "/a/b/", "c.d.e"}, {"C:\\dir\\file.txt", "C:\\dir\\", "file.txt"},
    {"mixed/dir\\file", "mixed/dir\\", "file"}, {"plain", "", "plain"}, {"/", "/", ""}, {"", "", ""},
  };
  for (const Case& c : cases)
  {
    KORUnicodeString directory("stale"), name("stale");
    KORSplitPath(c.path, directory, name);
    EXPECT_EQ(directory.GetText(), c.directory) << c.path;
    EXPECT_EQ(name.GetText(), c.name) << c.path;
    KORUnicodeString joined;
    KORMakePath(directory, name, joined);
    EXPECT_EQ(joined.GetText(), c.path) << "split then made again";
  }
  struct Join
  {
    const char* directory;
    const char* name;
    const char* path;
  };
  const Join joins[] = {{"/a/b", "c", "/a/b/c"}, {"C:\\dir", "f", "C:\\dir\\f"}, {"rel", "f", "rel/f"}};
  for (const Join& j : joins)
  {
    KORUnicodeString path;
    KORMakePath(j.directory, j.name, path);
    EXPECT_EQ(path.GetText(), j.path);
  }
  // Long names are no problem: no fixed buffers.
  const std::string deep = std::string(300, 'd') + "/" + std::string(300, 'n');
  KORUnicodeString directory, name;
  KORSplitPath(deep, directory, name);
  EXPECT_EQ(name.GetText(), std::string(300, 'n'));
}

TEST(KORFileServicesTest, DirectoriesListTheirEntriesAndFilesAreDescribedAndDeleted)
{
  namespace fs = std::filesystem;
  const fs::path folder = KORUniqueTempFile("file-services");
  fs::create_directories(folder / "sub");
  std::ofstream(folder / "file.txt") << "12345";
  std::ofstream(folder / ".hidden") << "";

  KORDirectory* directory = nullptr;
  ASSERT_EQ(KOROpenDirectory(folder.c_str(), directory), 0);
  std::vector<std::string> names;
  KORUnicodeString name;
  int read = 0;
  while ((read = KORReadDirectory(directory, name)) == 0)
    names.push_back(name.GetText());
  EXPECT_EQ(read, 1);
  EXPECT_EQ(KORCloseDirectory(directory), 0);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".hidden", "file.txt", "sub"}));

  KORFileInfo info;
  ASSERT_EQ(KORGetFileInfo((folder / "file.txt").c_str(), info), 0);
  EXPECT_EQ(info.mode & 0xF000, KORFileInfoRegular);
  EXPECT_EQ(info.size, 5);
  ASSERT_EQ(KORGetFileInfo((folder / "sub").c_str(), info), 0);
  EXPECT_EQ(info.mode & 0xF000, KORFileInfoDirectory);
  EXPECT_EQ(KORGetFileInfo((folder / "missing").c_str(), info), -1);
  EXPECT_EQ(KORGetFileInfo(nullptr, info), -1);

  EXPECT_EQ(KORDeleteFile((folder / "sub").c_str()), -1) << "a folder is no file";
  EXPECT_EQ(KORDeleteFile((folder / "file.txt").c_str()), 0);
  EXPECT_FALSE(fs::exists(folder / "file.txt"));
  EXPECT_EQ(KORDeleteFile((folder / "file.txt").c_str()), -1);

  EXPECT_EQ(KOROpenDirectory((folder / "missing").c_str(), directory), -1);
  EXPECT_EQ(directory, nullptr);
  EXPECT_EQ(KORReadDirectory(nullptr, name), -1);
  EXPECT_EQ(KORCloseDirectory(nullptr), 0);

  KORListValKORUnicodeString drives;
  EXPECT_EQ(KORGetDrivesList(drives), 0);
  ASSERT_EQ(drives.Size(), 1);
  EXPECT_EQ(drives[1].GetText(), "/");
  fs::remove_all(folder);
}
