#include "KORCommandHeader.h"
#include "KORCommandSelector.h"
#include "KORDlgEditor.h"
#include "KORDlgSelectorList.h"
#include "KORISelectionSets.h"
#include "KORSO.h"
#include "KORSelGroupDialog.h"
#include "KORSelGroupFixture.h"
#include "KORSelGroupPanel.h"
#include "KORSelGroupSave.h"

#include <cstdint>
#include <memory>

namespace
{
// The commands started by name, as the host starts them from their headers.
class KORSelGroupPanelTest : public KORSelGroupFixture
{
protected:
  KORSelGroupPanelTest()
    : _panelHeader("SelectionSets", "KORFecGroupSelection", "KORSelGroupPanel"),
      _saveHeader("SelectionSave", "KORFecGroupSelection", "KORSelGroupSave")
  {
  }
  KORSelGroupPanel* StartPanel()
  {
    auto* command = static_cast<KORSelGroupPanel*>(KORCommandHeader::GetHeaderFromList("SelectionSets")->StartCommand());
    _frame->GetEventLoop().Run();
    return command;
  }
  void Save()
  {
    KORCommandHeader::GetHeaderFromList("SelectionSave")->StartCommand();
    _frame->GetEventLoop().Run();
  }
  void Post(KORUserEvent::Kind iKind, const char* iWidget, std::vector<int> iLines = {})
  {
    KORUserEvent event = KORUserEvent::On(iWidget, iKind);
    event.lines = std::move(iLines);
    _frame->GetEventLoop().Post(event);
    _frame->GetEventLoop().Run();
  }
  KORSelGroupDialog* RecordedPanel() const
  {
    KORISelectionSets_var sets(_editor->GetBaseObject());
    return sets ? sets->GetPanel() : nullptr;
  }
  std::string Dump(const KORSelGroupDialog& iPanel) const
  {
    std::string text;
    for (const KORBaseUnknown_var& item : iPanel.ListSets())
    {
      KORIEarlySpec_var set(item);
      text += set->GetName().GetText() + ":";
      for (KORBaseUnknown* leaf : MemberLeaves(iPanel, set))
        text += std::to_string(reinterpret_cast<uintptr_t>(leaf) % 9973) + ",";
      text += ";";
    }
    // Every set and member path of the document, those no set lists included.
    return text + " sets " + std::to_string(CountOfType("KOREarlySelSetSpec")) + " paths " +
           std::to_string(MemberPathFeatures());
  }

  KORCommandHeader _panelHeader;
  KORCommandHeader _saveHeader;
};
} // namespace

TEST_F(KORSelGroupPanelTest, ThePanelCommandShowsTheSetsAndItsButtonsMakeAddAndDelete)
{
  Highlight({Face(0), Face(1)});
  KORSelGroupPanel* command = StartPanel();
  KORSelGroupDialog* panel = RecordedPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(command->GetPanel(), panel);
  EXPECT_EQ(panel->GetFather(), command);
  EXPECT_EQ(panel->GetVisibility(), 2);
  // The refresh emptied the current-selection set and the command refilled it from the highlight.
  EXPECT_EQ(MemberLeaves(*panel, panel->GetCurrentSelectionSet()), (std::multiset<KORBaseUnknown*>{Face(0), Face(1)}));

  // Two sets, each of the highlight of its moment, each selected and editable in turn.
  Highlight({Face(2)});
  Post(KORUserEvent::Activate, "createSet");
  EXPECT_EQ(panel->GetSetEditor()->GetText(), KORUnicodeString("Set001"));
  EXPECT_EQ(panel->GetSetEditor()->GetSensitivity(), 8);
  Highlight({Edge(1), Edge(2)});
  Post(KORUserEvent::Activate, "createSet");
  EXPECT_EQ(panel->GetSetList()->GetSelect(), std::vector<int>{2});
  EXPECT_EQ(panel->GetSetEditor()->GetText(), KORUnicodeString("Set002"));
  EXPECT_EQ(MemberLeaves(*panel, panel->FindSet("Set001")), (std::multiset<KORBaseUnknown*>{Face(2)}));
  EXPECT_EQ(MemberLeaves(*panel, panel->FindSet("Set002")), (std::multiset<KORBaseUnknown*>{Edge(1), Edge(2)}));

  // Selecting Set001 highlights it; "saveFromCSO" adds the highlight to it again (no check of duplicates).
  Post(KORUserEvent::Select, "setList", {1});
  Post(KORUserEvent::Activate, "saveFromCSO");
  EXPECT_EQ(MemberLeaves(*panel, panel->FindSet("Set001")), (std::multiset<KORBaseUnknown*>{Face(2), Face(2)}));

  Post(KORUserEvent::Select, "setList", {2});
  Post(KORUserEvent::Activate, "deleteSet");
  EXPECT_FALSE(panel->FindSet("Set002"));
  EXPECT_EQ(panel->GetSetList()->GetLineCount(), 2);
  EXPECT_EQ(MemberPathFeatures(), HeldMembers(*panel));

  // OK ends the command; the panel stays recorded, hidden, in the command selector's hands.
  Post(KORUserEvent::OK, "SetManagerPanel");
  EXPECT_FALSE(_frame->GetEventLoop().IsAlive(command));
  EXPECT_EQ(RecordedPanel(), panel);
  EXPECT_EQ(panel->GetVisibility(), 4);
  EXPECT_EQ(panel->GetFather(), KORCommandSelector::GetCommandSelectorInstance());

  // Opened again: the same panel, its current-selection set refilled from the new highlight.
  Highlight({Face(3)});
  command = StartPanel();
  EXPECT_EQ(command->GetPanel(), panel);
  EXPECT_EQ(panel->GetVisibility(), 2);
  EXPECT_EQ(MemberLeaves(*panel, panel->GetCurrentSelectionSet()), (std::multiset<KORBaseUnknown*>{Face(3)}));
  EXPECT_EQ(MemberPathFeatures(), HeldMembers(*panel));
  // Objects picked while it runs join the highlight, and so the next set.
  KORPathElement picked;
  picked.AddChildElement(_pad);
  picked.AddChildElement(_body);
  picked.AddChildElement(Edge(7));
  EXPECT_EQ(command->OfferPick(picked, nullptr), 1);
  EXPECT_EQ(HighlightedLeaves(), (std::multiset<KORBaseUnknown*>{Face(3), Edge(7)}));
  EXPECT_EQ(_editor->GetHSO()->GetClosedRunCount(), 1);
  Post(KORUserEvent::Activate, "createSet");
  EXPECT_EQ(MemberLeaves(*panel, panel->FindSet("Set003")), (std::multiset<KORBaseUnknown*>{Face(3), Edge(7)}));
  // The close box ends it the same way.
  Post(KORUserEvent::Close, "SetManagerPanel");
  EXPECT_FALSE(_frame->GetEventLoop().IsAlive(command));
  EXPECT_EQ(panel->GetVisibility(), 4);
  EXPECT_TRUE(_frame->GetEventLoop().GetFailures().empty());
}

// A set made or deleted through the panel command is one step of the document's undo record: undone
// and redone, the container is as it was before and after, and the list follows at once.
TEST_F(KORSelGroupPanelTest, CreationAndDeletionAreUndoneAndRedoneWithTheList)
{
  Highlight({Face(0)});
  KORSelGroupPanel* command = StartPanel();
  KORSelGroupDialog* panel = command->GetPanel();
  const std::string before = Dump(*panel);
  const std::vector<unsigned char> bytesBefore = _document->SaveToBytes();
  const int steps = _document->GetUndoStepCount();

  Highlight({Face(1), Edge(0)});
  Post(KORUserEvent::Activate, "createSet");
  const std::string created = Dump(*panel);
  const std::vector<unsigned char> bytesCreated = _document->SaveToBytes();
  ASSERT_EQ(_document->GetUndoStepCount(), steps + 1);
  ASSERT_EQ(panel->GetSetList()->GetLineCount(), 2);

  ASSERT_EQ(_document->Undo(), 1);
  ASSERT_EQ(command->UndoAction(), 1);
  EXPECT_EQ(Dump(*panel), before);
  EXPECT_EQ(_document->SaveToBytes(), bytesBefore);
  EXPECT_EQ(panel->GetSetList()->GetLineCount(), 1);
  ASSERT_EQ(_document->Redo(), 1);
  ASSERT_EQ(command->RedoAction(), 1);
  EXPECT_EQ(Dump(*panel), created);
  EXPECT_EQ(_document->SaveToBytes(), bytesCreated);
  EXPECT_EQ(panel->GetSetList()->GetLineCount(), 2);

  Post(KORUserEvent::Select, "setList", {1});
  Post(KORUserEvent::Activate, "deleteSet");
  EXPECT_EQ(Dump(*panel), before);
  ASSERT_EQ(_document->Undo(), 1);
  ASSERT_EQ(command->UndoAction(), 1);
  EXPECT_EQ(Dump(*panel), created);
  EXPECT_EQ(panel->GetSetList()->GetLineCount(), 2);
  EXPECT_EQ(MemberPathFeatures(), HeldMembers(*panel));
  Post(KORUserEvent::OK, "SetManagerPanel");
}

// A double click ends the panel command and hands the highlighted member to the command selector,
// which asks the panel for it as a path.
TEST_F(KORSelGroupPanelTest, ADoubleClickEndsTheCommandAndHandsTheMembersToTheSelector)
{
  Highlight({Face(4)});
  KORSelGroupPanel* command = StartPanel();
  KORSelGroupDialog* panel = command->GetPanel();
  Highlight({Edge(5)});
  Post(KORUserEvent::Activate, "createSet");
  Highlight({Face(0), Face(1)});
  Post(KORUserEvent::Activate, "createSet");
  KORCommandSelector* selector = KORCommandSelector::GetCommandSelectorInstance();
  const int taken = selector->GetTakenCount();

  Post(KORUserEvent::DoubleClick, "setList", {1});
  EXPECT_FALSE(_frame->GetEventLoop().IsAlive(command));
  EXPECT_EQ(panel->GetFather(), selector);
  EXPECT_EQ(panel->GetVisibility(), 4);
  EXPECT_EQ(selector->GetTakenCount(), taken + 1);
  ASSERT_NE(selector->GetPath(), nullptr);
  EXPECT_EQ(selector->GetPath()->GetLeaf(), Edge(5));
  EXPECT_EQ(selector->GetPath()->GetSize(), 3);

  // Two members: a set of both; no command is ended, the selector stays.
  panel->SetVisibility(2);
  Post(KORUserEvent::DoubleClick, "setList", {2});
  EXPECT_EQ(selector->GetTakenCount(), taken + 2);
  ASSERT_NE(selector->GetObjects(), nullptr);
  EXPECT_EQ(selector->GetObjects()->GetSize(), 2);
  EXPECT_TRUE(_frame->GetEventLoop().IsAlive(selector));
  EXPECT_EQ(HighlightedLeaves(), (std::multiset<KORBaseUnknown*>{Face(0), Face(1)}));
}

// Saving before any panel was opened makes the panel hidden, with the current-selection set made and
// left empty (no command refills it), and the highlight under the next default name.
TEST_F(KORSelGroupPanelTest, TheSaveCommandStoresTheHighlightUnderTheNextDefaultName)
{
  Highlight({Face(0), Edge(2)});
  Save();
  KORSelGroupDialog* panel = RecordedPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetVisibility(), 4);
  KORIEarlySpec_var current = panel->GetCurrentSelectionSet();
  ASSERT_TRUE(current);
  EXPECT_EQ(current->GetName(), KORUnicodeString("<Current Selection>"));
  EXPECT_TRUE(MemberLeaves(*panel, current).empty());
  EXPECT_EQ(MemberLeaves(*panel, panel->FindSet("Set001")), (std::multiset<KORBaseUnknown*>{Face(0), Edge(2)}));
  Highlight({Face(5)});
  Save();
  EXPECT_EQ(RecordedPanel(), panel);
  EXPECT_EQ(MemberLeaves(*panel, panel->FindSet("Set002")), (std::multiset<KORBaseUnknown*>{Face(5)}));
  EXPECT_EQ(MemberPathFeatures(), HeldMembers(*panel));
}

// Bad input: nothing highlighted, no editor, an editor without a document. Nothing crashes, nothing is
// stored that should not be, and no question is asked.
TEST_F(KORSelGroupPanelTest, BadInputStoresNothingAndAsksNothing)
{
  // Nothing highlighted: the sets are made empty.
  KORSelGroupPanel* command = StartPanel();
  Post(KORUserEvent::Activate, "createSet");
  KORSelGroupDialog* panel = command->GetPanel();
  EXPECT_EQ(KORSelSetsContext::GetPositionCount(panel->FindSet("Set001")), 0);
  Post(KORUserEvent::Activate, "saveFromCSO");
  EXPECT_EQ(MemberPathFeatures(), 0);
  Post(KORUserEvent::OK, "SetManagerPanel");

  // No current editor: the panel command ends at once with no panel, the save command does nothing.
  const std::vector<unsigned char> bytes = _document->SaveToBytes();
  KORFrmEditor* editor = _editor;
  ASSERT_EQ(_frame->SetCurrentEditor(nullptr), 1);
  const int before = CountOfType("KOREarlySelSetSpec");
  command = StartPanel();
  EXPECT_FALSE(_frame->GetEventLoop().IsAlive(command));
  Save();
  EXPECT_EQ(CountOfType("KOREarlySelSetSpec"), before);
  EXPECT_EQ(_document->SaveToBytes(), bytes);
  _frame->SetCurrentEditor(editor);

  // An editor of no document: the panel shows no sets and stores nothing.
  KORFrmEditor* empty = _frame->CreateEditor(nullptr);
  ASSERT_EQ(KORFrmEditor::GetCurrentEditor(), empty);
  command = StartPanel();
  ASSERT_NE(command->GetPanel(), nullptr);
  EXPECT_FALSE(command->GetPanel()->GetSetsContainer());
  Post(KORUserEvent::Activate, "createSet");
  Save();
  Post(KORUserEvent::OK, "SetManagerPanel");
  EXPECT_EQ(_document->SaveToBytes(), bytes);
  EXPECT_TRUE(_frame->GetEventLoop().GetFailures().empty());
}

// The panel closed through the editor while its command runs: the command, ending, has no panel to
// hide or hand over, and the next one makes a new panel.
TEST_F(KORSelGroupPanelTest, APanelClosedWhileItsCommandRunsIsLeftAloneByTheCommand)
{
  KORSelGroupPanel* command = StartPanel();
  KORISelectionSets_var(_editor->GetBaseObject())->ClosePanel();
  _frame->GetEventLoop().FlushDelayedDestruction();
  EXPECT_EQ(RecordedPanel(), nullptr);
  command->RequestDelayedDestruction();
  _frame->GetEventLoop().FlushDelayedDestruction();
  EXPECT_FALSE(_frame->GetEventLoop().IsAlive(command));

  command = StartPanel();
  EXPECT_NE(RecordedPanel(), nullptr);
  EXPECT_EQ(RecordedPanel(), command->GetPanel());
  EXPECT_TRUE(_frame->GetEventLoop().IsAlive(RecordedPanel()));
  Post(KORUserEvent::OK, "SetManagerPanel");
}
