#include "KORFeatureDocument.h"

#include "KORDocumentVisualization.h"

#include "KORDocumentFile.h"
#include "KORFileAccess.h"
#include "KORISaveLoadError.h"
#include "KORSaveLoadError.h"
#include "KORSession.h"
#include "TIE_KORIPersistent.h"
#include "TIE_KORIDocRoots.h"
#include "TIE_KORIUuid.h"
#include "KORCLE.h"
#include "KORFormat.h"
#include "KORICutAndPastable.h"
#include "KORISpecAttrKey.h"
#include "KORListPtrKORFormat.h"
#include "KORSpecAttrKind.h"
#include "TIE_KORICutAndPastable.h"


#include "KORDocumentUndoRecord.h"
#include "KORFeatContainer.h"
#include "KORFeature.h"
#include "KORFeatureCatalog.h"
#include "KORICatalogManager.h"
#include "KORILinkableObject.h"
#include "KORINamingContext.h"
#include "KORMetaClass.h"
#include "TIE_KORICatalogManager.h"
#include "TIE_KORINamingContext.h"

#include <algorithm>
#include <map>

KORImplementClass(KORFeatureDocument, Implementation, KORDocument, ObjectModeler)
KORImplementTIE(KORIPersistent, KORFeatureDocument)
KORImplementTIE(KORIUuid, KORFeatureDocument)
KORImplementTIE(KORIDocRoots, KORFeatureDocument)
KORImplementTIE(KORINamingContext, KORFeatureDocument)
KORImplementTIE(KORICatalogManager, KORFeatureDocument)
KORImplementTIE(KORICutAndPastable, KORFeatureDocument)

namespace
{
// The object's answer for the interface named, with one reference; the object itself for no name.
KORBaseUnknown* KORDocumentAnswer(KORBaseUnknown* iObject, const char* iInterfaceName)
{
  if (!iObject)
    return nullptr;
  if (!iInterfaceName || !*iInterfaceName)
  {
    iObject->AddRef();
    return iObject;
  }
  void* answer = nullptr;
  return iObject->QueryInterface(iInterfaceName, &answer) == S_OK ? static_cast<KORBaseUnknown*>(answer) : nullptr;
}

bool KORDocumentServes(KORBaseUnknown* iObject, const char* iInterfaceName)
{
  KORBaseUnknown* answer = KORDocumentAnswer(iObject, iInterfaceName);
  if (!answer)
    return false;
  answer->Release();
  return true;
}

// The id of a feature identifier: its four octets after the kind, low first.
long KORDocumentIdOf(const _SEQUENCE_octet& iIdentifier)
{
  return static_cast<long>(iIdentifier[1] | (iIdentifier[2] << 8) | (iIdentifier[3] << 16) |
                           (static_cast<unsigned long>(iIdentifier[4]) << 24));
}

KORFeature* KORDocumentFeatureOf(KORBaseUnknown* iObject)
{
  if (!iObject)
    return nullptr;
  KORBaseUnknown* implementation = iObject->GetImpl(0);
  const KORMetaClass* meta = implementation ? implementation->GetMetaObject() : nullptr;
  return meta && meta->IsAKindOf(KORFeature::ClassId()) ? static_cast<KORFeature*>(implementation) : nullptr;
}
} // namespace

KORFeatureDocument::KORFeatureDocument() = default;

KORFeatureDocument::~KORFeatureDocument()
{
  _listeners.clear();
  // Features only the undo record still holds end with the document; their values first, since
  // they may name each other or members.
  if (_undo)
  {
    for (KORFeature* held : _undo->HeldFeatures())
      if (!_memberSet.count(held))
        held->DropValues();
    _undo.reset();
  }
  for (KORFeature* member : _members)
    member->DropValues();
  for (KORFeature* member : _members)
  {
    member->SetDocument(nullptr, 0);
    member->Release();
  }
  for (KORFeature* startUp : _startUps)
    startUp->Release();
}

void KORFeatureDocument::ListMembersHere(const char* iInterfaceName, KORListValKORBaseUnknown_var& oMembers) const
{
  for (KORFeature* member : _members)
  {
    if (KORDocumentServes(member, iInterfaceName))
      oMembers.Append(KORBaseUnknown_var(member));
  }
}

int KORFeatureDocument::AddMember(KORBaseUnknown* iMember)
{
  KORFeature* feature = KORDocumentFeatureOf(iMember);
  if (!feature || !_memberSet.insert(feature).second)
    return 0;
  feature->AddRef();
  feature->SetDocument(this, ++_lastId);
  _members.push_back(feature);
  NoteJoined(feature);
  SetDirty(1);
  if (_undo && !_undo->replaying)
  {
    // A new change ends what could be redone.
    _undo->undone.clear();
    if (_undo->open)
      _undo->open->changes.push_back({UndoRecord::Added, KORBaseUnknown_var(feature), _lastId, nullptr, nullptr});
  }
  Notify(FeatureCreated, feature);
  return static_cast<int>(_lastId);
}

int KORFeatureDocument::RemoveMember(KORBaseUnknown* iMember)
{
  KORFeature* feature = KORDocumentFeatureOf(iMember);
  if (!feature || _memberSet.erase(feature) == 0)
    return 0;
  _members.erase(std::find(_members.begin(), _members.end(), feature));
  NoteLeft(feature);
  if (_undo && !_undo->replaying)
  {
    _undo->undone.clear();
    if (_undo->open)
      _undo->open->changes.push_back({UndoRecord::Removed, KORBaseUnknown_var(feature), feature->GetId(), nullptr, nullptr});
  }
  Notify(FeatureRemoved, feature);
  feature->SetDocument(nullptr, 0);
  feature->Release();
  SetDirty(1);
  return 1;
}

KORBaseUnknown* KORFeatureDocument::CreateFeatContainer(const char* iLateType, const char* iInterfaceName)
{
  if (!iLateType || !*iLateType)
    return nullptr;
  auto* container = new KORFeatContainer(iLateType);
  AddMember(container);
  KORBaseUnknown* answer = KORDocumentAnswer(container, iInterfaceName);
  container->Release();
  return answer;
}

void KORFeatureDocument::RemoveFeature(KORFeature* iFeature)
{
  if (!iFeature || !_memberSet.count(iFeature))
    return;
  // Held while it leaves the containers: the document may hold the last reference but one.
  KORBaseUnknown_var held(iFeature);
  const std::vector<KORFeature*> containers = _featContainers;
  for (KORFeature* container : containers)
    if (container != iFeature)
      static_cast<KORFeatContainer*>(container)->Unlist(iFeature);
  RemoveMember(iFeature);
}

void KORFeatureDocument::NoteJoined(KORFeature* iFeature)
{
  const KORMetaClass* meta = iFeature->GetMetaObject();
  if (meta && meta->IsAKindOf(KORFeatContainer::ClassId()))
    _featContainers.push_back(iFeature);
}

void KORFeatureDocument::NoteLeft(KORFeature* iFeature)
{
  std::erase(_featContainers, iFeature);
}

KORFeature* KORFeatureDocument::CreateFeature(const char* iType, const char* iName)
{
  auto* feature = new KORFeature(KORUnicodeString(iType), KORUnicodeString(iName));
  AddMember(feature);
  feature->Release();
  return feature;
}

KORFeature* KORFeatureDocument::FindFeature(long iId) const
{
  const auto found = std::lower_bound(_members.begin(), _members.end(), iId,
                                      [](const KORFeature* iMember, long iWanted) { return iMember->GetId() < iWanted; });
  return found == _members.end() || (*found)->GetId() != iId ? nullptr : *found;
}

void KORFeatureDocument::RegisterLinkable(KORBaseUnknown* iObject)
{
  if (iObject && KORDocumentServes(iObject, "KORILinkableObject"))
    _linkables.emplace_back(iObject);
}

KORBaseUnknown* KORFeatureDocument::GetObject_B(const _SEQUENCE_octet& iIdentifier, KORIBindParameters*,
                                                const char* iInterfaceName)
{
  // The kind octet decides where to look: a feature id and a registered object's id may be equal.
  if (iIdentifier.length() == 0)
    return nullptr;
  if (iIdentifier[0] == KORLinkableFeature)
    return iIdentifier.length() == 5 ? KORDocumentAnswer(FindFeature(KORDocumentIdOf(iIdentifier)), iInterfaceName)
                                     : nullptr;
  for (const KORBaseUnknown_var& object : _linkables)
  {
    KORILinkableObject_var linkable(object);
    _SEQUENCE_octet identifier;
    bool uuid = false;
    linkable->GetIdentifier(identifier, uuid);
    if (identifier == iIdentifier)
      return KORDocumentAnswer(object, iInterfaceName);
  }
  return nullptr;
}

KORBaseUnknown* KORFeatureDocument::FindContainer(const char* iUserId) const
{
  for (const auto& [userId, container] : _containers)
    if (iUserId && userId == iUserId)
      return container.GetPointer();
  return nullptr;
}

void KORFeatureDocument::GiveDocRoots(KORListValKORBaseUnknown_var& oRoots) const
{
  for (const auto& [userId, container] : _containers)
    oRoots.Append(container);
}

int KORFeatureDocument::AddContainer(const char* iUserId, KORBaseUnknown* iContainer)
{
  if (!iUserId || !iContainer || FindContainer(iUserId))
    return 0;
  _containers.emplace_back(iUserId, KORBaseUnknown_var(iContainer));
  SetDirty(1);
  return 1;
}

KORBaseUnknown* KORFeatureDocument::OpenCatalog(const char* iCatalogName, const char* iInterfaceName)
{
  const std::vector<KORFeatureCatalog::StartUp>* catalog = KORFeatureCatalog::Find(iCatalogName);
  if (!catalog)
    return nullptr;
  if (std::find(_openedCatalogs.begin(), _openedCatalogs.end(), iCatalogName) == _openedCatalogs.end())
  {
    _openedCatalogs.emplace_back(iCatalogName);
    for (const KORFeatureCatalog::StartUp& startUp : *catalog)
    {
      auto* feature = new KORFeature(KORUnicodeString(startUp.type), KORUnicodeString(startUp.type));
      for (const KORFeatureCatalog::Attribute& attribute : startUp.attributes)
        feature->AddAttribute(attribute.name.c_str(), attribute.kind, attribute.isList);
      _startUps.push_back(feature);
    }
  }
  return KORDocumentAnswer(this, iInterfaceName);
}

KORFeature* KORFeatureDocument::FindStartUp(const char* iType, const char* iName) const
{
  for (KORFeature* startUp : _startUps)
  {
    if (startUp->GetType() == KORUnicodeString(iType) && startUp->GetName() == KORUnicodeString(iName))
      return startUp;
  }
  return nullptr;
}

KORFeature* KORFeatureDocument::CreateStartUp(const char* iType, const char* iName, const char* iCatalogName,
                                              const KORFeature* iSuperType)
{
  if (!iType || !iName || FindStartUp(iType, iName))
    return nullptr;
  if (iCatalogName && std::find(_openedCatalogs.begin(), _openedCatalogs.end(), iCatalogName) == _openedCatalogs.end())
  {
    if (KORFeatureCatalog::Find(iCatalogName))
      OpenCatalog(iCatalogName, nullptr);
    else
      _openedCatalogs.emplace_back(iCatalogName);
    if (FindStartUp(iType, iName))
      return nullptr;
  }
  auto* startUp = new KORFeature(KORUnicodeString(iType), KORUnicodeString(iName));
  if (iSuperType)
    startUp->_attributes = iSuperType->_attributes;
  _startUps.push_back(startUp);
  return startUp;
}

// Persistence.

HRESULT KORFeatureDocument::Fail(unsigned int iId, const char* iKey, const char* iPath)
{
  KORSession* session = KORSession::GetPtrSession();
  if (!session)
    return E_FAIL;
  session->SetErrorFlag(1);
  if (iId)
  {
    KORSaveLoadError error(iId, iKey, "KORFMSaveLoadError");
    error.SetParameters(1, iPath ? iPath : "");
    session->GetSaveLoadError()->SetError(&error);
  }
  return E_FAIL;
}

HRESULT KORFeatureDocument::Load(const char* iPath, int iReadOnly)
{
  if (!iPath || !*iPath)
    return Fail(13, "ERR_0013", iPath);
  std::vector<unsigned char> bytes;
  if (!KORDocumentFile::ReadFile(iPath, bytes))
    return Fail(11, "ERR_0011", iPath);
  const int read = LoadFromBytes(bytes.data(), bytes.size());
  if (read == KORDocumentFile::NoDocument)
    return Fail(11, "ERR_0011", iPath);
  if (read != KORDocumentFile::Read)
    return Fail(1127, "ERR_1127", iPath);
  SetStorageName(iPath);
  SetSaveFlag(1);
  SetReadOnly(iReadOnly);
  SetDirty(0);
  // Links that lead to no file are reported to the opening command.
  if (KORSession* session = KORSession::GetPtrSession())
  {
    for (const std::string& link : GetLinks())
      if (!session->FindDocument(link.c_str()) && KORFileAccess(link.c_str(), 0) != 0)
        session->GetBrokenLinks().push_back(link);
  }
  return S_OK;
}

std::vector<unsigned char> KORFeatureDocument::SaveToBytes() const { return KORDocumentFile::Encode(*this); }

int KORFeatureDocument::LoadFromBytes(const unsigned char* iData, std::size_t iSize)
{
  return iData || iSize == 0 ? KORDocumentFile::Decode(iData, iSize, *this) : KORDocumentFile::Damaged;
}

HRESULT KORFeatureDocument::Save() { return SaveAs(StorageName().c_str(), 1); }

HRESULT KORFeatureDocument::SaveAs(const char* iPath, int iRename)
{
  const bool sameFile = iPath && StorageName() == iPath;
  // A read-only document is refused only on its own file; a copy elsewhere is a save as.
  // A document without a type would make a file that no read accepts.
  if (!iPath || !*iPath || (sameFile && DocReadOnly()) || GetType().empty() || GetSaveFailureForTest())
    return Fail(0, nullptr, iPath);
  // A target that may not be written is refused before anything is made.
  if (KORFileAccess(iPath, 0) == 0 && KORFileAccess(iPath, 2) != 0)
    return Fail(0, nullptr, iPath);
  KORStoreDocumentVisualization(*this);
  std::vector<unsigned char> bytes;
  try
  {
    bytes = SaveToBytes();
  }
  catch (...)
  {
    return Fail(0, nullptr, iPath);
  }
  std::string reason;
  if (!KORDocumentFile::WriteFile(iPath, bytes, reason))
    return Fail(0, nullptr, iPath);
  if (iRename)
  {
    SetStorageName(iPath);
    SetSaveFlag(1);
    SetDirty(0);
  }
  return S_OK;
}

// Catalogs.

namespace
{
std::map<std::string, std::vector<KORFeatureCatalog::StartUp>>& KORCatalogRegistry()
{
  static std::map<std::string, std::vector<KORFeatureCatalog::StartUp>> catalogs;
  return catalogs;
}
} // namespace

void KORFeatureCatalog::Register(const char* iCatalogName, std::vector<StartUp> iStartUps)
{
  if (iCatalogName)
    KORCatalogRegistry()[iCatalogName] = std::move(iStartUps);
}

const std::vector<KORFeatureCatalog::StartUp>* KORFeatureCatalog::Find(const char* iCatalogName)
{
  if (!iCatalogName)
    return nullptr;
  const auto found = KORCatalogRegistry().find(iCatalogName);
  return found == KORCatalogRegistry().end() ? nullptr : &found->second;
}

KORBaseUnknown* FindStartUp(const char* iInterfaceName, const KORUnicodeString& iStartUpType,
                            const KORUnicodeString& iStartUpName, KORIContainer* iContainer)
{
  if (!iContainer)
    return nullptr;
  KORBaseUnknown* implementation = iContainer->GetImpl(0);
  if (!implementation || !implementation->IsAKindOf("KORFeatureDocument"))
    return nullptr;
  const auto* document = static_cast<const KORFeatureDocument*>(implementation);
  return KORDocumentAnswer(document->FindStartUp(iStartUpType.ConvertToChar(), iStartUpName.ConvertToChar()),
                           iInterfaceName);
}

KORBaseUnknown* CreateStartUp(const KORUnicodeString& iStartUpName, const KORUnicodeString& iStartUpType,
                              const char* iInterfaceName, KORIContainer* iContainer, const char* iCatalogName,
                              KORISpecObject* iSuperType)
{
  KORBaseUnknown* implementation = iContainer ? iContainer->GetImpl(0) : nullptr;
  if (!implementation || !implementation->IsAKindOf("KORFeatureDocument"))
    return nullptr;
  auto* document = static_cast<KORFeatureDocument*>(implementation);
  KORBaseUnknown* super = iSuperType ? iSuperType->GetImpl(0) : nullptr;
  const auto* superType = super && super->IsAKindOf("KORFeature") ? static_cast<const KORFeature*>(super) : nullptr;
  KORFeature* startUp = document->CreateStartUp(iStartUpType.ConvertToChar(), iStartUpName.ConvertToChar(),
                                                iCatalogName, superType);
  if (!startUp)
    return nullptr;
  return KORDocumentAnswer(startUp, iInterfaceName);
}

int MakeDefinitionReady(KORISpecObject* iStartUp)
{
  KORBaseUnknown* implementation = iStartUp ? iStartUp->GetImpl(0) : nullptr;
  return implementation && implementation->IsAKindOf("KORFeature") ? 1 : 0;
}

namespace
{
KORFormat* KORFeaturesFormat() { return KORFormat::RegisterFormat("KORFeatures"); }
KORFormat* KORLinkFormat() { return KORFormat::RegisterFormat("KORLink"); }
} // namespace

int KORFeatureDocument::ListExtractFormats(KORListPtrKORFormat& oFormats) const
{
  oFormats.Append(KORFeaturesFormat());
  oFormats.Append(KORLinkFormat());
  return 2;
}

int KORFeatureDocument::ListPasteFormats(KORListPtrKORFormat& oFormats) const
{
  oFormats.Append(KORFeaturesFormat());
  return 1;
}

int KORFeatureDocument::ListLinkFormats(KORListPtrKORFormat& oFormats) const
{
  oFormats.Append(KORLinkFormat());
  return 1;
}

int KORFeatureDocument::IsOwnObject(KORBaseUnknown* iObject) const
{
  const KORFeature* feature = KORDocumentFeatureOf(iObject);
  return feature && _memberSet.count(feature) ? 1 : 0;
}

int KORFeatureDocument::Extract(const KORListValKORBaseUnknown_var& iObjects, KORCLE* ioElement)
{
  if (!ioElement || iObjects.Size() == 0)
    return 0;
  for (const KORBaseUnknown_var& object : iObjects)
  {
    if (!IsOwnObject(object))
      return 0;
  }
  KORListValKORBaseUnknown_var copies;
  KORListValKORBaseUnknown_var originals;
  for (const KORBaseUnknown_var& object : iObjects)
  {
    KORFeature* feature = KORDocumentFeatureOf(object);
    KORFeature* copy = feature->Duplicate();
    copies.Append(KORBaseUnknown_var(copy));
    copy->Release();
    originals.Append(KORBaseUnknown_var(feature));
  }
  ioElement->SetData(KORFeaturesFormat(), copies);
  ioElement->SetData(KORLinkFormat(), originals);
  return 1;
}

int KORFeatureDocument::Remove(const KORListValKORBaseUnknown_var& iObjects)
{
  if (iObjects.Size() == 0)
    return 0;
  for (const KORBaseUnknown_var& object : iObjects)
  {
    if (!IsOwnObject(object))
      return 0;
  }
  // An object listed twice is removed once.
  for (const KORBaseUnknown_var& object : iObjects)
    RemoveMember(object);
  return 1;
}

int KORFeatureDocument::Paste(KORCLE* iElement, const KORFormat* iFormat, const KORListValKORBaseUnknown_var&,
                              KORListValKORBaseUnknown_var& oCreated)
{
  const bool asLink = iFormat && iFormat == KORLinkFormat();
  if (!iElement || !iFormat || (iFormat != KORFeaturesFormat() && !asLink))
    return 0;
  const KORListValKORBaseUnknown_var* data = iElement->GetData(iFormat);
  if (!data || data->Size() == 0)
    return 0;
  for (const KORBaseUnknown_var& object : *data)
  {
    if (!KORDocumentFeatureOf(object))
      return 0;
  }
  for (const KORBaseUnknown_var& object : *data)
  {
    const KORFeature* source = KORDocumentFeatureOf(object);
    KORFeature* made = nullptr;
    if (asLink)
    {
      made = new KORFeature(KORUnicodeString("Link"), source->GetName());
      made->AddAttribute("Target", tk_specobject, 0);
      KORISpecAttrKey* target = made->GetAttrKey("Target");
      made->SetSpecObject(target, const_cast<KORFeature*>(source), 0);
      target->Release();
    }
    else
      made = source->Duplicate();
    AddMember(made);
    oCreated.Append(KORBaseUnknown_var(made));
    made->Release();
  }
  return 1;
}
