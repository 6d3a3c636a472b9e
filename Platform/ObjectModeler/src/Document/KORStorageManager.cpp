#include "KORStorageManager.h"

#include "KORDocument.h"
#include "KORDocumentFile.h"
#include "KORFeatureDocument.h"
#include "KORStorageData.h"
#include "KORSession.h"

#include <algorithm>
#include <memory>

namespace
{
// The header and the document section of a file are far shorter than this.
constexpr std::size_t KORStorageHeaderLimit = 1 << 16;

std::vector<KORStorageManager*>& KORStorageManagers()
{
  static std::vector<KORStorageManager*> managers;
  return managers;
}

bool KORStorageReadHeader(const std::string& iPath, std::string& oType, _SEQUENCE_octet& oUuid)
{
  std::vector<unsigned char> bytes;
  return KORDocumentFile::ReadFile(iPath.c_str(), bytes, KORStorageHeaderLimit) &&
         KORDocumentFile::ReadHeader(bytes.data(), bytes.size(), oType, oUuid) == KORDocumentFile::Read;
}
} // namespace

KORStorageManager* KORStorageManager::CreateStorageManager(const char* iPath)
{
  if (KORStorageManager* existing = GetStorageManager(iPath, 0))
    return existing;
  KORStorageManagers().push_back(new KORStorageManager(iPath));
  return KORStorageManagers().back();
}

KORStorageManager* KORStorageManager::GetStorageManager(const char* iPath, int)
{
  for (KORStorageManager* manager : KORStorageManagers())
    if (iPath && manager->_path == iPath)
      return manager;
  return nullptr;
}

void KORStorageManager::RemoveStorageManager(KORStorageManager* iManager)
{
  auto& managers = KORStorageManagers();
  const auto found = std::find(managers.begin(), managers.end(), iManager);
  if (found == managers.end())
    return;
  managers.erase(found);
  delete iManager;
}

std::vector<std::string> KORStorageManager::GetListIdUnderlyingDoc() const
{
  std::string type;
  _SEQUENCE_octet uuid;
  if (!KORStorageReadHeader(_path, type, uuid))
    return {};
  return {type};
}

std::vector<KORDocument*> KORStorageManager::ProvideDocToLoad() const
{
  const std::vector<std::string> types = GetListIdUnderlyingDoc();
  if (types.empty())
    return {};
  KORDocument* document = KORDocument::Create(types.front().c_str(), _path.c_str());
  if (!document)
    return {};
  return {document};
}

KORFeatureDocument* KORStorageManager::ReadDocumentApart(const char* iPath)
{
  std::vector<unsigned char> bytes;
  if (!iPath || !KORDocumentFile::ReadFile(iPath, bytes))
    return nullptr;
  auto* document = new KORFeatureDocument;
  if (document->LoadFromBytes(bytes.data(), bytes.size()) == 0)
    return document;
  document->Release();
  return nullptr;
}

KORStorageData* KORStorageManager::GetRootStorageData() const
{
  KORFeatureDocument* document = ReadDocumentApart(_path.c_str());
  if (!document)
    return nullptr;
  document->SetStorageName(_path.c_str());
  KORStorageData* root = KORStorageData::CreateRoot(*document);
  document->Release();
  return root;
}

void KORStorageManager::AddStorageToLoad(const char* iName)
{
  if (iName && std::find(_storagesToLoad.begin(), _storagesToLoad.end(), iName) == _storagesToLoad.end())
    _storagesToLoad.emplace_back(iName);
}

int GetRootContainerUUIDFromPath(const char* iPath, _SEQUENCE_octet& oUuid)
{
  std::string type;
  return iPath && KORStorageReadHeader(iPath, type, oUuid) ? 0 : 1;
}
