#include "KORSymbolProperty.h"

#include "KORDocLinkServices.h"
#include "KORDocument.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORSession.h"
#include "KORUnicodeString.h"

#include <cstdio>
#include <cstdlib>

KORImplementClass(KORSymbolProperty, Implementation, KORISymbolProperty, ObjectModeler)

namespace
{
constexpr const char* KORSymbolSetPrefix = "KORPointedSymbol.";

std::vector<unsigned char> KORSymbolBytes(const std::string& iText) { return {iText.begin(), iText.end()}; }

std::string KORSymbolText(const KORDocument::PropertySet* iSet, const char* iKey)
{
  if (!iSet)
    return {};
  const auto found = iSet->find(iKey);
  return found == iSet->end() ? std::string() : std::string(found->second.begin(), found->second.end());
}

// The links of the document's features that record the storage name now record the new one.
void KORRepointFeatureLinks(KORDocument& ioDocument, const _SEQUENCE_octet& iOld, const _SEQUENCE_octet& iNew)
{
  auto* features = dynamic_cast<KORFeatureDocument*>(&ioDocument);
  if (!features)
    return;
  KORListValKORBaseUnknown_var members;
  features->ListMembersHere(nullptr, members);
  for (const KORBaseUnknown_var& member : members)
  {
    auto* feature = static_cast<KORFeature*>(member.GetPointer());
    CORBAAny value;
    _SEQUENCE_octet recorded;
    if (feature->GetProperty("KORLinkStorageName", value) == S_OK && value.Get(recorded) && recorded == iOld)
      feature->SetProperty("KORLinkStorageName", CORBAAny(iNew));
  }
}
} // namespace

KORSymbolProperty::KORSymbolProperty(KORDocument* iDocument, std::string iSetName)
  : _document(iDocument), _setName(std::move(iSetName))
{
}

KORDocument* KORSymbolProperty::Document() const { return static_cast<KORDocument*>(_document.GetPointer()); }

std::vector<std::string> KORSymbolProperty::ListSets(const KORDocument& iDocument)
{
  std::vector<std::string> names;
  // Numbered with six digits: the map's order is the order they were made.
  for (const auto& entry : iDocument.GetPropertySets())
  {
    if (entry.first.rfind(KORSymbolSetPrefix, 0) == 0)
      names.push_back(entry.first);
  }
  return names;
}

std::string KORSymbolProperty::FindSet(const KORDocument& iDocument, const _SEQUENCE_octet& iStorageName)
{
  const std::string wanted(reinterpret_cast<const char*>(iStorageName.get_buffer()), iStorageName.length());
  for (const std::string& name : ListSets(iDocument))
  {
    if (KORSymbolText(iDocument.FindPropertySet(name.c_str()), "StorageName") == wanted)
      return name;
  }
  return {};
}

std::string KORSymbolProperty::AddSet(KORDocument& ioDocument, const _SEQUENCE_octet& iStorageName,
                                      const KORUnicodeString& iPath)
{
  char name[40];
  std::snprintf(name, sizeof(name), "%s%06zu", KORSymbolSetPrefix, ListSets(ioDocument).size() + 1);
  KORDocument::PropertySet& set = ioDocument.GetPropertySet(name);
  set["StorageName"] = std::vector<unsigned char>(iStorageName.get_buffer(), iStorageName.get_buffer() + iStorageName.length());
  set["Name"] = KORSymbolBytes(iPath.GetText());
  set["Counter"] = KORSymbolBytes("0");
  return name;
}

int KORSymbolProperty::GetStoredCounter(const KORDocument& iDocument, const std::string& iSetName)
{
  return std::atoi(KORSymbolText(iDocument.FindPropertySet(iSetName.c_str()), "Counter").c_str());
}

void KORSymbolProperty::SetStoredCounter(KORDocument& ioDocument, const std::string& iSetName, int iCounter)
{
  ioDocument.GetPropertySet(iSetName.c_str())["Counter"] = KORSymbolBytes(std::to_string(iCounter));
}

KORDocument* KORSymbolProperty::FindPointed(const KORDocument& iDocument, const std::string& iSetName)
{
  const KORSession* session = KORSession::GetPtrSession();
  const std::string storageName = KORSymbolText(iDocument.FindPropertySet(iSetName.c_str()), "StorageName");
  return session && !storageName.empty() ? session->FindDocument(storageName.c_str()) : nullptr;
}

_SEQUENCE_octet KORSymbolProperty::GetStorageName()
{
  const std::string text = KORSymbolText(Document()->FindPropertySet(_setName.c_str()), "StorageName");
  return _SEQUENCE_octet(text.size(), reinterpret_cast<const unsigned char*>(text.data()));
}

KORBaseUnknown* KORSymbolProperty::GetBoundObject()
{
  KORDocument* pointed = FindPointed(*Document(), _setName);
  if (pointed)
    pointed->AddRef();
  return pointed;
}

HRESULT KORSymbolProperty::GetName(KORUnicodeString& oName)
{
  oName = KORSymbolText(Document()->FindPropertySet(_setName.c_str()), "Name");
  return S_OK;
}

HRESULT KORSymbolProperty::SetName(const KORUnicodeString& iPath)
{
  if (iPath.IsNull())
    return E_FAIL;
  KORDocument& document = *Document();
  const _SEQUENCE_octet old = GetStorageName();
  const _SEQUENCE_octet replaced = KORReplaceDocStorageName(old, iPath);
  KORDocument::PropertySet& set = document.GetPropertySet(_setName.c_str());
  set["StorageName"] = std::vector<unsigned char>(replaced.get_buffer(), replaced.get_buffer() + replaced.length());
  set["Name"] = KORSymbolBytes(iPath.GetText());
  KORRepointFeatureLinks(document, old, replaced);
  const std::string oldName = GetFileFromName_B(old).GetText();
  if (document.RemoveLink(oldName.c_str()))
    document.AddLink(iPath.ConvertToChar());
  document.SetDirty(1);
  return S_OK;
}

int KORSymbolProperty::CheckCounter(int& oCounter, int, int)
{
  oCounter = GetStoredCounter(*Document(), _setName);
  const KORDocument* pointed = FindPointed(*Document(), _setName);
  return pointed && KORGetDocLinkCounter(pointed) != oCounter ? -1 : 0;
}
