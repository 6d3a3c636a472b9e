#include "KOROleSiteFixture.h"

#include "KORChildProcess.h"
#include "KORCommand.h"
#include "KORCommandHeader.h"
#include "KOROleInsertionManager.h"
#include "KOROleScriptedMoniker.h"
#include "KOROleUILinkContainer.h"
#include "KORUserEvent.h"

#include <string>
#include <vector>

namespace
{
using KOROleCommandsTest = KOROleSiteFixture;

// Starts a command by its class name, as the host does, and runs the loop.
void KORRunOleCommand(const char* iClassName)
{
  KORCommandHeader header("OleCommand", "KORFeatureCommands", iClassName);
  KORCommand* command = header.StartCommand();
  ASSERT_NE(command, nullptr) << iClassName;
  KOREventLoop::Current().Run();
  // The edit commands act once and wait for their owner's destruction.
  if (KOREventLoop::Current().IsAlive(command) && !command->IsDestructionRequested())
    command->RequestDelayedDestruction();
  KOREventLoop::Current().FlushDelayedDestruction();
}

std::vector<std::string> KORQuestionNames()
{
  std::vector<std::string> names;
  for (const KOREventLoop::Question& question : KOREventLoop::Current().GetQuestions())
    names.push_back(question.name);
  return names;
}

TEST_F(KOROleCommandsTest, InsertNewObjectPassesTheDialogItsBlockOpensTheObjectThenAddsIt)
{
  KOROleScriptedObject& object = NewObject();
  _script->ScriptInsertObject({OLEUI_OK, IOF_SELECTCREATENEW | IOF_CHECKDISPLAYASICON, {}, L""});
  _script->ScriptCreatedObject(&object);
  KORRunOleCommand("KORInsertCmd");

  ASSERT_EQ(_script->GetCalls().size(), 2u);
  const KOROleUIScript::Call& dialog = _script->GetCalls()[0];
  EXPECT_EQ(dialog.dialog, "InsertObject");
  EXPECT_EQ(dialog.cbStruct, 112u);
  EXPECT_EQ(dialog.flags, static_cast<DWORD>(IOF_SELECTCREATENEW));
  EXPECT_EQ(dialog.owner, static_cast<HWND>(_frame->GetMainWindow()));
  EXPECT_EQ(dialog.cchFile, 256u);
  ASSERT_EQ(dialog.excluded.size(), 8u);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(dialog.excluded[static_cast<size_t>(i)], CClassFactory::sClassId[i]);
  EXPECT_EQ(_script->GetCalls()[1].dialog, "CreateEmbedded");
  EXPECT_EQ(_script->GetCalls()[1].flags, 1u) << "display as icon passed as true";

  ASSERT_EQ(EmbeddedCount(), 1);
  KORFeature* site = _document->FindFeature(1);
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->GetOctet(Key(site, "IconicRepresentation"), 0), 1);
  ASSERT_NE(InsertedOf(site), nullptr);
  EXPECT_EQ(InsertedOf(site)->GetCalls(), std::vector<std::string>{"Open"});
  EXPECT_EQ(_frame->GetBusyCursorCount(), 1);
  EXPECT_TRUE(KORQuestionNames().empty());
}

// Every way Insert Object can end: what was created, the error box shown, what the document holds.
TEST_F(KOROleCommandsTest, InsertObjectOutcomes)
{
  struct Case
  {
    const char* name;
    bool scriptDialog;
    unsigned int result;
    DWORD flags;
    const wchar_t* file;
    bool scriptObject;
    const char* creation;
    const char* box;
    int embedded;
  };
  const Case cases[] = {
    {"cancelled", true, OLEUI_CANCEL, 0, L"", true, nullptr, nullptr, 0},
    {"unscripted dialog", false, 0, 0, L"", true, nullptr, nullptr, 0},
    {"first host extension", true, OLEUI_OK, 0, L"C:\\a\\b.Part", true, nullptr, "ErrorInInsertionPopupBIS", 0},
    {"sixth host extension", true, OLEUI_OK, IOF_CHECKLINK, L"b.Shape", true, nullptr, "ErrorInInsertionPopupBIS", 0},
    {"seventh extension", true, OLEUI_OK, 0, L"b.Sketch", true, "CreateEmbeddedFromFile b.Sketch", nullptr, 1},
    {"eighth extension linked", true, OLEUI_OK, IOF_CHECKLINK, L"b.Catalog", true, "CreateLinked b.Catalog", nullptr,
     1},
    {"creation fails", true, OLEUI_OK, 0, L"sheet.xls", false, "CreateEmbeddedFromFile sheet.xls",
     "ErrorInInsertionPopup", 0},
    {"new object fails", true, OLEUI_OK, IOF_SELECTCREATENEW, L"", false, "CreateEmbedded", "ErrorInInsertionPopup",
     0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    KOROleScriptedObject& object = NewObject();
    if (c.scriptDialog)
      _script->ScriptInsertObject({c.result, c.flags, {}, c.file});
    if (c.scriptObject)
      _script->ScriptCreatedObject(&object);
    if (c.box)
      KOREventLoop::Current().Script(c.box, KORUserEvent::On(c.box, KORUserEvent::Close));
    KORRunOleCommand("KORInsertCmd");

    const std::vector<KOROleUIScript::Call>& calls = _script->GetCalls();
    ASSERT_EQ(calls.size(), 1u + (c.creation ? 1 : 0));
    EXPECT_EQ(calls[0].dialog, "InsertObject");
    // What nobody scripted is a failure of the script, never an answer.
    EXPECT_EQ(_script->GetFailures().size(), (c.scriptDialog ? 0u : 1u) + (c.creation && !c.scriptObject ? 1u : 0u));
    if (c.creation)
    {
      EXPECT_EQ(calls.back().dialog, c.creation);
    }
    EXPECT_EQ(KORQuestionNames(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
    EXPECT_EQ(EmbeddedCount(), c.embedded);
    EXPECT_EQ(KOREventLoop::Current().FindCommand("KORInsertCmd"), nullptr) << "destroyed after activation";
    EXPECT_TRUE(KOREventLoop::Current().GetFailures().empty());
  }
}

TEST_F(KOROleCommandsTest, InsertWithoutEditorDoesNothing)
{
  _frame->DeleteEditor(_editor);
  KOROleScriptedObject& object = NewObject();
  _script->ScriptInsertObject({OLEUI_OK, IOF_SELECTCREATENEW, {}, L""});
  _script->ScriptCreatedObject(&object);
  KORRunOleCommand("KORInsertCmd");
  EXPECT_TRUE(_script->GetCalls().empty());
  EXPECT_EQ(EmbeddedCount(), 0);
}

TEST_F(KOROleCommandsTest, EditLinksWalksOnlyTheLinksAndEndsTheContainer)
{
  KOROleScriptedObject& embedded = NewObject();
  KOROleScriptedObject& link = NewObject(true);
  KOROleScriptedObject& other = NewObject(true);
  AddSite(embedded, 0, "Embedded");
  AddSite(link, 1, "Link");
  AddSite(other, 1, "Other");
  std::vector<DWORD> keys;
  _script->ScriptEditLinks({OLEUI_OK, [&keys](IOleUILinkContainerW* iContainer) {
                              for (DWORD key = iContainer->GetNextLink(0); key != 0; key = iContainer->GetNextLink(key))
                                keys.push_back(key);
                            }});
  KORRunOleCommand("KOREditLinksCmd");

  EXPECT_EQ(keys, (std::vector<DWORD>{1, 2}));
  ASSERT_EQ(_script->GetCalls().size(), 1u);
  EXPECT_EQ(_script->GetCalls()[0].cbStruct, 40u);
  EXPECT_EQ(_script->GetCalls()[0].owner, static_cast<HWND>(_frame->GetMainWindow()));
  EXPECT_EQ(KOROleUILinkContainer::Current(), nullptr);
  EXPECT_TRUE(KORQuestionNames().empty());
  // The sites hold their objects; nothing else does once the dialog is over.
  for (const KOROleScriptedObject* object : {&embedded, &link, &other})
    EXPECT_EQ(object->GetRefCount(), 1u);
  KORSession::Delete_Session();
  for (const KOROleScriptedObject* object : {&embedded, &link, &other})
    EXPECT_EQ(object->GetRefCount(), 0u);
}

TEST_F(KOROleCommandsTest, EditLinksOnADocumentWithoutLinks)
{
  struct Case
  {
    const char* name;
    bool embedded;
    bool editor;
    bool dialog;
  };
  for (const Case& c : {Case{"no embedded object", false, true, false}, Case{"embedded only", true, true, true},
                        Case{"no editor", true, false, false}})
  {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    KOROleScriptedObject& object = NewObject();
    if (c.embedded)
      AddSite(object, 0);
    if (!c.editor)
      _frame->DeleteEditor(_editor);
    std::vector<DWORD> keys;
    _script->ScriptEditLinks({OLEUI_OK, [&keys](IOleUILinkContainerW* iContainer) {
                                keys.push_back(iContainer->GetNextLink(0));
                              }});
    if (!c.dialog)
      KOREventLoop::Current().Script("ErrorInEditLinksPopup",
                                     KORUserEvent::On("ErrorInEditLinksPopup", KORUserEvent::Close));
    KORRunOleCommand("KOREditLinksCmd");
    EXPECT_EQ(_script->GetCalls().size(), c.dialog ? 1u : 0u);
    EXPECT_EQ(keys, c.dialog ? std::vector<DWORD>{0} : std::vector<DWORD>{});
    EXPECT_EQ(KORQuestionNames(), c.dialog ? std::vector<std::string>{} : std::vector<std::string>{"ErrorInEditLinksPopup"});
    EXPECT_EQ(KOROleUILinkContainer::Current(), nullptr);
    EXPECT_TRUE(KOREventLoop::Current().GetFailures().empty());
  }
}

// The dialog may keep a reference past its end: the container then ends at that last Release, once.
TEST_F(KOROleCommandsTest, ContainerHeldByTheDialogEndsAtItsLastRelease)
{
  KOR_TEST_IN_CHILD_PROCESS();
  KOROleScriptedObject& link = NewObject(true);
  AddSite(link, 1);
  IOleUILinkContainerW* kept = nullptr;
  _script->ScriptEditLinks({OLEUI_OK, [&kept](IOleUILinkContainerW* iContainer) {
                              iContainer->AddRef();
                              kept = iContainer;
                            }});
  KORRunOleCommand("KOREditLinksCmd");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(KOROleUILinkContainer::Current(), kept);
  EXPECT_EQ(KOROleUILinkContainer::Current()->GetRefCount(), 1u);
  EXPECT_EQ(kept->Release(), 0u);
  EXPECT_EQ(KOROleUILinkContainer::Current(), nullptr);
  EXPECT_EQ(link.GetRefCount(), 1u);
  // A new request makes a new container, starting with its owner's reference.
  KOROleUILinkContainer* next = KOROleUILinkContainer::GetIOleUILinkContainer();
  EXPECT_EQ(next->GetRefCount(), 1u);
  void* unknown = nullptr;
  EXPECT_EQ(next->QueryInterface(IID_IOleLink, &unknown), E_NOINTERFACE);
  EXPECT_EQ(unknown, nullptr);
  ASSERT_EQ(next->QueryInterface(IID_IUnknown, &unknown), S_OK);
  EXPECT_EQ(next->GetRefCount(), 2u);
  next->Release();
  EXPECT_EQ(next->Release(), 0u);
  EXPECT_EQ(KOROleUILinkContainer::Current(), nullptr);
}

class KOROleLinkContainerTest : public KOROleSiteFixture
{
protected:
  void SetUp() override
  {
    KOROleSiteFixture::SetUp();
    _site = AddSite(_link, 1, "Link");
    _container = KOROleUILinkContainer::GetIOleUILinkContainer();
    _container->Add(KORISpecObject_var(_site));
  }
  void TearDown() override
  {
    if (_container)
      _container->Release();
    KOROleSiteFixture::TearDown();
  }
  std::vector<std::string> SiteCalls() { return InsertedOf(_site)->GetCalls(); }

  KOROleScriptedObject _link{true};
  KORFeature* _site = nullptr;
  KOROleUILinkContainer* _container = nullptr;
};

TEST_F(KOROleLinkContainerTest, KeysOutsideTheListFailWithoutTouchingTheObject)
{
  DWORD options = 7;
  IOleLink* found = nullptr;
  for (DWORD key : {0ul, 2ul, 1000ul})
  {
    SCOPED_TRACE(key);
    EXPECT_EQ(_container->GetOLELinkInterface(key, &found), E_FAIL);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(_container->SetLinkUpdateOptions(key, OLEUPDATE_ALWAYS), E_FAIL);
    EXPECT_EQ(_container->GetLinkUpdateOptions(key, &options), E_FAIL);
    EXPECT_EQ(_container->UpdateLink(key, TRUE, FALSE), E_FAIL);
    EXPECT_EQ(_container->CancelLink(key), E_FAIL);
    EXPECT_EQ(_container->OpenLinkSource(key), E_FAIL);
  }
  EXPECT_EQ(_container->GetNextLink(1), 0u) << "the key of the last link has no next";
  EXPECT_EQ(options, 7u);
  EXPECT_TRUE(_link.GetCalls().empty());
  EXPECT_TRUE(SiteCalls().empty());
}

TEST_F(KOROleLinkContainerTest, UpdateOptionsGoToTheLinkAndRefreshTheSite)
{
  DWORD options = 0;
  EXPECT_EQ(_container->SetLinkUpdateOptions(1, OLEUPDATE_ALWAYS), E_FAIL) << "unscripted: never success";
  EXPECT_EQ(_link.GetUpdateOptionValue(), 0u);
  _link.Script("SetUpdateOptions", S_OK);
  _link.Script("GetUpdateOptions", S_OK);
  EXPECT_EQ(_container->SetLinkUpdateOptions(1, OLEUPDATE_ALWAYS), S_OK);
  EXPECT_EQ(_container->GetLinkUpdateOptions(1, &options), S_OK);
  EXPECT_EQ(options, static_cast<DWORD>(OLEUPDATE_ALWAYS));
  EXPECT_EQ(SiteCalls(), (std::vector<std::string>{"RefreshSite 0", "RefreshSite 0"}));
  EXPECT_EQ(_link.GetRefCount(), 1u);
}

TEST_F(KOROleLinkContainerTest, SetLinkSourceBindsTheParsedNameAndKeepsItsClass)
{
  KOROleScriptedObject target;
  target.SetUserClass({0x1234, 1, 2, {3}});
  target.Script("GetUserClassID", S_OK);
  KOROleScriptedMoniker moniker(L"D:\\sheets\\a.xls");
  moniker.SetBoundObject(static_cast<IOleObject*>(&target));
  _link.Script("SetSourceMoniker", S_OK);
  wchar_t name[] = L"D:\\sheets\\a.xls";
  ULONG eaten = 0;

  EXPECT_EQ(_container->SetLinkSource(1, name, 9, &eaten, TRUE), MK_E_SYNTAX) << "nothing parses unscripted";
  EXPECT_EQ(_link.GetSourceMonikerValue(), nullptr);
  _script->ScriptMoniker(name, &moniker, 15);
  EXPECT_EQ(_container->SetLinkSource(1, name, 9, &eaten, TRUE), E_FAIL) << "the bind is not scripted";
  EXPECT_EQ(_link.GetSourceMonikerValue(), nullptr);
  moniker.Script("BindToObject", S_OK);
  EXPECT_EQ(_container->SetLinkSource(1, name, 9, &eaten, TRUE), S_OK);
  EXPECT_EQ(eaten, 15u);
  EXPECT_EQ(_link.GetSourceMonikerValue(), &moniker);
  EXPECT_EQ(_link.GetSourceClass(), (CLSID{0x1234, 1, 2, {3}}));
  EXPECT_EQ(SiteCalls(), std::vector<std::string>{"RefreshSite 0"});
  EXPECT_EQ(_script->GetLiveBindContexts(), 0);
  EXPECT_EQ(target.GetRefCount(), 0u);
  EXPECT_EQ(moniker.GetRefCount(), 1u) << "held by the link only";
  _link.SetSourceMonikerValue(nullptr);
}

TEST_F(KOROleLinkContainerTest, GetLinkSourceMeasuresTheFirstComponentOfAComposite)
{
  KOROleScriptedMoniker file(L"D:\\a.xls");
  KOROleScriptedMoniker item(L"!Sheet1");
  KOROleScriptedMoniker composite(L"D:\\a.xls!Sheet1", MKSYS_GENERICCOMPOSITE);
  composite.SetComponents({&file, &item});
  for (const char* operation : {"IsSystemMoniker", "Enum", "GetDisplayName"})
  {
    composite.Script(operation, S_OK);
    file.Script(operation, S_OK);
  }
  _link.SetSourceMonikerValue(&composite);
  _link.SetSourceDisplayName(L"D:\\a.xls!Sheet1");
  _link.SetUserTypes(L"Worksheet", L"Sheet");
  for (const char* operation : {"GetSourceMoniker", "GetSourceDisplayName", "GetUserType"})
    _link.Script(operation, S_OK);

  LPOLESTR display = nullptr;
  LPOLESTR full = nullptr;
  LPOLESTR shortType = nullptr;
  ULONG length = 99;
  ASSERT_EQ(_container->GetLinkSource(1, &display, &length, &full, &shortType, nullptr, nullptr), S_OK);
  EXPECT_EQ(std::wstring(display), L"D:\\a.xls!Sheet1");
  EXPECT_EQ(std::wstring(full), L"Worksheet");
  EXPECT_EQ(std::wstring(shortType), L"Sheet");
  EXPECT_EQ(length, 8u) << "D:\\a.xls";
  for (LPOLESTR text : {display, full, shortType})
    CoTaskMemFree(text);
  EXPECT_EQ(KOROleUILinkContainer::CchFilePrefix(nullptr), 0u);
  EXPECT_EQ(file.GetRefCount(), 0u);
  EXPECT_EQ(composite.GetRefCount(), 1u);

  _link.Script("GetSourceDisplayName", E_FAIL);
  display = full = nullptr;
  EXPECT_EQ(_container->GetLinkSource(1, &display, &length, &full, &shortType, nullptr, nullptr), E_FAIL);
  EXPECT_EQ(display, nullptr);
  CoTaskMemFree(full);
  CoTaskMemFree(shortType);
  _link.SetSourceMonikerValue(nullptr);
}

TEST_F(KOROleLinkContainerTest, UpdateOpenAndCancel)
{
  _link.Script("IsUpToDate", S_OK);
  EXPECT_EQ(_container->UpdateLink(1, TRUE, FALSE), S_OK);
  EXPECT_TRUE(SiteCalls().empty()) << "up to date: nothing updated";
  _link.Script("IsUpToDate", S_FALSE);
  EXPECT_EQ(_container->UpdateLink(1, TRUE, FALSE), E_FAIL) << "Update unscripted";
  _link.Script("Update", S_OK);
  EXPECT_EQ(_container->UpdateLink(1, TRUE, FALSE), S_OK);
  EXPECT_EQ(SiteCalls(), std::vector<std::string>{"RefreshSite 0"});

  EXPECT_EQ(_container->OpenLinkSource(1), E_FAIL);
  EXPECT_EQ(SiteCalls().back(), "Open");

  KOROleScriptedMoniker source(L"a.xls");
  _link.SetSourceMonikerValue(&source);
  EXPECT_EQ(_container->CancelLink(1), E_FAIL);
  EXPECT_EQ(_link.GetSourceMonikerValue(), &source);
  _link.Script("SetSourceMoniker", S_OK);
  EXPECT_EQ(_container->CancelLink(1), S_OK);
  EXPECT_EQ(_link.GetSourceMonikerValue(), nullptr);
  EXPECT_EQ(_link.GetSourceClass(), CLSID_NULL);
  EXPECT_EQ(source.GetRefCount(), 0u);
}

TEST_F(KOROleCommandsTest, UpdateCountsOnlyAutomaticLinksWhenAskedTo)
{
  KOROleScriptedObject& always = NewObject(true);
  KOROleScriptedObject& onCall = NewObject(true);
  KOROleScriptedObject& embedded = NewObject();
  always.SetUpdateOptionValue(OLEUPDATE_ALWAYS);
  onCall.SetUpdateOptionValue(OLEUPDATE_ONCALL);
  for (KOROleScriptedObject* object : {&always, &onCall})
    object->Script("GetUpdateOptions", S_OK);
  KORListValKORISpecObject_var objects{KORISpecObject_var(AddSite(always, 1)), KORISpecObject_var(AddSite(onCall, 1)),
                                       KORISpecObject_var(AddSite(embedded, 0))};
  struct Case
  {
    unsigned char flag;
    int count;
    int links;
  };
  for (const Case& c : {Case{1, 1, 1}, Case{0, 0, 2}, Case{2, 0, 2}})
  {
    SCOPED_TRACE(static_cast<int>(c.flag));
    int links = -1;
    _script->ScriptUpdateLinks({OLEUI_OK, [&links](IOleUILinkContainerW* iContainer) {
                                  links = 0;
                                  for (DWORD key = iContainer->GetNextLink(0); key; key = iContainer->GetNextLink(key))
                                    ++links;
                                }});
    KOROleInsertionManager::Update(&objects, c.flag);
    const KOROleUIScript::Call& call = _script->GetCalls().back();
    EXPECT_EQ(call.caption, L"UPDATE");
    EXPECT_EQ(call.linkCount, c.count);
    EXPECT_EQ(links, c.links);
    EXPECT_EQ(KOROleUILinkContainer::Current(), nullptr);
  }
  KORListValKORISpecObject_var none;
  KOROleInsertionManager::Update(&none, 1);
  EXPECT_EQ(_script->GetCalls().size(), 3u) << "no dialog for no object";
  EXPECT_EQ(KOROleUILinkContainer::Current(), nullptr);
  EXPECT_EQ(always.GetRefCount(), 1u);
}
// The symbolic-link trace opens once per process, on or off as "OMLNKDebug" says then.
TEST(KOROleLinkTraceTest, WritesOnlyWhenSwitchedOn)
{
  for (const char* value : {"1", static_cast<const char*>(nullptr)})
  {
    SCOPED_TRACE(value ? value : "unset");
    KORTestEnvironment environment{{"OMLNKDebug", value}};
    const KORChildRun run = KORRunInChildProcess([] {
      KORListValKORISpecObject_var none;
      KOROleInsertionManager::Update(&none, 1);
    });
    EXPECT_TRUE(run.bodyReturned);
    EXPECT_EQ(run.out.find(">\t-- KOROleUILinkContainer::GetIOleUILinkContainer called --  <") != std::string::npos,
              value != nullptr)
      << run.out;
  }
}
} // namespace
