#include "KORFileMenuNames.h"
#include "Support/KORFileMenuTraceOn.h"
#include "KORUnicodeString.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

TEST(KORFileMenuNamesTest, ExploseDropsTheLastExtensionAndImploseJoinsItBack)
{
  const std::string longFolder = "/" + std::string(280, 'f') + "/";
  struct Case
  {
    std::string path;
    std::string name;
    std::string directory;
    std::string extension;
  };
  const Case cases[] = {
    {"a.b.c", "a.b", "", "c"},
    {"/work/docs/Part1.part", "Part1", "/work/docs/", "part"},
    {"C:\\Models\\v1.2\\Box.part", "Box", "C:\\Models\\v1.2\\", "part"},
    {"D:\\mixed/dir\\x.y", "x", "D:\\mixed/dir\\", "y"},
    {longFolder + std::string(300, 'n') + ".product", std::string(300, 'n'), longFolder, "product"},
  };
  for (const Case& c : cases)
  {
    KORUnicodeString path(c.path), name("stale"), directory("stale");
    ExploseUnicodeName(path, name, directory);
    EXPECT_EQ(name.GetText(), c.name) << c.path;
    EXPECT_EQ(directory.GetText(), c.directory) << c.path;
    KORUnicodeString extension(c.extension), joined;
    ImploseUnicodeName(extension, name, directory, joined);
    EXPECT_EQ(joined.GetText(), c.path);
  }
  // A name that begins with its only dot becomes empty; a name without a dot stays whole.
  const std::pair<const char*, const char*> names[] = {{"/d/.hidden", ""}, {"/d/plain", "plain"}, {"", ""}};
  for (const auto& [path, expected] : names)
  {
    KORUnicodeString full(path), name, directory;
    ExploseUnicodeName(full, name, directory);
    EXPECT_EQ(name.GetText(), expected) << path;
  }
  // The path may be one of its own outputs.
  KORUnicodeString same("/d/e/f.g"), directory;
  ExploseUnicodeName(same, same, directory);
  EXPECT_EQ(same.GetText(), "f");
  EXPECT_EQ(directory.GetText(), "/d/e/");
}

TEST(KORFileMenuNamesTest, PathPiecesAndLastPositions)
{
  struct PathCase
  {
    const char* path;
    const char* directory; // GetPath, from an output holding "kept"
    const char* onlyPath;  // GetOnlyPath
  };
  const PathCase cases[] = {
    {"C:\\a\\b.txt", "C:\\a\\", "C:\\a\\b.txt"}, {"/a/b/", "/a/b/", "/a/b"},  {"C:\\a\\", "C:\\a\\", "C:\\a"},
    {"name.txt", "kept", "name.txt"},          {"/", "/", "/"},            {"//", "//", "/"},
    {"", "kept", ""},
  };
  for (const PathCase& c : cases)
  {
    KORUnicodeString path(c.path), directory("kept");
    GetPath(path, directory);
    EXPECT_EQ(directory.GetText(), c.directory) << c.path;
    GetOnlyPath(path);
    EXPECT_EQ(path.GetText(), c.onlyPath) << c.path;
  }

  KORUnicodeString reference("C:\\work\\main.product"), other("/elsewhere/part2.part"), result("stale");
  ReplaceName(reference, other, result);
  EXPECT_EQ(result.GetText(), "C:\\work\\part2.part");
  KORUnicodeString bare("main.product");
  ReplaceName(bare, other, result);
  EXPECT_EQ(result.GetText(), "part2.part");

  struct Position
  {
    const char* text;
    const char* pattern;
    int expected;
  };
  const Position positions[] = {{"a.b.c", ".", 4}, {"abc", "x", 0}, {"aaa", "aa", 2}, {"abc", "", 0}, {"", "a", 0},
                                {"x\\y\\z", "\\", 4}};
  for (const Position& p : positions)
  {
    KORUnicodeString text(p.text);
    EXPECT_EQ(FindLastPosition(text, p.pattern), p.expected) << p.text << " / " << p.pattern;
  }
}

TEST(KORFileMenuNamesTest, ExistenceAsksTheDiskOnlyForFileNames)
{
  const std::filesystem::path file = KORUniqueTempFile("exist-name.part");
  std::ofstream(file) << "x";
  struct Case
  {
    std::string path;
    short expected;
  };
  const Case cases[] = {
    {file.string(), 1},
    {file.string() + ".missing", 0},
    {"ISTO:" + file.string() + ".missing", 1},
    {"C:\\nowhere\\ISTO:\\x", 1},
    {"http://" + file.string(), 0},
    {"", 0},
  };
  KORFileMenuTraceOn trace;
  for (const Case& c : cases)
  {
    KORUnicodeString path(c.path);
    EXPECT_EQ(ExistUnicodeName(path), c.expected) << c.path;
  }
  std::string expected;
  for (int i = 0; i < 6; ++i)
    expected += "==> ExistUnicodeName\n";
  EXPECT_EQ(trace.Text(), expected);
  std::filesystem::remove(file);
}
