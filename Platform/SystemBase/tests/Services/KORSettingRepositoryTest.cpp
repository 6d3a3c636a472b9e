#include "KORSaveFaultInjection.h"
#include "KORSettingRepository.h"
#include "KORSettingsFolder.h"
#include "KORString.h"
#include "KORUnicodeString.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
std::string SettingFileText(const std::string& iPath)
{
  std::ifstream file(iPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
} // namespace

TEST(KORSettingRepositoryTest, SavedValuesComeBackTypedFromTheFile)
{
  const KORSettingsFolder folder("settings-round-trip");
  KORSettingRepository* repository = KORSettingRepository::GetRepository("RoundTrip");
  ASSERT_NE(repository, nullptr);
  EXPECT_EQ(KORSettingRepository::GetRepository("RoundTrip"), repository);
  // Texts that the line format must escape, and UTF-8 kept byte for byte.
  const std::string awkward = "a\tb\\n;c\r\nd \xC3\xA9\xE2\x82\xAC";
  EXPECT_EQ(repository->WriteSetting("FileLinkPath", KORString("/one;/two")), 1);
  EXPECT_EQ(repository->WriteSetting("key\twith\ntabs", KORUnicodeString(awkward)), 1);
  EXPECT_EQ(repository->WriteSetting("TimeRollSetting", -1800000), 1);
  EXPECT_EQ(repository->WriteSetting("Ratio", 0.1), 1);
  EXPECT_EQ(repository->WriteSetting("", 1), 0);
  EXPECT_EQ(repository->WriteSetting(nullptr, 1), 0);
  ASSERT_EQ(repository->SaveRepository(), 1);

  repository->WriteSetting("Unsaved", 3);
  repository->Reload();
  EXPECT_FALSE(repository->IsPresent("Unsaved"));
  KORString path;
  KORUnicodeString text;
  int integer = 0;
  double real = 0.;
  EXPECT_EQ(repository->ReadSetting("FileLinkPath", path), 1);
  EXPECT_EQ(path.GetText(), "/one;/two");
  EXPECT_EQ(repository->ReadSetting("key\twith\ntabs", text), 1);
  EXPECT_EQ(text.GetText(), awkward);
  EXPECT_EQ(repository->ReadSetting("TimeRollSetting", integer), 1);
  EXPECT_EQ(integer, -1800000);
  EXPECT_EQ(repository->ReadSetting("Ratio", real), 1);
  EXPECT_EQ(real, 0.1);
  EXPECT_TRUE(repository->IsPresent("FileLinkPath", "KORString"));
  EXPECT_FALSE(repository->IsPresent("FileLinkPath", "int"));

  // A value of another type, or no value, leaves the output as it was.
  integer = 7;
  EXPECT_EQ(repository->ReadSetting("FileLinkPath", integer), 0);
  EXPECT_EQ(repository->ReadSetting("Missing", integer), 0);
  EXPECT_EQ(integer, 7);

  // Another folder holds other values; the same object reads them.
  {
    const KORSettingsFolder other("settings-other");
    EXPECT_FALSE(repository->IsPresent("FileLinkPath"));
  }
  EXPECT_TRUE(repository->IsPresent("FileLinkPath"));
}

TEST(KORSettingRepositoryTest, BadLinesAndNamesLoseNothingElse)
{
  const KORSettingsFolder folder("settings-bad-lines");
  std::ofstream(folder.Path() + "/Damaged.txt", std::ios::binary)
    << "good\tint\t12\r\n"
    << "no tabs at all\n"
    << "bad\tint\t12x\n"
    << "huge\tint\t99999999999999999999\n"
    << "kind\tunknown\tv\n"
    << "cut\tKORString\tend\\\n"
    << "four\tKORString\ta\tb\n"
    << "\tKORString\tnameless\n"
    << "last\tKORString\tno line end";
  KORSettingRepository* repository = KORSettingRepository::GetRepository("Damaged");
  ASSERT_NE(repository, nullptr);
  int good = 0;
  KORString last;
  EXPECT_EQ(repository->ReadSetting("good", good), 1);
  EXPECT_EQ(good, 12);
  EXPECT_EQ(repository->ReadSetting("last", last), 1);
  EXPECT_EQ(last.GetText(), "no line end");
  for (const char* refused : {"bad", "huge", "kind", "cut", "four", ""})
    EXPECT_FALSE(repository->IsPresent(refused)) << refused;

  for (const char* name : {"", "..", ".", "a/b", "..\\x", "a b"})
    EXPECT_EQ(KORSettingRepository::GetRepository(name), nullptr) << name;
  EXPECT_EQ(KORSettingRepository::GetRepository(nullptr), nullptr);
}

TEST(KORSettingRepositoryTest, AFailedSaveKeepsTheFormerFileAndRollbackTheCommittedValues)
{
  const KORSettingsFolder folder("settings-failed-save");
  KORSettingRepository* repository = KORSettingRepository::GetRepository("Failing");
  ASSERT_NE(repository, nullptr);
  repository->WriteSetting("SaveAllBehaviour", KORString("1"));
  ASSERT_EQ(repository->SaveRepository(), 1);
  const std::string file = folder.Path() + "/Failing.txt";
  const std::string saved = SettingFileText(file);
  ASSERT_FALSE(saved.empty());
  repository->Commit();

  repository->WriteSetting("SaveAllBehaviour", KORString("0"));
  {
    const KORSaveFaultInjection fault(KORSaveStep::Rename, EIO, file.c_str());
    EXPECT_EQ(repository->SaveRepository(), -EIO);
  }
  EXPECT_EQ(SettingFileText(file), saved);
  repository->Rollback();
  KORString value;
  repository->ReadSetting("SaveAllBehaviour", value);
  EXPECT_EQ(value.GetText(), "1");

  // Without a folder nothing is saved, and the values stay in the repository.
  const std::string former = KORSettingRepository::GetFolder();
  KORSettingRepository::SetFolder("");
  repository->WriteSetting("Kept", 1);
  EXPECT_EQ(repository->SaveRepository(), 0);
  EXPECT_TRUE(repository->IsPresent("Kept"));
  KORSettingRepository::SetFolder(former.c_str());
}
