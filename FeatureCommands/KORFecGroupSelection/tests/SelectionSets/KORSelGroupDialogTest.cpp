#include "KORBRepOperations.h"
#include "KORDlgEditor.h"
#include "KORDlgPushButton.h"
#include "KORDlgSelectorList.h"
#include "KORFrmLayout.h"
#include "KORListPtrKORSelectionSetPath.h"
#include "KORListValKORUnicodeString.h"
#include "KORSO.h"
#include "KORSelGroupDialog.h"
#include "KORSelGroupFixture.h"

#include <memory>

namespace
{
// A panel of the test's own, shown on the main window with no command as its father.
class KORSelGroupDialogTest : public KORSelGroupFixture
{
protected:
  KORSelGroupDialog* MakePanel()
  {
    auto* panel = new KORSelGroupDialog();
    panel->SetVisibility(2);
    return panel;
  }
  void Post(KORUserEvent::Kind iKind, const char* iWidget, std::vector<int> iLines = {}, const char* iText = "")
  {
    KORUserEvent event = KORUserEvent::On(iWidget, iKind);
    event.lines = std::move(iLines);
    event.text = iText;
    _frame->GetEventLoop().Post(event);
    _frame->GetEventLoop().Run();
  }
  static std::vector<std::string> Lines(const KORSelGroupDialog& iPanel)
  {
    std::vector<std::string> lines;
    for (int i = 0; i < iPanel.GetSetList()->GetLineCount(); ++i)
    {
      KORUnicodeString text;
      iPanel.GetSetList()->GetLine(i, text);
      lines.push_back(text.GetText());
    }
    return lines;
  }

  // On a document without sets: the current-selection set is made from the highlight, listed, selected
  // and locked, and emptied (its path features with it) until the father refills it.
  void CheckFirstRefresh(const char* iFirstName, const char* iFirstDefault)
  {
    Highlight({Face(0), Face(1)});
    KORSelGroupDialog* panel = MakePanel();
    ASSERT_EQ(panel->LocateSetsContainer(), 0);
    EXPECT_EQ(Lines(*panel), std::vector<std::string>{});
    panel->RefreshPanel();
    EXPECT_EQ(Lines(*panel), std::vector<std::string>{iFirstName});
    EXPECT_EQ(panel->GetSetList()->GetSelect(), std::vector<int>{0});
    EXPECT_EQ(panel->GetSetEditor()->GetText(), KORUnicodeString(iFirstName));
    EXPECT_EQ(panel->GetSetEditor()->GetSensitivity(), 16);
    EXPECT_EQ(panel->GetDeleteButton()->GetSensitivity(), 16);
    KORIEarlySpec_var set = panel->FindSet(iFirstName);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->GetImpl(0), panel->GetCurrentSelectionSet()->GetImpl(0));
    EXPECT_EQ(KORSelSetsContext::GetPositionCount(set), 2);
    EXPECT_EQ(MemberLeaves(*panel, set).size(), 0u);
    EXPECT_EQ(MemberPathFeatures(), 0);
    // What the panel command's "AddtoSet" does: the set holds the highlight again.
    panel->AddSelectionToSets();
    EXPECT_EQ(MemberLeaves(*panel, set), (std::multiset<KORBaseUnknown*>{Face(0), Face(1)}));
    EXPECT_EQ(MemberPathFeatures(), 2);
    EXPECT_EQ(panel->NextDefaultName(), KORUnicodeString(iFirstDefault));
    // The set-names list never holds the current-selection set.
    EXPECT_EQ(panel->GetSetNames()->Size(), 0);
  }
};
} // namespace

TEST_F(KORSelGroupDialogTest, TheFirstRefreshMakesTheCurrentSelectionSetWithTheFixedTexts)
{
  CheckFirstRefresh("<Current Selection>", "Set001");
}

TEST_F(KORSelGroupDialogTest, TheFirstRefreshMakesTheCurrentSelectionSetWithThePanelsTexts)
{
  WritePanelTexts("FirstSet = \"Highlighted\";\nDefaultPrefix = \"Group\";\n");
  CheckFirstRefresh("Highlighted", "Group001");
}

TEST_F(KORSelGroupDialogTest, DefaultNamesSkipTheListedOnesAndCountFromOneInEveryPanel)
{
  KORSelGroupDialog* panel = MakePanel();
  std::vector<std::string> names;
  for (int i = 0; i < 1000; ++i)
    names.push_back(panel->NextDefaultName().GetText());
  EXPECT_EQ(names[0], "Set001");
  EXPECT_EQ(names[9], "Set010");
  EXPECT_EQ(names[99], "Set100");
  EXPECT_EQ(names[999], "Set1000");

  KORSelGroupDialog* other = MakePanel();
  other->GetSetList()->SetLine("Set001");
  other->GetSetList()->SetLine("Set002");
  other->GetSetList()->SetLine("Set004");
  EXPECT_EQ(other->NextDefaultName(), KORUnicodeString("Set003"));
  EXPECT_EQ(other->GetDefaultNameCounter(), 4);
  EXPECT_EQ(other->NextDefaultName(), KORUnicodeString("Set005"));
  EXPECT_EQ(other->GetDefaultNameCounter(), 6);
}

// Typing renames the selected set at each modification; a name that is empty, another set's or the
// current-selection set's is refused and the field shows the set's present name again.
TEST_F(KORSelGroupDialogTest, TypingRenamesTheSelectedSetAndARefusedNameBringsThePresentOneBack)
{
  Highlight({Face(0)});
  KORSelGroupDialog* panel = MakePanel();
  ASSERT_EQ(panel->LocateSetsContainer(), 0);
  panel->RefreshPanel();
  panel->CreateSetFromSelection("Alpha");
  panel->CreateSetFromSelection("Beta");
  Post(KORUserEvent::Select, "setList", {1});
  EXPECT_EQ(panel->GetSetEditor()->GetText(), KORUnicodeString("Alpha"));
  EXPECT_EQ(panel->GetSetEditor()->GetSensitivity(), 8);
  EXPECT_EQ(panel->GetDeleteButton()->GetSensitivity(), 8);

  struct Typed
  {
    const char* text;
    const char* name;  // the set's name afterwards, shown in the field and on its line
  };
  const Typed typing[] = {{"B", "B"},
                          {"Be", "Be"},
                          {"Bet", "Bet"},
                          {"Beta", "Bet"},
                          {"<Current Selection>", "Bet"},
                          {"", "Bet"},
                          {"   ", "Bet"},
                          {"  Gamma Ray ", "Gamma Ray"}};
  for (const Typed& typed : typing)
  {
    Post(KORUserEvent::Modify, "setEdit", {}, typed.text);
    EXPECT_EQ(panel->GetSetEditor()->GetText(), KORUnicodeString(typed.name)) << typed.text;
    EXPECT_EQ(Lines(*panel), (std::vector<std::string>{"<Current Selection>", typed.name, "Beta"})) << typed.text;
    const KORListValKORUnicodeString* names = panel->GetSetNames();
    ASSERT_EQ(names->Size(), 2);
    EXPECT_EQ((*names)[1], KORUnicodeString(typed.name)) << typed.text;
    EXPECT_EQ((*names)[2], KORUnicodeString("Beta")) << typed.text;
  }
  EXPECT_TRUE(panel->FindSet("<Current Selection>"));
  // With two lines selected nothing is renamed.
  Post(KORUserEvent::Select, "setList", {1, 2});
  EXPECT_EQ(panel->GetSetEditor()->GetText(), KORUnicodeString(" "));
  EXPECT_EQ(panel->GetSetEditor()->GetSensitivity(), 16);
  panel->GetSetEditor()->SetSensitivity(8);
  Post(KORUserEvent::Modify, "setEdit", {}, "Delta");
  EXPECT_EQ(Lines(*panel), (std::vector<std::string>{"<Current Selection>", "Gamma Ray", "Beta"}));
}

// Selecting sets highlights exactly their members' cells, one dispatch per set to the layout's
// listeners with that set's member paths; a member whose cell was deleted shows nowhere.
TEST_F(KORSelGroupDialogTest, SelectedSetsHighlightExactlyTheirMembersCells)
{
  Highlight({Face(5)});
  KORSelGroupDialog* panel = MakePanel();
  ASSERT_EQ(panel->LocateSetsContainer(), 0);
  panel->RefreshPanel();
  Highlight({Face(0), Face(1)});
  panel->CreateSetFromSelection("Faces");
  Highlight({Edge(0)});
  panel->CreateSetFromSelection("Edge");
  Highlight({Face(4)});

  std::vector<std::vector<KORBaseUnknown*>> dispatched;
  KOREventSubscriber listener;
  // The data of a dispatch is the panel's list of member paths, read while the dispatch runs.
  listener.AddCallbackFunction(KORFrmLayout::GetCurrentLayout(), KORFrmEditor::SELECTIONSET_ACTIVATED,
                               [&](KORCallbackEvent, void* iSender, KORNotification* iNotification, KORCallbackData,
                                   KORCallback) {
                                 EXPECT_EQ(iNotification, nullptr);
                                 dispatched.emplace_back();
                                 for (KORSelectionSetPath* path : *static_cast<KORListPtrKORSelectionSetPath*>(iSender))
                                   dispatched.back().push_back(path->GetLeaf());
                               },
                               nullptr);

  Post(KORUserEvent::Select, "setList", {1, 2});
  EXPECT_EQ(HighlightedLeaves(), (std::multiset<KORBaseUnknown*>{Face(0), Face(1), Edge(0)}));
  EXPECT_EQ(panel->GetHighlightedMembers()->GetSize(), 3);
  EXPECT_EQ(dispatched, (std::vector<std::vector<KORBaseUnknown*>>{{Face(0), Face(1)}, {Edge(0)}}));

  KORBRepOperations::RemoveFace(_body, _body->GetFaces()[1], nullptr);
  dispatched.clear();
  Post(KORUserEvent::Select, "setList", {1});
  EXPECT_EQ(HighlightedLeaves(), (std::multiset<KORBaseUnknown*>{Face(0)}));
  EXPECT_EQ(dispatched, (std::vector<std::vector<KORBaseUnknown*>>{{Face(0)}}));
  // The set still counts the member it cannot show.
  EXPECT_EQ(KORSelSetsContext::GetPositionCount(panel->FindSet("Faces")), 2);
}

// Deleting keeps the current-selection set, selected; the deleted sets leave no member path behind.
TEST_F(KORSelGroupDialogTest, DeletingSelectedSetsKeepsTheCurrentSelectionAndLeavesNoMemberPath)
{
  Highlight({Face(2), Face(3)});
  KORSelGroupDialog* panel = MakePanel();
  ASSERT_EQ(panel->LocateSetsContainer(), 0);
  panel->RefreshPanel();
  panel->AddSelectionToSets();
  panel->CreateSetFromSelection("A");
  panel->CreateSetFromSelection("B");
  panel->CreateSetFromSelection("C");
  EXPECT_EQ(MemberPathFeatures(), 8);

  panel->GetSetList()->SetSelect({0, 1, 3});
  panel->DeleteSelectedSets();
  EXPECT_EQ(Lines(*panel), (std::vector<std::string>{"<Current Selection>", "B"}));
  EXPECT_EQ(panel->GetSetList()->GetSelect(), std::vector<int>{0});
  EXPECT_EQ(panel->GetSetEditor()->GetText(), KORUnicodeString("<Current Selection>"));
  EXPECT_EQ(panel->GetDeleteButton()->GetSensitivity(), 16);
  EXPECT_FALSE(panel->FindSet("A"));
  EXPECT_FALSE(panel->FindSet("C"));
  EXPECT_EQ(MemberPathFeatures(), HeldMembers(*panel));
  EXPECT_EQ(MemberPathFeatures(), 4);
  // The current-selection set is shown as the one selected.
  EXPECT_EQ(HighlightedLeaves(), (std::multiset<KORBaseUnknown*>{Face(2), Face(3)}));

  // Its line is never deleted, selected alone either.
  panel->DeleteSelectedSets();
  EXPECT_EQ(Lines(*panel), (std::vector<std::string>{"<Current Selection>", "B"}));
}
