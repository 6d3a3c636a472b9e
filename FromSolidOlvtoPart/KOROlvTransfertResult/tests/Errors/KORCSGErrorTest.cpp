#include "KORCSGError.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGTrace.h"
#include "KORChildProcess.h"
#include "KORMetaClass.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <fstream>
#include <string>

namespace
{
// A catalog of the conversion in a directory of its own, searched before the installed one; the
// holder forgets its catalog on entry and on exit so that others load the installed one again.
class CSGCatalogDirectory : public ::testing::Test
{
protected:
  void SetUp() override
  {
    KORCSGMsgCatalogs::DeleteCheckMsgCat();
    _directory = KORUniqueTempFile("csgcatalog");
    std::filesystem::create_directories(_directory);
    KORMsgCatalog::AddSearchDirectory(_directory.c_str());
  }
  void TearDown() override
  {
    KORMsgCatalog::ClearSearchDirectories();
    KORCSGMsgCatalogs::DeleteCheckMsgCat();
    std::filesystem::remove_all(_directory);
  }
  void WriteCatalog(const char* iText) const
  {
    std::ofstream(_directory + "/KORCSGCheckMsg.msgcat") << "Impossible = \"" << iText << "\";\n";
  }
  std::string _directory;
};
} // namespace

TEST(CSGError, ImpossibleCarriesItsKeyCatalogPositionAndInstalledText)
{
  try
  {
    KORCSGRaiseImpossible();
    FAIL() << "no error raised";
  }
  catch (const KORInternalError& error)
  {
    EXPECT_STREQ(error.GetMetaObject()->GetClassName(), "KORCSGError");
    EXPECT_STREQ(error.GetMetaObject()->GetBaseMetaObject()->GetClassName(), "KORInternalError");
    EXPECT_STREQ(error.GetMsgId(), "Impossible");
    EXPECT_STREQ(error.GetMsgCatalog(), "KORCSGCheckMsg");
    EXPECT_EQ(error.GetId(), 0u);
    EXPECT_NE(std::string(error.GetFile()).find("KORCSGErrorTest.cpp"), std::string::npos);
    EXPECT_GT(error.GetLine(), 0);
    // The installed catalog gives the text: not the bare key.
    const std::string message = error.GetNLSMessage();
    EXPECT_NE(message.find("cannot go on"), std::string::npos) << message;

    unsigned int length = 99;
    const KORErrDsc* table = nullptr;
    error.GetErrorTable(&length, &table);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(table, KORCSGError::errorTable);

    std::unique_ptr<KORError> clone(error.CloneSelf());
    ASSERT_NE(dynamic_cast<KORCSGError*>(clone.get()), nullptr);
    EXPECT_STREQ(clone->GetMsgId(), "Impossible");
    EXPECT_EQ(clone->GetLine(), error.GetLine());
  }
}

TEST(CSGError, InstalledCatalogHoldsEveryKeyTheServicesBuild)
{
  KORCSGMsgCatalogs::DeleteCheckMsgCat();
  const KORMsgCatalog& catalog = KORCSGMsgCatalogs::GetCheckMsgCat();
  ASSERT_TRUE(catalog.IsLoaded());
  std::vector<std::string> keys = {"Impossible",  "SolidUpdatedKO", "OperationNYI", "UnaryOpError", "UnaryOpNYI",
                                   "BinaryOpNYI", "PrimNYI",        "OtherKONYI",   "TypeNYI",      "GeometryStatusNYI",
                                   "GeometryStatusAsRt", "KOResultGeometry", "BadMacroPrim", "NotSmartSolid"};
  for (const char* kind : {"Line", "Curve", "Plane", "Surface", "Face", "Vol", "Ski", "Sol", "Gal"})
    for (const char* digit : {"1", "2"})
      keys.push_back(std::string("TransferBRep") + kind + digit);
  for (const std::string& key : keys)
    EXPECT_TRUE(catalog.HasKey(key.c_str())) << key;
  // Two string parameters take their places.
  const std::string text = catalog.BuildMessage("TransferBRepSol2", {"BOX.1", "SOLID.7"});
  EXPECT_NE(text.find("BOX.1"), std::string::npos) << text;
  EXPECT_NE(text.find("SOLID.7"), std::string::npos) << text;
}

TEST_F(CSGCatalogDirectory, CatalogLoadsOnceUntilDeleted)
{
  WriteCatalog("first text");
  const KORMsgCatalog& first = KORCSGMsgCatalogs::GetCheckMsgCat();
  EXPECT_EQ(first.BuildMessage("Impossible", {}), "first text");
  WriteCatalog("second text");
  const KORMsgCatalog& again = KORCSGMsgCatalogs::GetCheckMsgCat();
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.BuildMessage("Impossible", {}), "first text");

  KORCSGMsgCatalogs::DeleteCheckMsgCat();
  EXPECT_EQ(KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage("Impossible", {}), "second text");
}

// The switches are read when the library loads: each case in a process of its own.
TEST(CSGTraceSwitches, DebugSwitchFollowsTheEnvironmentAndTraceWritesOnlyWhenActive)
{
  const KORTestEnvironment debug{{"CSGDEBUG", "1"}};
  const KORChildRun run = KORRunInChildProcess([] {
    EXPECT_EQ(CSGDebugOn, 1);
    EXPECT_EQ(CSGTraceOn, 0);
    CSGTrace.traput("hidden line\n");
    std::fflush(stdout);
    CSGTrace.SetActive(1);
    CSGTrace.traput("shown line\n");
    std::fflush(stdout);
  });
  EXPECT_TRUE(run.Passed()) << run.Report();
  EXPECT_EQ(run.out.find("hidden line"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("shown line"), std::string::npos) << run.out;
}

TEST(CSGTraceSwitches, DebugSwitchIsOffWithoutTheVariable)
{
  const KORTestEnvironment debug{{"CSGDEBUG", nullptr}};
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] { EXPECT_EQ(CSGDebugOn, 0); });
}
