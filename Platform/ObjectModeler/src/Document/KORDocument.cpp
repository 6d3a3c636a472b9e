#include "KORDocument.h"

#include "KORFeatureDocument.h"
#include "KORDictionary.h"
#include "KORFileAccess.h"
#include "KORLateTypeInstance.h"
#include "KORSession.h"

#include <algorithm>
#include <chrono>
#include <random>

KORImplementClass(KORDocument, Implementation, KORIContainer, ObjectModeler)

namespace
{
_SEQUENCE_octet KORDocumentNewUuid()
{
  static std::random_device device;
  _SEQUENCE_octet uuid;
  uuid.length(16);
  for (unsigned long i = 0; i < 16; i += 4)
  {
    const unsigned int value = device();
    for (unsigned long j = 0; j < 4; ++j)
      uuid[i + j] = static_cast<unsigned char>(value >> (8 * j));
  }
  // Version 4, variant 1, as random UUIDs are marked.
  uuid[6] = static_cast<unsigned char>((uuid[6] & 0x0f) | 0x40);
  uuid[8] = static_cast<unsigned char>((uuid[8] & 0x3f) | 0x80);
  return uuid;
}

// A new document of the type: the class that the type's library registered (KORICreateInstance on the
// type as a late type), else a plain document of features, also when the name's class makes no
// document (a feature type of that name). Null when the registered class makes nothing.
KORFeatureDocument* KORDocumentOfType(const char* iType)
{
  KORBaseUnknown* object = nullptr;
  switch (KORMakeOfLateType(iType, KORFeatureDocument::ClassId(), object))
  {
  case KORLateTypeMade::Made:
    return static_cast<KORFeatureDocument*>(object);
  case KORLateTypeMade::Failed:
    return nullptr;
  default:
    return new KORFeatureDocument;
  }
}
} // namespace

KORDocument::KORDocument() : _uuid(KORDocumentNewUuid()) {}

KORDocument::~KORDocument() = default;

KORDocument* KORDocument::Create(const char* iType, const char* iStorageName)
{
  KORSession* session = KORSession::GetPtrSession();
  if (!session || !iType || !*iType || session->FindDocument(iStorageName ? iStorageName : ""))
    return nullptr;
  KORFeatureDocument* document = KORDocumentOfType(iType);
  if (!document)
    return nullptr;
  document->SetType(iType);
  document->SetStorageName(iStorageName);
  session->AddDocument(document);
  document->Release();
  return document;
}

HRESULT KORDocument::QueryInterface(const IID& iIID, void** oPPV)
{
  const HRESULT own = KORIContainer::QueryInterface(iIID, oPPV);
  if (SUCCEEDED(own) || own == E_POINTER)
    return own;
  return KORDictionary::Instance().QueryExtension(this, iIID, oPPV);
}

int KORDocument::ComputeReadOnly() const
{
  if (_readOnly)
    return 1;
  return !_storageName.empty() && KORFileAccess(_storageName.c_str(), 0) == 0 &&
                 KORFileAccess(_storageName.c_str(), 2) != 0
           ? 1
           : 0;
}

int KORDocument::AddLink(const KORDocument* iTarget)
{
  return iTarget && iTarget != this ? AddLink(iTarget->StorageName().c_str()) : 0;
}

int KORDocument::AddLink(const char* iStorageName)
{
  if (!iStorageName || !*iStorageName || _storageName == iStorageName ||
      std::find(_links.begin(), _links.end(), iStorageName) != _links.end())
    return 0;
  _links.emplace_back(iStorageName);
  _dirty = true;
  return 1;
}

int KORDocument::RemoveLink(const char* iStorageName)
{
  const auto found = iStorageName ? std::find(_links.begin(), _links.end(), iStorageName) : _links.end();
  if (found == _links.end())
    return 0;
  _links.erase(found);
  _dirty = true;
  return 1;
}

std::vector<KORDocument*> KORDocument::GetListDocumentToSave() const
{
  std::vector<KORDocument*> toSave;
  const KORSession* session = KORSession::GetPtrSession();
  if (!session)
    return toSave;
  for (const std::string& link : _links)
    if (KORDocument* target = session->FindDocument(link.c_str()))
      toSave.push_back(target);
  return toSave;
}

KORDocument* KORDocument::GetEmbedConnection() const
{
  const KORSession* session = KORSession::GetPtrSession();
  return session && !_embedContainer.empty() ? session->FindDocument(_embedContainer.c_str()) : nullptr;
}

void KORDocument::SetEmbedConnection(const KORDocument* iContainer)
{
  _embedContainer = iContainer ? iContainer->StorageName() : std::string();
  _embedded = iContainer != nullptr;
}

std::vector<KORDocument*> KORDocument::IsPointedBy(int) const
{
  std::vector<KORDocument*> pointing;
  const KORSession* session = KORSession::GetPtrSession();
  if (!session)
    return pointing;
  for (KORDocument* document : session->ListDocuments())
  {
    const auto& links = document->GetLinks();
    if (document != this && std::find(links.begin(), links.end(), _storageName) != links.end())
      pointing.push_back(document);
  }
  return pointing;
}

void KORDocument::UpdateDocumentLinks(const char* iOldName)
{
  const KORSession* session = KORSession::GetPtrSession();
  if (!session || !iOldName || _storageName == iOldName)
    return;
  for (KORDocument* document : session->ListDocuments())
  {
    if (document == this)
      continue;
    if (document->_embedContainer == iOldName)
      document->_embedContainer = _storageName;
    for (std::string& link : document->_links)
    {
      if (link != iOldName)
        continue;
      link = _storageName;
      document->_dirty = true;
    }
  }
}

KORDocument::PropertySet& KORDocument::GetPropertySet(const char* iName)
{
  _dirty = true;
  return _propertySets[iName ? iName : ""];
}

const KORDocument::PropertySet* KORDocument::FindPropertySet(const char* iName) const
{
  const auto found = _propertySets.find(iName ? iName : "");
  return found == _propertySets.end() ? nullptr : &found->second;
}

KORDocument::Storage& KORDocument::GetStorage(const char* iName)
{
  _dirty = true;
  return _storages[iName ? iName : ""];
}

void KORDocument::SetModificationTimer()
{
  const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  // Each mark is later than the one before, however coarse the clock.
  _modificationTimer = now > _modificationTimer ? now : _modificationTimer + 1;
}
