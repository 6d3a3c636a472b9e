#include "KORDictionary.h"
#include "KORExtensionAdapter.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORIOleInsertion.h"
#include "KORListValKORISpecObject_var.h"
#include "KOROleCreation.h"
#include "KOROleInsertedObject.h"
#include "KOROleUIScript.h"
#include "KORSpecAttrKind.h"
#include "TIE_KORIOleInsertion.h"

KORImplementClass(KOROleInsertedObject, Implementation, KORIOleInsertedObject, OleServices)

KOROleInsertedObject::KOROleInsertedObject(IOleObject* iObject, int iIsLink, const KORUnicodeString& iName)
  : _object(iObject), _isLink(iIsLink), _name(iName)
{
  if (_object)
    _object->AddRef();
}

KOROleInsertedObject::~KOROleInsertedObject()
{
  if (_object)
    _object->Release();
}

IUnknown* KOROleInsertedObject::GetOleObject()
{
  if (_object)
    _object->AddRef();
  return _object;
}

HRESULT KOROleInsertedObject::Open()
{
  _calls.push_back("Open");
  return S_OK;
}

HRESULT KOROleInsertedObject::RefreshSite(int iFlag)
{
  _calls.push_back("RefreshSite " + std::to_string(iFlag));
  return S_OK;
}

HRESULT KOROleInsertedObject::Close()
{
  _calls.push_back("Close");
  return S_OK;
}

// A document's embedded objects are its features of type "KOROleSite"; new ones go into the document
// itself, named "Embedded object".
class KOROleDocumentInsertion : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KOROleDocumentInsertion(KORBaseUnknown* iDocument) : KORExtensionAdapter(iDocument) {}

  KORListValKORISpecObject_var* GetEmbeddedObjects()
  {
    auto* list = new KORListValKORISpecObject_var;
    KORListValKORBaseUnknown_var members;
    Document()->ListMembersHere("KORISpecObject", members);
    for (const KORBaseUnknown_var& member : members)
    {
      KORISpecObject_var object(member);
      if (object && object->GetType() == KORUnicodeString("KOROleSite"))
        list->Append(object);
    }
    return list;
  }
  void GetInsertionPlace(KORIContainer_var& oContainer, KORUnicodeString& oName)
  {
    oContainer = KORIContainer_var(Document());
    oName = "Embedded object";
  }
  HRESULT AddObject(const KORISpecObject_var& iObject)
  {
    return iObject && Document()->AddMember(iObject) != 0 ? S_OK : E_FAIL;
  }

private:
  KORFeatureDocument* Document() const { return static_cast<KORFeatureDocument*>(GetExtendedObject()); }
};

KORImplementClass(KOROleDocumentInsertion, CodeExtension, KORExtensionAdapter, OleServices)
KORImplementTIE(KORIOleInsertion, KOROleDocumentInsertion)

namespace
{
KORExtensionAdapter* KORMakeOleDocumentInsertion(KORBaseUnknown* iDocument)
{
  return new KOROleDocumentInsertion(iDocument);
}

const int oleDocumentInsertionRegistration =
  (KORDictionary::Instance().AddLateTypeExtension("KORFeatureDocument", KORIOleInsertion::MetaObject(),
                                                  &KORMakeOleDocumentInsertion),
   0);

std::string KORNarrowOleText(const wchar_t* iText)
{
  std::string narrow;
  for (const wchar_t* c = iText; c && *c; ++c)
    narrow.push_back(static_cast<char>(*c));
  return narrow;
}

KORISpecObject_var KORCreateOleSite(const std::string& iCall, const KORIContainer_var& iContainer, int iIcon,
                                    const KORUnicodeString& iName, int iIsLink)
{
  KOROleUIScript* script = KOROleUIScript::GetCurrent();
  if (!script)
    return KORISpecObject_var();
  KOROleUIScript::Call call;
  call.dialog = iCall;
  call.flags = static_cast<DWORD>(iIcon);
  script->RecordCall(call);
  IOleObject* object = script->TakeCreatedObject();
  if (!object || !iContainer)
    return KORISpecObject_var();
  auto* site = new KORFeature("KOROleSite", iName.ConvertToChar());
  KORDeclareOleSiteAttributes(site);
  KORISpecAttrKey_var icon(site->GetAttrKey("IconicRepresentation"));
  icon->Release();
  site->SetOctet(icon, iIcon ? 1 : 0, 0);
  auto* inserted = new KOROleInsertedObject(object, iIsLink, iName);
  site->AddDelegatedInterface(IID_KORIOleInsertedObject, inserted);
  inserted->Release();
  KORISpecObject_var answer(site);
  site->Release();
  return answer;
}
} // namespace

void KORDeclareOleSiteAttributes(KORFeature* iFeature)
{
  if (!iFeature)
    return;
  for (const char* name : {"XPos", "YPos", "Width", "Height", "ZoomFactor"})
    iFeature->AddAttribute(name, tk_double, 0);
  iFeature->AddAttribute("IconicRepresentation", tk_octet, 0);
  iFeature->AddAttribute("KORInsertedObject", tk_specobject, 0);
}

KORISpecObject_var KORCreateOleEmbeddedObject(const CLSID&, const KORIContainer_var& iContainer, int iIcon,
                                              const KORUnicodeString& iName)
{
  return KORCreateOleSite("CreateEmbedded", iContainer, iIcon, iName, 0);
}

KORISpecObject_var KORCreateOleEmbeddedObject(const wchar_t* iFile, const KORIContainer_var& iContainer, int iIcon,
                                              const KORUnicodeString& iName)
{
  return KORCreateOleSite("CreateEmbeddedFromFile " + KORNarrowOleText(iFile), iContainer, iIcon, iName, 0);
}

KORISpecObject_var KORCreateOleLinkedObject(const wchar_t* iFile, const KORIContainer_var& iContainer, int iIcon,
                                            const KORUnicodeString& iName, int)
{
  return KORCreateOleSite("CreateLinked " + KORNarrowOleText(iFile), iContainer, iIcon, iName, 1);
}

const CLSID CClassFactory::sClassId[8] = {
  {0x4B4F5201, 0, 0, {0}}, {0x4B4F5202, 0, 0, {0}}, {0x4B4F5203, 0, 0, {0}}, {0x4B4F5204, 0, 0, {0}},
  {0x4B4F5205, 0, 0, {0}}, {0x4B4F5206, 0, 0, {0}}, {0x4B4F5207, 0, 0, {0}}, {0x4B4F5208, 0, 0, {0}}};
const wchar_t* const CClassFactory::sExtension[8] = {L"Part",     L"Product", L"Drawing", L"Process",
                                                     L"Analysis", L"Shape",   L"Sketch",  L"Catalog"};
