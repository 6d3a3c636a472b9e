#include "KORDlgSelectorList.h"
#include "KORFrmEditorGroup.h"
#include "KORISelectionSets.h"
#include "KORListValKORUnicodeString.h"
#include "KORSelGroupDialog.h"
#include "KORSelGroupFixture.h"

namespace
{
using KORFrmEditorGroupTest = KORSelGroupFixture;

KORISelectionSets_var KORGroupOf(KORFrmEditor* iEditor) { return KORISelectionSets_var(iEditor->GetBaseObject()); }
} // namespace

// Showing the panel of an editor that has none makes it, records it, locates the document's sets,
// refreshes and shows it; the names and members are then read through the editor's extension.
TEST_F(KORFrmEditorGroupTest, ShowingTheFirstPanelRecordsLocatesRefreshesAndShowsIt)
{
  KORISelectionSets_var sets = KORGroupOf(_editor);
  ASSERT_TRUE(sets);
  EXPECT_EQ(sets->GetSetNames(), nullptr);
  EXPECT_EQ(sets->GetPanel(), nullptr);
  EXPECT_EQ(sets->GetMemberPath(KORUnicodeString("<Current Selection>"), Face(0)), nullptr);

  Highlight({Face(0), Face(1)});
  sets->ShowPanel();
  KORSelGroupDialog* panel = sets->GetPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetVisibility(), 2);
  ASSERT_TRUE(panel->GetSetsContainer());
  ASSERT_TRUE(panel->GetCurrentSelectionSet());
  EXPECT_EQ(panel->GetSetList()->GetLineCount(), 1);
  // Refreshed with no panel command to refill it: the current-selection set is empty, with no path
  // feature left behind.
  EXPECT_EQ(MemberPathFeatures(), 0);
  // The same extension, and so the same panel, for every query on this editor; none on another.
  EXPECT_EQ(KORGroupOf(_editor)->GetPanel(), panel);
  KORFrmEditor* other = _frame->CreateEditor(_document);
  EXPECT_EQ(KORGroupOf(other)->GetPanel(), nullptr);
  ASSERT_EQ(_frame->SetCurrentEditor(_editor), 1);

  panel->AddSelectionToSets();
  panel->CreateSetFromSelection("Faces");
  Highlight({Edge(3)});
  panel->CreateSetFromSelection("Edge");
  KORListValKORUnicodeString* names = sets->GetSetNames();
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->Size(), 2);
  EXPECT_EQ((*names)[1], KORUnicodeString("Faces"));
  panel->RenameSet(panel->FindSet("Edge"), "Edges");
  EXPECT_EQ(sets->GetSetNames(), names);
  EXPECT_EQ((*names)[2], KORUnicodeString("Edges"));

  struct Asked
  {
    const char* set;
    KORBaseUnknown* object;
    bool found;
  };
  const Asked asked[] = {{"<Current Selection>", Face(1), true}, {"Faces", Face(0), true}, {"Edges", Edge(3), true},
                         {"Edges", Face(0), false},               {"Nothing", Face(0), false}, {"Faces", nullptr, false}};
  for (const Asked& ask : asked)
  {
    for (bool narrow : {false, true})
    {
      KORPathElement* path = narrow ? sets->GetMemberPath(KORString(ask.set), ask.object)
                                    : sets->GetMemberPath(KORUnicodeString(ask.set), ask.object);
      EXPECT_EQ(path != nullptr, ask.found) << ask.set << " " << narrow;
      if (!path)
        continue;
      EXPECT_EQ(path->GetLeaf(), ask.object);
      EXPECT_EQ(path->GetSize(), 3);
      path->Release();
    }
  }

  // Shown again: the same panel, refreshed.
  panel->SetVisibility(4);
  sets->ShowPanel();
  EXPECT_EQ(sets->GetPanel(), panel);
  EXPECT_EQ(panel->GetVisibility(), 2);
  EXPECT_EQ(MemberPathFeatures(), HeldMembers(*panel));
}

// However the panel ends, the editor's record of it goes with it; an editor ending first leaves the
// panel with no record to clear.
TEST_F(KORFrmEditorGroupTest, ThePanelsEndClearsTheEditorsRecord)
{
  KORISelectionSets_var sets = KORGroupOf(_editor);
  sets->ShowPanel();
  ASSERT_NE(sets->GetPanel(), nullptr);
  sets->ClosePanel();
  EXPECT_EQ(sets->GetPanel(), nullptr);
  EXPECT_EQ(sets->GetSetNames(), nullptr);
  _frame->GetEventLoop().FlushDelayedDestruction();
  sets->ClosePanel();

  // Destroyed by something else than ClosePanel.
  sets->ShowPanel();
  KORSelGroupDialog* panel = sets->GetPanel();
  panel->RequestDelayedDestruction();
  _frame->GetEventLoop().FlushDelayedDestruction();
  EXPECT_EQ(sets->GetPanel(), nullptr);
  EXPECT_EQ(sets->GetMemberPath(KORUnicodeString("<Current Selection>"), Face(0)), nullptr);

  // A panel replaced in the record no longer clears it.
  auto* first = new KORSelGroupDialog();
  auto* second = new KORSelGroupDialog();
  sets->SetPanel(first);
  sets->SetPanel(second);
  first->RequestDelayedDestruction();
  _frame->GetEventLoop().FlushDelayedDestruction();
  EXPECT_EQ(sets->GetPanel(), second);

  // The editor ends before its panel.
  sets = nullptr;
  _frame->DeleteEditor(_editor);
  _editor = nullptr;
  second->RequestDelayedDestruction();
  _frame->GetEventLoop().FlushDelayedDestruction();
}
