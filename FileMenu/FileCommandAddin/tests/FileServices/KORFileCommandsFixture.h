#ifndef KORFileCommandsFixture_h
#define KORFileCommandsFixture_h

#include "KORApplicationFrame.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KORFeatureDocument.h"
#include "KORIPersistent.h"
#include "KORSaveLoadError.h"
#include "KORSaveReport.h"
#include "KORSession.h"
#include "KORUniqueTempFile.h"
#include "KORUserEvent.h"
#include "Support/KORSaveMarkOf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// A session, an application frame and a folder of the test's own, with documents of the type "part".
class KORFileCommandsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    KORSession::Delete_Session();
    ASSERT_NE(KORSession::Create_Session("file commands"), nullptr);
    _folder = KORUniqueTempFile(std::string("filecmd-") +
                                testing::UnitTest::GetInstance()->current_test_info()->name()) + "/";
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    _frame = std::make_unique<KORApplicationFrame>();
  }
  void TearDown() override
  {
    EXPECT_TRUE(Loop().GetFailures().empty()) << Loop().GetFailures().front();
    _frame.reset();
    KORSession::Delete_Session();
    std::filesystem::remove_all(_folder);
  }

  KOREventLoop& Loop() const { return _frame->GetEventLoop(); }
  std::string PathOf(const std::string& iName) const { return _folder + iName; }

  // A document never saved.
  static KORFeatureDocument* MakeNew(const std::string& iName, const char* iType = "part")
  {
    auto* document = static_cast<KORFeatureDocument*>(KORDocument::Create(iType, iName.c_str()));
    EXPECT_NE(document, nullptr) << iName;
    return document;
  }
  // A document saved in its file, unchanged since.
  static KORFeatureDocument* MakeSaved(const std::string& iPath, const char* iType = "part")
  {
    KORFeatureDocument* document = MakeNew(iPath, iType);
    if (document)
    {
      EXPECT_EQ(document->Save(), S_OK) << iPath;
    }
    return document;
  }
  static bool Exists(const std::string& iPath) { return std::filesystem::exists(iPath); }
  static std::string Text(const std::string& iPath)
  {
    std::ifstream file(iPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  static void Write(const std::string& iPath, const std::string& iText) { std::ofstream(iPath) << iText; }

  // Each problem of the report as "<key> <parameter>", warnings then errors.
  static std::vector<std::string> Problems(const KORSaveReport& iReport)
  {
    std::vector<std::string> problems;
    for (int i = 0; i < iReport.GetWarningCount(); ++i)
      problems.push_back(Describe(*iReport.GetWarning(i)));
    for (int i = 0; i < iReport.GetErrorCount(); ++i)
      problems.push_back(Describe(*iReport.GetError(i)));
    return problems;
  }
  static std::string Describe(const KORSaveLoadError& iError)
  {
    const char* parameter = iError.GetStringParameter(1);
    return std::string(iError.GetMsgId()) + " " + (parameter ? parameter : "");
  }
  static KORUserEvent Answer(KORUserEvent::Kind iKind) { return KORUserEvent::On("", iKind); }
  // The undo steps done when the document's last save was marked; -1 while none was.
  static int SaveMark(KORDocument* iDocument) { return KORSaveMarkOf(iDocument); }
  // One closed undo step on the document, so that a mark counts it.
  static void AddUndoStep(KORFeatureDocument* iDocument)
  {
    iDocument->OpenUndoStep();
    iDocument->CreateFeature("Pad", "Pad.1");
    iDocument->CloseUndoStep();
  }

  std::string _folder;
  std::unique_ptr<KORApplicationFrame> _frame;
};

#endif
