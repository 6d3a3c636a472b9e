#include "KOROleCmdEditObjectRep.h"
#include "KOROleEditHeader.h"
#include "KORSpecSiteEdit.h"

#include "KORApplicationFrame.h"
#include "KORCmdStarter.h"
#include "KORDictionary.h"
#include "KOREventLoop.h"
#include "KORDlgPushItem.h"
#include "KORFrmEditor.h"
#include "KORIContextualSubMenu.h"
#include "KORIEdit.h"
#include "KORIOleInsertedObject.h"
#include "KOROleCommandServices.h"
#include "TIE_KORIContextualSubMenu.h"
#include "TIE_KORIEdit.h"

#include <string>

KORImplementClass(KORSpecSiteEdit, DataExtension, KORExtensionAdapter, FeatureCommands)
KORImplementTIE(KORIEdit, KORSpecSiteEdit)
KORImplementTIE(KORIContextualSubMenu, KORSpecSiteEdit)

namespace
{
KORExtensionAdapter* KORMakeSpecSiteEdit(KORBaseUnknown* iSite) { return new KORSpecSiteEdit(iSite); }

const int specSiteEditRegistration =
  (KORDictionary::Instance().AddLateTypeExtension("KOROleSite", KORIEdit::MetaObject(), &KORMakeSpecSiteEdit),
   KORDictionary::Instance().AddLateTypeExtension("KOROleSite", KORIContextualSubMenu::MetaObject(),
                                                  &KORMakeSpecSiteEdit),
   0);

// A verb's name as the menu shows it: without a leading "&" (one elsewhere stays).
std::string KORVerbTitle(const OLEVERB& iVerb)
{
  std::string title;
  for (const wchar_t* c = iVerb.lpszVerbName; c && *c; ++c)
    title.push_back(static_cast<char>(*c));
  if (!title.empty() && title[0] == '&')
    title.erase(0, 1);
  return title;
}

// Reads the verbs one at a time while each read answers S_OK; the callback answers false to stop.
template <class Visit>
void KORForEachVerb(IOleObject* iObject, Visit iVisit)
{
  IEnumOLEVERB* verbs = nullptr;
  if (FAILED(iObject->EnumVerbs(&verbs)) || !verbs)
    return;
  OLEVERB verb{};
  while (verbs->Next(1, &verb, nullptr) == S_OK)
  {
    const bool goOn = iVisit(verb);
    CoTaskMemFree(verb.lpszVerbName);
    if (!goOn)
      break;
  }
  verbs->Release();
}
} // namespace

KOROleCmdEditObjectRep::KOROleCmdEditObjectRep(KORCmdStarter* iStarter, KORDialog* iDialog,
                                               KORCommandHeader* iHeader, IOleObject* iObject)
  : KORCmdStarterRep(iStarter, iDialog, iHeader)
{
  if (iObject)
    SetInsertedObject(iObject);
}

KOROleCmdEditObjectRep::~KOROleCmdEditObjectRep()
{
  // An item left behind would name a father that no longer exists.
  for (KORDlgPushItem* item : _items)
    if (KOREventLoop::Current().IsAlive(item))
      delete item;
  if (_object)
    _object->Release();
}

void KOROleCmdEditObjectRep::SetInsertedObject(IOleObject* iObject)
{
  if (iObject)
    iObject->AddRef();
  if (_object)
    _object->Release();
  _object = iObject;
  if (!_object || !GetDialog())
    return;
  KORForEachVerb(_object, [this](const OLEVERB& iVerb) {
    auto* item = new KORDlgPushItem(GetDialog(), "VerbName", 0);
    item->SetTitle(KORVerbTitle(iVerb));
    item->SetFather(this);
    _items.push_back(item);
    AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification(), &KOROleCmdEditObjectRep::CB_PushItem,
                             nullptr);
    return true;
  });
}

void KOROleCmdEditObjectRep::CB_PushItem(KORCallbackEvent, void* iItem, KORNotification*, KORCallbackData,
                                         KORCallback)
{
  if (!_object || !iItem)
    return;
  const std::string title = static_cast<KORDialog*>(static_cast<KORCommand*>(iItem))->GetTitle().GetText();
  if (title == "Convert")
    return;
  bool found = false;
  long number = 0;
  KORForEachVerb(_object, [&](const OLEVERB& iVerb) {
    if (KORVerbTitle(iVerb) != title)
      return true;
    found = true;
    number = iVerb.lVerb;
    return false;
  });
  IOleClientSite* site = nullptr;
  _object->GetClientSite(&site);
  if (found)
    _object->DoVerb(number, nullptr, site, -1, KOROleMainWindow(), nullptr);
  if (site)
    site->Release();
}

KOROleEditHeader::KOROleEditHeader(const char* iName) : KORCommandHeader(iName, static_cast<KORCommandFactory>(nullptr)) {}

KOROleEditHeader::KOROleEditHeader(const KOROleEditHeader* iOther)
  : KORCommandHeader(iOther ? iOther->GetName().c_str() : "", static_cast<KORCommandFactory>(nullptr))
{
}

KOROleEditHeader* KOROleEditHeader::GetOleContainerHeader()
{
  // Lives until the program ends, as the menus that name it.
  static KOROleEditHeader* header = new KOROleEditHeader("OleContainer");
  return header;
}

KORCmdStarterRep* KOROleEditHeader::CreateRep(KORCmdStarter* iStarter, KORDialog* iDialog, int)
{
  auto* rep = new KOROleCmdEditObjectRep(iStarter, iDialog, this);
  if (iStarter)
    iStarter->SetRep(rep);
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  if (!editor || editor->GetSelection().Size() != 1)
    return rep;
  KORIOleInsertedObject* inserted = KOROleInsertedObjectOf(editor->GetSelection()[1]);
  if (!inserted)
    return rep;
  IUnknown* unknown = inserted->GetOleObject();
  inserted->Release();
  IOleObject* object = nullptr;
  if (unknown && SUCCEEDED(unknown->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&object))))
  {
    rep->SetInsertedObject(object);
    object->Release();
  }
  if (unknown)
    unknown->Release();
  return rep;
}

void KOROleEditHeader::DestroyMenuRep(KORCmdStarter* iStarter)
{
  if (!iStarter)
    return;
  KORCmdStarterRep* rep = iStarter->GetRep();
  iStarter->SetRep(nullptr);
  delete rep;
}

void KOROleEditHeader::DestroyToolbarRep(KORCmdStarter* iStarter)
{
  if (!iStarter)
    return;
  KORCmdStarterRep* rep = iStarter->GetRep();
  iStarter->SetRep(nullptr);
  if (rep)
    rep->RequestDelayedDestruction();
}

KORSpecSiteEdit::KORSpecSiteEdit(KORBaseUnknown* iSite) : KORExtensionAdapter(iSite)
{
  KOROleEditHeader::GetOleContainerHeader();
}

KORSpecSiteEdit::~KORSpecSiteEdit() = default;

KORCommand* KORSpecSiteEdit::Activate(KORPathElement*)
{
  if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
    frame->SetBusyCursor();
  if (KORIOleInsertedObject* inserted = KOROleInsertedObjectOf(GetExtendedObject()))
  {
    inserted->Open();
    inserted->Release();
  }
  return nullptr;
}

KORCmdStarter* KORSpecSiteEdit::GetContextualSubMenu()
{
  _starter = std::make_unique<KORCmdStarter>("OleContainer", 2);
  _starter->SetNext(nullptr);
  return _starter.get();
}
