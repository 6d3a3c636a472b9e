#include "KOROleUILinkContainer.h"

#include "KORIOleInsertedObject.h"
#include "KOROleCommandServices.h"
#include "KORTrace.h"

#include <cstdio>
#include <cwchar>

KOROleUILinkContainer* KOROleUILinkContainer::_KORVA_IOleUILinkContainer = nullptr;

namespace
{
void KOROleTraceCalled(const char* iOperation)
{
  const std::string line = std::string("\n>\t-- KOROleUILinkContainer::") + iOperation + " called --  <\n";
  KOROleTraceLine(line.c_str());
}

// Releases an OLE interface at the end of a scope.
template <class Itf>
struct KOROleHeld
{
  Itf* pointer = nullptr;
  KOROleHeld() = default;
  KOROleHeld(const KOROleHeld&) = delete;
  KOROleHeld& operator=(const KOROleHeld&) = delete;
  ~KOROleHeld()
  {
    if (pointer)
      pointer->Release();
  }
  void** Out() { return reinterpret_cast<void**>(&pointer); }
};
} // namespace

KOROleUILinkContainer* KOROleUILinkContainer::GetIOleUILinkContainer()
{
  KOROleTraceCalled("GetIOleUILinkContainer");
  if (!_KORVA_IOleUILinkContainer)
    _KORVA_IOleUILinkContainer = new KOROleUILinkContainer;
  return _KORVA_IOleUILinkContainer;
}

KOROleUILinkContainer::~KOROleUILinkContainer()
{
  _links.RemoveAll();
  _names.RemoveAll();
  if (_KORVA_IOleUILinkContainer == this)
    _KORVA_IOleUILinkContainer = nullptr;
}

void KOROleUILinkContainer::Add(const KORISpecObject_var& iObject)
{
  KOROleTraceCalled("Add");
  KORIOleInsertedObject* inserted = KOROleInsertedObjectOf(iObject);
  if (!inserted)
    return;
  if (inserted->IsLink() == 1)
  {
    KORUnicodeString name;
    inserted->GetObjectName(name);
    _links.Append(iObject);
    _names.Append(name);
  }
  inserted->Release();
}

void KOROleUILinkContainer::RemoveAll()
{
  KOROleTraceCalled("RemoveAll");
  _links.RemoveAll();
  _names.RemoveAll();
}

KORISpecObject* KOROleUILinkContainer::Link(DWORD iLink) const
{
  if (iLink == 0 || iLink > static_cast<DWORD>(_links.Size()))
    return nullptr;
  return _links[static_cast<int>(iLink)];
}

HRESULT KOROleUILinkContainer::GetOLELinkInterface(DWORD iLink, IOleLink** oLink)
{
  KOROleTraceCalled("GetOLELinkInterface");
  *oLink = nullptr;
  KORIOleInsertedObject* inserted = KOROleInsertedObjectOf(Link(iLink));
  if (!inserted)
    return E_FAIL;
  IUnknown* object = inserted->GetOleObject();
  inserted->Release();
  if (!object)
    return E_FAIL;
  const HRESULT result = object->QueryInterface(IID_IOleLink, reinterpret_cast<void**>(oLink));
  object->Release();
  return result;
}

void KOROleUILinkContainer::UpdateSite(DWORD iLink)
{
  KOROleTraceCalled("UpdateSite");
  if (KORIOleInsertedObject* inserted = KOROleInsertedObjectOf(Link(iLink)))
  {
    inserted->RefreshSite(0);
    inserted->Release();
  }
}

ULONG KOROleUILinkContainer::CchFilePrefix(IMoniker* iMoniker)
{
  KOROleTraceCalled("CchFilePrefix");
  if (!iMoniker)
    return 0;
  KOROleHeld<IMoniker> file;
  file.pointer = iMoniker;
  iMoniker->AddRef();
  DWORD kind = MKSYS_NONE;
  if (SUCCEEDED(iMoniker->IsSystemMoniker(&kind)) && kind == MKSYS_GENERICCOMPOSITE)
  {
    KOROleHeld<IEnumMoniker> components;
    if (SUCCEEDED(iMoniker->Enum(TRUE, &components.pointer)) && components.pointer)
    {
      IMoniker* first = nullptr;
      if (components.pointer->Next(1, &first, nullptr) == S_OK && first)
      {
        file.pointer->Release();
        file.pointer = first;
      }
    }
  }
  KOROleHeld<IBindCtx> context;
  if (FAILED(CreateBindCtx(0, &context.pointer)) || !context.pointer)
    return 0;
  LPOLESTR name = nullptr;
  if (FAILED(file.pointer->GetDisplayName(context.pointer, nullptr, &name)) || !name)
    return 0;
  const ULONG length = static_cast<ULONG>(std::wcslen(name));
  CoTaskMemFree(name);
  return length;
}

HRESULT KOROleUILinkContainer::QueryInterface(const IID& iIID, void** oPPV)
{
  if (iIID == IID_IUnknown)
  {
    *oPPV = static_cast<IUnknown*>(this);
    AddRef();
    return S_OK;
  }
  *oPPV = nullptr;
  KOROleTraceLine("\n>\t-- KOROleUILinkContainer::QueryInterface SHOULD NOT BE CALLED !!!!!!!! --  <\n");
  return E_NOINTERFACE;
}

ULONG KOROleUILinkContainer::AddRef()
{
  const ULONG count = ++_count;
  char line[96];
  std::snprintf(line, sizeof(line), "         ...In KOROleUILinkContainer::AddRef = %lu <", count);
  KOROleTraceLine(line);
  return count;
}

ULONG KOROleUILinkContainer::Release()
{
  // A Release more than the references taken must not end the container twice.
  if (_count == 0)
    return 0;
  const ULONG count = --_count;
  char line[96];
  std::snprintf(line, sizeof(line), "\n>         ...In KOROleUILinkContainer::Release  %lu <\n", count);
  KOROleTraceLine(line);
  if (count == 0)
    delete this;
  return count;
}

DWORD KOROleUILinkContainer::GetNextLink(DWORD iLink)
{
  KOROleTraceCalled("GetNextLink");
  const DWORD size = static_cast<DWORD>(_links.Size());
  return size > 0 && iLink < size ? iLink + 1 : 0;
}

HRESULT KOROleUILinkContainer::SetLinkUpdateOptions(DWORD iLink, DWORD iOptions)
{
  KOROleTraceCalled("SetLinkUpdateOptions");
  KOROleHeld<IOleLink> link;
  const HRESULT found = GetOLELinkInterface(iLink, &link.pointer);
  if (FAILED(found) || !link.pointer)
  {
    KOROleTraceLine("!!!!!!!!! FAILED TO GetOLELinkInterface !!!!!!!!!!!!!!!!!!!");
    return FAILED(found) ? found : E_FAIL;
  }
  const HRESULT result = link.pointer->SetUpdateOptions(iOptions);
  UpdateSite(iLink);
  return result;
}

HRESULT KOROleUILinkContainer::GetLinkUpdateOptions(DWORD iLink, DWORD* oOptions)
{
  KOROleTraceCalled("GetLinkUpdateOptions");
  KOROleHeld<IOleLink> link;
  const HRESULT found = GetOLELinkInterface(iLink, &link.pointer);
  if (FAILED(found) || !link.pointer)
    return FAILED(found) ? found : E_FAIL;
  return link.pointer->GetUpdateOptions(oOptions);
}

HRESULT KOROleUILinkContainer::SetLinkSource(DWORD iLink, LPOLESTR iDisplayName, ULONG, ULONG* oEaten, BOOL)
{
  KOROleTraceCalled("SetLinkSource");
  if (oEaten)
    *oEaten = 0;
  KOROleHeld<IOleLink> link;
  HRESULT result = GetOLELinkInterface(iLink, &link.pointer);
  if (FAILED(result) || !link.pointer)
    return FAILED(result) ? result : E_FAIL;
  KOROleHeld<IBindCtx> context;
  result = CreateBindCtx(0, &context.pointer);
  if (FAILED(result))
    return result;
  KOROleHeld<IMoniker> moniker;
  ULONG eaten = 0;
  result = MkParseDisplayName(context.pointer, iDisplayName, &eaten, &moniker.pointer);
  if (oEaten)
    *oEaten = eaten;
  CLSID userClass = CLSID_NULL;
  if (SUCCEEDED(result))
  {
    KOROleHeld<IOleObject> bound;
    result = moniker.pointer->BindToObject(context.pointer, nullptr, IID_IOleObject, bound.Out());
    if (SUCCEEDED(result))
      result = bound.pointer->GetUserClassID(&userClass);
    else
      KOROleTraceLine("\n>FAILED TO PARSE THE FILE --  <\n");
  }
  if (FAILED(result))
    return result;
  result = link.pointer->SetSourceMoniker(moniker.pointer, userClass);
  if (SUCCEEDED(result))
    UpdateSite(iLink);
  return result;
}

HRESULT KOROleUILinkContainer::GetLinkSource(DWORD iLink, LPOLESTR* oDisplayName, ULONG* oFileNameLength,
                                             LPOLESTR* oFullType, LPOLESTR* oShortType, BOOL*, BOOL*)
{
  KOROleTraceCalled("GetLinkSource");
  // The dialog frees what it is given: nothing stale may be left in the outputs.
  for (LPOLESTR* text : {oDisplayName, oFullType, oShortType})
    if (text)
      *text = nullptr;
  if (oFileNameLength)
    *oFileNameLength = 0;
  KOROleHeld<IOleLink> link;
  const HRESULT found = GetOLELinkInterface(iLink, &link.pointer);
  if (FAILED(found) || !link.pointer)
    return FAILED(found) ? found : E_FAIL;
  KOROleHeld<IMoniker> moniker;
  if (SUCCEEDED(link.pointer->GetSourceMoniker(&moniker.pointer)) && moniker.pointer)
  {
    KOROleHeld<IOleObject> object;
    if (SUCCEEDED(link.pointer->QueryInterface(IID_IOleObject, object.Out())))
    {
      if (oFullType)
        object.pointer->GetUserType(USERCLASSTYPE_FULL, oFullType);
      if (oShortType)
        object.pointer->GetUserType(USERCLASSTYPE_SHORT, oShortType);
    }
    if (oFileNameLength)
      *oFileNameLength = CchFilePrefix(moniker.pointer);
  }
  const HRESULT result = oDisplayName ? link.pointer->GetSourceDisplayName(oDisplayName) : E_POINTER;
  if (FAILED(result))
    KOROleTraceLine("\n> !!!! FAILED TO GetSourceDisplayName !!!!!!!!!!!!!!  <\n");
  return result;
}

HRESULT KOROleUILinkContainer::OpenLinkSource(DWORD iLink)
{
  KOROleTraceCalled("OpenLinkSource");
  if (KORIOleInsertedObject* inserted = KOROleInsertedObjectOf(Link(iLink)))
  {
    inserted->Open();
    inserted->Release();
  }
  return E_FAIL;
}

HRESULT KOROleUILinkContainer::UpdateLink(DWORD iLink, BOOL iErrorMessage, BOOL)
{
  KOROleTraceCalled("UpdateLink");
  KOROleHeld<IOleLink> link;
  HRESULT result = GetOLELinkInterface(iLink, &link.pointer);
  KOROleHeld<IOleObject> object;
  if (SUCCEEDED(result) && link.pointer)
    result = link.pointer->QueryInterface(IID_IOleObject, object.Out());
  if (SUCCEEDED(result) && object.pointer)
  {
    result = object.pointer->IsUpToDate();
    if (result == S_FALSE)
    {
      result = object.pointer->Update();
      if (SUCCEEDED(result))
        UpdateSite(iLink);
    }
  }
  if (FAILED(result) && iErrorMessage)
    KOROleTraceLine("\n>\t!!!!!!!!!!!!!!!!!  FAILED TO UPDATE LINK !!!  <\n");
  return result;
}

HRESULT KOROleUILinkContainer::CancelLink(DWORD iLink)
{
  KOROleTraceCalled("CancelLink");
  KOROleHeld<IOleLink> link;
  const HRESULT found = GetOLELinkInterface(iLink, &link.pointer);
  if (FAILED(found) || !link.pointer)
    return FAILED(found) ? found : E_FAIL;
  const HRESULT result = link.pointer->SetSourceMoniker(nullptr, CLSID_NULL);
  if (SUCCEEDED(result))
    UpdateSite(iLink);
  return result;
}
