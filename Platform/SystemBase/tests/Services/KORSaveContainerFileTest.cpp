#include "KORCrc32.h"
#include "KORFileAccess.h"
#include "KORFileAccessDenial.h"
#include "KORSaveContainerFile.h"
#include "KORSaveFaultInjection.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

std::string DurableBytesOf(const fs::path& iPath)
{
  std::ifstream file(iPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> DurableNamesIn(const fs::path& iFolder)
{
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(iFolder))
    names.push_back(entry.path().filename().string());
  return names;
}

// Bytes of every value, larger than the write buffer so that both the buffered and the direct
// writes are taken.
std::string DurablePayload()
{
  std::string bytes;
  for (int i = 0; i < 200000; ++i)
    bytes.push_back(static_cast<char>((i * 7919) % 256));
  return bytes;
}

class KORSaveContainerFileTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    _folder = KORUniqueTempFile("durable-save");
    fs::create_directories(_folder);
    _target = _folder / "doc.bin";
    std::ofstream(_target, std::ios::binary) << "previous";
  }
  void TearDown() override { fs::remove_all(_folder); }

  int Save(const fs::path& iPath, const std::string& iBytes)
  {
    return KORSaveContainerFile(iPath.c_str(), [&](std::ostream& ioFile) {
      ++_writes;
      // A character, a small piece, then the rest at once: both ways into the file.
      const std::size_t head = std::min<std::size_t>(iBytes.size(), 10);
      if (head > 0)
        ioFile.put(iBytes[0]);
      ioFile.write(iBytes.data() + std::min<std::size_t>(head, 1), static_cast<std::streamsize>(head) - (head > 0));
      ioFile.write(iBytes.data() + head, static_cast<std::streamsize>(iBytes.size() - head));
    });
  }

  fs::path _folder;
  fs::path _target;
  int _writes = 0;
};
} // namespace

TEST_F(KORSaveContainerFileTest, AFailureAtAnyStepLeavesTheOldFileAndNoTemporary)
{
  struct Case
  {
    const char* what;
    KORSaveStep step;
    int error;
    std::size_t bytesBefore;
  };
  const Case cases[] = {
    {"write", KORSaveStep::Write, EIO, 0},
    {"full disk in the buffered part", KORSaveStep::Write, ENOSPC, 5},
    {"full disk in the large block", KORSaveStep::Write, ENOSPC, 150000},
    {"sync", KORSaveStep::Sync, EIO, 0},
    {"rename", KORSaveStep::Rename, EXDEV, 0},
    {"folder sync after the rename", KORSaveStep::SyncFolder, EIO, 0},
  };
  const std::string payload = DurablePayload();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const KORSaveFaultInjection fault(c.step, c.error, _target.c_str(), c.bytesBefore);
    EXPECT_EQ(Save(_target, payload), c.error);
    EXPECT_EQ(fault.GetFailureCount(), 1);
    EXPECT_EQ(DurableBytesOf(_target), "previous");
    EXPECT_EQ(DurableNamesIn(_folder), std::vector<std::string>{"doc.bin"});
  }
  // Without the faults the same save goes through, twice to the same bytes.
  ASSERT_EQ(Save(_target, payload), 0);
  EXPECT_EQ(DurableBytesOf(_target), payload);
  ASSERT_EQ(Save(_target, payload), 0);
  EXPECT_EQ(DurableBytesOf(_target), payload);
  EXPECT_EQ(DurableNamesIn(_folder), std::vector<std::string>{"doc.bin"});
}

TEST_F(KORSaveContainerFileTest, AFaultNamingAnotherFileLeavesThisSaveAlone)
{
  const KORSaveFaultInjection fault(KORSaveStep::Sync, EIO, (_folder / "other.bin").c_str());
  EXPECT_EQ(Save(_target, "new bytes"), 0);
  EXPECT_EQ(DurableBytesOf(_target), "new bytes");
  EXPECT_EQ(fault.GetFailureCount(), 0);
  // Named through another spelling of the same path, the fault applies.
  const KORSaveFaultInjection named(KORSaveStep::Rename, EIO, (_folder / "." / "doc.bin").c_str());
  EXPECT_EQ(Save(_target, "third"), EIO);
  EXPECT_EQ(DurableBytesOf(_target), "new bytes");
}

TEST_F(KORSaveContainerFileTest, ARefusedTargetIsRefusedBeforeAnythingIsWritten)
{
  const fs::path fresh = _folder / "fresh.bin";
  struct Case
  {
    const char* what;
    fs::path denied;
    fs::path saved;
  };
  const Case cases[] = {{"read-only file", _target, _target}, {"read-only folder", _folder, fresh}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const KORFileAccessDenial denial(c.denied.c_str(), 2);
    EXPECT_EQ(Save(c.saved, "new bytes"), EACCES);
    EXPECT_EQ(_writes, 0) << "nothing was asked to write";
    EXPECT_EQ(DurableBytesOf(_target), "previous");
    EXPECT_EQ(DurableNamesIn(_folder), std::vector<std::string>{"doc.bin"});
  }
  // Denied reading only, or once the denial is gone, the save replaces the file whatever its mode.
  fs::permissions(_target, fs::perms::owner_read);
  const KORFileAccessDenial readDenied(_target.c_str(), 4);
  EXPECT_EQ(Save(_target, "new bytes"), 0);
  EXPECT_EQ(DurableBytesOf(_target), "new bytes");
  EXPECT_EQ(fs::status(_target).permissions(), fs::perms::owner_read);
}

TEST_F(KORSaveContainerFileTest, AnErrorOfTheWriterPassesOnAndLeavesNothing)
{
  EXPECT_THROW((void)KORSaveContainerFile(_target.c_str(),
                                          [](std::ostream& ioFile) {
                                            ioFile << "half";
                                            throw std::runtime_error("writer");
                                          }),
               std::runtime_error);
  EXPECT_EQ(DurableBytesOf(_target), "previous");
  EXPECT_EQ(DurableNamesIn(_folder), std::vector<std::string>{"doc.bin"});
  EXPECT_EQ(KORSaveContainerFile(nullptr, [](std::ostream&) {}), ENOENT);
  EXPECT_EQ(KORSaveContainerFile("", [](std::ostream&) {}), ENOENT);
}

TEST(KORFileAccessTest, AnswersTheSystemUnlessADenialHoldsThePath)
{
  const fs::path folder = KORUniqueTempFile("file-access");
  fs::create_directories(folder);
  const fs::path file = folder / "f";
  std::ofstream(file) << "x";
  const fs::path missing = folder / "missing";
  {
    const KORFileAccessDenial denial((folder / ".." / folder.filename() / "f").c_str(), 2);
    struct Case
    {
      fs::path path;
      int mode;
      int expected;
    };
    const Case cases[] = {
      {file, 0, 0},  {file, 4, 0},     {file, 2, -1},   {file, 6, -1}, {folder, 2, 0},
      {missing, 0, -1}, {missing, 4, -1}, {file, 8, -1}, {file, -1, -1},
    };
    for (const Case& c : cases)
      EXPECT_EQ(KORFileAccess(c.path.c_str(), c.mode), c.expected) << c.path << " mode " << c.mode;
    EXPECT_EQ(KORFileAccess(nullptr, 0), -1);
  }
  EXPECT_EQ(KORFileAccess(file.c_str(), 2), 0) << "the denial ended with its object";
  fs::remove_all(folder);
}

TEST(KORCrc32Test, GivesTheCheckValuesOfZipFilesAndContinuesAcrossPieces)
{
  const std::string digits = "123456789";
  const auto* data = reinterpret_cast<const unsigned char*>(digits.data());
  EXPECT_EQ(KORCrc32(data, digits.size()), 0xCBF43926u);
  EXPECT_EQ(KORCrc32(nullptr, 0), 0u);
  const std::string fox = "The quick brown fox jumps over the lazy dog";
  const auto* text = reinterpret_cast<const unsigned char*>(fox.data());
  EXPECT_EQ(KORCrc32(text, fox.size()), 0x414FA339u);
  for (std::size_t cut = 0; cut <= fox.size(); cut += 7)
    EXPECT_EQ(KORCrc32(text + cut, fox.size() - cut, KORCrc32(text, cut)), 0x414FA339u) << cut;
}
