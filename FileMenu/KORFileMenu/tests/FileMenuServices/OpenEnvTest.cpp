#include "KORSettingRepository.h"
#include "KORSettingsFolder.h"
#include "KORString.h"
#include "OpenEnv.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace
{
// The open environment and its inputs of a test's own: no environment, an empty folder, no
// "OpenDirectory", settings in a folder of the test; all back as they were afterwards.
class OpenEnvTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    OpenEnv::DeleteEnv();
    ClearDir();
  }
  void TearDown() override
  {
    OpenEnv::DeleteEnv();
    ClearDir();
  }
  static void ClearDir()
  {
    OpenEnv* env = OpenEnv::CreateEnv();
    KORUnicodeString empty;
    env->ModifDir(empty);
    OpenEnv::DeleteEnv();
  }
  static void SetLinkPath(const char* iValue)
  {
    KORSettingRepository* repository = KORSettingRepository::GetRepository("SymbolicLinks");
    ASSERT_NE(repository, nullptr);
    repository->WriteSetting("FileLinkPath", KORString(iValue));
    ASSERT_EQ(repository->SaveRepository(), 1);
  }

  KORSettingsFolder _settings{"open-env"};
  const KORTestEnvironment _environment{{"OpenDirectory", nullptr}};
};
} // namespace

TEST_F(OpenEnvTest, StartsInTheFirstSearchFolderElseTheEnvironmentVariable)
{
  struct Case
  {
    const char* linkPath; // null: no setting
    const char* variable; // null: unset
    const char* expected;
  };
  const Case cases[] = {
    {"/first/dir;/second/dir", "/from/variable", "/first/dir"},
    {";/after/empty", nullptr, "/after/empty"},
    {"/only", nullptr, "/only"},
    {nullptr, "/from/variable", "/from/variable"},
    {"", "/from/variable", "/from/variable"},
    {nullptr, nullptr, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.expected);
    KORSettingRepository* repository = KORSettingRepository::GetRepository("SymbolicLinks");
    repository->RemoveSetting("FileLinkPath");
    if (c.linkPath)
      SetLinkPath(c.linkPath);
    const KORTestEnvironment variable({{"OpenDirectory", c.variable}});
    EXPECT_EQ(OpenEnv::GetEnv(), nullptr) << "GetEnv never makes one";
    OpenEnv* env = OpenEnv::CreateEnv();
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(OpenEnv::GetEnv(), env);
    EXPECT_EQ(env->GetDir()->GetText(), c.expected);
    OpenEnv::DeleteEnv();
    ClearDir();
  }
}

TEST_F(OpenEnvTest, TheRememberedFolderWinsAndOutlivesTheEnvironment)
{
  SetLinkPath("/from/settings");
  OpenEnv* env = OpenEnv::CreateEnv();
  KORUnicodeString chosen("/chosen by the user");
  env->ModifDir(chosen);
  EXPECT_EQ(OpenEnv::CreateEnv(), env) << "one environment: a second call loses nothing";
  EXPECT_EQ(env->GetDir()->GetText(), "/chosen by the user");

  OpenEnv::DeleteEnv();
  EXPECT_EQ(OpenEnv::GetEnv(), nullptr);
  EXPECT_EQ(OpenEnv::CreateEnv()->GetDir()->GetText(), "/chosen by the user");
}
