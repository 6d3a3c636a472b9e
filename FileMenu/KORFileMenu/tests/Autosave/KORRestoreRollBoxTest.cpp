#include "Autosave/KORAutosaveFixture.h"
#include "KOREventLoop.h"
#include "KORFrmEditor.h"
#include "KORRestoreRollBox.h"
#include "KORTrace.h"
#include "KORUserEvent.h"

namespace
{
// A running session with one document open in an editor, and a crashed session's roll files.
class KORRestoreRollBoxTest : public KORAutosaveFixture
{
protected:
  void SetUp() override
  {
    KORAutosaveFixture::SetUp();
    _crashed = KORAutosaveCrashedWork(_workSpace);
    ASSERT_EQ(_crashed.size(), 3u);
    KORSession::Create_Session("running");
    MakeFrame();
    _open = KORDocument::Create("Part", "/work/open.part");
    ASSERT_NE(_open, nullptr);
    _frame->CreateEditor(_open)->CreateDefaultWindow();
  }

  std::vector<std::string> _crashed;
  KORDocument* _open = nullptr;
  KORCommandHeader _fileSave{"FileSave", [] { return static_cast<KORCommand*>(new Recorded("FileSave")); }};
};
} // namespace

TEST_F(KORRestoreRollBoxTest, OpenDocumentsAreClosedFirstThenTheSessionIsRestored)
{
  KOREventLoop& loop = _frame->GetEventLoop();
  auto* command = new KORRestoreRollBox;
  // The close box's end gives the command the focus again: the loop activates it anew and it restores.
  loop.Run();
  EXPECT_FALSE(loop.IsAlive(command));
  EXPECT_TRUE(loop.GetFailures().empty());
  EXPECT_FALSE(loop.FindCommand("KORCloseBox"));
  EXPECT_EQ(KORSession::GetPtrSession()->GetName(), "running");
  EXPECT_EQ(KORSession::GetPtrSession()->FindDocument("/work/open.part"), nullptr) << "the open document is closed";
  EXPECT_EQ(KORAutosaveSessionWork(), _crashed);
  EXPECT_EQ(KORSession::GetPtrSession()->ListDocuments().size(), 3u) << "the starter document is removed";
  EXPECT_EQ(_frame->GetEditors().size(), 2u);
}

TEST_F(KORRestoreRollBoxTest, ACancelledCloseEndsTheCommandWithoutRestoring)
{
  // A modified document is asked about; the user keeps it.
  _open->SetDirty(1);
  KOREventLoop& loop = _frame->GetEventLoop();
  loop.Script("Panel2", KORUserEvent::On("", KORUserEvent::Cancel));
  auto* command = new KORRestoreRollBox;
  loop.Run();
  EXPECT_EQ(loop.GetPendingScriptCount(), 0);
  EXPECT_TRUE(loop.GetFailures().empty());
  EXPECT_FALSE(loop.IsAlive(command)) << "the activation after the cancel ends it";
  const std::vector<KORDocument*>& documents = KORSession::GetPtrSession()->ListDocuments();
  ASSERT_EQ(documents.size(), 2u);
  EXPECT_EQ(documents[0]->GetType(), "starter") << "the session's own";
  EXPECT_EQ(documents[1], _open);
  EXPECT_EQ(_frame->GetEditors().size(), 1u);
  EXPECT_EQ(Entries().size(), 4u) << "the roll files stay";
}

TEST_F(KORRestoreRollBoxTest, ANothingToRestoreEndsTheCommandAndMakesTheRollTrace)
{
  _frame->DeleteEditor(_frame->GetEditors().front().get());
  std::filesystem::remove(_workSpace / "DOC1.starter");
  KOREventLoop& loop = _frame->GetEventLoop();
  auto* command = new KORRestoreRollBox;
  ASSERT_NE(TraceRoll, nullptr);
  EXPECT_STREQ(TraceRoll->GetName(), "RollSession");
  EXPECT_STREQ(TraceRoll->GetTitle(), "To follow roll actions");
  loop.Run();
  EXPECT_FALSE(loop.IsAlive(command));
  const std::vector<KORDocument*>& documents = KORSession::GetPtrSession()->ListDocuments();
  ASSERT_EQ(documents.size(), 2u) << "the session's starter, which the restore went through, and the open document";
  EXPECT_EQ(documents[0]->GetType(), "starter");
  EXPECT_EQ(documents[1], _open);
}
