#ifndef KORAutosaveFixture_h
#define KORAutosaveFixture_h

#include "KORApplicationFrame.h"
#include "KORBindParameters.h"
#include "KORChildProcess.h"
#include "KORCommand.h"
#include "KORCommandHeader.h"
#include "KORDocument.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORIPersistent.h"
#include "KORISpecAttrKey.h"
#include "KORSessionExtension.h"
#include "KORSettingRepository.h"
#include "KORSpecAttrKind.h"
#include "KORGetAppArgFM.h"
#include "KORRoll.h"
#include "KORSession.h"
#include "KORSettingsFolder.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// A roll work space and settings of the test's own, no session, autosave's environment switch off;
// the default commands "FileNew" and "SelectActiveObjectBatch" are counted, not run. The roll files
// come from a child process that rolls its work in and dies.
class KORAutosaveFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    KORSession::Delete_Session();
    _workSpace = KORUniqueTempFile("roll-ws");
    std::filesystem::create_directories(_workSpace);
    KORRoll::CreateMain(_workSpace.c_str());
    Started().clear();
  }
  void TearDown() override
  {
    _frame.reset();
    KORSession::Delete_Session();
    KORRoll::DeleteMain();
    KORSetAppArgsFM({});
    KORBindParameters::ResetDefault();
    std::error_code ignored;
    std::filesystem::remove_all(_workSpace, ignored);
  }

  // The names the default commands were started under, in order.
  static std::vector<std::string>& Started()
  {
    static std::vector<std::string> started;
    return started;
  }
  // A command that only records that it was started.
  class Recorded : public KORCommand
  {
  public:
    explicit Recorded(const char* iName) : KORCommand(iName, 0) { Started().push_back(iName); }
    KORStatusChangeRC Activate(KORCommand*, KORNotification*) override
    {
      RequestDelayedDestruction();
      return 0;
    }
  };

  // The work in progress of the child: a part with features, a product linking it, a drawing never
  // saved; each with a property set and a storage, some changed since their last save.
  static void KORAutosaveMakeWork()
  {
    auto* part = static_cast<KORFeatureDocument*>(KORDocument::Create("Part", "/models/a.part"));
    auto* product = static_cast<KORFeatureDocument*>(KORDocument::Create("Product", "/models/b.product"));
    auto* drawing = static_cast<KORFeatureDocument*>(KORDocument::Create("Drawing", "Drawing1"));
    ASSERT_TRUE(part && product && drawing);
    for (int i = 0; i < 3; ++i)
    {
      KORFeature* pad = part->CreateFeature("Pad", ("Pad." + std::to_string(i + 1)).c_str());
      pad->AddAttribute("Depth", tk_double, 0);
      pad->AddAttribute("Sketch", tk_string, 0);
      KORISpecAttrKey* depth = pad->GetAttrKey("Depth");
      KORISpecAttrKey* sketch = pad->GetAttrKey("Sketch");
      pad->SetDouble(depth, 2.5 * i - 1.0 / 3.0, 0);
      pad->SetString(sketch, KORUnicodeString("sketch \t\n" + std::to_string(i)), 0);
      depth->Release();
      sketch->Release();
    }
    product->CreateFeature("Component", "a");
    product->AddLink(part);
    part->GetPropertySet("Summary")["Author"] = {'m', 'e', 0, 255};
    drawing->GetStorage("Sheet.1").data = {1, 2, 3, 0, 9};
    part->SetSaveFlag(1);
    product->SetSaveFlag(1);
    product->SetDirty(0);
    part->SetDirty(1);
    drawing->SetDirty(1);
    drawing->SetReadOnly(1);
    // The part and the product were edited; the drawing was not.
    part->SetClsIdEditor(IID_KORIPersistent);
    product->SetClsIdEditor(IID_KORIPersistent);
  }

  static std::string KORAutosaveHex(const std::vector<unsigned char>& iBytes)
  {
    std::string text;
    char digits[3];
    for (unsigned char byte : iBytes)
    {
      std::snprintf(digits, sizeof digits, "%02x", byte);
      text += digits;
    }
    return text;
  }

  // What a document is: its name, type, flags and the bytes of its file.
  static std::string KORAutosaveDescribe(KORDocument* iDocument)
  {
    std::ostringstream text;
    text << iDocument->StorageName() << ' ' << iDocument->GetType() << ' ' << iDocument->DocReadOnly()
         << iDocument->IsSaved() << iDocument->IsDirty() << ' '
         << KORAutosaveHex(static_cast<KORFeatureDocument*>(iDocument)->SaveToBytes());
    return text.str();
  }

  // The child: makes the work under a starter document, rolls the session in and dies. The folders its
  // own fixture made go first, since nothing of it ends.
  static void KORAutosaveRollInAndDie(const char* iWorkSpace, const std::filesystem::path& iOwnWorkSpace)
  {
    std::filesystem::remove_all(iOwnWorkSpace);
    std::filesystem::remove_all(KORSettingRepository::GetFolder());
    KORRoll::CreateMain(iWorkSpace);
    KORSession::Create_Session("work");
    KORApplicationFrame frame;
    const std::vector<KORDocument*>& started = KORSession::GetPtrSession()->ListDocuments();
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(started.front()->GetType(), "starter") << "a session with a roll work space starts with its starter";
    ASSERT_EQ(started.front()->StorageName(), std::string(iWorkSpace) + "/DOC1.starter");
    KORAutosaveMakeWork();
    KORSessionExtension::Register();
    KORSessionExtension extension;
    ASSERT_EQ(extension.Rollin(), 0);
    EXPECT_EQ(frame.GetMessage(0).GetText(), "Autosave");
    for (KORDocument* document : KORSession::GetPtrSession()->ListDocuments())
      if (document->GetType() != "starter")
        std::printf("%s\n", KORAutosaveDescribe(document).c_str());
    std::fflush(stdout);
    std::abort();
  }

  // The documents of the session but the starter, described.
  static std::vector<std::string> KORAutosaveSessionWork()
  {
    std::vector<std::string> described;
    if (KORSession* session = KORSession::GetPtrSession())
      for (KORDocument* document : session->ListDocuments())
        if (document->GetType() != "starter")
          described.push_back(KORAutosaveDescribe(document));
    return described;
  }

  static std::vector<std::string> KORAutosaveLines(const std::string& iText)
  {
    std::vector<std::string> lines;
    std::istringstream in(iText);
    for (std::string line; std::getline(in, line);)
      if (!line.empty())
        lines.push_back(line);
    return lines;
  }

  // Rolls work in from a child process that then dies; answers what the child described.
  static std::vector<std::string> KORAutosaveCrashedWork(const std::filesystem::path& iWorkSpace)
  {
    // The child finds the parent's work space in its environment.
    const bool child = std::getenv("KOR_AUTOSAVE_TEST_WS") != nullptr;
    KORTestEnvironment where{{"KOR_AUTOSAVE_TEST_WS", child ? std::getenv("KOR_AUTOSAVE_TEST_WS") : iWorkSpace.c_str()}};
    const KORChildRun run = KORRunInChildProcess(
      [&iWorkSpace] { KORAutosaveRollInAndDie(std::getenv("KOR_AUTOSAVE_TEST_WS"), iWorkSpace); });
    EXPECT_EQ(run.signal, SIGABRT) << run.Report();
    EXPECT_FALSE(run.bodyFailed) << run.Report();
    return KORAutosaveLines(run.out);
  }

  void MakeFrame() { _frame = std::make_unique<KORApplicationFrame>(); }
  void Touch(const char* iName, const char* iText = "x") const { std::ofstream(_workSpace / iName) << iText; }
  // The entries of the roll work space, sorted.
  std::vector<std::string> Entries() const
  {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_workSpace))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  KORSettingsFolder _settings{"autosave"};
  KORTestEnvironment _environment{{"QYD_XOT_IN", nullptr}};
  std::filesystem::path _workSpace;
  std::unique_ptr<KORApplicationFrame> _frame;
  KORCommandHeader _fileNew{"FileNew", [] { return static_cast<KORCommand*>(new Recorded("FileNew")); }};
  KORCommandHeader _select{"SelectActiveObjectBatch",
                           [] { return static_cast<KORCommand*>(new Recorded("SelectActiveObjectBatch")); }};
};

#endif
