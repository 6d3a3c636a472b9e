#ifndef SavAsTestFixture_h
#define SavAsTestFixture_h

#include "KORApplicationFrame.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KOREventSubscriber.h"
#include "KORFeatureDocument.h"
#include "KORNotification.h"
#include "KORSession.h"
#include "KORUniqueTempFile.h"
#include "KORUserEvent.h"
#include "SavAsBoxDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// What the Save As dialog and command told those who listen.
class SavAsOutcomeLog : public KOREventSubscriber
{
public:
  std::vector<std::string> outcomes;
  void Listen(KOREventSubscriber* iPublisher, const char* iEvent, const char* iTag)
  {
    AddCallbackFunction(iPublisher, iEvent, [this, iTag](auto...) { outcomes.push_back(iTag); }, nullptr);
  }
  void ListenTo(SavAsBoxDialog* iDialog)
  {
    Listen(iDialog, iDialog->GetSavedNotification()->GetName(), "saved");
    Listen(iDialog, iDialog->GetCancelledNotification()->GetName(), "cancelled");
  }
};

// A session, an application frame and a folder of the test's own.
class SavAsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    KORSession::Delete_Session();
    ASSERT_NE(KORSession::Create_Session("save as"), nullptr);
    _folder = KORUniqueTempFile(std::string("saveas-") + testing::UnitTest::GetInstance()->current_test_info()->name()) + "/";
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    _frame = std::make_unique<KORApplicationFrame>();
  }
  void TearDown() override
  {
    _frame.reset();
    KORSession::Delete_Session();
    std::filesystem::remove_all(_folder);
  }

  KOREventLoop& Loop() const { return _frame->GetEventLoop(); }
  std::string PathOf(const std::string& iName) const { return _folder + iName; }

  static KORFeatureDocument* Make(const std::string& iPath, const char* iType = "SavAsPart")
  {
    auto* document = static_cast<KORFeatureDocument*>(KORDocument::Create(iType, iPath.c_str()));
    EXPECT_NE(document, nullptr) << iPath;
    return document;
  }
  // The user's OK in a file dialog with the file and the filter chosen.
  static KORUserEvent Chosen(const std::string& iPath, int iFilter = 0)
  {
    KORUserEvent event = KORUserEvent::On("", KORUserEvent::OK);
    event.files = {iPath};
    event.filterIndex = iFilter;
    return event;
  }
  static KORUserEvent Answer(KORUserEvent::Kind iKind) { return KORUserEvent::On("", iKind); }
  static std::vector<unsigned char> Bytes(const std::string& iPath)
  {
    std::ifstream file(iPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  static void Write(const std::string& iPath, const std::string& iText) { std::ofstream(iPath, std::ios::binary) << iText; }
  std::vector<std::string> QuestionNames() const
  {
    std::vector<std::string> names;
    for (const KOREventLoop::Question& question : Loop().GetQuestions())
      names.push_back(question.name);
    return names;
  }

  std::string _folder;
  std::unique_ptr<KORApplicationFrame> _frame;
};

#endif
