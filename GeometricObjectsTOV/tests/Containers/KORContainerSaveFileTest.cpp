#include "Support/KORCurveTestSupport.h"
#include "KORChildProcess.h"
#include "KORFileAccessDenial.h"
#include "KORSaveFaultInjection.h"
#include "KORUniqueTempFile.h"

#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMathPoint.h"
#include "KORTOVContainer.h"
#include "KORTOVDebug.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

namespace
{
namespace fs = std::filesystem;

std::string SavedContentOf(std::istream& ioFile)
{
  return std::string(std::istreambuf_iterator<char>(ioFile), std::istreambuf_iterator<char>());
}

std::string SavedContentOf(const fs::path& iPath)
{
  std::ifstream file(iPath, std::ios::binary);
  return SavedContentOf(file);
}

std::vector<std::string> SavedNamesIn(const fs::path& iFolder)
{
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(iFolder))
    names.push_back(entry.path().filename().string());
  return names;
}

// A container of the entry points holding a few lines, saved by file name into a folder of its own.
class KORContainerSaveFileTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    _factory = KORCreateTOVContainer(0.001);
    ASSERT_NE(_factory, nullptr);
    AddLines(3);
    _folder = KORUniqueTempFile("container-save");
    fs::create_directories(_folder);
  }
  void TearDown() override
  {
    KORCloseTOVContainer(_factory);
    fs::remove_all(_folder);
  }

  void AddLines(int iCount)
  {
    for (int i = 0; i < iCount; ++i)
      _factory->CreateLine(KORMathPoint(i, 0, 0), KORMathPoint(i, 1, 2));
  }
  void Save(const fs::path& iPath) const
  {
    KORTOVDebug::Save(_factory, iPath.c_str(), KORTOVContainer::KORTOVWriteAll);
  }
  std::string Bytes() const
  {
    std::stringstream stream;
    KORSaveTOVContainer(_factory, stream);
    return stream.str();
  }

  KORGeoFactory* _factory = nullptr;
  fs::path _folder;
};
} // namespace

TEST_F(KORContainerSaveFileTest, FailedSavesRaiseWithTheFileName)
{
  std::ofstream(_folder / "plain") << "x";
  const fs::path cases[] = {_folder / "missing" / "c.ncgm", _folder / "plain" / "c.ncgm", _folder, "/dev/full"};
  for (const fs::path& path : cases)
  {
    const KORRaised raised = KORRaisedBy([&] { Save(path); });
    EXPECT_EQ(raised.key, "GeoObIntContainerNotSaved") << path;
    EXPECT_EQ(raised.text, path.string());
  }
  EXPECT_EQ(SavedNamesIn(_folder), std::vector<std::string>{"plain"}) << "nothing is left beside";

  std::stringstream failed;
  failed.setstate(std::ios::badbit);
  EXPECT_EQ(KORRaisedBy([&] { KORSaveTOVContainer(_factory, failed); }).key, "GeoObIntContainerNotSaved");
}

TEST_F(KORContainerSaveFileTest, ASaveReplacesTheFileWholeAndKeepsItsPermissions)
{
  const fs::path path = _folder / "c.ncgm";
  std::ofstream(path) << "previous";
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::ifstream previous(path, std::ios::binary);

  Save(path);
  EXPECT_EQ(SavedContentOf(path), Bytes());
  EXPECT_EQ(SavedContentOf(previous), "previous") << "the old file was replaced, not written over";
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(SavedNamesIn(_folder), std::vector<std::string>{"c.ncgm"});

  KORGeoFactory* loaded = nullptr;
  KORTOVDebug::Load(path.c_str(), loaded);
  ASSERT_NE(loaded, nullptr);
  std::stringstream again;
  KORSaveTOVContainer(loaded, again);
  KORCloseTOVContainer(loaded);
  EXPECT_EQ(again.str(), Bytes());
}

// A save that cannot finish (here the file size limit plays the full disk) leaves the previous file.
TEST_F(KORContainerSaveFileTest, AFailedSaveLeavesThePreviousFileWhole)
{
  // The file size limit holds for the whole process.
  KOR_TEST_IN_CHILD_PROCESS();
  const fs::path path = _folder / "c.ncgm";
  std::ofstream(path) << "previous";
  AddLines(200);
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{1000, 1000};
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_EQ(KORRaisedBy([&] { Save(path); }).key, "GeoObIntContainerNotSaved");
  EXPECT_EQ(SavedContentOf(path), "previous");
  EXPECT_EQ(SavedNamesIn(_folder), std::vector<std::string>{"c.ncgm"});
}

// The container saves go through the durable write: its refusals and injected faults reach them.
TEST_F(KORContainerSaveFileTest, ARefusedOrFailedDurableWriteRaisesAndKeepsTheFile)
{
  const fs::path path = _folder / "c.ncgm";
  std::ofstream(path) << "previous";
  {
    const KORFileAccessDenial denial(path.c_str(), 2);
    EXPECT_EQ(KORRaisedBy([&] { Save(path); }).key, "GeoObIntContainerNotSaved");
  }
  {
    const KORSaveFaultInjection fault(KORSaveStep::Sync, EIO, path.c_str());
    EXPECT_EQ(KORRaisedBy([&] { Save(path); }).key, "GeoObIntContainerNotSaved");
    EXPECT_EQ(fault.GetFailureCount(), 1);
  }
  EXPECT_EQ(SavedContentOf(path), "previous");
  EXPECT_EQ(SavedNamesIn(_folder), std::vector<std::string>{"c.ncgm"});
  Save(path);
  EXPECT_EQ(SavedContentOf(path), Bytes());
}

TEST_F(KORContainerSaveFileTest, DevicesAreWrittenInPlace)
{
  Save("/dev/null");
  struct stat status = {};
  ASSERT_EQ(stat("/dev/null", &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode));
}
