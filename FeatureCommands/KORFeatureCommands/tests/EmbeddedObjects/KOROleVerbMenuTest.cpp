#include "KOROleSiteFixture.h"

#include "KORChildProcess.h"
#include "KORCmdStarter.h"
#include "KORCommand.h"
#include "KORDialog.h"
#include "KORIContextualSubMenu.h"
#include "KORIEdit.h"
#include "KOROleCmdEditObjectRep.h"
#include "KOROleEditHeader.h"
#include "KORUserEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
class KOROleVerbMenuTest : public KOROleSiteFixture
{
protected:
  void SetUp() override
  {
    KOROleSiteFixture::SetUp();
    _object = &NewObject();
    _object->SetVerbs({{0, L"&Edit"}, {1, L"Op&en"}, {2, L"&Edit"}, {3, L"Convert"}, {4, L"&&Print"}});
    for (const char* operation : {"EnumVerbs", "GetClientSite", "DoVerb"})
      _object->Script(operation, S_OK);
    _site = AddSite(*_object, 0);
    _menu = std::make_unique<KORDialog>(nullptr, "ContextMenu");
  }
  void TearDown() override
  {
    _menu.reset();
    KOROleSiteFixture::TearDown();
  }
  std::vector<std::string> Titles() const
  {
    std::vector<std::string> titles;
    for (const KORDialog* item : _menu->GetChildren())
      titles.push_back(item->GetTitle().GetText());
    return titles;
  }
  void Choose(size_t iItem)
  {
    KORDialog* item = _menu->GetChildren().at(iItem);
    ASSERT_TRUE(item->ReceiveUserEvent(KORUserEvent::On(item->GetName(), KORUserEvent::Activate)));
  }

  KOROleEditHeader _header{"OleVerbs"};
  KORCmdStarter _starter{"OleContainer", 2};
  std::unique_ptr<KORDialog> _menu;
  KOROleScriptedObject* _object = nullptr;
  KORFeature* _site = nullptr;
};

// Each verb is listed without a leading "&"; an item runs the first verb of its title, "Convert" none.
TEST_F(KOROleVerbMenuTest, ListsTheVerbsAndRunsTheChosenOne)
{
  _editor->AddToSelection(_site);
  _header.CreateCtxMenuRep(&_starter, _menu.get());
  ASSERT_NE(_starter.GetRep(), nullptr);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Edit", "Op&en", "Edit", "Convert", "&Print"}));
  EXPECT_EQ(_object->GetRefCount(), 2u) << "the site and the menu";

  struct Case
  {
    size_t item;
    std::vector<std::string> doVerbs;
  };
  const Case cases[] = {{0, {"0 -1"}}, {1, {"0 -1", "1 -1"}}, {2, {"0 -1", "1 -1", "0 -1"}},
                        {3, {"0 -1", "1 -1", "0 -1"}}, {4, {"0 -1", "1 -1", "0 -1", "4 -1"}}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.item);
    Choose(c.item);
    EXPECT_EQ(_object->GetDoVerbLog(), c.doVerbs);
  }
  // The verbs changed since the menu was built: a title no verb carries runs nothing.
  _object->SetVerbs({{7, L"Play"}});
  Choose(0);
  EXPECT_EQ(_object->GetDoVerbLog().size(), 4u);

  _header.DestroyCtxMenuRep(&_starter);
  EXPECT_EQ(_starter.GetRep(), nullptr);
  EXPECT_TRUE(_menu->GetChildren().empty()) << "the items go with the menu";
  EXPECT_EQ(_object->GetRefCount(), 1u);
}

TEST_F(KOROleVerbMenuTest, MenuIsEmptyWithoutOneEmbeddedObjectThatListsItsVerbs)
{
  struct Case
  {
    const char* name;
    int selected;
    bool feature;
    bool enumerates;
  };
  for (const Case& c : {Case{"nothing selected", 0, false, true}, Case{"two selected", 2, false, true},
                        Case{"not an embedded object", 1, true, true}, Case{"no verbs given", 1, false, false}})
  {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (!c.enumerates)
      _object->Script("EnumVerbs", E_FAIL);
    KORFeature* other = _document->CreateFeature("Pad", "Pad");
    if (c.selected >= 1)
      _editor->AddToSelection(c.feature ? other : _site);
    if (c.selected == 2)
      _editor->AddToSelection(other);
    _header.CreateMenuRep(&_starter, _menu.get());
    EXPECT_TRUE(Titles().empty());
    _header.DestroyMenuRep(&_starter);
    EXPECT_TRUE(_object->GetDoVerbLog().empty());
    EXPECT_EQ(_object->GetRefCount(), 1u);
  }
}

TEST_F(KOROleVerbMenuTest, EditRequestOpensTheObjectAndSubMenuIsFreshEachTime)
{
  KOR_TEST_IN_CHILD_PROCESS();
  EXPECT_EQ(KORCommandHeader::GetHeaderFromList("OleContainer"), nullptr);
  void* found = nullptr;
  ASSERT_EQ(_site->QueryInterface(IID_KORIEdit, &found), S_OK);
  auto* edit = static_cast<KORIEdit*>(found);
  EXPECT_EQ(edit->Activate(nullptr), nullptr);
  edit->Release();
  EXPECT_EQ(InsertedOf(_site)->GetCalls(), std::vector<std::string>{"Open"});
  EXPECT_EQ(_frame->GetBusyCursorCount(), 1);
  EXPECT_NE(KORCommandHeader::GetHeaderFromList("OleContainer"), nullptr) << "made with the first site edit";

  ASSERT_EQ(_site->QueryInterface(IID_KORIContextualSubMenu, &found), S_OK);
  auto* subMenu = static_cast<KORIContextualSubMenu*>(found);
  KORCmdStarter* first = subMenu->GetContextualSubMenu();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetName(), "OleContainer");
  EXPECT_EQ(first->GetPersistence(), 2);
  EXPECT_EQ(first->GetNext(), nullptr);
  KORCmdStarter* second = subMenu->GetContextualSubMenu();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetName(), "OleContainer");
  subMenu->Release();
}
} // namespace
