#ifndef KORAutosaveFixture_h
#define KORAutosaveFixture_h

#include "KORApplicationFrame.h"
#include "KORBindParameters.h"
#include "KORChildProcess.h"
#include "KORCommand.h"
#include "KORCommandHeader.h"
#include "KORGetAppArgFM.h"
#include "KORRoll.h"
#include "KORSession.h"
#include "KORSettingsFolder.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A roll work space and settings of the test's own, no session, autosave's environment switch off;
// the default commands "FileNew" and "SelectActiveObjectBatch" are counted, not run.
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
