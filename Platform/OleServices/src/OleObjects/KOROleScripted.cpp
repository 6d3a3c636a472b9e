#include "KOROleScripted.h"
#include "KOROleScriptedMoniker.h"
#include "KOROleScriptedObject.h"

#include <cstdlib>
#include <cwchar>

const CLSID CLSID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IOleObject = {0x00000112, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IOleLink = {0x0000011d, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IViewObject = {0x0000010d, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IMoniker = {0x0000000f, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IOleUILinkContainerW = {0x9C6A2E1B, 0x5A3B, 0x4C1D, {0x8E, 0x21, 0x3B, 0x6F, 0x0D, 0x11, 0x7A, 0x42}};

void* CoTaskMemAlloc(unsigned long iSize) { return std::malloc(iSize ? iSize : 1); }

void CoTaskMemFree(void* iMemory) { std::free(iMemory); }

LPOLESTR KOROleDuplicateString(const wchar_t* iText)
{
  if (!iText)
    return nullptr;
  const std::size_t length = std::wcslen(iText) + 1;
  auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc(static_cast<unsigned long>(length * sizeof(OLECHAR))));
  std::wmemcpy(copy, iText, length);
  return copy;
}

HRESULT KOROleScripted::Answer(const std::string& iOperation, const std::string& iDetail)
{
  _calls.push_back(iDetail.empty() ? iOperation : iOperation + " " + iDetail);
  const auto found = _answers.find(iOperation);
  return found == _answers.end() ? E_FAIL : found->second;
}

namespace
{
// Hands out what a scripted object holds, one element per Next; deletes itself at its last Release.
template <class Itf, class Item, class Copy>
class KOROleScriptedEnum : public Itf
{
public:
  KOROleScriptedEnum(std::vector<Item> iItems, Copy iCopy) : _items(std::move(iItems)), _copy(iCopy) {}
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override
  {
    *oPPV = iIID == IID_IUnknown ? this : nullptr;
    if (!*oPPV)
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++_count; }
  ULONG Release() override
  {
    const ULONG left = --_count;
    if (left == 0)
      delete this;
    return left;
  }

protected:
  HRESULT NextItems(ULONG iCount, auto* oItems, ULONG* oFetched)
  {
    ULONG fetched = 0;
    while (fetched < iCount && _next < _items.size())
      oItems[fetched++] = _copy(_items[_next++]);
    if (oFetched)
      *oFetched = fetched;
    return fetched == iCount ? S_OK : S_FALSE;
  }

private:
  std::vector<Item> _items;
  Copy _copy;
  std::size_t _next = 0;
  ULONG _count = 1;
};

OLEVERB KOROleCopyVerb(const std::pair<long, std::wstring>& iVerb)
{
  return {iVerb.first, KOROleDuplicateString(iVerb.second.c_str()), 0, 0};
}
using KOROleVerbCopy = OLEVERB (*)(const std::pair<long, std::wstring>&);

class KOROleScriptedVerbs : public KOROleScriptedEnum<IEnumOLEVERB, std::pair<long, std::wstring>, KOROleVerbCopy>
{
public:
  using KOROleScriptedEnum::KOROleScriptedEnum;
  HRESULT Next(ULONG iCount, OLEVERB* oVerbs, ULONG* oFetched) override { return NextItems(iCount, oVerbs, oFetched); }
};

IMoniker* KOROleCopyMoniker(IMoniker* const& iMoniker)
{
  iMoniker->AddRef();
  return iMoniker;
}
using KOROleMonikerCopy = IMoniker* (*)(IMoniker* const&);

class KOROleScriptedMonikers : public KOROleScriptedEnum<IEnumMoniker, IMoniker*, KOROleMonikerCopy>
{
public:
  using KOROleScriptedEnum::KOROleScriptedEnum;
  HRESULT Next(ULONG iCount, IMoniker** oMonikers, ULONG* oFetched) override
  {
    return NextItems(iCount, oMonikers, oFetched);
  }
};

std::string KOROleNarrow(const std::wstring& iText) { return std::string(iText.begin(), iText.end()); }
} // namespace

KOROleScriptedObject::~KOROleScriptedObject()
{
  if (_source)
    _source->Release();
}

void KOROleScriptedObject::SetSourceMonikerValue(IMoniker* iMoniker)
{
  if (iMoniker)
    iMoniker->AddRef();
  if (_source)
    _source->Release();
  _source = iMoniker;
}

HRESULT KOROleScriptedObject::QueryInterface(const IID& iIID, void** oPPV)
{
  *oPPV = nullptr;
  if (iIID == IID_IUnknown || iIID == IID_IOleObject)
    *oPPV = static_cast<IOleObject*>(this);
  else if (iIID == IID_IOleLink && _isLink)
    *oPPV = static_cast<IOleLink*>(this);
  else if (iIID == IID_IViewObject)
    *oPPV = static_cast<IViewObject*>(this);
  if (!*oPPV)
    return E_NOINTERFACE;
  CountUp();
  return S_OK;
}

HRESULT KOROleScriptedObject::SetAdvise(DWORD iAspects, DWORD, IAdviseSink* iSink)
{
  const HRESULT result = Answer("SetAdvise", std::to_string(iAspects) + (iSink ? " sink" : " none"));
  // A connection ends whatever the answer: the sink may end next.
  if (SUCCEEDED(result) || !iSink)
    _viewSink = iSink;
  return result;
}

void KOROleScriptedObject::ChangeView()
{
  if (_viewSink)
    _viewSink->OnViewChange(DVASPECT_CONTENT, -1);
}

HRESULT KOROleScriptedObject::GetClientSite(IOleClientSite** oSite)
{
  const HRESULT result = Answer("GetClientSite");
  *oSite = SUCCEEDED(result) ? _site : nullptr;
  if (*oSite)
    (*oSite)->AddRef();
  return result;
}

HRESULT KOROleScriptedObject::DoVerb(long iVerb, void*, IOleClientSite*, long iIndex, HWND, const void*)
{
  const std::string call = std::to_string(iVerb) + " " + std::to_string(iIndex);
  _doVerbs.push_back(call);
  return Answer("DoVerb", call);
}

HRESULT KOROleScriptedObject::EnumVerbs(IEnumOLEVERB** oEnum)
{
  const HRESULT result = Answer("EnumVerbs");
  *oEnum = SUCCEEDED(result) ? new KOROleScriptedVerbs(_verbs, &KOROleCopyVerb) : nullptr;
  return result;
}

HRESULT KOROleScriptedObject::GetUserClassID(CLSID* oClsid)
{
  const HRESULT result = Answer("GetUserClassID");
  if (SUCCEEDED(result))
    *oClsid = _userClass;
  return result;
}

HRESULT KOROleScriptedObject::GetUserType(DWORD iForm, LPOLESTR* oType)
{
  const HRESULT result = Answer("GetUserType", std::to_string(iForm));
  *oType = SUCCEEDED(result) ? KOROleDuplicateString((iForm == USERCLASSTYPE_FULL ? _fullType : _shortType).c_str())
                             : nullptr;
  return result;
}

HRESULT KOROleScriptedObject::SetExtent(DWORD iAspect, SIZEL* iSize)
{
  const HRESULT result =
    Answer("SetExtent", std::to_string(iAspect) + " " + std::to_string(iSize->cx) + " " + std::to_string(iSize->cy));
  if (SUCCEEDED(result))
    _extent = *iSize;
  return result;
}

HRESULT KOROleScriptedObject::GetExtent(DWORD iAspect, SIZEL* oSize)
{
  const HRESULT result = Answer("GetExtent", std::to_string(iAspect));
  if (SUCCEEDED(result))
    *oSize = _extent;
  return result;
}

HRESULT KOROleScriptedObject::SetUpdateOptions(DWORD iOptions)
{
  const HRESULT result = Answer("SetUpdateOptions", std::to_string(iOptions));
  if (SUCCEEDED(result))
    _updateOption = iOptions;
  return result;
}

HRESULT KOROleScriptedObject::GetUpdateOptions(DWORD* oOptions)
{
  const HRESULT result = Answer("GetUpdateOptions");
  if (SUCCEEDED(result))
    *oOptions = _updateOption;
  return result;
}

HRESULT KOROleScriptedObject::SetSourceMoniker(IMoniker* iMoniker, const CLSID& iClsid)
{
  const HRESULT result = Answer("SetSourceMoniker", iMoniker ? "moniker" : "null");
  if (SUCCEEDED(result))
  {
    SetSourceMonikerValue(iMoniker);
    _sourceClass = iClsid;
  }
  return result;
}

HRESULT KOROleScriptedObject::GetSourceMoniker(IMoniker** oMoniker)
{
  const HRESULT result = Answer("GetSourceMoniker");
  *oMoniker = SUCCEEDED(result) ? _source : nullptr;
  if (*oMoniker)
    (*oMoniker)->AddRef();
  return result;
}

HRESULT KOROleScriptedObject::GetSourceDisplayName(LPOLESTR* oName)
{
  const HRESULT result = Answer("GetSourceDisplayName");
  *oName = SUCCEEDED(result) ? KOROleDuplicateString(_sourceName.c_str()) : nullptr;
  return result;
}

HRESULT KOROleScriptedMoniker::QueryInterface(const IID& iIID, void** oPPV)
{
  *oPPV = iIID == IID_IUnknown || iIID == IID_IMoniker ? static_cast<IMoniker*>(this) : nullptr;
  if (!*oPPV)
    return E_NOINTERFACE;
  CountUp();
  return S_OK;
}

HRESULT KOROleScriptedMoniker::BindToObject(IBindCtx*, IMoniker*, const IID& iIID, void** oObject)
{
  *oObject = nullptr;
  const HRESULT result = Answer("BindToObject");
  if (FAILED(result))
    return result;
  return _bound ? _bound->QueryInterface(iIID, oObject) : MK_E_NOOBJECT;
}

HRESULT KOROleScriptedMoniker::Enum(BOOL iForward, IEnumMoniker** oEnum)
{
  const HRESULT result = Answer("Enum", std::to_string(iForward));
  *oEnum = SUCCEEDED(result) ? new KOROleScriptedMonikers(_components, &KOROleCopyMoniker) : nullptr;
  return result;
}

HRESULT KOROleScriptedMoniker::GetDisplayName(IBindCtx*, IMoniker*, LPOLESTR* oName)
{
  const HRESULT result = Answer("GetDisplayName", KOROleNarrow(_displayName));
  *oName = SUCCEEDED(result) ? KOROleDuplicateString(_displayName.c_str()) : nullptr;
  return result;
}

HRESULT KOROleScriptedMoniker::IsSystemMoniker(DWORD* oKind)
{
  const HRESULT result = Answer("IsSystemMoniker");
  if (SUCCEEDED(result))
    *oKind = _kind;
  return result;
}
