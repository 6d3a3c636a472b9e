#include "KORApplication.h"
#include "KORApplicationFrame.h"
#include "KORCommandHeader.h"
#include "KORDlgWindow.h"
#include "KOREventLoop.h"
#include "KORFrmEditor.h"
#include "KORFrmLayout.h"
#include "KORFrmNotify.h"
#include "KORFrmWindow.h"
#include "KORIDBConnection.h"
#include "KORMRUManager.h"
#include "KOROleDocument.h"
#include "KORRunningObjectTable.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A command holding a panel of the main window, which its destructor asks to delete: the frame must
// delete the command while the panel still exists.
class PanelHolderCommand : public KORCommand
{
public:
  PanelHolderCommand() : KORCommand("PanelHolder", 0) {}
  ~PanelHolderCommand() override { _panel->RequestDelayedDestruction(); }
  KORStatusChangeRC Activate(KORCommand*, KORNotification*) override
  {
    _panel = new KORFrmNotify(nullptr, "Held", 0x8100200);
    RequestDelayedDestruction();
    return 0;
  }

private:
  KORFrmNotify* _panel = nullptr;
};

KORDocument* FakeDocument(int iNumber) { return reinterpret_cast<KORDocument*>(static_cast<intptr_t>(iNumber * 16)); }
} // namespace

TEST(KORApplicationFrame, FramesNestAndRecordTheirMessagesByType)
{
  EXPECT_EQ(KORApplicationFrame::GetFrame(), nullptr);
  EXPECT_EQ(KORFrmEditor::GetCurrentEditor(), nullptr);
  EXPECT_EQ(KORMRUManager::GetMRUManager(), nullptr);
  {
    KORApplicationFrame outer;
    {
      KORApplicationFrame inner;
      EXPECT_EQ(KORApplicationFrame::GetFrame(), &inner);
      EXPECT_EQ(&KOREventLoop::Current(), &inner.GetEventLoop());
    }
    EXPECT_EQ(KORApplicationFrame::GetFrame(), &outer);
    EXPECT_EQ(&KOREventLoop::Current(), &outer.GetEventLoop());
    outer.SetMessage("Autosave", 0);
    outer.SetMessage("a.part saved", 3);
    outer.SetMessage("a.part saved", 0);
    EXPECT_EQ(outer.GetMessage(0), KORUnicodeString("a.part saved"));
    EXPECT_EQ(outer.GetMessage(3), KORUnicodeString("a.part saved"));
    EXPECT_EQ(outer.GetMessage(1), KORUnicodeString());
    EXPECT_EQ(outer.GetMessages().size(), 3u);
    EXPECT_EQ(outer.GetMainWindow()->GetVisibility(), 2);
  }
  EXPECT_EQ(KORApplicationFrame::GetFrame(), nullptr);
}

TEST(KORApplicationFrame, EditorsWindowsAndTheRunningObjectTableFollowEachOther)
{
  KORApplicationFrame frame;
  KORFrmEditor* first = frame.CreateEditor(FakeDocument(1));
  KORFrmEditor* second = frame.CreateEditor(FakeDocument(2));
  EXPECT_EQ(KORFrmEditor::GetCurrentEditor(), second);
  EXPECT_EQ(frame.SetCurrentEditor(first), 1);
  KORFrmEditor stranger(FakeDocument(3));
  EXPECT_EQ(frame.SetCurrentEditor(&stranger), 0);
  EXPECT_EQ(KORFrmEditor::GetCurrentEditor(), first);

  KORFrmLayout* layout = KORFrmLayout::GetCurrentLayout();
  ASSERT_EQ(layout, frame.GetLayout());
  KORFrmWindow* w1 = layout->CreateFrmWindow(first, "Part1");
  layout->CreateFrmWindow(second, "Part2");
  layout->CreateFrmWindow(first, "Part1:2");
  EXPECT_EQ(layout->GetWindowsOf(first).size(), 2u);
  EXPECT_EQ(layout->SetCurrentWindow(w1), 1);

  KORRunningObjectTable* table = frame.GetRunningObjectTable();
  EXPECT_NE(first->ROTRegister("/p/a.part"), 0u);
  EXPECT_NE(first->ROTRegister("/p/b.part"), 0u);
  EXPECT_EQ(first->ROTRegister(""), 0u);
  EXPECT_EQ(table->IsRunning("/p/a.part"), 0) << "a new name replaces the former registration";
  EXPECT_EQ(table->IsRunning("/p/b.part"), 1);

  frame.DeleteEditor(first);
  EXPECT_EQ(table->IsRunning("/p/b.part"), 0);
  EXPECT_EQ(KORFrmEditor::GetCurrentEditor(), second);
  ASSERT_EQ(layout->GetWindowList().size(), 1u);
  EXPECT_EQ(layout->GetCurrentWindow()->GetBaseName(), KORUnicodeString("Part2"));
  EXPECT_EQ(second->GetOleDocument(), nullptr);
  second->SetOleDocument(1);
  EXPECT_EQ(second->GetOleDocument()->SaveEmbed(), E_FAIL) << "nothing embeds: no success reported";
  EXPECT_EQ(second->GetOleDocument()->GetCalls(), (std::vector<std::string>{"SaveEmbed"}));
}

TEST(KORApplicationFrame, RecentFilesAreMostRecentFirstEachOnceAndBounded)
{
  KORApplicationFrame frame;
  KORMRUManager* mru = KORMRUManager::GetMRUManager();
  for (int i = 0; i < 12; ++i)
    mru->SetMRU(("/p/" + std::to_string(i)).c_str());
  mru->SetMRU("/p/5");
  mru->SetMRU("");
  ASSERT_EQ(static_cast<int>(mru->GetEntries().size()), KORMRUManager::GetMaxCount());
  EXPECT_EQ(mru->GetEntries()[0], KORUnicodeString("/p/5"));
  EXPECT_EQ(mru->GetEntries()[1], KORUnicodeString("/p/11"));
  EXPECT_EQ(mru->GetEntries().back(), KORUnicodeString("/p/2"));
}

TEST(KORApplicationFrame, EndingDeletesWaitingCommandsBeforeTheirPanels)
{
  // Under the address sanitizer a panel deleted first would make the command's destructor fail.
  KORApplicationFrame frame;
  new PanelHolderCommand();
  frame.GetEventLoop().FlushDelayedDestruction(); // not yet activated: nothing to delete
  ASSERT_NE(frame.GetEventLoop().FindCommand("PanelHolder"), nullptr);
  auto& loop = frame.GetEventLoop();
  // Activate by hand (no Run): the command waits for deletion while its panel lives.
  loop.FindCommand("PanelHolder")->Activate(nullptr, nullptr);
  EXPECT_EQ(loop.FindCommand("PanelHolder"), nullptr) << "a command asking for deletion is not found by name";
  EXPECT_NE(loop.FindCommand("Held"), nullptr);
}

TEST(KORApplicationFrame, AnEditorShowsItselfInWindowsAndReleasesItsWorkingObjectsOnce)
{
  KORApplicationFrame frame;
  KORFrmEditor* editor = frame.CreateEditor(FakeDocument(1));
  KORFrmEditor* other = frame.CreateEditor(FakeDocument(2));
  EXPECT_EQ(editor->GetWindowCount(), 0);
  EXPECT_EQ(editor->ActivateWindow(), 0);
  editor->CreateDefaultWindow("Part1.part");
  other->CreateDefaultWindow("Part2.part");
  editor->CreateDefaultWindow("Part1.part");
  EXPECT_EQ(editor->GetWindowCount(), 2);
  EXPECT_EQ(editor->ActivateWindow(), 1);
  EXPECT_EQ(frame.GetLayout()->GetCurrentWindow()->GetEditor(), editor);
  editor->SetWindowsBaseName("Renamed.part");
  for (KORFrmWindow* window : frame.GetLayout()->GetWindowsOf(editor))
    EXPECT_EQ(window->GetBaseName(), KORUnicodeString("Renamed.part"));
  EXPECT_EQ(frame.GetLayout()->GetWindowsOf(other)[0]->GetBaseName(), KORUnicodeString("Part2.part"));
  EXPECT_EQ(editor->ReleaseWorkingObjects(), 3);
  EXPECT_EQ(editor->ReleaseWorkingObjects(), 0);
  editor->CloseWindows();
  EXPECT_EQ(editor->GetWindowCount(), 0);
  EXPECT_EQ(other->GetWindowCount(), 1);
  EXPECT_EQ(frame.GetLayout()->GetCurrentWindow()->GetEditor(), other);
  EXPECT_EQ(editor->GetEditedObject(), nullptr);
  frame.Destroy();
  EXPECT_EQ(frame.IsDestroyed(), 1);
  EXPECT_EQ(frame.GetMainWindow()->GetVisibility(), 4);
}

TEST(KORApplicationFrame, TheMainApplicationStartsAHeadersCommand)
{
  EXPECT_EQ(KORApplication::MainApplication(), nullptr);
  KORApplicationFrame frame;
  KORApplication* application = KORApplication::MainApplication();
  ASSERT_NE(application, nullptr);
  KORCommandHeader plain("FileNew");
  EXPECT_EQ(application->StartCommand(&plain, const_cast<char*>("Product")), nullptr);
  EXPECT_EQ(application->StartCommand(nullptr, nullptr), nullptr);
  KORCommandHeader holder("Holder", [] { return static_cast<KORCommand*>(new PanelHolderCommand()); });
  int argument = 0;
  KORCommand* started = application->StartCommand(&holder, &argument);
  ASSERT_NE(started, nullptr);
  EXPECT_EQ(holder.GetArgument(), &argument);
  frame.GetEventLoop().Run();
  EXPECT_FALSE(frame.GetEventLoop().IsAlive(started));
}

namespace
{
class KORFrameTestConnection : public KORIDBConnection
{
public:
  HRESULT Disconnect() override { return S_OK; }
};
} // namespace

// The frame keeps its database connection alive while it holds it, and lets it go when replaced or ended.
TEST(KORApplicationFrame, HoldsItsDatabaseConnectionUntilReplacedOrEnded)
{
  KORFrameTestConnection first, second;
  const ULONG firstCount = first.AddRef();
  const ULONG secondCount = second.AddRef();
  {
    KORApplicationFrame frame;
    EXPECT_EQ(frame.GetDBConnection(), nullptr);
    frame.SetDBConnection(&first);
    frame.SetDBConnection(&first);
    EXPECT_EQ(frame.GetDBConnection(), &first);
    EXPECT_EQ(first.AddRef(), firstCount + 2) << "held once";
    first.Release();
    frame.SetDBConnection(&second);
    EXPECT_EQ(first.AddRef(), firstCount + 1) << "let go when replaced";
    first.Release();
    EXPECT_EQ(second.AddRef(), secondCount + 2);
    second.Release();
  }
  EXPECT_EQ(second.AddRef(), secondCount + 1) << "let go when the frame ends";
}
