#include "KORApplicationFrame.h"
#include "KORBrpGraph.h"
#include "KORBrpGraphSection.h"
#include "KORCloseBox.h"
#include "KORCommandHeader.h"
#include "KORDiaNoEngine.h"
#include "KORDlgNotify.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KORExitBox.h"
#include "KORFeatureDocument.h"
#include "KORFileMenuMethods.h"
#include "KORFrmEditor.h"
#include "KORIDBConnection.h"
#include "KORINamingContext.h"
#include "KORIExecLogEnv.h"
#include "KORIPersistent.h"
#include "KORMsgCatalog.h"
#include "KORNotification.h"
#include "KORSession.h"
#include "KORUniqueTempFile.h"
#include "KORVAApplication.h"
#include "KORVADocument.h"
#include "Support/KORFileMenuTraceOn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A database connection that counts how often it was ended.
class KORExitTestConnection : public KORIDBConnection
{
public:
  HRESULT Disconnect() override
  {
    ++disconnects;
    return S_OK;
  }
  int disconnects = 0;
};

std::vector<char> CloseBoxFileBytes(const std::string& iPath)
{
  std::ifstream input(iPath, std::ios::binary);
  return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

std::vector<char> CloseBoxDocumentBytes(KORDocument* iDocument)
{
  const std::vector<unsigned char> bytes = static_cast<KORFeatureDocument*>(iDocument)->SaveToBytes();
  return {bytes.begin(), bytes.end()};
}

const std::string CloseBoxCancelledEvt = "KORCloseBoxCloseCancelledEvt";
const std::string CloseBoxDeletedEvt = "KORCloseBoxCloseDeletedEvt";

// The events a close command sent, in order.
class CloseBoxEventLog : public KOREventSubscriber
{
public:
  void Watch(KORCommand* iCommand)
  {
    for (const char* event : {KORCloseBox::CloseCancelled(), KORCloseBox::CloseDeleted()})
      AddCallbackFunction(
        iCommand, event,
        [this](KORCallbackEvent iEvent, void*, KORNotification*, KORCallbackData, KORCallback) {
          events.push_back(iEvent);
        },
        nullptr);
  }
  std::vector<std::string> events;
};

// Stands for the command framework taking the focus from the close while its Save command runs:
// once the question is answered Yes it deactivates the close and, when asked, activates it again
// before the save has ended. It listens as long as it lives: the test deletes it.
class CloseBoxFramework : public KORCommand
{
public:
  CloseBoxFramework(KORCloseBox* iClose, bool iReactivate)
    : KORCommand("CloseBoxFramework", 0), _close(iClose), _reactivate(iReactivate)
  {
  }
  KORStatusChangeRC Activate(KORCommand*, KORNotification*) override
  {
    auto* panel = static_cast<KORDlgNotify*>(KOREventLoop::Current().FindCommand("Panel2"));
    EXPECT_NE(panel, nullptr);
    if (panel)
      AddCallbackFunction(
        panel, panel->GetNfyYesNotification()->GetName(),
        [this](KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) {
          _close->Desactivate(nullptr, nullptr);
          if (_reactivate)
            _close->RequestStatusChange(1);
        },
        nullptr);
    return 0;
  }

private:
  KORCloseBox* _close;
  bool _reactivate;
};

// A session, a frame, the "FileSave" header and a folder of the test's own; the question's texts
// come from a catalog the test writes.
class KORCloseBoxTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    _folder = KORUniqueTempFile("closebox-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder + "/catalogs");
    std::ofstream(_folder + "/catalogs/KORFMNotify.msgcat")
      << "CloseTitle = \"Closing\";\nExitTitle = \"Leaving\";\nconfirmText = \"Save the changes of \";\n"
         "SaveTitle = \"Saving\";\nProceedMessage = \"Go on?\";\nSeveralDocToSaveMessage = \" saves others.\";\n";
    KORMsgCatalog::AddSearchDirectory((_folder + "/catalogs").c_str());
    KORSession::Delete_Session();
    ASSERT_NE(KORSession::Create_Session("close command"), nullptr);
    _frame = std::make_unique<KORApplicationFrame>();
    _save = std::make_unique<KORCommandHeader>("FileSave", nullptr, nullptr);
  }
  void TearDown() override
  {
    _save.reset();
    _frame.reset();
    KORSession::Delete_Session();
    KORMsgCatalog::ClearSearchDirectories();
    std::filesystem::remove_all(_folder);
  }

  std::string Path(const std::string& iName) const { return _folder + "/" + iName; }

  // A document saved in its file and loaded in the session with an editor; changed (and then dirty)
  // when asked, so that a save writes other bytes.
  KORDocument* Loaded(const std::string& iName, bool iChanged)
  {
    KORDocument* document = KORDocument::Create("Part", Path(iName).c_str());
    EXPECT_NE(document, nullptr);
    EXPECT_EQ(KORIPersistent_var(document)->Save(), S_OK);
    if (iChanged)
    {
      document->GetPropertySet("Edits")["last"] = {4, 5};
      document->SetDirty(1);
    }
    _frame->CreateEditor(document);
    return document;
  }
  static bool IsLoaded(const KORDocument* iDocument)
  {
    const std::vector<KORDocument*>& documents = KORSession::GetPtrSession()->ListDocuments();
    return std::find(documents.begin(), documents.end(), iDocument) != documents.end();
  }
  KOREventLoop& Loop() const { return _frame->GetEventLoop(); }
  std::vector<std::string> QuestionNames() const
  {
    std::vector<std::string> names;
    for (const KOREventLoop::Question& question : Loop().GetQuestions())
      names.push_back(question.name);
    return names;
  }

  std::string _folder;
  std::unique_ptr<KORApplicationFrame> _frame;
  std::unique_ptr<KORCommandHeader> _save;
};
} // namespace

TEST_F(KORCloseBoxTest, ClosesUnderEachAnswer)
{
  struct Case
  {
    const char* label;
    bool changed;
    std::vector<KORUserEvent::Kind> answers; // to "Panel2", then to the save's panels
    bool removed;
    bool fileSaved; // the file holds the changed document
    std::vector<std::string> events;
  };
  const Case cases[] = {
    {"unchanged: nothing asked", false, {}, true, false, {CloseBoxDeletedEvt}},
    {"Yes: saved, then closed", true, {KORUserEvent::Yes}, true, true, {CloseBoxDeletedEvt}},
    {"No: closed unsaved", true, {KORUserEvent::No}, true, false, {CloseBoxDeletedEvt}},
    {"Cancel: kept", true, {KORUserEvent::Cancel}, false, false, {CloseBoxCancelledEvt, CloseBoxDeletedEvt}},
    {"window closed: kept", true, {KORUserEvent::Close}, false, false, {CloseBoxCancelledEvt, CloseBoxDeletedEvt}},
    {"Yes, save refused: kept", true, {KORUserEvent::Yes, KORUserEvent::Cancel}, false, false,
     {CloseBoxCancelledEvt, CloseBoxDeletedEvt}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.label);
    TearDown();
    SetUp();
    KORDocument* other = Loaded("other.part", true);
    KORDocument* document = Loaded("main.part", c.changed);
    KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
    const std::vector<char> before = CloseBoxFileBytes(Path("main.part"));
    std::vector<char> now = CloseBoxDocumentBytes(document);
    if (c.answers.size() > 1)
    {
      // The save asks before saving a document that pulls in another; its cancel refuses the save.
      document->AddLink(other);
      now = CloseBoxDocumentBytes(document);
    }
    for (size_t i = 0; i < c.answers.size(); ++i)
      Loop().Script(i == 0 ? "Panel2" : "MyNotifyWindow", KORUserEvent::On("", c.answers[i]));
    document->AddRef();
    auto* close = new KORCloseBox(nullptr);
    CloseBoxEventLog log;
    log.Watch(close);
    Loop().Run();

    EXPECT_EQ(log.events, c.events);
    EXPECT_FALSE(Loop().IsAlive(close));
    EXPECT_EQ(IsLoaded(document), !c.removed);
    EXPECT_TRUE(IsLoaded(other)) << "only the edited document is closed";
    EXPECT_EQ(_frame->GetEditors().size(), c.removed ? 1u : 2u);
    EXPECT_EQ(CloseBoxFileBytes(Path("main.part")), c.fileSaved ? now : before);
    if (!c.removed)
    {
      EXPECT_EQ(KORFrmEditor::GetCurrentEditor(), editor);
    }
    if (c.changed)
    {
      ASSERT_FALSE(Loop().GetQuestions().empty());
      EXPECT_EQ(Loop().GetQuestions()[0].name, "Panel2");
      EXPECT_EQ(Loop().GetQuestions()[0].title, "Closing");
      EXPECT_EQ(Loop().GetQuestions()[0].text, "Save the changes of main ?");
    }
    EXPECT_EQ(QuestionNames().size(), c.answers.size()) << "one question per answer given";
    EXPECT_EQ(Loop().GetPendingScriptCount(), 0);
    EXPECT_TRUE(Loop().GetFailures().empty()) << Loop().GetFailures().front();
    document->Release();
  }
}

TEST_F(KORCloseBoxTest, AChangedDocumentClosesUnsavedWhenNoSaveCommandIsAvailable)
{
  for (bool header : {false, true})
  {
    SCOPED_TRACE(header ? "header unavailable" : "no header");
    TearDown();
    SetUp();
    if (header)
      _save->SetAvailability(0);
    else
      _save.reset();
    KORDocument* document = Loaded("main.part", true);
    const std::vector<char> before = CloseBoxFileBytes(Path("main.part"));
    KORFileMenuTraceOn trace;
    new KORCloseBox(document);
    Loop().Run();
    const std::string text = trace.Text();
    EXPECT_FALSE(IsLoaded(document));
    EXPECT_EQ(CloseBoxFileBytes(Path("main.part")), before);
    EXPECT_TRUE(Loop().GetQuestions().empty());
    EXPECT_NE(text.find("!!! Incoherence: the document is dirty and Command Save is not available !!!"),
              std::string::npos)
      << text;
  }
}

// Whether the framework gives the close the focus again while its save still runs or only once it
// ended, the document is closed once, after it was saved.
TEST_F(KORCloseBoxTest, ClosesOnceAfterTheSaveInBothReactivationOrders)
{
  for (bool reactivateWhileSaving : {true, false})
  {
    SCOPED_TRACE(reactivateWhileSaving ? "reactivated while saving" : "reactivated after the save");
    TearDown();
    SetUp();
    KORDocument* pulled = Loaded("pulled.part", true);
    KORDocument* document = Loaded("main.part", true);
    document->AddLink(pulled);
    const std::vector<char> now = CloseBoxDocumentBytes(document);
    const std::vector<char> pulledNow = CloseBoxDocumentBytes(pulled);
    // The save asks before it saves two documents: the framework acts while that question waits.
    Loop().Script("Panel2", KORUserEvent::On("", KORUserEvent::Yes));
    Loop().Script("MyNotifyWindow", KORUserEvent::On("", KORUserEvent::OK));
    document->AddRef();
    auto* close = new KORCloseBox(nullptr);
    const std::unique_ptr<CloseBoxFramework> framework(new CloseBoxFramework(close, reactivateWhileSaving));
    CloseBoxEventLog log;
    log.Watch(close);
    // The close ends only once the save is done: the file holds the document by then.
    bool savedBeforeTheEnd = false;
    log.AddCallbackFunction(
      close, KORCloseBox::CloseDeleted(),
      [&](KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) {
        savedBeforeTheEnd = CloseBoxFileBytes(Path("main.part")) == now;
      },
      nullptr);
    Loop().Run();

    EXPECT_TRUE(savedBeforeTheEnd);
    EXPECT_EQ(log.events, std::vector<std::string>{CloseBoxDeletedEvt});
    EXPECT_FALSE(Loop().IsAlive(close));
    EXPECT_FALSE(IsLoaded(document));
    EXPECT_EQ(CloseBoxFileBytes(Path("main.part")), now);
    EXPECT_EQ(CloseBoxFileBytes(Path("pulled.part")), pulledNow);
    EXPECT_EQ(QuestionNames(), (std::vector<std::string>{"Panel2", "MyNotifyWindow"}));
    EXPECT_TRUE(Loop().GetFailures().empty()) << Loop().GetFailures().front();
    document->Release();
  }
}

TEST_F(KORCloseBoxTest, ExitClosesEachEditorAndStopsAtACancel)
{
  struct Case
  {
    const char* label;
    std::vector<KORUserEvent::Kind> answers; // c, b, a: the current editor is closed first
    std::vector<bool> loaded;                // a, b, c after the exit
    bool ended;
  };
  const Case cases[] = {
    {"all No", {KORUserEvent::No, KORUserEvent::No, KORUserEvent::No}, {false, false, false}, true},
    {"second cancelled", {KORUserEvent::No, KORUserEvent::Cancel}, {true, true, false}, false},
    {"first closed by its window", {KORUserEvent::Close}, {true, true, true}, false},
    {"Yes then No", {KORUserEvent::Yes, KORUserEvent::No, KORUserEvent::No}, {false, false, false}, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.label);
    TearDown();
    SetUp();
    std::vector<KORDocument*> documents = {Loaded("a.part", true), Loaded("b.part", true), Loaded("c.part", true)};
    const std::vector<char> cNow = CloseBoxDocumentBytes(documents[2]);
    const std::vector<char> cBefore = CloseBoxFileBytes(Path("c.part"));
    for (KORUserEvent::Kind answer : c.answers)
      Loop().Script("Panel2", KORUserEvent::On("", answer));
    for (KORDocument* document : documents)
      document->AddRef();
    KORExitTestConnection connection;
    connection.AddRef();
    _frame->SetDBConnection(&connection);
    auto* exit = fctCreateKORExitBox();
    Loop().Run();
    EXPECT_EQ(connection.disconnects, c.ended ? 1 : 0) << "the database is left once, when the session ends";
    _frame->SetDBConnection(nullptr);

    EXPECT_FALSE(Loop().IsAlive(exit));
    EXPECT_EQ(_frame->IsDestroyed(), c.ended ? 1 : 0);
    EXPECT_EQ(KORSession::GetPtrSession() == nullptr, c.ended);
    for (size_t i = 0; i < documents.size() && !c.ended; ++i)
      EXPECT_EQ(IsLoaded(documents[i]), c.loaded[i]) << "document " << i;
    // The documents kept open keep their editor.
    EXPECT_EQ(_frame->GetEditors().size(),
              static_cast<size_t>(std::count(c.loaded.begin(), c.loaded.end(), true)));
    EXPECT_EQ(CloseBoxFileBytes(Path("c.part")), c.answers[0] == KORUserEvent::Yes ? cNow : cBefore);
    ASSERT_EQ(Loop().GetQuestions().size(), c.answers.size());
    for (const KOREventLoop::Question& question : Loop().GetQuestions())
      EXPECT_EQ(question.title, "Leaving");
    EXPECT_EQ(Loop().GetQuestions()[0].text, "Save the changes of c ?");
    EXPECT_TRUE(Loop().GetFailures().empty()) << Loop().GetFailures().front();
    if (!c.ended)
    {
      while (!_frame->GetEditors().empty())
        _frame->DeleteEditor(_frame->GetEditors().back().get());
      KORSession::Delete_Session();
    }
    for (KORDocument* document : documents)
      EXPECT_EQ(document->Release(), 0u) << "the exit left a reference behind";
  }
}

// A document opened from a file gets the naming graph of the file, which is the opener's: closing
// the document (by Close or by Exit) releases it, and with it the document.
TEST_F(KORCloseBoxTest, ReleasesTheNamingGraphReadWithTheDocument)
{
  const auto liveGraphs = [] {
    int count = 0;
    for (KORBrpGraph* graph = KORBrpGraph::First(); graph; graph = graph->Next())
      ++count;
    return count;
  };
  for (bool byExit : {false, true})
  {
    SCOPED_TRACE(byExit ? "Exit" : "Close");
    TearDown();
    SetUp();
    const int before = liveGraphs();
    {
      KORDocument* written = KORDocument::Create("Part", Path("named.part").c_str());
      ASSERT_NE(written, nullptr);
      KORINamingContext_var context(static_cast<KORBaseUnknown*>(written));
      auto* graph = new KORBrpGraph(context, context);
      ASSERT_EQ(KORIPersistent_var(written)->Save(), S_OK);
      graph->Release();
      ASSERT_EQ(KORSession::GetPtrSession()->RemoveDocument(written), 1);
    }
    ASSERT_EQ(liveGraphs(), before);
    KORDocument* document = KORFileMenuMethods::Open(Path("named.part"), 0, 1);
    ASSERT_NE(document, nullptr);
    ASSERT_NE(KORFindDocumentNamingGraph(document), nullptr) << "the file's graph is read with it";
    ASSERT_EQ(liveGraphs(), before + 1);
    if (byExit)
      fctCreateKORExitBox();
    else
      new KORCloseBox(document);
    Loop().Run();
    EXPECT_EQ(liveGraphs(), before) << "the graph read with the document outlives its close";
    EXPECT_TRUE(Loop().GetFailures().empty()) << Loop().GetFailures().front();
  }
}

// With the journal recording, the close is replayed as a call on the document's automation object
// (which does the closing), and the exit ends the journal with "Quit". An editor that is still current
// once its close ended stops the exit instead of being closed again forever.
TEST_F(KORCloseBoxTest, JournaledCloseAndExitGoThroughTheAutomationObjects)
{
  for (bool byExit : {false, true})
  {
    SCOPED_TRACE(byExit ? "Exit" : "Close");
    TearDown();
    SetUp();
    KORIExecLogEnv::Scope journal;
    KORDocument* document = Loaded("main.part", false);
    KORCommand* command = byExit ? fctCreateKORExitBox() : new KORCloseBox(nullptr);
    Loop().Run();

    EXPECT_FALSE(Loop().IsAlive(command));
    EXPECT_EQ(KORIExecLogEnv::IsLogForbidden(), 0) << "journaling is allowed again";
    EXPECT_EQ(_frame->GetApplication()->GetDocumentObject(document)->GetCalls(), std::vector<std::string>{"Close"});
    EXPECT_TRUE(IsLoaded(document)) << "the replayed call closes, not the command";
    EXPECT_EQ(KORSession::GetPtrSession() != nullptr, true);
    EXPECT_EQ(_frame->IsDestroyed(), 0);
    ASSERT_EQ(journal.GetItems().size(), byExit ? 1u : 0u);
    if (byExit)
    {
      EXPECT_EQ(journal.GetItems()[0].name, "Quit");
      EXPECT_EQ(journal.GetItems()[0].object, "KORVAApplication");
    }
    EXPECT_EQ(journal.GetCloseCount(), byExit ? 1 : 0);
    EXPECT_EQ(journal.GetUndoJournalEndCount(), byExit ? 1 : 0);
    EXPECT_TRUE(Loop().GetFailures().empty()) << Loop().GetFailures().front();
  }
}

// Yes asks for the changes to be kept: a Save command that ends without writing the document (here it
// has no editor to save from) cancels the close instead of dropping them.
TEST_F(KORCloseBoxTest, ASaveThatWroteNothingKeepsTheDocument)
{
  KORDocument* document = KORDocument::Create("Part", Path("alone.part").c_str());
  ASSERT_NE(document, nullptr);
  ASSERT_EQ(KORIPersistent_var(document)->Save(), S_OK);
  document->GetPropertySet("Edits")["last"] = {9};
  document->SetDirty(1);
  const std::vector<char> before = CloseBoxFileBytes(Path("alone.part"));
  Loop().Script("Panel2", KORUserEvent::On("", KORUserEvent::Yes));
  auto* close = new KORCloseBox(document);
  CloseBoxEventLog log;
  log.Watch(close);
  Loop().Run();

  EXPECT_EQ(log.events, (std::vector<std::string>{CloseBoxCancelledEvt, CloseBoxDeletedEvt}));
  EXPECT_TRUE(IsLoaded(document));
  EXPECT_EQ(document->IsDirty(), 1);
  EXPECT_EQ(CloseBoxFileBytes(Path("alone.part")), before);
  EXPECT_TRUE(Loop().GetFailures().empty()) << Loop().GetFailures().front();
}
